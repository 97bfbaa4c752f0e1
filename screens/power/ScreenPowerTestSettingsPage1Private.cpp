#include "ScreenPowerTestSettingsPage1Private.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>

#include "Backend.h"
#include "PowerTestSettings.h"
#include "PowerTestSettingsKeys.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "ZkVqrTestSequenceElements.h"

namespace {

const int Graph = MeasurementBoardController::GraphPowerTest;
const int Continuous = MeasurementBoardController::ContinuousPowerTest;
const int ExternalLoad = MeasurementBoardController::ExternalLoadPowerTest;

// The points a sweep runs with, one range for this field and for the size
// rule of stored sequences, which counts a graph step at the points its run
// records. The start load stays the fewest grid steps below the maximum load.
using GraphStep = Zk::VqrTestSequenceElementESAGraphTest;
// Limits of the end-load field where a section does not set its own.
const int FormEndLoadMaximum = 5115;

// A red that still reads on the light blue of the settings pages (4.2:1;
// pure red is 2.8:1).
const char RedText[] = "color: rgb(200, 0, 0);";

} // namespace

ScreenPowerTestSettingsPage1Private::ScreenPowerTestSettingsPage1Private(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    ui.testPointsSpin->setRange(GraphStep::FewestRunPoints, GraphStep::MostRunPoints);
    ui.lowerLimitLabel->hide();
    ui.lowerLimitSpin->hide();
    ui.upperLImitLabel->hide();
    ui.upperLimitSpin->hide();

    const auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
    connect(ui.onTimeSpin, valueChanged, this, &ScreenPowerTestSettingsPage1Private::onTimeChanged);
    connect(ui.offTimeSpin, valueChanged, this, &ScreenPowerTestSettingsPage1Private::offTimeChanged);
    connect(ui.dutyCycleSpin, valueChanged, this, &ScreenPowerTestSettingsPage1Private::dutyCycleChanged);
    connect(ui.testPointsSpin, valueChanged, this, &ScreenPowerTestSettingsPage1Private::testPointsChanged);

    // The buttons are not auto-exclusive: each pair is made exclusive by
    // clearing the partner when one is clicked on.
    connect(ui.biPolarButton, &QAbstractButton::clicked, ui.monoPolarButton, &RadioButton::reactToToggle);
    connect(ui.monoPolarButton, &QAbstractButton::clicked, ui.biPolarButton, &RadioButton::reactToToggle);
    connect(ui.coagButton, &QAbstractButton::clicked, ui.cutButton, &RadioButton::reactToToggle);
    connect(ui.cutButton, &QAbstractButton::clicked, ui.coagButton, &RadioButton::reactToToggle);
    connect(ui.highDutyCycleButton, &QAbstractButton::clicked, this,
            &ScreenPowerTestSettingsPage1Private::highDutyCycleButtonClicked);
}

ScreenPowerTestSettingsPage1Private::~ScreenPowerTestSettingsPage1Private() = default;

void ScreenPowerTestSettingsPage1Private::setTestType(MeasurementBoardController::SECTION newSection)
{
    section = newSection;
    Settings settings;
    const int increment = PowerTestSettings::loadIncrement();
    const bool highDutyCycleEnable = settings.value(Key_HighDutyCycleEnable, Default_HighDutyCycleEnable).toBool();

    // The fields pass through other settings' values while they load: the
    // verdict is that of the loaded settings, reported once at the end.
    loading = true;
    configureSection(increment, PowerTestSettings::maximumLoad(increment));
    loadSettings(highDutyCycleEnable);

    if (section == Graph)
        updateGraphTestTime();
    if (section == Continuous) {
        ui.highDutyCycleLabel->setVisible(highDutyCycleEnable);
        ui.highDutyCycleButton->setVisible(highDutyCycleEnable);
        ui.highDutyCycleButton->setEnabled(highDutyCycleEnable && inputsEnabled);
        if (!highDutyCycleEnable)
            ui.highDutyCycleButton->setChecked(false);
    }

    // The duty-cycle window depends on the section and the box, not only on
    // the duty cycle: a step loaded with the same duty cycle as the section
    // before must not keep that section's verdict.
    loading = false;
    evaluateValidity(ui.dutyCycleSpin->value());
}

