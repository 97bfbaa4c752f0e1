/*
 * Checks conversions between enum values and their display texts in both directions. Two tables
 * pair a conversion result with what is expected, and a short test function compares each row. The
 * conversions run while the tables are built, with no translator installed by these tests, so the
 * rows hold source texts. The last test installs a translator, shows which texts and which parses
 * follow it, and removes it again.
 */
#include "ZkVqrEnumStrings.h"

#include <QTranslator>
#include <QtTest>

using namespace Zk;

class tst_VqrEnumStrings : public QObject
{
    Q_OBJECT
private slots:
    void textOfEachValue_data();
    void textOfEachValue();
    void textsParseBackToValues_data();
    void textsParseBackToValues();
    void textsAreLookedUpUnderClassAndComment();
};

void tst_VqrEnumStrings::textOfEachValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("class: none") << EquipmentClassString::get(EquipmentClassNone) << " - ";
    QTest::newRow("class: I") << EquipmentClassString::get(EquipmentClassI) << "Class I";
    QTest::newRow("class: II") << EquipmentClassString::get(EquipmentClassII) << "Class II";
    // A number cast to the enum stands for a value without a text of its own. The fallback differs
    // by class: "?" here and for AC/DC, but "Error" for patient connection, test type, status and
    // mode.
    QTest::newRow("class: 3") << EquipmentClassString::get(EquipmentClass(3)) << "?";

    QTest::newRow("polarity: reversed") << MainsPolarityString::get(MainsPolarityReversed) << "Reversed";
    QTest::newRow("polarity: none") << MainsPolarityString::get(NoTestConditions) << "Normal";
    // The whole value is matched, not a single bit: 3 combines reversed polarity with a fault and
    // gives the same text as no condition at all.
    QTest::newRow("polarity: reversed with a fault") << MainsPolarityString::get(TestConditions(3)) << "Normal";

    QTest::newRow("fault: earth") << SingleFaultConditionString::get(SingleFaultEarthOpenCircuit) << "Earth O/C";
    QTest::newRow("fault: source") << SingleFaultConditionString::get(SingleFaultSourceReversed) << "Source Reversed";
    QTest::newRow("fault: neutral") << SingleFaultConditionString::get(SingleFaultNeutralOpenCircuit) << "Neutral O/C";
    // Here too a combination is not taken apart: 5 holds the earth fault and reversed polarity,
    // and gives the same text as a value without a fault.
    QTest::newRow("fault: earth with polarity reversed") << SingleFaultConditionString::get(TestConditions(5)) << " - ";
    QTest::newRow("fault: polarity only") << SingleFaultConditionString::get(MainsPolarityReversed) << " - ";

    QTest::newRow("AC/DC: combined") << ResultACDCString::get(ResultACDCCombined) << "AC/DC combined";
    QTest::newRow("AC/DC: AC") << ResultACDCString::get(ResultAC) << "AC";
    QTest::newRow("AC/DC: DC") << ResultACDCString::get(ResultDC) << "DC";
    QTest::newRow("AC/DC: 3") << ResultACDCString::get(ResultACDC(3)) << "?";

    // The flag chooses between the short form "B" and the long form "Type B".
    QTest::newRow("patient: B short") << PatientConnectionTypeString::get(PatientConnectionTypeB, true) << "B";
    QTest::newRow("patient: B long") << PatientConnectionTypeString::get(PatientConnectionTypeB, false) << "Type B";
    QTest::newRow("patient: BF short") << PatientConnectionTypeString::get(PatientConnectionTypeBF, true) << "BF";
    QTest::newRow("patient: CF long") << PatientConnectionTypeString::get(PatientConnectionTypeCF, false) << "Type CF";
    // The fallback has no short or long form: "Error" comes back with the flag true here and false
    // in the next row.
    QTest::newRow("patient: none") << PatientConnectionTypeString::get(NoPatientConnection, true) << "Error";
    QTest::newRow("patient: 4 long") << PatientConnectionTypeString::get(PatientConnectionType(4), false) << "Error";

    QTest::newRow("type: visual") << TestTypeString::get(TestTypeVisualOnly) << "Visual Only";
    QTest::newRow("type: full") << TestTypeString::get(TestTypeFullTest) << "Full test";
    QTest::newRow("type: unknown") << TestTypeString::get(TestTypeUnknown) << "Unknown";
    QTest::newRow("type: 0") << TestTypeString::get(TestType(0)) << "Error";

    QTest::newRow("status: deleted") << StatusString::get(StatusDeleted) << "Deleted";
    QTest::newRow("status: pass") << StatusString::get(StatusPass) << "Pass";
    QTest::newRow("status: fail") << StatusString::get(StatusFail) << "Fail";
    QTest::newRow("status: info") << StatusString::get(StatusInfo) << "Info";
    QTest::newRow("status: alert") << StatusString::get(StatusAlert) << "Alert";
    QTest::newRow("status: uploaded") << StatusString::get(StatusUploaded) << "Uploaded";
    // StatusNone is a known value whose text is empty, so it can be told from an unknown value
    // such as 3, which gives "Error".
    QTest::newRow("status: none") << StatusString::get(StatusNone) << "";
    QTest::newRow("status: 3") << StatusString::get(Status(3)) << "Error";

    QTest::newRow("mode: manual") << TestModeString::get(TestModeManual) << "Manual";
    QTest::newRow("mode: semi") << TestModeString::get(TestModeSemiAutomatic) << "Semi-automatic";
    QTest::newRow("mode: automatic") << TestModeString::get(TestModeAutomatic) << "Automatic";
    QTest::newRow("mode: -1") << TestModeString::get(TestMode(-1)) << "Error";

    QTest::newRow("instrument: unknown") << InstrumentTypeString::get(InstrumentUnknown) << "";
    QTest::newRow("instrument: 1") << InstrumentTypeString::get(InstrumentSafetyTester) << "Zelvo 410/74018";
    // Values 1 and 2 share one text. Parsing that text gives 1, so value 2 does not survive a trip
    // through its display text.
    QTest::newRow("instrument: 2 shown as 1")
        << InstrumentTypeString::get(InstrumentSafetyTester74018) << "Zelvo 410/74018";
    QTest::newRow("instrument: 4") << InstrumentTypeString::get(InstrumentBloodPressureSimulator) << "Zelvo KA-DeX";
    QTest::newRow("instrument: 8") << InstrumentTypeString::get(InstrumentSpO2Simulator) << "Zelvo MO-RuN";
    QTest::newRow("instrument: 16") << InstrumentTypeString::get(InstrumentMultiParameterSimulator) << "Zelvo PEM-RaK";
    QTest::newRow("instrument: 32") << InstrumentTypeString::get(InstrumentVxd218) << "Zelvo VXD-218";
    // 61 is 1 + 4 + 8 + 16 + 32, several instruments at once. Only single instruments have a name,
    // so the sum gives "?", while InstrumentUnknown gives an empty text.
    QTest::newRow("instrument: mask 61") << InstrumentTypeString::get(InstrumentType(61)) << "?";
}

