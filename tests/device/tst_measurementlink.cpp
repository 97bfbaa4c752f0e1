// The link to the measurement microcontroller: command bytes, acknowledgements,
// time-outs and resends, and the answer parser, against the simulated board on
// a real pseudo-terminal through the event loop. The time-outs are long unless
// a test shortens the one it needs to get past; one test keeps the
// instrument's own.
#include "MeasurementRig.h"

#include "AvrTtyHandler.h"
#include "MeasurementLink.h"
#include "SharedDefaults.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <cstring>

using Mcu = SimulatedMeasurementMicrocontroller;
using Rig = MeasurementRig;

static float floatOfBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// An answer packet as the board frames it: "[", id, payload, checksum, "]".
static QByteArray answerOf(char id, const QByteArray &payload)
{
    QByteArray packet = "[" + QByteArray(1, id) + payload + QByteArray(1, '\0') + "]";
    packet[packet.size() - 2] = Mcu::xorOf(packet);
    return packet;
}

static QStringList repeated(int times, const QString &text)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << text;
    return list;
}

class tst_MeasurementLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestsGoOutAsExactBytesAndTheirAnswersAreEmitted_data();
    void requestsGoOutAsExactBytesAndTheirAnswersAreEmitted();
    void commandsWaitInOrderBehindTheOneInFlight();
    void acknowledgementIsEitherYAfterAnyStrayBytes_data();
    void acknowledgementIsEitherYAfterAnyStrayBytes();
    void instrumentWaitsOneSecondForTheAcknowledgementAndTwoForTheAnswer_data();
    void instrumentWaitsOneSecondForTheAcknowledgementAndTwoForTheAnswer();
    void silentBoardGetsThreeResendsThenTxFailedOnceAndTheLinkStaysDown();
    void missingAnswerIsResentWhenTheAnswerTimeOutRunsOut();
    void refusalIsAnsweredWithAnImmediateResend_data();
    void refusalIsAnsweredWithAnImmediateResend();
    void refusalAfterTheStopIsAcknowledgedIsIgnoredUntilTheTimeOut();
    void badAnswersAreRefusedOrWaitedOutThenTheResendIsTaken_data();
    void badAnswersAreRefusedOrWaitedOutThenTheResendIsTaken();
    void replyInABurstThatDoesNotFrameIsNotTakenAtAll_data();
    void replyInABurstThatDoesNotFrameIsNotTakenAtAll();
    void replyInABurstArrivingAsItsTimeOutRunsOutIsTaken_data();
    void replyInABurstArrivingAsItsTimeOutRunsOutIsTaken();
    void splitGluedLateAndGarbledAnswersAreTakenExactlyOnce_data();
    void splitGluedLateAndGarbledAnswersAreTakenExactlyOnce();
    void versionAnswerFillsTheSettingsAndTheSignal_data();
    void versionAnswerFillsTheSettingsAndTheSignal();
    void versionAnswerShorterThanItsFieldsIsRefused_data();
    void versionAnswerShorterThanItsFieldsIsRefused();
    void versionAnswerThatChecksNowhereIsRefusedOnceAllItsBytesAreIn();
    void receiveBufferStaysBoundedWhateverTheLineDelivers();
    void packetArrivingWhileAConfirmationIsAwaitedIsReadWhole_data();
    void packetArrivingWhileAConfirmationIsAwaitedIsReadWhole();
    void packetCutByAResendIsNoReplyToIt_data();
    void packetCutByAResendIsNoReplyToIt();
    void packetCutByAStopIsReadWholeWhenItsRestComes_data();
    void packetCutByAStopIsReadWholeWhenItsRestComes();
    void packetStartWhoseRestNeverComesCostsOneResend_data();
    void packetStartWhoseRestNeverComesCostsOneResend();
    void lateAnswerOfATimedOutSendIsUsedOnlyInItsOwnPhase_data();
    void lateAnswerOfATimedOutSendIsUsedOnlyInItsOwnPhase();
    void lostAnswerIsGivenUpOnceTheBoardHasBeenSilent_data();
    void lostAnswerIsGivenUpOnceTheBoardHasBeenSilent();
    void secondYIsTakenWithinTheAnswerTimeAndOnlyOnce_data();
    void secondYIsTakenWithinTheAnswerTimeAndOnlyOnce();

private:
    void request(char id);
    MeasurementRig m_rig;
};

void tst_MeasurementLink::initTestCase()
{
    m_rig.start();
}

void tst_MeasurementLink::init()
{
    m_rig.prepare();
}

void tst_MeasurementLink::cleanup()
{
    m_rig.finish();
}

void tst_MeasurementLink::request(char id)
{
    MeasurementBoardController *c = m_rig.controller;
    switch (id) {
    case 'V':
        c->getFirmwareVersion();
        break;
    case 'E':
        c->getCalStatus();
        break;
    case 'H':
        c->getHardwareStatus();
        break;
    case '9':
        c->sendGetCrestFactorCommand();
        break;
    case '5':
        c->sendStopCommand();
        break;
    case '8':
        c->sendSetLoadCommand(200.0f);
        break;
    default:
        QFAIL("no such request in this test");
    }
}

void tst_MeasurementLink::requestsGoOutAsExactBytesAndTheirAnswersAreEmitted_data()
{
    QTest::addColumn<char>("id");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");

    QTest::newRow("firmware version") << 'V' << "5b5600000000505d"
                                      << QByteArray(SIGNAL(versionDataReceived(float, QString, QString)))
                                      << QVariantList { 2.5f, QString("AB123456"), QString("CT987") };
    QTest::newRow("calibration status") << 'E' << "5b4500000000435d"
                                        << QByteArray(SIGNAL(eepromStatusDataReceived(char)))
                                        << QVariantList { QVariant::fromValue(char(2)) };
    QTest::newRow("hardware status") << 'H' << "5b48000000004e5d"
                                     << QByteArray(SIGNAL(hardwareStatusDataReceived(char)))
                                     << QVariantList { QVariant::fromValue(char('D')) };
    QTest::newRow("crest factor") << '9' << "5b39000000003f5d" << QByteArray(SIGNAL(crestFactorDataReceived(float)))
                                  << QVariantList { 1.5f };
}

void tst_MeasurementLink::requestsGoOutAsExactBytesAndTheirAnswersAreEmitted()
{
    QFETCH(char, id);
    QFETCH(QString, bytes);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);

    m_rig.mcu->setVersion(2.5f, "AB123456", "CT987");
    m_rig.mcu->setEepromStatus(2);
    m_rig.mcu->setHardwareStatus('D');
    m_rig.mcu->setCrestFactor(1.5f);
    QSignalSpy spy(m_rig.controller, signal.constData());

    request(id);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(m_rig.commandsHex(), QStringList { bytes });
    QCOMPARE(spy.at(0), arguments);
    // The host takes the answer with "Y"; nothing else went to the board.
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("Y"));
    QCOMPARE(m_rig.mcu->received(), QByteArray::fromHex(bytes.toLatin1()) + "Y");
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QCOMPARE(m_rig.controller->queuedCommands().size(), 0);
}

