/*
 * Edits text fields through the entry screen that a push opens on top of the form. A driver is
 * given a script of steps, and its exec() shows the form and works through them; the lambdas run
 * inside that call and note what they see in local variables, which are compared afterwards. A
 * stage with a canvas and a bottom screen is opened before each test and closed after it. The form
 * is taken through accepting, cancelling, focus moves, a window of its own, and deletion while the
 * entry is still open.
 */
#include "Canvas.h"
#include "LineEdit.h"
#include "PlainTextEdit.h"
#include "ScreenDriver.h"
#include "ScreenKeyboard.h"
#include "ScreenTestSupport.h"
#include "WheelInput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace ScreenTest;

namespace {

// A form with a line field and a text field between two plain widgets.
class FormScreen : public RecordingScreen
{
public:
    // Builds the four fields in the order in which the wheel has to visit them.
    FormScreen()
    {
        auto *content = new QFrame(this);
        content->setWindowTitle(QStringLiteral("User Test"));
        auto *layout = new QVBoxLayout(content);
        before = new QCheckBox(content);
        line = new LineEdit(content);
        plain = new PlainTextEdit(content);
        after = new QCheckBox(content);
        for (QWidget *w : { static_cast<QWidget *>(before), static_cast<QWidget *>(line), static_cast<QWidget *>(plain),
                            static_cast<QWidget *>(after) })
            layout->addWidget(w);
        setScreenWidget(content);
        // F4 ends the screen with exit code 0, which is what exec() returns when a script closes
        // the form this way.
        exitCodes.insert(ScreenBase::F4, 0);
    }
    QCheckBox *before = nullptr;
    LineEdit *line = nullptr;
    PlainTextEdit *plain = nullptr;
    QCheckBox *after = nullptr;

    // Called with the flag inverted, it reads the field that was not edited.
    QString text(bool plainField) const { return plainField ? plain->toPlainText() : line->text(); }
};

} // namespace

// Line and text fields edited through the text entry screen: the push opens
// it with the field's maximum length, the green key replaces the field's
// text, the red key keeps it; afterwards the field has the focus again in
// navigate mode, and the push has reached the screen.
class tst_TextFields : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pushEditsTextThroughTextEntry_data();
    void pushEditsTextThroughTextEntry();
    void wheelMovesFocusAlongTheForm_data();
    void wheelMovesFocusAlongTheForm();
    void focusFrameIsRedWhenFocusedGreyOtherwise_data();
    void focusFrameIsRedWhenFocusedGreyOtherwise();
    void lockedFieldTakesNoPushAsToggle();
    void fieldOnAWindowedScreenEditsThroughTheCanvas();
    void formClosedWhileTextEntryRunsIsNotTouched_data();
    void formClosedWhileTextEntryRunsIsNotTouched();

private:
    // Holds the canvas on which screens are stacked and the bottom screen that must be left over
    // after each run.
    Stage m_stage;
};

void tst_TextFields::init()
{
    QVERIFY(m_stage.open());
}

void tst_TextFields::cleanup()
{
    m_stage.close();
}

void tst_TextFields::pushEditsTextThroughTextEntry_data()
{
    // A maxLength of -1 means that no limit is set, and the expected 32767 is QLineEdit's own
    // default. Each push in the entry screen types a 0, so 26 pushes at a limit of 25 leave 25
    // zeros.
    QTest::addColumn<bool>("plain");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedLimit");
    QTest::addColumn<QString>("expected");

    // F6 is the green key, which accepts, and F7 the red one, which cancels.
    const int green = Qt::Key_F6;
    const int red = Qt::Key_F7;
    QTest::newRow("line, accepted") << false << -1 << 3 << green << 32767 << "000";
    QTest::newRow("line, 26 typed at a limit of 25")
        << false << 25 << 26 << green << 25 << QString(25, QLatin1Char('0'));
    QTest::newRow("line, cancelled keeps the old text") << false << 25 << 2 << red << 25 << "old";
    // The entry starts empty and not with the old text, so accepting at once replaces "old" with
    // nothing.
    QTest::newRow("line, accepting an empty field clears it") << false << 25 << 0 << green << 25 << "";
    QTest::newRow("text, its own limit of 5") << true << 5 << 7 << green << 5 << "00000";
    QTest::newRow("text, without a limit set") << true << -1 << 2 << green << 32767 << "00";
    QTest::newRow("text, cancelled keeps the old text") << true << 5 << 2 << red << 5 << "old";
}

