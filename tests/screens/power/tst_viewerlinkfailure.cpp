// One failed measurement link under the circuit-diagram viewer, one
// "Communication Failure": every running screen the viewer opens over (HF
// leakage, continuous and external-load power, graph power, manual and as a
// step of a sequence), run modally on the canvas against the simulated
// measurement microcontroller that falls silent while the operator looks at
// the diagram. The test stops, the viewer closes, and the running screen's
// message is the only one: its one answer ends the run as it does without the
// viewer. A run that has ended stays without a further message, also in a
// viewer opened over it as it ends.
#include "ScreenRig.h"

#include "GraphSweepTest.h"
#include "ScopedSeam.h"
#include "ScreenAutoModeContPowerTestRunning.h"
#include "ScreenAutoModeGraphPowerTestRunning.h"
#include "ScreenAutoModeHFLeakageTestRunning.h"
#include "ScreenContPowerTestRunning.h"
#include "ScreenDriver.h"
#include "ScreenGraphPowerTestRunning.h"
#include "ScreenHFLeakageTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "SharedDefaults.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#include <optional>

using Mcu = SimulatedMeasurementMicrocontroller;

namespace {

// A continuous (2) or external-load (3) test with a long on time, so that
// its relay stays on until the screen stops the test.
void storePowerTest(int section, int code, double load)
{
    QSettings s;
    const QString group = section == 3 ? Group_CurrentExtPowerTest : Group_CurrentContPowerTest;
    s.setValue(Key_CurrentPowerTest_TestType, section);
    s.setValue(group + "/TestCode", code);
    s.setValue(group + "/StartLoad", load);
    s.setValue(group + "/TestTime", 100);
    s.setValue(group + "/OnTime", 30);
    s.setValue(group + "/OffTime", 5);
    s.setValue(group + "/StartDelay", 0);
}

void storeLeakageTest()
{
    QSettings s;
    s.setValue(Key_CurrentHFTest_TestCode, 8);
    s.setValue(Key_CurrentHFTest_TestLoad, 200);
    s.setValue(Key_CurrentHFTest_TestLimit, 150);
    s.setValue(Key_CurrentHFTest_TestTime, 100);
    s.setValue(Key_CurrentHFTest_OnTime, 30);
    s.setValue(Key_CurrentHFTest_OffTime, 5);
    s.setValue(Key_CurrentHFTest_StartDelay, 0);
}

// The running screen with its test stored: a relay goes on (the cut relay for
// every test but the external-load one, a coag code) and, but for the graph
// sweep's points, stays on until the screen stops the test.
std::unique_ptr<ScreenBase> openScreen(const QString &screen, bool step)
{
    if (screen == QLatin1String("HF leakage")) {
        storeLeakageTest();
        if (step)
            return std::make_unique<ScreenAutoModeHFLeakageTestRunning>(Canvas::instance());
        return std::make_unique<ScreenHFLeakageTestRunning>(Canvas::instance());
    }
    if (screen == QLatin1String("graph")) {
        // The board measures a point a second: a request goes out in every
        // on period, so that the silent board is found out.
        GraphSweepTest::storeSweep(100.0, 1000, 50, 10, true);
        if (step)
            return std::make_unique<ScreenAutoModeGraphPowerTestRunning>(TestSequenceManager::LIMITS_WATTS,
                                                                         Canvas::instance());
        return std::make_unique<ScreenGraphPowerTestRunning>(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    }
    if (screen == QLatin1String("external load"))
        storePowerTest(3, 7, 12.75);
    else
        storePowerTest(2, 2, 200.0);
    if (step)
        return std::make_unique<ScreenAutoModeContPowerTestRunning>(Canvas::instance());
    return std::make_unique<ScreenContPowerTestRunning>(Canvas::instance());
}

// The texts of the message panels on the screens of the canvas, from the
// bottom, the covered ones too: a panel a covered screen has opened waits for
// the operator as much as the one on top. Up: the panels that have slid up
// whole; shown: also those still sliding up, since a panel is shown in the
// same turn as what opens it.
enum class Panels { Up, Shown };

QString messages(Panels which)
{
    QStringList texts;
    for (const ScreenBase *screen : Canvas::instance()->screens()) {
        const QWidget *panel = screen->findChild<QWidget *>(QStringLiteral("MessageWidget"));
        if (!panel || !panel->isVisibleTo(screen))
            continue;
        if (which == Panels::Up && panel->geometry().bottom() != screen->height() - 1)
            continue;
        const QLabel *label = panel->findChild<QLabel *>(QStringLiteral("messageLabel"));
        texts << (label ? label->text() : QString());
    }
    return texts.join(QStringLiteral(" | "));
}

QString openMessages()
{
    return messages(Panels::Up);
}

} // namespace

class tst_ViewerLinkFailure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_rig.start(); }
    void init();
    void cleanup() { m_rig.finish(); }

    void failureUnderTheViewerShowsOneMessageAnsweredOnce_data();
    void failureUnderTheViewerShowsOneMessageAnsweredOnce();
    void lateFailureUnderAViewerOpenedAsTheRunEndsShowsNothing_data();
    void lateFailureUnderAViewerOpenedAsTheRunEndsShowsNothing();

private:
    bool relayOn() const { return m_rig.fs->gpioValue(142) == '1' || m_rig.fs->gpioValue(17) == '1'; }

    ScreenRig m_rig;
};

void tst_ViewerLinkFailure::init()
{
    m_rig.prepare();
    TestResultManager *results = m_rig.backend->testResultManager();
    results->setCurrentTestResult(nullptr);
    results->setCurrentGraphTestResults(nullptr);
}

