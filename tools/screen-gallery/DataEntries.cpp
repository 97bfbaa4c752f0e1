// Data review and transfer: the data menu, the stored results list (and a
// damaged result in it), an asset's details (and a delete that failed) and
// its tests, the transfer screen and the Bluetooth favourites.
#include "EntrySupport.h"
#include "GalleryData.h"

#include "Backend.h"
#include "BluetoothFavourites.h"
#include "FindDevicesScreen.h"
#include "ScreenBluetoothFavourites.h"
#include "ScreenDataMenu.h"
#include "ScreenDataTransfer.h"
#include "ScreenInfo.h"
#include "ScreenViewData.h"
#include "ScreenViewDataAssetDetails.h"
#include "ScreenViewDataTestResults.h"
#include "SimulatedBluetoothModule.h"
#include "SimulatedUsbDrives.h"
#include "StoreFiles.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"

#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString Area = QStringLiteral("Data review and transfer");

TestResultManager *results()
{
    return Backend::instance()->testResultManager();
}

enum class List { Shown, Scrolled, Sorted };

void resultsList(Shot &shot, List state)
{
    ScreenViewData list(Canvas::instance());
    if (state == List::Scrolled)
        for (int i = 0; i < 13; ++i)
            shot.driver().turn(120);
    if (state == List::Sorted)
        shot.driver().softKey(ScreenBase::F4);
    shot.exec(list);
}

// While it lives, a stored result's file stands damaged beside the others:
// the result with a test of every kind, one byte of its readings changed,
// under a name of its own. The list shows it first when sorted by date.
class DamagedResult
{
public:
    DamagedResult()
        : m_path(
            StoreFiles::filePath(TestResultManager::assetResultsDirectory, QStringLiteral("ESU-0099_2832026_1415")))
    {
        QFile full(StoreFiles::filePath(TestResultManager::assetResultsDirectory, GalleryData::fullResultFile()));
        QVERIFY2(full.open(QIODevice::ReadOnly), qPrintable(full.fileName()));
        QByteArray bytes = full.readAll();
        // A byte of the last test's readings, before the end marker.
        bytes[bytes.size() - 4] = char(bytes.at(bytes.size() - 4) ^ 0x04);
        QFile damaged(m_path);
        QVERIFY2(damaged.open(QIODevice::WriteOnly), qPrintable(m_path));
        QCOMPARE(damaged.write(bytes), qint64(bytes.size()));
    }
    ~DamagedResult() { QFile::remove(m_path); }
    DamagedResult(const DamagedResult &) = delete;
    DamagedResult &operator=(const DamagedResult &) = delete;

private:
    QString m_path;
};

// The results list with a damaged result in its first row, and what VIEW
// shows for it.
void damagedResult(Shot &shot, bool viewed)
{
    DamagedResult damaged;
    ScreenViewData list(Canvas::instance());
    if (viewed)
        shot.driver().softKey(ScreenBase::F2).waitForTop<ScreenInfo>();
    shot.exec(list);
}

enum class Details { Shown, DeleteQuestion, DeleteFailed };

// The details of the asset with a test of every kind, as the results list
// opens them; a delete that fails cannot remove the file.
void assetDetails(Shot &shot, Details state)
{
    QVERIFY(results()->openApplianceResult(GalleryData::fullResultFile()));
    std::unique_ptr<RemovalRefused> removalRefused;
    if (state == Details::DeleteFailed)
        removalRefused = std::make_unique<RemovalRefused>();
    ScreenViewDataAssetDetails details(Canvas::instance());
    details.setAssetId(results()->getCurrentAssetId());
    details.setDateTime(results()->getCurrentAssetDateTime());
    details.setTestSequence(results()->getCurrentApplianceResultSequenceName());
    details.setFilename(GalleryData::fullResultFile());
    if (state != Details::Shown)
        shot.driver().softKey(ScreenBase::F4).waitFor(QStringLiteral("the question"), [] {
            return topIs<ScreenInfo>() || Shot::messageShown();
        });
    if (state == Details::DeleteFailed)
        shot.driver().softKey(ScreenBase::F4).waitForTop<ScreenInfo>();
    shot.exec(details);
}

void testResults(Shot &shot, bool scrolled)
{
    QVERIFY(results()->openApplianceResult(GalleryData::fullResultFile()));
    ScreenViewDataTestResults tests(Canvas::instance());
    tests.setName(results()->getCurrentApplianceResultSequenceName());
    tests.updateResultList();
    if (scrolled)
        for (int i = 0; i < 11; ++i)
            shot.driver().turn(120);
    shot.exec(tests);
}

