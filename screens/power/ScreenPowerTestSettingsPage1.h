#pragma once

#include "MeasurementBoardController.h"
#include "ScreenBase.h"
#include "TestSequenceManager.h"

class ScreenPowerTestSettingsPage1Private;
class TestStartCheck;

// The page on which the operator sets up a power or current test and starts
// it: the settings form configured for one kind of test (graph sweep,
// continuous on the internal load, external load), with the limits in watts
// or milliamperes.
//
// START (F4 or the green key) makes the hardware check and asks "Start
// Test?"; the green answer saves the settings and runs the running screen of
// the kind, after which the page shows the same values again. In editing mode
// (a step of a sequence) the same key reads UPDATE and saves the settings
// without a check, ending the page with TestScreenExitCode::SettingsSaved.
// F1 ends the page with 0 without saving; F3 shows the circuit diagram of the
// chosen test code; F2, where the caller enables it, the reference graphs of
// a graph step. START and UPDATE are off while the duty cycle lies outside
// its window.
class ScreenPowerTestSettingsPage1 : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenPowerTestSettingsPage1(QWidget *parent = nullptr);
    ~ScreenPowerTestSettingsPage1() override;

    // The kind of test, the unit of its limits and editing mode: sets the
    // title and the limits' unit, loads the kind's settings into the form.
    virtual void setTestType(MeasurementBoardController::SECTION section, TestSequenceManager::UNIT_OF_LIMITS unit,
                             bool editing);
    // Editing mode: F4 reads UPDATE; POWER and the limits are shown.
    void setAutoModeEnabled(bool enable);
    // POWER and, except for a graph test, the two limits.
    void showAutoModeWidgets(bool show);
    // F2 "REF GRAPH" is offered when show is true; edit makes the reference
    // graph screen's UPPER and LOWER keys active.
    void setRefGraphShowEditEnabled(bool show, bool edit);
    // Every input of the form on or off.
    void setInputEnable(bool enable);
    // Writes the kind and unit, then every key of the kind's group, from the
    // form's fields (hidden ones included).
    void saveCurrentTestSettings();

    int testSection() const { return section; }
    int testLimitsUnit() const { return limitsUnit; }
    bool isAutoModeEnabled() const { return autoModeEnabled; }

public slots:
    virtual void messageReturned(ScreenBase::MessageReturnCode code);
    void txFailed();
    void hardwareStatusDataReceived(char status);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

    // START: the hardware check that leads to "Start Test?".
    void startTest();
    // The circuit diagram of the buttons' test code, in the viewer.
    void showDiagram();
    // The sequence store's current reference graphs, with UPPER and LOWER
    // where the caller made them editable.
    void showRefGraphs();
    // Drives F4 and the green key from the form's duty-cycle validity.
    void applyValidity(bool valid);

    ScreenPowerTestSettingsPage1Private *d;
    int section = MeasurementBoardController::ContinuousPowerTest;
    int limitsUnit = TestSequenceManager::LIMITS_WATTS;
    bool autoModeEnabled = false;
    MeasurementBoardController *controller = nullptr;
    bool refGraphEditable = false;
    bool refGraphShow = false;
    TestStartCheck *startCheck = nullptr;
};
