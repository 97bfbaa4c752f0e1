// One stored sequence run from the asset ID screen against the simulated
// microcontrollers on their pseudo-terminals: a REM step against the IO
// microcontroller, then an HF leakage, a continuous power and a graph power
// step against the measurement microcontroller, to one saved result file
// with one result per step and one per load point of the graph step.
#include "AutoModeFixture.h"

#include "LimitBarWidget.h"
#include "ReturnElectrodeMonitoringController.h"
#include "ScreenAutoModeContPowerTestRunning.h"
#include "ScreenAutoModeGraphPowerTestRunning.h"
#include "ScreenAutoModeHFLeakageTestRunning.h"
#include "ScreenAutoModeHFLeakageTestSettingsPage1.h"
#include "ScreenAutoModePowerTestSettingsPage1.h"
#include "ScreenAutoModeRunRemTest.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenMemoryUsage.h"
#include "SimulatedIoMicrocontroller.h"
#include "TestClockHold.h"

using namespace AutoMode;

namespace {

const QString sequenceName = QStringLiteral("Full_check");
constexpr int graphPoints = 3;

bool showing(const QString &text)
{
    const ScreenBase *top = ScreenDriver::topScreen();
    return top && ScreenRig::messageText(top) == text;
}

// The four steps with short times; every reading the boards give lies within
// the step's limits.
void writeSequence()
{
    QVERIFY(sequences()->createNewTestSequence(sequenceName));
    QVERIFY(sequences()->openTestSequence(sequenceName));
    for (quint8 id : { VqrIdRemTest, VqrIdHfLeakageTest, VqrIdContPowerTestP2P, VqrIdGraphPowerTestP2P })
        sequences()->insertTestElement(id, sequences()->getCurrentTestSequenceSize() - 1);

    auto *rem = dynamic_cast<Zk::VqrTestSequenceElementESARemTest *>(sequences()->getTestElementPtr(0));
    QVERIFY(rem);
    rem->upperLimit = 400;
    rem->lowerLimit = 100;

    auto *hf = dynamic_cast<Zk::VqrTestSequenceElementESAHfTest *>(sequences()->getTestElementPtr(1));
    QVERIFY(hf);
    hf->testTime = 1;
    hf->onTime = 10;
    hf->offTime = 20;
    hf->startDelay = 200;
    hf->power = 80;
    QVERIFY(hf->setTestCode(22));
    hf->testLoad = 300;
    hf->testLimit = 100;

    auto *cont = dynamic_cast<Zk::VqrTestSequenceElementESAContTest *>(sequences()->getTestElementPtr(2));
    QVERIFY(cont);
    cont->testTime = 2;
    cont->onTime = 2;
    cont->offTime = 4;
    cont->startDelay = 200;
    cont->startLoad = 200;
    cont->power = 80;
    cont->lowerLimit = 80;
    cont->upperLimit = 120;

    auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(sequences()->getTestElementPtr(3));
    QVERIFY(graph);
    graph->startLoad = 200;
    graph->endLoad = 500;
    graph->testPoints = graphPoints;
    graph->onTime = 2;
    graph->offTime = 2;
    graph->startDelay = 200;
    graph->power = 80;
    // Flat limit curves of 200 W and 0 W over every load.
    graph->upperTable.pointCount = 2;
    graph->upperTable.loads = { 0, 5115 };
    graph->upperTable.limits = { 200, 200 };
    graph->lowerTable.pointCount = 2;
    graph->lowerTable.loads = { 0, 5115 };
    graph->lowerTable.limits = { 0, 0 };

    QVERIFY(sequences()->saveCurrentTestSequence());
}

} // namespace

class tst_AutoModeSequenceRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sequenceRunsAgainstTheBoardsToOneSavedResult();

private:
    ScreenRig m_rig;
};

void tst_AutoModeSequenceRun::initTestCase()
{
    m_rig.start();
}

void tst_AutoModeSequenceRun::init()
{
    m_rig.prepare();
    emptyStores();
    setMemoryUsage(50.0);
}

void tst_AutoModeSequenceRun::cleanup()
{
    setMemoryUsage(-1);
    m_rig.finish();
}

