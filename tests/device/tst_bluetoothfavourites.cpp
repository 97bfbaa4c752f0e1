/*
 * Runs BluetoothFavourites, with the real BlueToothManager inside it, against a simulated module
 * on a pseudo-terminal and checks both ends: the commands the module receives, and the signals and
 * settings that come out. A search goes down as an INQUIRY and returns as name reports that fill
 * the device map; a connect turns a stored address into a CALL; scanner frames come up as
 * btDataReceived. Tests that use startFavourites begin after the two start-up commands have
 * arrived and been wiped, so what they compare is what they caused. The exchange is asynchronous,
 * so results from the module are awaited with the QTRY macros.
 */
#include "BlueToothManager.h"
#include "BluetoothFavourites.h"
#include "Settings.h"
#include "SimulatedBluetoothModule.h"
#include "TestRoot.h"

#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

using Module = SimulatedBluetoothModule;

namespace {

// Builds the frame that carries a command: start byte, link 0xFF, flags, length, text and trailer.
// The trailer is the link XOR 0xFF, which is 0 here. The length is a single byte, 18 for "SET
// CONTROL ECHO 5", so the text must not exceed 255 bytes.
QByteArray control(const QByteArray &text)
{
    // The explicit size keeps the zero flags byte, which would otherwise end the string.
    QByteArray f("\xBF\xFF\x00", 3);
    return f + char(text.size()) + text + '\0';
}

// The members not set here, such as whether the device accepts calls, keep their defaults.
Module::Device device(const QByteArray &address, const QByteArray &name)
{
    Module::Device d;
    d.address = address;
    d.name = name;
    return d;
}

const QByteArray scannerAddress("00:07:80:11:22:33");
const QByteArray laptopAddress("00:1a:7d:da:71:13");

} // namespace

// The data columns below hold values of this type, which QTest passes around through the meta-type
// system.
Q_DECLARE_METATYPE(QList<QByteArray>)

class tst_BluetoothFavourites : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUpPutsTheModuleInFrameModeWithEchoOff();
    void searchFindsTheDevicesInRangeAndEndsAfter45Ticks();
    void everySearchRunsItsFullTimeFromItsStart();
    void sameAddressTwiceKeepsTheLaterName();
    void favouritesAreKeptUnderTheirSettingsKeys_data();
    void favouritesAreKeptUnderTheirSettingsKeys();
    void connectCallsTheStoredFavourite_data();
    void connectCallsTheStoredFavourite();
    void foundDeviceNamesAreReadAsUtf8();
    void scannerFramesReachTheListenersTrimmedOneByOne_data();
    void scannerFramesReachTheListenersTrimmedOneByOne();
    void moduleChatterNeverReachesTheListeners_data();
    void moduleChatterNeverReachesTheListeners();
    void deviceThatCallsInIsHeardOnItsLink();
    void lostCallAnswerIsGivenUpAndTheScannerCalledAgain();
    void renameSetsTheModuleName();
    void otherDriverReportsRaiseNoSignal_data();
    void otherDriverReportsRaiseNoSignal();

private:
    std::unique_ptr<BluetoothFavourites> startFavourites();
    void connectScanner(BluetoothFavourites &favourites);

    std::unique_ptr<TestRoot> m_root;
    // Borrowed from the instrument inside m_root, so it is valid only between init and cleanup.
    Module *m_module = nullptr;
};

// Runs before each test and each data row, so recorded commands, GPIO traces and stored favourites
// do not carry over from one to the next.
void tst_BluetoothFavourites::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY2(m_root->startPeers(), "cannot create the pseudo-terminals");
    m_module = m_root->instrument()->bluetoothModule();
}

void tst_BluetoothFavourites::cleanup()
{
    m_module = nullptr;
    m_root.reset();
}

// Returns a service whose module has taken both start-up commands, multiplexing on and echo off.
// Clearing the records without that wait would let a late command slip into the comparisons of the
// test. The commands() and received() of the module therefore start empty for the caller.
std::unique_ptr<BluetoothFavourites> tst_BluetoothFavourites::startFavourites()
{
    auto favourites = std::make_unique<BluetoothFavourites>();
    // On failure a QTRY macro leaves with a plain return, which a function with a return value
    // does not allow; the lambda gives it a void function to leave. The failure is recorded, but
    // execution goes on with the next line.
    [&] { QTRY_COMPARE(m_module->commands().size(), 2); }();
    m_module->clearReceived();
    m_module->clearCommands();
    return favourites;
}

