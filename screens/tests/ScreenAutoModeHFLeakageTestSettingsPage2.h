#pragma once

#include "ScreenHFLeakageTestSettingsPage2.h"

// The second HF leakage settings page of a sequence step that the sequence
// runner shows: the step's circuit, load and limit, locked (diagram and
// detail can still be switched). RUN (F4 or the green key) checks the
// hardware and asks "Start Test?" as the manual page does; Start writes the
// three values and runs the sequence-run running screen, whose exit code
// (passed, failed or aborted) ends this page. F1 goes back to the first page,
// the red key aborts the step.
class ScreenAutoModeHFLeakageTestSettingsPage2 : public ScreenHFLeakageTestSettingsPage2
{
public:
    explicit ScreenAutoModeHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent = nullptr);
    ~ScreenAutoModeHFLeakageTestSettingsPage2() override;

    void messageReturned(ScreenBase::MessageReturnCode code) override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
};
