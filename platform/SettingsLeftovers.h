#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What a switch-off in the middle of a settings save leaves beside the
// settings file, cleared before anything opens the settings.
//
// QSettings takes the lock file "<file>.lock" for each save. A lock cut short
// before its first write names no process, and the toolkit then waits until
// the lock counts as stale (30 s) before any save: the whole start stalls.
// The unit is the only user of its settings, so a lock that no running
// program holds is removed at once, together with the toolkit's helper lock
// "<file>.lock.rmlock". The save itself writes a temporary copy
// "<file>.XXXXXX" (six letters or digits) and renames it over the file: a
// copy that a kill left is removed too. The settings file itself is never
// touched.
class SettingsLeftovers
{
public:
    SettingsLeftovers() = delete;

    // Removes the leftovers of settingsFile's saves and returns their names.
    // While a running program holds the lock it may be saving: then nothing
    // is removed. Nor is anything when it cannot be told whether one holds
    // the lock (it can be neither opened nor removed, or trying it fails for
    // another reason than a holder); a warning says so. No temporary copy
    // is removed either while the toolkit's helper lock is held, or cannot
    // be told to be free: a program holds it while it clears a stale lock in
    // order to save.
    static QStringList remove(const QString &settingsFile);

    // Tries to take the flock of an open lock file without waiting, as
    // flock(fd, LOCK_EX | LOCK_NB) does: 0 when taken, -1 with errno set when
    // not (EWOULDBLOCK while a running program holds it).
    using LockAttempt = std::function<int(int fd)>;
    // A test seam: how remove() tries a lock, so that a test can make the
    // attempt fail as flock() does when the kernel has no lock left to give
    // (ENOLCK), which no file can be made to do. An empty attempt restores
    // flock(). The setting is process-wide: a test sets it through a
    // ScopedSeam (tests/support), which restores flock() when it goes out of
    // scope.
    static void setLockAttempt(LockAttempt attempt);
};
