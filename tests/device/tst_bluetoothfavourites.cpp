#include "BlueToothManager.h"
#include "BluetoothFavourites.h"
#include "SimulatedBluetoothModule.h"
#include "TestRoot.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using Module = SimulatedBluetoothModule;

namespace {

QByteArray control(const QByteArray &text)
{
    QByteArray f("\xBF\xFF\x00", 3);
    return f + char(text.size()) + text + '\0';
}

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
    void scanInChunksIsDeliveredWholeAfterTheSilence_data();
    void scanInChunksIsDeliveredWholeAfterTheSilence();
    void scannerThatNeverFallsSilentCannotGrowTheScan();
    void lostCallAnswerNoLongerNeedsAPowerCycle();
    void renameSetsTheModuleName();
    void otherDriverReportsRaiseNoSignal_data();
    void otherDriverReportsRaiseNoSignal();

private:
    std::unique_ptr<BluetoothFavourites> startFavourites();
    void connectScanner(BluetoothFavourites &favourites);

    std::unique_ptr<TestRoot> m_root;
    Module *m_module = nullptr;
};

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

std::unique_ptr<BluetoothFavourites> tst_BluetoothFavourites::startFavourites()
{
    auto favourites = std::make_unique<BluetoothFavourites>();
    [&] { QTRY_COMPARE(m_module->commands().size(), 2); }();
    m_module->clearReceived();
    m_module->clearCommands();
    return favourites;
}

void tst_BluetoothFavourites::connectScanner(BluetoothFavourites &favourites)
{
    favourites.setDeviceId(BluetoothFavourites::BarCode, scannerAddress);
    favourites.setDeviceName(BluetoothFavourites::BarCode, "Scanner");
    favourites.connectDevice(BluetoothFavourites::BarCode);
    QTRY_COMPARE(m_module->openLinks().value(0), scannerAddress);
    auto *manager = favourites.findChild<BlueToothManager *>();
    QTRY_VERIFY(!manager->isConnecting());
}

void tst_BluetoothFavourites::startUpPutsTheModuleInFrameModeWithEchoOff()
{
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
}

void tst_BluetoothFavourites::searchFindsTheDevicesInRangeAndEndsAfter45Ticks()
{
    m_module->setDevices({ device(scannerAddress, "Scanner"), device(laptopAddress, "Lab PC") });
    m_module->setInquiryReportInterval(10);
    auto favourites = startFavourites();
    QSignalSpy changed(favourites.get(), SIGNAL(deviceMapChanged()));
    QSignalSpy finished(favourites.get(), SIGNAL(searchFinished()));
    favourites->searchDevices();
    QCOMPARE(changed.count(), 1);
    QVERIFY(favourites->devices().isEmpty());
    QTRY_COMPARE(m_module->commands(), QList<QByteArray>() << "INQUIRY 5 NAME");

    QTRY_COMPARE(changed.count(), 3);
    QMap<QByteArray, QString> expected;
    expected.insert(scannerAddress, "Scanner");
    expected.insert(laptopAddress, "Lab PC");
    QCOMPARE(favourites->devices(), expected);

    auto *timer = favourites->findChild<QTimer *>("searchTimer");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isSingleShot());
    // 45 s of real ticks are stood in for by the timer's slot.
    for (int tick = 1; tick < BluetoothFavourites::blueToothSearchTime; ++tick)
        favourites->btTimerTimeout();
    QCOMPARE(finished.count(), 0);
    favourites->btTimerTimeout();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!timer->isActive());

    // A late report still counts.
    m_module->sendAnswer("NAME 00:11:22:33:44:55 \"Late comer\"");
    QTRY_COMPARE(favourites->devices().value("00:11:22:33:44:55"), QString("Late comer"));
    QCOMPARE(changed.count(), 4);
}

void tst_BluetoothFavourites::everySearchRunsItsFullTimeFromItsStart()
{
    auto favourites = startFavourites();
    QSignalSpy finished(favourites.get(), SIGNAL(searchFinished()));
    favourites->searchDevices();
    for (int tick = 0; tick < 10; ++tick)
        favourites->btTimerTimeout();
    favourites->searchDevices();
    for (int tick = 1; tick < BluetoothFavourites::blueToothSearchTime; ++tick)
        favourites->btTimerTimeout();
    QCOMPARE(finished.count(), 0);
    favourites->btTimerTimeout();
    QCOMPARE(finished.count(), 1);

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
    QTRY_COMPARE(changed.count(), 4);
    QCOMPARE(favourites->devices().size(), 2);
    QCOMPARE(favourites->devices().value(scannerAddress), QString("New name"));
    QCOMPARE(favourites->devices().value(laptopAddress), QString("Lab PC"));
    QCOMPARE(favourites->findChild<BlueToothManager *>()->getDeviceList().size(), 3);
}

