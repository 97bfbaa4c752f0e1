#pragma once

#include "GraphTableAndPlotFrame.h"
#include "ZkVqrStatusBytes.h"

#include <memory>

class Ui_ScreenViewDataGraphPowerTestResult;

// The table and plot of the stored graph result view (and of the reference
// graph editor built on it), with a verdict line below that stays in both
// view modes. Limit curves given to it are drawn at once; the number beside
// "ESU Power" is the power setting of the test.
class ScreenViewDataGraphPowerTestResultPrivate : public GraphTableAndPlotFrame
{
    Q_OBJECT
public:
    explicit ScreenViewDataGraphPowerTestResultPrivate(QWidget *parent = nullptr);
    ~ScreenViewDataGraphPowerTestResultPrivate() override;

    // "Pass" in green with a tick, "Fail" in red with a cross; any other
    // status hides the text and leaves the image place empty.
    void setStatus(Zk::VqrResultStatusByte status);
    // The verdict text and the tick or cross beside it.
    QLabel *statusLabel() const;
    QLabel *tickCrossLabel() const;

private:
    std::unique_ptr<Ui_ScreenViewDataGraphPowerTestResult> ui;
};
