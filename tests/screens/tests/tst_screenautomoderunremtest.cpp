#include "Backend.h"
#include "RemRig.h"
#include "ScreenAutoModeRunRemTest.h"
#include "ScreenDriver.h"
#include "TestResultManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace ScreenTest;

// The REM step of a sequence run against the simulated IO microcontroller,
// calibrated once for the whole program to a potentiometer of 600 ohms:
// captures, verdict, the element handed to the result store and the exit code.
class tst_ScreenAutoModeRunRemTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void bothCapturesJudgeAndHandOverTheResult_data();
    void bothCapturesJudgeAndHandOverTheResult();
    void secondCaptureInOneDirectionReplacesTheFirst();
    void redKeyAbortsWithoutAResult();
    void backAndLimitKeysDoNothing();

private:
    // Turns the bar to ohms as the encoder would in a manual mode (at once,
    // not a detent at a time), then captures.
    static void captureAt(ScreenDriver &driver, ScreenRunRemTest *screen, float ohms);
    TestResultManager *store() const { return Backend::instance()->testResultManager(); }

    RemRig m_rig;
    // Stands in the store before each run: still there afterwards means the
    // screen handed nothing over. Made by the factory: the store owns what is
    // handed to it.
    Zk::VqrTestResultElement *m_nothing = nullptr;
};

void tst_ScreenAutoModeRunRemTest::initTestCase()
{
    m_rig.start();
    m_rig.io->setMaximumResistance(600.0f);
    // The first REM screen calibrates and keeps the range for the others.
    QSignalSpy finished(m_rig.rem, SIGNAL(calibrationFinished(int)));
    ScreenAutoModeRunRemTest screen(Canvas::instance());
    Canvas::instance()->addScreen(&screen);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 600);
    QCOMPARE(RemRig::bar(&screen)->getUpperRange(), 600.0f);
}

void tst_ScreenAutoModeRunRemTest::init()
{
    m_rig.settle();
    store()->deleteAllTestResults();
    m_nothing = Zk::VqrTestResultFactory::createElement(VqrIdRemTest);
    store()->setCurrentTestResult(m_nothing);
}

void tst_ScreenAutoModeRunRemTest::captureAt(ScreenDriver &driver, ScreenRunRemTest *screen, float ohms)
{
    driver.check([screen, ohms] { RemRig::bar(screen)->setValue(ohms); }).softKey(ScreenBase::F3);
}

void tst_ScreenAutoModeRunRemTest::bothCapturesJudgeAndHandOverTheResult_data()
{
    QTest::addColumn<float>("up");
    QTest::addColumn<float>("down");
    QTest::addColumn<float>("lowerLimit");
    QTest::addColumn<float>("upperLimit");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("upResult");
    QTest::addColumn<int>("downResult");
    QTest::newRow("both inside the window") << 250.0f << 150.0f << 100.0f << 400.0f << 4 << 1 << 250 << 150;
    QTest::newRow("up above the window") << 420.0f << 150.0f << 100.0f << 400.0f << 3 << 2 << 420 << 150;
    QTest::newRow("down below the window") << 250.0f << 99.9f << 100.0f << 400.0f << 3 << 2 << 250 << 99;
    QTest::newRow("on both limits") << 400.0f << 100.0f << 100.0f << 400.0f << 4 << 1 << 400 << 100;
    QTest::newRow("truncated onto a limit") << 400.9f << 100.2f << 100.0f << 400.0f << 4 << 1 << 400 << 100;
    // Beyond the 500 ohms of the form: stored as captured, never cut to 500.
    QTest::newRow("above 500 ohms") << 575.6f << 150.0f << 100.0f << 600.0f << 4 << 1 << 575 << 150;
    QTest::newRow("window upside down") << 250.0f << 150.0f << 400.0f << 100.0f << 3 << 2 << 250 << 150;
}

