/*
 * Drives a VirtualKeyboard with wheel events and compares the key under its cursor, or pixels of
 * its painted image, with expected values. Each test function builds a fresh keyboard, so neither
 * cursor nor layout carries over from one data row to the next. The tests with changed layouts
 * install a LayoutTranslator only around the keyboard's construction, because the keyboard takes
 * its texts there; the order is fill, install, construct, remove.
 */
#include "VirtualKeyboard.h"
#include "WheelInput.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Both strings are lookup keys for LayoutTranslator and must equal the widget's source texts
// character by character, leading blanks included, or the built-in layout stays in place. Blanks
// separate keys and line feeds separate rows, so the rows hold 10, 10, 9, 9 and 1 keys, 39 in all.
const char *const qwertyUpper
    = "0 1 2 3 4 5 6 7 8 9\nQ W E R T Y U I O P\n A S D F G H J K L\n  Z X C V B N M , .\n      Space";
const char *const qwertyLower
    = "0 1 2 3 4 5 6 7 8 9\nq w e r t y u i o p\n a s d f g h j k l\n  z x c v b n m , .\n      Space";

// A translation of the keyboard's layouts, as a language file could carry it.
class LayoutTranslator : public QTranslator
{
public:
    QHash<QString, QString> texts;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "VirtualKeyboardPrivate") != 0)
            return QString();
        // A text that is not in the hash gives a null QString, which Qt takes as no translation,
        // falling back to the source text. So a test can replace one layout and leave the others
        // as built in.
        return texts.value(QString::fromUtf8(sourceText));
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one, which would fail the QVERIFY around it. For the same reason texts has to
    // be filled before the installation.
    bool isEmpty() const override { return texts.isEmpty(); }
};

// Sends one event per detent, since the keyboard moves one key per event however large the delta:
// a single event of 12 * 120 would move one key, not twelve. Negative detents turn back, 0 sends
// nothing.
void turn(VirtualKeyboard *keyboard, int detents)
{
    for (int i = 0; i < qAbs(detents); ++i)
        sendWheel(keyboard, detents > 0 ? 120 : -120);
}

} // namespace

// Test data columns store their values through the meta-type system, so addColumn() and QFETCH
// need the enum declared to it, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(VirtualKeyboard::Keyboard)

// The wheel-driven on-screen keyboard: cursor movement through the layouts,
// the layout toggles, the painted key geometry, and layouts from translations
// that do not have the shape of the built-in ones.
class tst_VirtualKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void cursorWalksKeysInReadingOrder_data();
    void cursorWalksKeysInReadingOrder();
    void togglesKeepCursorPosition_data();
    void togglesKeepCursorPosition();
    void cursorPastShortRowHasNoKey_data();
    void cursorPastShortRowHasNoKey();
    void paintsKeysOnTheirGrid();
    void translatedLayoutsOfAnyShapeAreSafe_data();
    void translatedLayoutsOfAnyShapeAreSafe();
    void cursorBelowShorterTranslatedLayoutHasNoKey();
};

void tst_VirtualKeyboard::cursorWalksKeysInReadingOrder_data()
{
    QTest::addColumn<VirtualKeyboard::Keyboard>("layout");
    QTest::addColumn<QVector<int>>("deltas");
    QTest::addColumn<QChar>("expected");

    const auto qu = VirtualKeyboard::QwertyUpper;
    const auto ql = VirtualKeyboard::QwertyLower;
    const auto au = VirtualKeyboard::AlphabeticalUpper;
    QTest::newRow("start on 0") << qu << QVector<int> {} << QChar('0');
    QTest::newRow("one back from the start is Space") << qu << QVector<int> { -120 } << QChar(' ');
    // Only a delta above 0 moves forward, so 0 is a step back, from the first key round to Space.
    QTest::newRow("delta 0 moves back") << qu << QVector<int> { 0 } << QChar(' ');
    QTest::newRow("forward from Space wraps to 0") << qu << QVector<int> { -120, 120 } << QChar('0');
    QTest::newRow("three detents move one key") << qu << QVector<int> { 360 } << QChar('1');
    QTest::newRow("back from Space to the last key of row 3") << qu << QVector<int> { -120, -120 } << QChar('.');
    QTest::newRow("qwerty after 9") << qu << QVector<int>(10, 120) << QChar('Q');
    QTest::newRow("qwerty lower after 9 and one") << ql << QVector<int>(11, 120) << QChar('w');
    QTest::newRow("alphabetical after 9") << au << QVector<int>(10, 120) << QChar('A');
    QTest::newRow("qwerty first key of the row of 9") << qu << QVector<int>(20, 120) << QChar('A');
    // Rows 0 to 2 hold 10 + 10 + 9 keys, so row 3 starts at position 29.
    QTest::newRow("qwerty first key of the second row of 9") << qu << QVector<int>(29, 120) << QChar('Z');
    QTest::newRow("alphabetical last key of row 3") << au << QVector<int>(39, 120) << QChar('_');
    // Qwerty positions run from 0 to 38 with Space last, so step 39 is back on 0. The alphabetical
    // rows 2 and 3 have ten keys each, which makes 41.
    QTest::newRow("qwerty, all 39 keys and around") << qu << QVector<int>(39, 120) << QChar('0');
    QTest::newRow("alphabetical, all 41 keys and around") << au << QVector<int>(41, 120) << QChar('0');
}

