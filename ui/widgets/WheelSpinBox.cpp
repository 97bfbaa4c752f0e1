/*
 * Handles the events of the integer and the floating-point spin box according to the mode held in
 * m_wheel. A toggle key goes through setWheelMode(), which changes the mode and the read-only
 * state together; the wheel then either moves the focus or steps the value. Painting reads the
 * same mode for the outline colour.
 */
#include "WheelSpinBox.h"

#include "UiLog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <QWheelEvent>

template<class Base>
WheelSpinBox<Base>::WheelSpinBox(QWidget *parent, const char *className, float exponent, OtherModes other)
    : Base(parent)
    , m_className(className)
    , m_otherModes(other)
    , m_acceleration(10.0f, exponent)
{
    // During construction this resolves to this class's own setWheelMode(), not to an override in
    // a concrete box.
    setWheelMode(NavigateMode, false);
    // Removed again when the box first loses the focus.
    this->setStyleSheet(
        QStringLiteral("%1 { border-width: 2px; }").arg(QLatin1String(Base::staticMetaObject.className())));
}

template<class Base>
bool WheelSpinBox<Base>::knowsMode(const char *operation) const
{
    if (m_otherModes == OtherModeNavigates || m_wheel.mode() == NavigateMode || m_wheel.isEditing())
        return true;
    qCDebug(lcUi, "%s::%s (default)", m_className, operation);
    return false;
}

template<class Base>
void WheelSpinBox<Base>::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    // Stored even when the check below returns: the box then keeps its read-only state, and the
    // next toggle leads from such a value to edit mode.
    m_wheel.set(mode, locked);
    if (!knowsMode("setWheelMode"))
        return;
    if (m_wheel.isEditing()) {
        this->setReadOnly(false);
        this->lineEdit()->selectAll();
    } else {
        this->setReadOnly(true);
    }
    this->update();
}

template<class Base>
void WheelSpinBox<Base>::setAccelerationParameters(float threshold, float exponent)
{
    m_acceleration.setParameters(threshold, exponent);
}

template<class Base>
void WheelSpinBox<Base>::setIntervalSource(WheelAcceleration::IntervalSource source)
{
    m_acceleration.setIntervalSource(std::move(source));
}

template<class Base>
void WheelSpinBox<Base>::setSingleStep(Value step)
{
    if (step == Value(0)) {
        qCWarning(lcUi, "%s: a single step of 0 is refused, keeping %s", m_className,
                  qPrintable(QString::number(this->singleStep())));
        return;
    }
    Base::setSingleStep(step);
}

template<class Base>
void WheelSpinBox<Base>::wheelEvent(QWheelEvent *event)
{
    if (!knowsMode("wheelEvent"))
        return;
    if (!m_wheel.isEditing()) {
        if (WheelModeHelper::focusDirection(event) > 0)
            this->focusNextChild();
        else
            this->focusPreviousChild();
        event->accept();
        return;
    }
    // The delta counts eighths of a degree, 120 for a usual detent, so 240 gives 2 and -120 gives
    // -1. The Ctrl factor applies after the acceleration: 3 steps become 30.
    int steps = m_acceleration.steps(event->angleDelta().y() / 120);
    if (event->modifiers() & Qt::ControlModifier)
        steps *= 10;
    this->stepBy(steps);
    event->accept();
}

template<class Base>
void WheelSpinBox<Base>::keyPressEvent(QKeyEvent *event)
{
    if (m_wheel.isToggle(event)) {
        // Has to come before the switch, while isEditing() still tells the old mode; entering edit
        // mode leaves the value alone.
        if (m_wheel.isEditing())
            snapToStep();
        setWheelMode(m_wheel.toggled(), false);
        if (m_wheel.mode() == NavigateMode)
            this->focusNextChild();
        event->accept();
    }
    // The base handling leaves the push unaccepted, so the screen still
    // receives it as its encoder key.
    Base::keyPressEvent(event);
}

template<class Base>
void WheelSpinBox<Base>::focusInEvent(QFocusEvent *event)
{
    Base::focusInEvent(event);
    // The base selects the whole text when the focus arrives by Tab, so this has to follow it.
    this->lineEdit()->deselect();
}

template<class Base>
void WheelSpinBox<Base>::focusOutEvent(QFocusEvent *event)
{
    Base::focusOutEvent(event);
    this->setStyleSheet(QString());
}

template<class Base>
void WheelSpinBox<Base>::paintEvent(QPaintEvent *)
{
    QStyleOptionSpinBox option;
    this->initStyleOption(&option);
    option.rect = this->rect();
    option.buttonSymbols = QAbstractSpinBox::NoButtons;
    option.stepEnabled = QAbstractSpinBox::StepNone;
    option.frame = false;

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
    if (!this->hasFocus())
        return;
    painter.setBrush(Qt::NoBrush);
    // An ignored mode value draws the outline with the painter's own pen.
    if (knowsMode("paintEvent"))
        painter.setPen(m_wheel.frameColour());
    QStyle *style = this->style();
    // Around the field, clear of the value that the field's padding keeps
    // away from its edge.
    const QRect frame = style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxFrame, this);
    // With a 1 px pen drawRect() covers one pixel more than the rectangle's width and height, so
    // an 80 px wide frame is passed as 79.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

// The member definitions are visible only here, so another base class needs its own line here and
// an extern one in the header.
template class WheelSpinBox<QSpinBox>;
template class WheelSpinBox<QDoubleSpinBox>;
