// The HF leakage running screen as a sequence step, run against the simulated
// measurement microcontroller: the result element it hands to the result
// store, its fields and verdict, and the step's exit codes.
#include "ScreenRig.h"

#include "ScreenAutoModeHFLeakageTestRunning.h"
#include "ScreenDriver.h"
#include "SharedDefaults.h"
#include "TestClockHold.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QRegularExpression>

namespace {

void storeStep(int code, int load, int limit, int testTime)
{
    QSettings s;
    s.setValue(Key_CurrentHFTest_TestCode, code);
    s.setValue(Key_CurrentHFTest_TestLoad, load);
    s.setValue(Key_CurrentHFTest_TestLimit, limit);
    s.setValue(Key_CurrentHFTest_TestTime, testTime);
    s.setValue(Key_CurrentHFTest_OnTime, 30);
    s.setValue(Key_CurrentHFTest_OffTime, 5);
    s.setValue(Key_CurrentHFTest_StartDelay, 0);
    s.setValue(Key_CurrentHFTest_Power, 80);
}

QString verdict(const QWidget *screen)
{
    const QLabel *status = screen->findChild<QLabel *>(QStringLiteral("status_label"));
    return status->isVisible() ? status->text() : QString();
}

} // namespace

class tst_ScreenAutoModeHFLeakageTestRunning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysAreTheManualScreens();
    void completedStepHandsOverItsJudgedElement_data();
    void completedStepHandsOverItsJudgedElement();
    void testEndingBeforeItsFirstReadingNeverPasses();
    void redKeyEndingsAbortWithoutAResult_data();
    void redKeyEndingsAbortWithoutAResult();

private:
    // Runs the step until "Test Complete" and acknowledges it; the element
    // handed over, stored so that it can be read back, and the verdict the
    // screen showed.
    int runToCompletion(const Zk::VqrTestResultElementHfTest **element, QString *shown, bool readings = true);
    ScreenRig m_rig;
};

void tst_ScreenAutoModeHFLeakageTestRunning::initTestCase()
{
    m_rig.start();
}

void tst_ScreenAutoModeHFLeakageTestRunning::init()
{
    m_rig.prepare();
}

void tst_ScreenAutoModeHFLeakageTestRunning::cleanup()
{
    m_rig.finish();
}

int tst_ScreenAutoModeHFLeakageTestRunning::runToCompletion(const Zk::VqrTestResultElementHfTest **element,
                                                            QString *shown, bool readings)
{
    TestResultManager *store = m_rig.backend->testResultManager();
    const int before = store->currentTestResults().size();
    ScreenAutoModeHFLeakageTestRunning screen(Canvas::instance());
    // With readings, the test time counts only once the first is in.
    TestClockHold clock(&screen);
    if (readings)
        clock.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived);
    else
        clock.release();
    ScreenDriver driver;
    driver.waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .check([&] { *shown = verdict(&screen); })
        .green();
    const int code = driver.exec(screen);
    store->storeCurrentTestResult();
    *element = nullptr;
    if (store->currentTestResults().size() == before + 1
        && store->currentTestResults().last()->id == VqrIdHfLeakageTest)
        *element = static_cast<const Zk::VqrTestResultElementHfTest *>(store->currentTestResults().last());
    return code;
}

void tst_ScreenAutoModeHFLeakageTestRunning::keysAreTheManualScreens()
{
    storeStep(8, 200, 150, 100);
    ScreenAutoModeHFLeakageTestRunning screen(Canvas::instance());
    QCOMPARE(screen.softKey(ScreenBase::F1)->text(), QString());
    QCOMPARE(screen.softKey(ScreenBase::F2)->text(), QString("Hold"));
    QCOMPARE(screen.softKey(ScreenBase::F3)->text(), QString("SHOW\nDIAGRAM"));
    QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QString());
}

void tst_ScreenAutoModeHFLeakageTestRunning::completedStepHandsOverItsJudgedElement_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("limit");
    QTest::addColumn<float>("current");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("exitCode");

    const int pass = TestScreenExitCode::TestPassed;
    const int fail = TestScreenExitCode::TestFailed;
    QTest::newRow("12.5 stored 13") << 8 << 200 << 150 << 12.5f << 13 << pass;
    QTest::newRow("12.4 stored 12") << 8 << 200 << 150 << 12.4f << 12 << pass;
    QTest::newRow("7.6 shown 0, stored 8") << 8 << 200 << 150 << 7.6f << 8 << pass;
    QTest::newRow("equal to the limit passes") << 20 << 500 << 150 << 150.f << 150 << pass;
    // Judged unrounded, as the screen's line: stored 150, failed.
    QTest::newRow("150.4 over 150 fails") << 20 << 500 << 150 << 150.4f << 150 << fail;
    QTest::newRow("9.9 fails a limit of 5") << 12 << 200 << 5 << 9.9f << 10 << fail;
    // A negative reading is held at 0, never wrapped.
    QTest::newRow("-3 held at 0") << 28 << 5110 << 0 << -3.f << 0 << pass;
}

