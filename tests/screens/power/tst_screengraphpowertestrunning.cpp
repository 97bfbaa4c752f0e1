// The graph power running screen run modally on the canvas against the
// simulated measurement microcontroller: the loads of the sweep and where it
// ends, the loads recorded against those the board was set to (with and
// without a hold), excess current, a failed link, the diagram viewer, the
// table/plot toggle and the wheel.
#include "ScreenRig.h"

#include "GraphSweepTest.h"
#include "GraphTableAndPlotFrame.h"
#include "HFLeakageTestDetails.h"
#include "ScreenDriver.h"
#include "ScreenGraphPowerTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "TextFitCheck.h"
#include "WheelInput.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTranslator>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

using namespace GraphSweepTest;
using Loads = QVector<double>;

namespace {

// Opens up the screen for the tests: press() calls the key handler directly, without the canvas or
// a driver, and running() reads the flag that the loops below use to see whether the sweep has
// ended.
class Probe : public ScreenGraphPowerTestRunning
{
public:
    explicit Probe(TestSequenceManager::UNIT_OF_LIMITS unit = TestSequenceManager::LIMITS_WATTS)
        : ScreenGraphPowerTestRunning(unit, Canvas::instance())
    {
    }
    void press(ScreenBase::SoftKey key) { softKeyPressed(key); }
    bool running() const { return testRunning; }
    // Looked up among the screen's children on each call and not checked for null, so shownLoad()
    // and the table and plot checks need a screen that has already built its frame.
    GraphTableAndPlotFrame *frame() const { return findChild<GraphTableAndPlotFrame *>(); }
    QString shownLoad() const { return frame()->testLoadValueLabel()->text(); }
    // Takes the loads from the screen's own records and not from the table's text, so a load such
    // as 100.7 keeps its fraction.
    Loads recordedLoads() const
    {
        Loads loads;
        for (const testData &p : points())
            loads << p.load;
        return loads;
    }
};

// Consecutive equal loads once: a held point is set again at the same load.
Loads withoutRepeats(const Loads &loads)
{
    Loads once;
    // Only neighbours are compared: 0, 15, 35, 35, 50 gives 0, 15, 35, 50. A sweep that plans the
    // same load for several points would be collapsed as well, so this suits only sweeps whose
    // loads keep rising.
    for (double load : loads)
        if (once.isEmpty() || once.last() != load)
            once << load;
    return once;
}

} // namespace

class tst_ScreenGraphPowerTestRunning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name plus "_data" and runs the test once per
    // row. Renaming one without the other leaves QFETCH with no data.
    void sweepStepsOnTheLoadGridAndEndsAtItsLastPointOrEndLoad_data();
    void sweepStepsOnTheLoadGridAndEndsAtItsLastPointOrEndLoad();
    void pointsAreRecordedAtTheLoadsTheBoardWasSet_data();
    void pointsAreRecordedAtTheLoadsTheBoardWasSet();
    void excessCurrentStopsTheSweepWithTheTrippingPointShown_data();
    void excessCurrentStopsTheSweepWithTheTrippingPointShown();
    void screenStaysOpenAfterTheStopUntilF1();
    void linkFailureStopsTheSweep();
    void pointTheBoardCannotMeasureEndsTheSweepWithCommunicationFailure();
    void viewerOverTheSweepClosesWhenTheSweepEnds();
    void redKeyInTheViewerStopsTheSweep();
    void f4SwapsPlotAndTableAndTheWheelScrollsTheTable();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    // Shared by all tests: started once in initTestCase(), then prepared before and finished after
    // each test and each data row. A test may change the simulated board's readings, as init()
    // sets them again for the next one.
    ScreenRig m_rig;
};

void tst_ScreenGraphPowerTestRunning::initTestCase()
{
    m_rig.start();
}

