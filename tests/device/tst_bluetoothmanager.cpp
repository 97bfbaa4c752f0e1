/*
 * Tests the driver of the Bluetooth module from both sides of a pseudo-terminal: the bytes it
 * writes, and the packets, link numbers and device list it derives from what the module sends.
 * Commands go out as plain lines until multiplexing is switched on and as control frames
 * afterwards; answers come back as packets that begin with a code byte. muxManager brings driver
 * and module into frame mode, and listDevices then fills the device list in which the link of a
 * call is recorded. Hand-made bytes are injected with sendNoise, which allows split, glued and
 * malformed frames.
 */
#include "BlueToothManager.h"
#include "SimulatedBluetoothModule.h"
#include "TestRoot.h"
#include "TtyHandler.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <termios.h>

using Module = SimulatedBluetoothModule;

namespace {

// A frame built by hand from the layout: start, link, flags, length, payload, link XOR 0xFF.
QByteArray frame(int link, const QByteArray &payload, int lengthByte = -1)
{
    QByteArray f;
    f.append(char(0xBF)).append(char(link)).append('\0');
    // A lengthByte of 0 or more replaces the true size, to build frames that misstate their
    // length. The field is one byte, so a payload can have at most 255 bytes.
    f.append(char(lengthByte < 0 ? payload.size() : lengthByte));
    // For link 3 the trailer is 0xFC, for link 0 it is 0xFF and for the control channel it is 0.
    f.append(payload).append(char(link ^ 0xFF));
    return f;
}

// Link 0xFF is the control channel, where payloads are commands and answers instead of data.
QByteArray control(const QByteArray &text)
{
    return frame(0xFF, text);
}

// Builds an expected packet: the code byte, then the text if there is one. In the tests below 0
// carries data, 1 follows an opened link, 2 a closed one, 3 a found device, 4 a device that offers
// object push, 5 a file transfer, 6 a SYNTAX ERROR answer and 7 a CALL answer. code(3, "Lab PC")
// is therefore seven bytes long.
QByteArray code(int c, const QByteArray &rest = QByteArray())
{
    return char(c) + rest;
}

// Flattens the emissions of a spy into one list, so a single comparison covers number, order and
// contents of the packets.
QList<QByteArray> packets(const QSignalSpy &spy)
{
    QList<QByteArray> list;
    for (const QList<QVariant> &args : spy)
        list << args.at(0).toByteArray();
    return list;
}

// With accepts false the module refuses the call to this device.
Module::Device device(const QByteArray &address, const QByteArray &name, bool accepts = true)
{
    Module::Device d;
    d.address = address;
    d.name = name;
    d.acceptsCalls = accepts;
    return d;
}

const QByteArray scannerAddress("00:07:80:11:22:33");
const QByteArray laptopAddress("00:1a:7d:da:71:13");

} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class tst_BlueToothManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void constructionExportsLine22AndReleasesTheReset();
    void muxGoesOnAsAPlainLineOnceThenCommandsTravelAsControlFrames();
    void commandsGoOutAsTheModuleExpectsThem_data();
    void commandsGoOutAsTheModuleExpectsThem();
    void inquiryListsEveryNamedDeviceInAnswerOrder();
    void callOpensALinkThatCarriesDataUntilNoCarrier();
    void refusedCallClearsTheConnectingFlag();
    void lostCallAnswerIsGivenUpAfterTheTimeout();
    void unknownConnectionTypeSendsNothingAndSetsNoFlag();
    void frameSplitOverReadsIsParsedOnceAndGluedFramesEachByTheirLink();
    void badInputFromTheModuleIsBoundedAndResynchronised_data();
    void badInputFromTheModuleIsBoundedAndResynchronised();
    void readWithoutAnyStartByteIsDroppedAsNoise();
    void lineModeCutsAtNewlinesAndBoundsAnUnendedLine();
    void overLongDataIsSplitAndOverLongOrMultiLineCommandsRefused();
    void resetHoldsLine22HighForThePulseAndTheModuleReboots();
    void objectPushQueryAndFileTransferInPiecesOf150Bytes();
    void closeAllLinksSendsOneCloseForEachListedDevice();

private:
    std::unique_ptr<BlueToothManager> muxManager();
    void listDevices(BlueToothManager &bt, int expected);

    std::unique_ptr<TestRoot> m_root;
    // Belongs to the instrument inside m_root and is renewed with it for each test and data row.
    Module *m_module = nullptr;
};

void tst_BlueToothManager::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY2(m_root->startPeers(), "cannot create the pseudo-terminals");
    m_module = m_root->instrument()->bluetoothModule();
}

// The drivers are locals of the test functions and are gone by now, so the device files can be
// removed with the root.
void tst_BlueToothManager::cleanup()
{
    m_module = nullptr;
    m_root.reset();
}

// Returns a driver in frame mode whose module has switched too. It waits for the module because
// the switching line might otherwise arrive after the records were cleared, or frames might meet a
// module that still reads lines. The records of the module are empty when the caller gets the
// driver.
std::unique_ptr<BlueToothManager> tst_BlueToothManager::muxManager()
{
    auto bt = std::make_unique<BlueToothManager>("/dev/ttyAPP3", true, 0);
    bt->setMuxModeActive(true);
    // The lambda gives the macro a void function to return from on failure; the enclosing function
    // goes on in that case.
    [&] { QTRY_VERIFY(m_module->isMuxMode()); }();
    m_module->clearReceived();
    m_module->clearCommands();
    return bt;
}

