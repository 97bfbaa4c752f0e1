/*
 * Builds a result record, writes it to a test root, opens it again and compares the CSV text
 * exported from it with fixed expected text. The builder functions make result elements with known
 * readings; storeResult turns them and a list of steps into the record file and opens it in
 * m_results, and exportText then returns the CSV. A test must therefore call storeResult before it
 * exports. The stored sequence ends up in m_sequences, which is made anew for each test row, as is
 * m_results, so no row sees the data of another.
 */
#include "Backend.h"
#include "TestResultManager.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrStatusBytes.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceElements.h"

#include <QDataStream>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QtTest>

#include <memory>

using namespace Zk;

namespace {

// A reader of RFC 4180 text: quoted fields may hold commas, doubled quotes
// and line breaks; records end with a line feed.
QList<QStringList> parseCsv(const QString &text, bool *ok)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Stays true from the opening quote to the next comma or line feed, so text or a second quote
    // after the closing quote clears ok. Malformed text does not stop the parse; only ok tells of
    // it.
    bool wasQuoted = false;
    *ok = true;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one quote character: "a""b" gives a"b. The second one
                // is skipped here, or it would be taken for the closing quote.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote opens a field only at its start.
            if (!field.isEmpty() || wasQuoted)
                *ok = false;
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\n')) {
            // The last field has no comma after it, so it is added here. An empty line therefore
            // gives a record of one empty field, not an empty record.
            record << field;
            records << record;
            record.clear();
            field.clear();
            wasQuoted = false;
        } else {
            if (wasQuoted)
                *ok = false;
            field += c;
        }
    }
    // Text left over means an open quote or a last record without its line feed; that record is
    // not returned.
    if (quoted || !field.isEmpty() || !record.isEmpty())
        *ok = false;
    return records;
}

// Writes the whole status byte. The expected rows show 1 as Pass, 2 as Fail and 3 as Skipped.
void setStatus(VqrTestResultElement *element, quint8 status)
{
    *element->statusByte() = VqrResultStatusByte(status);
}

VqrTestResultElementContPowerTestP2P *contP2P(quint8 status)
{
    // The static_cast is not checked at run time, so the id given to the factory must belong to
    // the class named in the cast. The same holds for the builders below.
    auto *e = static_cast<VqrTestResultElementContPowerTestP2P *>(
        VqrTestResultFactory::createElement(VqrIdContPowerTestP2P));
    e->EsuPowerSetting = 100;
    e->LoadResistance = 200;
    e->WattResult = 99;
    e->mARmsResult = 703;
    e->RmsVoltsResult = 140;
    // The readings cover the number formats: a negative fraction, a whole float that must print as
    // 421 without a decimal point, and 1.414, which a float holds only approximately.
    e->PeakVoltsResult = -210.5f;
    e->Peak2PeakVoltsResult = 421.0f;
    e->CFResult = 1.414f;
    setStatus(e, status);
    return e;
}

VqrTestResultElement *graphPoint(quint16 load, quint8 count)
{
    auto *e = static_cast<VqrTestResultElementGraphPowerTestP2P *>(
        VqrTestResultFactory::createElement(VqrIdGraphPowerTestP2P));
    e->EsuPowerSetting = 50;
    e->LoadResistance = load;
    e->WattResult = 48;
    e->mARmsResult = 400;
    e->RmsVoltsResult = 120;
    e->PeakVoltsResult = 170.0f;
    e->Peak2PeakVoltsResult = 340.0f;
    e->CFResult = 1.25f;
    // Each point of a graph carries the number of points in that graph, so a graph of three is
    // built from three elements that all have 3 here.
    e->u8NumResults = count;
    setStatus(e, 1);
    return e;
}

VqrTestResultElement *remResult()
{
    auto *e = static_cast<VqrTestResultElementESAREMTest *>(VqrTestResultFactory::createElement(VqrIdRemTest));
    e->UpResult = 120;
    e->DownResult = 5;
    setStatus(e, 1);
    return e;
}

VqrTestResultElement *userResult(const QString &name, float result, const QString &unit, quint8 status)
{
    auto *e = static_cast<VqrTestResultElementUserTest *>(VqrTestResultFactory::createElement(VqrIdUserTest));
    e->TestName = name;
    e->TestUnits = unit;
    e->Result = result;
    setStatus(e, status);
    return e;
}

VqrTestResultElement *skipped(quint8 id)
{
    VqrTestResultElement *e = VqrTestResultFactory::createElement(id);
    setStatus(e, 3);
    return e;
}

