/*
 * Drives the electrode dialer with calibration, dialing and version requests and checks three
 * things: the bytes that reach the simulated microcontroller, the signals the dialer emits and the
 * values it stores. Replies travel from the simulator over the line to the backend's handler,
 * whose signal feeds the dialer, and the dialer passes them on through a signal of its own. Tests
 * spoil, hold back or cut up replies with the simulator's settings, which must be made before the
 * command goes out. The simulator and the line serve the whole run, so init() resets their state
 * and cleanup() drains what is left.
 */
#include "AvrTtyHandler.h"
#include "Backend.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "ReturnElectrodeMonitoringControllerImplPrivate.h"
#include "SimulatedAvrLine.h"
#include "SimulatedIoMicrocontroller.h"
#include "TestRoot.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <limits>

using Sim = SimulatedIoMicrocontroller;
using Timeouts = ReturnElectrodeMonitoringControllerImpl::Timeouts;
// The data tables use these types as columns, and addColumn() and QFETCH need them known to the
// meta-type system.
Q_DECLARE_METATYPE(SimulatedIoMicrocontroller::Failure)
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Builds the six-byte reply that carries a number: '[', the float's four bytes with the lowest
// first, ']'. The length 4 is passed because a float may hold zero bytes: 2.25 is 00 00 10 40, and
// a conversion that stops at a zero byte would yield nothing of it.
QByteArray floatReply(float value)
{
    char le[4];
    qToLittleEndian(value, le);
    return QByteArray("[") + QByteArray(le, 4) + ']';
}

// Every byte the dialer was handed, however the reads cut them.
QByteArray bytesSeen(const QSignalSpy &chunks)
{
    // The bytes are gathered anew at each call, so a QTRY_COMPARE around it picks up chunks that
    // arrive while it waits. Chunks "[" and "5]" give "[5]".
    QByteArray all;
    for (const QList<QVariant> &args : chunks)
        all += args.at(0).toByteArray();
    return all;
}

// Long enough that no time-out runs out while a test waits for a reply.
Timeouts longTimeouts()
{
    // Two minutes is far beyond the five seconds a QTRY macro waits by default. A missing reply
    // therefore fails the waiting check before the dialer's own time-out can end the command and
    // hide it.
    Timeouts t;
    t.calibrationMs = 120000;
    t.endStopMs = 120000;
    t.stepMs = 120000;
    t.versionMs = 120000;
    t.maximumMs = 120000;
    return t;
}

} // namespace

// The dialer against the simulated IO microcontroller on the shared line,
// through the registry's serial handler and the real event loop. Each test
// gets a fresh dialer with the program-wide calibration flag cleared and
// time-outs that do not run out unless the test shortens them.
class tst_ReturnElectrodeMonitoringController : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once, but init() and cleanup() around each data row as well as
    // each plain test, so rows do not share a dialer.
    void initTestCase();
    void init();
    void cleanup();
    void eachCommandArmsTheInstrumentsTimeout();
    void calibrationLearnsTheMaximumOncePerPowerOn();
    void failedCalibrationEndsOnceWithZeroAndCanBeRetried_data();
    void failedCalibrationEndsOnceWithZeroAndCanBeRetried();
    void unansweredMaximumEndsTheCalibrationWithinItsTimeout();
    void shortStatusThenSilenceEndsAtTheCalibrationTimeOut();
    void nothingSentDuringACalibrationReplacesIt_data();
    void nothingSentDuringACalibrationReplacesIt();
    void cancelledCalibrationEndsOnceNotCalibrated();
    void repliesSplitAcrossReadsGiveTheSameResult_data();
    void repliesSplitAcrossReadsGiveTheSameResult();
    void dialingSendsOneCommandAndTakesTheTargetAsReached_data();
    void dialingSendsOneCommandAndTakesTheTargetAsReached();
    void endStopRunEndsWithTheFirstByteOfItsReply();
    void requestThatIsNoNumberIsRefused_data();
    void requestThatIsNoNumberIsRefused();
    void versionReplyIsStoredBeforeOtherListenersSeeIt();
    void badOrMissingVersionReply_data();
    void badOrMissingVersionReply();

