// The continuous power running screen as a sequence step, run against the
// simulated measurement microcontroller: the result element it hands to the
// result store, its fields and verdict, and the step's exit codes.
#include "ScreenRig.h"

#include "ScreenAutoModeContPowerTestRunning.h"
#include "ScreenDriver.h"
#include "SharedDefaults.h"
#include "TestClockHold.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "TextFitCheck.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QRegularExpression>
#include <QTranslator>

namespace {

// One common shape for the four power and current elements, so that a single test body can compare
// them whichever type the step stored. The zero defaults matter: status 0 is neither the 1 of a
// pass nor the 2 of a failure, so an element that was not read cannot look judged.
struct Fields
{
    int id = 0;
    int status = 0;
    bool null = false;
    bool negative = false;
    int esuPower = 0;
    double load = 0;
    int watts = 0;
    int milliamps = 0;
    int volts = 0;
    float peak = 0;
    float peak2Peak = 0;
    float crestFactor = 0;
};

// A template because the four element types are read through the same member names but are cast to
// separately. It leaves the id alone, which fieldsOf has set by then.
template<class E>
void read(const E *e, Fields &f)
{
    f.status = e->status.getStatus();
    f.null = e->status.isResultNull();
    f.negative = e->status.isResultNegative();
    f.esuPower = e->EsuPowerSetting;
    f.load = e->LoadResistance;
    f.watts = e->WattResult;
    f.milliamps = e->mARmsResult;
    f.volts = e->RmsVoltsResult;
    f.peak = e->PeakVoltsResult;
    f.peak2Peak = e->Peak2PeakVoltsResult;
    f.crestFactor = e->CFResult;
}

// The id decides which type the element is cast to, and the static_cast is unchecked, so a new
// element type needs its own case here. With any other id the result holds just that id and the
// defaults. The element must not be null; the tests check that with QVERIFY before they call this.
Fields fieldsOf(const Zk::VqrTestResultElement *element)
{
    Fields f;
    f.id = element->id;
    switch (element->id) {
    case VqrIdContPowerTestP2P:
        read(static_cast<const Zk::VqrTestResultElementContPowerTestP2P *>(element), f);
        break;
    case VqrIdContCurrentTestP2P:
        read(static_cast<const Zk::VqrTestResultElementContCurrentTestP2P *>(element), f);
        break;
    case VqrIdExtPowerTestP2P:
        read(static_cast<const Zk::VqrTestResultElementExtPowerTestP2P *>(element), f);
        break;
    case VqrIdExtCurrentTestP2P:
        read(static_cast<const Zk::VqrTestResultElementExtCurrentTestP2P *>(element), f);
        break;
    default:
        break;
    }
    return f;
}

// Writes the settings of one step, to be called before the screen is built. Section 3 is the
// external load and goes to its own settings group; the tests otherwise pass 2, the continuous
// test. Unit 0 limits the step in watts and unit 1 in milliamperes. The limits and the test time
// are the caller's, because they decide the verdict and whether the step can complete before a key
// or a failure ends it.
void storeStep(int section, int unit, double load, int lower, int upper, int testTime)
{
    QSettings s;
    const QString group = section == 3 ? Group_CurrentExtPowerTest : Group_CurrentContPowerTest;
    s.setValue(Key_CurrentPowerTest_TestType, section);
    s.setValue(Key_CurrentPowerTest_TestLimits, unit);
    s.setValue(group + "/TestCode", section == 3 ? 6 : 2);
    s.setValue(group + "/StartLoad", load);
    s.setValue(group + "/TestTime", testTime);
    s.setValue(group + "/OnTime", 30);
    s.setValue(group + "/OffTime", 5);
    // No start delay, so that readings can come within a test time of 1. The test that wants no
    // reading overwrites this afterwards.
    s.setValue(group + "/StartDelay", 0);
    // The judged test expects this 80 back as the element's EsuPowerSetting.
    s.setValue(group + "/Power", 80);
    s.setValue(group + "/LowerLimit", lower);
    s.setValue(group + "/UpperLimit", upper);
}

} // namespace

