#include "PlainTextEdit.h"

#include "Canvas.h"
#include "ScreenKeyboard.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

PlainTextEdit::PlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setWheelMode(NavigateMode, false);
    setStyleSheet(QStringLiteral("QPlainTextEdit{ border-width: 2px; }"));
}

PlainTextEdit::~PlainTextEdit() = default;

void PlainTextEdit::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheelMode = mode;
    m_locked = locked;
    if (mode == EditMode) {
        setReadOnly(false);
        selectAll();
    } else {
        setReadOnly(true);
    }
}

void PlainTextEdit::setMaxLength(int length)
{
    m_maxLength = length;
}

int PlainTextEdit::getMaxLength() const
{
    return m_maxLength;
}

bool PlainTextEdit::event(QEvent* event)
{
    // A scroll area leaves wheel events sent to itself to its viewport, which
    // the encoder never addresses: handle them here.
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QPlainTextEdit::event(event);
}

void PlainTextEdit::wheelEvent(QWheelEvent* event)
{
    qDebug() << "PlainTextEdit::wheelEvent";
    if (m_wheelMode == EditMode) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() > 0)
        focusNextChild();
    else
        focusPreviousChild();
    event->accept();
}

void PlainTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_locked && event->key() == Qt::Key_Escape) {
        setWheelMode(m_wheelMode == EditMode ? NavigateMode : EditMode, false);
        if (m_wheelMode == NavigateMode) {
            focusNextChild();
        } else {
            QPointer<PlainTextEdit> self(this);
            int result = -1;
            QString text;
            {
                ScreenKeyboard keyboard(Canvas::instance());
                keyboard.setTextMaxLength(m_maxLength);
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
                setPlainText(text);
            setFocus();
            setWheelMode(NavigateMode, false);
        }
        event->accept();
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PlainTextEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid red; }"));
}

void PlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid gray }"));
}
