/*
 * Shows the readings of a running test by turning each number into text for its own label; no
 * reading is kept here. The formats of load, RMS values and crest factor come from ReadingText,
 * while the two peak voltages state their display ranges in this code.
 */
#include "ScreenContPowerTestRunningPrivate.h"

#include "ReadingText.h"

using ReadingText::bounded;

ScreenContPowerTestRunningPrivate::ScreenContPowerTestRunningPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
}

ScreenContPowerTestRunningPrivate::~ScreenContPowerTestRunningPrivate() = default;

void ScreenContPowerTestRunningPrivate::setLoad(double load)
{
    ui.load_value_label->setText(ReadingText::load(load));
}

void ScreenContPowerTestRunningPrivate::setRmsPower(float power)
{
    ui.rms_power_value_label->setText(ReadingText::rmsPower(power));
}

void ScreenContPowerTestRunningPrivate::setRmsCurrent(float current)
{
    ui.rms_current_value_label->setText(ReadingText::rmsCurrent(current));
}

void ScreenContPowerTestRunningPrivate::setRmsVoltage(float voltage)
{
    ui.rms_voltage_value_label->setText(ReadingText::rmsVoltage(voltage));
}

// Only the upper end is limited: 12000 appears as the bound 10000 with ">".
void ScreenContPowerTestRunningPrivate::setPeakVoltage(float voltage)
{
    // A negative peak keeps its sign.
    ui.peak_voltage_value_label->setText(bounded(voltage, -ReadingText::NoBound, 10000, 0));
}

// Limited at both ends: 3 appears as the bound 6 with "<", and 25000 as 20000 with ">".
void ScreenContPowerTestRunningPrivate::setPeak2PeakVoltage(float voltage)
{
    ui.peak2peak_voltage_value_label->setText(bounded(voltage, 6, 20000, 0));
}

void ScreenContPowerTestRunningPrivate::setCrestFactor(float crestFactor)
{
    ui.crest_factor_value_label->setText(ReadingText::crestFactor(crestFactor));
}
