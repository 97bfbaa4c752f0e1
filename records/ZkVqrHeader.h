#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDebug>

namespace Zk {

// Every record on a stream: version, length, checksum, identifier, payload.
// A plain structure: the writers fill it, the callers read it before the payload.
struct VqrHeader
{
    quint8 vqrVersion;
    quint16 vqrLength; // identifier byte + payload
    quint32 checksum;  // identifier + sum of the payload bytes
    quint8 identifier;
};

// The version every writer stamps into its header.
constexpr quint8 VqrFormatVersion = 0x60;
// The header's 16-bit length counts the identifier byte as well.
constexpr int VqrMaxPayloadSize = 0xFFFF - 1;

// Record identifiers.
constexpr quint8 VqrStartOfTransferId = 0x55;
constexpr quint8 VqrMedicalApplianceResultId = 0x02;
constexpr quint8 VqrTestSequenceBlockId = 0x10;
constexpr quint8 VqrEndOfTransferId = 0xAA;

// The checksum a record's header carries: its identifier plus the sum of its
// payload bytes, each taken as 0 to 255. The writers fill it from here, and
// an import compares a record from outside the unit against it.
quint32 recordChecksum(quint8 identifier, const QByteArray &payload);

// Fills header for a record of the given identifier around payload and writes
// both. A payload the 16-bit length cannot count is refused: nothing is
// written, the stream's status turns to WriteFailed and false is returned, so
// the caller can report it instead of storing a wrapped length.
bool writeVqrRecord(QDataStream &out, VqrHeader &header, quint8 identifier, const QByteArray &payload);

QDataStream &operator<<(QDataStream &out, const VqrHeader &header);
QDataStream &operator>>(QDataStream &in, VqrHeader &header);
QDebug operator<<(QDebug debug, const VqrHeader &header);

} // namespace Zk