// Stores the scanner as the bar-code favourite, calls it and waits until both sides know the link.
// The callers put the scanner into the module's device list first. A failure in here ends this
// helper but not the test that called it.
void tst_BluetoothFavourites::connectScanner(BluetoothFavourites &favourites)
{
    favourites.setDeviceId(BluetoothFavourites::BarCode, scannerAddress);
    favourites.setDeviceName(BluetoothFavourites::BarCode, "Scanner");
    favourites.connectDevice(BluetoothFavourites::BarCode);
    QTRY_COMPARE(m_module->openLinks().value(0), scannerAddress);
    auto *manager = favourites.findChild<BlueToothManager *>();
    // The module has the link before the driver has read the answer, so the driver's flag is
    // awaited separately.
    QTRY_VERIFY(!manager->isConnecting());
}

void tst_BluetoothFavourites::startUpPutsTheModuleInFrameModeWithEchoOff()
{
    // Built directly, since startFavourites would erase the very bytes this test compares.
    BluetoothFavourites favourites;
    auto *manager = favourites.findChild<BlueToothManager *>();
    QVERIFY(manager);
    QVERIFY(manager->isMuxModeActive());
    // The device list is still empty: closing all links sends nothing.
    QTRY_COMPARE(m_module->received(), QByteArray("SET CONTROL MUX 1\n") + control("SET CONTROL ECHO 5"));
    QVERIFY(m_module->isMuxMode());
    QCOMPARE(m_module->echoMode(), 5);
    QCOMPARE(m_root->root()->exportTrace(), QByteArray("22"));
    QCOMPARE(m_root->root()->gpioFile(22, "direction"), QByteArray("out"));
    QCOMPARE(m_root->root()->gpioTrace(22), QByteArray("0"));
    QVERIFY(!favourites.findChild<QTimer *>("searchTimer")->isActive());
    QVERIFY(favourites.devices().isEmpty());
    // The instrument's search: 45 ticks of one second.
    QCOMPARE(favourites.timing().searchTickMs, 1000);
    QCOMPARE(BluetoothFavourites::blueToothSearchTime, 45);
}

void tst_BluetoothFavourites::searchFindsTheDevicesInRangeAndEndsAfter45Ticks()
{
    m_module->setDevices({ device(scannerAddress, "Scanner"), device(laptopAddress, "Lab PC") });
    m_module->setInquiryReportInterval(10);
    auto favourites = startFavourites();
    BluetoothFavourites::Timing timing;
    // 45 ticks of 5 ms end the search after about 225 ms instead of 45 s. The timing is set before
    // the search starts its timer.
    timing.searchTickMs = 5;
    favourites->setTiming(timing);
    auto *timer = favourites->findChild<QTimer *>("searchTimer");
    QSignalSpy ticks(timer, SIGNAL(timeout()));
    QSignalSpy changed(favourites.get(), SIGNAL(deviceMapChanged()));
    QSignalSpy finished(favourites.get(), SIGNAL(searchFinished()));
    favourites->searchDevices();
    // searchDevices itself announces the emptied map, before any answer can have been read.
    QCOMPARE(changed.count(), 1);
    QVERIFY(favourites->devices().isEmpty());
    QTRY_COMPARE(m_module->commands(), QList<QByteArray>() << "INQUIRY 5 NAME");

    // One signal for the emptied map and one for each of the two devices.
    QTRY_COMPARE(changed.count(), 3);
    QMap<QByteArray, QString> expected;
    expected.insert(scannerAddress, "Scanner");
    expected.insert(laptopAddress, "Lab PC");
    QCOMPARE(favourites->devices(), expected);

    QCOMPARE(timer->interval(), 5);
    QVERIFY(!timer->isSingleShot());
    // The search ends on its 45th tick, and the timer with it.
    QTRY_COMPARE(finished.count(), 1);
    // The tick count equals the search time exactly, so the timer did not fire again after the
    // search ended.
    QCOMPARE(ticks.count(), BluetoothFavourites::blueToothSearchTime);
    QVERIFY(!timer->isActive());

    // A late report still counts.
    m_module->sendAnswer("NAME 00:11:22:33:44:55 \"Late comer\"");
    QTRY_COMPARE(favourites->devices().value("00:11:22:33:44:55"), QString("Late comer"));
    QCOMPARE(changed.count(), 4);
}

