/*
 * Turns a stored sequence step into the settings keys the test screens read and builds the screen
 * for it. The step's id gives its family, and the family chooses the key writer, the board section
 * and the screen. writeKeys() and createRunScreen() both ask isRunnable() first, so an id that
 * does not match the object's real layout is refused before a field is read. Most values reach the
 * screen through QSettings, so the keys must be written before the screen is built; a user test's
 * texts go straight into its screen, and a graph step's limit curves travel through the sequence
 * store.
 */
#include "SequenceStepSettings.h"

#include "Backend.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementBoardController.h"
#include "ScreenAutoModeHFLeakageTestSettingsPage1.h"
#include "ScreenAutoModePowerTestSettingsPage1.h"
#include "ScreenAutoModeRunRemTest.h"
#include "ScreenAutoModeRunUserTest.h"
#include "SharedDefaults.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestSequenceElements.h"

#include <QSettings>

namespace {

// The concrete layout of a step, or null when the object is not of the
// layout its id names (an id changed in memory must not be read as another
// layout's fields).
template<class Layout>
const Layout *layoutOf(const Zk::VqrTestSequenceElement &element)
{
    return dynamic_cast<const Layout *>(&element);
}

void writeHfLeakage(const Zk::VqrTestSequenceElementESAHfTest &step, QSettings &settings)
{
    settings.setValue(QLatin1String(Key_CurrentHFTest_TestTime), int(step.testTime));
    settings.setValue(QLatin1String(Key_CurrentHFTest_OnTime), int(step.onTime));
    settings.setValue(QLatin1String(Key_CurrentHFTest_OffTime), int(step.offTime));
    settings.setValue(QLatin1String(Key_CurrentHFTest_StartDelay), int(step.startDelay));
    settings.setValue(QLatin1String(Key_CurrentHFTest_Power), int(step.power));
    // The step holds an index, while the screens expect the full test code, so the offset of 7 is
    // added here: index 1 is written as 8. The read-back hands the full code to setTestCode(),
    // which must take the same offset off again.
    settings.setValue(QLatin1String(Key_CurrentHFTest_TestCode),
                      int(step.testCodeIndex) + Zk::VqrTestSequenceElementESAHfTest::TestCodeIndexOffset);
    settings.setValue(QLatin1String(Key_CurrentHFTest_TestLoad), int(step.testLoad));
    settings.setValue(QLatin1String(Key_CurrentHFTest_TestLimit), int(step.testLimit));
}

void writeContinuous(const Zk::VqrTestSequenceElementESAContTest &step, int section, QSettings &settings)
{
    // The step has no test code of its own; it is worked out from the two flag bytes and the
    // section. The read-back goes the other way and splits the code into the flags again, so both
    // directions must agree.
    const int code = SequenceStepSettings::powerTestCode(step.cutCoag, step.monoBipolar, section);
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_TestCode), code);
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_StartLoad), int(step.startLoad));
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_StartDelay), int(step.startDelay));
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_TestTime), int(step.testTime));
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_OnTime), int(step.onTime));
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_OffTime), int(step.offTime));
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_Power), int(step.power));
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_LowerLimit), int(step.lowerLimit));
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_UpperLimit), int(step.upperLimit));
    // Derived from the two times and not stored in the step, so it has to be written again
    // whenever they change. The read-back leaves it out.
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_HighDutyCycle),
                      SequenceStepSettings::highDutyCycle(step.onTime, step.offTime));
}

void writeGraph(const Zk::VqrTestSequenceElementESAGraphTest &step, int section, QSettings &settings,
                TestSequenceManager *sequences)
{
    // The limit curves first: the page and the running screen judge against
    // the store's current graphs.
    sequences->setCurrentRefGraphs(&step);
    // A graph step has an end load and a number of points where the other power steps have a test
    // time and two limits; its limits are the curves loaded above.
    const int code = SequenceStepSettings::powerTestCode(step.cutCoag, step.monoBipolar, section);
    settings.setValue(QLatin1String(Key_CurrentGraphPowerTest_TestCode), code);
    settings.setValue(QLatin1String(Key_CurrentGraphPowerTest_StartLoad), int(step.startLoad));
    settings.setValue(QLatin1String(Key_CurrentGraphPowerTest_StartDelay), int(step.startDelay));
    settings.setValue(QLatin1String(Key_CurrentGraphPowerTest_OnTime), int(step.onTime));
    settings.setValue(QLatin1String(Key_CurrentGraphPowerTest_OffTime), int(step.offTime));
    settings.setValue(QLatin1String(Key_CurrentGraphPowerTest_Power), int(step.power));
    settings.setValue(QLatin1String(Key_CurrentGraphPowerTest_EndLoad), int(step.endLoad));
    settings.setValue(QLatin1String(Key_CurrentGraphPowerTest_TestPoints), int(step.testPoints));
}

