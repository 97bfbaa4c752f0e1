// The HF leakage settings pages of a sequence step, run modally on the canvas
// against the simulated instrument: the sequence run from page 1 to the
// result element in the store, the key tables of the sequence-run and
// read-only pages with the codes they pass on, and what the locked pages
// still show and write.
#include "ScreenRig.h"

#include "ScreenAutoModeHFLeakageTestRunning.h"
#include "ScreenAutoModeHFLeakageTestSettingsPage1.h"
#include "ScreenAutoModeHFLeakageTestSettingsPage2.h"
#include "ScreenDriver.h"
#include "ScreenViewDataHFLeakageTestSettingsPage1.h"
#include "ScreenViewDataHFLeakageTestSettingsPage2.h"
#include "SharedDefaults.h"
#include "SlideShowWidget.h"
#include "SpinBox.h"
#include "TestClockHold.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "TextFitCheck.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QTranslator>

#include <memory>

namespace {

// The eight keys the sequence runner and the stored-sequence viewer write
// from an HF leakage step before they open page 1.
void writeStep(int onTime, int offTime, int code, int load, int limit)
{
    // The test time of 1 keeps a real run short. Delay and power are the same for all callers; a
    // test that needs another delay overwrites the key afterwards.
    QSettings s;
    s.setValue(Key_CurrentHFTest_TestTime, 1);
    s.setValue(Key_CurrentHFTest_OnTime, onTime);
    s.setValue(Key_CurrentHFTest_OffTime, offTime);
    s.setValue(Key_CurrentHFTest_StartDelay, 200);
    s.setValue(Key_CurrentHFTest_Power, 80);
    s.setValue(Key_CurrentHFTest_TestCode, code);
    s.setValue(Key_CurrentHFTest_TestLoad, load);
    s.setValue(Key_CurrentHFTest_TestLimit, limit);
}

// Casts to the base class, so it finds the sequence-run page as well as the read-only one. Null
// when another screen is on top, hence callers wait for page 2 first.
ScreenHFLeakageTestSettingsPage2 *topPage2()
{
    return dynamic_cast<ScreenHFLeakageTestSettingsPage2 *>(ScreenDriver::topScreen());
}

// Looked up by object name; callers use the result unchecked, so the name has to stay the one
// given in the page.
SlideShowWidget *details(ScreenBase *page)
{
    return page->findChild<SlideShowWidget *>(QStringLiteral("slideShowDetails"));
}

} // namespace

class tst_ScreenHFLeakageSequencePages : public QObject
{
    Q_OBJECT
private slots:
    // The rig is started once, then prepared before and finished after each data row; Qt Test
    // calls cleanup() even when the row failed.
    void initTestCase();
    void init();
    void cleanup();

    void sequenceRunGoesFromPage1ToTheStoredElement_data();
    void sequenceRunGoesFromPage1ToTheStoredElement();
    void page1KeysEndOrGoOnPerVariant_data();
    void page1KeysEndOrGoOnPerVariant();
    void page2KeysPerVariant_data();
    void page2KeysPerVariant();
    void lockedPagesChangeNothingAndShowTheStepAgain();
    void outOfRangeDutyCycleBlocksTheRunButNotTheView();
    void lockedPagesAreLegibleInEveryLanguage_data();
    void lockedPagesAreLegibleInEveryLanguage();

private:
    ScreenRig m_rig;
};

void tst_ScreenHFLeakageSequencePages::initTestCase()
{
    m_rig.start();
}

void tst_ScreenHFLeakageSequencePages::init()
{
    m_rig.prepare();
}

void tst_ScreenHFLeakageSequencePages::cleanup()
{
    m_rig.finish();
}

void tst_ScreenHFLeakageSequencePages::sequenceRunGoesFromPage1ToTheStoredElement_data()
{
    QTest::addColumn<float>("current");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("20 mA within 100: passed") << 20.f << int(TestScreenExitCode::TestPassed);
    QTest::newRow("120 mA over 100: failed") << 120.f << int(TestScreenExitCode::TestFailed);
}

