#pragma once

#include "ScreenBase.h"

namespace Zk {
class VqrTestResultElementHfTest;
}
class ScreenViewDataHFLeakageTestResultPrivate;

// A stored HF leakage result, read-only: the load and the leakage current as
// the element holds them, and the verdict of its status byte. setResults
// copies the values once; the view keeps no pointer to the element. F1 goes
// back (code 1, which the caller ignores); no other key does anything.
class ScreenViewDataHFLeakageTestResult : public ScreenBase
{
public:
    explicit ScreenViewDataHFLeakageTestResult(QWidget *parent = nullptr);
    ~ScreenViewDataHFLeakageTestResult() override;

    // A null element, or one whose id is not the HF leakage id, shows no
    // values and a blank verdict.
    void setResults(const Zk::VqrTestResultElementHfTest *element);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenViewDataHFLeakageTestResultPrivate *d;
};
