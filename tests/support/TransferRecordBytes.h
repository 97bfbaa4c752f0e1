#pragma once

#include <QByteArray>

// Records (of a transfer file, or a stored result) built, changed or checked
// byte by byte. A fixture that
// changes a record for another reason (its count, a name, a length, a kind)
// gives it the checksum of its new bytes, so that an import still sees what
// the fixture is about and not a record whose bytes no longer add up. The
// sum is worked out here on its own, not by the program's function, so that
// a fault in that function cannot hide in both.
namespace TransferRecordBytes {

// The record's identifier plus every payload byte taken as 0 to 255.
inline quint32 checksumOf(quint8 identifier, const QByteArray &payload)
{
    quint32 sum = identifier;
    for (const char c : payload)
        sum += quint8(c);
    return sum;
}

// The whole little-endian record of version 0x60 around payload.
inline QByteArray record(quint8 identifier, const QByteArray &payload)
{
    const int length = payload.size() + 1;
    const quint32 sum = checksumOf(identifier, payload);
    QByteArray bytes;
    bytes.append(char(0x60));
    bytes.append(char(length & 0xFF)).append(char(length >> 8));
    for (int i = 0; i < 4; ++i)
        bytes.append(char(sum >> (8 * i)));
    bytes.append(char(identifier));
    return bytes + payload;
}

// The 8-byte header's checksum field of the record at offset in bytes.
constexpr int ChecksumOffset = 3;

// Gives the record at offset in bytes the checksum of its bytes as they are
// now, taking the length from its header.
inline void fixChecksum(QByteArray &bytes, int offset = 0)
{
    const int length = quint8(bytes.at(offset + 1)) | (quint8(bytes.at(offset + 2)) << 8);
    const quint8 identifier = quint8(bytes.at(offset + 7));
    const quint32 sum = checksumOf(identifier, bytes.mid(offset + 8, length - 1));
    for (int i = 0; i < 4; ++i)
        bytes[offset + ChecksumOffset + i] = char(sum >> (8 * i));
}

// Gives every record of bytes, from the first on, the checksum of its bytes
// as they are now, as far as they still read as whole records one after
// another. Returns how many records it fixed.
inline int fixChecksums(QByteArray &bytes)
{
    constexpr int HeaderSize = 8;
    int fixed = 0;
    int offset = 0;
    while (offset + HeaderSize <= bytes.size()) {
        const int length = quint8(bytes.at(offset + 1)) | (quint8(bytes.at(offset + 2)) << 8);
        // A record's length counts its identifier and payload.
        if (length < 1 || offset + HeaderSize + length - 1 > bytes.size())
            break;
        fixChecksum(bytes, offset);
        offset += HeaderSize + length - 1;
        ++fixed;
    }
    return fixed;
}

// The checksum field of the record at offset, as stored.
inline quint32 storedChecksum(const QByteArray &bytes, int offset = 0)
{
    quint32 sum = 0;
    for (int i = 3; i >= 0; --i)
        sum = (sum << 8) | quint8(bytes.at(offset + ChecksumOffset + i));
    return sum;
}

} // namespace TransferRecordBytes
