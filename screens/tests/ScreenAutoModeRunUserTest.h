#pragma once

#include "ScreenUserTestEdit.h"

// The user test step of a test sequence: shows what to check, takes the
// measured value when the step has a unit, and on PASS, FAIL or the red key
// hands a user test result to the result store and ends.
class ScreenAutoModeRunUserTest : public ScreenUserTestEdit
{
public:
    explicit ScreenAutoModeRunUserTest(QWidget *parent = nullptr);
    ~ScreenAutoModeRunUserTest() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void finish(quint8 status, int exitCode);
};
