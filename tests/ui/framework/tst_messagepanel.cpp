/*
 * Drives the message panel of a ScreenBase with real key events and mouse clicks, and checks what
 * it reports, which keys it lets through and how it looks. For each test function and data row a
 * fresh canvas, screen and signal spy are built; the test opens a panel, waits until it has slid
 * up, sends keys and reads the answers from the spy. Keys that get past the panel end up in the
 * list of the RecordingScreen, so the spy and that list together account for a key. Answers arrive
 * from the event loop, which is why most checks for one are QTRY macros, while checks that nothing
 * happened first wait for the soft keys to come up.
 */
#include "Canvas.h"
#include "ScreenBase.h"
#include "ScreenTestSupport.h"
#include "TextFitCheck.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ScreenTest;

namespace {
// The data tables carry a kind as int, and the tests cast it back with Kind(kind).
enum Kind { Standard, Question, GreenRed, Progress };
// Marks a row whose key must leave the panel open. The real codes in the rows run from 1 to 6, so
// -1 cannot be taken for an answer.
const int NoAnswer = -1;
} // namespace

// Qt Test calls init() and cleanup() around each function and each data row, so no panel state
// carries over from one row to the next.
class tst_MessagePanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void standardPanelWithMaskIsAcknowledgedWithF4Only();
    void eachKindIsAnsweredByItsKeys_data();
    void eachKindIsAnsweredByItsKeys();
    void softKeyGoesToWhatWasShownWhenItWentDown_data();
    void softKeyGoesToWhatWasShownWhenItWentDown();
    void greenAndRedFlagsAreRestoredAfterThePanel_data();
    void greenAndRedFlagsAreRestoredAfterThePanel();
    void softKeysReachTheScreenWhileThePanelSlidesDown();
    void progressCancelledAndThenHiddenReportsTwice();
    void hideMessageReportsTheCurrentCode();
    void panelOpenedWhileThePreviousSlidesDownStaysOpen();
    void greenRedImagesFollowTheSize();
    void greenRedImagesLeaveTheirEdgesClear_data();
    void greenRedImagesLeaveTheirEdgesClear();
    void firstGreenRedPanelShowsItsImages_data();
    void firstGreenRedPanelShowsItsImages();
    void screenWithAPanelGrabsWithItsColours();
    void textsKeepClearOfThePanelsEdges_data();
    void textsKeepClearOfThePanelsEdges();

private:
    // Found by object name at each call, since the panel is not reachable through a member here.
    // findChild returns null if no child has that name, so these names have to stay in step with
    // the widgets.
    QWidget *panel() const { return m_screen->findChild<QWidget *>(QStringLiteral("MessageWidget")); }
    QWidget *mask() const { return m_screen->findChild<QWidget *>(QStringLiteral("mask")); }
    // The panel has slid up flush with the bottom edge.
    bool panelIsUp() const { return panel()->isVisible() && panel()->geometry().bottom() == 207; }
    // The clicks of the soft keys pressed so far have fired.
    bool softKeysUp() const
    {
        // A soft key pressed from the keyboard stays down until its delayed click fires. Once all
        // four are up, a press made earlier has had its effect, and a check that nothing was
        // reported means something.
        for (ScreenBase::SoftKey key : { ScreenBase::F1, ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 }) {
            if (m_screen->softKey(key)->isDown())
                return false;
        }
        return true;
    }
    void open(Kind kind, const QString &label1, const QString &label2, bool mask = true);

    // Declared in the order they depend on each other: the spy watches the screen and the screen
    // lives on the canvas. Members are destroyed in reverse, the same order that cleanup() uses.
    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<RecordingScreen> m_screen;
    std::unique_ptr<QSignalSpy> m_returned;
};

void tst_MessagePanel::init()
{
    // The canvas has to exist before the screen, because the screen's default parent is
    // Canvas::instance(), evaluated when the screen is constructed.
    m_canvas = makeCanvas();
    // Key presses go to the focus widget, and there is one only while a window of the application
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(m_canvas.get()));
    m_screen = std::make_unique<RecordingScreen>();
    m_screen->setTitle(QStringLiteral("Power Test"));
    m_canvas->addScreen(m_screen.get());
    m_screen->setFocus();
    // The signal is named by a string, so a wrong signature shows up only at run time, as a spy
    // that records nothing.
    m_returned = std::make_unique<QSignalSpy>(m_screen.get(), SIGNAL(messageReturned(ScreenBase::MessageReturnCode)));
}

