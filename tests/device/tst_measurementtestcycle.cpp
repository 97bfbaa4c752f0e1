// A test run from the settings store to its readings: relays, on/off cycle,
// holds and stops, and the graph sweep, against the simulated measurement
// board on a real pseudo-terminal through the event loop. The on, off and
// start-delay times are settings and are kept short here; what a test checks
// at a reading or at the end of a period it records in a slot at that event,
// so a slow machine cannot move the cycle on before the check.
#include "MeasurementRig.h"

#include "HFLeakageTestDetails.h"
#include "SharedDefaults.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtEndian>

#include <cmath>

using Mcu = SimulatedMeasurementMicrocontroller;
using Section = MeasurementBoardController::SECTION;
using Rig = MeasurementRig;

// What a screen's slot does at a reading.
enum ReadingSlotAction { StopTest, HoldTest, ResetLink };

class tst_MeasurementTestCycle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachSectionSendsItsExactCommandsFromTheSettings_data();
    void eachSectionSendsItsExactCommandsFromTheSettings();
    void continuousTestSwitchesTheRelayOfItsCodeThroughTheCycle_data();
    void continuousTestSwitchesTheRelayOfItsCodeThroughTheCycle();
    void splitOrGarbledReadingIsTakenWhole_data();
    void splitOrGarbledReadingIsTakenWhole();
    void graphSweepSetsEachPointOfTheGridAndTellsTheLoadItSet();
    void releasedGraphTestGoesOnFromTheNextPointWithoutTheCarry();
    void releasedContinuousTestStartsAgainFromTheSettings();
    void stopOrResetFromAReadingSlotLeavesNoRequestForThatReading_data();
    void stopOrResetFromAReadingSlotLeavesNoRequestForThatReading();
    void startDelayNotShorterThanTheOnTimeStillEndsTheOnPeriod_data();
    void startDelayNotShorterThanTheOnTimeStillEndsTheOnPeriod();
    void onOffTimerEnabledTwiceStepsTheCycleOnce();
    void testStartResetsTheOverCurrentCountersAndAHoldDoesNot();
    void testStartCountsItsPointsFromZeroWhateverRanBefore();
    void linkFailingInTheStartDelayStopsTheCycleTimersSoAResetLinkStaysQuiet();
    void loadIncrementNotAboveZeroIsRefusedBeforeAnyDivision_data();
    void loadIncrementNotAboveZeroIsRefusedBeforeAnyDivision();
    void graphSweepWithAnAnswerLostNearTheEndOfAnOnPeriodCompletesAtTheRightLoads_data();
    void graphSweepWithAnAnswerLostNearTheEndOfAnOnPeriodCompletesAtTheRightLoads();
    void onPeriodWaitsForTheLoadWhateverTheLinkDelays_data();
    void onPeriodWaitsForTheLoadWhateverTheLinkDelays();
    void linkResetWhileTheOnPeriodWaitsSetsTheLoadAgain();
    void testStartedOverARunningOneSetsItsLoadWithTheRelaysOff_data();
    void testStartedOverARunningOneSetsItsLoadWithTheRelaysOff();
    void testThatGetsNoUsableReadingEndsAsALinkFailure_data();
    void testThatGetsNoUsableReadingEndsAsALinkFailure();
    void lateReadingIsNotUsedInTheNextPhase_data();
    void lateReadingIsNotUsedInTheNextPhase();
    void everyAnswerLaterThanTheTimeOutGivesOnlyReadingsOfItsOwnPhase();
    void oneLostAnswerCostsATestNoMoreThanAResend_data();
    void oneLostAnswerCostsATestNoMoreThanAResend();

private:
    // Records every reading that is not what the simulated ESU gives, keyed,
    // into the load the board confirmed last: a reading of another phase (a
    // board that measures over its measuring time reads 0 across a relay
    // switch or a load change).
    void recordReadingsOfAnotherPhase(QStringList *wrong, QObject *scope);
    static void setCycle(const QString &group, int onTime, int offTime, int startDelay);
    static QString groupOf(int section);
    // Fails unless every set-load command reached the board with both relay
    // lines off.
    void verifyNoLoadSetUnderPower() const;
    // The set-load, on-time and off-time commands the board received, in order.
    QByteArray cycleCommands() const;
    // Fails unless each on-time command of one test followed the set-load
    // command of its period (resends aside).
    void verifyEachOnPeriodFollowsItsLoad() const;
    MeasurementRig m_rig;
};

void tst_MeasurementTestCycle::initTestCase()
{
    m_rig.start();
}

void tst_MeasurementTestCycle::init()
{
    m_rig.prepare();
    m_rig.mcu->setMeasuringTime(0);
    m_rig.mcu->esu().reset();
    m_rig.mcu->setRms(10.f, 250.f, 2500.f);
    m_rig.mcu->setPeak(400.f, -380.f, 1.41f, 200.f);
}

void tst_MeasurementTestCycle::cleanup()
{
    m_rig.finish();
}

QString tst_MeasurementTestCycle::groupOf(int section)
{
    switch (section) {
    case 0:
        return Group_CurrentGraphPowerTest;
    case 1:
        return Group_CurrentHFTest;
    case 2:
        return Group_CurrentContPowerTest;
    default:
        return Group_CurrentExtPowerTest;
    }
}

void tst_MeasurementTestCycle::setCycle(const QString &group, int onTime, int offTime, int startDelay)
{
    QSettings s;
    s.setValue(group + "/OnTime", onTime);
    s.setValue(group + "/OffTime", offTime);
    s.setValue(group + "/StartDelay", startDelay);
}