void tst_VqrEnumStrings::textOfEachValue()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void tst_VqrEnumStrings::textsParseBackToValues_data()
{
    // Both columns are int so that one table can hold results of two different enum types.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    // The explicit QString selects the get() overload that parses a text instead of the one that
    // takes an enum value.
    QTest::newRow("instrument: 410/74018") << int(InstrumentTypeString::get(QString("Zelvo 410/74018"))) << 1;
    QTest::newRow("instrument: 410") << int(InstrumentTypeString::get(QString("Zelvo 410"))) << 1;
    QTest::newRow("instrument: 410 without blank") << int(InstrumentTypeString::get(QString("Zelvo410"))) << 1;
    // "74018" alone gives 2, although the combined name "410/74018" gives 1.
    QTest::newRow("instrument: 74018") << int(InstrumentTypeString::get(QString("Zelvo 74018"))) << 2;
    QTest::newRow("instrument: PEM-RaK") << int(InstrumentTypeString::get(QString("Zelvo PEM-RaK"))) << 16;
    QTest::newRow("instrument: KA-DeX") << int(InstrumentTypeString::get(QString("Zelvo KA-DeX"))) << 4;
    QTest::newRow("instrument: MO-RuN") << int(InstrumentTypeString::get(QString("Zelvo MO-RuN"))) << 8;
    QTest::newRow("instrument: VXD-218") << int(InstrumentTypeString::get(QString("Zelvo VXD-218"))) << 32;
    // Matching is exact: a different case or a trailing blank gives 0, the same result as an empty
    // text.
    QTest::newRow("instrument: case differs") << int(InstrumentTypeString::get(QString("zelvo VXD-218"))) << 0;
    QTest::newRow("instrument: trailing blank") << int(InstrumentTypeString::get(QString("Zelvo 410 "))) << 0;
    QTest::newRow("instrument: empty") << int(InstrumentTypeString::get(QString())) << 0;

    QTest::newRow("patient: B") << int(PatientConnectionTypeString::get(QString("B"))) << 1;
    // The long form is accepted as well as the short one, so either output of the enum overload
    // can be parsed.
    QTest::newRow("patient: Type BF") << int(PatientConnectionTypeString::get(QString("Type BF"))) << 2;
    QTest::newRow("patient: CF") << int(PatientConnectionTypeString::get(QString("CF"))) << 3;
    // The fallback text is not a name of its own and parses to 0 like other unmatched texts.
    QTest::newRow("patient: Error") << int(PatientConnectionTypeString::get(QString("Error"))) << 0;
    QTest::newRow("patient: lower case") << int(PatientConnectionTypeString::get(QString("type b"))) << 0;
}