void tst_ViewerLinkFailure::failureUnderTheViewerShowsOneMessageAnsweredOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("step");
    // What the screen ends with once the message is answered; -1: it stays
    // open with its readings until F1.
    QTest::addColumn<int>("exitCode");

    const int stopped = ScreenHFLeakageTestRunning::Stopped;
    const int aborted = TestScreenExitCode::TestAborted;
    for (const char *screen : { "HF leakage", "continuous", "external load", "graph" }) {
        const bool graph = QByteArray(screen) == "graph";
        QTest::addRow("%s", screen) << screen << false << (graph ? -1 : stopped);
        QTest::addRow("%s, step of a sequence", screen) << screen << true << aborted;
    }
}

void tst_ViewerLinkFailure::failureUnderTheViewerShowsOneMessageAnsweredOnce()
{
    QFETCH(QString, screen);
    QFETCH(bool, step);
    QFETCH(int, exitCode);
    // Short from the start: the command in flight when the board falls silent
    // fails as quickly as the ones after it.
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    const std::unique_ptr<ScreenBase> running = openScreen(screen, step);
    ScreenBase *shown = running.get();

    ScreenDriver driver;
    driver.waitFor("the relay on", [&] { return relayOn(); })
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        // The link fails while the operator looks at the diagram.
        .check([&] { m_rig.mcu->injectFailure(Mcu::StaySilent, -1); })
        .waitFor("Communication Failure on top",
                 [] { return ScreenRig::messageText(ScreenDriver::topScreen()) == "Communication Failure"; })
        .check([&] {
            // One message, on the running screen, with the viewer closed.
            QCOMPARE(openMessages(), QString("Communication Failure"));
            QCOMPARE(ScreenDriver::topScreen(), shown);
            // The test stopped as it does without the viewer.
            QVERIFY(!relayOn());
            QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
            m_rig.mcu->clearFailures();
        })
        // Its one answer ends the run.
        .red();
    if (exitCode < 0) {
        // The graph stays with its points; nothing more waits for an answer.
        driver.waitFor("the message closed", [shown] { return ScreenRig::messageText(shown).isEmpty(); })
            .check([&] {
                QCOMPARE(ScreenDriver::topScreen(), shown);
                QCOMPARE(openMessages(), QString());
            })
            .softKey(ScreenBase::F1);
    }
    QCOMPARE(driver.exec(*running), exitCode < 0 ? int(ScreenGraphPowerTestRunning::Closed) : exitCode);
    QCOMPARE(openMessages(), QString());
    QVERIFY(!relayOn());
}

void tst_ViewerLinkFailure::lateFailureUnderAViewerOpenedAsTheRunEndsShowsNothing_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("step");
    QTest::addColumn<int>("exitCode");

    // The screens that close on the answer to the run's message; the graph
    // stays open, and a later stop shows its message again.
    for (const char *screen : { "HF leakage", "continuous", "external load" }) {
        QTest::addRow("%s", screen) << screen << false << int(ScreenHFLeakageTestRunning::Stopped);
        QTest::addRow("%s, step of a sequence", screen) << screen << true << int(TestScreenExitCode::TestAborted);
    }
}

// The operator stops the run while the board has fallen silent, answers
// "Test Stopped" and presses F3 while its panel slides away: the viewer opens
// over the run that has ended, and the screen closes once the viewer does.
// The stop the board never took fails the link while the viewer is open: the
// run has had its one message, so neither the running screen nor the viewer
// shows "Communication Failure".
void tst_ViewerLinkFailure::lateFailureUnderAViewerOpenedAsTheRunEndsShowsNothing()
{
    QFETCH(QString, screen);
    QFETCH(bool, step);
    QFETCH(int, exitCode);
    // Long enough for the operator's three keys before the link is given up.
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(400, MeasurementRig::Long));
    // F3 must come while "Test Stopped" slides away, whose end closes the
    // screen; a slow slide keeps a busy machine from ending it first.
    std::optional<ScopedSeam<int>> slowSlide;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    const std::unique_ptr<ScreenBase> running = openScreen(screen, step);
    ScreenBase *shown = running.get();
    QSignalSpy linkFailures(m_rig.controller, &MeasurementBoardController::txFailed);

    ScreenDriver driver;
    driver.waitFor("the relay on", [&] { return relayOn(); })
        .check([&] { m_rig.mcu->injectFailure(Mcu::StaySilent, -1); })
        .red()
        .waitFor("Test Stopped", [shown] { return ScreenRig::messageText(shown) == "Test Stopped"; })
        .check([&] { slowSlide.emplace(ScreenBase::setSlideDuration, 3000); })
        .red()
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .check([&] {
            // The viewer is open over the ended run before the link fails.
            QCOMPARE(linkFailures.count(), 0);
            QVERIFY(!relayOn());
        })
        .waitFor("the link failed", [&] { return linkFailures.count() == 1; })
        .check([&] {
            QVERIFY(dynamic_cast<ScreenHFLeakageTestSettingsPage2 *>(ScreenDriver::topScreen()));
            // Only the ended run's own message, which may still be sliding away.
            const QString shown = messages(Panels::Shown);
            QVERIFY2(shown.isEmpty() || shown == "Test Stopped", qPrintable(shown));
            m_rig.mcu->clearFailures();
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(*running), exitCode);
    QCOMPARE(messages(Panels::Shown), QString());
    QVERIFY(!relayOn());
}

QTEST_MAIN(tst_ViewerLinkFailure)
#include "tst_viewerlinkfailure.moc"
