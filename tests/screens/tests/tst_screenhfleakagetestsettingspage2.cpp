// The circuit screen in both uses: the settings page stepping through the 21
// HF leakage circuits, and the diagram viewer the running screens open, run
// modally on the canvas against the simulated instrument.
#include "ScreenRig.h"

#include "HFLeakageTestDetails.h"
#include "ScreenDriver.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "SharedDefaults.h"
#include "SlideShowWidget.h"
#include "SpinBox.h"
#include "TextFitCheck.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>

using Page = ScreenHFLeakageTestSettingsPage2;
using Mcu = SimulatedMeasurementMicrocontroller;

namespace {

// Both slide shows are of the same class and differ only by object name. The result is null if the
// name is not found, and the callers do not check it.
SlideShowWidget *diagrams(Page *page)
{
    return page->findChild<SlideShowWidget *>(QStringLiteral("slideShowDiagrams"));
}

SlideShowWidget *details(Page *page)
{
    return page->findChild<SlideShowWidget *>(QStringLiteral("slideShowDetails"));
}

// Inside the frame a focused slide show draws around its image.
const QRect Inside(2, 2, 277, 126);

// grab() paints the widget itself, so whatever lies above it on the canvas is not in the picture.
// The conversion to RGB32 matches expectedDiagram(), so that the two images can be compared pixel
// by pixel.
QImage shownDiagram(Page *page)
{
    return diagrams(page)->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(Inside);
}

// The diagram of a code as the slide show paints it, over the frame's background.
QImage expectedDiagram(int code)
{
    // 281 by 130 is the size of the whole slide show; Inside cuts 2 pixels from each side and
    // leaves 277 by 126. The size and the rectangle have to change together.
    QImage image(281, 130, QImage::Format_RGB32);
    // Shows through wherever the diagram is transparent, and therefore has to be the colour behind
    // the real slide show.
    image.fill(QColor(160, 225, 250));
    QPainter painter(&image);
    painter.drawPixmap(0, 0,
                       Backend::instance()->leakageDetails()->testCodeToDiagram(HFLeakageTestDetails::TestCode(code)));
    painter.end();
    return image.copy(Inside);
}

// Needs the page on the canvas, as isVisible() is false on a screen that is not shown. The negated
// form already passes when one of the two widgets is hidden.
bool loadRowShown(Page *page)
{
    return page->findChild<QLabel *>(QStringLiteral("loadLabel"))->isVisible()
        && page->findChild<SpinBox *>(QStringLiteral("loadSpin"))->isVisible();
}

bool limitRowShown(Page *page)
{
    return page->findChild<QLabel *>(QStringLiteral("leakageLimitLabel"))->isVisible()
        && page->findChild<SpinBox *>(QStringLiteral("leakageLimitSpin"))->isVisible();
}

// The message panel has slid down and answered.
bool messageGone(Page *page)
{
    // Without a panel the answer is false, not true: waiting for this before a message was ever
    // opened would not succeed.
    const QWidget *panel = page->findChild<QWidget *>(QStringLiteral("MessageWidget"));
    return panel && !panel->isVisible();
}

} // namespace

// The constructor's first argument chooses the use: false builds the settings page, true the
// diagram viewer. Both run on the same rig, which is started once and prepared again for each data
// row.
class tst_ScreenHFLeakageTestSettingsPage2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheStoredCircuitWithItsLoadRow_data();
    void opensOnTheStoredCircuitWithItsLoadRow();
    void loadFieldFollowsTheLoadIncrement_data();
    void loadFieldFollowsTheLoadIncrement();
    void keysAndWheelStepBothSlideShowsWithWrapAround();
    void viewerShowsOneDiagramUnderTheCallersTitleWithoutInputs();
    void viewerEndsOnlyOnItsKeysOrTheTestsCompletion_data();
    void viewerEndsOnlyOnItsKeysOrTheTestsCompletion();
    void viewerIgnoresHardwareStatusAnswers();
    void runAnswersTheHardwareStatus_data();
    void runAnswersTheHardwareStatus();
    void secondRunWhileTheRequestIsOpenIsIgnored();
    void runResetsAFailedLinkBeforeAskingAgain_data();
    void runResetsAFailedLinkBeforeAskingAgain();
    void sequenceEditingSavesWithoutAHardwareCheck_data();
    void sequenceEditingSavesWithoutAHardwareCheck();
    void startMessagesFitInEveryLanguage_data();
    void startMessagesFitInEveryLanguage();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    ScreenRig m_rig;
};

