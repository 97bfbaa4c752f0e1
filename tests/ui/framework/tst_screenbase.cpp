#include "Canvas.h"
#include "ScreenBase.h"
#include "ScreenDriver.h"
#include "ScreenTestSupport.h"
#include "Theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

using namespace ScreenTest;

namespace {
// A screen whose content holds one input widget, to see where the focus goes.
class EditScreen : public RecordingScreen
{
public:
    EditScreen()
    {
        auto *content = new QFrame(this);
        content->setWindowTitle(QStringLiteral("Edit"));
        auto *layout = new QVBoxLayout(content);
        edit = new QLineEdit(content);
        layout->addWidget(edit);
        setScreenWidget(content);
    }
    QLineEdit *edit = nullptr;
};

// What a window system finds when a widget's window is shown: the window
// type and the transient parent, which it reads at that moment.
class ShowWatcher : public QObject
{
public:
    explicit ShowWatcher(QWidget *widget) { widget->installEventFilter(this); }

    struct Seen
    {
        Qt::WindowType type;
        QWindow *transientParent;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *widget = static_cast<QWidget *>(watched);
            QWindow *handle = widget->windowHandle();
            seen.append({ widget->windowType(), handle ? handle->transientParent() : nullptr });
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

class tst_ScreenBase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formHasTheScreenGeometry();
    void formsOptIntoTheSharedLooksByTheirLookProperty_data();
    void formsOptIntoTheSharedLooksByTheirLookProperty();
    void heldSoftKeyIsGreenUntilReleased();
    void nestedScreensReturnTheirCodesInOrderAndRestoreFocus();
    void everyKeyReachesSoftKeyPressedWithItsCode_data();
    void everyKeyReachesSoftKeyPressedWithItsCode();
    void onlyTheScreenOnTopAnswersItsSoftKeys();
    void enableFlagsGateTheKeyEventKeys_data();
    void enableFlagsGateTheKeyEventKeys();
    void lastDoneBeforeTheLoopReturnsWins();
    void doneWithoutARunningLoopIsIgnored();
    void secondExecOfARunningScreenIsRefused();
    void screenDestroyedWhileRunningReturnsMinusOneAndLeavesTheStack();
    void coveredScreenDestroyedUnderARunningOneReturnsAfterIt();
    void removingACoveredScreenLeavesTheTopOneShownAndFocused();
    void softKeyTextKeepsTheShortcutAndReplacesTheIcon();
    void disabledSoftKeyAnswersNeitherTouchNorKey();
    void softKeyIconIsShownAtItsOwnSize();
    void softKeysKeepTheirPlacesWhateverTheirLabels_data();
    void softKeysKeepTheirPlacesWhateverTheirLabels();
    void twoLineLabelLeavesARowOfFaceAboveAndBelow_data();
    void twoLineLabelLeavesARowOfFaceAboveAndBelow();
    void screenWithoutParentStaysFramelessOverTheCanvas_data();
    void screenWithoutParentStaysFramelessOverTheCanvas();

private:
    Stage m_stage;
};

void tst_ScreenBase::init()
{
    QVERIFY(m_stage.open());
}

void tst_ScreenBase::cleanup()
{
    m_stage.close();
    QCOMPARE(Canvas::instance(), nullptr);
}

void tst_ScreenBase::formHasTheScreenGeometry()
{
    RecordingScreen screen;
    QCOMPARE(screen.size(), QSize(281, 208));
    QCOMPARE(screen.titleLabel()->geometry(), QRect(0, 0, 281, 20));
    auto *content = screen.findChild<QFrame *>(QStringLiteral("screen"));
    QVERIFY(content);
    QCOMPARE(content->geometry(), QRect(0, 20, 281, 160));
    QCOMPARE(screen.findChild<QWidget *>(QStringLiteral("mask"))->isHidden(), true);
    QCOMPARE(screen.softKey(ScreenBase::F1)->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(screen.softKey(ScreenBase::F4)->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(screen.softKey(ScreenBase::F7), nullptr);
    QCOMPARE(screen.softKey(ScreenBase::RotKey), nullptr);

    // The look is the theme's, on the canvas too: the title white on blue,
    // grey soft keys, a white content area.
    QCOMPARE(screen.styleSheet(), Theme::styleSheet());
    QCOMPARE(m_stage.canvas->styleSheet(), Theme::styleSheet());
    QCOMPARE(screen.font().family(), QStringLiteral("Arial"));
    const QImage look = screen.grab().toImage();
    QCOMPARE(look.pixelColor(2, 2), QColor(0, 100, 200));
    QCOMPARE(look.pixelColor(140, 100), QColor(255, 255, 255));
    QCOMPARE(look.pixelColor(140, 195), QColor(210, 205, 200));

    // The soft keys share the bottom row, each a quarter wide.
    screen.show();
    QTRY_VERIFY(screen.isVisible());
    const QRect f1 = screen.softKey(ScreenBase::F1)->geometry();
    const QRect f4 = screen.softKey(ScreenBase::F4)->geometry();
    QCOMPARE(f1.height(), 28);
    QCOMPARE(f1.left(), 0);
    QCOMPARE(f4.right(), 280);
    QVERIFY(qAbs(f1.width() - f4.width()) <= 1);
}

void tst_ScreenBase::formsOptIntoTheSharedLooksByTheirLookProperty_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("pixelSize");
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor lightBlue(160, 225, 250);
    QTest::newRow("none") << QString() << white << black << 12;
    QTest::newRow("notice") << "notice" << lightBlue << QColor(0, 100, 200) << 12;
    QTest::newRow("settings") << "settings" << lightBlue << black << 12;
    QTest::newRow("reading") << "reading" << white << black << 20;
    QTest::newRow("table") << "table" << white << black << 10;
}

void tst_ScreenBase::formsOptIntoTheSharedLooksByTheirLookProperty()
{
    QFETCH(QString, look);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(int, pixelSize);

    RecordingScreen screen;
    auto *form = new QFrame(&screen);
    if (!look.isEmpty())
        form->setProperty("look", look);
    auto *layout = new QVBoxLayout(form);
    auto *label = new QLabel(QStringLiteral("Reading"), form);
    auto *inner = new QFrame(form);
    layout->addWidget(label);
    layout->addWidget(inner);
    screen.setScreenWidget(form);

    const QImage image = screen.grab().toImage();
    QCOMPARE(image.pixelColor(inner->mapTo(&screen, inner->rect().center())), background);
    QCOMPARE(label->palette().color(label->foregroundRole()), text);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    // Title bar and soft keys keep the theme's look whatever the form's.
    QCOMPARE(image.pixelColor(2, 2), QColor(0, 100, 200));
    QCOMPARE(image.pixelColor(140, 195), QColor(210, 205, 200));
}

void tst_ScreenBase::heldSoftKeyIsGreenUntilReleased()
{
    RecordingScreen screen;
    QPushButton *key = screen.softKey(ScreenBase::F2);
    const QColor grey(210, 205, 200);
    QCOMPARE(softKeyFill(key), grey);
    Theme::setHeld(key, true);
    QCOMPARE(softKeyFill(key), QColor(0, 255, 0));
    QCOMPARE(softKeyFill(screen.softKey(ScreenBase::F3)), grey);
    Theme::setHeld(key, false);
    QCOMPARE(softKeyFill(key), grey);
}

void tst_ScreenBase::nestedScreensReturnTheirCodesInOrderAndRestoreFocus()
{
    EditScreen first;
    RecordingScreen second;
    second.exitCodes.insert(ScreenBase::F2, 5);
    QList<int> returned;

    first.onKey = [&](ScreenBase::SoftKey key) {
        if (key != ScreenBase::F1)
            return;
        QVERIFY(first.edit->hasFocus());
        returned << second.exec();
        // Back on top with the focus where it was.
        QVERIFY(first.isVisible());
        QVERIFY(!second.isVisible());
        QVERIFY(first.edit->hasFocus());
        first.done(2);
    };
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1)
        .check([&] {
            QVERIFY(second.isVisible());
            QVERIFY(!first.isVisible());
            QCOMPARE(m_stage.canvas->screens().last(), &second);
        })
        .softKey(ScreenBase::F2);
    returned << driver.exec(first);

    QCOMPARE(returned, (QList<int> { 5, 2 }));
    QCOMPARE(first.keys, (QList<ScreenBase::SoftKey> { ScreenBase::F1 }));
    QCOMPARE(second.keys, (QList<ScreenBase::SoftKey> { ScreenBase::F2 }));
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
    QVERIFY(m_stage.bottom->isVisible());
}

void tst_ScreenBase::everyKeyReachesSoftKeyPressedWithItsCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<int>("expected");
    QTest::newRow("F1 key") << int(Qt::Key_F1) << false << int(ScreenBase::F1);
    QTest::newRow("F2 key") << int(Qt::Key_F2) << false << int(ScreenBase::F2);
    QTest::newRow("F3 key") << int(Qt::Key_F3) << false << int(ScreenBase::F3);
    QTest::newRow("F4 key") << int(Qt::Key_F4) << false << int(ScreenBase::F4);
    QTest::newRow("F1 touch") << int(Qt::Key_F1) << true << int(ScreenBase::F1);
    QTest::newRow("F2 touch") << int(Qt::Key_F2) << true << int(ScreenBase::F2);
    QTest::newRow("F3 touch") << int(Qt::Key_F3) << true << int(ScreenBase::F3);
    QTest::newRow("F4 touch") << int(Qt::Key_F4) << true << int(ScreenBase::F4);
    QTest::newRow("green key") << int(Qt::Key_F6) << false << int(ScreenBase::F6);
    QTest::newRow("red key") << int(Qt::Key_F7) << false << int(ScreenBase::F7);
    QTest::newRow("encoder push") << int(Qt::Key_Escape) << false << int(ScreenBase::RotKey);
}

void tst_ScreenBase::everyKeyReachesSoftKeyPressedWithItsCode()
{
    QFETCH(int, key);
    QFETCH(bool, touch);
    QFETCH(int, expected);

    EditScreen screen;
    screen.onKey = [&](ScreenBase::SoftKey) { screen.done(10 + screen.keys.size()); };
    ScreenDriver driver;
    // The key travels from the focused input widget up to the screen.
    driver.check([&] { QVERIFY(screen.edit->hasFocus()); });
    if (touch) {
        driver.check([&] {
            QPushButton *button = screen.softKey(ScreenBase::SoftKey(key - Qt::Key_F1));
            QTest::mouseClick(button, Qt::LeftButton);
        });
    } else {
        driver.key(Qt::Key(key));
    }
    QCOMPARE(driver.exec(screen), 11);
    QCOMPARE(screen.keys, (QList<ScreenBase::SoftKey> { ScreenBase::SoftKey(expected) }));
    QVERIFY(m_stage.bottom->keys.isEmpty());
}

void tst_ScreenBase::onlyTheScreenOnTopAnswersItsSoftKeys()
{
    RecordingScreen screen;
    screen.exitCodes.insert(ScreenBase::F1, 1);
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 1);
    QVERIFY(m_stage.bottom->keys.isEmpty());

