// The graph running screen as a sequence step: one judged point element per
// measured point handed to the result store, the limits taken from the
// current reference graphs, and the step's exit codes.
#include "ScreenRig.h"

#include "GraphSweepTest.h"
#include "GraphTableAndPlotFrame.h"
#include "ScreenAutoModeGraphPowerTestRunning.h"
#include "ScreenDriver.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

using namespace GraphSweepTest;
using Graph = TestSequenceManager::RefGraph;
using Points = QList<QPair<double, double>>;

// Lets the type travel through the QVariant behind addColumn and QFETCH. The alias is needed too:
// the comma in QPair<double, double> would split a macro's arguments.
Q_DECLARE_METATYPE(Points)

namespace {

// Turns load and limit pairs into the two parallel lists of a reference graph, where entry i of
// one belongs to entry i of the other. An empty list gives an empty graph, which the rows use for
// a step without that limit.
Graph graph(const Points &points)
{
    Graph g;
    for (const auto &p : points) {
        g.loads << p.first;
        g.limits << p.second;
    }
    return g;
}

// Gives the tests the screen's key handler, its running flag and its plot frame. With press a key
// can be given in the middle of a check step or without a ScreenDriver.
class Probe : public ScreenAutoModeGraphPowerTestRunning
{
public:
    explicit Probe(TestSequenceManager::UNIT_OF_LIMITS unit = TestSequenceManager::LIMITS_WATTS)
        : ScreenAutoModeGraphPowerTestRunning(unit, Canvas::instance())
    {
    }
    void press(ScreenBase::SoftKey key) { softKeyPressed(key); }
    bool running() const { return testRunning; }
    GraphTableAndPlotFrame *frame() const { return findChild<GraphTableAndPlotFrame *>(); }
};

// An unchecked cast that serves both the power and the current graph, as their elements share one
// type. The judging test compares the ids as well.
const Zk::VqrTestResultElementESAGraphP2P *point(const Zk::VqrTestResultElement *element)
{
    return static_cast<const Zk::VqrTestResultElementESAGraphP2P *>(element);
}

} // namespace

// The points are played in through the controller with measurePoint, so a test decides each
// reading and when it comes. What the screen handed over is then fetched with storedElements.
class tst_ScreenAutoModeGraphPowerTestRunning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyPointBecomesAnElementJudgedAgainstTheReferenceGraphs_data();
    void everyPointBecomesAnElementJudgedAgainstTheReferenceGraphs();
    void elementsCarryTheReadingsOfTheirPoint();
    void holdBetweenTheReadingsOfAPointGivesOneElementForIt();
    void sweepEndsAtTheMostPointsOneStoredTestCounts();
    void redKeyEndsTheStepAbortedWithNothingHandedOver_data();
    void redKeyEndsTheStepAbortedWithNothingHandedOver();
    void referenceGraphsAreDrawnWithTheFirstPoint();

private:
    TestResultManager *store() const { return m_rig.backend->testResultManager(); }
    TestSequenceManager *sequences() const { return m_rig.backend->testSequenceManager(); }
    // The elements the screen handed over, as the runner stores them.
    QList<Zk::VqrTestResultElement *> storedElements() const
    {
        // Emptied first, so that the returned list holds just what was handed over last. Results
        // stored earlier are lost, so call this after the screen has ended.
        store()->deleteAllTestResults();
        store()->storeCurrentGraphTestResults();
        return store()->currentTestResults();
    }

    ScreenRig m_rig;
};

void tst_ScreenAutoModeGraphPowerTestRunning::initTestCase()
{
    m_rig.start();
}

// Removes what a previous test left in the store and the sequence manager. Reference graphs left
// behind would change the limits of tests that count on the defaults, and an old hand-over could
// pass for a new one.
void tst_ScreenAutoModeGraphPowerTestRunning::init()
{
    m_rig.prepare();
    store()->deleteAllTestResults();
    store()->setCurrentGraphTestResults(nullptr);
    sequences()->setEmptyRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH);
    sequences()->setEmptyRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH);
}

