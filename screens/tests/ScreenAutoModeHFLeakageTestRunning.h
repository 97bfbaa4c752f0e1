#pragma once

#include "ScreenHFLeakageTestRunning.h"

namespace Zk {
class VqrTestResultElementHfTest;
}

// The HF leakage running screen as one step of a sequence run. It runs the
// test exactly as the manual screen does; when the operator acknowledges
// "Test Complete" it builds the step's HF leakage result element from the
// last reading, judged as the screen's verdict line shows it, hands it to the
// result store and ends with TestScreenExitCode::TestPassed or TestFailed.
// Any red-key end (stopped, excess current, failed link) ends with
// TestAborted and gives the store no result for the step.
class ScreenAutoModeHFLeakageTestRunning : public ScreenHFLeakageTestRunning
{
    Q_OBJECT
public:
    explicit ScreenAutoModeHFLeakageTestRunning(QWidget *parent = nullptr);
    ~ScreenAutoModeHFLeakageTestRunning() override;

protected slots:
    void messageReturned(ScreenBase::MessageReturnCode code) override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    Zk::VqrTestResultElementHfTest *createResultElement() const;
};