// Feeds the ticks by calling the timer slot directly. The real timer cannot add any, because
// nothing here runs the event loop once a search has begun.
void tst_BluetoothFavourites::everySearchRunsItsFullTimeFromItsStart()
{
    auto favourites = startFavourites();
    QSignalSpy finished(favourites.get(), SIGNAL(searchFinished()));
    favourites->searchDevices();
    for (int tick = 0; tick < 10; ++tick)
        favourites->btTimerTimeout();
    // Ten ticks are already used up. Without a fresh count the second search would end after 35
    // more ticks, within the 44 that follow, and finished would be 1 instead of 0 at the check.
    favourites->searchDevices();
    for (int tick = 1; tick < BluetoothFavourites::blueToothSearchTime; ++tick)
        favourites->btTimerTimeout();
    QCOMPARE(finished.count(), 0);
    favourites->btTimerTimeout();
    QCOMPARE(finished.count(), 1);

    // A search begun after a completed one has to count from zero as well: 44 ticks leave the
    // total at 1 and the 45th makes it 2.
    favourites->searchDevices();
    for (int tick = 1; tick < BluetoothFavourites::blueToothSearchTime; ++tick)
        favourites->btTimerTimeout();
    QCOMPARE(finished.count(), 1);
    favourites->btTimerTimeout();
    QCOMPARE(finished.count(), 2);
}

void tst_BluetoothFavourites::sameAddressTwiceKeepsTheLaterName()
{
    m_module->setDevices({ device(scannerAddress, "Old name"), device(laptopAddress, "Lab \"PC\""),
                           device(scannerAddress, "New name") });
    auto favourites = startFavourites();
    QSignalSpy changed(favourites.get(), SIGNAL(deviceMapChanged()));
    favourites->searchDevices();
    // One signal for the emptied map and three for the reports; the repeated address is announced
    // like a new one.
    QTRY_COMPARE(changed.count(), 4);
    // The map is keyed by address, so the second report for the scanner replaces the first.
    QCOMPARE(favourites->devices().size(), 2);
    QCOMPARE(favourites->devices().value(scannerAddress), QString("New name"));
    // Quotation marks inside a reported name are dropped on the way.
    QCOMPARE(favourites->devices().value(laptopAddress), QString("Lab PC"));
    // The driver's list keeps one entry per report, duplicates included. Removing duplicates there
    // would shift the positions by which found-device reports are matched to entries.
    QCOMPARE(favourites->findChild<BlueToothManager *>()->getDeviceList().size(), 3);
}

void tst_BluetoothFavourites::favouritesAreKeptUnderTheirSettingsKeys_data()
{
    QTest::addColumn<int>("peripheral");
    QTest::addColumn<QString>("idKey");
    QTest::addColumn<QString>("nameKey");
    // These keys are the format on disk: with a renamed key, favourites that are already stored
    // would no longer be found.
    QTest::newRow("computer") << int(BluetoothFavourites::Computer) << "BluetoothFavourites/Computer/Id"
                              << "BluetoothFavourites/Computer/Name";
    QTest::newRow("bar-code scanner") << int(BluetoothFavourites::BarCode) << "BluetoothFavourites/BarCode/Id"
                                      << "BluetoothFavourites/BarCode/Name";
}

void tst_BluetoothFavourites::favouritesAreKeptUnderTheirSettingsKeys()
{
    QFETCH(int, peripheral);
    QFETCH(QString, idKey);
    QFETCH(QString, nameKey);
    const auto which = BluetoothFavourites::Peripheral(peripheral);
    {
        // The scope destroys this service before the store is examined, so the later checks cannot
        // be answered from its memory.
        BluetoothFavourites favourites;
        // A peripheral that was never stored reads as an empty value.
        QCOMPARE(favourites.deviceId(which), QByteArray());
        QCOMPARE(favourites.deviceName(which), QString());
        favourites.setDeviceId(which, scannerAddress);
        // The accented letter takes two bytes in UTF-8 and has to come back from the store as one
        // character.
        favourites.setDeviceName(which, QString::fromUtf8("Scanner \xc3\xa9 1"));
        // Neither peripheral: nothing stored, nothing read.
        favourites.setDeviceId(BluetoothFavourites::Peripheral(2), laptopAddress);
        favourites.setDeviceName(BluetoothFavourites::Peripheral(2), "Lab PC");
        QCOMPARE(favourites.deviceId(BluetoothFavourites::Peripheral(2)), QByteArray());
        QCOMPARE(favourites.deviceName(BluetoothFavourites::Peripheral(2)), QString());
    }
    QSettings settings;
    // Exactly two keys, the Id and the Name of this peripheral, so the calls with value 2 stored
    // nothing under another key either.
    QCOMPARE(settings.allKeys().size(), 2);
    QCOMPARE(settings.value(idKey).toByteArray(), scannerAddress);
    QCOMPARE(settings.value(nameKey).toString(), QString::fromUtf8("Scanner \xc3\xa9 1"));

    // As after a power cycle: a fresh service reads what the store holds on disk.
    settings.sync();
    // Opens the store by format, scope, organisation and application name, which shows that the
    // values lie where those names lead.
    QSettings reread(QSettings::NativeFormat, QSettings::UserScope, Settings::organizationName(),
                     Settings::applicationName());
    QCOMPARE(reread.value(idKey).toByteArray(), scannerAddress);
    BluetoothFavourites favourites;
    QCOMPARE(favourites.deviceId(which), scannerAddress);
    QCOMPARE(favourites.deviceName(which), QString::fromUtf8("Scanner \xc3\xa9 1"));
}

