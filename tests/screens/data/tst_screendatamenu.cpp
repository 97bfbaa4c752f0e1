// The data menu run modally on the canvas: its items and keys, the screens
// the green key and the push open for the highlighted item, the highlight
// after they close, and the memory-usage warning before a transfer.
#include "ScreenRig.h"

#include "ResultFiles.h"
#include "ScreenBluetoothFavourites.h"
#include "ScreenDataMenu.h"
#include "ScreenDataTransfer.h"
#include "ScreenInfo.h"
#include "ScreenMemoryUsage.h"
#include "ScreenViewData.h"

#include <QListWidget>

namespace {

// Names the screen expected after a key press in the highlight test; isOpen turns each value into
// a type test on the top screen. A new menu item needs a value here, a case in isOpen and rows in
// the data function.
enum class Opens { ResultsList, Transfer, Favourites };

// Fixed partition figures: the usage in percent of 1000 bytes.
void setUsage(double total, double free)
{
    // The figures are captured by value because the query is called after setUsage has returned.
    // The path it is asked about is ignored, so the answer is the same for any partition: 1000 in
    // total with 500 free is 50 percent in use.
    ScreenMemoryUsage::setUsageQuery([total, free](const QString &, double &t, double &f) {
        t = total;
        f = free;
        return true;
    });
}

bool memoryWarningShown()
{
    ScreenBase *top = ScreenDriver::topScreen();
    // The cast comes first: with no screen on top, or one of another type, it is null and the
    // title is not read. The title is needed too, since other messages can share the ScreenInfo
    // type.
    return dynamic_cast<ScreenInfo *>(top) && top->titleLabel()->text() == QLatin1String("Memory Usage Warning");
}

bool isOpen(Opens what)
{
    ScreenBase *top = ScreenDriver::topScreen();
    switch (what) {
    case Opens::ResultsList:
        return dynamic_cast<ScreenViewData *>(top);
    case Opens::Transfer:
        return dynamic_cast<ScreenDataTransfer *>(top);
    case Opens::Favourites:
        return dynamic_cast<ScreenBluetoothFavourites *>(top);
    }
    return false;
}

QStringList items(const ScreenBase *screen)
{
    QStringList texts;
    const QListWidget *list = screen->findChild<QListWidget *>(QStringLiteral("listWidget"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

// Lets Opens travel through the QTest columns and QFETCH. It has to stand at global scope after
// the enum is defined, hence its place between the unnamed namespace and the class.
Q_DECLARE_METATYPE(Opens)

class tst_ScreenDataMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void showsItsItemsAndKeys();
    void highlightedItemOpensAndStaysHighlighted_data();
    void highlightedItemOpensAndStaysHighlighted();
    void transferWarnsOnlyAboveTheLevel_data();
    void transferWarnsOnlyAboveTheLevel();
    void backArrowAndRedKeyLeave_data();
    void backArrowAndRedKeyLeave();

private:
    ResultFiles files() { return ResultFiles(m_rig.backend->testResultManager()); }

    ScreenRig m_rig;
};

void tst_ScreenDataMenu::initTestCase()
{
    m_rig.start();
}

void tst_ScreenDataMenu::init()
{
    m_rig.prepare();
    ResultFiles::clear();
    // Well below the warning level unless a test says otherwise.
    setUsage(1000.0, 500.0);
}

void tst_ScreenDataMenu::cleanup()
{
    ScreenMemoryUsage::setUsageQuery({});
}

void tst_ScreenDataMenu::cleanupTestCase()
{
    m_rig.finish();
    m_rig.stage.close();
}

void tst_ScreenDataMenu::showsItsItemsAndKeys()
{
    ScreenDataMenu menu(Canvas::instance());
    QCOMPARE(menu.titleLabel()->text(), QStringLiteral("Data"));
    QCOMPARE(items(&menu), (QStringList { "View Data", "Transfer Data", "BT Favourites" }));
    QVERIFY(menu.softKey(ScreenBase::F1)->text().isEmpty());
    QVERIFY(!menu.softKey(ScreenBase::F1)->icon().isNull());
    QCOMPARE(menu.softKey(ScreenBase::F2)->text(), QStringLiteral("VIEW"));
    QCOMPARE(menu.softKey(ScreenBase::F3)->text(), QStringLiteral("TRANSFER"));
    QCOMPARE(menu.softKey(ScreenBase::F4)->text(), QStringLiteral("BT"));
    QCOMPARE(menu.currentIndex(), 0);
}

void tst_ScreenDataMenu::highlightedItemOpensAndStaysHighlighted_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<Opens>("opens");
    QTest::newRow("View Data, green key") << 0 << int(ScreenBase::F6) << Opens::ResultsList;
    QTest::newRow("View Data, push") << 0 << int(ScreenBase::RotKey) << Opens::ResultsList;
    QTest::newRow("Transfer Data, green key") << 1 << int(ScreenBase::F6) << Opens::Transfer;
    QTest::newRow("Transfer Data, push") << 1 << int(ScreenBase::RotKey) << Opens::Transfer;
    QTest::newRow("BT Favourites, green key") << 2 << int(ScreenBase::F6) << Opens::Favourites;
    QTest::newRow("BT Favourites, push") << 2 << int(ScreenBase::RotKey) << Opens::Favourites;
}

void tst_ScreenDataMenu::highlightedItemOpensAndStaysHighlighted()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(Opens, opens);
    setUsage(1000.0, 500.0);
    files().save("ASSET", QDateTime(QDate(2024, 1, 1), QTime(9, 0, 0)), 1);

    ScreenDataMenu menu(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&menu);
    // One turn of 120 moves the highlight down one row, so row 2 takes two turns and row 0 none.
    // The steps are recorded here and played once exec runs the menu at the end, which is why the
    // menu need not be running yet.
    for (int i = 0; i < row; ++i)
        driver.turn(120);
    // The first F1 closes the opened screen and the second the menu, so exec returns. The row is
    // compared before the key and after the return, which shows both that the right item was
    // opened and that opening it left the highlight alone.
    driver.check([&] { QCOMPARE(menu.currentIndex(), row); })
        .softKey(ScreenBase::SoftKey(key))
        .waitFor(QStringLiteral("the screen of item %1").arg(row), [opens] { return isOpen(opens); })
        .softKey(ScreenBase::F1)
        .waitForTop(&menu)
        .check([&] { QCOMPARE(menu.currentIndex(), row); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(menu), 0);
}

void tst_ScreenDataMenu::transferWarnsOnlyAboveTheLevel_data()
{
    QTest::addColumn<double>("free");
    QTest::addColumn<bool>("warns");
    // 50 of 1000 free leaves 950 in use, exactly 95.0 percent, and must pass in silence; 49 free
    // leaves 951, or 95.1 percent, and must warn. The two rows pin the comparison as strictly
    // greater than 95.
    QTest::newRow("95.0 % in use") << 50.0 << false;
    QTest::newRow("95.1 % in use") << 49.0 << true;
}

void tst_ScreenDataMenu::transferWarnsOnlyAboveTheLevel()
{
    QFETCH(double, free);
    QFETCH(bool, warns);
    setUsage(1000.0, free);
    ScreenDataMenu menu(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&menu).softKey(ScreenBase::F3);
    if (warns) {
        driver.waitFor(QStringLiteral("the memory warning"), [] { return memoryWarningShown(); })
            .check([] {
                const auto *text
                    = ScreenDriver::topScreen()->findChild<QLabel *>(QStringLiteral("informativeTextLabel"));
                QCOMPARE(text->text(),
                         QStringLiteral("Warning - Memory Usage greater than 95%, data may not be saved correctly"));
            })
            .softKey(ScreenBase::F1);
    }
    // The warning only informs: the transfer opens after it all the same.
    driver.waitFor(QStringLiteral("the transfer screen"), [] { return isOpen(Opens::Transfer); })
        .check([] { QVERIFY(!memoryWarningShown()); })
        .softKey(ScreenBase::F1)
        .waitForTop(&menu);
    // No turn was made in this test, so the highlight stood on row 0 when F3 was pressed; row 1
    // here means that the TRANSFER key moved it to its own item.
    driver.check([&] { QCOMPARE(menu.currentIndex(), 1); }).softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(menu), 0);
}

void tst_ScreenDataMenu::backArrowAndRedKeyLeave_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("back arrow") << int(ScreenBase::F1);
    QTest::newRow("red key") << int(ScreenBase::F7);
}

void tst_ScreenDataMenu::backArrowAndRedKeyLeave()
{
    QFETCH(int, key);
    ScreenDataMenu menu(Canvas::instance());
    ScreenDriver driver;
    // The turn puts the highlight on row 1 before the key, so that a highlight that stayed can be
    // told from one reset to row 0.
    driver.waitForTop(&menu).turn(120).softKey(ScreenBase::SoftKey(key));
    QCOMPARE(driver.exec(menu), 0);
    // F1 and the red key have no item: the highlight stays.
    QCOMPARE(menu.currentIndex(), 1);
}

QTEST_MAIN(tst_ScreenDataMenu)
#include "tst_screendatamenu.moc"