void tst_MeasurementLink::commandsWaitInOrderBehindTheOneInFlight()
{
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    QSignalSpy version(m_rig.controller, SIGNAL(versionDataReceived(float, QString, QString)));
    QSignalSpy cal(m_rig.controller, SIGNAL(eepromStatusDataReceived(char)));
    m_rig.controller->getFirmwareVersion();
    m_rig.controller->getCalStatus();
    m_rig.controller->getHardwareStatus();
    // Only the first is on the line; the others wait for its answer.
    QCOMPARE(m_rig.controller->queuedCommands().size(), 3);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAck));

    QTRY_COMPARE(hardware.count(), 1);
    QCOMPARE(version.count(), 1);
    QCOMPARE(cal.count(), 1);
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray("VEH"));
    // The last "Y" is written just before the answer is emitted.
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("YYY"));
}

void tst_MeasurementLink::acknowledgementIsEitherYAfterAnyStrayBytes_data()
{
    QTest::addColumn<QByteArray>("before"); // a burst of its own, before the acknowledgement's
    QTest::addColumn<QByteArray>("acknowledgement");
    QTest::newRow("Y") << QByteArray() << QByteArray("Y");
    QTest::newRow("y") << QByteArray() << QByteArray("y");
    QTest::newRow("stray bytes, then Y") << QByteArray("\x07\xff]") << QByteArray("Y");
    // A "[" followed by no answer's id: where it ends cannot be known, and
    // none of the bytes of its burst is an acknowledgement.
    QTest::newRow("packet of no answer's kind, then y") << QByteArray("[\x13YNYN\x15]") << QByteArray("y");
}

void tst_MeasurementLink::acknowledgementIsEitherYAfterAnyStrayBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, acknowledgement);
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);

    if (!before.isEmpty()) {
        // The line falls quiet before the board's acknowledgement; what it
        // read until then acknowledged nothing.
        m_rig.sendBurst(before);
        QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAck));
    }
    m_rig.line->send(acknowledgement);
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAnswer));
    m_rig.line->send(m_rig.mcu->answerPacket('H'));
    QTRY_COMPARE(hardware.count(), 1);
    QCOMPARE(hardware.at(0).at(0).value<char>(), 'K');
    QCOMPARE(m_rig.mcu->commands().size(), 1);
}

void tst_MeasurementLink::silentBoardGetsThreeResendsThenTxFailedOnceAndTheLinkStaysDown()
{
    QSignalSpy failed(m_rig.controller, SIGNAL(txFailed()));
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Short, Rig::Long));
    m_rig.mcu->injectFailure(Mcu::StaySilent, -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    // The screens stop the test on txFailed(): the link is still idle during
    // the signal, so the stop goes out once before the link is down.
    auto c = connect(m_rig.controller, &MeasurementBoardController::txFailed, this,
                     [this] { m_rig.controller->stopTest(); });

    m_rig.controller->getHardwareStatus();
    m_rig.controller->getCalStatus();
    QTRY_COMPARE(failed.count(), 1);
    disconnect(c);
    // One send and three resends of the same command; the one queued behind
    // it never went out; the stop of the slot.
    QTRY_COMPARE(m_rig.commandsHex(), repeated(4, "5b48000000004e5d") << "5b3500000000335d");
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
    QCOMPARE(m_rig.controller->queuedCommands().size(), 0);
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
    QCOMPARE(m_rig.fs->gpioValue(17), '0');

    // Down until reset: requests and tests are refused, input is dropped.
    m_rig.mcu->clearFailures();
    m_rig.controller->getHardwareStatus();
    m_rig.controller->getFirmwareVersion();
    QVERIFY(!m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QVERIFY(!m_rig.controller->reStartGraphTest());
    m_rig.sendBurst("Y" + m_rig.mcu->answerPacket('H'));
    QCOMPARE(hardware.count(), 0);
    // Past the time-out of the stop that went out last: nothing is resent,
    // and the answer the sends still owed was not taken with "Y".
    Rig::runPast(5 * Rig::Short);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
    QCOMPARE(m_rig.mcu->hostVerdicts(), QByteArray());

    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, Rig::Long));
    m_rig.controller->reset();
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(hardware.count(), 1);
    // The line keeps its order: any resend while the link was down would
    // have reached the board before this request.
    QCOMPARE(m_rig.commandsHex(),
             repeated(4, "5b48000000004e5d") << "5b3500000000335d"
                                             << "5b48000000004e5d");
}

void tst_MeasurementLink::instrumentWaitsOneSecondForTheAcknowledgementAndTwoForTheAnswer_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("atLeastMs");
    // Coarse timers may run out up to 5 % early.
    QTest::newRow("no acknowledgement") << int(Mcu::StaySilent) << 950;
    QTest::newRow("acknowledged, no answer") << int(Mcu::AckOnly) << 1900;
}

void tst_MeasurementLink::instrumentWaitsOneSecondForTheAcknowledgementAndTwoForTheAnswer()
{
    QFETCH(int, failure);
    QFETCH(int, atLeastMs);
    QCOMPARE(m_rig.instrumentTimeouts.acknowledgementMs, 1000);
    QCOMPARE(m_rig.instrumentTimeouts.answerMs, 2000);
    m_rig.controller->setTimeouts(m_rig.instrumentTimeouts);

    QElapsedTimer clock;
    QVector<qint64> sentAt;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    auto c = connect(m_rig.mcu, &Mcu::commandReceived, &scope, [&] { sentAt << clock.elapsed(); });
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    m_rig.mcu->injectFailure(Mcu::Failure(failure), 1, 'H');
    clock.start();
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(hardware.count(), 1);
    disconnect(c);
    // Only a lower bound: a loaded machine may resend later, never sooner.
    QCOMPARE(sentAt.size(), 2);
    QVERIFY2(sentAt.at(1) >= atLeastMs, qPrintable(QString::number(sentAt.at(1))));
}

void tst_MeasurementLink::missingAnswerIsResentWhenTheAnswerTimeOutRunsOut()
{
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));

    // The acknowledgement starts the answer's own wait: long past the
    // acknowledgement's time-out nothing is resent, and the answer is taken.
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Short, Rig::Long));
    m_rig.mcu->injectFailure(Mcu::AckOnly, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAnswer));
    Rig::runPast(5 * Rig::Short);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAnswer));
    m_rig.line->send(m_rig.mcu->answerPacket('H'));
    QTRY_COMPARE(hardware.count(), 1);
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("Y"));
    QCOMPARE(m_rig.commandsHex(), repeated(1, "5b48000000004e5d"));

    // The answer's wait running out resends the command.
    m_rig.mcu->clearLog();
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, Rig::Short));
    m_rig.mcu->injectFailure(Mcu::AckOnly, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(hardware.count(), 2);
    QCOMPARE(m_rig.commandsHex(), repeated(2, "5b48000000004e5d"));
}

