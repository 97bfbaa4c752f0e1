/*
 * Runs the start-up screen's handshake against simulated measurement and IO microcontrollers and
 * checks its messages, soft keys, product label, stored settings, clock and translation. A pushed
 * screen asks the measurement side for its version and the IO side for its own; a chunk from the
 * IO side then triggers the calibration status request, and the answer to that ends the handshake
 * and enables F1 to F4. The program is brought up once and shared by the tests, so the timeouts,
 * injected failures and reply counter are put back around each of them. Failures and timeouts have
 * to be set before a screen is pushed, because its handshake starts from there.
 */
#include "AvrTtyHandler.h"
#include "Backend.h"
#include "DateTimeSettings.h"
#include "LanguageSettings.h"
#include "MeasurementBoardController.h"
#include "MeasurementRig.h"
#include "ProgramFixture.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "ScreenMainMenu.h"
#include "ScreenRig.h"
#include "ScreenStartup.h"
#include "SharedDefaults.h"
#include "SimulatedIoMicrocontroller.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "TextFitCheck.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Measurement = SimulatedMeasurementMicrocontroller;
using Io = SimulatedIoMicrocontroller;

namespace {
// Three tests pass this to QTest::ignoreMessage(), which compares the whole text, so it has to
// match the controller's warning exactly. "H" is the command behind getHardwareStatus(), which
// those tests use to bring on a link failure that is not one of the handshake's own requests.
const char hardwareStatusFailed[] = "MeasurementBoardController: command \"H\" failed four times; the measurement "
                                    "link is down";
}

// The start-up screen of the program brought up in this process against the
// simulated instrument. The program's own start-up screen stays at the
// bottom; each test pushes a fresh one on top, as the bring-up does, and
// drives the simulated microcontrollers to the outcome it checks.
class tst_ScreenStartup : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls initTestCase() once, and init() and cleanup() around each test function and
    // each of its data rows. One test also calls cleanup() and init() itself, so both must work in
    // the middle of a test.
    void initTestCase();
    void init();
    void cleanup();

    void bringUpEndsTheHandshakeOfTheFirstScreen();
    void keysStayDisabledUntilTheCalibrationStatus();
    void showsTheMessageOfEachOutcome_data();
    void showsTheMessageOfEachOutcome();
    void messagesKeepClearOfTheScreensEdgesInEveryLanguage_data();
    void messagesKeepClearOfTheScreensEdgesInEveryLanguage();
    void labelAndCapabilitiesFollowTheReportedVersion_data();
    void labelAndCapabilitiesFollowTheReportedVersion();
    void startsFromThePreviousRunsVersionAndResetsTheReportedValues_data();
    void startsFromThePreviousRunsVersionAndResetsTheReportedValues();
    void answersAfterTheTimeOutAreHandledUntilTheCalibrationStatus();
    void afterTheHandshakeLinkFailuresAndIoTrafficNoLongerReachIt();
    void afterTheTimeOutOnlyItsOwnRequestsLinkFailureIsShown();
    void clockFollowsTheOperatorsFormats();
    void languageChangeRetranslatesTheCoveredScreen();

private:
    // A start-up screen pushed on the canvas, as the bring-up pushes one.
    ScreenStartup *pushStartup();
    // Waits until the measurement link is idle and every reply the IO
    // microcontroller wrote has been read.
    void settle();
    static QString enabledKeys(const ScreenBase *screen);

    // Declared before m_screen, so it is destroyed after it: a screen still held at the end goes
    // while the program and its canvas exist.
    ProgramFixture m_program;
    // The four pointers are borrowed from the program's instrument and backend. They are filled in
    // by initTestCase(), are never deleted here and are null before that.
    Measurement *m_measurement = nullptr;
    Io *m_io = nullptr;
    MeasurementBoardController *m_controller = nullptr;
    ReturnElectrodeMonitoringControllerImpl *m_rem = nullptr;
    // Owns the pushed screen, so resetting it in cleanup() takes the screen away. The program's
    // own first screen is not held here.
    std::unique_ptr<ScreenStartup> m_screen;
    // Running total of the bytes the program has read from the IO microcontroller. It is
    // comparable with the size of replied() only because both keep growing from the same starting
    // point and neither is reset between tests.
    int m_ioBytesRead = 0;
};

// The returned pointer is valid until cleanup() or the next call, since m_screen keeps the
// ownership. Callers set the version timeout, failures and stored settings beforehand.
ScreenStartup *tst_ScreenStartup::pushStartup()
{
    m_screen = std::make_unique<ScreenStartup>(Canvas::instance());
    Canvas::instance()->addScreen(m_screen.get());
    return m_screen.get();
}

