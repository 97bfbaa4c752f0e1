// The HF leakage running screen run modally on the canvas against the
// simulated measurement microcontroller: from the settings keys to "Test
// Complete", the leakage display and the verdict line, the off period, hold,
// the diagram viewer, excess current and a failed link.
#include "ScreenRig.h"

#include "HFLeakageTestDetails.h"
#include "ScreenDriver.h"
#include "ScreenHFLeakageTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "SharedDefaults.h"
#include "SpinBox.h"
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
class Probe : public ScreenHFLeakageTestRunning
{
public:
    using ScreenHFLeakageTestRunning::ScreenHFLeakageTestRunning;
    // Calls the key handler directly, so a case can press a key while the screen is merely on the
    // canvas and no driver script is running.
    void press(ScreenBase::SoftKey key) { softKeyPressed(key); }
    // The timer itself, so that a case can tell a clock that has stopped from one that ticks
    // without counting.
    QTimer *clock() const { return m_run.clock(); }
    int elapsed() const { return m_run.elapsedSeconds(); }
    // Counts a second by hand. With a test time of 1, a single call completes the test.
    void tick() { m_run.tick(); }
};

// Gives null if the screen has no label of that name. The helpers below use the result unchecked,
// so renaming a label in the screen crashes these tests instead of failing them.
QLabel *label(const QWidget *screen, const QString &name)
{
    return screen->findChild<QLabel *>(name);
}

QString valueText(const QWidget *screen, const QString &row)
{
    // The value labels share a suffix: row "leakage" reads "leakage_value_label".
    return label(screen, row + QStringLiteral("_value_label"))->text();
}

// The verdict line as the operator sees it: "Pass", "Fail" or nothing.
QString verdict(const QWidget *screen)
{
    // A widget counts as visible only if its parents are shown too, so the screen must be on the
    // canvas before this can return anything but an empty string.
    const QLabel *status = label(screen, QStringLiteral("status_label"));
    return status->isVisible() ? status->text() : QString();
}

QString markStyle(const QWidget *screen)
{
    // Empty while no mark is shown; otherwise the style sheet naming the image.
    return label(screen, QStringLiteral("tick_cross_label"))->styleSheet();
}

// Pixels of the mark beside the verdict in the colour of its word.
int markPixels(QWidget *screen, QRgb colour)
{
    // Renders the label and counts pixels whose red, green and blue each lie less than 40 from the
    // wanted colour, so the softened edges of the drawing do not have to match exactly. For rgb(0,
    // 170, 0) a green of 131 to 209 counts.
    const QImage image = label(screen, QStringLiteral("tick_cross_label"))->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (qAbs(c.red() - qRed(colour)) < 40 && qAbs(c.green() - qGreen(colour)) < 40
                && qAbs(c.blue() - qBlue(colour)) < 40)
                ++n;
        }
    return n;
}

// A test with a long on time, so that the relay stays on until the screen
// stops it, and no start delay.
void storeTest(int code, int load, int limit, int testTime)
{
    // Call this before constructing the screen, as the cases do. A case that needs another on
    // time, off time or start delay overwrites that key afterwards, still ahead of the screen.
    QSettings s;
    s.setValue(Key_CurrentHFTest_TestCode, code);
    s.setValue(Key_CurrentHFTest_TestLoad, load);
    s.setValue(Key_CurrentHFTest_TestLimit, limit);
    s.setValue(Key_CurrentHFTest_TestTime, testTime);
    s.setValue(Key_CurrentHFTest_OnTime, 30);
    s.setValue(Key_CurrentHFTest_OffTime, 5);
    s.setValue(Key_CurrentHFTest_StartDelay, 0);
}

HFLeakageTestDetails *catalogue()
{
    // One catalogue serves the whole process and remembers readings between calls to
    // isOverCurrentLimit, so state can carry over from one case to the next.
    return Backend::instance()->leakageDetails();
}

int relayOf(int code)
{
    // The expected pin comes from the code's own cut or coag status: 0 gives pin 142, anything
    // else pin 17. Code 8 is a cut code and gives 142, code 22 a coag code and gives 17.
    return catalogue()->testCodeCutCoagStatus(HFLeakageTestDetails::TestCode(code)) == 0 ? 142 : 17;
}

