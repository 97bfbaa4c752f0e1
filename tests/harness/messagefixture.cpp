/*
 * Each slot logs in one particular way, and its name, messages and row tags form a contract with
 * the table in tst_TestMessageHandler, which looks them up in this program's output. Seven results
 * are meant to fail, and that number is also expected as the exit code, so a slot added or changed
 * here needs the same change there.
 */
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

// Test functions that log in every way a program under test can, run as a
// child by tst_TestMessageHandler, which reads the verdict of each one.
Q_LOGGING_CATEGORY(lcFixture, "vxd.fixture")

class tst_MessageFixture : public QObject
{
    Q_OBJECT
private slots:
    void undeclaredWarning() { qWarning("stray warning"); }
    void undeclaredCritical() { qCritical("stray critical"); }
    void undeclaredCategoryWarning() { qCWarning(lcFixture, "stray category warning"); }
    void declaredWarning()
    {
        QTest::ignoreMessage(QtWarningMsg, "expected warning");
        qWarning("expected warning");
    }
    void declaredPattern()
    {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^expected critical \\d+$"));
        qCritical("expected critical %d", 42);
    }
    // One ignoreMessage covers one message, so the second "twice" counts as undeclared.
    void declaredOnceWarnedTwice()
    {
        QTest::ignoreMessage(QtWarningMsg, "twice");
        qWarning("twice");
        qWarning("twice");
    }
    // The declaration matches by level as well as text: the critical message fails although its
    // text was declared.
    void declaredOtherLevel()
    {
        QTest::ignoreMessage(QtWarningMsg, "at critical level");
        qWarning("at critical level");
        qCritical("at critical level");
    }
    void debugAndInfo()
    {
        qDebug("progress");
        qInfo("information");
        qCDebug(lcFixture, "category progress");
    }
    void warningFromAnotherThread()
    {
        QThread *thread = QThread::create([] { qWarning("warning from a worker thread"); });
        thread->start();
        QVERIFY(thread->wait(10000));
        delete thread;
        // The failure is handed to this thread as an event.
        QTRY_VERIFY(QTest::currentTestFailed());
    }
    void warningInOneRow_data()
    {
        QTest::addColumn<bool>("warn");
        QTest::newRow("warns") << true;
        QTest::newRow("quiet") << false;
    }
    void warningInOneRow()
    {
        QFETCH(bool, warn);
        if (warn)
            qWarning("warning in a row");
    }
    // Undeclared like the others, yet expected to pass: this exact text is exempt.
    void offscreenPluginNotice() { qWarning("This plugin does not support propagateSizeHints()"); }
    // Runs last, to show that earlier failures do not carry over.
    void quietAfterWarnings() { }
};

QTEST_GUILESS_MAIN(tst_MessageFixture)
#include "messagefixture.moc"