void tst_ScreenAutoModeGraphPowerTestRunning::cleanup()
{
    m_rig.finish();
}

// Each row gives one reading per point and the status and limits expected for that point. The end
// load is 100 times the number of readings, so the sweep ends with the last of them.
void tst_ScreenAutoModeGraphPowerTestRunning::everyPointBecomesAnElementJudgedAgainstTheReferenceGraphs_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("end");
    QTest::addColumn<Points>("upper");
    QTest::addColumn<Points>("lower");
    QTest::addColumn<QList<float>>("readings"); // power (unit 0) or current (unit 1) of each point
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QList<int>>("upperLimits");
    QTest::addColumn<QList<int>>("lowerLimits");

    using F = QList<float>;
    using I = QList<int>;
    const int passed = TestScreenExitCode::TestPassed;
    const int failed = TestScreenExitCode::TestFailed;
    // Loads 100, 200, ... on a grid of 10; limits interpolated at each load.
    const Points falling { { 100, 120 }, { 200, 100 }, { 300, 90 } };
    // Ends at load 200: beyond its last point the graph keeps its last limit, so 80 is also
    // expected at 300.
    const Points rising { { 100, 50 }, { 200, 80 } };
    QTest::newRow("three points within") << 0 << 300 << falling << rising << F { 100, 90, 85 } << passed
                                         << I { 1, 1, 1 } << I { 120, 100, 90 } << I { 50, 80, 80 };
    // 101 W is over the 100 allowed at load 200, though it would be within the 120 allowed at load
    // 100. One failed point is enough to fail the step.
    QTest::newRow("one point above its upper limit") << 0 << 300 << falling << rising << F { 100, 101, 85 } << failed
                                                     << I { 1, 2, 1 } << I { 120, 100, 90 } << I { 50, 80, 80 };
    // 49 W is below the 50 required at load 100; the other two points pass and keep status 1.
    QTest::newRow("one point below its lower limit") << 0 << 300 << falling << rising << F { 49, 90, 85 } << failed
                                                     << I { 2, 1, 1 } << I { 120, 100, 90 } << I { 50, 80, 80 };
    // 120 and 90 lie on the upper limits of their loads, 80 on the lower one.
    QTest::newRow("a value on a limit passes") << 0 << 300 << falling << rising << F { 120, 80, 90 } << passed
                                               << I { 1, 1, 1 } << I { 120, 100, 90 } << I { 50, 80, 80 };
    // Recorded as 121 W: above 120, on 121.
    QTest::newRow("120.5 W against 120") << 0 << 100 << Points { { 100, 120 } } << Points() << F { 120.5f } << failed
                                         << I { 2 } << I { 120 } << I { 0 };
    // The same reading passes here because the recorded 121 equals the limit.
    QTest::newRow("120.5 W against 121") << 0 << 100 << Points { { 100, 121 } } << Points() << F { 120.5f } << passed
                                         << I { 1 } << I { 121 } << I { 0 };
    // Without graphs the limits are 0 and 500 W. 500 passes, while 500.5 is recorded as 501 and
    // fails.
    QTest::newRow("no graphs: 0 to 500 W") << 0 << 200 << Points() << Points() << F { 500, 500.5f } << failed
                                           << I { 1, 2 } << I { 500, 500 } << I { 0, 0 };
    // Readings above the excess-current limit, but never two in a row.
    QTest::newRow("current: 0 to 8000 mA without graphs")
        << 1 << 300 << Points() << Points() << F { 7999, 100, 8000 } << passed << I { 1, 1, 1 }
        << I { 8000, 8000, 8000 } << I { 0, 0, 0 };
    // A graph of one point gives its limit at every load of the row: 900 and 300 hold at load 200
    // as well. 950 mA is above 900, 600 mA lies between the two.
    QTest::newRow("current against its graphs")
        << 1 << 200 << Points { { 100, 900 } } << Points { { 100, 300 } } << F { 950, 600 } << failed << I { 2, 1 }
        << I { 900, 900 } << I { 300, 300 };
}