void tst_ScreenHFLeakageTestSettingsPage2::initTestCase()
{
    m_rig.start();
}

void tst_ScreenHFLeakageTestSettingsPage2::init()
{
    m_rig.prepare();
}

void tst_ScreenHFLeakageTestSettingsPage2::cleanup()
{
    m_rig.finish();
}

void tst_ScreenHFLeakageTestSettingsPage2::opensOnTheStoredCircuitWithItsLoadRow_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("loadShown");

    // An invalid QVariant stands for a key that is not stored at all, which differs from a stored
    // 0.
    QTest::newRow("no key: 1111") << QVariant() << 8 << true;
    const struct
    {
        // The codes run from 8 to 28 without a gap, but the circuit names do not follow in
        // numerical order: 2113 to 2115 come after 2222. SET LOAD is hidden for the four circuits
        // from 1211 to 1222 and for 2114.
        int code;
        const char *text;
        bool load;
    } circuits[] = {
        { 8, "1111", true },   { 9, "1112", true },   { 10, "1121", true },  { 11, "1122", true },
        { 12, "1211", false }, { 13, "1212", false }, { 14, "1221", false }, { 15, "1222", false },
        { 16, "2111", true },  { 17, "2112", true },  { 18, "2121", true },  { 19, "2122", true },
        { 20, "2211", true },  { 21, "2212", true },  { 22, "2221", true },  { 23, "2222", true },
        { 24, "2113", true },  { 25, "2114", false }, { 26, "2115", true },  { 27, "2213", true },
        { 28, "2223", true },
    };
    for (const auto &c : circuits)
        QTest::newRow(c.text) << QVariant(c.code) << c.code << c.load;
    // Not an HF leakage circuit: the first circuit rather than an image
    // outside the slide shows.
    QTest::newRow("power code 2") << QVariant(2) << 8 << true;
    // One past the last circuit, 28, so this row tests the upper end of the accepted range.
    QTest::newRow("29") << QVariant(29) << 8 << true;
}

void tst_ScreenHFLeakageTestSettingsPage2::opensOnTheStoredCircuitWithItsLoadRow()
{
    QFETCH(QVariant, stored);
    QFETCH(int, code);
    QFETCH(bool, loadShown);
    if (stored.isValid())
        QSettings().setValue(Key_CurrentHFTest_TestCode, stored);
    // The warning has to be announced before the page is built, since the constructor prints it.
    // QtTest fails the row if an announced message does not come, so this also proves that the
    // fallback is reported.
    if (stored.isValid() && stored.toInt() != code)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is no HF leakage circuit"));

    Page page(false, Canvas::instance());
    m_rig.stage.canvas->addScreen(&page);
    QCOMPARE(int(page.currentTestCode()), code);
    QCOMPARE(loadRowShown(&page), loadShown);
    // Unlike the load, the leakage limit is shown for every circuit.
    QVERIFY(limitRowShown(&page));
    QVERIFY(diagrams(&page)->isVisible());
    QVERIFY(!details(&page)->isVisible());
    // Compares the picture as well as the code, because the slide show could stand on another
    // image than the page's current circuit.
    QCOMPARE(shownDiagram(&page), expectedDiagram(code));
    QCOMPARE(page.titleLabel()->text(), QString("HF Leakage Test Settings"));
}

void tst_ScreenHFLeakageTestSettingsPage2::loadFieldFollowsTheLoadIncrement_data()
{
    QTest::addColumn<QVariant>("increment");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("maximum");
    // The increment sets both the step and the upper end: 5115 is a multiple of 5 but not of 10,
    // so with a step of 10 the range ends at 5110.
    QTest::newRow("firmware from 5.0: 5") << QVariant(5) << 5 << 5115;
    QTest::newRow("older firmware: 10") << QVariant(10) << 10 << 5110;
    // A missing key counts as the coarser step of 10.
    QTest::newRow("no key") << QVariant() << 10 << 5110;
}