void tst_MeasurementTestCycle::eachSectionSendsItsExactCommandsFromTheSettings_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("testCode"); // -1: not in the settings store
    QTest::addColumn<double>("load");  // < 0: not in the settings store
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QVariantList>("reading");
    QTest::addColumn<QStringList>("offPeriod");

    const QVariantList power { 10.f, 250.f, 2500.f };
    const QVariantList leakage { 0.f, 10.f, 0.f };
    const QString off = "5b4600000000405d";
    // Set-load "8" or "x" with the load as a little-endian float; on-time "N"
    // with "R"/"H"/"X", the load flag and the relay configuration byte; RMS
    // "6" with the section's mode byte and the configuration byte; peak "A".
    // At the end of the on time: off-time "F", the load again (in a graph
    // test the next point, 200 ohms), and once the off time has run out the
    // on-time command again, built anew by the off period.
    QTest::newRow("graph power test, empty store")
        << 0 << -1 << -1.0
        << QStringList { "5b380000c842b45d", "5b4e520000001a5d", "5b3600000000305d", "5b4100000000475d" } << power
        << QStringList { off, "5b3800004843355d", "5b4e520000001a5d" };
    QTest::newRow("HF leakage test, empty store")
        << 1 << -1 << -1.0 << QStringList { "5b3800004843355d", "5b4e48018000815d", "5b3601800000b15d" } << leakage
        << QStringList { off, "5b3800004843355d", "5b4e48018000815d" };
    QTest::newRow("continuous power test, empty store")
        << 2 << -1 << -1.0
        << QStringList { "5b3800004843355d", "5b4e520000001a5d", "5b3602000000325d", "5b4100000000475d" } << power
        << QStringList { off, "5b3800004843355d", "5b4e520000001a5d" };
    QTest::newRow("external-load power test, empty store")
        << 3 << -1 << -1.0
        << QStringList { "5b78000000007e5d", "5b4e58000000105d", "5b3602000000325d", "5b4100000000475d" } << power
        << QStringList { off, "5b78000000007e5d", "5b4e58000000105d" };
    QTest::newRow("HF leakage 2222 at 150 ohms")
        << 1 << 23 << 150.0 << QStringList { "5b38000016436b5d", "5b4e4801ab00aa5d", "5b3601ab00009a5d" } << leakage
        << QStringList { off, "5b38000016436b5d", "5b4e4801ab00aa5d" };
    QTest::newRow("HF leakage 1212, no load")
        << 1 << 13 << 200.0 << QStringList { "5b3800004843355d", "5b4e4800a200a25d", "5b3601a20000935d" } << leakage
        << QStringList { off, "5b3800004843355d", "5b4e4800a200a25d" };
    QTest::newRow("external load of 250 ohms")
        << 3 << 6 << 250.0
        << QStringList { "5b7800007a43475d", "5b4e58000000105d", "5b3602000000325d", "5b4100000000475d" } << power
        << QStringList { off, "5b7800007a43475d", "5b4e58000000105d" };
}

void tst_MeasurementTestCycle::eachSectionSendsItsExactCommandsFromTheSettings()
{
    QFETCH(int, section);
    QFETCH(int, testCode);
    QFETCH(double, load);
    QFETCH(QStringList, commands);
    QFETCH(QVariantList, reading);
    QFETCH(QStringList, offPeriod);

    const QString group = groupOf(section);
    QSettings s;
    if (testCode >= 0)
        s.setValue(group + "/TestCode", testCode);
    if (load >= 0)
        s.setValue(group + (section == 1 ? "/TestLoad" : "/StartLoad"), load);
    setCycle(group, 1, 1, 20);

    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QSignalSpy offTimeOut(m_rig.controller, SIGNAL(offTimerTimeout()));
    QVector<int> phaseAtReadings;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    auto c = connect(m_rig.controller, &MeasurementBoardController::rmsDataReceived, &scope,
                     [&] { phaseAtReadings << m_rig.controller->testPhase(); });
    QVERIFY(m_rig.controller->startTest(Section(section)));
    QTRY_VERIFY(rms.count() >= 1);
    QCOMPARE(rms.at(0), reading);
    QCOMPARE(phaseAtReadings.at(0), int(MeasurementBoardController::PhaseMeasuring));
    // Through one off period to the next on-time command.
    QTRY_COMPARE_WITH_TIMEOUT(offTimeOut.count(), 1, 10000);
    QTRY_COMPARE(m_rig.mcu->commandIds().count('N'), 2);
    disconnect(c);
    m_rig.controller->stopTest();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));

    const QStringList sent = m_rig.commandsHex();
    QCOMPARE(sent.mid(0, commands.size()), commands);
    const int firstOff = m_rig.mcu->commandIds().indexOf('F');
    QVERIFY2(firstOff > 0, m_rig.mcu->commandIds().constData());
    QCOMPARE(sent.mid(firstOff, offPeriod.size()), offPeriod);
    QCOMPARE(sent.last(), QString("5b3500000000335d"));
    // The HF leakage test asks for RMS readings only.
    QCOMPARE(m_rig.mcu->commandIds().contains('A'), section != 1);
}

void tst_MeasurementTestCycle::continuousTestSwitchesTheRelayOfItsCodeThroughTheCycle_data()
{
    QTest::addColumn<int>("testCode");
    QTest::addColumn<QByteArray>("cutTrace");
    QTest::addColumn<QByteArray>("coagTrace");

    // On, off at the end of the on time, on again, then off by the stop and
    // once more by the link reset it makes.
    QTest::newRow("0210, cut") << 2 << QByteArray("10100") << QByteArray("00000");
    QTest::newRow("0220, coag") << 3 << QByteArray("00000") << QByteArray("10100");
    QTest::newRow("code out of range, neither") << 99 << QByteArray("00000") << QByteArray("00000");
}

void tst_MeasurementTestCycle::continuousTestSwitchesTheRelayOfItsCodeThroughTheCycle()
{
    QFETCH(int, testCode);
    QFETCH(QByteArray, cutTrace);
    QFETCH(QByteArray, coagTrace);
    const int relay = (testCode == 3) ? 17 : 142;
    const char on = (testCode == 99) ? '0' : '1';

    QSettings().setValue(Key_CurrentContPowerTest_TestCode, testCode);
    setCycle(Group_CurrentContPowerTest, 1, 1, 100);
    QByteArray relayDuringReadings;
    QByteArray relaysAtOffTimeOut;
    int readingsOfFirstPeriod = -1;
    bool stopped = false;
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QSignalSpy offTimeOut(m_rig.controller, SIGNAL(offTimerTimeout()));
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    auto c1 = connect(m_rig.controller, &MeasurementBoardController::rmsDataReceived, &scope,
                      [&] { relayDuringReadings.append(m_rig.fs->gpioValue(relay)); });
    auto c2 = connect(m_rig.controller, &MeasurementBoardController::offTimerTimeout, &scope, [&] {
        relaysAtOffTimeOut.append(m_rig.fs->gpioValue(142));
        relaysAtOffTimeOut.append(m_rig.fs->gpioValue(17));
        readingsOfFirstPeriod = rms.count();
    });
    // Stopped as a screen would, at the first full reading of the second on
    // period, before its on time can end.
    auto c3 = connect(m_rig.controller, &MeasurementBoardController::peakDataReceived, &scope, [&] {
        if (readingsOfFirstPeriod >= 0 && !stopped) {
            stopped = true;
            m_rig.controller->stopTest();
        }
    });

    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_VERIFY_WITH_TIMEOUT(stopped, 10000);
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    disconnect(c1);
    disconnect(c2);
    disconnect(c3);
    QVERIFY(readingsOfFirstPeriod >= 1);
    QVERIFY(rms.count() > readingsOfFirstPeriod);

    QCOMPARE(m_rig.relayTrace(142), cutTrace);
    QCOMPARE(m_rig.relayTrace(17), coagTrace);
    QCOMPARE(relayDuringReadings, QByteArray(relayDuringReadings.size(), on));
    QCOMPARE(relaysAtOffTimeOut, QByteArray("00"));
    // Load, on time, readings for the rest of the on time; off time, the load
    // again, on time, readings; the stop.
    const QString ids = QString::fromLatin1(m_rig.mcu->commandIds());
    QVERIFY2(QRegularExpression("^8N(6A)+6?F8N(6A)+6?5$").match(ids).hasMatch(), qPrintable(ids));
    QCOMPARE(m_rig.mcu->load(), 200.f);
}

