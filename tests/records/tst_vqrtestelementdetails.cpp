/*
 * Checks a single shared table that describes test elements by a one-byte id, along with the name
 * lookup and the class mask that go with it. Sample rows compare whole entries, and scans over ids
 * 0 to 255 prove which ids have an entry and which belong to this instrument. getDetails answers
 * an id without an entry with a null pointer, while the name lookup answers it with an empty
 * string. The expected values are written out here, so a change to the table has to be made in
 * both places.
 */
#include "VqrTestElementId.h"
#include "ZkInstrumentType.h"
#include "ZkVqrEnumStrings.h"
#include "ZkVqrTestElementDetails.h"

#include <QtTest>

using Details = Zk::VqrTestElementDetails::Details;

class tst_VqrTestElementDetails : public QObject
{
    Q_OBJECT
private slots:
    void entryOfEachKind_data();
    void entryOfEachKind();
    void tableHoldsExactlyTheKnownIds();
    void onlyThisInstrumentsIdsCarryItsBit();
    void idsOfOneTestKindShareTheirName();
    void getInstanceBuildsOneTable();
    void testResultIdNameIsEmptyWithoutEntry_data();
    void testResultIdNameIsEmptyWithoutEntry();
    void supportedClassesAreReplacedAsBits_data();
    void supportedClassesAreReplacedAsBits();
};

void tst_VqrTestElementDetails::entryOfEachKind_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("instruments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("classes");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    // These are the Greek capital omega and the micro sign. The ohm sign U+2126 and the Greek mu
    // U+03BC look the same but would compare unequal.
    QString const ohm = QString(QChar(0x03A9));
    QString const megaOhm = QString("M") + QChar(0x03A9);
    QString const microAmp = QString(QChar(0x00B5)) + "A";

    QTest::newRow("this instrument: REM test") << 224 << "REM Test"
                                               << "" << 32 << 0 << 1 << 7 << 0 << 0;
    QTest::newRow("this instrument: peak-to-peak current") << 243 << "External Load Current Test"
                                                           << "" << 32 << 0 << 1 << 7 << 0 << 0;
    // 61 is 32 + 16 + 8 + 4 + 1, so of the six lowest bits only 2 is missing.
    QTest::newRow("user test: every instrument but one") << 253 << "User Test"
                                                         << "" << 61 << 0 << 1 << 7 << 4 << 4;
    QTest::newRow("safety tester: earth bond in ohms") << 17 << "Earth Bond" << ohm << 1 << 1 << 1 << 2 << 4 << 3;
    QTest::newRow("insulation in megaohms")
        << 47 << "Insulation Applied Parts Mains 500V" << megaOhm << 1 << 2 << 1 << 6 << 4 << 2;
    QTest::newRow("leakage in microamperes")
        << 85 << "Patient Leakage (AS / NZS 3200)" << microAmp << 1 << 3 << 1 << 6 << 4 << 0;
    QTest::newRow("no instrument runs it, flag 0") << 144 << "Load Test"
                                                   << "kVA" << 0 << 0 << 0 << 6 << 4 << 2;
    // The one row that names no flag gets the entry's default, 0.
    QTest::newRow("flag left unset: defined 0")
        << 49 << "Earth Leakage (NFPA99)" << microAmp << 0 << 3 << 0 << 2 << 4 << 0;
    // 20 is 16 + 4, one bit for each of the two; the next row has 16 alone.
    QTest::newRow("two simulators") << 190 << "NIBP Static Pressure Test"
                                    << "" << 20 << 0 << 1 << 7 << 0 << 0;
    QTest::newRow("multi-parameter simulator") << 187 << "SP02 Test Settings"
                                               << "" << 16 << 0 << 1 << 7 << 0 << 0;
}

void tst_VqrTestElementDetails::entryOfEachKind()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(int, instruments);
    QFETCH(int, kind);
    QFETCH(int, flag);
    QFETCH(int, classes);
    QFETCH(int, first);
    QFETCH(int, second);

    Details const *d = Zk::VqrTestElementDetails::getInstance()->getDetails(uchar(id));
    // A failed QVERIFY returns from the test, so the entry is dereferenced only when there is one.
    QVERIFY(d);
    QCOMPARE(int(d->id), id);
    QCOMPARE(d->name, name);
    QCOMPARE(d->unit, unit);
    QCOMPARE(d->supportedInstruments, instruments);
    QCOMPARE(d->measurementKind, kind);
    QCOMPARE(int(d->flag), flag);
    QCOMPARE(int(d->supportedClasses.supportedClasses()), classes);
    QCOMPARE(d->firstNumber, first);
    QCOMPARE(d->secondNumber, second);
}

void tst_VqrTestElementDetails::tableHoldsExactlyTheKnownIds()
{
    // In ascending order, as the scan below collects the ids in that order and QCOMPARE on lists
    // is sensitive to it.
    QList<int> const expected { 1,   17,  18,  21,  32,  33,  34,  35,  46,  47,  48,  49,  50,  51,
                                64,  66,  67,  69,  70,  71,  72,  80,  81,  83,  84,  85,  96,  98,
                                99,  100, 112, 113, 114, 115, 144, 145, 146, 147, 148, 149, 176, 177,
                                178, 179, 180, 181, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192,
                                193, 224, 225, 226, 227, 228, 238, 239, 240, 241, 242, 243, 253 };
    QCOMPARE(expected.size(), 69);

    QList<int> present;
    Zk::VqrTestElementDetails const *table = Zk::VqrTestElementDetails::getInstance();
    // The counter is an int because a uchar never exceeds 255 and the loop would not end.
    for (int id = 0; id <= 255; ++id) {
        Details const *d = table->getDetails(uchar(id));
        if (!d)
            continue;
        present << id;
        // An entry filed under one id but carrying another is caught here, which the list
        // comparison alone would miss.
        QCOMPARE(int(d->id), id);
        QVERIFY2(!d->name.isEmpty(), qPrintable(QString::number(id)));
        QVERIFY2(d->flag <= 1, qPrintable(QString::number(id)));
    }
    // Fails for a missing id as well as for an extra one, so a new table entry also needs its id
    // in the expected list and the count.
    QCOMPARE(present, expected);
    // Elements that other instruments store but the table does not name.
    QVERIFY(!table->getDetails(VqrIdAppliedPartLeakageUnlisted));
    QVERIFY(!table->getDetails(VqrIdEcgStartSimulation));
}

