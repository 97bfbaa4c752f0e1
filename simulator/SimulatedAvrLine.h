#pragma once

#include "PseudoTerminalPeer.h"

class SimulatedMicrocontroller;
class SimulatedRoot;

// The far end of "/dev/ttyAPP1": the multiplexer that GPIO 138 switches
// between the IO microcontroller ("0") and the measurement microcontroller
// ("1"). Bytes from the program go to the microcontroller that the line
// selects when they are read; bytes with no line value yet are kept in
// unrouted().
class SimulatedAvrLine : public PseudoTerminalPeer
{
    Q_OBJECT
public:
    SimulatedAvrLine(SimulatedRoot *root, QObject *parent = nullptr);

    bool open();

    // The microcontrollers on the line; the line does not own them.
    void setMicrocontroller(int avrId, SimulatedMicrocontroller *mcu);
    SimulatedMicrocontroller *microcontroller(int avrId) const;

    // The microcontroller the line selects now: 0, 1, or -1 before any selection.
    int selected() const;

    QByteArray unrouted() const { return m_unrouted; }

protected:
    void handleBytes(const QByteArray &bytes) override;

private:
    SimulatedRoot *m_root;
    SimulatedMicrocontroller *m_mcu[2] = { nullptr, nullptr };
    QByteArray m_unrouted;
};