// Gives the enabled keys as text, such as "F1 F2 F3 F4", or an empty string when none is enabled.
// The number comes from the enum value plus one, so F1 with value 0 gives "F1"; this relies on F1
// to F4 being numbered in sequence from 0.
QString tst_ScreenStartup::enabledKeys(const ScreenBase *screen)
{
    QStringList keys;
    for (ScreenBase::SoftKey key : { ScreenBase::F1, ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 })
        if (screen->softKey(key)->isEnabled())
            keys << QStringLiteral("F%1").arg(int(key) + 1);
    return keys.join(QLatin1Char(' '));
}

void tst_ScreenStartup::settle()
{
    // The controller has to be idle first: a command still open could be answered later and reach
    // the next test's screen. A wait that runs out records a failure and leaves only this helper,
    // not its caller.
    QTRY_COMPARE(m_controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    QTRY_COMPARE(m_ioBytesRead, m_io->replied().size());
}

void tst_ScreenStartup::initTestCase()
{
    QVERIFY(m_program.bringUp());
    m_measurement = m_program.instrument()->measurementMicrocontroller();
    m_io = m_program.instrument()->ioMicrocontroller();
    m_controller = Backend::instance()->measurementController();
    // The tests need the concrete class, because they feed it chunks through AvrDataReceived() and
    // send a real version request through sendGetVersionCommand().
    m_rem = qobject_cast<ReturnElectrodeMonitoringControllerImpl *>(Backend::instance()->remController());
    QVERIFY(m_rem);
    auto *first = qobject_cast<ScreenStartup *>(m_program.shell()->firstScreen());
    QVERIFY(first);
    // The byte count below may start only when the first handshake is over. If a reply of 6 bytes
    // were written but not yet read, the counter would start at 6 and reach 12 while replied()
    // stayed at 6, and settle() would never succeed.
    QTRY_VERIFY(!first->isListening());
    // The first screen's handshake has read the IO microcontroller's reply.
    m_ioBytesRead = m_io->replied().size();
    connect(Backend::instance()->avrTty(), &AvrTtyHandler::ioAvrDataReceived,
            [this](const QByteArray &bytes) { m_ioBytesRead += bytes.size(); });
}

void tst_ScreenStartup::init()
{
    // The long timeouts are the default for a test; one that wants a time-out or a link failure
    // shortens just the timer concerned. The value is static, so it has to be set before the
    // screen is constructed.
    ScreenStartup::setVersionTimeoutMs(MeasurementRig::Long);
    m_controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Long, MeasurementRig::Long));
    m_measurement->clearFailures();
    m_measurement->setEepromStatus(0);
    // Version 2.5 lies below the 5.0 threshold, so a handshake that completes normally ends with
    // the "218+" label.
    m_measurement->setVersion(2.5f, "SN-00001", "CT001");
    m_io->setFailure(Io::NoFailure);
    // Failures are set separately for single commands. ':' is the IO version request, seen on the
    // line as "[:]", and it is the one the tests hold back or silence, so it needs its own reset.
    m_io->setFailure(Io::NoFailure, ':');
    m_io->clearLateReplies();
}

void tst_ScreenStartup::cleanup()
{
    // The screen goes first, so that the replies released and the commands dropped below no longer
    // find it listening.
    m_screen.reset();
    m_measurement->clearFailures();
    m_io->setFailure(Io::NoFailure, ':');
    // Held replies are sent rather than discarded; settle() then waits until they have been read,
    // so none of them arrives as a stray chunk in the next test and triggers a calibration status
    // request there.
    m_io->sendLateReplies();
    // Drops whatever is still queued and makes a link that was given up usable again. Without it a
    // test ending in a link failure would leave the next one with a dead link.
    m_controller->reset();
    settle();
    ScreenStartup::setVersionTimeoutMs(ScreenStartup::DefaultVersionTimeoutMs);
}

void tst_ScreenStartup::bringUpEndsTheHandshakeOfTheFirstScreen()
{
    auto *first = qobject_cast<ScreenStartup *>(m_program.shell()->firstScreen());
    QVERIFY(first);
    // The first screen must lie at the bottom of the canvas, since the other tests push theirs on
    // top of it.
    QCOMPARE(Canvas::instance()->screens().first(), first);
    QTRY_VERIFY(!first->isListening());
    QCOMPARE(enabledKeys(first), QStringLiteral("F1 F2 F3 F4"));
    QCOMPARE(first->productLabel(), QStringLiteral("ZELVO\n218+"));
    QCOMPARE(ScreenRig::messageText(first), QString());
}

