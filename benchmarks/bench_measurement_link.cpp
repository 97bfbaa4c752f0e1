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
// therefore taken off, so that the figure is the link's own.
//
// Each exchange wakes the program at least twice: when the reply arrives and
// when the line has been quiet. On a virtual machine the kernel's share of a
// wake-up outweighs the link's own code, so the time is printed split into
// user and kernel time, next to a floor: the same exchanges (the same bytes
// in the same writes, the same wake-ups, the same quiet time) made by a bare
// event loop that does nothing else. Target: the link's share above that
// floor stays below 0.05 of the wire time, so the link is bound by the line
// and never by the program; the whole program's ratio is printed as well.
//
// A wake-up's cost on a virtual machine drifts by a factor of two within
// minutes, so each series runs in rounds, each followed at once by its
// floor, and the share above the floor is the median over the rounds of the
// difference within a round.
//
// Usage: bench_measurement_link [exchanges per series] [rounds]

#include "Backend.h"
#include "MeasurementBoardController.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "SimulatedInstrument.h"
#include "SimulatedRoot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace {

// 8 data bits, a start and a stop bit.
constexpr double BitsPerByte = 10.0;
constexpr double Baud = 115200.0;

// The calling thread's CPU time, in user space and in the kernel.
struct Cpu
{
    double user = 0;
    double kernel = 0;
    double total() const { return user + kernel; }
    Cpu operator-(const Cpu &o) const { return { user - o.user, kernel - o.kernel }; }
    Cpu operator+(const Cpu &o) const { return { user + o.user, kernel + o.kernel }; }
};

Cpu threadCpu()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    auto seconds = [](const timeval &tv) { return double(tv.tv_sec) + double(tv.tv_usec) * 1e-6; };
    return { seconds(usage.ru_utime), seconds(usage.ru_stime) };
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
    Cpu cpu;
    double wallSeconds = 0;
    bool completed = false;

    Series &operator+=(const Series &o)
    {
        name = o.name;
        exchanges += o.exchanges;
        wireBytes += o.wireBytes;
        cpu = cpu + o.cpu;
        wallSeconds += o.wallSeconds;
        return *this;
    }
};

// The main thread's CPU time per second of wall time while the program runs
// with nothing to do.
double idleCpuPerSecond(int ms)
{
    QEventLoop loop;
    QElapsedTimer wall;
    wall.start();
    const Cpu cpu0 = threadCpu();
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return (threadCpu() - cpu0).total() / (wall.nsecsElapsed() * 1e-9);
}

QString us(double seconds)
{
    return QString::number(seconds * 1e6, 'f', 2) + QStringLiteral(" us");
}

// The CPU time per exchange, less what the idle program spends in the same
// wall time (nothing, for the bare event loop of a floor).
double cpuPerExchange(const Series &s, double idlePerSecond)
{
    return qMax(0.0, s.cpu.total() - idlePerSecond * s.wallSeconds) / qMax(1, s.exchanges);
}

// The rounds of one series, each with its floor: the same exchanges made by
// a bare event loop right after it.
struct Rounds
{
    Series program;
    Series floor;
    QVector<double> aboveFloor; // per exchange, one for each round
    bool completed = true;

    void add(const Series &round, const Series &floorOfRound, double idlePerSecond)
    {
        completed = completed && round.completed && floorOfRound.completed;
        program += round;
        floor += floorOfRound;
        aboveFloor.append(cpuPerExchange(round, idlePerSecond) - cpuPerExchange(floorOfRound, 0));
    }
    double medianAboveFloor() const
    {
        QVector<double> sorted = aboveFloor;
        std::sort(sorted.begin(), sorted.end());
        const int n = sorted.size();
        if (n == 0)
            return 0;
        return n % 2 ? sorted.at(n / 2) : (sorted.at(n / 2 - 1) + sorted.at(n / 2)) / 2;
    }
};

