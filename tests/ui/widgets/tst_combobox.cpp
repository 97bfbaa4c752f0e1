/*
 * Runs combo boxes and their full-screen chooser through scripted wheel turns and key presses. A
 * script is first queued on a ScreenDriver and is played while exec runs the screen, so its
 * lambdas see the screen as shown, and the locals they capture must live until exec returns. Some
 * tests run the chooser alone and look at its exit code and row; others push on a combo box in a
 * form and check what comes back to the box, the focus and the stack of screens. The stage, opened
 * before and closed after each test, supplies the canvas and the bottom screen.
 */
#include "Canvas.h"
#include "ComboBox.h"
#include "ScreenComboMenu.h"
#include "ScreenDriver.h"
#include "ScreenTestSupport.h"
#include "WheelInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace ScreenTest;

namespace {

// A settings page with a combo box between two other fields.
class FormScreen : public RecordingScreen
{
public:
    FormScreen()
    {
        auto *content = new QFrame(this);
        content->setWindowTitle(QStringLiteral("Settings"));
        auto *layout = new QVBoxLayout(content);
        // The fields are created in the order in which they are laid out, which gives the focus
        // chain before, combo, after that the wheel follows.
        before = new QLineEdit(content);
        combo = new ComboBox(content);
        // The title of the combo box is never shown on the form; the chooser takes it as its own
        // title.
        combo->setWindowTitle(QStringLiteral("Test Load"));
        after = new QLineEdit(content);
        layout->addWidget(before);
        layout->addWidget(combo);
        layout->addWidget(after);
        setScreenWidget(content);
    }
    QLineEdit *before = nullptr;
    ComboBox *combo = nullptr;
    QLineEdit *after = nullptr;
};

const QStringList loads { QStringLiteral("50 Ohm"), QStringLiteral("100 Ohm"), QStringLiteral("200 Ohm") };

} // namespace

// A combo box's entries chosen on the full-screen list: chosen with the
// wheel and SELECT, the green key or the push; left with the back arrow or
// the red key; an empty combo box or one without a current entry.
class tst_ComboBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chooserListsEntriesUnderTheComboBoxTitle();
    void chooserOverEmptyComboBox();
    void chooserReturnsChoiceOrBack_data();
    void chooserReturnsChoiceOrBack();
    void pushOpensListAndKeepsFocusInNavigateMode_data();
    void pushOpensListAndKeepsFocusInNavigateMode();
    void wheelMovesFocusAlongTheForm();
    void focusFrameIsRedWhenFocusedGreyOtherwise();
    void interfaceIsFoundThroughTheMetaObject();
    void formClosedWhileListRunsIsNotTouched();

private:
    Stage m_stage;
};

void tst_ComboBox::init()
{
    QVERIFY(m_stage.open());
}

void tst_ComboBox::cleanup()
{
    m_stage.close();
}

void tst_ComboBox::chooserListsEntriesUnderTheComboBoxTitle()
{
    ComboBox combo;
    combo.setWindowTitle(QStringLiteral("Test Load"));
    combo.addItems(loads);
    combo.setCurrentIndex(2);

    // Built only after the combo box has its title, entries and current index, since all of these
    // are expected in the chooser right away.
    ScreenComboMenu chooser(&combo, Canvas::instance());

    QCOMPARE(chooser.titleLabel()->text(), QStringLiteral("Test Load"));
    auto *list = chooser.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QCOMPARE(list->count(), 3);
    for (int i = 0; i < loads.size(); ++i)
        QCOMPARE(list->item(i)->text(), loads.at(i));
    QCOMPARE(chooser.currentIndex(), 2);
    QVERIFY(!chooser.softKey(ScreenBase::F1)->icon().isNull());
    QCOMPARE(chooser.softKey(ScreenBase::F2)->text(), QStringLiteral("SELECT"));
    QVERIFY(chooser.softKey(ScreenBase::F2)->isEnabled());
}

void tst_ComboBox::chooserOverEmptyComboBox()
{
    ComboBox combo;
    combo.setWindowTitle(QStringLiteral("Favourite"));
    ScreenComboMenu chooser(&combo, Canvas::instance());

    // The suffix is added only for display; the title of the combo box itself stays as set.
    QCOMPARE(chooser.titleLabel()->text(), QStringLiteral("Favourite (Empty)"));
    QVERIFY(!chooser.softKey(ScreenBase::F2)->isEnabled());
    QCOMPARE(chooser.currentIndex(), -1);

    // The greyed SELECT does not answer; the green key still ends the list.
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2).turn(120).green();
    // Code 0 means that the list was confirmed, not that something was chosen: here the row is
    // still -1.
    QCOMPARE(driver.exec(chooser), 0);
    QCOMPARE(chooser.currentIndex(), -1);
}

