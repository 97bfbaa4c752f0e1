// The three running screens (continuous power, graph power, HF leakage)
// against the simulated measurement microcontroller: every request to stop
// sends the stop command, also a link failure that comes while a message of
// the run is already open, and leaves that message as it is, whether the run
// ended on the red key, on the circuit-diagram viewer's red key or on a link
// failure under the viewer.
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
    QTest::addColumn<QString>("first");
    for (const char *screen : { "continuous", "graph", "HF leakage" }) {
        QTest::addRow("%s, link failure under Test Stopped", screen) << screen << "red key";
        QTest::addRow("%s, link failure under the viewer's Test Stopped", screen) << screen << "viewer red key";
        QTest::addRow("%s, link failure under Communication Failure", screen) << screen << "viewer link failure";
    }
}

void tst_RunningScreensStop::everyStopRequestSendsTheStopCommand()
{
    QFETCH(QString, screen);
    QFETCH(QString, first);

    const std::unique_ptr<ScreenBase> running = openScreen(screen);
    ScreenBase *shown = running.get();
    const int before = stopCommands();
    const QString message = first == QLatin1String("viewer link failure") ? "Communication Failure" : "Test Stopped";
    ScreenDriver driver;
    if (first == QLatin1String("red key")) {
        driver.red();
    } else {
        driver.softKey(ScreenBase::F3).waitForTop<ScreenHFLeakageTestSettingsPage2>();
        if (first == QLatin1String("viewer red key"))
            driver.red();
        else
            // The link fails while the operator looks at the diagram.
            driver.check([&] { emit m_rig.controller->txFailed(); });
        // Either closes the viewer; the run's message shows on the screen.
        driver.waitForTop(shown);
    }
    driver.waitFor(message, [shown, message] { return ScreenRig::messageText(shown) == message; })
        .waitFor("the first stop", [&] { return stopCommands() == before + 1; })
        // A late link failure.
        .check([&] { emit m_rig.controller->txFailed(); })
        .waitFor("the stop command sent a second time", [&] { return stopCommands() == before + 2; })
        .check([&] { QCOMPARE(ScreenRig::messageText(shown), message); })
        .red();
    if (screen == QLatin1String("graph"))
        driver.waitFor("the message closed", [shown] { return ScreenRig::messageText(shown).isEmpty(); })
            .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(*running), 0);
    QCOMPARE(stopCommands(), before + 2);
}

QTEST_MAIN(tst_RunningScreensStop)
#include "tst_runningscreensstop.moc"
