// The stored graph power result view: every point of a stored test in the
// table and the plot, each point's stored limits as the limit curves, the ESU
// power setting of the last point and the verdict of the stored status bytes,
// for the three kinds of graph point element, also those a sequence run made
// and a result file kept; its keys and the wheel.
#include "GraphFrameContents.h"
#include "ScreenRig.h"

#include "GraphSweepTest.h"
#include "ResultViewFixture.h"
#include "ScreenAutoModeGraphPowerTestRunning.h"
#include "ScreenDriver.h"
#include "ScreenViewDataGraphPowerTestResult.h"
#include "ScreenViewDataGraphPowerTestResultPrivate.h"
#include "TestScreenExitCode.h"
#include "TextFitCheck.h"
#include "ZkVqrTestResultElements.h"

#include <QScrollBar>
#include <QTableWidget>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <memory>

using View = ScreenViewDataGraphPowerTestResult;

using namespace GraphFrameContents;

namespace {

// The numbers double as the prefixes of the data row names and choose the element class in
// StoredTest, where a kind other than 227 and 239 is built as the peak-to-peak current element.
enum Kind { Power227 = 227, PowerP2P239 = 239, CurrentP2P242 = 242 };

// One stored point: its readings, limits and status bits.
struct Point
{
    quint16 load;
    quint16 watts;
    quint16 milliamps;
    quint16 volts;
    // Signed. The ten standard points hold -412.4, which the two peak-to-peak layouts keep with
    // its sign and the 227 layout stores as 412.
    float peak;
    float peak2Peak;
    float crest;
    quint16 upper;
    quint16 lower;
    // The raw byte as stored. The rows use 0x01 for passed, 0x02 for failed, 0x03 for skipped and
    // 0x00 for info; 0x42 is a failed point with a further bit set.
    quint8 status;
};
using Points = QVector<Point>;

// The elements of one stored test, owned here as the result store would own them.
struct StoredTest
{
    // The three vectors below hold bare pointers into this one, so clearing it leaves them
    // dangling: showIn() must come first. The kind decides which single vector is filled.
    std::vector<std::unique_ptr<Zk::VqrTestResultElement>> owned;
    QVector<Zk::VqrTestResultElementGraphPowerTest *> power;
    QVector<Zk::VqrTestResultElementGraphPowerTestP2P *> powerP2P;
    QVector<Zk::VqrTestResultElementGraphCurrentTestP2P *> currentP2P;

    // A template because the three element classes share these field names. It takes ownership of
    // the element and returns it with its own type, so that the constructor can add the peak
    // fields, whose types differ between the layouts.
    template<class Element>
    Element *fill(Element *e, const Point &p, quint16 esuPower, int count)
    {
        owned.emplace_back(e);
        e->EsuPowerSetting = esuPower;
        e->LoadResistance = p.load;
        e->WattResult = p.watts;
        e->mARmsResult = p.milliamps;
        e->RmsVoltsResult = p.volts;
        e->CFResult = p.crest;
        e->UpperLimit = p.upper;
        e->LowerLimit = p.lower;
        // Each element carries the point count of the whole test, narrowed to eight bits: up to
        // 255 points keep their number, 256 would become 0.
        e->u8NumResults = quint8(count);
        e->status = Zk::VqrResultStatusByte(p.status);
        return e;
    }

    // Needs an ESU power for each point, since at(i) asserts on a shorter list. The elements keep
    // the order of the points, which matters because the view takes its ESU power from the last
    // one.
    StoredTest(int kind, const Points &points, const QVector<quint16> &esuPowers)
    {
        for (int i = 0; i < points.size(); ++i) {
            const Point &p = points.at(i);
            const quint16 esu = esuPowers.at(i);
            if (kind == Power227) {
                auto *e = fill(new Zk::VqrTestResultElementGraphPowerTest, p, esu, points.size());
                // Unsigned in this layout.
                e->PeakVoltsResult = quint16(qAbs(p.peak));
                power << e;
            } else if (kind == PowerP2P239) {
                auto *e = fill(new Zk::VqrTestResultElementGraphPowerTestP2P, p, esu, points.size());
                e->PeakVoltsResult = p.peak;
                e->Peak2PeakVoltsResult = p.peak2Peak;
                powerP2P << e;
            } else {
                auto *e = fill(new Zk::VqrTestResultElementGraphCurrentTestP2P, p, esu, points.size());
                e->PeakVoltsResult = p.peak;
                e->Peak2PeakVoltsResult = p.peak2Peak;
                currentP2P << e;
            }
        }
    }

