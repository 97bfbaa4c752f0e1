#include "LineEdit.h"

#include "Canvas.h"
#include "ScreenKeyboard.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

LineEdit::LineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setWheelMode(NavigateMode, false);
    setStyleSheet(QStringLiteral("QLineEdit { border-width: 2px; }"));
}

LineEdit::~LineEdit() = default;

void LineEdit::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheelMode = mode;
    m_locked = locked;
    if (mode == NavigateMode) {
        setReadOnly(true);
    } else if (mode == EditMode) {
        setReadOnly(false);
        selectAll();
    }
}

void LineEdit::wheelEvent(QWheelEvent* event)
{
    if (m_wheelMode != EditMode) {
        if (event->angleDelta().y() > 0)
            focusNextChild();
        else
            focusPreviousChild();
    }
    event->accept();
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_locked && event->key() == Qt::Key_Escape) {
        setWheelMode(m_wheelMode == EditMode ? NavigateMode : EditMode, false);
        if (m_wheelMode == NavigateMode) {
            focusNextChild();
        } else {
            QPointer<LineEdit> self(this);
            int result = -1;
            QString text;
            {
                ScreenKeyboard keyboard(Canvas::instance());
                keyboard.setTextMaxLength(maxLength());
                result = keyboard.exec();
                text = keyboard.getText();
            }
            // The form that holds this field may have been closed meanwhile;
            // an accepted push then travels no further.
            if (!self) {
                event->accept();
                return;
            }
            if (result == 0)
                setText(text);
            setFocus();
            setWheelMode(NavigateMode, false);
        }
        event->accept();
    }
    QLineEdit::keyPressEvent(event);
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    deselect();
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid red; }"));
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid gray }"));
}
