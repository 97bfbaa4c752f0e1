#include "AtomicFileWriter.h"

#include "LogText.h"
#include "Platform.h"
#include "StoreFiles.h"
#include "StoreLog.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QString systemError(const char *step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

qint64 AtomicFileWriter::TempFile::writeData(const char *data, qint64 length)
{
    // A write the file system cuts short returns what it took, with errno
    // set by the refused rest of it; the toolkit records no error for it.
    errno = 0;
    const qint64 written = QFile::writeData(data, length);
    const int error = errno;
    if (written == length || !m_writeFault.isEmpty())
        return written;
    m_writeFault = written < 0 ? QStringLiteral("write of %1 bytes failed").arg(length)
                               : QStringLiteral("write of %1 bytes cut short after %2").arg(length).arg(written);
    // errno holds the file system's reason; the file's own error string
    // says no more than "Unknown error" for a write cut short.
    m_writeFault += QStringLiteral(": ") + (error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : errorString());
    return written;
}

AtomicFileWriter::AtomicFileWriter(const QString &path)
    : m_path(path)
    , m_temp(StoreFiles::tempPathFor(path))
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::open()
{
    m_temp.clearWriteFault();
    if (!m_temp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = m_temp.errorString();
        return false;
    }
    m_error.clear();
    return true;
}

bool AtomicFileWriter::commit()
{
    if (!m_temp.isOpen()) {
        m_error = QStringLiteral("not open");
        return false;
    }
    // A failed write loses its bytes, and later writes may still succeed:
    // the file would be whole in its length and miss a piece in between.
    bool ok = m_temp.writeFault().isEmpty();
    if (!ok)
        m_error = m_temp.writeFault();
    errno = 0;
    if (ok && !m_temp.flush()) {
        // As for a write: the file's error string may only say "Unknown error".
        m_error = errno != 0 ? systemError("flush") : m_temp.errorString();
        ok = false;
    }
    if (ok && ::fsync(m_temp.handle()) != 0) {
        m_error = systemError("fsync");
        ok = false;
    }
    m_temp.close();
    if (ok && m_temp.error() != QFileDevice::NoError) {
        m_error = m_temp.errorString();
        ok = false;
    }
    if (ok && ::rename(QFile::encodeName(m_temp.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0) {
        m_error = systemError("rename");
        ok = false;
    }
    if (!ok) {
        m_temp.remove();
        return false;
    }
    m_error.clear();
    // The new file stands whole under the name from here on: every reader
    // finds it, so a failed flush of the directory is no failed write.
    if (!Platform::syncDirectory(QFileInfo(m_path).path())) {
        const QString why = systemError("syncing the directory");
        qCWarning(lcStore,
                  "%s is written whole, but its directory could not be flushed to the medium (%s): a power loss may "
                  "yet bring back what stood under the name before",
                  qUtf8Printable(LogText::printable(m_path)), qUtf8Printable(why));
    }
    return true;
}

void AtomicFileWriter::discard()
{
    if (!m_temp.isOpen())
        return;
    m_temp.close();
    m_temp.remove();
}