void tst_MeasurementLink::refusalIsAnsweredWithAnImmediateResend_data()
{
    QTest::addColumn<char>("id");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("command refused") << 'H' << int(Mcu::Refuse) << QByteArray(SIGNAL(hardwareStatusDataReceived(char)));
    QTest::newRow("load acknowledged, then refused") << '8' << int(Mcu::AckThenRefuse) << QByteArray(SIGNAL(loadSet()));
}

void tst_MeasurementLink::refusalIsAnsweredWithAnImmediateResend()
{
    QFETCH(char, id);
    QFETCH(int, failure);
    QFETCH(QByteArray, signal);
    QSignalSpy done(m_rig.controller, signal.constData());
    m_rig.mcu->injectFailure(Mcu::Failure(failure), 1, id);
    request(id);
    // The time-outs are far away: the refusal itself resends.
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(m_rig.mcu->commands().size(), 2);
    QCOMPARE(m_rig.mcu->commands().at(0), m_rig.mcu->commands().at(1));
}

void tst_MeasurementLink::refusalAfterTheStopIsAcknowledgedIsIgnoredUntilTheTimeOut()
{
    // The board writes "Y" and "N" in one burst: the "Y" starts the answer's
    // wait, and the "N" read after it in the same burst is dropped.
    const int answerMs = 3 * Rig::Short;
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, answerMs));
    QElapsedTimer clock;
    QVector<qint64> sentAt;
    // Ends this connection before the locals it writes: the sender outlives the case.
    QObject scope;
    connect(m_rig.mcu, &Mcu::commandReceived, &scope, [&] { sentAt << clock.elapsed(); });
    m_rig.mcu->injectFailure(Mcu::AckThenRefuse, 1, '5');
    clock.start();
    m_rig.controller->sendStopCommand();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    // The answer's time-out resent it once; a refusal taken would have resent
    // it at once. Only a lower bound: a loaded machine resends later, never
    // sooner, and a coarse timer may run out up to 5 % early.
    QCOMPARE(m_rig.commandsHex(), repeated(2, "5b3500000000335d"));
    QCOMPARE(sentAt.size(), 2);
    QVERIFY2(sentAt.at(1) - sentAt.at(0) >= answerMs * 95 / 100,
             qPrintable(QString::number(sentAt.at(1) - sentAt.at(0))));
}

void tst_MeasurementLink::badAnswersAreRefusedOrWaitedOutThenTheResendIsTaken_data()
{
    QTest::addColumn<QByteArrayList>("bursts"); // the first is the acknowledgement
    QTest::addColumn<QByteArray>("verdicts");
    QTest::addColumn<int>("sends");

    const QByteArray good = Mcu::command('H', QByteArray("K\0\0\0", 4));
    QByteArray badChecksum = good;
    badChecksum[6] = char(badChecksum.at(6) ^ 0x40);
    const QByteArray otherCommand = Mcu::command('E', QByteArray("\0\0\0\0", 4));
    QByteArray noEnd = good;
    noEnd[7] = 'Q';

    // A refused answer leaves the command in flight: a good one that follows
    // within the answer time is taken without a resend.
    QTest::newRow("bad checksum, then the good answer")
        << QByteArrayList { "Y", badChecksum, good } << QByteArray("NY") << 1;
    QTest::newRow("bad checksum alone") << QByteArrayList { "Y", badChecksum } << QByteArray("NY") << 2;
    QTest::newRow("answer to another command") << QByteArrayList { "Y", otherCommand } << QByteArray("NY") << 2;
    // Cut at its own length, not at the awaited answer's: the good answer
    // behind it in its burst is not swallowed.
    QTest::newRow("longer answer of another kind, then the good answer")
        << QByteArrayList { "Y", answerOf('6', QByteArray(12, '\0')) + good } << QByteArray("NY") << 1;
    QTest::newRow("truncated answer") << QByteArrayList { "Y", good.left(5) } << QByteArray("Y") << 2;
    QTest::newRow("right length without the closing bracket, then the good answer")
        << QByteArrayList { "Y", noEnd, good } << QByteArray("Y") << 1;
    QTest::newRow("garbage only") << QByteArrayList { "Y", "[\x01\x02\x03 zz" } << QByteArray("Y") << 2;
    // A burst that does not frame is not taken at all, a good answer in it
    // neither; starting like the answer awaited, it is refused.
    QTest::newRow("right length without the closing bracket, the good answer in its burst")
        << QByteArrayList { "Y", noEnd + good } << QByteArray("NY") << 2;
    QTest::newRow("bad checksum, the good answer in its burst")
        << QByteArrayList { "Y", badChecksum + good } << QByteArray("NY") << 2;
    // Refused for the stray byte behind it, the good answer is sent again.
    QTest::newRow("the good answer and a stray byte, then the good answer again")
        << QByteArrayList { "Y", good + "\x88", good } << QByteArray("NY") << 1;
}

void tst_MeasurementLink::badAnswersAreRefusedOrWaitedOutThenTheResendIsTaken()
{
    QFETCH(QByteArrayList, bursts);
    QFETCH(QByteArray, verdicts);
    QFETCH(int, sends);
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    if (verdicts.startsWith('N'))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing answer"));

    // The board's part is played by hand, each burst read before the next is
    // written. The acknowledgement must not be raced by its time-out; a row
    // that needs the resend gets past the answer's wait soon after its last
    // burst.
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, sends == 1 ? Rig::Long : 3 * Rig::Short));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    for (const QByteArray &burst : bursts)
        m_rig.sendBurst(burst);
    QTRY_COMPARE(hardware.count(), 1);
    QCOMPARE(hardware.at(0).at(0).value<char>(), 'K');
    QCOMPARE(m_rig.mcu->commands().size(), sends);
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), verdicts);
    QCOMPARE(hardware.count(), 1);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
}

void tst_MeasurementLink::replyInABurstThatDoesNotFrameIsNotTakenAtAll_data()
{
    QTest::addColumn<char>("id");
    QTest::addColumn<QByteArray>("burst");
    QTest::addColumn<QByteArray>("signal");

    const QByteArray hardware(SIGNAL(hardwareStatusDataReceived(char)));
    // Status "D": the board's own answer says "K".
    const QByteArray good = Mcu::command('H', QByteArray("D\0\0\0", 4));
    QByteArray badChecksum = good;
    badChecksum[6] = char(badChecksum.at(6) ^ 0x40);
    QByteArray noEnd = good;
    noEnd[7] = 'Q';

    // The acknowledgement in the burst of a damaged answer is no
    // acknowledgement, nor is the good answer in it an answer.
    QTest::newRow("Y, then an answer with a bad checksum") << 'H' << "Y" + badChecksum << hardware;
    QTest::newRow("Y, then a truncated answer") << 'H' << "Y" + good.left(5) << hardware;
    QTest::newRow("Y, then garbage") << 'H' << QByteArray("Y[\x01\x02\x03 zz") << hardware;
    QTest::newRow("Y, then the answer without its closing bracket, then a good one")
        << 'H' << "Y" + noEnd + good << hardware;
    QTest::newRow("Y and a good answer, then stray bytes") << 'H' << "Y" + good + "\x07\xff" << hardware;
    QTest::newRow("stray bytes, then Y and a good answer") << 'H' << "\x07\xff]Y" + good << hardware;
    // 7 bytes that check: no version answer is that short.
    QByteArray shortVersion = answerOf('V', "2.1");
    QTest::newRow("Y, then a version answer shorter than its fields")
        << 'V' << "Y" + shortVersion << QByteArray(SIGNAL(versionDataReceived(float, QString, QString)));
    QTest::newRow("set-load confirmed, then garbage") << '8' << QByteArray("YY\x13") << QByteArray(SIGNAL(loadSet()));
}