void tst_VirtualKeyboard::cursorWalksKeysInReadingOrder()
{
    QFETCH(VirtualKeyboard::Keyboard, layout);
    QFETCH(QVector<int>, deltas);
    QFETCH(QChar, expected);
    VirtualKeyboard keyboard;
    keyboard.setKeyboard(layout);

    for (int delta : deltas)
        QVERIFY(sendWheel(&keyboard, delta));

    QCOMPARE(keyboard.getCurrentKey(), expected);
}

void tst_VirtualKeyboard::togglesKeepCursorPosition_data()
{
    QTest::addColumn<VirtualKeyboard::Keyboard>("layout");
    QTest::addColumn<QString>("toggles");
    QTest::addColumn<QString>("keys");

    // The cursor stands on row 1, column 2; each toggle's key there.
    QTest::newRow("shift twice") << VirtualKeyboard::QwertyUpper << "SS"
                                 << "eE";
    QTest::newRow("keyboard from qwerty upper") << VirtualKeyboard::QwertyUpper << "K"
                                                << "C";
    // Leaving qwerty keeps the lower case and gives c, but coming back lands in the upper-case
    // layout and gives E.
    QTest::newRow("keyboard from qwerty lower, then back to upper") << VirtualKeyboard::QwertyLower << "KK"
                                                                    << "cE";
    QTest::newRow("alphabetical shift") << VirtualKeyboard::AlphabeticalUpper << "SS"
                                        << "cC";
    QTest::newRow("alphabetical lower, keyboard") << VirtualKeyboard::AlphabeticalLower << "K"
                                                  << "E";
}

void tst_VirtualKeyboard::togglesKeepCursorPosition()
{
    QFETCH(VirtualKeyboard::Keyboard, layout);
    QFETCH(QString, toggles);
    QFETCH(QString, keys);
    VirtualKeyboard keyboard;
    keyboard.setKeyboard(layout);
    turn(&keyboard, 12);

    // keys holds the expected character after each toggle, so both strings need the same length. A
    // letter other than S counts as toggleKeyboard().
    for (int i = 0; i < toggles.size(); ++i) {
        if (toggles.at(i) == QLatin1Char('S'))
            keyboard.toggleShift();
        else
            keyboard.toggleKeyboard();
        QCOMPARE(keyboard.getCurrentKey(), keys.at(i));
    }
}

void tst_VirtualKeyboard::cursorPastShortRowHasNoKey_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("forward");
    QTest::addColumn<QChar>("afterward");

    // The tenth key of rows 2 and 3 exists only in the alphabetical layouts.
    QTest::newRow("row 2, then forward") << 2 << 1 << QChar('Z');
    // Back from the missing tenth key stops on L, the last key the row does have, without skipping
    // it.
    QTest::newRow("row 2, then back") << 2 << -1 << QChar('L');
    QTest::newRow("row 3, then forward") << 3 << 1 << QChar(' ');
    QTest::newRow("row 3, then back") << 3 << -1 << QChar('.');
}

void tst_VirtualKeyboard::cursorPastShortRowHasNoKey()
{
    QFETCH(int, row);
    QFETCH(int, forward);
    QFETCH(QChar, afterward);
    VirtualKeyboard keyboard;
    keyboard.setKeyboard(VirtualKeyboard::AlphabeticalUpper);
    // Rows 0 to 3 have ten keys each in this layout, so row 2 gives position 29 and row 3 gives
    // 39, both in column 9. The check below proves the cursor is there before the layout changes
    // under it.
    turn(&keyboard, row * 10 + 9);
    QCOMPARE(keyboard.getCurrentKey(), row == 2 ? QChar('T') : QChar('_'));

    keyboard.toggleKeyboard();
    QVERIFY(keyboard.getCurrentKey().isNull());
    keyboard.resize(260, 100);
    // Painting has to work too while there is no key to highlight.
    QVERIFY(!keyboard.grab().isNull());

    turn(&keyboard, forward);
    QCOMPARE(keyboard.getCurrentKey(), afterward);
}