void tst_MessagePanel::cleanup()
{
    // Spy, screen, canvas, in that order. A parent widget deletes its children, so a canvas
    // destroyed first could take the screen with it and leave m_screen to delete it a second time.
    m_returned.reset();
    m_screen.reset();
    m_canvas.reset();
}

// Opens a panel of the given kind with a fixed message and returns at once, while it is still
// sliding up; callers wait for panelIsUp(). Standard and Progress have a single label and take
// label2, ignoring label1. GreenRed uses label1 for green, label2 for red and always size 1.
void tst_MessagePanel::open(Kind kind, const QString &label1, const QString &label2, bool withMask)
{
    switch (kind) {
    case Standard:
        m_screen->showStandardMessage(ScreenBase::ExclamationIcon, QStringLiteral("Hardware failure"), label2,
                                      withMask);
        break;
    case Question:
        m_screen->showQuestionMessage(QStringLiteral("Overwrite?"), label1, label2, withMask);
        break;
    case GreenRed:
        m_screen->showGreenRedMessage(QStringLiteral("Start Test?"), label1, label2, 1, withMask);
        break;
    case Progress:
        m_screen->showProgressMessage(QStringLiteral("Calibrating..."), label2, withMask);
        break;
    }
}

void tst_MessagePanel::standardPanelWithMaskIsAcknowledgedWithF4Only()
{
    m_screen->showStandardMessage(ScreenBase::ErrorIcon, QStringLiteral("No answer"), QStringLiteral("OK"), true);
    QVERIFY(mask()->isVisible());
    QTRY_VERIFY(panelIsUp());
    QCOMPARE(panel()->width(), 281);
    QCOMPARE(panel()->findChild<QLabel *>(QStringLiteral("iconLabel"))->pixmap(Qt::ReturnByValue).size(),
             QSize(32, 32));
    QCOMPARE(panel()->findChild<QPushButton *>(QStringLiteral("buttonF4"))->text(), QStringLiteral("OK"));
    // isHidden() is true only if the widget itself was hidden, so this does not pass merely
    // because a parent is not on show.
    QVERIFY(panel()->findChild<QPushButton *>(QStringLiteral("buttonF3"))->isHidden());
    QVERIFY(panel()->findChild<QProgressBar *>()->isHidden());

    for (Qt::Key key : { Qt::Key_F3, Qt::Key_F1, Qt::Key_F6, Qt::Key_F7, Qt::Key_Escape })
        pressKey(key);
    // The green and red keys and the push are handled as they arrive, the
    // soft keys when their buttons' clicks have fired.
    QTRY_VERIFY(softKeysUp());
    // Nothing may have been reported or passed on by now. Checked before the soft keys were up,
    // this would hold even if F3 or F1 were about to answer.
    QCOMPARE(m_returned->count(), 0);
    QVERIFY(m_screen->keys.isEmpty());
    QVERIFY(panelIsUp());

    // The same panel then accepts F4, which shows that it was still working and had just ignored
    // the other keys.
    pressKey(Qt::Key_F4);
    QTRY_COMPARE(m_returned->count(), 1);
    QCOMPARE(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::MessageAcknowledged);
    QVERIFY(panel()->isHidden());
    QVERIFY(mask()->isHidden());
    QVERIFY(m_screen->keys.isEmpty());
}

