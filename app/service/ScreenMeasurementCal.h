#pragma once

#include "ScreenBase.h"

class ScreenMeasurementCalPrivate;

// The first screen in calibration mode: a PC's terminal program on the USB
// serial port talks straight to the measurement microcontroller, byte for
// byte, until the unit is switched off. No key does anything and the screen
// never ends.
class ScreenMeasurementCal : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenMeasurementCal(QWidget *parent = nullptr);
    ~ScreenMeasurementCal() override;

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenMeasurementCalPrivate *d;
};
