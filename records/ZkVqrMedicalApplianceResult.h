#pragma once

#include "ZkVqrEnumerations.h"
#include "ZkVqrHeader.h"
#include "ZkVqrStrings.h"

#include <QByteArray>
#include <QDateTime>

#include <array>

namespace Zk {

// One applied part of a tested asset.
class VqrAppliedPartModule
{
public:
    quint8 numConnections = 0;
    int appliedPartClass = 1; // one byte on the stream
    VqrMaxLengthString<26> name;
};

// Always exactly ten applied parts, all of them written and read.
class VqrAppliedParts
{
public:
    static constexpr int Count = 10;

    VqrAppliedPartModule &operator[](int index) { return modules[size_t(index)]; }
    const VqrAppliedPartModule &operator[](int index) const { return modules[size_t(index)]; }

    std::array<VqrAppliedPartModule, Count> modules;
};

// The record of one tested asset (identifier 0x02): the verdict, when it was
// tested, the texts that identify it, and the sequence that was run with the
// results it produced. Sequence and results are element lists held as bytes;
// the record never looks inside them.
//
// The default state is what the result store starts from: a null date, empty
// texts and lists, no status, an unknown test type, manual mode, no
// equipment class and ten applied parts with no connections, class 1 and no
// name.
class VqrMedicalApplianceResult
{
public:
    // Block 1 with every text at its full width: the result, date and time,
    // re-test period, type and mode (11 bytes), ten texts of 26 bytes, the
    // test code (5) and the comments (128), the applied parts (two bytes and
    // a name of 26 each) and the spare bytes (16). The writer cuts every
    // text to its width, so no record's block 1 is longer.
    static constexpr int LargestBlock1Size = 11 + 10 * 26 + 5 + 128 + VqrAppliedParts::Count * (2 + 26) + 16;

    VqrHeader header {};
    // The enumerations are stored as their low byte and read back from it,
    // so StatusNone and TestTypeUnknown (-1) read back as 255.
    Status overallResult = StatusNone;
    QDateTime testDate;
    quint8 retestPeriod = 0;
    TestType testType = TestTypeUnknown;
    TestMode testMode = TestModeManual;
    VqrMaxLengthString<26> applianceName; // the asset ID
    VqrMaxLengthString<26> siteName;
    VqrMaxLengthString<26> userName;
    VqrMaxLengthString<5> testCode;
    VqrMaxLengthString<26> serviceCode;
    VqrMaxLengthString<26> locationName;
    VqrMaxLengthString<26> make;
    VqrMaxLengthString<26> model;
    VqrMaxLengthString<26> applianceDescription;
    VqrMaxLengthString<26> serialNumber;
    VqrMaxLengthString<26> clientName;
    VqrMaxLengthString<128> comments;
    VqrAppliedParts appliedParts;
    VqrFixedLengthString<16> spareStrings;
    VqrFixedLengthString<26> testSequenceName;
    EquipmentClass equipmentClass = EquipmentClassNone;
    QByteArray testSequenceData; // a sequence element list
    QByteArray testResultsData;  // a result element list
};

// Both write the applied parts as: connections, class (one byte), name.
QDataStream &operator<<(QDataStream &out, const VqrAppliedPartModule &module);
QDataStream &operator>>(QDataStream &in, VqrAppliedPartModule &module);
QDataStream &operator<<(QDataStream &out, const VqrAppliedParts &parts);
QDataStream &operator>>(QDataStream &in, VqrAppliedParts &parts);

// Writes the whole record, header included, and leaves the header holding what
// was written. A record too long for the header's 16-bit length is refused:
// nothing is written and the stream reports WriteFailed.
QDataStream &operator<<(QDataStream &out, VqrMedicalApplianceResult &record);
// Reads the payload up to, not including, its two end bytes 02 FF, which the
// caller reads and drops. The caller first reads the header into
// record.header: its length gives the size of the results. The stream
// advances by exactly the two block lengths it reads whatever the blocks hold;
// bytes missing from the stream or from a block read as 0 or empty, and a
// block or results size that cannot be right is read as empty. Each of these
// shows in the stream's status (ReadPastEnd, ReadCorruptData).
QDataStream &operator>>(QDataStream &in, VqrMedicalApplianceResult &record);
// Reads as operator>> does, which writes why a block cannot be right as a
// warning; this writes it at the level given. An import that refuses many
// records counts them in one warning of its own and says why as a warning
// for the first of them only.
QDataStream &readApplianceResult(QDataStream &in, VqrMedicalApplianceResult &record, QtMsgType refusals);

QDebug operator<<(QDebug debug, const VqrAppliedPartModule &module);
QDebug operator<<(QDebug debug, const VqrAppliedParts &parts);
QDebug operator<<(QDebug debug, const VqrMedicalApplianceResult &record);

} // namespace Zk
