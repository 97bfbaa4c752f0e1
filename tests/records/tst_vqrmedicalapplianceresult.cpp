/*
 * Builds the record of one tested appliance, writes it to a byte array, reads it back and compares
 * bytes and fields; further cases alter the lengths or cut the bytes and check what the reader
 * still returns. sampleRecord() supplies the input, write() and read() do the little-endian
 * streaming, and setLength() patches 16-bit lengths in place. Reading takes two steps in a fixed
 * order, header first and then the record, since the header's length tells where the results end.
 * A bad length or a cut record changes the stream status, while fields read before the damage keep
 * their values.
 */
#include "ExampleRecords.h"
#include "VqrTestElementId.h"
#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceElements.h"
#include "ZkVqrTestSequenceFactory.h"

#include <QtTest>

#include <memory>

// The record of one tested asset: written whole, read back field by field.
class tst_VqrMedicalApplianceResult : public QObject
{
    Q_OBJECT
private slots:
    void writesTheRecordByteForByte();
    void readsTheRecordBackEqual();
    void emptyRecordHasTheShortestBlocks();
    void textsAreCutToTheirBounds();
    void defaultStateIsWhatTheResultStoreStartsFrom();
    void copyKeepsHeaderAndLists();

    void longerBlock1IsSkippedToItsEnd();
    void shortBlock1ReadsWhatItHoldsAndIsReported();
    void sequenceBlockLengthBelowItsFixedPartIsClamped_data();
    void sequenceBlockLengthBelowItsFixedPartIsClamped();
    void headerLengthShorterThanTheBlocksIsReported();
    void recordCutShortIsReported();
    void oversizedRecordIsRefused();
};

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A sequence of one new REM step and the REM result it produced (status 1,
// up 150 ohms, down 250 ohms), as the result store lists them.
QByteArray sequenceList()
{
    // The factory hands over ownership. The list streamed below only borrows the pointer, so rem
    // has to outlive that statement.
    std::unique_ptr<Zk::VqrTestSequenceElement> rem(Zk::VqrTestSequenceFactory::createElement(VqrIdRemTest));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << QList<Zk::VqrTestSequenceElement *> { rem.get() };
    return bytes;
}

QByteArray resultList()
{
    Zk::VqrTestResultElementESAREMTest rem;
    rem.id = VqrIdRemTest;
    rem.status = Zk::VqrResultStatusByte(1);
    rem.UpResult = 150;
    rem.DownResult = 250;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Writing the result prints "1" as a debug message. ignoreMessage() covers one message and
    // fails the test if it doesn't come, so it is registered in each call, right before the write.
    QTest::ignoreMessage(QtDebugMsg, "1");
    out << QList<Zk::VqrTestResultElement *> { &rem };
    return bytes;
}

// The offsets in the cases below depend on these values. Block 1 takes 71 bytes plus the two of
// "A1", 73 in all. Block 2 takes 31 plus the seven of the step list, 38 in all; "Seq1" adds
// nothing because the sequence name has a field of fixed width.
Zk::VqrMedicalApplianceResult sampleRecord()
{
    Zk::VqrMedicalApplianceResult record;
    record.overallResult = Zk::StatusPass;
    record.testDate = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    record.retestPeriod = 9;
    record.testType = Zk::TestTypeFullTest;
    record.testMode = Zk::TestModeSemiAutomatic;
    record.applianceName = "A1";
    record.testSequenceName = "Seq1";
    record.equipmentClass = Zk::EquipmentClassI;
    record.testSequenceData = sequenceList();
    record.testResultsData = resultList();
    return record;
}

// The reference is not const because writing fills in record.header, which several tests look at
// afterwards. The stream's status is not handed back, so a test that expects a refusal needs a
// stream of its own.
QByteArray write(Zk::VqrMedicalApplianceResult &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << record;
    return bytes;
}

// Reads as the result store does: the header, the record, then the caller's
// two end bytes are what remains.
Zk::VqrMedicalApplianceResult read(const QByteArray &bytes, QDataStream::Status *status, QByteArray *rest = nullptr)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    Zk::VqrMedicalApplianceResult record;
    in >> record.header;
    in >> record;
    *status = in.status();
    // What remains on the device shows where the reader stopped, which the field values alone
    // can't tell.
    if (rest)
        *rest = in.device()->readAll();
    return record;
}

