#include "VqrTestElementId.h"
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
};

namespace {

QByteArray write(Zk::VqrTestSequenceBlock &block)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << block;
    return bytes;
}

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
    const QByteArray expected = QByteArray::fromHex("60 2100 89030000 10 1F00 53 65 71 31") + QByteArray(22, '\0')
        + QByteArray::fromHex("01 02 FE FF");
    QCOMPARE(write(block).toHex(' '), expected.toHex(' '));
    QCOMPARE(int(block.header.vqrLength), 33);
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
    std::unique_ptr<Zk::VqrTestSequenceElement> rem(Zk::VqrTestSequenceFactory::createElement(VqrIdRemTest));
    std::unique_ptr<Zk::VqrTestSequenceElement> user(Zk::VqrTestSequenceFactory::createElement(VqrIdUserTest));
    static_cast<Zk::VqrTestSequenceElementUserTest *>(user.get())->name = "Lamp";
    QByteArray list;
    {
        QDataStream out(&list, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << QList<Zk::VqrTestSequenceElement *> { rem.get(), user.get() };
    }
    QCOMPARE(list, QByteArray::fromHex("07 E0 AB 9001 6400 08 FD 4C 61 6D 70 00 00"));

    Zk::VqrTestSequenceBlock block = namedBlock("Bench");
    block.equipmentClass = 2;
    block.testSequenceData = list;
    const QByteArray bytes = write(block);
    QCOMPARE(bytes.mid(8, 2), QByteArray::fromHex("2E00")); // 15 data bytes + 31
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
    bytes[8] = char(length);
    bytes += write(second);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("length %1 is below").arg(length)));
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    const Zk::VqrTestSequenceBlock back = readBlock(in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(back.testSequenceName.text(), QStringLiteral("First"));
    QVERIFY(back.testSequenceData.isEmpty());

    const Zk::VqrTestSequenceBlock next = readBlock(in);
    QCOMPARE(next.testSequenceName.text(), QStringLiteral("Second"));
    QVERIFY(in.atEnd());
}

void tst_VqrTestSequenceBlock::blockCutShortIsReported()
{
    Zk::VqrTestSequenceBlock block = namedBlock("Seq1");
    block.testSequenceData = QByteArray::fromHex("07 E0 AB 9001 6400");
    const QByteArray bytes = write(block);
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

    block.testSequenceData.append('\x01');
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << block;
    QCOMPARE(out.status(), QDataStream::WriteFailed);
    QVERIFY(bytes.isEmpty());
}

QTEST_GUILESS_MAIN(tst_VqrTestSequenceBlock)
#include "tst_vqrtestsequenceblock.moc"
