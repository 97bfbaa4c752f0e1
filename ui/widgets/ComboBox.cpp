#include "ComboBox.h"

#include "Canvas.h"
#include "ScreenComboMenu.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

namespace {
const char *const unfocusedStyle = "QComboBox { border: 1px solid gray }";
}

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Starts navigating, framed grey until it takes the focus.
    setWheelMode(NavigateMode, false);
}

ComboBox::~ComboBox() = default;

void ComboBox::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheel.set(mode, locked);
    if (mode == NavigateMode) {
        setStyleSheet(hasFocus() ? focusedStyle() : QLatin1String(unfocusedStyle));
    } else if (mode == EditMode) {
        QPointer<ComboBox> self(this);
        int chosen = -1;
        int result = -1;
        {
            ScreenComboMenu menu(this, Canvas::instance());
            result = menu.exec();
            chosen = menu.currentIndex();
        }
        // The form that holds this combo box may have been closed while the
        // list ran.
        if (!self)
            return;
        if (result == 0)
            setCurrentIndex(chosen);
        setFocus();
        setWheelMode(NavigateMode, false);
    }
}

void ComboBox::wheelEvent(QWheelEvent *event)
{
    if (m_wheel.mode() == NavigateMode) {
        if (WheelModeHelper::focusDirection(event) > 0)
            focusNextChild();
        else
            focusPreviousChild();
    }
    event->accept();
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    if (m_wheel.isToggle(event)) {
        const WheelMode next = m_wheel.toggled();
        QPointer<ComboBox> self(this);
        setWheelMode(next, false);
        // The form may have been closed while the list ran; an accepted push
        // then travels no further.
        if (!self) {
            event->accept();
            return;
        }
        if (next == NavigateMode)
            focusNextChild();
        event->accept();
    }
    // After the list has closed, the push goes on to the screen as its
    // encoder key: the base handling leaves it unaccepted.
    QComboBox::keyPressEvent(event);
}

void ComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    setStyleSheet(focusedStyle());
}

void ComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    setStyleSheet(QLatin1String(unfocusedStyle));
}

QString ComboBox::focusedStyle() const
{
    return QStringLiteral("QComboBox { border: 1px solid %1 }").arg(m_wheel.frameColourName());
}
