// Power tests: the type menu, the manual, sequence-run, sequence-editing and
// read-only settings pages, the continuous and graph running screens with
// readings and their message panels, the graph plot and its table, the
// reference graphs and the stored results of every kind.
#include "EntrySupport.h"
#include "GalleryData.h"
#include "GraphLoadSweep.h"
#include "RunningShot.h"

#include "ScreenAutoModeContPowerTestRunning.h"
#include "ScreenAutoModeGraphPowerTestRunning.h"
#include "ScreenAutoModePowerTestSettingsPage1.h"
#include "ScreenContPowerTestRunning.h"
#include "ScreenGraphPowerTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenPowerTestMenu.h"
#include "ScreenPowerTestSettingsPage1.h"
#include "ScreenSelectRefGraph.h"
#include "ScreenTestSequenceEditRefGraph.h"
#include "ScreenViewDataContPowerTestResult.h"
#include "ScreenViewDataGraphPowerTestResult.h"
#include "ScreenViewDataPowerTestSettingsPage1.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableWidget>

#include <cmath>
#include <memory>
#include <type_traits>

namespace {

// The index starts a new table where the area changes, so these two texts are what parts the live
// screens from the stored results.
const QString Area = QStringLiteral("Power test");
const QString ResultArea = QStringLiteral("Stored power test results");

using Mcu = SimulatedMeasurementMicrocontroller;
using Section = MeasurementBoardController::SECTION;
using Unit = TestSequenceManager::UNIT_OF_LIMITS;
constexpr Section Cont = MeasurementBoardController::ContinuousPowerTest;
constexpr Section Graph = MeasurementBoardController::GraphPowerTest;
constexpr Section Ext = MeasurementBoardController::ExternalLoadPowerTest;
constexpr Unit Watts = TestSequenceManager::LIMITS_WATTS;
constexpr Unit Milliamps = TestSequenceManager::LIMITS_MILLIAMPS;

// The settings group that holds the values of one kind of test. Any section other than graph and
// external load falls to the continuous group, so a new kind needs its own case here, or it would
// overwrite the continuous test's values.
QString groupOf(Section section)
{
    switch (section) {
    case Graph:
        return QLatin1String(Group_CurrentGraphPowerTest);
    case Ext:
        return QLatin1String(Group_CurrentExtPowerTest);
    default:
        return QLatin1String(Group_CurrentContPowerTest);
    }
}

// Shared by storePowerTest, which saves them for the screen, and reportPoints, which steps through
// the same sweep. Change them here only; a number altered in one of the two places would part the
// reported loads from those the screen expects.
constexpr int EndLoad = 2000;
constexpr int TestPoints = 20;
constexpr int LoadIncrement = 10;

// The graph test starts at the internal load like the continuous one; only the external-load test
// differs. contRunning holds the readings at this same value, so that the stored load and the
// measured one agree.
double startLoad(Section section)
{
    return section == Ext ? GalleryData::ExternalLoad : GalleryData::InternalLoad;
}

// A power test as the settings page saves it: code 2 (monopolar cut) at
// 200 ohms (12.75 with the external load), a duty cycle of a third, limits
// of 80 to 120 W (or 400 to 600 mA) and the ESU set to 120 W, a power of
// three digits; a graph sweeps 200 to 2000 ohms in twenty points, more than
// its table shows at once.
void storePowerTest(Section section, Unit unit, int testTime = 10)
{
    Settings s;
    const QString group = groupOf(section) + QLatin1Char('/');
    // The keys of these four do not depend on the section, so each call overwrites them for all
    // kinds of test. The values further down go under the section's group and leave those of the
    // other kinds alone.
    s.setValue(QLatin1String(Key_CurrentPowerTest_TestType), int(section));
    s.setValue(QLatin1String(Key_CurrentPowerTest_TestLimits), int(unit));
    s.setValue(QLatin1String(Key_ExternalLoadEnable), true);
    s.setValue(QLatin1String(Key_LoadIncrement), LoadIncrement);
    s.setValue(group + QStringLiteral("TestCode"), 2);
    s.setValue(group + QStringLiteral("StartLoad"), startLoad(section));
    s.setValue(group + QStringLiteral("EndLoad"), EndLoad);
    s.setValue(group + QStringLiteral("TestPoints"), TestPoints);
    // The limits are saved as bare numbers, and the unit saved above tells how to read them. The
    // two have to change together: 400 to 600 beside the unit for watts would be quite another
    // test.
    s.setValue(group + QStringLiteral("LowerLimit"), unit == Watts ? 80 : 400);
    s.setValue(group + QStringLiteral("UpperLimit"), unit == Watts ? 120 : 600);
    s.setValue(group + QStringLiteral("TestTime"), testTime);
    // The duty cycle is the on time over the whole period: 10 / (10 + 20), a third.
    s.setValue(group + QStringLiteral("OnTime"), 10);
    s.setValue(group + QStringLiteral("OffTime"), 20);
    s.setValue(group + QStringLiteral("StartDelay"), 0);
    s.setValue(group + QStringLiteral("Power"), 120);
}

// Writes the setting in both cases instead of relying on a default, because storePowerTest turns
// the external load on and an earlier picture may have left it so. It is written before the menu
// is built, so that the menu can read it.
void powerMenu(Shot &shot, bool externalLoad)
{
    Settings().setValue(QLatin1String(Key_ExternalLoadEnable), externalLoad);
    showPlain<ScreenPowerTestMenu>(shot);
}

// Who opens the settings page. Manual and Editing use the same page class and differ in the calls
// made on it; SequenceRun and ReadOnly have classes of their own derived from it.
enum class Variant { Manual, SequenceRun, Editing, ReadOnly };
// What the green key is to bring up on the page. With Nothing the key is not pressed and the page
// is pictured as it opens.
enum class Ask { Nothing, StartQuestion, HardwareFailure };

// Pictures a settings page in three stages: the test is stored and the board's status set, then
// the page is built and told its kind of test, and last the key press is scripted and the page
// run. A page built before storePowerTest could pick up the values of the previous picture.
void settingsPage(Shot &shot, Variant variant, Section section, Unit unit, Ask ask = Ask::Nothing)
{
    storePowerTest(section, unit);
    // The script below presses the same key and waits in the same way for both questions, for a
    // message of any kind. This status alone decides that the message is the hardware failure and
    // not "Start Test?".
    if (ask == Ask::HardwareFailure)
        shot.rig().mcu->setHardwareStatus('A');
    // Held by its base class, since the variant decides the class at run time while the calls
    // below are the same for all. The page lives until the function returns, which is after
    // shot.exec has finished with it.
    std::unique_ptr<ScreenPowerTestSettingsPage1> page;
    switch (variant) {
    case Variant::Manual:
    case Variant::Editing:
        page = std::make_unique<ScreenPowerTestSettingsPage1>(Canvas::instance());
        break;
    case Variant::SequenceRun:
        page = std::make_unique<ScreenAutoModePowerTestSettingsPage1>(Canvas::instance());
        break;
    // This page takes the unit when it is built and again in setTestType below; both get the same
    // value, so that its limits and its layout cannot disagree.
    case Variant::ReadOnly:
        page = std::make_unique<ScreenViewDataPowerTestSettingsPage1>(unit, Canvas::instance());
        break;
    }
    const bool editing = variant == Variant::Editing;
    // These calls, with the last argument of setTestType, are all that sets the step editor apart
    // from the manual page. The flags are set first, so that they are already in force when
    // setTestType runs.
    if (editing) {
        page->setAutoModeEnabled(true);
        page->setRefGraphShowEditEnabled(true, true);
    }
    page->setTestType(section, unit, editing);
    // Scripted before the page runs; the picture is taken once the message is up.
    if (ask != Ask::Nothing)
        shot.driver().green().waitFor(QStringLiteral("the message"), &Shot::messageShown);
    shot.exec(*page);
}

// Pictures a continuous or external-load test while it runs; T is the manual or the sequence-run
// screen. The test, the readings and the board's faults are prepared before the screen exists,
// because it may use them from its start. The script then waits for readings, and driveRunning
// adds the steps to the wanted state.
template<class T>
void contRunning(Shot &shot, Section section, Run run)
{
    // Held, the test clock shows nought; let go for "Test Complete", a test
    // time of a second runs out.
    storePowerTest(section, Watts, run == Run::Complete ? 1 : 10);
    ScreenRig &rig = shot.rig();
    // The screen shows the load the test sets; the readings are the ESU's
    // into it.
    GalleryData::holdReadings(rig, startLoad(section));
    // Only the timeouts change here, before the test starts. The board falls silent later, in
    // driveRunning, so that the failure meets a running test that already shows readings.
    if (run == Run::LinkFailure)
        rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    // Has to follow holdReadings, which would otherwise put the ordinary readings back.
    // driveRunning does nothing for this run but wait for the message, so these values are what
    // brings it up.
    if (run == Run::ExcessCurrent)
        rig.mcu->setRms(100.f, 9000.f, 50.f);
    // Made before the screen, so that no reading the screen sets off is missed. The script refers
    // to it while shot.exec runs, so it has to stay a local of this function.
    ReadingCount readings(rig.controller);
    T screen(Canvas::instance());
    // The manual external-load run is titled by the settings page that opens
    // it, after the screen has set its own title.
    if (std::is_same<T, ScreenContPowerTestRunning>::value && section == Ext)
        screen.setTitle(QCoreApplication::translate("ScreenPowerTestSettingsPage1", "EXTERNAL LOAD POWER TEST",
                                                    "Title of the running external-load test"));
    // Declared after the screen and so destroyed before it, which means the hold never outlives
    // the screen it points to.
    TestClockHold clock(&screen);
    ScreenDriver &driver = shot.driver();
    // RMS and peak values arrive in separate signals. Waiting for only one of them could give a
    // picture with half of its fields still empty, and a different half from render to render.
    driver.waitFor(QStringLiteral("the first readings"),
                   [&] { return readings.rms.count() > 0 && readings.peak.count() > 0; });
    // Comes after the wait above because script steps run in the order they are added: a stop, a
    // hold or a failure then strikes a screen that has its readings.
    driveRunning(shot, clock, run);
    shot.exec(screen);
}

// A graph sweep whose points the gallery reports itself, as the board
// would: the load it set, then the simulated ESU's readings there. The loads
// are those of the stored test, stepped by the controller's rule, so that
// the screen's next test load follows the plotted points. The board is kept
// from measuring by a start delay that outlasts the picture.
void reportPoints(MeasurementBoardController *controller, const SimulatedEsu &esu, int points)
{
    GraphLoadSweep sweep;
    sweep.begin(float(GalleryData::InternalLoad), float(EndLoad), TestPoints, LoadIncrement);
    double load = GalleryData::InternalLoad;
    for (int i = 0; i < points; ++i) {
        // The first point lies at the start load itself, so twelve points take eleven steps. Each
        // step starts from the load before it, which is why the points have to be worked out in
        // order and none can be skipped.
        if (i > 0)
            load = sweep.next(load, LoadIncrement);
        const SimulatedEsu::Reading reading = esu.reading(load, true);
        // Emitting a signal calls directly connected slots at once, so the screen learns the load
        // before the readings that belong to it. Changing the order would book the readings to the
        // previous load.
        emit controller->loadApplied(float(load));
        emit controller->rmsDataReceived(reading.rmsVolts, reading.rmsMilliamps, reading.powerWatts);
        emit controller->peakDataReceived(reading.peakPositiveVolts, reading.peakNegativeVolts, reading.crestFactor,
                                          reading.loadOhms);
    }
}

// The first three show a sweep in progress, after twelve of its twenty points; Complete reports
// all twenty.
enum class GraphView { Plot, Table, TableScrolled, Complete };

// Pictures a graph test from points that reportPoints supplies in a single script step, not from
// the board's own measuring. The table views then press a key and scroll, and Complete waits for
// the message.
template<class T>
void graphRunning(Shot &shot, Unit unit, GraphView view)
{
    storePowerTest(Graph, unit);
    // These two have to follow storePowerTest, which saves a start delay of 0; called the other
    // way round, the board would begin measuring and mix its own points with the reported ones.
    Settings().setValue(QLatin1String(Key_CurrentGraphPowerTest_OnTime), 60);
    Settings().setValue(QLatin1String(Key_CurrentGraphPowerTest_StartDelay), 59000);
    MeasurementBoardController *controller = shot.rig().controller;
    const SimulatedEsu &esu = shot.rig().mcu->esu();
    T screen(unit, Canvas::instance());
    TestClockHold clock(&screen);
    // Twelve leaves the sweep open, so that no message covers the plot or the table.
    const int points = view == GraphView::Complete ? TestPoints : 12;
    ScreenDriver &driver = shot.driver();
    // Runs as a script step, when the screen is up to receive the points; a direct call here would
    // come before shot.exec. The ESU is taken by reference, since it belongs to the simulated
    // board and outlives the script.
    driver.check([=, &esu] { reportPoints(controller, esu, points); });
    if (view == GraphView::Table || view == GraphView::TableScrolled) {
        // The table goes to its last row once its rows are laid out; the
        // wheel scrolls from there.
        QTableWidget *table = screen.template findChild<QTableWidget *>();
        // On failure the macro returns from this function, so the lambda below never gets a null
        // table.
        QVERIFY(table);
        // The maximum has to be above 0 because a table not yet laid out has both value and
        // maximum at 0, and comparing the two alone would pass too early.
        driver.softKey(ScreenBase::F4).waitFor(QStringLiteral("the table at its last row"), [table] {
            const QScrollBar *bar = table->verticalScrollBar();
            return table->isVisible() && bar->maximum() > 0 && bar->value() == bar->maximum();
        });
    }
    // A minus scrolls back up, where selectRefGraph uses a plus to go down. At 120 to a wheel
    // notch, 240 makes two notches, the two rows of the caption. Added after the wait, as the jump
    // to the last row would undo an earlier turn.
    if (view == GraphView::TableScrolled)
        driver.turn(-240);
    // The clock stays held here, unlike in contRunning: a graph test is completed by its last
    // point and not by its test time running out.
    if (view == GraphView::Complete)
        driver.waitFor(QStringLiteral("Test Complete"), &Shot::messageShown);
    shot.exec(screen);
}

// Both pictures start from the upper limit graph as the current one. The scrolled one then turns
// the wheel by ten single notches, each a script step of its own, as a user would.
void selectRefGraph(Shot &shot, bool scrolled)
{
    ScreenSelectRefGraph list(Canvas::instance());
    list.setCurrentGraphId(TestSequenceManager::UPPER_LIMIT_GRAPH);
    if (scrolled)
        for (int i = 0; i < 10; ++i)
            shot.driver().turn(120);
    shot.exec(list);
}

// The unit is fixed when the editor is built, while the right to edit is set afterwards and has to
// be in place before shot.exec. Nothing is scripted, so the picture shows the editor as it opens.
void editRefGraph(Shot &shot, Unit unit, bool editable)
{
    ScreenTestSequenceEditRefGraph editor(unit, Canvas::instance());
    editor.setisEditable(editable);
    shot.exec(editor);
}

// Serves the kinds of test stored as a single element. Any other count stops the picture before a
// view is built: with none there is nothing to show, and with several the first would be an
// arbitrary choice. The elements come from the opened result and are not deleted here.
void contResult(Shot &shot, quint8 id)
{
    const QVector<Zk::VqrTestResultElement *> elements = GalleryData::storedElements(id);
    QVERIFY2(elements.size() == 1, "the stored result has no element of the kind");
    ScreenViewDataContPowerTestResult view(Canvas::instance());
    view.setResults(elements.first());
    shot.exec(view);
}

// Serves the graph tests, which have one element per point. E has to be the class that belongs to
// the id, because dynamic_cast turns an element of another class into a null pointer. The typed
// list is needed because the view takes its points by their own class, and it keeps their stored
// order.
template<class E>
void graphResult(Shot &shot, quint8 id, Unit unit, bool table)
{
    QVector<E *> points;
    for (Zk::VqrTestResultElement *e : GalleryData::storedElements(id))
        points << dynamic_cast<E *>(e);
    QVERIFY2(!points.isEmpty(), "the stored result has no element of the kind");
    ScreenViewDataGraphPowerTestResult view(unit, Canvas::instance());
    view.setResults(points);
    // The view opens with the plot, and the key that shows the table on the running screen does so
    // here too.
    if (table)
        shot.driver().softKey(ScreenBase::F4);
    shot.exec(view);
}

// Fills the fields in the order GalleryEntry declares them. Name, area and caption are all
// strings, so swapping two of them would still compile. The texts are read as Latin-1, which plain
// ASCII literals satisfy.
GalleryEntry power(const char *name, const char *caption, std::function<void(Shot &)> render)
{
    return { QLatin1String(name), Area, QLatin1String(caption), std::move(render) };
}

// The same as power() under the other heading; kept apart so that an entry's area shows in the
// list by the function that makes it.
GalleryEntry result(const char *name, const char *caption, std::function<void(Shot &)> render)
{
    return { QLatin1String(name), ResultArea, QLatin1String(caption), std::move(render) };
}

using ContRunning = ScreenContPowerTestRunning;
using AutoContRunning = ScreenAutoModeContPowerTestRunning;
using GraphRunning = ScreenGraphPowerTestRunning;
using AutoGraphRunning = ScreenAutoModeGraphPowerTestRunning;

} // namespace