void ScreenPowerTestSettingsPage1Private::configureSection(int increment, double maxLoad)
{
    switch (section) {
    case Graph:
        ui.start_load_label->setText(tr("START LOAD", "Label: first load of the sweep"));
        ui.loadSpin->setDecimals(0);
        ui.loadSpin->setSingleStep(increment);
        ui.loadSpin->setRange(increment, maxLoad - GraphStep::FewestRunPoints * increment);
        ui.endLoadSpin->setRange((GraphStep::FewestRunPoints + 1) * increment, int(maxLoad));
        ui.endLoadSpin->setSingleStep(increment);
        ui.onTimeSpin->setMaximum(maxInternalLoadOnTime);
        break;
    case ExternalLoad:
        ui.start_load_label->setText(tr("EXT LOAD", "Label: resistance of the external load"));
        ui.loadSpin->setDecimals(1);
        ui.loadSpin->setSingleStep(0.1);
        ui.loadSpin->setRange(0.0, maxLoad);
        ui.endLoadSpin->setRange(0, FormEndLoadMaximum);
        ui.endLoadSpin->setSingleStep(1);
        ui.onTimeSpin->setMaximum(maxExternalLoadOnTime);
        break;
    default:
        ui.start_load_label->setText(tr("LOAD", "Label: load of the continuous test"));
        ui.loadSpin->setDecimals(0);
        ui.loadSpin->setSingleStep(increment);
        ui.loadSpin->setRange(increment, maxLoad);
        ui.endLoadSpin->setRange(increment, FormEndLoadMaximum);
        ui.endLoadSpin->setSingleStep(increment);
        ui.onTimeSpin->setMaximum(maxInternalLoadOnTime);
        break;
    }

    const bool graph = section == Graph;
    ui.end_load_label->setVisible(graph);
    ui.endLoadSpin->setVisible(graph);
    ui.test_points_label->setVisible(graph);
    ui.testPointsSpin->setVisible(graph);
    // The graph's test time follows from its points and times: shown, but
    // out of the wheel's and the touch screen's reach like the duty cycle.
    ui.testTimeSpin->setFocusPolicy(graph ? Qt::NoFocus : Qt::StrongFocus);

    if (section != Continuous) {
        ui.highDutyCycleLabel->hide();
        ui.highDutyCycleButton->hide();
        ui.highDutyCycleButton->setChecked(false);
        ui.highDutyCycleButton->setEnabled(false);
    }
    // The page's showAutoModeWidgets, which always follows, decides these.
    ui.lowerLimitLabel->hide();
    ui.lowerLimitSpin->hide();
    ui.upperLImitLabel->hide();
    ui.upperLimitSpin->hide();
}

void ScreenPowerTestSettingsPage1Private::loadSettings(bool highDutyCycleEnable)
{
    Settings settings;
    const PowerTestSettingsKeys keys = PowerTestSettingsKeys::ofSection(section);

    setButtonsFromTestCode(settings.value(keys.testCode, keys.defaultTestCode).toInt());
    if (section == Continuous) {
        // The high-duty-cycle maxima bound the load and the on time, so they
        // apply before those are read. A step may carry the option from an
        // instrument that has it; here it counts only where the instrument
        // offers it, so an internal-load test keeps its 15 s and 50 % limits.
        const bool stored = settings.value(keys.highDutyCycle, keys.defaultHighDutyCycle).toBool();
        const bool checked = stored && highDutyCycleEnable;
        ui.highDutyCycleButton->setChecked(checked);
        applyHighDutyCycle(checked);
    }
    ui.loadSpin->setValue(settings.value(keys.startLoad, keys.defaultStartLoad).toDouble());
    ui.startDelaySpin->setValue(settings.value(keys.startDelay, keys.defaultStartDelay).toInt());
    if (section != Graph)
        ui.testTimeSpin->setValue(settings.value(keys.testTime, keys.defaultTestTime).toInt());
    ui.endLoadSpin->setValue(settings.value(keys.endLoad, keys.defaultEndLoad).toInt());
    ui.testPointsSpin->setValue(settings.value(keys.testPoints, keys.defaultTestPoints).toInt());
    ui.onTimeSpin->setValue(settings.value(keys.onTime, keys.defaultOnTime).toInt());
    ui.offTimeSpin->setValue(settings.value(keys.offTime, keys.defaultOffTime).toInt());
    ui.lowerLimitSpin->setValue(settings.value(keys.lowerLimit, keys.defaultLowerLimit).toInt());
    ui.upperLimitSpin->setValue(settings.value(keys.upperLimit, keys.defaultUpperLimit).toInt());
    ui.powerSpin->setValue(settings.value(keys.power, keys.defaultPower).toInt());
}

