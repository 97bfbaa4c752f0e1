#include "MeasurementTestCycle.h"

#include "Backend.h"
#include "DeviceLog.h"
#include "GpioPinController.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementTestCycleOwner.h"
#include "PowerTestSettings.h"
#include "PowerTestSettingsKeys.h"
#include "SharedDefaults.h"

#include <QSettings>
#include <QTimer>

#include <climits>

namespace {

using Controller = MeasurementBoardController;

const QString CUT_COAG_ON = QStringLiteral("1");
const QString CUT_COAG_OFF = QStringLiteral("0");

// Seconds from the settings store as milliseconds for a timer: a negative
// value would never fire (leaving a relay on) and a huge one would overflow.
int secondsToMs(int seconds, const char *key)
{
    if (seconds < 0 || seconds > INT_MAX / 1000) {
        qCWarning(lcMeasurement) << "MeasurementBoardController:" << key << seconds
                                 << "seconds is out of range; using 0";
        return 0;
    }
    return seconds * 1000;
}

int nonNegativeMs(int milliseconds, const char *key)
{
    if (milliseconds < 0) {
        qCWarning(lcMeasurement) << "MeasurementBoardController:" << key << milliseconds << "ms is negative; using 0";
        return 0;
    }
    return milliseconds;
}

HFLeakageTestDetails *catalogue()
{
    return Backend::instance()->leakageDetails();
}

} // namespace

MeasurementTestCycle::MeasurementTestCycle(MeasurementTestCycleOwner &owner, QObject *parent)
    : m_owner(owner)
{
    m_cutRelay = new GpioPinController(QStringLiteral("142"), parent);
    m_coagRelay = new GpioPinController(QStringLiteral("17"), parent);
    relaysOff();

    // Precise: the on and off times are the duty cycle the ESU is tested at.
    m_startDelayTimer = new QTimer(parent);
    m_startDelayTimer->setSingleShot(true);
    m_startDelayTimer->setTimerType(Qt::PreciseTimer);
    m_onOffTimer = new QTimer(parent);
    m_onOffTimer->setSingleShot(true);
    m_onOffTimer->setTimerType(Qt::PreciseTimer);
}

void MeasurementTestCycle::restart()
{
    // A new test judges its readings afresh: one over-limit reading at the
    // end of the last test must not make this test's first one trip.
    catalogue()->resetOverCurrentCounters();
    // Whatever test ran last, this one counts its own points: the graph
    // screen reads the point index of the test it started.
    m_sweep.restart();
}

void MeasurementTestCycle::begin(int section)
{
    m_section = section;
    readSettings();
    m_phase = Controller::PhaseSettingLoad;
    m_hold = false;
    m_owner.requestLoad(float(m_currentLoad));
}

void MeasurementTestCycle::restartGraph()
{
    m_phase = Controller::PhaseSettingLoad;
    m_owner.requestLoad(float(m_currentLoad));
}

void MeasurementTestCycle::stop()
{
    stopTimers();
    m_phase = Controller::PhaseStopped;
    m_sweep.clearCarry();
}

void MeasurementTestCycle::readSettings()
{
    switch (m_section) {
    case Controller::GraphPowerTest:
    case Controller::ContinuousPowerTest:
    case Controller::ExternalLoadPowerTest: {
        const PowerTestSettingsKeys keys = PowerTestSettingsKeys::ofSection(m_section);
        const PowerTestSettings test = PowerTestSettings::ofSection(m_section);
        m_testCode = test.testCode;
        m_currentLoad = test.startLoad;
        m_onTime = secondsToMs(test.onTimeSeconds, keys.onTime);
        m_offTime = secondsToMs(test.offTimeSeconds, keys.offTime);
        m_startDelay = nonNegativeMs(test.startDelayMs, keys.startDelay);
        m_endLoad = test.endLoad;
        m_testPoints = test.testPoints;
        if (m_section == Controller::GraphPowerTest)
            m_sweep.begin(float(m_currentLoad), float(m_endLoad), m_testPoints, PowerTestSettings::loadIncrement());
        break;
    }
    case Controller::HFLeakageTest: {
        QSettings s;
        m_testCode = s.value(Key_CurrentHFTest_TestCode, Default_CurrentHFTest_TestCode).toInt();
        m_currentLoad = s.value(Key_CurrentHFTest_TestLoad, Default_CurrentHFTest_TestLoad).toDouble();
        m_testLimit = s.value(Key_CurrentHFTest_TestLimit, Default_CurrentHFTest_TestLimit).toInt();
        m_onTime = secondsToMs(s.value(Key_CurrentHFTest_OnTime, Default_CurrentHFTest_OnTime).toInt(),
                               Key_CurrentHFTest_OnTime);
        m_offTime = secondsToMs(s.value(Key_CurrentHFTest_OffTime, Default_CurrentHFTest_OffTime).toInt(),
                                Key_CurrentHFTest_OffTime);
        m_startDelay = nonNegativeMs(s.value(Key_CurrentHFTest_StartDelay, Default_CurrentHFTest_StartDelay).toInt(),
                                     Key_CurrentHFTest_StartDelay);
        break;
    }
    default:
        qCWarning(lcMeasurement) << "MeasurementBoardController: unknown test section" << m_section;
        break;
    }
}

