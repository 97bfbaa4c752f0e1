// The form of the power test settings page on its own: what each kind of test
// loads from the settings store with which ranges, the duty cycle and its
// window, the high-duty-cycle option, the graph's derived test time and the
// test code of the buttons.
#include "PowerTestSections.h"
#include "ScreenRig.h"

#include "CheckBox.h"
#include "DoubleSpinBox.h"
#include "RadioButton.h"
#include "ScreenPowerTestSettingsPage1Private.h"
#include "SharedDefaults.h"
#include "SpinBox.h"

#include <QSignalSpy>

using Form = ScreenPowerTestSettingsPage1Private;

namespace {

using namespace PowerTestSections;

// Writes one value under the section's own group. The forms pick stored values up in setTestType,
// so a call has to come before that to have an effect.
void store(int section, const QString &key, const QVariant &value)
{
    QSettings().setValue(groupOf(section) + '/' + key, value);
}

} // namespace

// Each test fills the settings store, builds its own form on the stack, loads a section with
// setTestType and then reads the getters and the widgets in form.ui. No form outlives its test, so
// the store and m_rig are what the tests share.
class tst_ScreenPowerTestSettingsPage1Private : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these three by name: initTestCase runs once, while init and cleanup run around
    // every test function and, for data-driven tests, around every row.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a test with its table by the _data suffix. Renaming one without the other
    // leaves the test without rows, and its QFETCH calls then fail.
    void emptyStoreLoadsTheSectionsDefaultsWithinItsRanges_data();
    void emptyStoreLoadsTheSectionsDefaultsWithinItsRanges();
    void storedValuesOutsideTheRangesAreClamped_data();
    void storedValuesOutsideTheRangesAreClamped();
    void graphTestTimeIsPointsTimesOnAndOffCappedAt255_data();
    void graphTestTimeIsPointsTimesOnAndOffCappedAt255();
    void dutyCycleIsJudgedAgainstTheWindowOfSectionAndBox_data();
    void dutyCycleIsJudgedAgainstTheWindowOfSectionAndBox();
    void storedDutyCycleOutsideItsWindowIsReportedAfterLoading();
    void loadingAnotherSectionWithTheSameDutyCycleTakesItsWindow();
    void storedHighDutyCycleCountsOnlyWhereTheInstrumentOffersIt_data();
    void storedHighDutyCycleCountsOnlyWhereTheInstrumentOffersIt();
    void clickingTheHighDutyCycleBoxSetsMaximaAndTimes();
    void storedTestCodeSetsTheButtonsAndTheButtonsGiveTheSectionsCode_data();
    void storedTestCodeSetsTheButtonsAndTheButtonsGiveTheSectionsCode();
    void clickingAButtonMovesTheChoiceOfItsPair();
    void limitRowsFollowTheSectionAndTheUnit();

private:
    // Started once for the whole class, then prepared and finished around each row.
    ScreenRig m_rig;
};

void tst_ScreenPowerTestSettingsPage1Private::initTestCase()
{
    m_rig.start();
}

void tst_ScreenPowerTestSettingsPage1Private::init()
{
    // The rows write different values under the same keys and expect defaults for everything they
    // do not write, so each one relies on beginning with no settings left over from the row
    // before.
    m_rig.prepare();
}

void tst_ScreenPowerTestSettingsPage1Private::cleanup()
{
    m_rig.finish();
}

