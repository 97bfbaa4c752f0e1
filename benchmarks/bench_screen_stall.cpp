// Runs the test screens against the simulated instrument and prints, for each
// case, the longest gap between two turns of the GUI thread's event loop: how
// long the operator's keys and the display could stand still while a test
// runs. A precise 1 ms timer stamps every turn it gets; the gap is the time
// between two stamps. Target: below 20 ms.
//
// The simulated microcontrollers run in a thread of their own, as the real
// ones run on their own chips; the screens, the serial line and the
// measurement controller run on the GUI thread exactly as on the instrument.
//
// Each case is one function that opens a screen, drives it with keys from
// timers and returns when the screen has closed. A new running screen adds
// its case to cases().
//
// Usage: bench_screen_stall [case name]

#include "Backend.h"
#include "Canvas.h"
#include "MeasurementBoardController.h"
#include "ScreenBase.h"
#include "ScreenContPowerTestRunning.h"
#include "ScreenHFLeakageTestRunning.h"
#include "SharedDefaults.h"
#include "SimulatedInstrument.h"
#include "SimulatedRoot.h"

#include "Platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSettings>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

const double TargetMs = 20.0;

// Stamps every turn of the event loop it gets, nested loops included.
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
        m_turns = 0;
        m_overTarget.clear();
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }

    void stop() { m_timer.stop(); }

    double longestMs() const { return double(m_longestNs) / 1e6; }
    qint64 turns() const { return m_turns; }
    // Each gap over the target with the time it ended, from the start.
    QStringList gapsOverTarget() const { return m_overTarget; }

private:
    void stamp()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (now - m_last > qint64(TargetMs * 1e6))
            m_overTarget << QStringLiteral("%1 ms at %2 s")
                                .arg((now - m_last) / 1e6, 0, 'f', 1)
                                .arg(now / 1e9, 0, 'f', 2);
        m_longestNs = qMax(m_longestNs, now - m_last);
        m_last = now;
        ++m_turns;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longestNs = 0;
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

struct Result
{
    QString name;
    double openingMs = 0;
    double longestMs = 0;
    qint64 turns = 0;
    QStringList gapsOverTarget;
    int readings = 0;
    int exitCode = -1;
};

// Runs a test screen of 8 s whose test starts in its constructor: the diagram
// viewer is opened and closed twice over the running test and the green key
// acknowledges "Test Complete". The stalls count from the moment the screen
// has been shown.
template<class Screen>
void runTestWithViewer(StallMeter &meter, Result &r)
{
    MeasurementBoardController *controller = Backend::instance()->measurementController();
    auto counter = QObject::connect(controller, &MeasurementBoardController::rmsDataReceived, qApp,
                                    [&r] { ++r.readings; });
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
    r.longestMs = meter.longestMs();
    r.turns = meter.turns();
    r.gapsOverTarget = meter.gapsOverTarget();
}

// A continuous power test at the instrument's own load, the board answering
// every request at once, so that readings follow each other as fast as the
// protocol allows. The on/off cycle switches twice.
Result continuousPowerTest(StallMeter &meter)
{
    Result r;
    r.name = QStringLiteral("continuous power test with the diagram viewer");
    QSettings s;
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
Result hfLeakageTest(StallMeter &meter)
{
    Result r;
    r.name = QStringLiteral("HF leakage test with the diagram viewer");
    QSettings s;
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

struct Case
{
    const char *name;
    Result (*run)(StallMeter &);
};

QList<Case> cases()
{
    return {
        { "continuous-power", continuousPowerTest },
        { "hf-leakage", hfLeakageTest },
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
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvo"));
    QCoreApplication::setApplicationName(QStringLiteral("VXD218"));
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTextStream out(stdout);

    QThread simulatorThread;
    simulatorThread.start();
    SimulatedInstrument *instrument = nullptr;
    QObject anchor;
    anchor.moveToThread(&simulatorThread);
    bool started = false;
    QMetaObject::invokeMethod(&anchor, [&] {
        instrument = new SimulatedInstrument();
        started = instrument->start();
    }, Qt::BlockingQueuedConnection);
    if (!started) {
        QTextStream(stderr) << "bench_screen_stall: cannot start the simulated instrument\n";
        return 1;
    }
    instrument->root()->installEnvironment();
    if (!SimulatedRoot::standInsFirstInPath(instrument->root()->standInDirectory())) {
        QTextStream(stderr) << "bench_screen_stall: shell-command stand-ins are not first in PATH\n";
        return 1;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       Platform::path(QStringLiteral("/mnt/data/settings")));
    QMetaObject::invokeMethod(&anchor, [&] {
        instrument->measurementMicrocontroller()->setRms(120.f, 600.f, 72.f);
        instrument->measurementMicrocontroller()->setPeak(420.f, -380.f, 1.41f, 200.f);
    }, Qt::BlockingQueuedConnection);

    Backend::instance();
    qInstallMessageHandler(dropDebug);
    ScreenBase::initResources();
    Canvas canvas(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    canvas.setGeometry(3, 31, 281, 208);
    canvas.show();
    canvas.activateWindow();

    StallMeter meter;
    bool allBelow = true;
    bool ranAny = false;
    for (const Case &c : cases()) {
        if (!only.isEmpty() && only != QLatin1String(c.name))
            continue;
        ranAny = true;
        const Result r = c.run(meter);
        const bool below = r.longestMs < TargetMs;
        allBelow = allBelow && below && r.exitCode >= 0;
        out << c.name << ": " << r.name << "\n"
            << "  opening the screen (until shown)       " << QString::number(r.openingMs, 'f', 2) << " ms\n"
            << "  longest gap between event-loop turns  " << QString::number(r.longestMs, 'f', 2) << " ms"
            << (below ? "  (below the 20 ms target)" : "  (ABOVE the 20 ms target)") << "\n"
            << "  gaps over 20 ms                        " << r.gapsOverTarget.size()
            << (r.gapsOverTarget.isEmpty() ? QString() : QStringLiteral(": ") + r.gapsOverTarget.join(QStringLiteral(", ")))
            << "\n"
            << "  event-loop turns                       " << r.turns << "\n"
            << "  RMS readings                           " << r.readings << "\n"
            << "  screen exit code                       " << r.exitCode << "\n";
        out.flush();
    }

    QMetaObject::invokeMethod(&anchor, [&] { delete instrument; }, Qt::BlockingQueuedConnection);
    simulatorThread.quit();
    simulatorThread.wait();
    if (!ranAny) {
        QTextStream(stderr) << "bench_screen_stall: no case named " << only << "\n";
        return 1;
    }
    return allBelow ? 0 : 1;
}
