#pragma once

#include "RunningTestScreen.h"
#include "ScreenBase.h"

class MeasurementBoardController;
class ScreenHFLeakageTestRunningPrivate;

// Runs one HF leakage test with the code, load, limit and test time the
// settings hold (written by the settings pages just before), while the
// controller switches the ESU on and off in the test's duty cycle. The test
// starts in the constructor, so it runs as soon as the screen is shown.
//
// Every reading shows the leakage current and a pass or fail line against the
// limit; the line is blanked when an off period ends. The screen counts the
// test time on its own 1000 ms clock (held seconds do not count), stops on
// excess current or a failed link, and lets the operator hold the test (F2),
// look at the circuit diagram (F3) or stop (red key). It closes only after
// the test has stopped: exec() returns 1 when the test time ran out and the
// operator acknowledged "Test Complete", 0 otherwise.
class ScreenHFLeakageTestRunning : public ScreenBase
{
    Q_OBJECT
public:
    // Exit codes of the manual screen.
    enum ExitCode { Stopped = RunningTestScreen::Stopped, Completed = RunningTestScreen::Completed };

    explicit ScreenHFLeakageTestRunning(QWidget *parent = nullptr);
    ~ScreenHFLeakageTestRunning() override;

    void stopTest();

protected slots:
    virtual void messageReturned(ScreenBase::MessageReturnCode code);
    void rmsDataReceived(float rms, float current, float power);
    // An off period ended: the verdict line is blanked until the next reading.
    void offTimerTimeout();

signals:
    // The test time has run out; the verdict on the last reading is shown
    // (emitted once, before "Test Complete" shows).
    void testComplete();

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
    // The verdict on the last reading: the unrounded current against the
    // limit. Without any reading the test has shown nothing that could pass.
    bool lastReadingPasses() const;

    ScreenHFLeakageTestRunningPrivate *d;
    MeasurementBoardController *controller = nullptr;
    // The test as the settings hold it.
    int testCode = 0;
    int load = 0;
    int limit = 0;
    int testTime = 0;
    bool hold = false;
    // The last reading.
    float rms = 0.f;
    float current = 0.f;
    float power = 0.f;
    // Whether a reading has arrived since the test started.
    bool readingReceived = false;

    // Hold, diagram, link failure, the test clock and the messages that end
    // the run; once one is open, later events of the same run change nothing.
    RunningTestScreen m_run;

private:
    void showVerdict();
};
