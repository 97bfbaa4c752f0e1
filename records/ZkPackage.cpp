/*
 * Moves a list of named blobs between memory and one compressed file. open() reads the file whole,
 * checks the size it claims, inflates it and appends pair after pair; save() streams the pairs in
 * list order into one image, compresses that and swaps it in for the old file. The add and remove
 * methods change only the list in memory, so nothing reaches the disk before save(). Names need
 * not be unique.
 */
#include "ZkPackage.h"

#include "RecordsLog.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Zk {

namespace {

// qUncompress allocates the size named by the first four bytes before it
// inflates anything. Deflate expands at most about 1032:1, so a claim beyond
// that (plus slack for the stream's framing) cannot be real.
constexpr quint64 MaxDeflateRatio = 1032;
constexpr quint64 FramingSlack = 64;

bool claimedSizeIsPlausible(QByteArray const &compressed)
{
    if (compressed.size() < 4)
        return false;
    // The size is stored high byte first. Plain char may be signed, and a byte from 0x80 up would
    // then spoil the sum by sign extension.
    auto const *b = reinterpret_cast<uchar const *>(compressed.constData());
    quint64 const claimed = (quint64(b[0]) << 24) | (quint64(b[1]) << 16) | (quint64(b[2]) << 8) | quint64(b[3]);
    quint64 const payload = quint64(compressed.size() - 4);
    // A 104-byte file has 100 bytes of payload and may claim up to 100 * 1032 + 64 = 103264 bytes.
    // The 64-bit product cannot overflow here.
    return claimed <= payload * MaxDeflateRatio + FramingSlack;
}

bool isEmptyImage(QByteArray const &compressed)
{
    // qCompress writes an empty array as four zero bytes and nothing else.
    return compressed == QByteArray(4, '\0');
}

} // namespace

Package::Package() = default;

bool Package::open(QString const &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray const compressed = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcRecords) << "Package: reading" << path << "failed:" << file.errorString();
        return false;
    }

    // Has to come before qUncompress, whose empty result for this valid file would look the same
    // as a failure.
    if (isEmptyImage(compressed))
        return !m_files.isEmpty();
    if (!claimedSizeIsPlausible(compressed)) {
        qCWarning(lcRecords) << "Package:" << path << "is not a package (size field out of range)";
        return false;
    }
    QByteArray const image = qUncompress(compressed);
    if (image.isEmpty()) {
        qCWarning(lcRecords) << "Package:" << path << "does not decompress";
        return false;
    }

    QDataStream in(image);
    int read = 0;
    // The image stores no count, so its end is the only sign that the last entry was read.
    while (!in.atEnd()) {
        QString name;
        QByteArray data;
        in >> name >> data;
        // Checked before the append, so that a pair cut short is dropped while the entries before
        // it stay.
        if (in.status() != QDataStream::Ok) {
            qCWarning(lcRecords) << "Package:" << path << "ends inside an entry after" << read << "entries";
            return false;
        }
        m_files.append(File(name, data));
        ++read;
    }
    return !m_files.isEmpty();
}

bool Package::save(QString const &path)
{
    QByteArray image;
    {
        // The inner scope ends the stream's use of image before it is compressed.
        QDataStream out(&image, QIODevice::WriteOnly);
        for (File const &f : qAsConst(m_files))
            out << f.name() << f.data();
    }
    // The level -1 selects zlib's default compression.
    QByteArray const compressed = qCompress(image, -1);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(compressed) != compressed.size()) {
        qCWarning(lcRecords) << "Package: writing" << path << "failed:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    // Up to here the data sits in a temporary file; only the commit puts it in place of the old
    // one.
    if (!file.commit()) {
        qCWarning(lcRecords) << "Package: writing" << path << "failed:" << file.errorString();
        return false;
    }
    return true;
}

bool Package::addFile(File const &file)
{
    m_files.append(file);
    return true;
}

bool Package::addFile(QString const &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray const data = file.readAll();
    // readAll() returns what it got before a fault, so only the error state tells a partial read
    // from a whole one.
    if (file.error() != QFileDevice::NoError)
        return false;
    m_files.append(File(QFileInfo(path).fileName(), data));
    return true;
}

bool Package::addFile(QString const &name, QByteArray const &data)
{
    m_files.append(File(name, data));
    return true;
}

void Package::removeFile(int index)
{
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}

void Package::removeFiles(QString name)
{
    // Runs backwards because a removal shifts the later entries down: going forwards over a, a, b
    // would skip the second a.
    for (int i = m_files.size() - 1; i >= 0; --i) {
        if (m_files.at(i).name() == name)
            m_files.removeAt(i);
    }
}

// The reference shows the live list, so later additions and removals appear through it.
QList<File> const &Package::files() const
{
    return m_files;
}

} // namespace Zk