bool switchedOnceInOrder(const QByteArray &trace)
{
    // The trace must hold a single run of ones that ends in a zero. "00110" matches; "01010"
    // switched twice and "011" never switched off, so both fail.
    return QRegularExpression(QStringLiteral("^0*1+0+$")).match(QString::fromLatin1(trace)).hasMatch();
}

} // namespace

// The rig is started once and then prepared and finished around every data row, so each row begins
// with a fresh setup while the controller object lives on between them.
class tst_ScreenHFLeakageTestRunning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readingShowsWholeMilliampsAndIsJudgedUnrounded_data();
    void readingShowsWholeMilliampsAndIsJudgedUnrounded();
    void testRunsFromTheSettingsToTestCompleteWithTheRelayOfItsCode_data();
    void testRunsFromTheSettingsToTestCompleteWithTheRelayOfItsCode();
    void offPeriodBlanksTheVerdictUntilTheNextReading();
    void testCompleteBeforeAnyReadingShowsFail();
    void holdStopsTheBoardAndTheClockCountsOnlyUnheldSeconds();
    void excessCurrentTripsOnTheSecondConsecutiveReadingAboveTheLoadsLimit_data();
    void excessCurrentTripsOnTheSecondConsecutiveReadingAboveTheLoadsLimit();
    void excessCurrentFromTheBoardEndsWithTheRedKey();
    void silentBoardEndsInCommunicationFailure();
    void viewerShowsTheRunningCircuitAndClosesWhenTheTestTimeRunsOut();
    void redKeyInTheViewerStopsTheTest();
    void linkThatFailedBeforeShowsNoTestUntilTheRedKey();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    ScreenRig m_rig;
};

void tst_ScreenHFLeakageTestRunning::initTestCase()
{
    m_rig.start();
}

void tst_ScreenHFLeakageTestRunning::init()
{
    m_rig.prepare();
    // 120 mA lies within the limit of 150 that most cases store, so they pass unless they set
    // another current. The simulator takes the current as its first argument, while
    // rmsDataReceived carries it as its second.
    m_rig.mcu->setRms(120.f, 0.f, 0.f);
}

void tst_ScreenHFLeakageTestRunning::cleanup()
{
    // Qt Test calls this even after a check has failed and left the case early, so the next row
    // does not inherit a running board.
    m_rig.finish();
}

void tst_ScreenHFLeakageTestRunning::readingShowsWholeMilliampsAndIsJudgedUnrounded_data()
{
    // The types here must match both the values streamed into the rows and the QFETCH lines: a row
    // written as 9.9 instead of 9.9f would be a double and abort the test.
    QTest::addColumn<float>("current");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("verdict");

    // This row and the next show the same "0" but differ in verdict. Judged by the displayed
    // figure, 0 would pass a limit of 5; judged by 9.9 it fails.
    QTest::newRow("9.9 reads 0, fails a limit of 5") << 9.9f << 5 << "0"
                                                     << "Fail";
    QTest::newRow("9.9 reads 0, passes a limit of 10") << 9.9f << 10 << "0"
                                                       << "Pass";
    // The lower edge of the display: 10.0 is shown as it is, while 9.9 above still reads 0.
    QTest::newRow("10.0") << 10.f << 150 << "10"
                          << "Pass";
    QTest::newRow("equal to the limit passes") << 150.f << 150 << "150"
                                               << "Pass";
    // Rounded, the reading equals the limit and would pass; the unrounded 150.4 is above it.
    QTest::newRow("150.4 reads 150, fails 150") << 150.4f << 150 << "150"
                                                << "Fail";
    QTest::newRow("2200.0") << 2200.f << 300 << "2200"
                            << "Fail";
    // Rounding would give 2200 and hide that the meter's range was left, so the range has to be
    // compared with the unrounded value.
    QTest::newRow("2200.4 beyond the meter") << 2200.4f << 300 << ">2200"
                                             << "Fail";
    QTest::newRow("2200.5") << 2200.5f << 300 << ">2200"
                            << "Fail";
    // The limit is 0 here, so the pass shows that -3 is judged as it came, and only the display is
    // held at 0.
    QTest::newRow("negative reads 0") << -3.f << 0 << "0"
                                      << "Pass";
    // Every ordered comparison with NaN is false. A verdict written as "fail if above the limit"
    // would let it pass; this row requires "pass only if not above".
    QTest::newRow("not a number reads 0, fails") << std::numeric_limits<float>::quiet_NaN() << 300 << "0"
                                                 << "Fail";
}

