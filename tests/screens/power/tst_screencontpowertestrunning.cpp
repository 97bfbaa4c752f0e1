// The continuous power running screen run modally on the canvas against the
// simulated measurement microcontroller: from the settings keys to "Test
// Complete", hold, the diagram viewer, excess current and a failed link, and
// the display formats of its readings.
#include "ScreenRig.h"

#include "HFLeakageTestDetails.h"
#include "ScreenContPowerTestRunning.h"
#include "ScreenDriver.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "SharedDefaults.h"
#include "TestClockHold.h"
#include "TextFitCheck.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

using Mcu = SimulatedMeasurementMicrocontroller;

namespace {

// The running screen with its keys and clock at hand.
class Probe : public ScreenContPowerTestRunning
{
public:
    using ScreenContPowerTestRunning::ScreenContPowerTestRunning;
    // Forwards to softKeyPressed, so a test can press a key from its own code without a
    // ScreenDriver script; textsFitInEveryLanguage does this for F3 and F7.
    void press(ScreenBase::SoftKey key) { softKeyPressed(key); }
    QTimer *clock() const { return m_run.clock(); }
    int elapsed() const { return m_run.elapsedSeconds(); }
    // Counts a second by direct call, whatever the timer is doing. With a stored test time of 1, a
    // single call completes the test even while a TestClockHold keeps the clock from ending it.
    void tick() { m_run.tick(); }
};

// Finds a row's label by object name: "rms_power" becomes "rms_power_value_label". The result of
// findChild is dereferenced at once, so the row must name a label the screen really has.
QString valueText(const QWidget *screen, const QString &row)
{
    return screen->findChild<QLabel *>(row + QStringLiteral("_value_label"))->text();
}

// A run of a continuous (2) or external-load (3) test with a long on time, so
// that the relay stays on until the screen stops the test.
void storeTest(int section, int code, double load, int testTime)
{
    // Section 3 writes to the external-load group and any other value to the continuous group.
    // TestType lies outside both groups and has to agree with the group that was filled, which is
    // why one argument decides both. Call this before constructing the screen: its load row
    // already shows the stored load when the constructor returns.
    QSettings s;
    const QString group = section == 3 ? Group_CurrentExtPowerTest : Group_CurrentContPowerTest;
    s.setValue(Key_CurrentPowerTest_TestType, section);
    s.setValue(group + "/TestCode", code);
    s.setValue(group + "/StartLoad", load);
    s.setValue(group + "/TestTime", testTime);
    s.setValue(group + "/OnTime", 30);
    s.setValue(group + "/OffTime", 5);
    s.setValue(group + "/StartDelay", 0);
}

// A trace passes if it has any number of off samples, then at least one on, then at least one off.
// "0011100" and "10" pass; "01010" fails as switched twice, "011" fails as left on, and an empty
// or all-zero trace fails because the relay was never on.
bool switchedOnceInOrder(const QByteArray &trace)
{
    return QRegularExpression(QStringLiteral("^0*1+0+$")).match(QString::fromLatin1(trace)).hasMatch();
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each data row, and feeds each test
// from the slot of the same name ending in _data. The tests share one rig, so whatever a row
// changes in the settings, the board or the time-outs has to be undone between prepare and finish,
// not by the row itself.
class tst_ScreenContPowerTestRunning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readingsShowInTheirRowsFormatWithinTheDisplayBounds_data();
    void readingsShowInTheirRowsFormatWithinTheDisplayBounds();
    void testRunsFromTheSettingsToTestCompleteWithTheRelayOfItsCode_data();
    void testRunsFromTheSettingsToTestCompleteWithTheRelayOfItsCode();
    void holdStopsTheBoardAndTheClockCountsOnlyUnheldSeconds();
    void silentBoardEndsInCommunicationFailureWithNothingSentAfter();
    void excessCurrentTripsOnTheSecondConsecutiveReadingAboveItsTable_data();
    void excessCurrentTripsOnTheSecondConsecutiveReadingAboveItsTable();
    void excessCurrentFromTheBoardEndsWithTheRedKey();
    void viewerOverTheTestClosesWhenTheTestTimeRunsOut();
    void redKeyInTheViewerStopsTheTest();
    void linkThatFailedBeforeShowsNoTestUntilTheRedKey();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    ScreenRig m_rig;
};

void tst_ScreenContPowerTestRunning::initTestCase()
{
    m_rig.start();
}

// The default board measures 100 V, 500 mA and 50 W, well under the 1549 mA trip limit that the
// 200 ohm cut rows work with. Tests depend on these numbers: the run to "Test Complete" expects
// the power row to read "50". A test that needs other readings sets them after this.
void tst_ScreenContPowerTestRunning::init()
{
    m_rig.prepare();
    m_rig.mcu->setRms(100.f, 500.f, 50.f);
    m_rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
}

void tst_ScreenContPowerTestRunning::cleanup()
{
    m_rig.finish();
}

// Each row gives one set of readings, the row of the screen to look at and the exact text expected
// there. The values list has three entries for an RMS reading and four for a peak reading,
// matching the arguments of the signal that the peak flag selects.
void tst_ScreenContPowerTestRunning::readingsShowInTheirRowsFormatWithinTheDisplayBounds_data()
{
    QTest::addColumn<bool>("peak");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");

    using L = QList<float>;
    // RMS readings: voltage, current, power.
    QTest::newRow("power 500") << false << L { 100, 500, 500 } << "rms_power"
                               << "500";
    // The bound is compared with the unrounded reading: 500.4 would round to a permitted 500, yet
    // it must show as above the range.
    QTest::newRow("power 500.4") << false << L { 100, 500, 500.4f } << "rms_power"
                                 << ">500";
    // The lower bound works the same way: 0.99 would round to 1 but counts as below it.
    QTest::newRow("power 0.99") << false << L { 100, 500, 0.99f } << "rms_power"
                                << "<1";
    QTest::newRow("power 49.5") << false << L { 100, 500, 49.5f } << "rms_power"
                                << "50";
    // Below the range, the bound itself is printed with the one decimal that small currents get.
    QTest::newRow("current 4") << false << L { 100, 4, 50 } << "rms_current"
                               << "<10.0";
    // The number of decimals follows the reading before rounding. 99.96 still gets one decimal, so
    // it shows as "100.0", while 150.4 in the next row gets none.
    QTest::newRow("current 99.96") << false << L { 100, 99.96f, 50 } << "rms_current"
                                   << "100.0";
    QTest::newRow("current 150.4") << false << L { 100, 150.4f, 50 } << "rms_current"
                                   << "150";
    QTest::newRow("current 9000") << false << L { 100, 9000, 50 } << "rms_current"
                                  << ">8000";
    QTest::newRow("voltage 1.5") << false << L { 1.5f, 500, 50 } << "rms_voltage"
                                 << "<2";
    QTest::newRow("voltage 751") << false << L { 751, 500, 50 } << "rms_voltage"
                                 << ">750";
    // Peak readings: v_pos, v_neg, crest factor, impedance.
    QTest::newRow("peak 350/-400") << true << L { 350, -400, 1.4f, 0 } << "peak_voltage"
                                   << "-400";
    // Peak-to-peak is the positive peak minus the negative one: 350 - (-400) = 750.
    QTest::newRow("peak-to-peak 350/-400") << true << L { 350, -400, 1.4f, 0 } << "peak2peak_voltage"
                                           << "750";
    // The peak row shows the peak of larger magnitude with its sign. When both are equal, the
    // negative one is shown; 420 against -380 in the next row gives the positive one.
    QTest::newRow("peak 400/-400") << true << L { 400, -400, 1.4f, 0 } << "peak_voltage"
                                   << "-400";
    QTest::newRow("peak 420/-380") << true << L { 420, -380, 1.4f, 0 } << "peak_voltage"
                                   << "420";
    QTest::newRow("peak 12000") << true << L { 12000, -9000, 1.4f, 0 } << "peak_voltage"
                                << ">10000";
    // 3 - (-2) = 5, just under the lower bound of 6. The upper bound is crossed below by 10500 -
    // (-10500) = 21000.
    QTest::newRow("peak-to-peak 5") << true << L { 3, -2, 1.4f, 0 } << "peak2peak_voltage"
                                    << "<6";
    QTest::newRow("peak-to-peak 21000") << true << L { 10500, -10500, 1.4f, 0 } << "peak2peak_voltage"
                                        << ">20000";
    QTest::newRow("crest factor 25") << true << L { 400, -400, 25, 0 } << "crest_factor"
                                     << ">20.00";
    QTest::newRow("crest factor 0.5") << true << L { 400, -400, 0.5f, 0 } << "crest_factor"
                                      << "<1.00";
    QTest::newRow("crest factor 1.414") << true << L { 400, -400, 1.414f, 0 } << "crest_factor"
                                        << "1.41";
}

// The screen is constructed but not executed, and the controller's signals are emitted by hand.
// This tests the formatting alone, with no relay, timing or message panel involved.
void tst_ScreenContPowerTestRunning::readingsShowInTheirRowsFormatWithinTheDisplayBounds()
{
    QFETCH(bool, peak);
    QFETCH(QList<float>, values);
    QFETCH(QString, row);
    QFETCH(QString, shown);
    storeTest(2, 2, 199.5, 40);

    ScreenContPowerTestRunning screen(Canvas::instance());
    // The load comes from the settings, while the reading rows stand at "0" until a first reading
    // arrives. Checking the "0" first proves that the text compared at the end was put there by
    // the emitted signal.
    QCOMPARE(valueText(&screen, "load"), QString("199.5"));
    QCOMPARE(valueText(&screen, row), QString("0"));
    // Emitted here, no reading of the board can come in between.
    if (peak)
        emit m_rig.controller->peakDataReceived(values[0], values[1], values[2], values[3]);
    else
        emit m_rig.controller->rmsDataReceived(values[0], values[1], values[2]);
    // Compared straight after the emit with no waiting, so the screen has to update its label
    // within the signal call.
    QCOMPARE(valueText(&screen, row), shown);
}

// Pin 142 is the cut relay and 17 the coag relay. Each row names the one that must switch and the
// one that must stay off, so the two rows mirror each other.
void tst_ScreenContPowerTestRunning::testRunsFromTheSettingsToTestCompleteWithTheRelayOfItsCode_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("testCode");
    QTest::addColumn<double>("load");
    QTest::addColumn<int>("onPin");
    QTest::addColumn<int>("offPin");
    QTest::addColumn<QString>("commands");

