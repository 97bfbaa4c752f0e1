#pragma once

#include "GraphLoadSweep.h"
#include "MeasurementBoardController.h"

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
    void sendOnTimeCommandOfTest();
    void endOnPeriod();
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
};
