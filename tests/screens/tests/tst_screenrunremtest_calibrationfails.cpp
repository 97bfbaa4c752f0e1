#include "RemRig.h"
#include "ScreenRunRemTest.h"

#include <QSignalSpy>
#include <QtTest>

using Sim = SimulatedIoMicrocontroller;
using namespace ScreenTest;
Q_DECLARE_METATYPE(SimulatedIoMicrocontroller::Failure)

// The REM test screen when the IO microcontroller's calibration fails: the
// calibration always ends (once, with 0), the screen stays usable with a range
// that has a length, and the stored range is left alone. A failed calibration
// leaves the controller uncalibrated, so every case runs in this one program.
class tst_ScreenRunRemTestCalibrationFails : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void failedCalibrationLeavesAUsableScreen_data();
    void failedCalibrationLeavesAUsableScreen();

private:
    RemRig m_rig;
};

void tst_ScreenRunRemTestCalibrationFails::initTestCase()
{
    m_rig.start();
}

void tst_ScreenRunRemTestCalibrationFails::failedCalibrationLeavesAUsableScreen_data()
{
    QTest::addColumn<char>("command");
    QTest::addColumn<Sim::Failure>("failure");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::newRow("maximum never reported") << 'C' << Sim::StaySilent << QByteArrayList({ "[1]", "[C]" });
    QTest::newRow("calibration rejected") << '1' << Sim::AnswerWrongly << QByteArrayList({ "[1]" });
    QTest::newRow("maximum reply cut short") << 'C' << Sim::AnswerTruncated << QByteArrayList({ "[1]", "[C]" });
}

void tst_ScreenRunRemTestCalibrationFails::failedCalibrationLeavesAUsableScreen()
{
    QFETCH(char, command);
    QFETCH(Sim::Failure, failure);
    QFETCH(QByteArrayList, sent);
    m_rig.settle();
    QSettings().clear();
    m_rig.io->setFailure(Sim::NoFailure);
    m_rig.io->setFailure(failure, command);
    m_rig.io->clearCommands();
    QSignalSpy started(m_rig.rem, SIGNAL(calibrationStarted()));
    QSignalSpy finished(m_rig.rem, SIGNAL(calibrationFinished(int)));

    ScreenRunRemTest screen(Canvas::instance());
    Canvas::instance()->addScreen(&screen);
    LimitBarWidget *bar = RemRig::bar(&screen);
    QTRY_COMPARE(started.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(m_rig.io->commands(), sent);

    // The operator learns of it; F4 acknowledges.
    QTRY_COMPARE(RemRig::messageText(&screen), screen.tr("REM calibration failed"));
    QVERIFY(screen.softKey(ScreenBase::F4)->isEnabled());
    RemRig::pressSoftKey(&screen, ScreenBase::F4);
    QTRY_VERIFY(!RemRig::messageShown(&screen));
    QVERIFY(bar->hasFocus());

    // The range the screen opened with, and nothing stored for it.
    QCOMPARE(bar->getUpperRange(), 500.0f);
    QVERIFY(!QSettings().contains(QStringLiteral("REM/UpperRange")));
    QVERIFY(!QSettings().contains(QStringLiteral("REM/LowerRange")));
    QCOMPARE(screen.getUpLimit(), 400);
    QCOMPARE(screen.getDownlimit(), 100);

    // The modes work as after a calibration.
    pressKey(Qt::Key_F6);
    QCOMPARE(RemRig::enabledKeys(&screen), QStringLiteral("F3"));
    pressKey(Qt::Key_F7);
    QCOMPARE(RemRig::enabledKeys(&screen), QStringLiteral("F2 F4"));
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(tst_ScreenRunRemTestCalibrationFails)
#include "tst_screenrunremtest_calibrationfails.moc"
