// The first HF leakage settings page run modally on the canvas against the
// simulated instrument: the duty cycle and the validity it gives NEXT and the
// green key, the values loaded and written back, and a manual test from this
// page through the second page, "Start Test?" and the running screen.
#include "ScreenRig.h"

#include "ScreenDriver.h"
#include "ScreenHFLeakageTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage1.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "SharedDefaults.h"
#include "SpinBox.h"
#include "TestClockHold.h"
#include "TextFitCheck.h"

#include <QTranslator>

using Page1 = ScreenHFLeakageTestSettingsPage1;
using Page2 = ScreenHFLeakageTestSettingsPage2;

namespace {

// The name is the widget's object name, matched exactly by findChild. An unknown name gives a null
// pointer, and the callers use the result unchecked, so a widget renamed on the page has to be
// renamed in these calls too.
SpinBox *field(const QWidget *page, const char *name)
{
    return page->findChild<SpinBox *>(QLatin1String(name));
}

QLabel *label(const QWidget *page, const char *name)
{
    return page->findChild<QLabel *>(QLatin1String(name));
}

// True only when the field and its label both carry the warning style; a page that coloured just
// one of them counts as not red.
bool shownRed(const QWidget *page)
{
    // The style sheets are compared as text, so the same colour written with other spacing would
    // no longer match. This string has to follow the one the page sets.
    const QString red = QStringLiteral("color: rgb(200, 0, 0);");
    return field(page, "dutyCycleSpin")->styleSheet() == red && label(page, "dutyCycleLabel")->styleSheet() == red;
}

// The five keys page 1 writes, as stored.
QList<QVariant> page1Keys()
{
    // A key that was never written comes back as an invalid QVariant, which equals none of the
    // values expected in these tests, so a comparison with ints() also fails when a key is
    // missing.
    QSettings s;
    return { s.value(Key_CurrentHFTest_StartDelay), s.value(Key_CurrentHFTest_TestTime),
             s.value(Key_CurrentHFTest_OnTime), s.value(Key_CurrentHFTest_OffTime), s.value(Key_CurrentHFTest_Power) };
}

// Wraps plain numbers so that they compare with page1Keys(). They have to come in its order: start
// delay, test time, on time, off time, power.
QList<QVariant> ints(const QList<int> &values)
{
    QList<QVariant> list;
    for (int v : values)
        list << QVariant(v);
    return list;
}

// One of the three keys is enough for true, so a negated check proves that page 2 has written none
// of them.
bool page2KeysStored()
{
    QSettings s;
    return s.contains(Key_CurrentHFTest_TestCode) || s.contains(Key_CurrentHFTest_TestLoad)
        || s.contains(Key_CurrentHFTest_TestLimit);
}

} // namespace

// QtTest calls initTestCase() once, and init() and cleanup() around each test function and each of
// its data rows. A slot ending in _data fills the table for the slot of the same name without the
// ending.
class tst_ScreenHFLeakageTestSettingsPage1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dutyCycleIsTheSinglePrecisionQuotientTruncated_data();
    void dutyCycleIsTheSinglePrecisionQuotientTruncated();
    void storedOutOfRangeDutyCycleStartsWithNextAndGreenOff();
    void noKeysShowTheDefaultsAndOutOfRangeValuesAreClamped();
    void wheelTurningTheDutyCycleOutOfRangeBlocksNextUntilItReturns();
    void nextWritesTheFiveKeysAndPage2ComesBackUnchanged();
    void manualTestRunsFromPage1ToTestCompleteAndBack();
    void sequenceEditingSavesThroughBothPagesWithoutAHardwareCheck();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    // Shared by all tests of the class: started once, then prepared and finished around each row.
    ScreenRig m_rig;
};

void tst_ScreenHFLeakageTestSettingsPage1::initTestCase()
{
    m_rig.start();
}