void tst_BluetoothFavourites::connectCallsTheStoredFavourite_data()
{
    QTest::addColumn<int>("peripheral");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("scanner over RFCOMM") << int(BluetoothFavourites::BarCode) << scannerAddress
                                         << QByteArray("CALL 00:07:80:11:22:33 1101 RFCOMM");
    QTest::newRow("computer over Object Push")
        << int(BluetoothFavourites::Computer) << laptopAddress << QByteArray("CALL 00:1a:7d:da:71:13 1105 OPP");
    // An empty address still produces a command; the two spaces after CALL surround the empty
    // field.
    QTest::newRow("no stored scanner") << int(BluetoothFavourites::BarCode) << QByteArray()
                                       << QByteArray("CALL  1101 RFCOMM");
}

void tst_BluetoothFavourites::connectCallsTheStoredFavourite()
{
    QFETCH(int, peripheral);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, command);
    auto favourites = startFavourites();
    const auto which = BluetoothFavourites::Peripheral(peripheral);
    // For the row without an address the setting stays absent, rather than being stored as an
    // empty value.
    if (!stored.isEmpty())
        favourites->setDeviceId(which, stored);
    favourites->connectDevice(which);
    QTRY_COMPARE(m_module->commands(), QList<QByteArray>() << command);
    // received() holds the raw bytes, so equality also shows that the command was framed and that
    // nothing else was sent.
    QCOMPARE(m_module->received(), control(command));
}

void tst_BluetoothFavourites::foundDeviceNamesAreReadAsUtf8()
{
    // A unit running in the plain C locale, whose local 8-bit encoding is not UTF-8.
    QTextCodec *const savedCodec = QTextCodec::codecForLocale();
    // Under this codec the two bytes C3 A9 would be read as two characters, so a conversion
    // through the local encoding would show up in the name.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO 8859-1"));
    // The codec is a process-wide setting. The guard puts it back even when a failed check returns
    // early, so later tests are not affected.
    const auto restore = qScopeGuard([savedCodec] { QTextCodec::setCodecForLocale(savedCodec); });
    // The literal is broken before the 1 because a hexadecimal escape takes in all hex digits that
    // follow it; \x961 would be a single escape.
    m_module->setDevices({ device(laptopAddress,
                                  "Caf\xc3\xa9 \xe2\x84\x96"
                                  "1") });
    auto favourites = startFavourites();
    QSignalSpy changed(favourites.get(), SIGNAL(deviceMapChanged()));
    favourites->searchDevices();
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(favourites->devices().value(laptopAddress),
             QString::fromUtf8("Caf\xc3\xa9 \xe2\x84\x96"
                               "1"));
}

void tst_BluetoothFavourites::scannerFramesReachTheListenersTrimmedOneByOne_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<QList<QByteArray>>("pieces");
    // The five bytes fit into one chunk of 16, so one frame arrives and its CR LF is trimmed.
    QTest::newRow("code with CR LF in one frame") << QByteArray("B-7\r\n") << 16 << (QList<QByteArray>() << "B-7");
    // Each frame is passed on as it arrives, trimmed on its own; joining the
    // pieces of one scan is the listener's business.
    QTest::newRow("code in four frames") << QByteArray("ASSET-0042\r\n") << 3
                                         << (QList<QByteArray>() << "ASS"
                                                                 << "ET-"
                                                                 << "004"
                                                                 << "2");
}

