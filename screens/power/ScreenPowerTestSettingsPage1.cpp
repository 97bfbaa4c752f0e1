/*
 * Lets the operator edit the settings of one kind of power test, then either saves them for a
 * sequence step or runs the test. setTestType prepares the form d, the titles and the keys for a
 * section and a unit, and can be called again to switch them. In start mode, F4 or the green key
 * only begins the check in startCheck; controller signals and message answers feed that check, and
 * once it is confirmed, messageReturned saves the settings and runs the matching screen. Saving
 * has to come first, because the running screens read the settings in their constructors.
 */
#include "ScreenPowerTestSettingsPage1.h"

#include "Backend.h"
#include "Canvas.h"
#include "PowerTestSettingsKeys.h"
#include "ScreenContPowerTestRunning.h"
#include "ScreenExitCode.h"
#include "ScreenGraphPowerTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenPowerTestSettingsPage1Private.h"
#include "ScreenTestSequenceEditRefGraph.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "TestScreenExitCode.h"
#include "TestStartCheck.h"

#include <QPointer>
#include <QPushButton>

ScreenPowerTestSettingsPage1::ScreenPowerTestSettingsPage1(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenPowerTestSettingsPage1Private(this))
{
    setScreenWidget(d);
    // Made before the first setTestType, so that a change of validity while
    // the settings load already reaches START and the green key.
    connect(d, &ScreenPowerTestSettingsPage1Private::validityChanged, this,
            &ScreenPowerTestSettingsPage1::applyValidity);

    setBackSoftKey();
    setSoftKeyText(F3, tr("SHOW\nDIAGRAM", "Soft key: show the circuit diagram of the test code"));
    // Gives the page a complete default state: continuous, watts, start mode. The call uses only
    // the form and the keys, so it can run before controller and startCheck are set.
    setTestType(MeasurementBoardController::ContinuousPowerTest, TestSequenceManager::LIMITS_WATTS, false);

    controller = Backend::instance()->measurementController();
    startCheck = new TestStartCheck(
        this, controller,
        { tr("Measurement system hardware failure - DAC", "Message: the measurement board reported a fault"),
          tr("Measurement system hardware failure - ADC", "Message: the measurement board reported a fault"),
          tr("Ok", "Message key"), tr("Communication Failure", "Message: the measurement link failed"),
          tr("OK", "Message key") });
    connect(this, &ScreenBase::messageReturned, this, &ScreenPowerTestSettingsPage1::messageReturned);
    connect(controller, &MeasurementBoardController::hardwareStatusDataReceived, this,
            &ScreenPowerTestSettingsPage1::hardwareStatusDataReceived);
    connect(controller, &MeasurementBoardController::txFailed, this, &ScreenPowerTestSettingsPage1::txFailed);
    // F2 stays blank and without effect until a caller turns the reference graphs on.
    setRefGraphShowEditEnabled(false, false);
}

ScreenPowerTestSettingsPage1::~ScreenPowerTestSettingsPage1() = default;