void tst_ComboBox::chooserReturnsChoiceOrBack_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");

    QTest::newRow("wheel forward, SELECT") << 0 << QList<int> { 120 } << int(Qt::Key_F2) << 0 << 1;
    // One step back from row 0 wraps round to the last of the three entries, row 2.
    QTest::newRow("wheel backward wraps, green key") << 0 << QList<int> { -120 } << int(Qt::Key_F6) << 0 << 2;
    // Two steps forward from row 2 go to row 0 and then to row 1.
    QTest::newRow("two turns, push") << 2 << QList<int> { 120, 120 } << int(Qt::Key_Escape) << 0 << 1;
    // Code 6 reports that the list was left without a choice. The highlight has still moved from 1
    // to 2, so a caller must look at the code before it uses the row.
    QTest::newRow("back arrow") << 1 << QList<int> { 120 } << int(Qt::Key_F1) << 6 << 2;
    QTest::newRow("red key") << 1 << QList<int> {} << int(Qt::Key_F7) << 6 << 1;
    QTest::newRow("F3 and F4 do nothing, then green") << 1 << QList<int> {} << int(Qt::Key_F3) << 0 << 1;
    QTest::newRow("no current entry, green key") << -1 << QList<int> {} << int(Qt::Key_F6) << 0 << -1;
    // With no current entry the first step forward lands on row 0, not on row 1.
    QTest::newRow("no current entry, wheel forward") << -1 << QList<int> { 120 } << int(Qt::Key_F6) << 0 << 0;
}

void tst_ComboBox::chooserReturnsChoiceOrBack()
{
    QFETCH(int, current);
    QFETCH(QList<int>, deltas);
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(int, row);
    ComboBox combo;
    combo.addItems(loads);
    combo.setCurrentIndex(current);
    ScreenComboMenu chooser(&combo, Canvas::instance());

    ScreenDriver driver;
    for (int delta : deltas)
        driver.turn(delta);
    driver.key(Qt::Key(key));
    // After F3 the script also tries F4 and ends with the green key; had either key closed the
    // list, the green key would not be what ends it.
    if (key == Qt::Key_F3)
        driver.softKey(ScreenBase::F4).green();
    QCOMPARE(driver.exec(chooser), code);
    QCOMPARE(chooser.currentIndex(), row);
}

void tst_ComboBox::pushOpensListAndKeepsFocusInNavigateMode_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("chosen with SELECT") << 0 << 3 << QList<int> { 120 } << int(Qt::Key_F2) << 1;
    QTest::newRow("chosen with the push") << 0 << 3 << QList<int> { -120 } << int(Qt::Key_Escape) << 2;
    // The highlight had moved to row 1, but a cancelled list leaves the combo box on its old entry
    // 0.
    QTest::newRow("cancelled with the red key") << 0 << 3 << QList<int> { 120 } << int(Qt::Key_F7) << 0;
    QTest::newRow("cancelled with the back arrow") << 2 << 3 << QList<int> { 120 } << int(Qt::Key_F1) << 2;
    // The list is confirmed with nothing in it, so the index has to stay at -1 even after a turn
    // of the wheel.
    QTest::newRow("empty combo box, green key") << -1 << 0 << QList<int> { 120 } << int(Qt::Key_F6) << -1;
    QTest::newRow("no current entry, green key") << -1 << 3 << QList<int> {} << int(Qt::Key_F6) << -1;
}

void tst_ComboBox::pushOpensListAndKeepsFocusInNavigateMode()
{
    QFETCH(int, current);
    QFETCH(int, entries);
    QFETCH(QList<int>, deltas);
    QFETCH(int, key);
    QFETCH(int, expected);
    FormScreen screen;
    // mid(0, 0) gives an empty list, which is how the row with no entries gets its empty combo
    // box.
    screen.combo->addItems(loads.mid(0, entries));
    screen.combo->setCurrentIndex(current);
    // Lets F4 end the form with code 0, so that the script has a way to finish exec.
    screen.exitCodes.insert(ScreenBase::F4, 0);

    ScreenDriver driver;
    driver.check([&] { screen.combo->setFocus(); })
        .push()
        .waitForTop<ScreenComboMenu>()
        // The push reaches the screen only after the list has closed.
        .check([&] { QCOMPARE(screen.keys.size(), 0); });
    // These calls only add turns to the script; nothing moves until exec plays it, with the list
    // on top.
    for (int delta : deltas)
        driver.turn(delta);
    driver.key(Qt::Key(key))
        .waitForTop(&screen)
        .check([&] {
            QVERIFY(screen.combo->hasFocus());
            QCOMPARE(screen.combo->styleSheet(), QStringLiteral("QComboBox { border: 1px solid red }"));
        })
        // In navigate mode the wheel moves on.
        .turn(120)
        .check([&] { QVERIFY(screen.after->hasFocus()); })
        .softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(screen), 0);

    QCOMPARE(screen.combo->currentIndex(), expected);
    // The push that opened the list arrives once, and the key that closed the list does not arrive
    // at all.
    QCOMPARE(screen.keys, (QList<ScreenBase::SoftKey> { ScreenBase::RotKey, ScreenBase::F4 }));
    // The form and the list have both left the canvas, so only the stage's own screen remains.
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
}