void tst_ScreenHFLeakageTestRunning::readingShowsWholeMilliampsAndIsJudgedUnrounded()
{
    QFETCH(float, current);
    QFETCH(int, limit);
    QFETCH(QString, shown);
    // This local hides the helper function of the same name, hence the :: in the calls below.
    QFETCH(QString, verdict);
    // Only one reading is given per row, so even 2200 mA does not set off the excess current stop,
    // which takes two in a row.
    storeTest(8, 2555, limit, 40);

    ScreenHFLeakageTestRunning screen(Canvas::instance());
    m_rig.stage.canvas->addScreen(&screen);
    QCOMPARE(valueText(&screen, "load"), QString("2555"));
    QCOMPARE(valueText(&screen, "limit"), QString::number(limit));
    QCOMPARE(valueText(&screen, "leakage"), QString("0"));
    // The designed "Fail" and tick never show before a reading.
    QCOMPARE(::verdict(&screen), QString());
    QCOMPARE(markStyle(&screen), QString());
    // Emitted here, no reading of the board can come in between.
    emit m_rig.controller->rmsDataReceived(0.f, current, 0.f);
    // No wait is needed: the signal is handled within the emit, so the labels are already up to
    // date.
    QCOMPARE(valueText(&screen, "leakage"), shown);
    QCOMPARE(::verdict(&screen), verdict);
    const bool pass = verdict == "Pass";
    QCOMPARE(label(&screen, "status_label")->styleSheet(),
             QString(pass ? "color: rgb(0, 170, 0);" : "color: rgb(255, 0, 0);"));
    QCOMPARE(markStyle(&screen), QString(pass ? "image: url(:/tick.png);" : "image: url(:/cross.png);"));
    // The mark is drawn in its word's colour.
    QVERIFY(markPixels(&screen, pass ? qRgb(0, 170, 0) : qRgb(255, 0, 0)) > 20);
}

void tst_ScreenHFLeakageTestRunning::testRunsFromTheSettingsToTestCompleteWithTheRelayOfItsCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("current");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("1111 cut, within the limit") << 8 << 120.f << "Pass";
    // One milliamp above the stored limit of 150 and well below the excess current limit, so the
    // test still runs to its end and only the verdict changes.
    QTest::newRow("2221 coag, above the limit") << 22 << 151.f << "Fail";
}

void tst_ScreenHFLeakageTestRunning::testRunsFromTheSettingsToTestCompleteWithTheRelayOfItsCode()
{
    QFETCH(int, code);
    QFETCH(float, current);
    QFETCH(QString, verdict);
    storeTest(code, 200, 150, 2);
    m_rig.mcu->setRms(current, 0.f, 0.f);

    ScreenHFLeakageTestRunning screen(Canvas::instance());
    // Keeps the test time of 2 from running out before the board has delivered its first reading,
    // which would complete the test with nothing measured.
    TestClockHold clock(&screen);
    clock.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived);
    QSignalSpy complete(&screen, SIGNAL(testComplete()));
    QCOMPARE(screen.titleLabel()->text(), QString());
    // The chain only records steps. They run inside exec(), while the screen's modal loop is
    // turning, so the variables captured by reference must live until exec() returns.
    ScreenDriver driver;
    driver.waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .check([&] {
            QCOMPARE(complete.count(), 1);
            QCOMPARE(valueText(&screen, "leakage"), QString::number(qRound(current)));
            QCOMPARE(::verdict(&screen), verdict);
        })
        .red() // only the green key answers
        .green();
    // The red key came first in the script; had it closed the screen, the result would not be
    // Completed.
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Completed));
    // Still one after both keys: closing the finished screen does not report completion again.
    QCOMPARE(complete.count(), 1);

    const int onPin = relayOf(code);
    const int offPin = onPin == 142 ? 17 : 142;
    QVERIFY2(switchedOnceInOrder(m_rig.relayTrace(onPin)), m_rig.relayTrace(onPin).constData());
    // The relay of the other mode must not switch on even briefly, which a look at its final level
    // could not show.
    QVERIFY(!m_rig.relayTrace(offPin).contains('1'));
    const QStringList sent = m_rig.commandsHex();
    // The least a complete run can send: load, on, one reading and stop.
    QVERIFY(sent.size() >= 4);
    // Set load 200 ohms (a little-endian float), the on period of an HF
    // leakage test ("H") with the code's load flag and relay configuration,
    // readings, and the stop.
    QCOMPARE(sent.first(), QString("5b3800004843355d"));
    const auto tc = HFLeakageTestDetails::TestCode(code);
    // The first five bytes of the on command: the opening bracket, "N", "H", then the load flag
    // and the relay configuration looked up for this code.
    const QByteArray on
        = QByteArray("[NH") + char(catalogue()->testCodeToLoadStatus(tc)) + char(catalogue()->testCodeToConfigId(tc));
    // Ten hex digits are those five bytes; what follows them in the command is not compared here.
    QCOMPARE(sent.at(1).left(10), QString::fromLatin1(on.toHex()));
    QCOMPARE(sent.last(), QString("5b3500000000335d"));
    // commandIds holds one character per command, the byte after the bracket: "8" sets the load,
    // "N" switches on, "6" asks for a reading and "5" stops.
    QVERIFY2(m_rig.mcu->commandIds().contains('6'), m_rig.mcu->commandIds().constData());
}