// Stores the low byte first, for values from 0 to 0xFFFF: 121 becomes 79 00. Offset 1 is the
// header's length and offset 8 that of block 1; block 2's own length stands at 8 plus the length
// of block 1. The header's checksum is not adjusted.
void setLength(QByteArray &bytes, int offset, int value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char(value >> 8);
}

} // namespace

void tst_VqrMedicalApplianceResult::writesTheRecordByteForByte()
{
    Zk::VqrMedicalApplianceResult record = sampleRecord();
    const QByteArray bytes = write(record);
    QCOMPARE(bytes.toHex(' '), ExampleRecords::applianceResult().toHex(' '));

    // The offsets the readers of other instruments rely on.
    QCOMPARE(bytes.size(), 7 + 121);
    // The length 0x79 = 121 is made up of 1 for the identifier, 73 for block 1, 38 for block 2, 7
    // for the results and 2 end bytes.
    QCOMPARE(bytes.left(8), hex("60 7900 6C0A0000 02"));
    // A block's length counts its own two bytes. 0x49 = 73 puts block 2 at 8 + 73 = 81, and 0x26 =
    // 38 there puts the results at 119.
    QCOMPARE(bytes.mid(8, 2), hex("4900"));
    // In order: overall result, hour, minute, second, day, month, the year as a 16-bit word (EA 07
    // = 2026), retest period, test type and test mode.
    QCOMPARE(bytes.mid(10, 11), hex("01 0E 07 09 05 03 EA07 09 02 01"));
    QCOMPARE(bytes.mid(21, 3), QByteArray("A1\0", 3));
    QCOMPARE(bytes.mid(8 + 73, 2), hex("2600"));
    QCOMPARE(bytes.mid(83, 4), QByteArray("Seq1"));
    // The name field covers 26 bytes from offset 83 however short the text is, so this byte and
    // the step list after it don't move with the name.
    QCOMPARE(bytes.at(109), '\x01');
    QCOMPARE(bytes.mid(110, 7), record.testSequenceData);
    // These two bytes close block 2 and are counted in its 38; the end bytes 02 FF are counted by
    // the header only.
    QCOMPARE(bytes.mid(117, 2), hex("02 FE"));
    QCOMPARE(bytes.mid(119, 7), record.testResultsData);
    QCOMPARE(bytes.right(2), hex("02 FF"));

    // The writer leaves the record's header holding what it wrote.
    QCOMPARE(int(record.header.vqrVersion), 0x60);
    QCOMPARE(int(record.header.vqrLength), 121);
    QCOMPARE(record.header.checksum, quint32(0xA6C));
    QCOMPARE(int(record.header.identifier), 0x02);
}