void tst_MeasurementLink::replyInABurstThatDoesNotFrameIsNotTakenAtAll()
{
    QFETCH(char, id);
    QFETCH(QByteArray, burst);
    QFETCH(QByteArray, signal);
    QSignalSpy done(m_rig.controller, signal.constData());
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    m_rig.mcu->setVersion(2.5f, "AB123456", "CT987");

    // The board's part is played by hand for the first send: the burst is
    // written the moment the board has the command. Nothing of it is taken,
    // so only the acknowledgement's time-out resends, and the board answers
    // the resend itself.
    m_rig.controller->setTimeouts(Rig::timeouts(3 * Rig::Short, Rig::Long));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, id);
    // Ends this connection before the locals it reads: the sender outlives the case.
    QObject scope;
    connect(m_rig.mcu, &Mcu::commandReceived, &scope, [&] {
        if (m_rig.mcu->commands().size() == 1)
            m_rig.line->send(burst);
    });
    request(id);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(m_rig.mcu->commands().size(), 2);
    if (id == 'H')
        QCOMPARE(hardware.at(0).at(0).value<char>(), 'K');
    if (id == 'V')
        QCOMPARE(done.at(0).at(1).toString(), QString("AB123456"));
    // No verdict on the burst: no answer was awaited while the
    // acknowledgement was.
    const QByteArray verdicts = id == '8' ? QByteArray() : QByteArray("Y");
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), verdicts);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
}

void tst_MeasurementLink::replyInABurstArrivingAsItsTimeOutRunsOutIsTaken_data()
{
    QTest::addColumn<char>("command");
    QTest::addColumn<bool>("acknowledged"); // by hand, before the wait that runs out
    QTest::newRow("acknowledgement") << 'H' << false;
    QTest::newRow("answer packet") << 'H' << true;
    QTest::newRow("load confirmation") << '8' << true;
}

void tst_MeasurementLink::replyInABurstArrivingAsItsTimeOutRunsOutIsTaken()
{
    QFETCH(char, command);
    QFETCH(bool, acknowledged);
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    QSignalSpy loadSet(m_rig.controller, SIGNAL(loadSet()));
    const int waitMs = 3 * Rig::Short;
    m_rig.controller->setTimeouts(acknowledged ? Rig::timeouts(Rig::Long, waitMs) : Rig::timeouts(waitMs, Rig::Long));

    // The board's part is played by hand: a burst of "Y" bytes, one every few
    // milliseconds, from well before the wait can run out (a coarse timer may
    // run out 5 % early) until well after it must have; an answer packet
    // closes it when one is awaited. The wait runs out while the burst is
    // arriving, and acts only once it has been read: it holds the reply, so
    // nothing is resent. (The "Y" bytes after the first are replies where
    // none is awaited, and dropped.)
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, command);
    QElapsedTimer clock;
    clock.start();
    request(command);
    if (acknowledged) {
        QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
        clock.start();
        m_rig.sendBurst("Y");
    }
    bool closed = false;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    connect(&pace, &QTimer::timeout, &pace, [&] {
        if (clock.elapsed() < waitMs * 2 / 3)
            return;
        if (clock.elapsed() < waitMs * 4 / 3) {
            m_rig.line->send("Y");
            return;
        }
        if (command == 'H' && acknowledged)
            m_rig.line->send(m_rig.mcu->answerPacket('H'));
        pace.stop();
        closed = true;
    });
    pace.start(5);
    QTRY_VERIFY(closed);
    QTRY_VERIFY(m_rig.controller->lineQuiet());
    QCOMPARE(
        m_rig.controller->getComandState(),
        int(acknowledged ? MeasurementBoardController::CommsIdle : MeasurementBoardController::CommsWaitingForAnswer));
    QCOMPARE(m_rig.mcu->commands().size(), 1);
    QCOMPARE(hardware.count(), command == 'H' && acknowledged ? 1 : 0);
    QCOMPARE(loadSet.count(), command == '8' ? 1 : 0);
}

void tst_MeasurementLink::splitGluedLateAndGarbledAnswersAreTakenExactlyOnce_data()
{
    QTest::addColumn<char>("id");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QByteArray>("signal");
    const QByteArray version(SIGNAL(versionDataReceived(float, QString, QString)));
    const QByteArray hardware(SIGNAL(hardwareStatusDataReceived(char)));
    QTest::newRow("version split in three") << 'V' << int(Mcu::SplitAnswer) << version;
    QTest::newRow("version split after its closing bracket") << 'V' << int(Mcu::SplitAfterEnds) << version;
    QTest::newRow("version glued to a repeat") << 'V' << int(Mcu::GlueAnswers) << version;
    QTest::newRow("version after garbage") << 'V' << int(Mcu::Garbage) << version;
    QTest::newRow("version late") << 'V' << int(Mcu::AnswerLate) << version;
    QTest::newRow("status split in three") << 'H' << int(Mcu::SplitAnswer) << hardware;
    QTest::newRow("status glued to a repeat") << 'H' << int(Mcu::GlueAnswers) << hardware;
    QTest::newRow("status after garbage") << 'H' << int(Mcu::Garbage) << hardware;
}

void tst_MeasurementLink::splitGluedLateAndGarbledAnswersAreTakenExactlyOnce()
{
    QFETCH(char, id);
    QFETCH(int, failure);
    QFETCH(QByteArray, signal);
    QSignalSpy spy(m_rig.controller, signal.constData());
    m_rig.mcu->injectFailure(Mcu::Failure(failure), 1, id);
    request(id);
    QTRY_COMPARE(spy.count(), 1);
    // However the line delivered the pieces: taken once, never refused, not
    // asked again; a repeat after the answer belongs to no command.
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("Y"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_rig.mcu->commands().size(), 1);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
}