void tst_VqrEnumStrings::textsParseBackToValues()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(value, expected);
}

void tst_VqrEnumStrings::textsAreLookedUpUnderClassAndComment()
{
    QTranslator translator;
    // The second argument puts the file name into the failure message if loading fails.
    QVERIFY2(translator.load(VXD_RECORDS_TEST_QM), VXD_RECORDS_TEST_QM);
    QVERIFY(QCoreApplication::installTranslator(&translator));

    QCOMPARE(StatusString::get(StatusPass), QString("Bestanden"));
    QCOMPARE(PatientConnectionTypeString::get(PatientConnectionTypeBF, false), QString("Typ BF"));
    // Fallback texts go through translation too: an unlisted mode reads "Fehler" here, where the
    // table expects "Error".
    QCOMPARE(TestModeString::get(TestMode(7)), QString("Fehler"));
    // Same source text and comment, other class: its own context.
    QCOMPARE(StatusString::get(Status(3)), QString("Error"));
    QCOMPARE(TestTypeString::get(TestType(0)), QString("Error"));
    // Parsing compares with the translated patient texts, but with the
    // untranslated instrument names.
    QCOMPARE(PatientConnectionTypeString::get(QString("Typ BF")), PatientConnectionTypeBF);
    // While the translator is installed the source text no longer matches, so a patient text
    // written under one language may not parse under another.
    QCOMPARE(PatientConnectionTypeString::get(QString("Type BF")), NoPatientConnection);
    QCOMPARE(InstrumentTypeString::get(InstrumentVxd218), QString("Zelvo VXD-218 (de)"));
    // The name shown to the user does not parse back here. A text meant to be read again must hold
    // the untranslated name, as in the next check.
    QCOMPARE(InstrumentTypeString::get(QString("Zelvo VXD-218 (de)")), InstrumentUnknown);
    QCOMPARE(InstrumentTypeString::get(QString("Zelvo VXD-218")), InstrumentVxd218);

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    // The text is looked up at each call, so the same value returns to its source text once the
    // translator is gone.
    QCOMPARE(StatusString::get(StatusPass), QString("Pass"));
}

// This macro creates the QCoreApplication that installTranslator() needs.
QTEST_GUILESS_MAIN(tst_VqrEnumStrings)
#include "tst_vqrenumstrings.moc"