// The two list columns are read by position in the test, so a value inserted in the middle of a
// row shifts every check after it. Duty cycles follow from the times: 10 s on and 30 s off give 10
// / 40 = 25 %, and the graph's 3 s and 3 s give 50 %.
void tst_ScreenPowerTestSettingsPage1Private::emptyStoreLoadsTheSectionsDefaultsWithinItsRanges_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("increment");
    QTest::addColumn<bool>("highDutyCycleEnable");
    QTest::addColumn<QString>("loadLabel");
    // load: value, minimum, maximum, step, decimals
    QTest::addColumn<QList<double>>("load");
    // end load: value, minimum, maximum; test points, test time, on, on maximum, off, duty cycle
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<bool>("sweepRowsShown");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<int>("testCode");

    using D = QList<double>;
    using I = QList<int>;
    // The continuous test's end load and test points are hidden and clamped
    // from their stored 0: the end load to the grid, the points to 3.
    QTest::newRow("continuous, grid 10") << Continuous << 10 << false << "LOAD" << D { 200, 10, 5110, 10, 0 }
                                         << I { 10, 10, 5115, 3, 40, 10, 15, 30, 25 } << false << false << 2;
    // The highest load is the largest multiple of the increment up to 5115: 5110 on a grid of 10,
    // and 5115 itself on a grid of 5. The hidden end load follows the grid as well, from 0 up to
    // 5.
    QTest::newRow("continuous, grid 5") << Continuous << 5 << false << "LOAD" << D { 200, 5, 5115, 5, 0 }
                                        << I { 5, 5, 5115, 3, 40, 10, 15, 30, 25 } << false << false << 2;
    // Offering the option only shows the box. It stays unchecked, so the load and on time maxima
    // are the same as in the row without the option.
    QTest::newRow("continuous, option offered") << Continuous << 10 << true << "LOAD" << D { 200, 10, 5110, 10, 0 }
                                                << I { 10, 10, 5115, 3, 40, 10, 15, 30, 25 } << false << true << 2;
    // The sweep keeps three points of the grid above its start load.
    QTest::newRow("graph, grid 10") << Graph << 10 << false << "START LOAD" << D { 100, 10, 5080, 10, 0 }
                                    << I { 1000, 40, 5110, 10, 60, 3, 15, 3, 50 } << true << false << 2;
    // Three grid steps are kept free at both ends: the start load stops at 5115 - 3 x 5 = 5100 and
    // the end load begins at 5 + 3 x 5 = 20. On a grid of 10 the same rule gives 5080 and 40.
    QTest::newRow("graph, grid 5") << Graph << 5 << false << "START LOAD" << D { 100, 5, 5100, 5, 0 }
                                   << I { 1000, 20, 5115, 10, 60, 3, 15, 3, 50 } << true << false << 2;
    // The graph never shows the box, even where the instrument offers the option, so this row
    // equals the one for grid 10 in all its values.
    QTest::newRow("graph, option offered") << Graph << 10 << true << "START LOAD" << D { 100, 10, 5080, 10, 0 }
                                           << I { 1000, 40, 5110, 10, 60, 3, 15, 3, 50 } << true << false << 2;
    QTest::newRow("external, grid 10") << ExternalLoad << 10 << false << "EXT LOAD" << D { 0, 0, 5110, 0.1, 1 }
                                       << I { 0, 0, 5115, 3, 40, 10, 60, 30, 25 } << false << false << 6;
    // An external load may be 0 and moves in tenths, so the increment affects only its maximum.
    // Its on time reaches 60 s without the box, and its test code is the internal code 2 plus 4.
    QTest::newRow("external, grid 5") << ExternalLoad << 5 << true << "EXT LOAD" << D { 0, 0, 5115, 0.1, 1 }
                                      << I { 0, 0, 5115, 3, 40, 10, 60, 30, 25 } << false << false << 6;
}

