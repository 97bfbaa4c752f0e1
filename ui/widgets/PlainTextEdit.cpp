#include "PlainTextEdit.h"

#include "TextEntryLauncher.h"
#include "UiLog.h"

#include <QKeyEvent>
#include <QWheelEvent>

PlainTextEdit::PlainTextEdit(QWidget *parent)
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

bool PlainTextEdit::event(QEvent *event)
{
    // A scroll area leaves wheel events sent to itself to its viewport, which
    // the encoder never addresses: handle them here.
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QPlainTextEdit::event(event);
}

void PlainTextEdit::wheelEvent(QWheelEvent *event)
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

void PlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    // The form may be closed while the text entry screen runs; the push then
    // travels no further.
    if (TextEntryLauncher::push(
            this, this, m_wheel, event, m_maxLength, [this](const QString &text) { setPlainText(text); },
            [this] { focusNextChild(); }))
        QPlainTextEdit::keyPressEvent(event);
}

void PlainTextEdit::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    showFocusFrame();
}

void PlainTextEdit::showFocusFrame()
{
    setStyleSheet(m_wheel.focusFrameStyleSheet(QStringLiteral("QPlainTextEdit")));
}

void PlainTextEdit::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    setStyleSheet(WheelModeHelper::idleFrameStyleSheet(QStringLiteral("QPlainTextEdit")));
}
