#include "RemRig.h"
#include "ScreenDriver.h"
#include "ScreenRunRemTest.h"
#include "SpinBox.h"
#include "TextFitCheck.h"
#include "WheelInput.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <cmath>

using Sim = SimulatedIoMicrocontroller;
using namespace ScreenTest;

namespace {
// How many times the whole part of the bar's value changed, from a spy on
// its valueChanged(qreal), starting from the given whole value.
int wholeOhmChanges(const QSignalSpy &values, int from)
{
    int changes = 0;
    int last = from;
    for (const QList<QVariant> &arguments : values) {
        const int whole = int(arguments.at(0).toReal());
        if (whole != last)
            ++changes;
        last = whole;
    }
    return changes;
}

// The commands of a ramp, one per whole-ohm change: steps, except that the
// last may be a run to the end stop when a late tick jumped two ohms onto it.
bool isRamp(const QByteArrayList &commands, const QByteArray &step, const QByteArray &endStop)
{
    for (int i = 0; i < commands.size(); ++i) {
        const bool last = i == commands.size() - 1;
        if (commands.at(i) != step && !(last && commands.at(i) == endStop))
            return false;
    }
    return true;
}
} // namespace

// The REM test screen against the simulated IO microcontroller, whose
// potentiometer reports a maximum of 20 ohms so that a whole ramp takes about
// 1.2 s at the controller's dialing speed. The first test calibrates; the
// calibration then holds for the rest of the program, as on the instrument.
class tst_ScreenRunRemTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void calibratesOnEntryAndTakesTheReportedRange();
    void opensCalibratedWithTheStoredResistance();
    void autoUpRampsToTheEndWithOneStepPerWholeOhm();
    void endStopRunsHoldTheRampUntilConfirmed();
    void captureStopsTheRampAndKeepsTheTruncatedValue();
    void manualModesTurnAtOnceAndNeitherRedNorCaptureStopsThem();
    void setLimitsCyclesThroughBothLimitsAndBackToTheBar();
    void backKeyEndsWithZeroAndKeepsTheResistance();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    void open();

    RemRig m_rig;
    std::unique_ptr<ScreenRunRemTest> m_screen;
};

void tst_ScreenRunRemTest::initTestCase()
{
    m_rig.start();
    m_rig.io->setMaximumResistance(20.0f);
}

void tst_ScreenRunRemTest::init()
{
    m_rig.settle();
    m_rig.io->setFailure(Sim::NoFailure);
    m_rig.io->clearCommands();
}

void tst_ScreenRunRemTest::cleanup()
{
    m_screen.reset();
}

void tst_ScreenRunRemTest::open()
{
    m_screen = std::make_unique<ScreenRunRemTest>(Canvas::instance());
    Canvas::instance()->addScreen(m_screen.get());
    // As a running screen does: its first input widget, the bar, has the focus.
    RemRig::bar(m_screen.get())->setFocus();
    QVERIFY(RemRig::bar(m_screen.get())->hasFocus());
}

void tst_ScreenRunRemTest::calibratesOnEntryAndTakesTheReportedRange()
{
    QSettings().setValue(QStringLiteral("REM/CurrentResistanceValue"), 250.0f);
    m_rig.io->setFailure(Sim::AnswerLate, '1');
    QSignalSpy started(m_rig.rem, SIGNAL(calibrationStarted()));
    QSignalSpy finished(m_rig.rem, SIGNAL(calibrationFinished(int)));
    open();
    LimitBarWidget *bar = RemRig::bar(m_screen.get());
    QCOMPARE(bar->value(), 250.0f);
    QCOMPARE(bar->getUpperRange(), 500.0f);
    // The calibration waits for the screen's event loop.
    QCOMPARE(started.count(), 0);

    QTRY_COMPARE(RemRig::messageText(m_screen.get()), QStringLiteral("Calibrating..."));
    QTRY_COMPARE(m_rig.io->lateReplyCount(), 1);
    QCOMPARE(m_rig.io->commands(), QByteArrayList({ "[1]" }));
    QVERIFY(!m_screen->softKey(ScreenBase::F4)->isEnabled());
    m_rig.io->sendLateReplies();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 20);
    QTRY_VERIFY(!RemRig::messageShown(m_screen.get()));

    // The reported maximum is the range, kept for the next screen.
    QCOMPARE(bar->getUpperRange(), 20.0f);
    QCOMPARE(bar->value(), 0.0f);
    QCOMPARE(RemRig::setting("REM/UpperRange"), 20.0f);
    QCOMPARE(RemRig::setting("REM/LowerRange"), 0.0f);
    QCOMPARE(QSettings().value(QStringLiteral("REM/UpperRange")).type(), QVariant::Type(QMetaType::Float));
    // The limits cannot lie beyond the potentiometer.
    QCOMPARE(m_screen->getUpLimit(), 20);
    QCOMPARE(m_screen->getDownlimit(), 20);
    QCOMPARE(RemRig::setting("REM/UpperLimit"), 20.0f);
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F4"));
    QVERIFY(bar->hasFocus());
    // The reset to 0 after the calibration found the controller at 0 already.
    QCOMPARE(m_rig.io->commands(), QByteArrayList({ "[1]", "[C]" }));
    QCOMPARE(started.count(), 1);
}