void tst_ScreenPowerTestSettingsPage1Private::emptyStoreLoadsTheSectionsDefaultsWithinItsRanges()
{
    QFETCH(int, section);
    QFETCH(int, increment);
    QFETCH(bool, highDutyCycleEnable);
    QFETCH(QString, loadLabel);
    QFETCH(QList<double>, load);
    QFETCH(QList<int>, fields);
    QFETCH(bool, sweepRowsShown);
    QFETCH(bool, boxShown);
    QFETCH(int, testCode);
    // Both instrument settings lie outside the section groups and are written before the form
    // exists, since the ranges loaded below depend on them.
    QSettings().setValue(Key_LoadIncrement, increment);
    QSettings().setValue(Key_HighDutyCycleEnable, highDutyCycleEnable);

    Form form;
    // isVisible() is true only if the parents are shown too. Without this call the checks for
    // visible rows would fail and those for hidden rows would prove nothing.
    form.show();
    // The spy is attached before loading, so a passing invalid state while the fields are filled
    // one after another would be counted too.
    QSignalSpy validity(&form, &Form::validityChanged);
    form.setTestType(MeasurementBoardController::SECTION(section));
    const Ui_ScreenPowerTestSettingsPage1 &ui = form.ui;

    QCOMPARE(ui.start_load_label->text(), loadLabel);
    // QCOMPARE compares doubles with a relative tolerance, so the fractional step of 0.1 needs no
    // special handling.
    QCOMPARE(form.getLoad(), load[0]);
    QCOMPARE(ui.loadSpin->minimum(), load[1]);
    QCOMPARE(ui.loadSpin->maximum(), load[2]);
    QCOMPARE(ui.loadSpin->singleStep(), load[3]);
    QCOMPARE(ui.loadSpin->decimals(), int(load[4]));
    QCOMPARE(form.getEndLoad(), fields[0]);
    QCOMPARE(ui.endLoadSpin->minimum(), fields[1]);
    QCOMPARE(ui.endLoadSpin->maximum(), fields[2]);
    QCOMPARE(form.getTestPoints(), fields[3]);
    QCOMPARE(form.getTestTime(), fields[4]);
    QCOMPARE(form.getOnTime(), fields[5]);
    QCOMPARE(ui.onTimeSpin->maximum(), fields[6]);
    QCOMPARE(form.getOffTime(), fields[7]);
    QCOMPARE(ui.dutyCycleSpin->value(), fields[8]);
    // The start delay, power and limits have the same defaults in all three sections, so they are
    // checked here and not in the table.
    QCOMPARE(form.getStartDelay(), 200);
    QCOMPARE(form.getPower(), 300);
    QCOMPARE(form.getLowerLimit(), 0);
    QCOMPARE(form.getUpperLimit(), 500);
    QVERIFY(form.isValid());
    QCOMPARE(validity.count(), 0);
    QVERIFY(!ui.dutyCycleSpin->styleSheet().contains("red"));
    QVERIFY(!ui.label_5->styleSheet().contains("red"));

    QCOMPARE(ui.end_load_label->isVisible(), sweepRowsShown);
    QCOMPARE(ui.endLoadSpin->isVisible(), sweepRowsShown);
    QCOMPARE(ui.test_points_label->isVisible(), sweepRowsShown);
    QCOMPARE(ui.testPointsSpin->isVisible(), sweepRowsShown);
    QCOMPARE(ui.highDutyCycleLabel->isVisible(), boxShown);
    QCOMPARE(ui.highDutyCycleButton->isVisible(), boxShown);
    // Where the box is hidden it must be disabled as well.
    QCOMPARE(ui.highDutyCycleButton->isEnabled(), boxShown);
    QVERIFY(!form.getHighDutyCycle());
    // The limit rows stay hidden after loading until showAutoModeWidgets(true) asks for them,
    // which this test does not do.
    QVERIFY(!ui.lowerLimitSpin->isVisible());
    QVERIFY(!ui.upperLimitSpin->isVisible());
    // The graph's test time is derived: like the duty cycle, out of reach.
    QCOMPARE(ui.testTimeSpin->focusPolicy(), section == Graph ? Qt::NoFocus : Qt::StrongFocus);
    QCOMPARE(ui.dutyCycleSpin->focusPolicy(), Qt::NoFocus);

    QVERIFY(ui.monoPolarButton->isChecked());
    QVERIFY(!ui.biPolarButton->isChecked());
    QVERIFY(ui.cutButton->isChecked());
    QVERIFY(!ui.coagButton->isChecked());
    QCOMPARE(int(form.getTestCodeFromRadioButtons()), testCode);
}

// Each row stores a single value out of range and leaves the rest at their defaults. The types of
// stored and shown match the getters: double for the load, int for the other fields.
void tst_ScreenPowerTestSettingsPage1Private::storedValuesOutsideTheRangesAreClamped_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("shown");

    QTest::newRow("continuous load 6000") << Continuous << 10 << "StartLoad" << QVariant(6000.0) << QVariant(5110.0);
    QTest::newRow("continuous load 6000, grid 5")
        << Continuous << 5 << "StartLoad" << QVariant(6000.0) << QVariant(5115.0);
    QTest::newRow("continuous load 2") << Continuous << 10 << "StartLoad" << QVariant(2.0) << QVariant(10.0);
    // 5110 is a valid load on this grid but not a valid start of a sweep, which must leave three
    // steps above it: 5110 - 3 x 10 = 5080.
    QTest::newRow("graph start load 5110") << Graph << 10 << "StartLoad" << QVariant(5110.0) << QVariant(5080.0);
    QTest::newRow("graph end load 10") << Graph << 10 << "EndLoad" << QVariant(10) << QVariant(40);
    QTest::newRow("graph points 500") << Graph << 10 << "TestPoints" << QVariant(500) << QVariant(100);
    QTest::newRow("graph on time 40") << Graph << 10 << "OnTime" << QVariant(40) << QVariant(15);
    // The same key has a different ceiling in each kind of test: 60 s for the external load
    // against 15 s for the graph in the row above.
    QTest::newRow("external on time 90") << ExternalLoad << 10 << "OnTime" << QVariant(90) << QVariant(60);
    // This value lies inside the range and is rounded instead: the spin box keeps one decimal, so
    // 12.75 becomes 12.8.
    QTest::newRow("external load 12.75") << ExternalLoad << 10 << "StartLoad" << QVariant(12.75) << QVariant(12.8);
    QTest::newRow("continuous delay 5000") << Continuous << 10 << "StartDelay" << QVariant(5000) << QVariant(2000);
    QTest::newRow("continuous test time 1") << Continuous << 10 << "TestTime" << QVariant(1) << QVariant(2);
    QTest::newRow("external power 900") << ExternalLoad << 10 << "Power" << QVariant(900) << QVariant(400);
    QTest::newRow("continuous off time 99") << Continuous << 10 << "OffTime" << QVariant(99) << QVariant(60);
}