// The transfer screen over every stored result, with the port and the
// operation chosen by their keys, and START pressed when asked: an export
// onto the transfer drive ends in "Transfer Ready", an import first asks
// for the PC's files, and a missing memory stick is reported.
void transfer(Shot &shot, int operationPresses, int portPresses, bool start = false)
{
    ScreenDataTransfer screen(Canvas::instance());
    screen.setFileList(results()->getApplianceResultList().keys());
    for (int i = 0; i < operationPresses; ++i)
        shot.driver().softKey(ScreenBase::F2);
    for (int i = 0; i < portPresses; ++i)
        shot.driver().softKey(ScreenBase::F3);
    if (start)
        shot.driver().softKey(ScreenBase::F4).waitFor(QStringLiteral("the answer"), [&screen] {
            return topIs<ScreenInfo>() || (ScreenDriver::topScreen() == &screen && Shot::messageShown());
        });
    shot.exec(screen);
}

// Starts the export of the results named in files, or of the sequences,
// onto the memory stick or the transfer drive, and takes the picture of the
// report it ends with.
void exportAndReport(Shot &shot, const QStringList &files, bool sequencesExport, bool stick)
{
    if (stick)
        shot.rig().usbDrives->insertStick(SimulatedUsbDrives::WholeDevice);
    ScreenDataTransfer screen(Canvas::instance());
    screen.setFileList(files);
    for (int i = 0; i < (sequencesExport ? 3 : 0); ++i)
        shot.driver().softKey(ScreenBase::F2);
    if (stick)
        shot.driver().softKey(ScreenBase::F3);
    shot.driver().softKey(ScreenBase::F4).waitForTop<ScreenInfo>();
    shot.exec(screen);
    if (stick)
        shot.rig().usbDrives->removeStick();
}

// An export that could not read everything it was to copy: a hundred
// results the list names that are gone, or a hundred sequence files cut to
// nothing beside the stored sequences, onto the memory stick or the transfer
// drive. The report counts at three digits.
void transferIncomplete(Shot &shot, bool sequencesExport, bool stick)
{
    QStringList files = results()->getApplianceResultList().keys();
    QStringList unreadable;
    for (int i = 0; i < 100; ++i) {
        const QString name = QStringLiteral("Unreadable_%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!sequencesExport) {
            files << name;
            continue;
        }
        const QString path = StoreFiles::filePath(TestSequenceManager::testSequenceDirectory, name);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
        unreadable << path;
    }
    exportAndReport(shot, files, sequencesExport, stick);
    for (const QString &path : qAsConst(unreadable))
        QFile::remove(path);
}

// An export that wrote none of its records: two results the list names that
// are gone, or two sequence files cut to nothing in place of the stored
// sequences, which are set aside meanwhile. The report says the transfer
// failed and leaves no file.
void transferFailed(Shot &shot, bool sequencesExport, bool stick)
{
    const QStringList unreadable = { QStringLiteral("Unreadable_1"), QStringLiteral("Unreadable_2") };
    const auto sequencePath
        = [](const QString &name) { return StoreFiles::filePath(TestSequenceManager::testSequenceDirectory, name); };
    QTemporaryDir aside;
    QStringList setAside;
    if (sequencesExport) {
        QVERIFY(aside.isValid());
        setAside = Backend::instance()->testSequenceManager()->getTestSequenceList();
        for (const QString &name : qAsConst(setAside))
            QVERIFY2(QFile::rename(sequencePath(name), aside.filePath(name)), qPrintable(name));
        for (const QString &name : unreadable) {
            QFile file(sequencePath(name));
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
        }
    }
    exportAndReport(shot, unreadable, sequencesExport, stick);
    if (sequencesExport) {
        for (const QString &name : unreadable)
            QFile::remove(sequencePath(name));
        for (const QString &name : qAsConst(setAside))
            QVERIFY2(QFile::rename(aside.filePath(name), sequencePath(name)), qPrintable(name));
    }
}

enum class Search { Running, Complete, Found };

// A search for Bluetooth devices with a scanner and a computer in range, the
// two chosen before as the favourites. The search's one-second ticks are the
// gallery's to give, so the picture of the running search shows both devices
// and the complete one comes at once.
void bluetoothSearch(Shot &shot, Search state)
{
    BluetoothFavourites *favourites = Backend::instance()->bluetoothFavourties();
    BluetoothFavourites::Timing timing;
    timing.searchTickMs = 3600 * 1000;
    favourites->setTiming(timing);
    SimulatedBluetoothModule::Device scanner;
    scanner.address = "00:1a:7d:da:71:13";
    scanner.name = "Scanner";
    SimulatedBluetoothModule::Device computer;
    computer.address = "00:1b:dc:0f:2a:77";
    computer.name = "Lab PC";
    favourites->setDeviceId(BluetoothFavourites::Computer, computer.address);
    favourites->setDeviceName(BluetoothFavourites::Computer, QString::fromLatin1(computer.name));
    favourites->setDeviceId(BluetoothFavourites::BarCode, scanner.address);
    favourites->setDeviceName(BluetoothFavourites::BarCode, QString::fromLatin1(scanner.name));
    shot.rig().bluetooth->setInquiryReportInterval(0);
    shot.rig().bluetooth->setDevices({ scanner, computer });

    ScreenBluetoothFavourites screen(Canvas::instance());
    ScreenDriver &driver = shot.driver();
    driver.softKey(ScreenBase::F2).waitForTop<FindDevicesScreen>().waitFor(QStringLiteral("both devices listed"), [] {
        const auto *list = topChild<QListWidget>("listWidget");
        return list && list->count() == 2;
    });
    if (state != Search::Running)
        driver.check([favourites] {
            for (int tick = 0; tick < BluetoothFavourites::blueToothSearchTime; ++tick)
                favourites->btTimerTimeout();
        });
    if (state == Search::Found)
        driver.softKey(ScreenBase::F1).waitForTop(&screen);
    shot.exec(screen);
}

