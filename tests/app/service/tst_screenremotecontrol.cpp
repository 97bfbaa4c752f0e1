// The remote command interpreter against a PC on a real pseudo-terminal (one
// write per command) and the simulated measurement microcontroller on the
// shared line. Replies and command bytes are worked out by hand.
#include "ServiceRig.h"

#include "RemoteLoadBank.h"
#include "ScreenDriver.h"
#include "ScreenRemoteControl.h"
#include "ScreenRemoteControlPrivate.h"
#include "TtyHandler.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>

namespace {

// "[", id, four data bytes, the XOR checksum, "]".
const QString HardwareStatusCommand = QStringLiteral("5b48000000004e5d");
const QString StopCommand = QStringLiteral("5b3500000000335d");
const QString SetLoad200 = QStringLiteral("5b3800004843355d");  // 200.0f
const QString SetLoad5 = QStringLiteral("5b380000a040de5d");    // 5.0f
const QString SetLoad5115 = QStringLiteral("5b3800d89f453c5d"); // 5115.0f

const QByteArray Identification = "ZELVO,OSTVARNE,XXX-XXXX,Ver0.00\n";

} // namespace

class tst_ScreenRemoteControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linesAreAnsweredOrRejectedWithTheirBoxText_data();
    void linesAreAnsweredOrRejectedWithTheirBoxText();
    void identificationCarriesTheStoredSerialAndVersion_data();
    void identificationCarriesTheStoredSerialAndVersion();
    void chunksMakeLinesAtCrAndAtTheEndOfAChunkOfSeveralBytes_data();
    void chunksMakeLinesAtCrAndAtTheEndOfAChunkOfSeveralBytes();
    void loadOnIsTakenOnlyWithinItsRange_data();
    void loadOnIsTakenOnlyWithinItsRange();
    void loadOnStartsTheTestAtTheLoadAndQueriesAnswerItsReadings();
    void loadOffMovesToTheLargestLoadAndStopsOnceASecondLater();
    void loadOnIsRefusedWhileTheLoadOrALoadOffIsActive_data();
    void loadOnIsRefusedWhileTheLoadOrALoadOffIsActive();
    void protectionSwitchesOffOnTheSecondReadingOverTheLimit();
    void withoutProtectionAReadingOverTheLimitIsOnlyMarked();
    void leavingWithTheLoadOnStillStopsTheTestAfterTheScreenIsGone_data();
    void leavingWithTheLoadOnStillStopsTheTestAfterTheScreenIsGone();
    void statusAnswerToNoRequestOfTheScreenStartsNothing();
    void failedBringUpStepShowsItsTextAndStopsThere_data();
    void failedBringUpStepShowsItsTextAndStopsThere();

private:
    void open();
    // Sends bytes in one write and waits for the box to show a text.
    QString sendLine(const QByteArray &bytes);
    // Sends the line and waits for its reply.
    void expectReply(const QByteArray &line, const QByteArray &reply);
    // The reply that came since the last clear is this, and nothing more: an
    // identification query follows, and any reply of the line would come
    // before the fence's.
    void expectFencedReply(const QByteArray &reply);
    QStringList commandsSince(int from) const;
    QLabel *label(const char *name) const { return m_screen->findChild<QLabel *>(QLatin1String(name)); }

    ServiceRig m_rig;
    std::unique_ptr<ScreenRemoteControl> m_screen;
    ScreenRemoteControlPrivate *d = nullptr;
};

void tst_ScreenRemoteControl::initTestCase()
{
    m_rig.start();
}

void tst_ScreenRemoteControl::init()
{
    m_rig.prepare();
    m_rig.mcu->setRms(100.f, 500.f, 50.f);
    m_rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
    RemoteLoadBank::setStopDelay(1000);
}

void tst_ScreenRemoteControl::cleanup()
{
    if (m_screen) {
        // A load-off still running would stop the next test's load.
        QPointer<RemoteLoadBank> bank = d->loadBank();
        m_screen.reset();
        QTRY_VERIFY_WITH_TIMEOUT(bank.isNull(), 10000);
    }
    d = nullptr;
    m_rig.finish();
    // A failed bring-up leaves the USB functions half loaded.
    if (!m_rig.usbPc->isPresent())
        m_rig.resetUsb();
}

