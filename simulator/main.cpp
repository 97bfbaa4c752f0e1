// Starts the simulated instrument and prints the root directory it serves.
// Run the program with VXD218_ROOT set to that directory and the stand-in
// directory first in PATH (see the README).
#include "SimulatedEsuOptions.h"
#include "SimulatedInstrument.h"
#include "SimulatedIoMicrocontroller.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "SimulatedMeasurementOptions.h"
#include "SimulatedRoot.h"
#include "SimulatedUsbSerialGadget.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

// Runs in signal context, where only async-signal-safe calls such as write() are allowed; calling
// into Qt from here could deadlock or corrupt its state.
void requestStop(int)
{
    const char byte = 0;
    // The pipe is non-blocking, so a full one cannot hang the handler. The result can be ignored:
    // if the pipe is full, the bytes already waiting in it will stop the event loop.
    const ssize_t written = ::write(ms_stopPipe[1], &byte, 1);
    (void)written;
}

// Needs the application object, which owns the notifier. The pipe comes before the handlers,
// because requestStop() writes to it as soon as a signal arrives.
bool installStopHandlers(QCoreApplication &app)
{
    if (::pipe2(ms_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    // Nothing reads the byte, so a signal that comes before app.exec() is not lost: the pipe stays
    // readable and the notifier fires once the loop runs.
    auto *notifier = new QSocketNotifier(ms_stopPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    // Lets many system calls that a signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : { SIGINT, SIGTERM, SIGHUP })
        if (::sigaction(signal, &action, nullptr) != 0)
            return false;
    return true;
}

// What the program's start-up handshake depends on, so that every outcome of
// it can be seen on the desktop.
struct HandshakeOptions
{
    QCommandLineOption measurementVersion {
        QStringLiteral("measurement-version"),
        QStringLiteral("Firmware version the measurement microcontroller reports (default 2.5)"),
        QStringLiteral("version")
    };
    QCommandLineOption serial { QStringLiteral("serial"),
                                QStringLiteral("Serial number it reports, up to 8 characters (default SN-00001)"),
                                QStringLiteral("text") };
    QCommandLineOption ctSerial { QStringLiteral("ct-serial"),
                                  QStringLiteral("CT serial number it reports, up to 5 characters (default CT001)"),
                                  QStringLiteral("text") };
    QCommandLineOption calStatus {
        QStringLiteral("cal-status"),
        QStringLiteral("Calibration status it reports: 0 good, 1 constants corrupt, 2 data not matching the "
                       "firmware (default 0)"),
        QStringLiteral("status")
    };
    QCommandLineOption ioVersion { QStringLiteral("io-version"),
                                   QStringLiteral("Firmware version the IO microcontroller reports (default 1.05)"),
                                   QStringLiteral("version") };
    QCommandLineOption silent { QStringLiteral("silent"),
                                QStringLiteral(
                                    "The microcontroller never answers: measurement or io (may be given for both)"),
                                QStringLiteral("microcontroller") };

    // Must run before the parser processes the command line, as apply() looks up these same option
    // objects afterwards.
    void addTo(QCommandLineParser &parser) const
    {
        for (const QCommandLineOption *option :
             { &measurementVersion, &serial, &ctSerial, &calStatus, &ioVersion, &silent })
            parser.addOption(*option);
    }

    // Configures the microcontrollers; false with a message for a value that
    // cannot be used.
    bool apply(const QCommandLineParser &parser, SimulatedInstrument &instrument, QString &error) const
    {
        // Settings take effect one by one, so a bad value leaves the earlier ones applied. main()
        // exits on false without starting the instrument, so such a half-configured state never
        // runs.
        SimulatedMeasurementMicrocontroller *measurement = instrument.measurementMicrocontroller();
        SimulatedIoMicrocontroller *io = instrument.ioMicrocontroller();
        float version = 2.5f;
        if (parser.isSet(measurementVersion) && !toFloat(parser.value(measurementVersion), version)) {
            error = QStringLiteral("--measurement-version needs a number");
            return false;
        }
        // Latin-1 gives one byte per character, so the size checks below count characters:
        // "SN-00001" is 8 bytes and just fits, a ninth character is refused.
        const QByteArray serialText = parser.isSet(serial) ? parser.value(serial).toLatin1() : QByteArray("SN-00001");
        const QByteArray ctText = parser.isSet(ctSerial) ? parser.value(ctSerial).toLatin1() : QByteArray("CT001");
        if (serialText.size() > 8 || ctText.size() > 5) {
            error = QStringLiteral("--serial takes up to 8 characters, --ct-serial up to 5");
            return false;
        }
        // Called even when no option is given, so the defaults above apply. The calibration status
        // and the IO version are passed on only when set, which leaves the peers' own values in
        // place otherwise.
        measurement->setVersion(version, serialText, ctText);
        if (parser.isSet(calStatus)) {
            bool ok = false;
            const int status = parser.value(calStatus).toInt(&ok);
            // Accepts whatever fits in one byte, not just the three values in the help text: 255
            // passes and 256 is refused. Above 127 the cast may give a negative char, but the bits
            // stay the same, 200 being 0xC8 either way.
            if (!ok || status < 0 || status > 255) {
                error = QStringLiteral("--cal-status needs a number from 0 to 255");
                return false;
            }
            measurement->setEepromStatus(char(status));
        }
        if (parser.isSet(ioVersion)) {
            float value = 0.f;
            if (!toFloat(parser.value(ioVersion), value)) {
                error = QStringLiteral("--io-version needs a number");
                return false;
            }
            io->setFirmwareVersion(value);
        }
        // values() returns one entry per occurrence, so "--silent measurement --silent io"
        // silences both.
        for (const QString &which : parser.values(silent)) {
            if (which == QLatin1String("measurement")) {
                measurement->injectFailure(SimulatedMeasurementMicrocontroller::StaySilent, -1);
            } else if (which == QLatin1String("io")) {
                io->setFailure(SimulatedIoMicrocontroller::StaySilent);
            } else {
                error = QStringLiteral("--silent takes measurement or io, not %1").arg(which);
                return false;
            }
        }
        return true;
    }

    // The whole text must be a number, so "2.5x" fails. The finite check is needed because Qt also
    // parses "inf" and "nan" successfully. value is overwritten even on failure, so callers must
    // not use it after false.
    static bool toFloat(const QString &text, float &value)
    {
        bool ok = false;
        value = text.toFloat(&ok);
        return ok && qIsFinite(value);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vxd-simulator"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated instrument peers for the analyser program"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("root"),
                                 QStringLiteral("Root directory to serve (a temporary one when omitted)"));
    const HandshakeOptions handshake;
    handshake.addTo(parser);
    const SimulatedEsuOptions esu;
    esu.addTo(parser);
    const SimulatedMeasurementOptions measuring;
    measuring.addTo(parser);
    // Ends the process itself for --help or an unknown option, before a pipe or a root has been
    // made.
    parser.process(app);

    // Before the root exists, so that no stop can leave it behind.
    if (!installStopHandlers(app)) {
        QTextStream(stderr) << "vxd-simulator: cannot install the stop handlers\n";
        return 1;
    }
    const QStringList args = parser.positionalArguments();
    // Declared after app, so it is destroyed first, while the application object still exists.
    // Each return below runs its destructor, including those for errors.
    SimulatedInstrument instrument(args.isEmpty() ? QString() : args.first());
    QString error;
    // The chain stops at the first failure, so error holds the message of the option group that
    // refused its value. All of it comes before start(), so the peers are configured by the time
    // they are started.
    if (!handshake.apply(parser, instrument, error)
        || !esu.apply(parser, instrument.measurementMicrocontroller()->esu(), error)
        || !measuring.apply(parser, *instrument.measurementMicrocontroller(), error)) {
        QTextStream(stderr) << "vxd-simulator: " << error << "\n";
        return 1;
    }
    if (!instrument.start()) {
        QTextStream(stderr) << "vxd-simulator: cannot start the simulated instrument\n";
        return 1;
    }
    // The PC's end of the USB serial port, for a terminal program: bytes pass
    // once the program has loaded the serial function ("/dev/ttyGS0").
    const QString hostPort = instrument.root()->path(QStringLiteral("/pc/ttyUSB0"));
    // The link needs an existing parent directory, here "/pc" under the root.
    QDir().mkpath(QFileInfo(hostPort).absolutePath());
    if (!instrument.usbSerialGadget()->openHostPort(hostPort)) {
        QTextStream(stderr) << "vxd-simulator: cannot make the PC's USB serial port\n";
        return 1;
    }
    QTextStream out(stdout);
    // The root is printed only after everything above has succeeded, so a script can take this
    // first line as the sign that the simulator is ready. Qt::endl flushes, which matters when
    // stdout is a pipe: the text would otherwise sit in the buffer while the event loop runs.
    out << instrument.root()->root() << Qt::endl;
    out << "USB serial port for a terminal program: " << hostPort << Qt::endl;
    // Returns 0 after a stop signal, since quit() ends the loop with that code; the locals are
    // then destroyed in reverse order.
    return app.exec();
}