void tst_AutoModeSequenceRun::sequenceRunsAgainstTheBoardsToOneSavedResult()
{
    writeSequence();
    m_rig.instrument()->ioMicrocontroller()->setMaximumResistance(600.0f);
    // 20 mA of leakage (limit 100 mA), 100 W (80 to 120 W, graph 0 to 200 W).
    m_rig.mcu->setRms(100.f, 20.f, 100.f);
    m_rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
    ReturnElectrodeMonitoringController *rem = m_rig.backend->remController();

    // The short steps' seconds count once their first readings are in: a
    // step that ended before any would fail for want of a result.
    TestClockHoldOnShow<ScreenAutoModeHFLeakageTestRunning> hfClock(
        [&](TestClockHold &hold) { hold.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived); });
    TestClockHoldOnShow<ScreenAutoModeContPowerTestRunning> contClock([&](TestClockHold &hold) {
        hold.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived)
            .until(m_rig.controller, &MeasurementBoardController::peakDataReceived);
    });
    ScreenDriver driver(120000);
    driver.softKey(ScreenBase::F4);

    // REM: both alarm points inside 100 to 400 ohms.
    waitForActive<ScreenAutoModeRunRemTest>(driver);
    driver.waitFor(QStringLiteral("the REM dialer calibrated"), [rem] { return rem->isCallibrated(); })
        .waitFor(QStringLiteral("the calibration panel closed"),
                 [] {
                     const QWidget *panel
                         = ScreenDriver::topScreen()->findChild<QWidget *>(QStringLiteral("MessageWidget"));
                     return !panel || !panel->isVisible();
                 })
        .check([] {
            // The runner wrote the step's window before the screen read it.
            QCOMPARE(QSettings().value(QStringLiteral("REM/UpperLimit")), QVariant(400));
            QCOMPARE(QSettings().value(QStringLiteral("REM/LowerLimit")), QVariant(100));
        })
        .softKey(ScreenBase::F2);
    const auto capture = [](float ohms) {
        return [ohms] {
            ScreenDriver::topScreen()->findChild<LimitBarWidget *>(QStringLiteral("barWidget"))->setValue(ohms);
        };
    };
    driver.check(capture(250.f)).softKey(ScreenBase::F3).softKey(ScreenBase::F2).softKey(ScreenBase::F2);
    answerAndWaitUntilGone(driver, [&capture](ScreenDriver &d) { d.check(capture(150.f)).softKey(ScreenBase::F3); });

    // HF leakage: page 1, page 2, "Start Test?", the running screen.
    waitForActive<ScreenAutoModeHFLeakageTestSettingsPage1>(driver);
    answerAndWaitUntilGone(driver, [](ScreenDriver &d) {
        d.green()
            .waitForTop<ScreenHFLeakageTestSettingsPage2>()
            .softKey(ScreenBase::F4)
            .waitFor(QStringLiteral("Start Test?"), [] { return showing(QStringLiteral("Start Test?")); })
            .green()
            .waitForTop<ScreenAutoModeHFLeakageTestRunning>()
            .waitFor(QStringLiteral("Test Complete"), [] { return showing(QStringLiteral("Test Complete")); })
            .green();
    });

    // Continuous power, then the graph sweep, each started from its page.
    for (int section :
         { MeasurementBoardController::ContinuousPowerTest, MeasurementBoardController::GraphPowerTest }) {
        waitForActive<ScreenAutoModePowerTestSettingsPage1>(driver);
        driver.check([section] {
            auto *page = dynamic_cast<ScreenAutoModePowerTestSettingsPage1 *>(ScreenDriver::topScreen());
            QCOMPARE(page->testSection(), section);
            QCOMPARE(page->softKey(ScreenBase::F4)->text(), QStringLiteral("START"));
        });
        answerAndWaitUntilGone(driver, [section](ScreenDriver &d) {
            d.softKey(ScreenBase::F4)
                .waitFor(QStringLiteral("Start Test?"), [] { return showing(QStringLiteral("Start Test?")); })
                .green()
                .waitFor(QStringLiteral("the running screen"),
                         [section] {
                             ScreenBase *top = ScreenDriver::topScreen();
                             return section == MeasurementBoardController::GraphPowerTest
                                 ? dynamic_cast<ScreenAutoModeGraphPowerTestRunning *>(top) != nullptr
                                 : dynamic_cast<ScreenAutoModeContPowerTestRunning *>(top) != nullptr;
                         })
                .waitFor(QStringLiteral("Test Complete"), [] { return showing(QStringLiteral("Test Complete")); })
                .green();
        });
    }
    backOnTheAssetScreen(driver);
    driver.softKey(ScreenBase::F1);

    ScreenAutoModeAssetId screen(Canvas::instance());
    assetField(screen)->setText(QStringLiteral("ESU-0001"));
    sequenceList(screen)->setCurrentText(sequenceName);
    QCOMPARE(driver.exec(screen), 0);

    const QStringList files = resultFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(results()->openApplianceResult(files.first()));
    QStringList expected { "224 pass", "225 pass", "238 pass" };
    for (int point = 0; point < graphPoints; ++point)
        expected << QStringLiteral("239 pass");
    QCOMPARE(describeCurrentResults(), expected);
    QCOMPARE(results()->getCurrentAssetStatus(), 1);
    QCOMPARE(results()->getCurrentAssetId(), QStringLiteral("ESU-0001"));
}

QTEST_MAIN(tst_AutoModeSequenceRun)
#include "tst_automodesequencerun.moc"
