/*
 * Runs a TtyHandler against a pseudo-terminal in place of a serial line, checking termios
 * settings, traffic in both directions and the end of the line. The peer holds the far side and is
 * opened at /dev/ttyTEST inside a temporary root, while the handler gets the plain device path.
 * Bytes written by the handler collect in the peer; bytes sent by the peer are announced through
 * readyRead. Both need a running event loop, so the tests wait with the QTRY macros.
 */
#include "PseudoTerminalPeer.h"
#include "SimulatedRoot.h"
#include "TestRoot.h"
#include "TtyHandler.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

class tst_TtyHandler : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void appliesRawSettingsForEachSpeedAndFlowControl_data();
    void appliesRawSettingsForEachSpeedAndFlowControl();
    void exchangesBytesBothWaysThroughTheEventLoop();
    void byteByByteWritesWithDelayKeepEveryByteInOrder();
    void missingPortIsOpenButSilent();
    void descriptorZeroIsAValidPort();
    void hangUpStopsTheNotifier();

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<PseudoTerminalPeer> m_peer;
};

void tst_TtyHandler::init()
{
    m_root = std::make_unique<TestRoot>();
    m_peer = std::make_unique<PseudoTerminalPeer>();
    QVERIFY2(m_peer->open(m_root->root()->path("/dev/ttyTEST")), "cannot create a pseudo-terminal");
}

void tst_TtyHandler::cleanup()
{
    // The peer was opened at a path inside the root, so it goes before the root does.
    m_peer.reset();
    m_root.reset();
}

void tst_TtyHandler::appliesRawSettingsForEachSpeedAndFlowControl_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rtsCts");
    QTest::addColumn<int>("speed");

    QTest::newRow("0 with RTS/CTS") << 0 << true << int(B115200);
    QTest::newRow("1") << 1 << false << int(B57600);
    QTest::newRow("2") << 2 << true << int(B38400);
    QTest::newRow("3") << 3 << false << int(B19200);
    QTest::newRow("4 without flow control") << 4 << false << int(B9600);
    // Codes outside 0 to 4 must end at 115200 and not at an undefined speed.
    QTest::newRow("5 falls back to 115200") << 5 << false << int(B115200);
    QTest::newRow("-1 falls back to 115200") << -1 << true << int(B115200);
}