    // Set load ("8", or "x" for the external load) with the load as a
    // little-endian float, the on period "N", readings, and the stop "5".
    QTest::newRow("internal load, monopolar cut") << 2 << 2 << 200.0 << 142 << 17 << "5b3800004843355d";
    // 12.75 as a float is 0x414C0000, sent low byte first as 00004c41 after the 78 for "x". In the
    // row above, 200.0 is 0x43480000 and goes out as 00004843 after the 38 for "8".
    QTest::newRow("external load, monopolar coag") << 3 << 7 << 12.75 << 17 << 142 << "5b7800004c41735d";
}

void tst_ScreenContPowerTestRunning::testRunsFromTheSettingsToTestCompleteWithTheRelayOfItsCode()
{
    QFETCH(int, section);
    QFETCH(int, testCode);
    QFETCH(double, load);
    QFETCH(int, onPin);
    QFETCH(int, offPin);
    QFETCH(QString, commands);
    storeTest(section, testCode, load, 2);

    ScreenContPowerTestRunning screen(Canvas::instance());
    TestClockHold clock(&screen);
    // The test lasts two seconds, and without the hold they could run out before the board has
    // answered. Counting starts with the first RMS reading, so the power row is filled by the time
    // "Test Complete" is up.
    clock.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived);
    QSignalSpy complete(&screen, SIGNAL(testComplete()));
    ScreenDriver driver;
    driver.waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .check([&] { QCOMPARE(valueText(&screen, "rms_power"), QString("50")); })
        .red() // only the green key answers
        .green();
    // The script presses red before green. Had the red key closed the panel, the screen would not
    // have returned Completed through the green one.
    QCOMPARE(driver.exec(screen), int(ScreenContPowerTestRunning::Completed));
    QCOMPARE(complete.count(), 1);
    QCOMPARE(screen.titleLabel()->text(), QString("Continuous Power Test"));

    // The trace is passed as the failure message too, so a failing run shows how the relay really
    // switched.
    QVERIFY2(switchedOnceInOrder(m_rig.relayTrace(onPin)), m_rig.relayTrace(onPin).constData());
    QVERIFY(!m_rig.relayTrace(offPin).contains('1'));
    const QStringList sent = m_rig.commandsHex();
    // Four is the shortest sensible exchange: set load, on period, at least one reading request
    // and the stop. The number of readings depends on timing, so only the first two commands and
    // the last are compared by position.
    QVERIFY(sent.size() >= 4);
    QCOMPARE(sent.first(), commands);
    // Four hex digits are two bytes: the opening bracket 5b and 4e for "N". The rest of this
    // command is left unchecked.
    QCOMPARE(sent.at(1).mid(0, 4), QString("5b4e"));
    QCOMPARE(sent.last(), QString("5b3500000000335d"));
    const QByteArray ids = m_rig.mcu->commandIds();
    QVERIFY2(ids.contains('A') && ids.contains('6'), ids.constData());
}