    // Picks the setResults() overload by the vector that was filled. A test without points falls
    // through to the current overload with an empty vector.
    void showIn(View &view) const
    {
        if (!power.isEmpty())
            view.setResults(power);
        else if (!powerP2P.isEmpty())
            view.setResults(powerP2P);
        else
            view.setResults(currentP2P);
    }
};

// Ten points from 100 to 1000 ohms, passed, with their limits around the
// power; index k at 100 (k + 1) ohms.
Points tenPoints()
{
    // For k = 3 this gives 400 ohms, 203 W, 1370 mA and 303 V with the limits 253 and 153. The
    // values change from point to point, so a swapped or repeated row shows up in the comparison.
    Points points;
    for (int k = 0; k < 10; ++k) {
        const quint16 load = quint16(100 * (k + 1));
        points << Point { load,   quint16(200 + k), quint16(1400 - 10 * k), quint16(300 + k), -412.4f,
                          830.6f, 1.414f,           quint16(250 + k),       quint16(150 + k), 0x01 };
    }
    return points;
}

// The frame is found as a child object of the view and lives only as long as it. The result is
// null if there is none, and the callers use it unchecked.
ScreenViewDataGraphPowerTestResultPrivate *frameOf(View &view)
{
    return view.findChild<ScreenViewDataGraphPowerTestResultPrivate *>();
}

// The verdict line as shown; the view sets the verdict's font after its colour.
void compareVerdict(const QWidget *view, const Verdict &expected)
{
    // Only the start of the colour text is compared, as the font follows it. A failed comparison
    // returns from this helper alone: the failure is recorded, but the calling test goes on with
    // its next line.
    const Verdict shown = Verdict::of(view);
    QCOMPARE(shown.text, expected.text);
    QCOMPARE(shown.image, expected.image);
    QVERIFY2(shown.colour.startsWith(expected.colour), qPrintable(shown.colour));
}

} // namespace

// Lets the point list travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(Points)

class tst_ScreenViewDataGraphPowerTestResult : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test function and
    // each of its data rows, so a row starts from a newly prepared rig.
    void initTestCase();
    void init();
    void cleanup();

    void showsEveryPointWithItsStoredLimitsAndVerdict_data();
    void showsEveryPointWithItsStoredLimitsAndVerdict();
    void showsTheStoredPointsOfASequenceRun();
    void noElementsShowNoPointsAndNoVerdict();
    void f4SwapsPlotAndTableAndTheWheelScrollsTheTable();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    ScreenRig m_rig;
};

void tst_ScreenViewDataGraphPowerTestResult::initTestCase()
{
    m_rig.start();
}

void tst_ScreenViewDataGraphPowerTestResult::init()
{
    m_rig.prepare();
}

void tst_ScreenViewDataGraphPowerTestResult::cleanup()
{
    m_rig.finish();
}

// Six rows for each kind and one single-point row. The order of the streamed values must follow
// the order of the columns, and their types must match exactly.
void tst_ScreenViewDataGraphPowerTestResult::showsEveryPointWithItsStoredLimitsAndVerdict_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Points>("points");
    QTest::addColumn<Verdict>("verdict");

    const QList<int> kinds { Power227, PowerP2P239, CurrentP2P242 };
    for (int kind : kinds) {
        const QByteArray k = QByteArray::number(kind);
        QTest::newRow(k + ": all passed") << kind << tenPoints() << Verdict::pass();
        Points fourthFailed = tenPoints();
        // Index 3 is the point at 400 ohms. The six points after it passed, so a verdict read from
        // the last point alone would be wrong here.
        fourthFailed[3].status = 0x02;
        QTest::newRow(k + ": point 4 failed") << kind << fourthFailed << Verdict::fail();
        Points lastSkipped = tenPoints();
        // Nine passed points do not make a pass when the last one was skipped: the verdict stays
        // blank.
        lastSkipped[9].status = 0x03;
        QTest::newRow(k + ": last skipped") << kind << lastSkipped << Verdict::blank();
        Points lastInfo = tenPoints();
        lastInfo[9].status = 0x00;
        QTest::newRow(k + ": last info") << kind << lastInfo << Verdict::blank();
        // The failed point decides even when the points after it passed or
        // were skipped.
        Points failedThenSkipped = tenPoints();
        failedThenSkipped[1].status = 0x02;
        failedThenSkipped[9].status = 0x03;
        QTest::newRow(k + ": failed, last skipped") << kind << failedThenSkipped << Verdict::fail();
        // Stored verdicts are shown as stored, never judged again against
        // the stored limits: readings far outside them, stored as passed.
        Points outsideButPassed = tenPoints();
        // 480 W and 7900 mA both lie far above the upper limit of 10, so the row holds for the
        // power kinds and for the current kind.
        for (Point &p : outsideButPassed) {
            p.watts = 480;
            p.milliamps = 7900;
            p.upper = 10;
            p.lower = 5;
        }
        QTest::newRow(k + ": outside the limits, stored passed") << kind << outsideButPassed << Verdict::pass();
    }
    // The reverse case: 12 W and 48 mA lie inside the limits 10 to 400, yet the stored status says
    // failed. The view has to find the failure in 0x42 despite the extra bit. The cast is needed
    // because the column is an int, not the enum.
    QTest::newRow("one point, failed") << int(PowerP2P239)
                                       << Points { { 5115, 12, 48, 35, 100.f, 190.f, 1.2f, 400, 10, 0x42 } }
                                       << Verdict::fail();
}