// One row for each pairing of panel kind and key, with the code it must report or NoAnswer. label1
// and label2 are passed to open() and matter because an empty label can switch a key off.
void tst_MessagePanel::eachKindIsAnsweredByItsKeys_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("standard F4") << int(Standard) << ""
                                 << "OK" << int(Qt::Key_F4) << 1;
    QTest::newRow("standard green") << int(Standard) << ""
                                    << "OK" << int(Qt::Key_F6) << NoAnswer;
    QTest::newRow("question F3") << int(Question) << "No"
                                 << "Yes" << int(Qt::Key_F3) << 2;
    QTest::newRow("question F4") << int(Question) << "No"
                                 << "Yes" << int(Qt::Key_F4) << 3;
    // An empty label does not disable F3 or F4 on a question: the codes are the same as in the
    // labelled rows.
    QTest::newRow("question F3 unlabelled") << int(Question) << ""
                                            << "" << int(Qt::Key_F3) << 2;
    QTest::newRow("question F4 unlabelled") << int(Question) << ""
                                            << "" << int(Qt::Key_F4) << 3;
    QTest::newRow("question red") << int(Question) << "No"
                                  << "Yes" << int(Qt::Key_F7) << NoAnswer;
    QTest::newRow("green/red green") << int(GreenRed) << "Start"
                                     << "Cancel" << int(Qt::Key_F6) << 4;
    QTest::newRow("green/red red") << int(GreenRed) << "Start"
                                   << "Cancel" << int(Qt::Key_F7) << 5;
    QTest::newRow("green/red F4") << int(GreenRed) << "Start"
                                  << "Cancel" << int(Qt::Key_F4) << NoAnswer;
    QTest::newRow("green/red F3") << int(GreenRed) << "Start"
                                  << "Cancel" << int(Qt::Key_F3) << NoAnswer;
    QTest::newRow("green/red push") << int(GreenRed) << "Start"
                                    << "Cancel" << int(Qt::Key_Escape) << NoAnswer;
    // On a green/red panel an empty label does disable its key: with no red label the red key is
    // ignored, and likewise for green in the next row.
    QTest::newRow("green/red unlabelled red") << int(GreenRed) << "OK"
                                              << "" << int(Qt::Key_F7) << NoAnswer;
    QTest::newRow("green/red unlabelled green") << int(GreenRed) << ""
                                                << "OK" << int(Qt::Key_F6) << NoAnswer;
    QTest::newRow("progress F4") << int(Progress) << ""
                                 << "Cancel" << int(Qt::Key_F4) << 6;
    QTest::newRow("progress F4 unlabelled") << int(Progress) << ""
                                            << "" << int(Qt::Key_F4) << 6;
    QTest::newRow("progress F3") << int(Progress) << ""
                                 << "Cancel" << int(Qt::Key_F3) << NoAnswer;
    QTest::newRow("progress green") << int(Progress) << ""
                                    << "Cancel" << int(Qt::Key_F6) << NoAnswer;
}

void tst_MessagePanel::eachKindIsAnsweredByItsKeys()
{
    QFETCH(int, kind);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    QFETCH(int, key);
    QFETCH(int, expected);
    open(Kind(kind), label1, label2);
    QTRY_VERIFY(panelIsUp());
    pressKey(Qt::Key(key));
    if (expected == NoAnswer) {
        // For a soft key this waits until its click has fired. The green and red keys and the push
        // hold no button down, so for them it passes at once.
        QTRY_VERIFY(softKeysUp());
        QCOMPARE(m_returned->count(), 0);
        QVERIFY(panelIsUp());
        // The key that does answer the panel proves the first one did not:
        // one answer, with its own code, and nothing reaches the screen.
        Qt::Key answerKey = Qt::Key_F4;
        // Standard, question and progress panels are all answered with F4, giving 1, 3 and 6. A
        // green/red panel needs a key that has a label: in the row with an empty green label that
        // is F7 with code 5, otherwise F6 with code 4.
        int answerCode = kind == Standard ? 1 : kind == Question ? 3 : 6;
        if (kind == GreenRed) {
            answerKey = label1.isEmpty() ? Qt::Key_F7 : Qt::Key_F6;
            answerCode = label1.isEmpty() ? 5 : 4;
        }
        pressKey(answerKey);
        QTRY_COMPARE(m_returned->count(), 1);
        QCOMPARE(int(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>()), answerCode);
        QVERIFY(panel()->isHidden());
    } else {
        QTRY_COMPARE(m_returned->count(), 1);
        QCOMPARE(int(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>()), expected);
        QVERIFY(panel()->isHidden());
    }
    // While a panel is open no key reaches the screen.
    QVERIFY(m_screen->keys.isEmpty());
}

// Covers the time between a soft key going down and its click. The click must count for what was
// on show at the press, not for what is there when it fires.
void tst_MessagePanel::softKeyGoesToWhatWasShownWhenItWentDown_data()
{
    QTest::addColumn<bool>("panelBefore");
    QTest::addColumn<int>("softKey");
    // The soft key's click comes 100 ms after the key went down; in between
    // the green key answers the open panel, or the program opens one.
    QTest::newRow("F4 on a green/red panel, then green") << true << int(ScreenBase::F4);
    QTest::newRow("F3 on a green/red panel, then green") << true << int(ScreenBase::F3);
    QTest::newRow("F1 on the screen, then a panel opens") << false << int(ScreenBase::F1);
    QTest::newRow("F4 on the screen, then a panel opens") << false << int(ScreenBase::F4);
}

