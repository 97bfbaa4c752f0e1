#pragma once

#include "ScreenHFLeakageTestSettingsPage1.h"

class ScreenHFLeakageTestSettingsPage2;

// The first HF leakage settings page of a sequence step that the sequence
// runner shows: the step's values, locked. NEXT (F4 or the green key) writes
// them into the settings and opens the sequence-run second page, whose end
// (passed, failed or aborted) ends this page with the same code; only the
// second page's "previous page" comes back here. The red key aborts the step.
class ScreenAutoModeHFLeakageTestSettingsPage1 : public ScreenHFLeakageTestSettingsPage1
{
    Q_OBJECT
public:
    explicit ScreenAutoModeHFLeakageTestSettingsPage1(QWidget *parent = nullptr);
    ~ScreenAutoModeHFLeakageTestSettingsPage1() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
    // Runs the second page, made after the values were written; any end but
    // "previous page" ends this page with the same code.
    void runNextPage(ScreenHFLeakageTestSettingsPage2 &nextPage);
};
