// Screen tests that fail on purpose, each in its own way, run one at a time
// as a child process by tst_screendriver: it checks that each one fails at
// once with its own failure and does not hang. Not a test of its own.

#include "ScreenDriver.h"
#include "ScreenTestSupport.h"

#include <QtTest>

using namespace ScreenTest;

class tst_ScreenDriverFailures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failingCheckInAStep();
    void failingCheckInANestedScreen();
    void failingCheckInTheScreensOwnHandler();
    void screenOpenedAfterTheFailureIsEndedToo();
    void watchdogEndsAScreenThatNeverEnds();
    void screenEndingBeforeTheScriptFails();

private:
    Stage m_stage;
};

namespace {
// Long enough that only the driver's fail-fast path ends these screens
// within the parent's patience.
constexpr int LongWatchdogMs = 10 * 60 * 1000;
} // namespace

void tst_ScreenDriverFailures::init()
{
    QVERIFY(m_stage.open());
}

void tst_ScreenDriverFailures::cleanup()
{
    m_stage.close();
}

void tst_ScreenDriverFailures::failingCheckInAStep()
{
    RecordingScreen screen;
    ScreenDriver driver(LongWatchdogMs);
    driver.softKey(ScreenBase::F1).check([&] { QCOMPARE(screen.keys.size(), 2); }).softKey(ScreenBase::F2);
    const int code = driver.exec(screen);
    qInfo("exec returned %d", code);
}

void tst_ScreenDriverFailures::failingCheckInANestedScreen()
{
    RecordingScreen first;
    RecordingScreen second;
    first.onKey = [&](ScreenBase::SoftKey) { qInfo("nested exec returned %d", second.exec()); };
    ScreenDriver driver(LongWatchdogMs);
    driver.green().waitForTop(&second).check([] { QVERIFY2(false, "deliberate failure in the nested screen"); });
    const int code = driver.exec(first);
    qInfo("exec returned %d", code);
}

void tst_ScreenDriverFailures::failingCheckInTheScreensOwnHandler()
{
    RecordingScreen screen;
    screen.onKey = [&](ScreenBase::SoftKey) { QVERIFY2(false, "deliberate failure in the screen's handler"); };
    ScreenDriver driver(LongWatchdogMs);
    driver.green();
    const int code = driver.exec(screen);
    qInfo("exec returned %d", code);
}

void tst_ScreenDriverFailures::screenOpenedAfterTheFailureIsEndedToo()
{
    RecordingScreen screen;
    RecordingScreen later;
    // The handler goes on after its failing check, as program code would,
    // and opens another screen that nothing in the script ends.
    screen.onKey = [&](ScreenBase::SoftKey) {
        QTest::qVerify(false, "false", "deliberate failure before a screen opens", __FILE__, __LINE__);
        qInfo("screen opened after the failure returned %d", later.exec());
    };
    ScreenDriver driver(LongWatchdogMs);
    driver.green();
    const int code = driver.exec(screen);
    qInfo("exec returned %d", code);
}

void tst_ScreenDriverFailures::watchdogEndsAScreenThatNeverEnds()
{
    RecordingScreen screen;
    ScreenDriver driver(1000);
    driver.check([] {}).waitFor(QStringLiteral("a key that never comes"), [] { return false; });
    const int code = driver.exec(screen);
    qInfo("exec returned %d", code);
}

void tst_ScreenDriverFailures::screenEndingBeforeTheScriptFails()
{
    RecordingScreen screen;
    screen.exitCodes.insert(ScreenBase::F1, 4);
    ScreenDriver driver(LongWatchdogMs);
    driver.softKey(ScreenBase::F1).softKey(ScreenBase::F2);
    const int code = driver.exec(screen);
    qInfo("exec returned %d", code);
}

QTEST_MAIN(tst_ScreenDriverFailures)
#include "screendriver_failures.moc"
