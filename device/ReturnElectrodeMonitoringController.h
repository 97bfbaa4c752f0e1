#pragma once

#include <QObject>

// The REM resistance dialer: calibrates the IO microcontroller's potentiometer,
// learns its maximum resistance and moves the resistance presented to the ESU.
class ReturnElectrodeMonitoringController : public QObject
{
    Q_OBJECT
public:
    explicit ReturnElectrodeMonitoringController(QObject *parent = nullptr);
    ~ReturnElectrodeMonitoringController() override;

    // Calibrates the potentiometer once per power-on; announces it with
    // calibrationStarted() and ends it with exactly one calibrationFinished().
    virtual void calibratePot() = 0;
    // Stops waiting for a calibration in progress.
    virtual void cancelCalibratePot() = 0;
    // Whether a calibration has succeeded since power-on.
    virtual bool isCallibrated() const = 0;
    // Moves the resistance toward the given ohms: an end-stop run or one step.
    virtual void dialResistance(float resistance) = 0;
    // The fastest rate, in ohms per second, at which a caller may move the request.
    virtual float maximumResistanceDialingSpeed() = 0;
    // Asks the IO microcontroller for its firmware version ("IO_AVR_Version").
    virtual void sendGetVersionCommand() = 0;

signals:
    void calibrationStarted();
    void calibrationFinished(int maxResistance);
    void dialingStarted();
    void dialingFinished();
};
