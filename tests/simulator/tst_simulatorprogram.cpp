/*
 * Starts the simulator as a separate process and learns its root directory from the first line of
 * its standard output. Paths below that root are then checked from outside, while the process is
 * still running. A signal ends it, and the exit status and what remains on disk are checked last.
 * Each data row pairs a signal with either a root passed as argument or one the program picks
 * itself, which decides what must remain.
 */
#include "SimulatedRoot.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// The desktop program of the simulated instrument, run as a user runs it:
// it prints the root it serves, the root holds live peers, GPIO files and the
// shell-command stand-ins, and a stop leaves nothing of the simulator behind.
class tst_SimulatorProgram : public QObject
{
    Q_OBJECT
private slots:
    void servesARootUntilStoppedAndCleansUp_data();
    void servesARootUntilStoppedAndCleansUp();
};

void tst_SimulatorProgram::servesARootUntilStoppedAndCleansUp_data()
{
    QTest::addColumn<int>("stopSignal");
    QTest::addColumn<bool>("givenRoot");
    QTest::newRow("temporary root, SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("temporary root, Ctrl-C") << int(SIGINT) << false;
    QTest::newRow("given root, SIGTERM") << int(SIGTERM) << true;
}

void tst_SimulatorProgram::servesARootUntilStoppedAndCleansUp()
{
    QFETCH(int, stopSignal);
    QFETCH(bool, givenRoot);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Only the parent directory exists at this point; the program has to create the root itself.
    const QString wanted = scratch.filePath("root");
    QProcess simulator;
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.start(QStringLiteral(VXD_SIMULATOR_PROGRAM), givenRoot ? QStringList { wanted } : QStringList());
    QVERIFY2(simulator.waitForStarted(), qPrintable(simulator.errorString()));
    // Waits for a whole line, so that readLine() cannot return half a path.
    QTRY_VERIFY_WITH_TIMEOUT(simulator.canReadLine(), 20000);
    const QString root = QString::fromLocal8Bit(simulator.readLine()).trimmed();
    if (givenRoot)
        QCOMPARE(root, wanted);
    QVERIFY2(QFileInfo(root).isAbsolute() && QFileInfo(root).isDir(), qPrintable(root));

    for (const char *line : { "/dev/ttyAPP1", "/dev/ttyAPP3" }) {
        const QFileInfo link(root + line);
        QVERIFY2(link.isSymLink() && link.symLinkTarget().startsWith("/dev/pts/"), line);
        // Opening follows the link, so it fails if the terminal behind it is gone.
        const int fd = ::open(QFile::encodeName(link.filePath()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY2(fd >= 0, line);
        ::close(fd);
    }
    for (const char *file : { "/sys/class/gpio/export", "/sys/class/gpio/gpio138/value",
                              "/sys/class/gpio/gpio142/value", "/sys/class/gpio/gpio17/value" })
        QVERIFY2(QFileInfo(root + file).isFile(), file);
    QVERIFY(QFileInfo(root + "/mnt/data").isDir());
    for (const QString &command : SimulatedRoot::standInNames())
        QVERIFY2(QFileInfo(root + "/bin/" + command).isExecutable(), qPrintable(command));

    QCOMPARE(::kill(pid_t(simulator.processId()), stopSignal), 0);
    QVERIFY(simulator.waitForFinished(20000));
    // A process killed by the signal's default action would be reported as CrashExit, so this
    // shows that the program caught the signal and ended by itself.
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
    if (givenRoot) {
        // The user's directory stays; the links to the gone terminals do not.
        QVERIFY(QFileInfo(root).isDir());
        // isSymLink() looks at the link itself; exists() follows it and would also be false for a
        // dangling link left behind.
        QVERIFY(!QFileInfo(root + "/dev/ttyAPP1").isSymLink());
        QVERIFY(!QFileInfo(root + "/dev/ttyAPP3").isSymLink());
    } else {
        QVERIFY2(!QFileInfo::exists(root), qPrintable(root));
    }
}

QTEST_GUILESS_MAIN(tst_SimulatorProgram)
#include "tst_simulatorprogram.moc"
