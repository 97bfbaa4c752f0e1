#pragma once

#include "ZkVqrHeader.h"
#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrStrings.h"

#include <QByteArray>
#include <QList>

namespace Zk {

class VqrTestSequenceElement;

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
    // sequence file is these same bytes; the store keeps only sequences
    // within the stricter MaxWithRunResults, and a file it stored before
    // that rule is exported only up to this length.
    static constexpr int MaxLength = VqrMaxPayloadSize - 1;
    // A sequence is kept only when every run of it can be stored. The
    // appliance result of a run holds in one record the sequence's element
    // list (block 2, framed as this block is) and one result element per
    // step, beside block 1 and the end bytes 02 FF. So the element list and
    // the largest results a run of it can make (largestRunResults) may take
    // together at most the record's payload limit less that frame, every text
    // of block 1 at its full width.
    static constexpr int MaxWithRunResults
        = VqrMaxPayloadSize - (2 + VqrMedicalApplianceResult::LargestBlock1Size) - FixedSize - 2;

    // The most bytes the results of one run of these steps can take: for
    // each step the largest element list its run or its skipping can write
    // (a graph step one element per point of the sweep it is run with, its
    // stored count brought into the run's range, a user test with both texts
    // at their full width). A step of another instrument never runs and adds
    // nothing.
    static int largestRunResults(const QList<VqrTestSequenceElement *> &steps);

    VqrHeader header {};
    VqrFixedLengthString<26> testSequenceName;
    quint8 equipmentClass = 0;
    QByteArray testSequenceData; // a sequence element list
};

// The rule for a run's record is the stricter one: a sequence that keeps to it
// also fits its own transfer record.
static_assert(VqrTestSequenceBlock::MaxWithRunResults + VqrTestSequenceBlock::FixedSize
                  <= VqrTestSequenceBlock::MaxLength,
              "a sequence that can be run must also fit its transfer record");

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
