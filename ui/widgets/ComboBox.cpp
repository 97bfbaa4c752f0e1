#include "ComboBox.h"

#include "Canvas.h"
#include "ScreenComboMenu.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

namespace {
const char* const focusedStyle = "QComboBox { border: 1px solid red }";
const char* const unfocusedStyle = "QComboBox { border: 1px solid gray }";
}

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Starts navigating, framed grey until it takes the focus.
    setWheelMode(NavigateMode, false);
}

ComboBox::~ComboBox() = default;

void ComboBox::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheelMode = mode;
    m_locked = locked;
    if (mode == NavigateMode) {
        setStyleSheet(QLatin1String(hasFocus() ? focusedStyle : unfocusedStyle));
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

void ComboBox::wheelEvent(QWheelEvent* event)
{
    if (m_wheelMode == NavigateMode) {
        if (event->angleDelta().y() > 0)
            focusNextChild();
        else
            focusPreviousChild();
    }
    event->accept();
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_locked && event->key() == Qt::Key_Escape) {
        const WheelMode next = m_wheelMode == EditMode ? NavigateMode : EditMode;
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

void ComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    setStyleSheet(QLatin1String(focusedStyle));
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    setStyleSheet(QLatin1String(unfocusedStyle));
}