// Sets the readings that later checks rely on: the 50 comes back as the RMS power of a point and
// the 420 as the text in the table's column 4. The last call gives the shared Backend a low
// current, as excess current is judged over successive readings and the count would otherwise
// carry over between tests.
void tst_ScreenGraphPowerTestRunning::init()
{
    m_rig.prepare();
    m_rig.mcu->setMeasuringTime(0);
    m_rig.mcu->setRms(100.f, 500.f, 50.f);
    m_rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
    // A high reading at the end of an earlier test does not count.
    Backend::instance()->leakageDetails()->isOverCurrentLimit(100, 1.f, HFLeakageTestDetails::TestCode(2));
}

void tst_ScreenGraphPowerTestRunning::cleanup()
{
    m_rig.finish();
}

// The end load is reached in even steps, each brought to the grid. For 100 to 1000 in 8 points the
// step is 900 / 7 = 128.6, so 228.6, 357.1, 485.7 and 614.3 become 230, 360, 490 and 610 on a grid
// of 10. For 100 to 120 in 10 points the step is 2.2, so points repeat a load until the eighth, at
// 115.6, becomes 120 and ends the sweep early.
void tst_ScreenGraphPowerTestRunning::sweepStepsOnTheLoadGridAndEndsAtItsLastPointOrEndLoad_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("increment");
    QTest::addColumn<Loads>("loads");

    QTest::newRow("100-1000, 10 points, grid 10")
        << 100.0 << 1000 << 10 << 10 << Loads { 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000 };
    QTest::newRow("100-1000, 8 points, grid 10")
        << 100.0 << 1000 << 8 << 10 << Loads { 100, 230, 360, 490, 610, 740, 870, 1000 };
    QTest::newRow("100-1000, 8 points, grid 5")
        << 100.0 << 1000 << 8 << 5 << Loads { 100, 230, 360, 485, 615, 745, 870, 1000 };
    // The step is 315 / 3 = 105, which puts the third point at 310. The last point is the end load
    // itself, 415, although that is not on the grid of 10.
    QTest::newRow("100-415, 4 points, grid 10") << 100.0 << 415 << 4 << 10 << Loads { 100, 200, 310, 415 };
    QTest::newRow("100-510, 5 points, grid 5") << 100.0 << 510 << 5 << 5 << Loads { 100, 205, 305, 410, 510 };
    // The eighth point reaches the end load before the tenth.
    QTest::newRow("100-120, 10 points: ends at the end load")
        << 100.0 << 120 << 10 << 10 << Loads { 100, 100, 100, 110, 110, 110, 110, 120 };
    QTest::newRow("start above the end: one point") << 500.0 << 100 << 5 << 10 << Loads { 500 };
    QTest::newRow("one point") << 100.0 << 1000 << 1 << 10 << Loads { 100 };
    QTest::newRow("no points: one point") << 100.0 << 1000 << 0 << 10 << Loads { 100 };
    // The expected load goes through float, since the recorded one has float precision and 100.7
    // as a double would not compare equal. The label drops the fraction.
    QTest::newRow("start 100.7 shows 100") << 100.7 << 1000 << 2 << 10 << Loads { double(100.7f), 1000 };
    // The controller steps by the default increment then, and so does the label.
    QTest::newRow("increment 0 taken as 10") << 100.0 << 130 << 4 << 0 << Loads { 100, 110, 120, 130 };
}