void tst_VirtualKeyboard::paintsKeysOnTheirGrid()
{
    // 260 x 100: keys of 26 x 20, no margin.
    VirtualKeyboard keyboard;
    keyboard.resize(260, 100);
    // Moves the highlight from 0 to Space, so that the first row shows the plain key colour.
    turn(&keyboard, -1);

    const QImage image = keyboard.grab().toImage();
    const QColor key(210, 205, 200);
    const QColor current(160, 225, 250);
    QCOMPARE(image.pixelColor(3, 10), key);  // "0", not highlighted any more
    QCOMPARE(image.pixelColor(29, 10), key); // "1"
    // Each leading blank shifts a row by a third of a key: 26 / 3 gives x 8 for one blank, 17 for
    // two and 52 for the six before Space.
    QCOMPARE(image.pixelColor(11, 50), key); // "A" starts at x 8
    QVERIFY(image.pixelColor(5, 50) != key);
    QCOMPARE(image.pixelColor(20, 70), key); // "Z" starts at x 17
    QVERIFY(image.pixelColor(14, 70) != key);
    QCOMPARE(image.pixelColor(55, 90), current); // "Space" at x 52, 130 wide
    QCOMPARE(image.pixelColor(178, 90), current);
    QVERIFY(image.pixelColor(49, 90) != current);
    QVERIFY(image.pixelColor(185, 90) != current);
}

void tst_VirtualKeyboard::translatedLayoutsOfAnyShapeAreSafe_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("detents");
    QTest::addColumn<QChar>("expected");

    QTest::newRow("doubled blank gives an empty key") << "A  B\nC" << 1 << QChar();
    QTest::newRow("after the empty key") << "A  B\nC" << 2 << QChar('B');
    QTest::newRow("empty layout") << "" << 0 << QChar();
    QTest::newRow("empty layout, turned") << "" << 3 << QChar();
    QTest::newRow("only line feeds") << "\n\n" << 2 << QChar();
    // Z comes on the third detent, not the second, so one more cursor stop lies between Y and Z.
    QTest::newRow("trailing blanks and an empty line") << "X Y  \n\n  Z" << 3 << QChar('Z');
    QTest::newRow("one key") << "K" << -5 << QChar('K');
}

void tst_VirtualKeyboard::translatedLayoutsOfAnyShapeAreSafe()
{
    QFETCH(QString, layout);
    QFETCH(int, detents);
    QFETCH(QChar, expected);
    LayoutTranslator translator;
    translator.texts.insert(QString::fromLatin1(qwertyUpper), layout);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    VirtualKeyboard keyboard;
    QCoreApplication::removeTranslator(&translator);

    turn(&keyboard, detents);
    QCOMPARE(keyboard.getCurrentKey(), expected);
    // The two small sizes leave less than a pixel for each key of a ten by five grid.
    for (const QSize &size : { QSize(260, 100), QSize(3, 2), QSize(1, 1) }) {
        keyboard.resize(size);
        QVERIFY(!keyboard.grab().isNull());
    }
}

void tst_VirtualKeyboard::cursorBelowShorterTranslatedLayoutHasNoKey()
{
    LayoutTranslator translator;
    translator.texts.insert(QString::fromLatin1(qwertyLower), QStringLiteral("x y"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    VirtualKeyboard keyboard;
    QCoreApplication::removeTranslator(&translator);
    turn(&keyboard, -1);
    QCOMPARE(keyboard.getCurrentKey(), QChar(' '));

    keyboard.toggleShift();
    // The cursor stays on row 4, where Space was, but the translated lower-case layout has only
    // row 0.
    QVERIFY(keyboard.getCurrentKey().isNull());
    keyboard.resize(260, 100);
    QVERIFY(!keyboard.grab().isNull());

    turn(&keyboard, 1);
    // The step counts as if the cursor had stood on x, so it reaches y.
    QCOMPARE(keyboard.getCurrentKey(), QChar('y'));
}

// Creates the QApplication that widgets and translators need and runs the slots, each _data() slot
// filling the table for the test of the same name. The moc include is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_VirtualKeyboard)
#include "tst_virtualkeyboard.moc"