    // With the screen gone, the bottom screen's keys answer again.
    pressKey(Qt::Key_F3);
    QTRY_COMPARE(m_stage.bottom->keys, (QList<ScreenBase::SoftKey> { ScreenBase::F3 }));
}

void tst_ScreenBase::enableFlagsGateTheKeyEventKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("flag"); // 0 F6, 1 F7, 2 RotKey
    QTest::newRow("green") << int(Qt::Key_F6) << 0;
    QTest::newRow("red") << int(Qt::Key_F7) << 1;
    QTest::newRow("push") << int(Qt::Key_Escape) << 2;
}

void tst_ScreenBase::enableFlagsGateTheKeyEventKeys()
{
    QFETCH(int, key);
    QFETCH(int, flag);
    RecordingScreen screen;
    auto setFlag = [&](bool on) {
        if (flag == 0)
            screen.setF6Enabled(on);
        else if (flag == 1)
            screen.setF7Enabled(on);
        else
            screen.setRotKeyEnabled(on);
    };
    screen.exitCodes.insert(ScreenBase::F4, 0);
    ScreenDriver driver;
    driver.check([&] { setFlag(false); })
        .key(Qt::Key(key))
        .check([&] { QCOMPARE(screen.keys.size(), 0); })
        // Other keys are not affected.
        .key(Qt::Key_F6 == key ? Qt::Key_F7 : Qt::Key_F6)
        .check([&] {
            QCOMPARE(screen.keys.size(), 1);
            setFlag(true);
        })
        .key(Qt::Key(key))
        .check([&] { QCOMPARE(screen.keys.size(), 2); })
        // Unknown keys do nothing.
        .key(Qt::Key_A)
        .key(Qt::Key_F5)
        .softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(screen.keys.size(), 3);
    QCOMPARE(int(screen.keys.at(1)), flag + int(ScreenBase::F6));
}