void tst_ScreenAutoModeGraphPowerTestRunning::everyPointBecomesAnElementJudgedAgainstTheReferenceGraphs()
{
    QFETCH(int, unit);
    QFETCH(int, end);
    QFETCH(Points, upper);
    QFETCH(Points, lower);
    QFETCH(QList<float>, readings);
    QFETCH(int, exitCode);
    QFETCH(QList<int>, statuses);
    QFETCH(QList<int>, upperLimits);
    QFETCH(QList<int>, lowerLimits);
    // Ten points set, the sweep ends at the end load.
    storeSweep(100.0, end, 10, 10, false);
    // Set for every row, with empty graphs where the row has none, and before the screen is built.
    sequences()->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graph(upper));
    sequences()->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, graph(lower));

    Probe screen { TestSequenceManager::UNIT_OF_LIMITS(unit) };
    ScreenDriver driver;
    driver
        .check([&] {
            // F1 carries neither text nor icon in a step. It is pressed further down while the
            // message is open, and the exit code must still be that of the verdict.
            QCOMPARE(screen.softKey(ScreenBase::F1)->text(), QString());
            QVERIFY(screen.softKey(ScreenBase::F1)->icon().isNull());
            QCOMPARE(screen.titleLabel()->text(),
                     unit == 1 ? QString("Graph Current Test") : QString("Graph Power Test"));
            for (int i = 0; i < readings.size(); ++i) {
                // A fresh reading for each point, so that only the judged quantity differs from
                // the defaults.
                Reading r;
                (unit == 1 ? r.current : r.power) = readings.at(i);
                measurePoint(m_rig.controller, 100 + 100 * i, r);
            }
        })
        .waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        // F1 leaves no step.
        .softKey(ScreenBase::F1)
        .green();
    QCOMPARE(driver.exec(screen), exitCode);

    const QList<Zk::VqrTestResultElement *> elements = storedElements();
    QCOMPARE(elements.size(), readings.size());
    QList<int> gotStatuses, gotUpper, gotLower;
    for (const Zk::VqrTestResultElement *e : elements) {
        QCOMPARE(int(e->id), unit == 1 ? int(VqrIdGraphCurrentTestP2P) : int(VqrIdGraphPowerTestP2P));
        // Each element carries the number of points of the whole test, not its own position.
        QCOMPARE(int(point(e)->u8NumResults), readings.size());
        QCOMPARE(int(point(e)->status.getData()), point(e)->status.getStatus()); // written whole
        gotStatuses << point(e)->status.getStatus();
        gotUpper << point(e)->UpperLimit;
        gotLower << point(e)->LowerLimit;
    }
    QCOMPARE(gotStatuses, statuses);
    QCOMPARE(gotUpper, upperLimits);
    QCOMPARE(gotLower, lowerLimits);
    // The hand-over leaves the screen's own list of results filled.
    QCOMPARE(screen.getResultsPtr()->size(), readings.size());
}

void tst_ScreenAutoModeGraphPowerTestRunning::elementsCarryTheReadingsOfTheirPoint()
{
    // Two points, one at each end of the sweep. The odd start load shows the rounding of the load:
    // 100.7 is stored as 101.
    storeSweep(100.7, 1000, 2, 10, false);
    QSettings().setValue(Key_CurrentGraphPowerTest_Power, 80);
    Probe screen;
    ScreenDriver driver;
    driver
        .check([&] {
            Reading r;
            r.rms = 99.5f;
            r.current = 350.49f;
            r.power = 12.4f;
            r.vPos = 350.f;
            r.vNeg = -400.f;
            r.crestFactor = 1.414f;
            measurePoint(m_rig.controller, 100.7, r);
            // The other readings stay as they were, so just the watts differ at the second point.
            // Held at 65535 they are still above the default limit of 500, which is why the step
            // fails.
            r.power = 70000.f;
            measurePoint(m_rig.controller, 1000, r);
        })
        .waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .green();
    QCOMPARE(driver.exec(screen), int(TestScreenExitCode::TestFailed));
    const QList<Zk::VqrTestResultElement *> elements = storedElements();
    QCOMPARE(elements.size(), 2);
    const auto *first = point(elements.at(0));
    QCOMPARE(int(first->EsuPowerSetting), 80);
    QCOMPARE(int(first->LoadResistance), 101);
    QCOMPARE(int(first->WattResult), 12);
    QCOMPARE(int(first->mARmsResult), 350);
    // 99.5 V goes up to 100, while 350.49 mA and 12.4 W above go down to 350 and 12.
    QCOMPARE(int(first->RmsVoltsResult), 100);
    // The peak with the larger magnitude keeps its sign; peak to peak is 350 - (-400) = 750.
    QCOMPARE(first->PeakVoltsResult, -400.f);
    QCOMPARE(first->Peak2PeakVoltsResult, 750.f);
    QCOMPARE(first->CFResult, 1.414f);
    QCOMPARE(first->status.getStatus(), 1);
    // A reading beyond the field is held at its end, never wrapped.
    QCOMPARE(int(point(elements.at(1))->WattResult), 65535);
    QCOMPARE(point(elements.at(1))->status.getStatus(), 2);
}

