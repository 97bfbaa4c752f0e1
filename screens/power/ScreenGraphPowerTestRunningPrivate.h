#pragma once

#include "GraphTableAndPlotFrame.h"

#include <memory>

class Ui_ScreenGraphPowerTestRunning;

// The table and plot of the graph running screens. Limit curves given to it
// appear with the next point.
class ScreenGraphPowerTestRunningPrivate : public GraphTableAndPlotFrame
{
    Q_OBJECT
public:
    explicit ScreenGraphPowerTestRunningPrivate(QWidget *parent = nullptr);
    ~ScreenGraphPowerTestRunningPrivate() override;

private:
    std::unique_ptr<Ui_ScreenGraphPowerTestRunning> ui;
};
