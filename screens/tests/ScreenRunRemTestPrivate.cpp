#include "ScreenRunRemTestPrivate.h"

#include "Backend.h"
#include "ReturnElectrodeMonitoringController.h"
#include "Settings.h"
#include "SharedDefaults.h"

#include <QSettings>
#include <QSignalBlocker>

#include <cmath>

int ScreenRunRemTestPrivate::ms_lastRoundedValue = 0;

namespace {
constexpr int rampIntervalMs = 50;

float readFloat(const QSettings &settings, const char *key, double fallback)
{
    const double value = settings.value(QLatin1String(key), fallback).toDouble();
    return std::isfinite(value) ? float(value) : float(fallback);
}

int wholeOhms(float value)
{
    return std::isfinite(value) ? int(qBound(-2.0e9f, value, 2.0e9f)) : 0;
}
} // namespace

ScreenRunRemTestPrivate::ScreenRunRemTestPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    ui.upLimitSpin->setAccelerationParameters(10.0f, 1.8f);
    ui.downLimitSpin->setAccelerationParameters(10.0f, 1.8f);

    const Settings settings;
    const float lowerLimit = readFloat(settings, Key_REM_LowerLimit, Default_REM_LowerLimit);
    const float upperLimit = readFloat(settings, Key_REM_UpperLimit, Default_REM_UpperLimit);
    lowerRangeEnd = readFloat(settings, Key_REM_LowerRange, Default_REM_LowerRange);
    upperRangeEnd = readFloat(settings, Key_REM_UpperRange, Default_REM_UpperRange);
    const float current = readFloat(settings, Key_REM_CurrentResistanceValue, Default_REM_CurrentResistanceValue);
    // The ramp, the bar and the limits need a range that has a length; a
    // stored range without one (or one no spin box can show) gives way to the
    // range of a potentiometer that was never calibrated.
    if (!(upperRangeEnd > lowerRangeEnd) || upperRangeEnd > 65535.0f) {
        lowerRangeEnd = float(Default_REM_LowerRange);
        upperRangeEnd = float(Default_REM_UpperRange);
    }

    LimitBarWidget *bar = ui.barWidget;
    bar->setCaption(tr("ALARM LIMIT OHMS", "Caption of the resistance gauge"));
    bar->setRange(lowerRangeEnd, upperRangeEnd);
    bar->setLimits(lowerLimit, upperLimit);
    bar->setValue(current);
    bar->setPrecision(0);
    bar->setMaximumWheelSpeed(remController()->maximumResistanceDialingSpeed());
    // The maximum first, so that a limit above the form's 500 ohms survives
    // on a potentiometer that reaches it.
    setResistanceMaximum(upperRangeEnd);
    ui.downLimitSpin->setValue(wholeOhms(lowerLimit));
    ui.upLimitSpin->setValue(wholeOhms(upperLimit));

    connect(bar, &LimitBarWidget::valueChanged, this, &ScreenRunRemTestPrivate::valueChanged);
    connect(ui.upLimitSpin, qOverload<int>(&QSpinBox::valueChanged), this, &ScreenRunRemTestPrivate::limitChanged);
    connect(ui.downLimitSpin, qOverload<int>(&QSpinBox::valueChanged), this, &ScreenRunRemTestPrivate::limitChanged);
    connect(&rampTimer, &QTimer::timeout, this, &ScreenRunRemTestPrivate::timeout);
    setMode(AutoUp);
}

ScreenRunRemTestPrivate::~ScreenRunRemTestPrivate()
{
    Settings().setValue(QLatin1String(Key_REM_CurrentResistanceValue), ui.barWidget->value());
}

ReturnElectrodeMonitoringController *ScreenRunRemTestPrivate::remController() const
{
    return Backend::instance()->remController();
}

void ScreenRunRemTestPrivate::setResistanceMaximum(float upper)
{
    const int maximum = wholeOhms(upper);
    ui.upLimitSpin->setMaximum(maximum);
    ui.downLimitSpin->setMaximum(maximum);
    ui.upAlarmSpin->setMaximum(maximum);
    ui.downAlarmSpin->setMaximum(maximum);
}

void ScreenRunRemTestPrivate::setMode(Mode newMode)
{
    mode = newMode;
    switch (mode) {
    case AutoUp:
        ui.autoUpButton->setChecked(true);
        break;
    case ManualUp:
        ui.manualUpButton->setChecked(true);
        break;
    case AutoDown:
        ui.autoDownButton->setChecked(true);
        break;
    case ManualDown:
        ui.manualDownButton->setChecked(true);
        break;
    }
    const bool manual = mode == ManualUp || mode == ManualDown;
    ui.barWidget->setMode(manual ? LimitBarWidget::AdjustMode : LimitBarWidget::DisplayMode);
    ui.barWidget->setFocus();
    if (manual)
        start();
    else
        stop();
}

