#include "Canvas.h"
#include "ScreenDriver.h"
#include "ScreenKeyboard.h"
#include "ScreenTestSupport.h"
#include "VirtualKeyboard.h"
#include "WheelInput.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace ScreenTest;

namespace {

// Scripts keys for the running text entry screen: '>' and '<' turn the
// encoder one detent forward or back, 'P' pushes it, 'I', 'D', 'S' and 'K'
// press F1 (Insert), F2 (Delete), F3 (Shift) and F4 (Keyboard); a number
// before a character repeats it.
void play(const QString &script, ScreenDriver &driver)
{
    static const QHash<QChar, ScreenBase::SoftKey> softKeys { { QLatin1Char('I'), ScreenBase::F1 },
                                                              { QLatin1Char('D'), ScreenBase::F2 },
                                                              { QLatin1Char('S'), ScreenBase::F3 },
                                                              { QLatin1Char('K'), ScreenBase::F4 } };
    int repeat = 0;
    for (const QChar c : script) {
        if (c.isDigit()) {
            repeat = repeat * 10 + c.digitValue();
            continue;
        }
        for (int i = 0; i < qMax(repeat, 1); ++i) {
            if (c == QLatin1Char('>'))
                driver.turn(120);
            else if (c == QLatin1Char('<'))
                driver.turn(-120);
            else if (c == QLatin1Char('P'))
                driver.push();
            else
                driver.softKey(softKeys.value(c));
        }
        repeat = 0;
    }
}

// How text from a PC keyboard reaches the field.
enum Route {
    // One key per character, a surrogate pair in one key, '\b' as Backspace.
    Keys,
    // The whole text in one key event, as a compose sequence may deliver it.
    OneKey,
    // An input method's commit string.
    Commit,
    // The clipboard, through the paste key.
    Paste
};

// The key a PC keyboard reports with the text: Backspace for '\b', the upper
// case of a single character, or none.
Qt::Key keyFor(const QString &text)
{
    if (text == QLatin1String("\b"))
        return Qt::Key_Backspace;
    if (text.size() == 1 && text.at(0).isPrint())
        return Qt::Key(text.at(0).toUpper().unicode());
    return Qt::Key_unknown;
}

void typeKey(QWidget *target, const QString &text)
{
    QTest::sendKeyEvent(QTest::Click, target, keyFor(text), text, Qt::NoModifier);
}

// Delivers the text to the widget with the focus the route's way.
void deliver(Route route, const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    switch (route) {
    case Keys:
        for (int i = 0; i < text.size(); ++i) {
            const int length = text.at(i).isHighSurrogate() ? 2 : 1;
            typeKey(focus, text.mid(i, length));
            i += length - 1;
        }
        break;
    case OneKey:
        typeKey(focus, text);
        break;
    case Commit: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(focus, &commit);
        break;
    }
    case Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(focus, QKeySequence(QKeySequence::Paste));
        break;
    }
}

// How text reaches the field by the mouse.
enum MouseRoute {
    // The clipboard, through Paste in the field's own right-click menu.
    MenuPaste,
    // The X selection, through a middle-click.
    MiddleClick,
    // A drag from another program, dropped on the field.
    Drop
};

// Right of the field's text, where a click or a drop puts the cursor after it.
QPoint pastePoint(const QLineEdit *field)
{
    return QPoint(field->width() - 4, field->height() / 2);
}

void pasteFromMenu(QLineEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
    }
    // What the window system sends for a right-click; the field opens its
    // standard menu for it.
    QContextMenuEvent request(QContextMenuEvent::Mouse, pastePoint(field), field->mapToGlobal(pastePoint(field)));
    QCoreApplication::sendEvent(field, &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    QVERIFY(!QApplication::activePopupWidget());
    // A window manager hands the activation back to the window under the
    // closed menu; the offscreen platform leaves none active.
    field->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(field->window()));
}

