#pragma once

#include "ui_ScreenContPowerTestRunning.h"

#include <QFrame>

// The readings of a running continuous power test, one row per quantity.
// Each setter shows its value in the row's number format; a value outside
// the row's display range is shown as the bound with "<" or ">".
class ScreenContPowerTestRunningPrivate : public QFrame
{
public:
    explicit ScreenContPowerTestRunningPrivate(QWidget *parent = nullptr);
    ~ScreenContPowerTestRunningPrivate() override;

    void setLoad(double load);
    void setRmsPower(float power);
    void setRmsCurrent(float current);
    void setRmsVoltage(float voltage);
    void setPeakVoltage(float voltage);
    void setPeak2PeakVoltage(float voltage);
    void setCrestFactor(float crestFactor);

    Ui_ScreenContPowerTestRunning ui;
};
