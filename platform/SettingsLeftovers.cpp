#include "SettingsLeftovers.h"

#include "PlatformLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// Absent: no such file. Held: a running program holds it. Unknown: whether
// one does cannot be told. Removed: no program held it, and it is gone.
// Kept: no program held it, but it could not be removed.
enum class Lock { Absent, Held, Unknown, Removed, Kept };

SettingsLeftovers::LockAttempt &lockAttempt()
{
    static SettingsLeftovers::LockAttempt attempt;
    return attempt;
}

// QLockFile holds an flock() on its lock file for as long as it holds the
// lock, and its own removal of a stale lock takes that flock first: when the
// flock can be had, no running program holds the lock, whatever the file
// holds (nothing, garbage, or a process that is gone). The flock is kept
// until the name is gone, as the toolkit does, so that no program can take
// the lock in between. errno tells why when the result is Unknown or Kept.
Lock removeUnlessHeld(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Lock::Absent;
        // A lock this program cannot open, the toolkit cannot remove either:
        // it would keep every save waiting for good. One that cannot be
        // removed either may be held by a program that could open it.
        return ::unlink(native.constData()) == 0 ? Lock::Removed : Lock::Unknown;
    }
    const SettingsLeftovers::LockAttempt &attempt = lockAttempt();
    int locked;
    do
        locked = attempt ? attempt(fd) : ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    Lock result = Lock::Held;
    if (locked == 0)
        result = ::unlink(native.constData()) == 0 ? Lock::Removed : Lock::Kept;
    else if (errno != EWOULDBLOCK)
        result = Lock::Unknown;
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

} // namespace

QStringList SettingsLeftovers::remove(const QString &settingsFile)
{
    const QFileInfo file(settingsFile);
    QDir directory = file.dir();
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    QStringList removed;

    const auto clearLock = [&removed](const QString &path) {
        const Lock lock = removeUnlessHeld(path);
        const int error = errno;
        if (lock == Lock::Removed)
            removed << QFileInfo(path).fileName();
        else if (lock == Lock::Kept)
            qCWarning(lcPlatform).noquote()
                << "SettingsLeftovers: could not remove the lock" << path << ":" << qt_error_string(error);
        else if (lock == Lock::Unknown)
            qCWarning(lcPlatform).noquote()
                << "SettingsLeftovers: cannot tell whether a running program holds" << path << ":"
                << qt_error_string(error) << "- a save may be running, so no temporary copy is removed";
        else if (lock == Lock::Held)
            qCDebug(lcPlatform).noquote() << "SettingsLeftovers: a running program holds" << path;
        return lock;
    };
    // A save may be running: its temporary copy is no leftover.
    const auto maySave = [](Lock lock) { return lock == Lock::Held || lock == Lock::Unknown; };
    if (maySave(clearLock(lockPath)) || maySave(clearLock(lockPath + QStringLiteral(".rmlock"))))
        return removed;

    // QSaveFile's temporary name: the file's name, a dot and six letters or
    // digits. It is made as a hidden O_TMPFILE file and linked under that
    // name only just before the rename, or created under it at once where
    // the file system has no O_TMPFILE; a kill in between leaves it.
    const QRegularExpression tempName(
        QStringLiteral("\\A%1\\.[A-Za-z0-9]{6}\\z").arg(QRegularExpression::escape(file.fileName())));
    const QStringList candidates = directory.entryList({ file.fileName() + QStringLiteral(".??????") },
                                                       QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : candidates) {
        if (!tempName.match(name).hasMatch())
            continue;
        if (directory.remove(name))
            removed << name;
        else
            qCWarning(lcPlatform).noquote() << "SettingsLeftovers: could not remove" << directory.filePath(name);
    }
    if (!removed.isEmpty())
        qCDebug(lcPlatform).noquote() << "SettingsLeftovers: removed" << removed.join(QStringLiteral(", "));
    return removed;
}

void SettingsLeftovers::setLockAttempt(LockAttempt attempt)
{
    lockAttempt() = std::move(attempt);
}
