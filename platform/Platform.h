#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one place where the program meets the machine's file system and shell.
//
// On the instrument every device and data path is used as written
// ("/dev/ttyAPP1", "/sys/class/gpio/gpio138/value", "/mnt/data/testResults").
// On a desktop or in a test the environment variable VXD218_ROOT names a
// directory that stands in for "/": every absolute path is resolved under it,
// so the simulated instrument can provide pseudo-terminals, GPIO files and
// data directories without touching the real machine.
namespace Platform {

// Name of the environment variable that holds the root directory.
inline constexpr const char *RootVariable = "VXD218_ROOT";

// The root directory ("" on the instrument).
QString rootDirectory();

// Resolves an absolute device or data path under the root directory.
// Relative paths are returned unchanged.
QString path(const QString &absolutePath);
QByteArray nativePath(const QString &absolutePath);

// Writes all of data to a descriptor, repeating short and interrupted writes
// until every byte is out: a byte lost on a serial line or a GPIO file would
// corrupt what the far end reads. When a non-blocking descriptor's buffer is
// full it sleeps in poll() until the far end takes bytes. False at the first
// other error, with errno telling which.
bool writeAll(int fd, const char *data, qint64 size);

// Makes a write past the process's file-size limit (RLIMIT_FSIZE) fail with
// EFBIG, as a write to a full partition fails with ENOSPC, instead of ending
// the process with SIGXFSZ: every writer of the program then refuses such a
// write, keeps what it replaces and removes its temporary file. Process-wide;
// the program calls it at start-up.
void ignoreFileSizeSignal();

// Flushes a directory's entries to the medium, so that a file created,
// renamed into place or removed in it stays so after a power loss: a file's
// own fsync() leaves the directory entry in the cache. True when done, or when
// the file system has no directory to flush (EINVAL).
bool syncDirectory(const QString &directory);

// Flushes one directory as syncDirectory() does: true when done, false with
// errno telling why not.
using DirectorySync = std::function<bool(const QString &directory)>;
// A test seam: how syncDirectory() flushes, so that a test can make a flush
// fail that the medium would carry out (an I/O error of a worn card or a
// pulled stick). An empty one restores the file system's own. The setting is
// process-wide: a test sets it through a ScopedSeam (tests/support), which
// restores the file system's own when it goes out of scope.
void setDirectorySync(DirectorySync sync);

// Runs a shell command line the way the instrument does with QProcess::execute:
// split at blanks into a program and its arguments, found through PATH, run to
// its end while the caller waits. Returns the exit status, -2 when the program
// could not be started and -1 when it crashed.
int execute(const QString &commandLine);

// What execute() has cost this process so far: the commands run to their end
// and the wall-clock time spent waiting for them, from the spawn of each.
// The program's start runs its drive commands to their end before the first
// screen; this lets a measurement tell the program's own share of the start
// from the time those commands' processes take.
struct CommandTime
{
    int commands = 0;
    qint64 nanoseconds = 0;
};
CommandTime commandTime();

// Runs a command line through /bin/sh (the way system() does) and returns its
// exit status, or -1 when no shell could be started.
int system(const QString &commandLine);

} // namespace Platform
