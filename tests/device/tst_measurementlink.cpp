// The link to the measurement microcontroller: command bytes, acknowledgements,
// time-outs and resends, and the answer parser, against the simulated board on
// a real pseudo-terminal through the event loop.
#include "MeasurementRig.h"

#include "AvrTtyHandler.h"
#include "SharedDefaults.h"

#include <QSignalSpy>

using Mcu = SimulatedMeasurementMicrocontroller;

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
    void silentBoardGetsThreeResendsThenTxFailedOnceAndTheLinkStaysDown();
    void missingAnswerIsResentWhenTheAnswerTimeOutRunsOut();
    void refusalIsAnsweredWithAnImmediateResend_data();
    void refusalIsAnsweredWithAnImmediateResend();
    void refusalAfterTheStopIsAcknowledgedIsIgnoredUntilTheTimeOut();
    void badAnswersAreRefusedOrWaitedOutThenTheResendIsTaken_data();
    void badAnswersAreRefusedOrWaitedOutThenTheResendIsTaken();
    void splitGluedLateAndGarbledAnswersAreTakenExactlyOnce_data();
    void splitGluedLateAndGarbledAnswersAreTakenExactlyOnce();
    void versionAnswerFillsTheSettingsAndTheSignal_data();
    void versionAnswerFillsTheSettingsAndTheSignal();
    void versionAnswerShorterThanItsFieldsOrCutIsRefused_data();
    void versionAnswerShorterThanItsFieldsOrCutIsRefused();
    void receiveBufferStaysBoundedWhateverTheLineDelivers();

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
    case 'V': c->getFirmwareVersion(); break;
    case 'E': c->getCalStatus(); break;
    case 'H': c->getHardwareStatus(); break;
    case '9': c->sendGetCrestFactorCommand(); break;
    case '5': c->sendStopCommand(); break;
    case '8': c->sendSetLoadCommand(200.0f); break;
    default: QFAIL("no such request in this test");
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
    QTest::newRow("crest factor") << '9' << "5b39000000003f5d"
                                  << QByteArray(SIGNAL(crestFactorDataReceived(float))) << QVariantList { 1.5f };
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
    QCOMPARE(m_rig.mcu->hostVerdicts(), QByteArray("YYY"));
}

void tst_MeasurementLink::acknowledgementIsEitherYAfterAnyStrayBytes_data()
{
    QTest::addColumn<QByteArray>("acknowledgement");
    QTest::newRow("Y") << QByteArray("Y");
    QTest::newRow("y") << QByteArray("y");
    QTest::newRow("stray bytes, then Y") << QByteArray("\x07\xff]Y");
    QTest::newRow("stray bytes, then y") << QByteArray("[\x13y");
}

void tst_MeasurementLink::acknowledgementIsEitherYAfterAnyStrayBytes()
{
    QFETCH(QByteArray, acknowledgement);
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);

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
    m_rig.mcu->injectFailure(Mcu::StaySilent, -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    // The screens stop the test on txFailed(): the link is still idle during
    // the signal, so the stop goes out once before the link is down.
    auto c = connect(m_rig.controller, &MeasurementBoardController::txFailed, this,
                     [this] { m_rig.controller->stopTest(); });

    m_rig.controller->getHardwareStatus();
    m_rig.controller->getCalStatus();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 8000);
    disconnect(c);
    // One send and three resends of the same command; the one queued behind
    // it never went out; the stop of the slot.
    QTRY_COMPARE(m_rig.commandsHex(), repeated(4, "5b48000000004e5d") << "5b3500000000335d");
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
    QCOMPARE(m_rig.controller->queuedCommands().size(), 1);
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
    QCOMPARE(m_rig.fs->gpioValue(17), '0');

    // Down until reset: requests and tests are refused, input is dropped.
    m_rig.mcu->clearFailures();
    m_rig.controller->getHardwareStatus();
    m_rig.controller->getFirmwareVersion();
    QVERIFY(!m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest));
    QVERIFY(!m_rig.controller->reStartGraphTest());
    m_rig.line->send("Y" + m_rig.mcu->answerPacket('H'));
    QTest::qWait(1200);
    QCOMPARE(m_rig.mcu->commands().size(), 5);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(hardware.count(), 0);
    QCOMPARE(m_rig.controller->pendingInputBytes(), 0);

    m_rig.controller->reset();
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(hardware.count(), 1);
}

void tst_MeasurementLink::missingAnswerIsResentWhenTheAnswerTimeOutRunsOut()
{
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    m_rig.mcu->injectFailure(Mcu::AckOnly, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAnswer));
    // The answer has 2000 ms after the acknowledgement, not the 1000 ms of
    // the acknowledgement itself.
    QTest::qWait(1500);
    QCOMPARE(m_rig.mcu->commands().size(), 1);
    QTRY_COMPARE(hardware.count(), 1);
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
    // Well inside the acknowledgement time-out: the refusal itself resends.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 600);
    QCOMPARE(m_rig.mcu->commands().size(), 2);
    QCOMPARE(m_rig.mcu->commands().at(0), m_rig.mcu->commands().at(1));
}