void tst_MeasurementTestCycle::splitOrGarbledReadingIsTakenWhole_data()
{
    QTest::addColumn<int>("failure");
    QTest::newRow("RMS answer in three chunks") << int(Mcu::SplitAnswer);
    QTest::newRow("RMS answer after garbage") << int(Mcu::Garbage);
    QTest::newRow("RMS answer glued to a repeat") << int(Mcu::GlueAnswers);
}

void tst_MeasurementTestCycle::splitOrGarbledReadingIsTakenWhole()
{
    QFETCH(int, failure);
    setCycle(Group_CurrentContPowerTest, 5, 5, 20);
    m_rig.mcu->injectFailure(Mcu::Failure(failure), 1, '6');
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_VERIFY(rms.count() >= 2);
    QCOMPARE(rms.at(0), (QVariantList { 10.f, 250.f, 2500.f }));
    // One reading per RMS request: a repeated answer is not a second reading.
    QCOMPARE(m_rig.mcu->commandIds().left(4), QByteArray("8N6A"));
    QCOMPARE(m_rig.mcu->hostVerdicts().left(2), QByteArray("YY"));
}

void tst_MeasurementTestCycle::graphSweepSetsEachPointOfTheGridAndTellsTheLoadItSet()
{
    QSettings s;
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, 100.0);
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, 1000);
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, 4);
    s.setValue(Key_LoadIncrement, 10);
    setCycle(Group_CurrentGraphPowerTest, 1, 1, 50);

    QVector<float> loadsOfPoints;
    QVector<float> loadsOnBoard;
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QSignalSpy applied(m_rig.controller, SIGNAL(loadApplied(float)));
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    auto c = connect(m_rig.controller, &MeasurementBoardController::peakDataReceived, &scope, [&] {
        loadsOfPoints << m_rig.controller->appliedLoad();
        loadsOnBoard << m_rig.mcu->load();
        // The graph screen stops the test when it has its points.
        if (loadsOfPoints.size() == 4)
            m_rig.controller->stopTest();
    });

    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::GraphPowerTest));
    QTRY_COMPARE_WITH_TIMEOUT(loadsOfPoints.size(), 4, 30000);
    disconnect(c);
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));

    const QVector<float> grid { 100.f, 400.f, 700.f, 1000.f };
    QCOMPARE(loadsOfPoints, grid);
    QCOMPARE(loadsOnBoard, grid);
    QCOMPARE(applied.count(), 4);
    // One RMS and one peak reading per on period.
    QCOMPARE(rms.count(), 4);
    const QString ids = QString::fromLatin1(m_rig.mcu->commandIds());
    QCOMPARE(ids, QString("8N6AF8N6AF8N6AF8N6A5"));
    QStringList loads;
    for (const QByteArray &c : m_rig.mcu->commands())
        if (c.at(1) == '8')
            loads << QString::fromLatin1(c.toHex());
    QCOMPARE(loads, (QStringList { "5b380000c842b45d", "5b380000c843b55d", "5b3800002f44555d", "5b3800007a44005d" }));
}

void tst_MeasurementTestCycle::releasedGraphTestGoesOnFromTheNextPointWithoutTheCarry()
{
    // 0 to 100 in 7 points on a grid of 5: 0, 15, 35, 50, 65, ... without a
    // hold; held right after the point at 15 the carry of -1.67 is forgotten
    // and the points go on 35, 50, 70.
    QSettings s;
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, 0.0);
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, 100);
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, 7);
    s.setValue(Key_LoadIncrement, 5);
    setCycle(Group_CurrentGraphPowerTest, 1, 1, 50);

    // Held once the second point's peak answer has been handled (the sweep
    // has moved on), before its on time ends; stopped at the fifth point as
    // the graph screen would.
    QVector<float> loadsOfPoints;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    auto c = connect(m_rig.controller, &MeasurementBoardController::peakDataReceived, &scope, [&] {
        loadsOfPoints << m_rig.controller->appliedLoad();
        if (loadsOfPoints.size() == 2)
            QMetaObject::invokeMethod(
                this, [this] { m_rig.controller->setHold(true); }, Qt::QueuedConnection);
        else if (loadsOfPoints.size() == 5)
            m_rig.controller->stopTest();
    });
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::GraphPowerTest));
    QTRY_VERIFY_WITH_TIMEOUT(m_rig.controller->isOnHold(), 20000);
    QCOMPARE(loadsOfPoints.size(), 2);
    QCOMPARE(m_rig.controller->testPhase(), int(MeasurementBoardController::PhaseStopped));
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
    QCOMPARE(m_rig.controller->currentLoad(), 35.0);
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QVERIFY(m_rig.mcu->commandIds().endsWith('5'));

    m_rig.controller->setHold(false);
    QVERIFY(!m_rig.controller->isOnHold());
    QTRY_COMPARE_WITH_TIMEOUT(loadsOfPoints.size(), 5, 30000);
    disconnect(c);
    QCOMPARE(loadsOfPoints, (QVector<float> { 0.f, 15.f, 35.f, 50.f, 70.f }));
    QCOMPARE(m_rig.controller->graphPointIndex(), 5);
}

void tst_MeasurementTestCycle::releasedContinuousTestStartsAgainFromTheSettings()
{
    setCycle(Group_CurrentContPowerTest, 5, 5, 20);
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_VERIFY(rms.count() >= 1);

    m_rig.controller->setHold(true);
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QSettings().setValue(Key_CurrentContPowerTest_StartLoad, 250.0);
    m_rig.mcu->clearLog();

    m_rig.controller->setHold(false);
    QTRY_COMPARE(m_rig.fs->gpioValue(142), '1');
    QCOMPARE(m_rig.commandsHex().mid(0, 2), (QStringList { "5b3800007a43075d", "5b4e520000001a5d" }));
}

void tst_MeasurementTestCycle::stopOrResetFromAReadingSlotLeavesNoRequestForThatReading_data()
{
    QTest::addColumn<bool>("onPeak");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("firstStopLost");
    QTest::addColumn<QString>("tail");

    QTest::newRow("stop on an RMS reading") << false << int(StopTest) << false << "65";
    QTest::newRow("stop on a peak reading") << true << int(StopTest) << false << "A5";
    QTest::newRow("hold on an RMS reading") << false << int(HoldTest) << false << "65";
    // The stop is a command like any other: its first send lost, it is resent.
    QTest::newRow("stop on an RMS reading, first stop lost") << false << int(StopTest) << true << "655";
    QTest::newRow("stop on a peak reading, first stop lost") << true << int(StopTest) << true << "A55";
    // A reset leaves the phase measuring: only the reset link itself tells
    // the cycle not to follow the reading up.
    QTest::newRow("link reset on an RMS reading") << false << int(ResetLink) << false << "6";
}

