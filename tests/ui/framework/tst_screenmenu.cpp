/*
 * Checks how a list menu moves its highlight, hands key presses on to the soft keys bound to its
 * rows, and sizes and shortens those rows. A test fills a TestMenu, queues its input on a
 * ScreenDriver and runs both with exec. State that has to be read while the menu runs is copied
 * into locals by a step of the script, which then calls done(0), and the comparisons on it follow
 * after exec. The stage is opened before each test function and data row and closed afterwards.
 */
#include "Canvas.h"
#include "ListViewItemDelegate.h"
#include "ScreenDriver.h"
#include "ScreenMenu.h"
#include "ScreenTestSupport.h"
#include "WheelInput.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace ScreenTest;

namespace {

// A menu as the program's menus derive it: every key goes on to the base
// menu and is recorded.
class TestMenu : public Recording<ScreenMenu>
{
public:
    // Looks the list up by its object name among the menu's children; the menu keeps ownership,
    // and the result is null if no child has that name.
    QListWidget *list() const { return findChild<QListWidget *>(QStringLiteral("listWidget")); }
};

// Counts from 0, so items(3) ends with "Item 2" and each text names its own row; items(0) gives
// the empty list.
QStringList items(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("Item %1").arg(i);
    return list;
}

} // namespace

using KeyList = QList<ScreenBase::SoftKey>;
using Bindings = QList<QPair<int, int>>;

// List menus: the highlight moved by the wheel one row per event with
// wrap-around, soft keys bound to rows, and the green key and the push
// pressing the soft key bound to the highlighted row.
class tst_ScreenMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formStartsWithTitleListAndHiddenMessage();
    void wheelMovesHighlightOneRowPerEvent_data();
    void wheelMovesHighlightOneRowPerEvent();
    void softKeyHighlightsLowestBoundRow_data();
    void softKeyHighlightsLowestBoundRow();
    void greenKeyAndPushPressLabelledBoundKey_data();
    void greenKeyAndPushPressLabelledBoundKey();
    void itemSizeSetsRowsAndFontSize_data();
    void itemSizeSetsRowsAndFontSize();
    void touchHighlightsWithoutChoosing();
    void rowOutsideTheListHighlightsNothing();
    void longRowGivesWayBeforeItsKeptEnd_data();
    void longRowGivesWayBeforeItsKeptEnd();

private:
    Stage m_stage;
};

void tst_ScreenMenu::init()
{
    // When a check in init fails, Qt Test leaves out the test function, so none runs without an
    // open stage.
    QVERIFY(m_stage.open());
}

void tst_ScreenMenu::cleanup()
{
    m_stage.close();
}

void tst_ScreenMenu::formStartsWithTitleListAndHiddenMessage()
{
    TestMenu menu;
    menu.setMenuItems(items(3));
    QCOMPARE(menu.titleLabel()->text(), QStringLiteral("Menu"));
    auto *message = menu.findChild<QLabel *>(QStringLiteral("messageLabel"));
    QVERIFY(message);
    // Filling the menu has put the highlight on row 0 without a call to setCurrentIndex.
    QCOMPARE(menu.currentIndex(), 0);

    // Both flags start with the value that fails the test, so a step that did not run cannot pass
    // unnoticed.
    bool messageShownWhileRunning = true;
    bool listHasFocus = false;
    ScreenDriver driver;
    driver.check([&] {
        messageShownWhileRunning = message->isVisible();
        listHasFocus = menu.list()->hasFocus();
        menu.setMessageText(QStringLiteral("Choose one"));
        menu.setMessageVisible(true);
        menu.done(0);
    });
    QCOMPARE(driver.exec(menu), 0);

    QVERIFY(!messageShownWhileRunning);
    QVERIFY(listHasFocus);
    QCOMPARE(message->text(), QStringLiteral("Choose one"));
    // The menu has ended by now, so isVisible would also depend on its parents; isHidden tells the
    // label's own setting.
    QVERIFY(!message->isHidden());
}

