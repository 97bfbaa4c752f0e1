#pragma once

#include "TtyHandler.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

class GpioPinController;
class MeasurementBoardController;
class ReturnElectrodeMonitoringControllerImpl;

// The one serial line that the IO and the measurement microcontrollers share.
// GPIO 138 switches the line; every send selects its addressee first, and every
// byte that arrives afterwards is credited to the microcontroller selected last.
class AvrTtyHandler : public QObject
{
    Q_OBJECT
public:
    enum AVR_ID { IoAvr = 0, MeasurementAvr = 1 };

    AvrTtyHandler(const QString &path, TtyHandler::TTY_BAUDRATE baudRate, QObject *parent = nullptr);

    void sendAvrByteArray(AVR_ID id, QByteArray data);

    // The registry's wiring of the line to its two consumers: chunks credited
    // to the measurement microcontroller go to the measurement controller,
    // those of the IO microcontroller to the REM dialer (direct connections),
    // and the measurement controller's pendingInputWanted() reads the port at
    // once.
    // A later call replaces the connections made before.
    void connectControllers(MeasurementBoardController *measurement, ReturnElectrodeMonitoringControllerImpl *rem);
    // The calibration pass-through: from now on neither controller receives a
    // byte from the line, until the unit is switched off; the line's signals
    // still reach whoever else is connected to them (the bridge to the PC).
    // The controllers would otherwise take the PC's traffic for their own
    // answers and answer it.
    void passThrough();
    bool isPassingThrough() const { return m_passingThrough; }

    int lastSelected() const { return m_lastSelected; }
    TtyHandler *port() const { return m_port; }

signals:
    void ioAvrDataReceived(QByteArray ioData);
    void MeasurementAvrDataReceived(QByteArray measureData);

public slots:
    void AvrDataReceived();

private:
    TtyHandler *m_port = nullptr;
    GpioPinController *m_selectLine = nullptr;
    int m_lastSelected = MeasurementAvr;
    QMetaObject::Connection m_toMeasurementController;
    QMetaObject::Connection m_toRemController;
    QMetaObject::Connection m_fromMeasurementController;
    bool m_passingThrough = false;
};
