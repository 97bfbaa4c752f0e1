// Watches the unit's display from a PC: connects to the screenshot server
// and saves every frame as a PNG file, frame-00001.png and so on, until the
// given number of frames has come or the server closes the connection. A
// close before the number asked for has come is a failure.
#include "ScreenShotStreamReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vxd-screenshot-client"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves the analyser's screenshot stream as PNG files"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("host"), QStringLiteral("Address of the unit"));
    parser.addPositionalArgument(QStringLiteral("directory"), QStringLiteral("Where the PNG files go"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port (9000)"),
                                        QStringLiteral("port"), QStringLiteral("9000"));
    const QCommandLineOption countOption(QStringLiteral("frames"),
                                         QStringLiteral("Stop after this many frames (0: until closed)"),
                                         QStringLiteral("count"), QStringLiteral("0"));
    parser.addOption(portOption);
    parser.addOption(countOption);
    parser.process(app);

    QTextStream err(stderr);
    const QStringList args = parser.positionalArguments();
    bool portOk = false;
    bool countOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    const int wanted = parser.value(countOption).toInt(&countOk);
    if (args.size() != 2 || !portOk || port == 0 || port > 65535 || !countOk || wanted < 0) {
        parser.showHelp(1);
    }
    const QDir directory(args.at(1));

    QTcpSocket socket;
    ScreenShotStreamReader reader;
    int saved = 0;
    int status = 0;
    bool connected = false;
    // The folders the client makes itself, the innermost first: a run that
    // fails before a frame is saved removes them again, never one that was
    // there before.
    QStringList made;
    // The folder is made once there is a unit to watch: a failed connection
    // leaves nothing behind.
    QObject::connect(&socket, &QTcpSocket::connected, &app, [&] {
        connected = true;
        for (QString path = directory.absolutePath(); !QFileInfo::exists(path); path = QFileInfo(path).path())
            made << path;
        if (!QDir().mkpath(directory.path())) {
            err << "vxd-screenshot-client: cannot make " << directory.path() << "\n";
            status = 1;
            app.quit();
        }
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &app, [&] {
        for (const ScreenShotStreamReader::Frame &frame : reader.feed(socket.readAll())) {
            QFile file(directory.filePath(QStringLiteral("frame-%1.png").arg(saved + 1, 5, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly) || file.write(frame.png) != frame.png.size()) {
                err << "vxd-screenshot-client: cannot write " << file.fileName() << "\n";
                status = 1;
                app.quit();
                return;
            }
            if (++saved == wanted) {
                app.quit();
                return;
            }
        }
        if (reader.isMalformed()) {
            err << "vxd-screenshot-client: the stream is not a screenshot stream\n";
            status = 1;
            app.quit();
        }
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &app, &QCoreApplication::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &app, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        err << "vxd-screenshot-client: " << socket.errorString() << "\n";
        status = 1;
        app.quit();
    });
    socket.connectToHost(args.at(0), quint16(port));
    app.exec();
    if (!connected)
        return status;
    if (status == 0 && saved < wanted) {
        err << "vxd-screenshot-client: the unit closed the connection after " << saved << " of " << wanted
            << " frames\n";
        status = 1;
    }
    if (status != 0 && saved == 0) {
        for (const QString &path : qAsConst(made))
            QDir().rmdir(path);
        return status;
    }
    QTextStream out(stdout);
    if (saved < wanted)
        out << saved << " of " << wanted << " frames saved in " << directory.path() << "\n";
    else
        out << saved << " frames saved in " << directory.path() << "\n";
    return status;
}
