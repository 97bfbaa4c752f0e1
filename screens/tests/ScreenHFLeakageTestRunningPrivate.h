#pragma once

#include "ui_ScreenHFLeakageTestRunning.h"

#include <QFrame>

// The load, the leakage current and the limit of a running HF leakage test,
// and the verdict line below them.
class ScreenHFLeakageTestRunningPrivate : public QFrame
{
    Q_OBJECT
public:
    enum HF_TEST_STATUS { HF_TEST_PASS = 0, HF_TEST_FAIL = 1, HF_TEST_BLANK = 2 };

    explicit ScreenHFLeakageTestRunningPrivate(QWidget *parent = nullptr);
    ~ScreenHFLeakageTestRunningPrivate() override;

    // Pass and fail show their word and mark; any other value blanks the line.
    void setStatus(HF_TEST_STATUS status);
    void setLimit(int limit);
    void setLoad(int load);
    // Whole milliamperes; below 10 mA the meter reads "0", above 2200 mA it
    // shows its bound.
    void setLeakage(float leakage);

    Ui_ScreenHFLeakageTestRunning ui;

private:
    // Restyling a label repolishes it: the line is only redrawn when the
    // verdict changes, not at every reading.
    int m_status = -1;
};