private:
    // Dials a request that moves the wiper and waits for the microcontroller's
    // answer, so that it cannot be taken for the next command's.
    void dialAndSettle(float ohms);
    // Sends a version request and waits until the microcontroller has it: the
    // dialer has dealt with everything it was asked before.
    void proveTheDialerMovedOn(const QByteArray &sentBefore);
    QTimer *replyTimer() const;

    std::unique_ptr<TestRoot> m_root;
    // Not owned here: it belongs to the instrument reached through m_root, so it is used only
    // while m_root lives.
    Sim *m_sim = nullptr;
    std::unique_ptr<ReturnElectrodeMonitoringControllerImpl> m_rem;
    // Every chunk the line credited to the IO microcontroller during a test.
    std::unique_ptr<QSignalSpy> m_line;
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
    // The flag is static and outlives the dialer. Left set by an earlier test, it would make
    // calibratePot() do nothing and the calibration tests would wait in vain.
    ReturnElectrodeMonitoringControllerImplPrivate::ms_isCalibrated = false;
    m_sim->setFailure(Sim::NoFailure);
    m_sim->setReplyPieces({});
    m_sim->setMaximumResistance(500.0f);
    m_sim->setFirmwareVersion(1.05f);
    m_sim->clearCommands();
    m_sim->clearReceived();
    m_sim->clearReplied();
    // The spy listens to the handler, not to the dialer, so it goes on collecting after cleanup()
    // has destroyed the dialer. It starts empty just after clearReplied(), which lets cleanup()
    // compare the two byte for byte.
    m_line = std::make_unique<QSignalSpy>(Backend::instance()->avrTty(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem = std::make_unique<ReturnElectrodeMonitoringControllerImpl>();
    m_rem->setTimeouts(longTimeouts());
    QObject::connect(Backend::instance()->avrTty(), &AvrTtyHandler::ioAvrDataReceived, m_rem.get(),
                     &ReturnElectrodeMonitoringControllerImpl::AvrDataReceived);
}

void tst_ReturnElectrodeMonitoringController::cleanup()
{
    // The dialer goes first: the waits below run the event loop, and bytes still under way should
    // no longer find a dialer that reacts to them.
    m_rem.reset();
    // Nothing of one test may reach the next: held answers are dropped and
    // everything written has been read.
    m_sim->clearLateReplies();
    // The comparison comes only after the simulator has stopped replying, so that replied() no
    // longer grows while the line catches up with it.
    QTRY_VERIFY(!m_sim->isReplying());
    QTRY_COMPARE(bytesSeen(*m_line), m_sim->replied());
    m_line.reset();
}

// The object name is the only link to the dialer's internal timer. If the dialer names it
// differently, this returns null and the tests that use the result break.
QTimer *tst_ReturnElectrodeMonitoringController::replyTimer() const
{
    return m_rem->findChild<QTimer *>(QStringLiteral("replyTimer"));
}

void tst_ReturnElectrodeMonitoringController::dialAndSettle(float ohms)
{
    // The count is taken before the request, and the wait needs both a new command and three
    // answer bytes, such as "[3]". A request for the ohm the dialer already stands at sends
    // nothing, so the wait would fail.
    const int before = m_sim->commands().size();
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem->dialResistance(ohms);
    QTRY_VERIFY(m_sim->commands().size() > before && bytesSeen(answers).size() == 3);
    // Callers then count commands from zero. replied() is left alone because cleanup() compares it
    // with what m_line has gathered since init().
    m_sim->clearCommands();
    m_sim->clearReceived();
}

// Uses the version request as a marker behind earlier requests: had one of them sent anything
// unexpected, it would stand before "[:]" in received(). sentBefore must therefore be everything
// received since the last clearReceived(). No calibration may be running, because the dialer then
// declines the version request.
void tst_ReturnElectrodeMonitoringController::proveTheDialerMovedOn(const QByteArray &sentBefore)
{
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    // Differs from the 1.05 that init() sets, so finding 4.5 in the settings shows that this very
    // reply was taken in.
    m_sim->setFirmwareVersion(4.5f);
    m_rem->sendGetVersionCommand();
    QTRY_COMPARE(m_sim->received(), sentBefore + "[:]");
    QTRY_COMPARE(bytesSeen(answers), floatReply(4.5f));
    QCOMPARE(QSettings().value("IO_AVR_Version").toFloat(), 4.5f);
}

void tst_ReturnElectrodeMonitoringController::eachCommandArmsTheInstrumentsTimeout()
{
    // A dialer as the registry builds it, with the instrument's time-outs.
    ReturnElectrodeMonitoringControllerImpl rem;
    // This dialer listens beside m_rem, which is asked for nothing in this test and has no part in
    // the commands counted below.
    QObject::connect(Backend::instance()->avrTty(), &AvrTtyHandler::ioAvrDataReceived, &rem,
                     &ReturnElectrodeMonitoringControllerImpl::AvrDataReceived);
    const Timeouts t = rem.timeouts();
    QCOMPARE(t.calibrationMs, 60000);
    QCOMPARE(t.endStopMs, 30000);
    QCOMPARE(t.stepMs, 500);
    QCOMPARE(t.versionMs, 500);
    QCOMPARE(t.maximumMs, 2000);
    auto *timer = rem.findChild<QTimer *>(QStringLiteral("replyTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isSingleShot());

    // Each command arms its own time-out, read while it is still pending.
    m_sim->setFailure(Sim::StaySilent);
    // The intervals are read straight after the calls, with no event loop run in between, so no
    // time-out can fire. Expected values alternate between 500 and 30000, so a command that left
    // the timer as it was would show up.
    rem.dialResistance(1.0f);
    QCOMPARE(timer->interval(), 500);
    rem.dialResistance(600.0f);
    QCOMPARE(timer->interval(), 30000);
    QVERIFY(timer->isActive());
    rem.sendGetVersionCommand();
    QCOMPARE(timer->interval(), 500);
    QTRY_COMPARE(m_sim->commands(), QByteArrayList({ "[3]", "[;]", "[:]" }));

    QSignalSpy finished(&rem, SIGNAL(calibrationFinished(int)));
    // The status request is answered again while the request for the maximum stays silent. The
    // calibration thus gets past "[1]" and halts in its second wait, whose time-out can then be
    // read.
    m_sim->setFailure(Sim::StaySilent, 'C');
    m_sim->setFailure(Sim::NoFailure, '1');
    rem.calibratePot();
    QCOMPARE(timer->interval(), 60000);
    // The wait for the maximum: 2000 ms, well within what is left of the 60 s.
    QTRY_COMPARE(m_sim->commands(), QByteArrayList({ "[3]", "[;]", "[:]", "[1]", "[C]" }));
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(timer->isActive());
    QCOMPARE(finished.count(), 0);
    // The signal comes from within the call, so the count can be checked at once, without a wait.
    rem.cancelCalibratePot();
    QCOMPARE(finished.count(), 1);
}

void tst_ReturnElectrodeMonitoringController::calibrationLearnsTheMaximumOncePerPowerOn()
{
    // The fraction shows how the maximum becomes an int: 487.6 is reported as 487, where rounding
    // would give 488.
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
    QSignalSpy dialed(m_rem.get(), SIGNAL(dialingFinished()));
    m_sim->clearCommands();
    m_sim->clearReceived();
    // This equals the learned maximum of 487, so the dialer sends the end-stop command "[;]"
    // instead of a step.
    m_rem->dialResistance(487.0f);
    QCOMPARE(dialing.count(), 1);
    QTRY_COMPARE(dialed.count(), 1);
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[;]" }));
    QCOMPARE(m_sim->potentiometerPosition(), 487);

    // Calibrated once per power-on: a second request does nothing at all.
    m_rem->calibratePot();
    // Had the second calibratePot() sent anything, "[1]" would stand between "[;]" and "[:]".
    proveTheDialerMovedOn("[;]");
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[;]", "[:]" }));
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
}

void tst_ReturnElectrodeMonitoringController::failedCalibrationEndsOnceWithZeroAndCanBeRetried_data()
{
    // The command names the request whose reply is spoiled, not the one that starts the test,
    // which is calibratePot() in each row. A message type of -1 means that no message is expected.
    QTest::addColumn<char>("command");
    QTest::addColumn<Sim::Failure>("failure");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<int>("messageType");
    QTest::addColumn<QString>("message");
    const QByteArrayList both = { "[1]", "[C]" };
    // Only "[1]" goes out here: without a good status the dialer does not ask for the maximum.
    QTest::newRow("calibration rejected")
        << '1' << Sim::AnswerWrongly << 500.0f << QByteArrayList({ "[1]" }) << -1 << QString();
    QTest::newRow("maximum reply cut short")
        << 'C' << Sim::AnswerTruncated << 500.0f << both << int(QtDebugMsg) << "get maximum resistance timeout";
    QTest::newRow("maximum is NaN") << 'C' << Sim::AnswerWrongly << 500.0f << both << int(QtWarningMsg) << "nan";
    // The reply is well formed in this row and the next two that use NoFailure; it is the number
    // in it that the dialer must turn down.
    QTest::newRow("maximum is infinite") << 'C' << Sim::NoFailure << std::numeric_limits<float>::infinity() << both
                                         << int(QtWarningMsg) << "inf";
    QTest::newRow("maximum is negative") << 'C' << Sim::NoFailure << -12.0f << both << int(QtWarningMsg) << "-12";
    // 3.0e9 is finite but above the largest 32-bit int, 2147483647, so it cannot be turned into an
    // int maximum. The plus sign is escaped because the text is used as a regular expression.
    QTest::newRow("maximum beyond any potentiometer")
        << 'C' << Sim::NoFailure << 3.0e9f << both << int(QtWarningMsg) << "3e\\+09";
    QTest::newRow("maximum never reported")
        << 'C' << Sim::StaySilent << 500.0f << both << int(QtDebugMsg) << "get maximum resistance timeout";
    QTest::newRow("maximum reported too late")
        << 'C' << Sim::AnswerLate << 500.0f << both << int(QtDebugMsg) << "get maximum resistance timeout";
}

void tst_ReturnElectrodeMonitoringController::failedCalibrationEndsOnceWithZeroAndCanBeRetried()
{
    QFETCH(char, command);
    QFETCH(Sim::Failure, failure);
    QFETCH(float, maximum);
    QFETCH(QByteArrayList, sent);
    QFETCH(int, messageType);
    QFETCH(QString, message);
    Timeouts t = longTimeouts();
    // Only the wait for the maximum is shortened. The rows whose maximum is cut short, missing or
    // late end by it; the others have to end by the reply itself, since the calibration time-out
    // stays at two minutes.
    t.maximumMs = 100;
    m_rem->setTimeouts(t);
    m_sim->setFailure(failure, command);
    m_sim->setMaximumResistance(maximum);
    if (messageType >= 0)
        QTest::ignoreMessage(QtMsgType(messageType), QRegularExpression(message));

    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem->calibratePot();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!m_rem->isCallibrated());
    QCOMPARE(m_sim->commands(), sent);
    if (failure == Sim::AnswerLate) {
        // The late answer finds the dialer idle and changes nothing.
        m_sim->sendLateReplies();
        // Waiting for all nine bytes, three of status and six of maximum, makes sure the late
        // answer has passed through the dialer before the checks that nothing changed.
        QTRY_COMPARE(bytesSeen(answers), QByteArray("[\x01]", 3) + floatReply(500.0f));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!m_rem->isCallibrated());
    }

    // Not calibrated: the next request calibrates again and succeeds.
    m_rem->setTimeouts(longTimeouts());
    // The fault and the short wait are taken back, but the dialer and the spy stay the same. The
    // second signal at index 1 therefore shows that the failed attempt left the dialer ready for
    // another.
    m_sim->setFailure(Sim::NoFailure);
    m_sim->setMaximumResistance(500.0f);
    m_sim->clearCommands();
    m_rem->calibratePot();
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), 500);
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[1]", "[C]" }));
    QVERIFY(m_rem->isCallibrated());
}

