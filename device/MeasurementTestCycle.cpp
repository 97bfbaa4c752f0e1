#include "MeasurementTestCycle.h"

#include "Backend.h"
#include "DeviceLog.h"
#include "GpioPinController.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementTestCycleOwner.h"
#include "PowerTestSettings.h"
#include "PowerTestSettingsKeys.h"
#include "Settings.h"
#include "SharedDefaults.h"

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
    m_hold = false;
    beginLoadSetting();
}

void MeasurementTestCycle::restartGraph()
{
    beginLoadSetting();
}

// The test (again) from its load. Whatever the cycle was waiting for belongs
// to the period before: an on-time command still on its way must not switch
// a relay on before this load is confirmed. A set-load command still on its
// way stays counted, so that the on period follows only the last load.
void MeasurementTestCycle::beginLoadSetting()
{
    stopTimers();
    // Never set the load under power: a test started over an on period
    // switches its relays off first. A PC driving the load remotely keeps
    // them on and sets its loads itself.
    if (m_onOffCycleEnabled && (m_phase == Controller::PhaseStartDelay || m_phase == Controller::PhaseMeasuring))
        relaysOff();
    m_phase = Controller::PhaseSettingLoad;
    m_offTimeAwaited = false;
    m_onTimeAwaited = false;
    m_nextLoadConfirmed = false;
    m_periodMeasures = false;
    m_periodsWithoutReading = 0;
    m_msWithoutReading = 0;
    requestLoadOfPeriod();
}

void MeasurementTestCycle::requestLoadOfPeriod()
{
    ++m_loadsAwaited;
    m_owner.requestLoad(float(m_currentLoad));
}

void MeasurementTestCycle::stop()
{
    stopTimers();
    m_phase = Controller::PhaseStopped;
    m_sweep.clearCarry();
    m_offTimeAwaited = false;
    m_onTimeAwaited = false;
    m_nextLoadConfirmed = false;
    m_periodMeasures = false;
}

void MeasurementTestCycle::linkReset()
{
    relaysOff();
    m_loadsAwaited = 0;
    m_offTimeAwaited = false;
    m_onTimeAwaited = false;
    // The program dropped the requests of this period, not the board.
    m_periodMeasures = false;
    // An on period waiting for its load would wait for good: the end of the
    // off time is taken again from the event loop and sets the load afresh
    // (or, when it was confirmed, queues the on-time command again).
    if (m_phase == Controller::PhaseOff && m_onPeriodDue)
        m_onOffTimer->start(0);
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
        Settings s;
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
    const bool awaited = m_loadsAwaited > 0;
    // A later load of the cycle is still on its way: the period is for that one.
    if (awaited && --m_loadsAwaited > 0)
        return;
    switch (m_phase) {
    case Controller::PhaseSettingLoad:
        if (!m_onTimeAwaited)
            sendOnTimeCommandOfTest();
        break;
    case Controller::PhaseOff:
        if (!awaited)
            return;
        m_nextLoadConfirmed = true;
        if (m_onPeriodDue)
            startOnPeriodOnceLoadIsSet();
        break;
    default:
        break;
    }
}

// The off time is over: the on period begins once the load of the period is
// confirmed, and not before.
void MeasurementTestCycle::startOnPeriodOnceLoadIsSet()
{
    if (m_nextLoadConfirmed) {
        sendOnTimeCommandOfTest();
        return;
    }
    if (!m_offTimeAwaited && m_loadsAwaited == 0) {
        // The link was reset during the off period and took the off-time
        // command or the load with it; the relays are off, so the load is
        // set now.
        requestLoadOfPeriod();
    }
    qCDebug(lcMeasurement) << "MeasurementBoardController: off time over; the on period waits for the load"
                           << m_currentLoad << "to be confirmed";
}

// The on-time command of the running test: its section, and the relay
// configuration and load flag of its test code.
void MeasurementTestCycle::sendOnTimeCommandOfTest()
{
    if (m_onTimeAwaited)
        return;
    m_onTimeAwaited = true;
    const auto code = HFLeakageTestDetails::TestCode(m_testCode);
    m_owner.requestOnTime(m_section, char(catalogue()->testCodeToConfigId(code)),
                          char(catalogue()->testCodeToLoadStatus(code)));
}

