/*
 * Narrows the power settings page to viewing by blanking the F4 label and filtering the keys
 * before the base class gets them. The label is blanked both on construction and after each
 * setTestType, because the base sets it again there.
 */
#include "ScreenViewDataPowerTestSettingsPage1.h"

#include "ScreenExitCode.h"

ScreenViewDataPowerTestSettingsPage1::ScreenViewDataPowerTestSettingsPage1(TestSequenceManager::UNIT_OF_LIMITS,
                                                                           QWidget *parent)
    : ScreenAutoModePowerTestSettingsPage1(parent)
{
    setBackSoftKey();
    setSoftKeyText(F4, QString());
}

ScreenViewDataPowerTestSettingsPage1::~ScreenViewDataPowerTestSettingsPage1() = default;

void ScreenViewDataPowerTestSettingsPage1::setTestType(MeasurementBoardController::SECTION section,
                                                       TestSequenceManager::UNIT_OF_LIMITS unit, bool editing)
{
    // The base has to run first, or its label would replace the blank one.
    ScreenAutoModePowerTestSettingsPage1::setTestType(section, unit, editing);
    // The base labels it START.
    setSoftKeyText(F4, QString());
}

void ScreenViewDataPowerTestSettingsPage1::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    case F3:
        // The only key handed to the base; its handling of the others is not reached from here.
        ScreenAutoModePowerTestSettingsPage1::softKeyPressed(key);
        break;
    default:
        // Neither START nor the green key: nothing is started from here.
        break;
    }
}
