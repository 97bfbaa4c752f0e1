/*
 * Turns the inherited limits page into a view by disabling its input and blanking the labels of F2
 * to F4, keys that the handler here ignores without asking the base class.
 */
#include "ScreenViewDataRemTestSettings.h"

#include "ScreenExitCode.h"

ScreenViewDataRemTestSettings::ScreenViewDataRemTestSettings(QWidget *parent)
    : ScreenAutoRemTestSettings(parent)
{
    setBackSoftKey();
    setSoftKeyText(F2, QString());
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, QString());
    disableInput();
}

ScreenViewDataRemTestSettings::~ScreenViewDataRemTestSettings() = default;

void ScreenViewDataRemTestSettings::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(ScreenExitCode::Closed);
}