void tst_ScreenHFLeakageTestRunning::offPeriodBlanksTheVerdictUntilTheNextReading()
{
    storeTest(8, 200, 150, 100);
    // Replaces the long on time of storeTest, so that the test goes through an off period and into
    // the next on period within this case.
    QSettings().setValue(Key_CurrentHFTest_OnTime, 1);
    QSettings().setValue(Key_CurrentHFTest_OffTime, 1);
    ScreenHFLeakageTestRunning screen(Canvas::instance());
    // Connected after the screen: sees the line as the screen left it at the
    // end of the off period, before the cycle's next reading.
    QStringList atOffEnd;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    // Qt calls slots in the order they were connected, so the screen has already handled the
    // signal when this runs. The parts are verdict, mark and leakage: "//120" means the first two
    // are empty and the reading is still shown.
    connect(m_rig.controller, &MeasurementBoardController::offTimerTimeout, &scope,
            [&] { atOffEnd << ::verdict(&screen) + "/" + markStyle(&screen) + "/" + valueText(&screen, "leakage"); });
    ScreenDriver driver;
    // The last of the three waits needs a reading from the next cycle, because the verdict was
    // blank at the end of the off period. The first red key then stops the test and the second
    // closes the screen.
    driver.waitFor("a verdict", [&] { return ::verdict(&screen) == "Pass"; })
        .waitFor("an off period ended", [&] { return !atOffEnd.isEmpty(); })
        .waitFor("the verdict again", [&] { return ::verdict(&screen) == "Pass"; })
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .red();
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Stopped));
    // The reading stays; only the verdict goes.
    QCOMPARE(atOffEnd.first(), QString("//120"));
}

void tst_ScreenHFLeakageTestRunning::testCompleteBeforeAnyReadingShowsFail()
{
    // The start delay outlasts the test time: no reading ever arrives.
    storeTest(8, 200, 150, 1);
    // Overwrites the zero delay from storeTest, and must do so before the screen is constructed.
    QSettings().setValue(Key_CurrentHFTest_StartDelay, 5000);
    ScreenHFLeakageTestRunning screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .check([&] {
            // The display is the same 0 that a tiny current would give, but without a measurement
            // the verdict must not be a pass.
            QCOMPARE(valueText(&screen, "leakage"), QString("0"));
            QCOMPARE(::verdict(&screen), QString("Fail"));
        })
        .green();
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Completed));
    // No reading was even requested, so the "Fail" cannot stem from a measured value.
    QVERIFY(!m_rig.mcu->commandIds().contains('6'));
}

