#pragma once

#include "ScreenBase.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class ScreenHFLeakageTestSettingsPage2;

// What the three running screens (continuous power, graph power and HF
// leakage, with their sequence-run variants) share; each is a ScreenBase of
// its own and keeps one of these: the soft keys every running screen answers
// alike (F2 hold, F3 circuit diagram, red key stop), the hold look, the
// circuit-diagram viewer over the running test, the link failure, the
// one-second test clock of the screens that run for a test time, and the
// messages that end a run.
class RunningTestScreen
{
    Q_DECLARE_TR_FUNCTIONS(RunningTestScreen)
public:
    // What the screen does once the message that ends a run is answered.
    enum EndOfRun {
        // It closes: a run ends once, and a later stop or completion (a
        // reading, a link failure or a time-out of the same run) shows nothing.
        ClosesOnAnswer,
        // It stays open: once the message is answered, a further stop shows
        // its message again.
        StaysOpen
    };

    // The exit codes of the manual screens that close on the answer.
    enum ExitCode { Stopped = 0, Completed = 1 };

    // Prepares the viewer (test code, title, what it shows) before it runs.
    using ViewerSetUp = std::function<void(ScreenHFLeakageTestSettingsPage2 &viewer)>;

    // hold is the screen's own hold state, which F2 toggles; the screen's
    // stopTest() stops its test (the controller and the clock), and its
    // testComplete() signal closes an open viewer. Made before the screen
    // connects its own messageReturned, so that the screen's handlers of an
    // answer see the message closed. A link failure of the measurement
    // controller stops the test with "Communication Failure".
    template<class Screen>
    RunningTestScreen(Screen *screen, EndOfRun endOfRun, bool &hold, ViewerSetUp setUpViewer)
        : RunningTestScreen(
            static_cast<ScreenBase *>(screen), endOfRun, hold, [screen] { screen->stopTest(); }, std::move(setUpViewer))
    {
        QObject::connect(screen, &Screen::testComplete, screen, [this] { closeViewer(); });
    }
    // A power screen's: the viewer shows the diagram of the power test code
    // that testCode holds when it opens, without the HF leakage inputs.
    template<class Screen>
    RunningTestScreen(Screen *screen, EndOfRun endOfRun, bool &hold, const int &testCode)
        : RunningTestScreen(screen, endOfRun, hold, powerViewer(testCode))
    {
    }

    // F2 holds or resumes, F3 shows the circuit diagram, the red key stops
    // the test. False for every other key, which the screen handles itself.
    bool handleKey(ScreenBase::SoftKey key);
    // F2: holds or resumes the test; the key shows whether it is held.
    void toggleHold();

    // Shows the circuit diagram over the running test; the test goes on
    // underneath. A viewer left with the red key stops the test; every end
    // of the run closes the viewer, and its message shows on the screen.
    void showDiagram();

    // The measurement link failed: stops the test with "Communication
    // Failure", one message on the screen also when the viewer was open.
    void linkFailed();

    // Starts the one-second test clock of a test that runs for testTime
    // seconds; held seconds do not count. When the time has run out the run
    // completes: announce() (the screen's last verdict and its testComplete()
    // signal), then "Test Complete".
    void startClock(int testTime, std::function<void()> announce);
    void stopClock();
    bool clockRunning() const;
    // One second of the clock.
    void tick();
    // The clock's timer, a child of the screen, and the seconds it counted.
    QTimer *clock() const { return m_clock; }
    int elapsedSeconds() const { return m_elapsedSeconds; }

    // Stops the test, every time it is called, and shows the red-key message
    // that ends the run, unless a message of the run is open (or, for a
    // screen that closes on the answer, has ever been shown). A viewer open
    // over the run closes when the message shows.
    void stopWithMessage(const QString &text);
    // The run has completed: stops the test. True when its message may open;
    // the screen then announces the completion and shows the message with
    // showCompleteMessage().
    bool completeRun();
    void showCompleteMessage(const QString &text);
    // A message that ends the run is open (or, for a screen that closes on
    // the answer, has been shown).
    bool hasEnded() const { return m_messageOpen; }

    // The manual screens' answer to the message that ends the run: the red
    // key closes the screen with Stopped, the green key with Completed.
    void closeOnAnswer(ScreenBase::MessageReturnCode code);

private:
    // Its connections hold its address.
    Q_DISABLE_COPY(RunningTestScreen)

    RunningTestScreen(ScreenBase *screen, EndOfRun endOfRun, bool &hold, std::function<void()> stopTest,
                      ViewerSetUp setUpViewer);
    static ViewerSetUp powerViewer(const int &testCode);
    void closeViewer();

    ScreenBase *m_screen;
    EndOfRun m_endOfRun;
    bool &m_hold;
    std::function<void()> m_stopTest;
    ViewerSetUp m_setUpViewer;
    bool m_messageOpen = false;
    QPointer<ScreenHFLeakageTestSettingsPage2> m_viewer;
    QTimer *m_clock;
    int m_testTime = 0;
    int m_elapsedSeconds = 0;
    std::function<void()> m_announce;
};
