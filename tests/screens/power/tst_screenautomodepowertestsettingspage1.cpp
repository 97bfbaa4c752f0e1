// The sequence-run and read-only power settings pages against the simulated
// measurement microcontroller: a continuous, external-load or graph step run
// from the page through its running screen to the exit code the sequence
// runner takes, the result elements left in the result store, the keys that
// abort or do nothing, a START pressed twice, and the read-only page leaving
// the settings file as it was.
#include "PowerTestSections.h"
#include "ScreenRig.h"

#include "ScreenAutoModeContPowerTestRunning.h"
#include "ScreenAutoModeGraphPowerTestRunning.h"
#include "ScreenAutoModePowerTestSettingsPage1.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenPowerTestSettingsPage1Private.h"
#include "ScreenViewDataPowerTestSettingsPage1.h"
#include "SharedDefaults.h"
#include "TestClockHold.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "TestSequenceManager.h"
#include "TextFitCheck.h"
#include "ZkVqrTestResultElements.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFile>
#include <QLabel>
#include <QTranslator>

using Mcu = SimulatedMeasurementMicrocontroller;
using Values = QMap<QString, QVariant>;

namespace {

using namespace PowerTestSections;

// A step as the sequence runner writes it into the kind's keys: a short test
// (two seconds, or three points of two seconds on and two off) that the
// page's fields take as they are.
void storeStep(int section, int lower, int upper)
{
    QSettings s;
    const QString g = groupOf(section) + '/';
    s.setValue(g + "TestCode", section == ExternalLoad ? 6 : 2);
    s.setValue(g + "StartLoad", section == ExternalLoad ? 12.5 : 200.0);
    s.setValue(g + "StartDelay", 200);
    s.setValue(g + "EndLoad", 500);
    s.setValue(g + "TestPoints", 3);
    s.setValue(g + "TestTime", 2);
    s.setValue(g + "OnTime", 2);
    s.setValue(g + "OffTime", section == Graph ? 2 : 4);
    s.setValue(g + "Power", 80);
    s.setValue(g + "LowerLimit", lower);
    s.setValue(g + "UpperLimit", upper);
}

// The two current reference graphs of a graph step: a flat upper and lower limit.
void storeRefGraphs(double upper, double lower)
{
    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    sequences->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, { { 0.0, 5115.0 }, { upper, upper } });
    sequences->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, { { 0.0, 5115.0 }, { lower, lower } });
}

Values group(const QString &name)
{
    QSettings settings;
    settings.beginGroup(name);
    Values values;
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key));
    return values;
}

int statusRequests(const Mcu *mcu)
{
    return mcu->commandIds().count(Hardware_Checksum_Packet_Id);
}

bool showing(const ScreenBase *screen, const QString &text)
{
    return screen && ScreenRig::messageText(screen) == text;
}

ScreenPowerTestSettingsPage1Private *form(ScreenBase *page)
{
    return page->findChild<ScreenPowerTestSettingsPage1Private *>();
}

// The settings file as it is on disk, with whatever the program holds written out.
QByteArray settingsFile()
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("(cannot open ") + settings.fileName().toLocal8Bit() + ")";
    return file.readAll();
}

} // namespace

class tst_ScreenAutoModePowerTestSettingsPage1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stepRunsFromThePageToItsExitCode_data();
    void stepRunsFromThePageToItsExitCode();
    void redKeyAbortsTheStepAndBackDoesNothing();
    void secondStartWhileTheCheckIsPendingIsIgnored();
    void readOnlyPageStartsNothingAndWritesNothing_data();
    void readOnlyPageStartsNothingAndWritesNothing();
    void lockedPagesAreLegibleInEveryLanguage_data();
    void lockedPagesAreLegibleInEveryLanguage();

private:
    TestResultManager *results() const { return m_rig.backend->testResultManager(); }

    ScreenRig m_rig;
};

void tst_ScreenAutoModePowerTestSettingsPage1::initTestCase()
{
    m_rig.start();
}

void tst_ScreenAutoModePowerTestSettingsPage1::init()
{
    m_rig.prepare();
    m_rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
    results()->deleteAllTestResults();
    results()->setCurrentTestResult(nullptr);
    results()->setCurrentGraphTestResults(nullptr);
}

void tst_ScreenAutoModePowerTestSettingsPage1::cleanup()
{
    m_rig.finish();
}