// Each run stores a step's settings, sets what the simulated microcontroller answers, builds the
// screen and scripts the keys with a ScreenDriver before exec runs the screen to its end. What the
// step handed over is then seen by asking the result store to store its current result and looking
// at how its list has grown.
class tst_ScreenAutoModeContPowerTestRunning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void completedStepHandsOverItsJudgedElement_data();
    void completedStepHandsOverItsJudgedElement();
    void testEndingBeforeItsFirstReadingStoresNoInventedValue();
    void redKeyEndingsAbortWithoutAResult_data();
    void redKeyEndingsAbortWithoutAResult();
    void titlesFitInEveryLanguage_data();
    void titlesFitInEveryLanguage();

private:
    // Runs the step until "Test Complete" and acknowledges it; the element
    // handed over, stored so that it can be read back. With readings, the
    // test time counts only once the first RMS and peak readings are in.
    int runToCompletion(const Zk::VqrTestResultElement **element, bool readings = true);
    ScreenRig m_rig;
};

void tst_ScreenAutoModeContPowerTestRunning::initTestCase()
{
    m_rig.start();
}

void tst_ScreenAutoModeContPowerTestRunning::init()
{
    m_rig.prepare();
    // The peaks differ in size and sign so that the tests can tell which one is stored: -400 has
    // the larger magnitude, and the peak to peak value is 350 - (-400) = 750.
    m_rig.mcu->setPeak(350.f, -400.f, 1.41f, 200.f);
}

void tst_ScreenAutoModeContPowerTestRunning::cleanup()
{
    m_rig.finish();
}

// Needs the settings and the simulated readings in place beforehand. It returns the screen's exit
// code and sets the element to null unless exactly one was added to the store, so that both a
// missing and a doubled result show up. The callers read the element after the screen here has
// been destroyed.
int tst_ScreenAutoModeContPowerTestRunning::runToCompletion(const Zk::VqrTestResultElement **element, bool readings)
{
    TestResultManager *store = m_rig.backend->testResultManager();
    // Counted relative to what is there, since the store is not emptied between tests here.
    const int before = store->currentTestResults().size();
    ScreenAutoModeContPowerTestRunning screen(Canvas::instance());
    TestClockHold clock(&screen);
    if (readings)
        clock.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived)
            .until(m_rig.controller, &MeasurementBoardController::peakDataReceived);
    else
        clock.release();
    ScreenDriver driver;
    driver.waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; }).green();
    const int code = driver.exec(screen);
    // The screen leaves its element as the store's current result; it joins the list just with
    // this call, which therefore has to come after exec and before the sizes are compared.
    store->storeCurrentTestResult();
    *element = store->currentTestResults().size() == before + 1 ? store->currentTestResults().last() : nullptr;
    return code;
}

