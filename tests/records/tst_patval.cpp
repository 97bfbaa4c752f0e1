/*
 * Checks Zk::Patval, which stores a float as a 16-bit word: the top two bits give the number of
 * decimals, the lower 14 the value scaled by that power of ten. One table drives packing, reading
 * back and the stream form together. Raw words are tested separately, because setData() can hold
 * magnitudes that packing does not produce. The last tests cover zero words and a stream that ends
 * early.
 */
#include "ZkPatval.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Packing of readings into 16 bits with the decimals chosen by the decade.
class tst_Patval : public QObject
{
    Q_OBJECT
private slots:
    void packsByDecade_data();
    void packsByDecade();
    void anyStoredWordDecodes_data();
    void anyStoredWordDecodes();
    void defaultAndZeroWordsOnTheStream();
    void shortStreamReadsZero();
};

void tst_Patval::packsByDecade_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("word");
    QTest::addColumn<float>("readBack");
    QTest::addColumn<QString>("warning");

    const QString none;
    const QString below = QStringLiteral("Warning - Patval <0. Setting to 0");
    const QString above = QStringLiteral("Warning - Patval >15500.0 Setting to 15500.0");

    // Three decimals below 10.
    QTest::newRow("0.0") << 0.0f << 0xC000 << 0.0f << none;
    QTest::newRow("0.0004 rounds down") << 0.0004f << 0xC000 << 0.0f << none;
    QTest::newRow("0.0005 rounds up") << 0.0005f << 0xC001 << 0.001f << none;
    QTest::newRow("0.001") << 0.001f << 0xC001 << 0.001f << none;
    // 0.2 * 1000 = 200 = 0xC8, with 3 in the top two bits: 0xC000 + 0xC8.
    QTest::newRow("0.2") << 0.2f << 0xC0C8 << 0.2f << none;
    QTest::newRow("9.999 top of thousandths") << 9.999f << 0xE70F << 9.999f << none;
    // The decade is chosen before rounding: 9.9996 is below 10, keeps three decimals and rounds to
    // 10000 = 0x2710, which still fits in 14 bits.
    QTest::newRow("9.9996 reaches 10000 thousandths") << 9.9996f << 0xE710 << 10.0f << none;
    // Two decimals from 10.
    QTest::newRow("10.0") << 10.0f << 0x83E8 << 10.0f << none;
    QTest::newRow("99.99 top of hundredths") << 99.99f << 0xA70F << 99.99f << none;
    // One decimal from 100.
    QTest::newRow("100.0") << 100.0f << 0x43E8 << 100.0f << none;
    // 1502.5 tenths round up to 1503 = 0x5DF, so the value reads back as 150.3.
    QTest::newRow("150.25") << 150.25f << 0x45DF << 150.3f << none;
    QTest::newRow("999.9 top of tenths") << 999.9f << 0x670F << 999.9f << none;
    QTest::newRow("999.96 reaches 10000 tenths") << 999.96f << 0x6710 << 1000.0f << none;
    // Whole numbers from 1000.
    QTest::newRow("1000.0") << 1000.0f << 0x03E8 << 1000.0f << none;
    // Above 15499 but not above the limit, so rounding reaches 15500 without a warning.
    QTest::newRow("15499.6 rounds to the top") << 15499.6f << 0x3C8C << 15500.0f << none;
    QTest::newRow("15500.0 without warning") << 15500.0f << 0x3C8C << 15500.0f << none;
    // Clamped.
    QTest::newRow("20000 clamps") << 20000.0f << 0x3C8C << 15500.0f << above;
    QTest::newRow("+inf clamps") << std::numeric_limits<float>::infinity() << 0x3C8C << 15500.0f << above;
    QTest::newRow("-3.0 clamps") << -3.0f << 0xC000 << 0.0f << below;
    QTest::newRow("-inf clamps") << -std::numeric_limits<float>::infinity() << 0xC000 << 0.0f << below;
    QTest::newRow("-0.0 is not below zero") << -0.0f << 0xC000 << 0.0f << none;
    // NaN compares false with both limits, so it has a case and a warning of its own.
    QTest::newRow("NaN is stored as 0") << std::numeric_limits<float>::quiet_NaN() << 0xC000 << 0.0f
                                        << QStringLiteral("Warning - Patval NaN. Setting to 0");
}

void tst_Patval::packsByDecade()
{
    QFETCH(float, value);
    QFETCH(int, word);
    QFETCH(float, readBack);
    QFETCH(QString, warning);

    // The constructor prints the warning, so it must be expected before packed is built.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, warning.toLatin1().constData());
    const Zk::Patval packed(value);
    QCOMPARE(int(packed.getData()), word);
    QCOMPARE(packed.getPrecision(), word >> 14);
    QCOMPARE(float(packed), readBack);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << packed;
    // The low byte comes first: 0x45DF is stored as DF 45.
    QCOMPARE(bytes, QByteArray(1, char(word & 0xFF)) + QByteArray(1, char(word >> 8)));

    Zk::Patval read;
    QDataStream in(bytes);
    // A new stream starts big-endian, so the order must be set for reading as well.
    in.setByteOrder(QDataStream::LittleEndian);
    in >> read;
    QCOMPARE(int(read.getData()), word);
}

void tst_Patval::anyStoredWordDecodes_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<float>("value");
    QTest::newRow("0x0000") << 0x0000 << 0.0f;
    QTest::newRow("whole magnitude above 15500 kept") << 0x3FFF << 16383.0f;
    // 0x7FFF has 1 in the top bits and 16383 below them: 16383 / 10 = 1638.3.
    QTest::newRow("tenths above 10000") << 0x7FFF << 1638.3f;
    QTest::newRow("hundredths above 10000") << 0xBFFF << 163.83f;
    QTest::newRow("thousandths above 10000") << 0xFFFF << 16.383f;
}

void tst_Patval::anyStoredWordDecodes()
{
    QFETCH(int, word);
    QFETCH(float, value);
    Zk::Patval stored;
    // Takes the word as it is, without the clamping to 15500 that the constructor applies.
    stored.setData(quint16(word));
    QCOMPARE(float(stored), value);
    QVERIFY(std::isfinite(float(stored)));
}

void tst_Patval::defaultAndZeroWordsOnTheStream()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Two different words mean zero: the default is 0x0000, with no decimals, while a packed 0.0
    // is 0xC000, with three.
    out << Zk::Patval() << Zk::Patval(0.0f);
    out.setByteOrder(QDataStream::BigEndian);
    out << Zk::Patval(0.0f);
    QCOMPARE(bytes, QByteArray::fromHex("00 00 00 C0 C0 00"));
    QCOMPARE(float(Zk::Patval()), 0.0f);
}

void tst_Patval::shortStreamReadsZero()
{
    QDataStream in(QByteArray::fromHex("C8"));
    // Starts from a nonzero value, so the check shows that the failed read overwrites it with 0
    // rather than leaving 5.0 in place.
    Zk::Patval value(5.0f);
    in >> value;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(value.getData(), quint16(0));
}

QTEST_GUILESS_MAIN(tst_Patval)
#include "tst_patval.moc"