// Tells by the test code who reads and who writes the settings. The step starts with 22; the key
// is set to 9 while page 1 is open, and page 2 has to load that 9. It is then set to 20 behind
// page 2, which has to write its own 9 back before the run. The 9 must finally turn up in the
// stored element.
void tst_ScreenHFLeakageSequencePages::sequenceRunGoesFromPage1ToTheStoredElement()
{
    QFETCH(float, current);
    QFETCH(int, exitCode);
    writeStep(10, 20, 22, 300, 100);
    m_rig.mcu->setRms(current, 0.f, 0.f);
    TestResultManager *store = m_rig.backend->testResultManager();
    const int before = store->currentTestResults().size();

    ScreenAutoModeHFLeakageTestSettingsPage1 page1(Canvas::instance());
    page1.showPowerSettings(true);
    // The step's one second counts once the first reading is in.
    TestClockHoldOnShow<ScreenAutoModeHFLeakageTestRunning> clock(
        [&](TestClockHold &hold) { hold.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived); });
    // Set by a step below once the screen exists and captured by reference, so the later wait for
    // "Test Complete" sees it. The steps are only collected here; driver.exec() runs them.
    ScreenAutoModeHFLeakageTestRunning *running = nullptr;
    ScreenDriver driver;
    driver
        .check([&] {
            QVERIFY(page1.findChild<SpinBox *>("powerSpin")->isVisible());
            QCOMPARE(page1.softKey(ScreenBase::F4)->text(), QString("NEXT"));
            // Changed behind the page: page 2 writes what it shows.
            QSettings().setValue(Key_CurrentHFTest_TestCode, 9);
            // Drops what was sent so far, so that the log checked at the end begins with the keys
            // pressed from here on.
            m_rig.mcu->clearLog();
        })
        .green()
        .waitForTop<ScreenAutoModeHFLeakageTestSettingsPage2>()
        .check([&] {
            QCOMPARE(int(topPage2()->currentTestCode()), 9);
            QSettings().setValue(Key_CurrentHFTest_TestCode, 20);
            QCOMPARE(topPage2()->softKey(ScreenBase::F4)->text(), QString("RUN"));
        })
        .softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return ScreenRig::messageText(topPage2()) == "Start Test?"; })
        .green()
        .waitForTop<ScreenAutoModeHFLeakageTestRunning>()
        .check([&] {
            running = dynamic_cast<ScreenAutoModeHFLeakageTestRunning *>(ScreenDriver::topScreen());
            // The running screen is already on top, so page 2 has replaced the 20 by the 9 it
            // showed.
            QCOMPARE(QSettings().value(Key_CurrentHFTest_TestCode), QVariant(9));
        })
        .waitFor("Test Complete", [&] { return ScreenRig::messageText(running) == "Test Complete"; })
        .green();
    // Through both pages to the runner.
    QCOMPARE(driver.exec(page1), exitCode);
    // Only the first three commands and their order are fixed; what follows during the measurement
    // is left open.
    QVERIFY2(m_rig.mcu->commandIds().startsWith("H8N"), m_rig.mcu->commandIds().constData());

    // The running screen only leaves its element as the current result. Storing it is the sequence
    // runner's part, done here by the test.
    store->storeCurrentTestResult();
    QCOMPARE(store->currentTestResults().size(), before + 1);
    const auto *element = store->currentTestResults().last();
    // Has to come before the cast below: QCOMPARE leaves the test on a mismatch, so an element of
    // another type is never read as an HF one.
    QCOMPARE(int(element->id), int(VqrIdHfLeakageTest));
    const auto *hf = static_cast<const Zk::VqrTestResultElementHfTest *>(element);
    // The status is 1 for a pass and 2 for a failure. With a limit of 100, 20 mA gives 1 and 120
    // mA gives 2.
    QCOMPARE(int(hf->status.getData()), exitCode == TestScreenExitCode::TestPassed ? 1 : 2);
    QCOMPARE(int(hf->Result), int(current));
    QCOMPARE(int(hf->TestConfig), 9);
    QCOMPARE(int(hf->LoadResistance), 300);
    QCOMPARE(int(hf->EsuPowerSetting), 80);
}

