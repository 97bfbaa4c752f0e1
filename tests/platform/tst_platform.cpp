/*
 * Checks path resolution under a root, the running of commands and writes to a full non-blocking
 * descriptor. The first two work by changing environment variables of this process. The write
 * tests use FullPipe, where a worker thread calls writeAll while the test thread watches how full
 * the pipe is, then drains it or closes the reading end. The worker's outcome is read only after
 * the thread has been joined.
 */
#include "Platform.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

// A pipe whose write end does not block, as the serial lines and GPIO files
// are opened, with writeAll running on its own thread against it.
struct FullPipe
{
    // A descriptor of -1 is not open, and the destructor leaves it alone.
    int readEnd = -1;
    int writeEnd = -1;
    int capacity = 0;
    QByteArray payload;
    // Set last by the worker, after result and error, which are plain fields: whoever sees it
    // true, or has joined the thread, may read them.
    std::atomic<bool> finished { false };
    bool result = false;
    int error = 0;
    std::thread writer;
    // A write to a pipe whose reader has gone raises SIGPIPE, which would end
    // the test program; the program's own handling is the error return.
    void (*previousSigpipe)(int) = std::signal(SIGPIPE, SIG_IGN);

    bool open()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        readEnd = fds[0];
        writeEnd = fds[1];
        capacity = ::fcntl(writeEnd, F_GETPIPE_SZ);
        // The read end does not block either, so a drain loop ends when the pipe is empty instead
        // of hanging the test thread.
        return capacity > 0 && ::fcntl(writeEnd, F_SETFL, O_NONBLOCK) == 0
            && ::fcntl(readEnd, F_SETFL, O_NONBLOCK) == 0;
    }

    void startWriting(int bytes)
    {
        payload.resize(bytes);
        // The second term breaks the repetition every 256 bytes: byte 0 is 0, but byte 256 is 1792
        // + 1, which is 1 modulo 256. A lost or doubled block therefore shows up in the
        // comparison.
        for (int i = 0; i < bytes; ++i)
            payload[i] = char(i * 7 + i / 251);
        writer = std::thread([this] {
            result = Platform::writeAll(writeEnd, payload.constData(), payload.size());
            // errno belongs to the thread, so it has to be copied here, before anything else can
            // change it.
            error = errno;
            finished = true;
        });
    }

    // Bytes written but not yet read, or -1 when the query fails.
    int queued() const
    {
        int n = 0;
        return ::ioctl(readEnd, FIONREAD, &n) == 0 ? n : -1;
    }

    // Processor time used by the writer thread alone, or -1 on failure. Call it only before the
    // join, while the thread's handle is valid.
    qint64 writerCpuNs()
    {
        clockid_t clock;
        struct timespec ts;
        if (pthread_getcpuclockid(writer.native_handle(), &clock) != 0 || clock_gettime(clock, &ts) != 0)
            return -1;
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

    // The order matters: closing the read end makes a waiting writer fail, so that the join can
    // return, and the write end must stay open until the thread has stopped using it. Destroying a
    // thread that is still joinable would end the program.
    ~FullPipe()
    {
        if (readEnd >= 0)
            ::close(readEnd);
        if (writer.joinable())
            writer.join();
        if (writeEnd >= 0)
            ::close(writeEnd);
        std::signal(SIGPIPE, previousSigpipe);
    }
};

} // namespace

class tst_Platform : public QObject
{
    Q_OBJECT
private slots:
    void resolvesPathsUnderTheRoot_data();
    void resolvesPathsUnderTheRoot();
    void executeFindsProgramsThroughPathAndReportsStatus();
    void writeAllSleepsOnAFullBufferAndDeliversEveryByte();
    void writeAllFailsWhenTheFarEndClosesWhileItWaits();
};

void tst_Platform::resolvesPathsUnderTheRoot_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // A null root stands for an unset variable, as the test function tells it apart with isNull().
    QTest::newRow("no root: device path as written") << QByteArray() << "/dev/ttyAPP1"
                                                     << "/dev/ttyAPP1";
    QTest::newRow("root of / is no root") << QByteArray("/") << "/mnt/data"
                                          << "/mnt/data";
    QTest::newRow("device path") << QByteArray("/tmp/r") << "/dev/ttyAPP1"
                                 << "/tmp/r/dev/ttyAPP1";
    QTest::newRow("trailing slash on the root") << QByteArray("/tmp/r/") << "/sys/class/gpio/export"
                                                << "/tmp/r/sys/class/gpio/export";
    QTest::newRow("relative path unchanged") << QByteArray("/tmp/r") << "Translations"
                                             << "Translations";
    // A path that already has the root in front must not get it twice.
    QTest::newRow("already under the root") << QByteArray("/tmp/r") << "/tmp/r/mnt/data"
                                            << "/tmp/r/mnt/data";
    QTest::newRow("long path not cut") << QByteArray("/tmp/r") << QString("/mnt/") + QString(600, 'x')
                                       << QString("/tmp/r/mnt/") + QString(600, 'x');
}