void tst_ScreenHFLeakageTestSettingsPage1::init()
{
    m_rig.prepare();
    // Each test starts from this same simulated reading, whatever the one before it set.
    m_rig.mcu->setRms(20.f, 0.f, 0.f);
}

// QtTest runs this after a failed test as well, so an early return from a QVERIFY does not skip
// it.
void tst_ScreenHFLeakageTestSettingsPage1::cleanup()
{
    m_rig.finish();
}

// The duty cycle is on / (on + off) in percent. For 7/13 the single precision quotient of 7 / 20
// lies just below 0.35; multiplied by 100 in double precision it is 34.9999994 and is cut to 34.
// Rounding, or a change of precision, would break this row.
void tst_ScreenHFLeakageTestSettingsPage1::dutyCycleIsTheSinglePrecisionQuotientTruncated_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("dutyCycle");
    QTest::addColumn<bool>("valid");

    // In single precision throughout, 7/13 would give 35.
    QTest::newRow("7/13: 34") << 7 << 13 << 34 << true;
    // 13 / 25 is 52 % on paper, but the nearest single precision value lies just below 0.52, so 51
    // is shown. Either number is above the limit of 50.
    QTest::newRow("13/12: 51") << 13 << 12 << 51 << false;
    // The lower limit: 2 / 20 gives 10, which is still valid, while 2 / 21 is 9.52 and is cut to
    // 9, which is not.
    QTest::newRow("2/18: 10") << 2 << 18 << 10 << true;
    QTest::newRow("2/19: 9") << 2 << 19 << 9 << false;
    // The upper limit: 15 / 30 is exactly 50 and valid, while 15 / 29 is 51.7, cut to 51 and
    // refused.
    QTest::newRow("15/15: 50") << 15 << 15 << 50 << true;
    QTest::newRow("15/14: 51") << 15 << 14 << 51 << false;
    QTest::newRow("2/2: 50") << 2 << 2 << 50 << true;
}

void tst_ScreenHFLeakageTestSettingsPage1::dutyCycleIsTheSinglePrecisionQuotientTruncated()
{
    QFETCH(int, on);
    QFETCH(int, off);
    QFETCH(int, dutyCycle);
    QFETCH(bool, valid);

    // Typed in on a page that opened valid (10 s and 30 s: 25 %).
    QSettings().setValue(Key_CurrentHFTest_OnTime, 10);
    // Starting from a valid page means that the invalid rows test the reaction to a change, not
    // just the first evaluation in the constructor.
    QSettings().setValue(Key_CurrentHFTest_OffTime, 30);
    Page1 page(Canvas::instance());
    QVERIFY(page.isNextEnabled());
    field(&page, "onTimeSpin")->setValue(on);
    // Between the two calls the page holds a mixed state that is not checked. In the row 2/18 it
    // is 2 / 32, or 6 %, so that row also shows NEXT coming back after an invalid value.
    field(&page, "offTimeSpin")->setValue(off);
    QCOMPARE(field(&page, "dutyCycleSpin")->value(), dutyCycle);
    QCOMPARE(shownRed(&page), !valid);
    QCOMPARE(page.isNextEnabled(), valid);
    // The duty cycle never changes the times.
    QCOMPARE(page.getOnTime(), on);
    QCOMPARE(page.getOffTime(), off);
}

