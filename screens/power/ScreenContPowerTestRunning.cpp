/*
 * Runs one fixed-load power test from construction to closing. The constructor reads the saved
 * settings, connects the controller's reading signals and starts the test, and m_run then counts
 * the test time. RMS and peak readings arrive in separate slots, which store them and pass them to
 * the display frame d; the RMS slot also compares the current with the load's limit and can end
 * the run. Soft keys and message answers go straight to m_run, which shares the hold flag with
 * this class. The settings must therefore be saved before the screen is constructed.
 */
#include "ScreenContPowerTestRunning.h"

#include "Backend.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementBoardController.h"
#include "RunningPowerScreen.h"
#include "ScreenContPowerTestRunningPrivate.h"
#include "ScreensLog.h"
#include "Settings.h"
#include "SharedDefaults.h"

#include <QPushButton>

// m_run is the last member in the class, so hold and testCode already have their default values
// when they are handed to it here. The saved test code is read only further down.
ScreenContPowerTestRunning::ScreenContPowerTestRunning(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenContPowerTestRunningPrivate(this))
    , m_run(this, RunningTestScreen::ClosesOnAnswer, hold, testCode)
{
    setScreenWidget(d);
    connect(this, &ScreenBase::messageReturned, this, &ScreenContPowerTestRunning::messageReturned);

    setSoftKeyText(F1, QString());
    setSoftKeyText(F2, tr("Hold", "Soft key: hold the running test"));
    setSoftKeyText(F3, tr("SHOW\nDIAGRAM", "Soft key: show the circuit diagram"));
    setSoftKeyText(F4, QString());

    Settings settings;
    section = settings.value(Key_CurrentPowerTest_TestType, Default_CurrentPowerTest_TestType).toInt();
    limitsUnit = settings.value(Key_CurrentPowerTest_TestLimits, Default_CurrentPowerTest_TestLimits).toInt();
    // The high-duty-cycle limits belong to the instrument's own load only.
    highDutyCycle = false;
    // The saved test type decides which group of keys is read. For a type that matches neither
    // case, testTime and startLoad stay 0 and the check at the end of the constructor starts no
    // test.
    switch (section) {
    case MeasurementBoardController::ContinuousPowerTest:
        testTime = settings.value(Key_CurrentContPowerTest_TestTime, Default_CurrentContPowerTest_TestTime).toInt();
        startLoad
            = settings.value(Key_CurrentContPowerTest_StartLoad, Default_CurrentContPowerTest_StartLoad).toDouble();
        testCode = settings.value(Key_CurrentContPowerTest_TestCode, Default_CurrentContPowerTest_TestCode).toInt();
        highDutyCycle
            = settings.value(Key_CurrentContPowerTest_HighDutyCycle, Default_CurrentContPowerTest_HighDutyCycle)
                  .toBool();
        break;
    case MeasurementBoardController::ExternalLoadPowerTest:
        testTime = settings.value(Key_CurrentExtPowerTest_TestTime, Default_CurrentExtPowerTest_TestTime).toInt();
        startLoad = settings.value(Key_CurrentExtPowerTest_StartLoad, Default_CurrentExtPowerTest_StartLoad).toDouble();
        testCode = settings.value(Key_CurrentExtPowerTest_TestCode, Default_CurrentExtPowerTest_TestCode).toInt();
        break;
    default:
        qCWarning(lcScreens) << "ScreenContPowerTestRunning: test type" << section << "is no continuous power test";
        break;
    }
    setTitle(limitsUnit == 1 ? tr("Continuous Current Test", "Screen title")
                             : tr("Continuous Power Test", "Screen title"));
    d->setLoad(startLoad);

    controller = Backend::instance()->measurementController();
    // Both reading signals are connected before startTest, so a reading cannot arrive while nobody
    // listens.
    connect(controller, &MeasurementBoardController::rmsDataReceived, this,
            &ScreenContPowerTestRunning::rmsDataReceived);
    connect(controller, &MeasurementBoardController::peakDataReceived, this,
            &ScreenContPowerTestRunning::peakDataReceived);

    hold = false;

    // Another test type would start a graph or HF leakage cycle under this
    // screen's readings.
    const bool continuous = section == MeasurementBoardController::ContinuousPowerTest
        || section == MeasurementBoardController::ExternalLoadPowerTest;
    // The clock starts only if the controller accepted the test. After a refusal clockRunning()
    // has no run to report, the destructor has nothing to stop, and testComplete is not emitted
    // from here.
    if (continuous && controller->startTest(MeasurementBoardController::SECTION(section)))
        m_run.startClock(testTime, [this] { emit testComplete(); });
}

ScreenContPowerTestRunning::~ScreenContPowerTestRunning()
{
    // A screen closed the ordinary way has stopped its test already; one
    // destroyed while running must not leave the ESU switching.
    if (m_run.clockRunning())
        stopTest();
}

// Stops the controller before the clock. The destructor uses the clock to tell whether a test is
// still running, so the two have to be stopped together.
void ScreenContPowerTestRunning::stopTest()
{
    controller->stopTest();
    m_run.stopClock();
}

void ScreenContPowerTestRunning::messageReturned(ScreenBase::MessageReturnCode code)
{
    m_run.closeOnAnswer(code);
}

void ScreenContPowerTestRunning::softKeyPressed(ScreenBase::SoftKey key)
{
    m_run.handleKey(key);
}

void ScreenContPowerTestRunning::rmsDataReceived(float rms, float current, float power)
{
    rmsReceived = true;
    rmsVoltage = rms;
    rmsCurrent = current;
    rmsPower = power;
    d->setRmsVoltage(rmsVoltage);
    d->setRmsCurrent(rmsCurrent);
    d->setRmsPower(rmsPower);

    HFLeakageTestDetails *details = Backend::instance()->leakageDetails();
    // The limit is looked up by whole load: the cast drops any fraction, so 250.7 is checked as
    // 250.
    const int load = int(startLoad);
    const auto code = HFLeakageTestDetails::TestCode(testCode);
    bool over = false;
    // The high-duty-cycle check also hands back the limit it used. Only the verdict matters here,
    // so that value is dropped.
    if (highDutyCycle) {
        int limit = 0;
        over = details->isOverHighDutyCycleCurrentLimit(load, current, code, limit);
    } else {
        over = details->isOverCurrentLimit(load, current, code);
    }
    if (over) {
        qCDebug(lcScreens) << "over current";
        m_run.stopWithMessage(tr("Excess Current", "Message: the ESU's current exceeded the load's limit"));
    }
}

void ScreenContPowerTestRunning::peakDataReceived(float v_pos, float v_neg, float crest_factor, float impedance)
{
    Q_UNUSED(impedance)
    peakReceived = true;
    peakVoltage = RunningPowerScreen::largerPeak(v_pos, v_neg);
    d->setPeakVoltage(peakVoltage);
    // With v_neg carrying its sign, the difference is the full swing: +300 and -280 give 580.
    peak2PeakVoltage = v_pos - v_neg;
    d->setPeak2PeakVoltage(peak2PeakVoltage);
    crestFactor = crest_factor;
    d->setCrestFactor(crestFactor);
}