void tst_ScreenRemoteControl::open()
{
    m_screen = std::make_unique<ScreenRemoteControl>(Canvas::instance());
    Canvas::instance()->addScreen(m_screen.get());
    d = m_screen->findChild<ScreenRemoteControlPrivate *>();
    QVERIFY(d);
    QVERIFY2(d->port() && m_rig.usbPc->isPresent(), "the USB serial port did not come up");
}

QString tst_ScreenRemoteControl::sendLine(const QByteArray &bytes)
{
    QLabel *box = label("lblLastCommand");
    box->clear();
    m_rig.usbPc->clearReceived();
    m_rig.usbPc->send(bytes);
    if (!QTest::qWaitFor([box] { return !box->text().isEmpty(); }, 10000))
        return QStringLiteral("(the box stayed empty)");
    return box->text();
}

void tst_ScreenRemoteControl::expectReply(const QByteArray &line, const QByteArray &reply)
{
    m_rig.usbPc->clearReceived();
    m_rig.usbPc->send(line);
    QTRY_COMPARE(m_rig.usbPc->received(), reply);
}

void tst_ScreenRemoteControl::expectFencedReply(const QByteArray &reply)
{
    m_rig.usbPc->send("*IDN?");
    QTRY_COMPARE(m_rig.usbPc->received(), reply + Identification);
}

QStringList tst_ScreenRemoteControl::commandsSince(int from) const
{
    return m_rig.commandsHex().mid(from);
}

void tst_ScreenRemoteControl::linesAreAnsweredOrRejectedWithTheirBoxText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("box");

    // Right after opening, before any reading.
    QTest::newRow("identification") << QByteArray("*IDN?") << Identification << "*IDN?";
    QTest::newRow("identification, lower case") << QByteArray("*idn?") << Identification << "*IDN?";
    QTest::newRow("self-test") << QByteArray("*TST?") << QByteArray("0\n") << "*TST?";
    QTest::newRow("status") << QByteArray("STAT?") << QByteArray("8\n") << "STAT?";
    QTest::newRow("status, long spelling") << QByteArray("status?") << QByteArray("8\n") << "STATUS?";
    QTest::newRow("status byte") << QByteArray("*STB?") << QByteArray("8\n") << "*STB?";
    QTest::newRow("peak current without a load") << QByteArray("*IPK?") << QByteArray("0.0000\n") << "*IPK?";
    QTest::newRow("RMS current") << QByteArray("*IRMS?") << QByteArray("0.0000\n") << "*IRMS?";
    QTest::newRow("crest factor without RMS voltage") << QByteArray("*CFACT?") << QByteArray("0.0000\n") << "*CFACT?";
    QTest::newRow("peak voltage") << QByteArray("*VPK?") << QByteArray("0.0000\n") << "*VPK?";
    QTest::newRow("RMS voltage") << QByteArray("*vrms?") << QByteArray("0.0000\n") << "*VRMS?";
    QTest::newRow("empty parts dropped") << QByteArray("::*TST") << QByteArray("0\n") << "::*TST";
    QTest::newRow("protection on") << QByteArray("conf:rfm:prot:on") << QByteArray() << "CONF:RFM:PROT:ON";
    QTest::newRow("line of 256 characters")
        << QByteArray("*TST" + QByteArray(252, 'x')) << QByteArray("0\n") << QString("*TST" + QString(252, 'X'));

    QTest::newRow("unknown keyword") << QByteArray("*ABC?") << QByteArray() << "Invalid Command: *ABC?";
    QTest::newRow("empty line") << QByteArray("\r") << QByteArray() << "Invalid Command: ";
    QTest::newRow("only colons") << QByteArray("::") << QByteArray() << "Invalid Command: ::";
    QTest::newRow("configuration without RFM")
        << QByteArray("CONF:XYZ:LOAD:OFF") << QByteArray() << "Invalid Command: CONF:XYZ:LOAD:OFF";
    QTest::newRow("configuration alone") << QByteArray("CONF") << QByteArray() << "Invalid Command: CONF";
    QTest::newRow("load without its word")
        << QByteArray("CONF:RFM:LOAD") << QByteArray() << "Invalid Command: CONF:RFM:LOAD";
    QTest::newRow("protection with another word")
        << QByteArray("CONF:RFM:PROT:MAYBE") << QByteArray() << "Invalid Command: CONF:RFM:PROT:MAYBE";
    QTest::newRow("NUL after a keyword") << QByteArray("*TST\0?", 6) << QByteArray()
                                         << QString::fromLatin1("Invalid Command: *TST\0?", 23);
    QTest::newRow("byte above 127 after a keyword")
        << QByteArray("*IDN\xE9") << QByteArray() << QString::fromLatin1("Invalid Command: *IDN\xE9");
    QTest::newRow("line of 257 characters") << QByteArray("*TST" + QByteArray(253, 'x')) << QByteArray()
                                            << QString("Invalid Command: *TST" + QString(252, 'x'));
}