// Fills the driver's device list through a real inquiry and clears the module's records
// afterwards. The expected number counts devices whose name resolves, since the others raise no
// packet. Tests attach their own spy after this call, so these reports are not in their counts.
void tst_BlueToothManager::listDevices(BlueToothManager &bt, int expected)
{
    QSignalSpy found(&bt, SIGNAL(packetReceived(QByteArray)));
    bt.sendBTInquiry(5);
    QTRY_COMPARE(found.count(), expected);
    QCOMPARE(bt.getDeviceList().size(), expected);
    m_module->clearReceived();
    m_module->clearCommands();
}

void tst_BlueToothManager::constructionExportsLine22AndReleasesTheReset()
{
    BlueToothManager bt("/dev/ttyAPP3", true, 0);
    SimulatedRoot *root = m_root->root();
    QCOMPARE(root->exportTrace(), QByteArray("22"));
    QCOMPARE(root->gpioFile(22, "direction"), QByteArray("out"));
    // The reset is released but not pulsed: a pulse would show a 1 in the trace.
    QCOMPARE(root->gpioTrace(22), QByteArray("0"));
    QVERIFY(bt.port()->isPortOpen());
    // The port has to run with RTS/CTS hardware flow control.
    QVERIFY(bt.port()->portSettings().c_cflag & CRTSCTS);
    QVERIFY(!bt.isMuxModeActive());
    QVERIFY(!bt.isConnecting());
    QCOMPARE(bt.getDeviceList().size(), 0);
    QVERIFY(bt.openLinks().isEmpty());
    // The constructor is expected to send nothing; the switch to frames waits for
    // setMuxModeActive.
    QCOMPARE(m_module->received(), QByteArray());

    // The instrument's times.
    QCOMPARE(bt.timeouts().callMs, 15000);
    QCOMPARE(bt.timeouts().resetPulseMs, 1000);
    // The timers are looked up by object name. With another name findChild returns null and the
    // check below fails.
    auto *callTimer = bt.findChild<QTimer *>("callTimeoutTimer");
    auto *resetTimer = bt.findChild<QTimer *>("resetTimer");
    QVERIFY(callTimer && resetTimer);
    QCOMPARE(callTimer->interval(), 15000);
    QVERIFY(callTimer->isSingleShot());
    QCOMPARE(resetTimer->interval(), 1000);
    QVERIFY(resetTimer->isSingleShot());
}

void tst_BlueToothManager::muxGoesOnAsAPlainLineOnceThenCommandsTravelAsControlFrames()
{
    BlueToothManager bt("/dev/ttyAPP3", true, 0);
    bt.setMuxModeActive(true);
    // The repeated call must not send the line again: the module would already be reading frames,
    // and a plain line is noise there.
    bt.setMuxModeActive(true);
    bt.setEchoOff();
    // The framed part has 23 bytes: 4 of header, 18 (0x12) of text and the trailer. The size is
    // spelled out because flags and trailer are zero bytes.
    const QByteArray expected = QByteArray("SET CONTROL MUX 1\n")
        + QByteArray("\xBF\xFF\x00\x12"
                     "SET CONTROL ECHO 5"
                     "\x00",
                     23);
    QTRY_COMPARE(m_module->received(), expected);
    QVERIFY(m_module->isMuxMode());
    QCOMPARE(m_module->echoMode(), 5);

    // The command that ends frame mode is itself framed, since the module reads frames until it
    // has carried it out.
    bt.setMuxModeActive(false);
    // mid() cuts off the bytes already checked. What is left has 22 bytes: 4 of header, 17 (0x11)
    // of text and the trailer.
    QTRY_COMPARE(m_module->received().mid(expected.size()),
                 QByteArray("\xBF\xFF\x00\x11"
                            "SET CONTROL MUX 0"
                            "\x00",
                            22));
    QVERIFY(!bt.isMuxModeActive());
    QTRY_VERIFY(!m_module->isMuxMode());
    QCOMPARE(m_module->commands(),
             QList<QByteArray>() << "SET CONTROL MUX 1"
                                 << "SET CONTROL ECHO 5"
                                 << "SET CONTROL MUX 0");
}

void tst_BlueToothManager::commandsGoOutAsTheModuleExpectsThem_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("name") << "setName" << QByteArray("SET BT NAME Zelvo Ost-Varne 01234");
    QTest::newRow("inquiry") << "sendBTInquiry" << QByteArray("INQUIRY 5 NAME");
    QTest::newRow("call RFCOMM") << "callRfcomm" << QByteArray("CALL 00:07:80:11:22:33 1101 RFCOMM");
    QTest::newRow("call FTP") << "callFtp" << QByteArray("CALL 00:07:80:11:22:33 1106 FTP");
    QTest::newRow("call OPP") << "callOpp" << QByteArray("CALL 00:07:80:11:22:33 1105 OPP");
    // Closing goes by the link number of the device, 3 here, while the calls go by its address.
    QTest::newRow("close one link") << "closeBTLink" << QByteArray("CLOSE 3");
    QTest::newRow("pair") << "pairBTDevice" << QByteArray("PAIR 00:07:80:11:22:33");
    QTest::newRow("object push query") << "checkDeviceSupportsOPP" << QByteArray("SDP 00:07:80:11:22:33 1105");
}

