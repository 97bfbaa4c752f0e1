/*
 * Checks the byte layout, length limits and error reporting of the sequence block, and the size
 * rule for the results that a sequence makes when it is run. The tests share two helpers: write()
 * streams a block out and fills in its header on the way, and readBlock() reads one record from a
 * stream that the caller keeps. Layouts are compared with bytes spelled out in hex, so a writer
 * and a reader that share one mistake still fail. A test that expects a warning has to announce it
 * with ignoreMessage() before the call that prints it.
 */
#include "VqrTestElementId.h"
#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrTestSequenceBlock.h"
#include "ZkVqrTestSequenceElements.h"
#include "ZkVqrTestSequenceFactory.h"

#include <QtTest>

#include <memory>

// The record of one test sequence in a sequences transfer file.
class tst_VqrTestSequenceBlock : public QObject
{
    Q_OBJECT
private slots:
    void emptySequenceBytes();
    void sequenceWithStepsRoundTrips();
    void lengthBelowTheFixedPartDoesNotSwallowTheNextRecord_data();
    void lengthBelowTheFixedPartDoesNotSwallowTheNextRecord();
    void blockCutShortIsReported();
    void oversizedBlockIsRefused();
    void largestRunResultsTakeTheLargestElementOfEachStep_data();
    void largestRunResultsTakeTheLargestElementOfEachStep();
    void runRuleLeavesRoomForEveryOtherFieldAtItsLargest();
};

namespace {

// Takes a non-const reference because streaming the block out sets header.vqrLength and
// header.checksum, which some tests read afterwards. QDataStream is big-endian by default, so the
// byte order must be set before the block is written.
QByteArray write(Zk::VqrTestSequenceBlock &block)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << block;
    return bytes;
}

// Works on the caller's stream so that a test can read a second record from it and check its
// status and position. The header has to be read before the block, in the order of the bytes.
Zk::VqrTestSequenceBlock readBlock(QDataStream &in)
{
    Zk::VqrTestSequenceBlock block;
    in >> block.header;
    in >> block;
    return block;
}

Zk::VqrTestSequenceBlock namedBlock(const char *name)
{
    Zk::VqrTestSequenceBlock block;
    block.testSequenceName = name;
    block.equipmentClass = 1;
    return block;
}

} // namespace

void tst_VqrTestSequenceBlock::emptySequenceBytes()
{
    Zk::VqrTestSequenceBlock block = namedBlock("Seq1");
    // The name field has a fixed 26 bytes, here 4 letters and 22 NULs. Behind the 7 header bytes
    // come 1 + 2 + 26 + 1 + 3 = 33 bytes, the 0x21 in the header, while the block's own length is
    // 31, or 0x1F.
    const QByteArray expected = QByteArray::fromHex("60 2100 89030000 10 1F00 53 65 71 31") + QByteArray(22, '\0')
        + QByteArray::fromHex("01 02 FE FF");
    QCOMPARE(write(block).toHex(' '), expected.toHex(' '));
    QCOMPARE(int(block.header.vqrLength), 33);
    // The checksum is the plain sum of the 33 payload bytes: 16 + 31, then 346 for the letters, 1
    // for the class and 2 + 254 + 255 at the end give 905, which is 0x389.
    QCOMPARE(block.header.checksum, quint32(0x389));

    QDataStream in(expected);
    in.setByteOrder(QDataStream::LittleEndian);
    const Zk::VqrTestSequenceBlock back = readBlock(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.testSequenceName.text(), QStringLiteral("Seq1"));
    QCOMPARE(int(back.equipmentClass), 1);
    QVERIFY(back.testSequenceData.isEmpty());
}

