#pragma once

#include "ScreenContPowerTestRunning.h"

namespace Zk {
class VqrTestResultElement;
}

// The continuous power running screen as one step of a sequence run. It runs
// the test exactly as the manual screen does; when the operator acknowledges
// "Test Complete" it builds the step's result element from the last readings,
// judges it against the step's limits (both inclusive), hands it to the result
// store and ends with TestScreenExitCode::TestPassed or TestFailed. Any red-key
// end (stopped, excess current, failed link) ends with TestAborted and leaves
// the store without a result for the step.
class ScreenAutoModeContPowerTestRunning : public ScreenContPowerTestRunning
{
    Q_OBJECT
public:
    explicit ScreenAutoModeContPowerTestRunning(QWidget *parent = nullptr);
    ~ScreenAutoModeContPowerTestRunning() override;

public slots:
    void messageReturned(ScreenBase::MessageReturnCode code) override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

    int lowerLimit = 0;
    int upperLimit = 0;

private:
    // The element of this run's kind filled from the last readings, with its
    // status byte written; null for a test type without a result element.
    Zk::VqrTestResultElement *createResultElement(bool &passed) const;
};
