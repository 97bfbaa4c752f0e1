// One failed measurement link, one "Communication Failure": the settings
// pages that start a test through their start check (power and HF leakage,
// manual and as a step of a sequence), run modally on the canvas against the
// simulated instrument. A link that fails under the running test is reported
// by the running screen alone, and the page takes its keys at once when the
// test has ended; a link that fails while the check waits for the board is
// reported by the page.
#include "ScreenRig.h"

#include "ScreenAutoModeHFLeakageTestSettingsPage2.h"
#include "ScreenAutoModePowerTestSettingsPage1.h"
#include "ScreenDriver.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenPowerTestSettingsPage1.h"
#include "SharedDefaults.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

using Mcu = SimulatedMeasurementMicrocontroller;

namespace {

enum Kind { PowerPage, PowerStep, LeakagePage, LeakageStep };

// The page as its menu or the sequence runner opens it, on a test that runs
// long enough to be cut short by the link.
std::unique_ptr<ScreenBase> openPage(int kind)
{
    QSettings s;
    switch (kind) {
    case PowerPage:
    case PowerStep: {
        const QString g = QString::fromLatin1(Group_CurrentContPowerTest) + '/';
        s.setValue(g + "TestCode", 2);
        s.setValue(g + "StartLoad", 200.0);
        s.setValue(g + "TestTime", 100);
        s.setValue(g + "Power", 80);
        s.setValue(g + "LowerLimit", 80);
        s.setValue(g + "UpperLimit", 120);
        ScreenPowerTestSettingsPage1 *page = kind == PowerPage
            ? new ScreenPowerTestSettingsPage1(Canvas::instance())
            : new ScreenAutoModePowerTestSettingsPage1(Canvas::instance());
        page->setTestType(MeasurementBoardController::ContinuousPowerTest, TestSequenceManager::LIMITS_WATTS, false);
        if (kind == PowerStep)
            page->showAutoModeWidgets(true);
        return std::unique_ptr<ScreenBase>(page);
    }
    default:
        s.setValue(Key_CurrentHFTest_TestCode, 8);
        s.setValue(Key_CurrentHFTest_TestLoad, 200);
        s.setValue(Key_CurrentHFTest_TestLimit, 150);
        s.setValue(Key_CurrentHFTest_TestTime, 100);
        s.setValue(Key_CurrentHFTest_OnTime, 30);
        s.setValue(Key_CurrentHFTest_OffTime, 5);
        s.setValue(Key_CurrentHFTest_StartDelay, 0);
        if (kind == LeakagePage)
            return std::make_unique<ScreenHFLeakageTestSettingsPage2>(false, Canvas::instance());
        return std::make_unique<ScreenAutoModeHFLeakageTestSettingsPage2>(false, Canvas::instance());
    }
}

bool showing(const ScreenBase *screen, const QString &text)
{
    return ScreenRig::messageText(screen) == text;
}

// The text of the screen's message panel, shown or not: a panel is filled
// within the slot that opens it, before it slides up.
QString panelText(const ScreenBase *screen)
{
    const QLabel *label = screen->findChild<QLabel *>(QStringLiteral("messageLabel"));
    return label ? label->text() : QString();
}

} // namespace

class tst_StartCheckLinkFailure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failureUnderTheTestIsShownOnceAndLeavesThePageFree_data();
    void failureUnderTheTestIsShownOnceAndLeavesThePageFree();
    void failureWhileTheCheckWaitsIsShownOnThePage_data();
    void failureWhileTheCheckWaitsIsShownOnThePage();

private:
    void addPages();

    ScreenRig m_rig;
};

void tst_StartCheckLinkFailure::initTestCase()
{
    m_rig.start();
}

void tst_StartCheckLinkFailure::init()
{
    m_rig.prepare();
    m_rig.mcu->setRms(100.f, 500.f, 50.f);
    m_rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
    TestResultManager *results = m_rig.backend->testResultManager();
    results->deleteAllTestResults();
    results->setCurrentTestResult(nullptr);
    results->setCurrentGraphTestResults(nullptr);
}

void tst_StartCheckLinkFailure::cleanup()
{
    m_rig.finish();
}

void tst_StartCheckLinkFailure::addPages()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("leaveKey"); // what the operator presses to leave the page
    QTest::addColumn<int>("exitCode");

    QTest::newRow("power settings page") << int(PowerPage) << int(ScreenBase::F1) << 0;
    QTest::newRow("power step of a sequence")
        << int(PowerStep) << int(ScreenBase::F7) << int(TestScreenExitCode::TestAborted);
    QTest::newRow("HF leakage page") << int(LeakagePage) << int(ScreenBase::F1) << 1;
    QTest::newRow("HF leakage step of a sequence")
        << int(LeakageStep) << int(ScreenBase::F7) << int(TestScreenExitCode::TestAborted);
}

void tst_StartCheckLinkFailure::failureUnderTheTestIsShownOnceAndLeavesThePageFree_data()
{
    addPages();
}

void tst_StartCheckLinkFailure::failureUnderTheTestIsShownOnceAndLeavesThePageFree()
{
    QFETCH(int, kind);
    QFETCH(int, exitCode);
    const bool step = kind == PowerStep || kind == LeakageStep;
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    const std::unique_ptr<ScreenBase> page = openPage(kind);
    ScreenBase *running = nullptr;

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return showing(page.get(), "Start Test?"); })
        .green()
        .waitFor("the running screen",
                 [&] {
                     running = ScreenDriver::topScreen();
                     return running && running != page.get();
                 })
        .check([&] { m_rig.mcu->injectFailure(Mcu::StaySilent, -1); })
        .waitFor("Communication Failure", [&] { return showing(running, "Communication Failure"); })
        .check([&] {
            // The page's panel still holds its last question: the failure
            // opened nothing on it.
            QCOMPARE(panelText(page.get()), QStringLiteral("Start Test?"));
            m_rig.mcu->clearFailures();
        })
        .red();
    // A step ends with the running screen; a page is the operator's again.
    if (!step)
        driver.waitForTop(page.get())
            .check([&] {
                QCOMPARE(panelText(page.get()), QStringLiteral("Start Test?"));
                QCOMPARE(ScreenRig::messageText(page.get()), QString());
            })
            .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(*page), exitCode);
}

void tst_StartCheckLinkFailure::failureWhileTheCheckWaitsIsShownOnThePage_data()
{
    addPages();
}

void tst_StartCheckLinkFailure::failureWhileTheCheckWaitsIsShownOnThePage()
{
    QFETCH(int, kind);
    QFETCH(int, leaveKey);
    QFETCH(int, exitCode);
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 4, Hardware_Checksum_Packet_Id);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    const std::unique_ptr<ScreenBase> page = openPage(kind);
    QSignalSpy answered(page.get(), &ScreenBase::messageReturned);

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor("Communication Failure", [&] { return showing(page.get(), "Communication Failure"); })
        .red()
        .waitFor("the panel closed", [&] { return answered.count() == 1; })
        .softKey(ScreenBase::SoftKey(leaveKey));
    QCOMPARE(driver.exec(*page), exitCode);
}

QTEST_MAIN(tst_StartCheckLinkFailure)
#include "tst_startchecklinkfailure.moc"
