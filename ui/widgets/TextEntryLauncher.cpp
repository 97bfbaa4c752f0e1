#include "TextEntryLauncher.h"

#include "Canvas.h"
#include "ScreenKeyboard.h"
#include "WheelModeHelper.h"
#include "WheelTabable.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

bool TextEntryLauncher::push(QWidget *field, WheelTabable *modes, const WheelModeHelper &wheel, QKeyEvent *event,
                             int maxLength, const std::function<void(const QString &)> &accept,
                             const std::function<void()> &focusNext)
{
    if (!wheel.isToggle(event))
        return true;
    modes->setWheelMode(wheel.toggled(), false);
    event->accept();
    if (!wheel.isEditing()) {
        focusNext();
        return true;
    }
    // The helper belongs to the field: after a false return it is gone too.
    return edit(field, modes, maxLength, accept);
}

bool TextEntryLauncher::edit(QWidget *field, WheelTabable *modes, int maxLength,
                             const std::function<void(const QString &)> &accept)
{
    QPointer<QWidget> guard(field);
    int result = -1;
    QString text;
    {
        ScreenKeyboard keyboard(Canvas::instance());
        keyboard.setTextMaxLength(maxLength);
        result = keyboard.exec();
        text = keyboard.getText();
    }
    if (!guard)
        return false;
    if (result == 0)
        accept(text);
    // Navigate mode first, so that the frame the field draws on taking the
    // focus is the navigate one.
    modes->setWheelMode(WheelTabable::NavigateMode, false);
    field->setFocus();
    return true;
}