void tst_MeasurementTestCycle::stopOrResetFromAReadingSlotLeavesNoRequestForThatReading()
{
    QFETCH(bool, onPeak);
    QFETCH(int, action);
    QFETCH(bool, firstStopLost);
    QFETCH(QString, tail);

    // An on time that the checks after the reading cannot reach.
    setCycle(Group_CurrentContPowerTest, 5, 1, 20);
    QMetaObject::Connection lost;
    if (firstStopLost) {
        // Only the lost stop waits a short time for its acknowledgement: once
        // the board has swallowed it, the resend waits long again.
        m_rig.mcu->injectFailure(Mcu::StaySilent, 1, '5');
        lost = connect(m_rig.mcu, &Mcu::commandReceived, this, [this](const QByteArray &command) {
            if (command.at(1) == '5')
                m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, Rig::Long));
        });
    }
    bool acted = false;
    auto act = [&] {
        if (acted)
            return;
        acted = true;
        // The acknowledgement wait of a send covers what the board may
        // still be answering (the reading request sent before the stop):
        // the answer time is short too.
        if (firstStopLost)
            m_rig.controller->setTimeouts(Rig::timeouts(3 * Rig::Short, 3 * Rig::Short));
        if (action == HoldTest)
            m_rig.controller->setHold(true);
        else if (action == ResetLink)
            m_rig.controller->reset();
        else
            m_rig.controller->stopTest();
    };
    QMetaObject::Connection c;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    if (onPeak)
        c = connect(m_rig.controller, &MeasurementBoardController::peakDataReceived, &scope, act);
    else
        c = connect(m_rig.controller, &MeasurementBoardController::rmsDataReceived, &scope, act);

    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_VERIFY(acted);
    disconnect(c);
    // After a reset the link holds no request until the on time ends: none
    // for the reading that the slot reset it at.
    if (action == ResetLink)
        QCOMPARE(m_rig.controller->queuedCommands().size(), 0);
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    disconnect(lost);
    const int phase
        = action == ResetLink ? MeasurementBoardController::PhaseMeasuring : MeasurementBoardController::PhaseStopped;
    QCOMPARE(m_rig.controller->testPhase(), phase);
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
    QCOMPARE(m_rig.fs->gpioValue(17), '0');

    // Nothing goes out after the stop or reset, also not once the start
    // delay, which ran before the readings, would have run out again.
    // A request through the line afterwards: the line keeps its order, so
    // anything sent before it has reached the board by its answer.
    Rig::runPast(300);
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(hardware.count(), 1);
    QString ids = QString::fromLatin1(m_rig.mcu->commandIds());
    QVERIFY2(ids.endsWith('H'), qPrintable(ids));
    ids.chop(1);
    QVERIFY2(ids.startsWith("8N") && ids.endsWith(tail), qPrintable(ids));
    QCOMPARE(ids.count('5'), tail.count('5'));
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray(ids.count(QRegularExpression("[6A]")) + 1, 'Y'));
    if (action != ResetLink)
        return;

    // A reset ends the reading's requests, not the cycle: the relay, off
    // since the reset, is switched off again at the end of the on time and
    // on for the next on period once the off time has run out.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.relayTrace(142), QByteArray("1001"), 20000);
    ids = QString::fromLatin1(m_rig.mcu->commandIds());
    QVERIFY2(ids.startsWith("8N6HF8N"), qPrintable(ids));
}

void tst_MeasurementTestCycle::startDelayNotShorterThanTheOnTimeStillEndsTheOnPeriod_data()
{
    QTest::addColumn<int>("startDelay");
    QTest::newRow("start delay equal to the on time") << 1000;
    QTest::newRow("start delay longer than the on time") << 3000;
}

void tst_MeasurementTestCycle::startDelayNotShorterThanTheOnTimeStillEndsTheOnPeriod()
{
    QFETCH(int, startDelay);
    // An off time that no check below can reach.
    setCycle(Group_CurrentContPowerTest, 1, 60, startDelay);
    if (startDelay > 1000)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not shorter than on time"));
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QVector<int> phaseAtOffCommand;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    auto c = connect(m_rig.mcu, &Mcu::commandReceived, &scope, [&](const QByteArray &command) {
        if (command.at(1) == 'F')
            phaseAtOffCommand << m_rig.controller->testPhase();
    });

    // Relay on, and off again at the end of the on time, without a reading:
    // left to itself the start delay would have kept it on for good.
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_COMPARE(m_rig.relayTrace(142), QByteArray("10"));
    QTRY_COMPARE(phaseAtOffCommand.size(), 1);
    disconnect(c);
    QCOMPARE(phaseAtOffCommand.at(0), int(MeasurementBoardController::PhaseOff));
    QCOMPARE(rms.count(), 0);
    // The start delay, started with the on time, does not come back during
    // the off time.
    Rig::runPast(startDelay + 300);
    QCOMPARE(m_rig.controller->testPhase(), int(MeasurementBoardController::PhaseOff));
    QCOMPARE(m_rig.relayTrace(142), QByteArray("10"));
    QCOMPARE(rms.count(), 0);
}

void tst_MeasurementTestCycle::onOffTimerEnabledTwiceStepsTheCycleOnce()
{
    m_rig.controller->EnableOnOffTimer(true);
    m_rig.controller->EnableOnOffTimer(true);
    setCycle(Group_CurrentContPowerTest, 1, 2, 20);
    QSignalSpy offTimeOut(m_rig.controller, SIGNAL(offTimerTimeout()));
    QSignalSpy applied(m_rig.controller, SIGNAL(loadApplied(float)));
    QByteArray commandsAtOffTimeOut;
    int loadsAtOffTimeOut = -1;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    auto c = connect(m_rig.controller, &MeasurementBoardController::offTimerTimeout, &scope, [&] {
        commandsAtOffTimeOut = m_rig.mcu->commandIds();
        loadsAtOffTimeOut = applied.count();
    });

    // A second connection would end the off time in the same time-out that
    // begins it: before the off-time command is even confirmed and the load
    // set again for the next period.
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_COMPARE_WITH_TIMEOUT(offTimeOut.count(), 1, 10000);
    disconnect(c);
    QCOMPARE(loadsAtOffTimeOut, 2);
    QCOMPARE(commandsAtOffTimeOut.count('F'), 1);
    QVERIFY2(commandsAtOffTimeOut.endsWith("F8"), commandsAtOffTimeOut.constData());
    QCOMPARE(offTimeOut.count(), 1);

    // Disabled, the cycle holds the relay on (the remote screen's held load):
    // well past the on time it is still on and measuring.
    m_rig.controller->stopTest();
    m_rig.controller->EnableOnOffTimer(false);
    const int cutMark = m_rig.relayTrace(142).size();
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_COMPARE(m_rig.relayTrace(142).mid(cutMark), QByteArray("1"));
    Rig::runPast(1500);
    QCOMPARE(m_rig.relayTrace(142).mid(cutMark), QByteArray("1"));
    QCOMPARE(m_rig.controller->testPhase(), int(MeasurementBoardController::PhaseMeasuring));
}

