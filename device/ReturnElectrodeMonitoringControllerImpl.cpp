/*
 * Forwards the dialer's public calls to a private object that keeps the state of the command in
 * progress, and passes that object's signals on as its own. Replies enter through
 * AvrDataReceived() and reach the private object by signal.
 */
#include "ReturnElectrodeMonitoringControllerImpl.h"

#include "ReturnElectrodeMonitoringControllerImplPrivate.h"

ReturnElectrodeMonitoringControllerImpl::ReturnElectrodeMonitoringControllerImpl(QObject *parent)
    : ReturnElectrodeMonitoringController(parent)
    , d(new ReturnElectrodeMonitoringControllerImplPrivate(this))
{
    // First connection of ioAvrDataReceived: the dialer parses a chunk before
    // any other listener of the signal runs.
    connect(this, &ReturnElectrodeMonitoringControllerImpl::ioAvrDataReceived, d,
            &ReturnElectrodeMonitoringControllerImplPrivate::ioAvrDataReceived);
    connect(d, &ReturnElectrodeMonitoringControllerImplPrivate::calibrationStarted, this,
            &ReturnElectrodeMonitoringController::calibrationStarted);
    connect(d, &ReturnElectrodeMonitoringControllerImplPrivate::calibrationFinished, this,
            &ReturnElectrodeMonitoringController::calibrationFinished);
    connect(d, &ReturnElectrodeMonitoringControllerImplPrivate::dialingStarted, this,
            &ReturnElectrodeMonitoringController::dialingStarted);
    connect(d, &ReturnElectrodeMonitoringControllerImplPrivate::dialingFinished, this,
            &ReturnElectrodeMonitoringController::dialingFinished);
}

// d is a QObject child of this object and is deleted with it.
ReturnElectrodeMonitoringControllerImpl::~ReturnElectrodeMonitoringControllerImpl() = default;

void ReturnElectrodeMonitoringControllerImpl::setTimeouts(const Timeouts &timeouts)
{
    d->setTimeouts(timeouts);
}

ReturnElectrodeMonitoringControllerImpl::Timeouts ReturnElectrodeMonitoringControllerImpl::timeouts() const
{
    return d->timeouts();
}

void ReturnElectrodeMonitoringControllerImpl::calibratePot()
{
    // Returns without any signal when already calibrated or calibrating.
    d->calibratePot();
}

void ReturnElectrodeMonitoringControllerImpl::cancelCalibratePot()
{
    // A running calibration ends with calibrationFinished(0).
    d->cancelCalibratePot();
}

bool ReturnElectrodeMonitoringControllerImpl::isCallibrated() const
{
    // The flag is static, so all dialers share it. It is set before the maximum is known and
    // cleared again if that fails; wait for calibrationFinished().
    return ReturnElectrodeMonitoringControllerImplPrivate::ms_isCalibrated;
}

void ReturnElectrodeMonitoringControllerImpl::dialResistance(float resistance)
{
    // From 0 ohms, a request of 99.7 below the maximum sends one step up and records 99;
    // dialingStarted() and dialingFinished() come only with end-stop runs.
    d->dialResistance(resistance);
}

float ReturnElectrodeMonitoringControllerImpl::maximumResistanceDialingSpeed()
{
    return 16.666667f;
}

void ReturnElectrodeMonitoringControllerImpl::sendGetVersionCommand()
{
    d->sendGetVersionCommand();
}

void ReturnElectrodeMonitoringControllerImpl::AvrDataReceived(QByteArray ba)
{
    emit ioAvrDataReceived(ba);
}
