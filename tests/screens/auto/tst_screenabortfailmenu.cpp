// The abort/fail menu: what each key chooses from each highlighted item, the
// wheel's wrap, the red key that cannot leave it, its texts.
#include "ScreenRig.h"

#include "AbortFailChoice.h"
#include "ScreenAbortFailMenu.h"
#include "ScreenDriver.h"
#include "TextFitCheck.h"

#include <QListWidget>

namespace {

// Each test queues turns, key presses and checks on a ScreenDriver and then passes it a menu
// through exec, whose return value is the choice to compare with AbortFailChoice. The script must
// therefore be complete before exec, and what its lambdas capture must live until exec returns.
// The opening-state and text-fit tests build the menu on the canvas and read its widgets without
// running it. All of them share one rig, started once and prepared again before each test or data
// row.
QStringList itemsOf(const ScreenMenu &menu)
{
    QStringList items;
    // The list is found by its object name. If it is not found the result is empty, so the
    // comparison with the expected items fails instead of a null pointer being read.
    const auto *list = menu.findChild<const QListWidget *>(QStringLiteral("listWidget"));
    for (int row = 0; list && row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The keys reach a screen that is a window of its own once it is active.
void activeFirst(ScreenDriver &driver, const ScreenBase &screen)
{
    driver.waitFor(QStringLiteral("the menu is the active window"), [&screen] { return screen.isActiveWindow(); });
}

} // namespace

class tst_ScreenAbortFailMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void opensOnRestartTestWithItsKeys();
    void keysChooseFromTheHighlightedItem_data();
    void keysChooseFromTheHighlightedItem();
    void redKeyAndIdleKeysLeaveItOpen();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    ScreenRig m_rig;
};

void tst_ScreenAbortFailMenu::initTestCase()
{
    m_rig.start();
}

void tst_ScreenAbortFailMenu::init()
{
    m_rig.prepare();
}

void tst_ScreenAbortFailMenu::opensOnRestartTestWithItsKeys()
{
    ScreenAbortFailMenu menu(Canvas::instance());
    QCOMPARE(itemsOf(menu),
             QStringList({ "Restart Test", "Restart Test Sequence", "Next Test", "End Test Sequence (Save Results)",
                           "Abort Test Sequence (Don't Save)" }));
    QCOMPARE(menu.titleLabel()->text(), QStringLiteral("Abort Fail Menu"));
    QCOMPARE(menu.softKey(ScreenBase::F1)->text(), QStringLiteral("RESTART\nTEST"));
    QCOMPARE(menu.softKey(ScreenBase::F2)->text(), QStringLiteral("NEXT\nTEST"));
    QCOMPARE(menu.softKey(ScreenBase::F3)->text(), QStringLiteral("ABORT\nSEQ"));
    // F4 is blank here because row 0 is highlighted, and F1 already offers that choice.
    QCOMPARE(menu.softKey(ScreenBase::F4)->text(), QString());
    QCOMPARE(menu.currentIndex(), 0);
}

void tst_ScreenAbortFailMenu::keysChooseFromTheHighlightedItem_data()
{
    QTest::addColumn<int>("turns"); // detents before the key, negative backwards
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("choice");

    // The key columns are int, and QTest insists that the streamed type matches the column, hence
    // the int constants and casts.
    const int green = ScreenBase::F6;
    const int push = ScreenBase::RotKey;
    QTest::newRow("green at once") << 0 << green << int(AbortFailChoice::RestartTest);
    QTest::newRow("push at once") << 0 << push << int(AbortFailChoice::RestartTest);
    QTest::newRow("one forward, green") << 1 << green << int(AbortFailChoice::RestartTestSequence);
    QTest::newRow("two forward, push") << 2 << push << int(AbortFailChoice::NextTest);
    QTest::newRow("three forward, push") << 3 << push << int(AbortFailChoice::EndTestSequence);
    // One detent back from row 0 lands on row 4; five forward pass all five rows and land on row 0
    // again.
    QTest::newRow("one back wraps, green") << -1 << green << int(AbortFailChoice::AbortTestSequence);
    QTest::newRow("five forward wraps, green") << 5 << green << int(AbortFailChoice::RestartTest);
    QTest::newRow("one forward, F4") << 1 << int(ScreenBase::F4) << int(AbortFailChoice::RestartTestSequence);
    QTest::newRow("three forward, F4") << 3 << int(ScreenBase::F4) << int(AbortFailChoice::EndTestSequence);
    // F1, F2 and F3 make their own choice whatever is highlighted: F1 on row 3 still restarts the
    // test.
    QTest::newRow("F1 from item 3") << 3 << int(ScreenBase::F1) << int(AbortFailChoice::RestartTest);
    QTest::newRow("F2 from item 1") << 1 << int(ScreenBase::F2) << int(AbortFailChoice::NextTest);
    QTest::newRow("F3 from item 0") << 0 << int(ScreenBase::F3) << int(AbortFailChoice::AbortTestSequence);
}

void tst_ScreenAbortFailMenu::keysChooseFromTheHighlightedItem()
{
    QFETCH(int, turns);
    QFETCH(int, key);
    QFETCH(int, choice);

    // Without a parent, as the runner opens it: a window of its own.
    ScreenAbortFailMenu menu;
    ScreenDriver driver;
    activeFirst(driver, menu);
    // One turn of 120 per detent, so -1 becomes a single turn of -120 and 0 leaves the first item
    // highlighted.
    for (int i = 0; i < qAbs(turns); ++i)
        driver.turn(turns > 0 ? 120 : -120);
    driver.softKey(ScreenBase::SoftKey(key));
    QCOMPARE(driver.exec(menu), choice);
}

void tst_ScreenAbortFailMenu::redKeyAndIdleKeysLeaveItOpen()
{
    // F4 on an item with a key of its own and the red key on every item do
    // nothing; only the final F2 ends the menu.
    ScreenAbortFailMenu menu;
    ScreenDriver driver;
    activeFirst(driver, menu);
    driver.red().softKey(ScreenBase::F4);
    for (int row = 1; row < 5; ++row) {
        driver.turn(120).red();
        // Rows 2 and 4 have F2 and F3 of their own. Rows 1 and 3 are left out because F4 would
        // choose there and end the menu early.
        if (row == 2 || row == 4)
            driver.softKey(ScreenBase::F4);
    }
    driver
        .check([&menu] {
            // This check is needed besides the result: an F4 that chose Next Test on row 2 would
            // return the same value as the final F2.
            QVERIFY(menu.isRunning());
            QCOMPARE(menu.currentIndex(), 4);
        })
        .softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(menu), int(AbortFailChoice::NextTest));
}

void tst_ScreenAbortFailMenu::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenAbortFailMenu::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // The language goes in before the menu is built, so that the menu creates its texts in it.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    ScreenAbortFailMenu menu(Canvas::instance());
    m_rig.stage.canvas->addScreen(&menu);
    const auto misfits = TextFit::misfits(&menu);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

// The class with Q_OBJECT lives in this source file, so its moc output has to be included here as
// well.
QTEST_MAIN(tst_ScreenAbortFailMenu)
#include "tst_screenabortfailmenu.moc"