// F1 is the key that differs: it leaves the read-only page with 0 and does nothing in a sequence
// run. F4 and green are not in the table because they lead on to page 2, which other tests follow.
void tst_ScreenHFLeakageSequencePages::page1KeysEndOrGoOnPerVariant_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("exitCode"); // -1: the page stays open

    const int stays = -1;
    for (bool readOnly : { false, true }) {
        const QByteArray v = readOnly ? "read-only " : "sequence run ";
        QTest::newRow(v + "F1") << readOnly << int(Qt::Key_F1) << (readOnly ? 0 : stays);
        QTest::newRow(v + "F2") << readOnly << int(Qt::Key_F2) << stays;
        QTest::newRow(v + "F3") << readOnly << int(Qt::Key_F3) << stays;
        QTest::newRow(v + "push") << readOnly << int(Qt::Key_Escape) << stays;
        QTest::newRow(v + "red") << readOnly << int(Qt::Key_F7) << 1;
    }
}

void tst_ScreenHFLeakageSequencePages::page1KeysEndOrGoOnPerVariant()
{
    QFETCH(bool, readOnly);
    QFETCH(int, key);
    QFETCH(int, exitCode);
    writeStep(10, 20, 22, 300, 100);
    std::unique_ptr<ScreenHFLeakageTestSettingsPage1> page;
    if (readOnly)
        page = std::make_unique<ScreenViewDataHFLeakageTestSettingsPage1>(Canvas::instance());
    else
        page = std::make_unique<ScreenAutoModeHFLeakageTestSettingsPage1>(Canvas::instance());
    // Only the read-only page shows an icon on F1, matching the key that works only there.
    QCOMPARE(page->softKey(ScreenBase::F1)->icon().isNull(), !readOnly);
    ScreenDriver driver;
    driver.key(Qt::Key(key));
    // A page that stays open would keep exec() from returning, so the red key ends it, with code
    // 1. The check before it proves that the tested key had not closed the page already.
    if (exitCode < 0)
        driver.check([&] { QCOMPARE(ScreenDriver::topScreen(), page.get()); }).red();
    QCOMPARE(driver.exec(*page), exitCode < 0 ? 1 : exitCode);
    // Page 1 must not talk to the microcontroller, whichever key is pressed.
    QVERIFY(m_rig.mcu->commandIds().isEmpty());
}

void tst_ScreenHFLeakageSequencePages::page2KeysPerVariant_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("key");
    // A number is the exit code the key itself causes; a word means that the page stays open and
    // has to be ended by the test.
    QTest::addColumn<QString>("outcome"); // an exit code, "stays", "toggles" or "asks"

    for (bool readOnly : { false, true }) {
        const QByteArray v = readOnly ? "read-only " : "sequence run ";
        QTest::newRow(v + "F1: previous page") << readOnly << int(Qt::Key_F1) << "5";
        QTest::newRow(v + "F2") << readOnly << int(Qt::Key_F2) << "stays";
        QTest::newRow(v + "F3") << readOnly << int(Qt::Key_F3) << "toggles";
        QTest::newRow(v + "F4") << readOnly << int(Qt::Key_F4) << (readOnly ? "stays" : "asks");
        QTest::newRow(v + "green") << readOnly << int(Qt::Key_F6) << (readOnly ? "stays" : "asks");
        QTest::newRow(v + "push") << readOnly << int(Qt::Key_Escape) << "stays";
        QTest::newRow(v + "red: aborted") << readOnly << int(Qt::Key_F7) << "1";
    }
}

