/*
 * Checks the 8-byte record header in both directions, the record writer that fills it from an
 * identifier and a payload, and the checksum and raw-run helpers. Each case builds its own byte
 * array and stream, so the slots share no state and can run in any order. Failures are reported
 * through the stream status, which the cases for short, oversized or impossible input compare next
 * to the values.
 */
#include "ZkVqrHeader.h"
#include "ZkVqrUtils.h"

#include <QtTest>

// The 8-byte record header, the way every writer fills it, and the raw byte
// helpers the record readers build on.
class tst_VqrHeader : public QObject
{
    Q_OBJECT
private slots:
    void headerFieldsFollowTheStreamByteOrder_data();
    void headerFieldsFollowTheStreamByteOrder();
    void shortHeaderReadsZeroAndReportsReadPastEnd();
    void recordHeaderCountsIdentifierAndPayload();
    void payloadTooLongForTheLengthFieldIsRefused();
    void largestPayloadStillFits();
    void checksumTakesBytesAsUnsigned();
    void rawRunCutShortYieldsPresentBytesThenZeros();
    void rawRunOfImpossibleLengthIsRefused();
};

// Only the 16-bit length and the 32-bit checksum differ between the rows: 0x1234 is 34 12 or 12
// 34, while version and identifier are single bytes and read the same either way.
void tst_VqrHeader::headerFieldsFollowTheStreamByteOrder_data()
{
    QTest::addColumn<int>("byteOrder");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("little-endian") << int(QDataStream::LittleEndian) << QByteArray::fromHex("60 34 12 D4 C3 B2 A1 10");
    QTest::newRow("big-endian") << int(QDataStream::BigEndian) << QByteArray::fromHex("60 12 34 A1 B2 C3 D4 10");
}

void tst_VqrHeader::headerFieldsFollowTheStreamByteOrder()
{
    QFETCH(int, byteOrder);
    QFETCH(QByteArray, bytes);
    const Zk::VqrHeader header { 0x60, 0x1234, 0xA1B2C3D4, 0x10 };

    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::ByteOrder(byteOrder));
    out << header;
    QCOMPARE(written, bytes);

    QDataStream in(bytes);
    in.setByteOrder(QDataStream::ByteOrder(byteOrder));
    Zk::VqrHeader read {};
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.vqrVersion, quint8(0x60));
    QCOMPARE(read.vqrLength, quint16(0x1234));
    QCOMPARE(read.checksum, quint32(0xA1B2C3D4));
    QCOMPARE(read.identifier, quint8(0x10));
}

// Five bytes hold the version, the length (2A 00 = 42) and half of the checksum. The fields start
// at 1, so the zeros compared below must come from the read: a half-present checksum becomes 0,
// not 0x03B3.
void tst_VqrHeader::shortHeaderReadsZeroAndReportsReadPastEnd()
{
    QDataStream in(QByteArray::fromHex("60 2A 00 B3 03"));
    in.setByteOrder(QDataStream::LittleEndian);
    Zk::VqrHeader header { 1, 1, 1, 1 };
    in >> header;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(header.vqrVersion, quint8(0x60));
    QCOMPARE(header.vqrLength, quint16(42));
    QCOMPARE(header.checksum, quint32(0));
    QCOMPARE(header.identifier, quint8(0));
}

void tst_VqrHeader::recordHeaderCountsIdentifierAndPayload()
{
    // Identifier 0x10, payload 01 FF 80: length 4, checksum 0x10 + 0x180 = 0x190.
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    Zk::VqrHeader header {};
    QVERIFY(Zk::writeVqrRecord(out, header, 0x10, QByteArray::fromHex("01 FF 80")));
    QCOMPARE(out.status(), QDataStream::Ok);
    // The length leaves out the seven bytes before the identifier, so three payload bytes give 04
    // 00 and a record of 7 + 4 = 11 bytes.
    QCOMPARE(written, QByteArray::fromHex("60 04 00 90 01 00 00 10 01 FF 80"));
    QCOMPARE(header.vqrVersion, quint8(0x60));
    QCOMPARE(header.vqrLength, quint16(4));
    QCOMPARE(header.checksum, quint32(0x190));
    QCOMPARE(header.identifier, quint8(0x10));
}

// The identifier plus 65535 payload bytes make 65536, one more than a 16-bit length can hold. The
// refusal leaves the output empty and the length in the caller's header at 7.
void tst_VqrHeader::payloadTooLongForTheLengthFieldIsRefused()
{
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    Zk::VqrHeader header { 7, 7, 7, 7 };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: payload of 65535 bytes"));
    QVERIFY(!Zk::writeVqrRecord(out, header, 0x02, QByteArray(65535, 'x')));
    QCOMPARE(out.status(), QDataStream::WriteFailed);
    QVERIFY(written.isEmpty());
    QCOMPARE(header.vqrLength, quint16(7));
}

void tst_VqrHeader::largestPayloadStillFits()
{
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    Zk::VqrHeader header {};
    QVERIFY(Zk::writeVqrRecord(out, header, 0x02, QByteArray(65534, char(0x01))));
    QCOMPARE(written.size(), 8 + 65534);
    // vqrLength 0xFFFF, checksum 2 + 65534 = 0x10000.
    QCOMPARE(written.left(8), QByteArray::fromHex("60 FF FF 00 00 01 00 02"));
}

// Summed as signed chars, the two FF bytes would give -2 instead of 510.
void tst_VqrHeader::checksumTakesBytesAsUnsigned()
{
    QCOMPARE(Zk::VqrUtils::calculateChecksum(QByteArray::fromHex("FF FF")), 510);
    QCOMPARE(Zk::VqrUtils::calculateChecksum(QByteArray()), 0);
}

// The calls share one stream, each going on where the last one stopped. Lengths of zero or below
// consume nothing and leave the status alone; the last call finds one byte of five and pads to the
// requested size.
void tst_VqrHeader::rawRunCutShortYieldsPresentBytesThenZeros()
{
    QDataStream in(QByteArray::fromHex("01 02 03"));
    QCOMPARE(Zk::VqrUtils::readIntoByteArray(in, 0), QByteArray());
    QCOMPARE(Zk::VqrUtils::readIntoByteArray(in, -4), QByteArray());
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(Zk::VqrUtils::readIntoByteArray(in, 2), QByteArray::fromHex("01 02"));
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(Zk::VqrUtils::readIntoByteArray(in, 5), QByteArray::fromHex("03 00 00 00 00"));
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
}

// The length is rejected before anything is consumed: the position stays at 0, and the status is
// ReadCorruptData rather than ReadPastEnd.
void tst_VqrHeader::rawRunOfImpossibleLengthIsRefused()
{
    QDataStream in(QByteArray::fromHex("01 02 03"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Refusing to read a raw run of 65536 bytes"));
    QCOMPARE(Zk::VqrUtils::readIntoByteArray(in, 65536), QByteArray());
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(in.device()->pos(), qint64(0));
}

QTEST_GUILESS_MAIN(tst_VqrHeader)
#include "tst_vqrheader.moc"
