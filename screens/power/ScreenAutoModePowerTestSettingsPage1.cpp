#include "ScreenAutoModePowerTestSettingsPage1.h"

#include "Backend.h"
#include "Canvas.h"
#include "ScreenAutoModeContPowerTestRunning.h"
#include "ScreenAutoModeGraphPowerTestRunning.h"
#include "TestScreenExitCode.h"
#include "TestSequenceManager.h"
#include "TestStartCheck.h"

#include <QPointer>

ScreenAutoModePowerTestSettingsPage1::ScreenAutoModePowerTestSettingsPage1(QWidget *parent)
    : ScreenPowerTestSettingsPage1(parent)
{
    // No back arrow: the step is either run or aborted.
    setSoftKeyText(F1, QString());
    setInputEnable(false);
}

ScreenAutoModePowerTestSettingsPage1::~ScreenAutoModePowerTestSettingsPage1() = default;

void ScreenAutoModePowerTestSettingsPage1::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F2:
        break;
    case F7:
        done(TestScreenExitCode::TestAborted);
        break;
    default:
        // SHOW DIAGRAM, and START with its hardware check.
        ScreenPowerTestSettingsPage1::softKeyPressed(key);
        break;
    }
}

void ScreenAutoModePowerTestSettingsPage1::messageReturned(ScreenBase::MessageReturnCode code)
{
    if (!startCheck->confirmed(code))
        return;
    saveCurrentTestSettings();
    QPointer<ScreenAutoModePowerTestSettingsPage1> self(this);
    const int result = runTest();
    // The page may have been destroyed while the test ran.
    if (!self)
        return;
    startCheck->testEnded();
    done(result);
}

int ScreenAutoModePowerTestSettingsPage1::runTest()
{
    int code = TestScreenExitCode::TestAborted;
    switch (section) {
    case MeasurementBoardController::ContinuousPowerTest:
    case MeasurementBoardController::ExternalLoadPowerTest: {
        ScreenAutoModeContPowerTestRunning screen(Canvas::instance());
        code = screen.exec();
        break;
    }
    case MeasurementBoardController::GraphPowerTest: {
        ScreenAutoModeGraphPowerTestRunning screen(TestSequenceManager::UNIT_OF_LIMITS(limitsUnit), Canvas::instance());
        TestSequenceManager::RefGraph upper;
        TestSequenceManager::RefGraph lower;
        Backend::instance()->testSequenceManager()->getCurrentRefGraphs(upper, lower);
        screen.addLimitGraphs(upper.loads, upper.limits, lower.loads, lower.limits);
        code = screen.exec();
        break;
    }
    default:
        break;
    }
    // The runner takes the code as the step's verdict: a running screen that
    // ended any other way (destroyed while it ran) has no result to give.
    if (code != TestScreenExitCode::TestPassed && code != TestScreenExitCode::TestFailed)
        code = TestScreenExitCode::TestAborted;
    return code;
}
