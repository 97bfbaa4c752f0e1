// The three running screens (continuous power, graph power, HF leakage)
// against the simulated measurement microcontroller: every request to stop,
// a link failure or the circuit-diagram viewer's red key, sends the stop
// command, also while a message of the run is already open, and leaves that
// message as it is.
#include "ScreenRig.h"

#include "GraphSweepTest.h"
#include "ScreenContPowerTestRunning.h"
#include "ScreenDriver.h"
#include "ScreenGraphPowerTestRunning.h"
#include "ScreenHFLeakageTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "SharedDefaults.h"

#include <memory>

namespace {

// The screen's test as a new instrument has it set, except for a sweep that
// the script's readings cannot end and an HF leakage test time that leaves
// the script time enough on a loaded machine.
std::unique_ptr<ScreenBase> openScreen(const QString &screen)
{
    if (screen == QLatin1String("continuous"))
        return std::make_unique<ScreenContPowerTestRunning>(Canvas::instance());
    if (screen == QLatin1String("graph")) {
        GraphSweepTest::storeSweep(100.0, 1000, 5, 10, false);
        return std::make_unique<ScreenGraphPowerTestRunning>(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    }
    QSettings().setValue(Key_CurrentHFTest_TestTime, 100);
    return std::make_unique<ScreenHFLeakageTestRunning>(Canvas::instance());
}

} // namespace

class tst_RunningScreensStop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_rig.start(); }
    void init() { m_rig.prepare(); }
    void cleanup() { m_rig.finish(); }

    void everyStopRequestSendsTheStopCommand_data();
    void everyStopRequestSendsTheStopCommand();

private:
    int stopCommands() const { return m_rig.mcu->commandIds().count('5'); }

    ScreenRig m_rig;
};

void tst_RunningScreensStop::everyStopRequestSendsTheStopCommand_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("late");
    for (const char *screen : { "continuous", "graph", "HF leakage" }) {
        QTest::addRow("%s, link failure under Test Stopped", screen) << screen << "link failure";
        QTest::addRow("%s, viewer's red key under Communication Failure", screen) << screen << "viewer red key";
    }
}

void tst_RunningScreensStop::everyStopRequestSendsTheStopCommand()
{
    QFETCH(QString, screen);
    QFETCH(QString, late);

    const std::unique_ptr<ScreenBase> running = openScreen(screen);
    ScreenBase *shown = running.get();
    const int before = stopCommands();
    const QString first = late == QLatin1String("link failure") ? "Test Stopped" : "Communication Failure";
    auto firstMessageOpen = [shown, first] { return ScreenRig::messageText(shown) == first; };
    ScreenDriver driver;
    if (late == QLatin1String("link failure")) {
        driver.red()
            .waitFor(first, firstMessageOpen)
            .waitFor("the first stop", [&] { return stopCommands() == before + 1; })
            .check([&] { emit m_rig.controller->txFailed(); });
    } else {
        driver.softKey(ScreenBase::F3)
            .waitForTop<ScreenHFLeakageTestSettingsPage2>()
            // The link fails while the operator looks at the diagram.
            .check([&] { emit m_rig.controller->txFailed(); })
            .waitFor("the first stop", [&] { return stopCommands() == before + 1; })
            // The viewer tells of the failure too; its red key closes that
            // message first, then the viewer.
            .waitFor("the viewer's message",
                     [] { return ScreenRig::messageText(ScreenDriver::topScreen()) == "Communication Failure"; })
            .red()
            .waitFor("the viewer's message slid away",
                     [] { return ScreenDriver::topScreen()->findChild<QWidget *>("MessageWidget")->isHidden(); })
            .red()
            .waitForTop(shown);
    }
    driver.waitFor("the stop command sent a second time", [&] { return stopCommands() == before + 2; })
        .check([&] { QCOMPARE(ScreenRig::messageText(shown), first); })
        .red();
    if (screen == QLatin1String("graph"))
        driver.waitFor("the message closed", [shown] { return ScreenRig::messageText(shown).isEmpty(); })
            .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(*running), 0);
    QCOMPARE(stopCommands(), before + 2);
}

QTEST_MAIN(tst_RunningScreensStop)
#include "tst_runningscreensstop.moc"