void tst_ScreenAutoModePowerTestSettingsPage1::stepRunsFromThePageToItsExitCode_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<float>("watts");
    QTest::addColumn<float>("milliamps");
    QTest::addColumn<bool>("stop"); // the operator stops the test
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("elementId"); // 0: no result

    const int pass = TestScreenExitCode::TestPassed;
    const int fail = TestScreenExitCode::TestFailed;
    const int aborted = TestScreenExitCode::TestAborted;
    // Limits 80 to 120 W, or 100 to 400 mA; a graph step takes them from
    // its reference graphs.
    QTest::newRow("continuous power, passes") << Continuous << 0 << 80 << 120 << 100.f << 500.f << false
                                              << "CONTINUOUS MODE POWER TEST SETTINGS" << pass << 238;
    QTest::newRow("continuous power, fails") << Continuous << 0 << 80 << 120 << 130.f << 500.f << false
                                             << "CONTINUOUS MODE POWER TEST SETTINGS" << fail << 238;
    QTest::newRow("continuous power, stopped") << Continuous << 0 << 80 << 120 << 100.f << 500.f << true
                                               << "CONTINUOUS MODE POWER TEST SETTINGS" << aborted << 0;
    QTest::newRow("external current, passes") << ExternalLoad << 1 << 100 << 400 << 100.f << 300.f << false
                                              << "EXT. LOAD MODE CURRENT TEST SETTINGS" << pass << 243;
    QTest::newRow("graph power, passes") << Graph << 0 << 80 << 120 << 100.f << 500.f << false
                                         << "GRAPH MODE POWER TEST SETTINGS" << pass << 239;
    QTest::newRow("graph current, fails")
        << Graph << 1 << 100 << 400 << 100.f << 500.f << false << "GRAPH MODE CURRENT TEST SETTINGS" << fail << 242;
    QTest::newRow("graph power, stopped")
        << Graph << 0 << 80 << 120 << 100.f << 500.f << true << "GRAPH MODE POWER TEST SETTINGS" << aborted << 0;
}

void tst_ScreenAutoModePowerTestSettingsPage1::stepRunsFromThePageToItsExitCode()
{
    QFETCH(int, section);
    QFETCH(int, unit);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(float, watts);
    QFETCH(float, milliamps);
    QFETCH(bool, stop);
    QFETCH(QString, title);
    QFETCH(int, exitCode);
    QFETCH(int, elementId);
    storeStep(section, lower, upper);
    // Graph steps are judged on the reference graphs, not on the keys.
    if (section == Graph) {
        QSettings().setValue(groupOf(section) + "/LowerLimit", 0);
        QSettings().setValue(groupOf(section) + "/UpperLimit", 0);
        storeRefGraphs(upper, lower);
    }
    m_rig.mcu->setRms(100.f, milliamps, watts);

    // As the sequence runner opens a power step.
    ScreenAutoModePowerTestSettingsPage1 page(Canvas::instance());
    page.setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::UNIT_OF_LIMITS(unit), false);
    page.showAutoModeWidgets(true);
    QCOMPARE(page.titleLabel()->text(), title);
    QCOMPARE(page.softKey(ScreenBase::F1)->text(), QString());
    QVERIFY(page.softKey(ScreenBase::F1)->icon().isNull());
    QCOMPARE(page.softKey(ScreenBase::F4)->text(), QStringLiteral("START"));
    QVERIFY(!form(&page)->ui.loadSpin->isEnabled());
    if (section != Graph)
        QCOMPARE(form(&page)->getLowerLimit(), lower);

    // A continuous step's two seconds count once its first readings are in;
    // a step the operator stops keeps its clock held, so that only the red
    // key can end it. A sweep has no test clock: it ends with its points.
    TestClockHoldOnShow<ScreenAutoModeContPowerTestRunning> clock([&](TestClockHold &hold) {
        if (!stop)
            hold.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived)
                .until(m_rig.controller, &MeasurementBoardController::peakDataReceived);
    });
    ScreenBase *running = nullptr;
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .green()
        .waitFor("the running screen",
                 [&] {
                     running = section == Graph
                         ? static_cast<ScreenBase *>(
                             dynamic_cast<ScreenAutoModeGraphPowerTestRunning *>(ScreenDriver::topScreen()))
                         : dynamic_cast<ScreenAutoModeContPowerTestRunning *>(ScreenDriver::topScreen());
                     return running != nullptr;
                 })
        .check([&] {
            // The page saved the step before the test began.
            QCOMPARE(group(Group_CurrentPowerTest), (Values { { "TestType", section }, { "TestLimits", unit } }));
            QCOMPARE(group(groupOf(section)).value("Power").toInt(), 80);
        });
    if (stop) {
        driver.waitFor("the cut relay on", [&] { return m_rig.fs->gpioValue(142) == '1'; })
            .red()
            .waitFor("Test Stopped", [&] { return showing(ScreenDriver::topScreen(), "Test Stopped"); })
            .red();
    } else {
        driver.waitFor("Test Complete", [&] { return showing(ScreenDriver::topScreen(), "Test Complete"); }).green();
    }
    QCOMPARE(driver.exec(page), exitCode);

    // What the sequence runner stores after the step.
    if (section == Graph)
        results()->storeCurrentGraphTestResults();
    else
        results()->storeCurrentTestResult();
    const QList<Zk::VqrTestResultElement *> &stored = results()->currentTestResults();
    if (elementId == 0) {
        QVERIFY(stored.isEmpty());
        return;
    }
    QVERIFY(!stored.isEmpty());
    for (const Zk::VqrTestResultElement *element : stored) {
        QCOMPARE(int(element->id), elementId);
        QCOMPARE(element->getStatus(), exitCode == TestScreenExitCode::TestPassed ? 1 : 2);
        // Each point judged against the page's current reference graphs.
        if (const auto *point = dynamic_cast<const Zk::VqrTestResultElementESAGraphP2P *>(element)) {
            QCOMPARE(int(point->UpperLimit), upper);
            QCOMPARE(int(point->LowerLimit), lower);
            QCOMPARE(int(point->u8NumResults), stored.size());
        }
    }
}