// A sequence step to build. By the expected rows, cutCoag 0 is CUT and 1 is COAG, and monoBipolar
// 0 is MONOPOLAR and 1 is BIPOLAR. Both matter only for continuous and graph steps; storeResult
// ignores them for others.
struct Step
{
    quint8 id;
    int cutCoag = 0;
    int monoBipolar = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<VqrTestResultElement *>)
Q_DECLARE_METATYPE(QList<Step>)

// The CSV export of one stored result: its rows by element, the settings
// words of the matching sequence steps, quoting, and a failing stream.
class tst_CsvExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullBlockMatchesItsGolden_data();
    void fullBlockMatchesItsGolden();
    void summaryIsFiveLines();
    void anotherLocaleChangesNoColumn();
    void textsWithCommasQuotesAndLineBreaksSurviveACsvReader();
    void graphWithNoPointCountDoesNotHoldTheStep();
    void failingStreamIsReported();

private:
    // Stores a result of the elements and a stored sequence of the steps,
    // and opens it as the current result.
    void storeResult(const QList<VqrTestResultElement *> &elements, const QList<Step> &steps,
                     const QString &asset = QStringLiteral("ESU-17"), Status overall = StatusPass);
    QString exportText(bool full);

    std::unique_ptr<TestRoot> m_root;
    // Declared before m_results, which is given a pointer to it, so that it is destroyed after it.
    std::unique_ptr<TestSequenceManager> m_sequences;
    std::unique_ptr<TestResultManager> m_results;
};

void tst_CsvExport::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->startPeers());
    QVERIFY(Backend::instance());
}

void tst_CsvExport::init()
{
    QLocale::setDefault(QLocale::c());
    m_sequences = std::make_unique<TestSequenceManager>();
    m_results = std::make_unique<TestResultManager>(nullptr, m_sequences.get());
}

void tst_CsvExport::cleanup()
{
    // The results manager goes first because it was given a pointer to the sequence manager.
    // Cleanup also runs after a failed check, so a locale set by a test does not reach the next
    // one.
    m_results.reset();
    m_sequences.reset();
    QLocale::setDefault(QLocale::c());
}

void tst_CsvExport::storeResult(const QList<VqrTestResultElement *> &elements, const QList<Step> &steps,
                                const QString &asset, Status overall)
{
    // A separate manager builds the sequence, so m_sequences can get it only by way of the stored
    // record.
    TestSequenceManager builder;
    for (const Step &step : steps) {
        // Inserting at the current size appends, which makes the new element the one at size minus
        // one.
        builder.insertTestElement(step.id, builder.getCurrentTestSequenceSize());
        VqrTestSequenceElement *made = builder.getTestElementPtr(builder.getCurrentTestSequenceSize() - 1);
        QVERIFY(made);
        // The class of the built element decides where the settings go. REM, user and HF leakage
        // steps match neither cast and keep what the manager gave them.
        if (auto *cont = dynamic_cast<VqrTestSequenceElementESAContTest *>(made)) {
            cont->cutCoag = step.cutCoag;
            cont->monoBipolar = step.monoBipolar;
        } else if (auto *graph = dynamic_cast<VqrTestSequenceElementESAGraphTest *>(made)) {
            graph->cutCoag = step.cutCoag;
            graph->monoBipolar = step.monoBipolar;
        }
    }
    TestResultManager collector(nullptr, &builder);
    for (VqrTestResultElement *element : elements) {
        collector.setCurrentTestResult(element);
        collector.storeCurrentTestResult();
    }
    VqrMedicalApplianceResult record = collector.currentApplianceResult();
    record.applianceName = asset;
    record.testSequenceName = QStringLiteral("Yearly check");
    // A one-digit day and hour show the padding: the export writes the day as 5 but the hour as
    // 09.
    record.testDate = QDateTime(QDate(2026, 3, 5), QTime(9, 7, 30));
    record.overallResult = overall;
    builder.copyTestDataIntoByteArray(record.testSequenceData);
    collector.copyTestDataIntoByteArray(record.testResultsData);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, so the order must be set before the
    // record is streamed.
    out.setByteOrder(QDataStream::LittleEndian);
    out << record;
    QVERIFY(m_root->root()->writeFile(QStringLiteral("/mnt/data/testResults/exported"), bytes));
    QVERIFY(m_results->openApplianceResult(QStringLiteral("exported")));
}

QString tst_CsvExport::exportText(bool full)
{
    QString text;
    QTextStream stream(&text);
    // The marker equals no expected text, so a failed export shows up in the comparison.
    if (!m_results->sendCurrentApplianceCSVToStream(stream, full))
        return QStringLiteral("<stream failed>");
    return text;
}

