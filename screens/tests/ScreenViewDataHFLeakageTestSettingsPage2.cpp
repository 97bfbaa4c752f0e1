/*
 * Narrows the inherited second page to going back, switching the diagram and ending. Keys are not
 * passed on to the base class, so one without a case here does nothing.
 */
#include "ScreenViewDataHFLeakageTestSettingsPage2.h"

#include "ScreenHFLeakageTestSettingsPage2Private.h"
#include "TestScreenExitCode.h"

ScreenViewDataHFLeakageTestSettingsPage2::ScreenViewDataHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent)
    : ScreenAutoModeHFLeakageTestSettingsPage2(viewOnly, parent)
{
    // F4 has no case in softKeyPressed(), so its label is blanked to match.
    setSoftKeyText(F4, QString());
}

ScreenViewDataHFLeakageTestSettingsPage2::~ScreenViewDataHFLeakageTestSettingsPage2() = default;

void ScreenViewDataHFLeakageTestSettingsPage2::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(TestScreenExitCode::PreviousPage);
        break;
    case F3:
        d->toggleDiagramDetails();
        break;
    case F7:
        done(TestScreenExitCode::TestAborted);
        break;
    default:
        break;
    }
}
