#pragma once

#include "RunningTestScreen.h"
#include "ScreenBase.h"

class MeasurementBoardController;
class ScreenContPowerTestRunningPrivate;

// Runs one continuous power test at a fixed load, with the instrument's own
// load (section 2) or an external one (section 3), while the controller
// switches the ESU on and off in the test's duty cycle. Every parameter comes
// from the settings the power settings page has just saved; the test starts
// in the constructor, so it runs as soon as the screen is shown.
//
// The screen counts the test time with its own 1000 ms clock, shows the last
// readings, stops on excess current or a failed link, and lets the operator
// hold the test (F2), look at the circuit diagram (F3) or stop (red key). It
// closes only after the test has stopped: exec() returns 1 when the test time
// ran out and the operator acknowledged "Test Complete", 0 otherwise.
class ScreenContPowerTestRunning : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenContPowerTestRunning(QWidget *parent = nullptr);
    ~ScreenContPowerTestRunning() override;

    // Exit codes of the manual screen.
    enum ExitCode { Stopped = RunningTestScreen::Stopped, Completed = RunningTestScreen::Completed };

    void stopTest();

signals:
    // The test time has run out (emitted once, before "Test Complete" shows).
    void testComplete();

public slots:
    virtual void messageReturned(ScreenBase::MessageReturnCode code);
    void rmsDataReceived(float rms, float current, float power);
    void peakDataReceived(float v_pos, float v_neg, float crest_factor, float impedance);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

    ScreenContPowerTestRunningPrivate *d;
    int testCode = 0;
    double startLoad = 0.0;
    int testTime = 0;
    MeasurementBoardController *controller = nullptr;
    bool hold = false;
    float rmsPower = 0.f;
    float rmsCurrent = 0.f;
    float rmsVoltage = 0.f;
    float peakVoltage = 0.f;
    float peak2PeakVoltage = 0.f;
    float crestFactor = 0.f;
    int section = 0;
    int limitsUnit = 0;
    bool highDutyCycle = false;
    // Whether an RMS or a peak reading has arrived: a result may only be
    // built from readings that were measured.
    bool rmsReceived = false;
    bool peakReceived = false;

    // Hold, diagram, link failure, the test clock and the messages that end
    // the run; once one is open, later events of the same run change nothing.
    RunningTestScreen m_run;
};
