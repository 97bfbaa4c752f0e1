// Runs long series of command, acknowledgement and answer exchanges between
// the measurement controller and the simulated measurement microcontroller
// (on a pseudo-terminal, so without any baud-rate delay) and prints the
// program's own processing time per exchange next to the time the same bytes
// take on the wire at 115200 baud.
//
// The simulated instrument runs in a thread of its own; the program's share is
// the CPU time of the main thread, which runs the registry, the serial line,
// the controller and its event loop exactly as on the instrument. The link
// reads each reply a quiet line (20 ms) after its burst, so an exchange takes
// at least that long whatever the program does; the CPU time the idle
// program spends in the same wall time (its other timers, measured first) is
// therefore taken off, so that the figure is the link's own. Each wait for a
// quiet line is a wake-up of the program of its own, and on a virtual
// machine the kernel's share of a wake-up outweighs the link's own code. Target: the
// ratio of that processing time to wire time stays below 0.05, so the link is
// bound by the line and never by the program.
//
// Usage: bench_measurement_link [exchanges per series]

#include "Backend.h"
#include "MeasurementBoardController.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "SimulatedInstrument.h"
#include "SimulatedRoot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <ctime>

namespace {

// 8 data bits, a start and a stop bit.
constexpr double BitsPerByte = 10.0;
constexpr double Baud = 115200.0;

double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The controller prints every peak answer on the debug channel, as it does on
// the instrument; the message is still built (that cost counts), only not
// written to the terminal.
void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

struct Series
{
    QString name;
    int exchanges = 0;
    int wireBytes = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    bool completed = false;
};

// The main thread's CPU time per second of wall time while the program runs
// with nothing to do.
double idleCpuPerSecond(int ms)
{
    QEventLoop loop;
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = threadCpuSeconds();
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return (threadCpuSeconds() - cpu0) / (wall.nsecsElapsed() * 1e-9);
}

void print(QTextStream &out, const Series &s, double idlePerSecond)
{
    const double idle = idlePerSecond * s.wallSeconds;
    const double cpuPerExchange = qMax(0.0, s.cpuSeconds - idle) / s.exchanges;
    const double wirePerExchange = double(s.wireBytes) * BitsPerByte / Baud / s.exchanges;
    const double ratio = cpuPerExchange / wirePerExchange;
    out << qSetFieldWidth(0) << s.name << ": " << s.exchanges << " exchanges"
        << (s.completed ? "" : " (INCOMPLETE: time limit reached)") << "\n"
        << "  program CPU time per exchange   " << QString::number(s.cpuSeconds / s.exchanges * 1e6, 'f', 2)
        << " us, less the idle program's " << QString::number(cpuPerExchange * 1e6, 'f', 2) << " us\n"
        << "  wire time per exchange @115200  " << QString::number(wirePerExchange * 1e6, 'f', 2) << " us ("
        << QString::number(double(s.wireBytes) / s.exchanges, 'f', 1) << " bytes)\n"
        << "  wall time per exchange (pty)    " << QString::number(s.wallSeconds / s.exchanges * 1e6, 'f', 2) << " us\n"
        << "  ratio program / wire            " << QString::number(ratio, 'f', 4)
        << (ratio < 0.05 ? "  (below the 0.05 target)" : "  (ABOVE the 0.05 target)") << "\n";
}

// Runs the event loop until done() or a generous limit.
bool runUntil(QEventLoop &loop, int limitMs)
{
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    limit.start(limitMs);
    loop.exec();
    return !timedOut;
}

// Status requests back to back: the next is asked for from the slot of the
// answer, as the screens do, so it waits behind the command in flight.
Series statusSeries(MeasurementBoardController *controller, int count)
{
    Series s;
    s.name = QStringLiteral("hardware status requests");
    QEventLoop loop;
    int answered = 0;
    auto c = QObject::connect(controller, &MeasurementBoardController::hardwareStatusDataReceived, &loop, [&] {
        if (++answered < count)
            controller->getHardwareStatus();
        else
            loop.quit();
    });
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = threadCpuSeconds();
    controller->getHardwareStatus();
    s.completed = runUntil(loop, 120000);
    s.cpuSeconds = threadCpuSeconds() - cpu0;
    s.wallSeconds = wall.nsecsElapsed() * 1e-9;
    QObject::disconnect(c);
    s.exchanges = answered;
    // Command 8, acknowledgement 1, answer 8, the host's verdict 1.
    s.wireBytes = answered * (8 + 1 + 8 + 1);
    return s;
}

// A continuous power test in its measuring phase: RMS and peak requests
// follow each other for as long as the on time lasts.
Series measuringSeries(MeasurementBoardController *controller, int count)
{
    Series s;
    s.name = QStringLiteral("RMS and peak readings of a running test");
    Settings settings;
    settings.setValue(Key_CurrentContPowerTest_OnTime, maxExternalLoadOnTime);
    settings.setValue(Key_CurrentContPowerTest_StartDelay, 0);

    QEventLoop loop;
    int rms = 0;
    int peak = 0;
    bool measuring = false;
    QElapsedTimer wall;
    double cpu0 = 0;
    auto check = [&] {
        if (!measuring) {
            // Start timing at the first reading: load and on-time commands
            // are not part of the series.
            measuring = true;
            rms = peak = 0;
            wall.start();
            cpu0 = threadCpuSeconds();
            return;
        }
        if (rms + peak >= count)
            loop.quit();
    };
    auto c1 = QObject::connect(controller, &MeasurementBoardController::rmsDataReceived, &loop, [&] {
        ++rms;
        check();
    });
    auto c2 = QObject::connect(controller, &MeasurementBoardController::peakDataReceived, &loop, [&] {
        ++peak;
        check();
    });
    controller->startTest(MeasurementBoardController::ContinuousPowerTest);
    s.completed = runUntil(loop, 55000);
    s.cpuSeconds = threadCpuSeconds() - cpu0;
    s.wallSeconds = wall.nsecsElapsed() * 1e-9;
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    controller->stopTest();
    s.exchanges = rms + peak;
    // RMS: 8 + 1 + 16 + 1 bytes; peak: 8 + 1 + 20 + 1 bytes.
    s.wireBytes = rms * (8 + 1 + 16 + 1) + peak * (8 + 1 + 20 + 1);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? qMax(100, QByteArray(argv[1]).toInt()) : 2000;
    QTextStream out(stdout);

    // The simulated instrument lives in its own thread with its own event
    // loop, so that its work is not counted as the program's.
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
        QTextStream(stderr) << "bench_measurement_link: cannot start the simulated instrument\n";
        return 1;
    }
    instrument->root()->installEnvironment();
    if (!SimulatedRoot::standInsFirstInPath(instrument->root()->standInDirectory())) {
        QTextStream(stderr) << "bench_measurement_link: shell-command stand-ins are not first in PATH\n";
        return 1;
    }
    Settings::install();

    Backend *backend = Backend::instance();
    MeasurementBoardController *controller = backend->measurementController();
    qInstallMessageHandler(dropDebug);

    out << "Measurement link, " << count << " exchanges per series, no baud-rate delay\n";
    const double idle = idleCpuPerSecond(5000);
    out << "idle program: " << QString::number(idle * 1e3, 'f', 3) << " ms of CPU time per second\n";
    const Series status = statusSeries(controller, count);
    print(out, status, idle);
    const Series readings = measuringSeries(controller, count);
    print(out, readings, idle);
    out.flush();

    QMetaObject::invokeMethod(
        &anchor, [&] { delete instrument; }, Qt::BlockingQueuedConnection);
    simulatorThread.quit();
    simulatorThread.wait();
    const bool ok = status.completed && readings.completed;
    return ok ? 0 : 1;
}