void tst_ScreenPowerTestSettingsPage1Private::storedValuesOutsideTheRangesAreClamped()
{
    QFETCH(int, section);
    QFETCH(int, increment);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, shown);
    QSettings().setValue(Key_LoadIncrement, increment);
    store(section, key, stored);

    Form form;
    form.setTestType(MeasurementBoardController::SECTION(section));
    // All getters are collected under their settings keys, so the row's key picks the value to
    // compare. A new key in the table needs an entry here as well.
    const QMap<QString, QVariant> values {
        { "StartLoad", form.getLoad() },    { "EndLoad", form.getEndLoad() }, { "TestPoints", form.getTestPoints() },
        { "OnTime", form.getOnTime() },     { "OffTime", form.getOffTime() }, { "StartDelay", form.getStartDelay() },
        { "TestTime", form.getTestTime() }, { "Power", form.getPower() },
    };
    QCOMPARE(values.value(key), shown);
}

// The expected time is points x (on + off): 12 x (3 + 3) = 72.
void tst_ScreenPowerTestSettingsPage1Private::graphTestTimeIsPointsTimesOnAndOffCappedAt255_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("onTime");
    QTest::addColumn<int>("offTime");
    QTest::addColumn<int>("testTime");

    QTest::newRow("12 x 6 s") << 12 << 3 << 3 << 72;
    // 100 x 75 = 7500 s, far above the cap, with each field at the largest value its range allows.
    QTest::newRow("100 x 75 s") << 100 << 15 << 60 << 255;
    QTest::newRow("3 x 4 s") << 3 << 2 << 2 << 12;
    QTest::newRow("21 x 12 s") << 21 << 6 << 6 << 252;
    // This row and the one above lie on either side of the cap: 21 x 12 = 252 is kept, while 22 x
    // 12 = 264 becomes 255.
    QTest::newRow("22 x 12 s") << 22 << 6 << 6 << 255;
}

void tst_ScreenPowerTestSettingsPage1Private::graphTestTimeIsPointsTimesOnAndOffCappedAt255()
{
    QFETCH(int, points);
    QFETCH(int, onTime);
    QFETCH(int, offTime);
    QFETCH(int, testTime);
    // A stored test time of the graph is not read: the form derives it.
    store(Graph, "TestTime", 7);
    store(Graph, "TestPoints", points);
    store(Graph, "OnTime", onTime);
    store(Graph, "OffTime", offTime);

    Form form;
    form.setTestType(MeasurementBoardController::SECTION(Graph));
    QCOMPARE(form.getTestTime(), testTime);

    // Edited afterwards, each of the three moves the test time along.
    form.ui.testPointsSpin->setValue(3);
    // The points are cut to 3 first, which takes every row below the cap: even 15 s on and 60 s
    // off give 3 x 75 = 225. The later edits can therefore be seen in the result, which a capped
    // 255 would hide.
    QCOMPARE(form.getTestTime(), qMin(255, 3 * (onTime + offTime)));
    form.ui.onTimeSpin->setValue(2);
    QCOMPARE(form.getTestTime(), 3 * (2 + offTime));
    form.ui.offTimeSpin->setValue(2);
    QCOMPARE(form.getTestTime(), 12);

    // The other sections keep their stored test time whatever the times.
    store(Continuous, "TestTime", 7);
    // The same form is used again on purpose: the derivation set up for the graph must not carry
    // over to a section with a stored test time.
    form.setTestType(MeasurementBoardController::SECTION(Continuous));
    form.ui.onTimeSpin->setValue(12);
    // Derived like the graph's, the time would be 3 x (12 + 30) = 126, from the hidden 3 points
    // and the default off time.
    QCOMPARE(form.getTestTime(), 7);
}

