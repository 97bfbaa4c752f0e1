#include "DoubleSpinBox.h"

#include <cmath>

// A gentler acceleration than the integer box's 1.7, and a mode value
// outside the two modes is reported rather than taken as navigate mode.
DoubleSpinBox::DoubleSpinBox(QWidget *parent)
    : WheelSpinBox(parent, "DoubleSpinBox", 1.5f, OtherModeIgnored)
{
}

DoubleSpinBox::~DoubleSpinBox() = default;

void DoubleSpinBox::snapToStep()
{
    // Fine steps (0.1) are left alone: their grid is not exact in binary.
    const double step = singleStep();
    if (step < 1.0)
        return;
    const double quotient = value() / step;
    const double fraction = quotient - std::trunc(quotient);
    if (fraction != 0.0)
        setValue(value() - step * fraction);
}