// Only builds the list; a screen is made when an entry's render is called. The lambdas capture
// nothing, so the list can be kept and copied freely. New entries go beside their own kind: a
// power() entry after the result() ones would open a second "Power test" table. Names have to
// differ, as each is a picture's file name.
GalleryEntries powerEntries()
{
    using V = Variant;
    return {
        power("power-menu", "Type of power test, without the external load",
              [](Shot &shot) { powerMenu(shot, false); }),
        power("power-menu-external-load", "Type of power test, with the external load",
              [](Shot &shot) { powerMenu(shot, true); }),
        power("power-settings-cont", "Settings: continuous, in watts",
              [](Shot &shot) { settingsPage(shot, V::Manual, Cont, Watts); }),
        power("power-settings-cont-current", "Settings: continuous, in milliamperes",
              [](Shot &shot) { settingsPage(shot, V::Manual, Cont, Milliamps); }),
        power("power-settings-graph", "Settings: graph",
              [](Shot &shot) { settingsPage(shot, V::Manual, Graph, Watts); }),
        power("power-settings-ext", "Settings: external load",
              [](Shot &shot) { settingsPage(shot, V::Manual, Ext, Watts); }),
        power("power-settings-start-question", "Settings: START asks \"Start Test?\"",
              [](Shot &shot) { settingsPage(shot, V::Manual, Cont, Watts, Ask::StartQuestion); }),
        power("power-settings-hardware-failure", "Settings: START finds a hardware failure",
              [](Shot &shot) { settingsPage(shot, V::Manual, Cont, Watts, Ask::HardwareFailure); }),
        power("auto-power-settings-cont", "Sequence run: settings, continuous",
              [](Shot &shot) { settingsPage(shot, V::SequenceRun, Cont, Watts); }),
        power("auto-power-settings-graph", "Sequence run: settings, graph",
              [](Shot &shot) { settingsPage(shot, V::SequenceRun, Graph, Watts); }),
        power("auto-power-settings-ext-current", "Sequence run: settings, external load in milliamperes",
              [](Shot &shot) { settingsPage(shot, V::SequenceRun, Ext, Milliamps); }),
        power("auto-power-settings-start-question", "Sequence run: \"Start Test?\"",
              [](Shot &shot) { settingsPage(shot, V::SequenceRun, Cont, Watts, Ask::StartQuestion); }),
        power("edit-power-settings-cont", "Sequence step editor: continuous",
              [](Shot &shot) { settingsPage(shot, V::Editing, Cont, Watts); }),
        power("edit-power-settings-graph", "Sequence step editor: graph, with the reference graphs",
              [](Shot &shot) { settingsPage(shot, V::Editing, Graph, Watts); }),
        power("view-power-settings-cont", "Read-only: settings, continuous",
              [](Shot &shot) { settingsPage(shot, V::ReadOnly, Cont, Watts); }),
        power("view-power-settings-graph-current", "Read-only: settings, graph in milliamperes",
              [](Shot &shot) { settingsPage(shot, V::ReadOnly, Graph, Milliamps); }),

        power("power-cont-running-readings", "Continuous: running with readings",
              [](Shot &shot) { contRunning<ContRunning>(shot, Cont, Run::Readings); }),
        power("power-cont-running-held", "Continuous: held (F2)",
              [](Shot &shot) { contRunning<ContRunning>(shot, Cont, Run::Held); }),
        power("power-cont-running-complete", "Continuous: Test Complete",
              [](Shot &shot) { contRunning<ContRunning>(shot, Cont, Run::Complete); }),
        power("power-cont-running-stopped", "Continuous: stopped with the red key",
              [](Shot &shot) { contRunning<ContRunning>(shot, Cont, Run::Stopped); }),
        power("power-cont-running-excess-current", "Continuous: Excess Current",
              [](Shot &shot) { contRunning<ContRunning>(shot, Cont, Run::ExcessCurrent); }),
        power("power-cont-running-link-failure", "Continuous: Communication Failure",
              [](Shot &shot) { contRunning<ContRunning>(shot, Cont, Run::LinkFailure); }),
        power("power-cont-diagram-viewer", "Continuous: circuit diagram over the running test (F3)",
              [](Shot &shot) { contRunning<ContRunning>(shot, Cont, Run::Diagram); }),
        power("power-ext-running-readings", "External load: running with readings",
              [](Shot &shot) { contRunning<ContRunning>(shot, Ext, Run::Readings); }),
        power("auto-power-cont-running-readings", "Sequence run: continuous, running with readings",
              [](Shot &shot) { contRunning<AutoContRunning>(shot, Cont, Run::Readings); }),
        power("auto-power-cont-running-complete", "Sequence run: continuous, Test Complete",
              [](Shot &shot) { contRunning<AutoContRunning>(shot, Cont, Run::Complete); }),

        power("power-graph-running-plot", "Graph: the plot after twelve points",
              [](Shot &shot) { graphRunning<GraphRunning>(shot, Watts, GraphView::Plot); }),
        power("power-graph-running-table", "Graph: the table (SHOW DATA) at its last row",
              [](Shot &shot) { graphRunning<GraphRunning>(shot, Watts, GraphView::Table); }),
        power("power-graph-running-table-scrolled", "Graph: the table scrolled up two rows",
              [](Shot &shot) { graphRunning<GraphRunning>(shot, Watts, GraphView::TableScrolled); }),
        power("power-graph-running-complete", "Graph: Test Complete after twenty points",
              [](Shot &shot) { graphRunning<GraphRunning>(shot, Watts, GraphView::Complete); }),
        power("power-graph-current-running-plot", "Graph in milliamperes: the plot",
              [](Shot &shot) { graphRunning<GraphRunning>(shot, Milliamps, GraphView::Plot); }),
        power("auto-power-graph-running-plot", "Sequence run: graph, the plot",
              [](Shot &shot) { graphRunning<AutoGraphRunning>(shot, Watts, GraphView::Plot); }),
        power("auto-power-graph-running-complete", "Sequence run: graph, Test Complete",
              [](Shot &shot) { graphRunning<AutoGraphRunning>(shot, Watts, GraphView::Complete); }),

        power("ref-graph-select", "Reference graph list", [](Shot &shot) { selectRefGraph(shot, false); }),
        power("ref-graph-select-scrolled", "Reference graph list scrolled down",
              [](Shot &shot) { selectRefGraph(shot, true); }),
        power("ref-graph-edit", "Reference graphs of a sequence step, editable",
              [](Shot &shot) { editRefGraph(shot, Watts, true); }),
        power("ref-graph-view-current", "Reference graphs of a sequence step in milliamperes, read-only",
              [](Shot &shot) { editRefGraph(shot, Milliamps, false); }),

        result("result-cont-power", "Continuous power", [](Shot &shot) { contResult(shot, VqrIdContPowerTest); }),
        result("result-ext-power", "External load power, failed",
               [](Shot &shot) { contResult(shot, VqrIdExtPowerTest); }),
        result("result-cont-power-p2p", "Continuous power with peak-to-peak voltage",
               [](Shot &shot) { contResult(shot, VqrIdContPowerTestP2P); }),
        result("result-ext-power-p2p", "External load power with peak-to-peak voltage",
               [](Shot &shot) { contResult(shot, VqrIdExtPowerTestP2P); }),
        result("result-cont-current", "Continuous current",
               [](Shot &shot) { contResult(shot, VqrIdContCurrentTestP2P); }),
        result("result-ext-current", "External load current, failed",
               [](Shot &shot) { contResult(shot, VqrIdExtCurrentTestP2P); }),
        result("result-graph-power", "Graph power: the plot",
               [](Shot &shot) {
                   // Class, id and unit describe one kind of element and have to be changed
                   // together.
                   graphResult<Zk::VqrTestResultElementGraphPowerTest>(shot, VqrIdGraphPowerTest, Watts, false);
               }),
        result("result-graph-power-table", "Graph power: the table",
               [](Shot &shot) {
                   graphResult<Zk::VqrTestResultElementGraphPowerTest>(shot, VqrIdGraphPowerTest, Watts, true);
               }),
        result("result-graph-power-p2p", "Graph power with peak-to-peak voltage: the plot",
               [](Shot &shot) {
                   graphResult<Zk::VqrTestResultElementGraphPowerTestP2P>(shot, VqrIdGraphPowerTestP2P, Watts, false);
               }),
        result("result-graph-current", "Graph current: the plot",
               [](Shot &shot) {
                   // Current elements are shown in milliamperes, so the unit changes along with
                   // the class and the id.
                   graphResult<Zk::VqrTestResultElementGraphCurrentTestP2P>(shot, VqrIdGraphCurrentTestP2P, Milliamps,
                                                                            false);
               }),
        result("result-graph-current-table", "Graph current: the table",
               [](Shot &shot) {
                   graphResult<Zk::VqrTestResultElementGraphCurrentTestP2P>(shot, VqrIdGraphCurrentTestP2P, Milliamps,
                                                                            true);
               }),
    };
}