void tst_ScreenHFLeakageTestSettingsPage2::loadFieldFollowsTheLoadIncrement()
{
    QFETCH(QVariant, increment);
    QFETCH(int, step);
    QFETCH(int, maximum);
    if (increment.isValid())
        QSettings().setValue(Key_LoadIncrement, increment);

    Page page(false, Canvas::instance());
    auto *load = page.findChild<SpinBox *>(QStringLiteral("loadSpin"));
    QCOMPARE(load->singleStep(), step);
    // The minimum stays at 5 even when the step is 10.
    QCOMPARE(load->minimum(), 5);
    QCOMPARE(load->maximum(), maximum);
    // Neither a load nor a limit is stored in this test, so these are the page's defaults.
    QCOMPARE(page.currentLoad(), 200);
    QCOMPARE(page.currentLimit(), 150);
    QCOMPARE(load->suffix(), QString::fromUtf8(" \u03a9"));

    // The setters clamp instead of refusing: 9000 becomes the maximum of the row, and a limit of
    // 301 becomes 300.
    page.setLoad(9000);
    QCOMPARE(page.currentLoad(), maximum);
    page.setLimit(301);
    QCOMPARE(page.currentLimit(), 300);
}

void tst_ScreenHFLeakageTestSettingsPage2::keysAndWheelStepBothSlideShowsWithWrapAround()
{
    // The last circuit but one, so that the first F2 reaches the end of the list and the second
    // has to wrap.
    QSettings().setValue(Key_CurrentHFTest_TestCode, 27);
    Page page(false, Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2)
        .check([&] {
            QCOMPARE(int(page.currentTestCode()), 28);
            QVERIFY(loadRowShown(&page));
        })
        .softKey(ScreenBase::F2) // wraps to 1111
        .check([&] {
            QCOMPARE(int(page.currentTestCode()), 8);
            QCOMPARE(shownDiagram(&page), expectedDiagram(8));
            // The push that follows goes to the widget with the focus, so edit mode below depends
            // on this.
            QCOMPARE(QApplication::focusWidget(), diagrams(&page));
        })
        // The wheel on the diagrams in edit mode steps back, wrapping to 2223.
        .push()
        .check([&] { QCOMPARE(diagrams(&page)->getWheelMode(), WheelTabable::EditMode); })
        .turn(-120)
        .check([&] {
            // One notch back from 8, the first circuit, gives 28, the last.
            QCOMPARE(int(page.currentTestCode()), 28);
            QCOMPARE(shownDiagram(&page), expectedDiagram(28));
        })
        // The detail panels took the same steps.
        .softKey(ScreenBase::F3)
        .check([&] {
            QVERIFY(details(&page)->isVisible());
            QVERIFY(!diagrams(&page)->isVisible());
        });
    // Continues from 28 while the details are shown: the first F2 wraps to 8, the fifth reaches
    // 12, circuit 1211, where SET LOAD disappears. The steps run after this loop has ended, so
    // expected is captured by value.
    for (int expected : { 8, 9, 10, 11, 12 })
        driver.softKey(ScreenBase::F2).check([&page, expected] {
            QCOMPARE(int(page.currentTestCode()), expected);
            QCOMPARE(loadRowShown(&page), expected != 12);
        });
    driver.softKey(ScreenBase::F3)
        .check([&] {
            QVERIFY(diagrams(&page)->isVisible());
            // Back on the diagrams, the picture is that of 12 although the five steps were made on
            // the details: both slide shows move together whichever is visible.
            QCOMPARE(shownDiagram(&page), expectedDiagram(12));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 1);
}

void tst_ScreenHFLeakageTestSettingsPage2::viewerShowsOneDiagramUnderTheCallersTitleWithoutInputs()
{
    Page viewer(true, Canvas::instance());
    // Code 2 is no HF leakage circuit. The settings page would replace it by 8, but the viewer has
    // to show the diagram of any test that opens it.
    viewer.setTestCode(HFLeakageTestDetails::TestCode(2));
    viewer.setInputWidgetsVisible(false);
    viewer.setTitle(QStringLiteral("Power Test Settings"));
    m_rig.stage.canvas->addScreen(&viewer);

    QCOMPARE(viewer.titleLabel()->text(), QString("Power Test Settings"));
    QCOMPARE(shownDiagram(&viewer), expectedDiagram(2));
    QVERIFY(!loadRowShown(&viewer));
    QVERIFY(!limitRowShown(&viewer));
    // Disabled, the slide show takes neither focus nor wheel, so the operator cannot step away
    // from the diagram of the running test.
    QVERIFY(!diagrams(&viewer)->isEnabled());
    QVERIFY(!viewer.softKey(ScreenBase::F1)->icon().isNull());
    for (auto key : { ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 })
        QVERIFY(viewer.softKey(key)->text().isEmpty());
    // The current circuit is the page's, not the code shown.
    QCOMPARE(int(viewer.currentTestCode()), 8);
}

void tst_ScreenHFLeakageTestSettingsPage2::viewerEndsOnlyOnItsKeysOrTheTestsCompletion_data()
{
    QTest::addColumn<int>("ending"); // a key, or 0 for testComplete()
    QTest::addColumn<int>("code");
    // In the viewer F1 ends with 0, unlike the settings page, where it gives 1. The red key gives
    // 1 here, so a caller can tell it from going back.
    QTest::newRow("F1 back") << int(Qt::Key_F1) << 0;
    QTest::newRow("red key") << int(Qt::Key_F7) << 1;
    QTest::newRow("test completed") << 0 << 0;
}

void tst_ScreenHFLeakageTestSettingsPage2::viewerEndsOnlyOnItsKeysOrTheTestsCompletion()
{
    QFETCH(int, ending);
    QFETCH(int, code);
    Page viewer(true, Canvas::instance());
    ScreenDriver driver;
    // Everything that acts on the settings page is tried first: the three soft keys, the green
    // key, the push and the wheel. None of them may end the viewer.
    driver.softKey(ScreenBase::F2).softKey(ScreenBase::F3).softKey(ScreenBase::F4).green().push().turn(120);
    driver.check([&] { QVERIFY(viewer.isRunning()); });
    if (ending)
        driver.key(Qt::Key(ending));
    else
        driver.check([&] { viewer.testComplete(); });
    // A viewer closed early by one of the first inputs would already have failed the isRunning()
    // check, so this result belongs to the ending of the row.
    QCOMPARE(driver.exec(viewer), code);
}

void tst_ScreenHFLeakageTestSettingsPage2::viewerIgnoresHardwareStatusAnswers()
{
    // The power settings page asked for the hardware status and the operator
    // opened the viewer before the answer came.
    QSignalSpy status(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    Page viewer(true, Canvas::instance());
    QElapsedTimer sinceAnswer;
    ScreenDriver driver;
    // The request goes straight to the controller, as if another page had asked. The viewer is
    // connected to the same controller or not; either way it must not react to the answer.
    driver.check([&] { m_rig.controller->getHardwareStatus(); })
        .waitFor("the hardware status", [&] { return status.count() == 1; })
        .check([&] { sinceAnswer.start(); })
        // Longer than a panel takes to slide up, had one been opened.
        .waitFor("400 ms after the answer", [&] { return sinceAnswer.elapsed() >= 400; })
        .check([&] {
            QVERIFY(viewer.isRunning());
            // An empty text means that no "Start Test?" was opened, which a settings page would
            // show for a status of K.
            QCOMPARE(ScreenRig::messageText(&viewer), QString());
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(viewer), 0);
    // Nor may the viewer store the circuit it happens to show.
    QVERIFY(!QSettings().contains(Key_CurrentHFTest_TestCode));
}

void tst_ScreenHFLeakageTestSettingsPage2::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenHFLeakageTestSettingsPage2::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // With a step of 5 the field can hold 5115; with 10 it would stop at 5110.
    QSettings().setValue(Key_LoadIncrement, 5);
    QSettings().setValue(Key_CurrentHFTest_TestLoad, 5115.0);
    QSettings().setValue(Key_CurrentHFTest_TestLimit, 300);

    Page page(false, Canvas::instance());
    m_rig.stage.canvas->addScreen(&page);
    // Kept in a variable so that the check and its message describe the same measurement.
    const auto misfits = TextFit::misfits(&page);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

void tst_ScreenHFLeakageTestSettingsPage2::runAnswersTheHardwareStatus_data()
{
    QTest::addColumn<char>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("closingKey");

    // The closing key depends on the message: the red key cancels the question, F4 closes a
    // failure report. 0 marks the row in which no message may appear.
    QTest::newRow("K: Start Test?, Cancel") << 'K' << "Start Test?" << int(Qt::Key_F7);
    QTest::newRow("D: DAC failure") << 'D' << "Measurement system hardware failure - DAC" << int(Qt::Key_F4);
    QTest::newRow("A: ADC failure") << 'A' << "Measurement system hardware failure - ADC" << int(Qt::Key_F4);
    QTest::newRow("any other: nothing") << 'X' << "" << 0;
}

void tst_ScreenHFLeakageTestSettingsPage2::runAnswersTheHardwareStatus()
{
    QFETCH(char, status);
    QFETCH(QString, message);
    QFETCH(int, closingKey);
    m_rig.mcu->setHardwareStatus(status);
    // Connected before the page runs, so that the answer to the first RUN is counted.
    QSignalSpy answers(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    Page page(false, Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4).waitFor("the hardware status", [&] { return answers.count() == 1; });
    // With no message to wait for, only time can show that none appears; the other rows wait for
    // their text instead.
    if (message.isEmpty())
        // Longer than a panel takes to slide up, had one been opened.
        driver.check([] { MeasurementRig::runPast(400); });
    else
        driver.waitFor(message, [&] { return ScreenRig::messageText(&page) == message; });
    driver.check([&] {
        QCOMPARE(ScreenRig::messageText(&page), message);
        QVERIFY(!QSettings().contains(Key_CurrentHFTest_TestCode));
    });
    // The next RUN has to wait until the panel is gone, so the step after the key waits for that.
    if (closingKey)
        driver.key(Qt::Key(closingKey)).waitFor("the message closed", [&] { return messageGone(&page); });
    // RUN asks again once the answer is dealt with.
    driver.green().waitFor("the second answer", [&] { return answers.count() == 2; }).check([&] {
        // Two requests for two presses: the first answer, even an unknown one, has released RUN
        // again.
        QCOMPARE(m_rig.mcu->commandIds(), QByteArray("HH"));
    });
    // The second answer opens the same message once more, and it is closed before F1 ends the
    // page.
    if (closingKey)
        driver.waitFor(message, [&] { return ScreenRig::messageText(&page) == message; })
            .key(Qt::Key(closingKey))
            .waitFor("the message closed", [&] { return messageGone(&page); });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 1);
    // Nothing started and nothing saved.
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray("HH"));
    // RUN alone stores nothing. Page 2's keys are written only when the question is accepted,
    // which no row does.
    QVERIFY(!QSettings().contains(Key_CurrentHFTest_TestCode));
    QVERIFY(!QSettings().contains(Key_CurrentHFTest_TestLoad));
    QVERIFY(!QSettings().contains(Key_CurrentHFTest_TestLimit));
}

void tst_ScreenHFLeakageTestSettingsPage2::secondRunWhileTheRequestIsOpenIsIgnored()
{
    // The answer comes late: the operator presses RUN and the green key again.
    m_rig.mcu->setLateDelay(300);
    // Only the first answer to H is late. The second request further down is answered normally.
    m_rig.mcu->injectFailure(Mcu::AnswerLate, 1, 'H');
    QSignalSpy answers(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
    Page page(false, Canvas::instance());
    ScreenDriver driver;
    // Three presses fall into the 300 ms before the answer, and the log must still hold a single
    // H.
    driver.softKey(ScreenBase::F4)
        .softKey(ScreenBase::F4)
        .green()
        .waitFor("Start Test?", [&] { return ScreenRig::messageText(&page) == "Start Test?"; })
        .check([&] { QCOMPARE(m_rig.mcu->commandIds(), QByteArray("H")); })
        .red()
        .waitFor("the question closed", [&] { return messageGone(&page); })
        .check([&] { QCOMPARE(answers.count(), 1); })
        // Once answered, RUN asks again.
        .softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return ScreenRig::messageText(&page) == "Start Test?"; })
        .red()
        .waitFor("the question closed", [&] { return messageGone(&page); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 1);
    // Four presses in all, but two requests: one for the first three and one after the question
    // was closed.
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray("HH"));
    QCOMPARE(answers.count(), 2);
}

void tst_ScreenHFLeakageTestSettingsPage2::runResetsAFailedLinkBeforeAskingAgain_data()
{
    QTest::addColumn<bool>("boardBack");
    QTest::newRow("board answers again") << true;
    QTest::newRow("board still silent") << false;
}

void tst_ScreenHFLeakageTestSettingsPage2::runResetsAFailedLinkBeforeAskingAgain()
{
    QFETCH(bool, boardBack);
    // Down: a command failed four times before the page was opened.
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    // The count of -1 keeps the board silent until clearFailures(); a positive count covers that
    // many commands.
    m_rig.mcu->injectFailure(Mcu::StaySilent, -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    m_rig.controller->getFirmwareVersion();
    // The failed state has to be reached before the page opens, as the test is about a RUN on a
    // link that is already down.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed), 8000);
    // If the board stays silent, the request sent by RUN fails four times as well and prints a
    // second warning, which has to be announced too.
    if (boardBack)
        m_rig.mcu->clearFailures();
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));
    // Removes the firmware request and its repeats, so that the first command in the log is the
    // one RUN sends.
    m_rig.mcu->clearLog();

    Page page(false, Canvas::instance());
    const QString expected = boardBack ? "Start Test?" : "Communication Failure";
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor(expected, [&] { return ScreenRig::messageText(&page) == expected; })
        .check([&] { QVERIFY(m_rig.mcu->commandIds().startsWith('H')); })
        .red()
        .waitFor("the message closed", [&] { return messageGone(&page); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 1);
    QVERIFY(!QSettings().contains(Key_CurrentHFTest_TestCode));
}

void tst_ScreenHFLeakageTestSettingsPage2::sequenceEditingSavesWithoutAHardwareCheck_data()
{
    QTest::addColumn<int>("key");
    // Both keys have to take the same path, so each row expects the same result and the same
    // stored values.
    QTest::newRow("UPDATE") << int(Qt::Key_F4);
    QTest::newRow("green key") << int(Qt::Key_F6);
}

void tst_ScreenHFLeakageTestSettingsPage2::sequenceEditingSavesWithoutAHardwareCheck()
{
    QFETCH(int, key);
    // Code 11 is 1122, the last circuit before SET LOAD is hidden; one F2 leads to 12, circuit
    // 1211.
    QSettings().setValue(Key_CurrentHFTest_TestCode, 11);
    Page page(false, Canvas::instance());
    // Changes what F4 and the green key do: they save and end the page instead of asking the board
    // for its status.
    page.setAutoModeEnabled(true);
    QCOMPARE(page.softKey(ScreenBase::F4)->text(), QString("UPDATE"));
    ScreenDriver driver;
    // 1211 hides SET LOAD; its load is saved all the same.
    driver.softKey(ScreenBase::F2)
        .check([&] {
            page.setLoad(450);
            page.setLimit(25);
        })
        .key(Qt::Key(key));
    // 2 tells the caller that the values were saved; F1 would have given 1.
    QCOMPARE(driver.exec(page), 2);
    QSettings s;
    QCOMPARE(s.value(Key_CurrentHFTest_TestCode), QVariant(12));
    QCOMPARE(s.value(Key_CurrentHFTest_TestLoad), QVariant(450));
    QCOMPARE(s.value(Key_CurrentHFTest_TestLimit), QVariant(25));
    // Saving a sequence step sends nothing to the board, not even the status request.
    QVERIFY(m_rig.mcu->commandIds().isEmpty());
}

void tst_ScreenHFLeakageTestSettingsPage2::startMessagesFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<char>("status");
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        QTest::newRow(l + " DAC") << language << 'D';
        QTest::newRow(l + " ADC") << language << 'A';
        // 0 is no status of the board; it marks the row for a failed link, which the test sets up
        // differently.
        QTest::newRow(l + " link") << language << char(0);
    }
}