void tst_VqrMedicalApplianceResult::readsTheRecordBackEqual()
{
    QDataStream::Status status;
    QByteArray rest;
    // The input comes from ExampleRecords and not from write(), so an error made the same way in
    // writer and reader can't cancel itself out.
    const Zk::VqrMedicalApplianceResult back = read(ExampleRecords::applianceResult(), &status, &rest);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(rest, hex("02 FF"));

    QCOMPARE(int(back.header.vqrLength), 121);
    QCOMPARE(back.overallResult, Zk::StatusPass);
    QCOMPARE(back.testDate, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    QCOMPARE(int(back.retestPeriod), 9);
    QCOMPARE(back.testType, Zk::TestTypeFullTest);
    QCOMPARE(back.testMode, Zk::TestModeSemiAutomatic);
    QCOMPARE(back.applianceName.text(), QStringLiteral("A1"));
    QCOMPARE(back.comments.text(), QString());
    // Applied parts that were never set come back with no connections and class 1, the values a
    // new record starts with.
    for (int i = 0; i < Zk::VqrAppliedParts::Count; ++i) {
        QCOMPARE(int(back.appliedParts[i].numConnections), 0);
        QCOMPARE(back.appliedParts[i].appliedPartClass, 1);
    }
    QCOMPARE(back.testSequenceName.text(), QStringLiteral("Seq1"));
    QCOMPARE(back.equipmentClass, Zk::EquipmentClassI);
    QCOMPARE(back.testSequenceData, sequenceList());
    QCOMPARE(back.testResultsData, resultList());

    // The two lists read into their elements again.
    QList<Zk::VqrTestSequenceElement *> steps;
    // The record carries both lists as raw bytes. Each needs a stream set to little-endian again,
    // because QDataStream starts out big-endian; the elements read from it are heap objects that
    // this test has to delete.
    QDataStream sequence(back.testSequenceData);
    sequence.setByteOrder(QDataStream::LittleEndian);
    sequence >> steps;
    QCOMPARE(steps.size(), 1);
    // A failed QCOMPARE leaves the function, so the size check above keeps first() from being
    // called on an empty list.
    QCOMPARE(int(static_cast<Zk::VqrTestSequenceElementESARemTest *>(steps.first())->upperLimit), 400);
    qDeleteAll(steps);
    QList<Zk::VqrTestResultElement *> results;
    QDataStream resultStream(back.testResultsData);
    resultStream.setByteOrder(QDataStream::LittleEndian);
    resultStream >> results;
    QCOMPARE(results.size(), 1);
    QCOMPARE(int(static_cast<Zk::VqrTestResultElementESAREMTest *>(results.first())->DownResult), 250);
    qDeleteAll(results);

    // Written again, the record is the same bytes.
    Zk::VqrMedicalApplianceResult again = back;
    QCOMPARE(write(again), ExampleRecords::applianceResult());
}

void tst_VqrMedicalApplianceResult::emptyRecordHasTheShortestBlocks()
{
    Zk::VqrMedicalApplianceResult record;
    record.overallResult = Zk::StatusFail;
    record.testDate = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58));
    const QByteArray bytes = write(record);
    // The shortest record counts 1 for the identifier, 71 for block 1, 31 for block 2 and 2 end
    // bytes, 105 together. With no results in between, the two markers end up side by side.
    QCOMPARE(int(record.header.vqrLength), 105);
    QCOMPARE(bytes.size(), 7 + 105);
    QCOMPARE(bytes.mid(8, 2), hex("4700"));
    QCOMPARE(bytes.mid(8 + 71, 2), hex("1F00"));
    QCOMPARE(bytes.right(4), hex("02 FE 02 FF"));

    QDataStream::Status status;
    QByteArray rest;
    const Zk::VqrMedicalApplianceResult back = read(bytes, &status, &rest);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(back.testSequenceData.isEmpty());
    QVERIFY(back.testResultsData.isEmpty());
    QCOMPARE(back.testDate, record.testDate);
    QCOMPARE(rest, hex("02 FF"));
}

void tst_VqrMedicalApplianceResult::textsAreCutToTheirBounds()
{
    Zk::VqrMedicalApplianceResult record = sampleRecord();
    // Each of these texts is longer than its bound: 200 characters become 127, 30 become 25, 5
    // become 4 and 20 become 15. The lengths have to count the texts as cut, or the reader would
    // not find block 2 and the results checked at the end.
    record.comments = QString(200, QLatin1Char('c'));
    record.applianceName = QString(30, QLatin1Char('a'));
    record.testCode = QStringLiteral("0110x");
    record.spareStrings = QString(20, QLatin1Char('s'));
    const QByteArray bytes = write(record);
    QCOMPARE(bytes.mid(21, 26), QByteArray(25, 'a') + '\0');

    QDataStream::Status status;
    const Zk::VqrMedicalApplianceResult back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.applianceName.text(), QString(25, QLatin1Char('a')));
    QCOMPARE(back.comments.text(), QString(127, QLatin1Char('c')));
    QCOMPARE(back.testCode.text(), QStringLiteral("0110"));
    QCOMPARE(back.spareStrings.text(), QString(15, QLatin1Char('s')));
    QCOMPARE(back.testSequenceName.text(), QStringLiteral("Seq1"));
    QCOMPARE(back.testResultsData, resultList());
}

