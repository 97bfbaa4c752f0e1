// Starts the simulated instrument and prints the root directory it serves.
// Run the program with VXD218_ROOT set to that directory and the stand-in
// directory first in PATH (see the README).
#include "SimulatedInstrument.h"
#include "SimulatedRoot.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vxd-simulator"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated instrument peers for the analyser program"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("root"), QStringLiteral("Root directory to serve (a temporary one when omitted)"));
    parser.process(app);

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