void tst_MeasurementLink::refusalAfterTheStopIsAcknowledgedIsIgnoredUntilTheTimeOut()
{
    m_rig.mcu->injectFailure(Mcu::AckThenRefuse, 1, '5');
    m_rig.controller->sendStopCommand();
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAnswer));
    QTest::qWait(1500);
    QCOMPARE(m_rig.mcu->commands().size(), 1);
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QCOMPARE(m_rig.commandsHex(), repeated(2, "5b3500000000335d"));
}

void tst_MeasurementLink::badAnswersAreRefusedOrWaitedOutThenTheResendIsTaken_data()
{
    QTest::addColumn<QByteArray>("reply");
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
    QTest::newRow("bad checksum, then the good answer") << "Y" + badChecksum + good << QByteArray("NY") << 1;
    QTest::newRow("bad checksum alone") << "Y" + badChecksum << QByteArray("NY") << 2;
    QTest::newRow("answer to another command") << "Y" + otherCommand << QByteArray("NY") << 2;
    QTest::newRow("truncated answer") << "Y" + good.left(5) << QByteArray("Y") << 2;
    QTest::newRow("right length without the closing bracket") << "Y" + noEnd + good << QByteArray("Y") << 2;
    QTest::newRow("garbage only") << QByteArray("Y\x01\x02\x03 zz") << QByteArray("Y") << 2;
}

void tst_MeasurementLink::badAnswersAreRefusedOrWaitedOutThenTheResendIsTaken()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, verdicts);
    QFETCH(int, sends);
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    if (verdicts.startsWith('N'))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing answer"));

    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    m_rig.line->send(reply);
    QTRY_COMPARE_WITH_TIMEOUT(hardware.count(), 1, 4000);
    QCOMPARE(hardware.at(0).at(0).value<char>(), 'K');
    QCOMPARE(m_rig.mcu->commands().size(), sends);
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), verdicts);
    QTest::qWait(50);
    QCOMPARE(hardware.count(), 1);
}

void tst_MeasurementLink::splitGluedLateAndGarbledAnswersAreTakenExactlyOnce_data()
{
    QTest::addColumn<char>("id");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QByteArray>("signal");
    const QByteArray version(SIGNAL(versionDataReceived(float, QString, QString)));
    const QByteArray hardware(SIGNAL(hardwareStatusDataReceived(char)));
    QTest::newRow("version split in three") << 'V' << int(Mcu::SplitAnswer) << version;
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
    QSignalSpy chunks(m_rig.backend->avrTty(), SIGNAL(MeasurementAvrDataReceived(QByteArray)));
    m_rig.mcu->injectFailure(Mcu::Failure(failure), 1, id);
    request(id);
    QTRY_COMPARE(spy.count(), 1);
    if (failure == Mcu::SplitAnswer)
        QVERIFY2(chunks.count() >= 3, "the answer did not arrive in pieces");
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_rig.mcu->commands().size(), 1);
    QCOMPARE(m_rig.mcu->hostVerdicts(), QByteArray("Y"));
}

void tst_MeasurementLink::versionAnswerFillsTheSettingsAndTheSignal_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<float>("version");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("ctSerial");
    QTest::addColumn<QByteArray>("moduleName");

    // 23 bytes: float version, 9 bytes of serial number, 6 of CT serial number.
    QTest::newRow("fixed form") << QByteArray::fromHex("00002040") + QByteArray("AB123456\0CT987\0", 15) << 2.5f
                                << "AB123456"
                                << "CT987" << QByteArray("Zelvo Ost-Varne AB123456");
    QTest::newRow("fixed form, short texts") << QByteArray::fromHex("0000803f") + QByteArray("S1\0\0\0\0\0\0\0C\0\0\0\0\0", 15)
                                             << 1.0f << "S1"
                                             << "C" << QByteArray("Zelvo Ost-Varne S1");
    // The module's name keeps printable characters only: a line end would end
    // the module command early and start another.
    QTest::newRow("fixed form, control bytes in the serial number")
        << QByteArray::fromHex("00002040") + QByteArray("AB\r\nC\x01" "DE\0CT987\0", 15) << 2.5f << "AB\r\nC\x01" "DE"
        << "CT987" << QByteArray("Zelvo Ost-Varne ABCDE");
    // Any other length: the version as text, the serial number in at most nine
    // bytes, no CT serial number.
    QTest::newRow("text form, 17 bytes") << QByteArray("3.10SN000042\0", 13) << 3.1f << "SN000042"
                                         << "XXXXX" << QByteArray("Zelvo Ost-Varne SN000042");
    QTest::newRow("text form, version not a number") << QByteArray("v3.xSN000042\0", 13) << 0.0f << "SN000042"
                                                     << "XXXXX" << QByteArray("Zelvo Ost-Varne SN000042");
    QTest::newRow("text form, serial number cut short") << QByteArray("2.00AB") << 2.0f << "AB"
                                                        << "XXXXX" << QByteArray("Zelvo Ost-Varne AB");
    QTest::newRow("text form, nothing after the version") << QByteArray("4.25") << 4.25f << ""
                                                          << "XXXXX" << QByteArray("Zelvo Ost-Varne ");
}