void tst_ScreenBase::lastDoneBeforeTheLoopReturnsWins()
{
    RecordingScreen screen;
    bool handlerRanToItsEnd = false;
    screen.onKey = [&](ScreenBase::SoftKey) {
        screen.done(1);
        screen.done(3);
        handlerRanToItsEnd = true;
    };
    ScreenDriver driver;
    driver.green();
    QCOMPARE(driver.exec(screen), 3);
    QVERIFY(handlerRanToItsEnd);
    QVERIFY(!screen.isRunning());
}

void tst_ScreenBase::doneWithoutARunningLoopIsIgnored()
{
    RecordingScreen screen;
    screen.done(7);
    m_stage.bottom->done(7);
    QVERIFY(!screen.isRunning());
    // A stray call before exec() does not end the next run at once.
    bool ranInside = false;
    ScreenDriver driver;
    driver.check([&] {
        ranInside = true;
        QVERIFY(screen.isRunning());
        screen.done(4);
    });
    QCOMPARE(driver.exec(screen), 4);
    QVERIFY(ranInside);
    QVERIFY(m_stage.bottom->isVisible());
}

void tst_ScreenBase::secondExecOfARunningScreenIsRefused()
{
    RecordingScreen screen;
    int inner = 0;
    ScreenDriver driver;
    driver.check([&] {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already running"));
        inner = screen.exec();
        // The first run goes on, on top of the stack, once only.
        QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get(), &screen }));
        screen.done(6);
    });
    QCOMPARE(driver.exec(screen), 6);
    QCOMPARE(inner, -1);
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
}