GalleryEntry entry(const char *name, const char *caption, std::function<void(Shot &)> render)
{
    return { QLatin1String(name), Area, QLatin1String(caption), std::move(render) };
}

} // namespace

GalleryEntries dataEntries()
{
    return {
        entry("data-menu", "Data menu", showPlain<ScreenDataMenu>),
        entry("results-list", "Stored results", [](Shot &shot) { resultsList(shot, List::Shown); }),
        entry("results-list-scrolled", "Stored results, scrolled to the last",
              [](Shot &shot) { resultsList(shot, List::Scrolled); }),
        entry("results-list-sorted", "Stored results, sorted the other way (F4)",
              [](Shot &shot) { resultsList(shot, List::Sorted); }),
        entry("data-review-damaged-result", "Stored results with a damaged result",
              [](Shot &shot) { damagedResult(shot, false); }),
        entry("result-damaged", "Stored results: a damaged result opened (VIEW)",
              [](Shot &shot) { damagedResult(shot, true); }),
        entry("asset-details", "Asset details", [](Shot &shot) { assetDetails(shot, Details::Shown); }),
        entry("asset-details-delete", "Asset details: delete (F4) asks first",
              [](Shot &shot) { assetDetails(shot, Details::DeleteQuestion); }),
        entry("asset-details-delete-failed", "Asset details: a delete (YES) that could not remove the file",
              [](Shot &shot) { assetDetails(shot, Details::DeleteFailed); }),
        entry("test-results", "The asset's test results", [](Shot &shot) { testResults(shot, false); }),
        entry("test-results-scrolled", "The asset's test results, scrolled down",
              [](Shot &shot) { testResults(shot, true); }),
        entry("data-transfer", "Data transfer", [](Shot &shot) { transfer(shot, 0, 0); }),
        entry("data-transfer-operation", "Data transfer, the next operation (F2)",
              [](Shot &shot) { transfer(shot, 1, 0); }),
        entry("data-transfer-memory-stick", "Data transfer, the memory stick (F3)",
              [](Shot &shot) { transfer(shot, 0, 1); }),
        entry("data-transfer-export-ready", "Data transfer: an export onto the transfer drive (START)",
              [](Shot &shot) { transfer(shot, 0, 0, true); }),
        entry("data-transfer-import", "Data transfer: an import of results asks for the PC's files",
              [](Shot &shot) { transfer(shot, 4, 0, true); }),
        entry("data-transfer-no-memory-stick", "Data transfer: an export with no memory stick",
              [](Shot &shot) { transfer(shot, 0, 1, true); }),
        entry("data-transfer-incomplete-results-stick",
              "Data transfer: results onto the memory stick, some of which could not be read",
              [](Shot &shot) { transferIncomplete(shot, false, true); }),
        entry("data-transfer-incomplete-results-drive",
              "Data transfer: results onto the transfer drive, some of which could not be read",
              [](Shot &shot) { transferIncomplete(shot, false, false); }),
        entry("data-transfer-incomplete-sequences-stick",
              "Data transfer: sequences onto the memory stick, some of which could not be exported",
              [](Shot &shot) { transferIncomplete(shot, true, true); }),
        entry("data-transfer-incomplete-sequences-drive",
              "Data transfer: sequences onto the transfer drive, some of which could not be exported",
              [](Shot &shot) { transferIncomplete(shot, true, false); }),
        entry("data-transfer-failed-results-stick",
              "Data transfer: results onto the memory stick, none of which could be read",
              [](Shot &shot) { transferFailed(shot, false, true); }),
        entry("data-transfer-failed-sequences-drive",
              "Data transfer: sequences onto the transfer drive, none of which could be exported",
              [](Shot &shot) { transferFailed(shot, true, false); }),
        entry("bluetooth-favourites", "Bluetooth favourites", showPlain<ScreenBluetoothFavourites>),
        entry("bluetooth-search", "Bluetooth favourites: the search for devices (F2)",
              [](Shot &shot) { bluetoothSearch(shot, Search::Running); }),
        entry("bluetooth-search-complete", "Bluetooth favourites: the search complete",
              [](Shot &shot) { bluetoothSearch(shot, Search::Complete); }),
        entry("bluetooth-favourites-found", "Bluetooth favourites after the search",
              [](Shot &shot) { bluetoothSearch(shot, Search::Found); }),
    };
}