void tst_ScreenGraphPowerTestRunning::sweepStepsOnTheLoadGridAndEndsAtItsLastPointOrEndLoad()
{
    QFETCH(double, start);
    QFETCH(int, end);
    QFETCH(int, points);
    QFETCH(int, increment);
    QFETCH(Loads, loads);
    storeSweep(start, end, points, increment, false);
    // Registered before the screen is built, because the warning comes after this point. Qt Test
    // also fails the row if an announced message never appears, so this checks that the increment
    // was refused.
    if (increment <= 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("LoadIncrement 0 refused"));

    Probe screen;
    m_rig.stage.canvas->addScreen(&screen);
    QSignalSpy complete(&screen, SIGNAL(testComplete()));
    QStringList shown;
    Loads measured;
    // Each point at the load the screen shows for it, as the board sets it;
    // a few more than the sweep has, to see that it ended.
    for (int i = 0; i < loads.size() + 2 && screen.running(); ++i) {
        // The label is read before the point is fed in, because the measurement moves the screen
        // on to its next load.
        shown << screen.shownLoad();
        // Past the expected end a filler load of 5000 is fed. It is reached only if the sweep
        // failed to stop, and then both the shown and the recorded lists are too long to match.
        measured << (i < loads.size() ? loads.at(i) : 5000.0);
        measurePoint(m_rig.controller, measured.last());
    }
    QStringList expectedShown;
    for (double load : loads)
        expectedShown << QString::number(int(load));
    QCOMPARE(shown, expectedShown);
    QCOMPARE(screen.recordedLoads(), loads);
    QCOMPARE(complete.count(), 1);
    // The message is polled for, as it may open only once the event loop runs, whereas the records
    // and the signal count above are checked at once.
    QTRY_COMPARE(ScreenRig::messageText(&screen), QString("Test Complete"));
    QCOMPARE(screen.frame()->table()->rowCount(), loads.size());
    QCOMPARE(screen.frame()->powerCurve()->dataSize(), size_t(loads.size()));
    QCOMPARE(m_rig.controller->testPhase(), int(MeasurementBoardController::PhaseStopped));
}

// The step is 100 / 6 = 16.67. Without a hold 16.67, 33.33, 50, 66.67 and 83.33 become 15, 35, 50,
// 65 and 85. Both holds fall at the third load, 35, and drop its carry of -1.67: the next points
// are 51.67, taken as 50, and then 50 + 1.67 + 16.67 = 68.33, taken as 70 instead of 65.
void tst_ScreenGraphPowerTestRunning::pointsAreRecordedAtTheLoadsTheBoardWasSet_data()
{
    QTest::addColumn<QString>("hold");
    QTest::addColumn<Loads>("loads");
    // 0 to 100 ohms in 7 points on a grid of 5: the carry of each snap goes
    // into the next point. A hold makes the controller forget its carry.
    QTest::newRow("no hold") << "" << Loads { 0, 15, 35, 50, 65, 85, 100 };
    QTest::newRow("held after the second point") << "after point" << Loads { 0, 15, 35, 50, 70, 85, 100 };
    // The third point is measured again once released.
    QTest::newRow("held between the readings of the third point")
        << "between readings" << Loads { 0, 15, 35, 50, 70, 85, 100 };
}