void tst_ScreenAutoModeContPowerTestRunning::completedStepHandsOverItsJudgedElement_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("load");
    QTest::addColumn<QList<float>>("rms"); // voltage, current, power
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("storedLoad");
    QTest::addColumn<QList<int>>("stored"); // watts, milliamps, volts
    QTest::addColumn<int>("exitCode");

    using F = QList<float>;
    using I = QList<int>;
    const int pass = TestScreenExitCode::TestPassed;
    const int fail = TestScreenExitCode::TestFailed;
    // Limits 80 and 120 W (or mA), both inclusive, judged on the stored whole number.
    QTest::newRow("120.4 W stored 120, passes")
        << 2 << 0 << 200.0 << F { 99.6f, 500.4f, 120.4f } << 238 << 200.0 << I { 120, 500, 100 } << pass;
    // 120.5 is exact as a float, so this is a true tie: it must go up to 121 and over the limit,
    // whereas rounding ties to the even number would give 120 and a pass.
    QTest::newRow("120.5 W stored 121, fails")
        << 2 << 0 << 200.0 << F { 100, 500, 120.5f } << 238 << 200.0 << I { 121, 500, 100 } << fail;
    QTest::newRow("79.5 W stored 80, passes")
        << 2 << 0 << 200.0 << F { 100, 500, 79.5f } << 238 << 200.0 << I { 80, 500, 100 } << pass;
    QTest::newRow("79.4 W stored 79, fails")
        << 2 << 0 << 200.0 << F { 100, 500, 79.4f } << 238 << 200.0 << I { 79, 500, 100 } << fail;
    QTest::newRow("load 199.5 stored 200")
        << 2 << 0 << 199.5 << F { 100, 500, 100 } << 238 << 200.0 << I { 100, 500, 100 } << pass;
    // A current step is judged on its milliamperes; its watts are not judged.
    QTest::newRow("current 100 mA, 500 W unjudged")
        << 2 << 1 << 200.0 << F { 20, 100, 500 } << 241 << 200.0 << I { 500, 100, 20 } << pass;
    // 120.5 mA becomes 121, above 120, while the 100 W would have passed: the verdict follows the
    // current.
    QTest::newRow("current 121 mA fails")
        << 2 << 1 << 200.0 << F { 20, 120.5f, 100 } << 241 << 200.0 << I { 100, 121, 20 } << fail;
    // The external load is kept as set, without rounding.
    QTest::newRow("external load 12.75 power")
        << 3 << 0 << 12.75 << F { 40, 3000, 100 } << 240 << 12.75 << I { 100, 3000, 40 } << pass;
    // The 100 W lie within 80 to 120, but in a current step the 3000 mA are compared with these
    // limits.
    QTest::newRow("external load current fails")
        << 3 << 1 << 12.75 << F { 40, 3000, 100 } << 243 << 12.75 << I { 100, 3000, 40 } << fail;
    // Fields hold 0 to 65535: a reading beyond is held at the end, not wrapped.
    QTest::newRow("70000 V held at 65535")
        << 3 << 0 << 50.0 << F { 70000, 3000, 100 } << 240 << 50.0 << I { 100, 3000, 65535 } << pass;
    // The stored 0 is what is judged, and it lies below the lower limit of 80.
    QTest::newRow("-3 W held at 0") << 2 << 0 << 200.0 << F { 100, 500, -3 } << 238 << 200.0 << I { 0, 500, 100 }
                                    << fail;
}

// Checks one row from settings to stored element. The exit code and the element's status must
// agree: a pass is status 1, a failure status 2, and neither is marked null.
void tst_ScreenAutoModeContPowerTestRunning::completedStepHandsOverItsJudgedElement()
{
    QFETCH(int, section);
    QFETCH(int, unit);
    QFETCH(double, load);
    QFETCH(QList<float>, rms);
    QFETCH(int, id);
    QFETCH(double, storedLoad);
    QFETCH(QList<int>, stored);
    QFETCH(int, exitCode);
    storeStep(section, unit, load, 80, 120, 1);
    // Set before the screen runs, in the order voltage, current, power; the expected list below
    // has them the other way round.
    m_rig.mcu->setRms(rms[0], rms[1], rms[2]);

    const Zk::VqrTestResultElement *element = nullptr;
    QCOMPARE(runToCompletion(&element), exitCode);
    QVERIFY(element);
    const Fields f = fieldsOf(element);
    QCOMPARE(f.id, id);
    QCOMPARE(f.status, exitCode == TestScreenExitCode::TestPassed ? 1 : 2);
    QVERIFY(!f.null);
    QCOMPARE(f.esuPower, 80);
    QCOMPARE(f.load, storedLoad);
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QList<int> { f.watts, f.milliamps, f.volts }), stored);
    // The signed peak of larger magnitude, as measured.
    QCOMPARE(f.peak, -400.f);
    QCOMPARE(f.peak2Peak, 750.f);
    QCOMPARE(f.crestFactor, 1.41f);
}

void tst_ScreenAutoModeContPowerTestRunning::testEndingBeforeItsFirstReadingStoresNoInventedValue()
{
    // The start delay outlasts the test time: no reading ever arrives.
    storeStep(2, 0, 200.0, 0, 500, 1);
    // Has to follow storeStep, which sets the delay to 0.
    QSettings().setValue(Key_CurrentContPowerTest_StartDelay, 5000);
    m_rig.mcu->setRms(100, 500, 100);

    const Zk::VqrTestResultElement *element = nullptr;
    // Passing false releases the clock at once; holding it for the first readings would wait for
    // signals that do not come. The limits are 0 to 500, so a 0 W taken as a reading would pass:
    // the failure expected here comes from the missing reading itself.
    QCOMPARE(runToCompletion(&element, false), int(TestScreenExitCode::TestFailed));
    QVERIFY(element);
    const Fields f = fieldsOf(element);
    QCOMPARE(f.status, 2);
    // The null mark tells these zeros apart from measured ones.
    QVERIFY(f.null);
    QCOMPARE((QList<int> { f.watts, f.milliamps, f.volts }), (QList<int> { 0, 0, 0 }));
    QCOMPARE(f.peak, 0.f);
    QCOMPARE(f.crestFactor, 0.f);
}