void tst_ScreenAutoModePowerTestSettingsPage1::redKeyAbortsTheStepAndBackDoesNothing()
{
    storeStep(Continuous, 80, 120);
    ScreenAutoModePowerTestSettingsPage1 page(Canvas::instance());
    page.setTestType(MeasurementBoardController::ContinuousPowerTest, TestSequenceManager::LIMITS_WATTS, false);
    page.showAutoModeWidgets(true);
    int answers = 0;
    connect(&page, &ScreenBase::messageReturned, this, [&answers] { ++answers; });
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1).softKey(ScreenBase::F2).push().check([&] {
        QVERIFY(page.isRunning());
        QCOMPARE(ScreenDriver::topScreen(), &page);
    });
    // The red key on "Start Test?" cancels the start only.
    driver.softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .red()
        .waitFor("the question answered", [&] { return answers == 1; })
        .check([&] { QVERIFY(page.isRunning()); })
        .red();
    QCOMPARE(driver.exec(page), int(TestScreenExitCode::TestAborted));
    QCOMPARE(statusRequests(m_rig.mcu), 1);
    // Nothing was started, so nothing was saved.
    QVERIFY(group(Group_CurrentPowerTest).isEmpty());
}

void tst_ScreenAutoModePowerTestSettingsPage1::secondStartWhileTheCheckIsPendingIsIgnored()
{
    storeStep(Continuous, 80, 120);
    // The status answer comes late: START and the green key are pressed again
    // while it is on its way.
    m_rig.mcu->setLateDelay(1000);
    m_rig.mcu->injectFailure(Mcu::AnswerLate, 1, Hardware_Checksum_Packet_Id);
    ScreenAutoModePowerTestSettingsPage1 page(Canvas::instance());
    page.setTestType(MeasurementBoardController::ContinuousPowerTest, TestSequenceManager::LIMITS_WATTS, false);
    int answers = 0;
    connect(&page, &ScreenBase::messageReturned, this, [&answers] { ++answers; });
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor("the status request sent", [&] { return statusRequests(m_rig.mcu) == 1; })
        .softKey(ScreenBase::F4)
        .green()
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .check([&] { QCOMPARE(statusRequests(m_rig.mcu), 1); })
        .red()
        .waitFor("the question answered", [&] { return answers == 1; })
        .red();
    QCOMPARE(driver.exec(page), int(TestScreenExitCode::TestAborted));
    QCOMPARE(statusRequests(m_rig.mcu), 1);
}

void tst_ScreenAutoModePowerTestSettingsPage1::readOnlyPageStartsNothingAndWritesNothing_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("closingKey");
    QTest::addColumn<QString>("title");
    QTest::newRow("continuous power, back")
        << Continuous << 0 << int(ScreenBase::F1) << "CONTINUOUS MODE POWER TEST SETTINGS";
    QTest::newRow("graph current, red") << Graph << 1 << int(ScreenBase::F7) << "GRAPH MODE CURRENT TEST SETTINGS";
    // Stored out of the fields' ranges: shown clamped, never written back.
    QTest::newRow("external power, out of range, back")
        << ExternalLoad << 0 << int(ScreenBase::F1) << "EXT. LOAD MODE POWER TEST SETTINGS";
}