void tst_ReturnElectrodeMonitoringController::unansweredMaximumEndsTheCalibrationWithinItsTimeout()
{
    // The wait for "[C]" may be long, the calibration as a whole is not: the
    // REM screen blocks its keys until calibrationFinished.
    Timeouts t = longTimeouts();
    // The wait for the maximum stays at 120000 ms, so only a cap by what is left of the 1500 ms
    // can bring the interval down to the value checked below. Without the cap the keys would stay
    // blocked for two minutes.
    t.calibrationMs = 1500;
    m_rem->setTimeouts(t);
    m_sim->setFailure(Sim::StaySilent, 'C');
    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    QTest::ignoreMessage(QtDebugMsg, "get maximum resistance timeout");
    m_rem->calibratePot();
    QTRY_COMPARE(m_sim->commands(), QByteArrayList({ "[1]", "[C]" }));
    QVERIFY(replyTimer()->interval() <= 1500);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!m_rem->isCallibrated());
}

void tst_ReturnElectrodeMonitoringController::shortStatusThenSilenceEndsAtTheCalibrationTimeOut()
{
    // A cut-off status with nothing after it must still end the calibration,
    // at the calibration time-out.
    Timeouts t = longTimeouts();
    t.calibrationMs = 200;
    m_rem->setTimeouts(t);
    // An incomplete status is not treated as a refusal: the dialer keeps waiting for the rest. The
    // end thus comes from the 200 ms set above, and "[C]" is not sent.
    m_sim->setFailure(Sim::AnswerTruncated, '1');
    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    m_rem->calibratePot();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!m_rem->isCallibrated());
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[1]" }));
}

