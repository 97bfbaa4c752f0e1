#include <QProcess>
#include <QtTest>

// The test programs run with the leak check on and with the project's
// suppressions: a block of the program's own dropped at exit fails the
// program, and so does a dropped sequence or result element, since the stores
// free every element they hold. Runs a fixture that drops one allocation of
// each kind, in the environment CTest gives every test.
class tst_LeakChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void droppedAllocation_data();
    void droppedAllocation();
};

void tst_LeakChecks::initTestCase()
{
#ifndef VXD_SANITIZE
    QSKIP("built without AddressSanitizer");
#endif
    QVERIFY2(qEnvironmentVariable("ASAN_OPTIONS").split(':').contains("detect_leaks=1"),
             "the test environment must turn the leak check on");
}

void tst_LeakChecks::droppedAllocation_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("reported");
    // The function the report names as the allocation's origin.
    QTest::addColumn<QString>("origin");
    QTest::newRow("own allocation") << "own allocation" << true << "dropOwnAllocation";
    QTest::newRow("result element") << "result element" << true << "Zk::VqrTestResultFactory::createElement";
    QTest::newRow("sequence element") << "sequence element" << true << "Zk::VqrTestSequenceFactory::createElement";
    QTest::newRow("sequence element copy")
        << "sequence element copy" << true << "Zk::VqrTestSequenceFactory::copyElement";
    QTest::newRow("nothing") << "nothing" << false << QString();
}

void tst_LeakChecks::droppedAllocation()
{
    QFETCH(QString, what);
    QFETCH(bool, reported);

    QProcess fixture;
    fixture.setProcessChannelMode(QProcess::MergedChannels);
    fixture.start(QStringLiteral(VXD_LEAK_FIXTURE), { what });
    QVERIFY2(fixture.waitForStarted(), qPrintable(fixture.errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.state(), QProcess::NotRunning, 60000);
    const QString output = QString::fromLocal8Bit(fixture.readAll());
    const bool failed = fixture.exitStatus() != QProcess::NormalExit || fixture.exitCode() != 0;
    QVERIFY2(failed == reported, qPrintable(output));
    QVERIFY2(output.contains("LeakSanitizer: detected memory leaks") == reported, qPrintable(output));
    QFETCH(QString, origin);
    if (reported)
        QVERIFY2(output.contains(origin), qPrintable(output));
}

QTEST_GUILESS_MAIN(tst_LeakChecks)
#include "tst_leakchecks.moc"