void tst_ScreenRemoteControl::linesAreAnsweredOrRejectedWithTheirBoxText()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    QFETCH(QString, box);

    open();
    QCOMPARE(sendLine(line), box);
    expectFencedReply(reply);
}

void tst_ScreenRemoteControl::identificationCarriesTheStoredSerialAndVersion_data()
{
    QTest::addColumn<QVariant>("serial");
    QTest::addColumn<QVariant>("version");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << Identification;
    QTest::newRow("as the start-up screen stores them")
        << QVariant(QByteArray("AB1-2345")) << QVariant(8.04f) << QByteArray("ZELVO,OSTVARNE,AB1-2345,Ver8.04\n");
    QTest::newRow("serial number holding a marker")
        << QVariant(QByteArray("%2-%1")) << QVariant(8.0f) << QByteArray("ZELVO,OSTVARNE,%2-%1,Ver8.00\n");
}

void tst_ScreenRemoteControl::identificationCarriesTheStoredSerialAndVersion()
{
    QFETCH(QVariant, serial);
    QFETCH(QVariant, version);
    QFETCH(QByteArray, reply);

    QSettings settings;
    if (serial.isValid())
        settings.setValue("Measurement_Serial_Number", serial);
    if (version.isValid())
        settings.setValue("Display_Version", version);
    open();
    expectReply("*IDN?", reply);
}

void tst_ScreenRemoteControl::chunksMakeLinesAtCrAndAtTheEndOfAChunkOfSeveralBytes_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("box");

    using Chunks = QList<QByteArray>;
    QTest::newRow("one byte at a time, then CR") << Chunks { "*", "T", "S", "T", "\r" } << QByteArray("0\n") << "*TST";
    QTest::newRow("one write without CR") << Chunks { "*TST" } << QByteArray("0\n") << "*TST";
    QTest::newRow("one write with CR: an empty line follows")
        << Chunks { "*TST\r" } << QByteArray("0\n") << "Invalid Command: ";
    QTest::newRow("CR and LF as two chunks: LF starts the next line")
        << Chunks { "*TST", "\r", "\n", "*TST" } << QByteArray("0\n") << "Invalid Command: \n*TST";
    QTest::newRow("command split into two writes") << Chunks { "*T", "ST" } << QByteArray() << "Invalid Command: ST";
    QTest::newRow("two lines in one write")
        << Chunks { "*TST\r*IDN?" } << QByteArray("0\n" + Identification) << "*IDN?";
}

void tst_ScreenRemoteControl::chunksMakeLinesAtCrAndAtTheEndOfAChunkOfSeveralBytes()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QByteArray, reply);
    QFETCH(QString, box);

    open();
    QSignalSpy reads(d->port(), SIGNAL(readyRead()));
    label("lblLastCommand")->clear();
    for (int i = 0; i < chunks.size(); ++i) {
        m_rig.usbPc->send(chunks.at(i));
        // The next chunk only once the program has read this one on its own.
        QTRY_COMPARE(reads.count(), i + 1);
    }
    QCOMPARE(label("lblLastCommand")->text(), box);
    expectFencedReply(reply);
}

