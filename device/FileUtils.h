#pragma once

#include <QString>
#include <QtGlobal>

// File-system operations shared by the stores, the factory restore and the USB
// drive controller. Absolute paths are device paths ("/mnt/data",
// "/mnt/update") and are resolved under the platform root; a path that already
// lies under the root is used as it is.
//
// The walks never follow a symbolic link found inside the tree: a link is
// deleted as a link and adds nothing to a size, so a link that points out of
// the tree (or back up into it) can neither get files outside deleted nor be
// counted twice. The path given itself may be a link (a mount point can be).
class FileUtils
{
public:
    FileUtils() = delete;

    // Deletes the directory and everything below it. True when it no longer
    // exists or never existed; false at the first entry that cannot be deleted.
    static bool removeDir(const QString &path);

    // Deletes everything inside the directory; the directory itself stays.
    // True when the path does not exist or everything was deleted.
    static bool removeDirContents(const QString &path);

    // The sum of the sizes in bytes of all files below the directory; 0 when
    // it does not exist.
    static qint64 dirSize(const QString &path);

    // Total and free bytes (free: available to unprivileged users) of the file
    // system that holds the path. False, with both outputs untouched, when the
    // path cannot be examined.
    static bool dirUsage(const QString &path, double &total, double &free);
};