void tst_TextFields::pushEditsTextThroughTextEntry()
{
    QFETCH(bool, plain);
    QFETCH(int, maxLength);
    QFETCH(int, pushes);
    QFETCH(int, key);
    QFETCH(int, expectedLimit);
    QFETCH(QString, expected);
    FormScreen screen;
    screen.line->setText(QStringLiteral("old"));
    screen.plain->setPlainText(QStringLiteral("old"));
    // Both fields get the same limit, so the field under test needs no case of its own.
    if (maxLength >= 0) {
        screen.line->setMaxLength(maxLength);
        screen.plain->setMaxLength(maxLength);
    }
    QWidget *field = plain ? static_cast<QWidget *>(screen.plain) : screen.line;

    // The starting values differ from every expected result, so a check that did not run is
    // noticed.
    int limit = -1;
    QString startText = QStringLiteral("unset");
    int screenKeysWhileEntering = -1;
    bool editableWhileEntering = false;
    ScreenDriver driver;
    // These calls queue steps that run later in exec(). The lambdas hold references to the locals
    // above, which therefore have to live until exec() has returned.
    driver.check([&] { field->setFocus(); }).push().waitForTop<ScreenKeyboard>().check([&] {
        auto *entry = topScreen<ScreenKeyboard>()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        limit = entry->maxLength();
        startText = entry->text();
        // Read while the entry is open: the push that opened it must not have reached the form
        // yet. It is handed on after the entry has closed.
        screenKeysWhileEntering = screen.keys.size();
        editableWhileEntering = plain ? !screen.plain->isReadOnly() : !screen.line->isReadOnly();
    });
    // Added to the script after the step that inspects the entry, so the start text is read before
    // anything is typed.
    for (int i = 0; i < pushes; ++i)
        driver.push();
    driver.key(Qt::Key(key))
        .waitForTop(&screen)
        .check([&] {
            QVERIFY(field->hasFocus());
            // Back in navigate mode with the focus: the red frame.
            QCOMPARE(field->styleSheet(),
                     plain ? QStringLiteral("QPlainTextEdit { border: 1px solid red; }")
                           : QStringLiteral("QLineEdit { border: 1px solid red; }"));
        })
        .softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(screen), 0);

    QCOMPARE(limit, expectedLimit);
    QCOMPARE(startText, QString());
    QCOMPARE(screenKeysWhileEntering, 0);
    QVERIFY(editableWhileEntering);
    QCOMPARE(screen.text(plain), expected);
    // The other field has to keep its text, whichever of the two was edited.
    QCOMPARE(screen.text(!plain), QStringLiteral("old"));
    // Back in navigate mode: read-only again.
    QVERIFY(screen.line->isReadOnly());
    QVERIFY(screen.plain->isReadOnly());
    // One RotKey, although up to 27 pushes were made: those typed into the entry stay there, and
    // the opening push alone is passed on. F4 then closes the form.
    QCOMPARE(screen.keys, (QList<ScreenBase::SoftKey> { ScreenBase::RotKey, ScreenBase::F4 }));
    // Both the entry and the form have left the canvas, and the bottom screen remains.
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
}

void tst_TextFields::wheelMovesFocusAlongTheForm_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");

    QTest::newRow("line forward") << false << 120 << 2;
    QTest::newRow("line backward") << false << -120 << 0;
    QTest::newRow("line, delta 0 backward") << false << 0 << 0;
    QTest::newRow("text forward") << true << 120 << 3;
    QTest::newRow("text backward") << true << -360 << 1;
}

void tst_TextFields::wheelMovesFocusAlongTheForm()
{
    QFETCH(bool, plain);
    QFETCH(int, delta);
    QFETCH(int, expected);
    FormScreen screen;
    const QList<QWidget *> form { screen.before, screen.line, screen.plain, screen.after };
    // The text field reports each wheel event on the debug output.
    if (plain)
        QTest::ignoreMessage(QtDebugMsg, "PlainTextEdit::wheelEvent");

    QWidget *focus = nullptr;
    ScreenDriver driver;
    driver.check([&] {
        (plain ? static_cast<QWidget *>(screen.plain) : screen.line)->setFocus();
        QVERIFY(sendWheel(QApplication::focusWidget(), delta));
        // Noted before done(), because closing the form moves the focus again.
        focus = QApplication::focusWidget();
        screen.done(0);
    });
    QCOMPARE(driver.exec(screen), 0);

    QCOMPARE(focus, form.at(expected));
}

void tst_TextFields::focusFrameIsRedWhenFocusedGreyOtherwise_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("construction");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("unfocused");

    // The strings are compared letter by letter, so spacing and the missing semicolon in the grey
    // sheets count.
    QTest::newRow("line") << false << "QLineEdit { border-width: 2px; }"
                          << "QLineEdit { border: 1px solid red; }"
                          << "QLineEdit { border: 1px solid gray }";
    QTest::newRow("text") << true << "QPlainTextEdit{ border-width: 2px; }"
                          << "QPlainTextEdit { border: 1px solid red; }"
                          << "QPlainTextEdit { border: 1px solid gray }";
}

