#include "ScreenContPowerTestRunning.h"

#include "Backend.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementBoardController.h"
#include "RunningPowerScreen.h"
#include "ScreenContPowerTestRunningPrivate.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreensLog.h"
#include "SharedDefaults.h"
#include "Theme.h"

#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

// Message sizes of the green/red panel.
const int SmallMessage = 0;
const int MediumMessage = 1;

} // namespace

ScreenContPowerTestRunning::ScreenContPowerTestRunning(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenContPowerTestRunningPrivate(this))
{
    setScreenWidget(d);
    connect(this, &ScreenBase::messageReturned, this, &ScreenContPowerTestRunning::messageReturned);

    setSoftKeyText(F1, QString());
    setSoftKeyText(F2, tr("Hold", "Soft key: hold the running test"));
    setSoftKeyText(F3, tr("SHOW\nDIAGRAM", "Soft key: show the circuit diagram"));
    setSoftKeyText(F4, QString());

    QSettings settings;
    section = settings.value(Key_CurrentPowerTest_TestType, Default_CurrentPowerTest_TestType).toInt();
    limitsUnit = settings.value(Key_CurrentPowerTest_TestLimits, Default_CurrentPowerTest_TestLimits).toInt();
    // The high-duty-cycle limits belong to the instrument's own load only.
    highDutyCycle = false;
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
    connect(controller, &MeasurementBoardController::txFailed, this, &ScreenContPowerTestRunning::txFailed);
    connect(controller, &MeasurementBoardController::rmsDataReceived, this,
            &ScreenContPowerTestRunning::rmsDataReceived);
    connect(controller, &MeasurementBoardController::peakDataReceived, this,
            &ScreenContPowerTestRunning::peakDataReceived);

    testTimer = new QTimer(this);
    elapsedSeconds = 0;
    hold = false;
    connect(testTimer, &QTimer::timeout, this, &ScreenContPowerTestRunning::testTimerTimeout);

    // Another test type would start a graph or HF leakage cycle under this
    // screen's readings.
    const bool continuous = section == MeasurementBoardController::ContinuousPowerTest
        || section == MeasurementBoardController::ExternalLoadPowerTest;
    if (continuous && controller->startTest(MeasurementBoardController::SECTION(section)))
        testTimer->start(1000);
}

ScreenContPowerTestRunning::~ScreenContPowerTestRunning()
{
    // A screen closed the ordinary way has stopped its test already; one
    // destroyed while running must not leave the ESU switching.
    if (testTimer->isActive())
        stopTest();
}

void ScreenContPowerTestRunning::stopTest()
{
    controller->stopTest();
    testTimer->stop();
}

void ScreenContPowerTestRunning::messageReturned(ScreenBase::MessageReturnCode code)
{
    if (code == RedPressed)
        done(Stopped);
    else if (code == GreenPressed)
        done(Completed);
}

void ScreenContPowerTestRunning::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F2:
        toggleHold();
        break;
    case F3:
        showDiagram();
        break;
    case F7:
        stopWithMessage(tr("Test Stopped", "Message: the operator stopped the test"));
        break;
    default:
        break;
    }
}

void ScreenContPowerTestRunning::toggleHold()
{
    hold = !hold;
    Theme::setHeld(softKey(F2), hold);
    controller->setHold(hold);
}

void ScreenContPowerTestRunning::showDiagram()
{
    // The test went on while the viewer was shown; this screen may even have
    // been destroyed meanwhile (-1).
    const int code = RunningPowerScreen::showCircuitDiagram(
        this, testCode, tr("Power Test Settings", "Title of the circuit diagram viewer"));
    if (code == ScreenHFLeakageTestSettingsPage2::ViewerRedKey)
        stopWithMessage(tr("Test Stopped", "Message: the operator stopped the test"));
}

void ScreenContPowerTestRunning::stopWithMessage(const QString &text)
{
    if (m_ended)
        return;
    m_ended = true;
    stopTest();
    showGreenRedMessage(text, QString(), tr("OK", "Message key"), MediumMessage, true);
}

void ScreenContPowerTestRunning::txFailed()
{
    qCDebug(lcScreens) << "txFailed";
    stopWithMessage(tr("Communication Failure", "Message: the measurement link failed"));
}

void ScreenContPowerTestRunning::testTimerTimeout()
{
    if (hold)
        return;
    ++elapsedSeconds;
    if (elapsedSeconds < testTime)
        return;
    stopTest();
    elapsedSeconds = 0;
    if (m_ended)
        return;
    m_ended = true;
    emit testComplete();
    showGreenRedMessage(tr("Test Complete", "Message: the test time has run out"), tr("OK", "Message key"), QString(),
                        SmallMessage, false);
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
    const int load = int(startLoad);
    const auto code = HFLeakageTestDetails::TestCode(testCode);
    bool over = false;
    if (highDutyCycle) {
        int limit = 0;
        over = details->isOverHighDutyCycleCurrentLimit(load, current, code, limit);
    } else {
        over = details->isOverCurrentLimit(load, current, code);
    }
    if (over) {
        qCDebug(lcScreens) << "over current";
        stopWithMessage(tr("Excess Current", "Message: the ESU's current exceeded the load's limit"));
    }
}

void ScreenContPowerTestRunning::peakDataReceived(float v_pos, float v_neg, float crest_factor, float impedance)
{
    Q_UNUSED(impedance)
    peakReceived = true;
    peakVoltage = RunningPowerScreen::largerPeak(v_pos, v_neg);
    d->setPeakVoltage(peakVoltage);
    peak2PeakVoltage = v_pos - v_neg;
    d->setPeak2PeakVoltage(peak2PeakVoltage);
    crestFactor = crest_factor;
    d->setCrestFactor(crestFactor);
}