void writeExternalLoad(const Zk::VqrTestSequenceElementESAExtTest &step, int section, QSettings &settings)
{
    // The section matters here: the external load has codes 4 to 7, where the same flags give 0 to
    // 3 for the other power sections.
    const int code = SequenceStepSettings::powerTestCode(step.cutCoag, step.monoBipolar, section);
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_TestCode), code);
    // The external load may have a fraction (0.5 ohm in a new step).
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_StartLoad), step.startLoad);
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_StartDelay), int(step.startDelay));
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_TestTime), int(step.testTime));
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_OnTime), int(step.onTime));
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_OffTime), int(step.offTime));
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_Power), int(step.power));
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_LowerLimit), int(step.lowerLimit));
    settings.setValue(QLatin1String(Key_CurrentExtPowerTest_UpperLimit), int(step.upperLimit));
}

// Builds the user test screen straight from the step, since this family has no settings keys. An
// empty unit decides the form: without one there is no value to enter, so the unit field is hidden
// as well.
std::unique_ptr<ScreenBase> userTestScreen(const Zk::VqrTestSequenceElementUserTest &step, QWidget *parent)
{
    auto screen = std::make_unique<ScreenAutoModeRunUserTest>(parent);
    const QString units = step.units;
    screen->hideUnitLabel();
    screen->setTestName(step.name);
    if (units.isEmpty()) {
        // A check without a unit is judged pass or fail only.
        screen->showResultsBox(false, false);
        screen->hideUnitEdit();
    } else {
        screen->showResultsBox(true, true);
    }
    screen->setTestUnit(units);
    screen->disableInput();
    return screen;
}

} // namespace

// The three ids of each power family share one layout and one set of keys. What sets the current
// tests apart is unit(), so a new id of an existing family needs an entry here and, if it measures
// current, there too.
SequenceStepSettings::Family SequenceStepSettings::family(quint8 id)
{
    switch (id) {
    case VqrIdRemTest:
        return RemFamily;
    case VqrIdHfLeakageTest:
        return HfLeakageFamily;
    case VqrIdContPowerTest:
    case VqrIdContPowerTestP2P:
    case VqrIdContCurrentTestP2P:
        return ContinuousFamily;
    case VqrIdGraphPowerTest:
    case VqrIdGraphPowerTestP2P:
    case VqrIdGraphCurrentTestP2P:
        return GraphFamily;
    case VqrIdExtPowerTest:
    case VqrIdExtPowerTestP2P:
    case VqrIdExtCurrentTestP2P:
        return ExternalLoadFamily;
    case VqrIdUserTest:
        return UserTestFamily;
    default:
        return NoFamily;
    }
}

int SequenceStepSettings::section(quint8 id)
{
    // Goes through family() so that ids are sorted into families in one place. The -1 for other
    // ids is no valid section and must not be cast to one.
    switch (family(id)) {
    case ContinuousFamily:
        return MeasurementBoardController::ContinuousPowerTest;
    case GraphFamily:
        return MeasurementBoardController::GraphPowerTest;
    case ExternalLoadFamily:
        return MeasurementBoardController::ExternalLoadPowerTest;
    default:
        return -1;
    }
}

// Watts is also the answer for ids that are no power step, so the result means something only
// after family() has given a power family.
int SequenceStepSettings::unit(quint8 id)
{
    switch (id) {
    case VqrIdContCurrentTestP2P:
    case VqrIdGraphCurrentTestP2P:
    case VqrIdExtCurrentTestP2P:
        return TestSequenceManager::LIMITS_MILLIAMPS;
    default:
        return TestSequenceManager::LIMITS_WATTS;
    }
}

int SequenceStepSettings::powerTestCode(quint8 cutCoag, quint8 monoBipolar, int section)
{
    // The callee takes mono/bipolar first and cut/coag second, the reverse of this method's own
    // parameters. Both go in as "is monopolar" and "is cut", so a damaged flag such as 7 counts as
    // monopolar or cut. Coag 1 with mono/bipolar 0 is passed as true, false.
    return Backend::instance()->leakageDetails()->getPowerTestCodeFromSettings(monoBipolar != 1, cutCoag != 1, section);
}

bool SequenceStepSettings::highDutyCycle(int onTime, int offTime)
{
    const int cycle = onTime + offTime;
    // Keeps the division below from dividing by zero when a step has neither time set.
    if (cycle == 0)
        return false;
    const float dutyCycle = float(onTime) / float(cycle) * 100.0f;
    // Exactly half is not high: 30 on and 30 off give 50 and false, 31 on and 29 off give about
    // 51.7 and true.
    return dutyCycle > 50.0f;
}