void tst_ScreenGraphPowerTestRunning::pointsAreRecordedAtTheLoadsTheBoardWasSet()
{
    QFETCH(QString, hold);
    QFETCH(Loads, loads);
    // No point is fed by hand in this test: the readings come from the simulated board, so the
    // loads it was really sent can be compared with the recorded ones.
    storeSweep(0.0, 100, 7, 5, true);

    Probe screen;
    // What the screen shows while the board holds each load.
    QStringList shownAtSetLoad;
    // Samples the label at the moment a load is applied, since a label that changed too early or
    // too late would still look right at the end of the sweep.
    connect(m_rig.controller, &MeasurementBoardController::loadApplied, &screen,
            [&] { shownAtSetLoad << screen.shownLoad(); });
    // The operator's hold, as a key press between two events of the line.
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    if (hold == "after point") {
        // The press is queued so that it comes after all receivers of this peak reading have run,
        // as a key event would, and not in the middle of the signal.
        connect(m_rig.controller, &MeasurementBoardController::peakDataReceived, &screen, [&] {
            if (screen.points().size() == 2)
                QMetaObject::invokeMethod(
                    &screen, [&] { screen.press(ScreenBase::F2); }, Qt::QueuedConnection);
        });
    } else if (hold == "between readings") {
        connect(m_rig.controller, &MeasurementBoardController::rmsDataReceived, &screen, [&] {
            // The spy was connected before this handler, so its count already includes the reading
            // being delivered: 3 means the RMS reading of the third point, whose peak reading has
            // not come yet.
            if (rms.count() == 3) {
                screen.press(ScreenBase::F2);
                // The board reads differently from here on, so a third point that kept its RMS
                // reading from before the hold would show 50 instead of 66.
                m_rig.mcu->setRms(110.f, 600.f, 66.f);
            }
        });
    }
    QSignalSpy complete(&screen, SIGNAL(testComplete()));
    ScreenDriver driver(60000);
    // The steps only describe what to do and are played when exec() opens the screen, so what
    // their lambdas capture must live until then. A QCOMPARE that fails inside one leaves that
    // lambda only, not the test function.
    if (!hold.isEmpty()) {
        driver.waitFor("the hold", [&] { return m_rig.controller->isOnHold(); })
            .check([&] {
                // The hold must switch the cut relay off, not just pause the readings.
                QCOMPARE(m_rig.fs->gpioValue(142), '0');
                QCOMPARE(ScreenTest::softKeyFill(screen.softKey(ScreenBase::F2)), QColor(0, 255, 0));
                // Two points in both cases: the third has not been recorded, even when its RMS
                // reading had already arrived.
                QCOMPARE(screen.points().size(), 2);
            })
            .waitFor("the stop taken",
                     [&] {
                         // The hold is released only after the stop command is the last one the
                         // board received and the controller is idle, so that the release does not
                         // overlap with the stop still on the line.
                         return m_rig.mcu->commandIds().endsWith('5')
                             && m_rig.controller->getComandState() == MeasurementBoardController::CommsIdle;
                     })
            .softKey(ScreenBase::F2)
            .check([&] {
                QVERIFY(!m_rig.controller->isOnHold());
                QCOMPARE(ScreenTest::softKeyFill(screen.softKey(ScreenBase::F2)), QColor(210, 205, 200));
            });
    }
    // The hold key is still enabled while the message is open and is disabled once green has
    // closed it. Waiting for that ensures that F1 reaches the screen and not the message.
    driver.waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .check([&] { QVERIFY(screen.softKey(ScreenBase::F2)->isEnabled()); })
        .green()
        .waitFor("the hold key disabled", [&] { return !screen.softKey(ScreenBase::F2)->isEnabled(); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), int(ScreenGraphPowerTestRunning::Closed));

    QCOMPARE(complete.count(), 1);
    QCOMPARE(screen.recordedLoads(), loads);
    // The board is sent the held load twice, once before the hold and once after the release, so
    // the repeats are removed before comparing.
    QCOMPARE(withoutRepeats(setLoads(m_rig.mcu->commands())), loads);
    QStringList expectedShown;
    for (double load : setLoads(m_rig.mcu->commands()))
        expectedShown << QString::number(int(load));
    // Here the repeats stay in: the label must also be right when the held load is applied a
    // second time.
    QCOMPARE(shownAtSetLoad, expectedShown);
    // Seven points need seven RMS readings; the hold between readings adds one, because the third
    // point's first reading is thrown away and taken again.
    QCOMPARE(rms.count(), hold == "between readings" ? 8 : 7);
    // One record per point, each with both its readings from the same period.
    const QTableWidget *table = screen.frame()->table();
    QCOMPARE(table->rowCount(), loads.size());
    for (int row = 0; row < loads.size(); ++row)
        QCOMPARE(table->item(row, 0)->text(), QString::number(loads.at(row), 'f', 0));
    for (const auto &p : screen.points())
        QVERIFY(p.rmsPower > 0 && p.peak2PeakVoltage > 0);
    QCOMPARE(screen.points().at(1).rmsPower, 50.f);
    // 66 proves that the third point holds the reading taken after the release. The second point,
    // recorded before the change, keeps its 50.
    QCOMPARE(screen.points().at(2).rmsPower, hold == "between readings" ? 66.f : 50.f);
    QCOMPARE(table->item(6, 4)->text(), QString("420"));
    QCOMPARE(screen.frame()->powerCurve()->dataSize(), size_t(7));
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

void tst_ScreenGraphPowerTestRunning::excessCurrentStopsTheSweepWithTheTrippingPointShown_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("highFrom"); // first point above the limit
    QTest::addColumn<int>("recorded");
    // Points 2 and 3, counted from 0, read high and the second of them trips the limit. With
    // points 0 and 1 that makes four recorded out of six, the tripping one included.
    QTest::newRow("in the middle") << 6 << 2 << 4;
    // The second reading above the limit is the last point of the sweep:
    // only "Excess Current" opens.
    QTest::newRow("at the last point") << 4 << 2 << 4;
}

