// Runs the test screens against the simulated instrument and prints, for each
// case, the longest gap between two turns of the GUI thread's event loop: how
// long the operator's keys and the display could stand still while a test
// runs. A precise 1 ms timer stamps every turn it gets; the gap is the time
// between two stamps. Target: below 20 ms. Next to each gap stands the GUI
// thread's CPU time within it: on a loaded machine a long gap with little CPU
// time is the thread waiting for a CPU, not the program at work. On a virtual
// machine the CPU time can also count time the host took away, so a thread
// that only wakes every millisecond measures, over the same time, how long
// the machine itself keeps a thread waiting.
//
// The simulated microcontrollers run in a thread of their own, as the real
// ones run on their own chips; the screens, the serial line and the
// measurement controller run on the GUI thread exactly as on the instrument.
//
// Each case is one function that opens a screen, drives it with keys from
// timers and returns when the screen has closed. A new running screen adds
// its case to cases().
//
// Usage: bench_screen_stall [case name [graph points]]
// The graph case sweeps 100 points unless a number of points follows its name.

#include "Backend.h"
#include "Canvas.h"
#include "LimitBarWidget.h"
#include "MeasurementBoardController.h"
#include "ScreenBase.h"
#include "ScreenContPowerTestRunning.h"
#include "ScreenGraphPowerTestRunning.h"
#include "ScreenHFLeakageTestRunning.h"
#include "ScreenRunRemTest.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "SimulatedInstrument.h"
#include "SimulatedIoMicrocontroller.h"
#include "SimulatedRoot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

#include <time.h>

namespace {

const double TargetMs = 20.0;

// The CPU time the calling thread has used.
qint64 threadCpuNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Times each event the GUI thread handles, so that a long gap can be told
// apart: the program busy with one event, or the thread kept off the CPU (a
// loaded machine). Each handling is timed twice, by the clock and by the
// thread's own CPU time: on a loaded machine the first also counts the time
// the thread waited for a CPU, the second only the program's work. A handling
// that contains a turn of a nested event loop (a screen's exec()) is not one
// event's work and is not counted.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // The simulated microcontrollers' thread delivers its events here too.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (!m_clock.isValid())
            m_clock.start();
        // Neither the receiver nor the event may outlive their handling.
        const char *className = receiver->metaObject()->className();
        const int type = int(event->type());
        m_frames.append({ m_clock.nsecsElapsed(), threadCpuNs(), false });
        const bool handled = QApplication::notify(receiver, event);
        const Frame frame = m_frames.takeLast();
        const qint64 took = m_clock.nsecsElapsed() - frame.start;
        const qint64 cpu = threadCpuNs() - frame.cpuStart;
        if (frame.spansLoopTurn)
            return handled;
        const auto what = [&] { return QStringLiteral("%1, event type %2").arg(QLatin1String(className)).arg(type); };
        if (took > m_longest.ns)
            m_longest = { took, cpu, what() };
        if (cpu > m_mostCpu.cpuNs)
            m_mostCpu = { took, cpu, what() };
        return handled;
    }

    // Called at each turn of the event loop: every handling under way
    // contains that turn.
    void loopTurned()
    {
        for (Frame &frame : m_frames)
            frame.spansLoopTurn = true;
    }

    // One handling: its time by the clock, its CPU time and what it was.
    struct Handling
    {
        qint64 ns = 0;
        qint64 cpuNs = 0;
        QString what;

        double ms() const { return double(ns) / 1e6; }
        double cpuMs() const { return double(cpuNs) / 1e6; }
    };

    void resetLongest()
    {
        m_longest = Handling();
        m_mostCpu = Handling();
    }
    // The handling that took longest by the clock.
    Handling longest() const { return m_longest; }
    // The handling that took most CPU time.
    Handling mostCpu() const { return m_mostCpu; }

private:
    struct Frame
    {
        qint64 start;
        qint64 cpuStart;
        bool spansLoopTurn;
    };
    QElapsedTimer m_clock;
    QVector<Frame> m_frames;
    Handling m_longest;
    Handling m_mostCpu;
};