void tst_ScreenStartup::keysStayDisabledUntilTheCalibrationStatus()
{
    // The IO microcontroller holds its version until the test lets it go.
    m_io->setFailure(Io::AnswerLate, ':');
    ScreenStartup *screen = pushStartup();
    QCOMPARE(enabledKeys(screen), QString());
    // Two waits, because the request reaching the microcontroller and its reply being put on hold
    // are separate steps. Only with exactly one reply held is the handshake known to be stuck at
    // the IO version.
    QTRY_VERIFY(m_io->commands().contains("[:]"));
    QTRY_COMPARE(m_io->lateReplyCount(), 1);

    for (ScreenBase::SoftKey key : { ScreenBase::F1, ScreenBase::F2, ScreenBase::F3, ScreenBase::F4, ScreenBase::F6,
                                     ScreenBase::F7, ScreenBase::RotKey }) {
        ProgramFixture::key(key);
        // Not every key has a button to look at, so a null result skips the check for a pressed
        // button; the check that the screen stays on top is made in either case.
        if (QPushButton *button = screen->softKey(key))
            QVERIFY2(!button->isDown(), "a disabled soft key went down");
        QCOMPARE(ScreenDriver::topScreen(), screen);
    }
    QCOMPARE(enabledKeys(screen), QString());
    QVERIFY(screen->isListening());

    // Letting the reply go is the chunk that triggers the calibration status request; its answer
    // enables the keys and ends the listening.
    m_io->sendLateReplies();
    QTRY_COMPARE(enabledKeys(screen), QStringLiteral("F1 F2 F3 F4"));
    QVERIFY(!screen->isListening());
    QCOMPARE(ScreenRig::messageText(screen), QString());
    QCOMPARE(screen->softKey(ScreenBase::F1)->text(), QStringLiteral("MENU"));
    QCOMPARE(screen->softKey(ScreenBase::F2)->text(), QStringLiteral("REM"));
    QCOMPARE(screen->softKey(ScreenBase::F3)->text(), QStringLiteral("HF\nLEAKAGE"));
    QCOMPARE(screen->softKey(ScreenBase::F4)->text(), QStringLiteral("POWER\nTEST"));

    // Once the handshake has ended the green key, the red key and the push
    // still do nothing.
    for (ScreenBase::SoftKey key : { ScreenBase::F6, ScreenBase::F7, ScreenBase::RotKey }) {
        ProgramFixture::key(key);
        QCOMPARE(ScreenDriver::topScreen(), screen);
    }
}

// The "measurement" column selects the path: "answers" completes the handshake, "fails" lets the
// controller run out of resends, and "silent" lets the screen's own time-out come first. The last
// three columns are the state expected once the message is up.
void tst_ScreenStartup::showsTheMessageOfEachOutcome_data()
{
    QTest::addColumn<int>("eepromStatus");
    QTest::addColumn<QString>("measurement");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("label");

    const QString all = QStringLiteral("F1 F2 F3 F4");
    const QString label = QStringLiteral("ZELVO\n218+");
    QTest::newRow("status 0: good") << 0 << "answers" << QString() << all << false << label;
    QTest::newRow("status 1: constants corrupt")
        << 1 << "answers" << QStringLiteral("Calibration constants corrupt") << all << false << label;
    QTest::newRow("status 2: data not matching the firmware")
        << 2 << "answers" << QStringLiteral("Calibration data does not match firmware, please upload correct firmware")
        << all << false << label;
    QTest::newRow("status 3: no fault") << 3 << "answers" << QString() << all << false << label;
    // The controller gives up after its resends; keys, links and the
    // time-out stay as they were.
    QTest::newRow("link failure") << 0 << "fails" << QStringLiteral("Communication Failure") << QString() << true
                                  << label;
    // No answer before the (shortened) time-out.
    QTest::newRow("time-out") << 0 << "silent" << QStringLiteral("Failed to get version numbers") << all << true
                              << QStringLiteral("????");
}

