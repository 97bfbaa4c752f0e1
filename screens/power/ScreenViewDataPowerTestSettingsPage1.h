#pragma once

#include "ScreenAutoModePowerTestSettingsPage1.h"

// A power step of a stored sequence, shown read-only: the step's settings
// (written into the kind's settings keys by the viewer) with POWER and the
// limits. It starts nothing and writes no setting; F3 shows the circuit
// diagram, F1 and the red key go back with 0.
class ScreenViewDataPowerTestSettingsPage1 : public ScreenAutoModePowerTestSettingsPage1
{
public:
    // The unit is taken from setTestType, like every other page's.
    explicit ScreenViewDataPowerTestSettingsPage1(TestSequenceManager::UNIT_OF_LIMITS unit, QWidget *parent = nullptr);
    ~ScreenViewDataPowerTestSettingsPage1() override;

    void setTestType(MeasurementBoardController::SECTION section, TestSequenceManager::UNIT_OF_LIMITS unit,
                     bool editing) override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
};