void tst_MeasurementLink::versionAnswerFillsTheSettingsAndTheSignal_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<float>("version");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("ctSerial");
    QTest::addColumn<QByteArray>("moduleName");
    QTest::addColumn<bool>("piecesEndingInBrackets");

    // 23 bytes: float version, 9 bytes of serial number, 6 of CT serial number.
    QTest::newRow("fixed form") << QByteArray::fromHex("00002040") + QByteArray("AB123456\0CT987\0", 15) << 2.5f
                                << "AB123456"
                                << "CT987" << QByteArray("Zelvo Ost-Varne AB123456") << false;
    QTest::newRow("fixed form, short texts")
        << QByteArray::fromHex("0000803f") + QByteArray("S1\0\0\0\0\0\0\0C\0\0\0\0\0", 15) << 1.0f << "S1"
        << "C" << QByteArray("Zelvo Ost-Varne S1") << false;
    // The module's name keeps printable characters only: a line end would end
    // the module command early and start another.
    QTest::newRow("fixed form, control bytes in the serial number") << QByteArray::fromHex("00002040")
            + QByteArray("AB\r\nC\x01"
                         "DE\0CT987\0",
                         15) << 2.5f
                                                                    << "AB\r\nC\x01"
                                                                       "DE"
                                                                    << "CT987" << QByteArray("Zelvo Ost-Varne ABCDE")
                                                                    << false;
    // Any other length: the version as text, the serial number in at most nine
    // bytes, no CT serial number.
    QTest::newRow("text form, 17 bytes") << QByteArray("3.10SN000042\0", 13) << 3.1f << "SN000042"
                                         << "XXXXX" << QByteArray("Zelvo Ost-Varne SN000042") << false;
    QTest::newRow("text form, version not a number") << QByteArray("v3.xSN000042\0", 13) << 0.0f << "SN000042"
                                                     << "XXXXX" << QByteArray("Zelvo Ost-Varne SN000042") << false;
    QTest::newRow("text form, serial number cut short") << QByteArray("2.00AB") << 2.0f << "AB"
                                                        << "XXXXX" << QByteArray("Zelvo Ost-Varne AB") << false;
    QTest::newRow("text form, nothing after the version") << QByteArray("4.25") << 4.25f << ""
                                                          << "XXXXX" << QByteArray("Zelvo Ost-Varne ") << false;

    // The byte "]" inside the answer: the packet cut at the first "]" does
    // not check, the one cut at a later "]" does. Each row also arrives in
    // pieces that end at every "]", as if the answer were complete there.
    // 0.5, "10000002", "12345": 5b56 0000003f 313030303030303200 313233343500 5d 5d
    const QByteArray fixed05 = QByteArray::fromHex("0000003f")
        + QByteArray("10000002\0"
                     "12345\0",
                     15);
    QTest::newRow("fixed form, checksum is ]") << fixed05 << 0.5f << "10000002"
                                               << "12345" << QByteArray("Zelvo Ost-Varne 10000002") << false;
    QTest::newRow("fixed form, checksum is ], in pieces") << fixed05 << 0.5f << "10000002"
                                                          << "12345" << QByteArray("Zelvo Ost-Varne 10000002") << true;
    // 5b56 5d002040 ...: the float 0x4020005d; checksum 0x48.
    QTest::newRow("fixed form, ] in the version float")
        << QByteArray::fromHex("5d002040") + QByteArray("AB123456\0CT987\0", 15) << floatOfBits(0x4020005d)
        << "AB123456"
        << "CT987" << QByteArray("Zelvo Ost-Varne AB123456") << true;
    QTest::newRow("fixed form, ] in the serial number")
        << QByteArray::fromHex("00002040") + QByteArray("AB]23456\0CT987\0", 15) << 2.5f << "AB]23456"
        << "CT987" << QByteArray("Zelvo Ost-Varne AB]23456") << true;
    QTest::newRow("fixed form, ] in the CT serial number")
        << QByteArray::fromHex("00002040") + QByteArray("AB123456\0C]987\0", 15) << 2.5f << "AB123456"
        << "C]987" << QByteArray("Zelvo Ost-Varne AB123456") << true;
    // 0x405d0000 = 3.453125 and a "]" in the serial: two inside, then checksum 0x06.
    QTest::newRow("fixed form, ] in the float and in the serial number")
        << QByteArray::fromHex("00005d40") + QByteArray("AB12]456\0CT987\0", 15) << 3.453125f << "AB12]456"
        << "CT987" << QByteArray("Zelvo Ost-Varne AB12]456") << true;
    // 0x3f5d0000 = 0.86328125, "1000000o", "12345": "]" at bytes 4, 21 and 22.
    QTest::newRow("fixed form, ] in the float and as the checksum") << QByteArray::fromHex("00005d3f")
            + QByteArray("1000000o\0"
                         "12345\0",
                         15) << 0.86328125f << "1000000o"
                                                                    << "12345" << QByteArray("Zelvo Ost-Varne 1000000o")
                                                                    << true;
    // 17 bytes "[V3.10SN000048" 00 5d 5d: read as the text form, not the fixed one.
    QTest::newRow("text form, checksum is ]") << QByteArray("3.10SN000048\0", 13) << 3.1f << "SN000048"
                                              << "XXXXX" << QByteArray("Zelvo Ost-Varne SN000048") << true;
    QTest::newRow("text form, ] in the serial number") << QByteArray("2.00S]000042\0", 13) << 2.0f << "S]000042"
                                                       << "XXXXX" << QByteArray("Zelvo Ost-Varne S]000042") << true;
}

void tst_MeasurementLink::versionAnswerFillsTheSettingsAndTheSignal()
{
    QFETCH(QByteArray, payload);
    QFETCH(float, version);
    QFETCH(QString, serial);
    QFETCH(QString, ctSerial);
    QFETCH(QByteArray, moduleName);
    QFETCH(bool, piecesEndingInBrackets);
    QSignalSpy spy(m_rig.controller, SIGNAL(versionDataReceived(float, QString, QString)));
    m_rig.bluetooth->clearCommands();
    m_rig.mcu->setAnswerPayload('V', payload);
    if (piecesEndingInBrackets)
        m_rig.mcu->injectFailure(Mcu::SplitAfterEnds, 1, 'V');
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(spy.count(), 1);
    m_rig.mcu->clearAnswerPayload('V');
    // Taken as it came: not refused, not asked again.
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("Y"));
    QCOMPARE(m_rig.mcu->commands().size(), 1);

    QCOMPARE(spy.at(0).at(0).toFloat(), version);
    QCOMPARE(spy.at(0).at(1).toString(), serial);
    QCOMPARE(spy.at(0).at(2).toString(), ctSerial);
    QSettings settings;
    QCOMPARE(settings.value(Key_Measurement_AVR_Version, Default_Measurement_AVR_Version).toFloat(), version);
    QCOMPARE(settings.value(Key_Measurement_Serial_Number, Default_Measurement_Serial_Number).toByteArray(),
             serial.toLatin1());
    QCOMPARE(settings.value(Key_Measurement_CT_Serial_Number, Default_Measurement_CT_Serial_Number).toByteArray(),
             ctSerial.toLatin1());
    // Renamed on every version answer.
    QTRY_COMPARE(m_rig.bluetooth->commands(), QList<QByteArray> { "SET BT NAME " + moduleName });
    QCOMPARE(m_rig.bluetooth->name(), moduleName);
}

void tst_MeasurementLink::versionAnswerShorterThanItsFieldsIsRefused_data()
{
    QTest::addColumn<QByteArray>("payload");
    // Packets that check but end before the version text does.
    QTest::newRow("4 bytes") << QByteArray();
    QTest::newRow("7 bytes") << QByteArray("2.1");
}

