/*
 * Keeps the duty cycle in step with the on and off times and reports when it becomes valid or
 * invalid. A changed time recalculates the percentage and writes it to its field, whose own change
 * signal then judges it, recolours it and emits the new validity. The signals are connected before
 * the stored values load, so loading runs through the same path as editing.
 */
#include "ScreenHFLeakageTestSettingsPage1Private.h"

#include "Settings.h"
#include "SharedDefaults.h"

ScreenHFLeakageTestSettingsPage1Private::ScreenHFLeakageTestSettingsPage1Private(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    connect(ui.onTimeSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &ScreenHFLeakageTestSettingsPage1Private::onTimeChanged);
    connect(ui.offTimeSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &ScreenHFLeakageTestSettingsPage1Private::offTimeChanged);
    connect(ui.dutyCycleSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &ScreenHFLeakageTestSettingsPage1Private::dutyCycleChanged);

    // Each field clamps a stored value outside its range; the duty cycle and
    // its colour follow the times as they load.
    Settings settings;
    ui.testTimeSpin->setValue(settings.value(Key_CurrentHFTest_TestTime, Default_CurrentHFTest_TestTime).toInt());
    ui.startDelaySpin->setValue(settings.value(Key_CurrentHFTest_StartDelay, Default_CurrentHFTest_StartDelay).toInt());
    // The on time is first combined with the form's initial off time, so validity may flip
    // briefly; it settles once the off time is loaded.
    ui.onTimeSpin->setValue(settings.value(Key_CurrentHFTest_OnTime, Default_CurrentHFTest_OnTime).toInt());
    ui.offTimeSpin->setValue(settings.value(Key_CurrentHFTest_OffTime, Default_CurrentHFTest_OffTime).toInt());
    ui.powerSpin->setValue(settings.value(Key_CurrentHFTest_Power, Default_CurrentHFTest_Power).toInt());
    setEnabled(true);
}

ScreenHFLeakageTestSettingsPage1Private::~ScreenHFLeakageTestSettingsPage1Private() = default;

int ScreenHFLeakageTestSettingsPage1Private::dutyCycle(int onTime, int offTime)
{
    const int period = onTime + offTime;
    // Two zero times give 0 percent instead of a division by zero.
    if (period <= 0)
        return 0;
    const float quotient = float(onTime) / float(period);
    return int(double(quotient) * 100.0);
}

bool ScreenHFLeakageTestSettingsPage1Private::isValidDutyCycle(int percent)
{
    // Both bounds are valid, and the percentage judged is already truncated: 28 s on and 27 s off
    // make 50.9 %, which arrives as 50 and is accepted at an upper limit of 50.
    return percent >= dutyCycleLowerLimit && percent <= dutyCycleUpperLimit;
}

void ScreenHFLeakageTestSettingsPage1Private::onTimeChanged(int value)
{
    Q_UNUSED(value)
    updateDutyCycle();
}

void ScreenHFLeakageTestSettingsPage1Private::offTimeChanged(int value)
{
    Q_UNUSED(value)
    updateDutyCycle();
}

void ScreenHFLeakageTestSettingsPage1Private::updateDutyCycle()
{
    if (updating)
        return;
    updating = true;
    ui.dutyCycleSpin->setValue(dutyCycle(ui.onTimeSpin->value(), ui.offTimeSpin->value()));
    updating = false;
}

void ScreenHFLeakageTestSettingsPage1Private::dutyCycleChanged(int value)
{
    const bool nowValid = isValidDutyCycle(value);
    // Only a crossing of the limits goes further: with an upper limit of 50, a step from 50 to 51
    // restyles and signals, and one from 51 to 60 does nothing.
    if (nowValid == valid)
        return;
    valid = nowValid;
    // A red that still reads on the light blue of the page (4.2:1; pure red
    // is 2.8:1).
    const QString style = valid ? QString() : QStringLiteral("color: rgb(200, 0, 0);");
    ui.dutyCycleSpin->setStyleSheet(style);
    ui.dutyCycleLabel->setStyleSheet(style);
    emit validityChanged(valid);
}