// Sends a code cut into chunks and compares the pieces that come out. "ASSET-0042" with CR LF is
// 12 bytes; in chunks of 3 it travels as "ASS", "ET-", "004" and "2" with CR LF, and the last
// piece arrives as "2".
void tst_BluetoothFavourites::scannerFramesReachTheListenersTrimmedOneByOne()
{
    QFETCH(QByteArray, wire);
    QFETCH(int, chunkSize);
    QFETCH(QList<QByteArray>, pieces);
    m_module->setDevices({ device(scannerAddress, "Scanner") });
    auto favourites = startFavourites();
    connectScanner(*favourites);
    QSignalSpy data(favourites.get(), SIGNAL(btDataReceived(QByteArray)));
    m_module->sendBarCode(0, wire, chunkSize, 5);
    QTRY_COMPARE(data.count(), pieces.size());
    QList<QByteArray> received;
    // Each spy entry is the argument list of one emission; its first argument is the data.
    for (const QList<QVariant> &args : data)
        received << args.at(0).toByteArray();
    QCOMPARE(received, pieces);
}

void tst_BluetoothFavourites::moduleChatterNeverReachesTheListeners_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    QTest::newRow("boot line") << "control" << QByteArray("READY.") << QString();
    QTest::newRow("answer to a pairing") << "pair" << laptopAddress << QString();
    QTest::newRow("a device calling in") << "ring" << laptopAddress << QString();
    QTest::newRow("empty control frame") << "control" << QByteArray() << QString();
    // The size is given because the first byte is zero. The BF among the bytes is a start byte,
    // but inside a frame it must count as payload.
    QTest::newRow("binary noise in a control frame")
        << "control" << QByteArray("\x00\xff\x13\xbf\x01~\x80", 7) << QString();
    QTest::newRow("control frame of white space") << "control" << QByteArray(" \r\n") << QString();
    QTest::newRow("answer naming no keyword") << "control" << QByteArray("AUDIO ROUTE 0 HFP") << QString();
    // Link 5 was never opened, so the driver drops the data and warns, unlike in the rows with an
    // empty warning.
    QTest::newRow("data on a link that is not open")
        << "data" << QByteArray("ASSET-9\r\n") << QString("data on link 5 which is not open");
}

void tst_BluetoothFavourites::moduleChatterNeverReachesTheListeners()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    m_module->setDevices({ device(scannerAddress, "Scanner"), device(laptopAddress, "Lab PC") });
    auto favourites = startFavourites();
    connectScanner(*favourites);
    auto *manager = favourites->findChild<BlueToothManager *>();
    QSignalSpy data(favourites.get(), SIGNAL(btDataReceived(QByteArray)));
    // Has to be declared before the message appears. A declared message that never comes fails the
    // test, so this also checks that the warning is given.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    if (source == "control") {
        m_module->sendControlFrame(bytes);
    } else if (source == "pair") {
        // Only the address is needed: it is what the PAIR command carries.
        BT_DEVICE laptop;
        laptop.address = bytes;
        manager->pairBTDevice(laptop);
        // When the module has the command, its answer is on the way ahead of the scan sent below.
        QTRY_COMPARE(m_module->commands().last(), "PAIR " + bytes);
    } else if (source == "ring") {
        // The scanner holds link 0, so the device calling in gets link 1.
        QCOMPARE(m_module->callIn(bytes), 1);
    } else {
        m_module->sendData(5, bytes);
    }
    // A real scan behind the chatter: once it has arrived, the chatter has
    // been dealt with.
    m_module->sendBarCode(0, "SCAN-0815\r\n", 32, 0);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("SCAN-0815"));
    // Nothing is left in the receive buffer, so even the empty and the noisy frames were consumed
    // whole.
    QCOMPARE(manager->pendingRxBytes(), 0);
}

void tst_BluetoothFavourites::deviceThatCallsInIsHeardOnItsLink()
{
    m_module->setDevices({ device(scannerAddress, "Scanner") });
    auto favourites = startFavourites();
    auto *manager = favourites->findChild<BlueToothManager *>();
    QSignalSpy data(favourites.get(), SIGNAL(btDataReceived(QByteArray)));
    // The module chooses the link number. It is 0 here because no other link is open, and the
    // warning expected further down names that number.
    const int link = m_module->callIn(scannerAddress);
    QTRY_COMPARE(manager->openLinks(), QList<int>({ link }));
    m_module->sendBarCode(link, "IN-42\r\n", 32, 0);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("IN-42"));

    // Hung up: the link is closed and what still comes on it is dropped.
    m_module->dropLink(link);
    QTRY_VERIFY(manager->openLinks().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("data on link 0 which is not open"));
    m_module->sendBarCode(link, "IN-43\r\n", 32, 0);
    // A marker behind the dropped data: the driver reports it as a packet, but it is no scanner
    // data. The line keeps its order, so once the packet is there, "IN-43" has been dealt with.
    m_module->sendAnswer("CALL 9");
    // Attaching the spy after the sending loses nothing, since the driver reads only while the
    // event loop runs, in the wait below.
    QSignalSpy packets(manager, SIGNAL(packetReceived(QByteArray)));
    QTRY_COMPARE(packets.count(), 1);
    QCOMPARE(data.count(), 1);
}

