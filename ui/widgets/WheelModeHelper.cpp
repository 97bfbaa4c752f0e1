/*
 * Holds a widget's mode and lock and answers questions about them without switching anything
 * itself: the widget asks isToggle(), then hands the result of toggled() back through set().
 */
#include "WheelModeHelper.h"

#include <QKeyEvent>
#include <QWheelEvent>

WheelModeHelper::WheelModeHelper(ToggleKeys keys, OtherModeToggle other)
    : m_keys(keys)
    , m_other(other)
{
}

void WheelModeHelper::set(WheelTabable::WheelMode mode, bool locked)
{
    m_mode = mode;
    m_locked = locked;
}

bool WheelModeHelper::isToggle(const QKeyEvent *event) const
{
    if (m_locked)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Escape)
        return true;
    return m_keys == PushReturnOrEnter && (key == Qt::Key_Return || key == Qt::Key_Enter);
}

WheelTabable::WheelMode WheelModeHelper::toggled() const
{
    // The two settings agree for navigate and edit, which swap; they differ only for another
    // stored value: with 2, this branch gives NavigateMode and the one below EditMode.
    if (m_other == OtherModeEntersNavigate)
        return m_mode == WheelTabable::NavigateMode ? WheelTabable::EditMode : WheelTabable::NavigateMode;
    return m_mode == WheelTabable::EditMode ? WheelTabable::NavigateMode : WheelTabable::EditMode;
}

QColor WheelModeHelper::frameColour() const
{
    return isEditing() ? QColor(Qt::blue) : QColor(Qt::red);
}

QString WheelModeHelper::frameColourName() const
{
    return isEditing() ? QStringLiteral("blue") : QStringLiteral("red");
}

int WheelModeHelper::focusDirection(const QWheelEvent *event)
{
    return event->angleDelta().y() > 0 ? 1 : -1;
}

QString WheelModeHelper::focusFrameStyleSheet(const QString &selector) const
{
    // The two-argument arg() fills both places in one pass, so a percent sign in the selector is
    // not taken as a placeholder.
    return QStringLiteral("%1 { border: 1px solid %2; }").arg(selector, frameColourName());
}

QString WheelModeHelper::idleFrameStyleSheet(const QString &selector)
{
    return QStringLiteral("%1 { border: 1px solid gray }").arg(selector);
}
