#pragma once

#include "PseudoTerminalPeer.h"

class SimulatedRoot;

// The PC at the far end of the instrument's USB device port while the USB
// serial function is loaded. The port is a pseudo-terminal made when the peer
// opens; its slave appears at "/dev/ttyGS0" under the root only once
// "modprobe g_serial" has succeeded (the stand-in links it, see
// SimulatedUsbDrives) and goes again with "rmmod g_serial". Everything the
// program writes to the port arrives here (bytesReceived(), received());
// send() is the PC writing to the port.
//
// For a terminal program on the desktop, openHostPort() adds the PC's own end:
// a second pseudo-terminal linked at a chosen path, relayed to and from the
// port byte for byte.
class SimulatedUsbSerialGadget : public PseudoTerminalPeer
{
    Q_OBJECT
public:
    explicit SimulatedUsbSerialGadget(SimulatedRoot *root, QObject *parent = nullptr);
    ~SimulatedUsbSerialGadget() override;

    // Where the stand-in finds the slave to link.
    static constexpr const char *SlaveNameFile = "/var/standin/usb/g_serial.tty";
    static constexpr const char *DevicePath = "/dev/ttyGS0";

    bool open();
    // True while "/dev/ttyGS0" under the root leads to this peer's slave.
    bool isPresent() const;

    // Links a pseudo-terminal for a terminal program at path (on the real
    // file system) and relays it to the port.
    bool openHostPort(const QString &path);

protected:
    void handleBytes(const QByteArray &bytes) override;

private:
    SimulatedRoot *m_root;
    PseudoTerminalPeer *m_host = nullptr;
};
