// The sequence steps a new sequence starts with, run by the real running
// screens against the simulated ESU behind the instrument's load: the default
// ESU shows plausible readings within the default limits and passes; set out
// of range, the same step fails, or stops with an excess current.
#include "ScreenRig.h"

#include "ScreenAutoModeContPowerTestRunning.h"
#include "ScreenAutoModeHFLeakageTestRunning.h"
#include "ScreenDriver.h"
#include "ScreenGraphPowerTestRunning.h"
#include "SequenceStepSettings.h"
#include "SharedDefaults.h"
#include "SimulatedEsu.h"
#include "TestClockHold.h"
#include "TestScreenExitCode.h"
#include "ZkVqrTestSequenceElements.h"

#include <functional>

namespace {

QString text(const QWidget *screen, const char *label)
{
    const QLabel *l = screen->findChild<QLabel *>(QLatin1String(label));
    return l ? l->text() : QStringLiteral("(no %1)").arg(QLatin1String(label));
}

QString verdict(const QWidget *screen)
{
    const QLabel *status = screen->findChild<QLabel *>(QStringLiteral("status_label"));
    return status && status->isVisible() ? status->text() : QString();
}

// The ESU of a row: rated power (W) and HF leakage (mA) over the defaults;
// the output switched off when on is false.
struct EsuSetting
{
    double power = SimulatedEsu::DefaultRatedPower;
    double leakage = SimulatedEsu::DefaultLeakage;
    bool on = true;
};

} // namespace
Q_DECLARE_METATYPE(EsuSetting)

class tst_DefaultStepsAgainstEsu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void continuousPowerStep_data();
    void continuousPowerStep();
    void hfLeakageStep_data();
    void hfLeakageStep();
    void graphSweepDrawsACurveWithItsMaximumAtTheRatedLoad();

private:
    void setEsu(const EsuSetting &setting);
    // Writes the keys of a step as the sequence runner does, with a test time
    // of one second and no start delay so that the test ends soon after its
    // first readings (the loads and limits stay the step's).
    void writeStep(const Zk::VqrTestSequenceElement &step, const char *testTimeKey, const char *startDelayKey);
    // Runs the screen until its ending message, reads what it shows then,
    // answers the message with the key that closes it and returns the exit
    // code.
    int run(ScreenBase &screen, const QString &ending, const std::function<void()> &readShown);

    ScreenRig m_rig;
};

void tst_DefaultStepsAgainstEsu::initTestCase()
{
    m_rig.start();
}

void tst_DefaultStepsAgainstEsu::init()
{
    m_rig.prepare();
    m_rig.mcu->useEsuReadings();
}

void tst_DefaultStepsAgainstEsu::cleanup()
{
    m_rig.finish();
    m_rig.mcu->esu().reset();
}

void tst_DefaultStepsAgainstEsu::setEsu(const EsuSetting &setting)
{
    SimulatedEsu &esu = m_rig.mcu->esu();
    esu.reset();
    esu.setRatedPower(setting.power);
    esu.setLeakage(setting.leakage);
    esu.setOutputOn(setting.on);
}

void tst_DefaultStepsAgainstEsu::writeStep(const Zk::VqrTestSequenceElement &step, const char *testTimeKey,
                                           const char *startDelayKey)
{
    QSettings settings;
    QVERIFY(SequenceStepSettings::writeKeys(step, settings, SequenceStepSettings::WriteRemKeys));
    settings.setValue(QLatin1String(testTimeKey), 1);
    settings.setValue(QLatin1String(startDelayKey), 0);
}

int tst_DefaultStepsAgainstEsu::run(ScreenBase &screen, const QString &ending, const std::function<void()> &readShown)
{
    ScreenDriver driver;
    driver.waitFor(ending, [&] { return ScreenRig::messageText(&screen) == ending; }).check(readShown);
    if (ending == "Test Complete")
        driver.green();
    else
        driver.red();
    return driver.exec(screen);
}

void tst_DefaultStepsAgainstEsu::continuousPowerStep_data()
{
    QTest::addColumn<EsuSetting>("esu");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("exitCode");
    // Power, current, voltage, peak, peak to peak, crest factor as shown.
    QTest::addColumn<QStringList>("shown");

    // The default step: 100 ohms, 80 to 120 W. The default ESU (100 W into
    // its rated 200 ohms, V0 = 282.84 V) gives 0.9428 A, 94.28 V and 88.89 W
    // there, peaks of +-141.42 V at a crest factor of 1.5.
    QTest::newRow("default ESU passes") << EsuSetting() << "Test Complete" << int(TestScreenExitCode::TestPassed)
                                        << QStringList { "89", "943", "94", "-141", "283", "1.50" };
    // 300 W into 200 ohms: V0 = 489.90 V, so 1.633 A, 163.30 V and 266.67 W
    // at 100 ohms, above the limit and below the 3000 mA of the load.
    QTest::newRow("300 W ESU fails") << EsuSetting { 300.0 } << "Test Complete" << int(TestScreenExitCode::TestFailed)
                                     << QStringList { "267", "1633", "163", "-245", "490", "1.50" };
    QTest::newRow("output off fails") << EsuSetting { 100.0, 40.0, false } << "Test Complete"
                                      << int(TestScreenExitCode::TestFailed)
                                      << QStringList { "<1", "<10.0", "<2", "0", "<6", "<1.00" };
    // 1200 W into 200 ohms: V0 = 979.80 V, 3.266 A at 100 ohms, above the
    // 3000 mA the load allows: the test stops at the second reading.
    QTest::newRow("over-current ESU stops")
        << EsuSetting { 1200.0 } << "Excess Current" << int(TestScreenExitCode::TestAborted) << QStringList();
}