// Runs one key per row. The red key that answers "Start Test?" only closes the question, so the
// "asks" rows need a second one to leave the page.
void tst_ScreenHFLeakageSequencePages::page2KeysPerVariant()
{
    QFETCH(bool, readOnly);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    writeStep(10, 20, 22, 300, 100);
    std::unique_ptr<ScreenHFLeakageTestSettingsPage2> page;
    if (readOnly)
        page = std::make_unique<ScreenViewDataHFLeakageTestSettingsPage2>(false, Canvas::instance());
    else
        page = std::make_unique<ScreenAutoModeHFLeakageTestSettingsPage2>(false, Canvas::instance());
    QCOMPARE(page->softKey(ScreenBase::F2)->text(), QString());
    QCOMPARE(page->softKey(ScreenBase::F3)->text(), QString("DIAGRAM/\nDETAIL"));
    QCOMPARE(page->softKey(ScreenBase::F4)->text(), QString(readOnly ? "" : "RUN"));

    ScreenDriver driver;
    driver.key(Qt::Key(key));
    bool ok = false;
    // ok is false for the words, and from here on it separates keys that end the page from those
    // that leave it open.
    const int code = outcome.toInt(&ok);
    if (outcome == "asks") {
        driver.waitFor("Start Test?", [&] { return ScreenRig::messageText(page.get()) == "Start Test?"; }).red();
    } else if (!ok) {
        driver.check([&] {
            QCOMPARE(ScreenDriver::topScreen(), page.get());
            QCOMPARE(int(page->currentTestCode()), 22);
            // The details start hidden: F3 has to bring them up, and for the other keys of this
            // branch they have to be still hidden.
            QCOMPARE(details(page.get())->isVisible(), outcome == "toggles");
        });
    }
    // Waits until the message panel is gone, so that this red key reaches the page and not the
    // question. If the panel cannot be found, the wait goes on instead of passing.
    if (!ok)
        driver
            .waitFor("no message",
                     [&] {
                         const QWidget *panel = page->findChild<QWidget *>(QStringLiteral("MessageWidget"));
                         return panel && !panel->isVisible();
                     })
            .red();
    QCOMPARE(driver.exec(*page), ok ? code : int(TestScreenExitCode::TestAborted));
    // The question alone already sends one command, even when it is declined. The other keys send
    // none.
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray(outcome == "asks" ? "H" : ""));
}