// A hold that falls between the RMS and the peak reading of a point must discard the half-measured
// point: it is measured again after the release and yields one element.
void tst_ScreenAutoModeGraphPowerTestRunning::holdBetweenTheReadingsOfAPointGivesOneElementForIt()
{
    storeSweep(100.0, 300, 3, 10, false);
    Probe screen;
    ScreenDriver driver;
    driver
        .check([&] {
            measurePoint(m_rig.controller, 100);
            // The RMS reading of the second point, then the hold.
            emit m_rig.controller->loadApplied(200.f);
            // 999 W is above the default limit of 500, so if this reading were kept, the verdict
            // or the stored watts would show it.
            emit m_rig.controller->rmsDataReceived(100.f, 500.f, 999.f);
        })
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F2)
        .check([&] {
            // Measured again once released.
            Reading again;
            // Differs from the default 50 W, so the second element shows which of the two
            // measurements it came from.
            again.power = 60.f;
            measurePoint(m_rig.controller, 200, again);
            measurePoint(m_rig.controller, 300);
        })
        .waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .green();
    QCOMPARE(driver.exec(screen), int(TestScreenExitCode::TestPassed));
    const QList<Zk::VqrTestResultElement *> elements = storedElements();
    QCOMPARE(elements.size(), 3);
    QList<int> loads, watts;
    for (const Zk::VqrTestResultElement *e : elements) {
        // The count must be 3 as well: the interrupted attempt at load 200 is not counted.
        QCOMPARE(int(point(e)->u8NumResults), 3);
        loads << point(e)->LoadResistance;
        watts << point(e)->WattResult;
    }
    QCOMPARE(loads, (QList<int> { 100, 200, 300 }));
    QCOMPARE(watts, (QList<int> { 50, 60, 50 }));
}

void tst_ScreenAutoModeGraphPowerTestRunning::sweepEndsAtTheMostPointsOneStoredTestCounts()
{
    // A stored graph test counts its points in one byte.
    storeSweep(100.0, 5000, 300, 10, false);
    Probe screen;
    m_rig.stage.canvas->addScreen(&screen);
    int measured = 0;
    // The bound of 300 ends the loop even if the screen keeps running. The loads reach 354 at
    // most, far from the end load of 5000, so it is the number of points that stops the sweep.
    while (measured < 300 && screen.running()) {
        measurePoint(m_rig.controller, 100 + measured);
        ++measured;
    }
    // 255 is the largest number a byte holds; a count of 256 would wrap to 0.
    QCOMPARE(measured, 255);
    QTRY_COMPARE(ScreenRig::messageText(&screen), QString("Test Complete"));
    // There is no exec here, so the green key's answer is given to the screen directly; the
    // elements are fetched after that.
    screen.messageReturned(ScreenBase::GreenPressed);
    const QList<Zk::VqrTestResultElement *> elements = storedElements();
    QCOMPARE(elements.size(), 255);
    QCOMPARE(int(point(elements.first())->u8NumResults), 255);
    QCOMPARE(int(point(elements.last())->u8NumResults), 255);
}

