#pragma once

#include "HFLeakageTestDetails.h"
#include "ScreenBase.h"

#include <functional>

class MeasurementBoardController;
class ScreenHFLeakageTestSettingsPage2Private;
class TestStartCheck;

// The circuit screen of an HF leakage test, in one of two uses fixed at
// construction:
//  - viewOnly false: the second settings page, where the operator steps
//    through the 21 circuits (diagram or detail panel) and sets the test load
//    and the leakage limit;
//  - viewOnly true: the circuit-diagram viewer that running screens and the
//    power settings page open on F3. It shows one diagram, takes no input,
//    ends with 0 on F1 or when the run it is open over ends (testComplete():
//    completed, or stopped with a message) and with 1 on the red key, which
//    makes the running screen stop its test.
//    Over a running test the running screen reports a failed link and closes
//    the viewer; over the power settings page a failed link shows
//    "Communication Failure" on the viewer.
class ScreenHFLeakageTestSettingsPage2 : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent = nullptr);
    ~ScreenHFLeakageTestSettingsPage2() override;

    // Exit codes of the viewer.
    enum ViewerExitCode { ViewerClosed = 0, ViewerRedKey = 1 };

    bool isViewOnly() const { return viewOnly; }

    // Sequence-step editing: F4 reads "UPDATE" and saves the circuit, load
    // and limit into the settings instead of starting a test (ends with 2).
    void setAutoModeEnabled(bool enable);

    void setInputEnable(bool enable);
    void setTestCode(HFLeakageTestDetails::TestCode code);
    void setLoad(int load);
    void setLimit(int limit);
    void setInputWidgetsVisible(bool visible);
    void setTitle(const QString &title);
    // The viewer is open over a running test (RunningTestScreen), whose
    // screen reports a failed link itself: the viewer shows no message of its
    // own, so that one failure is one message, acknowledged once. A viewer
    // opened while the run's answered message slides away stays open over a
    // run that has ended; a failure then (the stop the board never took)
    // shows nothing, as the running screen shows nothing after its one
    // message.
    void setOverRunningTest(bool over) { m_overRunningTest = over; }

    HFLeakageTestDetails::TestCode currentTestCode() const;
    int currentLoad() const;
    int currentLimit() const;

public slots:
    // Closes the viewer: the run it was opened over has ended, completed or
    // stopped with a message.
    void testComplete();
    // "Communication Failure": on the viewer unless it is open over a running
    // test, on the settings page only while its start check waits for the
    // board.
    void txFailed();
    void hardwareStatusDataReceived(char status);
    virtual void messageReturned(ScreenBase::MessageReturnCode code);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

    // RUN: the hardware check that leads to "Start Test?" (TestStartCheck).
    // A RUN while a request, its message or the test is still open is
    // ignored, so one request never opens two questions.
    void requestStart();
    // Takes the answer to a message of the start: true only for the green
    // key on "Start Test?". Every other answer makes RUN possible again.
    bool takeStartAnswer(ScreenBase::MessageReturnCode code);
    // Runs the test (a modal running screen) once the answer's slot has
    // returned: the answer comes from the end of the panel's slide, and a
    // nested loop in there would hold every slide of the running screen's
    // own messages. RUN is ignored until the test has been run.
    void runTestAfterAnswer(std::function<void()> runTest);
    // Writes the circuit, load and limit shown into the settings.
    void writeTestKeys() const;

    ScreenHFLeakageTestSettingsPage2Private *d;
    bool viewOnly;
    MeasurementBoardController *controller;
    bool autoMode = false;

private:
    TestStartCheck *m_startCheck = nullptr;
    bool m_overRunningTest = false;
};
