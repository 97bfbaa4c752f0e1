#include "PlainTextEdit.h"

#include "TextEntryLauncher.h"
#include "UiLog.h"

#include <QKeyEvent>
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
    m_wheel.set(mode, locked);
    if (m_wheel.isEditing()) {
        setReadOnly(false);
        selectAll();
    } else {
        setReadOnly(true);
    }
    // The canvas gives the focus back before the text entry screen's end
    // switches the mode: the frame follows the mode.
    if (hasFocus())
        showFocusFrame();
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
    qCDebug(lcUi) << "PlainTextEdit::wheelEvent";
    if (m_wheel.isEditing()) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    if (WheelModeHelper::focusDirection(event) > 0)
        focusNextChild();
    else
        focusPreviousChild();
    event->accept();
}

void PlainTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_wheel.isToggle(event)) {
        setWheelMode(m_wheel.toggled(), false);
        if (!m_wheel.isEditing()) {
            focusNextChild();
        } else if (!TextEntryLauncher::edit(this, this, m_maxLength,
                                            [this](const QString& text) { setPlainText(text); })) {
            // The form was closed meanwhile; the push travels no further.
            event->accept();
            return;
        }
        event->accept();
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PlainTextEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    showFocusFrame();
}

void PlainTextEdit::showFocusFrame()
{
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; }").arg(m_wheel.frameColourName()));
}

void PlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid gray }"));
}