void tst_ScreenBase::screenDestroyedWhileRunningReturnsMinusOneAndLeavesTheStack()
{
    QPointer<RecordingScreen> screen = new RecordingScreen;
    ScreenDriver driver;
    driver.check([&] {
        QCOMPARE(m_stage.canvas->screens().size(), 2);
        delete screen.data();
    });
    QCOMPARE(driver.exec(*screen), -1);
    QVERIFY(screen.isNull());
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
    QVERIFY(m_stage.bottom->isVisible());
    // The bottom screen still answers its keys.
    pressKey(Qt::Key_F2);
    QTRY_COMPARE(m_stage.bottom->keys, (QList<ScreenBase::SoftKey> { ScreenBase::F2 }));
}

void tst_ScreenBase::coveredScreenDestroyedUnderARunningOneReturnsAfterIt()
{
    QPointer<RecordingScreen> covered = new RecordingScreen;
    RecordingScreen top;
    top.exitCodes.insert(ScreenBase::F4, 9);
    int topCode = 0;
    // The top screen is run from the event loop while the covered one runs,
    // as a measurement signal would; the next step destroys the covered one.
    ScreenDriver driver;
    driver.check([&] { topCode = top.exec(); })
        .waitForTop(&top)
        .check([&] {
            delete covered.data();
            // The running screen stays shown and keeps its keys.
            QVERIFY(top.isVisible());
        })
        .softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(*covered), -1);
    QCOMPARE(topCode, 9);
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
    QVERIFY(m_stage.bottom->isVisible());
}