void tst_MessagePanel::softKeyGoesToWhatWasShownWhenItWentDown()
{
    QFETCH(bool, panelBefore);
    QFETCH(int, softKey);
    if (panelBefore) {
        open(GreenRed, QStringLiteral("Start"), QStringLiteral("Cancel"));
        QTRY_VERIFY(panelIsUp());
    }
    QPushButton *button = m_screen->softKey(ScreenBase::SoftKey(softKey));
    // Turns the soft key into its keyboard key by offset, which requires ScreenBase to number F1
    // to F4 from 0 upwards: F4 as 3 gives Qt::Key_F1 + 3, which is Qt::Key_F4.
    pressKey(Qt::Key(Qt::Key_F1 + softKey));
    // The key has already been released, but the button is still held down, so the click is
    // pending and the next step falls in between.
    QVERIFY(button->isDown());
    // Changes what is on show while the click is pending. No event loop may run between the press
    // and this step, or the click could fire first and the case would not be tested.
    if (panelBefore)
        pressKey(Qt::Key_F6);
    else
        open(Standard, QString(), QStringLiteral("OK"));
    QTRY_VERIFY(!button->isDown());

    // The key reached neither the screen nor the panel that replaced what it
    // was pressed on.
    QVERIFY(m_screen->keys.isEmpty());
    if (panelBefore) {
        QTRY_COMPARE(m_returned->count(), 1);
        QCOMPARE(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::GreenPressed);
    } else {
        // Checked twice, before and after the panel has slid up, so that a late answer from the
        // old press is caught too.
        QCOMPARE(m_returned->count(), 0);
        QTRY_VERIFY(panelIsUp());
        QCOMPARE(m_returned->count(), 0);
    }
    // The next press of the key counts.
    pressKey(Qt::Key(Qt::Key_F1 + softKey));
    QTRY_VERIFY(!button->isDown());
    // With the green/red panel answered and gone, the key now reaches the screen and is recorded
    // once. On the newly opened standard panel F4 acknowledges it, while F1 does nothing and stays
    // hidden from the screen.
    if (panelBefore) {
        QTRY_COMPARE(m_screen->keys, QList<ScreenBase::SoftKey>({ ScreenBase::SoftKey(softKey) }));
    } else if (softKey == ScreenBase::F4) {
        QTRY_COMPARE(m_returned->count(), 1);
        QCOMPARE(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::MessageAcknowledged);
        QVERIFY(m_screen->keys.isEmpty());
    } else {
        QCOMPARE(m_returned->count(), 0);
        QVERIFY(m_screen->keys.isEmpty());
    }
}

// A green/red panel switches the green and red keys according to its labels and must put the
// screen's own settings back. The rows with a replacement are the harder case: if the second panel
// took the settings left by the first as the original ones, the keys would stay off afterwards.
void tst_MessagePanel::greenAndRedFlagsAreRestoredAfterThePanel_data()
{
    QTest::addColumn<bool>("f6Before");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("red");
    QTest::addColumn<int>("replaceWith"); // -1: answered itself; else another panel kind opened over it
    QTest::addColumn<int>("answerKey");
    QTest::addColumn<int>("expected");
    QTest::newRow("unlabelled red, answered green") << true << "Start"
                                                    << "" << -1 << int(Qt::Key_F6) << 4;
    QTest::newRow("F6 off, answered red") << false << "Start"
                                          << "Cancel" << -1 << int(Qt::Key_F7) << 5;
    QTest::newRow("unlabelled both, replaced by standard") << true << ""
                                                           << "" << int(Standard) << int(Qt::Key_F4) << 1;
    QTest::newRow("unlabelled both, replaced by progress") << true << ""
                                                           << "" << int(Progress) << int(Qt::Key_F4) << 6;
    // The first panel has no green label, but its replacement is opened with "Go" for both, so
    // green has to work again and report 4.
    QTest::newRow("unlabelled green, replaced by green/red") << true << ""
                                                             << "Stop" << int(GreenRed) << int(Qt::Key_F6) << 4;
    QTest::newRow("F6 off, replaced by standard") << false << "Start"
                                                  << "" << int(Standard) << int(Qt::Key_F4) << 1;
}

