/*
 * Runs ScreenInfo message screens on a real canvas and checks which key ends them with which
 * number, how labels and the arrow follow the type, and when and in which font the texts show.
 * init makes a new canvas before each test function and data row, and cleanup destroys it; the
 * screens are built on Canvas::instance(), so the canvas has to come first. A script is queued on
 * a ScreenDriver before exec starts the screen, and the number the screen ended with comes back
 * from exec for the comparison.
 */
#include "Canvas.h"
#include "ScreenDriver.h"
#include "ScreenInfo.h"
#include "ScreenTestSupport.h"
#include "TextFitCheck.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace ScreenTest;

namespace {
// Has to differ from the numbers the keys themselves give in these tests, 0 to 3, or a key that
// wrongly ended the screen could pass for one that did nothing.
const int NotEnded = 99;

// Presses the key; when the key is not expected to end the screen, ends it
// with NotEnded once the key has been handled (a soft key's click fired).
int runPressing(ScreenInfo &info, Qt::Key key, int expected)
{
    ScreenDriver driver;
    driver.key(key);
    // For a blank F1 the script is the key, then done(99). Should the key end the screen after
    // all, the second step is left over, which the driver reports as a failure, and exec returns
    // the key's own number. With any other expected number only the key can end the screen, and a
    // dead key is left to the driver's watchdog.
    if (expected == NotEnded)
        driver.check([&info] { info.done(NotEnded); });
    return driver.exec(info);
}
} // namespace

class tst_ScreenInfo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void labelledKeysEndTheScreenWithTheirNumber_data();
    void labelledKeysEndTheScreenWithTheirNumber();
    void typeSetLastDecidesTheKeys();
    void backTypeShowsTheArrowAtItsOwnSize();
    void textsStayHiddenUntilGiven();
    void sentenceHoldsANameTooWideForAHeadline_data();
    void sentenceHoldsANameTooWideForAHeadline();

private:
    std::unique_ptr<Canvas> m_canvas;
};

void tst_ScreenInfo::init()
{
    m_canvas = makeCanvas();
    // Widgets hold the keyboard focus only in an active window, so the keys of a script depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_canvas.get()));
}

void tst_ScreenInfo::cleanup()
{
    m_canvas.reset();
}

void tst_ScreenInfo::labelledKeysEndTheScreenWithTheirNumber_data()
{
    QTest::addColumn<int>("type"); // -1: setType never called
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    const int yesNo = ScreenInfo::YesNoType;
    // The number is the soft key's place counted from 0: F1 gives 0, F2 gives 1, F3 gives 2 and F4
    // gives 3. Green, red and push arrive as F6, F7 and Escape and end none of these screens.
    QTest::newRow("yes/no: YES") << yesNo << int(Qt::Key_F4) << 3;
    QTest::newRow("yes/no: NO") << yesNo << int(Qt::Key_F2) << 1;
    QTest::newRow("yes/no: blank F1") << yesNo << int(Qt::Key_F1) << NotEnded;
    QTest::newRow("yes/no: blank F3") << yesNo << int(Qt::Key_F3) << NotEnded;
    QTest::newRow("yes/no: green") << yesNo << int(Qt::Key_F6) << NotEnded;
    QTest::newRow("yes/no: red") << yesNo << int(Qt::Key_F7) << NotEnded;
    QTest::newRow("yes/no: push") << yesNo << int(Qt::Key_Escape) << NotEnded;
    QTest::newRow("ok: OK") << int(ScreenInfo::OkType) << int(Qt::Key_F3) << 2;
    QTest::newRow("ok: F4") << int(ScreenInfo::OkType) << int(Qt::Key_F4) << NotEnded;
    QTest::newRow("back: arrow") << int(ScreenInfo::BackType) << int(Qt::Key_F1) << 0;
    QTest::newRow("back: F2") << int(ScreenInfo::BackType) << int(Qt::Key_F2) << NotEnded;
    // The number gets into setType by a cast and has to act like BackType, with F1 ending the
    // screen with 0.
    QTest::newRow("type 7 is back") << 7 << int(Qt::Key_F1) << 0;
    QTest::newRow("no buttons: F1") << int(ScreenInfo::NoButtonsType) << int(Qt::Key_F1) << NotEnded;
    QTest::newRow("no buttons: F4") << int(ScreenInfo::NoButtonsType) << int(Qt::Key_F4) << NotEnded;
    QTest::newRow("no type: F4") << -1 << int(Qt::Key_F4) << NotEnded;
}

void tst_ScreenInfo::labelledKeysEndTheScreenWithTheirNumber()
{
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(int, expected);
    ScreenInfo info(Canvas::instance());
    // The row with -1 leaves the screen as constructed, where F4 has no label and must not answer.
    if (type >= 0)
        info.setType(ScreenInfo::Type(type));
    info.setText(QStringLiteral("Are you sure?"));
    QCOMPARE(runPressing(info, Qt::Key(key), expected), expected);
}