void pasteSelection(QLineEdit *field, const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    QTest::mousePress(field, Qt::MiddleButton, Qt::NoModifier, pastePoint(field));
    QTest::mouseRelease(field, Qt::MiddleButton, Qt::NoModifier, pastePoint(field));
    // The offscreen platform has no X selection, and a field there pastes
    // nothing on a middle-click; the call the release makes on X11 stands in,
    // at the cursor the press has placed.
    if (!clipboard->supportsSelection()) {
        field->deselect();
        field->insert(text);
    }
}

void drop(QLineEdit *field, const QString &text)
{
    QVERIFY(field->acceptDrops());
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pastePoint(field), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(pastePoint(field), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    QVERIFY(move.isAccepted());
    QDropEvent dropped(pastePoint(field), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &dropped);
    QVERIFY(dropped.isAccepted());
}

} // namespace

// The text entry screen: text typed with the wheel and the push or F1,
// deleted with F2, case and layout switched with F3 and F4, accepted with
// the green key and cancelled with the red key, at its length limit; text
// from a PC keyboard, the clipboard, the X selection or a drop kept to what
// a record stores.
class tst_ScreenKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formShowsFieldKeyboardAndHints();
    void typedTextIsAcceptedOrCancelled_data();
    void typedTextIsAcceptedOrCancelled();
    void wheelOnTheFieldMovesTheKeyboardOnly();
    void pcKeyboardTypesOnlyStorableCharacters_data();
    void pcKeyboardTypesOnlyStorableCharacters();
    void pastedOrDroppedTextKeepsOnlyStorableCharacters_data();
    void pastedOrDroppedTextKeepsOnlyStorableCharacters();

private:
    Stage m_stage;
};

void tst_ScreenKeyboard::init()
{
    QVERIFY(m_stage.open());
}

void tst_ScreenKeyboard::cleanup()
{
    m_stage.close();
}

void tst_ScreenKeyboard::formShowsFieldKeyboardAndHints()
{
    ScreenKeyboard screen(Canvas::instance());

    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("Insert Text"));
    QCOMPARE(screen.softKey(ScreenBase::F1)->text(), QStringLiteral("Insert"));
    QCOMPARE(screen.softKey(ScreenBase::F2)->text(), QStringLiteral("Delete"));
    QCOMPARE(screen.softKey(ScreenBase::F3)->text(), QStringLiteral("Shift"));
    QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QStringLiteral("Keyboard"));
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("GREEN Button: OK"));
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("RED button: Cancel"));
    auto *field = screen.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QCOMPARE(field->maxLength(), 32767);
    QVERIFY(field->text().isEmpty());
    QCOMPARE(screen.findChild<VirtualKeyboard *>()->focusPolicy(), Qt::WheelFocus);

    ScreenDriver driver;
    driver.check([&] { QVERIFY(field->hasFocus()); }).red();
    QCOMPARE(driver.exec(screen), 1);
}

void tst_ScreenKeyboard::typedTextIsAcceptedOrCancelled_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    const int green = Qt::Key_F6;
    const int red = Qt::Key_F7;
    QTest::newRow("push on the first key") << -1 << "P" << green << 0 << "0";
    QTest::newRow("F1 inserts like the push") << -1 << ">I>P" << green << 0 << "12";
    QTest::newRow("one back is Space") << -1 << "P<P" << green << 0 << "0 ";
    QTest::newRow("forward from 9 is Q") << -1 << "10>P" << green << 0 << "Q";
    QTest::newRow("shift, then back") << -1 << "11>SPSP" << green << 0 << "wW";
    QTest::newRow("E becomes C on the alphabetical layout") << -1 << "12>KP" << green << 0 << "C";
    QTest::newRow("F4 from lower case gives alphabetical lower, again qwerty upper")
        << -1 << "12>SKPKP" << green << 0 << "cE";
    QTest::newRow("F2 deletes the last character") << -1 << "PP>PD" << green << 0 << "00";
    QTest::newRow("F2 on an empty text") << -1 << "DD" << green << 0 << "";
    QTest::newRow("tenth key of a short row inserts nothing") << -1 << "K29>PKPI>P" << green << 0 << "TZ";
    QTest::newRow("accepted at the limit of 25") << 25 << "26P" << green << 0 << QString(25, QLatin1Char('0'));
    QTest::newRow("at the limit, F2 removes the 25th") << 25 << "26P>PD" << green << 0 << QString(24, QLatin1Char('0'));
    QTest::newRow("limit of 0") << 0 << "3P" << green << 0 << "";
    QTest::newRow("cancelled") << -1 << "3P" << red << 1 << "000";
}

