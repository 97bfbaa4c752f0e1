/*
 * Sets up the form's table and plot for a stored graph test and draws the verdict line below them.
 * The widgets come from the form, so setupUi has to run before they are handed to the base frame
 * or given a status.
 */
#include "ScreenViewDataGraphPowerTestResultPrivate.h"

#include "ResultStatusLine.h"
#include "ui_ScreenViewDataGraphPowerTestResult.h"

namespace {
const quint8 NoVerdict = 255;
} // namespace

ScreenViewDataGraphPowerTestResultPrivate::ScreenViewDataGraphPowerTestResultPrivate(QWidget *parent)
    : GraphTableAndPlotFrame(parent)
    , ui(new Ui_ScreenViewDataGraphPowerTestResult)
{
    ui->setupUi(this);
    setUpTableAndPlot(
        { ui->graphWattsAxisLabel, ui->testLoadLabel, ui->testLoadValueLabel, ui->dataTable, ui->graphPlot },
        LimitsAtOnce, 0);
    setStatus(Zk::VqrResultStatusByte(NoVerdict));
    ui->testLoadLabel->setText(tr("ESU Power", "Label: the power setting of the stored test"));
}

// Defined here, where the form class is complete, because the unique_ptr in the header knows it
// only by a forward declaration.
ScreenViewDataGraphPowerTestResultPrivate::~ScreenViewDataGraphPowerTestResultPrivate() = default;

void ScreenViewDataGraphPowerTestResultPrivate::setStatus(Zk::VqrResultStatusByte status)
{
    ResultStatusLine::show(ui->status_label, ui->tick_cross_label, status.getStatus());
    // The form's text is smaller than the verdict's.
    if (ui->status_label->isVisibleTo(this))
        ui->status_label->setStyleSheet(ui->status_label->styleSheet() + QStringLiteral(" font-size: 14px;"));
}

QLabel *ScreenViewDataGraphPowerTestResultPrivate::statusLabel() const
{
    return ui->status_label;
}

QLabel *ScreenViewDataGraphPowerTestResultPrivate::tickCrossLabel() const
{
    return ui->tick_cross_label;
}