void tst_ComboBox::wheelMovesFocusAlongTheForm()
{
    FormScreen screen;
    screen.combo->addItems(loads);
    QList<QWidget *> focusSeen;
    ScreenDriver driver;
    driver.check([&] { screen.combo->setFocus(); })
        .turn(120)
        .check([&] {
            focusSeen << QApplication::focusWidget();
            // The focus returns to the combo box so that the second turn starts from the same
            // place as the first.
            screen.combo->setFocus();
        })
        .turn(0)
        .check([&] {
            focusSeen << QApplication::focusWidget();
            screen.done(0);
        });
    QCOMPARE(driver.exec(screen), 0);

    // A turn of 120 leads to the field after the box; a turn of 0 counts as backward and leads to
    // the one before it.
    QCOMPARE(focusSeen, (QList<QWidget *> { screen.after, screen.before }));
    // Adding entries to an empty combo box makes the first one current, and it stays so: the wheel
    // moves the focus and never the choice.
    QCOMPARE(screen.combo->currentIndex(), 0);
}

void tst_ComboBox::focusFrameIsRedWhenFocusedGreyOtherwise()
{
    FormScreen screen;
    // Taken before the box has had the focus, so the grey frame must already be set by the
    // constructor.
    QStringList sheets { screen.combo->styleSheet() };
    ScreenDriver driver;
    driver.check([&] {
        screen.combo->setFocus();
        sheets << screen.combo->styleSheet();
        screen.after->setFocus();
        sheets << screen.combo->styleSheet();
        // Setting the mode redraws the frame from the second argument; with false it stays grey
        // although navigate mode is set.
        screen.combo->setWheelMode(WheelTabable::NavigateMode, false);
        sheets << screen.combo->styleSheet();
        screen.done(0);
    });
    QCOMPARE(driver.exec(screen), 0);

    QCOMPARE(sheets,
             (QStringList { QStringLiteral("QComboBox { border: 1px solid gray }"),
                            QStringLiteral("QComboBox { border: 1px solid red }"),
                            QStringLiteral("QComboBox { border: 1px solid gray }"),
                            QStringLiteral("QComboBox { border: 1px solid gray }") }));
}

void tst_ComboBox::interfaceIsFoundThroughTheMetaObject()
{
    ComboBox combo;
    QObject *object = &combo;
    // The cast starts from a plain QObject pointer, so it works only if the class declares the
    // interface to the meta-object system.
    QVERIFY(qobject_cast<WheelTabable *>(object));
    QVERIFY(object->inherits("WheelTabable"));
}

// A covered screen can be closed by its own timers or signals while the list
// runs above it; the combo box that opened the list is gone then.
void tst_ComboBox::formClosedWhileListRunsIsNotTouched()
{
    // The script deletes the form, and the QPointer turns null at that moment, which makes the
    // check after exec possible.
    QPointer<FormScreen> screen = new FormScreen;
    screen->combo->addItems(loads);

    ScreenDriver driver;
    driver.check([&] { screen->combo->setFocus(); })
        .push()
        .waitForTop<ScreenComboMenu>()
        .turn(120)
        .check([&] { delete screen.data(); })
        .green();
    // The form is destroyed while its own exec is still running, and exec then reports -1 instead
    // of reading a result from it.
    QCOMPARE(driver.exec(*screen), -1);

    QVERIFY(screen.isNull());
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
    // Neither the push nor the green key may fall through to the bottom screen once the form that
    // opened the list has gone.
    QVERIFY(m_stage.bottom->keys.isEmpty());
}

QTEST_MAIN(tst_ComboBox)
#include "tst_combobox.moc"