void ScreenPowerTestSettingsPage1Private::setButtonsFromTestCode(int code)
{
    const HFLeakageTestDetails *details = Backend::instance()->leakageDetails();
    const auto testCode = HFLeakageTestDetails::TestCode(code);
    const bool monopolar = details->testCodeMonoBipolarStatus(testCode) == 0;
    ui.monoPolarButton->setChecked(monopolar);
    ui.biPolarButton->setChecked(!monopolar);
    const bool cut = details->testCodeCutCoagStatus(testCode) == 0;
    ui.cutButton->setChecked(cut);
    ui.coagButton->setChecked(!cut);
}

void ScreenPowerTestSettingsPage1Private::showAutoModeWidgets(bool show)
{
    ui.power_label->setVisible(show);
    ui.powerSpin->setVisible(show);
    // A graph step is judged against its reference graphs, not these limits.
    const bool limits = show && section != Graph;
    ui.lowerLimitLabel->setVisible(limits);
    ui.lowerLimitSpin->setVisible(limits);
    ui.upperLImitLabel->setVisible(limits);
    ui.upperLimitSpin->setVisible(limits);
}

void ScreenPowerTestSettingsPage1Private::setMeasurementSuffix(const QString &suffix, int maximum)
{
    ui.lowerLimitSpin->setSuffix(suffix);
    ui.lowerLimitSpin->setMaximum(maximum);
    ui.upperLimitSpin->setSuffix(suffix);
    ui.upperLimitSpin->setMaximum(maximum);
}

void ScreenPowerTestSettingsPage1Private::setInputEnable(bool enable)
{
    // Only the inputs are locked: a locked page still shows the step, so its
    // labels stay enabled and read as on the manual page.
    inputsEnabled = enable;
    for (QAbstractSpinBox *field : findChildren<QAbstractSpinBox *>())
        field->setEnabled(enable);
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->setEnabled(enable);
    ui.highDutyCycleButton->setEnabled(enable && section == Continuous && !ui.highDutyCycleButton->isHidden());
}

HFLeakageTestDetails::TestCode ScreenPowerTestSettingsPage1Private::getTestCodeFromRadioButtons() const
{
    return Backend::instance()->leakageDetails()->getPowerTestCodeFromSettings(ui.monoPolarButton->isChecked(),
                                                                               ui.cutButton->isChecked(), section);
}

double ScreenPowerTestSettingsPage1Private::getLoad() const
{
    return ui.loadSpin->value();
}

int ScreenPowerTestSettingsPage1Private::getStartDelay() const
{
    return ui.startDelaySpin->value();
}

int ScreenPowerTestSettingsPage1Private::getEndLoad() const
{
    return ui.endLoadSpin->value();
}

int ScreenPowerTestSettingsPage1Private::getTestPoints() const
{
    return ui.testPointsSpin->value();
}

int ScreenPowerTestSettingsPage1Private::getTestTime() const
{
    return ui.testTimeSpin->value();
}

int ScreenPowerTestSettingsPage1Private::getOnTime() const
{
    return ui.onTimeSpin->value();
}

