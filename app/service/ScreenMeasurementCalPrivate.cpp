/*
 * Relays bytes both ways between the measurement microcontroller's line and the USB serial port,
 * each chunk as it was read. The constructor takes over the line first and then brings up the
 * port. Without a port the label tells which step failed, and bytes from the microcontroller are
 * dropped.
 */
#include "ScreenMeasurementCalPrivate.h"

#include "AvrTtyHandler.h"
#include "Backend.h"
#include "TtyHandler.h"

ScreenMeasurementCalPrivate::ScreenMeasurementCalPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);

    // From now on the PC alone talks to the measurement microcontroller: the
    // controllers would take its answers for their own and answer them.
    AvrTtyHandler *line = Backend::instance()->avrTty();
    line->passThrough();
    connect(line, &AvrTtyHandler::MeasurementAvrDataReceived, this, &ScreenMeasurementCalPrivate::AvrDataReceived);

    // The outcome is kept in m_bringUp because retranslate() needs it to choose the failure text
    // again.
    m_port.reset(UsbSerialBringUp::run(m_bringUp));
    if (m_port)
        connect(m_port.get(), &QIODevice::readyRead, this, &ScreenMeasurementCalPrivate::usbDataReceived);
    else
        showBringUpFailure();
}

ScreenMeasurementCalPrivate::~ScreenMeasurementCalPrivate() = default;

void ScreenMeasurementCalPrivate::retranslate()
{
    ui.retranslateUi(this);
    // Has to follow retranslateUi(), which may put the form's own text back into the label; after
    // a successful bring-up it changes nothing.
    showBringUpFailure();
}

void ScreenMeasurementCalPrivate::showBringUpFailure()
{
    switch (m_bringUp) {
    case UsbSerialBringUp::Succeeded:
        break;
    case UsbSerialBringUp::InternalDriveFailed:
        ui.label_2->setText(tr("<p style=\"color:red\">Failed to reset internal drive, please restart unit</p>"));
        break;
    case UsbSerialBringUp::DeviceControllerFailed:
        ui.label_2->setText(
            tr("<p style=\"color:red\">Failed to initialise USB Device Controller, please restart unit</p>"));
        break;
    case UsbSerialBringUp::SerialFunctionFailed:
        ui.label_2->setText(tr("<p style=\"color:red\">Failed to initialise USB serial port, please restart unit</p>"));
        break;
    }
}

void ScreenMeasurementCalPrivate::AvrDataReceived(QByteArray ba)
{
    if (m_port)
        m_port->sendByteArray(ba);
}

void ScreenMeasurementCalPrivate::usbDataReceived()
{
    // Connected only when the port exists, so m_port is not null here.
    const QByteArray chunk = m_port->readAll();
    if (!chunk.isEmpty())
        Backend::instance()->avrTty()->sendAvrByteArray(AvrTtyHandler::MeasurementAvr, chunk);
}