// Each row runs one operation and expects exactly one command, compared both as the module
// understood it and as raw bytes on the line.
void tst_BlueToothManager::commandsGoOutAsTheModuleExpectsThem()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, command);
    auto bt = muxManager();
    // A hand-made device is enough: address and link number are all that these commands take from
    // it, so no inquiry is needed.
    BT_DEVICE scanner;
    scanner.address = scannerAddress;
    scanner.linkId = 3;
    // A row whose operation matches no branch sends nothing and fails at the wait below.
    if (operation == "setName")
        bt->setName("Zelvo Ost-Varne 01234");
    else if (operation == "sendBTInquiry")
        bt->sendBTInquiry(5);
    else if (operation == "callRfcomm")
        bt->callBTDevice(scanner, BlueToothManager::RFCOMM);
    else if (operation == "callFtp")
        bt->callBTDevice(scanner, BlueToothManager::FTP);
    else if (operation == "callOpp")
        bt->callBTDevice(scanner, BlueToothManager::OPP);
    else if (operation == "closeBTLink")
        bt->closeBTLink(scanner);
    else if (operation == "pairBTDevice")
        bt->pairBTDevice(scanner);
    else if (operation == "checkDeviceSupportsOPP")
        bt->checkDeviceSupportsOPP(scanner);
    QTRY_COMPARE(m_module->commands(), QList<QByteArray>() << command);
    QCOMPARE(m_module->received(), control(command));
}

void tst_BlueToothManager::inquiryListsEveryNamedDeviceInAnswerOrder()
{
    Module::Device unnamed = device("00:11:22:33:44:55", "lost");
    // The module finds this device but cannot give its name, so it must not appear in the list.
    unnamed.nameResolves = false;
    m_module->setDevices({ device(scannerAddress, "Scan \"Pro\"  2000"), unnamed, device(laptopAddress, "Lab PC"),
                           device(scannerAddress, "Scanner renamed") });
    m_module->setInquiryReportInterval(5);
    auto bt = muxManager();
    QSignalSpy spy(bt.get(), SIGNAL(packetReceived(QByteArray)));
    bt->sendBTInquiry(5);
    // Four devices are in range, and the one without a name raises no packet.
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(packets(spy),
             QList<QByteArray>() << code(3, "Scan Pro  2000") << code(3, "Lab PC") << code(3, "Scanner renamed"));
    const QList<BT_DEVICE> list = bt->getDeviceList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).address, scannerAddress);
    // The quotation marks are dropped, while the two spaces inside the name stay.
    QCOMPARE(list.at(0).name, QByteArray("Scan Pro  2000"));
    QCOMPARE(list.at(1).address, laptopAddress);
    // The same address twice stays twice: the favourites count on one entry per report.
    QCOMPARE(list.at(2).address, scannerAddress);
    for (const BT_DEVICE &d : list) {
        // -1 stands for "no link"; 0 would be wrong as a default, because it is a valid link
        // number.
        QCOMPARE(d.linkId, -1);
        QCOMPARE(d.supportsOpp, false);
    }
    // Index 3 is one past the end of the three entries. An index outside the list, negative ones
    // included, yields an empty device without a link.
    QCOMPARE(bt->getDeviceFromList(3).address, QByteArray());
    QCOMPARE(bt->getDeviceFromList(-1).linkId, -1);

    // A new inquiry starts from an empty list.
    m_module->setDevices({ device(laptopAddress, "Lab PC") });
    bt->sendBTInquiry(5);
    // Checked before the event loop runs again, so it is the call that empties the list and not
    // the first answer.
    QCOMPARE(bt->getDeviceList().size(), 0);
    // The spy was not cleared: three packets from the first inquiry and one from this.
    QTRY_COMPARE(spy.count(), 4);
    QCOMPARE(bt->getDeviceList().size(), 1);
}