void tst_ScreenAutoModeGraphPowerTestRunning::redKeyEndsTheStepAbortedWithNothingHandedOver_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("stopped") << "stopped";
    QTest::newRow("excess current") << "excess";
    QTest::newRow("link failure") << "link";
}

// Each ending comes after one good point, so there is a result that could be handed over by
// mistake.
void tst_ScreenAutoModeGraphPowerTestRunning::redKeyEndsTheStepAbortedWithNothingHandedOver()
{
    QFETCH(QString, ending);
    storeSweep(100.0, 1000, 5, 10, false);
    // What an earlier step handed over stays as it was.
    Zk::VqrTestResultElement *earlier = Zk::VqrTestResultFactory::createElement(VqrIdGraphPowerTestP2P);
    const QList<Zk::VqrTestResultElement *> earlierList { earlier };
    store()->setCurrentGraphTestResults(&earlierList);

    Probe screen;
    // Filled in by the check step and read by the wait after it, which is why both lambdas capture
    // it by reference.
    QString message;
    ScreenDriver driver;
    driver
        .check([&] {
            measurePoint(m_rig.controller, 100);
            if (ending == "stopped") {
                screen.press(ScreenBase::F7);
                message = "Test Stopped";
            } else if (ending == "excess") {
                // Two points in a row above the excess-current limit end the test; a single one
                // does not, as the current rows of the judging test show.
                Reading high;
                high.current = 9000.f;
                measurePoint(m_rig.controller, 200, high);
                measurePoint(m_rig.controller, 300, high);
                message = "Excess Current";
            } else {
                // The failure is signalled directly, without waiting for the link to time out.
                emit m_rig.controller->txFailed();
                message = "Communication Failure";
            }
        })
        .waitFor("the stop message", [&] { return ScreenRig::messageText(&screen) == message; })
        .green()
        .red();
    QCOMPARE(driver.exec(screen), int(TestScreenExitCode::TestAborted));
    // The point measured at load 100 has been dropped by the screen too.
    QVERIFY(screen.getResultsPtr()->isEmpty());
    // Compares pointers: the store must still hold the very element of the earlier step.
    QCOMPARE(storedElements(), earlierList);
}

void tst_ScreenAutoModeGraphPowerTestRunning::referenceGraphsAreDrawnWithTheFirstPoint()
{
    storeSweep(100.0, 1000, 3, 10, false);
    // The limits of 5000 and 4000 lie far above the default reading of 50 W, so an axis scaled to
    // the readings alone would not reach them.
    sequences()->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graph({ { 100, 5000 }, { 1000, 4000 } }));
    sequences()->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, graph({ { 100, 10 } }));
    Probe screen;
    m_rig.stage.canvas->addScreen(&screen);
    // As the sequence-run settings page does before running the screen.
    Graph upper, lower;
    sequences()->getCurrentRefGraphs(upper, lower);
    // The curves hold the graphs from here on, before any point is measured.
    screen.addLimitGraphs(upper, lower);
    // QwtPlotCurve returns its size as size_t, and QCOMPARE wants both sides of the same type.
    QCOMPARE(screen.frame()->upperLimitCurve()->dataSize(), size_t(2));
    QCOMPARE(screen.frame()->upperLimitCurve()->sample(1), QPointF(1000, 4000));
    QCOMPARE(screen.frame()->lowerLimitCurve()->sample(0), QPointF(100, 10));
    measurePoint(m_rig.controller, 100);
    // Checked after the first point, because the axis has to cover the limits along with the
    // measured value.
    QVERIFY(screen.frame()->plot()->axisScaleDiv(QwtPlot::yLeft).upperBound() >= 5000);
    // Stops the run, so that the screen is not destroyed in the middle of a sweep.
    screen.press(ScreenBase::F7);
    QTRY_COMPARE(ScreenRig::messageText(&screen), QString("Test Stopped"));
}

QTEST_MAIN(tst_ScreenAutoModeGraphPowerTestRunning)
#include "tst_screenautomodegraphpowertestrunning.moc"