void tst_ScreenHFLeakageTestSettingsPage1::storedOutOfRangeDutyCycleStartsWithNextAndGreenOff()
{
    // A sequence step or an earlier session left 60 %.
    QSettings().setValue(Key_CurrentHFTest_OnTime, 3);
    // 3 / (3 + 2) is 60 %. Each time is within its own range; only their ratio is not, so clamping
    // the fields cannot repair it.
    QSettings().setValue(Key_CurrentHFTest_OffTime, 2);
    Page1 page(Canvas::instance());
    QCOMPARE(field(&page, "dutyCycleSpin")->value(), 60);
    QVERIFY(shownRed(&page));
    // The driver only collects steps here; they run in this order once exec() shows the page. A
    // QVERIFY that fails inside a step leaves that lambda, not the test function.
    ScreenDriver driver;
    driver.check([&] { QVERIFY(!page.softKey(ScreenBase::F4)->isEnabled()); })
        .softKey(ScreenBase::F4)
        .green()
        .check([&] {
            QCOMPARE(ScreenDriver::topScreen(), &page);
            // The test stored only the two times, so a TEST TIME key could only come from a NEXT
            // that got through.
            QVERIFY(!QSettings().contains(Key_CurrentHFTest_TestTime));
        })
        .softKey(ScreenBase::F1);
    // F1 on page 1 ends it with 1. Page 2 was never opened, so a single F1 is enough.
    QCOMPARE(driver.exec(page), 1);
}

void tst_ScreenHFLeakageTestSettingsPage1::noKeysShowTheDefaultsAndOutOfRangeValuesAreClamped()
{
    {
        Page1 page(Canvas::instance());
        // isVisible() is false for any widget on a screen that is not shown, so the checks for
        // hidden widgets below mean something only once the page is on the canvas.
        m_rig.stage.canvas->addScreen(&page);
        QCOMPARE((QList<int> { page.getStartDelay(), page.getTestTime(), page.getOnTime(), page.getOffTime(),
                               page.getPower() }),
                 (QList<int> { 200, 10, 2, 2, 300 }));
        QCOMPARE(field(&page, "dutyCycleSpin")->value(), 50);
        QVERIFY(!shownRed(&page));
        QVERIFY(page.isNextEnabled());
        // POWER belongs to sequence editing and stays hidden until setAutoModeEnabled(true), but
        // its value is loaded and written in both modes.
        QVERIFY(!field(&page, "powerSpin")->isVisible());
        QVERIFY(!label(&page, "power_label")->isVisible());
        QCOMPARE(page.titleLabel()->text(), QString("HF Leakage Test Settings"));
        QCOMPARE(page.softKey(ScreenBase::F4)->text(), QString("NEXT"));
        QVERIFY(!page.softKey(ScreenBase::F1)->icon().isNull());
        // The duty cycle is display only.
        QCOMPARE(field(&page, "dutyCycleSpin")->focusPolicy(), Qt::NoFocus);
    }
    QSettings s;
    // Each value lies outside its field's range: 50 is raised to 200, and 999, 40, 61 and 500 are
    // lowered to 255, 15, 60 and 400. They are stored before the page is built because its
    // constructor loads them.
    s.setValue(Key_CurrentHFTest_StartDelay, 50);
    s.setValue(Key_CurrentHFTest_TestTime, 999);
    s.setValue(Key_CurrentHFTest_OnTime, 40);
    s.setValue(Key_CurrentHFTest_OffTime, 61);
    s.setValue(Key_CurrentHFTest_Power, 500);
    Page1 page(Canvas::instance());
    ScreenDriver driver;
    // The green key acts as NEXT and writes the keys on the way to page 2; the first F1 leaves
    // page 2, the second ends page 1.
    driver.green().waitForTop<Page2>().softKey(ScreenBase::F1).waitForTop(&page).softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 1);
    // Shown and written back clamped, POWER too although it is hidden.
    QCOMPARE(page1Keys(), ints({ 200, 255, 15, 60, 400 }));
    // Worked out from the clamped times: 15 / (15 + 60) is 20 %. The stored 40 and 61 would have
    // given 39.
    QCOMPARE(field(&page, "dutyCycleSpin")->value(), 20);
}

