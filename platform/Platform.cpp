#include "Platform.h"

#include "PlatformLog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Platform::CommandTime spentInCommands;

Platform::DirectorySync &directorySync()
{
    static Platform::DirectorySync sync;
    return sync;
}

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

void ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

bool syncDirectory(const QString &directory)
{
    if (const DirectorySync &sync = directorySync())
        return sync(directory);
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    // A close interrupted by a signal has still released the descriptor on Linux.
    const bool closed = ::close(fd) == 0 || errno == EINTR;
    return synced && closed;
}

void setDirectorySync(DirectorySync sync)
{
    directorySync() = std::move(sync);
}

int execute(const QString &commandLine)
{
    const QStringList args = commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (args.isEmpty())
        return -2;
    qCDebug(lcPlatform) << "running" << commandLine;

    // Spawned rather than forked (which QProcess does): a fork copies the
    // page tables of the whole GUI process, and afterwards every page the
    // program writes faults once more to be copied. The program runs the
    // drive commands while it comes up, so that cost was paid on every start.
    QList<QByteArray> encoded;
    encoded.reserve(args.size());
    for (const QString &arg : args)
        encoded << arg.toLocal8Bit();
    std::vector<char *> argv;
    argv.reserve(std::size_t(encoded.size()) + 1);
    for (QByteArray &arg : encoded)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // As with QProcess::execute: output goes where the program's goes, the
    // command reads no input and starts with the default action on SIGPIPE,
    // and on SIGXFSZ, which only the program itself ignores.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    QElapsedTimer waited;
    waited.start();
    pid_t pid = -1;
    const int error = ::posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        qCWarning(lcPlatform) << "cannot start" << args.first();
        return -2;
    }

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            qCWarning(lcPlatform) << "lost" << args.first() << "while waiting for it";
            return -2;
        }
    }
    ++spentInCommands.commands;
    spentInCommands.nanoseconds += waited.nsecsElapsed();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CommandTime commandTime()
{
    return spentInCommands;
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