void tst_TtyHandler::appliesRawSettingsForEachSpeedAndFlowControl()
{
    QFETCH(int, code);
    QFETCH(bool, rtsCts);
    QFETCH(int, speed);

    TtyHandler tty("/dev/ttyTEST", TtyHandler::TTY_BAUDRATE(code), rtsCts, 0);
    QVERIFY(tty.isPortOpen());

    // Read back what the line really carries, through the same terminal.
    const int fd = ::open(QFile::encodeName(m_peer->slaveName()).constData(), O_RDWR | O_NOCTTY);
    QVERIFY2(fd >= 0, "cannot open the slave to read its settings");
    termios t;
    QCOMPARE(tcgetattr(fd, &t), 0);
    ::close(fd);

    QCOMPARE(int(cfgetospeed(&t)), speed);
    QCOMPARE(int(cfgetispeed(&t)), speed);
    QVERIFY(t.c_cflag & CS8);
    QVERIFY(t.c_cflag & CREAD);
    QVERIFY(t.c_cflag & HUPCL);
    QVERIFY(t.c_cflag & CLOCAL);
    QCOMPARE(bool(t.c_cflag & CRTSCTS), rtsCts);
    QCOMPARE(int(t.c_cflag & PARENB), 0);
    QCOMPARE(int(t.c_cflag & CSTOPB), 0);
    // The whole word is compared: a leftover ICRNL or IXON would alter or swallow bytes of a
    // binary packet.
    QCOMPARE(t.c_iflag, tcflag_t(IGNPAR));
    // Without ICANON bytes arrive before a line end, without ECHO replies are not sent back, and
    // without ISIG a 0x03 stays data.
    QCOMPARE(t.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
    QCOMPARE(int(t.c_cc[VMIN]), 0);
    QCOMPARE(int(t.c_cc[VTIME]), 0);
    // The handler's own record of the settings is what it applied.
    QCOMPARE(bool(tty.portSettings().c_cflag & CRTSCTS), rtsCts);
}

void tst_TtyHandler::exchangesBytesBothWaysThroughTheEventLoop()
{
    TtyHandler tty("/dev/ttyTEST", TtyHandler::Baud115200, true, 0);
    QVERIFY(tty.isOpen());
    QSignalSpy ready(&tty, SIGNAL(readyRead()));

    // All 256 byte values go out, so a translated CR, a swallowed XOFF or a cut at the zero byte
    // would show.
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(char(i));
    tty.sendByteArray(binary);
    QTRY_COMPARE(m_peer->received(), binary);

    // The length of 4 is given because the data contains a zero byte, at which a plain C string
    // would end.
    QVERIFY(m_peer->send(QByteArray("\r\n\x00\xff", 4)));
    QTRY_VERIFY(ready.count() > 0);
    QCOMPARE(tty.readAll(), QByteArray("\r\n\x00\xff", 4));
    // VMIN 0 / VTIME 0: nothing more pending reads as nothing, at once.
    QCOMPARE(tty.readAll(), QByteArray());
}

void tst_TtyHandler::byteByByteWritesWithDelayKeepEveryByteInOrder()
{
    // Each byte goes out alone and is followed by its pause, the last one
    // included, so four bytes take at least four pauses. Only that lower
    // bound is checked: it is the pause itself, not a speed.
    const qint64 delayUs = 20000;
    TtyHandler tty("/dev/ttyTEST", TtyHandler::Baud9600, false, int(delayUs));
    QElapsedTimer clock;
    clock.start();
    tty.sendByteArray("[a5]");
    // Four bytes at 20000 us make 80 ms. The clock is read right after the call, so the pauses
    // have to happen inside it.
    QVERIFY(clock.nsecsElapsed() >= 4 * delayUs * 1000);
    QTRY_COMPARE(m_peer->received(), QByteArray("[a5]"));
}

void tst_TtyHandler::missingPortIsOpenButSilent()
{
    TtyHandler tty("/dev/ttyNOTHERE", TtyHandler::Baud115200, true, 0);
    QVERIFY(!tty.isPortOpen());
    QVERIFY(tty.isOpen());
    QVERIFY(!tty.isListening());
    QSignalSpy ready(&tty, SIGNAL(readyRead()));
    tty.sendByteArray("abc");
    tty.sendString("abc");
    // A notification for a port that never opened must neither produce data nor emit readyRead.
    tty.notify(0);
    QCOMPARE(tty.readAll(), QByteArray());
    QCOMPARE(ready.count(), 0);
    // A port that is there, written to afterwards: only its bytes arrive.
    TtyHandler present("/dev/ttyTEST", TtyHandler::Baud115200, true, 0);
    present.sendByteArray("mark");
    QTRY_COMPARE(m_peer->received(), QByteArray("mark"));
    QCOMPARE(ready.count(), 0);
}

void tst_TtyHandler::descriptorZeroIsAValidPort()
{
    // open() returns the lowest free descriptor, so with 0 closed the handler gets 0. A test for
    // "greater than 0" would take that for a failure.
    const int savedStdin = ::dup(0);
    QVERIFY(savedStdin >= 0);
    ::close(0);
    {
        TtyHandler tty("/dev/ttyTEST", TtyHandler::Baud115200, true, 0);
        const int fd = tty.fileDescriptor();
        QCOMPARE(fd, 0);
        tty.sendByteArray("zero");
        QTRY_COMPARE(m_peer->received(), QByteArray("zero"));
    }
    // The handler's scope has ended by now, so its destructor cannot touch descriptor 0 once the
    // saved stdin is back there.
    QCOMPARE(::dup2(savedStdin, 0), 0);
    ::close(savedStdin);
}

void tst_TtyHandler::hangUpStopsTheNotifier()
{
    TtyHandler tty("/dev/ttyTEST", TtyHandler::Baud115200, true, 0);
    QVERIFY(tty.isListening());
    QSignalSpy ready(&tty, SIGNAL(readyRead()));
    // Registered before the close, since the warning may come as soon as the loop runs; the test
    // fails if it never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("hung up"));
    m_peer->close();
    // A spinning notifier would fire thousands of times; a stopped one
    // cannot fire again.
    QTRY_VERIFY(!tty.isListening());
    QVERIFY(ready.count() <= 1);
}

QTEST_GUILESS_MAIN(tst_TtyHandler)
#include "tst_ttyhandler.moc"