int ScreenPowerTestSettingsPage1Private::getOffTime() const
{
    return ui.offTimeSpin->value();
}

int ScreenPowerTestSettingsPage1Private::getPower() const
{
    return ui.powerSpin->value();
}

int ScreenPowerTestSettingsPage1Private::getLowerLimit() const
{
    return ui.lowerLimitSpin->value();
}

int ScreenPowerTestSettingsPage1Private::getUpperLimit() const
{
    return ui.upperLimitSpin->value();
}

bool ScreenPowerTestSettingsPage1Private::getHighDutyCycle() const
{
    return ui.highDutyCycleButton->isChecked();
}

void ScreenPowerTestSettingsPage1Private::highDutyCycleButtonClicked(bool checked)
{
    applyHighDutyCycle(checked);
}

void ScreenPowerTestSettingsPage1Private::applyHighDutyCycle(bool checked)
{
    if (checked) {
        ui.onTimeSpin->setMaximum(maxHighDutyCycleOnTime);
        ui.loadSpin->setMaximum(maxHighDutyCycleLoad);
    } else {
        ui.onTimeSpin->setMaximum(maxInternalLoadOnTime);
        ui.loadSpin->setMaximum(PowerTestSettings::maximumLoad(PowerTestSettings::loadIncrement()));
    }
    ui.onTimeSpin->setValue(Default_CurrentContPowerTest_OnTime);
    ui.offTimeSpin->setValue(Default_CurrentContPowerTest_OffTime);
    // The box moves the window's upper limit even when the duty cycle shown
    // stays the same.
    evaluateValidity(ui.dutyCycleSpin->value());
}

void ScreenPowerTestSettingsPage1Private::testPointsChanged(int points)
{
    Q_UNUSED(points)
    if (section == Graph)
        updateGraphTestTime();
}

void ScreenPowerTestSettingsPage1Private::onTimeChanged(int seconds)
{
    Q_UNUSED(seconds)
    updateDutyCycle();
}

void ScreenPowerTestSettingsPage1Private::offTimeChanged(int seconds)
{
    Q_UNUSED(seconds)
    updateDutyCycle();
}

void ScreenPowerTestSettingsPage1Private::updateDutyCycle()
{
    if (updating)
        return;
    updating = true;
    const int on = ui.onTimeSpin->value();
    const int off = ui.offTimeSpin->value();
    // Single precision as the instrument has always shown it: 7 s on with
    // 13 s off shows 34 %, not 35 %.
    const float ratio = float(on) / float(on + off);
    ui.dutyCycleSpin->setValue(int(double(ratio) * 100.0));
    updating = false;
    if (section == Graph)
        updateGraphTestTime();
}

void ScreenPowerTestSettingsPage1Private::updateGraphTestTime()
{
    // The field holds the time at 255 s, the most the setting can carry.
    ui.testTimeSpin->setValue(ui.testPointsSpin->value() * (ui.onTimeSpin->value() + ui.offTimeSpin->value()));
}

void ScreenPowerTestSettingsPage1Private::dutyCycleChanged(int percent)
{
    evaluateValidity(percent);
}

int ScreenPowerTestSettingsPage1Private::upperDutyCycleLimit() const
{
    if (section == ExternalLoad)
        return externalLoadDutyCycleUpperLimit;
    if (section == Continuous && ui.highDutyCycleButton->isChecked())
        return highDutyCycleUpperLimit;
    return dutyCycleUpperLimit;
}

void ScreenPowerTestSettingsPage1Private::evaluateValidity(int percent)
{
    if (loading)
        return;
    const bool inWindow = percent >= dutyCycleLowerLimit && percent <= upperDutyCycleLimit();
    if (inWindow == valid)
        return;
    valid = inWindow;
    const QString style = valid ? QString() : QString::fromLatin1(RedText);
    ui.dutyCycleSpin->setStyleSheet(style);
    ui.label_5->setStyleSheet(style);
    emit validityChanged(valid);
}