void tst_VqrTestSequenceBlock::sequenceWithStepsRoundTrips()
{
    // The list streamed below holds plain pointers and deletes nothing, so these two owners must
    // outlive it.
    std::unique_ptr<Zk::VqrTestSequenceElement> rem(Zk::VqrTestSequenceFactory::createElement(VqrIdRemTest));
    std::unique_ptr<Zk::VqrTestSequenceElement> user(Zk::VqrTestSequenceFactory::createElement(VqrIdUserTest));
    static_cast<Zk::VqrTestSequenceElementUserTest *>(user.get())->name = "Lamp";
    QByteArray list;
    {
        QDataStream out(&list, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << QList<Zk::VqrTestSequenceElement *> { rem.get(), user.get() };
    }
    // The REM step takes 7 bytes. The user test takes 8: its length, its id, four letters and a
    // NUL for each of its two texts.
    QCOMPARE(list, QByteArray::fromHex("07 E0 AB 9001 6400 08 FD 4C 61 6D 70 00 00"));

    Zk::VqrTestSequenceBlock block = namedBlock("Bench");
    block.equipmentClass = 2;
    block.testSequenceData = list;
    const QByteArray bytes = write(block);
    QCOMPARE(bytes.mid(8, 2), QByteArray::fromHex("2E00")); // 15 data bytes + 31
    // The name starts at offset 10, behind 7 header bytes, the 0x10 byte and 2 bytes of length.
    // The class follows at 36 and the step data at 37.
    QCOMPARE(bytes.mid(10 + 26, 1), QByteArray::fromHex("02"));
    QCOMPARE(bytes.mid(37, 15), list);
    QCOMPARE(bytes.right(3), QByteArray::fromHex("02 FE FF"));

    // Two blocks back to back, as in a sequences transfer file.
    QDataStream in(bytes + bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < 2; ++i) {
        const Zk::VqrTestSequenceBlock back = readBlock(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(back.testSequenceName.text(), QStringLiteral("Bench"));
        QCOMPARE(int(back.equipmentClass), 2);
        QCOMPARE(back.testSequenceData, list);
    }
    QVERIFY(in.atEnd());
}

void tst_VqrTestSequenceBlock::lengthBelowTheFixedPartDoesNotSwallowTheNextRecord_data()
{
    QTest::addColumn<int>("length");
    // 30 is the nearest value below the fixed 31, so it catches a limit that is off by one: in 16
    // unsigned bits 30 - 31 is 65535.
    QTest::newRow("30") << 30;
    QTest::newRow("5") << 5;
    QTest::newRow("0") << 0;
}

void tst_VqrTestSequenceBlock::lengthBelowTheFixedPartDoesNotSwallowTheNextRecord()
{
    QFETCH(int, length);

    // A length field below 31 would count 2^16 - 31 or more bytes of data in
    // 16 bits, reading every later record of the file into the first.
    Zk::VqrTestSequenceBlock first = namedBlock("First");
    Zk::VqrTestSequenceBlock second = namedBlock("Second");
    QByteArray bytes = write(first);
    // Offset 8 is the low byte of the block's length. The high byte is already 0, as an empty
    // block has the length 31.
    bytes[8] = char(length);
    bytes += write(second);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("length %1 is below").arg(length)));
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    const Zk::VqrTestSequenceBlock back = readBlock(in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(back.testSequenceName.text(), QStringLiteral("First"));
    QVERIFY(back.testSequenceData.isEmpty());

    // QDataStream keeps an error until it is reset, so this second read is judged by its name and
    // by the end position, not by the status.
    const Zk::VqrTestSequenceBlock next = readBlock(in);
    QCOMPARE(next.testSequenceName.text(), QStringLiteral("Second"));
    QVERIFY(in.atEnd());
}

void tst_VqrTestSequenceBlock::blockCutShortIsReported()
{
    Zk::VqrTestSequenceBlock block = namedBlock("Seq1");
    block.testSequenceData = QByteArray::fromHex("07 E0 AB 9001 6400");
    const QByteArray bytes = write(block);
    // Starts at 8, where the whole header and one byte of payload are present, and stops one byte
    // short of the full 47. A cut at each size between must be reported.
    for (int size = 8; size < bytes.size(); ++size) {
        QDataStream in(bytes.left(size));
        in.setByteOrder(QDataStream::LittleEndian);
        readBlock(in);
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    }
}

void tst_VqrTestSequenceBlock::oversizedBlockIsRefused()
{
    // 65502 data bytes make the largest payload the header can count.
    Zk::VqrTestSequenceBlock block = namedBlock("Big");
    block.testSequenceData = QByteArray(65502, '\x01');
    QCOMPARE(write(block).size(), 7 + 65535);
    QCOMPARE(int(block.header.vqrLength), 65535);

    // One byte more makes a payload of 65536, which would wrap to 0 in 16 bits. The writer must
    // refuse before it puts out the header, since the output has to stay empty.
    block.testSequenceData.append('\x01');
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << block;
    QCOMPARE(out.status(), QDataStream::WriteFailed);
    QVERIFY(bytes.isEmpty());
}

// Sizes worked out by hand from the result layouts: a REM result 7 bytes, an
// HF result 11, a power or current result 19 in its P2P layout (the one a run
// writes), a graph point 24 in its P2P layout, a user test 7 bytes (both NULs
// among them) and its two texts of 200 and 25 characters. A graph step runs
// with 3 to 100 points, whatever count it is stored with.
void tst_VqrTestSequenceBlock::largestRunResultsTakeTheLargestElementOfEachStep_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("points"); // for a graph step
    QTest::addColumn<int>("largest");

    QTest::newRow("REM") << int(VqrIdRemTest) << 0 << 7;
    QTest::newRow("HF leakage") << int(VqrIdHfLeakageTest) << 0 << 11;
    QTest::newRow("continuous power, run as its P2P kind") << int(VqrIdContPowerTest) << 0 << 19;
    QTest::newRow("external load power") << int(VqrIdExtPowerTest) << 0 << 19;
    QTest::newRow("continuous power P2P") << int(VqrIdContPowerTestP2P) << 0 << 19;
    QTest::newRow("continuous current P2P") << int(VqrIdContCurrentTestP2P) << 0 << 19;
    QTest::newRow("external load current P2P") << int(VqrIdExtCurrentTestP2P) << 0 << 19;
    QTest::newRow("graph power at the default 10 points") << int(VqrIdGraphPowerTest) << 10 << 10 * 24;
    QTest::newRow("graph power P2P at 255 points runs 100") << int(VqrIdGraphPowerTestP2P) << 255 << 100 * 24;
    QTest::newRow("graph at 101 points runs 100") << int(VqrIdGraphPowerTest) << 101 << 100 * 24;
    QTest::newRow("graph at 100 points") << int(VqrIdGraphPowerTest) << 100 << 100 * 24;
    QTest::newRow("graph current at 3 points") << int(VqrIdGraphCurrentTestP2P) << 3 << 3 * 24;
    QTest::newRow("graph at 2 points runs 3") << int(VqrIdGraphPowerTest) << 2 << 3 * 24;
    QTest::newRow("graph at 1 point runs 3") << int(VqrIdGraphPowerTestP2P) << 1 << 3 * 24;
    QTest::newRow("graph at 0 points runs 3") << int(VqrIdGraphPowerTest) << 0 << 3 * 24;
    QTest::newRow("user test, its texts at their full width") << int(VqrIdUserTest) << 0 << 7 + 200 + 25;
    QTest::newRow("a visual check of another instrument never runs") << int(VqrIdVisualTest) << 0 << 0;
}