void tst_VqrMedicalApplianceResult::defaultStateIsWhatTheResultStoreStartsFrom()
{
    const Zk::VqrMedicalApplianceResult record;
    QVERIFY(record.testDate.isNull());
    QCOMPARE(record.overallResult, Zk::StatusNone);
    QCOMPARE(record.testType, Zk::TestTypeUnknown);
    QCOMPARE(record.testMode, Zk::TestModeManual);
    QCOMPARE(record.equipmentClass, Zk::EquipmentClassNone);
    QCOMPARE(int(record.retestPeriod), 0);
    QCOMPARE(int(record.header.vqrLength), 0);
    QVERIFY(record.applianceName.text().isEmpty());
    QVERIFY(record.comments.text().isEmpty());
    QVERIFY(record.testSequenceName.text().isEmpty());
    QVERIFY(record.testSequenceData.isEmpty());
    QVERIFY(record.testResultsData.isEmpty());
    for (int i = 0; i < Zk::VqrAppliedParts::Count; ++i) {
        QCOMPARE(int(record.appliedParts[i].numConnections), 0);
        QCOMPARE(record.appliedParts[i].appliedPartClass, 1);
        QVERIFY(record.appliedParts[i].name.text().isEmpty());
    }
    // Written, a null date is stored as zeros rather than Qt's -1 for its parts.
    Zk::VqrMedicalApplianceResult copy = record;
    // The first FF is StatusNone and the second TestTypeUnknown. The seven zero bytes after the
    // first are time and date, and the eighth is the retest period.
    QCOMPARE(write(copy).mid(10, 11), hex("FF 00 00 00 00 00 0000 00 FF 00"));
}

void tst_VqrMedicalApplianceResult::copyKeepsHeaderAndLists()
{
    Zk::VqrMedicalApplianceResult record = sampleRecord();
    record.appliedParts[3].name = "Lead 4";
    // Writing gives the header a checksum and a length. Without this step the comparisons below
    // would only set zero against zero.
    write(record);
    QVERIFY(record.header.checksum != 0);
    const Zk::VqrMedicalApplianceResult copy(record);
    QCOMPARE(copy.header.checksum, record.header.checksum);
    QCOMPARE(copy.header.vqrLength, record.header.vqrLength);
    QCOMPARE(copy.testSequenceData, record.testSequenceData);
    QCOMPARE(copy.testResultsData, record.testResultsData);
    QCOMPARE(copy.appliedParts[3].name.text(), QStringLiteral("Lead 4"));
}

void tst_VqrMedicalApplianceResult::longerBlock1IsSkippedToItsEnd()
{
    // Three bytes after the spare strings, counted by block 1 and the header.
    QByteArray bytes = ExampleRecords::applianceResult();
    bytes.insert(8 + 73, hex("AA BB CC"));
    // With 76 as its length, block 1 ends at 8 + 76 = 84, where the reader has to pick up block 2.
    // The header's checksum still belongs to the bytes before the insertion, and the status is Ok
    // all the same.
    setLength(bytes, 8, 73 + 3);
    setLength(bytes, 1, 121 + 3);

    QDataStream::Status status;
    QByteArray rest;
    const Zk::VqrMedicalApplianceResult back = read(bytes, &status, &rest);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.testSequenceName.text(), QStringLiteral("Seq1"));
    QCOMPARE(back.testSequenceData, sequenceList());
    QCOMPARE(back.testResultsData, resultList());
    QCOMPARE(rest, hex("02 FF"));
}

void tst_VqrMedicalApplianceResult::shortBlock1ReadsWhatItHoldsAndIsReported()
{
    // A block 1 that stops after the test mode: the texts read empty, and
    // block 2 is still found where the block's length says.
    const QByteArray block2 = ExampleRecords::applianceResult().mid(8 + 73, 2 + 36);
    // Block 1 is its two length bytes and eleven of data, 0x0D = 13. There are no results, so the
    // header's length comes to 1 + 13 + 38 + 2 = 54.
    const QByteArray payload = hex("0D00 02 0E 07 09 05 03 EA07 09 02 01") + block2 + hex("02 FF");
    QByteArray bytes = hex("60 0000 00000000 02") + payload;
    setLength(bytes, 1, payload.size() + 1);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("block 1 of 13 bytes is too short"));
    QDataStream::Status status;
    QByteArray rest;
    const Zk::VqrMedicalApplianceResult back = read(bytes, &status, &rest);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(back.overallResult, Zk::StatusFail);
    QCOMPARE(back.testMode, Zk::TestModeSemiAutomatic);
    QVERIFY(back.applianceName.text().isEmpty());
    QCOMPARE(back.testSequenceName.text(), QStringLiteral("Seq1"));
    QCOMPARE(back.testSequenceData, sequenceList());
    QVERIFY(back.testResultsData.isEmpty());
    QCOMPARE(rest, hex("02 FF"));
}

