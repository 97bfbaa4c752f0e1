// The size rule of stored sequences against what automatic mode really
// records: graph steps run from the asset ID screen through the power
// settings page and the graph running screen, whose elements the result store
// receives and saves. A step's run never records more than the rule counted
// for it, and a sequence the rule lets through at its very limit is run and
// its result stored.
#include "AutoModeFixture.h"

#include "ScreenAutoModeGraphPowerTestRunning.h"
#include "ScreenAutoModePowerTestSettingsPage1.h"
#include "SpinBox.h"
#include "ZkVqrTestSequenceBlock.h"

using namespace AutoMode;

namespace {

// A user test step with both texts at their full width: 4 bytes and 225 of
// texts, and the rule's 232 for its largest result.
constexpr int LargestUserCost = 4 + 225 + 232;
constexpr int SmallestUserCost = 4 + 232;

bool showing(const QString &text)
{
    const ScreenBase *top = ScreenDriver::topScreen();
    return top && ScreenRig::messageText(top) == text;
}

// Appends a graph power step stored at this many points. Its sweep runs from
// 200 to 5000 ohms; its limit curves are flat, 0 to 200 W, so every reading
// the test gives passes. The on time of 15 s with a start delay of 2 s keeps
// the board from measuring before the test has given the readings itself.
void appendGraphStep(int points)
{
    sequences()->insertTestElement(VqrIdGraphPowerTestP2P, sequences()->getCurrentTestSequenceSize());
    auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(
        sequences()->getTestElementPtr(sequences()->getCurrentTestSequenceSize() - 1));
    QVERIFY(graph);
    graph->testPoints = quint8(points);
    graph->startLoad = 200;
    graph->endLoad = 5000;
    graph->onTime = 15;
    graph->offTime = 15;
    graph->startDelay = 2000;
    graph->power = 80;
    graph->upperTable.pointCount = 2;
    graph->upperTable.loads = { 0, 5115 };
    graph->upperTable.limits = { 200, 200 };
    graph->lowerTable.pointCount = 2;
    graph->lowerTable.loads = { 0, 5115 };
    graph->lowerTable.limits = { 0, 0 };
}

void appendUserStep(int texts)
{
    sequences()->insertTestElement(VqrIdUserTest, sequences()->getCurrentTestSequenceSize());
    auto *user = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(
        sequences()->getTestElementPtr(sequences()->getCurrentTestSequenceSize() - 1));
    QVERIFY(user);
    user->name = QString(qMin(200, texts), QLatin1Char('n'));
    user->units = QString(texts - qMin(200, texts), QLatin1Char('u'));
}

// What the store's rule leaves of its limit for the current sequence: the
// limit less its element list and the largest results the rule counts for it.
int leftByTheRule()
{
    QByteArray elementList;
    sequences()->copyTestDataIntoByteArray(elementList);
    return Zk::VqrTestSequenceBlock::MaxWithRunResults - elementList.size()
        - Zk::VqrTestSequenceBlock::largestRunResults(sequences()->sequenceElements());
}

// A graph step from its settings page to the end of its run: START, "Start
// Test?", then the readings of a sweep of 300 points at a load below its end
// load, more than any step is stored with. The screen takes as many as its
// sweep runs and ends it with "Test Complete"; every point passes.
void graphStep(ScreenDriver &driver, int shownPoints)
{
    waitForActive<ScreenAutoModePowerTestSettingsPage1>(driver);
    driver.check([shownPoints] {
        const auto *field = ScreenDriver::topScreen()->findChild<SpinBox *>(QStringLiteral("testPointsSpin"));
        QVERIFY(field);
        QCOMPARE(field->value(), shownPoints);
    });
    answerAndWaitUntilGone(driver, [](ScreenDriver &d) {
        d.softKey(ScreenBase::F4)
            .waitFor(QStringLiteral("Start Test?"), [] { return showing(QStringLiteral("Start Test?")); })
            .green()
            .waitForTop<ScreenAutoModeGraphPowerTestRunning>()
            .check([] {
                // Each point as the controller reports it: the load it set,
                // then the RMS and the peak reading measured there.
                MeasurementBoardController *controller = Backend::instance()->measurementController();
                for (int i = 0; i < 300; ++i) {
                    emit controller->loadApplied(200.f);
                    emit controller->rmsDataReceived(100.f, 270.f, 50.f);
                    emit controller->peakDataReceived(420.f, -380.f, 1.41f, 200.f);
                }
            })
            .waitFor(QStringLiteral("Test Complete"), [] { return showing(QStringLiteral("Test Complete")); })
            .green();
    });
}

} // namespace

class tst_AutoModeResultSize : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void graphStepRecordsNoMoreThanTheRuleCounts_data();
    void graphStepRecordsNoMoreThanTheRuleCounts();
    void sequenceAtTheLimitWithOnePointGraphStepsIsRunAndStored();

private:
    ScreenRig m_rig;
};

void tst_AutoModeResultSize::initTestCase()
{
    m_rig.start();
}

