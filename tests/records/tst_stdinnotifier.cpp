/*
 * Checks a worker thread that turns standard input into lineReceived signals. init() and cleanup()
 * swap the process's input descriptor around each test, feed() and closeInput() act on the write
 * end, and collect() gathers the lines in m_lines on the test's thread. Delivery is queued, so
 * results are awaited with QTRY_COMPARE, which keeps the event loop running.
 */
#include "ZkStdinNotifier.h"

#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

// Standard input is replaced by a pipe for each test; the test writes the
// operator's lines into it.
class tst_StdinNotifier : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportsEachNonEmptyLineFromWorkerThread();
    void partialLineWaitsForItsEnd();
    void destructorReturnsWhileReadIsBlocked();

private:
    void feed(QByteArray const &bytes);
    void closeInput();
    void collect(Zk::StdinNotifier *notifier);

    int m_savedStdin = -1;
    // -1 means no open write end, so cleanup() can call closeInput() again after a test has
    // already done so.
    int m_writer = -1;
    QStringList m_lines;
};

void tst_StdinNotifier::init()
{
    m_lines.clear();
    int fds[2];
    QCOMPARE(::pipe2(fds, O_CLOEXEC), 0);
    // The copy must be taken before dup2() replaces the descriptor, or cleanup() would have
    // nothing to restore.
    m_savedStdin = ::dup(STDIN_FILENO);
    QCOMPARE(::dup2(fds[0], STDIN_FILENO), STDIN_FILENO);
    ::close(fds[0]);
    m_writer = fds[1];
}

void tst_StdinNotifier::cleanup()
{
    closeInput();
    if (m_savedStdin >= 0) {
        ::dup2(m_savedStdin, STDIN_FILENO);
        ::close(m_savedStdin);
        m_savedStdin = -1;
    }
}

void tst_StdinNotifier::feed(QByteArray const &bytes)
{
    QCOMPARE(::write(m_writer, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
}

void tst_StdinNotifier::closeInput()
{
    if (m_writer >= 0)
        ::close(m_writer);
    m_writer = -1;
}

void tst_StdinNotifier::collect(Zk::StdinNotifier *notifier)
{
    // The context object lives in this thread: lines arrive queued.
    connect(notifier, &Zk::StdinNotifier::lineReceived, this, [this](QString const &line) { m_lines << line; });
}

void tst_StdinNotifier::reportsEachNonEmptyLineFromWorkerThread()
{
    Zk::StdinNotifier notifier(1);
    collect(&notifier);
    // Atomic because the direct connection writes it in the emitting thread while the test's
    // thread reads it.
    std::atomic<QThread *> emitter { nullptr };
    connect(
        &notifier, &Zk::StdinNotifier::lineReceived, &notifier,
        [&emitter](QString const &) { emitter = QThread::currentThread(); }, Qt::DirectConnection);

    // The empty second line is skipped, the carriage return is stripped, but a line of two blanks
    // is reported.
    feed("one\n\ntwo\r\n  \n");
    feed("last without line end");
    // End of input is what completes the last line, which has no line feed.
    closeInput();
    notifier.start();
    QTRY_COMPARE(m_lines, (QStringList { "one", "two", "  ", "last without line end" }));
    QCOMPARE(emitter.load(), static_cast<QThread *>(&notifier));
}

void tst_StdinNotifier::partialLineWaitsForItsEnd()
{
    Zk::StdinNotifier notifier(1);
    collect(&notifier);
    notifier.start();
    feed("par");
    // Events are processed during the wait, so a line emitted too early would reach m_lines.
    QTest::qWait(50);
    QVERIFY(m_lines.isEmpty());
    feed("tial\nnext\n");
    QTRY_COMPARE(m_lines, (QStringList { "partial", "next" }));
}

void tst_StdinNotifier::destructorReturnsWhileReadIsBlocked()
{
    {
        Zk::StdinNotifier never(1);
    }

    auto notifier = std::make_unique<Zk::StdinNotifier>(1);
    collect(notifier.get());
    QSignalSpy finished(notifier.get(), &QThread::finished);
    notifier->start();
    feed("x\n");
    QTRY_COMPARE(m_lines, QStringList { "x" });
    // The worker now waits for a line that never comes; standard input stays
    // open. A destructor that only asked the event loop to quit would hang.
    notifier.reset();
    QCOMPARE(finished.count(), 1);
}

QTEST_GUILESS_MAIN(tst_StdinNotifier)
#include "tst_stdinnotifier.moc"
