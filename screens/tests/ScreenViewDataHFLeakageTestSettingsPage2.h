#pragma once

#include "ScreenAutoModeHFLeakageTestSettingsPage2.h"

// The second HF leakage settings page of a step of the sequence stored with a
// result, read-only and without RUN: F1 goes back to the first page, F3
// switches diagram and detail, the red key ends both pages with 1.
class ScreenViewDataHFLeakageTestSettingsPage2 : public ScreenAutoModeHFLeakageTestSettingsPage2
{
public:
    explicit ScreenViewDataHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent = nullptr);
    ~ScreenViewDataHFLeakageTestSettingsPage2() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
};
