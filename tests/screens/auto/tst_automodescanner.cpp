// The asset ID read by the favourite bar-code scanner through the simulated
// Bluetooth module: a scan in packets becomes one asset ID once the scanner
// has been silent, the field keeps 25 characters, and a scan during a run
// changes the field but not the asset ID the run saves.
#include "AutoModeFixture.h"

#include "BlueToothManager.h"
#include "BluetoothFavourites.h"
#include "ScreenAutoModeAssetIdPrivate.h"
#include "ScreenMemoryUsage.h"
#include "SimulatedBluetoothModule.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace AutoMode;

namespace {

const QByteArray scannerAddress("00:07:80:4a:1b:2c");

} // namespace

class tst_AutoModeScanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scanBecomesTheAssetIdAfterTheSilence();
    void scanInPacketsGivesOneAssetId();
    void longScanLeavesTheFirst25Characters();
    void scanDuringARunChangesTheFieldOnly();

private:
    // Opens the screen, which calls the favourite scanner, and waits until
    // the link is up; the link the scanner sends on.
    int openScreen(std::unique_ptr<ScreenAutoModeAssetId> &screen);

    ScreenRig m_rig;
};

void tst_AutoModeScanner::initTestCase()
{
    m_rig.start();
    SimulatedBluetoothModule::Device scanner;
    scanner.address = scannerAddress;
    scanner.name = "Scanner";
    m_rig.bluetooth->setDevices({ scanner });
}

void tst_AutoModeScanner::init()
{
    m_rig.prepare();
    emptyStores();
    BluetoothFavourites *favourites = m_rig.backend->bluetoothFavourties();
    favourites->setDeviceId(BluetoothFavourites::BarCode, scannerAddress);
    favourites->setDeviceName(BluetoothFavourites::BarCode, QStringLiteral("Scanner"));
    setMemoryUsage(50.0);
}

void tst_AutoModeScanner::cleanup()
{
    ScreenAutoModeAssetIdPrivate::setScanSilenceMs(ScreenAutoModeAssetIdPrivate::DefaultScanSilenceMs);
    setMemoryUsage(-1);
    m_rig.finish();
}

int tst_AutoModeScanner::openScreen(std::unique_ptr<ScreenAutoModeAssetId> &screen)
{
    screen = std::make_unique<ScreenAutoModeAssetId>(Canvas::instance());
    // The screen asked for the scanner; the link stays up once it is (the
    // screen never closes it), so a later screen finds it open.
    [this] { QTRY_VERIFY(m_rig.bluetooth->openLinks().values().contains(scannerAddress)); }();
    auto *manager = m_rig.backend->bluetoothFavourties()->findChild<BlueToothManager *>();
    [manager] { QTRY_VERIFY(!manager->isConnecting()); }();
    return m_rig.bluetooth->openLinks().key(scannerAddress, -1);
}

void tst_AutoModeScanner::scanBecomesTheAssetIdAfterTheSilence()
{
    // The instrument's silence of 200 ms, timed from the last packet received.
    std::unique_ptr<ScreenAutoModeAssetId> screen;
    const int link = openScreen(screen);
    QVERIFY(link >= 0);
    QElapsedTimer sinceLastPacket;
    qint64 silence = -1;
    // The registry outlives the case: with this context, declared after the
    // locals the lambdas write, the connections end before those locals do,
    // and the next case's packets cannot write into this case's stack.
    QObject scope;
    connect(m_rig.backend->bluetoothFavourties(), &BluetoothFavourites::btDataReceived, &scope,
            [&sinceLastPacket] { sinceLastPacket.start(); });
    connect(assetField(*screen), &QLineEdit::textChanged, &scope,
            [&sinceLastPacket, &silence] { silence = sinceLastPacket.elapsed(); });

    m_rig.bluetooth->sendBarCode(link, "ESU-1234\r\n", 32, 0);
    QTRY_COMPARE(assetField(*screen)->text(), QStringLiteral("ESU-1234"));
    QVERIFY2(silence >= ScreenAutoModeAssetIdPrivate::DefaultScanSilenceMs, qPrintable(QString::number(silence)));
    // A scan enables F4 as typing does, but starts nothing.
    QVERIFY(screen->softKey(ScreenBase::F4)->isEnabled());
    QCOMPARE(ScreenDriver::topScreen(), m_rig.stage.bottom.get());
}

void tst_AutoModeScanner::scanInPacketsGivesOneAssetId()
{
    // Packets 50 ms apart; the silence is lengthened so that a loaded machine
    // cannot stretch a gap into the end of the scan.
    ScreenAutoModeAssetIdPrivate::setScanSilenceMs(2000);
    std::unique_ptr<ScreenAutoModeAssetId> screen;
    const int link = openScreen(screen);
    QVERIFY(link >= 0);
    QSignalSpy packets(m_rig.backend->bluetoothFavourties(), &BluetoothFavourites::btDataReceived);
    QSignalSpy changes(assetField(*screen), &QLineEdit::textChanged);

    m_rig.bluetooth->sendBarCode(link, "ASSET-0042", 4, 50);
    QTRY_COMPARE(packets.count(), 3);
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("ASSET-0042"));
}

void tst_AutoModeScanner::longScanLeavesTheFirst25Characters()
{
    std::unique_ptr<ScreenAutoModeAssetId> screen;
    const int link = openScreen(screen);
    QVERIFY(link >= 0);
    assetField(*screen)->setText(QStringLiteral("typed before"));
    m_rig.bluetooth->sendBarCode(link, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 64, 0);
    QTRY_COMPARE(assetField(*screen)->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
}

void tst_AutoModeScanner::scanDuringARunChangesTheFieldOnly()
{
    writeUserSequence(QStringLiteral("One_step"), { "Only" });
    std::unique_ptr<ScreenAutoModeAssetId> screen;
    const int link = openScreen(screen);
    QVERIFY(link >= 0);
    assetField(*screen)->setText(QStringLiteral("RUN-1"));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4);
    waitForActive<ScreenAutoModeRunUserTest>(driver);
    driver.check([this, link] { m_rig.bluetooth->sendBarCode(link, "SCANNED-2\r\n", 32, 0); })
        .waitFor(QStringLiteral("the scan in the field"),
                 [&screen] { return assetField(*screen)->text() == QLatin1String("SCANNED-2"); });
    userStep(driver, 4);
    backOnTheAssetScreen(driver);
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(*screen), 0);

    const QStringList files = resultFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(results()->openApplianceResult(files.first()));
    QCOMPARE(results()->getCurrentAssetId(), QStringLiteral("RUN-1"));
    QCOMPARE(describeCurrentResults(), QStringList({ "Only pass" }));
}

QTEST_MAIN(tst_AutoModeScanner)
#include "tst_automodescanner.moc"