// The test time of 100 seconds keeps the test from completing by itself while the script holds and
// releases it.
void tst_ScreenContPowerTestRunning::holdStopsTheBoardAndTheClockCountsOnlyUnheldSeconds()
{
    storeTest(2, 2, 200.0, 100);
    Probe screen(Canvas::instance());
    int ticks = 0;
    // Counts the timer's timeouts apart from the seconds the screen counts. The timer keeps firing
    // during a hold, and comparing the two counts shows that time passed without being added to
    // the test.
    connect(screen.clock(), &QTimer::timeout, this, [&] { ++ticks; });
    int held = -1;
    int ticksAtHold = 0;
    ScreenDriver driver;
    driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; })
        .waitFor("a second counted", [&] { return screen.elapsed() >= 1; })
        .softKey(ScreenBase::F2)
        .check([&] {
            // Checked directly after the key, so the hold and the relay must react within the key
            // press. The stop command to the board may follow later and is waited for separately.
            QVERIFY(m_rig.controller->isOnHold());
            QCOMPARE(m_rig.fs->gpioValue(142), '0');
            QCOMPARE(ScreenTest::softKeyFill(screen.softKey(ScreenBase::F2)), QColor(0, 255, 0));
            // Taken after the hold is in force, so no further second may be added. Both numbers
            // are the baseline for the checks after two more ticks.
            held = screen.elapsed();
            ticksAtHold = ticks;
        })
        .waitFor("the stop sent", [&] { return m_rig.mcu->commandIds().endsWith('5'); })
        .waitFor("two ticks of the clock", [&] { return ticks >= ticksAtHold + 2; })
        .check([&] {
            QCOMPARE(screen.elapsed(), held);
            // Empties the command log while still on hold. The check for "8N" at the start of the
            // log after the release then sees the restart and not the commands of the first start.
            m_rig.mcu->clearLog();
        })
        // Released: the board starts again from setting the load; the
        // screen's seconds go on from where they were.
        .softKey(ScreenBase::F2)
        .check([&] {
            QVERIFY(!m_rig.controller->isOnHold());
            QCOMPARE(ScreenTest::softKeyFill(screen.softKey(ScreenBase::F2)), QColor(210, 205, 200));
        })
        .waitFor("the cut relay on again", [&] { return m_rig.fs->gpioValue(142) == '1'; })
        .check([&] { QVERIFY(m_rig.mcu->commandIds().startsWith("8N")); })
        .waitFor("the next second counted", [&] { return screen.elapsed() == held + 1; })
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .red();
    QCOMPARE(driver.exec(screen), int(ScreenContPowerTestRunning::Stopped));
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