void tst_ScreenMenu::wheelMovesHighlightOneRowPerEvent_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("expected");

    // Only the sign of a delta counts, not its size. With 4 rows, 120 takes row 3 to 0 and -120
    // takes row 0 to 3; 360 in one event still moves a single row.
    QTest::newRow("forward") << 4 << 0 << QList<int> { 120 } << 1;
    QTest::newRow("forward from the last row to row 0") << 4 << 3 << QList<int> { 120 } << 0;
    QTest::newRow("backward from row 0 to the last row") << 4 << 0 << QList<int> { -120 } << 3;
    QTest::newRow("delta 0 counts as backward") << 4 << 2 << QList<int> { 0 } << 1;
    QTest::newRow("a burst of three detents moves one row") << 4 << 0 << QList<int> { 360 } << 1;
    QTest::newRow("a burst larger than the list moves one row") << 4 << 3 << QList<int> { 120 * 50 } << 0;
    // Three separate events, unlike the burst of 360: row 1 goes to 2, to 0 and back to 1.
    QTest::newRow("round the list") << 3 << 1 << QList<int> { 120, 120, 120 } << 1;
    QTest::newRow("one item, forward") << 1 << 0 << QList<int> { 120 } << 0;
    QTest::newRow("one item, backward") << 1 << 0 << QList<int> { -120 } << 0;
    // Without a highlight the index is -1; forward then enters at row 0 and backward at the last
    // row, 3.
    QTest::newRow("no highlight, forward") << 4 << -1 << QList<int> { 120 } << 0;
    QTest::newRow("no highlight, backward") << 4 << -1 << QList<int> { -120 } << 3;
    QTest::newRow("empty list") << 0 << -1 << QList<int> { 120, -120 } << -1;
}

void tst_ScreenMenu::wheelMovesHighlightOneRowPerEvent()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(QList<int>, deltas);
    QFETCH(int, expected);
    TestMenu menu;
    menu.setMenuItems(items(count));
    // Comes after setMenuItems, which itself highlights row 0. A start of -1 takes that highlight
    // away.
    menu.setCurrentIndex(start);

    // Neither a row nor the -1 of a missing highlight, so it differs from every expected value if
    // the step does not run.
    int row = -2;
    bool highlighted = false;
    ScreenDriver driver;
    for (int delta : deltas)
        driver.turn(delta);
    driver.check([&] {
        row = menu.currentIndex();
        // The list's selection is checked besides the current index, as the two are separate in
        // Qt. The test for row >= 0 comes first because item(-1) is null.
        highlighted = row >= 0 && menu.list()->item(row)->isSelected();
        menu.done(0);
    });
    QCOMPARE(driver.exec(menu), 0);

    QCOMPARE(row, expected);
    QCOMPARE(highlighted, expected >= 0);
    // Turning the wheel must not reach the menu as a key.
    QVERIFY(menu.keys.isEmpty());
}

void tst_ScreenMenu::softKeyHighlightsLowestBoundRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Bindings>("bindings");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    const int f2 = ScreenBase::F2;
    const int f4 = ScreenBase::F4;
    QTest::newRow("row bound to F4") << 5 << Bindings { { 0, f2 }, { 3, f4 } } << int(Qt::Key_F4) << 3;
    // Row 3 is bound first, yet F2 goes to row 1: the lowest row wins, not the earliest binding.
    QTest::newRow("rows 1 and 3 bound to F2") << 5 << Bindings { { 3, f2 }, { 1, f2 } } << int(Qt::Key_F2) << 1;
    // The highlight stays on row 0, where filling the menu put it.
    QTest::newRow("F3 without a binding") << 5 << Bindings { { 3, f2 } } << int(Qt::Key_F3) << 0;
    // Row 2 moves from F2 to F4, which leaves row 4 as the only one on F2.
    QTest::newRow("rebinding a row replaces its key")
        << 5 << Bindings { { 2, f2 }, { 2, f4 }, { 4, f2 } } << int(Qt::Key_F2) << 4;
    // F2 still points to row 2, which is gone, so nothing is highlighted and the index is -1.
    QTest::newRow("bindings outlive an emptied list") << 0 << Bindings { { 2, f2 } } << int(Qt::Key_F2) << -1;
}