void tst_BluetoothFavourites::favouritesAreKeptUnderTheirSettingsKeys_data()
{
    QTest::addColumn<int>("peripheral");
    QTest::addColumn<QString>("idKey");
    QTest::addColumn<QString>("nameKey");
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
        BluetoothFavourites favourites;
        QCOMPARE(favourites.deviceId(which), QByteArray());
        QCOMPARE(favourites.deviceName(which), QString());
        favourites.setDeviceId(which, scannerAddress);
        favourites.setDeviceName(which, QString::fromUtf8("Scanner \xc3\xa9 1"));
        // Neither peripheral: nothing stored, nothing read.
        favourites.setDeviceId(BluetoothFavourites::Peripheral(2), laptopAddress);
        favourites.setDeviceName(BluetoothFavourites::Peripheral(2), "Lab PC");
        QCOMPARE(favourites.deviceId(BluetoothFavourites::Peripheral(2)), QByteArray());
        QCOMPARE(favourites.deviceName(BluetoothFavourites::Peripheral(2)), QString());
    }
    QSettings settings;
    QCOMPARE(settings.allKeys().size(), 2);
    QCOMPARE(settings.value(idKey).toByteArray(), scannerAddress);
    QCOMPARE(settings.value(nameKey).toString(), QString::fromUtf8("Scanner \xc3\xa9 1"));

    // As after a power cycle: a fresh service reads what the store holds on disk.
    settings.sync();
    QSettings reread(QSettings::NativeFormat, QSettings::UserScope, "Zelvo", "VXD218");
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
    QTest::newRow("computer over Object Push") << int(BluetoothFavourites::Computer) << laptopAddress
                                               << QByteArray("CALL 00:1a:7d:da:71:13 1105 OPP");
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
    if (!stored.isEmpty())
        favourites->setDeviceId(which, stored);
    favourites->connectDevice(which);
    QTRY_COMPARE(m_module->commands(), QList<QByteArray>() << command);
    QCOMPARE(m_module->received(), control(command));
}

void tst_BluetoothFavourites::scanInChunksIsDeliveredWholeAfterTheSilence_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QList<QByteArray>>("codes");
    QTest::newRow("one code in four chunks") << QByteArray("ASSET-0042\r\n") << 3 << 20
                                             << (QList<QByteArray>() << "ASSET-0042");
    QTest::newRow("one code in one frame") << QByteArray("B-7\r\n") << 16 << 0 << (QList<QByteArray>() << "B-7");
    QTest::newRow("silence within the code splits it") << QByteArray("AB12CD34") << 4 << 600
                                                       << (QList<QByteArray>() << "AB12" << "CD34");
}

void tst_BluetoothFavourites::scanInChunksIsDeliveredWholeAfterTheSilence()
{
    QFETCH(QByteArray, wire);
    QFETCH(int, chunkSize);
    QFETCH(int, gapMs);
    QFETCH(QList<QByteArray>, codes);
    m_module->setDevices({ device(scannerAddress, "Scanner") });
    auto favourites = startFavourites();
    connectScanner(*favourites);
    QSignalSpy pieces(favourites.get(), SIGNAL(btDataReceived(QByteArray)));
    QList<QByteArray> scanned;
    QList<int> piecesAtDelivery;
    connect(favourites.get(), &BluetoothFavourites::barCodeScanned, this, [&](const QByteArray &code) {
        scanned << code;
        piecesAtDelivery << pieces.count();
    });

    m_module->sendBarCode(0, wire, chunkSize, gapMs);
    QTRY_COMPARE_WITH_TIMEOUT(scanned, codes, 5000);
    const int chunks = (wire.size() + chunkSize - 1) / chunkSize;
    QCOMPARE(pieces.count(), chunks);
    // Each code came after all of its pieces.
    QCOMPARE(piecesAtDelivery.last(), chunks);
    QByteArray joined;
    for (const QList<QVariant> &args : pieces)
        joined += args.at(0).toByteArray();
    QCOMPARE(joined, wire.trimmed());
    QTest::qWait(BluetoothFavourites::scanSilenceMs + 100);
    QCOMPARE(scanned.size(), codes.size());
}