void tst_ScreenHFLeakageTestSettingsPage1::wheelTurningTheDutyCycleOutOfRangeBlocksNextUntilItReturns()
{
    // Without stored keys the page opens with 2 s and 2 s, which is 50 %, the highest valid duty
    // cycle, so one notch more of ON TIME is already too much.
    Page1 page(Canvas::instance());
    // Notches half a second apart, however fast the driver turns: one step
    // each, no acceleration.
    for (const char *name : { "onTimeSpin", "offTimeSpin" })
        field(&page, name)->setIntervalSource([] { return 0.5f; });
    ScreenDriver driver;
    // The wheel moves the focus START DELAY, TEST TIME, ON TIME; the push
    // switches ON TIME to changing its value.
    driver.check([&] { QCOMPARE(QApplication::focusWidget(), field(&page, "startDelaySpin")); })
        .turn(120)
        .turn(120)
        .check([&] { QCOMPARE(QApplication::focusWidget(), field(&page, "onTimeSpin")); })
        .push()
        .turn(120)
        .check([&] {
            // One notch took ON TIME from 2 to 3, and 3 / 5 is 60 %.
            QCOMPARE(page.getOnTime(), 3);
            QCOMPARE(field(&page, "dutyCycleSpin")->value(), 60);
            QVERIFY(shownRed(&page));
            QVERIFY(!page.softKey(ScreenBase::F4)->isEnabled());
        })
        .green()
        .softKey(ScreenBase::F4)
        .check([&] { QCOMPARE(ScreenDriver::topScreen(), &page); })
        // Leaving ON TIME moves on to OFF TIME; OFF TIME 3: 50 %.
        .push()
        .check([&] { QCOMPARE(QApplication::focusWidget(), field(&page, "offTimeSpin")); })
        .push()
        .turn(120)
        .check([&] {
            // Raising OFF TIME to 3 as well gives 3 / 6. The same green key that did nothing above
            // now opens page 2.
            QCOMPARE(page.getOffTime(), 3);
            QCOMPARE(field(&page, "dutyCycleSpin")->value(), 50);
            QVERIFY(!shownRed(&page));
            QVERIFY(page.softKey(ScreenBase::F4)->isEnabled());
        })
        .green()
        .waitForTop<Page2>()
        .softKey(ScreenBase::F1)
        .waitForTop(&page)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 1);
    // ON TIME and OFF TIME hold the turned values, the other three their defaults; all five are
    // stored although two were changed.
    QCOMPARE(page1Keys(), ints({ 200, 10, 3, 3, 300 }));
}

