/*
 * Pins down how the bits of single status and condition bytes map to fields and back. Bytes are
 * streamed into the types, the getters are compared, and most of the types are streamed out again
 * to show that no bit is lost. For the table-driven tests QtTest runs the function with the _data
 * suffix first, then calls the test once for each row, where QFETCH picks up the columns by name.
 */
#include "ZkVqrStatusBytes.h"

#include <QtTest>

// The result status byte and the condition bytes of leakage readings.
class tst_VqrStatusBytes : public QObject
{
    Q_OBJECT
private slots:
    void statusFieldsUnpack_data();
    void statusFieldsUnpack();
    void negativeFlagTouchesOnlyBit3_data();
    void negativeFlagTouchesOnlyBit3();
    void conditionByteStoresOnlyTheConditions();
    void secondConditionByteCarriesTheAuxiliaryConnection();
};

void tst_VqrStatusBytes::statusFieldsUnpack_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("null");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("acdc");

    // Bits 0 and 1 hold the status, and 0 there reads as 4. Bit 2 is null, bit 3 negative, bits 4
    // and 5 the relation plus one (0 reads as -1), and bits 6 and 7 the AC/DC code. For example
    // 0x31 has 1 in the status bits and 3 in the relation bits, giving status 1 and relation 2.
    QTest::newRow("none is info") << 0x00 << 4 << false << false << -1 << 0;
    QTest::newRow("pass") << 0x01 << 1 << false << false << -1 << 0;
    QTest::newRow("fail") << 0x02 << 2 << false << false << -1 << 0;
    QTest::newRow("skipped") << 0x03 << 3 << false << false << -1 << 0;
    QTest::newRow("aborted user test") << 0x06 << 2 << true << false << -1 << 0;
    QTest::newRow("pass, negative") << 0x09 << 1 << false << true << -1 << 0;
    QTest::newRow("relation 0") << 0x10 << 4 << false << false << 0 << 0;
    QTest::newRow("relation 1") << 0x20 << 4 << false << false << 1 << 0;
    QTest::newRow("relation 2") << 0x31 << 1 << false << false << 2 << 0;
    QTest::newRow("AC") << 0x40 << 4 << false << false << -1 << int(Zk::ResultAC);
    QTest::newRow("DC") << 0x82 << 2 << false << false << -1 << int(Zk::ResultDC);
    QTest::newRow("AC/DC code 3") << 0xC0 << 4 << false << false << -1 << 3;
    QTest::newRow("every bit") << 0xFF << 3 << true << true << 2 << 3;
}

void tst_VqrStatusBytes::statusFieldsUnpack()
{
    QFETCH(int, byte);
    QFETCH(int, status);
    QFETCH(bool, null);
    QFETCH(bool, negative);
    QFETCH(int, relation);
    QFETCH(int, acdc);

    // The start value 0x5A occurs in no row, so a read that left the byte untouched would fail the
    // first comparison.
    Zk::VqrResultStatusByte read(0x5A);
    QDataStream in(QByteArray(1, char(byte)));
    in >> read;
    QCOMPARE(int(read.getData()), byte);
    QCOMPARE(read.getStatus(), status);
    QCOMPARE(read.isResultNull(), null);
    QCOMPARE(read.isResultNegative(), negative);
    QCOMPARE(read.getResultRelation(), relation);
    QCOMPARE(int(read.getResultACDC()), acdc);

    // Status 0 is reported as 4, yet the stored byte must go out as it came in.
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out << read;
    QCOMPARE(written, QByteArray(1, char(byte)));
}

void tst_VqrStatusBytes::negativeFlagTouchesOnlyBit3_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<int>("after");
    QTest::newRow("clear on fail") << 0x0A << false << 0x02;
    QTest::newRow("set on fail") << 0x02 << true << 0x0A;
    // 0xF7 and 0xFF differ only in bit 3, so a setter that disturbed another bit would fail here.
    QTest::newRow("set keeps other bits") << 0xF7 << true << 0xFF;
    QTest::newRow("clear keeps other bits") << 0xFF << false << 0xF7;
    // Setting must not toggle: 0x09 already has bit 3 and stays 0x09.
    QTest::newRow("set twice") << 0x09 << true << 0x09;
}

void tst_VqrStatusBytes::negativeFlagTouchesOnlyBit3()
{
    QFETCH(int, before);
    QFETCH(bool, negative);
    QFETCH(int, after);
    Zk::VqrResultStatusByte status { quint8(before) };
    status.setResultNegative(negative);
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out << status;
    QCOMPARE(written, QByteArray(1, char(after)));
}

void tst_VqrStatusBytes::conditionByteStoresOnlyTheConditions()
{
    // The first argument, the valid conditions, stays in memory; only the second is written.
    Zk::VqrConditionByte condition(15, 0x21);
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out << condition;
    QCOMPARE(written, QByteArray::fromHex("21"));

    Zk::VqrResultConditionByte result(15, 0);
    QDataStream in(QByteArray::fromHex("35"));
    in >> result.conditionByte();
    // The read goes into the byte held inside result, so getData() shows it too, while the valid
    // conditions keep their 15. The upper half of the byte gives the connection: 3 in 0x35 is CF,
    // 1 in 0x18 below is B.
    QCOMPARE(result.conditionByte().getConditions(), quint8(0x35));
    QCOMPARE(result.getData(), quint8(0x35));
    QCOMPARE(result.conditionByte().getValidConditions(), quint8(15));
    QCOMPARE(result.getPatientConnection(), Zk::PatientConnectionTypeCF);

    // 9 does not include bit 4, yet the connection in 0x18 must survive it.
    result.conditionByte().setValidConditions(9);
    result.conditionByte().setConditions(0x18);
    QCOMPARE(result.getPatientConnection(), Zk::PatientConnectionTypeB);
    QCOMPARE(result.conditionByte().getValidConditions(), quint8(9));

    // A byte the stream cannot supply reads as 0 and the short read shows.
    in >> result.conditionByte();
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(result.conditionByte().getConditions(), quint8(0));
}

void tst_VqrStatusBytes::secondConditionByteCarriesTheAuxiliaryConnection()
{
    QCOMPARE(Zk::VqrResultConditionByte2().getPatientConnection(), Zk::NoPatientConnection);
    Zk::VqrResultConditionByte2 aux;
    QDataStream in(QByteArray::fromHex("2F"));
    in >> aux;
    // The upper half, 2, gives BF; the lower four bits must still come back unchanged.
    QCOMPARE(aux.getPatientConnection(), Zk::PatientConnectionTypeBF);
    QCOMPARE(aux.getData(), quint8(0x2F));
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out << aux;
    QCOMPARE(written, QByteArray::fromHex("2F"));
}

QTEST_GUILESS_MAIN(tst_VqrStatusBytes)
#include "tst_vqrstatusbytes.moc"
