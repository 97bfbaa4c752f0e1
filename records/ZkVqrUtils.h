#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

namespace Zk {

// Raw byte moves shared by the record writers and readers.
class VqrUtils
{
public:
    VqrUtils() = delete;

    // The longest raw run a record can hold: every length field of the format
    // is 16 bits wide.
    static constexpr int MaxRunLength = 0xFFFF;

    // Sum of all bytes, each taken as 0 to 255; 0 for an empty array.
    static int calculateChecksum(const QByteArray &bytes);

    // Reads count raw bytes (nothing for a count of 0 or less). When the stream
    // ends first, the bytes present come back followed by zeros up to count and
    // the stream reports ReadPastEnd. A count beyond MaxRunLength cannot come
    // from the format and is refused (empty result, ReadCorruptData), so a
    // corrupt length never becomes a huge allocation.
    static QByteArray readIntoByteArray(QDataStream &in, int count);

    // Writes every byte raw, without a length in front.
    static void serializeToStream(const QByteArray &bytes, QDataStream &out);

    // Reads up to count bytes into data, zero-fills what the stream could not
    // supply and marks the stream ReadPastEnd in that case. Returns the number
    // of bytes actually read.
    static int readRawZeroFilled(QDataStream &in, char *data, int count);

    // Writes why a record is refused in the records' category, as a warning
    // or (QtDebugMsg) as a debug line.
    static void reportRefusal(QtMsgType level, const QString &text);
};

} // namespace Zk
