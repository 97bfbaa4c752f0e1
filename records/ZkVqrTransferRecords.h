#pragma once

#include "ZkVqrHeader.h"
#include "ZkVqrStrings.h"

#include <QDate>

namespace Zk {

// Opens a transfer file: who wrote it and how many records follow.
class VqrStartOfTransfer
{
public:
    VqrStartOfTransfer() = default;

    // Where the count text starts in the payload: after the two tester texts.
    static constexpr int CountOffset = 2 * 20;
    // The length (identifier and payload) of the short form older writers
    // stored: the two tester texts and the end byte, no count. Any longer
    // record is of the long form.
    static constexpr quint16 ShortFormLength = 1 + CountOffset + 1;

    VqrHeader header {};
    VqrFixedLengthString<20> testerType;
    VqrFixedLengthString<20> testerSerialNumber;
    int numberOfRecords = -1; // negative: the record carries no count (short form)
    QDate calibrationDate;
    VqrVarLengthString firmwareVersion;
};

// Closes a transfer file: always the nine bytes 60 02 00 A9 01 00 00 AA FF.
class VqrEndOfTransfer
{
public:
    VqrHeader header {};
};

// Writes the whole record and leaves its header holding what was written.
// A payload too long for the header (a firmware version text of 64 KiB) is
// refused with the stream's status WriteFailed.
QDataStream &operator<<(QDataStream &out, VqrStartOfTransfer &record);
// Reads the payload only: the caller has read the header into record.header,
// whose length tells the short form from the long one.
QDataStream &operator>>(QDataStream &in, VqrStartOfTransfer &record);
// Both switch the stream to little-endian.
QDataStream &operator<<(QDataStream &out, VqrEndOfTransfer &record);
QDataStream &operator>>(QDataStream &in, VqrEndOfTransfer &record);

QDebug operator<<(QDebug debug, const VqrStartOfTransfer &record);
QDebug operator<<(QDebug debug, const VqrEndOfTransfer &record);

} // namespace Zk