void tst_BlueToothManager::callOpensALinkThatCarriesDataUntilNoCarrier()
{
    // The scanner is second on purpose: its list index is 1 while its link will be 0, so mixing up
    // the two numbers fails the checks below.
    m_module->setDevices({ device(laptopAddress, "Lab PC"), device(scannerAddress, "Scanner") });
    auto bt = muxManager();
    listDevices(*bt, 2);
    QSignalSpy spy(bt.get(), SIGNAL(packetReceived(QByteArray)));

    bt->callBTDevice(bt->getDeviceFromList(1), BlueToothManager::RFCOMM);
    // The flag is set as soon as the call is made, before the module has answered.
    QVERIFY(bt->isConnecting());
    QTRY_COMPARE(spy.count(), 2);
    // The answer CALL comes first, then CONNECT. Only the second ends the connecting state and
    // gives the device its link number.
    QCOMPARE(packets(spy), QList<QByteArray>() << code(7) << code(1));
    QVERIFY(!bt->isConnecting());
    QCOMPARE(bt->getDeviceFromList(1).linkId, 0);
    QCOMPARE(bt->getDeviceFromList(0).linkId, -1);
    QCOMPARE(m_module->openLinks().value(0), scannerAddress);

    bt->sendDataMessage("hello", bt->getDeviceFromList(1));
    QTRY_COMPARE(m_module->linkData(0), QByteArray("hello"));
    // The frame is 10 bytes long: 4 of header, the 5 of "hello" and the trailer 0xFF for link 0.
    QCOMPARE(m_module->received().right(10), QByteArray("\xBF\x00\x00\x05hello\xFF", 10));

    m_module->sendData(0, "4711-AB\r\n");
    QTRY_COMPARE(spy.count(), 3);
    // The line ending of the scanned code is trimmed before the packet is passed on.
    QCOMPARE(spy.at(2).at(0).toByteArray(), code(0, "4711-AB"));

    m_module->dropLink(0);
    QTRY_COMPARE(spy.count(), 4);
    QCOMPARE(spy.at(3).at(0).toByteArray(), code(2));
    // The entry stays in the list and only loses its link, so the device can be called again
    // without a new inquiry.
    QCOMPARE(bt->getDeviceFromList(1).linkId, -1);
    QVERIFY(bt->openLinks().isEmpty());

    // What still comes on the closed link is nobody's data.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("data on link 0 which is not open"));
    m_module->sendData(0, "4712-AB");
    m_module->sendAnswer("CALL 9");
    // The answer to "CALL 9" is the fifth packet. Had the dropped data raised one, it would stand
    // here with code 0.
    QTRY_COMPARE(spy.count(), 5);
    QCOMPARE(spy.at(4).at(0).toByteArray(), code(7));

    // No link, nothing sent.
    m_module->clearReceived();
    bt->sendDataMessage("lost", bt->getDeviceFromList(1));
    // Sent as a marker behind the suppressed message: when it is all that arrived, "lost" was not
    // sent.
    bt->setEchoOff();
    QTRY_COMPARE(m_module->received(), control("SET CONTROL ECHO 5"));
}

void tst_BlueToothManager::refusedCallClearsTheConnectingFlag()
{
    m_module->setDevices({ device(scannerAddress, "Scanner", false) });
    auto bt = muxManager();
    listDevices(*bt, 1);
    QSignalSpy spy(bt.get(), SIGNAL(packetReceived(QByteArray)));
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::RFCOMM);
    QTRY_VERIFY(!bt->isConnecting());
    // CALL is reported; the NO CARRIER of a link no listed device holds raises nothing.
    QCOMPARE(packets(spy), QList<QByteArray>() << code(7));
    QCOMPARE(bt->getDeviceFromList(0).linkId, -1);

    // Changes the module's side only. The driver's list still holds the scanner from the inquiry,
    // so index 0 remains valid.
    m_module->setDevices({ device(scannerAddress, "Scanner", true) });
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::RFCOMM);
    // The second call gets through only if the refusal has cleared the flag; otherwise the driver
    // would reject it.
    QTRY_COMPARE(bt->getDeviceFromList(0).linkId, 0);
}

void tst_BlueToothManager::lostCallAnswerIsGivenUpAfterTheTimeout()
{
    m_module->setDevices({ device(scannerAddress, "Scanner") });
    auto bt = muxManager();
    listDevices(*bt, 1);
    BlueToothManager::Timeouts timeouts;
    // Shortens the wait for an answer from 15 s to 100 ms.
    timeouts.callMs = 100;
    bt->setTimeouts(timeouts);
    auto *timer = bt->findChild<QTimer *>("callTimeoutTimer");

    m_module->setFault(Module::LostCallAnswer);
    // Declared before the call: on a loaded machine the short time-out may
    // pass while the test still waits for the module to record the command.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no answer to the call of \"00:07:80:11:22:33\""));
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::RFCOMM);
    QVERIFY(bt->isConnecting());
    QTest::ignoreMessage(QtDebugMsg, "Error: attempting BT connection while connection already in progress");
    // A call made while another is pending is refused with a message; it is neither sent nor kept
    // for later.
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::RFCOMM);
    QTRY_COMPARE(m_module->commands().size(), 1);

    QTRY_VERIFY(!bt->isConnecting());

    // The next call goes out again and connects.
    m_module->setFault(Module::NoFault);
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::RFCOMM);
    QTRY_COMPARE(bt->getDeviceFromList(0).linkId, 0);
    // The unanswered call and this one. The call refused in between never reached the module.
    QCOMPARE(m_module->commands().size(), 2);
    // The answer has to stop the timer, or it would expire later and report a call that had
    // succeeded.
    QVERIFY(!timer->isActive());
}

void tst_BlueToothManager::unknownConnectionTypeSendsNothingAndSetsNoFlag()
{
    auto bt = muxManager();
    BT_DEVICE scanner;
    scanner.address = scannerAddress;
    QTest::ignoreMessage(QtDebugMsg, "Error: unknown connection type");
    // The value 3 is none of RFCOMM, FTP and OPP, so there is no command to build for it.
    bt->callBTDevice(scanner, BlueToothManager::BT_CONNECTION_TYPE(3));
    // A flag set without a command sent would block further calls until the time-out.
    QVERIFY(!bt->isConnecting());
    // A proper call right after the rejected one shows that the driver is still free.
    bt->callBTDevice(scanner, BlueToothManager::RFCOMM);
    QVERIFY(bt->isConnecting());
    QTRY_COMPARE(m_module->commands(), QList<QByteArray>() << "CALL 00:07:80:11:22:33 1101 RFCOMM");
}

