/*
 * Writes and reads the record of one tested appliance. The payload is two length-prefixed blocks,
 * first the asset and test details, then the sequence name, class and data, followed by raw
 * results that have no length of their own. The writer builds the blocks in memory because their
 * lengths come first, and hands the payload to the record writer for framing. The reader expects
 * the header to be in the record already, since it works out the size of the results from the
 * header's length. Both sides must keep the fields in the same order.
 */
#include "ZkVqrMedicalApplianceResult.h"
#include "RecordsLog.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestSequenceBlock.h"
#include "ZkVqrUtils.h"

namespace Zk {

namespace {

// Each list ends with a two-byte entry: this length byte and an end id.
constexpr quint8 ListEndMarker = 0x02;

// A date or time part that is not valid is stored as 0 rather than as the
// -1 Qt reports for it.
quint8 timePart(int value)
{
    // Without the test, -1 would be stored as 255.
    return quint8(value < 0 ? 0 : value);
}

} // namespace

QDataStream &operator<<(QDataStream &out, const VqrAppliedPartModule &module)
{
    return out << module.numConnections << quint8(module.appliedPartClass) << module.name;
}

QDataStream &operator>>(QDataStream &in, VqrAppliedPartModule &module)
{
    // The class goes through a one-byte variable because the writer narrows it to one byte;
    // reading it at another width would shift the name that follows.
    quint8 appliedPartClass;
    in >> module.numConnections >> appliedPartClass >> module.name;
    module.appliedPartClass = appliedPartClass;
    return in;
}

QDataStream &operator<<(QDataStream &out, const VqrAppliedParts &parts)
{
    // No count is written, so the reader has to loop over the same number of modules; changing
    // that number changes the layout of block 1.
    for (const VqrAppliedPartModule &module : parts.modules)
        out << module;
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrAppliedParts &parts)
{
    for (VqrAppliedPartModule &module : parts.modules)
        in >> module;
    return in;
}

QDataStream &operator<<(QDataStream &out, VqrMedicalApplianceResult &record)
{
    QByteArray block1;
    {
        QDataStream stream(&block1, QIODevice::WriteOnly);
        // A new QDataStream starts out big-endian, so the inner streams take over the byte order
        // of the outer one. Otherwise multi-byte fields inside the blocks could be ordered
        // differently from those in the header.
        stream.setByteOrder(out.byteOrder());
        const QTime time = record.testDate.time();
        const QDate date = record.testDate.date();
        stream << quint8(record.overallResult) << timePart(time.hour()) << timePart(time.minute())
               << timePart(time.second()) << timePart(date.day()) << timePart(date.month())
               << quint16(date.year() < 0 ? 0 : date.year()) << record.retestPeriod << quint8(record.testType)
               << quint8(record.testMode) << record.applianceName << record.siteName << record.userName
               << record.testCode << record.serviceCode << record.locationName << record.make << record.model
               << record.applianceDescription << record.serialNumber << record.clientName << record.comments
               << record.appliedParts << record.spareStrings;
    }
    QByteArray block2;
    {
        QDataStream stream(&block2, QIODevice::WriteOnly);
        stream.setByteOrder(out.byteOrder());
        stream << record.testSequenceName << quint8(record.equipmentClass);
        // The sequence data goes out as bare bytes, without the length prefix that streaming a
        // QByteArray would add; the reader gets its size from the block length.
        VqrUtils::serializeToStream(record.testSequenceData, stream);
        stream << ListEndMarker << quint8(VqrIdEndOfSequenceList);
    }
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setByteOrder(out.byteOrder());
        // A block length that wraps can only come with a payload the header
        // cannot count, which the record writer refuses as a whole.
        stream << quint16(block1.size() + 2);
        // The length just written counts its own two bytes: a block of 100 bytes is stored as 102,
        // and the reader takes the 2 off again.
        VqrUtils::serializeToStream(block1, stream);
        stream << quint16(block2.size() + 2);
        VqrUtils::serializeToStream(block2, stream);
        VqrUtils::serializeToStream(record.testResultsData, stream);
        stream << ListEndMarker << quint8(VqrIdEndOfResultList);
    }
    // The result is not needed here: a refusal leaves WriteFailed on the stream, which the caller
    // sees through the returned reference.
    writeVqrRecord(out, record.header, VqrMedicalApplianceResultId, payload);
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrMedicalApplianceResult &record)
{
    return readApplianceResult(in, record, QtWarningMsg);
}