void tst_ScreenMenu::softKeyHighlightsLowestBoundRow()
{
    QFETCH(int, count);
    QFETCH(Bindings, bindings);
    QFETCH(int, key);
    QFETCH(int, expected);
    TestMenu menu;
    // The rows are bound while all five exist. Filling the menu a second time below, with five
    // items or none, shows that bindings outlast a change of items.
    menu.setMenuItems(items(5));
    for (const auto &binding : bindings)
        menu.mapItemIndexToSoftKey(binding.first, QStringLiteral("K%1").arg(binding.first),
                                   ScreenBase::SoftKey(binding.second));
    menu.setMenuItems(items(count));

    int row = -2;
    ScreenDriver driver;
    driver.key(Qt::Key(key)).check([&] {
        // The press is recorded exactly once, also for F3, which has no row.
        QCOMPARE(menu.keys.size(), 1);
        row = menu.currentIndex();
        menu.done(0);
    });
    QCOMPARE(driver.exec(menu), 0);

    QCOMPARE(row, expected);
}

void tst_ScreenMenu::greenKeyAndPushPressLabelledBoundKey_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<KeyList>("expected");

    // Rows: 0 bound to F1 showing only the back arrow, 1 bound to F3 with a
    // label, 2 bound to F4 with a label, 3 without a binding.
    using S = ScreenBase;
    // The pressed key is recorded first and the soft key it sets off second: F6, then F3.
    QTest::newRow("green key on a labelled row") << 1 << int(Qt::Key_F6) << KeyList { S::F6, S::F3 };
    QTest::newRow("push on a labelled row") << 2 << int(Qt::Key_Escape) << KeyList { S::RotKey, S::F4 };
    // Row 0 is bound, but its key shows an icon and no text, so green and push do not press it.
    QTest::newRow("green key on the back arrow") << 0 << int(Qt::Key_F6) << KeyList { S::F6 };
    QTest::newRow("push on the back arrow") << 0 << int(Qt::Key_Escape) << KeyList { S::RotKey };
    QTest::newRow("green key on an unbound row") << 3 << int(Qt::Key_F6) << KeyList { S::F6 };
    QTest::newRow("green key without a highlight") << -1 << int(Qt::Key_F6) << KeyList { S::F6 };
    // Red does not press the bound key, even on a row with a label.
    QTest::newRow("red key on a labelled row") << 1 << int(Qt::Key_F7) << KeyList { S::F7 };
}

void tst_ScreenMenu::greenKeyAndPushPressLabelledBoundKey()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(KeyList, expected);
    TestMenu menu;
    menu.setMenuItems(items(4));
    // Binding sets the key's text and removes its icon; the back arrow goes
    // on afterwards, as the menus with a back row do.
    menu.mapItemIndexToSoftKey(0, QString(), ScreenBase::F1);
    menu.setSoftKeyIcon(ScreenBase::F1, QIcon(QStringLiteral(":/arrow_left.png")));
    menu.mapItemIndexToSoftKey(1, QStringLiteral("Edit"), ScreenBase::F3);
    menu.mapItemIndexToSoftKey(2, QStringLiteral("New"), ScreenBase::F4);
    menu.setCurrentIndex(row);

    ScreenDriver driver;
    driver.key(Qt::Key(key));
    // A bound key is pressed through its button's animated click, which
    // puts the button down at once.
    if (expected.size() > 1) {
        // The animated click lets the button up only after a short time, and the bound key is
        // recorded then. Ending the menu straight after the first key would miss it.
        driver.waitFor(QStringLiteral("the bound key's click"), [&] { return menu.keys.size() > 1; });
    } else {
        // There is no event to wait for when nothing should happen. A click under way would not be
        // in the recorded keys yet, but its button would already be down.
        driver.check([&] {
            for (ScreenBase::SoftKey k : { ScreenBase::F1, ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 })
                QVERIFY(!menu.softKey(k)->isDown());
        });
    }
    // Queued after either branch, so the menu ends only once the bound key has been recorded or
    // found not pressed.
    driver.check([&] { menu.done(0); });
    QCOMPARE(driver.exec(menu), 0);

    QCOMPARE(menu.keys, expected);
    // The bound key also moved the highlight onto its own row.
    QCOMPARE(menu.currentIndex(), row);
}

