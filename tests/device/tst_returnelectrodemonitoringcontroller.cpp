#include "AvrTtyHandler.h"
#include "Backend.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "ReturnElectrodeMonitoringControllerImplPrivate.h"
#include "SimulatedAvrLine.h"
#include "SimulatedIoMicrocontroller.h"
#include "TestRoot.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

using Sim = SimulatedIoMicrocontroller;
Q_DECLARE_METATYPE(SimulatedIoMicrocontroller::Failure)

// The dialer against the simulated IO microcontroller on the shared line,
// through the registry's serial handler and the real event loop. Each test
// gets a fresh dialer with the program-wide calibration flag cleared.
class tst_ReturnElectrodeMonitoringController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void calibrationLearnsTheMaximumOncePerPowerOn();
    void failedCalibrationEndsOnceWithZeroAndCanBeRetried_data();
    void failedCalibrationEndsOnceWithZeroAndCanBeRetried();
    void calibrationWaitsForTheRestOfAShortStatusReply();
    void shortStatusThenSilenceEndsAtTheCalibrationTimeOut();
    void dialingSendsOneCommandAndTakesTheTargetAsReached_data();
    void dialingSendsOneCommandAndTakesTheTargetAsReached();
    void endStopRunEndsWithTheFirstReply();
    void requestThatIsNoNumberIsRefused_data();
    void requestThatIsNoNumberIsRefused();
    void versionReplyIsStoredBeforeOtherListenersSeeIt();
    void badOrMissingVersionReply_data();
    void badOrMissingVersionReply();

private:
    // Dials a request that moves the wiper and waits for the microcontroller's
    // answer, so that it cannot be taken for the next command's.
    void dialAndSettle(float ohms);

    std::unique_ptr<TestRoot> m_root;
    Sim *m_sim = nullptr;
    std::unique_ptr<ReturnElectrodeMonitoringControllerImpl> m_rem;
};

void tst_ReturnElectrodeMonitoringController::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->startPeers());
    m_sim = m_root->instrument()->ioMicrocontroller();
    QVERIFY(Backend::instance());
    // The start bytes are through before the first command.
    QTRY_COMPARE(m_root->instrument()->avrLine()->received().left(2), QByteArray("aa"));
}

void tst_ReturnElectrodeMonitoringController::init()
{
    ReturnElectrodeMonitoringControllerImplPrivate::ms_isCalibrated = false;
    m_sim->setFailure(Sim::NoFailure);
    m_sim->setMaximumResistance(500.0f);
    m_sim->setFirmwareVersion(1.05f);
    m_sim->clearCommands();
    m_sim->clearReceived();
    m_rem = std::make_unique<ReturnElectrodeMonitoringControllerImpl>();
    QObject::connect(Backend::instance()->avrTty(), SIGNAL(ioAvrDataReceived(QByteArray)), m_rem.get(),
                     SLOT(AvrDataReceived(QByteArray)));
}

void tst_ReturnElectrodeMonitoringController::cleanup()
{
    m_rem.reset();
}

void tst_ReturnElectrodeMonitoringController::dialAndSettle(float ohms)
{
    const int before = m_sim->commands().size();
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem->dialResistance(ohms);
    QTRY_VERIFY(m_sim->commands().size() > before && answers.count() == 1);
    m_sim->clearCommands();
    m_sim->clearReceived();
}

void tst_ReturnElectrodeMonitoringController::calibrationLearnsTheMaximumOncePerPowerOn()
{
    m_sim->setMaximumResistance(487.6f);
    QSignalSpy started(m_rem.get(), SIGNAL(calibrationStarted()));
    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    m_rem->calibratePot();
    QCOMPARE(started.count(), 1);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 487);
    QVERIFY(m_rem->isCallibrated());
    // Byte for byte on the line, each with the IO microcontroller selected.
    QCOMPARE(m_sim->received(), QByteArray("[1][C]"));
    QCOMPARE(m_root->root()->gpioValue(138), '0');

    // The learned maximum bounds the end-stop run.
    QSignalSpy dialing(m_rem.get(), SIGNAL(dialingStarted()));
    m_sim->clearCommands();
    m_rem->dialResistance(487.0f);
    QCOMPARE(m_sim->commands(), QByteArrayList());
    QTRY_COMPARE(m_sim->commands(), QByteArrayList({ "[;]" }));
    QCOMPARE(dialing.count(), 1);
    QTRY_COMPARE(m_sim->potentiometerPosition(), 487);

    // Calibrated once per power-on: a second request does nothing at all.
    m_sim->clearCommands();
    m_rem->calibratePot();
    QTest::qWait(50);
    QCOMPARE(m_sim->commands(), QByteArrayList());
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
}