void tst_ScreenGraphPowerTestRunning::excessCurrentStopsTheSweepWithTheTrippingPointShown()
{
    QFETCH(int, points);
    QFETCH(int, highFrom);
    QFETCH(int, recorded);
    storeSweep(100.0, 1000, points, 10, false);
    Probe screen;
    m_rig.stage.canvas->addScreen(&screen);
    QSignalSpy complete(&screen, SIGNAL(testComplete()));
    // 1549 mA at 200 ohms monopolar cut; the limit at the loads here is lower.
    Reading high;
    high.current = 9000.f;
    // The loads fed, 100, 200, 300 and so on, are not the ones this sweep plans; only the number
    // of points matters here. The loop ends by itself when the screen stops running.
    for (int i = 0; i < points && screen.running(); ++i)
        measurePoint(m_rig.controller, 100 + 100 * i, i >= highFrom ? high : Reading());
    QCOMPARE(screen.points().size(), recorded);
    QCOMPARE(screen.frame()->table()->rowCount(), recorded);
    // A sweep cut short by excess current does not count as complete, even when the tripping point
    // was also its last.
    QCOMPARE(complete.count(), 0);
    QTRY_COMPARE(ScreenRig::messageText(&screen), QString("Excess Current"));
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
    QCOMPARE(m_rig.controller->testPhase(), int(MeasurementBoardController::PhaseStopped));
}

