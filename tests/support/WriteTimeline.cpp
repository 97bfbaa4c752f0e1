/*
 * Makes one FIFO with symbolic links to it at the given paths, then drains on request whatever was
 * written through them. A failed step in the constructor leaves the descriptor at -1, and take()
 * then returns no bytes.
 */
#include "WriteTimeline.h"

#include "SimulatedRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WriteTimeline::WriteTimeline(SimulatedRoot *root, const QStringList &absolutePaths)
    : m_fifoPath(root->path(QStringLiteral("/var/timeline")))
{
    QFile::remove(m_fifoPath);
    if (::mkfifo(QFile::encodeName(m_fifoPath).constData(), 0600) != 0)
        return;
    // Read-write: the open never waits for a writer, and the FIFO keeps a
    // reader while the program opens its ends write-only.
    m_fd = ::open(QFile::encodeName(m_fifoPath).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return;
    for (const QString &absolutePath : absolutePaths) {
        const QString link = root->path(absolutePath);
        // QFile::link() does not overwrite, so an existing file of that name has to go first.
        QFile::remove(link);
        QDir().mkpath(QFileInfo(link).absolutePath());
        if (!QFile::link(m_fifoPath, link)) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
    }
}

WriteTimeline::~WriteTimeline()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray WriteTimeline::take()
{
    QByteArray bytes;
    if (m_fd < 0)
        return bytes;
    char buffer[4096];
    // This object holds a write end itself, so an empty FIFO gives no end of file: the
    // non-blocking read fails with EAGAIN, which ends the loop.
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    return bytes;
}
