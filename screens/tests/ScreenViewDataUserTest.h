#pragma once

#include "ScreenBase.h"

namespace Zk {
class VqrTestResultElementUserTest;
}
class ScreenViewDataUserTestPrivate;

// A stored user test result, read-only: the name of the check, the value with
// its unit when the check has a unit (a check without one is a plain pass or
// fail), and the verdict of its status byte. setResults copies the values
// once; the view keeps no pointer to the element. Nothing on it takes the
// focus, so the encoder can neither select nor edit a field. F1 goes back
// (code 1, which the caller ignores); no other key does anything.
class ScreenViewDataUserTest : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenViewDataUserTest(QWidget *parent = nullptr);
    ~ScreenViewDataUserTest() override;

    // A null element, or one whose id is not the user test id, shows no
    // values and a blank verdict.
    void setResults(const Zk::VqrTestResultElementUserTest *element);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenViewDataUserTestPrivate *d;
};
