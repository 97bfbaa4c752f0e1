#include "SpinBox.h"

SpinBox::SpinBox(QWidget *parent)
    : WheelSpinBox(parent, "SpinBox", 1.7f, OtherModeNavigates)
{
}

SpinBox::~SpinBox() = default;

void SpinBox::snapToStep()
{
    // The step can still become 0 through the property system.
    if (singleStep() == 0)
        return;
    // The remainder takes the sign of the value: the snap moves towards 0.
    const int remainder = value() % singleStep();
    if (remainder != 0)
        setValue(value() - remainder);
}

void SpinBox::focusOutEvent(QFocusEvent *event)
{
    // Unlike the decimal box, the integer box snaps on leaving as well, so a
    // value that a form set off the step grid is snapped when passed over.
    snapToStep();
    WheelSpinBox::focusOutEvent(event);
}