// The lines that open both the full and the summary block. They hold the date and sequence name
// set in storeResult and its default asset, so a change there must be made here too.
static const char head[] = "Tested on,Thu Mar 5 09:07:30 2026\nAsset ID,ESU-17\nTest Sequence,Yearly check\n";

void tst_CsvExport::fullBlockMatchesItsGolden_data()
{
    QTest::addColumn<QList<VqrTestResultElement *>>("elements");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("overall");
    QTest::addColumn<QString>("rows");

    QTest::newRow("continuous P2P with its step")
        << QList<VqrTestResultElement *> { contP2P(1) } << QList<Step> { { VqrIdContPowerTestP2P, 0, 1 } } << 1
        << "Continuous Power Test,100,W,200,ohms,99,W,703,mA,140,V,-210.5,V,421,V,1.414,CUT,BIPOLAR,Pass\n";
    // The first step matches the result, yet one result against two steps gives no settings words
    // at all.
    QTest::newRow("continuous P2P, sequence of another length")
        << QList<VqrTestResultElement *> { contP2P(1) }
        << QList<Step> { { VqrIdContPowerTestP2P, 0, 1 }, { VqrIdRemTest } } << 1
        << "Continuous Power Test,100,W,200,ohms,99,W,703,mA,140,V,-210.5,V,421,V,1.414,Pass\n";
    QTest::newRow("skipped HF leakage") << QList<VqrTestResultElement *> { skipped(VqrIdHfLeakageTest) }
                                        << QList<Step> { { VqrIdHfLeakageTest } } << 1 << "HF Leakage Test,Skipped\n";
    // A missing unit keeps its empty column, so the status stays in the fifth one.
    QTest::newRow("user test without unit")
        << QList<VqrTestResultElement *> { userResult(QStringLiteral("Visual check"), 0.0f, QString(), 2) }
        << QList<Step> { { VqrIdUserTest } } << 1 << "User Test,Visual check,0,,Fail\n";
    // Three points share one step, so four results fit two steps and REM is matched with the
    // second.
    QTest::newRow("graph of three points, then REM")
        << QList<VqrTestResultElement *> { graphPoint(10, 3), graphPoint(20, 3), graphPoint(30, 3), remResult() }
        << QList<Step> { { VqrIdGraphPowerTestP2P, 1, 0 }, { VqrIdRemTest } } << 1
        << "Graph Power Test,50,W,10,ohms,48,W,400,mA,120,V,170,V,340,V,1.25,COAG,MONOPOLAR,Pass\n"
           "Graph Power Test,50,W,20,ohms,48,W,400,mA,120,V,170,V,340,V,1.25,COAG,MONOPOLAR,Pass\n"
           "Graph Power Test,50,W,30,ohms,48,W,400,mA,120,V,170,V,340,V,1.25,COAG,MONOPOLAR,Pass\n"
           "REM Test,120,ohms,5,ohms,Pass\n";
    // The lengths agree here, one result and one step, but the classes differ, so the words are
    // left out.
    QTest::newRow("step of another class gives no words")
        << QList<VqrTestResultElement *> { contP2P(2) } << QList<Step> { { VqrIdUserTest } } << 1
        << "Continuous Power Test,100,W,200,ohms,99,W,703,mA,140,V,-210.5,V,421,V,1.414,Fail\n";
    // An overall value other than 1 is expected as Fail, even though the only element passed.
    QTest::newRow("uploaded overall result")
        << QList<VqrTestResultElement *> { remResult() } << QList<Step> { { VqrIdRemTest } } << 255
        << "REM Test,120,ohms,5,ohms,Pass\n";
}

void tst_CsvExport::fullBlockMatchesItsGolden()
{
    QFETCH(QList<VqrTestResultElement *>, elements);
    QFETCH(QList<Step>, steps);
    QFETCH(int, overall);
    QFETCH(QString, rows);

    // Must be set before the export runs. QtTest also fails the row if the message never comes, so
    // this checks the mismatch report as well.
    if (QByteArray(QTest::currentDataTag()).startsWith("step of another class"))
        QTest::ignoreMessage(QtDebugMsg, "Mismatched VQRTST_VXD218_POWER_CONT_P2P");
    storeResult(elements, steps, QStringLiteral("ESU-17"), Status(overall));
    const QString expected = QLatin1String(head) + QStringLiteral("Zelvo Ost-Varne\n") + rows
        + QStringLiteral("Overall Result,%1\n\n").arg(overall == 1 ? QStringLiteral("Pass") : QStringLiteral("Fail"));
    QCOMPARE(exportText(true), expected);
    // The stored sequence is now the sequence store's current one.
    QCOMPARE(m_sequences->getCurrentTestSequenceSize(), steps.size());
    // first() needs at least one step, which each row of the table has.
    QCOMPARE(m_sequences->getTestElementPtr(0)->id, steps.first().id);
}

