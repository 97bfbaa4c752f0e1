#pragma once

#include "ScreenPowerTestSettingsPage1.h"

// A power step of a test sequence as the sequence runner shows it: the
// step's settings (written into the kind's settings keys by the runner)
// read-only, with POWER and the limits when the runner asks for them. The
// operator either starts the step, with the same hardware check and "Start
// Test?" as on the manual page, or aborts it with the red key: there is no
// way back. A confirmed start saves the settings and runs the sequence-run
// running screen of the kind (a graph step with the sequence store's current
// reference graphs as its limit curves); the page then ends with the running
// screen's code, TestScreenExitCode::TestPassed, TestFailed or TestAborted.
// The red key on the page itself ends it with TestAborted.
class ScreenAutoModePowerTestSettingsPage1 : public ScreenPowerTestSettingsPage1
{
    Q_OBJECT
public:
    explicit ScreenAutoModePowerTestSettingsPage1(QWidget *parent = nullptr);
    ~ScreenAutoModePowerTestSettingsPage1() override;

public slots:
    void messageReturned(ScreenBase::MessageReturnCode code) override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    // Runs the sequence-run running screen of the page's kind; its code,
    // TestAborted for anything but a verdict.
    int runTest();
};