void tst_BlueToothManager::frameSplitOverReadsIsParsedOnceAndGluedFramesEachByTheirLink()
{
    auto bt = muxManager();
    QSignalSpy spy(bt.get(), SIGNAL(packetReceived(QByteArray)));
    QSignalSpy reads(bt->port(), SIGNAL(readyRead()));
    const QByteArray call = control("CALL 4");
    // The first five bytes are start, link, flags, length and the "C". The length announces 6
    // bytes of payload, so the driver has to keep what it has and wait.
    m_module->sendNoise(call.left(5));
    QTRY_COMPARE(bt->pendingRxBytes(), 5);
    QCOMPARE(spy.count(), 0);
    // The remainder completes the frame, which must then be reported once and leave the buffer
    // empty.
    m_module->sendNoise(call.mid(5));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), code(7));
    QCOMPARE(bt->pendingRxBytes(), 0);

    // One read, two frames: an answer and data, each judged by its own link byte.
    m_module->sendAnswer("CONNECT 2 RFCOMM 1101");
    QTRY_COMPARE(bt->openLinks(), QList<int>({ 2 }));
    // "CALL 6" reads like an answer but arrives on link 2, so it must be delivered as data. The
    // CONNECT before it raised no packet, so these two bring the count from 1 to 3.
    m_module->sendNoise(control("CALL 5") + frame(2, "CALL 6"));
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(spy.at(1).at(0).toByteArray(), code(7));
    QCOMPARE(spy.at(2).at(0).toByteArray(), code(0, "CALL 6"));

    // A module that writes every frame in two parts.
    m_module->setFault(Module::SplitFrames);
    m_module->sendAnswer("CALL 7");
    // The two parts of the frame yield one packet, not two.
    QTRY_COMPARE(spy.count(), 4);
    QTRY_VERIFY(!m_module->isSending());
    QCOMPARE(bt->pendingRxBytes(), 0);
}

void tst_BlueToothManager::badInputFromTheModuleIsBoundedAndResynchronised_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::addColumn<QStringList>("warnings");
    // The test sends two good "CALL 9" frames behind each row's bytes, and each one read correctly
    // gives this packet. A row in which the bad frame swallows part of the first expects it only
    // once.
    const QByteArray resync = code(7);

    // The four bytes before the start byte are skipped and counted in the warning; the frame
    // behind them is read normally.
    QTest::newRow("noise between frames")
        << QByteArray("\x01\x02zz") + control("CALL 1") << (QList<QByteArray>() << code(7) << resync << resync)
        << QStringList { "dropped 4 bytes between frames" };
    // With length 2 the driver takes "CA" as payload and the next "L" as trailer. The second "L",
    // the space, the "1" and the real trailer are left over, which makes the 4 dropped bytes.
    QTest::newRow("length byte shorter than the payload")
        << frame(0xFF, "CALL 1", 2) << (QList<QByteArray>() << resync << resync)
        << QStringList { "dropped 4 bytes between frames" };
    // The frame takes 9 bytes of the next one as payload and trailer; the
    // rest of that one is noise and the frame after it is read again.
    QTest::newRow("length byte longer than the payload")
        << frame(3, "ABC", 12)
        << (QList<QByteArray>() << code(0,
                                        QByteArray("ABC\xFC\xBF\xFF\x00\x06"
                                                   "CALL",
                                                   12))
                                << resync)
        << QStringList { "dropped 2 bytes between frames" };
    // Link 0x42 is 66 in the decimal form of the warning, and is not among the links 0, 1 and 3
    // that the test opens.
    QTest::newRow("data on a link no call opened") << frame(0x42, "XYZ") << (QList<QByteArray>() << resync << resync)
                                                   << QStringList { "data on link 66 which is not open" };
    // An empty payload is still delivered, as a packet of the code byte alone.
    QTest::newRow("empty data frame") << frame(1, "") << (QList<QByteArray>() << code(0) << resync << resync)
                                      << QStringList();
    // White space is trimmed at both ends, so the leading space goes as well as the line ending.
    QTest::newRow("scanned code with CR LF")
        << frame(0, " 4711\r\n") << (QList<QByteArray>() << code(0, "4711") << resync << resync) << QStringList();
    // Each of these lacks fields that a complete answer would have, or names no known one. The
    // driver must neither read past the words it has nor report anything, and it gives no warning.
    for (const char *truncated :
         { "CONNECT", "NO", "NO CARRIER", "NAME", "NAME 00:07:80:11:22:33", "NAME ERROR 0x1 00:07:80:11:22:33",
           "SYNTAX", "OBEX 1", "OBEX 1 DONE", "SDP", "UNKNOWN COMMAND" })
        QTest::newRow(qPrintable(QStringLiteral("truncated or partial '%1'").arg(truncated)))
            << control(truncated) << (QList<QByteArray>() << resync << resync) << QStringList();
    QTest::newRow("CONNECT with a link that is not a number")
        << control("CONNECT xy RFCOMM 1101") << (QList<QByteArray>() << resync << resync)
        << QStringList { "CONNECT without a valid link number" };
    // 255 is 0xFF, the control channel. Accepted as a data link, it would make answers and data
    // indistinguishable.
    QTest::newRow("CONNECT with the control channel as link")
        << control("CONNECT 255 RFCOMM 1101") << (QList<QByteArray>() << resync << resync)
        << QStringList { "CONNECT without a valid link number" };
    // What a module sends reaches the log escaped: no separator of its own
    // can end the line there.
    QTest::newRow("CONNECT with a link holding a line separator")
        << control("CONNECT 1\xE2\x80\xA8WARNING RFCOMM 1101") << (QList<QByteArray>() << resync << resync)
        << QStringList { "CONNECT without a valid link number: \"1\\\\u2028WARNING\"$" };
    QTest::newRow("NO CARRIER of link -1")
        << control("NO CARRIER -1 ERROR 0") << (QList<QByteArray>() << resync << resync)
        << QStringList { "NO CARRIER without a valid link number" };
    // A keyword counts only as the first word, so "CONNECT 0" further on opens no link.
    QTest::newRow("keyword not in its first word")
        << control("READY. CONNECT 0") << (QList<QByteArray>() << resync << resync) << QStringList();
    QTest::newRow("RING without a link number") << control("RING") << (QList<QByteArray>() << resync << resync)
                                                << QStringList { "RING without a valid link number" };
}