void tst_ScreenAutoModePowerTestSettingsPage1::readOnlyPageStartsNothingAndWritesNothing()
{
    QFETCH(int, section);
    QFETCH(int, unit);
    QFETCH(int, closingKey);
    QFETCH(QString, title);
    storeStep(section, 80, 120);
    if (QByteArray(QTest::currentDataTag()).contains("out of range")) {
        QSettings().setValue(groupOf(section) + "/TestCode", 1);
        QSettings().setValue(groupOf(section) + "/OnTime", 99);
        QSettings().setValue(groupOf(section) + "/UpperLimit", 9000);
    }
    const QByteArray before = settingsFile();
    QVERIFY(!before.isEmpty());

    // As the stored-sequence viewer opens a power step.
    ScreenViewDataPowerTestSettingsPage1 page(TestSequenceManager::UNIT_OF_LIMITS(unit), Canvas::instance());
    page.setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::UNIT_OF_LIMITS(unit), false);
    page.showAutoModeWidgets(true);
    QCOMPARE(page.titleLabel()->text(), title);
    QCOMPARE(page.softKey(ScreenBase::F4)->text(), QString());
    QVERIFY(!page.softKey(ScreenBase::F1)->icon().isNull());
    QVERIFY(!form(&page)->ui.loadSpin->isEnabled());

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4).green().push().softKey(ScreenBase::F2).check([&] {
        QCOMPARE(ScreenDriver::topScreen(), &page);
        QCOMPARE(ScreenRig::messageText(&page), QString());
    });
    // The diagram is still there to look at.
    driver.softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .softKey(ScreenBase::F1)
        .waitForTop(&page)
        .softKey(ScreenBase::SoftKey(closingKey));
    QCOMPARE(driver.exec(page), 0);

    QCOMPARE(statusRequests(m_rig.mcu), 0);
    QCOMPARE(settingsFile(), before);
}

void tst_ScreenAutoModePowerTestSettingsPage1::lockedPagesAreLegibleInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("readOnly");
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        QTest::newRow(l + " continuous") << language << Continuous << 0 << false;
        QTest::newRow(l + " graph, mA") << language << Graph << 1 << false;
        QTest::newRow(l + " external") << language << ExternalLoad << 0 << false;
        QTest::newRow(l + " continuous, read-only") << language << Continuous << 0 << true;
    }
}

// The step's values are locked but must read as well as on the manual page:
// the labels stay enabled, and a locked field still shows its value in a
// dark text.
void tst_ScreenAutoModePowerTestSettingsPage1::lockedPagesAreLegibleInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, section);
    QFETCH(int, unit);
    QFETCH(bool, readOnly);
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    storeStep(section, 80, 120);
    std::unique_ptr<ScreenAutoModePowerTestSettingsPage1> page;
    if (readOnly)
        page = std::make_unique<ScreenViewDataPowerTestSettingsPage1>(TestSequenceManager::UNIT_OF_LIMITS(unit),
                                                                      Canvas::instance());
    else
        page = std::make_unique<ScreenAutoModePowerTestSettingsPage1>(Canvas::instance());
    page->setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::UNIT_OF_LIMITS(unit), false);
    page->showAutoModeWidgets(true);
    m_rig.stage.canvas->addScreen(page.get());

    const auto misfits = TextFit::misfits(page.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
    for (QLabel *label : form(page.get())->findChildren<QLabel *>())
        QVERIFY2(label->isEnabled(), qPrintable(label->objectName()));
    for (QAbstractButton *button : form(page.get())->findChildren<QAbstractButton *>())
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    for (QAbstractSpinBox *field : form(page.get())->findChildren<QAbstractSpinBox *>()) {
        if (!field->isVisible())
            continue;
        QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
        const QImage image = field->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                darkest = qMin(darkest, qGray(image.pixel(x, y)));
        QVERIFY2(darkest < 80, qPrintable(QStringLiteral("%1: darkest grey %2").arg(field->objectName()).arg(darkest)));
        // The field's corner is drawn as the rest of its edge.
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(image.pixel(0, image.height() / 2)));
    }
}

QTEST_MAIN(tst_ScreenAutoModePowerTestSettingsPage1)
#include "tst_screenautomodepowertestsettingspage1.moc"