void tst_TextFields::focusFrameIsRedWhenFocusedGreyOtherwise()
{
    QFETCH(bool, plain);
    QFETCH(QString, construction);
    QFETCH(QString, focused);
    QFETCH(QString, unfocused);
    FormScreen screen;
    QWidget *field = plain ? static_cast<QWidget *>(screen.plain) : screen.line;
    // Checked before the form is shown, since the first focus change replaces the sheet.
    QCOMPARE(field->styleSheet(), construction);

    QStringList sheets;
    ScreenDriver driver;
    driver.check([&] {
        field->setFocus();
        sheets << field->styleSheet();
        // Moving to another field makes the tested one lose the focus while the form is still
        // open.
        screen.after->setFocus();
        sheets << field->styleSheet();
        screen.done(0);
    });
    QCOMPARE(driver.exec(screen), 0);

    QCOMPARE(sheets, (QStringList { focused, unfocused }));
}

void tst_TextFields::lockedFieldTakesNoPushAsToggle()
{
    FormScreen screen;
    // Locked in navigate mode, the field must not open the entry screen on a push. The form
    // therefore stays on top of the canvas, and the push still reaches it.
    screen.line->setWheelMode(WheelTabable::NavigateMode, true);
    ScreenDriver driver;
    driver.check([&] { screen.line->setFocus(); })
        .push()
        .check([&] {
            QVERIFY(screen.line->hasFocus());
            QCOMPARE(m_stage.canvas->screens().last(), &screen);
        })
        .softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(screen.keys, (QList<ScreenBase::SoftKey> { ScreenBase::RotKey, ScreenBase::F4 }));
}

// Screens without a parent are windows of their own (the asset screen of
// automatic mode); the text entry screen opens on the canvas, whose soft keys
// answer only while it is the active window.
void tst_TextFields::fieldOnAWindowedScreenEditsThroughTheCanvas()
{
    auto *screen = new FormScreen;
    // Without a parent the form is a top-level window, and no parent will delete it. The
    // unique_ptr below takes over that duty.
    screen->setParent(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    std::unique_ptr<FormScreen> owner(screen);
    screen->line->setMaxLength(10);

    ScreenDriver driver;
    // The push goes to the field with the focus, so the script waits until the window is active.
    // It waits again after each change between this window and the canvas.
    driver.waitFor(QStringLiteral("the windowed screen active"), [&] { return screen->isActiveWindow(); })
        .check([&] { screen->line->setFocus(); })
        .push()
        .waitForTop<ScreenKeyboard>()
        .waitFor(QStringLiteral("the canvas active"),
                 [] { return topScreen<ScreenKeyboard>()->window()->isActiveWindow(); })
        .softKey(ScreenBase::F1)
        .green()
        .waitFor(QStringLiteral("the windowed screen active again"), [&] { return screen->isActiveWindow(); })
        .check([&] { QVERIFY(screen->line->hasFocus()); })
        .softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(*screen), 0);
    // A single F1 on the entry screen typed the 0. Its arrival here shows that the canvas had the
    // soft keys and that the text found its way back to the other window.
    QCOMPARE(screen->line->text(), QStringLiteral("0"));
}

void tst_TextFields::formClosedWhileTextEntryRunsIsNotTouched_data()
{
    QTest::addColumn<bool>("plain");
    QTest::newRow("line") << false;
    QTest::newRow("text") << true;
}

// A covered screen can be closed by its own timers or signals while the text
// entry screen runs above it; the field that opened the entry is gone then.
void tst_TextFields::formClosedWhileTextEntryRunsIsNotTouched()
{
    QFETCH(bool, plain);
    // A QPointer turns null when its object is deleted, which lets the end of the test prove that
    // the form is gone.
    QPointer<FormScreen> screen = new FormScreen;
    // A plain pointer, used in the first step alone, while the form still exists.
    QWidget *field = plain ? static_cast<QWidget *>(screen->plain) : screen->line;

    ScreenDriver driver;
    driver.check([&] { field->setFocus(); })
        .push()
        .waitForTop<ScreenKeyboard>()
        .push()
        .check([&] { delete screen.data(); })
        .green();
    // The form is deleted after one 0 was typed and before the green key accepts it. The run then
    // ends with -1, as the form can no longer give an exit code.
    QCOMPARE(driver.exec(*screen), -1);

    QVERIFY(screen.isNull());
    // The entry screen still has to close and leave the canvas as it was, without passing any key
    // to the bottom screen.
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
    QVERIFY(m_stage.bottom->keys.isEmpty());
}

QTEST_MAIN(tst_TextFields)
#include "tst_textfields.moc"