void tst_ScreenHFLeakageTestRunning::holdStopsTheBoardAndTheClockCountsOnlyUnheldSeconds()
{
    storeTest(8, 200, 150, 100);
    Probe screen(Canvas::instance());
    int ticks = 0;
    // Counted from the timer's own signal, independent of the elapsed seconds: the case has to see
    // ticks go by while the count stands still.
    connect(screen.clock(), &QTimer::timeout, this, [&] { ++ticks; });
    int held = -1;
    int ticksAtHold = 0;
    ScreenDriver driver;
    driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; })
        .waitFor("a second counted", [&] { return screen.elapsed() >= 1; })
        .softKey(ScreenBase::F2)
        .check([&] {
            // Checked straight after the key: the relay is off at once, while the stop command to
            // the board is only waited for further on.
            QVERIFY(m_rig.controller->isOnHold());
            QCOMPARE(m_rig.fs->gpioValue(142), '0');
            QCOMPARE(ScreenTest::softKeyFill(screen.softKey(ScreenBase::F2)), QColor(0, 255, 0));
            held = screen.elapsed();
            ticksAtHold = ticks;
        })
        .waitFor("the stop sent", [&] { return m_rig.mcu->commandIds().endsWith('5'); })
        .waitFor("two ticks of the clock", [&] { return ticks >= ticksAtHold + 2; })
        .check([&] {
            // Two more ticks have passed since the hold, yet the elapsed time has not moved.
            QCOMPARE(screen.elapsed(), held);
            // The log already begins with the load and on commands of the first start. Without
            // clearing it, the "8N" check below would be met by those and prove nothing about the
            // restart.
            m_rig.mcu->clearLog();
        })
        // Released: the board starts again from setting the load.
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
        .green() // only the red key answers
        .red();
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Stopped));
    // The relay came on a second time after the hold, so it has to be off again after the stop.
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

void tst_ScreenHFLeakageTestRunning::excessCurrentTripsOnTheSecondConsecutiveReadingAboveTheLoadsLimit_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("load");
    QTest::addColumn<QList<float>>("currents");
    // The index, from 0, of the reading that stops the test, or -1 if none may.
    QTest::addColumn<int>("tripsAt");

    using L = QList<float>;
    // The first 275 is only remembered; the second, at index 1, trips.
    QTest::newRow("2560 ohms: 274 mA, second over") << 8 << 2560 << L { 275, 275 } << 1;
    QTest::newRow("2560 ohms: 274 mA, at the limit") << 8 << 2560 << L { 274, 274, 274 } << -1;
    // Two readings of 299 are within the limit, so the counting starts at index 2 and the trip
    // comes at index 3.
    QTest::newRow("2550 ohms: 300 mA") << 8 << 2550 << L { 299, 299, 301, 301 } << 3;
    // The load tables allow far more at low loads; an HF leakage code is held to 300 mA.
    QTest::newRow("200 ohms: capped at 300") << 20 << 200 << L { 301, 301 } << 1;
    QTest::newRow("5 ohms: capped at 300") << 28 << 5 << L { 350, 350 } << 1;
    // The 200 in between clears the count, so the second 400 is again a first one and nothing
    // trips.
    QTest::newRow("over, within, over") << 8 << 200 << L { 400, 200, 400 } << -1;
}

void tst_ScreenHFLeakageTestRunning::excessCurrentTripsOnTheSecondConsecutiveReadingAboveTheLoadsLimit()
{
    QFETCH(int, code);
    QFETCH(int, load);
    QFETCH(QList<float>, currents);
    QFETCH(int, tripsAt);
    // The leakage limit decides only the verdict; the trip depends on the load and code, which is
    // why the rows vary those instead.
    storeTest(code, load, 300, 100);
    // A high reading at the end of an earlier test does not count.
    catalogue()->isOverCurrentLimit(load, 9000.f, HFLeakageTestDetails::TestCode(code));

    ScreenHFLeakageTestRunning screen(Canvas::instance());
    m_rig.stage.canvas->addScreen(&screen);
    int tripped = -1;
    for (int i = 0; i < currents.size() && tripped < 0; ++i) {
        // The screen stops the board from within this emit, so the phase can be read right after
        // it. The loop ends at the first trip, which makes the index exact.
        emit m_rig.controller->rmsDataReceived(0.f, currents.at(i), 0.f);
        if (m_rig.controller->testPhase() == MeasurementBoardController::PhaseStopped)
            tripped = i;
    }
    QCOMPARE(tripped, tripsAt);
    if (tripsAt >= 0) {
        // Unlike the stop itself, the message may need the event loop to turn before it appears,
        // hence the retrying compare.
        QTRY_COMPARE(ScreenRig::messageText(&screen), QString("Excess Current"));
        // Both pins are checked, whichever of them the row's code uses.
        QCOMPARE(m_rig.fs->gpioValue(142), '0');
        QCOMPARE(m_rig.fs->gpioValue(17), '0');
    }
}