void tst_ReturnElectrodeMonitoringController::nothingSentDuringACalibrationReplacesIt_data()
{
    QTest::addColumn<char>("heldReply");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("message");
    // Holding back the reply to '1' or to 'C' stops the calibration in its first or second wait.
    // Four requests in each of the two give eight rows; the repeated calibration is ignored
    // without a message.
    for (char held : { '1', 'C' }) {
        const QString phase = held == '1' ? "while calibrating" : "while waiting for the maximum";
        QTest::newRow(qPrintable("dial up " + phase)) << held << "dial 100"
                                                      << "calibrating, not dialing 100";
        QTest::newRow(qPrintable("dial to zero " + phase)) << held << "dial 0"
                                                           << "calibrating, not dialing 0";
        QTest::newRow(qPrintable("version " + phase)) << held << "version"
                                                      << "calibrating, version not requested";
        QTest::newRow(qPrintable("calibrate again " + phase)) << held << "calibrate" << QString();
    }
}

void tst_ReturnElectrodeMonitoringController::nothingSentDuringACalibrationReplacesIt()
{
    QFETCH(char, heldReply);
    QFETCH(QString, request);
    QFETCH(QString, message);
    // Puts the dialer at 50 ohms, so that 100 and 0 are both real moves. From 0, a request for 0
    // would send nothing in any case and prove nothing about the calibration.
    dialAndSettle(50.0f);
    m_sim->setFailure(Sim::AnswerLate, heldReply);
    QSignalSpy started(m_rem.get(), SIGNAL(calibrationStarted()));
    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    m_rem->calibratePot();
    // Waiting for exactly these commands makes sure the calibration has reached the chosen phase
    // before the request is made.
    const QByteArrayList sentBefore = heldReply == '1' ? QByteArrayList({ "[1]" }) : QByteArrayList({ "[1]", "[C]" });
    QTRY_COMPARE(m_sim->commands(), sentBefore);

    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(message));
    if (request == "dial 100")
        m_rem->dialResistance(100.0f);
    else if (request == "dial 0")
        m_rem->dialResistance(0.0f);
    else if (request == "version")
        m_rem->sendGetVersionCommand();
    else
        m_rem->calibratePot();

    // Releasing the held reply lets the first calibration run on. One start, one finish and the
    // bytes "[1][C]" show that the request in between neither restarted it nor reached the line.
    m_sim->sendLateReplies();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 500);
    QCOMPARE(started.count(), 1);
    QVERIFY(m_rem->isCallibrated());
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[1]", "[C]" }));
    QCOMPARE(m_sim->received(), QByteArray("[1][C]"));
}