void print(QTextStream &out, const Rounds &r, double idlePerSecond)
{
    const Series &s = r.program;
    const Series &floor = r.floor;
    const double perExchange = cpuPerExchange(s, idlePerSecond);
    const double floorPerExchange = cpuPerExchange(floor, 0);
    const double wirePerExchange = double(s.wireBytes) * BitsPerByte / Baud / s.exchanges;
    const double ratio = perExchange / wirePerExchange;
    const double median = r.medianAboveFloor();
    const double above = qMax(0.0, median) / wirePerExchange;
    QStringList rounds;
    for (double d : r.aboveFloor)
        rounds << QString::number(d * 1e6, 'f', 0);
    out << qSetFieldWidth(0) << s.name << ": " << s.exchanges << " exchanges"
        << (r.completed ? "" : " (INCOMPLETE: time limit reached)") << "\n"
        << "  program CPU time per exchange   " << us(s.cpu.total() / s.exchanges) << " (user "
        << us(s.cpu.user / s.exchanges) << ", kernel " << us(s.cpu.kernel / s.exchanges)
        << "), less the idle program's " << us(perExchange) << "\n"
        << "  bare event loop, same exchanges " << us(floorPerExchange) << " (user "
        << us(floor.cpu.user / floor.exchanges) << ", kernel " << us(floor.cpu.kernel / floor.exchanges) << ")\n"
        << "  above the floor, by round       " << rounds.join(QStringLiteral(" ")) << " us (median " << us(median)
        << ")\n"
        << "  wire time per exchange @115200  " << us(wirePerExchange) << " ("
        << QString::number(double(s.wireBytes) / s.exchanges, 'f', 1) << " bytes)\n"
        << "  wall time per exchange (pty)    " << us(s.wallSeconds / s.exchanges) << "\n"
        << "  ratio program / wire            " << QString::number(ratio, 'f', 4) << "\n"
        << "  ratio above the floor / wire    " << QString::number(above, 'f', 4) << " (median of the rounds)"
        << (above < 0.05 ? "  (below the 0.05 target)" : "  (ABOVE the 0.05 target)") << "\n";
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

// The floor of the link's exchanges: a bare event loop on a pseudo-terminal
// that, for each exchange, writes an 8-byte command, wakes when the peer's
// reply arrives, reads it, wakes again once the line has been quiet for the
// same quiet time, and answers with one byte. The peer, a thread of its own,
// writes "Y" and then an answer of answerBytes bytes for each command, in two
// writes as the simulated board does, so that the bare loop too is woken
// a second time when the answer follows the "Y" a moment late.
Series floorSeries(int count, int answerBytes, int quietMs)
{
    Series s;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return s;
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave < 0) {
        ::close(master);
        return s;
    }
    termios raw {};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    const QByteArray answer = "[" + QByteArray(answerBytes - 2, 'a') + "]";
    // The peer's read fails once the program's side is closed.
    std::thread peer([&] {
        char buffer[256];
        for (;;) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t i = 0; i < n; ++i) {
                if (buffer[i] == ']'
                    && (::write(master, "Y", 1) < 0 || ::write(master, answer.constData(), size_t(answer.size())) < 0))
                    return;
            }
        }
    });

    QEventLoop loop;
    QSocketNotifier readable(slave, QSocketNotifier::Read);
    QTimer quiet;
    quiet.setSingleShot(true);
    auto drain = [slave] {
        char buffer[256];
        while (::read(slave, buffer, sizeof buffer) > 0) { }
    };
    const QByteArray command("[A\0\0\0\0G]", 8);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, [&] {
        drain();
        quiet.start(quietMs);
    });
    QObject::connect(&quiet, &QTimer::timeout, &loop, [&] {
        drain();
        if (::write(slave, "Y", 1) < 0 || ++s.exchanges >= count) {
            loop.quit();
            return;
        }
        if (::write(slave, command.constData(), size_t(command.size())) < 0)
            loop.quit();
    });
    QElapsedTimer wall;
    wall.start();
    const Cpu cpu0 = threadCpu();
    if (::write(slave, command.constData(), size_t(command.size())) == command.size())
        s.completed = runUntil(loop, 120000);
    s.cpu = threadCpu() - cpu0;
    s.wallSeconds = wall.nsecsElapsed() * 1e-9;
    ::close(slave);
    peer.join();
    ::close(master);
    return s;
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
    const Cpu cpu0 = threadCpu();
    controller->getHardwareStatus();
    s.completed = runUntil(loop, 120000);
    s.cpu = threadCpu() - cpu0;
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
    Cpu cpu0;
    auto check = [&] {
        if (!measuring) {
            // Start timing at the first reading: load and on-time commands
            // are not part of the series.
            measuring = true;
            rms = peak = 0;
            wall.start();
            cpu0 = threadCpu();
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
    s.cpu = threadCpu() - cpu0;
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
    const int roundCount = argc > 2 ? qBound(1, QByteArray(argv[2]).toInt(), count / 20) : 5;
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

    out << "Measurement link, " << count << " exchanges per series in " << roundCount
        << " rounds, no baud-rate delay\n";
    const double idle = idleCpuPerSecond(5000);
    out << "idle program: " << QString::number(idle * 1e3, 'f', 3) << " ms of CPU time per second\n";
    const int quietMs = controller->timeouts().quietMs;
    Rounds status;
    Rounds readings;
    for (int r = 0; r < roundCount; ++r) {
        const int n = count / roundCount + (r < count % roundCount ? 1 : 0);
        const Series statusRound = statusSeries(controller, n);
        status.add(statusRound, floorSeries(statusRound.exchanges, 8, quietMs), idle);
        const Series readingsRound = measuringSeries(controller, n);
        // RMS and peak answers take turns: 18 bytes on average.
        readings.add(readingsRound, floorSeries(readingsRound.exchanges, 18, quietMs), idle);
    }
    print(out, status, idle);
    print(out, readings, idle);
    out.flush();

    QMetaObject::invokeMethod(
        &anchor, [&] { delete instrument; }, Qt::BlockingQueuedConnection);
    simulatorThread.quit();
    simulatorThread.wait();
    const bool ok = status.completed && readings.completed;
    return ok ? 0 : 1;
}