void tst_MeasurementTestCycle::testStartResetsTheOverCurrentCountersAndAHoldDoesNot()
{
    HFLeakageTestDetails *details = m_rig.backend->leakageDetails();
    const auto code = HFLeakageTestDetails::TestCode(8);
    setCycle(Group_CurrentHFTest, 5, 5, 20);

    // The last reading of an earlier test was over the limit (300 mA at 200 ohms).
    QVERIFY(!details->isOverCurrentLimit(200, 310.f, code));
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::HFLeakageTest));
    QVERIFY(!details->isOverCurrentLimit(200, 310.f, code));

    // A hold and release is the same test: consecutive readings still count.
    m_rig.controller->setHold(true);
    m_rig.controller->setHold(false);
    QVERIFY(details->isOverCurrentLimit(200, 310.f, code));
}

void tst_MeasurementTestCycle::testStartCountsItsPointsFromZeroWhateverRanBefore()
{
    QSettings s;
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, 100.0);
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, 1000);
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, 4);
    setCycle(Group_CurrentGraphPowerTest, 1, 1, 50);
    setCycle(Group_CurrentContPowerTest, 5, 5, 20);

    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::GraphPowerTest));
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.controller->graphPointIndex(), 2, 8000);
    m_rig.controller->stopTest();
    QCOMPARE(m_rig.controller->graphPointIndex(), 2);

    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QCOMPARE(m_rig.controller->graphPointIndex(), 0);
}

void tst_MeasurementTestCycle::linkFailingInTheStartDelayStopsTheCycleTimersSoAResetLinkStaysQuiet()
{
    // Relays on, then a start delay far longer than the four short
    // acknowledgement time-outs: the on/off and start-delay timers are
    // pending when a request fails after its resends.
    const int startDelay = 3000;
    setCycle(Group_CurrentContPowerTest, 20, 5, startDelay);
    QSignalSpy failed(m_rig.controller, SIGNAL(txFailed()));
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_COMPARE(m_rig.fs->gpioValue(142), '1');
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QCOMPARE(m_rig.controller->testPhase(), int(MeasurementBoardController::PhaseStartDelay));

    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    m_rig.mcu->injectFailure(Mcu::StaySilent, -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(m_rig.controller->testPhase(), int(MeasurementBoardController::PhaseStartDelay));
    QCOMPARE(m_rig.controller->queuedCommands().size(), 0);
    QCOMPARE(m_rig.fs->gpioValue(142), '0');

    // The operator's next start resets the link; the cycle of the failed test
    // must not come back to life on it.
    m_rig.mcu->clearFailures();
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Long, MeasurementRig::Long));
    m_rig.controller->reset();
    const int sent = m_rig.mcu->commands().size();
    MeasurementRig::runPast(startDelay);
    QCOMPARE(m_rig.mcu->commands().size(), sent);
    QCOMPARE(m_rig.controller->queuedCommands().size(), 0);
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

void tst_MeasurementTestCycle::loadIncrementNotAboveZeroIsRefusedBeforeAnyDivision_data()
{
    QTest::addColumn<int>("increment");
    QTest::newRow("0") << 0;
    QTest::newRow("-5") << -5;
}

void tst_MeasurementTestCycle::loadIncrementNotAboveZeroIsRefusedBeforeAnyDivision()
{
    QFETCH(int, increment);
    // End load not above the start load: the step is the load increment.
    QSettings s;
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, 100.0);
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, 100);
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, 5);
    s.setValue(Key_LoadIncrement, increment);
    setCycle(Group_CurrentGraphPowerTest, 1, 1, 20);
    const QRegularExpression refused("LoadIncrement.*refused");
    QTest::ignoreMessage(QtWarningMsg, refused);
    QTest::ignoreMessage(QtWarningMsg, refused);

    QSignalSpy applied(m_rig.controller, SIGNAL(loadApplied(float)));
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::GraphPowerTest));
    QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 2, 10000);
    QCOMPARE(applied.at(0).at(0).toFloat(), 100.f);
    QCOMPARE(applied.at(1).at(0).toFloat(), 100.f + Default_LoadIncrement);
}

void tst_MeasurementTestCycle::verifyNoLoadSetUnderPower() const
{
    const QVector<QByteArray> commands = m_rig.mcu->commands();
    const QByteArray keyed = m_rig.mcu->keyedAtCommands();
    QCOMPARE(keyed.size(), commands.size());
    for (int i = 0; i < commands.size(); ++i)
        if (commands.at(i).at(1) == '8')
            QVERIFY2(keyed.at(i) == '0',
                     qPrintable(QString("set-load command %1 of %2 arrived with a relay on: %3")
                                    .arg(i)
                                    .arg(commands.size())
                                    .arg(QString::fromLatin1(m_rig.mcu->commandIds()))));
}

QByteArray tst_MeasurementTestCycle::cycleCommands() const
{
    QByteArray cycle;
    for (char id : m_rig.mcu->commandIds())
        if (id == '8' || id == 'N' || id == 'F')
            cycle.append(id);
    return cycle;
}

void tst_MeasurementTestCycle::verifyEachOnPeriodFollowsItsLoad() const
{
    const QByteArray cycle = cycleCommands();
    QVERIFY2(QRegularExpression("^8+N+(F+8+N+)*(F+8*)?$").match(QString::fromLatin1(cycle)).hasMatch(),
             cycle.constData());
}

// The load of the ESU's reading into a load, by the simulator's model: a
// source of rated power P into its rated load R_r, so V0 = 2 sqrt(P R_r) and
// into R: I = V0 / (R_r + R), V = I R, P = V I.
struct EsuModel
{
    double volts;
    double milliamps;
    double watts;
    explicit EsuModel(double load)
    {
        const double ratedLoad = SimulatedEsu::DefaultRatedLoad;
        const double v0 = 2.0 * std::sqrt(SimulatedEsu::DefaultRatedPower * ratedLoad);
        const double amps = v0 / (ratedLoad + load);
        volts = amps * load;
        milliamps = 1000.0 * amps;
        watts = volts * amps;
    }
};

static bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-4 * std::max(1.0, std::abs(b));
}

// The loads of the set-load commands the board received, in order.
static QVector<double> setLoadsOf(const QVector<QByteArray> &commands)
{
    QVector<double> loads;
    for (const QByteArray &c : commands)
        if (c.at(1) == '8')
            loads << double(qFromLittleEndian<float>(c.constData() + 2));
    return loads;
}