void tst_ScreenContPowerTestRunning::silentBoardEndsInCommunicationFailureWithNothingSentAfter()
{
    storeTest(2, 2, 200.0, 100);
    // Short from the start: the command in flight when the board falls silent
    // fails as quickly as the ones after it.
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    ScreenContPowerTestRunning screen(Canvas::instance());
    // Has to be registered before the warning appears. Qt Test also fails the test if the expected
    // message never comes, so this line checks the warning as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    int sentAtFailure = -1;
    QElapsedTimer sinceFailure;
    QByteArray ids;
    ScreenDriver driver;
    driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; })
        .check([&] { m_rig.mcu->injectFailure(Mcu::StaySilent, -1); })
        .waitFor("Communication Failure", [&] { return ScreenRig::messageText(&screen) == "Communication Failure"; })
        .check([&] {
            // Everything sent up to the failure is counted here, and the total is compared again
            // after the screen has closed. A resend, a further reading request or a second stop
            // would raise it.
            sentAtFailure = m_rig.mcu->commands().size();
            sinceFailure.start();
        })
        // Longer than an acknowledgement time-out: a resend or a request of
        // the cycle would have gone out by now.
        .waitFor("1500 ms after the failure", [&] { return sinceFailure.elapsed() >= 1500; })
        .check([&] { ids = m_rig.mcu->commandIds(); })
        .green()
        .red();
    // The green key pressed before the red one must leave the panel standing; the result has to be
    // the Stopped that belongs to the red key.
    QCOMPARE(driver.exec(screen), int(ScreenContPowerTestRunning::Stopped));
    QCOMPARE(m_rig.mcu->commands().size(), sentAtFailure);
    // The stop of the screen went out once, last, while the link was still up.
    QVERIFY2(ids.endsWith('5') && ids.count('5') == 1, ids.constData());
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
}