void tst_ScreenKeyboard::typedTextIsAcceptedOrCancelled()
{
    QFETCH(int, maxLength);
    QFETCH(QString, script);
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(QString, text);
    ScreenKeyboard screen(Canvas::instance());
    if (maxLength >= 0)
        screen.setTextMaxLength(maxLength);
    ScreenDriver driver;
    play(script, driver);
    driver.key(Qt::Key(key));
    QCOMPARE(driver.exec(screen), code);
    // The opener reads the text in either case and keeps its own on cancel.
    QCOMPARE(screen.getText(), text);
    QVERIFY(m_stage.bottom->keys.isEmpty());
}

void tst_ScreenKeyboard::wheelOnTheFieldMovesTheKeyboardOnly()
{
    ScreenKeyboard screen(Canvas::instance());
    screen.setText(QStringLiteral("ABC"));
    auto *field = screen.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *keyboard = screen.findChild<VirtualKeyboard *>();

    QChar key;
    bool delivered = false;
    ScreenDriver driver;
    driver
        .check([&] {
            field->setCursorPosition(1);
            delivered = sendWheel(field, 120);
            key = keyboard->getCurrentKey();
        })
        .green();
    QCOMPARE(driver.exec(screen), 0);

    QVERIFY(delivered);
    QCOMPARE(key, QChar('1'));
    QCOMPARE(field->text(), QStringLiteral("ABC"));
    QCOMPARE(field->cursorPosition(), 1);
}

void tst_ScreenKeyboard::pcKeyboardTypesOnlyStorableCharacters_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    const QString grin = QStringLiteral("\U0001F600");
    QTest::newRow("letters, digits and a hyphen") << -1 << "" << int(Keys) << "AB-01"
                                                  << "AB-01";
    QTest::newRow("Latin-1 letters") << -1 << "" << int(Keys) << "éß"
                                     << "éß";
    QTest::newRow("letters outside Latin-1") << -1 << "" << int(Keys) << "ŁÓDŹ"
                                             << "ÓD";
    QTest::newRow("euro sign") << -1 << "" << int(Keys) << "€"
                               << "";
    QTest::newRow("past the basic plane, one key") << -1 << "" << int(OneKey) << grin << "";
    QTest::newRow("control character") << -1 << "" << int(OneKey) << "\x01"
                                       << "";
    QTest::newRow("control character after a letter, one key") << -1 << "" << int(OneKey) << "A\x01"
                                                               << "A";
    QTest::newRow("mixed text, one key") << -1 << "" << int(OneKey) << "ŁA€B" + grin + "C"
                                         << "ABC";
    QTest::newRow("input-method commit of mixed text") << -1 << "" << int(Commit) << "Łódź-01"
                                                       << "ód-01";
    QTest::newRow("paste of mixed text") << -1 << "" << int(Paste) << "Łódź-01\n"
                                         << "ód-01";
    QTest::newRow("paste of storable text") << -1 << "" << int(Paste) << "AB-01 é"
                                            << "AB-01 é";
    QTest::newRow("keys at the limit") << 3 << "" << int(Keys) << "ŁABCD"
                                       << "ABC";
    QTest::newRow("one key at the limit") << 3 << "A" << int(OneKey) << "Ł€BCD"
                                          << "ABC";
    QTest::newRow("input-method commit at the limit") << 4 << "" << int(Commit) << "Ł€abcdef"
                                                      << "abcd";
    QTest::newRow("paste at the limit") << 3 << "" << int(Paste) << "€ABCD"
                                        << "ABC";
    QTest::newRow("Backspace deletes") << -1 << "" << int(Keys) << "AB\b"
                                       << "A";
    QTest::newRow("Backspace after a refused character") << -1 << "" << int(Keys) << "AŁ\b"
                                                         << "";
    QTest::newRow("text set by the program stays as it is") << -1 << "Łódź" << int(Keys) << "€\bA"
                                                            << "ŁódA";
}