void tst_ScreenRemoteControl::loadOnIsTakenOnlyWithinItsRange_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("load");
    QTest::addColumn<QString>("setLoad");

    QTest::newRow("4 ohms") << QByteArray("CONF:RFM:LOAD:INT 4") << 0 << QString();
    QTest::newRow("5 ohms") << QByteArray("CONF:RFM:LOAD:INT 5") << 5 << SetLoad5;
    QTest::newRow("5115 ohms") << QByteArray("conf:rfm:load:int 5115") << 5115 << SetLoad5115;
    QTest::newRow("5116 ohms") << QByteArray("CONF:RFM:LOAD:INT 5116") << 0 << QString();
    QTest::newRow("9999 ohms") << QByteArray("CONF:RFM:LOAD:INT 9999") << 0 << QString();
    QTest::newRow("blanks around the number") << QByteArray("CONF:RFM:LOAD:INT   200  ") << 200 << SetLoad200;
    QTest::newRow("no blank") << QByteArray("CONF:RFM:LOAD:INT200") << 0 << QString();
    QTest::newRow("a third piece") << QByteArray("CONF:RFM:LOAD:INT 200 300") << 0 << QString();
    QTest::newRow("not a number") << QByteArray("CONF:RFM:LOAD:INT 2OO") << 0 << QString();
}

void tst_ScreenRemoteControl::loadOnIsTakenOnlyWithinItsRange()
{
    QFETCH(QByteArray, line);
    QFETCH(int, load);
    QFETCH(QString, setLoad);

    open();
    const bool accepted = load != 0;
    const QString upper = QString::fromLatin1(line.toUpper());
    QCOMPARE(sendLine(line), accepted ? upper : QStringLiteral("Invalid Command: ") + QString::fromLatin1(line));
    expectFencedReply(QByteArray());
    QCOMPARE(d->load(), load);
    QSettings settings;
    if (!accepted) {
        QCOMPARE(d->statusWord(), 8);
        QVERIFY(!settings.contains("CurrentContPowerTest/StartLoad"));
        QVERIFY(m_rig.mcu->commands().isEmpty());
        return;
    }
    expectReply("STAT?", "10\n");
    QTRY_VERIFY(m_rig.commandsHex().contains(setLoad));
    QCOMPARE(m_rig.commandsHex().first(), HardwareStatusCommand);
    QCOMPARE(m_rig.commandsHex().at(1), setLoad);
    const QList<QPair<QString, int>> written { { "TestCode", 2 }, { "StartLoad", load }, { "StartDelay", 200 },
                                               { "EndLoad", 0 },  { "TestPoints", 0 },   { "OnTime", 10 },
                                               { "OffTime", 30 } };
    for (const auto &key : written)
        QCOMPARE(settings.value("CurrentContPowerTest/" + key.first).toInt(), key.second);
}

void tst_ScreenRemoteControl::loadOnStartsTheTestAtTheLoadAndQueriesAnswerItsReadings()
{
    open();
    QSignalSpy peaks(m_rig.controller, SIGNAL(peakDataReceived(float, float, float, float)));
    QCOMPARE(sendLine("CONF:RFM:LOAD:INT 200"), QStringLiteral("CONF:RFM:LOAD:INT 200"));
    QTRY_VERIFY_WITH_TIMEOUT(peaks.count() >= 1, 10000);
    // The relay of the cut test code is on, and no off period ends the test.
    QCOMPARE(m_rig.fs->gpioValue(142), '1');
    QCOMPARE(label("lblCurrent")->text(), QStringLiteral("Current: 500mA"));
    QCOMPARE(label("lblLimit")->text(), QStringLiteral("Limit: 1225mA"));

    expectReply("*VRMS?", "100.0000\n");
    expectReply("*IRMS?", "500.0000\n");
    expectReply("*VPK?", "420.0000\n");
    expectReply("*IPK?", "2.1000\n");
    expectReply("*CFACT?", "4.2000\n");
    expectReply("STAT?", "10\n");
    QCOMPARE(m_rig.commandsHex().mid(0, 2), QStringList({ HardwareStatusCommand, SetLoad200 }));
    QVERIFY(!m_rig.commandsHex().contains(StopCommand));
}

