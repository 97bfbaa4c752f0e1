#pragma once

#include "WheelAcceleration.h"
#include "WheelTabable.h"

#include <QSpinBox>

// An integer spin box worked by the encoder. In navigate mode the wheel moves
// the focus on; the push (or Return or Enter) switches to edit mode, where the
// wheel steps the value with acceleration, and back, snapping the value onto
// the step grid. Focused, it is framed red while navigating, blue while editing.
class SpinBox : public QSpinBox, public WheelTabable
{
public:
    explicit SpinBox(QWidget* parent = nullptr);
    ~SpinBox() override;

    void setWheelMode(WheelTabable::WheelMode mode, bool locked) override;
    void setAccelerationParameters(float threshold, float exponent);
    void setIntervalSource(WheelAcceleration::IntervalSource source);

    // A step of 0 is refused: the snap divides by the step, and a spin box
    // that cannot step cannot be edited with the encoder.
    void setSingleStep(int step);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Moves the value towards 0 onto a multiple of the single step.
    void snapToStep();

    WheelTabable::WheelMode m_wheelMode = NavigateMode;
    bool m_locked = false;
    WheelAcceleration m_acceleration{10.0f, 1.7f};
};
