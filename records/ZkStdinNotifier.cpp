#include "ZkStdinNotifier.h"

#include "RecordsLog.h"

#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace Zk {

StdinNotifier::StdinNotifier(int interval, QObject *parent)
    : QThread(parent)
    , m_interval(interval)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) == 0) {
        m_wakeRead = fds[0];
        m_wakeWrite = fds[1];
    } else {
        qCWarning(lcRecords) << "StdinNotifier: no wake-up pipe:" << std::strerror(errno);
    }
}

StdinNotifier::~StdinNotifier()
{
    if (isRunning()) {
        // The worker may sit in a read of standard input that no quit() can
        // reach: the byte on the pipe ends that wait first.
        if (m_wakeWrite >= 0) {
            char const wake = 1;
            while (::write(m_wakeWrite, &wake, 1) < 0 && errno == EINTR) { }
        }
        quit();
        wait();
    }
    if (m_wakeRead >= 0)
        ::close(m_wakeRead);
    if (m_wakeWrite >= 0)
        ::close(m_wakeWrite);
}

void StdinNotifier::run()
{
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, &StdinNotifier::checkStdin, Qt::DirectConnection);
    timer.start(m_interval);
    exec();
}

void StdinNotifier::checkStdin()
{
    // Reads whatever standard input has, never more, so that a partial line
    // cannot hold the thread in read(); poll() waits for the rest of the line
    // or for the wake-up byte.
    int newline = m_pending.indexOf('\n');
    while (newline < 0 && !m_atEnd) {
        pollfd fds[2] = { { STDIN_FILENO, POLLIN, 0 }, { m_wakeRead, POLLIN, 0 } };
        int const ready = ::poll(fds, m_wakeRead >= 0 ? 2 : 1, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            qCWarning(lcRecords) << "StdinNotifier: waiting for input failed:" << std::strerror(errno);
            return;
        }
        if (fds[1].revents != 0)
            return; // stopping; the byte stays so every later call returns too
        if (fds[0].revents & POLLNVAL) {
            m_atEnd = true;
            break;
        }
        char buffer[4096];
        ssize_t const n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            m_pending.append(buffer, int(n));
            newline = m_pending.indexOf('\n', m_pending.size() - int(n));
        } else if (n == 0) {
            m_atEnd = true;
        } else if (errno != EINTR && errno != EAGAIN) {
            qCWarning(lcRecords) << "StdinNotifier: reading standard input failed:" << std::strerror(errno);
            m_atEnd = true;
        }
    }

    QByteArray line;
    if (newline >= 0) {
        line = m_pending.left(newline);
        m_pending.remove(0, newline + 1);
    } else {
        // The input ended inside a line: it is reported like a whole one.
        line = m_pending;
        m_pending.clear();
    }
    if (line.endsWith('\r'))
        line.chop(1);
    if (!line.isEmpty())
        emit lineReceived(QString::fromLocal8Bit(line));
}

} // namespace Zk