void tst_ScreenAutoModeRunRemTest::bothCapturesJudgeAndHandOverTheResult()
{
    QFETCH(float, up);
    QFETCH(float, down);
    QFETCH(float, lowerLimit);
    QFETCH(float, upperLimit);
    QFETCH(int, exitCode);
    QFETCH(int, status);
    QFETCH(int, upResult);
    QFETCH(int, downResult);
    // As the sequence runner leaves them for the step.
    QSettings().setValue(QStringLiteral("REM/LowerLimit"), lowerLimit);
    QSettings().setValue(QStringLiteral("REM/UpperLimit"), upperLimit);

    ScreenAutoModeRunRemTest screen(Canvas::instance());
    QCOMPARE(screen.titleLabel()->text(), screen.tr("Auto Mode REM Test"));
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2).check([&] { QCOMPARE(screen.getMode(), int(ManualUp)); });
    captureAt(driver, &screen, up);
    driver.check([&] { QCOMPARE(screen.getUpResult(), upResult); })
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F2)
        .check([&] { QCOMPARE(screen.getMode(), int(ManualDown)); });
    captureAt(driver, &screen, down);
    QCOMPARE(driver.exec(screen), exitCode);

    store()->storeCurrentTestResult();
    QCOMPARE(store()->currentTestResults().size(), 1);
    auto *element = dynamic_cast<Zk::VqrTestResultElementESAREMTest *>(store()->getTestResultPtr(0));
    QVERIFY(element);
    QVERIFY(element != m_nothing);
    QCOMPARE(int(element->id), 224);
    QCOMPARE(int(element->UpResult), upResult);
    QCOMPARE(int(element->DownResult), downResult);
    QCOMPARE(element->getStatus(), status);
}

void tst_ScreenAutoModeRunRemTest::secondCaptureInOneDirectionReplacesTheFirst()
{
    QSettings().setValue(QStringLiteral("REM/LowerLimit"), 100.0f);
    QSettings().setValue(QStringLiteral("REM/UpperLimit"), 400.0f);
    ScreenAutoModeRunRemTest screen(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2);
    captureAt(driver, &screen, 300.0f);
    driver.check([&] { QCOMPARE(screen.getUpResult(), 300); });
    captureAt(driver, &screen, 320.0f);
    // Still open with the second value; the red key ends the step.
    driver.check([&] {
        QCOMPARE(screen.getUpResult(), 320);
        QVERIFY(screen.isRunning());
    });
    driver.red();
    QCOMPARE(driver.exec(screen), 1);
    QCOMPARE(screen.getUpResult(), 320);
}

void tst_ScreenAutoModeRunRemTest::redKeyAbortsWithoutAResult()
{
    ScreenAutoModeRunRemTest screen(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2).softKey(ScreenBase::F2).softKey(ScreenBase::F2);
    driver.check([&] { QCOMPARE(screen.getMode(), int(ManualDown)); });
    captureAt(driver, &screen, 150.0f);
    driver.check([&] { QCOMPARE(screen.getDownResult(), 150); }).red();
    QCOMPARE(driver.exec(screen), 1);
    store()->storeCurrentTestResult();
    QCOMPARE(store()->getTestResultPtr(0), m_nothing);
}

void tst_ScreenAutoModeRunRemTest::backAndLimitKeysDoNothing()
{
    ScreenAutoModeRunRemTest screen(Canvas::instance());
    QVERIFY(screen.softKey(ScreenBase::F1)->text().isEmpty());
    QVERIFY(screen.softKey(ScreenBase::F1)->icon().isNull());
    QVERIFY(screen.softKey(ScreenBase::F4)->text().isEmpty());
    auto *upLimit = screen.findChild<QWidget *>(QStringLiteral("upLimitSpin"));
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1).softKey(ScreenBase::F2);
    // F4 is enabled with the manual mode, and still does nothing.
    driver.check([&] { QVERIFY(screen.softKey(ScreenBase::F4)->isEnabled()); }).softKey(ScreenBase::F4);
    driver.check([&] {
        QVERIFY(screen.isRunning());
        QVERIFY(!upLimit->hasFocus());
    });
    driver.red();
    QCOMPARE(driver.exec(screen), 1);
    QCOMPARE(RemRig::bar(&screen)->mode(), LimitBarWidget::AdjustMode);
}

QTEST_MAIN(tst_ScreenAutoModeRunRemTest)
#include "tst_screenautomoderunremtest.moc"
