#pragma once

#include "ui_ScreenHFLeakageTestSettingsPage1.h"

#include <QFrame>

// The form of the first HF leakage settings page, loaded from the settings:
// the measurement's start delay and test time, and the ESU's on time, off
// time and power. The duty cycle follows the on and off times and is shown
// in red while it is outside what the instrument may drive.
class ScreenHFLeakageTestSettingsPage1Private : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenHFLeakageTestSettingsPage1Private(QWidget *parent = nullptr);
    ~ScreenHFLeakageTestSettingsPage1Private() override;

    // The duty cycle in whole percent as the instrument has always shown it:
    // the single-precision quotient on / (on + off), widened, times 100,
    // truncated (7 s on and 13 s off give 34).
    static int dutyCycle(int onTime, int offTime);
    static bool isValidDutyCycle(int percent);

    bool isValid() const { return valid; }

    Ui_ScreenHFLeakageTestSettingsPage1 ui;
    // Set while the duty cycle is being written from the times.
    bool updating = false;
    // The validity last reported.
    bool valid = true;

signals:
    void validityChanged(bool valid);

public slots:
    void onTimeChanged(int value);
    void offTimeChanged(int value);
    void dutyCycleChanged(int value);

private:
    void updateDutyCycle();
};
