#pragma once

#include "ReturnElectrodeMonitoringController.h"

#include <QByteArray>

class ReturnElectrodeMonitoringControllerImplPrivate;

// The dialer on the shared serial line. Every chunk the line credits to the IO
// microcontroller enters through AvrDataReceived() and is re-emitted as
// ioAvrDataReceived(); the dialer's own parser is connected to that signal
// first, so it has handled a chunk (and stored a version) before any later
// listener, such as the start-up screen, sees it.
class ReturnElectrodeMonitoringControllerImpl : public ReturnElectrodeMonitoringController
{
    Q_OBJECT
public:
    // The dialer's time-outs, in milliseconds. The defaults are the
    // instrument's; this is the one place where they are changed, by tests
    // that need "after the time-out" soon or "before the time-out" for long.
    struct Timeouts
    {
        int calibrationMs = 60000; // "[1]" and what follows it: the whole calibration
        int endStopMs = 30000;     // "[5]" and "[;]"
        int stepMs = 500;          // "[3]" and "[6]"
        int versionMs = 500;       // "[:]"
        int maximumMs = 2000;      // "[C]", never past what is left of calibrationMs
    };

    explicit ReturnElectrodeMonitoringControllerImpl(QObject *parent = nullptr);
    ~ReturnElectrodeMonitoringControllerImpl() override;

    // Applies to every command sent from now on.
    void setTimeouts(const Timeouts &timeouts);
    Timeouts timeouts() const;

    void calibratePot() override;
    void cancelCalibratePot() override;
    bool isCallibrated() const override;
    void dialResistance(float resistance) override;
    float maximumResistanceDialingSpeed() override;
    void sendGetVersionCommand() override;

signals:
    void ioAvrDataReceived(QByteArray ba);

public slots:
    void AvrDataReceived(QByteArray ba);

private:
    ReturnElectrodeMonitoringControllerImplPrivate *d;
};