// The header must have been read into record.header before this call. Fields are assigned as they
// are read, so after a failure the record may be partly filled, and the stream's status tells
// whether it can be used. The refusals argument is passed on to the reports and does not change
// what is accepted.
QDataStream &readApplianceResult(QDataStream &in, VqrMedicalApplianceResult &record, QtMsgType refusals)
{
    // Each block is read whole into its own array first, so the outer stream
    // advances by exactly the block's length whatever its fields consume.
    // Inconsistencies are reported only while the bytes are all there: in a
    // record cut short they are the cut's consequence, already reported.
    quint16 block1Length = 0;
    in >> block1Length;
    const QByteArray block1 = VqrUtils::readIntoByteArray(in, int(block1Length) - 2);
    {
        QDataStream stream(block1);
        stream.setByteOrder(in.byteOrder());
        quint8 overallResult, hour, minute, second, day, month, retestPeriod, testType, testMode;
        quint16 year;
        stream >> overallResult >> hour >> minute >> second >> day >> month >> year >> retestPeriod >> testType
            >> testMode >> record.applianceName >> record.siteName >> record.userName >> record.testCode
            >> record.serviceCode >> record.locationName >> record.make >> record.model >> record.applianceDescription
            >> record.serialNumber >> record.clientName >> record.comments >> record.appliedParts
            >> record.spareStrings;
        // The casts do not check the range, so a byte without an enumerator is kept as a number;
        // the display texts have a fallback for it.
        record.overallResult = Status(overallResult);
        // A date stored as zeros becomes an invalid QDate again, whereas a time stored as zeros
        // comes back as midnight, a valid time.
        record.testDate.setDate(QDate(year, month, day));
        record.testDate.setTime(QTime(hour, minute, second));
        record.retestPeriod = retestPeriod;
        record.testType = TestType(testType);
        record.testMode = TestMode(testMode);
        // A shortage counts as an error; bytes left over after the last field are ignored.
        if (stream.status() != QDataStream::Ok && in.status() == QDataStream::Ok) {
            VqrUtils::reportRefusal(
                refusals,
                QStringLiteral("Appliance result: block 1 of %1 bytes is too short for its fields").arg(block1Length));
            // Setting the status also silences the checks further down, so they do not report
            // follow-on errors of the same record.
            in.setStatus(QDataStream::ReadCorruptData);
        }
    }

    quint16 block2Length = 0;
    in >> block2Length;
    const QByteArray block2 = VqrUtils::readIntoByteArray(in, int(block2Length) - 2);
    {
        QDataStream stream(block2);
        stream.setByteOrder(in.byteOrder());
        quint8 equipmentClass;
        stream >> record.testSequenceName >> equipmentClass;
        record.equipmentClass = EquipmentClass(equipmentClass);
        // Block 2 is laid out as a sequence block's payload up to its end
        // marker. A length below its fixed part leaves no sequence data.
        const int fixedSize = VqrTestSequenceBlock::FixedSize;
        // block2Length counts its own two bytes, so fixedSize has to count them too, along with
        // the name, the class and the end entry, for the subtraction to leave just the data.
        record.testSequenceData = VqrUtils::readIntoByteArray(stream, int(block2Length) - fixedSize);
        if (block2Length < fixedSize && in.status() == QDataStream::Ok) {
            VqrUtils::reportRefusal(
                refusals,
                QStringLiteral("Appliance result: sequence block length %1 is below its fixed part").arg(block2Length));
            in.setStatus(QDataStream::ReadCorruptData);
        }
    }

    // The results fill what the header counts after the two blocks, less the
    // identifier byte and the two end bytes. Counted from what was actually
    // consumed, so a length field below 2 cannot move the end of the record.
    const int consumed = 2 + block1.size() + 2 + block2.size();
    // With a record length of 200 and blocks of 100 and 40 bytes, consumed is 144 and the results
    // take 200 - 1 - 144 - 2 = 53 bytes. The two end bytes are left out of the size and are not
    // read by this function.
    const int resultsSize = int(record.header.vqrLength) - 1 - consumed - 2;
    if (resultsSize < 0 && in.status() == QDataStream::Ok) {
        VqrUtils::reportRefusal(refusals,
                                QStringLiteral("Appliance result: record length %1 is shorter than its blocks")
                                    .arg(record.header.vqrLength));
        in.setStatus(QDataStream::ReadCorruptData);
    }
    record.testResultsData = VqrUtils::readIntoByteArray(in, resultsSize);
    return in;
}