void tst_ScreenAutoModeContPowerTestRunning::redKeyEndingsAbortWithoutAResult_data()
{
    // The ending is both the message the test waits for and the switch that picks how the run is
    // brought to its end.
    QTest::addColumn<QString>("ending");
    QTest::newRow("stopped") << "Test Stopped";
    QTest::newRow("excess current") << "Excess Current";
    QTest::newRow("failed link") << "Communication Failure";
}

void tst_ScreenAutoModeContPowerTestRunning::redKeyEndingsAbortWithoutAResult()
{
    QFETCH(QString, ending);
    // A test time of 100 keeps the step from completing before the ending under test.
    storeStep(2, 0, 200.0, 80, 120, 100);
    m_rig.mcu->setRms(100, ending == "Excess Current" ? 1600 : 500, 100);
    TestResultManager *store = m_rig.backend->testResultManager();
    // An earlier step left its element as the current result.
    store->setCurrentTestResult(Zk::VqrTestResultFactory::createElement(VqrIdContPowerTestP2P));
    const int before = store->currentTestResults().size();
    if (ending == "Communication Failure") {
        // Short from the start: the command in flight when the board falls
        // silent fails as quickly as the ones after it.
        m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
        // The warning is expected with the dead link; QTest also fails the test if it does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    }

    ScreenAutoModeContPowerTestRunning screen(Canvas::instance());
    ScreenDriver driver;
    // Excess current ends the test at its second reading, before a look at the relay.
    if (ending != "Excess Current")
        driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; });
    if (ending == "Test Stopped")
        driver.red();
    else if (ending == "Communication Failure")
        driver.check([&] { m_rig.mcu->injectFailure(SimulatedMeasurementMicrocontroller::StaySilent, -1); });
    // Green is pressed before red, and the step must still come back as aborted.
    driver.waitFor(ending, [&] { return ScreenRig::messageText(&screen) == ending; }).green().red();
    const int code = driver.exec(screen);
    QCOMPARE(code, int(TestScreenExitCode::TestAborted));
    store->storeCurrentTestResult();
    // With the earlier element set as current above, the size stays the same only if the aborted
    // step has also withdrawn that one; otherwise it would be stored a second time as the result
    // of this step.
    QCOMPARE(store->currentTestResults().size(), before);
}

void tst_ScreenAutoModeContPowerTestRunning::titlesFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("english");
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        QTest::newRow(l + " continuous power") << language << 2 << 0 << "Continuous Power Test";
        QTest::newRow(l + " continuous current") << language << 2 << 1 << "Continuous Current Test";
        QTest::newRow(l + " external power") << language << 3 << 0 << "External Load Power Test";
        QTest::newRow(l + " external current") << language << 3 << 1 << "External Load Current Test";
    }
}

// Shows the screen on the canvas without running it to an end, since just its texts and their
// space matter.
void tst_ScreenAutoModeContPowerTestRunning::titlesFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, section);
    QFETCH(int, unit);
    QFETCH(QString, english);
    // Installed before the screen is built, so that its texts are made in this language, and held
    // in a variable until the checks are done.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    storeStep(section, unit, 200.0, 0, 0, 100);

    ScreenAutoModeContPowerTestRunning screen(Canvas::instance());
    m_rig.stage.canvas->addScreen(&screen);
    // The exact wording is compared in English alone; for the other languages the test asks
    // whether the texts fit.
    if (language.startsWith("en"))
        QCOMPARE(screen.titleLabel()->text(), english);
    const auto misfits = TextFit::misfits(&screen);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

// Supplies the main function with the QApplication that widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_ScreenAutoModeContPowerTestRunning)
#include "tst_screenautomodecontpowertestrunning.moc"