void tst_ScreenMenu::itemSizeSetsRowsAndFontSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("fontSize");

    // The font size is the row height less 5: 20 gives 15, 25 gives 20, 18 gives 13 and 12 gives
    // 7. A height of 11 sets no size, so the 15 from the start stays in force.
    QTest::newRow("start-up size") << QSize() << 0 << "font-size: 15px;";
    QTest::newRow("200 x 25, no spacing") << QSize(200, 25) << 0 << "font-size: 20px;";
    QTest::newRow("200 x 18") << QSize(200, 18) << 0 << "font-size: 13px;";
    QTest::newRow("height 12, smallest with a font size") << QSize(200, 12) << 0 << "font-size: 7px;";
    QTest::newRow("height 11, no font size") << QSize(200, 11) << 0 << "font-size: 15px;";
}

void tst_ScreenMenu::itemSizeSetsRowsAndFontSize()
{
    QFETCH(QSize, size);
    QFETCH(int, spacing);
    QFETCH(QString, fontSize);
    TestMenu menu;
    menu.setMenuItems(items(3));
    // A default QSize is invalid and marks the row that keeps the menu's own start-up values, 200
    // x 20 with a spacing of 5; the spacing column is not used for it.
    if (size.isValid())
        menu.setItemSize(size, spacing);
    const QSize expectedSize = size.isValid() ? size : QSize(200, 20);
    const int expectedSpacing = size.isValid() ? spacing : 5;

    QRect first;
    QRect second;
    ScreenDriver driver;
    // Row rectangles depend on the list's layout, so they are taken while the menu is on the
    // canvas.
    driver.check([&] {
        first = menu.list()->visualItemRect(menu.list()->item(0));
        second = menu.list()->visualItemRect(menu.list()->item(1));
        menu.done(0);
    });
    QCOMPARE(driver.exec(menu), 0);

    // A list lays its rows out across its whole width; the height is the item's.
    QCOMPARE(first.height(), expectedSize.height());
    // The list puts the spacing on both sides of a row, so two rows are 10 apart for a spacing of
    // 5. QRect's bottom is the last pixel inside, hence the -1: a row from 5 to 24 and the next
    // from 35 give 35 - 24 - 1 = 10.
    QCOMPARE(second.top() - first.bottom() - 1, 2 * expectedSpacing);
    // The last font size appended is the one in force.
    const QString sheet = menu.list()->styleSheet();
    QVERIFY2(sheet.endsWith(fontSize), qPrintable(sheet));
    // The selection colour has to survive a new item size, which adds to the style sheet and must
    // not replace it.
    QVERIFY(sheet.contains(QStringLiteral("selection-background-color: rgb(180, 245, 160);")));
}