TimedApplication *timedApp()
{
    return static_cast<TimedApplication *>(qApp);
}

// A thread that does nothing but wake every millisecond: its longest gap is
// what the machine alone costs a thread, the floor under the GUI thread's.
class IdleReference
{
public:
    ~IdleReference() { stop(); }

    void start()
    {
        stop();
        m_longestNs = 0;
        m_running = true;
        m_thread = std::thread([this] { run(); });
    }

    void stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
    }

    double longestMs() const { return double(m_longestNs) / 1e6; }

private:
    static qint64 monotonicNs()
    {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

    void run()
    {
        const timespec oneMs = { 0, 1000000 };
        qint64 last = monotonicNs();
        while (m_running) {
            nanosleep(&oneMs, nullptr);
            const qint64 now = monotonicNs();
            m_longestNs = qMax(m_longestNs.load(), now - last);
            last = now;
        }
    }

    std::thread m_thread;
    std::atomic<bool> m_running { false };
    std::atomic<qint64> m_longestNs { 0 };
};

// Stamps every turn of the event loop it gets, nested loops included, with
// the clock and with the GUI thread's CPU time: a gap that took little CPU
// time was spent waiting for a CPU, not working.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { stamp(); });
    }

    void start()
    {
        m_longestNs = 0;
        m_longestCpuNs = 0;
        m_mostCpuNs = 0;
        m_turns = 0;
        m_overTarget.clear();
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuNs();
        timedApp()->resetLongest();
        m_idle.start();
        m_timer.start();
    }

    void stop()
    {
        m_timer.stop();
        m_idle.stop();
    }

    double longestMs() const { return double(m_longestNs) / 1e6; }
    // The GUI thread's CPU time within the longest gap.
    double longestCpuMs() const { return double(m_longestCpuNs) / 1e6; }
    // The most CPU time the GUI thread used between two turns.
    double mostCpuMs() const { return double(m_mostCpuNs) / 1e6; }
    // The idle reference thread's longest gap over the same time.
    double idleLongestMs() const { return m_idle.longestMs(); }
    qint64 turns() const { return m_turns; }
    // Each gap over the target with the time it ended, from the start.
    QStringList gapsOverTarget() const { return m_overTarget; }

private:
    void stamp()
    {
        timedApp()->loopTurned();
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        const qint64 gap = now - m_last;
        const qint64 gapCpu = cpu - m_lastCpu;
        if (gap > qint64(TargetMs * 1e6))
            m_overTarget << QStringLiteral("%1 ms (%2 ms CPU) at %3 s")
                                .arg(gap / 1e6, 0, 'f', 1)
                                .arg(gapCpu / 1e6, 0, 'f', 1)
                                .arg(now / 1e9, 0, 'f', 2);
        if (gap > m_longestNs) {
            m_longestNs = gap;
            m_longestCpuNs = gapCpu;
        }
        m_mostCpuNs = qMax(m_mostCpuNs, gapCpu);
        m_last = now;
        m_lastCpu = cpu;
        ++m_turns;
    }

    QTimer m_timer;
    IdleReference m_idle;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    qint64 m_longestNs = 0;
    qint64 m_longestCpuNs = 0;
    qint64 m_mostCpuNs = 0;
    qint64 m_turns = 0;
    QStringList m_overTarget;
};

// A key as the window system delivers it: to the widget with the focus.
void press(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        target = Canvas::instance();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

void at(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, qApp, std::move(action));
}

// The simulated measurement microcontroller, which lives in the simulator's
// thread: a case changes its readings there.
struct MeasurementBoard
{
    SimulatedInstrument *instrument = nullptr;
    QObject *anchor = nullptr;

    void setRms(float rms, float current, float power) const
    {
        SimulatedInstrument *sim = instrument;
        QMetaObject::invokeMethod(
            anchor, [=] { sim->measurementMicrocontroller()->setRms(rms, current, power); },
            Qt::BlockingQueuedConnection);
    }
};

// What every case gets: the meter, the simulated board and the options.
struct Bench
{
    StallMeter meter;
    MeasurementBoard board;
    int graphPoints = 100;
};