void tst_ReturnElectrodeMonitoringController::cancelledCalibrationEndsOnceNotCalibrated()
{
    m_sim->setFailure(Sim::AnswerLate, '1');
    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem->calibratePot();
    QTRY_COMPARE(m_sim->commands(), QByteArrayList({ "[1]" }));
    // Cancelling reports the end from within the call, with 0 as for a failed calibration, and
    // stops the timer, so no time-out can report it a second time.
    m_rem->cancelCalibratePot();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!m_rem->isCallibrated());
    QVERIFY(!replyTimer()->isActive());

    // The reply that comes after all finds the dialer idle.
    m_sim->sendLateReplies();
    // The late status is a good one, which a calibrating dialer would follow with "[C]". The
    // command list below still holds only "[1]", so the cancelled calibration was not taken up
    // again.
    QTRY_COMPARE(bytesSeen(answers), QByteArray("[\x01]", 3));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!m_rem->isCallibrated());
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[1]" }));
}

void tst_ReturnElectrodeMonitoringController::repliesSplitAcrossReadsGiveTheSameResult_data()
{
    QTest::addColumn<bool>("calibration");
    // Sizes of the pieces a reply is written in; an empty list leaves it whole. A six-byte version
    // reply is cut into 3 + 3 by { 3 } and into 5 + 1 by { 5, 1 }.
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<QByteArray>("strayTail");
    for (bool calibration : { false, true }) {
        const QString what = calibration ? "status and maximum" : "version";
        QTest::newRow(qPrintable(what + " in one write")) << calibration << QList<int>() << QByteArray();
        QTest::newRow(qPrintable(what + " in 3-byte pieces")) << calibration << QList<int>({ 3 }) << QByteArray();
        QTest::newRow(qPrintable(what + " in 2-byte pieces")) << calibration << QList<int>({ 2 }) << QByteArray();
        QTest::newRow(qPrintable(what + " in 1-byte pieces")) << calibration << QList<int>({ 1 }) << QByteArray();
        QTest::newRow(qPrintable(what + ", last byte apart")) << calibration << QList<int>({ 5, 1 }) << QByteArray();
        QTest::newRow(qPrintable(what + ", first byte apart")) << calibration << QList<int>({ 1, 5 }) << QByteArray();
        // "3]" is the end of a step's "[3]" without its opening bracket. The dialer has to skip it
        // and find the real reply behind it.
        QTest::newRow(qPrintable(what + " behind the tail of a move's reply"))
            << calibration << QList<int>({ 1 }) << QByteArray("3]");
    }
}