void tst_ScreenStartup::showsTheMessageOfEachOutcome()
{
    QFETCH(int, eepromStatus);
    QFETCH(QString, measurement);
    QFETCH(QString, message);
    QFETCH(QString, keys);
    QFETCH(bool, listening);
    QFETCH(QString, label);

    QSettings().setValue(QLatin1String(Key_Measurement_AVR_Version), 2.5f);
    m_measurement->setEepromStatus(char(eepromStatus));
    QSignalSpy failures(m_controller, &MeasurementBoardController::txFailed);
    // Announced before the screen is pushed, because an expected warning must be registered before
    // it is issued. QtTest also fails the test if the warning never comes, so this checks that "V"
    // is the command that fails.
    if (measurement == QLatin1String("fails"))
        QTest::ignoreMessage(QtWarningMsg,
                             "MeasurementBoardController: command \"V\" failed four times; the "
                             "measurement link is down");
    if (measurement != QLatin1String("answers"))
        m_measurement->injectFailure(Measurement::StaySilent, -1);
    // Only the controller's timers are shortened: four unanswered sends then run out well before
    // the screen's long version timeout, so the link failure is what gets reported.
    if (measurement == QLatin1String("fails"))
        m_controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    // The opposite case: the controller keeps its long timers, so the 300 ms of the screen pass
    // while the first send is still waiting and no link failure is counted.
    if (measurement == QLatin1String("silent"))
        ScreenStartup::setVersionTimeoutMs(300);
    ScreenStartup *screen = pushStartup();

    // An empty message cannot be waited for, as the text is empty from the beginning and would
    // match before anything was answered. The end of the listening is the event to wait for in
    // that case.
    if (message.isEmpty())
        QTRY_VERIFY(!screen->isListening());
    else
        QTRY_COMPARE(ScreenRig::messageText(screen), message);
    QCOMPARE(failures.count(), measurement == QLatin1String("fails") ? 1 : 0);
    QCOMPARE(enabledKeys(screen), keys);
    QCOMPARE(screen->isListening(), listening);
    QCOMPARE(screen->productLabel(), label);

    if (!message.isEmpty()) {
        // While the panel is up the soft keys do nothing; the red key closes it.
        ProgramFixture::key(ScreenBase::F1);
        // An enabled F1 may go down while the panel is up. Waiting for its release makes sure the
        // key press is over before the top screen is checked.
        QTRY_VERIFY(!screen->softKey(ScreenBase::F1)->isDown());
        QCOMPARE(ScreenDriver::topScreen(), screen);
        ProgramFixture::key(ScreenBase::F7);
        QTRY_COMPARE(ScreenRig::messageText(screen), QString());
        QCOMPARE(ScreenDriver::topScreen(), screen);
    }
}

void tst_ScreenStartup::messagesKeepClearOfTheScreensEdgesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("eepromStatus");
    QTest::addColumn<QString>("measurement");
    QTest::addColumn<QString>("message");

    // Four rows for each language, one for each message the screen can show. The message column
    // holds the English source text, which the test translates itself.
    for (const QString &language : TextFit::languages()) {
        QTest::addRow("%s: constants corrupt", qPrintable(language))
            << language << 1 << "answers" << QStringLiteral("Calibration constants corrupt");
        QTest::addRow("%s: data not matching the firmware", qPrintable(language))
            << language << 2 << "answers"
            << QStringLiteral("Calibration data does not match firmware, please upload correct firmware");
        QTest::addRow("%s: link failure", qPrintable(language))
            << language << 0 << "fails" << QStringLiteral("Communication Failure");
        QTest::addRow("%s: time-out", qPrintable(language))
            << language << 0 << "silent" << QStringLiteral("Failed to get version numbers");
    }
}

// The panel stands on the screen's bottom edge: its lines keep the margin
// from that edge as from the panel's own borders.
void tst_ScreenStartup::messagesKeepClearOfTheScreensEdgesInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, eepromStatus);
    QFETCH(QString, measurement);
    QFETCH(QString, message);

    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // Uses the screen's own translation context, so the expected text is looked up just as the
    // screen's is. A message without a translation comes back unchanged.
    const QString translated = QCoreApplication::translate("ScreenStartup", qPrintable(message));
    // Without this check a missing translation would pass unnoticed, because the English text
    // would be shown and measured in its place. Languages whose name starts with "en" may keep the
    // source text.
    QVERIFY2(language.startsWith(QLatin1String("en")) || translated != message,
             qPrintable(QStringLiteral("\"%1\" is not translated").arg(message)));

    QSettings().setValue(QLatin1String(Key_Measurement_AVR_Version), 2.5f);
    m_measurement->setEepromStatus(char(eepromStatus));
    if (measurement == QLatin1String("fails")) {
        QTest::ignoreMessage(QtWarningMsg,
                             "MeasurementBoardController: command \"V\" failed four times; the "
                             "measurement link is down");
        m_controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    }
    if (measurement != QLatin1String("answers"))
        m_measurement->injectFailure(Measurement::StaySilent, -1);
    if (measurement == QLatin1String("silent"))
        ScreenStartup::setVersionTimeoutMs(300);
    ScreenStartup *screen = pushStartup();
    QTRY_COMPARE(ScreenRig::messageText(screen), translated);

    const auto *panel = screen->findChild<const QWidget *>(QStringLiteral("MessageWidget"));
    QVERIFY(panel);
    // Measured after the text has arrived, so the panel holds the translated message. The list
    // names the texts that do not fit and is printed when the check fails.
    const QList<TextFit::Misfit> misfits = TextFit::misfits(panel);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
    ProgramFixture::key(ScreenBase::F7);
    QTRY_COMPARE(ScreenRig::messageText(screen), QString());
}