void tst_ScreenGraphPowerTestRunning::screenStaysOpenAfterTheStopUntilF1()
{
    storeSweep(100.0, 1000, 3, 10, false);
    Probe screen;
    ScreenDriver driver;
    driver
        .check([&] { QCOMPARE(screen.titleLabel()->text(), QString("Graph Power Test")); })
        // While the test runs F1 does nothing.
        .softKey(ScreenBase::F1)
        .check([&] { measurePoint(m_rig.controller, 100); })
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        // The message takes only the red key.
        .green()
        .softKey(ScreenBase::F1)
        .check([&] { QCOMPARE(ScreenRig::messageText(&screen), QString("Test Stopped")); })
        .red()
        .waitFor("the hold key disabled", [&] { return !screen.softKey(ScreenBase::F2)->isEnabled(); })
        .check([&] {
            // A point that still came in is not recorded after the stop.
            measurePoint(m_rig.controller, 550);
            // Still the one point measured before the red key: 550, the middle load of this sweep,
            // was fed after the stop and ignored.
            QCOMPARE(screen.points().size(), 1);
        })
        // Stopped: the red key stops and says so again.
        .red()
        .waitFor("Test Stopped again", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .red()
        .waitFor("the message closed", [&] { return ScreenRig::messageText(&screen).isEmpty(); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), int(ScreenGraphPowerTestRunning::Closed));
}

void tst_ScreenGraphPowerTestRunning::linkFailureStopsTheSweep()
{
    storeSweep(100.0, 1000, 3, 10, false);
    Probe screen;
    ScreenDriver driver;
    // The failure is raised by emitting the controller's signal directly, so no timeout has to run
    // out. A single red key must then leave no message, which shows that the second report opened
    // none.
    driver.check([&] { emit m_rig.controller->txFailed(); })
        .waitFor("Communication Failure", [&] { return ScreenRig::messageText(&screen) == "Communication Failure"; })
        // A second failure report adds no message.
        .check([&] { emit m_rig.controller->txFailed(); })
        .red()
        .waitFor("the message closed", [&] { return ScreenRig::messageText(&screen).isEmpty(); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), int(ScreenGraphPowerTestRunning::Closed));
    QVERIFY(!screen.running());
}

void tst_ScreenGraphPowerTestRunning::pointTheBoardCannotMeasureEndsTheSweepWithCommunicationFailure()
{
    // The board answers each reading 1.5 s after its request, later than the
    // end of the step's on time of 1 s: the first point never gets its peak
    // reading while the relay is on, and after three on periods the step
    // ends as a failed link does.
    storeSweep(100.0, 1000, 3, 10, true);
    // Replaces the 0 set in init(), and must come before the screen starts its sweep.
    m_rig.mcu->setMeasuringTime(1500);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no reading of the point at 100 ohms in 3 on periods"));
    Probe screen;
    ScreenDriver driver(60000);
    driver.waitFor("Communication Failure", [&] { return ScreenRig::messageText(&screen) == "Communication Failure"; })
        .check([&] {
            QVERIFY(!screen.running());
            QCOMPARE(screen.points().size(), 0);
            QCOMPARE(screen.shownLoad(), QString("100"));
            // One 'N' command for each of the three on periods, so the step is neither given up
            // early nor tried a fourth time.
            QCOMPARE(m_rig.mcu->commandIds().count('N'), 3);
            QCOMPARE(m_rig.fs->gpioValue(142), '0');
            QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
        })
        .red()
        .waitFor("the message closed", [&] { return ScreenRig::messageText(&screen).isEmpty(); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), int(ScreenGraphPowerTestRunning::Closed));
}

void tst_ScreenGraphPowerTestRunning::viewerOverTheSweepClosesWhenTheSweepEnds()
{
    storeSweep(100.0, 1000, 2, 10, false);
    Probe screen;
    ScreenDriver driver;
    driver.softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .check([&] {
            // The wait before this step has already made sure that the top screen is of this type,
            // so the cast does not give null.
            auto *viewer = dynamic_cast<ScreenHFLeakageTestSettingsPage2 *>(ScreenDriver::topScreen());
            QVERIFY(viewer->isViewOnly());
            QCOMPARE(viewer->titleLabel()->text(), QString("Power Test Settings"));
            // Readings keep arriving under the viewer.
            measurePoint(m_rig.controller, 100);
            // The second of two points ends the sweep, and the viewer must then close without a
            // key: the next step waits for the running screen to be on top again.
            measurePoint(m_rig.controller, 1000);
        })
        .waitForTop(&screen)
        .waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .green()
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), int(ScreenGraphPowerTestRunning::Closed));
    QCOMPARE(screen.points().size(), 2);
}

void tst_ScreenGraphPowerTestRunning::redKeyInTheViewerStopsTheSweep()
{
    // The relay stays on through the long start delay: a sweep the board
    // measured could end before the viewer's red key on a loaded machine.
    storeSweep(100.0, 1000, 5, 10, false);
    Probe screen;
    ScreenDriver driver(60000);
    driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; })
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .check([&] { QCOMPARE(m_rig.fs->gpioValue(142), '0'); })
        .red()
        .waitFor("the message closed", [&] { return ScreenRig::messageText(&screen).isEmpty(); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), int(ScreenGraphPowerTestRunning::Closed));
    // The relay is already off when the message shows, but the stop command still has to travel to
    // the simulated board, so it is polled for.
    QTRY_VERIFY(m_rig.mcu->commandIds().endsWith('5'));
}

