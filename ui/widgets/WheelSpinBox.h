#pragma once

#include "WheelAcceleration.h"
#include "WheelModeHelper.h"
#include "WheelTabable.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <type_traits>
#include <utility>

// What SpinBox and DoubleSpinBox share: in navigate mode the wheel moves the
// focus on; the push (or Return or Enter) switches to edit mode, where the
// wheel steps the value with acceleration, and back, snapping the value onto
// the step grid; focused, the box is outlined red while navigating and blue
// while editing. The concrete box gives its snap, its exponent and how it
// treats a mode value outside the two modes.
template<class Base>
class WheelSpinBox : public Base, public WheelTabable
{
public:
    using Value = std::decay_t<decltype(std::declval<const Base &>().value())>;

    void setWheelMode(WheelTabable::WheelMode mode, bool locked) override;
    void setAccelerationParameters(float threshold, float exponent);
    void setIntervalSource(WheelAcceleration::IntervalSource source);

    // A step of 0 is refused: the snap divides by the step, and a spin box
    // that cannot step cannot be edited with the encoder.
    void setSingleStep(Value step);

protected:
    // A mode value outside the two modes: SpinBox treats it as navigate
    // mode; DoubleSpinBox reports it on the debug output and does nothing.
    enum OtherModes { OtherModeNavigates, OtherModeIgnored };

    // className names the box in the debug output; the acceleration
    // threshold is 10 detents per second for both boxes.
    WheelSpinBox(QWidget *parent, const char *className, float exponent, OtherModes other);

    // Moves the value onto the step grid, as the concrete box does it.
    virtual void snapToStep() = 0;

    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // False, after the debug line, for a mode value that this box ignores.
    bool knowsMode(const char *operation) const;

    const char *m_className;
    OtherModes m_otherModes;
    WheelModeHelper m_wheel { WheelModeHelper::PushReturnOrEnter };
    WheelAcceleration m_acceleration;
};

extern template class WheelSpinBox<QSpinBox>;
extern template class WheelSpinBox<QDoubleSpinBox>;