void tst_ScreenStartup::labelAndCapabilitiesFollowTheReportedVersion_data()
{
    QTest::addColumn<float>("version");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("loadIncrement");
    QTest::addColumn<bool>("enabled");

    // The rows sit on both sides of the threshold: 5.0 itself already counts as the newer board,
    // with load increment 5 and both capabilities on, while 4.99 gives 10 and both off.
    QTest::newRow("5.0") << 5.0f << QStringLiteral("ZELVO\nOST-VARNE") << 5 << true;
    QTest::newRow("7.25") << 7.25f << QStringLiteral("ZELVO\nOST-VARNE") << 5 << true;
    QTest::newRow("4.99") << 4.99f << QStringLiteral("ZELVO\n218+") << 10 << false;
    QTest::newRow("reported 0.0") << 0.0f << QStringLiteral("ZELVO\n218+") << 10 << false;
}

void tst_ScreenStartup::labelAndCapabilitiesFollowTheReportedVersion()
{
    QFETCH(float, version);
    QFETCH(QString, label);
    QFETCH(int, loadIncrement);
    QFETCH(bool, enabled);

    // The previous run leaves the opposite answers behind.
    QSettings settings;
    // For a reported 5.0 the store starts with 4.0 and both capabilities true turned to false; for
    // 4.99 it starts with 6.0 and both true. A value the screen failed to rewrite would therefore
    // show up as wrong.
    settings.setValue(QLatin1String(Key_Measurement_AVR_Version), enabled ? 4.0f : 6.0f);
    settings.setValue(QLatin1String(Key_ExternalLoadEnable), !enabled);
    settings.setValue(QLatin1String(Key_HighDutyCycleEnable), !enabled);
    m_measurement->setVersion(version, "AB-12345", "CT777");
    QSignalSpy versions(m_controller, &MeasurementBoardController::versionDataReceived);
    ScreenStartup *screen = pushStartup();
    QTRY_VERIFY(!screen->isListening());

    QCOMPARE(versions.count(), 1);
    QCOMPARE(screen->productLabel(), label);
    // A second QSettings object in the same process sees the values the screen has written,
    // without waiting for them to reach the disk.
    QSettings after;
    QCOMPARE(after.value(QLatin1String(Key_LoadIncrement)), QVariant(loadIncrement));
    QCOMPARE(after.value(QLatin1String(Key_ExternalLoadEnable)), QVariant(enabled));
    QCOMPARE(after.value(QLatin1String(Key_HighDutyCycleEnable)), QVariant(enabled));
    QCOMPARE(after.value(QLatin1String(Key_Measurement_AVR_Version)).toFloat(), version);
    QCOMPARE(after.value(QLatin1String(Key_Measurement_Serial_Number)).toByteArray(), QByteArray("AB-12345"));
    QCOMPARE(after.value(QLatin1String(Key_Measurement_CT_Serial_Number)).toByteArray(), QByteArray("CT777"));
}

void tst_ScreenStartup::startsFromThePreviousRunsVersionAndResetsTheReportedValues_data()
{
    QTest::addColumn<QVariant>("previous");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QVariant>("loadIncrement");

    QTest::newRow("none stored") << QVariant() << QStringLiteral("????") << QVariant();
    QTest::newRow("0.0 stored") << QVariant(0.0f) << QStringLiteral("????") << QVariant();
    QTest::newRow("4.99 stored") << QVariant(4.99f) << QStringLiteral("ZELVO\n218+") << QVariant(10);
    QTest::newRow("5.0 stored") << QVariant(5.0f) << QStringLiteral("ZELVO\nOST-VARNE") << QVariant(5);
}

