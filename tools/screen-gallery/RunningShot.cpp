/*
 * Adds to a shot's script the steps that bring a running screen to the state to be pictured.
 * Nothing happens at the call itself: the steps run in order once the caller runs the screen.
 */
#include "RunningShot.h"

#include "ScreenDriver.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenRig.h"
#include "Shot.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "TestClockHold.h"

void driveRunning(Shot &shot, TestClockHold &clock, Run run)
{
    ScreenRig &rig = shot.rig();
    ScreenDriver &driver = shot.driver();
    using Mcu = SimulatedMeasurementMicrocontroller;
    switch (run) {
    case Run::Readings:
        break;
    case Run::Complete:
        // Released inside a step, as a direct call would start the clock before the screen runs.
        // The clock is captured by reference and has to outlive the script.
        driver.check([&] { clock.release(); }).waitFor(QStringLiteral("Test Complete"), &Shot::messageShown);
        break;
    case Run::Stopped:
        driver.red().waitFor(QStringLiteral("Test Stopped"), &Shot::messageShown);
        break;
    case Run::Held:
        driver.softKey(ScreenBase::F2);
        break;
    case Run::Diagram:
        driver.softKey(ScreenBase::F3).waitForTop<ScreenHFLeakageTestSettingsPage2>();
        break;
    // Nothing to press: the caller has already set the readings that bring this up.
    case Run::ExcessCurrent:
        driver.waitFor(QStringLiteral("Excess Current"), &Shot::messageShown);
        break;
    case Run::LinkFailure:
        driver.check([&] { rig.mcu->injectFailure(Mcu::StaySilent, -1); })
            .waitFor(QStringLiteral("Communication Failure"), &Shot::messageShown);
        break;
    }
}