void tst_ReturnElectrodeMonitoringController::repliesSplitAcrossReadsGiveTheSameResult()
{
    QFETCH(bool, calibration);
    QFETCH(QList<int>, pieces);
    QFETCH(QByteArray, strayTail);
    // An old value unlike the 2.25 to come, so that the check at the end cannot pass on a version
    // stored by an earlier row.
    QSettings().setValue("IO_AVR_Version", 7.5f);
    m_sim->setMaximumResistance(487.6f);
    m_sim->setFirmwareVersion(2.25f);
    m_sim->setReplyPieces(pieces);
    const char first = calibration ? '1' : ':';
    if (!strayTail.isEmpty()) {
        // The answer waits until the stray bytes are on their way before it.
        m_sim->setFailure(Sim::AnswerLate, first);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("dropped|no reply start"));
    }
    QSignalSpy finished(m_rem.get(), SIGNAL(calibrationFinished(int)));
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    if (calibration)
        m_rem->calibratePot();
    else
        m_rem->sendGetVersionCommand();
    if (!strayTail.isEmpty()) {
        // The dialer must already be waiting for its answer when the stray bytes arrive. Once the
        // answer is held, the tail is written first and the answer after it.
        QTRY_COMPARE(m_sim->lateReplyCount(), 1);
        m_sim->reply(strayTail);
        m_sim->sendLateReplies();
    }

    if (calibration) {
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 487);
        QVERIFY(m_rem->isCallibrated());
        QCOMPARE(m_sim->commands(), QByteArrayList({ "[1]", "[C]" }));
        // The dialer forwards the stray bytes too, although it does not use them: 2 + 3 + 6 bytes
        // in the last row, 3 + 6 in the others.
        QTRY_COMPARE(bytesSeen(answers), strayTail + QByteArray("[\x01]", 3) + floatReply(487.6f));
    } else {
        QTRY_COMPARE(bytesSeen(answers), strayTail + floatReply(2.25f));
        QCOMPARE(QSettings().value("IO_AVR_Version").toFloat(), 2.25f);
        QVERIFY(!replyTimer()->isActive());
    }
    QCOMPARE(finished.count(), calibration ? 1 : 0);
}