// One screen object is run several times, so a later type must clear what an earlier one left
// behind: labels, icon and the keys' answers.
void tst_ScreenInfo::typeSetLastDecidesTheKeys()
{
    ScreenInfo info(Canvas::instance());
    info.setType(ScreenInfo::YesNoType);
    QCOMPARE(info.softKey(ScreenBase::F2)->text(), QStringLiteral("NO"));
    QCOMPARE(info.softKey(ScreenBase::F4)->text(), QStringLiteral("YES"));
    info.setType(ScreenInfo::BackType);
    QVERIFY(info.softKey(ScreenBase::F2)->text().isEmpty());
    QVERIFY(info.softKey(ScreenBase::F4)->text().isEmpty());
    // F4 answered with 3 while it read YES; with the label gone the screen stays open until the
    // script ends it with 99.
    QCOMPARE(runPressing(info, Qt::Key_F4, NotEnded), NotEnded);
    QCOMPARE(runPressing(info, Qt::Key_F1, 0), 0);

    // Back to yes/no: the arrow is gone from F1.
    info.setType(ScreenInfo::YesNoType);
    QVERIFY(info.softKey(ScreenBase::F1)->icon().isNull());
    QCOMPARE(runPressing(info, Qt::Key_F1, NotEnded), NotEnded);
    // A label set by the caller makes its key answer.
    info.setSoftKeyText(ScreenBase::F3, QStringLiteral("Skip"));
    QCOMPARE(runPressing(info, Qt::Key_F3, 2), 2);
}

void tst_ScreenInfo::backTypeShowsTheArrowAtItsOwnSize()
{
    ScreenInfo info(Canvas::instance());
    // Set before the type, to show that the back type adds its arrow and leaves the key's text
    // alone.
    info.softKey(ScreenBase::F1)->setText(QStringLiteral("kept"));
    info.setType(ScreenInfo::BackType);
    QPushButton *f1 = info.softKey(ScreenBase::F1);
    QCOMPARE(f1->iconSize(), QSize(35, 21));
    // QIcon does not enlarge a picture beyond its own size, so an equal size here shows that the
    // arrow fills the whole 35 by 21 pixels.
    QCOMPARE(f1->icon().pixmap(f1->iconSize()).size(), QSize(35, 21));
    QCOMPARE(f1->text(), QStringLiteral("kept"));
}

void tst_ScreenInfo::textsStayHiddenUntilGiven()
{
    ScreenInfo info(Canvas::instance());
    QCOMPARE(info.titleLabel()->text(), QStringLiteral("Message"));
    auto *text = info.findChild<QLabel *>(QStringLiteral("textLabel"));
    auto *informative = info.findChild<QLabel *>(QStringLiteral("informativeTextLabel"));
    QVERIFY(text && informative);
    info.setInformativeText(QStringLiteral("The memory is 96 % full."));
    info.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScreenDriver driver;
    driver.check([&] {
        // A label counts as visible only while its parents are shown too, so this has to be
        // checked inside the running screen.
        QVERIFY(!text->isVisible());
        QVERIFY(informative->isVisible());
        QCOMPARE(informative->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(informative->font().pixelSize(), 12);
        info.setText(QStringLiteral("Warning"));
        QVERIFY(text->isVisible());
        QCOMPARE(text->font().pixelSize(), 20);
        info.done(5);
    });
    QCOMPARE(driver.exec(info), 5);
}

void tst_ScreenInfo::sentenceHoldsANameTooWideForAHeadline_data()
{
    QTest::addColumn<QList<int>>("styles"); // as set one after the other
    QTest::addColumn<bool>("sentence");
    QTest::newRow("headline") << QList<int> { ScreenInfo::Headline } << false;
    QTest::newRow("sentence") << QList<int> { ScreenInfo::Sentence } << true;
    // Goes back to the headline to show that it undoes the size, weight and wrapping of the
    // sentence.
    QTest::newRow("a headline again after a sentence")
        << QList<int> { ScreenInfo::Sentence, ScreenInfo::Headline } << false;
}

void tst_ScreenInfo::sentenceHoldsANameTooWideForAHeadline()
{
    QFETCH(QList<int>, styles);
    QFETCH(bool, sentence);
    // The longest name a sequence can be given, with its lead.
    const QString text = QStringLiteral("Failed to save test sequence: ABCDEFGHIJKLMNOPQRSTUVWXY");
    ScreenInfo info(Canvas::instance());
    info.setType(ScreenInfo::OkType);
    for (int style : styles)
        info.setText(text, ScreenInfo::TextStyle(style));
    info.setInformativeText(QStringLiteral("The changes are kept in the editor."));
    auto *label = info.findChild<QLabel *>(QStringLiteral("textLabel"));
    ScreenDriver driver;
    driver.check([&] {
        QCOMPARE(label->font().pixelSize(), sentence ? 12 : 20);
        QCOMPARE(label->font().bold(), sentence);
        QCOMPARE(label->wordWrap(), sentence);
        // Only the sentence is drawn whole.
        QCOMPARE(TextFit::misfits(&info).isEmpty(), sentence);
        // Reached only if the comparisons above hold, as a failing one returns from the lambda;
        // the driver then ends the screen with Aborted.
        info.done(0);
    });
    QCOMPARE(driver.exec(info), 0);
}

QTEST_MAIN(tst_ScreenInfo)
#include "tst_screeninfo.moc"