void tst_ScreenGraphPowerTestRunning::f4SwapsPlotAndTableAndTheWheelScrollsTheTable()
{
    // 30 points are planned and only 21 are fed, so the sweep is still running through all the key
    // and wheel steps.
    storeSweep(100.0, 5000, 30, 10, false);
    Probe screen;
    QTableWidget *table = screen.frame()->table();
    QScrollBar *bar = table->verticalScrollBar();
    int last = -1;
    ScreenDriver driver;
    driver
        .check([&] {
            QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QString("SHOW\nDATA"));
            QVERIFY(screen.frame()->plot()->isVisible());
            for (int i = 0; i < 20; ++i)
                measurePoint(m_rig.controller, 100 + 100 * i);
        })
        .softKey(ScreenBase::F4)
        .check([&] {
            QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QString("SHOW\nGRAPH"));
            QVERIFY(table->isVisible());
            QVERIFY(!screen.frame()->plot()->isVisible());
        })
        .waitFor("the table's rows laid out", [&] { return bar->maximum() > 3; })
        .check([&] {
            // The bottom position is known only after the rows are laid out, so it is kept here
            // for the wheel steps. Each 120 of turn is one row: -240 gives last - 2, 120 gives
            // last - 1, and 480 would go to last + 3 but is held at last.
            last = bar->maximum();
            // The table must open scrolled to its end, with the newest point in view.
            QCOMPARE(bar->value(), last);
        })
        .turn(-240)
        .check([&] { QCOMPARE(bar->value(), last - 2); })
        .turn(120)
        .check([&] { QCOMPARE(bar->value(), last - 1); })
        .turn(480)
        .check([&] { QCOMPARE(bar->value(), last); })
        // A point added while the table shows reaches the plot too.
        .check([&] { measurePoint(m_rig.controller, 2100); })
        .softKey(ScreenBase::F4)
        .check([&] {
            QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QString("SHOW\nDATA"));
            QVERIFY(screen.frame()->plot()->isVisible());
            // The 20 points fed before the table was shown plus the one added while the plot was
            // hidden.
            QCOMPARE(screen.frame()->powerCurve()->dataSize(), size_t(21));
        })
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .red()
        .waitFor("the message closed", [&] { return ScreenRig::messageText(&screen).isEmpty(); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), int(ScreenGraphPowerTestRunning::Closed));
}

void tst_ScreenGraphPowerTestRunning::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("ending");
    // Each language gets five rows, one for each way the sweep can end plus the table view, so
    // that every message is laid out at least once in it.
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        QTest::newRow(l + " plot, complete") << language << 0 << "complete";
        QTest::newRow(l + " current, table") << language << 1 << "table";
        QTest::newRow(l + " stopped") << language << 0 << "stopped";
        QTest::newRow(l + " link") << language << 0 << "link";
        QTest::newRow(l + " excess") << language << 0 << "excess";
    }
}

void tst_ScreenGraphPowerTestRunning::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, unit);
    QFETCH(QString, ending);
    // Installed before the screen is built, because texts set in its constructor are translated at
    // that moment. The translator is kept in a local so that it lasts until the texts have been
    // measured.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // Two four-digit loads, the shortest sweep that still has a point before and after the switch
    // to the table.
    storeSweep(5000.0, 5115, 2, 5, false);

    Probe screen { TestSequenceManager::UNIT_OF_LIMITS(unit) };
    m_rig.stage.canvas->addScreen(&screen);
    Reading widest;
    widest.power = 500.f;
    // Within the excess-current limit of the load.
    widest.current = 270.f;
    widest.rms = 750.f;
    widest.vPos = 9999.f;
    widest.vNeg = -10000.f;
    widest.crestFactor = 19.99f;
    if (ending == "excess") {
        // Two points, since a single reading above the limit does not stop the sweep.
        widest.current = 9000.f;
        measurePoint(m_rig.controller, 5000, widest);
        measurePoint(m_rig.controller, 5000, widest);
    } else if (ending == "complete" || ending == "table") {
        measurePoint(m_rig.controller, 5000, widest);
        // Switched between the two points, so the table is on view when its last row arrives and
        // the message opens.
        if (ending == "table")
            screen.press(ScreenBase::F4);
        measurePoint(m_rig.controller, 5115, widest);
    } else if (ending == "stopped") {
        screen.press(ScreenBase::F7);
    } else if (ending == "link") {
        emit m_rig.controller->txFailed();
    }
    // The message must be open before measuring, so that its text is checked along with the
    // screen's own.
    QTRY_VERIFY(!ScreenRig::messageText(&screen).isEmpty());
    const auto misfits = TextFit::misfits(&screen);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

QTEST_MAIN(tst_ScreenGraphPowerTestRunning)
#include "tst_screengraphpowertestrunning.moc"
