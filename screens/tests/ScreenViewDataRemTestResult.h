#pragma once

#include "ScreenBase.h"

namespace Zk {
class VqrTestResultElementESAREMTest;
}
class ScreenViewDataRemTestResultPrivate;

// A stored REM result, read-only: the resistances (ohms) at which the ESU
// alarmed on the rising and on the falling ramp, as the element holds them,
// and the verdict of its status byte. setResults
// copies the values once; the view keeps no pointer to the element. F1 goes
// back (code 1, which the caller ignores); no other key does anything.
class ScreenViewDataRemTestResult : public ScreenBase
{
public:
    explicit ScreenViewDataRemTestResult(QWidget *parent = nullptr);
    ~ScreenViewDataRemTestResult() override;

    // A null element, or one whose id is not the REM id, shows no
    // values and a blank verdict.
    void setResults(const Zk::VqrTestResultElementESAREMTest *element);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenViewDataRemTestResultPrivate *d;
};