void tst_Platform::resolvesPathsUnderTheRoot()
{
    QFETCH(QByteArray, root);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    if (root.isNull())
        qunsetenv(Platform::RootVariable);
    else
        qputenv(Platform::RootVariable, root);
    QCOMPARE(Platform::path(input), expected);
}

void tst_Platform::executeFindsProgramsThroughPathAndReportsStatus()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile script(bin.filePath("vxd-standin-probe"));
    QVERIFY2(script.open(QIODevice::WriteOnly), qPrintable(script.errorString()));
    // The script exits with its argument as status, or kills itself with SIGSEGV when the argument
    // is "crash".
    script.write("#!/bin/sh\n[ \"$1\" = crash ] && kill -SEGV $$\nexit \"$1\"\n");
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);

    const Platform::CommandTime before = Platform::commandTime();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(Platform::execute("vxd-standin-probe 0"), 0);
    // The run of spaces must count as one separator: an empty first argument would not give status
    // 3.
    QCOMPARE(Platform::execute("vxd-standin-probe   3"), 3);
    // Death by a signal gives -1, while a command that could not be started gives -2.
    QCOMPARE(Platform::execute("vxd-standin-probe crash"), -1);
    QCOMPARE(Platform::system("vxd-standin-probe 4"), 4);
    QTest::ignoreMessage(QtWarningMsg, "cannot start \"vxd-no-such-program-here\"");
    QCOMPARE(Platform::execute("vxd-no-such-program-here"), -2);
    QCOMPARE(Platform::execute(""), -2);
    const qint64 elapsed = clock.nsecsElapsed();
    qputenv("PATH", oldPath);

    // The time spent in execute()'s commands: the three that ran, within the
    // time all of the calls took.
    const Platform::CommandTime after = Platform::commandTime();
    // Counted are the runs ending in 0, 3 and the crash; the call to system() and the two commands
    // that never started are not.
    QCOMPARE(after.commands - before.commands, 3);
    const qint64 waited = after.nanoseconds - before.nanoseconds;
    QVERIFY2(waited > 0 && waited <= elapsed, qPrintable(QString("%1 of %2 ns").arg(waited).arg(elapsed)));
}

void tst_Platform::writeAllSleepsOnAFullBufferAndDeliversEveryByte()
{
    FullPipe pipe;
    QVERIFY2(pipe.open(), std::strerror(errno));
    // Four times the capacity, so the writer cannot finish before the reader starts: 65536 bytes
    // of capacity would leave 196608 still to write.
    pipe.startWriting(pipe.capacity * 4);

    // The buffer fills and the writer has to wait for the reader.
    QTRY_COMPARE(pipe.queued(), pipe.capacity);
    QVERIFY(!pipe.finished);

    // Waiting costs no processor time: a writer retrying the write would burn
    // a good part of a core (even on a loaded machine) while the test's own
    // 300 ms pass.
    const qint64 cpuBefore = pipe.writerCpuNs();
    QVERIFY(cpuBefore >= 0);
    QElapsedTimer quiet;
    quiet.start();
    QTRY_VERIFY(quiet.elapsed() >= 300);
    const qint64 spent = pipe.writerCpuNs() - cpuBefore;
    // The limit is 30 ms, a tenth of the quiet period.
    QVERIFY2(spent < 30000000,
             qPrintable(QString("writer used %1 ms of processor time while waiting").arg(spent / 1e6)));
    QVERIFY(!pipe.finished);

    // The reader drains in small pieces; every byte arrives once and in order.
    QByteArray received;
    char chunk[1000];
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 ssize_t n;
                                 while ((n = ::read(pipe.readEnd, chunk, sizeof chunk)) > 0)
                                     received.append(chunk, int(n));
                                 // The order of the two checks counts: once finished is true
                                 // nothing more is written, so an empty pipe then means that all
                                 // bytes have been read. Otherwise the last bytes could arrive
                                 // after the final read.
                                 return pipe.finished && pipe.queued() == 0;
                             }()),
                             20000);
    pipe.writer.join();
    QVERIFY2(pipe.result, std::strerror(pipe.error));
    QCOMPARE(received.size(), pipe.payload.size());
    QVERIFY(received == pipe.payload);
}

void tst_Platform::writeAllFailsWhenTheFarEndClosesWhileItWaits()
{
    FullPipe pipe;
    QVERIFY2(pipe.open(), std::strerror(errno));
    pipe.startWriting(pipe.capacity * 2);
    QTRY_COMPARE(pipe.queued(), pipe.capacity);

    ::close(pipe.readEnd);
    // Keeps the destructor from closing the same number again, which might by then belong to
    // another file.
    pipe.readEnd = -1;
    QTRY_VERIFY(pipe.finished);
    pipe.writer.join();
    QVERIFY(!pipe.result);
    // The error can be seen at all because FullPipe ignores SIGPIPE.
    QCOMPARE(pipe.error, EPIPE);
}

QTEST_GUILESS_MAIN(tst_Platform)
#include "tst_platform.moc"
