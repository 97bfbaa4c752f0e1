/*
 * Sets up the simulated instrument for a test program; installEnvironment() runs before the PATH
 * check, and the settings store is installed only once that check has passed.
 */
#include "TestRoot.h"

#include "Settings.h"

#include <QtGlobal>

TestRoot::TestRoot()
    : m_instrument(std::make_unique<SimulatedInstrument>())
{
    if (!root()->isValid())
        qFatal("TestRoot: cannot create a root directory");
    root()->installEnvironment();
    if (!SimulatedRoot::standInsFirstInPath(root()->standInDirectory()))
        qFatal("TestRoot: the shell-command stand-ins are not first in PATH; refusing to run");
    Settings::install();
}

TestRoot::~TestRoot() = default;

bool TestRoot::startPeers()
{
    return m_instrument->start();
}
