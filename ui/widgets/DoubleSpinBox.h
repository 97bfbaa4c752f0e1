#pragma once

#include "WheelSpinBox.h"

// A decimal spin box worked by the encoder (WheelSpinBox). Leaving edit mode
// by the push snaps the value onto the step grid only for steps of 1.0 or
// more; losing the focus does not snap.
class DoubleSpinBox : public WheelSpinBox<QDoubleSpinBox>
{
public:
    explicit DoubleSpinBox(QWidget *parent = nullptr);
    ~DoubleSpinBox() override;

protected:
    void snapToStep() override;
};
