#pragma once

#include "SimulatedInstrument.h"
#include "SimulatedRoot.h"

#include <memory>

// A simulated instrument for one test program: its own root directory, the
// stand-ins first in PATH and the settings store under the root. Refuses to
// go on (qFatal) when a stand-in is not the first of its name in PATH, so that
// no test can ever load a module, mount a device or set the machine's clock.
class TestRoot
{
public:
    TestRoot();
    ~TestRoot();

    SimulatedInstrument *instrument() const { return m_instrument.get(); }
    SimulatedRoot *root() const { return m_instrument->root(); }

    // Starts the peers (pseudo-terminals); fails the test program when it cannot.
    bool startPeers();

private:
    std::unique_ptr<SimulatedInstrument> m_instrument;
};