void tst_VqrTestSequenceBlock::largestRunResultsTakeTheLargestElementOfEachStep()
{
    QFETCH(int, id);
    QFETCH(int, points);
    QFETCH(int, largest);
    std::unique_ptr<Zk::VqrTestSequenceElement> step(Zk::VqrTestSequenceFactory::createElement(quint8(id)));
    QVERIFY(step);
    // Graph steps are found by their shared base class. For other kinds the cast gives null and
    // the row's point count is ignored.
    if (auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(step.get()))
        graph->testPoints = quint8(points);
    QCOMPARE(Zk::VqrTestSequenceBlock::largestRunResults({ step.get() }), largest);
    // Each step counts on its own, and an empty list makes no results.
    QCOMPARE(Zk::VqrTestSequenceBlock::largestRunResults({ step.get(), nullptr, step.get() }), 2 * largest);
    QCOMPARE(Zk::VqrTestSequenceBlock::largestRunResults({}), 0);
}

// A result with every text longer than its field and empty lists: what the
// writer makes of it is the frame the rule leaves room for, byte for byte.
void tst_VqrTestSequenceBlock::runRuleLeavesRoomForEveryOtherFieldAtItsLargest()
{
    const QString longText(300, QLatin1Char('x'));
    Zk::VqrMedicalApplianceResult record;
    record.overallResult = Zk::StatusPass;
    record.testDate = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    for (auto *text :
         { &record.applianceName, &record.siteName, &record.userName, &record.serviceCode, &record.locationName,
           &record.make, &record.model, &record.applianceDescription, &record.serialNumber, &record.clientName })
        *text = longText;
    record.testCode = longText;
    record.comments = longText;
    for (Zk::VqrAppliedPartModule &part : record.appliedParts.modules)
        part.name = longText;
    record.spareStrings = longText;
    record.testSequenceName = longText;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << record;
    QCOMPARE(out.status(), QDataStream::Ok);
    // Block 1 of 700 bytes and its length, block 2 of 29 and its length, 02 FF.
    const int frame = 2 + 700 + 2 + 29 + 2;
    QCOMPARE(int(record.header.vqrLength) - 1, frame);
    QCOMPARE(Zk::VqrMedicalApplianceResult::LargestBlock1Size, 700);
    // Together with the next line this fixes VqrMaxPayloadSize at 64799 + 735 = 65534. The header
    // counts one byte more than the frame, so a record filled to the limit reaches 65535, the most
    // a 16-bit length can hold.
    QCOMPARE(Zk::VqrTestSequenceBlock::MaxWithRunResults, Zk::VqrMaxPayloadSize - frame);
    QCOMPARE(Zk::VqrTestSequenceBlock::MaxWithRunResults, 64799);
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below, after the class.
QTEST_GUILESS_MAIN(tst_VqrTestSequenceBlock)
#include "tst_vqrtestsequenceblock.moc"