// The RMS reading every case starts with: 120 V, 600 mA, 72 W.
const float CommonRmsVolts = 120.f;
const float CommonRmsMilliamps = 600.f;
const float CommonRmsWatts = 72.f;

struct Result
{
    QString name;
    double openingMs = 0;
    double longestMs = 0;
    double longestCpuMs = 0;
    double mostCpuMs = 0;
    double idleLongestMs = 0;
    qint64 turns = 0;
    QStringList gapsOverTarget;
    TimedApplication::Handling longestEvent;
    TimedApplication::Handling mostCpuEvent;
    // What the case got through, one "name value" line each.
    QList<QPair<QString, QString>> counts;
    int exitCode = -1;
    // False when the test stopped before its planned end: the figures are
    // not those of the case.
    bool ranToEnd = true;

    // The meter's and the event timer's figures once the case has ended.
    void takeFigures(const StallMeter &meter)
    {
        longestMs = meter.longestMs();
        longestCpuMs = meter.longestCpuMs();
        mostCpuMs = meter.mostCpuMs();
        idleLongestMs = meter.idleLongestMs();
        turns = meter.turns();
        gapsOverTarget = meter.gapsOverTarget();
        longestEvent = timedApp()->longest();
        mostCpuEvent = timedApp()->mostCpu();
    }
};

// Runs a test screen of 8 s whose test starts in its constructor: the diagram
// viewer is opened and closed twice over the running test and the green key
// acknowledges "Test Complete". The stalls count from the moment the screen
// has been shown.
template<class Screen>
void runTestWithViewer(StallMeter &meter, Result &r)
{
    MeasurementBoardController *controller = Backend::instance()->measurementController();
    int readings = 0;
    auto counter
        = QObject::connect(controller, &MeasurementBoardController::rmsDataReceived, qApp, [&readings] { ++readings; });
    QElapsedTimer opening;
    opening.start();
    {
        Screen screen(Canvas::instance());
        at(0, [&] {
            r.openingMs = double(opening.nsecsElapsed()) / 1e6;
            meter.start();
        });
        QObject::connect(&screen, &Screen::testComplete, &screen, [] { at(300, [] { press(Qt::Key_F6); }); });
        // Each F3 returns only when its viewer has closed, so the F1 that
        // closes it is scheduled first.
        at(1000, [] {
            at(1000, [] { press(Qt::Key_F1); });
            press(Qt::Key_F3);
        });
        at(4500, [] {
            at(1500, [] { press(Qt::Key_F1); });
            press(Qt::Key_F3);
        });
        r.exitCode = screen.exec();
    }
    meter.stop();
    QObject::disconnect(counter);
    r.takeFigures(meter);
    r.counts << qMakePair(QStringLiteral("RMS readings"), QString::number(readings));
}

// A continuous power test at the instrument's own load, the board answering
// every request at once, so that readings follow each other as fast as the
// protocol allows. The on/off cycle switches twice.
Result continuousPowerTest(Bench &bench)
{
    StallMeter &meter = bench.meter;
    Result r;
    r.name = QStringLiteral("continuous power test with the diagram viewer");
    Settings s;
    s.setValue(Key_CurrentPowerTest_TestType, int(MeasurementBoardController::ContinuousPowerTest));
    s.setValue(Key_CurrentPowerTest_TestLimits, 0);
    s.setValue(Key_CurrentContPowerTest_TestCode, 2);
    s.setValue(Key_CurrentContPowerTest_StartLoad, 200.0);
    s.setValue(Key_CurrentContPowerTest_TestTime, 8);
    s.setValue(Key_CurrentContPowerTest_OnTime, 3);
    s.setValue(Key_CurrentContPowerTest_OffTime, 1);
    s.setValue(Key_CurrentContPowerTest_StartDelay, 0);
    runTestWithViewer<ScreenContPowerTestRunning>(meter, r);
    return r;
}

