/*
 * Byte-level helpers for record streams: checksum, raw reads and writes, and logging of refused
 * input. A short read still fills the whole buffer, with zeros at the end, and shows up in the
 * stream's status.
 */
#include "ZkVqrUtils.h"

#include "RecordsLog.h"

#include <cstring>

namespace Zk {

int VqrUtils::calculateChecksum(const QByteArray &bytes)
{
    // Summed unsigned so that no array size can overflow into undefined behaviour.
    quint32 sum = 0;
    // Plain char may be signed: without the cast a byte 0xFF would add -1 instead of 255.
    for (char byte : bytes)
        sum += quint8(byte);
    return int(sum);
}

int VqrUtils::readRawZeroFilled(QDataStream &in, char *data, int count)
{
    if (count <= 0)
        return 0;
    int got = in.readRawData(data, count);
    if (got < 0)
        got = 0;
    if (got < count) {
        // With count 8 and got 5, the last three bytes become zero.
        std::memset(data + got, 0, size_t(count - got));
        in.setStatus(QDataStream::ReadPastEnd);
    }
    return got;
}

void VqrUtils::reportRefusal(const QLoggingCategory &category, QtMsgType level, const QString &text)
{
    if (level == QtDebugMsg)
        qCDebug(category, "%s", qUtf8Printable(text));
    else
        qCWarning(category, "%s", qUtf8Printable(text));
}

void VqrUtils::reportRefusal(QtMsgType level, const QString &text)
{
    reportRefusal(lcRecords(), level, text);
}

QByteArray VqrUtils::readIntoByteArray(QDataStream &in, int count)
{
    if (count <= 0)
        return QByteArray();
    // Checked before allocating, so a damaged length cannot demand a huge buffer.
    if (count > MaxRunLength) {
        qCWarning(lcRecords) << "Refusing to read a raw run of" << count << "bytes";
        in.setStatus(QDataStream::ReadCorruptData);
        return QByteArray();
    }
    // Can start uninitialized because the call below sets every byte, even when the input runs
    // out.
    QByteArray bytes(count, Qt::Uninitialized);
    readRawZeroFilled(in, bytes.data(), count);
    return bytes;
}

void VqrUtils::serializeToStream(const QByteArray &bytes, QDataStream &out)
{
    out.writeRawData(bytes.constData(), bytes.size());
}

} // namespace Zk
