#pragma once

#include "HFLeakageTestDetails.h"
#include "MeasurementBoardController.h"
#include "ui_ScreenPowerTestSettingsPage1.h"

#include <QFrame>

// The form of the power test settings page: every setting of a power or
// current test and the rules that tie them together, configured for one kind
// of test at a time (graph sweep, continuous on the internal load, external
// load). It loads that kind's settings, keeps the duty cycle derived from the
// on and off times and reports whether it lies inside the allowed window,
// offers the high-duty-cycle option of the continuous test, derives the test
// time of the graph test and turns the polarity and mode buttons into a power
// test code. It writes no settings: the page reads the getters and saves.
class ScreenPowerTestSettingsPage1Private : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenPowerTestSettingsPage1Private(QWidget *parent = nullptr);
    ~ScreenPowerTestSettingsPage1Private() override;

    // Configures the form for the kind of test and loads its settings group.
    void setTestType(MeasurementBoardController::SECTION section);
    // POWER, and for the continuous and external-load tests the two limits.
    void showAutoModeWidgets(bool show);
    // The unit and the maximum of both limit fields.
    void setMeasurementSuffix(const QString &suffix, int maximum);
    void setInputEnable(bool enable);

    HFLeakageTestDetails::TestCode getTestCodeFromRadioButtons() const;
    double getLoad() const;
    int getStartDelay() const;
    int getEndLoad() const;
    int getTestPoints() const;
    int getTestTime() const;
    int getOnTime() const;
    int getOffTime() const;
    int getPower() const;
    int getLowerLimit() const;
    int getUpperLimit() const;
    bool getHighDutyCycle() const;

    int testSection() const { return section; }
    // Whether the duty cycle lies inside its window (what validityChanged
    // last reported).
    bool isValid() const { return valid; }

    Ui_ScreenPowerTestSettingsPage1 ui;

signals:
    // The duty cycle has moved into (true) or out of (false) its window.
    void validityChanged(bool valid);

public slots:
    void highDutyCycleButtonClicked(bool checked);
    void testPointsChanged(int points);
    void onTimeChanged(int seconds);
    void offTimeChanged(int seconds);
    void dutyCycleChanged(int percent);

private:
    void configureSection(int increment, double maximumLoad);
    void loadSettings(bool highDutyCycleEnable);
    void setButtonsFromTestCode(int code);
    // Applies the high-duty-cycle maxima and the on and off times of its
    // state.
    void applyHighDutyCycle(bool checked);
    void updateDutyCycle();
    void updateGraphTestTime();
    // The window's upper limit for the section and the box.
    int upperDutyCycleLimit() const;
    // Stores the validity of the duty cycle shown and reports a change.
    void evaluateValidity(int percent);

    bool updating = false;
    bool loading = false;
    bool valid = true;
    // False while the page shows a step it must not change.
    bool inputsEnabled = true;
    int section = MeasurementBoardController::ContinuousPowerTest;
};