// The pairs sit on the edges of the windows: 10 to 50 % for the internal load, and 10 to 80 % for
// the external load or with the box checked. The percentage is cut, not rounded: 45 / 55 is 81.8 %
// and shows 81.
void tst_ScreenPowerTestSettingsPage1Private::dutyCycleIsJudgedAgainstTheWindowOfSectionAndBox_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("highDutyCycle");
    QTest::addColumn<int>("onTime");
    QTest::addColumn<int>("offTime");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("valid");

    QTest::newRow("external 40/10") << ExternalLoad << false << 40 << 10 << 80 << true;
    QTest::newRow("external 45/10") << ExternalLoad << false << 45 << 10 << 81 << false;
    QTest::newRow("continuous, box, 60/15") << Continuous << true << 60 << 15 << 80 << true;
    QTest::newRow("continuous, box, 60/14") << Continuous << true << 60 << 14 << 81 << false;
    QTest::newRow("continuous 2/18") << Continuous << false << 2 << 18 << 10 << true;
    // 2 / 21 is 9.5 %, cut to 9 and so below the lower edge, while 2 / 20 in the row above is
    // exactly 10.
    QTest::newRow("continuous 2/19") << Continuous << false << 2 << 19 << 9 << false;
    QTest::newRow("continuous 15/15") << Continuous << false << 15 << 15 << 50 << true;
    QTest::newRow("continuous 15/14") << Continuous << false << 15 << 14 << 51 << false;
    // The quotient in single precision: 0.35f is a little below 0.35.
    QTest::newRow("continuous 7/13") << Continuous << false << 7 << 13 << 34 << true;
    // 75 % would pass in the external load's window, but the graph is held to the internal load's
    // 50 %.
    QTest::newRow("graph 15/5") << Graph << false << 15 << 5 << 75 << false;
    QTest::newRow("graph 15/15") << Graph << false << 15 << 15 << 50 << true;
    QTest::newRow("external 2/19") << ExternalLoad << false << 2 << 19 << 9 << false;
}

void tst_ScreenPowerTestSettingsPage1Private::dutyCycleIsJudgedAgainstTheWindowOfSectionAndBox()
{
    QFETCH(int, section);
    QFETCH(bool, highDutyCycle);
    QFETCH(int, onTime);
    QFETCH(int, offTime);
    QFETCH(int, percent);
    QFETCH(bool, valid);
    // The option is offered in every row, so the window is decided by the section and by the box
    // being checked, not by the offer alone.
    QSettings().setValue(Key_HighDutyCycleEnable, true);

    Form form;
    form.show();
    form.setTestType(MeasurementBoardController::SECTION(section));
    if (highDutyCycle)
        form.ui.highDutyCycleButton->click();
    // Loading and clicking must end in a valid state before the spy is attached. The counts below
    // then cover only the edits of the two times.
    QVERIFY(form.isValid());
    QSignalSpy validity(&form, &Form::validityChanged);
    // The off time first: from the defaults no step passes outside the
    // window on the way, so a valid result reports nothing.
    form.ui.offTimeSpin->setValue(offTime);
    // In the other order the row 2/18 would pass through 2 / 32 = 6 % and add two reports, one for
    // leaving the window and one for coming back.
    form.ui.onTimeSpin->setValue(onTime);

    QCOMPARE(form.ui.dutyCycleSpin->value(), percent);
    QCOMPARE(form.isValid(), valid);
    // The signal reports a change of validity, not each new duty cycle, so a valid row stays at 0
    // and an invalid one gets a single report.
    QCOMPARE(validity.count(), valid ? 0 : 1);
    if (!valid)
        QCOMPARE(validity.first().first().toBool(), false);
    QCOMPARE(form.ui.dutyCycleSpin->styleSheet().contains("color: rgb(200, 0, 0);"), !valid);
    QCOMPARE(form.ui.label_5->styleSheet().contains("color: rgb(200, 0, 0);"), !valid);
    // The duty cycle never moves the times.
    QCOMPARE(form.getOnTime(), onTime);
    QCOMPARE(form.getOffTime(), offTime);

    // Back to 10 s on and 30 s off: valid again, reported once more.
    form.ui.onTimeSpin->setValue(10);
    // After the on time alone the graph row 15/5 is still invalid at 10 / 15 = 66 %, and this step
    // brings it back. The other invalid rows recover one step earlier, and the total is 2 either
    // way.
    form.ui.offTimeSpin->setValue(30);
    QVERIFY(form.isValid());
    QCOMPARE(validity.count(), valid ? 0 : 2);
    QVERIFY(!form.ui.dutyCycleSpin->styleSheet().contains("red"));
    QVERIFY(!form.ui.label_5->styleSheet().contains("red"));
}