void tst_DefaultStepsAgainstEsu::continuousPowerStep()
{
    QFETCH(EsuSetting, esu);
    QFETCH(QString, ending);
    QFETCH(int, exitCode);
    QFETCH(QStringList, shown);
    setEsu(esu);
    const Zk::VqrTestSequenceElementESAContPowerTest step;
    writeStep(step, Key_CurrentContPowerTest_TestTime, Key_CurrentContPowerTest_StartDelay);
    QSettings().setValue(Key_CurrentPowerTest_TestType, 2);
    QSettings().setValue(Key_CurrentPowerTest_TestLimits, 0);

    ScreenAutoModeContPowerTestRunning screen(Canvas::instance());
    TestClockHold clock(&screen);
    clock.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived)
        .until(m_rig.controller, &MeasurementBoardController::peakDataReceived);
    QStringList labels;
    const int code = run(screen, ending, [&] {
        for (const char *label :
             { "rms_power_value_label", "rms_current_value_label", "rms_voltage_value_label",
               "peak_voltage_value_label", "peak2peak_voltage_value_label", "crest_factor_value_label" })
            labels << text(&screen, label);
    });
    QCOMPARE(code, exitCode);
    QCOMPARE(text(&screen, "load_value_label"), QString("100.0"));
    if (!shown.isEmpty())
        QCOMPARE(labels, shown);
}

void tst_DefaultStepsAgainstEsu::hfLeakageStep_data()
{
    QTest::addColumn<EsuSetting>("esu");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("leakage");
    QTest::addColumn<QString>("shownVerdict");

    // The default step: code 1111 at 200 ohms, limit 200 mA.
    QTest::newRow("default ESU passes") << EsuSetting() << "Test Complete" << int(TestScreenExitCode::TestPassed)
                                        << "40"
                                        << "Pass";
    QTest::newRow("250 mA fails") << EsuSetting { 100.0, 250.0 } << "Test Complete"
                                  << int(TestScreenExitCode::TestFailed) << "250"
                                  << "Fail";
    // Above the 300 mA any HF leakage load allows.
    QTest::newRow("400 mA stops") << EsuSetting { 100.0, 400.0 } << "Excess Current"
                                  << int(TestScreenExitCode::TestAborted) << "400" << QString();
}

void tst_DefaultStepsAgainstEsu::hfLeakageStep()
{
    QFETCH(EsuSetting, esu);
    QFETCH(QString, ending);
    QFETCH(int, exitCode);
    QFETCH(QString, leakage);
    QFETCH(QString, shownVerdict);
    setEsu(esu);
    const Zk::VqrTestSequenceElementESAHfTest step;
    writeStep(step, Key_CurrentHFTest_TestTime, Key_CurrentHFTest_StartDelay);

    ScreenAutoModeHFLeakageTestRunning screen(Canvas::instance());
    TestClockHold clock(&screen);
    clock.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived);
    QString shownLeakage;
    QString shownLine;
    const int code = run(screen, ending, [&] {
        shownLeakage = text(&screen, "leakage_value_label");
        shownLine = verdict(&screen);
    });
    QCOMPARE(code, exitCode);
    QCOMPARE(text(&screen, "load_value_label"), QString("200"));
    QCOMPARE(text(&screen, "limit_value_label"), QString("200"));
    QCOMPARE(shownLeakage, leakage);
    if (!shownVerdict.isEmpty())
        QCOMPARE(shownLine, shownVerdict);
}

void tst_DefaultStepsAgainstEsu::graphSweepDrawsACurveWithItsMaximumAtTheRatedLoad()
{
    // The graph test's default sweep, 100 to 1000 ohms in 10 points, with
    // the board measuring each point one second after the other.
    QSettings s;
    s.setValue(Key_CurrentPowerTest_TestType, int(MeasurementBoardController::GraphPowerTest));
    s.setValue(Key_CurrentGraphPowerTest_OnTime, 1);
    s.setValue(Key_CurrentGraphPowerTest_OffTime, 0);
    s.setValue(Key_CurrentGraphPowerTest_StartDelay, 20);

    ScreenGraphPowerTestRunning screen(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    ScreenDriver driver(60000);
    driver.waitFor("Test Complete", [&] { return ScreenRig::messageText(&screen) == "Test Complete"; })
        .green()
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), int(ScreenGraphPowerTestRunning::Closed));

    // P = 100 W * 4 * 200 * R / (200 + R)^2, worked out for each load.
    const QVector<double> loads { 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000 };
    const QVector<double> watts { 88.889, 100.0, 96.0, 88.889, 81.633, 75.0, 69.136, 64.0, 59.504, 55.556 };
    QCOMPARE(screen.points().size(), loads.size());
    for (int i = 0; i < loads.size(); ++i) {
        const GraphTestPoint &point = screen.points().at(i);
        QCOMPARE(point.load, loads.at(i));
        QVERIFY2(qAbs(double(point.rmsPower) - watts.at(i)) < 0.001,
                 qPrintable(QStringLiteral("%1 W at %2 ohms").arg(point.rmsPower).arg(point.load)));
    }
}

QTEST_MAIN(tst_DefaultStepsAgainstEsu)
#include "tst_defaultstepsagainstesu.moc"
