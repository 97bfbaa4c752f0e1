#pragma once

#include "SimulatedIoMicrocontroller.h"
#include "SimulatedMeasurementMicrocontroller.h"

#include <QObject>

#include <memory>

class SimulatedAvrLine;
class SimulatedBluetoothModule;
class SimulatedRoot;
class SimulatedUsbDrives;
class SimulatedUsbSerialGadget;
class SimulatedRotaryEncoder;

// The whole simulated instrument around one root directory: the shared
// microcontroller line with its two microcontrollers, the Bluetooth module,
// the rotary encoder's input device, the GPIO lines, the shell-command
// stand-ins and the drives behind them, and the PC on the USB serial port. Tests and the desktop program use the
// same peers.
class SimulatedInstrument : public QObject
{
    Q_OBJECT
public:
    // Uses the given root directory, or a fresh temporary one when empty.
    explicit SimulatedInstrument(const QString &rootDirectory = QString(), QObject *parent = nullptr);
    ~SimulatedInstrument() override;

    // Opens every peer; false when a pseudo-terminal could not be made.
    bool start();

    // Copies the built translations and the ISO 639 language list into
    // "/home/Translations" under the root, as the instrument ships them.
    // Done at construction; false when a file could not be copied.
    bool installTranslations();

    SimulatedRoot *root() const { return m_root.get(); }
    SimulatedAvrLine *avrLine() const { return m_avrLine; }
    SimulatedBluetoothModule *bluetoothModule() const { return m_bluetooth; }
    SimulatedIoMicrocontroller *ioMicrocontroller() const { return m_io; }
    SimulatedMeasurementMicrocontroller *measurementMicrocontroller() const { return m_measurement; }
    SimulatedRotaryEncoder *rotaryEncoder() const { return m_rotaryEncoder.get(); }
    SimulatedUsbDrives *usbDrives() const { return m_usbDrives.get(); }
    SimulatedUsbSerialGadget *usbSerialGadget() const { return m_usbSerial; }

private:
    std::unique_ptr<SimulatedRoot> m_root;
    SimulatedAvrLine *m_avrLine = nullptr;
    SimulatedBluetoothModule *m_bluetooth = nullptr;
    SimulatedUsbSerialGadget *m_usbSerial = nullptr;
    SimulatedIoMicrocontroller *m_io = nullptr;
    SimulatedMeasurementMicrocontroller *m_measurement = nullptr;
    std::unique_ptr<SimulatedRotaryEncoder> m_rotaryEncoder;
    std::unique_ptr<SimulatedUsbDrives> m_usbDrives;
};
