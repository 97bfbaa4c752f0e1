// HF leakage, REM and user tests: the manual, sequence-run and read-only
// settings pages, the running screens with readings and their message
// panels.
#include "EntrySupport.h"
#include "GalleryData.h"
#include "RunningShot.h"

#include "LimitBarWidget.h"
#include "ScreenAutoModeHFLeakageTestRunning.h"
#include "ScreenAutoModeHFLeakageTestSettingsPage1.h"
#include "ScreenAutoModeHFLeakageTestSettingsPage2.h"
#include "ScreenAutoModeRunRemTest.h"
#include "ScreenAutoModeRunUserTest.h"
#include "ScreenAutoRemTestSettings.h"
#include "ScreenHFLeakageTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage1.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenRunRemTest.h"
#include "ScreenUserTestEdit.h"
#include "ScreenViewDataHFLeakageTestResult.h"
#include "ScreenViewDataHFLeakageTestSettingsPage1.h"
#include "ScreenViewDataHFLeakageTestSettingsPage2.h"
#include "ScreenViewDataRemTestResult.h"
#include "ScreenViewDataRemTestSettings.h"
#include "ScreenViewDataUserTest.h"
#include "ScreenViewDataUserTestSettings.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

namespace {

// The area is given to each entry of its group: hf() fills in this one, while the REM and user
// test entries name theirs in the table.
const QString HfArea = QStringLiteral("HF leakage test");
const QString RemArea = QStringLiteral("REM test");
const QString UserArea = QStringLiteral("User test");

using Mcu = SimulatedMeasurementMicrocontroller;

// An HF leakage test as the settings pages, the sequence runner or the
// stored-sequence viewer leave it: code 1111 (8) at 200 ohms and 120 W,
// limit 150 mA, a duty cycle of a third, and an on time that outlasts the picture, so that
// no off period blanks the verdict.
void storeHfTest(int testTime = 10)
{
    // Callers write these values before they build the screen, so the screen finds them whether it
    // reads them while it is built or later.
    Settings s;
    s.setValue(Key_CurrentHFTest_TestCode, 8);
    s.setValue(Key_CurrentHFTest_TestLoad, 200);
    // The simulated current is judged against this: hfRunning()'s default of 120 lies within 150,
    // and the 180 of the failing reading lies above it.
    s.setValue(Key_CurrentHFTest_TestLimit, 150);
    // The only value here that differs between pictures: hfRunning() passes 1 for Run::Complete,
    // so that the test can run out while the shot waits.
    s.setValue(Key_CurrentHFTest_TestTime, testTime);
    // On 10 and off 20 make a period of 30, of which 10 / 30 is the duty cycle of a third.
    s.setValue(Key_CurrentHFTest_OnTime, 10);
    s.setValue(Key_CurrentHFTest_OffTime, 20);
    s.setValue(Key_CurrentHFTest_StartDelay, 0);
    s.setValue(Key_CurrentHFTest_Power, 120);
}

// What the manual settings pages are driven to.
enum class Page { First, Second, Details, StartQuestion, HardwareFailure };

// Brings the settings pages to the state asked for. Page::First adds no step, each other value
// first moves on to Page2, and the last three then press one more soft key there. The steps are
// only queued here; they run inside shot.exec(), which takes the picture after them.
template<class Page1, class Page2>
void hfPages(Shot &shot, Page page)
{
    storeHfTest();
    // StartQuestion and HardwareFailure press the same keys, so this status is all that sets their
    // two pictures apart. It has to be in place before the script presses F4.
    if (page == Page::HardwareFailure)
        shot.rig().mcu->setHardwareStatus('D');
    Page1 page1(Canvas::instance());
    page1.setAutoModeEnabled(false);
    ScreenDriver &driver = shot.driver();
    // The wait keeps the order of the keys: F3 or F4 must go to Page2, not to the first page while
    // it is still on top.
    if (page != Page::First)
        driver.green().waitForTop<Page2>();
    // No wait of its own is needed: shot.exec() adds two waits for a settled screen behind the
    // last step.
    if (page == Page::Details)
        driver.softKey(ScreenBase::F3);
    // Waiting for a settled screen would not be enough, as the screen also counts as settled
    // before the panel starts to slide. messageShown() holds only once the panel's bottom edge is
    // on the screen's last row and its label has text.
    if (page == Page::StartQuestion || page == Page::HardwareFailure)
        driver.softKey(ScreenBase::F4).waitFor(QStringLiteral("the message"), &Shot::messageShown);
    // Returns once page1 has ended. The shot closes whatever lies above it first, so page1 can be
    // a local here.
    shot.exec(page1);
}

// What a running screen is driven to.
// A running screen of any test: T is built after the settings are stored,
// the test clock is held so the elapsed time stays at nought, and the screen
// is shown once the first readings are in (rms, and peak when asked). For
// "Test Complete" the clock is let go then, and a test time of a second runs
// out.
template<class T, class... Args>
void running(Shot &shot, Run run, bool peak, Args... args)
{
    ScreenRig &rig = shot.rig();
    // Only the link failure picture changes the timeouts, and it does so before the screen exists,
    // so they already hold for the screen's first exchange.
    if (run == Run::LinkFailure)
        rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    // Built before the screen, so that a reading which arrives as soon as the screen starts is
    // counted too.
    ReadingCount readings(rig.controller);
    T screen(args..., Canvas::instance());
    // Declared after the screen it points to, so it is destroyed first.
    TestClockHold clock(&screen);
    ScreenDriver &driver = shot.driver();
    // The condition refers to locals of this function, which is sound because the script runs
    // within shot.exec() below. With peak set, one rms reading and no peak reading still waits;
    // without it, the rms reading is enough.
    driver.waitFor(QStringLiteral("the first readings"),
                   [&] { return readings.rms.count() > 0 && (!peak || readings.peak.count() > 0); });
    // Queued behind the wait for readings, so the steps for this run start from a screen that
    // already has a value. The clock goes along because Run::Complete has to let it go.
    driveRunning(shot, clock, run);
    shot.exec(screen);
}

// Runs an HF screen against the simulated instrument at a chosen current. The current and the
// limit of 150 from storeHfTest() together decide the verdict, so a change to either can turn a
// passing picture into a failing one.
template<class T>
void hfRunning(Shot &shot, Run run, float current = 120.f)
{
    storeHfTest(run == Run::Complete ? 1 : 10);
    // Set before the screen is built, so the first reading, which the script waits for, already
    // carries this current.
    shot.rig().mcu->setRms(current, 0.f, 0.f);
    running<T>(shot, run, false);
}

// REM: the stored resistance the bar opens at and the acceptance window.
void storeRem()
{
    // The opening value of 125 lies inside the window of 100 to 400. remSettings() hands the same
    // two limits to its screens, so change them in both places.
    Settings s;
    s.setValue(QStringLiteral("REM/CurrentResistanceValue"), 125.0f);
    s.setValue(QStringLiteral("REM/LowerLimit"), 100.0f);
    s.setValue(QStringLiteral("REM/UpperLimit"), 400.0f);
}

// limitKeys is the number of F4 presses: 0 leaves the screen as it opens, 1 goes to the upper
// limit and 2 to the lower.
void rem(Shot &shot, int limitKeys)
{
    storeRem();
    ScreenRunRemTest screen(Canvas::instance());
    for (int i = 0; i < limitKeys; ++i)
        shot.driver().softKey(ScreenBase::F4);
    shot.exec(screen);
}

// A sequence-run REM step with the upward alarm point captured at 250 ohms.
void autoRem(Shot &shot, bool captured)
{
    storeRem();
    ScreenAutoModeRunRemTest screen(Canvas::instance());
    // The order matters: F2 comes first, then the bar moves from the stored 125 to 250, and only
    // then does F3 capture, so the captured point differs from the opening value. The bar is
    // looked up when the step runs, not when it is queued.
    if (captured)
        shot.driver()
            .softKey(ScreenBase::F2)
            .check([&] { screen.findChild<LimitBarWidget *>(QStringLiteral("barWidget"))->setValue(250.0f); })
            .softKey(ScreenBase::F3);
    shot.exec(screen);
}

// Serves any screen that takes a parent and has both limit setters, which lets the editing and the
// read-only page share one picture routine.
template<class S>
void remSettings(Shot &shot)
{
    storeRem();
    S screen(Canvas::instance());
    screen.setUpLimit(400);
    screen.setDownLimit(100);
    shot.exec(screen);
}

// Shared by the editor, the sequence run and the read-only page, so that their pictures show the
// same test.
const QString UserTestName = QStringLiteral("Check the footswitch cable");

void userTestEdit(Shot &shot)
{
    ScreenUserTestEdit screen(Canvas::instance());
    screen.setTestName(UserTestName);
    screen.setTestUnit(QStringLiteral("mOhm"));
    shot.exec(screen);
}

// A sequence-run user test, as the runner sets up a step with or without a
// unit.
void autoUserTest(Shot &shot, bool withUnit)
{
    ScreenAutoModeRunUserTest screen(Canvas::instance());
    screen.hideUnitLabel();
    screen.setTestName(withUnit ? UserTestName : QStringLiteral("Visual inspection"));
    // One flag decides the name, the results box, the unit and the value together, so the two
    // pictures cannot mix the parts of a test with a unit and one without.
    screen.showResultsBox(withUnit, withUnit);
    if (!withUnit)
        screen.hideUnitEdit();
    screen.setTestUnit(withUnit ? QStringLiteral("mOhm") : QString());
    screen.disableInput();
    screen.setTestResult(withUnit ? 12.5 : 0.0);
    shot.exec(screen);
}

// Everything shown is handed over through setters; unlike the HF and REM pictures, no settings are
// stored first.
void viewUserTestSettings(Shot &shot)
{
    ScreenViewDataUserTestSettings screen(Canvas::instance());
    screen.setTestName(UserTestName);
    screen.setTestUnit(QStringLiteral("mOhm"));
    shot.exec(screen);
}

// A stored result's view, filled as the data review fills it.
template<class View, class Element, quint8 id>
void storedResult(Shot &shot)
{
    const QVector<Zk::VqrTestResultElement *> elements = GalleryData::storedElements(id);
    // On failure this records the error and returns from the function, so first() is not reached
    // with an empty list and no picture is taken. Two elements fail as well as none.
    QVERIFY2(elements.size() == 1, "the stored result has no element of the kind");
    View view(Canvas::instance());
    // Element and id must name the same kind of result: the cast gives null for an element of
    // another class.
    view.setResults(dynamic_cast<const Element *>(elements.first()));
    shot.exec(view);
}

using HfPage1 = ScreenHFLeakageTestSettingsPage1;
using HfPage2 = ScreenHFLeakageTestSettingsPage2;
using AutoHfPage1 = ScreenAutoModeHFLeakageTestSettingsPage1;
using AutoHfPage2 = ScreenAutoModeHFLeakageTestSettingsPage2;
using ViewHfPage1 = ScreenViewDataHFLeakageTestSettingsPage1;
using ViewHfPage2 = ScreenViewDataHFLeakageTestSettingsPage2;
using HfRunning = ScreenHFLeakageTestRunning;
using AutoHfRunning = ScreenAutoModeHFLeakageTestRunning;

// Shortens the HF rows of the table. Name and caption are read as Latin-1, so other characters
// would come out wrong.
GalleryEntry hf(const char *name, const char *caption, std::function<void(Shot &)> render)
{
    return { QLatin1String(name), HfArea, QLatin1String(caption), std::move(render) };
}

} // namespace