void tst_MeasurementTestCycle::graphSweepWithAnAnswerLostNearTheEndOfAnOnPeriodCompletesAtTheRightLoads_data()
{
    QTest::addColumn<int>("onTime");
    QTest::addColumn<int>("offTime");
    QTest::addColumn<int>("startDelay");
    QTest::addColumn<int>("measuringMs");
    QTest::addColumn<bool>("onPeriodWaits");

    // The first peak answer is lost: its resend, 2 s after the
    // acknowledgement, is answered after the on time has run out, with the
    // off-time command queued behind it.
    QTest::newRow("default on and off times") << 3 << 3 << 200 << 500 << false;
    // The off time is over before the next load is even sent. After the lost
    // answer the point needs three peak answers in its on time less the
    // start delay, each measured and then read a quiet line after its burst.
    QTest::newRow("short on and off times") << 1 << 1 << 20 << 250 << true;
}

void tst_MeasurementTestCycle::graphSweepWithAnAnswerLostNearTheEndOfAnOnPeriodCompletesAtTheRightLoads()
{
    QFETCH(int, onTime);
    QFETCH(int, offTime);
    QFETCH(int, startDelay);
    QFETCH(int, measuringMs);
    QFETCH(bool, onPeriodWaits);

    QSettings s;
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, 100.0);
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, 300);
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, 3);
    s.setValue(Key_LoadIncrement, 10);
    setCycle(Group_CurrentGraphPowerTest, onTime, offTime, startDelay);
    m_rig.mcu->useEsuReadings();
    m_rig.mcu->setMeasuringTime(measuringMs);
    m_rig.controller->setTimeouts(m_rig.instrumentTimeouts);
    m_rig.mcu->injectFailure(Mcu::AckOnly, 1, 'A');

    struct Point
    {
        float load;
        QVariantList rms;
        QVariantList peak;
    };
    QVector<Point> points;
    QVariantList lastRms;
    int loadsAtFirstOffTimeOut = -1;
    QSignalSpy applied(m_rig.controller, SIGNAL(loadApplied(float)));
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    connect(m_rig.controller, &MeasurementBoardController::rmsDataReceived, &scope,
            [&](float rms, float current, float power) {
                lastRms = { rms, current, power };
            });
    connect(m_rig.controller, &MeasurementBoardController::peakDataReceived, &scope,
            [&](float vPos, float vNeg, float crestFactor, float impedance) {
                points.append({ m_rig.controller->appliedLoad(), lastRms, { vPos, vNeg, crestFactor, impedance } });
                // The graph screen stops the test when it has its points.
                if (points.size() == 3)
                    m_rig.controller->stopTest();
            });
    connect(m_rig.controller, &MeasurementBoardController::offTimerTimeout, &scope, [&] {
        if (loadsAtFirstOffTimeOut < 0)
            loadsAtFirstOffTimeOut = applied.count();
    });

    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::GraphPowerTest));
    QTRY_COMPARE_WITH_TIMEOUT(points.size(), 3, 90000);
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    scope.disconnect();

    // The first point lost its peak reading and was set and measured again.
    QCOMPARE(setLoadsOf(m_rig.mcu->commands()), (QVector<double> { 100, 100, 200, 300 }));
    QCOMPARE(loadsAtFirstOffTimeOut, onPeriodWaits ? 1 : 2);
    verifyNoLoadSetUnderPower();
    verifyEachOnPeriodFollowsItsLoad();
    const QVector<float> loads { 100.f, 200.f, 300.f };
    for (int i = 0; i < points.size(); ++i) {
        const Point &p = points.at(i);
        QCOMPARE(p.load, loads.at(i));
        const EsuModel esu(p.load);
        QCOMPARE(p.rms.size(), 3);
        QVERIFY2(near(p.rms.at(0).toDouble(), esu.volts), qPrintable(QString::number(p.rms.at(0).toDouble())));
        QVERIFY2(near(p.rms.at(1).toDouble(), esu.milliamps), qPrintable(QString::number(p.rms.at(1).toDouble())));
        QVERIFY2(near(p.rms.at(2).toDouble(), esu.watts), qPrintable(QString::number(p.rms.at(2).toDouble())));
        const double crest = SimulatedEsu::DefaultCrestFactor;
        QVERIFY(near(p.peak.at(0).toDouble(), crest * esu.volts));
        QVERIFY(near(p.peak.at(1).toDouble(), -crest * esu.volts));
        QVERIFY(near(p.peak.at(3).toDouble(), p.load));
    }
}

void tst_MeasurementTestCycle::onPeriodWaitsForTheLoadWhateverTheLinkDelays_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("failure");
    QTest::addColumn<char>("commandId");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("acknowledgementMs");

    // On and off times of 1 s, readings of 300 ms: whatever the line does at
    // the end of the first on period keeps the next load from being
    // confirmed before the off time is over.
    QTest::newRow("graph, off-time confirmation lost") << 0 << int(Mcu::AckOnly) << 'F' << 0 << 1000;
    QTest::newRow("graph, off-time confirmation 1.5 s late") << 0 << int(Mcu::AnswerLate) << 'F' << 1500 << 3000;
    QTest::newRow("graph, peak answer lost") << 0 << int(Mcu::AckOnly) << 'A' << 0 << 1000;
    QTest::newRow("continuous, RMS answer 2.5 s late") << 2 << int(Mcu::AnswerLate) << '6' << 2500 << 5000;
}

void tst_MeasurementTestCycle::onPeriodWaitsForTheLoadWhateverTheLinkDelays()
{
    QFETCH(int, section);
    QFETCH(int, failure);
    QFETCH(char, commandId);
    QFETCH(int, lateMs);
    QFETCH(int, acknowledgementMs);

    QSettings s;
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, 100.0);
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, 1000);
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, 10);
    setCycle(groupOf(section), 1, 1, 200);
    m_rig.mcu->setMeasuringTime(300);
    m_rig.mcu->setLateDelay(lateMs);
    m_rig.controller->setTimeouts(Rig::timeouts(acknowledgementMs, m_rig.instrumentTimeouts.answerMs));
    m_rig.mcu->injectFailure(Mcu::Failure(failure), 1, commandId);

    QSignalSpy applied(m_rig.controller, SIGNAL(loadApplied(float)));
    int loadsAtFirstOffTimeOut = -1;
    QByteArray relayAtFirstOffTimeOut;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    connect(m_rig.controller, &MeasurementBoardController::offTimerTimeout, &scope, [&] {
        if (loadsAtFirstOffTimeOut >= 0)
            return;
        loadsAtFirstOffTimeOut = applied.count();
        relayAtFirstOffTimeOut = m_rig.relayTrace(142);
    });

    QVERIFY(m_rig.controller->startTest(Section(section)));
    // Two more on periods after the disturbed one.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.relayTrace(142), QByteArray("10101"), 30000);
    scope.disconnect();
    m_rig.controller->stopTest();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));

    // The off time was over before the load of the second period was
    // confirmed, and the relay stayed off until it was.
    QCOMPARE(loadsAtFirstOffTimeOut, 1);
    QCOMPARE(relayAtFirstOffTimeOut, QByteArray("10"));
    verifyNoLoadSetUnderPower();
    verifyEachOnPeriodFollowsItsLoad();
    QVERIFY(m_rig.mcu->commandIds().count('N') >= 3);
}

