#include "ScreenContPowerTestRunningPrivate.h"

#include <limits>

namespace {

constexpr double NoBound = std::numeric_limits<double>::infinity();

// The bound itself, in the row's format, stands for every value beyond it;
// a value on the bound is shown as it is.
QString boundedText(double value, double below, double above, int decimals)
{
    if (value < below)
        return QLatin1Char('<') + QString::number(below, 'f', decimals);
    if (value > above)
        return QLatin1Char('>') + QString::number(above, 'f', decimals);
    return QString::number(value, 'f', decimals);
}

} // namespace

ScreenContPowerTestRunningPrivate::ScreenContPowerTestRunningPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
}

ScreenContPowerTestRunningPrivate::~ScreenContPowerTestRunningPrivate() = default;

void ScreenContPowerTestRunningPrivate::setLoad(double load)
{
    ui.load_value_label->setText(boundedText(load, -NoBound, NoBound, 1));
}

void ScreenContPowerTestRunningPrivate::setRmsPower(float power)
{
    ui.rms_power_value_label->setText(boundedText(power, 1, 500, 0));
}

void ScreenContPowerTestRunningPrivate::setRmsCurrent(float current)
{
    // One decimal below 100 mA, judged on the value before it is rounded:
    // 99.96 shows as 100.0.
    const double shown = qBound(10.0, double(current), 8000.0);
    ui.rms_current_value_label->setText(boundedText(current, 10, 8000, shown < 100 ? 1 : 0));
}

void ScreenContPowerTestRunningPrivate::setRmsVoltage(float voltage)
{
    ui.rms_voltage_value_label->setText(boundedText(voltage, 2, 750, 0));
}

void ScreenContPowerTestRunningPrivate::setPeakVoltage(float voltage)
{
    // A negative peak keeps its sign.
    ui.peak_voltage_value_label->setText(boundedText(voltage, -NoBound, 10000, 0));
}

void ScreenContPowerTestRunningPrivate::setPeak2PeakVoltage(float voltage)
{
    ui.peak2peak_voltage_value_label->setText(boundedText(voltage, 6, 20000, 0));
}

void ScreenContPowerTestRunningPrivate::setCrestFactor(float crestFactor)
{
    ui.crest_factor_value_label->setText(boundedText(crestFactor, 1, 20, 2));
}