void tst_ReturnElectrodeMonitoringController::failedCalibrationEndsOnceWithZeroAndCanBeRetried_data()
{
    QTest::addColumn<char>("command");
    QTest::addColumn<Sim::Failure>("failure");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<int>("messageType");
    QTest::addColumn<QString>("message");
    const QByteArrayList both = { "[1]", "[C]" };
    QTest::newRow("calibration rejected") << '1' << Sim::AnswerWrongly << 500.0f << QByteArrayList({ "[1]" })
                                          << -1 << QString();
    QTest::newRow("maximum reply cut short") << 'C' << Sim::AnswerTruncated << 500.0f << both << int(QtDebugMsg)
                                             << "too short";
    QTest::newRow("maximum is NaN") << 'C' << Sim::AnswerWrongly << 500.0f << both << int(QtWarningMsg) << "nan";
    QTest::newRow("maximum is infinite") << 'C' << Sim::NoFailure << std::numeric_limits<float>::infinity() << both
                                         << int(QtWarningMsg) << "inf";
    QTest::newRow("maximum is negative") << 'C' << Sim::NoFailure << -12.0f << both << int(QtWarningMsg) << "-12";
    QTest::newRow("maximum beyond any potentiometer") << 'C' << Sim::NoFailure << 3.0e9f << both
                                                      << int(QtWarningMsg) << "3e\\+09";
    QTest::newRow("maximum never reported") << 'C' << Sim::StaySilent << 500.0f << both << int(QtDebugMsg)
                                            << "get maximum resistance timeout";
    QTest::newRow("maximum reported too late") << 'C' << Sim::AnswerLate << 500.0f << both << int(QtDebugMsg)
                                               << "get maximum resistance timeout";
}

void tst_ReturnElectrodeMonitoringController::failedCalibrationEndsOnceWithZeroAndCanBeRetried()
{
    QFETCH(char, command);
    QFETCH(Sim::Failure, failure);
    QFETCH(float, maximum);
    QFETCH(QByteArrayList, sent);
    QFETCH(int, messageType);
    QFETCH(QString, message);
    m_sim->setFailure(failure, command);
    m_sim->setMaximumResistance(maximum);
    m_sim->setReplyDelay(3000);
    if (messageType >= 0)
        QTest::ignoreMessage(QtMsgType(messageType), QRegularExpression(message));

    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem->calibratePot();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!m_rem->isCallibrated());
    QCOMPARE(m_sim->commands(), sent);
    if (failure == Sim::AnswerLate) {
        // The late answer finds the dialer idle and changes nothing.
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, 5000);
        QCOMPARE(finished.count(), 1);
    }

    // Not calibrated: the next request calibrates again and succeeds.
    m_sim->setFailure(Sim::NoFailure);
    m_sim->setMaximumResistance(500.0f);
    m_sim->clearCommands();
    m_rem->calibratePot();
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), 500);
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[1]", "[C]" }));
    QVERIFY(m_rem->isCallibrated());
}

void tst_ReturnElectrodeMonitoringController::calibrationWaitsForTheRestOfAShortStatusReply()
{
    // One byte cannot hold the status: the dialer keeps waiting for a reply.
    m_sim->setFailure(Sim::AnswerTruncated, '1');
    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem->calibratePot();
    QTRY_COMPARE(answers.count(), 1);
    QCOMPARE(answers.at(0).at(0).toByteArray(), QByteArray("["));
    QCOMPARE(finished.count(), 0);
    m_sim->reply(QByteArray("[\x01]", 3));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 500);
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[1]", "[C]" }));
}

void tst_ReturnElectrodeMonitoringController::shortStatusThenSilenceEndsAtTheCalibrationTimeOut()
{
    // The REM screen blocks its keys until calibrationFinished: a cut-off
    // status with nothing after it must still end the calibration, at the
    // 60 s calibration time-out.
    m_sim->setFailure(Sim::AnswerTruncated, '1');
    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    m_rem->calibratePot();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 65000);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!m_rem->isCallibrated());
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[1]" }));
}

void tst_ReturnElectrodeMonitoringController::dialingSendsOneCommandAndTakesTheTargetAsReached_data()
{
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("request");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("endStop");
    QTest::newRow("zero from 1 ohm is a step") << 1.0f << 0.0f << QByteArray("[6]") << false;
    QTest::newRow("zero from 2 ohms runs to the end stop") << 2.0f << 0.0f << QByteArray("[5]") << true;
    QTest::newRow("fraction of the same ohm sends nothing") << 499.0f << 499.9f << QByteArray() << false;
    QTest::newRow("maximum from 480 runs to the end stop") << 480.0f << 500.0f << QByteArray("[;]") << true;
    QTest::newRow("maximum from 499 is a step") << 499.0f << 500.0f << QByteArray("[3]") << false;
    QTest::newRow("beyond the maximum by single steps") << 500.0f << 501.0f << QByteArray("[3]") << false;
    QTest::newRow("fifty ohms down is still one step") << 300.0f << 250.0f << QByteArray("[6]") << false;
    QTest::newRow("0.5 ohm truncates to zero: a step") << 1.0f << 0.5f << QByteArray("[6]") << false;
}