void tst_CsvExport::summaryIsFiveLines()
{
    // Both elements pass while the stored overall result is Fail, so the last line must come from
    // the record and not from the elements.
    storeResult({ contP2P(1), remResult() }, { { VqrIdContPowerTestP2P }, { VqrIdRemTest } }, QStringLiteral("ESU-17"),
                StatusFail);
    QCOMPARE(exportText(false), QLatin1String(head) + QStringLiteral("Overall Result,Fail\n\n"));
    QCOMPARE(m_sequences->getCurrentTestSequenceSize(), 2);
}

void tst_CsvExport::anotherLocaleChangesNoColumn()
{
    storeResult({ contP2P(1), graphPoint(10, 1), userResult(QStringLiteral("Knob"), 1.5f, QStringLiteral("mm"), 1) },
                { { VqrIdContPowerTestP2P }, { VqrIdGraphPowerTestP2P }, { VqrIdUserTest } });
    const QString inC = exportText(true);
    // German writes 1.5 as 1,5, and that comma would split the value into two columns; day and
    // month names would change as well.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString inGerman = exportText(true);
    QCOMPARE(inGerman, inC);
    // Equal texts alone would also pass if both exports went wrong in the same way, so two lines
    // are checked against fixed text.
    QVERIFY2(inC.contains(QStringLiteral("Tested on,Thu Mar 5 09:07:30 2026\n")), qPrintable(inC));
    QVERIFY2(inC.contains(QStringLiteral("User Test,Knob,1.5,mm,Pass\n")), qPrintable(inC));
}

void tst_CsvExport::textsWithCommasQuotesAndLineBreaksSurviveACsvReader()
{
    const QString name = QStringLiteral("Check \"cable\", then\nplug");
    storeResult({ userResult(name, -2.25f, QStringLiteral("m,s"), 1), contP2P(1) },
                { { VqrIdUserTest }, { VqrIdContPowerTestP2P, 1, 1 } }, QStringLiteral("ESU,17"));
    bool ok = false;
    const QList<QStringList> records = parseCsv(exportText(true), &ok);
    QVERIFY(ok);
    // Three head lines, one line that only the full block has, two elements, the overall result
    // and the closing blank line make 8. The line break inside the test name must not add a ninth.
    QCOMPARE(records.size(), 8);
    QCOMPARE(records.at(1), (QStringList { "Asset ID", "ESU,17" }));
    QCOMPARE(records.at(4), (QStringList { "User Test", name, "-2.25", "m,s", "Pass" }));
    // The element name, seven value and unit pairs and the bare 1.414 make 16 columns; the two
    // settings words and the status follow from index 16 and make 19.
    QCOMPARE(records.at(5).size(), 19);
    QCOMPARE(records.at(5).mid(16), (QStringList { "COAG", "BIPOLAR", "Pass" }));
    QCOMPARE(records.at(6), (QStringList { "Overall Result", "Pass" }));
    QCOMPARE(records.at(7), QStringList { QString() });
}

void tst_CsvExport::graphWithNoPointCountDoesNotHoldTheStep()
{
    // The two steps have opposite settings, so a row that took the wrong step would show it. With
    // a count of 0 the graph point must still use up its own step, leaving the second to the
    // continuous test.
    storeResult({ graphPoint(10, 0), contP2P(1) },
                { { VqrIdGraphPowerTestP2P, 1, 1 }, { VqrIdContPowerTestP2P, 0, 0 } });
    const QString text = exportText(true);
    QVERIFY2(text.contains(QStringLiteral(",1.25,COAG,BIPOLAR,Pass\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(",1.414,CUT,MONOPOLAR,Pass\n")), qPrintable(text));
}

void tst_CsvExport::failingStreamIsReported()
{
    storeResult({ remResult() }, { { VqrIdRemTest } });
    // On Linux this device opens normally and fails each write for lack of space. The short text
    // stays in buffers until a flush, so the export must flush before it can report the failure.
    QFile full(QStringLiteral("/dev/full"));
    QVERIFY2(full.open(QIODevice::WriteOnly), qPrintable(full.errorString()));
    QTextStream stream(&full);
    QVERIFY(!m_results->sendCurrentApplianceCSVToStream(stream, true));
}

QTEST_MAIN(tst_CsvExport)
#include "tst_csvexport.moc"
