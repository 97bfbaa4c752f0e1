#include "StoreFiles.h"

#include "AtomicFileWriter.h"
#include "Platform.h"
#include "StoreLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QString TempPrefix = QStringLiteral(".");
const QString TempSuffix = QStringLiteral(".tmp");

StoreFiles::FileRemoval &fileRemoval()
{
    static StoreFiles::FileRemoval removal;
    return removal;
}

} // namespace

QString StoreFiles::fileName(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    int start = 0;
    while (start < name.size() && name.at(start) == QLatin1Char('.'))
        ++start;
    // Stripping the dots also refuses "", "." and "..".
    return name.mid(start);
}

bool StoreFiles::isControlCharacter(QChar c)
{
    const ushort code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool StoreFiles::holdsControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isControlCharacter);
}

QString StoreFiles::filePath(const QString &directory, const QString &name)
{
    const QString file = fileName(name);
    if (file.isEmpty())
        return QString();
    return Platform::path(directory) + QLatin1Char('/') + file;
}

QString StoreFiles::tempPathFor(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + TempPrefix + info.fileName() + TempSuffix;
}

bool StoreFiles::writeAtomically(const QString &path, const QByteArray &bytes)
{
    AtomicFileWriter writer(path);
    return writer.open() && writer.file().write(bytes) == bytes.size() && writer.commit();
}

void StoreFiles::removeStaleTemps(const QString &directory)
{
    removeStaleTemps(directory, { QStringLiteral("*") });
}

void StoreFiles::removeStaleTemps(const QString &directory, const QStringList &nameFilters)
{
    QStringList tempFilters;
    for (const QString &filter : nameFilters)
        tempFilters << TempPrefix + filter + TempSuffix;
    QDir dir(directory);
    const QStringList temps = dir.entryList(tempFilters, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &temp : temps)
        dir.remove(temp);
}

bool StoreFiles::removeFile(const QString &path)
{
    const FileRemoval &removal = fileRemoval();
    if (!(removal ? removal(path) : QFile::remove(path)))
        return false;
    // Without the directory flushed a power loss can bring the entry back: a
    // deleted result listed again, a renamed sequence under both names. The
    // file is gone for this run either way, so the removal still counts.
    if (!Platform::syncDirectory(QFileInfo(path).path()))
        qCWarning(lcStore).noquote() << "StoreFiles: the removal of" << path << "could not be flushed to the medium";
    return true;
}

void StoreFiles::setFileRemoval(FileRemoval removal)
{
    fileRemoval() = std::move(removal);
}

bool StoreFiles::readBounded(const QString &path, qint64 maxSize, QByteArray &bytes)
{
    qint64 fileSize = 0;
    return readBounded(path, maxSize, bytes, fileSize);
}

bool StoreFiles::readBounded(const QString &path, qint64 maxSize, QByteArray &bytes, qint64 &fileSize)
{
    // Plain system calls: a listing reads the first bytes of thousands of
    // files, and a buffered file object would read each whole. Not blocking,
    // so that a FIFO planted in a data directory cannot stall the reader; only
    // a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        fileSize = info.st_size;
        bytes.resize(int(qBound<qint64>(0, qMin<qint64>(maxSize, info.st_size), MaxRecordFileSize)));
        qint64 done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            ok = n >= 0;
            if (n <= 0)
                break;
            done += n;
        }
        bytes.resize(int(done));
    }
    ::close(fd);
    return ok;
}