// Sends one row of bad input followed by two good frames, and expects the driver to be back in
// step with an empty buffer. The packet list is compared as a whole, so a lost frame and an extra
// packet both fail.
void tst_BlueToothManager::badInputFromTheModuleIsBoundedAndResynchronised()
{
    QFETCH(QByteArray, wire);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(QStringList, warnings);
    // Devices without a link: a "-1" must not match them.
    m_module->setDevices({ device(scannerAddress, "Scanner"), device(laptopAddress, "Lab PC") });
    auto bt = muxManager();
    listDevices(*bt, 2);
    // Links the module reports open to no listed device: their data is data.
    for (int link : { 0, 1, 3 })
        m_module->sendAnswer("CONNECT " + QByteArray::number(link) + " RFCOMM 1101");
    QTRY_COMPARE(bt->openLinks(), QList<int>({ 0, 1, 3 }));
    QSignalSpy spy(bt.get(), SIGNAL(packetReceived(QByteArray)));
    // Each warning must be declared before the bytes are sent, and a declared one that does not
    // appear fails the test.
    for (const QString &w : warnings)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(w));

    m_module->sendNoise(wire);
    m_module->sendNoise(control("CALL 9"));
    m_module->sendNoise(control("CALL 9"));
    QTRY_COMPARE(packets(spy), expected);
    QCOMPARE(bt->pendingRxBytes(), 0);
    // The bound is one whole frame: the largest payload, 4 bytes of header and the trailer.
    QVERIFY(bt->pendingRxBytes() <= BlueToothManager::maxFramePayload + 5);
    // The CONNECT answers above named no listed device, and the malformed ones must not attach a
    // link to one either.
    for (const BT_DEVICE &d : bt->getDeviceList())
        QCOMPARE(d.linkId, -1);
}

void tst_BlueToothManager::readWithoutAnyStartByteIsDroppedAsNoise()
{
    auto bt = muxManager();
    QSignalSpy spy(bt.get(), SIGNAL(packetReceived(QByteArray)));
    QSignalSpy reads(bt->port(), SIGNAL(readyRead()));
    // The driver logs the dropped bytes in hexadecimal, so the pattern looks for "noise" in that
    // form.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Error no SOF.*6e6f697365"));
    m_module->sendNoise("noise");
    // The buffer is empty before anything arrives too. Waiting for a read first keeps the next
    // check from passing too early.
    QTRY_VERIFY(reads.count() >= 1);
    QTRY_COMPARE(bt->pendingRxBytes(), 0);
    m_module->sendAnswer("CALL 1");
    QTRY_COMPARE(packets(spy), QList<QByteArray>() << code(7));

    // While a frame is awaited, the same bytes are its payload.
    m_module->sendAnswer("CONNECT 1 RFCOMM 1101");
    QTRY_COMPARE(bt->openLinks(), QList<int>({ 1 }));
    // A header alone: link 1, and a length that announces five bytes to come.
    m_module->sendNoise(QByteArray("\xBF\x01\x00\x05", 4));
    QTRY_COMPARE(bt->pendingRxBytes(), 4);
    // The five announced bytes and the trailer, 0x01 XOR 0xFF = 0xFE. The text dropped as noise
    // above is delivered now because a frame is open.
    m_module->sendNoise(QByteArray("noise\xFE", 6));
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toByteArray(), code(0, "noise"));
}