void tst_BluetoothFavourites::lostCallAnswerIsGivenUpAndTheScannerCalledAgain()
{
    m_module->setDevices({ device(scannerAddress, "Scanner") });
    auto favourites = startFavourites();
    auto *manager = favourites->findChild<BlueToothManager *>();
    BlueToothManager::Timeouts timeouts;
    // Gives the call up after 100 ms instead of the default 15 s.
    timeouts.callMs = 100;
    manager->setTimeouts(timeouts);
    favourites->setDeviceId(BluetoothFavourites::BarCode, scannerAddress);

    // The module still records the CALL but its answer never arrives, which leaves the driver
    // connecting until its timer runs out.
    m_module->setFault(Module::LostCallAnswer);
    favourites->connectDevice(BluetoothFavourites::BarCode);
    QTRY_COMPARE(m_module->commands().size(), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no answer to the call"));
    QTRY_VERIFY(!manager->isConnecting());

    // The asset screen opens again and calls the scanner once more.
    m_module->setFault(Module::NoFault);
    QSignalSpy data(favourites.get(), SIGNAL(btDataReceived(QByteArray)));
    favourites->connectDevice(BluetoothFavourites::BarCode);
    // The driver refuses a call while another is in progress, so this link can open only if the
    // time-out cleared the flag.
    QTRY_COMPARE(m_module->openLinks().value(0), scannerAddress);
    m_module->sendBarCode(0, "AFTER-LOSS\r\n", 16, 0);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("AFTER-LOSS"));
}

void tst_BluetoothFavourites::renameSetsTheModuleName()
{
    auto favourites = startFavourites();
    favourites->setBluetoothName("Zelvo Ost-Varne 01234");
    QTRY_COMPARE(m_module->name(), QByteArray("Zelvo Ost-Varne 01234"));
    // Read before the second rename, so the record holds one frame. The name travels unquoted,
    // spaces included, as the rest of the line.
    QCOMPARE(m_module->received(), control("SET BT NAME Zelvo Ost-Varne 01234"));
    favourites->setBluetoothName("Zelvo Ost-Varne 01235");
    QTRY_COMPARE(m_module->name(), QByteArray("Zelvo Ost-Varne 01235"));
}

void tst_BluetoothFavourites::otherDriverReportsRaiseNoSignal_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("warning");
    // Codes 0 and 3 are left out of this row set: they carry data and found devices, which do
    // raise signals.
    for (int c : { 1, 2, 4, 5, 6, 7 })
        QTest::newRow(qPrintable(QStringLiteral("code %1").arg(c))) << QByteArray(1, char(c)) << QString();
    QTest::newRow("unknown code") << QByteArray("\x09xyz") << QString();
    QTest::newRow("empty report") << QByteArray() << QString();
    // No inquiry has run, so the driver's list is empty and the report has no entry to take an
    // address from.
    QTest::newRow("found device not in the list")
        << QByteArray("\x03Ghost") << QString("found-device report 0 has no listed device");
}

// Hands the packets straight to the service, bypassing the serial line, so codes can be tried that
// the module would not provoke.
void tst_BluetoothFavourites::otherDriverReportsRaiseNoSignal()
{
    QFETCH(QByteArray, packet);
    QFETCH(QString, warning);
    BluetoothFavourites favourites;
    QSignalSpy changed(&favourites, SIGNAL(deviceMapChanged()));
    QSignalSpy finished(&favourites, SIGNAL(searchFinished()));
    QSignalSpy data(&favourites, SIGNAL(btDataReceived(QByteArray)));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    favourites.processRxPacket(packet);
    // Counts cannot be negative, so a sum of 0 means that each of the three signals stayed silent.
    QCOMPARE(changed.count() + finished.count() + data.count(), 0);
    QVERIFY(favourites.devices().isEmpty());
}

QTEST_GUILESS_MAIN(tst_BluetoothFavourites)
#include "tst_bluetoothfavourites.moc"
