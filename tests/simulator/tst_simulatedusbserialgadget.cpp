// The PC side of the USB serial function: the port appears at "/dev/ttyGS0"
// only once the serial function is loaded the way the hardware allows, and
// bytes pass unchanged between the program's port, the PC and a terminal
// program's port on the desktop.
#include "Platform.h"
#include "SimulatedUsbDrives.h"
#include "SimulatedUsbSerialGadget.h"
#include "TestRoot.h"

#include <QFileInfo>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The port as the program opens it: raw, the descriptor closed at the end.
struct RawPort
{
    int fd = -1;
    explicit RawPort(const QString &path)
    {
        // O_NONBLOCK makes a read with nothing waiting return at once instead of blocking, which
        // readAll() depends on to end. O_NOCTTY keeps the port from becoming the test's
        // controlling terminal.
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t;
        // Without raw mode the terminal layer would echo input, hold it back until a newline,
        // translate carriage returns and act on control bytes such as 0x03, so the bytes could not
        // pass unchanged.
        if (fd >= 0 && tcgetattr(fd, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(fd, TCSANOW, &t);
        }
    }
    ~RawPort()
    {
        if (fd >= 0)
            ::close(fd);
    }
    QByteArray readAll() const
    {
        QByteArray bytes;
        char buffer[512];
        ssize_t n;
        // The loop ends on 0 or -1, and -1 is also what an empty non-blocking port gives. The
        // result is therefore only what has arrived so far, possibly nothing, and a caller
        // expecting more has to call again and join the pieces.
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, int(n));
        return bytes;
    }
};

// Runs from 0x00 to 0xFF once each, so a byte that is dropped, doubled or translated on the way
// changes the comparison.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

} // namespace

class tst_SimulatedUsbSerialGadget : public QObject
{
    Q_OBJECT
private slots:
    void portAppearsOnlyWithTheSerialFunctionLoaded_data();
    void portAppearsOnlyWithTheSerialFunctionLoaded();
    void bytesPassUnchangedBetweenProgramPcAndTerminal();
};

void tst_SimulatedUsbSerialGadget::portAppearsOnlyWithTheSerialFunctionLoaded_data()
{
    QTest::addColumn<QStringList>("commands");
    // The status of the last command alone; with no commands it stays at the initial 0.
    QTest::addColumn<int>("lastStatus");
    QTest::addColumn<bool>("present");

    QTest::newRow("before any command") << QStringList() << 0 << false;
    QTest::newRow("device controller, then serial function")
        << QStringList { "modprobe fsl_usb2_udc", "modprobe g_serial" } << 0 << true;
    QTest::newRow("serial function without the device controller") << QStringList { "modprobe g_serial" } << 1 << false;
    // The export is loaded first and keeps its place, so g_serial is refused with 1 although the
    // device controller is there.
    QTest::newRow("serial function while the drive is exported")
        << QStringList { "modprobe fsl_usb2_udc", "modprobe g_mass_storage file=/mnt/ubiData/backfile",
                         "modprobe g_serial" }
        << 1 << false;
    QTest::newRow("serial function removed again")
        << QStringList { "modprobe fsl_usb2_udc", "modprobe g_serial", "rmmod g_serial" } << 0 << false;
}

void tst_SimulatedUsbSerialGadget::portAppearsOnlyWithTheSerialFunctionLoaded()
{
    QFETCH(QStringList, commands);
    QFETCH(int, lastStatus);
    QFETCH(bool, present);

    TestRoot root;
    QVERIFY(root.startPeers());
    int status = 0;
    for (const QString &command : commands)
        status = Platform::execute(command);
    QCOMPARE(status, lastStatus);
    QCOMPARE(root.instrument()->usbSerialGadget()->isPresent(), present);
    // The gadget's own state and the file in the root must agree, since the program sees only the
    // file.
    QCOMPARE(QFileInfo::exists(root.root()->path("/dev/ttyGS0")), present);
}

void tst_SimulatedUsbSerialGadget::bytesPassUnchangedBetweenProgramPcAndTerminal()
{
    TestRoot root;
    QVERIFY(root.startPeers());
    SimulatedUsbSerialGadget *pc = root.instrument()->usbSerialGadget();
    const QString terminalPath = root.root()->path("/pc/ttyUSB0");
    QVERIFY(QDir().mkpath(QFileInfo(terminalPath).absolutePath()));
    QVERIFY(pc->openHostPort(terminalPath));
    QCOMPARE(Platform::execute("modprobe fsl_usb2_udc"), 0);
    QCOMPARE(Platform::execute("modprobe g_serial"), 0);

    // Declared after root, so both descriptors are closed before the root is torn down.
    RawPort program(root.root()->path("/dev/ttyGS0"));
    QVERIFY2(program.fd >= 0, "cannot open /dev/ttyGS0");
    RawPort terminal(terminalPath);
    QVERIFY2(terminal.fd >= 0, "cannot open the terminal's port");

    const QByteArray bytes = everyByteValue();
    QVERIFY(Platform::writeAll(program.fd, bytes.constData(), bytes.size()));
    QTRY_COMPARE(pc->received(), bytes);
    QByteArray atTerminal;
    // QTRY_COMPARE evaluates its expression again on each try, so += gathers the pieces: 100 bytes
    // and then 156 make up the 256. Comparing readAll() alone would lose the earlier piece.
    QTRY_COMPARE((atTerminal += terminal.readAll()), bytes);

    QVERIFY(Platform::writeAll(terminal.fd, bytes.constData(), bytes.size()));
    QByteArray atProgram;
    QTRY_COMPARE((atProgram += program.readAll()), bytes);
}

QTEST_GUILESS_MAIN(tst_SimulatedUsbSerialGadget)
#include "tst_simulatedusbserialgadget.moc"
