#pragma once

#include "ScreenBase.h"

class ScreenHFLeakageTestSettingsPage1Private;

// First settings page of an HF leakage test: the start delay and test time of
// the measurement, and the on time, off time (with the duty cycle they make)
// and power of the ESU, loaded from the "CurrentHFTest" settings. NEXT (F4 or
// the green key) writes the five values back and opens the second page, where
// the circuit, load and limit are chosen and the test is started; it is
// refused while the duty cycle is outside 10 % to 50 %.
//
// Opened by the start-up screen for a manual test (ends with 1 on F1), and by
// the sequence editor with setAutoModeEnabled(true), where the second page
// saves instead of starting a test and both pages then end with 2.
class ScreenHFLeakageTestSettingsPage1 : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenHFLeakageTestSettingsPage1(QWidget *parent = nullptr);
    ~ScreenHFLeakageTestSettingsPage1() override;

    // Sequence-editing mode: POWER is shown and the second page saves.
    void setAutoModeEnabled(bool enable);
    void showPowerSettings(bool show);
    void setInputEnable(bool enable);

    int getTestTime() const;
    int getStartDelay() const;
    int getOnTime() const;
    int getOffTime() const;
    int getPower() const;

    // Whether NEXT and the green key go on to the second page.
    bool isNextEnabled() const;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
    // Writes the five values shown into the settings, also POWER when hidden.
    void writeSettings() const;
    // NEXT and the green key together.
    void setNextEnabled(bool enable);

    ScreenHFLeakageTestSettingsPage1Private *d;
    bool autoMode = false;

private:
    void next();
};