void tst_ScreenPowerTestSettingsPage1Private::storedDutyCycleOutsideItsWindowIsReportedAfterLoading()
{
    // A graph step of 15 s on and 5 s off: 75 % against the 50 % window.
    store(Graph, "OnTime", 15);
    store(Graph, "OffTime", 5);
    Form form;
    // Attached before loading: the whole load must give one report, although several fields change
    // on the way.
    QSignalSpy validity(&form, &Form::validityChanged);
    form.setTestType(MeasurementBoardController::SECTION(Graph));
    QCOMPARE(form.ui.dutyCycleSpin->value(), 75);
    QVERIFY(!form.isValid());
    QCOMPARE(validity.count(), 1);
    QCOMPARE(form.ui.label_5->styleSheet(), QString("color: rgb(200, 0, 0);"));
}

void tst_ScreenPowerTestSettingsPage1Private::loadingAnotherSectionWithTheSameDutyCycleTakesItsWindow()
{
    // 12 s on with 3 s off is 80 % in both groups: inside the external
    // load's window, outside the internal load's.
    store(ExternalLoad, "OnTime", 12);
    store(ExternalLoad, "OffTime", 3);
    store(Continuous, "OnTime", 12);
    store(Continuous, "OffTime", 3);
    Form form;
    QSignalSpy validity(&form, &Form::validityChanged);

    form.setTestType(MeasurementBoardController::SECTION(ExternalLoad));
    QCOMPARE(form.ui.dutyCycleSpin->value(), 80);
    QVERIFY(form.isValid());
    QCOMPARE(validity.count(), 0);

    // On and off time are the same in both groups, so the spin boxes do not change and send no
    // valueChanged. The form must judge the duty cycle again because of the new section alone;
    // otherwise it would stay valid here.
    form.setTestType(MeasurementBoardController::SECTION(Continuous));
    QCOMPARE(form.ui.dutyCycleSpin->value(), 80);
    QVERIFY(!form.isValid());
    QCOMPARE(validity.count(), 1);
    QCOMPARE(validity.last().first().toBool(), false);
    QCOMPARE(form.ui.dutyCycleSpin->styleSheet(), QString("color: rgb(200, 0, 0);"));

    form.setTestType(MeasurementBoardController::SECTION(ExternalLoad));
    QVERIFY(form.isValid());
    QCOMPARE(validity.count(), 2);
    QCOMPARE(validity.last().first().toBool(), true);
    // On recovery the style sheets are emptied entirely, so any other style set on these two
    // widgets would be lost too.
    QCOMPARE(form.ui.dutyCycleSpin->styleSheet(), QString());
    QCOMPARE(form.ui.label_5->styleSheet(), QString());
}

void tst_ScreenPowerTestSettingsPage1Private::storedHighDutyCycleCountsOnlyWhereTheInstrumentOffersIt_data()
{
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("onTime");
    QTest::addColumn<double>("load");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("valid");

    // A step of 40 s on, 10 s off at 5115 ohms with the option on.
    QTest::newRow("offered") << true << true << 40 << 5115.0 << 80 << true;
    // Without the option the step is the internal load's: 15 s at most, the
    // grid's maximum load, the 50 % window.
    QTest::newRow("not offered") << false << false << 15 << 5110.0 << 60 << false;
}

void tst_ScreenPowerTestSettingsPage1Private::storedHighDutyCycleCountsOnlyWhereTheInstrumentOffersIt()
{
    QFETCH(bool, offered);
    QFETCH(bool, checked);
    QFETCH(int, onTime);
    QFETCH(double, load);
    QFETCH(int, percent);
    QFETCH(bool, valid);
    // The same step is stored in both rows, with the box saved as checked, so the offer is the
    // only difference between them.
    QSettings().setValue(Key_HighDutyCycleEnable, offered);
    store(Continuous, "HighDutyCycle", true);
    store(Continuous, "OnTime", 40);
    store(Continuous, "OffTime", 10);
    store(Continuous, "StartLoad", 5115.0);

    Form form;
    form.show();
    form.setTestType(MeasurementBoardController::SECTION(Continuous));
    QCOMPARE(form.getHighDutyCycle(), checked);
    QCOMPARE(form.ui.highDutyCycleButton->isVisible(), offered);
    QCOMPARE(form.getOnTime(), onTime);
    // The default increment of 10 applies, so 5115 ohms can be reached only while the option lifts
    // the load off the grid's maximum.
    QCOMPARE(form.ui.onTimeSpin->maximum(), offered ? 60 : 15);
    QCOMPARE(form.getLoad(), load);
    QCOMPARE(form.ui.loadSpin->maximum(), offered ? 5115.0 : 5110.0);
    QCOMPARE(form.ui.dutyCycleSpin->value(), percent);
    QCOMPARE(form.isValid(), valid);
}