// tripsAt is the zero-based index of the reading that ends the test: 1 is the second reading, and
// -1 means that no reading may end it.
void tst_ScreenContPowerTestRunning::excessCurrentTripsOnTheSecondConsecutiveReadingAboveItsTable_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("highDutyCycle");
    QTest::addColumn<QList<float>>("currents");
    QTest::addColumn<int>("tripsAt");

    using L = QList<float>;
    // 200 ohms, monopolar cut: 1549 mA, or 1225 mA with the high duty cycle.
    QTest::newRow("second over 1549") << 2 << 2 << false << L { 1600, 1600 } << 1;
    // 1500 lies within the 1549 limit and clears the count, so the third reading is again a first
    // one.
    QTest::newRow("over, within, over") << 2 << 2 << false << L { 1600, 1500, 1600 } << -1;
    // 1300 lies between the two limits. It passes three times against 1549 here and trips on the
    // second reading against 1225 in the next row.
    QTest::newRow("1300 ordinary table") << 2 << 2 << false << L { 1300, 1300, 1300 } << -1;
    QTest::newRow("1300 high duty cycle") << 2 << 2 << true << L { 1300, 1300 } << 1;
    // The external load always uses the ordinary table: 8000 mA for its codes.
    QTest::newRow("external 7000 high duty cycle set") << 3 << 6 << true << L { 7000, 7000, 7000 } << -1;
    QTest::newRow("external over 8000") << 3 << 6 << true << L { 8100, 8100 } << 1;
}

void tst_ScreenContPowerTestRunning::excessCurrentTripsOnTheSecondConsecutiveReadingAboveItsTable()
{
    QFETCH(int, section);
    QFETCH(int, code);
    QFETCH(bool, highDutyCycle);
    QFETCH(QList<float>, currents);
    QFETCH(int, tripsAt);
    storeTest(section, code, 200.0, 100);
    // Set for the external-load rows too, although the key belongs to the continuous group; those
    // rows prove that the flag has no effect on them.
    QSettings().setValue(Key_CurrentContPowerTest_HighDutyCycle, highDutyCycle);
    // A high reading at the end of an earlier test does not count.
    Backend::instance()->leakageDetails()->isOverCurrentLimit(200, 9000.f, HFLeakageTestDetails::TestCode(code));
    // Both tables are given one excessive reading before the screen exists. If that count survived
    // into the test, the first 1600 would trip at index 0 instead of 1. The limit returned through
    // the last argument is not used.
    int highDutyLimit = 0;
    Backend::instance()->leakageDetails()->isOverHighDutyCycleCurrentLimit(
        200, 9000.f, HFLeakageTestDetails::TestCode(code), highDutyLimit);

    ScreenContPowerTestRunning screen(Canvas::instance());
    m_rig.stage.canvas->addScreen(&screen);
    int tripped = -1;
    // The readings are emitted without going back to the event loop, so the board's own 500 mA
    // readings cannot come between them and clear the count. The phase is read after each emit,
    // which requires the screen to stop the test inside the signal call.
    for (int i = 0; i < currents.size() && tripped < 0; ++i) {
        emit m_rig.controller->rmsDataReceived(100.f, currents.at(i), 50.f);
        if (m_rig.controller->testPhase() == MeasurementBoardController::PhaseStopped)
            tripped = i;
    }
    QCOMPARE(tripped, tripsAt);
    if (tripsAt >= 0) {
        // The test has already stopped at this point, but the panel may take a few turns of the
        // event loop to show its text, hence the retry.
        QTRY_COMPARE(ScreenRig::messageText(&screen), QString("Excess Current"));
        // The row's test code decides which relay was in use, so both must be off.
        QCOMPARE(m_rig.fs->gpioValue(142), '0');
        QCOMPARE(m_rig.fs->gpioValue(17), '0');
    }
}