void tst_MeasurementTestCycle::linkResetWhileTheOnPeriodWaitsSetsTheLoadAgain()
{
    // The off-time confirmation never comes and is not resent before the
    // link is reset at the end of the off time: the reset drops the
    // off-time command, and with it the set-load command its confirmation
    // would have queued.
    setCycle(Group_CurrentContPowerTest, 1, 1, 200);
    m_rig.mcu->injectFailure(Mcu::AckOnly, 1, 'F');
    int commandsAtReset = -1;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    connect(m_rig.controller, &MeasurementBoardController::offTimerTimeout, &scope, [&] {
        if (commandsAtReset >= 0)
            return;
        commandsAtReset = m_rig.mcu->commands().size();
        QMetaObject::invokeMethod(
            &scope, [&] { m_rig.controller->reset(); }, Qt::QueuedConnection);
    });

    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    // On, off at the end of the on time, off again by the reset, on again
    // once the load is set afresh.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.relayTrace(142), QByteArray("1001"), 20000);
    scope.disconnect();
    QVERIFY(commandsAtReset > 0);
    const QByteArray afterReset = m_rig.mcu->commandIds().mid(commandsAtReset);
    QVERIFY2(afterReset.startsWith("8N"), afterReset.constData());
    QCOMPARE(m_rig.mcu->commandIds().left(commandsAtReset).right(1), QByteArray("F"));
    verifyNoLoadSetUnderPower();
    verifyEachOnPeriodFollowsItsLoad();
}

void tst_MeasurementTestCycle::testStartedOverARunningOneSetsItsLoadWithTheRelaysOff_data()
{
    QTest::addColumn<bool>("whileMeasuring");
    QTest::newRow("started again while measuring") << true;
    // The old on-time command is confirmed after the new start: it must not
    // switch the relay on before the new load is set.
    QTest::newRow("started again while the on-time command is on its way") << false;
}

void tst_MeasurementTestCycle::testStartedOverARunningOneSetsItsLoadWithTheRelaysOff()
{
    QFETCH(bool, whileMeasuring);
    setCycle(Group_CurrentContPowerTest, 5, 5, 20);
    QSettings().setValue(Key_CurrentContPowerTest_StartLoad, 150.0);
    if (!whileMeasuring) {
        m_rig.mcu->setLateDelay(500);
        m_rig.mcu->injectFailure(Mcu::AnswerLate, 1, 'N');
    }
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    if (whileMeasuring)
        QTRY_VERIFY(rms.count() >= 1);
    else
        QTRY_COMPARE(m_rig.mcu->commandIds(), QByteArray("8N"));

    QSettings().setValue(Key_CurrentContPowerTest_StartLoad, 250.0);
    QVERIFY(m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QTRY_COMPARE(m_rig.mcu->load(), 250.f);
    QTRY_COMPARE(m_rig.relayTrace(142).right(1), QByteArray("1"));
    QTRY_VERIFY(m_rig.controller->testPhase() == int(MeasurementBoardController::PhaseMeasuring));
    verifyNoLoadSetUnderPower();
    QCOMPARE(cycleCommands(), QByteArray("8N8N"));
    // The relay went on once for each test, the second time after the new load.
    QCOMPARE(m_rig.relayTrace(142), whileMeasuring ? QByteArray("101") : QByteArray("1"));
}

void tst_MeasurementTestCycle::testThatGetsNoUsableReadingEndsAsALinkFailure_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("onTime"); // 0: the default of the section
    QTest::addColumn<int>("onPeriods");
    QTest::addColumn<QString>("warning");

    // Every answer comes 2.5 s after its request, later than the answer
    // time-out of 2 s: no reading is ever passed on while measuring.
    // A graph step gives up after three on periods without its point.
    QTest::newRow("graph step, default on time")
        << 0 << 0 << 3 << "no reading of the point at 100 ohms in 3 on periods";
    // The others once their measuring time without a reading (on time less
    // start delay per period) has reached the on time: at the end of their
    // second on period.
    QTest::newRow("continuous test") << 2 << 1 << 2 << "no reading in .* ms of measuring";
    QTest::newRow("HF leakage test") << 1 << 1 << 2 << "no reading in .* ms of measuring";
}

void tst_MeasurementTestCycle::testThatGetsNoUsableReadingEndsAsALinkFailure()
{
    QFETCH(int, section);
    QFETCH(int, onTime);
    QFETCH(int, onPeriods);
    QFETCH(QString, warning);

    if (onTime > 0)
        setCycle(groupOf(section), onTime, 1, 200);
    m_rig.mcu->setMeasuringTime(2500);
    m_rig.controller->setTimeouts(m_rig.instrumentTimeouts);
    QSignalSpy failed(m_rig.controller, SIGNAL(txFailed()));
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QSignalSpy peak(m_rig.controller, SIGNAL(peakDataReceived(float, float, float, float)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    QVERIFY(m_rig.controller->startTest(Section(section)));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 60000);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
    QCOMPARE(m_rig.fs->gpioValue(17), '0');
    QCOMPARE(m_rig.mcu->commandIds().count('N'), onPeriods);
    QCOMPARE(peak.count(), 0);
    if (section != 0)
        QCOMPARE(rms.count(), 0);
    // Down like a link that failed: nothing more goes out.
    const int sent = m_rig.mcu->commands().size();
    Rig::runPast(1500);
    QCOMPARE(m_rig.mcu->commands().size(), sent);
    QCOMPARE(failed.count(), 1);
}

void tst_MeasurementTestCycle::recordReadingsOfAnotherPhase(QStringList *wrong, QObject *scope)
{
    connect(m_rig.controller, &MeasurementBoardController::rmsDataReceived, scope,
            [this, wrong](float rms, float current, float power) {
                const auto esu = m_rig.mcu->esu().reading(m_rig.controller->appliedLoad(), true);
                if (rms != esu.rmsVolts || current != esu.rmsMilliamps || power != esu.powerWatts || rms == 0.f)
                    *wrong << QString("RMS %1 V at %2 ohms").arg(rms).arg(m_rig.controller->appliedLoad());
            });
    connect(m_rig.controller, &MeasurementBoardController::peakDataReceived, scope,
            [this, wrong](float vPos, float vNeg, float, float impedance) {
                const auto esu = m_rig.mcu->esu().reading(m_rig.controller->appliedLoad(), true);
                if (vPos != esu.peakPositiveVolts || vNeg != esu.peakNegativeVolts || impedance != esu.loadOhms
                    || vPos == 0.f)
                    *wrong << QString("peak %1 V at %2 ohms").arg(vPos).arg(m_rig.controller->appliedLoad());
            });
}

void tst_MeasurementTestCycle::lateReadingIsNotUsedInTheNextPhase_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<char>("heldId");
    QTest::addColumn<int>("answerMs");
    QTest::addColumn<int>("sendsOfHeldCommand");

    // The request sent in the on period is answered in the next one, after
    // that period's own request was acknowledged and before it was answered
    // (the board answers each kind in order but this one late, so the next
    // answer of the kind may be its). The answer time-out runs
    // out in the off period: the request is resent there, and the answer to
    // the resend is taken for the on period's send, so it is dropped and the
    // request waits for one more.
    QTest::newRow("continuous, crosses the end and the start of an on period")
        << int(Section::ContinuousPowerTest) << '6' << 1500 << 3;
    // The peak request of the first point is resent within the on period and
    // that answer measures the point; the held answer comes at the second
    // point, after a relay switch and a load change.
    QTest::newRow("graph, crosses a load change of the sweep") << int(Section::GraphPowerTest) << 'A' << 400 << 2;
}

