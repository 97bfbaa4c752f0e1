#pragma once

#include "ZkVqrHeader.h"
#include "ZkVqrStrings.h"

#include <QByteArray>

namespace Zk {

// The record of one test sequence in a sequences transfer file (identifier
// 0x10): its name, its equipment class and its element list held as bytes.
// Its payload up to the sequence list's end marker is byte for byte block 2
// of an appliance result and the content of a sequence file; the record adds
// a final 0xFF.
class VqrTestSequenceBlock
{
public:
    // The length field counts itself, the name (26), the equipment class and
    // the marker bytes 02 FE besides the sequence data.
    static constexpr int FixedSize = 2 + 26 + 1 + 2;
    // The most the length field may count for the block to fit one record:
    // the record's payload is what the length counts and a final 0xFF. A
    // sequence file is these same bytes, so this also bounds what the
    // sequence store keeps: a sequence stored longer could never be exported.
    static constexpr int MaxLength = VqrMaxPayloadSize - 1;

    VqrHeader header {};
    VqrFixedLengthString<26> testSequenceName;
    quint8 equipmentClass = 0;
    QByteArray testSequenceData; // a sequence element list
};

// Writes the whole record, header included. A record too long for the
// header's 16-bit length is refused with the stream's status WriteFailed.
QDataStream &operator<<(QDataStream &out, VqrTestSequenceBlock &record);
// Reads the payload after the caller has read the header, three end bytes
// included. A length field below the block's fixed part (31) leaves the
// sequence data empty instead of reading on into the records after it, and
// reports ReadCorruptData; a stream that ends early reports ReadPastEnd.
QDataStream &operator>>(QDataStream &in, VqrTestSequenceBlock &record);
// Reads as operator>> does, which writes a length below the fixed part as a
// warning; this writes it at the level given (see readApplianceResult).
QDataStream &readTestSequenceBlock(QDataStream &in, VqrTestSequenceBlock &record, QtMsgType refusals);

QDebug operator<<(QDebug debug, const VqrTestSequenceBlock &record);

} // namespace Zk