void tst_ScreenHFLeakageTestSettingsPage1::nextWritesTheFiveKeysAndPage2ComesBackUnchanged()
{
    QSettings s;
    s.setValue(Key_CurrentHFTest_StartDelay, 1500);
    s.setValue(Key_CurrentHFTest_TestTime, 30);
    s.setValue(Key_CurrentHFTest_OnTime, 5);
    s.setValue(Key_CurrentHFTest_OffTime, 10);
    s.setValue(Key_CurrentHFTest_Power, 120);
    Page1 page(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<Page2>()
        .check([&] {
            auto *page2 = dynamic_cast<Page2 *>(ScreenDriver::topScreen());
            QVERIFY(!page2->isViewOnly());
            // RUN shows that page 1 opened page 2 for a manual test; in sequence editing the key
            // reads UPDATE.
            QCOMPARE(page2->softKey(ScreenBase::F4)->text(), QString("RUN"));
            QCOMPARE(page1Keys(), ints({ 1500, 30, 5, 10, 120 }));
            // Opening page 2 must not store its values; that is left to its own RUN or UPDATE.
            QVERIFY(!page2KeysStored());
            // Changed behind the page: NEXT writes the page's values again.
            QSettings().setValue(Key_CurrentHFTest_OnTime, 7);
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&page)
        .check([&] {
            // Coming back does not reload the settings: the field still has 5, not the 7 just
            // stored. 5 / 15 is 33.3 %, cut to 33.
            QCOMPARE(page.getOnTime(), 5);
            QCOMPARE(field(&page, "dutyCycleSpin")->value(), 33);
        })
        .green()
        .waitForTop<Page2>()
        .check([&] {
            QCOMPARE(page1Keys(), ints({ 1500, 30, 5, 10, 120 }));
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&page)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 1);
}

void tst_ScreenHFLeakageTestSettingsPage1::manualTestRunsFromPage1ToTestCompleteAndBack()
{
    QSettings s;
    s.setValue(Key_CurrentHFTest_TestTime, 2);
    s.setValue(Key_CurrentHFTest_OnTime, 10);
    s.setValue(Key_CurrentHFTest_OffTime, 10);
    s.setValue(Key_CurrentHFTest_StartDelay, 200);
    // Code 21 is circuit 2212, so a single F2 on page 2 leads to 22, circuit 2221.
    s.setValue(Key_CurrentHFTest_TestCode, 21);
    s.setValue(Key_CurrentHFTest_TestLimit, 100);
    m_rig.mcu->setRms(20.f, 0.f, 0.f);
    Page1 page(Canvas::instance());
    // The two seconds count once the first reading is in: the reading
    // request is among the commands checked.
    TestClockHoldOnShow<ScreenHFLeakageTestRunning> clock(
        [&](TestClockHold &hold) { hold.until(m_rig.controller, &MeasurementBoardController::rmsDataReceived); });
    // Filled in by one step and read by later ones through the reference captures, so these
    // variables have to outlive exec().
    Page2 *page2 = nullptr;
    ScreenHFLeakageTestRunning *running = nullptr;
    QByteArray idsAtQuestion;
    ScreenDriver driver;
    driver.green()
        .waitForTop<Page2>()
        .check([&] {
            page2 = dynamic_cast<Page2 *>(ScreenDriver::topScreen());
            // The operator moves on to 2221 and sets 300 ohms.
            page2->setLoad(300);
            // Cleared just before RUN, so that the log begins with the status request and the
            // comparisons at the end can rely on its first character.
            m_rig.mcu->clearLog();
        })
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return ScreenRig::messageText(page2) == "Start Test?"; })
        .check([&] {
            // Copied at this moment because the log keeps growing during the test; it is compared
            // after exec() has returned.
            idsAtQuestion = m_rig.mcu->commandIds();
            // Nothing of page 2 is written before the answer.
            QCOMPARE(QSettings().value(Key_CurrentHFTest_TestCode), QVariant(21));
            QVERIFY(!QSettings().contains(Key_CurrentHFTest_TestLoad));
        })
        .green()
        .waitForTop<ScreenHFLeakageTestRunning>()
        .check([&] {
            running = dynamic_cast<ScreenHFLeakageTestRunning *>(ScreenDriver::topScreen());
            QSettings s;
            // Accepting the question stores page 2's values before the running screen is on top.
            // The limit of 100 was loaded and is written back unchanged.
            QCOMPARE(s.value(Key_CurrentHFTest_TestCode), QVariant(22));
            QCOMPARE(s.value(Key_CurrentHFTest_TestLoad), QVariant(300));
            QCOMPARE(s.value(Key_CurrentHFTest_TestLimit), QVariant(100));
            QCOMPARE(running->findChild<QLabel *>("load_value_label")->text(), QString("300"));
        })
        .waitFor("Test Complete", [&] { return ScreenRig::messageText(running) == "Test Complete"; })
        .green()
        // Page 2 again, with its values, for another test or F1.
        .waitFor("page 2 on top", [&] { return ScreenDriver::topScreen() == page2; })
        .check([&] {
            // The running screen closes onto the same Page2 object, which kept the chosen circuit
            // and load.
            QCOMPARE(int(page2->currentTestCode()), 22);
            QCOMPARE(page2->currentLoad(), 300);
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&page)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 1);
    // Only the status request went out before the question.
    QCOMPARE(idsAtQuestion, QByteArray("H"));
    const QByteArray ids = m_rig.mcu->commandIds();
    // Only the beginning and the last command are fixed here; what is sent in between is left
    // open.
    QVERIFY2(ids.startsWith("H8N6") && ids.endsWith('5'), ids.constData());
    // The coag relay of 2221 switched once.
    QVERIFY(m_rig.relayTrace(17).contains('1'));
    // The check above would also pass if relay 142 had switched along with 17; this one rules that
    // out.
    QVERIFY(!m_rig.relayTrace(142).contains('1'));
}