void tst_ScreenPowerTestSettingsPage1Private::clickingTheHighDutyCycleBoxSetsMaximaAndTimes()
{
    QSettings().setValue(Key_HighDutyCycleEnable, true);
    store(Continuous, "OnTime", 15);
    // 15 / 29 is 51 %, just outside the window. Starting invalid makes the effect of the click
    // visible as a change of validity.
    store(Continuous, "OffTime", 14);
    Form form;
    form.show();
    form.setTestType(MeasurementBoardController::SECTION(Continuous));
    QVERIFY(!form.isValid());
    QSignalSpy validity(&form, &Form::validityChanged);

    // The click resets both times to 10 s and 30 s, whatever they were, and the recovery is
    // reported only once although two fields change.
    form.ui.highDutyCycleButton->click();
    QVERIFY(form.getHighDutyCycle());
    QCOMPARE(form.ui.onTimeSpin->maximum(), 60);
    QCOMPARE(form.ui.loadSpin->maximum(), 5115.0);
    QCOMPARE(form.getOnTime(), 10);
    QCOMPARE(form.getOffTime(), 30);
    QCOMPARE(form.ui.dutyCycleSpin->value(), 25);
    QVERIFY(form.isValid());
    QCOMPARE(validity.count(), 1);

    // These three values are out of reach or out of the window without the box: a load above 5110,
    // more than 15 s on, and 60 / 75 = 80 %.
    form.ui.loadSpin->setValue(5115.0);
    form.ui.onTimeSpin->setValue(60);
    form.ui.offTimeSpin->setValue(15);
    QCOMPARE(form.ui.dutyCycleSpin->value(), 80);
    QVERIFY(form.isValid());

    // Cleared: the internal load's limits, and 10 s / 30 s again.
    form.ui.highDutyCycleButton->click();
    QVERIFY(!form.getHighDutyCycle());
    QCOMPARE(form.ui.onTimeSpin->maximum(), 15);
    QCOMPARE(form.getOnTime(), 10);
    QCOMPARE(form.getOffTime(), 30);
    QCOMPARE(form.ui.dutyCycleSpin->value(), 25);
    // Lowering the maximum pulls the 5115 set above down to the grid. The load is only clamped,
    // not reset as the times are.
    QCOMPARE(form.getLoad(), 5110.0);
    QVERIFY(form.isValid());

    // With the box clear 60 s / 15 s cannot be set: the on time stops at 15.
    form.ui.onTimeSpin->setValue(60);
    form.ui.offTimeSpin->setValue(15);
    QCOMPARE(form.getOnTime(), 15);
    QCOMPARE(form.ui.dutyCycleSpin->value(), 50);
    QVERIFY(form.isValid());

    // Checking the box from the program changes no limit.
    form.ui.highDutyCycleButton->setChecked(true);
    // setChecked() emits toggled but not clicked, and the limits follow the click. Code that
    // checks the box itself has to apply the maxima separately.
    QCOMPARE(form.ui.onTimeSpin->maximum(), 15);
}

// The codes are sums: 2 for monopolar, 1 for coag and 4 for the external load. Monopolar coag is 2
// + 1 = 3 inside and 7 outside.
void tst_ScreenPowerTestSettingsPage1Private::storedTestCodeSetsTheButtonsAndTheButtonsGiveTheSectionsCode_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("mono");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("internalCode");
    QTest::addColumn<int>("externalCode");

    QTest::newRow("0 bipolar cut") << 0 << false << true << 0 << 4;
    QTest::newRow("1 bipolar coag") << 1 << false << false << 1 << 5;
    QTest::newRow("2 monopolar cut") << 2 << true << true << 2 << 6;
    QTest::newRow("3 monopolar coag") << 3 << true << false << 3 << 7;
    // The 4 in a stored code does not survive in an internal section: the buttons take bipolar
    // coag from the 5, and the section turns that into 1.
    QTest::newRow("5 external bipolar coag") << 5 << false << false << 1 << 5;
    QTest::newRow("6 external monopolar cut") << 6 << true << true << 2 << 6;
    QTest::newRow("7 external monopolar coag") << 7 << true << false << 3 << 7;
    // No power test code: bipolar, and coag outside the catalogue.
    QTest::newRow("99") << 99 << false << false << 1 << 5;
    QTest::newRow("-1") << -1 << false << false << 1 << 5;
}

