#include "AtomicFileWriter.h"

#include "Platform.h"
#include "StoreFiles.h"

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
    bool ok = m_temp.flush();
    if (!ok)
        m_error = m_temp.errorString();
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
    if (!Platform::syncDirectory(QFileInfo(m_path).path())) {
        m_error = systemError("syncing the directory");
        return false;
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
