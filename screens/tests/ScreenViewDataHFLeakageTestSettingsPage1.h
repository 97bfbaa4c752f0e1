#pragma once

#include "ScreenAutoModeHFLeakageTestSettingsPage1.h"

// The first HF leakage settings page of a step of the sequence stored with a
// result, read-only: F1 goes back (0), NEXT shows the read-only second page,
// the red key ends both (1). No test can start from here, so NEXT stays on
// whatever the stored duty cycle: viewing a step is never blocked.
class ScreenViewDataHFLeakageTestSettingsPage1 : public ScreenAutoModeHFLeakageTestSettingsPage1
{
public:
    explicit ScreenViewDataHFLeakageTestSettingsPage1(QWidget *parent = nullptr);
    ~ScreenViewDataHFLeakageTestSettingsPage1() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
};