void ScreenRunRemTestPrivate::nextMode()
{
    switch (mode) {
    case AutoUp:
        setMode(ManualUp);
        break;
    case ManualUp:
        setMode(AutoDown);
        break;
    case AutoDown:
        setMode(ManualDown);
        break;
    case ManualDown:
        setMode(AutoUp);
        break;
    }
}

void ScreenRunRemTestPrivate::start()
{
    if (mode == AutoUp || mode == AutoDown) {
        // Both ends as read when the screen opened; the bar clamps them to
        // its current range.
        ui.barWidget->setValue(mode == AutoUp ? lowerRangeEnd : upperRangeEnd);
        rampTimer.start(rampIntervalMs);
        stopwatch.restart();
    }
    running = true;
    updateKeys();
}

void ScreenRunRemTestPrivate::stop()
{
    rampTimer.stop();
    running = false;
    updateKeys();
}

void ScreenRunRemTestPrivate::updateKeys()
{
    if (mode == ManualUp || mode == ManualDown) {
        emit enableAutoManKey(true);
        emit enableCaptureKey(true);
        emit enableSetLimitsKey(true);
    } else {
        emit enableAutoManKey(!running);
        emit enableCaptureKey(running);
        emit enableSetLimitsKey(!running);
    }
}

void ScreenRunRemTestPrivate::timeout()
{
    LimitBarWidget *bar = ui.barWidget;
    // While the controller runs to an end stop the bar is disabled and the
    // ramp waits; the stopwatch restarts when it is enabled again.
    if (!running || !bar->isEnabled())
        return;
    const float speed = remController()->maximumResistanceDialingSpeed();
    // A late tick gives a proportionally larger step: the ramp keeps its speed.
    const float dt = stopwatch.restart();
    float v = bar->value();
    if (mode == AutoUp) {
        v += dt * speed;
        if (v >= bar->getUpperRange()) {
            v = bar->getUpperRange();
            stop();
        }
    } else if (mode == AutoDown) {
        v -= dt * speed;
        if (v <= lowerRangeEnd) {
            v = lowerRangeEnd;
            stop();
        }
    } else {
        return;
    }
    bar->setValue(v);
}

void ScreenRunRemTestPrivate::capture()
{
    stop();
    const int ohms = wholeOhms(ui.barWidget->value());
    if (mode == AutoDown || mode == ManualDown)
        ui.downAlarmSpin->setValue(ohms);
    else
        ui.upAlarmSpin->setValue(ohms);
}

void ScreenRunRemTestPrivate::setLimitsStep()
{
    ui.barWidget->setMode(LimitBarWidget::DisplayMode);
    if (ui.upLimitSpin->hasFocus()) {
        ui.downLimitSpin->setFocus();
        ui.downLimitSpin->setWheelMode(WheelTabable::EditMode, true);
    } else if (ui.downLimitSpin->hasFocus()) {
        setMode(mode);
        ui.upLimitSpin->setWheelMode(WheelTabable::NavigateMode, true);
        ui.downLimitSpin->setWheelMode(WheelTabable::NavigateMode, true);
    } else {
        ui.upLimitSpin->setFocus();
        ui.upLimitSpin->setWheelMode(WheelTabable::EditMode, true);
    }
}

void ScreenRunRemTestPrivate::limitChanged(int)
{
    ui.barWidget->setLimits(ui.downLimitSpin->value(), ui.upLimitSpin->value());
}

void ScreenRunRemTestPrivate::valueChanged(qreal value)
{
    // The controller moves in whole ohms: one request per change of the
    // whole part, whatever moved the bar.
    const int rounded = wholeOhms(float(value));
    if (rounded == ms_lastRoundedValue)
        return;
    ms_lastRoundedValue = rounded;
    remController()->dialResistance(float(rounded));
}

void ScreenRunRemTestPrivate::enableBar()
{
    stopwatch.restart();
    ui.barWidget->setEnabled(true);
    ui.barWidget->setFocus();
}

void ScreenRunRemTestPrivate::disableBar()
{
    stopwatch.restart();
    ui.barWidget->setEnabled(false);
    ui.barWidget->setFocus();
}

void ScreenRunRemTestPrivate::setCalibratedRange(float maximum)
{
    {
        Settings settings;
        settings.setValue(QLatin1String(Key_REM_LowerRange), lowerRangeEnd);
        settings.setValue(QLatin1String(Key_REM_UpperRange), maximum);
    }
    ui.barWidget->setRange(lowerRangeEnd, maximum);
    {
        // The new maximum may clamp both limit boxes: the bar takes (and
        // stores) the two limits once, not once per box, since every store
        // rewrites the settings file while the screen waits.
        const QSignalBlocker upper(ui.upLimitSpin);
        const QSignalBlocker lower(ui.downLimitSpin);
        setResistanceMaximum(maximum);
    }
    limitChanged(0);
}
