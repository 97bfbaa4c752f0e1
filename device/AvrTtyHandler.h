#pragma once

#include "TtyHandler.h"

#include <QByteArray>
#include <QObject>

class GpioPinController;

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
};