void tst_ScreenPowerTestSettingsPage1Private::storedTestCodeSetsTheButtonsAndTheButtonsGiveTheSectionsCode()
{
    QFETCH(int, stored);
    QFETCH(bool, mono);
    QFETCH(bool, cut);
    QFETCH(int, internalCode);
    QFETCH(int, externalCode);
    const int sections[] = { Graph, Continuous, ExternalLoad };
    // Each section gets a new form, so the buttons come from its stored code and not from the
    // section before.
    for (int section : sections) {
        store(section, "TestCode", stored);
        Form form;
        form.setTestType(MeasurementBoardController::SECTION(section));
        QCOMPARE(form.ui.monoPolarButton->isChecked(), mono);
        QCOMPARE(form.ui.biPolarButton->isChecked(), !mono);
        QCOMPARE(form.ui.cutButton->isChecked(), cut);
        QCOMPARE(form.ui.coagButton->isChecked(), !cut);
        QCOMPARE(int(form.getTestCodeFromRadioButtons()), section == ExternalLoad ? externalCode : internalCode);
    }
}

// The two pairs must exclude independently. If all four buttons shared one group, clicking bipolar
// would also clear cut, and the code would not be 0.
void tst_ScreenPowerTestSettingsPage1Private::clickingAButtonMovesTheChoiceOfItsPair()
{
    Form form;
    form.show();
    form.setTestType(MeasurementBoardController::SECTION(Continuous));
    QCOMPARE(int(form.getTestCodeFromRadioButtons()), 2);

    form.ui.biPolarButton->click();
    QVERIFY(form.ui.biPolarButton->isChecked());
    QVERIFY(!form.ui.monoPolarButton->isChecked());
    QCOMPARE(int(form.getTestCodeFromRadioButtons()), 0);

    form.ui.coagButton->click();
    QVERIFY(form.ui.coagButton->isChecked());
    QVERIFY(!form.ui.cutButton->isChecked());
    QCOMPARE(int(form.getTestCodeFromRadioButtons()), 1);

    form.ui.monoPolarButton->click();
    // Both pairs are switched back before checking, which shows that each button can be chosen
    // again after losing its place.
    form.ui.cutButton->click();
    QVERIFY(!form.ui.biPolarButton->isChecked());
    QVERIFY(!form.ui.coagButton->isChecked());
    QCOMPARE(int(form.getTestCodeFromRadioButtons()), 2);
}

void tst_ScreenPowerTestSettingsPage1Private::limitRowsFollowTheSectionAndTheUnit()
{
    store(Continuous, "UpperLimit", 7000);
    Form form;
    form.show();
    // The unit goes in before the section is loaded, because the stored limit is fitted to the
    // unit's range: 7000 fits in milliamps.
    form.setMeasurementSuffix("mA", MAXIMUM_MEASUREMENT_MILLIAMPS);
    form.setTestType(MeasurementBoardController::SECTION(Continuous));
    QCOMPARE(form.getUpperLimit(), 7000);
    QCOMPARE(form.ui.upperLimitSpin->suffix(), QString("mA"));
    QCOMPARE(form.ui.lowerLimitSpin->maximum(), 8000);
    // Turning the widgets off hides the power row along with the limits.
    form.showAutoModeWidgets(false);
    QVERIFY(!form.ui.powerSpin->isVisible());
    QVERIFY(!form.ui.upperLimitSpin->isVisible());

    form.showAutoModeWidgets(true);
    QVERIFY(form.ui.powerSpin->isVisible());
    QVERIFY(form.ui.power_label->isVisible());
    QVERIFY(form.ui.lowerLimitSpin->isVisible());
    QVERIFY(form.ui.upperLImitLabel->isVisible());

    // A graph step has no limit rows, whatever is asked.
    form.setTestType(MeasurementBoardController::SECTION(Graph));
    form.showAutoModeWidgets(true);
    // The power row still follows the request in a graph step; only the limits are withheld.
    QVERIFY(form.ui.powerSpin->isVisible());
    QVERIFY(!form.ui.lowerLimitSpin->isVisible());
    QVERIFY(!form.ui.upperLimitSpin->isVisible());

    form.setMeasurementSuffix("W", MAXIMUM_MEASUREMENT_WATTS);
    form.setTestType(MeasurementBoardController::SECTION(Continuous));
    // The test has not stored another limit since the 7000, yet in watts the same entry is loaded
    // as 500.
    QCOMPARE(form.getUpperLimit(), 500);
    QCOMPARE(form.ui.upperLimitSpin->suffix(), QString("W"));
    // Loading a section does not bring the limit rows back, even though they were last asked for
    // with true. showAutoModeWidgets must be called again after setTestType.
    QVERIFY(!form.ui.upperLimitSpin->isVisible());
}

// Supplies main() with the application object that widgets need. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_ScreenPowerTestSettingsPage1Private)
#include "tst_screenpowertestsettingspage1private.moc"