void tst_MessagePanel::greenAndRedFlagsAreRestoredAfterThePanel()
{
    QFETCH(bool, f6Before);
    QFETCH(QString, green);
    QFETCH(QString, red);
    QFETCH(int, replaceWith);
    QFETCH(int, answerKey);
    QFETCH(int, expected);
    m_screen->setF6Enabled(f6Before);
    m_screen->showGreenRedMessage(QStringLiteral("Start Test?"), green, red, 1, true);
    QTRY_VERIFY(panelIsUp());
    // Opened over the first panel without answering it, so the single report expected below
    // belongs to the second panel.
    if (replaceWith >= 0) {
        open(Kind(replaceWith), QStringLiteral("Go"), QStringLiteral("Go"));
        QTRY_VERIFY(panelIsUp());
    }
    pressKey(Qt::Key(answerKey));
    QTRY_COMPARE(m_returned->count(), 1);
    QCOMPARE(int(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>()), expected);

    // The flags are as they were before the first panel: the keys tell.
    pressKey(Qt::Key_F6);
    pressKey(Qt::Key_F7);
    // F7 was never switched off by the test, so it must always arrive; F6 arrives only if it was
    // on before. With F6 off the list is just F7, which shows that the panel did not switch it on
    // for good.
    QList<ScreenBase::SoftKey> keys;
    if (f6Before)
        keys << ScreenBase::F6;
    keys << ScreenBase::F7;
    QCOMPARE(m_screen->keys, keys);
}

void tst_MessagePanel::softKeysReachTheScreenWhileThePanelSlidesDown()
{
    m_screen->showStandardMessage(ScreenBase::InformationIcon, QStringLiteral("Saved"), QStringLiteral("OK"), false);
    QTRY_VERIFY(panelIsUp());
    QPushButton *f4 = m_screen->softKey(ScreenBase::F4);
    // A mouse click takes effect at once, unlike a key press with its delayed click. The panel is
    // thus answered here and only starts to slide down, which the check for visibility confirms.
    QTest::mouseClick(f4, Qt::LeftButton);
    QVERIFY(panel()->isVisible());
    // Sliding down: the soft keys reach the screen, the other keys nothing.
    QTest::mouseClick(f4, Qt::LeftButton);
    pressKey(Qt::Key_F6);
    pressKey(Qt::Key_Escape);
    // Only the second click is in the list: the first was used up by the panel, and the green key
    // and the push were dropped. The answer itself is not reported until the slide down has ended.
    QCOMPARE(m_screen->keys, QList<ScreenBase::SoftKey> { ScreenBase::F4 });
    QCOMPARE(m_returned->count(), 0);
    QTRY_COMPARE(m_returned->count(), 1);
    QCOMPARE(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::MessageAcknowledged);
    pressKey(Qt::Key_F6);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(m_screen->keys, (QList<ScreenBase::SoftKey> { ScreenBase::F4, ScreenBase::F6 }));
}

void tst_MessagePanel::progressCancelledAndThenHiddenReportsTwice()
{
    m_screen->showProgressMessage(QStringLiteral("Dialling..."), QStringLiteral("Cancel"), true);
    QVERIFY(panel()->findChild<QProgressBar *>()->isVisible());
    QTRY_VERIFY(panelIsUp());
    pressKey(Qt::Key_F4);
    QTRY_COMPARE(m_returned->count(), 1);
    // The panel was already closed by the cancel, but hideMessage() still reports, and repeats the
    // last code. A program that hides its progress panel after a cancel therefore gets
    // ProgressCancelled twice and must cope with that.
    m_screen->hideMessage();
    QTRY_COMPARE(m_returned->count(), 2);
    QCOMPARE(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::ProgressCancelled);
    QCOMPARE(m_returned->at(1).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::ProgressCancelled);
}

void tst_MessagePanel::hideMessageReportsTheCurrentCode()
{
    // Before any panel: acknowledged.
    m_screen->hideMessage();
    // The report comes from the event loop, not from within the call, so a caller can finish its
    // own work before it is told.
    QCOMPARE(m_returned->count(), 0);
    QTRY_COMPARE(m_returned->count(), 1);
    QCOMPARE(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::MessageAcknowledged);
    // Closed by the program before any answer: pending.
    m_screen->showQuestionMessage(QStringLiteral("?"), QStringLiteral("A"), QStringLiteral("B"), false);
    // Hidden before any key could answer, so the code is still the pending one that opening the
    // panel had set, and not the acknowledged code of the earlier call.
    m_screen->hideMessage();
    QTRY_COMPARE(m_returned->count(), 2);
    QCOMPARE(m_returned->at(1).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::MessagePending);
    QVERIFY(panel()->isHidden());
}

