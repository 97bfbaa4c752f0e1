#include "LineEdit.h"

#include "TextEntryLauncher.h"

#include <QKeyEvent>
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

void LineEdit::wheelEvent(QWheelEvent* event)
{
    if (!m_wheel.isEditing()) {
        if (WheelModeHelper::focusDirection(event) > 0)
            focusNextChild();
        else
            focusPreviousChild();
    }
    event->accept();
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_wheel.isToggle(event)) {
        setWheelMode(m_wheel.toggled(), false);
        if (!m_wheel.isEditing()) {
            focusNextChild();
        } else if (!TextEntryLauncher::edit(this, this, maxLength(), [this](const QString& text) { setText(text); })) {
            // The form was closed meanwhile; the push travels no further.
            event->accept();
            return;
        }
        event->accept();
    }
    QLineEdit::keyPressEvent(event);
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    deselect();
    showFocusFrame();
}

void LineEdit::showFocusFrame()
{
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; }").arg(m_wheel.frameColourName()));
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid gray }"));
}