void tst_ScreenContPowerTestRunning::excessCurrentFromTheBoardEndsWithTheRedKey()
{
    storeTest(2, 2, 200.0, 100);
    // 1600 mA is above the 1549 mA limit for 200 ohms. It is set before the screen opens, so the
    // first reading of the test already counts.
    m_rig.mcu->setRms(300.f, 1600.f, 480.f);
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    ScreenContPowerTestRunning screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitFor("Excess Current", [&] { return ScreenRig::messageText(&screen) == "Excess Current"; }).green().red();
    QCOMPARE(driver.exec(screen), int(ScreenContPowerTestRunning::Stopped));
    // The first reading counts and the second trips. A third would mean that the board was still
    // being polled after the stop.
    QCOMPARE(rms.count(), 2);
    QVERIFY(m_rig.mcu->commandIds().endsWith('5'));
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

void tst_ScreenContPowerTestRunning::viewerOverTheTestClosesWhenTheTestTimeRunsOut()
{
    storeTest(2, 2, 200.0, 2);
    ScreenContPowerTestRunning screen(Canvas::instance());
    // The test time counts once the viewer has been looked at.
    TestClockHold clock(&screen);
    ScreenDriver driver;
    // F3 opens the viewer; the rest of the script runs in its loop until the
    // test time runs out and closes it.
    driver.softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .check([&] {
            auto *viewer = dynamic_cast<ScreenHFLeakageTestSettingsPage2 *>(ScreenDriver::topScreen());
            QVERIFY(viewer->isViewOnly());
            QCOMPARE(viewer->titleLabel()->text(), QString("Power Test Settings"));
            // The viewer is the leakage test's settings page in view-only mode. Its limit and load
            // fields have no place in a power test and must be hidden.
            QVERIFY(!viewer->findChild<QWidget *>(QStringLiteral("leakageLimitSpin"))->isVisible());
            QVERIFY(!viewer->findChild<QWidget *>(QStringLiteral("loadSpin"))->isVisible());
            clock.release();
        })
        .waitForTop(&screen)
        .waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .green();
    // The viewer was on top when the time ran out, and the script pressed no key to close it. The
    // result must still be that of a completed test.
    QCOMPARE(driver.exec(screen), int(ScreenContPowerTestRunning::Completed));
}

// The red key is pressed in the viewer, yet it must close the viewer and stop the test beneath it
// with a single press. The second red only answers the "Test Stopped" panel.
void tst_ScreenContPowerTestRunning::redKeyInTheViewerStopsTheTest()
{
    storeTest(2, 2, 200.0, 100);
    ScreenContPowerTestRunning screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; })
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .check([&] { QCOMPARE(m_rig.fs->gpioValue(142), '0'); })
        .red();
    QCOMPARE(driver.exec(screen), int(ScreenContPowerTestRunning::Stopped));
    // The stop command can still be on its way when the screen returns, so the log is polled. The
    // relay, in contrast, had to be off as soon as the panel showed.
    QTRY_VERIFY(m_rig.mcu->commandIds().endsWith('5'));
}

void tst_ScreenContPowerTestRunning::linkThatFailedBeforeShowsNoTestUntilTheRedKey()
{
    storeTest(2, 2, 200.0, 1);
    // Down: a command failed four times before the screen was opened.
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    m_rig.mcu->injectFailure(Mcu::StaySilent, -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    // Any command would do here; this one is sent to run into the time-outs and bring the
    // controller to CommsFailed before the screen is built.
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed), 8000);
    // Baseline for the check at the end: with the link down, the screen may not send even a stop.
    const int sent = m_rig.mcu->commands().size();

    Probe screen(Canvas::instance());
    // The clock must be idle right after construction, before the screen is shown.
    QVERIFY(!screen.clock()->isActive());
    ScreenDriver driver;
    QElapsedTimer shown;
    driver
        .check([&] { shown.start(); })
        // Longer than the test time: a test that had started would have ended.
        .waitFor("1300 ms", [&] { return shown.elapsed() >= 1300; })
        .check([&] { QCOMPARE(ScreenRig::messageText(&screen), QString()); })
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .red();
    QCOMPARE(driver.exec(screen), int(ScreenContPowerTestRunning::Stopped));
    QCOMPARE(m_rig.mcu->commands().size(), sent);
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