void tst_MeasurementLink::versionAnswerShorterThanItsFieldsIsRefused()
{
    QFETCH(QByteArray, payload);
    QSignalSpy spy(m_rig.controller, SIGNAL(versionDataReceived(float, QString, QString)));
    QSettings().setValue(Key_Measurement_Serial_Number, QByteArray("KEPT-001"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("shorter than its fields"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing answer"));
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, 3 * Rig::Short));
    m_rig.mcu->setVersion(2.5f, "AB123456", "CT987");
    bool serialKeptAtRefusal = false;
    // Ends this connection before the locals it writes: the sender outlives the case.
    QObject scope;
    connect(m_rig.mcu, &Mcu::hostVerdictReceived, &scope, [&](char verdict) {
        if (verdict == 'N')
            serialKeptAtRefusal = QSettings().value(Key_Measurement_Serial_Number).toByteArray() == "KEPT-001";
    });
    // The board's part is played by hand for the first send, the short
    // answer in a burst of its own after the acknowledgement; the board
    // answers the resend soundly.
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'V');
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    m_rig.sendBurst("Y");
    m_rig.sendBurst(answerOf('V', payload));
    QTRY_COMPARE(spy.count(), 1);
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("NY"));
    QVERIFY(serialKeptAtRefusal);
    QCOMPARE(spy.at(0).at(1).toString(), QString("AB123456"));
    QCOMPARE(m_rig.mcu->commands().size(), 2);
}

void tst_MeasurementLink::versionAnswerThatChecksNowhereIsRefusedOnceAllItsBytesAreIn()
{
    // A fixed-form answer with a wrong checksum, in pieces of one burst that
    // end at its "]" bytes: no cut checks, and nothing of it is read, let
    // alone refused, before its last byte is in.
    QSignalSpy spy(m_rig.controller, SIGNAL(versionDataReceived(float, QString, QString)));
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, 3 * Rig::Short));
    m_rig.mcu->setVersion(0.86328125f, "1000000o", "12345");
    QByteArray bad = m_rig.mcu->answerPacket('V');
    QCOMPARE(bad.toHex(), QByteArray("5b5600005d3f313030303030306f003132333435005d5d"));
    bad[21] = 'Q';
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing answer \"" + bad.toHex() + "\""));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'V');
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    m_rig.sendBurst("Y");
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAnswer));
    QVector<int> pendingBetween;
    m_rig.sendBurst({ bad.left(5), bad.mid(5) }, [&](int) { pendingBetween << m_rig.controller->pendingInputBytes(); });
    QCOMPARE(pendingBetween, QVector<int> { 5 });
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), 0.86328125f);
    QCOMPARE(spy.at(0).at(1).toString(), QString("1000000o"));
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("NY"));
    QCOMPARE(m_rig.mcu->commands().size(), 2);
}

void tst_MeasurementLink::receiveBufferStaysBoundedWhateverTheLineDelivers()
{
    const QByteArray flood(6000, 'q');
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    QSignalSpy version(m_rig.controller, SIGNAL(versionDataReceived(float, QString, QString)));
    // The most the controller kept of a burst after any read from the line.
    int most = 0;
    // Ends this connection before the locals it writes: the sender outlives the case.
    QObject scope;
    connect(m_rig.backend->avrTty(), &AvrTtyHandler::MeasurementAvrDataReceived, &scope,
            [&] { most = qMax(most, m_rig.controller->pendingInputBytes()); });

    // Idle: no board writes this much at once, and it is not kept.
    m_rig.sendBurst(flood);
    QVERIFY2(most <= MeasurementLink::MaxBurstSize, qPrintable(QString::number(most)));

    // A fixed-length answer that starts and never closes: it is dropped, not
    // refused, and the answer's time-out resends.
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, 3 * Rig::Short));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    most = 0;
    m_rig.sendBurst("Y");
    m_rig.sendBurst("[H" + flood);
    QVERIFY2(most <= MeasurementLink::MaxBurstSize, qPrintable(QString::number(most)));
    QTRY_COMPARE(hardware.count(), 1);
    QCOMPARE(m_rig.mcu->commands().size(), 2);
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("Y"));

    // So is a version answer that goes on past any board's burst.
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'V');
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 3);
    most = 0;
    m_rig.sendBurst("Y");
    m_rig.sendBurst("[V" + flood);
    QVERIFY2(most <= MeasurementLink::MaxBurstSize, qPrintable(QString::number(most)));
    QTRY_COMPARE(version.count(), 1);
    QCOMPARE(m_rig.mcu->commands().size(), 4);
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("YY"));
}

void tst_MeasurementLink::packetArrivingWhileAConfirmationIsAwaitedIsReadWhole_data()
{
    QTest::addColumn<char>("command");
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<int>("splitAt"); // 0: in one piece

    // Readings whose floats and checksum hold "Y" (0x59) and "N" (0x4E):
    // "[6YNYN..." has "Y" at byte 2 and "N" at byte 3.
    const QByteArray rms = answerOf('6', "YNYNNYNYYYNN");
    const QByteArray peak = answerOf('A', "NYNYYNYNNNYYYYNN");
    QTest::newRow("acknowledgement awaited") << 'H' << rms << 0;
    QTest::newRow("acknowledgement awaited, split before a Y") << 'H' << rms << 2;
    QTest::newRow("acknowledgement awaited, split before an N") << 'H' << rms << 3;
    QTest::newRow("acknowledgement awaited, peak answer") << 'H' << peak << 0;
    QTest::newRow("second Y of a stop awaited") << '5' << rms << 0;
    QTest::newRow("second Y of a stop awaited, split before a Y") << '5' << rms << 2;
    QTest::newRow("load confirmation awaited") << '8' << peak << 0;
    QTest::newRow("load confirmation awaited, split before an N") << '8' << rms << 3;
    // The id is no answer's (damaged on the line, say): where the packet ends
    // cannot be known, and none of the bytes of its burst is read for what it
    // says.
    const QByteArray unknown = answerOf('\x13', "YNYNNYNYYYNN");
    const QByteArray unknownShort = answerOf('\x13', "YNYN");
    QTest::newRow("acknowledgement awaited, no answer's id") << 'H' << unknown << 0;
    QTest::newRow("acknowledgement awaited, no answer's id, split before a Y") << 'H' << unknown << 2;
    QTest::newRow("acknowledgement awaited, no answer's id, 8 bytes") << 'H' << unknownShort << 0;
    QTest::newRow("second Y of a stop awaited, no answer's id, split before an N") << '5' << unknown << 3;
    QTest::newRow("load confirmation awaited, no answer's id") << '8' << unknown << 0;
    QTest::newRow("load confirmation awaited, no answer's id, a command's id")
        << '8' << answerOf('8', "YNYNNYNYYYNN") << 2;
}

