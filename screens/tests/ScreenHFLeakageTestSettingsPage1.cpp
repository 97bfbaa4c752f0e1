/*
 * Collects the timing and power of a leakage test and leads on to the second page. The form loads
 * the stored values and reports whether the duty cycle is valid, which switches NEXT and the green
 * key together. Going on writes the values to the settings, runs the second page in a nested
 * exec() and closes this page only if that one ended with its values saved.
 */
#include "ScreenHFLeakageTestSettingsPage1.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>

#include "Canvas.h"
#include "ScreenExitCode.h"
#include "ScreenHFLeakageTestSettingsPage1Private.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "TestScreenExitCode.h"

#include <QPointer>
#include <QPushButton>

ScreenHFLeakageTestSettingsPage1::ScreenHFLeakageTestSettingsPage1(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenHFLeakageTestSettingsPage1Private(this))
{
    setScreenWidget(d);
    // These connections carry later changes of validity; the form signals only when validity
    // flips, so the starting state has to be set separately.
    connect(d, &ScreenHFLeakageTestSettingsPage1Private::validityChanged, softKey(F4), &QPushButton::setEnabled);
    connect(d, &ScreenHFLeakageTestSettingsPage1Private::validityChanged, this, &ScreenBase::setF6Enabled);
    // The stored times were judged while they loaded, before the keys were
    // wired: a duty cycle loaded out of range must not start with NEXT on.
    setNextEnabled(d->isValid());

    setBackSoftKey();
    setSoftKeyText(F4, tr("NEXT", "Soft key: go on to the next settings page"));
    setAutoModeEnabled(false);
}

ScreenHFLeakageTestSettingsPage1::~ScreenHFLeakageTestSettingsPage1() = default;

void ScreenHFLeakageTestSettingsPage1::setAutoModeEnabled(bool enable)
{
    // The flag is kept because the second page is created only on NEXT and is told the mode then.
    autoMode = enable;
    showPowerSettings(enable);
}

void ScreenHFLeakageTestSettingsPage1::showPowerSettings(bool show)
{
    d->ui.power_label->setVisible(show);
    d->ui.powerSpin->setVisible(show);
}

void ScreenHFLeakageTestSettingsPage1::setInputEnable(bool enable)
{
    // Only the inputs are locked: the labels of a step shown on a locked
    // page stay enabled and read as on the manual page.
    for (QAbstractSpinBox *field : d->findChildren<QAbstractSpinBox *>())
        field->setEnabled(enable);
    for (QAbstractButton *button : d->findChildren<QAbstractButton *>())
        button->setEnabled(enable);
}

int ScreenHFLeakageTestSettingsPage1::getTestTime() const
{
    return d->ui.testTimeSpin->value();
}

int ScreenHFLeakageTestSettingsPage1::getStartDelay() const
{
    return d->ui.startDelaySpin->value();
}

int ScreenHFLeakageTestSettingsPage1::getOnTime() const
{
    return d->ui.onTimeSpin->value();
}

int ScreenHFLeakageTestSettingsPage1::getOffTime() const
{
    return d->ui.offTimeSpin->value();
}

int ScreenHFLeakageTestSettingsPage1::getPower() const
{
    return d->ui.powerSpin->value();
}

bool ScreenHFLeakageTestSettingsPage1::isNextEnabled() const
{
    return softKey(F4)->isEnabled();
}

void ScreenHFLeakageTestSettingsPage1::setNextEnabled(bool enable)
{
    // The enabled state of F4 is also what isNextEnabled() reads, so both keys must change
    // together; otherwise the green key could look active while its press is ignored.
    softKey(F4)->setEnabled(enable);
    setF6Enabled(enable);
}

void ScreenHFLeakageTestSettingsPage1::writeSettings() const
{
    Settings settings;
    settings.setValue(Key_CurrentHFTest_TestTime, getTestTime());
    settings.setValue(Key_CurrentHFTest_OnTime, getOnTime());
    settings.setValue(Key_CurrentHFTest_OffTime, getOffTime());
    settings.setValue(Key_CurrentHFTest_StartDelay, getStartDelay());
    settings.setValue(Key_CurrentHFTest_Power, getPower());
}

void ScreenHFLeakageTestSettingsPage1::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Back);
        break;
    case F4:
    case F6:
        if (isNextEnabled())
            next();
        break;
    default:
        break;
    }
}

void ScreenHFLeakageTestSettingsPage1::next()
{
    // The values must be stored before the second page opens, because the running screen started
    // from there reads its test time from the settings.
    writeSettings();
    // The nested exec() processes events, so this page may be destroyed before it returns; the
    // guarded pointer turns null then and done() is skipped.
    QPointer<ScreenHFLeakageTestSettingsPage1> self(this);
    int code = 0;
    {
        // The inner scope destroys the second page before this page is closed.
        ScreenHFLeakageTestSettingsPage2 page2(false, Canvas::instance());
        page2.setAutoModeEnabled(autoMode);
        code = page2.exec();
    }
    // Saved into the sequence step; any other end comes back to this page.
    if (self && code == TestScreenExitCode::SettingsSaved)
        done(TestScreenExitCode::SettingsSaved);
}
