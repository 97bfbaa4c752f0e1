#pragma once

#include "ScreenRunRemTest.h"

// The REM step of a test sequence: the REM test with its calibration, modes
// and ramps, judged against the step's limits (which the sequence runner has
// put into the settings) as soon as both alarm points are captured. The
// result goes to the result store and the screen ends with passed or failed;
// the red key aborts the step without a result.
class ScreenAutoModeRunRemTest : public ScreenRunRemTest
{
    Q_OBJECT
public:
    explicit ScreenAutoModeRunRemTest(QWidget *parent = nullptr);
    ~ScreenAutoModeRunRemTest() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    // After a capture: with both points captured, hands over the result and ends.
    void checkCompletion();

    bool m_upCaptured = false;
    bool m_downCaptured = false;
};
