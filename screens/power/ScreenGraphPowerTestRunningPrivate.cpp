#include "ScreenGraphPowerTestRunningPrivate.h"

#include "ui_ScreenGraphPowerTestRunning.h"

namespace {
// The running screen's table headers are set a size smaller than the style
// sheet's, so the two-line headers leave room for the rows.
const int HeaderPointSize = 9;
} // namespace

ScreenGraphPowerTestRunningPrivate::ScreenGraphPowerTestRunningPrivate(QWidget *parent)
    : GraphTableAndPlotFrame(parent)
    , ui(new Ui_ScreenGraphPowerTestRunning)
{
    ui->setupUi(this);
    setUpTableAndPlot(
        { ui->graphWattsAxisLabel, ui->testLoadLabel, ui->testLoadValueLabel, ui->dataTable, ui->graphPlot },
        LimitsWithNextPoint, HeaderPointSize);
}

ScreenGraphPowerTestRunningPrivate::~ScreenGraphPowerTestRunningPrivate() = default;