void tst_ScreenAutoModeHFLeakageTestRunning::completedStepHandsOverItsJudgedElement()
{
    QFETCH(int, code);
    QFETCH(int, load);
    QFETCH(int, limit);
    QFETCH(float, current);
    QFETCH(int, stored);
    QFETCH(int, exitCode);
    storeStep(code, load, limit, 1);
    m_rig.mcu->setRms(current, 0.f, 0.f);

    const Zk::VqrTestResultElementHfTest *element = nullptr;
    QString shown;
    QCOMPARE(runToCompletion(&element, &shown), exitCode);
    QVERIFY(element);
    const bool passed = exitCode == TestScreenExitCode::TestPassed;
    QCOMPARE(shown, QString(passed ? "Pass" : "Fail"));
    QCOMPARE(int(element->status.getData()), passed ? 1 : 2);
    QCOMPARE(int(element->EsuPowerSetting), 80);
    QCOMPARE(int(element->LoadResistance), load);
    QCOMPARE(int(element->Result), stored);
    // The catalogue's code, not the sequence step's.
    QCOMPARE(int(element->TestConfig), code);
}

void tst_ScreenAutoModeHFLeakageTestRunning::testEndingBeforeItsFirstReadingNeverPasses()
{
    // The start delay outlasts the test time: no reading ever arrives. Every
    // reading would pass the limit.
    storeStep(8, 200, 300, 1);
    QSettings().setValue(Key_CurrentHFTest_StartDelay, 5000);
    QSettings().remove(Key_CurrentHFTest_Power);
    m_rig.mcu->setRms(20.f, 0.f, 0.f);

    const Zk::VqrTestResultElementHfTest *element = nullptr;
    QString shown;
    QCOMPARE(runToCompletion(&element, &shown, false), int(TestScreenExitCode::TestFailed));
    QVERIFY(element);
    QCOMPARE(shown, QString("Fail"));
    // Fail with the null bit: nothing was measured.
    QCOMPARE(int(element->status.getData()), 6);
    QVERIFY(element->status.isResultNull());
    QCOMPARE(int(element->Result), 0);
    // No power stored: the element's own initial value.
    QCOMPARE(int(element->EsuPowerSetting), 0);
}

void tst_ScreenAutoModeHFLeakageTestRunning::redKeyEndingsAbortWithoutAResult_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("stopped") << "Test Stopped";
    QTest::newRow("excess current") << "Excess Current";
    QTest::newRow("failed link") << "Communication Failure";
}

void tst_ScreenAutoModeHFLeakageTestRunning::redKeyEndingsAbortWithoutAResult()
{
    QFETCH(QString, ending);
    storeStep(8, 200, 150, 100);
    m_rig.mcu->setRms(ending == "Excess Current" ? 400 : 100, 0, 0);
    TestResultManager *store = m_rig.backend->testResultManager();
    // An earlier step left its element as the current result.
    Zk::VqrTestResultElement *earlier = Zk::VqrTestResultFactory::createElement(VqrIdHfLeakageTest);
    store->setCurrentTestResult(earlier);
    if (ending == "Communication Failure") {
        m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    }

    ScreenAutoModeHFLeakageTestRunning screen(Canvas::instance());
    ScreenDriver driver;
    // Excess current ends the test at its second reading, before a look at the relay.
    if (ending != "Excess Current")
        driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; });
    if (ending == "Test Stopped")
        driver.red();
    else if (ending == "Communication Failure")
        driver.check([&] { m_rig.mcu->injectFailure(SimulatedMeasurementMicrocontroller::StaySilent, -1); });
    driver.waitFor(ending, [&] { return ScreenRig::messageText(&screen) == ending; }).green().red();
    QCOMPARE(driver.exec(screen), int(TestScreenExitCode::TestAborted));
    // The runner stores nothing for an aborted step; had the screen handed
    // over an element, storing now would add it instead of the earlier one.
    const int before = store->currentTestResults().size();
    store->storeCurrentTestResult();
    QCOMPARE(store->currentTestResults().size(), before + 1);
    QCOMPARE(store->currentTestResults().last(), earlier);
}

QTEST_MAIN(tst_ScreenAutoModeHFLeakageTestRunning)
#include "tst_screenautomodehfleakagetestrunning.moc"