void tst_MeasurementLink::packetArrivingWhileAConfirmationIsAwaitedIsReadWhole()
{
    QFETCH(char, command);
    QFETCH(QByteArray, packet);
    QFETCH(int, splitAt);
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    QSignalSpy loadSet(m_rig.controller, SIGNAL(loadSet()));

    // The board's part is played by hand.
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, command);
    request(command);
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    if (command != 'H') {
        m_rig.line->send("Y");
        QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAnswer));
    }
    const int awaiting = m_rig.controller->getComandState();

    // The pieces of one burst: a read that ends before a "Y" or an "N" of the
    // packet does not make it a reply, nor is anything read before the
    // burst has ended.
    const QList<QByteArray> pieces
        = splitAt > 0 ? QList<QByteArray> { packet.left(splitAt), packet.mid(splitAt) } : QList<QByteArray> { packet };
    QVector<int> statesBetween;
    m_rig.sendBurst(pieces, [&](int) { statesBetween << m_rig.controller->getComandState(); });
    QCOMPARE(statesBetween, QVector<int>(pieces.size() - 1, awaiting));
    // Taken whole and dropped: nothing acknowledged, confirmed or refused.
    QCOMPARE(m_rig.controller->getComandState(), awaiting);
    QCOMPARE(m_rig.mcu->commands().size(), 1);
    QCOMPARE(loadSet.count(), 0);
    QCOMPARE(hardware.count(), 0);

    // What was awaited is still taken when it comes.
    m_rig.line->send(command == 'H' ? "Y" + m_rig.mcu->answerPacket('H') : QByteArray("Y"));
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QCOMPARE(m_rig.mcu->commands().size(), 1);
    QCOMPARE(hardware.count(), command == 'H' ? 1 : 0);
    QCOMPARE(loadSet.count(), command == '8' ? 1 : 0);
    if (command == 'H')
        QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("Y"));
}

void tst_MeasurementLink::packetCutByAResendIsNoReplyToIt_data()
{
    QTest::addColumn<int>("cut");
    // An RMS answer whose floats hold "YY", owed to nothing, whose rest comes
    // only after the resend of a set-load command.
    QTest::newRow("cut after its first byte") << 1;
    QTest::newRow("cut after 3 bytes") << 3;
    QTest::newRow("cut after 15 bytes") << 15;
}

void tst_MeasurementLink::packetCutByAResendIsNoReplyToIt()
{
    QFETCH(int, cut);
    const QByteArray packet = answerOf('6', "ABYYCDEFGHIJ");
    QSignalSpy loadSet(m_rig.controller, SIGNAL(loadSet()));

    // The board's part is played by hand: silent for both sends, it
    // acknowledges the first and begins the packet, and the answer time-out
    // resends the command before the packet's rest comes. Start and rest are
    // bursts of their own, neither of them whole.
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, 3 * Rig::Short));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 2, '8');
    request('8');
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    m_rig.sendBurst("Y");
    m_rig.sendBurst(packet.left(cut));
    QTRY_COMPARE(m_rig.mcu->commands().size(), 2);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAck));

    m_rig.sendBurst(packet.mid(cut));
    // Dropped: the resend is neither acknowledged nor confirmed by it.
    QCOMPARE(loadSet.count(), 0);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAck));

    // The board's own replies to the resend confirm the load.
    m_rig.line->send("YY");
    QTRY_COMPARE(loadSet.count(), 1);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray("88"));
    // Nothing owed the packet: no verdict on it.
    QCOMPARE(m_rig.mcu->hostVerdicts(), QByteArray());
}

void tst_MeasurementLink::packetCutByAStopIsReadWholeWhenItsRestComes_data()
{
    QTest::addColumn<int>("cut");
    // The RMS answer to the request in flight, whose floats hold "YY", cut by
    // the stop.
    QTest::newRow("cut after its first byte") << 1;
    QTest::newRow("cut just before the YY") << 4;
    QTest::newRow("cut before its last byte") << 15;
}

void tst_MeasurementLink::packetCutByAStopIsReadWholeWhenItsRestComes()
{
    QFETCH(int, cut);
    const QByteArray packet = answerOf('6', "ABYYCDEFGHIJ");
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QSignalSpy loadSet(m_rig.controller, SIGNAL(loadSet()));

    // The board's part is played by hand: it acknowledges the request and
    // begins its answer, and the test is stopped before the answer's rest
    // comes in the same burst. A new load is asked for at once behind the
    // stop.
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, '6');
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, '5');
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, '8');
    m_rig.controller->sendGetRMSCommand();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    int pendingAtStop = -1;
    m_rig.sendBurst({ "Y" + packet.left(cut), packet.mid(cut) }, [&](int) {
        pendingAtStop = m_rig.controller->pendingInputBytes();
        m_rig.controller->stopTest();
        m_rig.controller->sendSetLoadCommand(200.0f);
    });
    // The stop did not cut the burst.
    QCOMPARE(pendingAtStop, cut + 1);
    QTRY_COMPARE(m_rig.mcu->commandIds(), QByteArray("65"));
    // Read whole: the stop is neither acknowledged nor confirmed by the
    // request's "Y" or the packet. The request's send owed the packet, so it
    // is taken with "Y", but not used.
    QCOMPARE(m_rig.controller->queuedCommands().size(), 2);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAck));
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("Y"));
    QCOMPARE(rms.count(), 0);

    // The board's own replies to the stop complete it; the load goes out and
    // is confirmed by its own replies only.
    m_rig.line->send("YY");
    QTRY_COMPARE(m_rig.mcu->commandIds(), QByteArray("658"));
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAck));
    QCOMPARE(loadSet.count(), 0);
    m_rig.line->send("YY");
    QTRY_COMPARE(loadSet.count(), 1);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray("658"));
    QCOMPARE(rms.count(), 0);
}

void tst_MeasurementLink::packetStartWhoseRestNeverComesCostsOneResend_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<char>("command");

    // It arrives just before the command goes out, and the board's replies
    // join its burst: no byte of it is taken, and the command is resent once.
    // (On a machine so loaded that the burst ends before the replies come,
    // it is dropped alone and the replies are taken.)
    QTest::newRow("a lone [, set-load") << QByteArray("[") << '8';
    QTest::newRow("start of an RMS answer, set-load") << QByteArray("[6AB") << '8';
    QTest::newRow("start of an RMS answer, status request") << QByteArray("[6AB") << 'H';
    QTest::newRow("start of a status answer, status request") << QByteArray("[HK") << 'H';
    QTest::newRow("[ and no answer's id, set-load") << QByteArray("[\x13") << '8';
}

