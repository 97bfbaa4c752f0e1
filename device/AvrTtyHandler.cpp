#include "AvrTtyHandler.h"

#include "DeviceLog.h"
#include "GpioPinController.h"
#include "MeasurementBoardController.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"

AvrTtyHandler::AvrTtyHandler(const QString &path, TtyHandler::TTY_BAUDRATE baudRate, QObject *parent)
    : QObject(parent)
{
    // The port lives as long as the program and has no Qt parent.
    m_port = new TtyHandler(path, baudRate, true, 0, nullptr);
    connect(m_port, &QIODevice::readyRead, this, &AvrTtyHandler::AvrDataReceived);
    m_selectLine = new GpioPinController(QStringLiteral("138"), this);
    sendAvrByteArray(IoAvr, QByteArray("a"));
    sendAvrByteArray(MeasurementAvr, QByteArray("a"));
}

void AvrTtyHandler::sendAvrByteArray(AVR_ID id, QByteArray data)
{
    // No pause between switching the line and writing: the multiplexer follows
    // the GPIO at once.
    if (id == IoAvr || id == MeasurementAvr)
        m_selectLine->setValue(QString::number(int(id)));
    m_lastSelected = int(id);
    m_port->sendByteArray(data);
}

void AvrTtyHandler::connectControllers(MeasurementBoardController *measurement,
                                       ReturnElectrodeMonitoringControllerImpl *rem)
{
    if (m_passingThrough)
        return;
    // A second wiring replaces the first: the line feeds one pair, and
    // passThrough() can only cut the connections whose handles it holds.
    disconnect(m_toMeasurementController);
    disconnect(m_toRemController);
    disconnect(m_fromMeasurementController);
    m_fromMeasurementController
        = connect(measurement, &MeasurementBoardController::pendingInputWanted, this, &AvrTtyHandler::AvrDataReceived);
    m_toMeasurementController = connect(this, &AvrTtyHandler::MeasurementAvrDataReceived, measurement,
                                        &MeasurementBoardController::AvrDataReceived);
    m_toRemController = connect(this, &AvrTtyHandler::ioAvrDataReceived, rem,
                                &ReturnElectrodeMonitoringControllerImpl::AvrDataReceived);
}

void AvrTtyHandler::passThrough()
{
    // By the handles of the registry's own connections: nothing here names a
    // signal or slot that a rename could leave behind.
    disconnect(m_toMeasurementController);
    disconnect(m_toRemController);
    disconnect(m_fromMeasurementController);
    m_passingThrough = true;
}

void AvrTtyHandler::AvrDataReceived()
{
    const QByteArray data = m_port->readAll();
    if (data.isEmpty())
        return;
    if (m_lastSelected == IoAvr)
        emit ioAvrDataReceived(data);
    else if (m_lastSelected == MeasurementAvr)
        emit MeasurementAvrDataReceived(data);
    else
        qCDebug(lcSerial).noquote().nospace() << "unknown: " << data.toHex();
}
