/*
 * Routes each batch of bytes arriving on the serial line to one of two attached microcontrollers,
 * chosen by the GPIO 138 value at that moment. Any value other than '0' or '1', or an empty slot,
 * sends the batch to m_unrouted instead.
 */
#include "SimulatedAvrLine.h"

#include "SimulatedMicrocontroller.h"
#include "SimulatedRoot.h"

SimulatedAvrLine::SimulatedAvrLine(SimulatedRoot *root, QObject *parent)
    : PseudoTerminalPeer(parent)
    , m_root(root)
{
}

bool SimulatedAvrLine::open()
{
    return PseudoTerminalPeer::open(m_root->path(QStringLiteral("/dev/ttyAPP1")));
}

void SimulatedAvrLine::setMicrocontroller(int avrId, SimulatedMicrocontroller *mcu)
{
    if (avrId < 0 || avrId > 1)
        return;
    m_mcu[avrId] = mcu;
    if (mcu)
        mcu->attach(this, avrId);
}

SimulatedMicrocontroller *SimulatedAvrLine::microcontroller(int avrId) const
{
    return (avrId == 0 || avrId == 1) ? m_mcu[avrId] : nullptr;
}

int SimulatedAvrLine::selected() const
{
    switch (m_root->gpioValue(138)) {
    case '0':
        return 0;
    case '1':
        return 1;
    default:
        return -1;
    }
}

void SimulatedAvrLine::handleBytes(const QByteArray &bytes)
{
    // The line is sampled once per batch, so all its bytes share one destination; an id of -1
    // makes microcontroller() return null.
    const int id = selected();
    SimulatedMicrocontroller *mcu = microcontroller(id);
    if (mcu)
        mcu->deliver(bytes);
    else
        m_unrouted.append(bytes);
}
