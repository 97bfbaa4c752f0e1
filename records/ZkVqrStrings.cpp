/*
 * Turns text into NUL-terminated ISO 8859-1 bytes and back for three layouts: fixed, bounded and
 * unbounded. The write functions go through encode(), which drops everything from an embedded NUL
 * on, and then add their own terminator. The read functions end in decode(); the bounded and
 * unbounded ones share readUpToNul(), while the fixed one takes its whole field first.
 */
#include "ZkVqrStrings.h"
#include "ZkVqrUtils.h"

#include <QVarLengthArray>

#include <limits>

namespace Zk {

namespace {

// Bytes up to a NUL (consumed, not returned) or limit bytes, whichever comes
// first; the end of the stream stops it with ReadPastEnd.
QByteArray readUpToNul(QDataStream &in, int limit)
{
    QByteArray bytes;
    // The NUL counts towards limit: with limit 4, three characters and their NUL are consumed, or
    // four characters when no NUL comes.
    for (int i = 0; i < limit; ++i) {
        char c;
        if (in.readRawData(&c, 1) != 1) {
            in.setStatus(QDataStream::ReadPastEnd);
            break;
        }
        if (c == '\0')
            break;
        bytes.append(c);
    }
    return bytes;
}

} // namespace

QByteArray VqrTextCodec::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == 0)
            break;
        // Skips the low half too, so a pair yields one '?'. An unpaired surrogate is above 0xFF
        // and reaches the last branch.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
        } else if (c.unicode() <= 0xFF) {
            bytes.append(char(c.unicode()));
        } else {
            bytes.append('?');
        }
    }
    return bytes;
}

QString VqrTextCodec::decode(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

void VqrTextCodec::writeFixed(QDataStream &out, const QString &text, int size)
{
    // Keeps a byte for the NUL: with size 8, ten characters are cut to 7 and get one NUL, while
    // three characters get five.
    QByteArray bytes = encode(text).left(size - 1);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    out.writeRawData(bytes.constData(), bytes.size());
}

QString VqrTextCodec::readFixed(QDataStream &in, int size)
{
    QVarLengthArray<char, 64> bytes(size);
    VqrUtils::readRawZeroFilled(in, bytes.data(), size);
    // qstrnlen() stops at size, so a field without a NUL is taken whole and not read past its end.
    return decode(QByteArray(bytes.constData(), int(qstrnlen(bytes.constData(), uint(size)))));
}

int VqrTextCodec::writeMax(QDataStream &out, const QString &text, int size)
{
    QByteArray bytes = encode(text).left(size - 1);
    bytes.append('\0');
    out.writeRawData(bytes.constData(), bytes.size());
    return bytes.size();
}

QString VqrTextCodec::readMax(QDataStream &in, int size)
{
    return decode(readUpToNul(in, size));
}

void VqrTextCodec::writeVar(QDataStream &out, const QString &text)
{
    QByteArray bytes = encode(text);
    bytes.append('\0');
    out.writeRawData(bytes.constData(), bytes.size());
}

QString VqrTextCodec::readVar(QDataStream &in)
{
    // Unbounded: only the NUL or the end of the stream ends the text.
    return decode(readUpToNul(in, std::numeric_limits<int>::max()));
}

QDataStream &operator<<(QDataStream &out, const VqrVarLengthString &text)
{
    VqrTextCodec::writeVar(out, text.text());
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrVarLengthString &text)
{
    text.setText(VqrTextCodec::readVar(in));
    return in;
}

QDebug operator<<(QDebug debug, const VqrVarLengthString &text)
{
    return debug << text.text();
}

} // namespace Zk