void tst_BluetoothFavourites::scannerThatNeverFallsSilentCannotGrowTheScan()
{
    m_module->setDevices({ device(scannerAddress, "Scanner") });
    auto favourites = startFavourites();
    connectScanner(*favourites);
    QSignalSpy pieces(favourites.get(), SIGNAL(btDataReceived(QByteArray)));
    QSignalSpy scanned(favourites.get(), SIGNAL(barCodeScanned(QByteArray)));
    // What is tested is the bound, not the silence: a longer silence keeps a
    // stall of a busy test machine from ending the stream early.
    auto *silence = favourites->findChild<QTimer *>("scanSilenceTimer");
    QCOMPARE(silence->interval(), BluetoothFavourites::scanSilenceMs);
    silence->setInterval(1000);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scan longer than 256 bytes discarded"));
    m_module->sendBarCode(0, QByteArray(400, 'Z'), 10, 5);
    QTRY_COMPARE(pieces.count(), 40);
    QTRY_VERIFY(!silence->isActive());
    QCOMPARE(scanned.count(), 0);

    // The next scan is whole again.
    m_module->sendBarCode(0, "NEXT-1\r\n", 4, 10);
    QTRY_COMPARE(scanned.count(), 1);
    QCOMPARE(scanned.at(0).at(0).toByteArray(), QByteArray("NEXT-1"));
}

void tst_BluetoothFavourites::lostCallAnswerNoLongerNeedsAPowerCycle()
{
    m_module->setDevices({ device(scannerAddress, "Scanner") });
    auto favourites = startFavourites();
    auto *manager = favourites->findChild<BlueToothManager *>();
    manager->findChild<QTimer *>("callTimeoutTimer")->setInterval(100);
    favourites->setDeviceId(BluetoothFavourites::BarCode, scannerAddress);

    m_module->setFault(Module::LostCallAnswer);
    favourites->connectDevice(BluetoothFavourites::BarCode);
    QTRY_COMPARE(m_module->commands().size(), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no answer to the call"));
    QTRY_VERIFY(!manager->isConnecting());

    // The asset screen opens again and calls the scanner once more.
    m_module->setFault(Module::NoFault);
    QSignalSpy scanned(favourites.get(), SIGNAL(barCodeScanned(QByteArray)));
    favourites->connectDevice(BluetoothFavourites::BarCode);
    QTRY_COMPARE(m_module->openLinks().value(0), scannerAddress);
    m_module->sendBarCode(0, "AFTER-LOSS\r\n", 5, 10);
    QTRY_COMPARE(scanned.count(), 1);
    QCOMPARE(scanned.at(0).at(0).toByteArray(), QByteArray("AFTER-LOSS"));
}

void tst_BluetoothFavourites::renameSetsTheModuleName()
{
    auto favourites = startFavourites();
    favourites->setBluetoothName("Zelvo Ost-Varne 01234");
    QTRY_COMPARE(m_module->name(), QByteArray("Zelvo Ost-Varne 01234"));
    QCOMPARE(m_module->received(), control("SET BT NAME Zelvo Ost-Varne 01234"));
    favourites->setBluetoothName("Zelvo Ost-Varne 01235");
    QTRY_COMPARE(m_module->name(), QByteArray("Zelvo Ost-Varne 01235"));
}

void tst_BluetoothFavourites::otherDriverReportsRaiseNoSignal_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("warning");
    for (int c : { 1, 2, 4, 5, 6, 7 })
        QTest::newRow(qPrintable(QStringLiteral("code %1").arg(c))) << QByteArray(1, char(c)) << QString();
    QTest::newRow("unknown code") << QByteArray("\x09xyz") << QString();
    QTest::newRow("empty report") << QByteArray() << QString();
    QTest::newRow("found device not in the list") << QByteArray("\x03Ghost")
                                                  << QString("found-device report 0 has no listed device");
}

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
    QCOMPARE(changed.count() + finished.count() + data.count(), 0);
    QVERIFY(favourites.devices().isEmpty());
}

QTEST_GUILESS_MAIN(tst_BluetoothFavourites)
#include "tst_bluetoothfavourites.moc"