// An HF leakage test, the board answering every request at once; the on/off
// cycle switches twice and blanks the verdict line at the end of each off
// period.
Result hfLeakageTest(Bench &bench)
{
    StallMeter &meter = bench.meter;
    Result r;
    r.name = QStringLiteral("HF leakage test with the diagram viewer");
    Settings s;
    s.setValue(Key_CurrentHFTest_TestCode, 8);
    s.setValue(Key_CurrentHFTest_TestLoad, 200);
    s.setValue(Key_CurrentHFTest_TestLimit, 150);
    s.setValue(Key_CurrentHFTest_TestTime, 8);
    s.setValue(Key_CurrentHFTest_OnTime, 3);
    s.setValue(Key_CurrentHFTest_OffTime, 1);
    s.setValue(Key_CurrentHFTest_StartDelay, 0);
    runTestWithViewer<ScreenHFLeakageTestRunning>(meter, r);
    return r;
}

// The REM test from a fresh instrument: the calibration on entry, an AUTO UP
// ramp over the whole range, then AUTO DOWN (a run to the upper end stop and
// the ramp back to 0), then BACK. Each step waits for the screen to offer
// the key the operator would press next, as the operator would.
Result remRamps(Bench &bench)
{
    StallMeter &meter = bench.meter;
    Result r;
    r.name = QStringLiteral("REM test: calibration, ramp up, end-stop run and ramp down");
    Settings().setValue(Key_REM_CurrentResistanceValue, 0.0f);

    QElapsedTimer opening;
    opening.start();
    ScreenRunRemTest screen(Canvas::instance());
    LimitBarWidget *bar = screen.findChild<LimitBarWidget *>(QStringLiteral("barWidget"));
    // The keys the operator needs are offered and no message panel is up
    // (a panel, even one sliding away, takes the green key for itself).
    const auto idle = [&screen] {
        const QWidget *panel = screen.findChild<QWidget *>(QStringLiteral("MessageWidget"));
        return screen.softKey(ScreenBase::F2)->isEnabled() && screen.softKey(ScreenBase::F4)->isEnabled()
            && (!panel || panel->isHidden());
    };
    int stage = 0;
    QTimer operatorEye;
    operatorEye.setInterval(50);
    QObject::connect(&operatorEye, &QTimer::timeout, &screen, [&] {
        if (!bar || !idle())
            return;
        if (stage == 0) {
            // Calibrated: ramp upward from 0.
            ++stage;
            bar->setFocus();
            press(Qt::Key_F6);
        } else if (stage == 1 && bar->value() >= bar->getUpperRange()) {
            // At the top: AUTO DOWN is two presses of MODE away.
            ++stage;
            // The soft keys reach the screen through their buttons, as the
            // key shortcuts deliver them on the instrument.
            screen.softKey(ScreenBase::F2)->click();
            screen.softKey(ScreenBase::F2)->click();
            bar->setFocus();
            press(Qt::Key_F6);
        } else if (stage == 2 && bar->value() <= 0.0f) {
            ++stage;
            screen.softKey(ScreenBase::F1)->click();
        }
    });
    at(0, [&] {
        r.openingMs = double(opening.nsecsElapsed()) / 1e6;
        meter.start();
        operatorEye.start();
    });
    r.exitCode = screen.exec();
    operatorEye.stop();
    meter.stop();
    r.takeFigures(meter);
    r.counts << qMakePair(QStringLiteral("operator steps done"), QStringLiteral("%1 of 3").arg(stage));
    return r;
}