void tst_MessagePanel::panelOpenedWhileThePreviousSlidesDownStaysOpen()
{
    m_screen->showStandardMessage(ScreenBase::InformationIcon, QStringLiteral("First"), QStringLiteral("OK"), true);
    QTRY_VERIFY(panelIsUp());
    QTest::mouseClick(m_screen->softKey(ScreenBase::F4), Qt::LeftButton); // answered: slides down
    m_screen->showQuestionMessage(QStringLiteral("Second"), QStringLiteral("No"), QStringLiteral("Yes"), true);
    // The first answer is still reported, once, from the event loop.
    QCOMPARE(m_returned->count(), 0);
    QTRY_COMPARE(m_returned->count(), 1);
    QCOMPARE(m_returned->at(0).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::MessageAcknowledged);
    // The new slide up started after the old slide down and lasts as long, so
    // when it has ended the old one would have ended too.
    QPointer<QPropertyAnimation> slideUp;
    // Picks out the slide that is running now. The old slide down must have been stopped by the
    // new panel, so the one found is the slide up; null here would mean that it had already ended
    // and the wait below could never succeed.
    for (QPropertyAnimation *slide : panel()->findChildren<QPropertyAnimation *>()) {
        if (slide->state() == QAbstractAnimation::Running)
            slideUp = slide;
    }
    QVERIFY(slideUp);
    QSignalSpy slideUpEnded(slideUp.data(), &QAbstractAnimation::finished);
    QTRY_COMPARE(slideUpEnded.count(), 1);
    // If the end of the old slide were still acted on, it would hide the new panel and its mask or
    // report a second answer. All three are ruled out here, and F3 then shows that the new panel
    // takes keys.
    QVERIFY(panelIsUp());
    QVERIFY(mask()->isVisible());
    QCOMPARE(m_returned->count(), 1);
    pressKey(Qt::Key_F3);
    QTRY_COMPARE(m_returned->count(), 2);
    QCOMPARE(m_returned->at(1).at(0).value<ScreenBase::MessageReturnCode>(), ScreenBase::QuestionAnsweredF3);
    QVERIFY(m_screen->keys.isEmpty());
}

void tst_MessagePanel::greenRedImagesFollowTheSize()
{
    // The labels exist from the time the screen is built, and the same widgets serve each panel,
    // so the pointers stay good over all three panels below.
    auto *green = panel()->findChild<QLabel *>(QStringLiteral("greenLabel"));
    auto *red = panel()->findChild<QLabel *>(QStringLiteral("redLabel"));
    auto *text = panel()->findChild<QLabel *>(QStringLiteral("redGreenMessageLabel"));
    m_screen->showGreenRedMessage(QStringLiteral("Test Complete"), QStringLiteral("OK"), QString(), 0, false);
    QTRY_VERIFY(panelIsUp());
    // Size 0 takes the tiny images. The red label text is empty, so the red image is hidden
    // altogether.
    QCOMPARE(green->size(), QSize(26, 26));
    QVERIFY(red->isHidden());
    QCOMPARE(text->height(), 27);
    QVERIFY(green->styleSheet().contains(QLatin1String(":/start_tiny.png")));
    QVERIFY(mask()->isHidden());

    m_screen->showGreenRedMessage(QStringLiteral("Start Test?"), QStringLiteral("Start"), QStringLiteral("Cancel"), 2,
                                  true);
    QTRY_VERIFY(panelIsUp());
    QCOMPARE(green->size(), QSize(75, 75));
    QCOMPARE(red->size(), QSize(75, 75));
    QVERIFY(red->styleSheet().contains(QLatin1String(":/stop.png")));
    // Any other size leaves the images as they were.
    m_screen->showGreenRedMessage(QStringLiteral("Start Test?"), QStringLiteral("Start"), QStringLiteral("Cancel"), 3,
                                  true);
    QTRY_VERIFY(panelIsUp());
    QCOMPARE(green->size(), QSize(75, 75));
    QCOMPARE(text->height(), 75);
}