void tst_ScreenHFLeakageTestRunning::excessCurrentFromTheBoardEndsWithTheRedKey()
{
    storeTest(8, 200, 150, 100);
    // Above the 300 mA to which these codes are held, so the board's own readings cause the trip.
    m_rig.mcu->setRms(320.f, 0.f, 0.f);
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    ScreenHFLeakageTestRunning screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitFor("Excess Current", [&] { return ScreenRig::messageText(&screen) == "Excess Current"; })
        .check([&] { QCOMPARE(valueText(&screen, "leakage"), QString("320")); })
        .green()
        .red();
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Stopped));
    // Counted after the screen has closed: the second reading trips, and no third arrives after
    // the stop.
    QCOMPARE(rms.count(), 2);
    QVERIFY(m_rig.mcu->commandIds().endsWith('5'));
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

void tst_ScreenHFLeakageTestRunning::silentBoardEndsInCommunicationFailure()
{
    storeTest(8, 200, 150, 100);
    // Short from the start: the command in flight when the board falls
    // silent fails as quickly as the ones after it.
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    Probe screen(Canvas::instance());
    // Has to be set before the failure occurs. Qt Test also fails the case if the announced
    // warning never comes, so this doubles as a check.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    ScreenDriver driver;
    // The board falls silent only once the relay is on, so that the failure hits a test in
    // progress.
    driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; })
        .check([&] { m_rig.mcu->injectFailure(Mcu::StaySilent, -1); })
        .waitFor("Communication Failure", [&] { return ScreenRig::messageText(&screen) == "Communication Failure"; })
        .check([&] {
            // With the clock stopped, the test time can no longer run out and replace the failure
            // message with "Test Complete".
            QVERIFY(!screen.clock()->isActive());
            // The relay goes off although the board no longer answers any command.
            QCOMPARE(m_rig.fs->gpioValue(142), '0');
        })
        .green()
        .red();
    // A failed link has no result of its own; the caller gets the same one as for a stopped test.
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Stopped));
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
}

void tst_ScreenHFLeakageTestRunning::viewerShowsTheRunningCircuitAndClosesWhenTheTestTimeRunsOut()
{
    // The load and limit are unlike those of the other cases, so the viewer's fields can only
    // match if they show this test.
    storeTest(22, 1000, 120, 2);
    ScreenHFLeakageTestRunning screen(Canvas::instance());
    // The test time counts once the viewer has been looked at.
    TestClockHold clock(&screen);
    ScreenDriver driver;
    // F3 opens the viewer; the rest of the script runs in its loop until the
    // test time runs out and closes it.
    driver.softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .check([&] {
            // The preceding wait has already established the type of the top screen, so the cast
            // is used without a null check.
            auto *viewer = dynamic_cast<ScreenHFLeakageTestSettingsPage2 *>(ScreenDriver::topScreen());
            QVERIFY(viewer->isViewOnly());
            QCOMPARE(viewer->titleLabel()->text(), QString("HF Leakage Test Settings"));
            QCOMPARE(viewer->findChild<SpinBox *>(QStringLiteral("loadSpin"))->value(), 1000);
            QCOMPARE(viewer->findChild<SpinBox *>(QStringLiteral("leakageLimitSpin"))->value(), 120);
            QVERIFY(viewer->findChild<QWidget *>(QStringLiteral("leakageLimitSpin"))->isVisible());
            // The last step of the check: released any earlier, the clock could close the viewer
            // while its fields are still being read.
            clock.release();
        })
        .waitForTop(&screen)
        .waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .green();
    // Completed, although the end came while the viewer was open on top of the running screen.
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Completed));
}

void tst_ScreenHFLeakageTestRunning::redKeyInTheViewerStopsTheTest()
{
    storeTest(8, 200, 150, 100);
    ScreenHFLeakageTestRunning screen(Canvas::instance());
    ScreenDriver driver;
    // The viewer is opened over a test whose relay is on, so the check after the red key shows a
    // real switch-off. That key closes the viewer and stops the test; the next one closes the
    // running screen.
    driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; })
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .check([&] { QCOMPARE(m_rig.fs->gpioValue(142), '0'); })
        .red();
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Stopped));
    // The stop command may still be on its way when exec() returns, so this keeps the event loop
    // turning until it has been logged.
    QTRY_VERIFY(m_rig.mcu->commandIds().endsWith('5'));
}

