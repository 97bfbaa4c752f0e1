// Start-up cost of the program: runs, in fresh processes, (a) the bring-up
// the program's entry calls, against the simulated instrument, until the
// start-up screen is first painted, and (b) a bare QApplication until its one
// 281 x 208 widget is first painted. Prints the medians of the time from
// process start to that paint and of the peak resident memory, and their
// ratios.
//
// The start must run the drive commands ("sync", "modprobe fsl_usb2_udc",
// "modprobe g_mass_storage file=...") to their end before the first screen;
// their processes' time is not the program's to cut. So two time ratios: the
// whole start against the bare QApplication, and the program's own share,
// the whole start less the time the program waited for those commands (as
// the platform's shell-command function timed it in the child). Targets
// (release build, offscreen): own share <= 1.35, memory <= 1.5.
//
// Usage: bench_startup [runs per kind, default 15]
// The children are this program again, with a kind as the only argument.

#include "Platform.h"
#include "ProgramShell.h"
#include "ScreenBase.h"
#include "SimulatedInstrument.h"
#include "SimulatedRoot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

const char ProgramKind[] = "--child-program";
const char BareKind[] = "--child-bare";

// Peak resident set size of this process in kB.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Reports the first paint of a widget on stdout, with the peak memory and
// the commands run so far and the time spent in them, and ends the process at
// once: tearing the program down is not part of its start.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const Platform::CommandTime commands = Platform::commandTime();
            std::printf("painted %ld %d %lld\n", peakResidentKb(), commands.commands,
                        static_cast<long long>(commands.nanoseconds));
            std::fflush(stdout);
            ::_exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

int runChild(int argc, char **argv, bool program)
{
    QApplication app(argc, argv);
    FirstPaint paint;
    if (program) {
        ProgramShell shell;
        shell.bringUp(QStringList { QCoreApplication::applicationFilePath() });
        if (!shell.firstScreen())
            return 2;
        shell.firstScreen()->installEventFilter(&paint);
        return app.exec();
    }
    QWidget widget;
    widget.resize(281, 208);
    widget.installEventFilter(&paint);
    widget.show();
    return app.exec();
}

struct Sample
{
    double ms = 0;
    long peakKb = 0;
    int commands = 0;
    double commandMs = 0;
};

// Starts one child and waits for its paint line.
bool runOnce(const QString &kind, const QProcessEnvironment &environment, Sample &sample)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QByteArray line;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] {
        if (child.canReadLine()) {
            line = child.readLine().trimmed();
            loop.quit();
        }
    });
    QObject::connect(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), { kind });
    loop.exec();
    sample.ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(20000);
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 4 || fields.at(0) != "painted")
        return false;
    sample.peakKb = fields.at(1).toLong();
    sample.commands = fields.at(2).toInt();
    sample.commandMs = fields.at(3).toLongLong() / 1e6;
    return true;
}

template<class T>
T median(QVector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], ProgramKind) == 0)
        return runChild(argc, argv, true);
    if (argc == 2 && qstrcmp(argv[1], BareKind) == 0)
        return runChild(argc, argv, false);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 15;
    QTextStream out(stdout);

    SimulatedInstrument instrument;
    if (!instrument.start()) {
        out << "cannot start the simulated instrument\n";
        return 1;
    }
    instrument.root()->installEnvironment();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QVector<double> programMs, ownMs, commandMs, bareMs;
    QVector<long> programKb, bareKb;
    QVector<int> commands;
    // Alternating, so that a change in the machine's load hits both kinds alike.
    for (int i = 0; i < runs; ++i) {
        Sample program, bare;
        if (!runOnce(QLatin1String(ProgramKind), environment, program)
            || !runOnce(QLatin1String(BareKind), environment, bare)) {
            out << "a child did not report its first paint\n";
            return 1;
        }
        programMs << program.ms;
        ownMs << program.ms - program.commandMs;
        commandMs << program.commandMs;
        commands << program.commands;
        programKb << program.peakKb;
        bareMs << bare.ms;
        bareKb << bare.peakKb;
    }

    const double pMs = median(programMs), oMs = median(ownMs), cMs = median(commandMs), bMs = median(bareMs);
    const long pKb = median(programKb), bKb = median(bareKb);
    out << "runs per kind: " << runs << "\n";
    out << "program bring-up to first paint of the start-up screen: " << pMs << " ms, peak " << pKb << " kB\n";
    out << "  of which waiting for its " << median(commands) << " drive commands: " << cMs << " ms\n";
    out << "  the program's own share (per run, less those commands): " << oMs << " ms\n";
    out << "bare QApplication to first paint of a 281 x 208 widget:  " << bMs << " ms, peak " << bKb << " kB\n";
    out << "whole start-up time ratio:         " << pMs / bMs << " (the drive commands included)\n";
    out << "program's own start-up time ratio: " << oMs / bMs << " (target <= 1.35)\n";
    out << "peak memory ratio:                 " << double(pKb) / double(bKb) << " (target <= 1.5)\n";
    return 0;
}