void tst_ScreenMenu::touchHighlightsWithoutChoosing()
{
    TestMenu menu;
    menu.setMenuItems(items(4));
    // Gives the touched row a labelled key, so that a touch taken as a choice would have a key to
    // press.
    menu.mapItemIndexToSoftKey(2, QStringLiteral("Open"), ScreenBase::F2);

    int row = -2;
    ScreenDriver driver;
    driver.check([&] {
        QListWidget *list = menu.list();
        // An item view takes its mouse events on the viewport, and visualItemRect gives its
        // coordinates there too.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(2)).center());
        row = menu.currentIndex();
        // A touch is no choice: no soft key goes down.
        for (ScreenBase::SoftKey k : { ScreenBase::F1, ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 })
            QVERIFY(!menu.softKey(k)->isDown());
        menu.done(0);
    });
    QCOMPARE(driver.exec(menu), 0);

    QCOMPARE(row, 2);
    // Together with the buttons found up inside the script, this rules out both a finished press
    // and one still under way.
    QVERIFY(menu.keys.isEmpty());
}

void tst_ScreenMenu::rowOutsideTheListHighlightsNothing()
{
    TestMenu menu;
    menu.setMenuItems(items(3));
    // Row 0 is highlighted before this call, so the index of -1 shows that a row beyond the end
    // removes the highlight instead of leaving it.
    menu.setCurrentIndex(7);
    QCOMPARE(menu.currentIndex(), -1);
    QVERIFY(menu.list()->selectedItems().isEmpty());
}

void tst_ScreenMenu::longRowGivesWayBeforeItsKeptEnd_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("shortened");
    const QString longRow = QStringLiteral("5. Leistungspr\u00fcfung mit externer Last - Nicht bestanden");
    QTest::newRow("fits: whole") << "2. REM Test - Pass"
                                 << " - Pass" << false;
    QTest::newRow("too long: the name gives way") << longRow << " - Nicht bestanden" << true;
    // The same text that is shortened above comes back whole here: without a kept end the delegate
    // leaves it alone, although it is too long.
    QTest::newRow("too long, no kept end: left to the style") << longRow << "" << false;
}

void tst_ScreenMenu::longRowGivesWayBeforeItsKeptEnd()
{
    QFETCH(QString, item);
    QFETCH(QString, end);
    QFETCH(bool, shortened);
    TestMenu menu;
    // A height of 18 gives a 13 pixel font, which together with the list's width decides what
    // fits.
    menu.setItemSize(QSize(200, 18), 0);
    // The second list holds the end to keep for the row at the same place in the first.
    menu.setMenuItems({ item }, { end });
    QString text;
    int room = 0;
    QFont font;
    ScreenDriver driver;
    driver.check([&] {
        QListWidget *list = menu.list();
        const auto *delegate = dynamic_cast<const ListViewItemDelegate *>(list->itemDelegate());
        QVERIFY(delegate);
        // Builds by hand the option a view would pass when painting, so that the delegate's text
        // and font can be read without drawing the row.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = list->font();
        option.rect = list->visualItemRect(list->item(0));
        option.widget = list;
        const QStyleOptionViewItem row = delegate->rowOption(option, list->model()->index(0, 0));
        text = row.text;
        font = row.font;
        // Qt's common style draws item text inset by this margin on the left and on the right, so
        // the text has less room than its rectangle: a metric of 2 makes the margin 3 and takes 6
        // pixels off the width.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        room = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &row, list).width() - 2 * margin;
        menu.done(0);
    });
    QCOMPARE(driver.exec(menu), 0);
    if (!shortened) {
        QCOMPARE(text, item);
        return;
    }
    // The row's number and its end stay whole, the name between them gives
    // way, and the whole fits.
    QVERIFY2(text.startsWith(item.left(5)) && text.endsWith(end) && text.contains(QChar(0x2026)), qPrintable(text));
    // Measures with the font the delegate chose for the row, and in fractions of a pixel, so that
    // rounding cannot hide an overhang.
    QVERIFY2(QFontMetricsF(font).horizontalAdvance(text) <= room, qPrintable(text));
}

QTEST_MAIN(tst_ScreenMenu)
#include "tst_screenmenu.moc"
