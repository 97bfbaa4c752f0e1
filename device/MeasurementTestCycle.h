#pragma once

#include "GraphLoadSweep.h"
#include "MeasurementBoardController.h"

#include <QElapsedTimer>
#include <QString>

class GpioPinController;
class MeasurementTestCycleOwner;
class QObject;
class QTimer;

// The test side of the measurement controller: phases, timers and the graph
// sweep.
//
// The settings of the test are read when it starts; the load is set, the
// relay of the test code switched on, and after a start delay the readings
// are requested for the rest of the on time; then the relays go off for the
// off time, the load is set again (in a graph test the next point of the
// sweep) and the cycle repeats until a screen stops it.
//
// The phases keep their order whatever the link's delays: the load of a
// period is set and confirmed before the relays go on for it, and the cycle
// queues a set-load command only while the relays are off and never behind an
// on-time command. An off time that ends before the next load is confirmed
// leaves the relays off until the confirmation has come; only then is the
// on-time command queued.
//
// A test that cannot measure ends as a failed link does (see
// endOnPeriodOrGiveUp()).
//
// The cycle asks its owner for each command and hands it the readings to
// pass on; it never sees the link.
class MeasurementTestCycle
{
public:
    // The relay lines and the two timers are created here, children of
    // parent; the owner connects the timers' time-outs.
    MeasurementTestCycle(MeasurementTestCycleOwner &owner, QObject *parent);

    // A new test of the section, from its settings; restart() first for a
    // test that judges and counts its points afresh.
    void restart();
    void begin(int section);
    // The graph test again at its current load, without reading the settings.
    void restartGraph();
    void stop();
    void setHold(bool hold) { m_hold = hold; }
    // False while a PC drives the load through the remote commands: the
    // relays then stay on, and the PC sets the next load itself.
    void setOnOffCycleEnabled(bool enabled) { m_onOffCycleEnabled = enabled; }
    // The link dropped everything queued and in flight: no confirmation the
    // cycle waits for will come.
    void linkReset();

    void loadIsSet();
    void commandConfirmed(char id);
    void startDelayTimeout();
    void onOffTimeout();
    void setAppliedLoad(float load) { m_appliedLoad = load; }
    // Readings the board answered; passed on (or not) by phase and hold.
    void rmsAnswer(float first, float second, float third);
    void peakAnswer(float vPos, float vNeg, float crestFactor, float impedance);

    void relaysOff();
    void stopTimers();

    QTimer *startDelayTimer() const { return m_startDelayTimer; }
    QTimer *onOffTimer() const { return m_onOffTimer; }

    int phase() const { return m_phase; }
    int section() const { return m_section; }
    int testCode() const { return m_testCode; }
    bool isOnHold() const { return m_hold; }
    double currentLoad() const { return m_currentLoad; }
    float appliedLoad() const { return m_appliedLoad; }
    int pointIndex() const { return m_sweep.pointIndex(); }

private:
    void readSettings();
    void beginLoadSetting();
    void requestLoadOfPeriod();
    void startOnPeriodOnceLoadIsSet();
    void sendOnTimeCommandOfTest();
    void endOnPeriodOrGiveUp();
    void endOnPeriod();
    void usableReading();
    void setCutCoagRelays(const QString &cut, const QString &coag);

    MeasurementTestCycleOwner &m_owner;
    GpioPinController *m_cutRelay = nullptr;
    GpioPinController *m_coagRelay = nullptr;
    QTimer *m_startDelayTimer = nullptr;
    QTimer *m_onOffTimer = nullptr;

    int m_testCode = 0;
    double m_currentLoad = 0.0;
    int m_endLoad = 0;
    int m_testPoints = 0;
    int m_testLimit = 0;
    int m_onTime = 0;
    int m_offTime = 0;
    int m_startDelay = 0;
    int m_phase = MeasurementBoardController::PhaseSettingLoad;
    bool m_hold = false;
    int m_section = MeasurementBoardController::HFLeakageTest;
    GraphLoadSweep m_sweep;
    float m_appliedLoad = 0.f;
    bool m_onOffCycleEnabled = true;

    // What the cycle waits for from the board: its set-load commands not yet
    // confirmed, and whether its off-time or on-time command is.
    int m_loadsAwaited = 0;
    bool m_offTimeAwaited = false;
    bool m_onTimeAwaited = false;
    // Off period: the load of the coming on period is confirmed; the off time
    // is over and the on period waits for that.
    bool m_nextLoadConfirmed = false;
    bool m_onPeriodDue = false;

    // Whether the test still measures: see endOnPeriodOrGiveUp().
    bool m_periodMeasures = false;
    bool m_readingInPeriod = false;
    int m_periodsWithoutReading = 0;
    qint64 m_msWithoutReading = 0;
    QElapsedTimer m_measuringClock;
};