void ScreenPowerTestSettingsPage1::setTestType(MeasurementBoardController::SECTION newSection,
                                               TestSequenceManager::UNIT_OF_LIMITS unit, bool editing)
{
    section = newSection;
    limitsUnit = unit;
    // Any unit other than watts is treated as milliamps, for the suffix, the maximum and the
    // titles alike.
    const bool milliamps = unit != TestSequenceManager::LIMITS_WATTS;
    // A blank between value and unit, as in every other field of the page.
    if (milliamps)
        d->setMeasurementSuffix(QStringLiteral(" mA"), MAXIMUM_MEASUREMENT_MILLIAMPS);
    else
        d->setMeasurementSuffix(QStringLiteral(" W"), MAXIMUM_MEASUREMENT_WATTS);

    switch (section) {
    case MeasurementBoardController::GraphPowerTest:
        setTitle(milliamps ? tr("GRAPH MODE CURRENT TEST SETTINGS", "Screen title")
                           : tr("GRAPH MODE POWER TEST SETTINGS", "Screen title"));
        break;
    case MeasurementBoardController::ExternalLoadPowerTest:
        setTitle(milliamps ? tr("EXTERNAL LOAD MODE CURRENT TEST SETTINGS", "Screen title")
                           : tr("EXTERNAL LOAD MODE POWER TEST SETTINGS", "Screen title"));
        break;
    default:
        setTitle(milliamps ? tr("CONTINUOUS MODE CURRENT TEST SETTINGS", "Screen title")
                           : tr("CONTINUOUS MODE POWER TEST SETTINGS", "Screen title"));
        break;
    }
    // Loads the section's settings into the form. The unit's suffix and maximum are set before
    // this, so the loaded values meet the range that belongs to them, and the validity is asked
    // for afterwards, because it depends on what was loaded.
    d->setTestType(newSection);
    setAutoModeEnabled(editing);
    // The form reports only changes of validity; the keys follow the verdict
    // of the settings just loaded, whatever was shown before.
    applyValidity(d->isValid());
}

// The flag decides what F4 and the green key do: with it they save and close the page, without it
// they start a test. The label changes here as well, so that it matches the action.
void ScreenPowerTestSettingsPage1::setAutoModeEnabled(bool enable)
{
    autoModeEnabled = enable;
    d->showAutoModeWidgets(enable);
    setSoftKeyText(
        F4, enable ? tr("UPDATE", "Soft key: save the step's settings") : tr("START", "Soft key: start the test"));
}

// Changes only what the form shows. The F4 label and the action behind it still follow
// autoModeEnabled.
void ScreenPowerTestSettingsPage1::showAutoModeWidgets(bool show)
{
    d->showAutoModeWidgets(show);
}

// show controls both the F2 label and whether the key reacts. edit has no visible effect here; it
// is passed on when the graphs are opened.
void ScreenPowerTestSettingsPage1::setRefGraphShowEditEnabled(bool show, bool edit)
{
    refGraphShow = show;
    refGraphEditable = edit;
    setSoftKeyText(F2, show ? tr("REF\nGRAPH", "Soft key: show the reference graphs") : QString());
}

void ScreenPowerTestSettingsPage1::setInputEnable(bool enable)
{
    d->setInputEnable(enable);
}

// F4 and F6 run the same action, so they are enabled and disabled together.
void ScreenPowerTestSettingsPage1::applyValidity(bool valid)
{
    softKey(F4)->setEnabled(valid);
    setF6Enabled(valid);
}

// Writes the type and the unit first, then the form's values under the keys of the current
// section. ScreenContPowerTestRunning picks its group of keys by the saved type, so the type and
// the group must belong to the same section.
void ScreenPowerTestSettingsPage1::saveCurrentTestSettings()
{
    Settings settings;
    settings.setValue(Key_CurrentPowerTest_TestType, section);
    settings.setValue(Key_CurrentPowerTest_TestLimits, limitsUnit);

    // Every key from its field, hidden or not: the running screens and the
    // measurement controller read the whole group when the test starts.
    const PowerTestSettingsKeys keys = PowerTestSettingsKeys::ofSection(section);
    settings.setValue(keys.testCode, int(d->getTestCodeFromRadioButtons()));
    settings.setValue(keys.startLoad, d->getLoad());
    settings.setValue(keys.startDelay, d->getStartDelay());
    settings.setValue(keys.endLoad, d->getEndLoad());
    settings.setValue(keys.testPoints, d->getTestPoints());
    settings.setValue(keys.testTime, d->getTestTime());
    settings.setValue(keys.onTime, d->getOnTime());
    settings.setValue(keys.offTime, d->getOffTime());
    settings.setValue(keys.power, d->getPower());
    // Not every section has a high-duty-cycle key; without one the value is not written.
    if (keys.highDutyCycle)
        settings.setValue(keys.highDutyCycle, d->getHighDutyCycle());
    settings.setValue(keys.lowerLimit, d->getLowerLimit());
    settings.setValue(keys.upperLimit, d->getUpperLimit());
}

