/*
 * The fixture is run a single time, in initTestCase, which keeps its output lines and exit code in
 * the two members. The other test functions start nothing: each row of the table searches the
 * stored lines for one verdict, and the last function compares the exit code. They depend on
 * initTestCase having succeeded; when it fails, QtTest does not run them.
 */
#include <QProcess>
#include <QtTest>

// Every test program fails a test function that logs a warning or critical
// message it did not declare with QTest::ignoreMessage; declared ones, debug
// and info messages pass. Runs the fixture program, built like every test
// program, and reads QtTest's verdict for each of its functions.
class tst_TestMessageHandler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void verdictOfEachFunction_data();
    void verdictOfEachFunction();
    void exitCodeCountsTheFailures();

private:
    QStringList m_lines;
    // Stays -1, which no count of failures can equal, until the fixture has ended normally.
    int m_exitCode = -1;
};

void tst_TestMessageHandler::initTestCase()
{
    QProcess fixture;
    fixture.setProcessChannelMode(QProcess::MergedChannels);
    fixture.start(QStringLiteral(VXD_MESSAGE_FIXTURE), QStringList());
    QVERIFY2(fixture.waitForStarted(), qPrintable(fixture.errorString()));
    // The wait runs the event loop, so QProcess goes on collecting output while the child runs and
    // notices when it ends.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.state(), QProcess::NotRunning, 60000);
    // Checked before the exit code is taken, since that code has no meaning after a crash.
    QCOMPARE(fixture.exitStatus(), QProcess::NormalExit);
    m_exitCode = fixture.exitCode();
    m_lines = QString::fromLocal8Bit(fixture.readAll()).split('\n');
}

// The function column holds the text QtTest prints after the class name, with the row tag in the
// parentheses where there is one. An empty reason is contained in every line, so the passing rows
// check only the verdict.
void tst_TestMessageHandler::verdictOfEachFunction_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("reason");
    QTest::newRow("warning") << "undeclaredWarning()"
                             << "FAIL!"
                             << "Unexpected warning: stray warning";
    QTest::newRow("critical") << "undeclaredCritical()"
                              << "FAIL!"
                              << "Unexpected critical: stray critical";
    QTest::newRow("category warning") << "undeclaredCategoryWarning()"
                                      << "FAIL!"
                                      << "Unexpected warning: stray category warning";
    QTest::newRow("declared text") << "declaredWarning()"
                                   << "PASS"
                                   << "";
    QTest::newRow("declared pattern") << "declaredPattern()"
                                      << "PASS"
                                      << "";
    QTest::newRow("declared once, logged twice") << "declaredOnceWarnedTwice()"
                                                 << "FAIL!"
                                                 << "Unexpected warning: twice";
    QTest::newRow("declared at another level") << "declaredOtherLevel()"
                                               << "FAIL!"
                                               << "Unexpected critical: at critical level";
    QTest::newRow("debug and info") << "debugAndInfo()"
                                    << "PASS"
                                    << "";
    QTest::newRow("another thread") << "warningFromAnotherThread()"
                                    << "FAIL!"
                                    << "Unexpected warning: warning from a worker thread";
    QTest::newRow("row that warns") << "warningInOneRow(warns)"
                                    << "FAIL!"
                                    << "Unexpected warning: warning in a row";
    QTest::newRow("row that does not") << "warningInOneRow(quiet)"
                                       << "PASS"
                                       << "";
    QTest::newRow("offscreen plugin's notice") << "offscreenPluginNotice()"
                                               << "PASS"
                                               << "";
    QTest::newRow("next function") << "quietAfterWarnings()"
                                   << "PASS"
                                   << "";
}

void tst_TestMessageHandler::verdictOfEachFunction()
{
    QFETCH(QString, function);
    QFETCH(QString, verdict);
    QFETCH(QString, reason);

    // The closing parenthesis is part of the searched text, so a function whose name merely begins
    // the same cannot match.
    const QString prefix = "tst_MessageFixture::" + function;
    QStringList verdicts;
    for (const QString &line : qAsConst(m_lines)) {
        const int at = line.indexOf(prefix);
        // Keeps result lines such as "FAIL!  : tst_MessageFixture::undeclaredWarning() Unexpected
        // warning: stray warning" and drops other output that mentions the function. The name must
        // come after the verdict word, hence a position above 0.
        if (at > 0 && (line.startsWith("PASS") || line.startsWith("FAIL!")))
            verdicts << line;
    }
    // No line would mean that the function never ran, two that it was reported twice. The check
    // also makes first() below valid.
    QVERIFY2(verdicts.size() == 1, qPrintable(verdicts.join('\n') + "\n" + m_lines.join('\n')));
    QVERIFY2(verdicts.first().startsWith(verdict + " "), qPrintable(verdicts.first()));
    QVERIFY2(verdicts.first().contains(reason), qPrintable(verdicts.first()));
}

void tst_TestMessageHandler::exitCodeCountsTheFailures()
{
    // One for each "FAIL!" row of the table: three undeclared messages, the repeated one, the one
    // at another level, the one from the worker thread and the row that warns.
    QCOMPARE(m_exitCode, 7);
}

QTEST_GUILESS_MAIN(tst_TestMessageHandler)
#include "tst_testmessagehandler.moc"
