#pragma once

#include "WheelSpinBox.h"

// An integer spin box worked by the encoder (WheelSpinBox). Leaving edit mode
// snaps the value towards 0 onto a multiple of the single step, and so does
// losing the focus in any mode.
class SpinBox : public WheelSpinBox<QSpinBox>
{
public:
    explicit SpinBox(QWidget *parent = nullptr);
    ~SpinBox() override;

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void snapToStep() override;
};