void tst_ReturnElectrodeMonitoringController::dialingSendsOneCommandAndTakesTheTargetAsReached_data()
{
    // A row starts from a settled position and expects at most one command. "[6]" and "[3]" are
    // steps down and up, "[5]" and "[;]" the runs to zero and to the maximum. Ohms are cut to
    // whole numbers first: 499.9 becomes 499, which leaves no difference from 499, and 0.5 becomes
    // 0, one step below 1.
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("request");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("endStop");
    QTest::newRow("zero from 1 ohm is a step") << 1.0f << 0.0f << QByteArray("[6]") << false;
    QTest::newRow("zero from 2 ohms runs to the end stop") << 2.0f << 0.0f << QByteArray("[5]") << true;
    QTest::newRow("fraction of the same ohm sends nothing") << 499.0f << 499.9f << QByteArray() << false;
    // No calibration runs in these rows, yet 500 counts as the maximum. From 480 the run to the
    // end stop is chosen, while from 499 the last ohm is a single step.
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
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    // The dialer logs this when it finds no difference, so the message stands in for a command
    // that is not sent.
    if (sent.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, "m_currentResistance - resistance = 0");
    m_rem->dialResistance(request);
    // Only a run to an end stop is announced, and from within the call; a single step emits
    // neither signal.
    QCOMPARE(started.count(), endStop ? 1 : 0);
    if (!sent.isEmpty()) {
        // The simulated microcontroller echoes every move.
        QTRY_COMPARE(bytesSeen(answers), sent);
        QCOMPARE(m_sim->received(), sent);
        // The dialer takes the target as reached: the same request again sends nothing.
        QTest::ignoreMessage(QtDebugMsg, "m_currentResistance - resistance = 0");
        m_rem->dialResistance(request);
    }
    // received() was not cleared after the first request, so it must hold that one command and
    // then "[:]". A command sent by the repeated request would stand between them.
    proveTheDialerMovedOn(sent);
    QCOMPARE(finished.count(), endStop ? 1 : 0);
}

void tst_ReturnElectrodeMonitoringController::endStopRunEndsWithTheFirstByteOfItsReply()
{
    dialAndSettle(100.0f);
    m_sim->setFailure(Sim::AnswerLate, '5');
    // Sends the three bytes of "[5]" one by one, so that the run's end can be told apart from the
    // arrival of the whole reply.
    m_sim->setReplyPieces({ 1 });
    QSignalSpy finished(m_rem.get(), SIGNAL(dialingFinished()));
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    m_rem->dialResistance(0.0f);
    // The wiper is at the end stop, the reply not yet sent: the run goes on.
    QTRY_COMPARE(m_sim->potentiometerPosition(), 0);
    QCOMPARE(m_sim->commands(), QByteArrayList({ "[5]" }));
    QCOMPARE(finished.count(), 0);
    QVERIFY(replyTimer()->isActive());

    m_sim->sendLateReplies();
    // The count is checked again once all three bytes are in, because the later two must not be
    // taken for the end of another run.
    QTRY_COMPARE(finished.count(), 1);
    // The rest of the reply, read later, finishes nothing more.
    QTRY_COMPARE(bytesSeen(answers), QByteArray("[5]"));
    QCOMPARE(finished.count(), 1);
}

void tst_ReturnElectrodeMonitoringController::requestThatIsNoNumberIsRefused_data()
{
    QTest::addColumn<float>("request");
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity();
    // Finite, but above 2147483647, so it does not fit the whole ohms the dialer counts in. A
    // check for NaN and infinity alone would let it through.
    QTest::newRow("beyond int") << 5.0e9f;
}