void tst_ScreenHFLeakageTestRunning::linkThatFailedBeforeShowsNoTestUntilTheRedKey()
{
    // With a test time of 1, a clock started by mistake would soon complete the test and show in
    // the result.
    storeTest(8, 200, 150, 1);
    // Down: a command failed four times before the screen was opened.
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    m_rig.mcu->injectFailure(Mcu::StaySilent, -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    // Any command would do here; this one is sent only to fail and bring the link down.
    m_rig.controller->getHardwareStatus();
    // Allows more than the default five seconds of QTRY_COMPARE, as all four attempts have to time
    // out first.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed), 8000);
    // Taken after the failure, so the attempts of the status request are not counted against the
    // screen.
    const int sent = m_rig.mcu->commands().size();

    Probe screen(Canvas::instance());
    QVERIFY(!screen.clock()->isActive());
    ScreenDriver driver;
    driver
        .check([&] {
            // No message appears by itself; the operator sees an idle screen with no reading and
            // no verdict.
            QCOMPARE(ScreenRig::messageText(&screen), QString());
            QCOMPARE(valueText(&screen, "leakage"), QString("0"));
            QCOMPARE(::verdict(&screen), QString());
        })
        .red()
        .waitFor("Test Stopped", [&] { return ScreenRig::messageText(&screen) == "Test Stopped"; })
        .red();
    QCOMPARE(driver.exec(screen), int(ScreenHFLeakageTestRunning::Stopped));
    // Opening, stopping and closing the screen sent nothing at all, not even a stop, over the
    // failed link.
    QCOMPARE(m_rig.mcu->commands().size(), sent);
}

void tst_ScreenHFLeakageTestRunning::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ending");
    // Five rows per language: one for the running screen and four for the ways a test ends, since
    // each leaves different texts to fit.
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        QTest::newRow(l + " pass") << language << "pass";
        QTest::newRow(l + " complete") << language << "complete";
        QTest::newRow(l + " stopped") << language << "stopped";
        QTest::newRow(l + " link") << language << "link";
        QTest::newRow(l + " excess") << language << "excess";
    }
}

void tst_ScreenHFLeakageTestRunning::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, ending);
    // Installed before the screen is constructed, so that its texts are translated from the start,
    // and held in a local so that it lasts for the whole row.
    auto translator = TextFit::installLanguage(language);
    // Without this check a missing translation would leave the source texts in place, and the row
    // would pass without testing its language.
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // Four-digit load and three-digit limit give the value labels long figures; the test time of 1
    // lets one tick complete the test.
    storeTest(8, 5115, 300, 1);

    Probe screen(Canvas::instance());
    // Only the row that completes ends the test, with its own tick: the clock
    // must not end it while the pass row looks at the running screen.
    TestClockHold clock(&screen);
    m_rig.stage.canvas->addScreen(&screen);
    // The widest reading the meter shows, failing.
    emit m_rig.controller->rmsDataReceived(0.f, 2200.4f, 0.f);
    if (ending == "pass") {
        // Replaces the "Fail" of the reading before with "Pass", so that word is measured as well.
        emit m_rig.controller->rmsDataReceived(0.f, 120.f, 0.f);
    } else if (ending == "complete") {
        // The elapsed time reaches the test time of 1 with this call.
        screen.tick();
    } else if (ending == "stopped") {
        // F7 stops the running test, as the red key does in the driven cases.
        screen.press(ScreenBase::F7);
    } else if (ending == "link") {
        // Reports the failure directly, which spares each language the wait for four timeouts.
        emit m_rig.controller->txFailed();
    } else if (ending == "excess") {
        // The second reading in a row above the limit, after the 2200.4, so this one trips at
        // once.
        emit m_rig.controller->rmsDataReceived(0.f, 9000.f, 0.f);
    }
    // The pass row leaves the test running and has no message to wait for.
    if (ending != "pass")
        QTRY_VERIFY(!ScreenRig::messageText(&screen).isEmpty());
    // The verdict stays beside the message in every ending, so both must fit at the same time.
    QVERIFY(!::verdict(&screen).isEmpty());
    // The verdict line is laid out once the event loop has had its turn.
    QTRY_VERIFY2(TextFit::misfits(&screen).isEmpty(), qPrintable(TextFit::describe(TextFit::misfits(&screen))));
}

// Creates the application object, which the widgets need, and runs the slots. The moc file has to
// be included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(tst_ScreenHFLeakageTestRunning)
#include "tst_screenhfleakagetestrunning.moc"