void tst_ScreenBase::removingACoveredScreenLeavesTheTopOneShownAndFocused()
{
    EditScreen covered;
    EditScreen top;
    m_stage.canvas->addScreen(&covered);
    m_stage.canvas->addScreen(&top);
    top.edit->setFocus();
    QVERIFY(top.edit->hasFocus());
    m_stage.canvas->removeScreen(&covered);
    QVERIFY(covered.isHidden());
    QVERIFY(top.isVisible());
    QVERIFY(top.edit->hasFocus());
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get(), &top }));
    m_stage.canvas->removeScreen(&top);
    QVERIFY(m_stage.bottom->isVisible());
}

void tst_ScreenBase::softKeyTextKeepsTheShortcutAndReplacesTheIcon()
{
    RecordingScreen screen;
    QPushButton *f2 = screen.softKey(ScreenBase::F2);
    screen.setSoftKeyIcon(ScreenBase::F2, QIcon(QStringLiteral(":/arrow_left.png")));
    QVERIFY(!f2->icon().isNull());
    // A text with a mnemonic would otherwise replace the shortcut.
    screen.setSoftKeyText(ScreenBase::F2, QStringLiteral("&Save"));
    QCOMPARE(f2->shortcut(), QKeySequence(Qt::Key_F2));
    screen.setSoftKeyText(ScreenBase::F2, QString());
    QVERIFY(f2->icon().isNull());
    QVERIFY(f2->text().isEmpty());
    QCOMPARE(f2->shortcut(), QKeySequence(Qt::Key_F2));

    // An icon added to a text: the key shows both.
    screen.setSoftKeyText(ScreenBase::F1, QStringLiteral("Back"));
    screen.setSoftKeyIcon(ScreenBase::F1, QIcon(QStringLiteral(":/arrow_left.png")));
    QCOMPARE(screen.softKey(ScreenBase::F1)->text(), QStringLiteral("Back"));
    QVERIFY(!screen.softKey(ScreenBase::F1)->icon().isNull());

    // The green and red keys and the push have no button.
    screen.setSoftKeyText(ScreenBase::F6, QStringLiteral("x"));
    screen.setSoftKeyIcon(ScreenBase::RotKey, QIcon(QStringLiteral(":/arrow_left.png")));

    screen.exitCodes.insert(ScreenBase::F2, 2);
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(screen), 2);
}

void tst_ScreenBase::disabledSoftKeyAnswersNeitherTouchNorKey()
{
    RecordingScreen screen;
    screen.softKey(ScreenBase::F3)->setEnabled(false);
    screen.exitCodes.insert(ScreenBase::F4, 4);
    ScreenDriver driver;
    // The key F3 of a disabled button does not even start the animated
    // click: its step ends at once, and F4's click is the first to arrive.
    driver.check([&] { QTest::mouseClick(screen.softKey(ScreenBase::F3), Qt::LeftButton); })
        .softKey(ScreenBase::F3)
        .softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(screen), 4);
    QCOMPARE(screen.keys, (QList<ScreenBase::SoftKey> { ScreenBase::F4 }));
}

void tst_ScreenBase::softKeyIconIsShownAtItsOwnSize()
{
    RecordingScreen screen;
    screen.setSoftKeyIcon(ScreenBase::F1, QIcon(QStringLiteral(":/arrow_left.png")));
    QCOMPARE(screen.softKey(ScreenBase::F1)->iconSize(), QSize(35, 21));

    // A missing image has no size: the key keeps its icon size.
    const QSize before = screen.softKey(ScreenBase::F2)->iconSize();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("soft key icon without a size"));
    screen.setSoftKeyIcon(ScreenBase::F2, QIcon(QStringLiteral(":/no-such-image.png")));
    QCOMPARE(screen.softKey(ScreenBase::F2)->iconSize(), before);
    screen.setSoftKeyIcon(ScreenBase::F3, QIcon());
    QCOMPARE(screen.softKey(ScreenBase::F3)->iconSize(), before);
}