void tst_ScreenHFLeakageTestSettingsPage2::startMessagesFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(char, status);
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    m_rig.mcu->setHardwareStatus(status);
    Page page(false, Canvas::instance());
    m_rig.stage.canvas->addScreen(&page);
    // The page is not run by a driver here, so the keys are sent to it directly and the QTRY
    // macros keep the event loop going.
    if (status) {
        QSignalSpy answers(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));
        QTest::keyClick(&page, Qt::Key_F6);
        QTRY_COMPARE(answers.count(), 1);
    } else {
        // The page reports a failed link while its check waits for the board.
        m_rig.mcu->injectFailure(Mcu::StaySilent, 1, Hardware_Checksum_Packet_Id);
        // The key comes first: the page has to be waiting for the status when the failure is
        // signalled. Emitting txFailed() by hand then replaces the wait for real timeouts.
        QTest::keyClick(&page, Qt::Key_F6);
        emit m_rig.controller->txFailed();
    }
    // Without this wait the measurement could pass on a page whose message has not yet appeared.
    QTRY_VERIFY(!ScreenRig::messageText(&page).isEmpty());
    // Repeated until nothing is cut off, as the panel may still be sliding up when its text is
    // first found.
    QTRY_VERIFY2(TextFit::misfits(&page).isEmpty(), qPrintable(TextFit::describe(TextFit::misfits(&page))));
}

QTEST_MAIN(tst_ScreenHFLeakageTestSettingsPage2)
#include "tst_screenhfleakagetestsettingspage2.moc"