// The ending column selects how the test method brings the screen into the state to measure. An
// empty ending looks at the running screen itself, here with the limits in current instead of
// power.
void tst_ScreenContPowerTestRunning::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("limitsUnit");
    QTest::addColumn<QString>("ending");
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        QTest::newRow(l + " power, viewer") << language << 0 << "viewer";
        QTest::newRow(l + " current") << language << 1 << "";
        QTest::newRow(l + " complete") << language << 0 << "complete";
        QTest::newRow(l + " stopped") << language << 0 << "stopped";
        QTest::newRow(l + " link") << language << 0 << "link";
        QTest::newRow(l + " excess") << language << 0 << "excess";
    }
}

void tst_ScreenContPowerTestRunning::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, limitsUnit);
    QFETCH(QString, ending);
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    storeTest(2, 2, 5115.0, 1);
    QSettings().setValue(Key_CurrentPowerTest_TestLimits, limitsUnit);
    // The widest readings each row shows, from the board too: its readings
    // keep coming while the viewer is open.
    m_rig.mcu->setRms(751.f, 99.5f, 500.5f);
    // 751 V, 500.5 W and a crest factor of 25 are beyond their display bounds, so those rows carry
    // the extra sign, as in ">750" and ">20.00". The negative peak adds a minus sign to five
    // digits.
    m_rig.mcu->setPeak(-9999.f, -10000.f, 25.f, 0.f);

    Probe screen(Canvas::instance());
    // Only the row that completes ends the test, with its own tick: the clock
    // must not end it while a row looks at the running screen or the viewer.
    TestClockHold clock(&screen);
    m_rig.stage.canvas->addScreen(&screen);
    // The same values are emitted by hand so that the rows are filled at once, without waiting for
    // the board's first answers.
    emit m_rig.controller->rmsDataReceived(751.f, 99.5f, 500.5f);
    emit m_rig.controller->peakDataReceived(-9999.f, -10000.f, 25.f, 0.f);
    // The misfits are gathered while the viewer is on top and judged further down, once it has
    // closed.
    QList<TextFit::Misfit> viewerMisfits;
    if (ending == "viewer") {
        ScreenDriver driver;
        driver.waitForTop<ScreenHFLeakageTestSettingsPage2>()
            .check([&] { viewerMisfits = TextFit::misfits(ScreenDriver::topScreen()); })
            .softKey(ScreenBase::F1);
        // Pressing F3 does not return until the viewer closes, so the press is handed to the
        // driver, whose script measures the texts and then closes the viewer with F1.
        driver.run([&] { screen.press(ScreenBase::F3); });
    } else if (ending == "complete") {
        // The stored test time is one second, so this one tick completes the test.
        screen.tick();
    } else if (ending == "stopped") {
        // F7 is the red key.
        screen.press(ScreenBase::F7);
    } else if (ending == "link") {
        // Reports the link failure to the screen directly, which saves waiting for a real command
        // to fail four times.
        emit m_rig.controller->txFailed();
    } else if (ending == "excess") {
        // Two readings in a row, since a single one above the table does not end the test.
        emit m_rig.controller->rmsDataReceived(100.f, 9000.f, 50.f);
        emit m_rig.controller->rmsDataReceived(100.f, 9000.f, 50.f);
    }
    // The four endings that stop the test must have raised their panel before the texts are
    // measured; otherwise the row would pass by measuring the plain running screen.
    if (!ending.isEmpty() && ending != "viewer")
        QTRY_VERIFY(!ScreenRig::messageText(&screen).isEmpty());
    QVERIFY2(viewerMisfits.isEmpty(), qPrintable(TextFit::describe(viewerMisfits)));
    // A panel that the test's end raised while the viewer was open may still
    // be sliding up, its texts cut by the screen's edge until it is up.
    QTRY_VERIFY2(TextFit::misfits(&screen).isEmpty(), qPrintable(TextFit::describe(TextFit::misfits(&screen))));
}

// Supplies main with an application object and runs the test class. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_ScreenContPowerTestRunning)
#include "tst_screencontpowertestrunning.moc"
