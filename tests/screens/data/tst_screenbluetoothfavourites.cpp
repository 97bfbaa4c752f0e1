// The Bluetooth favourites screen and its device search, run modally on the
// canvas against the simulated Bluetooth module, which answers the inquiry
// with the devices a test puts in range: what each combo box offers and
// holds after a search, what F1 stores, and when the search screen lets the
// operator go back.
#include "ScreenRig.h"

#include "BluetoothFavourites.h"
#include "ComboBox.h"
#include "FindDevicesScreen.h"
#include "ScreenBluetoothFavourites.h"
#include "ScreenComboMenu.h"
#include "ScreenDriver.h"
#include "TextFitCheck.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

using Module = SimulatedBluetoothModule;

namespace {

// The numeric order of these addresses matters. Search results are expected sorted by address,
// whatever order the devices were put in range: printer 00:02, scanner 00:07, old scanner 00:0b,
// laptop 00:1a.
const QByteArray printerAddress("00:02:72:aa:bb:cc");
const QByteArray scannerAddress("00:07:80:11:22:33");
const QByteArray oldScannerAddress("00:0b:ce:01:02:03");
const QByteArray laptopAddress("00:1a:7d:da:71:13");

const QString searching = QStringLiteral("Searching for devices...");
const QString complete = QStringLiteral("Search complete");

// A device or a favourite as "address|name".
QByteArray entry(const QByteArray &address, const QByteArray &name)
{
    return address + '|' + name;
}

// The split is at the first bar, so a name may contain further bars and an address may not. An
// entry ending in the bar gives a device with an empty name.
QList<Module::Device> devicesInRange(const QList<QByteArray> &entries)
{
    QList<Module::Device> devices;
    for (const QByteArray &e : entries) {
        Module::Device device;
        device.address = e.left(e.indexOf('|'));
        device.name = e.mid(e.indexOf('|') + 1);
        devices << device;
    }
    return devices;
}

// The combo boxes are looked up by object name, so renaming the widget in the screen means
// changing it here and in the tests that depend on it.
ComboBox *computerCombo(const QWidget *screen)
{
    return screen->findChild<ComboBox *>(QStringLiteral("computerCombo"));
}

ComboBox *barCodeCombo(const QWidget *screen)
{
    return screen->findChild<ComboBox *>(QStringLiteral("barCodeCombo"));
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The texts are read from the list widget itself, in display order, so comparing them checks the
// sorting of the search results as well as their presence.
QStringList rows(const ScreenBase *screen)
{
    QStringList texts;
    const QListWidget *list = screen->findChild<QListWidget *>(QStringLiteral("listWidget"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// A favourite as the settings store holds it, "address|name".
QByteArray storedFavourite(const char *peripheral)
{
    QSettings settings;
    const QString group = QStringLiteral("BluetoothFavourites/") + QLatin1String(peripheral);
    return settings.value(group + QStringLiteral("/Id"), QByteArray("<none>")).toByteArray() + '|'
        + settings.value(group + QStringLiteral("/Name"), QString("<none>")).toString().toUtf8();
}

} // namespace

// A test first queues its steps on a ScreenDriver, then driver.exec runs the screen modally and
// plays them. Checks inside the steps see the screen while it runs; what F1 stored is compared
// after exec has returned. Objects used by a step must therefore live until then.
class tst_ScreenBluetoothFavourites : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void firstUseOffersOneEmptyItemAndStoresEmptyFavourites();
    void searchFillsTheCombosAndOnlyAPickChangesAFavourite_data();
    void searchFillsTheCombosAndOnlyAPickChangesAFavourite();
    void operatorPicksAnotherScannerAndKeepsTheComputer();
    void searchLastsFortyFiveTicksOfOneSecond();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    BluetoothFavourites *service() const { return m_rig.backend->bluetoothFavourties(); }
    void store(BluetoothFavourites::Peripheral peripheral, const QByteArray &favourite);
    // The service's end of the search, without waiting out its ticks.
    void finishSearch();
    // The search screen from F2 up to its F1, leaving the favourites screen on top.
    void scriptSearch(ScreenDriver &driver, const ScreenBase *favourites, const QStringList &listed);

    ScreenRig m_rig;
};

void tst_ScreenBluetoothFavourites::initTestCase()
{
    m_rig.start();
}

void tst_ScreenBluetoothFavourites::init()
{
    m_rig.prepare();
    // The search timer never ticks by itself: the tests end each search.
    BluetoothFavourites::Timing timing;
    // One hour per tick is far longer than a test runs, so finishSearch alone decides when a
    // search ends. The test of the real timing puts the default back for itself.
    timing.searchTickMs = 3600 * 1000;
    service()->setTiming(timing);
    m_rig.bluetooth->setInquiryReportInterval(0);
    // No devices from a search of an earlier test.
    m_rig.bluetooth->setDevices({});
    m_rig.bluetooth->clearCommands();
    // The service is the backend's and is shared by the tests, so its device list survives from
    // one to the next. A search with nothing in range is run to its end to empty that list.
    service()->searchDevices();
    finishSearch();
    QVERIFY(service()->devices().isEmpty());
    // The module has taken that inquiry before the test looks at its commands.
    QTRY_VERIFY(m_rig.bluetooth->commands().contains("INQUIRY 5 NAME"));
    m_rig.bluetooth->clearCommands();
}

void tst_ScreenBluetoothFavourites::cleanupTestCase()
{
    m_rig.finish();
    m_rig.stage.close();
}

void tst_ScreenBluetoothFavourites::store(BluetoothFavourites::Peripheral peripheral, const QByteArray &favourite)
{
    // An empty entry stands for a favourite that was not set before, so no key is written and the
    // screen meets the state of first use.
    if (favourite.isEmpty())
        return;
    service()->setDeviceId(peripheral, favourite.left(favourite.indexOf('|')));
    service()->setDeviceName(peripheral, QString::fromUtf8(favourite.mid(favourite.indexOf('|') + 1)));
}

void tst_ScreenBluetoothFavourites::finishSearch()
{
    // The spy is attached before the first tick so that no signal is missed. Exactly one is
    // expected: a search that does not end within blueToothSearchTime ticks, or reports its end
    // twice, fails here.
    QSignalSpy finished(service(), &BluetoothFavourites::searchFinished);
    for (int tick = 0; tick < BluetoothFavourites::blueToothSearchTime; ++tick)
        service()->btTimerTimeout();
    QCOMPARE(finished.count(), 1);
}

// This queues steps and returns before they are played, so the lambdas copy the list and the
// pointer instead of referring to the parameters. The favourites screen must be on top when the
// first step runs, and it is on top again after the last.
void tst_ScreenBluetoothFavourites::scriptSearch(ScreenDriver &driver, const ScreenBase *favourites,
                                                 const QStringList &listed)
{
    driver.softKey(ScreenBase::F2)
        .waitForTop<FindDevicesScreen>()
        .check([favourites] {
            ScreenBase *search = ScreenDriver::topScreen();
            QCOMPARE(search->titleLabel()->text(), searching);
            QPushButton *back = search->softKey(ScreenBase::F1);
            // F1 shows neither text nor icon while the search runs, which tells the operator that
            // there is no way back yet. The icon appears with the end of the search and is checked
            // below.
            QVERIFY(back->text().isEmpty() && back->icon().isNull());
            // The favourites screen emptied its combo boxes for the search.
            QCOMPARE(computerCombo(favourites)->count(), 0);
            QCOMPARE(barCodeCombo(favourites)->count(), 0);
        })
        .waitFor("the devices in range listed", [listed] { return rows(ScreenDriver::topScreen()) == listed; })
        // No way back while the search runs.
        .softKey(ScreenBase::F1)
        .green()
        .push()
        .check([] {
            // F1, the green key and the push have been played by now. The cast gives null if one
            // of them closed the search screen.
            QVERIFY(dynamic_cast<FindDevicesScreen *>(ScreenDriver::topScreen()));
            QCOMPARE(ScreenDriver::topScreen()->titleLabel()->text(), searching);
        })
        .check([this] { finishSearch(); })
        .check([] {
            ScreenBase *search = ScreenDriver::topScreen();
            QCOMPARE(search->titleLabel()->text(), complete);
            QVERIFY(!search->softKey(ScreenBase::F1)->icon().isNull());
        })
        .softKey(ScreenBase::F1)
        .waitForTop(favourites);
}

// Nothing is stored beforehand, so this covers an instrument on which no favourite was ever set,
// including what plain confirmation with F1 leaves behind.
void tst_ScreenBluetoothFavourites::firstUseOffersOneEmptyItemAndStoresEmptyFavourites()
{
    ScreenBluetoothFavourites screen(Canvas::instance());
    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("BT Favourites"));
    QVERIFY(!screen.softKey(ScreenBase::F1)->icon().isNull());
    QCOMPARE(screen.softKey(ScreenBase::F2)->text(), QStringLiteral("SEARCH"));
    QVERIFY(screen.softKey(ScreenBase::F3)->text().isEmpty());
    QVERIFY(screen.softKey(ScreenBase::F4)->text().isEmpty());
    QCOMPARE(computerCombo(&screen)->windowTitle(), QStringLiteral("Select Computer"));
    QCOMPARE(barCodeCombo(&screen)->windowTitle(), QStringLiteral("Select Bar Code Scanner"));
    // With no favourite set, a combo box still holds one item, with an empty text and an empty
    // address, so there is a current item for F1 to store.
    for (const QComboBox *combo : { computerCombo(&screen), barCodeCombo(&screen) }) {
        QCOMPARE(itemTexts(combo), QStringList({ QString() }));
        QCOMPARE(combo->currentData().toByteArray(), QByteArray());
    }

    ScreenDriver driver;
    driver.waitForTop(&screen)
        .softKey(ScreenBase::F3)
        .softKey(ScreenBase::F4)
        .green()
        .red()
        .check([&] {
            QCOMPARE(ScreenDriver::topScreen(), &screen);
            // The keys without a function must neither close the screen nor save. The settings
            // group appears only once F1 has been pressed.
            QVERIFY(!QSettings().childGroups().contains(QStringLiteral("BluetoothFavourites")));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(storedFavourite("Computer"), QByteArray("|"));
    QCOMPARE(storedFavourite("BarCode"), QByteArray("|"));
}

// The expected items follow one rule: the devices found come first, in address order, and the
// stored favourite is added at the end if its address is not among them. With nothing stored, that
// added favourite is the empty item. The current index points at the stored favourite, or at the
// first device when nothing was stored.
void tst_ScreenBluetoothFavourites::searchFillsTheCombosAndOnlyAPickChangesAFavourite_data()
{
    QTest::addColumn<QList<QByteArray>>("inRange");
    QTest::addColumn<QByteArray>("computer"); // stored before, "address|name"; empty: nothing
    QTest::addColumn<QByteArray>("scanner");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("computerItems");
    QTest::addColumn<int>("computerCurrent");
    QTest::addColumn<QStringList>("scannerItems");
    QTest::addColumn<int>("scannerCurrent");
    QTest::addColumn<QByteArray>("storedComputer"); // after F1
    QTest::addColumn<QByteArray>("storedScanner");

    const QByteArray scanner = entry(scannerAddress, "Scanner");
    const QByteArray laptop = entry(laptopAddress, "Lab PC");
    const QByteArray oldScanner = entry(oldScannerAddress, "Old scanner");

    // Nothing stored: the first device found is current, as it always was.
    QTest::newRow("first use, two found")
        << QList<QByteArray> { laptop, scanner } << QByteArray() << QByteArray() << QStringList { "Scanner", "Lab PC" }
        << QStringList { "Scanner", "Lab PC", "" } << 0 << QStringList { "Scanner", "Lab PC", "" } << 0 << scanner
        << scanner;
    // Both favourites are among the devices found, so nothing is added: the laptop is current at
    // index 1 of the computer box and the scanner at index 0 of the other.
    QTest::newRow("both favourites found")
        << QList<QByteArray> { laptop, scanner } << laptop << scanner << QStringList { "Scanner", "Lab PC" }
        << QStringList { "Scanner", "Lab PC" } << 1 << QStringList { "Scanner", "Lab PC" } << 0 << laptop << scanner;
    // The old scanner was not found, so it is added as third item and stays current at index 2,
    // although its address sorts before the laptop's. F1 then stores it unchanged.
    QTest::newRow("stored scanner out of range stays")
        << QList<QByteArray> { laptop, scanner } << laptop << oldScanner << QStringList { "Scanner", "Lab PC" }
        << QStringList { "Scanner", "Lab PC" } << 1 << QStringList { "Scanner", "Lab PC", "Old scanner" } << 2 << laptop
        << oldScanner;
    // An empty result must not cost the operator a favourite: each box falls back to its stored
    // item alone.
    QTest::newRow("search finds nothing")
        << QList<QByteArray> {} << laptop << oldScanner << QStringList {} << QStringList { "Lab PC" } << 0
        << QStringList { "Old scanner" } << 0 << laptop << oldScanner;
    // The two empty texts in the scanner box are different items: index 0 is the nameless device
    // and index 2 the empty favourite. Index 0 is current, so F1 stores the device's address with
    // an empty name.
    QTest::newRow("device without a name")
        << QList<QByteArray> { entry(scannerAddress, ""), laptop } << laptop << QByteArray()
        << QStringList { "", "Lab PC" } << QStringList { "", "Lab PC" } << 1 << QStringList { "", "Lab PC", "" } << 0
        << laptop << entry(scannerAddress, "");
    // Devices are told apart by address, not by name. The printer address sorts first, so the
    // stored scanner is found at index 1, while the computer box, with nothing stored, takes the
    // printer at index 0.
    QTest::newRow("two devices of one name")
        << QList<QByteArray> { entry(scannerAddress, "Scanner"), entry(printerAddress, "Scanner") } << QByteArray()
        << scanner << QStringList { "Scanner", "Scanner" } << QStringList { "Scanner", "Scanner", "" } << 0
        << QStringList { "Scanner", "Scanner" } << 1 << entry(printerAddress, "Scanner") << scanner;
    // Addresses are compared by exact bytes. The stored upper case address does not match the
    // lower case one found, so the favourite is added at index 1 and keeps its own spelling when
    // stored.
    QTest::newRow("address in other letter case is another device")
        << QList<QByteArray> { laptop } << entry("00:1A:7D:DA:71:13", "Lab PC") << QByteArray()
        << QStringList { "Lab PC" } << QStringList { "Lab PC", "Lab PC" } << 1 << QStringList { "Lab PC", "" } << 0
        << entry("00:1A:7D:DA:71:13", "Lab PC") << laptop;
}

void tst_ScreenBluetoothFavourites::searchFillsTheCombosAndOnlyAPickChangesAFavourite()
{
    QFETCH(QList<QByteArray>, inRange);
    QFETCH(QByteArray, computer);
    QFETCH(QByteArray, scanner);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, computerItems);
    QFETCH(int, computerCurrent);
    QFETCH(QStringList, scannerItems);
    QFETCH(int, scannerCurrent);
    QFETCH(QByteArray, storedComputer);
    QFETCH(QByteArray, storedScanner);

    // The favourites must be stored before the screen is built, because it is expected to show
    // them at once, before any search.
    store(BluetoothFavourites::Computer, computer);
    store(BluetoothFavourites::BarCode, scanner);
    m_rig.bluetooth->setDevices(devicesInRange(inRange));

    ScreenBluetoothFavourites screen(Canvas::instance());
    // Before any search: the stored favourites alone.
    QCOMPARE(computerCombo(&screen)->count(), 1);
    QCOMPARE(barCodeCombo(&screen)->count(), 1);

    ScreenDriver driver;
    driver.waitForTop(&screen);
    scriptSearch(driver, &screen, listed);
    driver
        .check([&] {
            QCOMPARE(itemTexts(computerCombo(&screen)), computerItems);
            QCOMPARE(computerCombo(&screen)->currentIndex(), computerCurrent);
            QCOMPARE(itemTexts(barCodeCombo(&screen)), scannerItems);
            QCOMPARE(barCodeCombo(&screen)->currentIndex(), scannerCurrent);
            // The focus has moved on from the computer to the scanner.
            QCOMPARE(QApplication::focusWidget(), barCodeCombo(&screen));
            // The whole command list is compared, so a second inquiry or another command during
            // the search fails. This relies on init having cleared its own inquiry.
            QCOMPARE(m_rig.bluetooth->commands(), QList<QByteArray> { "INQUIRY 5 NAME" });
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(storedFavourite("Computer"), storedComputer);
    QCOMPARE(storedFavourite("BarCode"), storedScanner);
}

void tst_ScreenBluetoothFavourites::operatorPicksAnotherScannerAndKeepsTheComputer()
{
    const QByteArray laptop = entry(laptopAddress, "Lab PC");
    store(BluetoothFavourites::Computer, laptop);
    store(BluetoothFavourites::BarCode, entry(scannerAddress, "Scanner"));
    // The devices are already in address order, which puts them at indexes 0, 1 and 2 of each
    // combo box. The stored scanner is at 1 and the stored laptop at 2.
    m_rig.bluetooth->setDevices(
        devicesInRange({ entry(printerAddress, "Other scanner"), entry(scannerAddress, "Scanner"), laptop }));

    ScreenBluetoothFavourites screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&screen);
    scriptSearch(driver, &screen, { "Other scanner", "Scanner", "Lab PC" });
    // Turning the wheel by 120 is one notch, and a negative value goes up or back. One notch from
    // index 1 reaches the other scanner at 0, which the green key takes over. In the computer's
    // chooser the red key must drop the turn made there.
    driver
        .check([&] { QCOMPARE(barCodeCombo(&screen)->currentIndex(), 1); })
        // The push on the scanner opens its chooser; the wheel goes one up.
        .push()
        .waitForTop<ScreenComboMenu>()
        .check([] {
            QCOMPARE(ScreenDriver::topScreen()->titleLabel()->text(), QStringLiteral("Select Bar Code Scanner"));
        })
        .turn(-120)
        .green()
        .waitForTop(&screen)
        .check([&] { QCOMPARE(barCodeCombo(&screen)->currentText(), QStringLiteral("Other scanner")); })
        // Back to the computer, whose chooser is left with the red key.
        .turn(-120)
        .check([&] { QCOMPARE(QApplication::focusWidget(), computerCombo(&screen)); })
        .push()
        .waitForTop<ScreenComboMenu>()
        .check([] { QCOMPARE(ScreenDriver::topScreen()->titleLabel()->text(), QStringLiteral("Select Computer")); })
        .turn(120)
        .red()
        .waitForTop(&screen)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    // The computer is unchanged although its chooser was opened and the wheel turned, because the
    // red key left it.
    QCOMPARE(storedFavourite("Computer"), laptop);
    QCOMPARE(storedFavourite("BarCode"), entry(printerAddress, "Other scanner"));
}

void tst_ScreenBluetoothFavourites::searchLastsFortyFiveTicksOfOneSecond()
{
    // The instrument's own timing: the search timer's ticks are counted, and
    // the test supplies the ones it does not wait for.
    service()->setTiming(BluetoothFavourites::Timing());
    QTimer *timer = service()->findChild<QTimer *>(QStringLiteral("searchTimer"));
    QVERIFY(timer);
    // This spy counts real timer signals only. Calling btTimerTimeout directly emits no timeout,
    // so the ticks the test supplies are not included.
    QSignalSpy ticks(timer, &QTimer::timeout);
    QSignalSpy finished(service(), &BluetoothFavourites::searchFinished);

    // The search screen is run here without the favourites screen below it. It starts the search
    // itself, as the timer is active once the screen is on top.
    FindDevicesScreen search(service(), Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&search)
        .check([&] {
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 1000);
            QCOMPARE(search.titleLabel()->text(), searching);
        })
        .softKey(ScreenBase::F1)
        .check([&] {
            // Ticks that ran meanwhile count; none of them ends the screen.
            for (int tick = ticks.count(); tick < BluetoothFavourites::blueToothSearchTime - 1; ++tick)
                service()->btTimerTimeout();
            QCOMPARE(finished.count(), 0);
            QCOMPARE(search.titleLabel()->text(), searching);
            service()->btTimerTimeout();
            QCOMPARE(finished.count(), 1);
            // The timer must stop with the last tick, otherwise later ticks would run on after the
            // search has ended.
            QVERIFY(!timer->isActive());
            QCOMPARE(search.titleLabel()->text(), complete);
        })
        .green()
        .push()
        .check([&] { QCOMPARE(ScreenDriver::topScreen(), &search); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(search), 0);
}

void tst_ScreenBluetoothFavourites::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenBluetoothFavourites::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // The translator has to be in place before the screens are built, because they fetch their
    // texts while being constructed. It is kept in a variable for the whole test.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // A stored name gives the computer box some text to measure instead of the empty item.
    store(BluetoothFavourites::Computer, entry(laptopAddress, "Lab PC"));

    ScreenBluetoothFavourites favourites(Canvas::instance());
    m_rig.stage.canvas->addScreen(&favourites);
    auto misfits = TextFit::misfits(&favourites);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));

    FindDevicesScreen search(service(), Canvas::instance());
    m_rig.stage.canvas->addScreen(&search);
    misfits = TextFit::misfits(&search);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
    // The title changes when the search ends and F1 gains its icon, so the search screen is
    // measured in both states.
    finishSearch();
    misfits = TextFit::misfits(&search);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

QTEST_MAIN(tst_ScreenBluetoothFavourites)
#include "tst_screenbluetoothfavourites.moc"