QDebug operator<<(QDebug debug, const VqrAppliedPartModule &module)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrAppliedPartModule {\n"
                              << "\tNum Connections = " << int(module.numConnections) << "\n"
                              << "\tApplied Part Class = " << module.appliedPartClass << "\n"
                              << "\tName = " << module.name.text() << "\n"
                              << "}";
    return debug;
}

QDebug operator<<(QDebug debug, const VqrAppliedParts &parts)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrAppliedParts {\n";
    // The module's own operator saves and restores the stream state, so nospace and noquote still
    // hold for the text after it.
    for (int i = 0; i < VqrAppliedParts::Count; ++i)
        debug << "\t" << i << " = " << parts[i] << "\n";
    debug << "}";
    return debug;
}

QDebug operator<<(QDebug debug, const VqrMedicalApplianceResult &record)
{
    QDebugStateSaver saver(debug);
    // Enumerations are printed as numbers, so a value without an enumerator stays visible, and the
    // two raw byte arrays appear as hex with spaces between the bytes.
    debug.nospace().noquote() << "Zk::VqrMedicalApplianceResult {\n"
                              << "\theader = " << record.header << "\n"
                              << "\tOverall Result = " << int(record.overallResult) << "\n"
                              << "\tTest Date = " << record.testDate.toString(Qt::ISODate) << "\n"
                              << "\tRe-test Period = " << int(record.retestPeriod) << "\n"
                              << "\tTest Type = " << int(record.testType) << "\n"
                              << "\tTest Mode = " << int(record.testMode) << "\n"
                              << "\tAppliance Name = " << record.applianceName.text() << "\n"
                              << "\tSite Name = " << record.siteName.text() << "\n"
                              << "\tUser Name = " << record.userName.text() << "\n"
                              << "\tTest Code = " << record.testCode.text() << "\n"
                              << "\tService Code = " << record.serviceCode.text() << "\n"
                              << "\tLocation Name = " << record.locationName.text() << "\n"
                              << "\tMake = " << record.make.text() << "\n"
                              << "\tModel = " << record.model.text() << "\n"
                              << "\tAppliance Description = " << record.applianceDescription.text() << "\n"
                              << "\tSerial No. = " << record.serialNumber.text() << "\n"
                              << "\tClient Name = " << record.clientName.text() << "\n"
                              << "\tComments = " << record.comments.text() << "\n"
                              << "\tApplied Parts = " << record.appliedParts << "\n"
                              << "\tSpare Strings = " << record.spareStrings.text() << "\n"
                              << "\tTest Sequence Name = " << record.testSequenceName.text() << "\n"
                              << "\tEquipment Class = " << int(record.equipmentClass) << "\n"
                              << "\tTest Sequence Data = " << record.testSequenceData.toHex(' ') << "\n"
                              << "\tTest Results Data = " << record.testResultsData.toHex(' ') << "\n"
                              << "}";
    return debug;
}

} // namespace Zk