// The fixed part of block 2 takes 31 bytes: 2 for the length, 26 for the name, 1 after the name
// and 2 for the marker. 29 leaves no room for the marker, 5 ends after three characters of the
// name, and 0 doesn't even cover the length itself.
void tst_VqrMedicalApplianceResult::sequenceBlockLengthBelowItsFixedPartIsClamped_data()
{
    QTest::addColumn<int>("block2Length");
    QTest::newRow("no room for the markers") << 29;
    QTest::newRow("inside the name") << 5;
    QTest::newRow("zero") << 0;
}

void tst_VqrMedicalApplianceResult::sequenceBlockLengthBelowItsFixedPartIsClamped()
{
    QFETCH(int, block2Length);

    Zk::VqrMedicalApplianceResult empty;
    empty.testSequenceName = "Seq1";
    QByteArray bytes = write(empty);
    // Without an appliance name block 1 stays at 71 bytes, so block 2 starts at 79 here and not at
    // 81.
    setLength(bytes, 8 + 71, block2Length);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sequence block length"));
    QDataStream::Status status;
    QByteArray rest;
    const Zk::VqrMedicalApplianceResult back = read(bytes, &status, &rest);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QVERIFY(back.testSequenceData.isEmpty());
    // The reader never goes past the record: what the header counts after the
    // two blocks becomes the results, and the two end bytes stay unread.
    QCOMPARE(rest, hex("02 FF"));
}

void tst_VqrMedicalApplianceResult::headerLengthShorterThanTheBlocksIsReported()
{
    QByteArray bytes = ExampleRecords::applianceResult();
    // A length of 90 ends the record at 7 + 90 = 97, inside block 2, which spans 81 to 118. The
    // block is still read to its own end; nothing is left for the results, and the nine bytes from
    // 119 on stay unread.
    setLength(bytes, 1, 90);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("record length 90 is shorter than its blocks"));
    QDataStream::Status status;
    QByteArray rest;
    const Zk::VqrMedicalApplianceResult back = read(bytes, &status, &rest);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(back.testSequenceData, sequenceList());
    QVERIFY(back.testResultsData.isEmpty());
    QCOMPARE(rest, ExampleRecords::applianceResult().right(9));
}

void tst_VqrMedicalApplianceResult::recordCutShortIsReported()
{
    const QByteArray bytes = ExampleRecords::applianceResult();
    // Cut inside the identity texts, inside block 2 and inside the results.
    for (int size : { 30, 100, 122 }) {
        QDataStream::Status status;
        QByteArray rest;
        const Zk::VqrMedicalApplianceResult back = read(bytes.left(size), &status, &rest);
        // Running out of bytes gives ReadPastEnd, which keeps it apart from the ReadCorruptData of
        // a wrong length.
        QCOMPARE(status, QDataStream::ReadPastEnd);
        QVERIFY(rest.isEmpty());
        // The overall result is at offset 10, ahead of all three cuts, so it survives each of
        // them.
        QCOMPARE(back.overallResult, Zk::StatusPass);
    }
}

void tst_VqrMedicalApplianceResult::oversizedRecordIsRefused()
{
    Zk::VqrMedicalApplianceResult record = sampleRecord();
    // The results alone reach the largest 16-bit length, before the identifier and the two blocks
    // are added. The byte order doesn't matter below, since nothing gets written.
    record.testResultsData = QByteArray(0xFFFF, '\x07');
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << record;
    QCOMPARE(out.status(), QDataStream::WriteFailed);
    QVERIFY(bytes.isEmpty());
}

QTEST_GUILESS_MAIN(tst_VqrMedicalApplianceResult)
#include "tst_vqrmedicalapplianceresult.moc"