// The driver is left in its initial line mode here. Complete lines become packets, an unfinished
// one waits in the buffer for its rest, and a line without an end is dropped at a limit.
void tst_BlueToothManager::lineModeCutsAtNewlinesAndBoundsAnUnendedLine()
{
    BlueToothManager bt("/dev/ttyAPP3", true, 0);
    QSignalSpy spy(&bt, SIGNAL(packetReceived(QByteArray)));
    m_module->sendNoise("CALL 1\r\nSYNTAX ERROR\r\nREA");
    // Each line, and the empty piece of a read that ends with a newline.
    QTRY_COMPARE(packets(spy), QList<QByteArray>() << code(7) << code(6));
    // "REA" has no newline yet, so its three bytes stay until the next read.
    QCOMPARE(bt.pendingRxBytes(), 3);
    m_module->sendNoise("DY.\n");
    // "REA" and "DY." join into one line. This read ends with a newline, so the empty piece behind
    // it is reported too, which makes two more packets.
    QTRY_COMPARE(spy.count(), 4);
    QCOMPARE(spy.at(2).at(0).toByteArray(), code(0, "READY."));
    QCOMPARE(spy.at(3).at(0).toByteArray(), code(0));

    QSignalSpy reads(bt.port(), SIGNAL(readyRead()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no line end within 1024 bytes"));
    // 2000 bytes without a newline exceed the limit of 1024, so they are discarded and not
    // delivered as a packet.
    m_module->sendNoise(QByteArray(2000, 'x'));
    // However the bytes are cut into reads, the buffer is empty again only
    // once the over-long line has been dropped.
    QTRY_VERIFY(reads.count() >= 1 && bt.pendingRxBytes() == 0);
    m_module->sendNoise("CALL 2\n");
    // Two packets again, the answer and the empty piece behind its newline, so 4 becomes 6. The
    // over-long line added none.
    QTRY_COMPARE(spy.count(), 6);
    QCOMPARE(spy.at(4).at(0).toByteArray(), code(7));
}

void tst_BlueToothManager::overLongDataIsSplitAndOverLongOrMultiLineCommandsRefused()
{
    auto bt = muxManager();
    // A hand-made device with a link number is enough to send data; no call has to open the link
    // first.
    BT_DEVICE link;
    link.linkId = 2;
    QByteArray data;
    for (int i = 0; i < 600; ++i)
        data.append(char('A' + i % 26));
    bt->sendDataMessage(data, link);
    QTRY_COMPARE(m_module->linkData(2), data);
    // 600 bytes do not fit the one-byte length, so they leave as frames of 255, 255 and 90 bytes,
    // each with its own header and trailer.
    QCOMPARE(m_module->received(), frame(2, data.left(255)) + frame(2, data.mid(255, 255)) + frame(2, data.mid(510)));
    // The module could assign every byte to a frame, so the pieces follow each other without gaps.
    QCOMPARE(m_module->garbage(), QByteArray());

    // A link number the module cannot have is not cut to its low byte.
    link.linkId = 258;
    // 258 is 0x102, whose low byte is 2. Cut to one byte, the number would send this message to
    // the link used above.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such link 258"));
    bt->sendDataMessage("x", link);

    // 12 bytes of "SET BT NAME " and 243 of name fill a frame exactly.
    const QString fits(243, QLatin1Char('n'));
    bt->setName(fits);
    QTRY_COMPARE(m_module->name(), fits.toLatin1());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("command of 256 bytes does not fit a frame"));
    // One character more makes 256 bytes, which the length byte cannot express. The command is
    // refused as a whole, not shortened.
    bt->setName(fits + "!");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("command with a line break refused"));
    // The line break would let a name carry a second command, here a CALL, so the driver refuses
    // it.
    bt->setName("Zelvo\nCALL 00:07:80:11:22:33 1101 RFCOMM");
    bt->setEchoOff();
    QTRY_COMPARE(m_module->commands().last(), QByteArray("SET CONTROL ECHO 5"));
    // The name that fits and the echo command behind the refused ones. Neither refused name
    // reached the module.
    QCOMPARE(m_module->commands().size(), 2);
    QCOMPARE(m_module->name(), fits.toLatin1());
}

void tst_BlueToothManager::resetHoldsLine22HighForThePulseAndTheModuleReboots()
{
    m_module->setDevices({ device(scannerAddress, "Scanner") });
    auto bt = muxManager();
    listDevices(*bt, 1);
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::RFCOMM);
    QTRY_COMPARE(bt->openLinks(), QList<int>({ 0 }));
    m_module->setFault(Module::LostCallAnswer);
    m_module->clearCommands();
    // Together with the link opened before, this gives the reset both kinds of state to clear: an
    // open link and a call in progress.
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::RFCOMM);
    QVERIFY(bt->isConnecting());
    QTRY_COMPARE(m_module->commands().size(), 1);
    QSignalSpy hasReset(bt.get(), SIGNAL(btModuleHasReset()));
    BlueToothManager::Timeouts timeouts;
    timeouts.resetPulseMs = 100;
    // The 100 ms pulse is set before the reset starts and replaces the usual second.
    bt->setTimeouts(timeouts);

    bt->BTModuleReset();
    // Flag and links are cleared when the reset begins, not when it ends, since the module forgets
    // them as soon as the line goes high.
    QVERIFY(!bt->isConnecting());
    QVERIFY(bt->openLinks().isEmpty());
    // The 0 dates from construction and the 1 starts the pulse; the final 0 must wait for the
    // timer.
    QCOMPARE(m_root->root()->gpioTrace(22), QByteArray("01"));
    // The module sees the line held before the pulse can end.
    m_module->checkResetLine();
    QVERIFY(m_module->isHeldInReset());

    // The module boots in line mode; the driver stays in frame mode and
    // takes the boot line as noise.
    QSignalSpy reads(bt->port(), SIGNAL(readyRead()));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Error no SOF.*52454144592e0d0a"));
    QTRY_COMPARE(hasReset.count(), 1);
    // The signal comes after the line has been released, so a listener finds the reset already
    // over.
    QCOMPARE(m_root->root()->gpioTrace(22), QByteArray("010"));
    QTRY_COMPARE(m_module->resetCount(), 1);
    QVERIFY(!m_module->isMuxMode());
    QVERIFY(m_module->openLinks().isEmpty());
    QVERIFY(bt->isMuxModeActive());
    QTRY_VERIFY(reads.count() >= 1 && bt->pendingRxBytes() == 0);
}

