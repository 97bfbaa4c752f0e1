#include "TestRoot.h"

#include "Platform.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtGlobal>

TestRoot::TestRoot()
    : m_instrument(std::make_unique<SimulatedInstrument>())
{
    if (!root()->isValid())
        qFatal("TestRoot: cannot create a root directory");
    root()->installEnvironment();
    if (!SimulatedRoot::standInsFirstInPath(root()->standInDirectory()))
        qFatal("TestRoot: the shell-command stand-ins are not first in PATH; refusing to run");
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvo"));
    QCoreApplication::setApplicationName(QStringLiteral("VXD218"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       Platform::path(QStringLiteral("/mnt/data/settings")));
}

TestRoot::~TestRoot() = default;

bool TestRoot::startPeers()
{
    return m_instrument->start();
}