void tst_ReturnElectrodeMonitoringController::dialingSendsOneCommandAndTakesTheTargetAsReached()
{
    QFETCH(float, from);
    QFETCH(float, request);
    QFETCH(QByteArray, sent);
    QFETCH(bool, endStop);
    dialAndSettle(from);
    QCOMPARE(m_sim->received(), QByteArray());

    QSignalSpy started(m_rem.get(), SIGNAL(dialingStarted()));
    QSignalSpy finished(m_rem.get(), SIGNAL(dialingFinished()));
    if (sent.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, "m_currentResistance - resistance = 0");
    m_rem->dialResistance(request);
    QCOMPARE(started.count(), endStop ? 1 : 0);
    QTRY_COMPARE(m_sim->received(), sent);
    if (endStop)
        QTRY_COMPARE(finished.count(), 1);
    if (!sent.isEmpty()) {
        // The dialer takes the target as reached: the same request again sends nothing.
        QTRY_COMPARE(m_sim->commands().size(), 1);
        QTest::ignoreMessage(QtDebugMsg, "m_currentResistance - resistance = 0");
        m_rem->dialResistance(request);
    }
    QTest::qWait(20);
    QCOMPARE(m_sim->received(), sent);
    QCOMPARE(finished.count(), endStop ? 1 : 0);
}

void tst_ReturnElectrodeMonitoringController::endStopRunEndsWithTheFirstReply()
{
    dialAndSettle(100.0f);
    m_sim->setFailure(Sim::AnswerLate, '5');
    m_sim->setReplyDelay(300);
    QSignalSpy finished(m_rem.get(), SIGNAL(dialingFinished()));
    m_rem->dialResistance(0.0f);
    QTest::qWait(100);
    QCOMPARE(finished.count(), 0);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_sim->potentiometerPosition(), 0);
}

void tst_ReturnElectrodeMonitoringController::requestThatIsNoNumberIsRefused_data()
{
    QTest::addColumn<float>("request");
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity();
    QTest::newRow("beyond int") << 5.0e9f;
}

void tst_ReturnElectrodeMonitoringController::requestThatIsNoNumberIsRefused()
{
    QFETCH(float, request);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing to dial"));
    m_rem->dialResistance(request);
    QTest::qWait(20);
    QCOMPARE(m_sim->received(), QByteArray());
}

void tst_ReturnElectrodeMonitoringController::versionReplyIsStoredBeforeOtherListenersSeeIt()
{
    QSettings().remove("IO_AVR_Version");
    m_sim->setFirmwareVersion(2.25f);
    QVariant seenByListener;
    connect(m_rem.get(), &ReturnElectrodeMonitoringControllerImpl::ioAvrDataReceived, this,
            [&seenByListener] { seenByListener = QSettings().value("IO_AVR_Version"); });
    m_rem->sendGetVersionCommand();
    QTRY_VERIFY(seenByListener.isValid());
    QCOMPARE(m_sim->received(), QByteArray("[:]"));
    QCOMPARE(seenByListener.toFloat(), 2.25f);
    QCOMPARE(QSettings().value("IO_AVR_Version").toFloat(), 2.25f);
}

void tst_ReturnElectrodeMonitoringController::badOrMissingVersionReply_data()
{
    QTest::addColumn<Sim::Failure>("failure");
    QTest::addColumn<float>("version");
    QTest::addColumn<float>("stored");
    QTest::addColumn<int>("messageType");
    QTest::addColumn<QString>("message");
    QTest::newRow("reply cut short stores 0") << Sim::AnswerTruncated << 1.5f << 0.0f << int(QtDebugMsg) << "too short";
    QTest::newRow("NaN is refused, 0 stored") << Sim::AnswerWrongly << 1.5f << 0.0f << int(QtWarningMsg) << "nan";
    QTest::newRow("infinity is refused, 0 stored")
        << Sim::NoFailure << std::numeric_limits<float>::infinity() << 0.0f << int(QtWarningMsg) << "inf";
    QTest::newRow("no reply keeps the old version") << Sim::StaySilent << 1.5f << 7.5f << int(QtDebugMsg)
                                                    << "get version timeout";
    QTest::newRow("late reply keeps the old version") << Sim::AnswerLate << 1.5f << 7.5f << int(QtDebugMsg)
                                                      << "get version timeout";
}

void tst_ReturnElectrodeMonitoringController::badOrMissingVersionReply()
{
    QFETCH(Sim::Failure, failure);
    QFETCH(float, version);
    QFETCH(float, stored);
    QFETCH(int, messageType);
    QFETCH(QString, message);
    QSettings().setValue("IO_AVR_Version", 7.5f);
    m_sim->setFailure(failure, ':');
    m_sim->setFirmwareVersion(version);
    m_sim->setReplyDelay(1000);
    QTest::ignoreMessage(QtMsgType(messageType), QRegularExpression(message));
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem->sendGetVersionCommand();
    if (failure == Sim::StaySilent) {
        QTest::qWait(700);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 3000);
    }
    QCOMPARE(QSettings().value("IO_AVR_Version").toFloat(), stored);
}

QTEST_GUILESS_MAIN(tst_ReturnElectrodeMonitoringController)
#include "tst_returnelectrodemonitoringcontroller.moc"