void tst_ScreenRunRemTest::opensCalibratedWithTheStoredResistance()
{
    QSettings().setValue(QStringLiteral("REM/CurrentResistanceValue"), 12.5f);
    QSignalSpy started(m_rig.rem, SIGNAL(calibrationStarted()));
    open();
    QCoreApplication::sendPostedEvents(m_screen.get(), QEvent::User);
    QCOMPARE(started.count(), 0);
    QVERIFY(!RemRig::messageShown(m_screen.get()));
    LimitBarWidget *bar = RemRig::bar(m_screen.get());
    QCOMPARE(bar->value(), 12.5f);
    QCOMPARE(bar->getUpperRange(), 20.0f);
    QCOMPARE(m_rig.io->commands(), QByteArrayList());
}

void tst_ScreenRunRemTest::autoUpRampsToTheEndWithOneStepPerWholeOhm()
{
    QSettings().setValue(QStringLiteral("REM/CurrentResistanceValue"), 0.0f);
    open();
    LimitBarWidget *bar = RemRig::bar(m_screen.get());
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F4"));
    QSignalSpy values(bar, SIGNAL(valueChanged(qreal)));
    QElapsedTimer clock;
    clock.start();
    pressKey(Qt::Key_F6);
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F3"));

    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 20.0f, 15000);
    // Never faster than the controller's dialing speed: 20 ohms take 1.2 s.
    QVERIFY2(clock.elapsed() >= 1199, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F4"));

    // One step up per change of the whole ohms, whatever the ticks' timing.
    const int changes = wholeOhmChanges(values, 0);
    QVERIFY(changes >= 1 && changes <= 20);
    QTRY_COMPARE(m_rig.io->commands().size(), changes);
    QVERIFY2(isRamp(m_rig.io->commands(), "[3]", "[;]"), m_rig.io->commands().join(' ').constData());
}

void tst_ScreenRunRemTest::endStopRunsHoldTheRampUntilConfirmed()
{
    // The bar opens at the 20 ohms the last test left.
    open();
    LimitBarWidget *bar = RemRig::bar(m_screen.get());
    QCOMPARE(bar->value(), 20.0f);
    m_rig.io->setFailure(Sim::AnswerLate, '5');

    // AUTO UP starts from the lower end: a run to the zero end stop, during
    // which the bar and the ramp wait.
    pressKey(Qt::Key_F6);
    QCOMPARE(bar->value(), 0.0f);
    QVERIFY(!bar->isEnabled());
    QTRY_COMPARE(RemRig::messageText(m_screen.get()), QStringLiteral("Initialising..."));
    QTRY_COMPARE(m_rig.io->lateReplyCount(), 1);
    QCOMPARE(m_rig.io->commands(), QByteArrayList({ "[5]" }));
    QCOMPARE(bar->value(), 0.0f);
    QVERIFY(!bar->isEnabled());
    QSignalSpy upward(bar, SIGNAL(valueChanged(qreal)));
    m_rig.io->sendLateReplies();
    QTRY_VERIFY(!RemRig::messageShown(m_screen.get()));
    QVERIFY(bar->isEnabled());
    QTRY_VERIFY(bar->value() > 0.0f);
    pressKey(Qt::Key_F7);
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F4"));
    // Every step of the short ramp has reached the microcontroller and been
    // answered before the next run starts.
    QTRY_COMPARE(m_rig.io->commands().size(), 1 + wholeOhmChanges(upward, 0));
    m_rig.settle();

    // AUTO DOWN starts from the upper end: a run to the maximum end stop,
    // then one step down per whole ohm to 0.
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    QVERIFY(m_screen->findChild<QRadioButton *>(QStringLiteral("autoDownButton"))->isChecked());
    m_rig.io->clearCommands();
    QSignalSpy values(bar, SIGNAL(valueChanged(qreal)));
    pressKey(Qt::Key_F6);
    QCOMPARE(bar->value(), 20.0f);
    QVERIFY(!bar->isEnabled());
    QTRY_COMPARE(m_rig.io->commands().value(0), QByteArray("[;]"));
    // Answered at once; should an answer go astray on a loaded machine, the
    // controller's own end-stop time-out (30 s) ends the run just the same.
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 0.0f, 45000);
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F4"));
    values.removeFirst(); // the jump to the upper end
    const int changes = wholeOhmChanges(values, 20);
    QTRY_COMPARE(m_rig.io->commands().size(), 1 + changes);
    QVERIFY2(isRamp(m_rig.io->commands().mid(1), "[6]", "[5]"), m_rig.io->commands().join(' ').constData());
}