// A graph power test of 100 points (or the number given), one a second,
// with the plot shown for the first half of the sweep and the table for the
// second: every point adds a table row and redraws the plot. The green key
// acknowledges "Test Complete", F1 closes the screen.
//
// The ESU's current stays below the instrument's over-current limit at every
// load of the sweep, 274 mA from 2560 ohms on: the common 600 mA would trip it
// from 1280 ohms on, and "Excess Current" would end the sweep at its 25th
// point. Should the sweep stop early all the same (excess current, a failed
// link), the case answers the message, closes the screen and says why.
Result graphPowerSweep(Bench &bench)
{
    StallMeter &meter = bench.meter;
    const int points = bench.graphPoints;
    Result r;
    r.name = QStringLiteral("graph power test, %1 points, plot then table").arg(points);
    bench.board.setRms(CommonRmsVolts, 250.f, 30.f);
    Settings s;
    s.setValue(Key_CurrentPowerTest_TestType, int(MeasurementBoardController::GraphPowerTest));
    s.setValue(Key_CurrentGraphPowerTest_TestCode, 2);
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, 100.0);
    // 50 ohms apart, on the 10-ohm grid.
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, 100 + 50 * qMax(points - 1, 0));
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, points);
    s.setValue(Key_CurrentGraphPowerTest_OnTime, 1);
    s.setValue(Key_CurrentGraphPowerTest_OffTime, 0);
    s.setValue(Key_CurrentGraphPowerTest_StartDelay, 20);
    QElapsedTimer opening;
    opening.start();
    ScreenGraphPowerTestRunning screen(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    screen.addLimitGraphs({ 100, 5050 }, { 400, 200 }, { 100, 5050 }, { 40, 20 });
    MeasurementBoardController *controller = Backend::instance()->measurementController();
    QObject::connect(controller, &MeasurementBoardController::peakDataReceived, &screen, [&screen, points] {
        if (screen.points().size() == points / 2)
            at(0, [] { press(Qt::Key_F4); });
    });
    bool completed = false;
    QObject::connect(&screen, &ScreenGraphPowerTestRunning::testComplete, &screen, [&completed] {
        completed = true;
        at(300, [] { press(Qt::Key_F6); });
        at(600, [] { press(Qt::Key_F1); });
    });
    // A message without "Test Complete" before it is a stop: the red key
    // answers it and F1 closes the stopped screen.
    QString stopMessage;
    QTimer operatorEye;
    operatorEye.setInterval(100);
    QObject::connect(&operatorEye, &QTimer::timeout, &screen, [&] {
        const QWidget *panel = screen.findChild<QWidget *>(QStringLiteral("MessageWidget"));
        if (completed || !stopMessage.isEmpty() || !panel || !panel->isVisible())
            return;
        const QLabel *label = panel->findChild<QLabel *>(QStringLiteral("messageLabel"));
        stopMessage = label ? label->text() : QStringLiteral("a message");
        operatorEye.stop();
        at(300, [] { press(Qt::Key_F7); });
        at(600, [] { press(Qt::Key_F1); });
    });
    at(0, [&] {
        r.openingMs = double(opening.nsecsElapsed()) / 1e6;
        meter.start();
        operatorEye.start();
    });
    r.exitCode = screen.exec();
    operatorEye.stop();
    meter.stop();
    bench.board.setRms(CommonRmsVolts, CommonRmsMilliamps, CommonRmsWatts);
    r.takeFigures(meter);
    r.ranToEnd = completed;
    r.counts << qMakePair(QStringLiteral("points recorded"), QString::number(screen.points().size()));
    r.counts << qMakePair(QStringLiteral("sweep ended by"),
                          completed ? QStringLiteral("Test Complete")
                                    : QStringLiteral("\"%1\" (ABORTED)").arg(stopMessage));
    return r;
}

struct Case
{
    const char *name;
    Result (*run)(Bench &);
};

QList<Case> cases()
{
    return {
        { "continuous-power", continuousPowerTest },
        { "hf-leakage", hfLeakageTest },
        { "rem-ramps", remRamps },
        { "graph-power", graphPowerSweep },
    };
}