void tst_MeasurementTestCycle::lateReadingIsNotUsedInTheNextPhase()
{
    QFETCH(int, section);
    QFETCH(char, heldId);
    QFETCH(int, answerMs);
    QFETCH(int, sendsOfHeldCommand);

    const QString group = groupOf(section);
    QSettings s;
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, 100.0);
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, 1000);
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, 4);
    s.setValue(Key_LoadIncrement, 10);
    setCycle(group, 1, 1, 50);
    m_rig.mcu->useEsuReadings();
    m_rig.mcu->setMeasuresOverWindow(true);
    m_rig.mcu->setMeasuringTime(150);
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, answerMs));
    // Held until the test releases it.
    m_rig.mcu->setLateDelay(Rig::Long);
    m_rig.mcu->injectFailure(Mcu::AckThenLateAnswer, 1, heldId);

    QStringList wrong;
    int onPeriods = 0;
    bool released = false;
    int readingsAfterRelease = 0;
    QObject scope;
    recordReadingsOfAnotherPhase(&wrong, &scope);
    connect(m_rig.mcu, &Mcu::commandReceived, &scope, [&](const QByteArray &command) {
        if (command.at(1) == Ontime_Packet_Id)
            ++onPeriods;
        // Right after the board has acknowledged the same request of the
        // next on period, while it measures for it.
        if (command.at(1) == heldId && onPeriods >= 2 && !released) {
            released = true;
            QTimer::singleShot(0, m_rig.mcu, [this] { m_rig.mcu->releaseLateAnswers(); });
        }
    });
    connect(m_rig.controller, &MeasurementBoardController::peakDataReceived, &scope, [&] {
        if (released)
            ++readingsAfterRelease;
    });

    QVERIFY(m_rig.controller->startTest(Section(section)));
    QTRY_VERIFY_WITH_TIMEOUT(readingsAfterRelease >= 1, 20000);
    QCOMPARE(m_rig.mcu->lateAnswersPending(), 0);
    m_rig.controller->stopTest();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    const QByteArray ids = m_rig.mcu->commandIds();
    QCOMPARE(ids.left(ids.indexOf('F')).count(heldId), sendsOfHeldCommand);
    if (section == Section::GraphPowerTest)
        QVERIFY2(m_rig.controller->graphPointIndex() >= 2, ids.constData());
}

void tst_MeasurementTestCycle::everyAnswerLaterThanTheTimeOutGivesOnlyReadingsOfItsOwnPhase()
{
    // Each request is answered after its answer time-out, so it is resent;
    // the first send's answer is taken, and the resend's answer, which comes
    // while a later request waits, is dropped as owed to an earlier one.
    setCycle(Group_CurrentContPowerTest, 1, 1, 50);
    m_rig.mcu->useEsuReadings();
    m_rig.mcu->setMeasuresOverWindow(true);
    m_rig.mcu->setMeasuringTime(300);
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, 200));
    QStringList wrong;
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QSignalSpy offTimeOut(m_rig.controller, SIGNAL(offTimerTimeout()));
    QObject scope;
    recordReadingsOfAnotherPhase(&wrong, &scope);

    QVERIFY(m_rig.controller->startTest(Section::ContinuousPowerTest));
    QTRY_COMPARE_WITH_TIMEOUT(offTimeOut.count(), 2, 20000);
    m_rig.controller->stopTest();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    QVERIFY(rms.count() >= 2);
}

void tst_MeasurementTestCycle::oneLostAnswerCostsATestNoMoreThanAResend_data()
{
    QTest::addColumn<int>("section");
    // The HF leakage test's default 2 s on and off periods are never 2.5 s
    // silent, so the lost answer is never given up by the clock: it stays
    // owed for the whole test.
    QTest::newRow("HF leakage test, default times") << int(Section::HFLeakageTest);
    QTest::newRow("continuous test, 2 s on and off") << int(Section::ContinuousPowerTest);
}

// One answer lost to noise, with the instrument's own time-outs: the request
// is resent and the test goes on measuring in every later on period, instead
// of each later request taking the next one's answer and waiting out its own.
void tst_MeasurementTestCycle::oneLostAnswerCostsATestNoMoreThanAResend()
{
    QFETCH(int, section);
    if (section == int(Section::ContinuousPowerTest))
        setCycle(groupOf(section), 2, 2, 200);
    m_rig.mcu->useEsuReadings();
    m_rig.mcu->setMeasuresOverWindow(true);
    m_rig.mcu->setMeasuringTime(100);
    m_rig.controller->setTimeouts(m_rig.instrumentTimeouts);
    QSignalSpy failed(m_rig.controller, SIGNAL(txFailed()));
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QStringList wrong;
    QObject scope;
    // An HF leakage reading is the leakage current alone.
    if (section != int(Section::HFLeakageTest))
        recordReadingsOfAnotherPhase(&wrong, &scope);
    // The readings of each on period, counted from the end of an off period.
    QList<int> perPeriod { 0 };
    connect(m_rig.controller, &MeasurementBoardController::offTimerTimeout, &scope, [&] { perPeriod << 0; });
    connect(m_rig.controller, &MeasurementBoardController::rmsDataReceived, &scope, [&] { ++perPeriod.last(); });

    QVERIFY(m_rig.controller->startTest(Section(section)));
    QTRY_VERIFY_WITH_TIMEOUT(rms.count() >= 1, 10000);
    m_rig.mcu->injectFailure(Mcu::AckOnly, 1, '6');
    QTRY_VERIFY_WITH_TIMEOUT(perPeriod.size() >= 5, 40000);
    m_rig.controller->stopTest();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QCOMPARE(failed.count(), 0);
    // Every on period after the one that lost the answer measured.
    for (int i = 1; i < perPeriod.size() - 1; ++i)
        QVERIFY2(perPeriod.at(i) > 0, qPrintable(QString("no reading in on period %1").arg(i + 1)));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

QTEST_GUILESS_MAIN(tst_MeasurementTestCycle)
#include "tst_measurementtestcycle.moc"