// Lists the pictures without drawing any: a render function runs only when it is called with a
// shot. This matters because the process that starts one child per language also builds the list,
// for the index and the count. Each name becomes a file name, so it must be unique across all the
// entry lists.
GalleryEntries testEntries()
{
    // The lambdas capture nothing, so the entries can outlive this call. Functions that already
    // take just a Shot, such as a storedResult with its template arguments filled in, are entered
    // directly.
    return {
        hf("hf-settings-page1", "Settings page 1", [](Shot &shot) { hfPages<HfPage1, HfPage2>(shot, Page::First); }),
        hf("hf-settings-page2", "Settings page 2", [](Shot &shot) { hfPages<HfPage1, HfPage2>(shot, Page::Second); }),
        hf("hf-settings-page2-details", "Settings page 2 with the details (F3)",
           [](Shot &shot) { hfPages<HfPage1, HfPage2>(shot, Page::Details); }),
        hf("hf-settings-start-question", "Settings page 2: RUN asks \"Start Test?\"",
           [](Shot &shot) { hfPages<HfPage1, HfPage2>(shot, Page::StartQuestion); }),
        hf("hf-settings-hardware-failure", "Settings page 2: RUN finds a hardware failure",
           [](Shot &shot) { hfPages<HfPage1, HfPage2>(shot, Page::HardwareFailure); }),
        hf("hf-running-readings", "Running, a reading within the limit",
           [](Shot &shot) { hfRunning<HfRunning>(shot, Run::Readings); }),
        hf("hf-running-readings-fail", "Running, a reading above the limit",
           [](Shot &shot) { hfRunning<HfRunning>(shot, Run::Readings, 180.f); }),
        hf("hf-running-held", "Running, held (F2)", [](Shot &shot) { hfRunning<HfRunning>(shot, Run::Held); }),
        hf("hf-running-complete", "Running: Test Complete",
           [](Shot &shot) { hfRunning<HfRunning>(shot, Run::Complete); }),
        hf("hf-running-stopped", "Running: stopped with the red key",
           [](Shot &shot) { hfRunning<HfRunning>(shot, Run::Stopped); }),
        hf("hf-running-excess-current", "Running: Excess Current",
           [](Shot &shot) { hfRunning<HfRunning>(shot, Run::ExcessCurrent, 320.f); }),
        hf("hf-running-link-failure", "Running: Communication Failure",
           [](Shot &shot) { hfRunning<HfRunning>(shot, Run::LinkFailure); }),
        hf("hf-diagram-viewer", "Circuit diagram viewer over the running test (F3)",
           [](Shot &shot) { hfRunning<HfRunning>(shot, Run::Diagram); }),
        hf("auto-hf-settings-page1", "Sequence run: settings page 1",
           [](Shot &shot) { hfPages<AutoHfPage1, HfPage2>(shot, Page::First); }),
        hf("auto-hf-settings-page2", "Sequence run: settings page 2",
           [](Shot &shot) { hfPages<AutoHfPage1, HfPage2>(shot, Page::Second); }),
        hf("auto-hf-settings-start-question", "Sequence run: \"Start Test?\"",
           [](Shot &shot) { hfPages<AutoHfPage1, HfPage2>(shot, Page::StartQuestion); }),
        hf("auto-hf-running-readings", "Sequence run: running with a reading",
           [](Shot &shot) { hfRunning<AutoHfRunning>(shot, Run::Readings); }),
        hf("auto-hf-running-complete", "Sequence run: Test Complete",
           [](Shot &shot) { hfRunning<AutoHfRunning>(shot, Run::Complete); }),
        hf("view-hf-settings-page1", "Read-only: settings page 1",
           [](Shot &shot) { hfPages<ViewHfPage1, HfPage2>(shot, Page::First); }),
        hf("view-hf-settings-page2", "Read-only: settings page 2",
           [](Shot &shot) { hfPages<ViewHfPage1, HfPage2>(shot, Page::Second); }),
        hf("result-hf", "Stored result",
           storedResult<ScreenViewDataHFLeakageTestResult, Zk::VqrTestResultElementHfTest, VqrIdHfLeakageTest>),

        { QStringLiteral("rem"), RemArea, QStringLiteral("REM test at the stored resistance"),
          [](Shot &shot) { rem(shot, 0); } },
        { QStringLiteral("rem-upper-limit"), RemArea, QStringLiteral("REM test: setting the upper limit (F4)"),
          [](Shot &shot) { rem(shot, 1); } },
        { QStringLiteral("rem-lower-limit"), RemArea, QStringLiteral("REM test: setting the lower limit (F4 twice)"),
          [](Shot &shot) { rem(shot, 2); } },
        { QStringLiteral("auto-rem"), RemArea, QStringLiteral("Sequence run: REM test"),
          [](Shot &shot) { autoRem(shot, false); } },
        { QStringLiteral("auto-rem-captured"), RemArea,
          QStringLiteral("Sequence run: REM test with the upward alarm point captured"),
          [](Shot &shot) { autoRem(shot, true); } },
        { QStringLiteral("auto-rem-settings"), RemArea, QStringLiteral("Sequence editing: REM limits"),
          remSettings<ScreenAutoRemTestSettings> },
        { QStringLiteral("view-rem-settings"), RemArea, QStringLiteral("Read-only: REM limits"),
          remSettings<ScreenViewDataRemTestSettings> },
        { QStringLiteral("result-rem"), RemArea, QStringLiteral("Stored result"),
          storedResult<ScreenViewDataRemTestResult, Zk::VqrTestResultElementESAREMTest, VqrIdRemTest> },

        { QStringLiteral("user-test-edit"), UserArea, QStringLiteral("User test editor"), userTestEdit },
        { QStringLiteral("auto-user-test"), UserArea, QStringLiteral("Sequence run: user test with a value"),
          [](Shot &shot) { autoUserTest(shot, true); } },
        { QStringLiteral("auto-user-test-pass-fail"), UserArea,
          QStringLiteral("Sequence run: user test without a unit (pass or fail)"),
          [](Shot &shot) { autoUserTest(shot, false); } },
        { QStringLiteral("view-user-test-settings"), UserArea, QStringLiteral("Read-only: user test"),
          viewUserTestSettings },
        { QStringLiteral("result-user-test"), UserArea, QStringLiteral("Stored result"),
          storedResult<ScreenViewDataUserTest, Zk::VqrTestResultElementUserTest, VqrIdUserTest> },
    };
}
