/*
 * Publishes the name of a pseudo-terminal's slave in a file under the root, and relays bytes
 * between that terminal and an optional second one. What arrives here leaves through
 * handleBytes(); what arrives there returns through the connection made in openHostPort().
 */
#include "SimulatedUsbSerialGadget.h"

#include "SimulatedRoot.h"

#include <QFile>
#include <QFileInfo>

SimulatedUsbSerialGadget::SimulatedUsbSerialGadget(SimulatedRoot *root, QObject *parent)
    : PseudoTerminalPeer(parent)
    , m_root(root)
{
}

SimulatedUsbSerialGadget::~SimulatedUsbSerialGadget()
{
    // The link would lead to a pseudo-terminal that no longer exists, or to
    // another process's once the number is reused.
    if (isPresent())
        QFile::remove(m_root->path(QLatin1String(DevicePath)));
    QFile::remove(m_root->path(QLatin1String(SlaveNameFile)));
}

bool SimulatedUsbSerialGadget::open()
{
    if (!PseudoTerminalPeer::open(QString()))
        return false;
    return m_root->writeFile(QLatin1String(SlaveNameFile), slaveName().toLocal8Bit());
}

bool SimulatedUsbSerialGadget::isPresent() const
{
    const QFileInfo link(m_root->path(QLatin1String(DevicePath)));
    // A link left by another process names a different slave and does not count.
    return isOpen() && link.isSymLink() && link.symLinkTarget() == slaveName();
}

bool SimulatedUsbSerialGadget::openHostPort(const QString &path)
{
    // A repeated call replaces the earlier host port; deleting that object also ends its relay
    // connection.
    delete m_host;
    m_host = new PseudoTerminalPeer(this);
    if (!m_host->open(path)) {
        delete m_host;
        m_host = nullptr;
        return false;
    }
    connect(m_host, &PseudoTerminalPeer::bytesReceived, this, [this](const QByteArray &bytes) { send(bytes); });
    return true;
}

void SimulatedUsbSerialGadget::handleBytes(const QByteArray &bytes)
{
    if (m_host)
        m_host->send(bytes);
}