void tst_MeasurementLink::versionAnswerFillsTheSettingsAndTheSignal()
{
    QFETCH(QByteArray, payload);
    QFETCH(float, version);
    QFETCH(QString, serial);
    QFETCH(QString, ctSerial);
    QFETCH(QByteArray, moduleName);
    QSignalSpy spy(m_rig.controller, SIGNAL(versionDataReceived(float, QString, QString)));
    m_rig.bluetooth->clearCommands();
    m_rig.mcu->setAnswerPayload('V', payload);
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(spy.count(), 1);
    m_rig.mcu->clearAnswerPayload('V');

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

void tst_MeasurementLink::versionAnswerShorterThanItsFieldsOrCutIsRefused_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("warning");
    QTest::newRow("4 bytes") << QByteArray() << "shorter than its fields";
    QTest::newRow("7 bytes") << QByteArray("2.1") << "shorter than its fields";
    // A "]" inside the float or the serial number ends the packet there.
    QTest::newRow("] in the version float") << QByteArray::fromHex("5d002040") + QByteArray("AB123456\0CT987\0", 15)
                                            << "refusing answer";
    QTest::newRow("] in the serial number") << QByteArray::fromHex("00002040") + QByteArray("AB]23456\0CT987\0", 15)
                                            << "refusing answer";
}

void tst_MeasurementLink::versionAnswerShorterThanItsFieldsOrCutIsRefused()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, warning);
    QSignalSpy spy(m_rig.controller, SIGNAL(versionDataReceived(float, QString, QString)));
    QSettings().setValue(Key_Measurement_Serial_Number, QByteArray("KEPT-001"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    if (warning != "refusing answer")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing answer"));
    m_rig.mcu->setVersion(2.5f, "AB123456", "CT987");
    m_rig.mcu->setAnswerPayload('V', payload);
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("N"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(QSettings().value(Key_Measurement_Serial_Number).toByteArray(), QByteArray("KEPT-001"));

    // The time-out resend gets a sound answer.
    m_rig.mcu->clearAnswerPayload('V');
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 4000);
    QCOMPARE(spy.at(0).at(1).toString(), QString("AB123456"));
    QCOMPARE(m_rig.mcu->hostVerdicts(), QByteArray("NY"));
}

void tst_MeasurementLink::receiveBufferStaysBoundedWhateverTheLineDelivers()
{
    const QByteArray flood(6000, 'q');
    QSignalSpy hardware(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    QSignalSpy version(m_rig.controller, SIGNAL(versionDataReceived(float, QString, QString)));
    int delivered = 0;
    QMetaObject::Connection counter = connect(m_rig.backend->avrTty(), &AvrTtyHandler::MeasurementAvrDataReceived,
                                              this, [&delivered](const QByteArray &bytes) { delivered += bytes.size(); });

    // Idle: nothing is kept.
    m_rig.line->send(flood);
    QTRY_COMPARE(delivered, flood.size());
    QCOMPARE(m_rig.controller->pendingInputBytes(), 0);

    // A fixed-length answer that starts and never closes: the window is
    // decided, the rest is not kept, the time-out resends.
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'H');
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 1);
    delivered = 0;
    m_rig.line->send("Y[H" + flood);
    QTRY_COMPARE(delivered, flood.size() + 3);
    QVERIFY2(m_rig.controller->pendingInputBytes() <= 8, "the receive buffer grew with the flood");
    QTRY_COMPARE_WITH_TIMEOUT(hardware.count(), 1, 4000);
    QCOMPARE(m_rig.mcu->commands().size(), 2);

    // A version answer that never ends is refused once it is longer than any
    // version answer can be.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing answer"));
    m_rig.mcu->injectFailure(Mcu::StaySilent, 1, 'V');
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(m_rig.mcu->commands().size(), 3);
    delivered = 0;
    m_rig.line->send("Y[V" + flood);
    QTRY_COMPARE(delivered, flood.size() + 3);
    QTRY_COMPARE(m_rig.mcu->hostVerdicts(), QByteArray("YN"));
    QVERIFY2(m_rig.controller->pendingInputBytes() <= 64, "the receive buffer grew with the flood");
    QTRY_COMPARE_WITH_TIMEOUT(version.count(), 1, 4000);
    disconnect(counter);
}

QTEST_GUILESS_MAIN(tst_MeasurementLink)
#include "tst_measurementlink.moc"
