#pragma once

#include "WheelAcceleration.h"
#include "WheelTabable.h"

#include <QDoubleSpinBox>

// A decimal spin box worked by the encoder, like SpinBox: navigate and edit
// modes toggled by the push, accelerated steps in edit mode. Leaving edit mode
// snaps the value onto the step grid only for steps of 1.0 or more.
class DoubleSpinBox : public QDoubleSpinBox, public WheelTabable
{
public:
    explicit DoubleSpinBox(QWidget* parent = nullptr);
    ~DoubleSpinBox() override;

    void setWheelMode(WheelTabable::WheelMode mode, bool locked) override;
    void setAccelerationParameters(float threshold, float exponent);
    void setIntervalSource(WheelAcceleration::IntervalSource source);

    // A step of 0 is refused: a spin box that cannot step cannot be edited
    // with the encoder.
    void setSingleStep(double step);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void snapToStep();

    WheelTabable::WheelMode m_wheelMode = NavigateMode;
    bool m_locked = false;
    WheelAcceleration m_acceleration{10.0f, 1.5f};
};
