#pragma once

#include "ScreenBase.h"

class ScreenRemoteControlPrivate;

// A service screen that makes the analyser a load bank for a PC on the USB
// serial port: the PC queries the readings and the status and switches the
// internal load on and off with ASCII command lines. F1 and the red key switch
// the load off and end the screen with 0.
class ScreenRemoteControl : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenRemoteControl(QWidget *parent = nullptr);
    ~ScreenRemoteControl() override;

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();

    ScreenRemoteControlPrivate *d;
};