void MeasurementTestCycle::loadIsSet()
{
    if (m_phase != Controller::PhaseSettingLoad)
        return;
    sendOnTimeCommandOfTest();
}

// The on-time command of the running test: its section, and the relay
// configuration and load flag of its test code.
void MeasurementTestCycle::sendOnTimeCommandOfTest()
{
    const auto code = HFLeakageTestDetails::TestCode(m_testCode);
    m_owner.requestOnTime(m_section, char(catalogue()->testCodeToConfigId(code)),
                          char(catalogue()->testCodeToLoadStatus(code)));
}

void MeasurementTestCycle::commandConfirmed(char id)
{
    switch (id) {
    case Ontime_Packet_Id:
        switch (catalogue()->testCodeCutCoagStatus(HFLeakageTestDetails::TestCode(m_testCode))) {
        case 0:
            setCutCoagRelays(CUT_COAG_ON, CUT_COAG_OFF);
            break;
        case 1:
            setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_ON);
            break;
        default:
            setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_OFF);
            break;
        }
        m_phase = Controller::PhaseStartDelay;
        m_startDelayTimer->start(m_startDelay);
        m_onOffTimer->start(m_onTime);
        break;
    case Offtime_Packet_Id:
        m_owner.requestLoad(float(m_currentLoad));
        break;
    default:
        break;
    }
}

void MeasurementTestCycle::startDelayTimeout()
{
    m_owner.requestReadings();
    m_phase = Controller::PhaseMeasuring;
}

void MeasurementTestCycle::onOffTimeout()
{
    switch (m_phase) {
    case Controller::PhaseStartDelay:
        // The start delay is as long as the on time or longer: the on period
        // ends all the same, without a reading, so no relay stays on.
        qCWarning(lcMeasurement) << "MeasurementBoardController: start delay" << m_startDelay
                                 << "ms not shorter than on time" << m_onTime
                                 << "ms; on period ended without a reading";
        endOnPeriod();
        break;
    case Controller::PhaseMeasuring:
        endOnPeriod();
        break;
    case Controller::PhaseOff:
        m_owner.offTimeEnded();
        // A slot may have stopped or held the test meanwhile; an on-time
        // command now would switch a relay on after the stop.
        if (m_phase == Controller::PhaseOff)
            sendOnTimeCommandOfTest();
        break;
    default:
        break;
    }
}

void MeasurementTestCycle::endOnPeriod()
{
    relaysOff();
    m_startDelayTimer->stop();
    m_phase = Controller::PhaseOff;
    m_onOffTimer->start(m_offTime);
    m_owner.requestOffTime();
}

void MeasurementTestCycle::rmsAnswer(float first, float second, float third)
{
    if (m_phase != Controller::PhaseMeasuring)
        return;
    const bool hf = m_section == Controller::HFLeakageTest;
    const bool linkKept = hf ? m_owner.rmsReading(0.f, first, 0.f) : m_owner.rmsReading(first, second, third);
    // A slot that stopped or held the test has sent its stop command: no
    // request may follow it.
    if (!linkKept || m_phase != Controller::PhaseMeasuring)
        return;
    if (m_section != Controller::GraphPowerTest)
        m_owner.requestReadings();
}

void MeasurementTestCycle::peakAnswer(float vPos, float vNeg, float crestFactor, float impedance)
{
    if (m_hold || m_phase != Controller::PhaseMeasuring)
        return;
    m_owner.peakReading(vPos, vNeg, crestFactor, impedance);
    // The point is measured: the sweep moves on, also when a slot stopped
    // or held the test meanwhile (a release goes on with the next point),
    // but not when a slot started a test afresh, which set its own load.
    if (m_section == Controller::GraphPowerTest && m_phase != Controller::PhaseSettingLoad)
        m_currentLoad = m_sweep.next(m_currentLoad, PowerTestSettings::loadIncrement());
}

void MeasurementTestCycle::relaysOff()
{
    setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_OFF);
}

void MeasurementTestCycle::setCutCoagRelays(const QString &cut, const QString &coag)
{
    m_coagRelay->setValue(coag);
    m_cutRelay->setValue(cut);
    m_owner.relaysWritten(cut == CUT_COAG_ON, coag == CUT_COAG_ON);
}

void MeasurementTestCycle::stopTimers()
{
    m_startDelayTimer->stop();
    m_onOffTimer->stop();
}