void tst_ScreenRemoteControl::loadOffMovesToTheLargestLoadAndStopsOnceASecondLater()
{
    open();
    QSignalSpy peaks(m_rig.controller, SIGNAL(peakDataReceived(float, float, float, float)));
    sendLine("CONF:RFM:LOAD:INT 200");
    QTRY_VERIFY_WITH_TIMEOUT(peaks.count() >= 1, 10000);

    const int from = m_rig.mcu->commands().size();
    QSignalSpy stops(m_rig.mcu, SIGNAL(commandReceived(QByteArray)));
    QElapsedTimer clock;
    clock.start();
    // Emptied at once (the query comes in the same write, before any reading
    // can); refilled by the readings at the largest load.
    QCOMPARE(sendLine("CONF:RFM:LOAD:OFF\r*IRM"), QStringLiteral("*IRM"));
    QTRY_COMPARE(m_rig.usbPc->received(), QByteArray("0.0000\n"));
    QCOMPARE(QSettings().value("CurrentContPowerTest/StartLoad").toInt(), 5115);
    QTRY_VERIFY_WITH_TIMEOUT(commandsSince(from).contains(StopCommand), 10000);
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    const QStringList after = commandsSince(from);
    QVERIFY(after.indexOf(HardwareStatusCommand) < after.indexOf(SetLoad5115));
    QVERIFY(after.indexOf(SetLoad5115) < after.indexOf(StopCommand));
    QCOMPARE(after.count(StopCommand), 1);
    expectReply("STAT?", "8\n");
    // Stopped: no request and no second stop follows.
    const int stopped = m_rig.mcu->commands().size();
    MeasurementRig::runPast(1500);
    QCOMPARE(commandsSince(stopped), QStringList());
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

void tst_ScreenRemoteControl::loadOnIsRefusedWhileTheLoadOrALoadOffIsActive_data()
{
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("load on") << QByteArray();
    QTest::newRow("within the second of a load-off") << QByteArray("CONF:RFM:LOAD:OFF");
    QTest::newRow("within the second of a reset") << QByteArray("*RST");
}

void tst_ScreenRemoteControl::loadOnIsRefusedWhileTheLoadOrALoadOffIsActive()
{
    QFETCH(QByteArray, before);
    // Longer than a loaded machine takes for the next line and its reply:
    // the refusal within the load-off's delay is what is checked, not the
    // delay, which must not run out first.
    RemoteLoadBank::setStopDelay(4000);

    open();
    sendLine("CONF:RFM:LOAD:INT 200");
    if (!before.isEmpty())
        sendLine(before);
    QCOMPARE(sendLine("CONF:RFM:LOAD:INT 300"), QStringLiteral("Err: Load Bank is already active."));
    expectFencedReply(QByteArray());
    QCOMPARE(d->load(), 200);
    if (before.isEmpty())
        return;
    // Once the stop has run, the load can be switched on again.
    QTRY_VERIFY_WITH_TIMEOUT(!d->loadBank()->isStopPending(), 10000);
    QCOMPARE(sendLine("CONF:RFM:LOAD:INT 300"), QStringLiteral("CONF:RFM:LOAD:INT 300"));
    expectReply("STAT?", "10\n");
}

void tst_ScreenRemoteControl::protectionSwitchesOffOnTheSecondReadingOverTheLimit()
{
    open();
    // What the screen made of each reading, taken as the reading is handled
    // (this slot runs after the screen's): readings keep coming while a
    // status query is on its way, so a reply could already speak of the next.
    QList<int> status;
    QStringList shown;
    // Ends these connections before the locals they write: the sender outlives the case.
    QObject scope;
    const QMetaObject::Connection taken
        = connect(m_rig.controller, &MeasurementBoardController::rmsDataReceived, &scope, [&] {
              status << d->statusWord();
              shown << label("lblCurrent")->text();
          });
    // 200 ohms: 1225 mA.
    m_rig.mcu->setRms(100.f, 1300.f, 130.f);
    sendLine("CONF:RFM:LOAD:INT 200");
    QTRY_VERIFY_WITH_TIMEOUT(status.size() >= 2, 10000);
    // One reading over the limit is not yet over; the second is, and the
    // protection takes the load off.
    QCOMPARE(status.at(0), 10);
    QCOMPARE(shown.at(0), QStringLiteral("Current: 1300mA"));
    QCOMPARE(status.at(1), 42);
    QCOMPARE(shown.at(1), QStringLiteral("Current: 1300mA ** OVER LIMIT **"));
    disconnect(taken);
    QTRY_VERIFY_WITH_TIMEOUT(m_rig.commandsHex().contains(StopCommand), 10000);
    QTRY_COMPARE(d->statusWord(), 40);
    expectReply("STAT?", "40\n");

    QTRY_VERIFY_WITH_TIMEOUT(!d->loadBank()->isStopPending(), 10000);
    m_rig.mcu->setRms(100.f, 500.f, 50.f);
    sendLine("CONF:RFM:LOAD:INT 200");
    expectReply("STAT?", "10\n");
}

void tst_ScreenRemoteControl::withoutProtectionAReadingOverTheLimitIsOnlyMarked()
{
    open();
    QCOMPARE(sendLine("CONF:RFM:PROT:OFF"), QStringLiteral("CONF:RFM:PROT:OFF"));
    QCOMPARE(label("label_2")->text(), QStringLiteral("NO LOAD BANK PROTECTION"));
    expectReply("STAT?", "0\n");

    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    m_rig.mcu->setRms(100.f, 1300.f, 130.f);
    sendLine("CONF:RFM:LOAD:INT 200");
    QTRY_VERIFY_WITH_TIMEOUT(rms.count() >= 4, 20000);
    QCOMPARE(label("lblCurrent")->text(), QStringLiteral("Current: 1300mA ** OVER LIMIT **"));
    expectReply("STAT?", "2\n");
    QVERIFY(!m_rig.commandsHex().contains(StopCommand));
    QCOMPARE(m_rig.commandsHex().count(HardwareStatusCommand), 1);

    QCOMPARE(sendLine("conf:rfm:prot:on"), QStringLiteral("CONF:RFM:PROT:ON"));
    QCOMPARE(label("label_2")->text(), QStringLiteral("Load Bank Protection is ON"));
    QTRY_VERIFY_WITH_TIMEOUT(m_rig.commandsHex().contains(StopCommand), 10000);
}

void tst_ScreenRemoteControl::leavingWithTheLoadOnStillStopsTheTestAfterTheScreenIsGone_data()
{
    QTest::addColumn<ScreenBase::SoftKey>("key");
    QTest::newRow("F1") << ScreenBase::F1;
    QTest::newRow("red key") << ScreenBase::F7;
}

void tst_ScreenRemoteControl::leavingWithTheLoadOnStillStopsTheTestAfterTheScreenIsGone()
{
    QFETCH(ScreenBase::SoftKey, key);

    QSignalSpy peaks(m_rig.controller, SIGNAL(peakDataReceived(float, float, float, float)));
    QPointer<RemoteLoadBank> bank;
    int from = 0;
    {
        ScreenRemoteControl screen(Canvas::instance());
        auto *p = screen.findChild<ScreenRemoteControlPrivate *>();
        bank = p->loadBank();
        ScreenDriver driver;
        driver.check([&] { m_rig.usbPc->send("CONF:RFM:LOAD:INT 200"); })
            .waitFor("a peak reading", [&] { return peaks.count() >= 1; })
            .check([&] { from = m_rig.mcu->commands().size(); })
            .softKey(key);
        QCOMPARE(driver.exec(screen), 0);
    }
    // The screen is gone; its load-off goes on.
    QVERIFY(!bank.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(commandsSince(from).contains(StopCommand), 10000);
    const QStringList after = commandsSince(from);
    QVERIFY(after.indexOf(HardwareStatusCommand) < after.indexOf(SetLoad5115));
    QVERIFY(after.indexOf(SetLoad5115) < after.indexOf(StopCommand));
    QTRY_VERIFY(bank.isNull());
    QCOMPARE(m_rig.fs->gpioValue(142), '0');
}

void tst_ScreenRemoteControl::statusAnswerToNoRequestOfTheScreenStartsNothing()
{
    open();
    QSignalSpy answers(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    // Another part of the program asks while the screen is open.
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(answers.count(), 1);

    // After a load-off's stop, an answer to another request is no one's either.
    sendLine("CONF:RFM:LOAD:OFF");
    QTRY_VERIFY_WITH_TIMEOUT(m_rig.commandsHex().contains(StopCommand), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!d->loadBank()->isStopPending(), 10000);
    QTRY_COMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    const int from = m_rig.mcu->commands().size();
    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(answers.count(), 3);
    MeasurementRig::runPast(300);
    QCOMPARE(commandsSince(from), QStringList({ HardwareStatusCommand }));
    // The only test was the load-off's at the largest load.
    QCOMPARE(m_rig.commandsHex().count(SetLoad5115), 1);
    QVERIFY(!m_rig.commandsHex().contains(SetLoad200));
}

void tst_ScreenRemoteControl::failedBringUpStepShowsItsTextAndStopsThere_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("internal drive") << "rmmod g_mass_storage"
                                    << "<p style=\"color:red\">Failed to reset internal drive, please restart unit</p>"
                                    << QStringList { "sync", "rmmod g_mass_storage" };
    QTest::newRow("device controller")
        << "modprobe fsl_usb2_udc"
        << "<p style=\"color:red\">Failed to initialise USB Device Controller, please restart unit</p>"
        << QStringList { "sync",
                         "rmmod g_mass_storage",
                         "rmmod fsl_usb2_udc",
                         "umount /mnt/update",
                         "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile",
                         "mount -t vfat /dev/loop0 /mnt/update",
                         "modprobe fsl_usb2_udc" };
    QTest::newRow("serial function")
        << "modprobe g_serial"
        << "<p style=\"color:red\">Failed to initialise USB serial port, please restart unit</p>"
        << QStringList { "sync",
                         "rmmod g_mass_storage",
                         "rmmod fsl_usb2_udc",
                         "umount /mnt/update",
                         "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile",
                         "mount -t vfat /dev/loop0 /mnt/update",
                         "modprobe fsl_usb2_udc",
                         "modprobe g_serial" };
    QTest::newRow("none") << QString() << "Attach the unit to the PC via the USB device port to continue.  "
                          << QStringList { "sync",
                                           "rmmod g_mass_storage",
                                           "rmmod fsl_usb2_udc",
                                           "umount /mnt/update",
                                           "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile",
                                           "mount -t vfat /dev/loop0 /mnt/update",
                                           "modprobe fsl_usb2_udc",
                                           "modprobe g_serial" };
}

void tst_ScreenRemoteControl::failedBringUpStepShowsItsTextAndStopsThere()
{
    QFETCH(QString, failing);
    QFETCH(QString, text);
    QFETCH(QStringList, commands);

    m_rig.resetUsb();
    if (!failing.isEmpty())
        m_rig.usbDrives->failCommand(failing);
    m_screen = std::make_unique<ScreenRemoteControl>(Canvas::instance());
    d = m_screen->findChild<ScreenRemoteControlPrivate *>();
    QCOMPARE(label("label_2")->text(), text);
    QCOMPARE(m_rig.fs->commandLog(), commands);
    QCOMPARE(d->port() != nullptr, failing.isEmpty());
    QCOMPARE(m_rig.usbPc->isPresent(), failing.isEmpty());
    if (failing.isEmpty())
        return;
    // Without a port the readings still reach the screen.
    QSignalSpy rms(m_rig.controller, SIGNAL(rmsDataReceived(float, float, float)));
    QSettings().setValue("CurrentContPowerTest/StartLoad", 200);
    QSettings().setValue("CurrentContPowerTest/StartDelay", 0);
    m_rig.controller->startTest(MeasurementBoardController::ContinuousPowerTest);
    QTRY_VERIFY_WITH_TIMEOUT(rms.count() >= 1, 10000);
    QCOMPARE(label("lblCurrent")->text(), QStringLiteral("Current: 500mA"));
}

QTEST_MAIN(tst_ScreenRemoteControl)
#include "tst_screenremotecontrol.moc"
