#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The order of the file calls of one save, as the kill shim logs them
// (tests/support/killpoint/KillPointShim.cpp), checked the way crash-
// consistency tools do. A kill keeps what the program wrote in the kernel's
// cache, so killing a save before each call cannot show a flush that is
// missing; a power cut loses what was not flushed, and only the order of the
// calls tells what that would be.
namespace CallOrder {

// What is wrong in the log of a save run to its end:
// - a file renamed or linked to a name was not flushed (fsync or fdatasync,
//   through any descriptor of it) after its last write (or truncation) and
//   before the rename or link;
// - a folder was not flushed (fsync or fdatasync of the folder) after a rename,
//   link or unlink in it, before the save ended: a settings save is the
//   toolkit's link and rename of the file and the unlink of its lock;
// - a file put in place was written again and not flushed after that;
// - a file of changedFiles (paths as on the instrument) is named by no rename,
//   link or unlink of the log: it changed in a way the check does not see.
// A write to a descriptor opened with O_SYNC or O_DSYNC is flushed with it;
// syncfs() flushes what lies on its file system, sync() everything. Calls
// that failed changed nothing. root is the directory the shim watched: the
// faults name files and folders under it as on the instrument.
QStringList faults(const QByteArray &log, const QString &root, const QStringList &changedFiles = {});

} // namespace CallOrder
