/*
 * Lets a caller edit two limits held only in the form's fields. The caller sets them, runs the
 * screen and reads them back; the exit code tells whether they are to be kept.
 */
#include "ScreenAutoRemTestSettings.h"

#include "ScreenAutoRemTestSettingsPrivate.h"
#include "TestScreenExitCode.h"

ScreenAutoRemTestSettings::ScreenAutoRemTestSettings(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenAutoRemTestSettingsPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    setSoftKeyText(F3, tr("UPDATE", "Soft key: keep the limits in the sequence step"));
}

ScreenAutoRemTestSettings::~ScreenAutoRemTestSettings() = default;

// The spin box clamps to its own range, so getUpLimit() may return a different number from the one
// passed in.
void ScreenAutoRemTestSettings::setUpLimit(int ohms)
{
    d->ui.upLimitSpin->setValue(ohms);
}

void ScreenAutoRemTestSettings::setDownLimit(int ohms)
{
    d->ui.downLimitSpin->setValue(ohms);
}

int ScreenAutoRemTestSettings::getUpLimit() const
{
    return d->ui.upLimitSpin->value();
}

int ScreenAutoRemTestSettings::getDownLimit() const
{
    return d->ui.downLimitSpin->value();
}

void ScreenAutoRemTestSettings::disableInput()
{
    // Only the fields lock: their labels keep reading as on the editable page.
    d->ui.upLimitSpin->setEnabled(false);
    d->ui.downLimitSpin->setEnabled(false);
}

void ScreenAutoRemTestSettings::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    // The fields keep their edits on this path too, so the caller must go by the exit code.
    case F1:
        done(TestScreenExitCode::TestAborted);
        break;
    case F3:
        done(TestScreenExitCode::SettingsSaved);
        break;
    default:
        break;
    }
}
