#include "Platform.h"

#include "PlatformLog.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A non-blocking descriptor whose buffer is full: sleep until the far end has
// taken some bytes instead of retrying the write at full speed. False, with
// errno set, when the descriptor can no longer be written.
bool waitUntilWritable(int fd)
{
    struct pollfd entry = { fd, POLLOUT, 0 };
    for (;;) {
        const int ready = ::poll(&entry, 1, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (entry.revents & POLLNVAL) {
            errno = EBADF;
            return false;
        }
        // Writable, or hung up or in error: the next write tells which.
        return true;
    }
}

} // namespace

namespace Platform {

QString rootDirectory()
{
    const QByteArray root = qgetenv(RootVariable);
    if (root.isEmpty())
        return QString();
    QString r = QFile::decodeName(root);
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r == QLatin1String("/") ? QString() : r;
}

QString path(const QString &absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return absolutePath;
    const QString root = rootDirectory();
    if (root.isEmpty())
        return absolutePath;
    // A path already under the root is not resolved twice.
    if (absolutePath == root || absolutePath.startsWith(root + QLatin1Char('/')))
        return absolutePath;
    return root + absolutePath;
}

QByteArray nativePath(const QString &absolutePath)
{
    return QFile::encodeName(path(absolutePath));
}

bool writeAll(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitUntilWritable(fd))
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

int execute(const QString &commandLine)
{
    QStringList args = commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (args.isEmpty())
        return -2;
    const QString program = args.takeFirst();
    qCDebug(lcPlatform) << "running" << commandLine;
    const int status = QProcess::execute(program, args);
    if (status == -2)
        qCWarning(lcPlatform) << "cannot start" << program;
    return status;
}

int system(const QString &commandLine)
{
    qCDebug(lcPlatform) << "running" << commandLine;
    const int status = ::system(commandLine.toLocal8Bit().constData());
    if (status == -1)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return -1;
}

} // namespace Platform