void ScreenPowerTestSettingsPage1::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Closed);
        break;
    case F2:
        if (refGraphShow)
            showRefGraphs();
        break;
    case F3:
        showDiagram();
        break;
    case F4:
    case F6:
        // The keys are off while the duty cycle lies outside its window; a
        // key that reaches the page all the same starts nothing either.
        if (!d->isValid())
            break;
        if (autoModeEnabled) {
            // Saves before closing, so a caller that receives SettingsSaved finds the new values
            // in the settings.
            saveCurrentTestSettings();
            done(TestScreenExitCode::SettingsSaved);
        } else {
            startTest();
        }
        break;
    default:
        break;
    }
}

// Starts only the check of the measurement board. The running screen is opened later, from
// messageReturned, after the operator's answer has been confirmed.
void ScreenPowerTestSettingsPage1::startTest()
{
    startCheck->start();
}

void ScreenPowerTestSettingsPage1::hardwareStatusDataReceived(char status)
{
    startCheck->hardwareStatusReceived(status);
}

void ScreenPowerTestSettingsPage1::txFailed()
{
    startCheck->linkFailed();
}

void ScreenPowerTestSettingsPage1::messageReturned(ScreenBase::MessageReturnCode code)
{
    // Answers to all of the page's messages arrive here, including those to failure messages. Only
    // one that startCheck accepts as confirmation goes on to run a test.
    if (!startCheck->confirmed(code))
        return;
    saveCurrentTestSettings();
    // exec() returns only when the running screen has closed, and events are processed meanwhile.
    // The guarded pointer becomes null if the page is deleted during that time, which a plain this
    // could not show.
    QPointer<ScreenPowerTestSettingsPage1> self(this);
    switch (section) {
    case MeasurementBoardController::ContinuousPowerTest: {
        ScreenContPowerTestRunning screen(Canvas::instance());
        screen.exec();
        break;
    }
    case MeasurementBoardController::ExternalLoadPowerTest: {
        // The same class runs both kinds of fixed-load test; it tells them apart by the test type
        // saved just above.
        ScreenContPowerTestRunning screen(Canvas::instance());
        // Replaces the title that the screen's constructor has set, so it has to follow the
        // construction. By then the constructor has already asked the controller to start the
        // test.
        screen.setTitle(tr("EXTERNAL LOAD POWER TEST", "Title of the running external-load test"));
        screen.exec();
        break;
    }
    case MeasurementBoardController::GraphPowerTest: {
        // The graph screen takes the unit as an argument, unlike the continuous screen, which
        // reads it from the settings.
        ScreenGraphPowerTestRunning screen(TestSequenceManager::UNIT_OF_LIMITS(limitsUnit), Canvas::instance());
        screen.exec();
        break;
    }
    default:
        break;
    }
    // The page may have been destroyed while the test ran.
    if (self)
        startCheck->testEnded();
}

// Shows the circuit for the test code selected in the form at this moment, saved or not. With its
// input widgets hidden the viewer serves for looking only, and nothing is read back from it.
void ScreenPowerTestSettingsPage1::showDiagram()
{
    ScreenHFLeakageTestSettingsPage2 viewer(true, Canvas::instance());
    viewer.setTestCode(d->getTestCodeFromRadioButtons());
    viewer.setInputWidgetsVisible(false);
    viewer.setTitle(tr("POWER TEST SETTINGS", "Title of the circuit diagram viewer"));
    viewer.exec();
}

void ScreenPowerTestSettingsPage1::showRefGraphs()
{
    // The graphs live in the sequence store; the editor changes them there.
    ScreenTestSequenceEditRefGraph graphs(TestSequenceManager::UNIT_OF_LIMITS(limitsUnit), Canvas::instance());
    // Whether the curves can be changed or only viewed was decided by the last call of
    // setRefGraphShowEditEnabled.
    graphs.setisEditable(refGraphEditable);
    graphs.exec();
}