void tst_ReturnElectrodeMonitoringController::requestThatIsNoNumberIsRefused()
{
    QFETCH(float, request);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing to dial"));
    m_rem->dialResistance(request);
    // The marker must be the only thing received: the refused request sent nothing, and the dialer
    // still answers to the next one.
    proveTheDialerMovedOn(QByteArray());
}

void tst_ReturnElectrodeMonitoringController::versionReplyIsStoredBeforeOtherListenersSeeIt()
{
    // With the key gone, a listener called before the version was stored would read an invalid
    // QVariant, and the wait below would not end.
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
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<float>("stored");
    QTest::addColumn<int>("messageType");
    QTest::addColumn<QString>("message");
    // The outcomes fall into two groups. A reply that came but cannot be used replaces the old 7.5
    // with 0, while no reply in time leaves 7.5 in place, even if a good one follows later.
    QTest::newRow("reply cut short stores 0")
        << Sim::AnswerTruncated << 1.5f << QByteArray("[") << 0.0f << int(QtDebugMsg) << "too short";
    QTest::newRow("NaN is refused, 0 stored")
        << Sim::AnswerWrongly << 1.5f << floatReply(std::numeric_limits<float>::quiet_NaN()) << 0.0f
        << int(QtWarningMsg) << "nan";
    QTest::newRow("infinity is refused, 0 stored")
        << Sim::NoFailure << std::numeric_limits<float>::infinity()
        << floatReply(std::numeric_limits<float>::infinity()) << 0.0f << int(QtWarningMsg) << "inf";
    QTest::newRow("no reply keeps the old version")
        << Sim::StaySilent << 1.5f << QByteArray() << 7.5f << int(QtDebugMsg) << "get version timeout";
    QTest::newRow("late reply keeps the old version")
        << Sim::AnswerLate << 1.5f << floatReply(1.5f) << 7.5f << int(QtDebugMsg) << "get version timeout";
}

void tst_ReturnElectrodeMonitoringController::badOrMissingVersionReply()
{
    QFETCH(Sim::Failure, failure);
    QFETCH(float, version);
    QFETCH(QByteArray, wire);
    QFETCH(float, stored);
    QFETCH(int, messageType);
    QFETCH(QString, message);
    // Neither 0 nor one of the versions sent, so the final check can tell a kept value from a
    // stored 0 or an accepted reply.
    QSettings().setValue("IO_AVR_Version", 7.5f);
    m_sim->setFailure(failure, ':');
    m_sim->setFirmwareVersion(version);
    // A reply cut short counts among the time-outs: the dialer goes on waiting for the missing
    // bytes and judges it too short only when the timer runs out.
    const bool timesOut = failure == Sim::StaySilent || failure == Sim::AnswerLate || failure == Sim::AnswerTruncated;
    QTest::ignoreMessage(QtMsgType(messageType), QRegularExpression(message));
    QSignalSpy answers(m_rem.get(), SIGNAL(ioAvrDataReceived(QByteArray)));
    QSignalSpy timedOut(replyTimer(), SIGNAL(timeout()));
    m_rem->sendGetVersionCommand();
    // The command has to reach the simulator before the timer is forced below; otherwise the
    // time-out could come before the reply whose handling is under test.
    QTRY_COMPARE(m_sim->commands(), QByteArrayList({ "[:]" }));
    QTRY_COMPARE(bytesSeen(answers), failure == Sim::AnswerLate ? QByteArray() : wire);
    if (timesOut) {
        // What had to come before the time-out has come: let it run out now.
        replyTimer()->start(0);
        QTRY_COMPARE(timedOut.count(), 1);
    }
    if (failure == Sim::AnswerLate) {
        // Sent only after the time-out has fired. The dialer still forwards the bytes, but 7.5
        // must remain stored although the reply holds a valid 1.5.
        m_sim->sendLateReplies();
        QTRY_COMPARE(bytesSeen(answers), wire);
    }
    QCOMPARE(QSettings().value("IO_AVR_Version").toFloat(), stored);
}

// Supplies main() with a QCoreApplication, whose event loop the timers and the line need. The
// class is declared in a source file, so its generated moc code has to be included below.
QTEST_GUILESS_MAIN(tst_ReturnElectrodeMonitoringController)
#include "tst_returnelectrodemonitoringcontroller.moc"