void tst_MeasurementLink::packetStartWhoseRestNeverComesCostsOneResend()
{
    QFETCH(QByteArray, start);
    QFETCH(char, command);
    QSignalSpy failed(m_rig.controller, SIGNAL(txFailed()));
    QSignalSpy loadSet(m_rig.controller, SIGNAL(loadSet()));
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));

    // Only the first send waits a short time for its acknowledgement: once
    // the board has the resend, every wait is long, so that a late reply
    // costs at most one resend more.
    m_rig.controller->setTimeouts(Rig::timeouts(3 * Rig::Short, Rig::Long));
    QObject scope;
    auto c = connect(m_rig.mcu, &Mcu::commandReceived, &scope, [this] {
        if (m_rig.mcu->commands().size() == 2)
            m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, Rig::Long));
    });
    // The command goes out once the start has been handed to the controller,
    // while its burst is being collected.
    int pendingAtSend = -1;
    m_rig.sendBurst({ start, QByteArray() }, [&](int) {
        pendingAtSend = m_rig.controller->pendingInputBytes();
        request(command);
    });
    QCOMPARE(pendingAtSend, start.size());
    QTRY_COMPARE(loadSet.count() + hardware.count(), 1);
    disconnect(c);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QCOMPARE(failed.count(), 0);
    const int sent = m_rig.mcu->commands().size();
    QVERIFY2(sent <= 2, qPrintable(QString::number(sent)));
}

void tst_MeasurementLink::lateAnswerOfATimedOutSendIsUsedOnlyInItsOwnPhase_data()
{
    QTest::addColumn<bool>("loadSetBetween");
    QTest::newRow("same load") << false;
    QTest::newRow("another load set between") << true;
}

void tst_MeasurementLink::lateAnswerOfATimedOutSendIsUsedOnlyInItsOwnPhase()
{
    QFETCH(bool, loadSetBetween);
    QSignalSpy crest(m_rig.controller, SIGNAL(crestFactorDataReceived(float)));

    // The first send's answer is lost on its way; the resend's is taken.
    m_rig.mcu->setCrestFactor(1.5f);
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, Rig::Short));
    m_rig.mcu->injectFailure(Mcu::AckOnly, 1, '9');
    m_rig.controller->sendGetCrestFactorCommand();
    QTRY_COMPARE(crest.count(), 1);
    QCOMPARE(crest.at(0).at(0).toFloat(), 1.5f);
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray("99"));
    // The send that timed out still owes its answer.
    QCOMPARE(m_rig.controller->owedAnswers(), 1);
    if (loadSetBetween) {
        QSignalSpy loadSet(m_rig.controller, SIGNAL(loadSet()));
        m_rig.controller->sendSetLoadCommand(300.f);
        QTRY_COMPARE(loadSet.count(), 1);
    }

    // The next request; the board's part is played by hand.
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, Rig::Long));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, '9');
    m_rig.controller->sendGetCrestFactorCommand();
    QTRY_COMPARE(m_rig.mcu->commandIds().count('9'), 3);
    m_rig.line->send("Y");
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAnswer));
    const QByteArray verdicts = m_rig.mcu->hostVerdicts();
    // The earlier answer comes after all. It is the next answer of its kind,
    // taken with "Y" (it came whole).
    m_rig.mcu->setCrestFactor(7.f);
    m_rig.line->send(m_rig.mcu->answerPacket('9'));
    m_rig.mcu->setCrestFactor(2.5f);
    QTRY_COMPARE(m_rig.mcu->hostVerdicts().left(verdicts.size() + 1), verdicts + "Y");
    if (!loadSetBetween) {
        // Asked for in this phase: whichever request it answers, it measured
        // what this one asks for.
        QTRY_COMPARE(crest.count(), 2);
        QCOMPARE(crest.at(1).at(0).toFloat(), 7.f);
        QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
        QCOMPARE(m_rig.mcu->commandIds().count('9'), 3);
        // The answer this request's own send owes is dropped when it comes.
        m_rig.line->send(m_rig.mcu->answerPacket('9'));
        QTRY_COMPARE(m_rig.controller->owedAnswers(), 0);
        QCOMPARE(crest.count(), 2);
        return;
    }
    // Asked for before the load changed: dropped. It may have been this
    // request's own answer (had the earlier one been lost), so the request is
    // sent again at once, and its answer is taken.
    QTRY_COMPARE(crest.count(), 2);
    QCOMPARE(crest.at(1).at(0).toFloat(), 2.5f);
    QCOMPARE(m_rig.mcu->commandIds().count('9'), 4);
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
}

void tst_MeasurementLink::lostAnswerIsGivenUpOnceTheBoardHasBeenSilent_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("board silent for the owed-answer time") << true;
    QTest::newRow("next request at once") << false;
}

void tst_MeasurementLink::lostAnswerIsGivenUpOnceTheBoardHasBeenSilent()
{
    QFETCH(bool, silent);
    QSignalSpy crest(m_rig.controller, SIGNAL(crestFactorDataReceived(float)));
    m_rig.mcu->setCrestFactor(1.5f);
    m_rig.controller->setTimeouts(Rig::timeouts(Rig::Long, Rig::Short));
    m_rig.mcu->injectFailure(Mcu::AckOnly, 1, '9');
    m_rig.controller->sendGetCrestFactorCommand();
    QTRY_COMPARE(crest.count(), 1);
    QCOMPARE(m_rig.controller->owedAnswers(), 1);
    if (silent) {
        Rig::Timeouts shortSilence = Rig::timeouts(Rig::Long, Rig::Long);
        shortSilence.owedAnswerMs = 3 * Rig::Short;
        m_rig.controller->setTimeouts(shortSilence);
        QTRY_COMPARE(m_rig.controller->owedAnswers(), 0);
    }
    // From here on nothing is given up by the clock.
    Rig::Timeouts patient = Rig::timeouts(Rig::Long, Rig::Long);
    patient.owedAnswerMs = Rig::Long;
    m_rig.controller->setTimeouts(patient);

    // Asked for in the same phase, the answer is taken either way.
    m_rig.controller->sendGetCrestFactorCommand();
    QTRY_COMPARE(crest.count(), 2);
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray("999"));
    // Given up, the lost answer no longer counts; still owed, it stands for
    // the answer this request's send owes now.
    QCOMPARE(m_rig.controller->owedAnswers(), silent ? 0 : 1);
}

void tst_MeasurementLink::secondYIsTakenWithinTheAnswerTimeAndOnlyOnce_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<QByteArray>("commandIds");
    QTest::newRow("1.5 s after the first: within the answer time") << 1500 << QByteArray("5H");
    // The time-out resends the stop, which the board confirms at once; its
    // late "Y" comes once that is done.
    QTest::newRow("2.5 s after the first: after the answer time") << 2500 << QByteArray("55H");
}

void tst_MeasurementLink::secondYIsTakenWithinTheAnswerTimeAndOnlyOnce()
{
    QFETCH(int, lateMs);
    QFETCH(QByteArray, commandIds);
    m_rig.controller->setTimeouts(m_rig.instrumentTimeouts);
    m_rig.mcu->setLateDelay(lateMs);
    m_rig.mcu->injectFailure(Mcu::AckThenLateAnswer, 1, '5');
    m_rig.controller->sendStopCommand();
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.mcu->lateAnswersPending(), 0, 10000);

    // Whatever came late confirms nothing more: the next request goes out
    // once and is answered.
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(hardware.count(), 1);
    QCOMPARE(m_rig.mcu->commandIds(), commandIds);
}

QTEST_GUILESS_MAIN(tst_MeasurementLink)
#include "tst_measurementlink.moc"