void tst_ScreenKeyboard::pcKeyboardTypesOnlyStorableCharacters()
{
    QFETCH(int, maxLength);
    QFETCH(QString, initial);
    QFETCH(int, route);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    ScreenKeyboard screen(Canvas::instance());
    if (maxLength >= 0)
        screen.setTextMaxLength(maxLength);
    screen.setText(initial);
    auto *field = screen.findChild<QLineEdit *>(QStringLiteral("lineEdit"));

    ScreenDriver driver;
    driver
        .check([&] {
            QCOMPARE(QApplication::focusWidget(), field);
            QCOMPARE(field->text(), initial);
            // The field opens with its text selected; type after it.
            field->end(false);
            deliver(Route(route), typed);
        })
        .green();
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(screen.getText(), text);
    QVERIFY(m_stage.bottom->keys.isEmpty());
}

void tst_ScreenKeyboard::pastedOrDroppedTextKeepsOnlyStorableCharacters_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("initial");
    // Where the cursor stands before the route (a middle-click or a drop puts
    // it after the text itself); -1 keeps the text selected.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");

    const QString mixed = QStringLiteral("Łódź-02");
    const QString unstorable = QStringLiteral("Łź€\U0001F600\x01");
    const struct
    {
        MouseRoute route;
        const char *name;
    } routes[] = { { MenuPaste, "menu paste" }, { MiddleClick, "middle-click" }, { Drop, "drop" } };
    for (const auto &r : routes) {
        const int route = int(r.route);
        QTest::addRow("%s of mixed text", r.name) << -1 << "" << 0 << route << mixed << "ód-02";
        QTest::addRow("%s of storable text", r.name) << -1 << "" << 0 << route << "AB-01 é"
                                                     << "AB-01 é";
        QTest::addRow("%s of nothing storable", r.name) << -1 << "" << 0 << route << unstorable << "";
        // The field cuts the text to the limit before the filter sees it.
        QTest::addRow("%s at the limit", r.name) << 3 << "" << 0 << route << mixed << "ód";
        QTest::addRow("%s after text set by the program", r.name) << -1 << "Łódź" << 4 << route << mixed << "Łódźód-02";
    }
    QTest::newRow("menu paste over the selected text") << -1 << "AB" << -1 << int(MenuPaste) << mixed << "ód-02";
    QTest::newRow("menu paste before text set by the program")
        << -1 << "Łódź" << 0 << int(MenuPaste) << mixed << "ód-02Łódź";
    // The pasted text ends as the field's does: only the cursor tells which
    // "Łódź" is new.
    QTest::newRow("menu paste of the program's text after it") << -1 << "Łódź" << 4 << int(MenuPaste) << "Łódź"
                                                               << "Łódźód";
}

void tst_ScreenKeyboard::pastedOrDroppedTextKeepsOnlyStorableCharacters()
{
    QFETCH(int, maxLength);
    QFETCH(QString, initial);
    QFETCH(int, cursor);
    QFETCH(int, route);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    ScreenKeyboard screen(Canvas::instance());
    if (maxLength >= 0)
        screen.setTextMaxLength(maxLength);
    screen.setText(initial);
    auto *field = screen.findChild<QLineEdit *>(QStringLiteral("lineEdit"));

    ScreenDriver driver;
    driver
        .check([&] {
            QCOMPARE(QApplication::focusWidget(), field);
            QCOMPARE(field->text(), initial);
            QCOMPARE(field->selectedText(), initial);
            if (cursor >= 0)
                field->setCursorPosition(cursor);
            switch (MouseRoute(route)) {
            case MenuPaste:
                pasteFromMenu(field, pasted);
                break;
            case MiddleClick:
                pasteSelection(field, pasted);
                break;
            case Drop:
                drop(field, pasted);
                break;
            }
        })
        .green();
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(screen.getText(), text);
    QVERIFY(m_stage.bottom->keys.isEmpty());
}

QTEST_MAIN(tst_ScreenKeyboard)
#include "tst_screenkeyboard.moc"
