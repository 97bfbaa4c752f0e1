#include "LineEdit.h"

#include "TextEntryLauncher.h"

#include <QKeyEvent>
#include <QWheelEvent>

LineEdit::LineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setWheelMode(NavigateMode, false);
    setStyleSheet(QStringLiteral("QLineEdit { border-width: 2px; }"));
}

LineEdit::~LineEdit() = default;

void LineEdit::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheel.set(mode, locked);
    if (mode == NavigateMode) {
        setReadOnly(true);
    } else if (mode == EditMode) {
        setReadOnly(false);
        selectAll();
    }
    // The canvas gives the focus back before the text entry screen's end
    // switches the mode: the frame follows the mode.
    if (hasFocus())
        showFocusFrame();
}

void LineEdit::wheelEvent(QWheelEvent *event)
{
    if (!m_wheel.isEditing()) {
        if (WheelModeHelper::focusDirection(event) > 0)
            focusNextChild();
        else
            focusPreviousChild();
    }
    event->accept();
}

void LineEdit::keyPressEvent(QKeyEvent *event)
{
    // The form may be closed while the text entry screen runs; the push then
    // travels no further.
    if (TextEntryLauncher::push(
            this, this, m_wheel, event, maxLength(), [this](const QString &text) { setText(text); },
            [this] { focusNextChild(); }))
        QLineEdit::keyPressEvent(event);
}

void LineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    deselect();
    showFocusFrame();
}

void LineEdit::showFocusFrame()
{
    setStyleSheet(m_wheel.focusFrameStyleSheet(QStringLiteral("QLineEdit")));
}

void LineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    setStyleSheet(WheelModeHelper::idleFrameStyleSheet(QStringLiteral("QLineEdit")));
}