void tst_BlueToothManager::objectPushQueryAndFileTransferInPiecesOf150Bytes()
{
    Module::Device laptop = device(laptopAddress, "Lab PC");
    laptop.offersObjectPush = true;
    m_module->setDevices({ laptop });
    auto bt = muxManager();
    listDevices(*bt, 1);
    QSignalSpy spy(bt.get(), SIGNAL(packetReceived(QByteArray)));

    bt->checkDeviceSupportsOPP(bt->getDeviceFromList(0));
    QTRY_VERIFY(bt->getDeviceFromList(0).supportsOpp);
    // Only the answer that confirms object push raises a packet, and it also sets supportsOpp on
    // the list entry.
    QCOMPARE(packets(spy), QList<QByteArray>() << code(4));
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::OPP);
    QTRY_COMPARE(bt->getDeviceFromList(0).linkId, 0);
    // Removes the packets of the query and the call, so the transfer can be compared on its own.
    spy.clear();

    QByteArray contents;
    // The values run from 0 to 255 and start over, so the file contains zero bytes, line breaks
    // and the start byte 0xBF. All of them must pass through unchanged.
    for (int i = 0; i < 400; ++i)
        contents.append(char(i));
    QVERIFY(m_root->root()->writeFile("/mnt/data/export/results.txt", contents));
    QCOMPARE(bt->StartFileTransfer("/mnt/data/export/results.txt", bt->getDeviceFromList(0)), 0);
    QTRY_COMPARE(m_module->linkData(0), contents);
    // The PUT command announces the size and the bare file name; the directory is not sent.
    QVERIFY(m_module->commands().contains("PUT 400 text/plain results.txt"));
    QCOMPARE(packets(spy), QList<QByteArray>() << code(5));
    const QByteArray wire = m_module->received();
    // 400 bytes travel as 150, 150 and 100. The pieces are smaller than the 255 a frame could
    // hold.
    QVERIFY(wire.contains(frame(0, contents.left(150)) + frame(0, contents.mid(150, 150))));
    QVERIFY(wire.endsWith(frame(0, contents.mid(300))));
    // With the file sent completely there is no next piece, which is reported as -1.
    QCOMPARE(bt->sendNextFilePacket(), -1);

    QTest::ignoreMessage(QtDebugMsg, "Error opening OPP file");
    // A file that cannot be opened gives -1 and a debug message, where a started transfer gave 0.
    QCOMPARE(bt->StartFileTransfer("/mnt/data/export/missing.txt", bt->getDeviceFromList(0)), -1);
}

void tst_BlueToothManager::closeAllLinksSendsOneCloseForEachListedDevice()
{
    m_module->setDevices({ device(scannerAddress, "Scanner"), device(laptopAddress, "Lab PC") });
    auto bt = muxManager();
    // The list is still empty, so there is nothing to close and the echo command is the only one
    // to arrive.
    bt->closeAllBTLinks();
    bt->setEchoOff();
    QTRY_COMPARE(m_module->commands(), QList<QByteArray>() << "SET CONTROL ECHO 5");

    listDevices(*bt, 2);
    bt->callBTDevice(bt->getDeviceFromList(0), BlueToothManager::RFCOMM);
    QTRY_COMPARE(bt->getDeviceFromList(0).linkId, 0);
    m_module->clearCommands();
    bt->closeAllBTLinks();
    // The link numbers are cleared at once, without waiting for the module to confirm.
    QCOMPARE(bt->getDeviceFromList(0).linkId, -1);
    QCOMPARE(bt->getDeviceFromList(1).linkId, -1);
    // One command goes out per listed device, whether connected or not. The laptop was never
    // called, so its entry sends the -1 that stands for no link.
    QTRY_COMPARE(m_module->commands(),
                 QList<QByteArray>() << "CLOSE 0"
                                     << "CLOSE -1");
    // The CLOSE for link 0 took effect in the module as well.
    QTRY_VERIFY(m_module->openLinks().isEmpty());
}

QTEST_GUILESS_MAIN(tst_BlueToothManager)
#include "tst_bluetoothmanager.moc"
