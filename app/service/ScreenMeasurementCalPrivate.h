#pragma once

#include "UsbSerialBringUp.h"
#include "ui_ScreenMeasurementCal.h"

#include <QByteArray>
#include <QFrame>

#include <memory>

class TtyHandler;

// The bridge itself: the measurement microcontroller's input taken from the
// measurement controller and the REM dialer, and relayed with the USB serial
// port both ways, unchanged.
class ScreenMeasurementCalPrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenMeasurementCalPrivate(QWidget *parent);
    ~ScreenMeasurementCalPrivate() override;

    void retranslate();

    Ui_ScreenMeasurementCal ui;

public slots:
    // Bytes the shared line credits to the measurement microcontroller.
    void AvrDataReceived(QByteArray ba);

private slots:
    void usbDataReceived();

private:
    void showBringUpFailure();

    std::unique_ptr<TtyHandler> m_port;
    UsbSerialBringUp::Step m_bringUp = UsbSerialBringUp::Succeeded;
};