void tst_MessagePanel::greenRedImagesLeaveTheirEdgesClear_data()
{
    QTest::addColumn<QString>("image");
    // Two colours by three suffixes give six rows. The empty suffix is the large image: "start"
    // with "" becomes :/start.png.
    for (const char *colour : { "start", "stop" })
        for (const char *size : { "_tiny", "_small", "" })
            QTest::newRow(QByteArray(colour) + size) << QStringLiteral(":/%1%2.png").arg(colour, size);
}

// The labels that show these images are a pixel larger than the images and
// repeat them: any ink on an image's outermost pixels shows as a stub of the
// next ball at the label's edge.
void tst_MessagePanel::greenRedImagesLeaveTheirEdgesClear()
{
    QFETCH(QString, image);
    const QImage ball(image);
    // A resource that is missing or cannot be read gives a null image, which would otherwise have
    // no pixels to check.
    QVERIFY(!ball.isNull());
    // The last column also serves as the last row, so the images are taken to be square. An image
    // without an alpha channel fails as well, since its pixels all count as opaque.
    const int last = ball.width() - 1;
    for (int i = 0; i <= last; ++i) {
        for (const QPoint &p : { QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i) })
            QVERIFY2(qAlpha(ball.pixel(p)) == 0, qPrintable(QStringLiteral("ink at %1, %2").arg(p.x()).arg(p.y())));
    }
}

// Size 3 selects no image set, so on a fresh screen the panel has to show the images that came
// with its form.
void tst_MessagePanel::firstGreenRedPanelShowsItsImages_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("images of the size") << 1;
    QTest::newRow("the form's images") << 3;
}

void tst_MessagePanel::firstGreenRedPanelShowsItsImages()
{
    // The screen is fresh: its panel has never been shown.
    QFETCH(int, size);
    m_screen->showGreenRedMessage(QStringLiteral("Start Test?"), QStringLiteral("Start"), QStringLiteral("Cancel"),
                                  size, false);
    QTRY_VERIFY(panelIsUp());
    const QImage shot = m_screen->grab().toImage();
    // Below the white label text, inside the round key image.
    auto imagePixel = [&](const char *name) {
        const auto *label = panel()->findChild<QLabel *>(QLatin1String(name));
        return shot.pixel(label->mapTo(m_screen.get(), QPoint(label->width() / 2, label->height() * 4 / 5)));
    };
    const QRgb green = imagePixel("greenLabel");
    // Asks for a clear lead over both other channels rather than an exact colour: a green of 120
    // beside a red of 90 would fail, since 120 is not above 130.
    QVERIFY2(qGreen(green) > qRed(green) + 40 && qGreen(green) > qBlue(green) + 40, qPrintable(QColor(green).name()));
    const QRgb red = imagePixel("redLabel");
    QVERIFY2(qRed(red) > qGreen(red) + 40 && qRed(red) > qBlue(red) + 40, qPrintable(QColor(red).name()));
}