void tst_ScreenStartup::startsFromThePreviousRunsVersionAndResetsTheReportedValues()
{
    QFETCH(QVariant, previous);
    QFETCH(QString, label);
    QFETCH(QVariant, loadIncrement);

    QSettings settings;
    // Removes everything in the store, so that the contains() checks below can tell a key the
    // screen wrote from one left by an earlier test.
    settings.clear();
    if (previous.isValid())
        settings.setValue(QLatin1String(Key_Measurement_AVR_Version), previous);
    settings.setValue(QLatin1String(Key_IO_AVR_Version), 1.5f);
    settings.setValue(QLatin1String(Key_Measurement_Serial_Number), QByteArray("OLD-0001"));
    settings.setValue(QLatin1String(Key_Measurement_CT_Serial_Number), QByteArray("OLD01"));
    settings.sync();

    // Nothing has been answered yet: the screen has only been constructed.
    ScreenStartup *screen = pushStartup();
    // Checked without running the event loop, so no answer can have come in. The label must come
    // from the stored version, and the screen has to read that before it resets it to 0.0.
    QCOMPARE(screen->productLabel(), label);
    QSettings now;
    QCOMPARE(now.value(QLatin1String(Key_LoadIncrement)), loadIncrement);
    // The previous version decides the label and the load increment only. Even with 5.0 stored,
    // the two capabilities stay unwritten until a version is actually reported.
    QVERIFY(!now.contains(QLatin1String(Key_ExternalLoadEnable)));
    QVERIFY(!now.contains(QLatin1String(Key_HighDutyCycleEnable)));
    QCOMPARE(now.value(QLatin1String(Key_Display_Version)), QVariant(8.04f));
    QCOMPARE(now.value(QLatin1String(Key_Measurement_AVR_Version)), QVariant(0.0f));
    QCOMPARE(now.value(QLatin1String(Key_IO_AVR_Version)), QVariant(0.0f));
    QCOMPARE(now.value(QLatin1String(Key_Measurement_Serial_Number)), QVariant(QByteArray("XXX-XXXX")));
    QCOMPARE(now.value(QLatin1String(Key_Measurement_CT_Serial_Number)), QVariant(QByteArray("XXXXX")));

    // Lets the handshake finish on the live link before the test ends, rather than destroying the
    // screen in the middle of it.
    QTRY_VERIFY(!screen->isListening());
}

void tst_ScreenStartup::answersAfterTheTimeOutAreHandledUntilTheCalibrationStatus()
{
    // The measurement microcontroller does not answer before the time-out.
    m_measurement->injectFailure(Measurement::StaySilent, -1);
    m_measurement->setEepromStatus(1);
    ScreenStartup::setVersionTimeoutMs(300);
    ScreenStartup *screen = pushStartup();
    QTRY_COMPARE(ScreenRig::messageText(screen), QStringLiteral("Failed to get version numbers"));
    QCOMPARE(screen->productLabel(), QStringLiteral("????"));
    QCOMPARE(enabledKeys(screen), QStringLiteral("F1 F2 F3 F4"));
    ProgramFixture::key(ScreenBase::F7);
    QTRY_COMPARE(ScreenRig::messageText(screen), QString());
    QVERIFY(screen->isListening());

    // The links stay after the time-out: a link failure while the version
    // request is open is still reported (the reset and the short time-outs
    // only bring it on at once)...
    QSignalSpy failures(m_controller, &MeasurementBoardController::txFailed);
    // The version request is still waiting under the long timers, so it is dropped and the new
    // short ones apply to the next command. The screen still counts its version request as open,
    // which is why it reports the failure of "H".
    m_controller->reset();
    m_controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    QTest::ignoreMessage(QtWarningMsg, hardwareStatusFailed);
    m_controller->getHardwareStatus();
    QTRY_COMPARE(ScreenRig::messageText(screen), QStringLiteral("Communication Failure"));
    QCOMPARE(failures.count(), 1);
    ProgramFixture::key(ScreenBase::F7);
    QTRY_COMPARE(ScreenRig::messageText(screen), QString());
    // The answers must be back and the link reset before the chunks below, since a chunk asks for
    // nothing while the link is down.
    m_measurement->clearFailures();
    m_controller->reset();
    m_controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Long, MeasurementRig::Long));

    // ...and two chunks from the IO microcontroller each ask for the
    // calibration status. The first answer ends the handshake, once; the
    // second finds the screen no longer listening.
    QSignalSpy statuses(m_controller, &MeasurementBoardController::eepromStatusDataReceived);
    m_rem->AvrDataReceived(QByteArray("?"));
    m_rem->AvrDataReceived(QByteArray("?"));
    // No event loop runs between the two calls and this check, so both requests are still in the
    // queue: the screen asks once for each chunk as long as it listens.
    QCOMPARE(m_controller->queuedCommands().size(), 2);
    QTRY_COMPARE(statuses.count(), 2);
    QVERIFY(!screen->isListening());
    QTRY_COMPARE(ScreenRig::messageText(screen), QStringLiteral("Calibration constants corrupt"));
    ProgramFixture::key(ScreenBase::F7);
    QTRY_COMPARE(ScreenRig::messageText(screen), QString());
    // The calibration status enables the keys but carries no version, so the label stays unknown.
    QCOMPARE(screen->productLabel(), QStringLiteral("????"));
    QCOMPARE(enabledKeys(screen), QStringLiteral("F1 F2 F3 F4"));
}