void tst_ScreenHFLeakageTestSettingsPage1::sequenceEditingSavesThroughBothPagesWithoutAHardwareCheck()
{
    QSettings().setValue(Key_CurrentHFTest_Power, 80);
    // Code 15 is followed by 16 after one F2, so the stored code shows that page 2 loaded this key
    // and stepped from it.
    QSettings().setValue(Key_CurrentHFTest_TestCode, 15);
    Page1 page(Canvas::instance());
    // Set before the page runs; page 2 takes the mode over from page 1, as its UPDATE label shows.
    page.setAutoModeEnabled(true);
    ScreenDriver driver;
    driver
        .check([&] {
            QVERIFY(field(&page, "powerSpin")->isVisible());
            QVERIFY(label(&page, "power_label")->isVisible());
            m_rig.mcu->clearLog();
        })
        .softKey(ScreenBase::F4)
        .waitForTop<Page2>()
        .check([] { QCOMPARE(ScreenDriver::topScreen()->softKey(ScreenBase::F4)->text(), QString("UPDATE")); })
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F4);
    // UPDATE on page 2 ends page 1 as well, with 2 instead of the 1 that F1 gives, so no F1 step
    // follows.
    QCOMPARE(driver.exec(page), 2);
    QCOMPARE(QSettings().value(Key_CurrentHFTest_TestCode), QVariant(16));
    // No load or limit was stored, so page 2 writes its defaults, 200 and 150.
    QCOMPARE(QSettings().value(Key_CurrentHFTest_TestLoad), QVariant(200));
    QCOMPARE(QSettings().value(Key_CurrentHFTest_TestLimit), QVariant(150));
    QCOMPARE(page1Keys(), ints({ 200, 10, 2, 2, 80 }));
    // The log was cleared with the page already open, so this covers everything from NEXT to
    // UPDATE.
    QVERIFY(m_rig.mcu->commandIds().isEmpty());
}

void tst_ScreenHFLeakageTestSettingsPage1::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("invalid");
    for (const QString &language : TextFit::languages()) {
        QTest::newRow(qPrintable(language)) << language << false;
        // The suffix keeps the two rows of a language apart by name. The red state is measured
        // too, as a style change can affect the text.
        QTest::newRow(qPrintable(language + " duty cycle out of range")) << language << true;
    }
}

void tst_ScreenHFLeakageTestSettingsPage1::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, invalid);
    // Installed before the page is built, so that its texts are created in this language.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // The widest values of every field.
    QSettings s;
    s.setValue(Key_CurrentHFTest_StartDelay, 2000);
    s.setValue(Key_CurrentHFTest_TestTime, 255);
    s.setValue(Key_CurrentHFTest_OnTime, 15);
    // 15 / 17 is 88 % and turns the field red; 15 / 30 is 50 % and leaves it plain.
    s.setValue(Key_CurrentHFTest_OffTime, invalid ? 2 : 15);
    s.setValue(Key_CurrentHFTest_Power, 400);

    Page1 page(Canvas::instance());
    // Brings POWER into view, so that its label and value are measured as well.
    page.setAutoModeEnabled(true);
    m_rig.stage.canvas->addScreen(&page);
    QCOMPARE(shownRed(&page), invalid);
    QTRY_VERIFY2(TextFit::misfits(&page).isEmpty(), qPrintable(TextFit::describe(TextFit::misfits(&page))));
}

// The class is declared in this .cpp file, so the moc output has to be included below it or its
// meta-object would be missing at link time.
QTEST_MAIN(tst_ScreenHFLeakageTestSettingsPage1)
#include "tst_screenhfleakagetestsettingspage1.moc"
