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
    explicit ReturnElectrodeMonitoringControllerImpl(QObject *parent = nullptr);
    ~ReturnElectrodeMonitoringControllerImpl() override;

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