void tst_AutoModeResultSize::init()
{
    m_rig.prepare();
    emptyStores();
    setMemoryUsage(50.0);
    // Within the flat limits, should the board measure a point after all.
    m_rig.mcu->setRms(100.f, 270.f, 50.f);
    m_rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
}

void tst_AutoModeResultSize::cleanup()
{
    setMemoryUsage(-1);
    m_rig.finish();
}

// The settings page's TEST POINTS field holds 3 to 100: a step stored outside
// that range runs with its count brought into it.
void tst_AutoModeResultSize::graphStepRecordsNoMoreThanTheRuleCounts_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("recorded");
    QTest::newRow("0 points") << 0 << 3;
    QTest::newRow("1 point") << 1 << 3;
    QTest::newRow("2 points") << 2 << 3;
    QTest::newRow("3 points") << 3 << 3;
    QTest::newRow("100 points") << 100 << 100;
    QTest::newRow("101 points") << 101 << 100;
    QTest::newRow("255 points") << 255 << 100;
}

void tst_AutoModeResultSize::graphStepRecordsNoMoreThanTheRuleCounts()
{
    QFETCH(int, stored);
    QFETCH(int, recorded);
    const QString name = QStringLiteral("Points");
    QVERIFY(sequences()->createNewTestSequence(name));
    QVERIFY(sequences()->openTestSequence(name));
    appendGraphStep(stored);
    QVERIFY(sequences()->saveCurrentTestSequence());
    QVERIFY(sequences()->openTestSequence(name));
    const int counted = Zk::VqrTestSequenceBlock::largestRunResults(sequences()->sequenceElements());

    ScreenDriver driver(60000);
    driver.softKey(ScreenBase::F4);
    graphStep(driver, recorded);
    backOnTheAssetScreen(driver);
    driver.softKey(ScreenBase::F1);
    ScreenAutoModeAssetId screen(Canvas::instance());
    assetField(screen)->setText(QStringLiteral("ESU-0001"));
    sequenceList(screen)->setCurrentText(name);
    QCOMPARE(driver.exec(screen), 0);

    // What the result store received for the step, as it saved it.
    const QStringList files = resultFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(results()->openApplianceResult(files.first()));
    QCOMPARE(results()->currentTestResults().size(), recorded);
    QByteArray received;
    results()->copyTestDataIntoByteArray(received);
    QVERIFY2(received.size() <= counted,
             qPrintable(QStringLiteral("%1 bytes recorded, the rule counted %2").arg(received.size()).arg(counted)));
}

// Graph steps stored at 1 point record 3 each. The sequence is filled with
// user tests to the limit as the store's rule counts it, so a rule that
// counted fewer points than a run records would have let through a sequence
// whose result cannot be stored: counted at 1 point, twenty graph steps fall
// 960 bytes short, more than the run's record saves on its short texts (about
// 680 bytes).
void tst_AutoModeResultSize::sequenceAtTheLimitWithOnePointGraphStepsIsRunAndStored()
{
    constexpr int graphSteps = 20;
    const QString name = QStringLiteral("Edge");
    QVERIFY(sequences()->createNewTestSequence(name));
    QVERIFY(sequences()->openTestSequence(name));
    for (int i = 0; i < graphSteps; ++i)
        appendGraphStep(1);
    // User tests sharing the rest evenly, each between its smallest and its
    // largest cost, most of them with their texts at full width.
    const int rest = leftByTheRule();
    const int userSteps = (rest + LargestUserCost - 1) / LargestUserCost;
    QVERIFY(rest >= userSteps * SmallestUserCost);
    for (int i = 0; i < userSteps; ++i) {
        const int cost = rest / userSteps + (i < rest % userSteps ? 1 : 0);
        appendUserStep(cost - SmallestUserCost);
    }
    QCOMPARE(leftByTheRule(), 0);
    QVERIFY(!sequences()->isCurrentTestSequenceTooLong());
    QVERIFY(sequences()->saveCurrentTestSequence());

    ScreenDriver driver(300000);
    driver.softKey(ScreenBase::F4);
    for (int i = 0; i < graphSteps; ++i)
        graphStep(driver, 3);
    for (int i = 0; i < userSteps; ++i)
        userStep(driver, TestScreenExitCode::TestPassed);
    backOnTheAssetScreen(driver);
    driver.softKey(ScreenBase::F1);
    ScreenAutoModeAssetId screen(Canvas::instance());
    assetField(screen)->setText(QString(25, QLatin1Char('A')));
    sequenceList(screen)->setCurrentText(name);
    QCOMPARE(driver.exec(screen), 0);

    const QStringList files = resultFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(results()->openApplianceResult(files.first()));
    QCOMPARE(results()->currentTestResults().size(), graphSteps * 3 + userSteps);
    QCOMPARE(results()->getCurrentAssetStatus(), 1);
    QByteArray elementList;
    sequences()->copyTestDataIntoByteArray(elementList);
    QCOMPARE(results()->currentApplianceResult().testSequenceData, elementList);
}

QTEST_MAIN(tst_AutoModeResultSize)
#include "tst_automoderesultsize.moc"