void tst_ScreenRunRemTest::captureStopsTheRampAndKeepsTheTruncatedValue()
{
    QSettings().setValue(QStringLiteral("REM/CurrentResistanceValue"), 20.0f);
    open();
    LimitBarWidget *bar = RemRig::bar(m_screen.get());
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    // The ramp is held at its first step below 14 ohms, as the screen holds
    // it while the controller runs to an end stop: with the bar disabled. On
    // a loaded machine it could otherwise reach the end stop, and end, before
    // the capture key's click is through. Let go once captured, a ramp that
    // the capture had not stopped would move the bar again.
    QObject scope;
    QMetaObject::Connection hold;
    hold = connect(bar, &LimitBarWidget::valueChanged, &scope, [bar, &hold](qreal value) {
        if (value < 14.0) {
            bar->setEnabled(false);
            disconnect(hold);
        }
    });
    pressKey(Qt::Key_F6);
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() < 14.0f, 10000);
    QVERIFY(!bar->isEnabled());
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F3);
    bar->setEnabled(true);
    const float atCapture = bar->value();
    QVERIFY(atCapture < 14.0f && atCapture > 0.0f);
    QCOMPARE(m_screen->getDownResult(), int(atCapture));
    QCOMPARE(m_screen->getUpResult(), 0);
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F4"));
    QCOMPARE(bar->value(), atCapture);
    // The stopped ramp moves nothing more: the next capture sees the same value.
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F3);
    QCOMPARE(m_screen->getDownResult(), int(atCapture));
    QCOMPARE(bar->value(), atCapture);
}

void tst_ScreenRunRemTest::manualModesTurnAtOnceAndNeitherRedNorCaptureStopsThem()
{
    QSettings().setValue(QStringLiteral("REM/CurrentResistanceValue"), 10.0f);
    open();
    LimitBarWidget *bar = RemRig::bar(m_screen.get());
    // Notches a fifth of a second apart: one ohm each.
    bar->setIntervalSource([] { return 0.2f; });
    // AUTO UP: the encoder turns nothing.
    turnEncoder(120);
    QCOMPARE(bar->value(), 10.0f);

    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    QVERIFY(m_screen->findChild<QRadioButton *>(QStringLiteral("manualUpButton"))->isChecked());
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F3 F4"));
    QVERIFY(bar->hasFocus());
    turnEncoder(120);
    QCOMPARE(bar->value(), 11.0f);
    pressKey(Qt::Key_F7);
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F3);
    QCOMPARE(m_screen->getUpResult(), 11);
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F3 F4"));
    turnEncoder(120);
    QCOMPARE(bar->value(), 12.0f);
    // Faster notches move no faster than the dialing speed.
    bar->setIntervalSource([] { return 0.03f; });
    turnEncoder(120);
    QCOMPARE(bar->value(), 12.0f + 0.03f * m_rig.rem->maximumResistanceDialingSpeed());

    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    QVERIFY(m_screen->findChild<QRadioButton *>(QStringLiteral("manualDownButton"))->isChecked());
    bar->setIntervalSource([] { return 0.2f; });
    turnEncoder(-120);
    QCOMPARE(bar->value(), 11.5f);
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    QVERIFY(m_screen->findChild<QRadioButton *>(QStringLiteral("autoUpButton"))->isChecked());
    QCOMPARE(RemRig::enabledKeys(m_screen.get()), QStringLiteral("F2 F4"));
    turnEncoder(120);
    QCOMPARE(bar->value(), 11.5f);
    // Each whole-ohm change reached the controller once: 11 -> 12 -> 11. Whether
    // 11 itself was sent depends on the whole value that earlier screens sent
    // last, which every screen shares.
    const QByteArrayList turns({ "[3]", "[6]" });
    QTRY_VERIFY(m_rig.io->commands().size() >= 2 && m_rig.io->commands().mid(m_rig.io->commands().size() - 2) == turns);
    QVERIFY(m_rig.io->commands().size() <= 3);
}