void tst_MessagePanel::screenWithAPanelGrabsWithItsColours()
{
    m_screen->setSoftKeyIcon(ScreenBase::F1, QIcon(QStringLiteral(":/arrow_left.png")));
    m_screen->setSoftKeyText(ScreenBase::F4, QStringLiteral("START"));
    QTemporaryDir dir;
    // The grabs are deleted with the directory unless VXD_KEEP_GRABS is set to something, which
    // keeps them for looking at by eye.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("VXD_KEEP_GRABS"));
    if (!dir.autoRemove())
        qInfo() << "grabs kept in" << dir.path();
    QVERIFY(dir.isValid());
    // Goes through a PNG file and back, so the pixels checked are those a saved picture would
    // hold. A failed save returns a null image, which the size checks then reject.
    auto grabToPng = [&](const QString &name) {
        const QString file = dir.filePath(name);
        if (!m_screen->grab().save(file, "PNG"))
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    };
    // Allows each channel to be off by 2, enough for rounding when colours are blended.
    auto near = [](QRgb actual, QColor expected) {
        return qAbs(qRed(actual) - expected.red()) <= 2 && qAbs(qGreen(actual) - expected.green()) <= 2
            && qAbs(qBlue(actual) - expected.blue()) <= 2;
    };
    const QColor titleBlue(0, 100, 200);
    const QColor keyGrey(210, 205, 200);

    // Without a panel: the title bar and the soft-key row.
    const QImage plain = grabToPng(QStringLiteral("plain.png"));
    // Also ensures that one image pixel is one widget pixel, which the fixed coordinates below
    // rely on.
    QCOMPARE(plain.size(), QSize(281, 208));
    QVERIFY(near(plain.pixel(3, 3), titleBlue));
    QVERIFY(near(plain.pixel(140, 100), Qt::white));
    QVERIFY(near(plain.pixel(100, 185), keyGrey));
    QVERIFY(near(plain.pixel(100, 180), Qt::black)); // the key's border
    QVERIFY(near(plain.pixel(100, 207), Qt::black));

    // A standard panel with the mask: title and content darkened, the panel
    // white over the soft keys, with its own grey F4 label.
    m_screen->showStandardMessage(ScreenBase::InformationIcon, QStringLiteral("Test Complete"), QStringLiteral("OK"),
                                  true);
    QTRY_VERIFY(panelIsUp());
    const QImage masked = grabToPng(QStringLiteral("panel.png"));
    QCOMPARE(masked.size(), QSize(281, 208));
    // What is left of a colour under a black mask of alpha 80: about 0.686. The title blue (0,
    // 100, 200) becomes (0, 69, 137), and the white content becomes 175 in each channel.
    const double keep = 1.0 - 80.0 / 255.0;
    QVERIFY(near(masked.pixel(3, 3), QColor(0, qRound(100 * keep), qRound(200 * keep))));
    QVERIFY(near(masked.pixel(140, 40), QColor(qRound(255 * keep), qRound(255 * keep), qRound(255 * keep))));
    auto *f4Label = panel()->findChild<QPushButton *>(QStringLiteral("buttonF4"));
    // Centred only vertically: 5 pixels in from the left keeps the sample off the text in the
    // middle of the button.
    const QPoint labelCentre = f4Label->mapTo(m_screen.get(), QPoint(5, f4Label->height() / 2));
    QVERIFY(near(masked.pixel(labelCentre), keyGrey));
    QVERIFY(near(masked.pixel(2, panel()->y() + 1), Qt::white));
    // The panel covers the screen's own soft keys.
    QCOMPARE(panel()->geometry(), QRect(0, 208 - panel()->height(), 281, panel()->height()));
    // The plain grab found the border of the soft keys in row 180, so a panel starting at row 179
    // or above covers them completely.
    QVERIFY(panel()->y() <= 179);
}

// Texts picked to be tight in width or height. The red column doubles as the button label of the
// standard panel, and size counts only for green/red panels.
void tst_MessagePanel::textsKeepClearOfThePanelsEdges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("red");
    QTest::addColumn<int>("size");
    // A line as wide as the screen beside the balls, and three lines.
    QTest::newRow("wide line beside a ball")
        << int(GreenRed) << "Impossibile aprire la sequenza di test" << QString() << "OK" << 1;
    QTest::newRow("three lines") << int(Standard)
                                 << "Warning - Memory Usage greater than 96.3%, data may not be saved correctly, "
                                    "transfer the results and delete them"
                                 << QString() << "OK" << 1;
    QTest::newRow("beside a tiny ball") << int(GreenRed) << "Test Complete"
                                        << "OK" << QString() << 0;
    // The widest key labels keep clear of the balls' rims.
    QTest::newRow("start question") << int(GreenRed) << "Start Test?"
                                    << "Start"
                                    << "Cancel" << 1;
    QTest::newRow("start question on large balls") << int(GreenRed) << "Start Test?"
                                                   << "Start"
                                                   << "Cancel" << 2;
}

void tst_MessagePanel::textsKeepClearOfThePanelsEdges()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, green);
    QFETCH(QString, red);
    QFETCH(int, size);
    if (kind == GreenRed)
        m_screen->showGreenRedMessage(text, green, red, size, !red.isEmpty());
    else
        m_screen->showStandardMessage(ScreenBase::ExclamationIcon, text, red, true);
    QTRY_VERIFY(panelIsUp());
    // Measured once the panel is up and has its final geometry. On a failure the list of misfits
    // is turned into the message, so the log says which text did not fit.
    const QList<TextFit::Misfit> misfits = TextFit::misfits(panel());
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

// Supplies a main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_MessagePanel)
#include "tst_messagepanel.moc"