void tst_ScreenViewDataGraphPowerTestResult::showsEveryPointWithItsStoredLimitsAndVerdict()
{
    QFETCH(int, kind);
    QFETCH(Points, points);
    QFETCH(Verdict, verdict);
    const bool current = kind == CurrentP2P242;
    // Every point gets its own ESU power, 40, 41 and so on, so the label shows which point it was
    // taken from: 49 for ten points, 40 for a single one.
    QVector<quint16> esuPowers;
    for (int i = 0; i < points.size(); ++i)
        esuPowers << quint16(40 + i);
    StoredTest test(kind, points, esuPowers);

    // The limits mode must agree with the kind of element: it goes with the title, the axis unit
    // and the quantity plotted, milliamps or watts.
    View view(current ? TestSequenceManager::LIMITS_MILLIAMPS : TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    test.showIn(view);
    // The view copies: the elements may go once it is filled.
    test.owned.clear();
    m_rig.stage.canvas->addScreen(&view);

    ScreenViewDataGraphPowerTestResultPrivate *frame = frameOf(view);
    QCOMPARE(view.titleLabel()->text(), QString(current ? "Graph Current Test" : "Graph Power Test"));
    QCOMPARE(frame->axisUnitLabel()->text(), QString(current ? "mA" : "Watts"));
    QCOMPARE(frame->testLoadLabel()->text(), QString("ESU Power"));
    QCOMPARE(frame->testLoadValueLabel()->text(), QString::number(40 + points.size() - 1));
    compareVerdict(&view, verdict);

    const QTableWidget *table = frame->table();
    QCOMPARE(table->rowCount(), points.size());
    QVector<QPointF> plotted;
    QVector<QPointF> upper;
    QVector<QPointF> lower;
    for (int i = 0; i < points.size(); ++i) {
        const Point &p = points.at(i);
        // The layout without the peak-to-peak voltage shows 0 for it; its
        // peak voltage is unsigned.
        const QString peak
            = kind == Power227 ? QString::number(quint16(qAbs(p.peak))) : QString::number(p.peak, 'f', 0);
        // Formatting without decimals rounds: 830.6 reads "831" and the signed peak -412.4 reads
        // "-412". The crest factor 1.414 keeps two decimals, "1.41".
        const QString peak2Peak = kind == Power227 ? QString("0") : QString::number(p.peak2Peak, 'f', 0);
        QCOMPARE(rowTexts(table, i),
                 (QStringList { QString::number(p.load), QString::number(p.watts), QString::number(p.milliamps),
                                QString::number(p.volts), peak, peak2Peak, QString::number(p.crest, 'f', 2) }));
        // The load is the x value of all three curves. Only the measured curve depends on the
        // kind; the limits are plotted as stored, one sample per point.
        plotted << QPointF(p.load, current ? p.milliamps : p.watts);
        upper << QPointF(p.load, p.upper);
        lower << QPointF(p.load, p.lower);
    }
    QCOMPARE(samplesOf(frame->powerCurve()), plotted);
    QCOMPARE(samplesOf(frame->upperLimitCurve()), upper);
    QCOMPARE(samplesOf(frame->lowerLimitCurve()), lower);
}

void tst_ScreenViewDataGraphPowerTestResult::showsTheStoredPointsOfASequenceRun()
{
    using namespace GraphSweepTest;
    TestSequenceManager *sequences = m_rig.backend->testSequenceManager();
    TestResultManager *results = m_rig.backend->testResultManager();
    storeSweep(100.0, 300, 10, 10, false);
    // The power setting stored with the run, expected again in the view's ESU power label after
    // the trip through the file.
    QSettings().setValue(Key_CurrentGraphPowerTest_Power, 80);
    TestSequenceManager::RefGraph upper;
    // The upper graph has a limit at each measured load. The lower one has only its two ends, so
    // its value at 200 ohms has to be interpolated.
    upper.loads = { 100, 200, 300 };
    upper.limits = { 120, 100, 90 };
    TestSequenceManager::RefGraph lower;
    lower.loads = { 100, 300 };
    lower.limits = { 50, 50 };
    sequences->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, upper);
    sequences->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, lower);

    // Three points, the second above its upper limit.
    const QList<float> powers { 100.f, 101.f, 85.f };
    {
        // The block ends the running screen's life before its results are saved and viewed.
        ScreenAutoModeGraphPowerTestRunning run(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
        ScreenDriver driver;
        driver
            .check([&] {
                // Runs inside exec(), once the screen is open. The points go out in the order of
                // the sweep, 100, 200 and 300 ohms; only the power is set, the other readings keep
                // their defaults.
                for (int i = 0; i < powers.size(); ++i) {
                    Reading r;
                    r.power = powers.at(i);
                    measurePoint(m_rig.controller, 100 + 100 * i, r);
                }
            })
            .waitFor("Test Complete", [&] { return ScreenRig::messageText(&run) == "Test Complete"; })
            .green();
        // 101 W against the limit of 100 at 200 ohms fails the run; 100 W against 120 and 85 W
        // against 90 are inside.
        QCOMPARE(driver.exec(run), int(TestScreenExitCode::TestFailed));
    }
    // Kept in a result file as the runner saves it and read back as the data
    // review opens it.
    results->deleteAllTestResults();
    // Stored after the list is emptied, so that the file holds the points of this run alone.
    results->storeCurrentGraphTestResults();
    results->setAssetId(QStringLiteral("GRAPH-VIEW"));
    results->setCurrentOverallStatus(Zk::StatusFail);
    results->setApplianceData();
    QVERIFY(results->saveCurrentApplianceResult());
    // The name is read while the result is still the current one. The list is then emptied again,
    // so the points checked below can only come from the file.
    const QString name = results->currentApplianceResultFileName();
    results->deleteAllTestResults();
    QVERIFY(results->openApplianceResult(name));
    QVector<Zk::VqrTestResultElementGraphPowerTestP2P *> points;
    for (int i = 0; i < results->currentTestResults().size(); ++i) {
        // The cast gives null for another element type, and the check after it stops the test
        // before such a pointer reaches the view.
        points << dynamic_cast<Zk::VqrTestResultElementGraphPowerTestP2P *>(results->getTestResultPtr(i));
        QVERIFY(points.last());
    }
    QCOMPARE(points.size(), powers.size());

    View view(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    view.setResults(points);
    ScreenViewDataGraphPowerTestResultPrivate *frame = frameOf(view);
    runResultView(view, [&](const ScreenBase *shown) {
        // The failure of the second point stands although the third and last one passed.
        compareVerdict(shown, Verdict::fail());
        QCOMPARE(frame->testLoadValueLabel()->text(), QString("80"));
        const QTableWidget *table = frame->table();
        QCOMPARE(table->rowCount(), powers.size());
        // The readings of the default point: 270 mA, 100 V, peaks +420/-380 V, CF 1.41.
        for (int i = 0; i < powers.size(); ++i)
            QCOMPARE(rowTexts(table, i),
                     (QStringList { QString::number(100 + 100 * i), QString::number(powers.at(i)), "270", "100", "420",
                                    "800", "1.41" }));
        // One limit point per stored point, at its load: the upper graph's
        // values and the lower graph interpolated.
        QCOMPARE(samplesOf(frame->upperLimitCurve()), (QVector<QPointF> { { 100, 120 }, { 200, 100 }, { 300, 90 } }));
        // The sample at 200 ohms is the interpolated one, between 50 at 100 ohms and 50 at 300
        // ohms.
        QCOMPARE(samplesOf(frame->lowerLimitCurve()), (QVector<QPointF> { { 100, 50 }, { 200, 50 }, { 300, 50 } }));
    });
}

void tst_ScreenViewDataGraphPowerTestResult::noElementsShowNoPointsAndNoVerdict()
{
    View view(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    // A null element must be passed over without a crash. The second call, through another
    // overload and with an empty list, must leave the view just as empty.
    view.setResults(QVector<Zk::VqrTestResultElementGraphPowerTestP2P *> { nullptr });
    view.setResults(QVector<Zk::VqrTestResultElementGraphCurrentTestP2P *>());
    m_rig.stage.canvas->addScreen(&view);
    ScreenViewDataGraphPowerTestResultPrivate *frame = frameOf(view);
    compareVerdict(&view, Verdict::blank());
    // The table keeps a single row without values instead of none, while the curves have no
    // samples at all.
    QCOMPARE(frame->table()->rowCount(), 1);
    QCOMPARE(rowTexts(frame->table(), 0).join(','), QString("<none>,<none>,<none>,<none>,<none>,<none>,<none>"));
    QCOMPARE(frame->powerCurve()->dataSize(), size_t(0));
    QCOMPARE(frame->upperLimitCurve()->dataSize(), size_t(0));
}

void tst_ScreenViewDataGraphPowerTestResult::f4SwapsPlotAndTableAndTheWheelScrollsTheTable()
{
    Points points;
    // Thirty rows, from 10 to 300 ohms, are more than the table can show at once, which the wheel
    // steps below need.
    for (int k = 0; k < 30; ++k)
        points << Point { quint16(10 * (k + 1)), 100, 700, 200, 300.f, 600.f, 1.5f, 150, 50, 0x01 };
    StoredTest test(PowerP2P239, points, QVector<quint16>(points.size(), 120));
    View view(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    test.showIn(view);
    ScreenViewDataGraphPowerTestResultPrivate *frame = frameOf(view);
    const QScrollBar *scroll = frame->table()->verticalScrollBar();
    // Set by a step while the driver runs and read by later ones, so it has to outlive them all;
    // the lambdas hold it by reference.
    int bottom = -1;

    ScreenDriver driver;
    driver
        .check([&] {
            // The key names what it will switch to, not what is shown: "SHOW\nDATA" while the plot
            // is visible.
            QCOMPARE(view.softKey(ScreenBase::F4)->text(), QString("SHOW\nDATA"));
            QVERIFY(frame->plot()->isVisible());
            QVERIFY(!frame->table()->isVisible());
            QVERIFY(frame->tickCrossLabel()->isVisible());
        })
        // Keys without a use in the view.
        .green()
        .red()
        .push()
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F3)
        .softKey(ScreenBase::F4)
        .check([&] {
            QCOMPARE(view.softKey(ScreenBase::F4)->text(), QString("SHOW\nGRAPH"));
            QVERIFY(frame->table()->isVisible());
            QVERIFY(!frame->plot()->isVisible());
            // The verdict stays below the table.
            QVERIFY(frame->statusLabel()->isVisible());
        })
        // Before its layout the table's viewport holds less than a row.
        .waitFor("the table laid out", [&] { return scroll->maximum() < points.size() - 1; })
        .check([&] {
            // The table starts scrolled to its end. Turning by -240 moves it two rows up; turning
            // by 240 twice would move it four rows down, but it stops after two, which proves that
            // the starting value was the end. At least two rows must be hidden for this.
            bottom = scroll->value();
            QVERIFY(bottom >= 2);
        })
        .turn(-240)
        .check([&] { QCOMPARE(scroll->value(), bottom - 2); })
        .turn(240)
        .turn(240)
        .check([&] { QCOMPARE(scroll->value(), bottom); })
        .softKey(ScreenBase::F4)
        .check([&] {
            QCOMPARE(view.softKey(ScreenBase::F4)->text(), QString("SHOW\nDATA"));
            QVERIFY(frame->plot()->isVisible());
            // Swapping back and forth leaves the plot with all its samples.
            QCOMPARE(frame->powerCurve()->dataSize(), size_t(30));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(view), int(View::Closed));
}

void tst_ScreenViewDataGraphPowerTestResult::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("table");
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        // Two rows per language rather than four: together they cover both titles and units as
        // well as both the plot and the table.
        QTest::newRow(l + " power, plot") << language << int(PowerP2P239) << false;
        QTest::newRow(l + " current, table") << language << int(CurrentP2P242) << true;
    }
}

void tst_ScreenViewDataGraphPowerTestResult::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(bool, table);
    // Installed before the view is built, so that its texts are created in this language. A
    // missing translation fails the row instead of measuring the untranslated texts.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    Points points = tenPoints();
    // One failed point puts the failed verdict among the texts that are measured.
    points[2].status = 0x02;
    StoredTest test(kind, points, QVector<quint16>(points.size(), 400));
    View view(kind == CurrentP2P242 ? TestSequenceManager::LIMITS_MILLIAMPS : TestSequenceManager::LIMITS_WATTS,
              Canvas::instance());
    test.showIn(view);
    m_rig.stage.canvas->addScreen(&view);
    if (table)
        view.softKey(ScreenBase::F4)->click();
    const auto misfits = TextFit::misfits(&view);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

// Provides main() with the application object and runs the private slots. The class is declared in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(tst_ScreenViewDataGraphPowerTestResult)
#include "tst_screenviewdatagraphpowertestresult.moc"