void tst_ScreenBase::softKeysKeepTheirPlacesWhateverTheirLabels_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("short") << QStringList { "AUTO", "DATA", "SETUP", "EDIT" };
    QTest::newRow("long F4") << QStringList { "", "", "", "WIEDERHERST." };
    QTest::newRow("long F2") << QStringList { "", "OPERATION", "", "" };
    QTest::newRow("all long") << QStringList { "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN" };
    QTest::newRow("icon and two lines") << QStringList { "<icon>", "NEXT\nCIRCUIT", "", "START" };
}

// Each key has its quarter of the bar, borders overlapping: at x = 0, 70,
// 141, 211 and 280 on every screen, so that a label never moves its key or
// its neighbours away from the key under the display.
void tst_ScreenBase::softKeysKeepTheirPlacesWhateverTheirLabels()
{
    QFETCH(QStringList, labels);
    RecordingScreen screen;
    const ScreenBase::SoftKey keys[] = { ScreenBase::F1, ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 };
    for (int i = 0; i < 4; ++i) {
        if (labels.at(i) == QLatin1String("<icon>"))
            screen.setBackSoftKey();
        else
            screen.setSoftKeyText(keys[i], labels.at(i));
    }
    m_stage.canvas->addScreen(&screen);
    // Left and right border of each key; a key's right border is drawn by
    // its right neighbour as that one's left border.
    const int borders[] = { 0, 70, 141, 211, 280 };
    for (int i = 0; i < 4; ++i) {
        const QPushButton *key = screen.softKey(keys[i]);
        const int left = key->mapTo(&screen, QPoint(0, 0)).x();
        const int right = left + key->width() - (i < 3 ? 0 : 1);
        QCOMPARE(left, borders[i]);
        QCOMPARE(right, borders[i + 1]);
    }
    m_stage.canvas->removeScreen(&screen);
}

void tst_ScreenBase::twoLineLabelLeavesARowOfFaceAboveAndBelow_data()
{
    QTest::addColumn<QString>("label");
    // Capitals with a tail below the second line, and a small letter's tail.
    QTest::newRow("capitals") << QStringLiteral("ABORT\nSEQ");
    QTest::newRow("small letters") << QStringLiteral("Test\nSeq");
    QTest::newRow("plain capitals") << QStringLiteral("SET\nLOAD");
}

