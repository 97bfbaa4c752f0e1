#include "ScreenRunRemTest.h"

#include "Backend.h"
#include "ReturnElectrodeMonitoringController.h"
#include "ScreenExitCode.h"
#include "ScreenRunRemTestPrivate.h"
#include "Settings.h"
#include "SharedDefaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include <cmath>

namespace {
// Posted to the screen itself: calibration starts once its modal loop runs.
constexpr QEvent::Type calibrateEvent = QEvent::User;
} // namespace

ScreenRunRemTest::ScreenRunRemTest(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenRunRemTestPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    setSoftKeyText(F2, tr("AUTO\nMAN", "Soft key: the next ramp mode"));
    setSoftKeyText(F3, tr("CAPTURE\nALARM", "Soft key: take the resistance at which the ESU raised its alarm"));
    setSoftKeyText(F4, tr("SET\nLIMITS", "Soft key: edit the acceptance window of the alarm points"));
    softKey(F3)->setEnabled(false);

    ReturnElectrodeMonitoringController *rem = Backend::instance()->remController();
    connect(rem, &ReturnElectrodeMonitoringController::calibrationStarted, this, &ScreenRunRemTest::calibrationStarted);
    connect(rem, &ReturnElectrodeMonitoringController::calibrationFinished, this,
            &ScreenRunRemTest::calibrationFinished);
    connect(rem, &ReturnElectrodeMonitoringController::dialingStarted, this, &ScreenRunRemTest::dialingStarted);
    connect(rem, &ReturnElectrodeMonitoringController::dialingFinished, this, &ScreenRunRemTest::dialingFinished);
    connect(d, &ScreenRunRemTestPrivate::enableAutoManKey, softKey(F2), &QPushButton::setEnabled);
    connect(d, &ScreenRunRemTestPrivate::enableCaptureKey, softKey(F3), &QPushButton::setEnabled);
    connect(d, &ScreenRunRemTestPrivate::enableSetLimitsKey, softKey(F4), &QPushButton::setEnabled);
    connect(this, &ScreenBase::messageReturned, this, &ScreenRunRemTest::messageReturned);

    QCoreApplication::postEvent(this, new QEvent(calibrateEvent));
}

ScreenRunRemTest::~ScreenRunRemTest() = default;

bool ScreenRunRemTest::event(QEvent *event)
{
    if (event->type() == calibrateEvent)
        Backend::instance()->remController()->calibratePot();
    return ScreenBase::event(event);
}

int ScreenRunRemTest::getMode() const
{
    return int(d->mode);
}

int ScreenRunRemTest::getUpResult() const
{
    return d->ui.upAlarmSpin->value();
}

int ScreenRunRemTest::getDownResult() const
{
    return d->ui.downAlarmSpin->value();
}

int ScreenRunRemTest::getUpLimit() const
{
    return d->ui.upLimitSpin->value();
}

int ScreenRunRemTest::getDownlimit() const
{
    return d->ui.downLimitSpin->value();
}

void ScreenRunRemTest::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        // The resistance stays where the operator leaves it: no ramp step
        // runs between the key and the screen's end.
        d->stop();
        done(ScreenExitCode::Closed);
        break;
    case F2:
        d->nextMode();
        break;
    case F3:
        d->capture();
        break;
    case F4:
        d->setLimitsStep();
        break;
    case F6:
        d->start();
        break;
    case F7:
        d->stop();
        break;
    default:
        break;
    }
}

void ScreenRunRemTest::calibrationStarted()
{
    // Not translated, like the other progress texts of the REM test.
    showProgressMessage(QStringLiteral("Calibrating..."), QString(), true);
    softKey(F4)->setEnabled(false);
}

void ScreenRunRemTest::calibrationFinished(int maxResistance)
{
    const float lower = float(Settings().value(QLatin1String(Key_REM_LowerRange), Default_REM_LowerRange).toDouble());
    d->enableBar();
    if (maxResistance > 0 && std::isfinite(lower) && float(maxResistance) > lower) {
        d->lowerRangeEnd = lower;
        d->setCalibratedRange(float(maxResistance));
        d->ui.barWidget->setValue(0.0f);
        hideMessage();
    } else {
        // The potentiometer's maximum is unknown: the screen keeps the range
        // it opened with (one with a length, never an empty one) and leaves
        // the stored range alone, and the operator learns that the
        // resistances are not calibrated.
        showStandardMessage(ExclamationIcon,
                            tr("REM calibration failed", "Message: the REM resistance could not be calibrated"),
                            tr("OK", "Message key"), true);
    }
    softKey(F4)->setEnabled(true);
}

void ScreenRunRemTest::dialingStarted()
{
    showProgressMessage(QStringLiteral("Initialising..."), QString(), true);
    d->disableBar();
}

void ScreenRunRemTest::dialingFinished()
{
    hideMessage();
    d->enableBar();
}

void ScreenRunRemTest::messageReturned(ScreenBase::MessageReturnCode)
{
    // The panel took the focus while it was up; the encoder belongs to the bar.
    d->ui.barWidget->setFocus();
}
