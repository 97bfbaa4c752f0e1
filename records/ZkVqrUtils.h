#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QLoggingCategory>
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

    // Writes why a record, or an item made from one, is refused: a debug line
    // when the level is QtDebugMsg, a warning at any other level. Every
    // refusal that an import may repeat for many records of one file says
    // why here, the record readers and both stores alike: the import hands
    // the level (a warning for the first refused record of a file, a debug
    // line for the later ones, which it counts in one warning of its own),
    // and outside an import the level is a warning.
    static void reportRefusal(const QLoggingCategory &category, QtMsgType level, const QString &text);
    // The same in the records' category.
    static void reportRefusal(QtMsgType level, const QString &text);
};

} // namespace Zk