// The id alone is not enough, as it may name one layout while the object is another. Each case
// therefore converts the cast pointer to bool, null being false. The callers below dereference
// layoutOf() without a check of their own and rely on this answer, so a new family must be tested
// here as well.
bool SequenceStepSettings::isRunnable(const Zk::VqrTestSequenceElement &element)
{
    switch (family(element.id)) {
    case RemFamily:
        return layoutOf<Zk::VqrTestSequenceElementESARemTest>(element);
    case HfLeakageFamily: {
        const auto *step = layoutOf<Zk::VqrTestSequenceElementESAHfTest>(element);
        // The null test has to come first, since a step of another layout has no code to ask for.
        return step && step->testCode() >= Zk::VqrTestSequenceElementESAHfTest::FirstTestCode;
    }
    case ContinuousFamily:
        return layoutOf<Zk::VqrTestSequenceElementESAContTest>(element);
    case GraphFamily:
        return layoutOf<Zk::VqrTestSequenceElementESAGraphTest>(element);
    case ExternalLoadFamily:
        return layoutOf<Zk::VqrTestSequenceElementESAExtTest>(element);
    case UserTestFamily:
        return layoutOf<Zk::VqrTestSequenceElementUserTest>(element);
    case NoFamily:
        break;
    }
    return false;
}

bool SequenceStepSettings::writeKeys(const Zk::VqrTestSequenceElement &element, QSettings &settings, RemKeys rem,
                                     TestSequenceManager *sequences)
{
    // Checked before the first setValue(), so a refused step leaves the settings and the current
    // reference graphs untouched. It also makes the layoutOf() dereferences below valid.
    if (!isRunnable(element))
        return false;
    // This is -1 for REM, HF leakage and user steps, whose cases do not use it.
    const int stepSection = section(element.id);
    switch (family(element.id)) {
    case RemFamily:
        // With LeaveRemKeys nothing is written but the result is still true, so the caller has to
        // hand over the limits itself.
        if (rem == WriteRemKeys) {
            const auto &step = *layoutOf<Zk::VqrTestSequenceElementESARemTest>(element);
            settings.setValue(QLatin1String(Key_REM_LowerLimit), int(step.lowerLimit));
            settings.setValue(QLatin1String(Key_REM_UpperLimit), int(step.upperLimit));
        }
        break;
    case HfLeakageFamily:
        writeHfLeakage(*layoutOf<Zk::VqrTestSequenceElementESAHfTest>(element), settings);
        break;
    case ContinuousFamily:
        writeContinuous(*layoutOf<Zk::VqrTestSequenceElementESAContTest>(element), stepSection, settings);
        break;
    case GraphFamily:
        writeGraph(*layoutOf<Zk::VqrTestSequenceElementESAGraphTest>(element), stepSection, settings,
                   sequences ? sequences : Backend::instance()->testSequenceManager());
        break;
    case ExternalLoadFamily:
        writeExternalLoad(*layoutOf<Zk::VqrTestSequenceElementESAExtTest>(element), stepSection, settings);
        break;
    // A runnable user test ends here with true and no key written: true means the step was
    // accepted, not that settings changed.
    case UserTestFamily:
    case NoFamily:
        break;
    }
    return true;
}

std::unique_ptr<ScreenBase> SequenceStepSettings::createRunScreen(const Zk::VqrTestSequenceElement &element,
                                                                  QWidget *parent)
{
    // A refused step gives null, so callers must test the pointer before exec().
    if (!isRunnable(element))
        return nullptr;
    switch (family(element.id)) {
    case RemFamily:
        return std::make_unique<ScreenAutoModeRunRemTest>(parent);
    case HfLeakageFamily: {
        auto page = std::make_unique<ScreenAutoModeHFLeakageTestSettingsPage1>(parent);
        page->showPowerSettings(true);
        return page;
    }
    case UserTestFamily:
        // The values come from the step itself, so this screen does not depend on an earlier
        // writeKeys().
        return userTestScreen(*layoutOf<Zk::VqrTestSequenceElementUserTest>(element), parent);
    case ContinuousFamily:
    case GraphFamily:
    case ExternalLoadFamily: {
        auto page = std::make_unique<ScreenAutoModePowerTestSettingsPage1>(parent);
        // One page class serves all three power families; the section and the unit of the limits
        // tell it which one to show. The cast is valid because these cases are the ones for which
        // section() does not give -1.
        page->setTestType(MeasurementBoardController::SECTION(section(element.id)),
                          TestSequenceManager::UNIT_OF_LIMITS(unit(element.id)), false);
        // After setTestType, whose sequence-run form (false) hides them again.
        page->showAutoModeWidgets(true);
        return page;
    }
    case NoFamily:
        break;
    }
    return nullptr;
}
