// Starts the simulated instrument and prints the root directory it serves.
// Run the program with VXD218_ROOT set to that directory and the stand-in
// directory first in PATH (see the README).
#include "SimulatedInstrument.h"
#include "SimulatedRoot.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The simulator runs until it is stopped (Ctrl-C, kill). The signal only
// writes to this pipe; the event loop then ends normally, so the peers remove
// their device links and a temporary root is deleted instead of left behind.
int ms_stopPipe[2] = { -1, -1 };

void requestStop(int)
{
    const char byte = 0;
    const ssize_t written = ::write(ms_stopPipe[1], &byte, 1);
    (void)written;
}

bool installStopHandlers(QCoreApplication &app)
{
    if (::pipe2(ms_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto *notifier = new QSocketNotifier(ms_stopPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : { SIGINT, SIGTERM, SIGHUP })
        if (::sigaction(signal, &action, nullptr) != 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vxd-simulator"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated instrument peers for the analyser program"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("root"), QStringLiteral("Root directory to serve (a temporary one when omitted)"));
    parser.process(app);

    // Before the root exists, so that no stop can leave it behind.
    if (!installStopHandlers(app)) {
        QTextStream(stderr) << "vxd-simulator: cannot install the stop handlers\n";
        return 1;
    }
    const QStringList args = parser.positionalArguments();
    SimulatedInstrument instrument(args.isEmpty() ? QString() : args.first());
    if (!instrument.start()) {
        QTextStream(stderr) << "vxd-simulator: cannot start the simulated instrument\n";
        return 1;
    }
    QTextStream out(stdout);
    out << instrument.root()->root() << Qt::endl;
    return app.exec();
}