void tst_ScreenStartup::afterTheHandshakeLinkFailuresAndIoTrafficNoLongerReachIt()
{
    // Once after a time-out and once after a normal end.
    for (const bool timedOut : { true, false }) {
        // In the first pass the IO reply is held back so that the 300 ms run out; in the second
        // nothing is altered and the handshake ends by itself.
        if (timedOut) {
            m_io->setFailure(Io::AnswerLate, ':');
            ScreenStartup::setVersionTimeoutMs(300);
        }
        ScreenStartup *screen = pushStartup();
        if (timedOut) {
            QTRY_COMPARE(ScreenRig::messageText(screen), QStringLiteral("Failed to get version numbers"));
            ProgramFixture::key(ScreenBase::F7);
            QTRY_COMPARE(ScreenRig::messageText(screen), QString());
            // The held version request (or a late one) is answered now.
            m_io->setFailure(Io::NoFailure, ':');
            m_io->sendLateReplies();
        }
        QTRY_VERIFY(!screen->isListening());
        // The link has to be idle before the next step, otherwise the idle check after the chunk
        // could fail on a command left over from the handshake.
        settle();

        // An IO chunk asks for nothing any more.
        QSignalSpy chunks(m_rem, &ReturnElectrodeMonitoringControllerImpl::ioAvrDataReceived);
        // Real traffic instead of an injected chunk: the reply passes through the same path as in
        // the handshake, where it would have queued a calibration status request.
        m_rem->sendGetVersionCommand();
        QTRY_VERIFY(!chunks.isEmpty());
        QCOMPARE(m_controller->getComandState(), int(MeasurementBoardController::CommsIdle));
        QVERIFY(m_controller->queuedCommands().isEmpty());

        // A link failure is not reported here.
        QSignalSpy failures(m_controller, &MeasurementBoardController::txFailed);
        m_measurement->injectFailure(Measurement::StaySilent, -1);
        m_controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
        QTest::ignoreMessage(QtWarningMsg, hardwareStatusFailed);
        m_controller->getHardwareStatus();
        QTRY_COMPARE(failures.count(), 1);
        // No wait is needed here: the screen would fill its panel in the slot of the failure
        // signal itself, so the text would already be there.
        QCOMPARE(ScreenRig::messageText(screen), QString());

        // Done by hand between the passes: it removes the first screen, ends the injected silence
        // and restores the timeouts, so the second pass starts like a separate test.
        cleanup();
        init();
    }
}

void tst_ScreenStartup::afterTheTimeOutOnlyItsOwnRequestsLinkFailureIsShown()
{
    // The version is answered; the IO microcontroller does not answer its
    // own request, so the handshake keeps listening past the time-out.
    m_io->setFailure(Io::StaySilent, ':');
    ScreenStartup::setVersionTimeoutMs(300);
    QSignalSpy versions(m_controller, &MeasurementBoardController::versionDataReceived);
    ScreenStartup *screen = pushStartup();
    // Once the version is in, none of the screen's own measurement requests is open. That sets
    // this case apart from a time-out with the version still unanswered, where any link failure is
    // shown.
    QTRY_COMPARE(versions.count(), 1);
    QTRY_COMPARE(ScreenRig::messageText(screen), QStringLiteral("Failed to get version numbers"));
    ProgramFixture::key(ScreenBase::F7);
    QTRY_COMPARE(ScreenRig::messageText(screen), QString());
    QVERIFY(screen->isListening());

    // A test run from here loses the link: its own screen reports that, and
    // this one, found again when the operator comes back, shows nothing.
    QSignalSpy failures(m_controller, &MeasurementBoardController::txFailed);
    m_measurement->injectFailure(Measurement::StaySilent, -1);
    m_controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    QTest::ignoreMessage(QtWarningMsg, hardwareStatusFailed);
    m_controller->getHardwareStatus();
    QTRY_COMPARE(failures.count(), 1);
    // A panel is filled and starts to slide within the failure's own slot.
    const auto *label = screen->findChild<QLabel *>(QStringLiteral("messageLabel"));
    const auto *panel = screen->findChild<QWidget *>(QStringLiteral("MessageWidget"));
    QVERIFY(label && panel);
    // Closing the panel leaves the old text in its label. A failure shown by the screen would have
    // replaced it at once, so the unchanged text proves that nothing was shown, even before a
    // panel could slide into view.
    QCOMPARE(label->text(), QStringLiteral("Failed to get version numbers"));
    QVERIFY(!panel->isVisible());

    // A late chunk from the IO microcontroller asks for the calibration
    // status: a failure of that request is the handshake's own again.
    m_controller->reset();
    QTest::ignoreMessage(QtWarningMsg,
                         "MeasurementBoardController: command \"E\" failed four times; the measurement link is down");
    m_rem->AvrDataReceived(QByteArray("?"));
    QTRY_COMPARE(failures.count(), 2);
    QTRY_COMPARE(ScreenRig::messageText(screen), QStringLiteral("Communication Failure"));
    ProgramFixture::key(ScreenBase::F7);
    QTRY_VERIFY(!panel->isVisible());

    // A chunk while the link is down asks for nothing, so the next failure is
    // not the handshake's either.
    m_rem->AvrDataReceived(QByteArray("?"));
    m_controller->reset();
    QTest::ignoreMessage(QtWarningMsg, hardwareStatusFailed);
    m_controller->getHardwareStatus();
    QTRY_COMPARE(failures.count(), 3);
    QVERIFY(!panel->isVisible());
}

