#include "ScreenDriver.h"
#include "ScreenTestSupport.h"

#include <QLineEdit>
#include <QProcess>
#include <QVBoxLayout>
#include <QtTest>

using namespace ScreenTest;

namespace {
// A screen whose content holds one line edit, the widget with the focus.
class EditScreen : public RecordingScreen
{
public:
    EditScreen()
    {
        auto *content = new QFrame(this);
        content->setWindowTitle(QStringLiteral("Edit"));
        auto *layout = new QVBoxLayout(content);
        edit = new QLineEdit(content);
        layout->addWidget(edit);
        setScreenWidget(content);
    }
    QLineEdit *edit = nullptr;
};
} // namespace

// The driver of the screen tests: a script runs through nested screens with
// the keys taking the program's own path, and a failing check inside a
// running screen ends the test at once instead of leaving it to hang (shown
// on deliberately failing tests run as a child process).
class tst_ScreenDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scriptRunsOnThroughTheScreensItOpens();
    void keysTakeTheProgramsPath();
    void failingTestEndsAtOnceWithItsOwnFailure_data();
    void failingTestEndsAtOnceWithItsOwnFailure();

private:
    Stage m_stage;
};

void tst_ScreenDriver::init()
{
    QVERIFY(m_stage.open());
}

void tst_ScreenDriver::cleanup()
{
    m_stage.close();
}

void tst_ScreenDriver::scriptRunsOnThroughTheScreensItOpens()
{
    RecordingScreen first;
    RecordingScreen second;
    second.exitCodes.insert(ScreenBase::F2, 5);
    first.exitCodes.insert(ScreenBase::F4, 2);
    QList<int> returned;
    first.onKey = [&](ScreenBase::SoftKey key) {
        if (key == ScreenBase::F1)
            returned << second.exec();
    };

    ScreenDriver driver;
    driver.softKey(ScreenBase::F1)
        .waitForTop(&second)
        .softKey(ScreenBase::F2)
        .waitForTop(&first)
        // The soft key's step has lasted until its click reached the screen.
        .check([&] { QCOMPARE(second.keys, (QList<ScreenBase::SoftKey> { ScreenBase::F2 })); })
        .softKey(ScreenBase::F4);
    returned << driver.exec(first);

    QCOMPARE(returned, (QList<int> { 5, 2 }));
    QCOMPARE(first.keys, (QList<ScreenBase::SoftKey> { ScreenBase::F1, ScreenBase::F4 }));
    QCOMPARE(m_stage.canvas->screens(), (QList<ScreenBase *> { m_stage.bottom.get() }));
}

void tst_ScreenDriver::keysTakeTheProgramsPath()
{
    EditScreen screen;
    screen.exitCodes.insert(ScreenBase::F3, 7);
    ScreenDriver driver;
    driver.check([&] { QVERIFY(screen.edit->hasFocus()); })
        .key(Qt::Key_A)
        .green()
        .red()
        .push()
        .check([&] {
            // The line edit took the letter; the instrument's keys went up to
            // the screen.
            QCOMPARE(screen.edit->text(), QStringLiteral("a"));
            QCOMPARE(screen.keys, (QList<ScreenBase::SoftKey> { ScreenBase::F6, ScreenBase::F7, ScreenBase::RotKey }));
        })
        .softKey(ScreenBase::F3);
    QCOMPARE(driver.exec(screen), 7);
}

void tst_ScreenDriver::failingTestEndsAtOnceWithItsOwnFailure_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("expected");
    const QString aborted = QString::number(ScreenDriver::Aborted);

    QTest::newRow("check in a step") << "failingCheckInAStep"
                                     << QStringList { "Compared values are not the same", "exec returned " + aborted };
    QTest::newRow("check in a nested screen")
        << "failingCheckInANestedScreen"
        << QStringList { "deliberate failure in the nested screen", "nested exec returned " + aborted,
                         "exec returned " + aborted };
    QTest::newRow("check in the screen's handler")
        << "failingCheckInTheScreensOwnHandler"
        << QStringList { "deliberate failure in the screen's handler", "exec returned " + aborted };
    QTest::newRow("screen opened after the failure")
        << "screenOpenedAfterTheFailureIsEndedToo"
        << QStringList { "deliberate failure before a screen opens",
                         "screen opened after the failure returned " + aborted, "exec returned " + aborted };
    QTest::newRow("watchdog")
        << "watchdogEndsAScreenThatNeverEnds"
        << QStringList { "the screens did not end within 1000 ms; at step 2 of 2 (wait for a key that never comes)",
                         "exec returned " + aborted };
    QTest::newRow("screen ends before the script")
        << "screenEndingBeforeTheScriptFails"
        << QStringList { "the screen ended before step 2 (soft key F2) ran", "exec returned 4" };
}

void tst_ScreenDriver::failingTestEndsAtOnceWithItsOwnFailure()
{
    QFETCH(QString, function);
    QFETCH(QStringList, expected);

    // Every child test but the watchdog's runs with a ten-minute watchdog,
    // so only the driver's own reaction to the failure ends it in time.
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    qRegisterMetaType<QProcess::ExitStatus>();
    QSignalSpy finished(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    child.start(QStringLiteral(VXD_SCREENDRIVER_FAILURES), { function });
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 60000);

    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(output));
    // One failed test function, reported as such.
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(output.contains(QStringLiteral("FAIL!  : tst_ScreenDriverFailures::%1()").arg(function)),
             qPrintable(output));
    for (const QString &line : expected)
        QVERIFY2(output.contains(line), qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(line, output)));
}

QTEST_MAIN(tst_ScreenDriver)
#include "tst_screendriver.moc"