void MeasurementTestCycle::commandConfirmed(char id)
{
    switch (id) {
    case Ontime_Packet_Id:
        // Queued for a period that was given up (a test started afresh over
        // it): the relays stay off until this test's load is confirmed.
        if (!m_onTimeAwaited) {
            qCDebug(lcMeasurement) << "MeasurementBoardController: on-time confirmation of an abandoned period ignored";
            return;
        }
        m_onTimeAwaited = false;
        m_onPeriodDue = false;
        m_nextLoadConfirmed = false;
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
        m_periodMeasures = false;
        m_readingInPeriod = false;
        m_startDelayTimer->start(m_startDelay);
        m_onOffTimer->start(m_onTime);
        break;
    case Offtime_Packet_Id:
        if (!m_offTimeAwaited)
            return;
        m_offTimeAwaited = false;
        // The relays are off from the end of the on period until the load
        // of the next one is confirmed.
        if (m_phase == Controller::PhaseOff)
            requestLoadOfPeriod();
        break;
    default:
        break;
    }
}

void MeasurementTestCycle::startDelayTimeout()
{
    m_periodMeasures = true;
    m_measuringClock.start();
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
        endOnPeriodOrGiveUp();
        break;
    case Controller::PhaseOff:
        // Told once per off period, also when the on period then waits.
        if (!m_onPeriodDue) {
            m_onPeriodDue = true;
            m_owner.offTimeEnded();
            // A slot may have stopped or held the test meanwhile; an on-time
            // command now would switch a relay on after the stop.
            if (m_phase != Controller::PhaseOff)
                break;
        }
        startOnPeriodOnceLoadIsSet();
        break;
    default:
        break;
    }
}

// A test that cannot measure ends as a failed link does: the relays go off,
// the link goes down and the screens say "Communication Failure".
//
// A graph step gives up when its point got no usable reading (the peak
// reading that moves the sweep on) in three on periods in a row.
//
// A continuous, external-load or HF leakage test gives up once it has
// measured for as long as its on time without a usable reading (an RMS or
// peak reading passed on). The clock is the measuring time: from the end of
// each start delay to the end of that on period, summed over the periods
// since the last usable reading or since the test (re)started; the start
// delays and the off periods do not count. It is read when an on period
// ends, so a reading that comes late in a period still counts for it: with
// a start delay shorter than half the on time, a test gives up at the end
// of its second on period in a row that brought no usable reading.
//
// Either way an on period counts only when its readings were requested: a
// start delay not shorter than the on time measures nothing, and a link
// reset in the period drops the requests.
void MeasurementTestCycle::endOnPeriodOrGiveUp()
{
    bool giveUp = false;
    if (m_periodMeasures) {
        if (m_section == Controller::GraphPowerTest) {
            if (!m_readingInPeriod)
                ++m_periodsWithoutReading;
            giveUp = m_periodsWithoutReading >= 3;
        } else {
            m_msWithoutReading += m_measuringClock.elapsed();
            giveUp = m_onTime > 0 && m_msWithoutReading >= m_onTime;
        }
    }
    if (!giveUp) {
        endOnPeriod();
        return;
    }
    if (m_section == Controller::GraphPowerTest)
        qCWarning(lcMeasurement) << "MeasurementBoardController: no reading of the point at" << m_currentLoad
                                 << "ohms in" << m_periodsWithoutReading << "on periods; the test ends";
    else
        qCWarning(lcMeasurement) << "MeasurementBoardController: no reading in" << m_msWithoutReading
                                 << "ms of measuring; the test ends";
    stopTimers();
    m_owner.cannotMeasure();
}

void MeasurementTestCycle::endOnPeriod()
{
    relaysOff();
    m_startDelayTimer->stop();
    m_phase = Controller::PhaseOff;
    m_nextLoadConfirmed = false;
    m_onPeriodDue = false;
    m_onOffTimer->start(m_offTime);
    m_offTimeAwaited = true;
    m_owner.requestOffTime();
}

void MeasurementTestCycle::usableReading()
{
    m_readingInPeriod = true;
    m_periodsWithoutReading = 0;
    m_msWithoutReading = 0;
    m_measuringClock.start();
}

void MeasurementTestCycle::rmsAnswer(float first, float second, float third)
{
    if (m_phase != Controller::PhaseMeasuring)
        return;
    // A graph point is measured by its peak reading, which moves the sweep on.
    if (m_section != Controller::GraphPowerTest)
        usableReading();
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
    usableReading();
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
    // Nothing that still comes may start an on period of its own: not the
    // load of a link that failed and is reset later.
    m_onPeriodDue = false;
}