void tst_ScreenStartup::clockFollowsTheOperatorsFormats()
{
    DateTimeSettings *dateTime = Backend::instance()->dateTimeSettings();
    dateTime->setDateFormat(DateTimeSettings::DayMonthYear);
    dateTime->setTimeFormat(DateTimeSettings::Hours12);
    ScreenStartup *screen = pushStartup();
    auto *date = screen->findChild<QLabel *>(QStringLiteral("dateLabel"));
    auto *time = screen->findChild<QLabel *>(QStringLiteral("timeLabel"));
    QVERIFY(date && time);
    // The labels are empty right after construction, as the clock is first written at a tick; the
    // wait below covers that tick.
    QCOMPARE(date->text(), QString());
    QCOMPARE(time->text(), QString());
    QTRY_COMPARE(date->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Accepts an hour of one or two digits and a lower-case suffix, such as "3:07:09 pm". The
    // 24-hour pattern further down wants two digits and no suffix, such as "15:07:09".
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d (am|pm)$")).match(time->text()).hasMatch(),
             qPrintable(time->text()));

    // A change of format shows at the next tick.
    dateTime->setDateFormat(DateTimeSettings::MonthDayYear);
    dateTime->setTimeFormat(DateTimeSettings::Hours24);
    QTRY_COMPARE(date->text(), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    // The time needs its own wait: on a day such as 5 May the two date formats give the same text,
    // so the date check above can pass before the tick that brings the new format.
    QTRY_VERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(time->text()).hasMatch(),
                 qPrintable(time->text()));
    QTRY_VERIFY(!screen->isListening());
    // The format settings belong to the backend and outlast this test, so they are set back for
    // the tests that follow.
    dateTime->setDateFormat(DateTimeSettings::DayMonthYear);
    dateTime->setTimeFormat(DateTimeSettings::Hours12);
}

void tst_ScreenStartup::languageChangeRetranslatesTheCoveredScreen()
{
    auto *first = qobject_cast<ScreenStartup *>(m_program.shell()->firstScreen());
    QVERIFY(first);
    QTRY_VERIFY(!first->isListening());
    LanguageSettings *language = Backend::instance()->languageSettings();
    // Kept so that the language can be put back at the end, since it applies to the whole program.
    const QString english = language->currentLanguage();
    const QString german = QStringLiteral("/home/Translations/Vxd218_de");

    // The translation is installed while the main menu covers the screen;
    // the change reaches every screen on the canvas by a posted event.
    ScreenDriver driver;
    // These calls describe a sequence that drive() runs further down. The lambdas capture local
    // variables by reference, so those must live until drive() returns.
    driver.softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .check([&] { language->setCurrentLanguage(german); })
        .waitFor(QStringLiteral("the covered screen re-translated"),
                 [first] { return first->softKey(ScreenBase::F1)->text() != QLatin1String("MENU"); })
        .check([&] {
            QVERIFY(!first->isVisible());
            QCOMPARE(first->softKey(ScreenBase::F1)->text(), QStringLiteral("MENÜ"));
            QCOMPARE(first->softKey(ScreenBase::F4)->text(), QStringLiteral("LEISTUNG\nPRÜFEN"));
            // The product label is translated too: the same version that reads "218+" in English
            // reads "VXD218" in German.
            QCOMPARE(first->productLabel(), QStringLiteral("ZELVO\nVXD218"));
            auto *date = first->findChild<QLabel *>(QStringLiteral("label_2"));
            QVERIFY(date);
            QCOMPARE(date->text(), QStringLiteral("DATUM:"));
        })
        .softKey(ScreenBase::F1);
    m_program.drive(driver);
    // The last F1 of the sequence leaves the main menu, so the first screen is on top again and
    // must still carry the German label.
    QCOMPARE(ScreenDriver::topScreen(), first);
    QCOMPARE(first->productLabel(), QStringLiteral("ZELVO\nVXD218"));

    language->setCurrentLanguage(english);
    // Waits until the English texts are back, so that the posted change has been handled before
    // the test ends.
    QTRY_COMPARE(first->softKey(ScreenBase::F1)->text(), QStringLiteral("MENU"));
}

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_ScreenStartup)
#include "tst_screenstartup.moc"