void tst_ScreenRunRemTest::setLimitsCyclesThroughBothLimitsAndBackToTheBar()
{
    QSettings().setValue(QStringLiteral("REM/CurrentResistanceValue"), 5.0f);
    QSettings().setValue(QStringLiteral("REM/LowerLimit"), 8.0f);
    QSettings().setValue(QStringLiteral("REM/UpperLimit"), 15.0f);
    open();
    LimitBarWidget *bar = RemRig::bar(m_screen.get());
    auto *up = m_screen->findChild<SpinBox *>(QStringLiteral("upLimitSpin"));
    auto *down = m_screen->findChild<SpinBox *>(QStringLiteral("downLimitSpin"));
    QSignalSpy upperMarker(bar, SIGNAL(upperLimitChanged(qreal)));
    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F2);
    QCOMPARE(bar->mode(), LimitBarWidget::AdjustMode);

    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F4);
    QVERIFY(up->hasFocus());
    QVERIFY(!up->isReadOnly());
    QCOMPARE(bar->mode(), LimitBarWidget::DisplayMode);
    turnEncoder(120);
    // Stored at once, and the bar's marker follows.
    QCOMPARE(up->value(), 16);
    QCOMPARE(RemRig::setting("REM/UpperLimit"), 16.0f);
    QCOMPARE(upperMarker.count(), 1);
    QCOMPARE(bar->value(), 5.0f);
    // The push does not leave the locked edit mode.
    pressKey(Qt::Key_Escape);
    QVERIFY(!up->isReadOnly());

    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F4);
    QVERIFY(down->hasFocus());
    QVERIFY(!down->isReadOnly());
    turnEncoder(-120);
    QCOMPARE(down->value(), 7);
    QCOMPARE(RemRig::setting("REM/LowerLimit"), 7.0f);
    QCOMPARE(m_screen->getDownlimit(), 7);

    RemRig::pressSoftKey(m_screen.get(), ScreenBase::F4);
    QVERIFY(bar->hasFocus());
    QVERIFY(up->isReadOnly());
    QVERIFY(down->isReadOnly());
    QCOMPARE(bar->mode(), LimitBarWidget::AdjustMode);
    bar->setIntervalSource([] { return 0.2f; });
    turnEncoder(120);
    QCOMPARE(bar->value(), 6.0f);
    QCOMPARE(up->value(), 16);
}

void tst_ScreenRunRemTest::backKeyEndsWithZeroAndKeepsTheResistance()
{
    QSettings().setValue(QStringLiteral("REM/CurrentResistanceValue"), 0.0f);
    m_screen = std::make_unique<ScreenRunRemTest>(Canvas::instance());
    LimitBarWidget *bar = RemRig::bar(m_screen.get());
    ScreenDriver driver;
    driver.green()
        .waitFor(QStringLiteral("the ramp past 3 ohms"), [bar] { return bar->value() > 3.0f; })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(*m_screen), 0);
    // The ramp ended with the screen.
    QVERIFY(!m_screen->softKey(ScreenBase::F3)->isEnabled());
    const float atBack = bar->value();
    QVERIFY(atBack > 3.0f && atBack < 20.0f);
    m_screen.reset();
    QCOMPARE(RemRig::setting("REM/CurrentResistanceValue"), atBack);
}

void tst_ScreenRunRemTest::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenRunRemTest::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // The widest figures the bar and the limits show.
    QSettings().setValue(QStringLiteral("REM/CurrentResistanceValue"), 20.0f);
    open();
    const auto misfits = TextFit::misfits(m_screen.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

QTEST_MAIN(tst_ScreenRunRemTest)
#include "tst_screenrunremtest.moc"