// The controller prints every peak answer on the debug channel, as on the
// instrument; the message is still built (that cost counts), only not shown.
void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTextStream out(stdout);
    Bench bench;
    if (argc > 2) {
        bool ok = false;
        bench.graphPoints = QString::fromLocal8Bit(argv[2]).toInt(&ok);
        // A stored graph test counts its points in one byte.
        if (!ok || bench.graphPoints < 2 || bench.graphPoints > 255 || only != QLatin1String("graph-power")) {
            QTextStream(stderr) << "bench_screen_stall: a number of points from 2 to 255 follows graph-power only\n";
            return 1;
        }
    }

    QThread simulatorThread;
    simulatorThread.start();
    SimulatedInstrument *instrument = nullptr;
    QObject anchor;
    anchor.moveToThread(&simulatorThread);
    bool started = false;
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            instrument = new SimulatedInstrument();
            started = instrument->start();
        },
        Qt::BlockingQueuedConnection);
    if (!started) {
        QTextStream(stderr) << "bench_screen_stall: cannot start the simulated instrument\n";
        return 1;
    }
    instrument->root()->installEnvironment();
    if (!SimulatedRoot::standInsFirstInPath(instrument->root()->standInDirectory())) {
        QTextStream(stderr) << "bench_screen_stall: shell-command stand-ins are not first in PATH\n";
        return 1;
    }
    Settings::install();
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            instrument->measurementMicrocontroller()->setRms(CommonRmsVolts, CommonRmsMilliamps, CommonRmsWatts);
            instrument->measurementMicrocontroller()->setPeak(420.f, -380.f, 1.41f, 200.f);
            // A 50 ohm potentiometer: a whole REM ramp takes 3 s, not the 30 s
            // of the instrument's 500 ohms, and stalls the loop the same way.
            instrument->ioMicrocontroller()->setMaximumResistance(50.f);
        },
        Qt::BlockingQueuedConnection);

    Backend::instance();
    qInstallMessageHandler(dropDebug);
    ScreenBase::initResources();
    Canvas canvas(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    canvas.setGeometry(3, 31, 281, 208);
    canvas.show();
    canvas.activateWindow();

    bench.board = { instrument, &anchor };
    bool allBelow = true;
    bool ranAny = false;
    for (const Case &c : cases()) {
        if (!only.isEmpty() && only != QLatin1String(c.name))
            continue;
        ranAny = true;
        const Result r = c.run(bench);
        const bool below = r.longestMs < TargetMs;
        allBelow = allBelow && below && r.exitCode >= 0 && r.ranToEnd;
        out << c.name << ": " << r.name << "\n"
            << "  opening the screen (until shown)       " << QString::number(r.openingMs, 'f', 2) << " ms\n"
            << "  longest gap between event-loop turns  " << QString::number(r.longestMs, 'f', 2) << " ms"
            << (below ? "  (below the 20 ms target)" : "  (ABOVE the 20 ms target)") << ", "
            << QString::number(r.longestCpuMs, 'f', 2) << " ms of it on the CPU\n"
            << "  most CPU time between two turns        " << QString::number(r.mostCpuMs, 'f', 2) << " ms\n"
            << "  an idle thread's longest gap (machine) " << QString::number(r.idleLongestMs, 'f', 2) << " ms\n"
            << "  gaps over 20 ms                        " << r.gapsOverTarget.size()
            << (r.gapsOverTarget.isEmpty() ? QString()
                                           : QStringLiteral(": ") + r.gapsOverTarget.join(QStringLiteral(", ")))
            << "\n"
            << "  longest handling of one event          " << QString::number(r.longestEvent.ms(), 'f', 2) << " ms, "
            << QString::number(r.longestEvent.cpuMs(), 'f', 2) << " ms of it on the CPU (" << r.longestEvent.what
            << ")\n"
            << "  most CPU time in one event             " << QString::number(r.mostCpuEvent.cpuMs(), 'f', 2) << " ms, "
            << QString::number(r.mostCpuEvent.ms(), 'f', 2) << " ms by the clock (" << r.mostCpuEvent.what << ")\n"
            << "  event-loop turns                       " << r.turns << "\n"
            << "  screen exit code                       " << r.exitCode << "\n";
        for (const auto &count : r.counts)
            out << "  " << count.first.leftJustified(38) << " " << count.second << "\n";
        out.flush();
    }

    QMetaObject::invokeMethod(
        &anchor, [&] { delete instrument; }, Qt::BlockingQueuedConnection);
    simulatorThread.quit();
    simulatorThread.wait();
    if (!ranAny) {
        QTextStream(stderr) << "bench_screen_stall: no case named " << only << "\n";
        return 1;
    }
    return allBelow ? 0 : 1;
}