void tst_VqrTestElementDetails::onlyThisInstrumentsIdsCarryItsBit()
{
    // 253 is shared with other instruments but carries this one's bit as well, so it belongs here.
    QList<int> const own { 224, 225, 226, 227, 228, 238, 239, 240, 241, 242, 243, 253 };
    QList<int> runnable;
    Zk::VqrTestElementDetails const *table = Zk::VqrTestElementDetails::getInstance();
    for (int id = 0; id <= 255; ++id) {
        Details const *d = table->getDetails(uchar(id));
        // The mask is tested by bit, not for equality: 61 of id 253 contains 32 and passes, while
        // 20 of id 190 does not.
        if (d && (d->supportedInstruments & Zk::InstrumentVxd218))
            runnable << id;
    }
    QCOMPARE(runnable, own);
}

void tst_VqrTestElementDetails::idsOfOneTestKindShareTheirName()
{
    Zk::VqrTestElementDetails const *table = Zk::VqrTestElementDetails::getInstance();
    // A name is not a key: two ids may share it, so only the id tells their entries apart.
    QCOMPARE(table->getDetails(VqrIdContPowerTest)->name, QString("Continuous Power Test"));
    QCOMPARE(table->getDetails(VqrIdContPowerTestP2P)->name, QString("Continuous Power Test"));
    QCOMPARE(table->getDetails(VqrIdLiveVoltage)->name, QString("Live Voltage"));
    QCOMPARE(table->getDetails(VqrIdLiveVoltageAlternative)->name, QString("Live Voltage"));
    // Same name, other columns kept apart.
    QCOMPARE(table->getDetails(VqrIdLiveVoltage)->secondNumber, 0);
    QCOMPARE(table->getDetails(VqrIdLiveVoltageAlternative)->secondNumber, 2);
}

void tst_VqrTestElementDetails::getInstanceBuildsOneTable()
{
    Zk::VqrTestElementDetails *table = Zk::VqrTestElementDetails::getInstance();
    // Pointers are compared, not contents: a second table with equal entries would fail, and so
    // would a lookup that returned a fresh copy each time.
    QCOMPARE(Zk::VqrTestElementDetails::getInstance(), table);
    QCOMPARE(table->getDetails(VqrIdRemTest), table->getDetails(VqrIdRemTest));
    // The qualified name comes from the class's own meta-object; without Q_OBJECT in the class,
    // its base's name would appear here.
    QCOMPARE(table->metaObject()->className(), "Zk::VqrTestElementDetails");
}

void tst_VqrTestElementDetails::testResultIdNameIsEmptyWithoutEntry_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("this instrument's id") << 225 << "HF Leakage Test";
    QTest::newRow("another instrument's id") << 99 << "Mains Contact Current (AS/NZS 3551)";
    QTest::newRow("element without entry") << 82 << "";
    QTest::newRow("unknown id") << 0 << "";
    QTest::newRow("end of the result list") << 255 << "";
    // 480 is 256 + 224, so a plain cast to a byte would yield 224 and the name REM Test. The range
    // has to be checked before the id is narrowed.
    QTest::newRow("beyond a byte: not folded onto 224") << 480 << "";
    // -32 also becomes 224 when cast to a byte, so the lower bound needs the same check.
    QTest::newRow("negative") << -32 << "";
}

void tst_VqrTestElementDetails::testResultIdNameIsEmptyWithoutEntry()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(Zk::TestResultIdString::get(id), name);
}

void tst_VqrTestElementDetails::supportedClassesAreReplacedAsBits_data()
{
    QTest::addColumn<bool>("noClass");
    QTest::addColumn<bool>("classI");
    QTest::addColumn<bool>("classII");
    QTest::addColumn<int>("mask");

    QTest::newRow("every class") << true << true << true << 7;
    QTest::newRow("Class I and II") << false << true << true << 6;
    QTest::newRow("Class I only") << false << true << false << 2;
    QTest::newRow("no class only") << true << false << false << 1;
    QTest::newRow("Class II only") << false << false << true << 4;
    QTest::newRow("none") << false << false << false << 0;
}

void tst_VqrTestElementDetails::supportedClassesAreReplacedAsBits()
{
    QFETCH(bool, noClass);
    QFETCH(bool, classI);
    QFETCH(bool, classII);
    QFETCH(int, mask);

    Zk::EquipmentClassSupported classes;
    QCOMPARE(int(classes.supportedClasses()), 0);
    classes.setSupportedClasses(!noClass, !classI, !classII);
    classes.setSupportedClasses(noClass, classI, classII);
    QCOMPARE(int(classes.supportedClasses()), mask);
}

QTEST_GUILESS_MAIN(tst_VqrTestElementDetails)
#include "tst_vqrtestelementdetails.moc"
