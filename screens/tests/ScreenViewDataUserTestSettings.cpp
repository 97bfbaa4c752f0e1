/*
 * Shows the inherited editor with its input disabled and the F4 label blanked; F1 ends it with
 * TestAborted, and other keys are ignored.
 */
#include "ScreenViewDataUserTestSettings.h"

#include "TestScreenExitCode.h"

ScreenViewDataUserTestSettings::ScreenViewDataUserTestSettings(QWidget *parent)
    : ScreenUserTestEdit(parent)
{
    setSoftKeyText(F4, QString());
    disableInput();
}

ScreenViewDataUserTestSettings::~ScreenViewDataUserTestSettings() = default;

void ScreenViewDataUserTestSettings::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(TestScreenExitCode::TestAborted);
}