// The key's face is 26 px high and two lines of the 12 px font 28: drawn at
// the font's own spacing a tail runs into the bottom border. The text leaves
// the face's first and last row empty.
void tst_ScreenBase::twoLineLabelLeavesARowOfFaceAboveAndBelow()
{
    QFETCH(QString, label);
    RecordingScreen screen;
    screen.setSoftKeyText(ScreenBase::F3, label);
    m_stage.canvas->addScreen(&screen);
    QPushButton *key = screen.softKey(ScreenBase::F3);
    const QImage image = key->grab().toImage();
    m_stage.canvas->removeScreen(&screen);
    const auto inkInRow = [&](int y) {
        // Between the key's left border and its right neighbour's.
        for (int x = 2; x < image.width() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
        return false;
    };
    const int face = key->height() - 2;
    QVERIFY(!inkInRow(1));
    QVERIFY(!inkInRow(face));
    QVERIFY(inkInRow(2) || inkInRow(3));
    QVERIFY(inkInRow(face - 1) || inkInRow(face - 2) || inkInRow(face - 3));
}

void tst_ScreenBase::screenWithoutParentStaysFramelessOverTheCanvas_data()
{
    QTest::addColumn<bool>("windowManaged");
    QTest::addColumn<int>("windowType");
    QTest::newRow("instrument") << false << int(Qt::Window);
    // A window manager keeps only a transient window type above its parent.
    QTest::newRow("desktop, under a window manager") << true << int(Qt::Dialog);
}

void tst_ScreenBase::screenWithoutParentStaysFramelessOverTheCanvas()
{
    QFETCH(bool, windowManaged);
    QFETCH(int, windowType);
    m_stage.canvas->setWindowManaged(windowManaged);

    // As the main menu opens the automatic-mode screen, a window of its own,
    // and that screen runs a step on the canvas and comes back.
    EditScreen menu;
    RecordingScreen window(nullptr);
    const ShowWatcher shows(&window);
    RecordingScreen step;
    window.exitCodes.insert(ScreenBase::F4, 1);
    step.exitCodes.insert(ScreenBase::F4, 2);
    QList<int> returned;
    menu.onKey = [&](ScreenBase::SoftKey key) {
        if (key == ScreenBase::F1)
            returned << window.exec();
        if (key == ScreenBase::F7)
            menu.done(3);
    };
    window.onKey = [&](ScreenBase::SoftKey key) {
        if (key == ScreenBase::F2)
            returned << step.exec();
    };
    const auto overTheCanvas = [&] {
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(int(window.windowType()), windowType);
        // Each show, the first and the one after the step, tells the window
        // system whose window it stays above.
        QVERIFY(!shows.seen.isEmpty());
        QCOMPARE(int(shows.seen.last().type), windowType);
        QCOMPARE(shows.seen.last().transientParent, m_stage.canvas->windowHandle());
        QCOMPARE(window.frameGeometry(), m_stage.canvas->frameGeometry());
        QCOMPARE(window.geometry(), m_stage.canvas->geometry());
    };

    ScreenDriver driver;
    driver.check([&] { QVERIFY(menu.edit->hasFocus()); })
        .softKey(ScreenBase::F1)
        .waitFor(QStringLiteral("the screen's window active"), [&] { return window.isActiveWindow(); })
        .check(overTheCanvas)
        .check([&] {
            // A window manager's close request leaves the screen running.
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            qApp->notify(window.windowHandle(), &close);
            QVERIFY(window.isVisible());
            QCOMPARE(m_stage.canvas->screens().last(), &window);
            // Keys the window system sends to the canvas's window reach no
            // screen it covers: the soft keys' shortcuts answer in the active
            // window, the screen on top, and the other keys nowhere.
            QTest::keyClick(m_stage.canvas->windowHandle(), Qt::Key_F6);
            QTest::keyClick(m_stage.canvas->windowHandle(), Qt::Key_Escape);
            QTest::keyClick(m_stage.canvas->windowHandle(), Qt::Key_F1);
            // A window manager's window switch (alt+Tab) activates the
            // canvas's window under the screen.
            if (windowManaged)
                m_stage.canvas->activateWindow();
        })
        .waitFor(QStringLiteral("the screen's window active, not the canvas's"),
                 [&] { return window.isActiveWindow(); })
        .softKey(ScreenBase::F2)
        .waitForTop(&step)
        .softKey(ScreenBase::F4)
        .waitFor(QStringLiteral("the screen's window active again"), [&] { return window.isActiveWindow(); })
        .check(overTheCanvas)
        .softKey(ScreenBase::F4)
        .waitFor(QStringLiteral("the canvas active again"),
                 [&] { return QApplication::activeWindow() == m_stage.canvas.get(); })
        .check([&] {
            QVERIFY(window.isHidden());
            QVERIFY(menu.edit->hasFocus());
        })
        .red();
    QCOMPARE(driver.exec(menu), 3);
    QCOMPARE(returned, (QList<int> { 2, 1 }));
    QCOMPARE(shows.seen.size(), 2);
    QCOMPARE(menu.keys, (QList<ScreenBase::SoftKey> { ScreenBase::F1, ScreenBase::F7 }));
    QCOMPARE(window.keys, (QList<ScreenBase::SoftKey> { ScreenBase::F1, ScreenBase::F2, ScreenBase::F4 }));
    QVERIFY(m_stage.bottom->keys.isEmpty());
}

QTEST_MAIN(tst_ScreenBase)
#include "tst_screenbase.moc"
