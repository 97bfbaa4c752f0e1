/*
 * Plays the far end of a serial line through a pseudo-terminal. open() creates the master, holds a
 * slave descriptor and links the slave's name at a path; a notifier then calls readMaster() when
 * bytes arrive, and poll() does the same on demand. Both routes share the receive buffer, the
 * handleBytes() hook and the signal. close() undoes open() and also serves as its cleanup on
 * failure.
 */
#include "PseudoTerminalPeer.h"

#include "Platform.h"
#include "SimulatorLog.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminalPeer::PseudoTerminalPeer(QObject *parent)
    : QObject(parent)
{
}

PseudoTerminalPeer::~PseudoTerminalPeer()
{
    close();
}

bool PseudoTerminalPeer::open(const QString &linkPath)
{
    close();
    // Non-blocking mode is what lets the read loop in readMaster() end once the pending bytes are
    // used up.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return false;
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        close();
        return false;
    }
    const char *name = ::ptsname(m_master);
    if (!name) {
        close();
        return false;
    }
    m_slaveName = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave >= 0) {
        // Raw on our side too: no echo, no line discipline, no CR/LF mapping.
        termios t;
        if (tcgetattr(m_slave, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(m_slave, TCSANOW, &t);
        }
    }
    // Without a link path the slave is only known by its name: a peer whose
    // device appears later links it itself.
    if (!linkPath.isEmpty()) {
        m_linkPath = linkPath;
        // A link left from an earlier run has to go first, since QFile::link() does not replace an
        // existing file.
        QFile::remove(linkPath);
        if (!QFile::link(m_slaveName, linkPath)) {
            qCWarning(lcSimulator) << "PseudoTerminalPeer: cannot link" << linkPath << "to" << m_slaveName;
            close();
            return false;
        }
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PseudoTerminalPeer::readMaster);
    return true;
}

void PseudoTerminalPeer::close()
{
    // The notifier goes before the descriptor it watches is closed. Each member is reset
    // afterwards, so a repeated call finds nothing to do; the received bytes and the slave name
    // are kept.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        delete m_notifier;
        m_notifier = nullptr;
    }
    if (m_slave >= 0)
        ::close(m_slave);
    m_slave = -1;
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
    if (!m_linkPath.isEmpty())
        QFile::remove(m_linkPath);
    m_linkPath.clear();
}

bool PseudoTerminalPeer::send(const QByteArray &bytes)
{
    return m_master >= 0 && Platform::writeAll(m_master, bytes.constData(), bytes.size());
}

void PseudoTerminalPeer::poll()
{
    readMaster();
}

void PseudoTerminalPeer::readMaster()
{
    if (m_master < 0)
        return;
    QByteArray chunk;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            chunk.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Once disabled here, the notifier stays off until the next open(); poll() still reads.
        if (n < 0 && errno == EIO && m_notifier) {
            // No slave is open (the program closed the port): stop spinning.
            m_notifier->setEnabled(false);
        }
        break;
    }
    if (chunk.isEmpty())
        return;
    // The buffer is extended before the hook and the signal run, so a receiver that calls
    // received() already finds this chunk in it.
    m_received.append(chunk);
    handleBytes(chunk);
    emit bytesReceived(chunk);
}

void PseudoTerminalPeer::handleBytes(const QByteArray &) { }
