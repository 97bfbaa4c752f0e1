/*
 * Starts a leakage test while the screen is being constructed and follows it to its end. Settings
 * are read first, the controller's signals are connected next, and the test and its clock start
 * last. Readings then arrive as signals, update the display and the verdict and may end the run on
 * excess current, while keys and message answers go to the shared run helper. Once that helper
 * reports the run as ended, later readings and off-period signals are ignored.
 */
#include "ScreenHFLeakageTestRunning.h"

#include "Backend.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementBoardController.h"
#include "ScreenHFLeakageTestRunningPrivate.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreensLog.h"
#include "Settings.h"
#include "SharedDefaults.h"

#include <QPushButton>

ScreenHFLeakageTestRunning::ScreenHFLeakageTestRunning(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenHFLeakageTestRunningPrivate(this))
    , m_run(this, RunningTestScreen::ClosesOnAnswer, hold, [this](ScreenHFLeakageTestSettingsPage2 &viewer) {
        // The lambda captures this and reads the members when it is called, so the viewer gets the
        // values loaded further down and not the initial zeros.
        viewer.setTestCode(HFLeakageTestDetails::TestCode(testCode));
        viewer.setLoad(load);
        viewer.setLimit(limit);
    })
{
    setScreenWidget(d);
    connect(this, &ScreenBase::messageReturned, this, &ScreenHFLeakageTestRunning::messageReturned);

    Settings settings;
    testCode = settings.value(Key_CurrentHFTest_TestCode, Default_CurrentHFTest_TestCode).toInt();
    load = settings.value(Key_CurrentHFTest_TestLoad, Default_CurrentHFTest_TestLoad).toInt();
    limit = settings.value(Key_CurrentHFTest_TestLimit, Default_CurrentHFTest_TestLimit).toInt();
    testTime = settings.value(Key_CurrentHFTest_TestTime, Default_CurrentHFTest_TestTime).toInt();
    d->setLoad(load);
    d->setLimit(limit);

    setSoftKeyText(F1, QString());
    setSoftKeyText(F2, tr("Hold", "Soft key: hold the running test"));
    setSoftKeyText(F3, tr("SHOW\nDIAGRAM", "Soft key: show the circuit diagram"));
    setSoftKeyText(F4, QString());

    controller = Backend::instance()->measurementController();
    connect(controller, &MeasurementBoardController::rmsDataReceived, this,
            &ScreenHFLeakageTestRunning::rmsDataReceived);

    hold = false;
    connect(controller, &MeasurementBoardController::offTimerTimeout, this,
            &ScreenHFLeakageTestRunning::offTimerTimeout);

    // If the controller does not start the test, the clock stays off, so the test time cannot run
    // out and no completion is reported.
    if (controller->startTest(MeasurementBoardController::HFLeakageTest))
        m_run.startClock(testTime, [this] {
            // An off period may have blanked the line just before the time ran out, so the verdict
            // is drawn again before listeners hear of the end.
            showVerdict();
            emit testComplete();
        });
}

ScreenHFLeakageTestRunning::~ScreenHFLeakageTestRunning()
{
    // A screen closed the ordinary way has stopped its test already; one
    // destroyed while running must not leave the ESU switching.
    if (m_run.clockRunning())
        stopTest();
}

void ScreenHFLeakageTestRunning::stopTest()
{
    controller->stopTest();
    m_run.stopClock();
}

bool ScreenHFLeakageTestRunning::lastReadingPasses() const
{
    // The limit itself passes. With a limit of 100, a current of 100.0 passes and 100.4 fails,
    // although the meter shows "100" for both. A current that is not a number fails, as the
    // comparison is false.
    return readingReceived && current <= float(limit);
}

void ScreenHFLeakageTestRunning::messageReturned(ScreenBase::MessageReturnCode code)
{
    m_run.closeOnAnswer(code);
}

void ScreenHFLeakageTestRunning::softKeyPressed(ScreenBase::SoftKey key)
{
    m_run.handleKey(key);
}

void ScreenHFLeakageTestRunning::showVerdict()
{
    d->setStatus(lastReadingPasses() ? ScreenHFLeakageTestRunningPrivate::HF_TEST_PASS
                                     : ScreenHFLeakageTestRunningPrivate::HF_TEST_FAIL);
}

void ScreenHFLeakageTestRunning::offTimerTimeout()
{
    // The final verdict has to stay visible behind the closing message, so a late off period must
    // not blank it.
    if (m_run.hasEnded())
        return;
    d->setStatus(ScreenHFLeakageTestRunningPrivate::HF_TEST_BLANK);
}

void ScreenHFLeakageTestRunning::rmsDataReceived(float rmsValue, float currentValue, float powerValue)
{
    // A reading the board sends while the last message is open (the answer
    // to a request made before the stop) changes neither the verdict shown
    // nor the one stored.
    if (m_run.hasEnded())
        return;
    readingReceived = true;
    rms = rmsValue;
    current = currentValue;
    power = powerValue;
    d->setLeakage(current);
    showVerdict();

    HFLeakageTestDetails *details = Backend::instance()->leakageDetails();
    // This check is separate from the pass limit: a reading above the limit shows a fail and the
    // test goes on, while excess current for the load and circuit ends it.
    if (details->isOverCurrentLimit(load, current, HFLeakageTestDetails::TestCode(testCode))) {
        qCDebug(lcScreens) << "over current";
        m_run.stopWithMessage(tr("Excess Current", "Message: the ESU's current exceeded the load's limit"));
    }
}
