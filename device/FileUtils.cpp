#include "FileUtils.h"

#include "DeviceLog.h"
#include "LogText.h"
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/statfs.h>

namespace {

QFileInfoList entriesOf(const QString &path)
{
    return QDir(path).entryInfoList(QDir::NoDotAndDotDot | QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System,
                                    QDir::DirsFirst);
}

// A directory to descend into: a real one, never a link to one.
bool isRealDir(const QFileInfo &entry)
{
    return entry.isDir() && !entry.isSymLink();
}

bool removeTree(const QString &path, bool removeTop)
{
    const QDir dir(path);
    if (!dir.exists())
        return true;
    for (const QFileInfo &entry : entriesOf(path)) {
        const QString entryPath = entry.absoluteFilePath();
        // QFile::remove on a link removes the link, not what it points to.
        const bool removed = isRealDir(entry) ? removeTree(entryPath, true) : QFile::remove(entryPath);
        if (!removed) {
            qCDebug(lcFiles, "FileUtils: cannot remove \"%s\"", qUtf8Printable(LogText::printable(entryPath)));
            return false;
        }
    }
    return removeTop ? QDir().rmdir(path) : true;
}

qint64 treeSize(const QString &path)
{
    qint64 size = 0;
    for (const QFileInfo &entry : entriesOf(path)) {
        if (entry.isSymLink())
            continue;
        size += entry.isDir() ? treeSize(entry.absoluteFilePath()) : entry.size();
    }
    return size;
}

} // namespace

bool FileUtils::removeDir(const QString &path)
{
    return removeTree(Platform::path(path), true);
}

bool FileUtils::removeDirContents(const QString &path)
{
    return removeTree(Platform::path(path), false);
}

qint64 FileUtils::dirSize(const QString &path)
{
    const QString resolved = Platform::path(path);
    if (!QDir(resolved).exists())
        return 0;
    return treeSize(resolved);
}

bool FileUtils::dirUsage(const QString &path, double &total, double &free)
{
    const QByteArray native = Platform::nativePath(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0) {
        qCDebug(lcFiles) << "failed stat";
        return false;
    }
    struct statfs fs;
    if (::statfs(native.constData(), &fs) != 0) {
        qCDebug(lcFiles) << "failed statfs";
        return false;
    }
    // The block counts of statfs are in units of the fragment size; the
    // preferred I/O size of a file (st_blksize) or f_bsize can be larger and
    // would overstate the partition. Kernels that report no fragment size use
    // f_bsize for both.
    const quint64 unit = fs.f_frsize ? quint64(fs.f_frsize) : quint64(fs.f_bsize);
    total = double(quint64(fs.f_blocks) * unit);
    free = double(quint64(fs.f_bavail) * unit);
    return true;
}