// Tries to change a locked step on both pages by wheel, push and keys, then compares the stored
// keys and the code shown. The only changes allowed are the clamped values.
void tst_ScreenHFLeakageSequencePages::lockedPagesChangeNothingAndShowTheStepAgain()
{
    // Stored outside the fields' ranges: shown and written back clamped.
    writeStep(40, 30, 22, 300, 100);
    // Replaces the 200 from writeStep() by a value above the field's maximum of 2000.
    QSettings().setValue(Key_CurrentHFTest_StartDelay, 5000);
    ScreenViewDataHFLeakageTestSettingsPage1 page1(Canvas::instance());
    page1.showPowerSettings(true);
    ScreenDriver driver;
    // The wheel is turned before and after a push, so a field that could still be entered for
    // editing would show up as a changed value in the checks on page 2.
    driver.turn(120)
        .push()
        .turn(120)
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenViewDataHFLeakageTestSettingsPage2>()
        .check([&] {
            QSettings s;
            // Going on to page 2 has written the fields back: 40 became 15 and the delay 5000
            // became 2000, while 30 and 80 lay within their ranges and are unchanged.
            QCOMPARE(s.value(Key_CurrentHFTest_OnTime), QVariant(15));
            QCOMPARE(s.value(Key_CurrentHFTest_OffTime), QVariant(30));
            QCOMPARE(s.value(Key_CurrentHFTest_StartDelay), QVariant(2000));
            QCOMPARE(s.value(Key_CurrentHFTest_Power), QVariant(80));
        })
        // The wheel and F2 cannot change the circuit.
        .turn(120)
        .push()
        .turn(120)
        .softKey(ScreenBase::F2)
        .check([&] {
            // On an editable page the turns or F2 could have selected another circuit; here it is
            // still the 22 of the step.
            QCOMPARE(int(topPage2()->currentTestCode()), 22);
            // Changed behind the pages: a new page 2 loads the keys again.
            QSettings().setValue(Key_CurrentHFTest_TestCode, 12);
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&page1)
        .green()
        .waitForTop<ScreenViewDataHFLeakageTestSettingsPage2>()
        .check([&] { QCOMPARE(int(topPage2()->currentTestCode()), 12); })
        // The red key on page 2 ends page 1 too.
        .red();
    // The code 1 of page 2 is passed on through page 1, so a single red key leaves the whole view.
    QCOMPARE(driver.exec(page1), 1);
    QCOMPARE(page1.getOnTime(), 15);
    QVERIFY(m_rig.mcu->commandIds().isEmpty());
}

// The duty cycle is on time over on plus off time: 3 / (3 + 2) = 60 %. The other tests use 10 and
// 20 or 15 and 30, both 33 %, and get through.
void tst_ScreenHFLeakageSequencePages::outOfRangeDutyCycleBlocksTheRunButNotTheView()
{
    // 60 %: the step cannot be corrected on these pages.
    writeStep(3, 2, 22, 300, 100);
    {
        // The inner block destroys this page before the read-only one is built on the same canvas.
        ScreenAutoModeHFLeakageTestSettingsPage1 page1(Canvas::instance());
        ScreenDriver driver;
        // Green and F4 both lead on to page 2, so both are tried and page 1 has to be still on top
        // afterwards.
        driver.green().softKey(ScreenBase::F4).check([&] { QCOMPARE(ScreenDriver::topScreen(), &page1); }).red();
        QCOMPARE(driver.exec(page1), int(TestScreenExitCode::TestAborted));
    }
    ScreenViewDataHFLeakageTestSettingsPage1 view(Canvas::instance());
    ScreenDriver driver;
    // The same stored step opens page 2 here, as viewing starts no test. The first F1 goes back to
    // page 1, the second leaves it with 0.
    driver.green()
        .waitForTop<ScreenViewDataHFLeakageTestSettingsPage2>()
        .softKey(ScreenBase::F1)
        .waitForTop(&view)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(view), 0);
    QVERIFY(m_rig.mcu->commandIds().isEmpty());
}

void tst_ScreenHFLeakageSequencePages::lockedPagesAreLegibleInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One row per language, so a failure names the language and the others still run.
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// A locked page shows the step as the manual page would: its labels stay
// enabled, only the fields are locked, and every text fits.
void tst_ScreenHFLeakageSequencePages::lockedPagesAreLegibleInEveryLanguage()
{
    QFETCH(QString, language);
    // Installed before the pages are built, so that the texts they set while being constructed are
    // already translated. A null result means that the language has no compiled translation.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    writeStep(15, 30, 12, 200, 100);
    ScreenAutoModeHFLeakageTestSettingsPage1 page1(Canvas::instance());
    ScreenAutoModeHFLeakageTestSettingsPage2 page2(false, Canvas::instance());
    // The two pages have different types, and an initializer list needs a common one, hence the
    // casts.
    for (ScreenBase *page : { static_cast<ScreenBase *>(&page1), static_cast<ScreenBase *>(&page2) }) {
        // Put on the canvas without exec(): the page only has to be laid out for measuring, and no
        // key is pressed.
        m_rig.stage.canvas->addScreen(page);
        const auto misfits = TextFit::misfits(page);
        QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
        // Disabling a parent widget disables its children too. Checking labels and fields
        // separately catches a page that was locked as a whole, which would grey out its labels.
        for (QLabel *label : page->findChildren<QLabel *>())
            QVERIFY2(label->isEnabled(), qPrintable(label->objectName()));
        for (QAbstractSpinBox *field : page->findChildren<QAbstractSpinBox *>())
            QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
        // Taken off before the next page is added, so the pages are measured one at a time.
        m_rig.stage.canvas->removeScreen(page);
    }
}

// Provides the application object and the main function; the moc output for the class above is
// included below it.
QTEST_MAIN(tst_ScreenHFLeakageSequencePages)
#include "tst_screenhfleakagesequencepages.moc"
