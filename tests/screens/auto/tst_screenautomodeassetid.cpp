// Automatic mode through the real event loop: sequences of user test steps
// ended by their own PASS, FAIL and red keys, the abort/fail menu's choices,
// and what the saved result file then holds; the asset ID field and F4; the
// sequences and situations that must not run or must be reported.
#include "AutoModeFixture.h"

#include "LongSequenceFile.h"
#include "ScreenInfo.h"
#include "ScreenMainMenu.h"
#include "ScreenMemoryUsage.h"
#include "TextFitCheck.h"

#include "DoubleSpinBox.h"
#include "PlainTextEdit.h"
#include "ReturnElectrodeMonitoringController.h"
#include "ScreenAutoModeHFLeakageTestSettingsPage1.h"
#include "ScreenAutoModePowerTestSettingsPage1.h"
#include "ScreenAutoModeRunRemTest.h"
#include "SimulatedIoMicrocontroller.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSharedPointer>

#include <typeinfo>

using namespace AutoMode;

using StepPtr = QSharedPointer<Zk::VqrTestSequenceElement>;
// Each test stores the sequences it needs, queues the operator's actions on a ScreenDriver and
// then starts a screen, whose event loop works through the queue. Within a script, userStep ends a
// step's screen, menuChoice answers the abort/fail menu, and backOnTheAssetScreen marks the end of
// a run before F1 leaves with 0. Tests that expect a saved run then open the result files and
// compare their contents. The rig and the sequence and result managers are shared by all tests, so
// init empties the stores before each data row. Lambdas capture locals by reference, which must
// outlive the call that runs the script.
Q_DECLARE_METATYPE(StepPtr)

namespace {

const QString assetId = QStringLiteral("ESU-4711");
const QString sequenceName = QStringLiteral("Three_checks");

// One step of a scripted run: the step's exit code by its own key, then the
// menu choice when the step failed or was aborted.
struct Outcome
{
    // The number the step's screen ends with: 4 for pass, 3 for fail, 1 for abort, or -1 for a
    // word parseScript does not know.
    int exitCode;
    // An AbortFailChoice value, or -1 when the script names no choice and no menu is to be
    // answered.
    int choice;
};

// "pass", "fail next", "abort restart-test", ... separated by ";".
QList<Outcome> parseScript(const QString &script)
{
    static const QMap<QString, int> codes { { "pass", 4 }, { "fail", 3 }, { "abort", 1 } };
    static const QMap<QString, int> choices { { "restart-test", AbortFailChoice::RestartTest },
                                              { "restart-sequence", AbortFailChoice::RestartTestSequence },
                                              { "next", AbortFailChoice::NextTest },
                                              { "end", AbortFailChoice::EndTestSequence },
                                              { "abort-sequence", AbortFailChoice::AbortTestSequence } };
    QList<Outcome> outcomes;
    // "pass; fail next" gives { 4, -1 } and { 3, NextTest }. Skipping empty parts makes an empty
    // script an empty list, which the empty sequence row relies on.
    for (const QString &item : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The blank after each ";" is still on the item; simplified removes it, or the first word
        // would be empty and its code -1.
        const QStringList words = item.simplified().split(QLatin1Char(' '));
        outcomes.append({ codes.value(words.at(0), -1), words.size() > 1 ? choices.value(words.at(1), -1) : -1 });
    }
    return outcomes;
}

} // namespace

// QTest pairs a function with the one of the same name ending in _data and runs it once for each
// row, with init and cleanup around every row. A row therefore never sees files left by the one
// before.
class tst_ScreenAutoModeAssetId : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runTestOpensTheStepsScreenSetUp_data();
    void runTestOpensTheStepsScreenSetUp();
    void runRecordsWhatTheDecisionTableSays_data();
    void runRecordsWhatTheDecisionTableSays();
    void nextNeedsAnAssetIdAndRunsAgain();
    void stepsThatEndWithoutAVerdictAreAborted_data();
    void stepsThatEndWithoutAVerdictAreAborted();
    void sequencesThatCannotRunAreReported_data();
    void sequencesThatCannotRunAreReported();
    void failedSaveIsReported();
    void sequenceTooLongToStoreIsNotRun();
    void tooLongReportFitsInEveryLanguage_data();
    void tooLongReportFitsInEveryLanguage();
    void memoryWarningComesBeforeTheScreen_data();
    void memoryWarningComesBeforeTheScreen();
    void mainMenuF2OpensAutomaticMode();

private:
    // Opens the screen on the asset ID and the sequence, and drives it.
    int runScreen(ScreenDriver &driver, const QString &asset = assetId, const QString &sequence = sequenceName);

    ScreenRig m_rig;
};

void tst_ScreenAutoModeAssetId::initTestCase()
{
    m_rig.start();
}

void tst_ScreenAutoModeAssetId::init()
{
    m_rig.prepare();
    emptyStores();
    // Half full is below the limit above which the screen's constructor first shows a memory
    // warning. Without this, that warning could come before any script that does not expect it.
    setMemoryUsage(50.0);
}

void tst_ScreenAutoModeAssetId::cleanup()
{
    setMemoryUsage(-1);
    m_rig.finish();
}

// The sequence must be stored before the call, since the screen is built here and the name is
// selected in its list at once. The screen is gone when this returns, so checks on its fields have
// to be queued in the script and reach it through topScreen.
int tst_ScreenAutoModeAssetId::runScreen(ScreenDriver &driver, const QString &asset, const QString &sequence)
{
    ScreenAutoModeAssetId screen(Canvas::instance());
    assetField(screen)->setText(asset);
    sequenceList(screen)->setCurrentText(sequence);
    return driver.exec(screen);
}

// A step's screen as runTest opens it: the screen's class, title, soft keys
// and set-up, then the red key, which every step screen takes as an abort.
void tst_ScreenAutoModeAssetId::runTestOpensTheStepsScreenSetUp_data()
{
    // A shared pointer can be a column because of the metatype declaration above. It also owns the
    // element, so the raw pointers below need no delete.
    QTest::addColumn<StepPtr>("step");
    QTest::addColumn<QString>("screenClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("f4");
    // A description in words that the test builds from the visible widgets. It has to match to the
    // letter, commas included, and is empty for a screen with nothing to describe.
    QTest::addColumn<QString>("setUp");

    auto *rem = new Zk::VqrTestSequenceElementESARemTest;
    QTest::newRow("REM") << StepPtr(rem) << "ScreenAutoModeRunRemTest"
                         << "Auto Mode REM Test"
                         << ""
                         << "";
    QTest::newRow("HF leakage") << StepPtr(new Zk::VqrTestSequenceElementESAHfTest)
                                << "ScreenAutoModeHFLeakageTestSettingsPage1"
                                << "HF Leakage Test Settings"
                                << "NEXT"
                                << "power shown";
    QTest::newRow("continuous current") << StepPtr(new Zk::VqrTestSequenceElementESAContCurrentTestP2P)
                                        << "ScreenAutoModePowerTestSettingsPage1"
                                        << "CONTINUOUS MODE CURRENT TEST SETTINGS"
                                        << "START"
                                        << "section 2, unit 1, power and limits shown";
    QTest::newRow("graph power") << StepPtr(new Zk::VqrTestSequenceElementESAGraphPowerTest)
                                 << "ScreenAutoModePowerTestSettingsPage1"
                                 << "GRAPH MODE POWER TEST SETTINGS"
                                 << "START"
                                 << "section 0, unit 0, power shown";
    QTest::newRow("external-load power, peak-to-peak")
        << StepPtr(new Zk::VqrTestSequenceElementESAExtPowerTestP2P) << "ScreenAutoModePowerTestSettingsPage1"
        << "EXT. LOAD MODE POWER TEST SETTINGS"
        << "START"
        << "section 3, unit 0, power and limits shown";
    auto *withUnit = new Zk::VqrTestSequenceElementUserTest;
    withUnit->name = QStringLiteral("Check the output socket");
    // The units decide the form of the user test's screen: with them the unit and result fields
    // show, without them both are hidden.
    withUnit->units = QStringLiteral("mA");
    QTest::newRow("user test with units") << StepPtr(withUnit) << "ScreenAutoModeRunUserTest"
                                          << "User Test"
                                          << "FAIL"
                                          << "name 'Check the output socket', unit 'mA' read-only, "
                                             "result editable, no unit label";
    auto *noUnit = new Zk::VqrTestSequenceElementUserTest;
    noUnit->name = QStringLiteral("Look at the cable");
    QTest::newRow("user test without units") << StepPtr(noUnit) << "ScreenAutoModeRunUserTest"
                                             << "User Test"
                                             << "FAIL"
                                             << "name 'Look at the cable', no unit, no result";
}

void tst_ScreenAutoModeAssetId::runTestOpensTheStepsScreenSetUp()
{
    QFETCH(StepPtr, step);
    QFETCH(QString, screenClass);
    QFETCH(QString, title);
    QFETCH(QString, f4);
    QFETCH(QString, setUp);

    ReturnElectrodeMonitoringController *rem = m_rig.backend->remController();
    // The REM screen calibrates as soon as it opens, so the simulated resistance has to be set
    // before runTest is called.
    if (step->id == VqrIdRemTest)
        m_rig.instrument()->ioMicrocontroller()->setMaximumResistance(600.0f);
    ScreenAutoModeAssetId screen(Canvas::instance());
    ScreenDriver driver;
    driver
        .waitFor(QStringLiteral("the step's screen"),
                 [] {
                     // The null test matters: the cast of a null pointer also gives null, so
                     // without it an empty stage would pass for the step's screen.
                     return ScreenDriver::topScreen()
                         && !dynamic_cast<ScreenAutoModeAssetId *>(ScreenDriver::topScreen());
                 })
        .check([&] {
            // A failed check in here returns from this lambda only, not from the test function.
            ScreenBase *top = ScreenDriver::topScreen();
            // Some step screens carry no meta-object of their own.
            QVERIFY2(QString(typeid(*top).name()).endsWith(screenClass), typeid(*top).name());
            QCOMPARE(top->titleLabel()->text(), title);
            QCOMPARE(top->softKey(ScreenBase::F4)->text(), f4);
            // Filled by the first matching branch below. The REM screen matches none of them, so
            // it stays empty like its row.
            QString shown;
            if (auto *user = dynamic_cast<ScreenUserTestEdit *>(top)) {
                const auto *unit = top->findChild<LineEdit *>(QStringLiteral("unitLineEdit"));
                const auto *result = top->findChild<DoubleSpinBox *>(QStringLiteral("resultBox"));
                const auto *label = top->findChild<QLabel *>(QStringLiteral("label_2"));
                QVERIFY(top->findChild<PlainTextEdit *>(QStringLiteral("testNameTextEdit"))->isReadOnly());
                shown = QStringLiteral("name '%1', ").arg(user->getTestName());
                // For the step without units this gives "no unit, ", and with the result hidden
                // the whole text becomes "name 'Look at the cable', no unit, no result".
                shown += unit->isVisible()
                    ? QStringLiteral("unit '%1'%2, ").arg(unit->text(), unit->isReadOnly() ? " read-only" : "")
                    : QStringLiteral("no unit, ");
                shown += result->isVisible() ? (result->isReadOnly() ? "result read-only" : "result editable")
                                             : QStringLiteral("no result");
                // The label is mentioned only beside a visible unit, so the row without units has
                // no such ending.
                if (unit->isVisible())
                    shown += label->isVisible() ? ", unit label" : ", no unit label";
            } else if (auto *power = dynamic_cast<ScreenPowerTestSettingsPage1 *>(top)) {
                // Both limits must be visible to count; if either is hidden, the text says only
                // "power".
                const bool limits = top->findChild<QWidget *>(QStringLiteral("lowerLimitSpin"))->isVisible()
                    && top->findChild<QWidget *>(QStringLiteral("upperLimitSpin"))->isVisible();
                shown = QStringLiteral("section %1, unit %2, power%3 shown")
                            .arg(power->testSection())
                            .arg(power->testLimitsUnit())
                            .arg(limits ? " and limits" : "");
                // The text above says "power" whether or not the field shows, so its visibility
                // needs a check of its own.
                QVERIFY(top->findChild<QWidget *>(QStringLiteral("powerSpin"))->isVisible());
            } else if (auto *hf = dynamic_cast<ScreenHFLeakageTestSettingsPage1 *>(top)) {
                shown = top->findChild<QWidget *>(QStringLiteral("powerSpin"))->isVisible() ? "power shown" : "";
                Q_UNUSED(hf)
            }
            QCOMPARE(shown, setUp);
        });
    if (step->id == VqrIdRemTest) {
        // The REM screen calibrates the dialer on entry; the red key aborts
        // once the calibration is through.
        driver.waitFor(QStringLiteral("the REM dialer calibrated"), [rem] { return rem->isCallibrated(); })
            .waitFor(QStringLiteral("the calibration panel closed"), [] {
                const QWidget *panel = ScreenDriver::topScreen()->findChild<QWidget *>(QStringLiteral("MessageWidget"));
                // A missing panel counts as closed, just like a hidden one.
                return !panel || !panel->isVisible();
            });
    }
    driver.red();
    int code = 0;
    // runTest blocks until the step's screen ends, so it is called through run, which lets the
    // queued script act meanwhile. It gets a bare pointer; the fetched StepPtr keeps the element
    // alive during the call.
    driver.run([&] { code = screen.runTest(step.data()); });
    QCOMPARE(code, int(TestScreenExitCode::TestAborted));
    // The asset screen was built but never executed here, so once the step's screen has gone the
    // bottom of the stage is on top again.
    QCOMPARE(ScreenDriver::topScreen(), m_rig.stage.bottom.get());
}

void tst_ScreenAutoModeAssetId::runRecordsWhatTheDecisionTableSays_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("saved");
    // One text per step in sequence order, as describeCurrentResults words it; "skipped 253"
    // stands for a step without a verdict.
    QTest::addColumn<QStringList>("recorded");
    // 1 when no recorded step failed, 2 when one did. Rows that save nothing carry 0, which is not
    // compared because the test returns first.
    QTest::addColumn<int>("overallStatus");

    const QStringList three { "S1", "S2", "S3" };
    QTest::newRow("all pass") << three << "pass; pass; pass" << true << QStringList { "S1 pass", "S2 pass", "S3 pass" }
                              << 1;
    // Next Test after a fail keeps the reading: S2 stays in the file as failed and the asset
    // fails, although S3 passes.
    QTest::newRow("second fails, next test")
        << three << "pass; fail next; pass" << true << QStringList { "S1 pass", "S2 fail", "S3 pass" } << 2;
    QTest::newRow("second aborted, next test")
        << three << "pass; abort next; pass" << true << QStringList { "S1 pass", "skipped 253", "S3 pass" } << 1;
    // Four outcomes for three steps: S2 fails, is run again and passes. Only the second verdict is
    // kept, so the failure affects neither the record nor the status.
    QTest::newRow("failed step restarted") << three << "pass; fail restart-test; pass; pass" << true
                                           << QStringList { "S1 pass", "S2 pass", "S3 pass" } << 1;
    QTest::newRow("aborted step restarted") << three << "abort restart-test; pass; pass; pass" << true
                                            << QStringList { "S1 pass", "S2 pass", "S3 pass" } << 1;
    // S1 fails and is recorded, then S2 is aborted and the sequence restarted, so three more
    // passes follow. The status must be back to 1, which shows that the restart drops the earlier
    // failure with its record.
    QTest::newRow("restart sequence after a next test that set fail")
        << three << "fail next; abort restart-sequence; pass; pass; pass" << true
        << QStringList { "S1 pass", "S2 pass", "S3 pass" } << 1;
    // Ending the sequence keeps a failed step's readings and makes the asset
    // fail; an aborted step has none and leaves the status alone.
    QTest::newRow("first fails, end sequence")
        << three << "fail end" << true << QStringList { "S1 fail", "skipped 253", "skipped 253" } << 2;
    QTest::newRow("first aborted, end sequence")
        << three << "abort end" << true << QStringList { "skipped 253", "skipped 253", "skipped 253" } << 1;
    // The menu opens for S3 after its abort, not for S2. S2 keeps its failure and the asset its
    // status 2, while S3 is filled in as skipped.
    QTest::newRow("end sequence after a failed next test")
        << three << "pass; fail next; abort end" << true << QStringList { "S1 pass", "S2 fail", "skipped 253" } << 2;
    // Aborting the sequence discards everything, the two passed steps included, so no file is
    // expected.
    QTest::newRow("third fails, abort sequence")
        << three << "pass; pass; fail abort-sequence" << false << QStringList() << 0;
    QTest::newRow("abort after two passed steps")
        << three << "pass; pass; abort abort-sequence" << false << QStringList() << 0;
    // A sequence without steps runs straight through and still saves a file, with no records and
    // status 1.
    QTest::newRow("empty sequence") << QStringList() << "" << true << QStringList() << 1;
}

void tst_ScreenAutoModeAssetId::runRecordsWhatTheDecisionTableSays()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, script);
    QFETCH(bool, saved);
    QFETCH(QStringList, recorded);
    QFETCH(int, overallStatus);

    writeUserSequence(sequenceName, steps);
    ScreenDriver driver;
    // The first F4 starts the run on the asset screen. Nothing is pressed yet, as the script only
    // plays once runScreen executes the screen.
    driver.softKey(ScreenBase::F4);
    for (const Outcome &outcome : parseScript(script)) {
        userStep(driver, outcome.exitCode);
        // A passed step opens no menu. Queuing a choice for it would leave the script waiting for
        // a menu that never comes.
        if (outcome.choice >= 0)
            menuChoice(driver, outcome.choice);
    }
    backOnTheAssetScreen(driver);
    // A hidden message panel means the run reported neither an unusable sequence nor a failed
    // save. Checked before F1, which closes the screen.
    driver.check([] { QVERIFY(!ScreenDriver::topScreen()->findChild<QWidget *>("MessageWidget")->isVisible()); })
        .softKey(ScreenBase::F1);
    QCOMPARE(runScreen(driver), 0);

    const QStringList files = resultFiles();
    if (!saved) {
        QCOMPARE(files, QStringList());
        return;
    }
    QCOMPARE(files.size(), 1);
    // The getters below read the result that is currently open, so the file has to be opened first
    // for them to show what was stored.
    QVERIFY(results()->openApplianceResult(files.first()));
    QCOMPARE(results()->getCurrentAssetId(), assetId);
    QCOMPARE(results()->getCurrentApplianceResultSequenceName(), sequenceName);
    QCOMPARE(describeCurrentResults(), recorded);
    QCOMPARE(results()->getCurrentAssetStatus(), overallStatus);
}

void tst_ScreenAutoModeAssetId::nextNeedsAnAssetIdAndRunsAgain()
{
    writeUserSequence(sequenceName, { "Only" });
    // Built here rather than by runScreen, because the asset ID has to start empty and the script
    // needs the screen itself.
    ScreenAutoModeAssetId screen(Canvas::instance());
    sequenceList(screen)->setCurrentText(sequenceName);
    QPushButton *next = screen.softKey(ScreenBase::F4);
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("Auto Mode"));

    ScreenDriver driver;
    // Without an asset ID F4 starts nothing.
    driver.check([next] { QVERIFY(!next->isEnabled()); })
        .softKey(ScreenBase::F4)
        .check([] { QCOMPARE(ScreenDriver::topScreen()->metaObject(), &ScreenAutoModeAssetId::staticMetaObject); })
        .check([&screen, next] {
            // A single character is enough to enable F4, and clearing the field disables it again.
            // The last text set is the one the first run uses.
            assetField(screen)->setText(QStringLiteral("A"));
            QVERIFY(next->isEnabled());
            assetField(screen)->clear();
            QVERIFY(!next->isEnabled());
            assetField(screen)->setText(assetId);
        })
        .softKey(ScreenBase::F4);
    userStep(driver, 4);
    backOnTheAssetScreen(driver);
    // The same sequence for the same asset once more: a second file, named
    // by the time of the second run (a record of the same asset and second
    // is the same record).
    driver.waitFor(QStringLiteral("the clock past the first result's second"), [] {
        return QDateTime::currentDateTime().toSecsSinceEpoch()
            > results()->getCurrentAssetDateTime().toSecsSinceEpoch();
    });
    driver
        .check([&screen] {
            // The asset ID and the sequence survive a run, which is why F4 can start the second
            // one without further input.
            QCOMPARE(assetField(screen)->text(), assetId);
            QCOMPARE(sequenceList(screen)->currentText(), sequenceName);
        })
        .softKey(ScreenBase::F4);
    // The second run fails where the first passed, so that the two files can be told apart by
    // their contents.
    userStep(driver, 3);
    menuChoice(driver, AbortFailChoice::NextTest);
    backOnTheAssetScreen(driver);
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);

    const QStringList files = resultFiles();
    QCOMPARE(files.size(), 2);
    QStringList verdicts;
    for (const QString &file : files) {
        QVERIFY(results()->openApplianceResult(file));
        QCOMPARE(results()->getCurrentAssetId(), assetId);
        verdicts << describeCurrentResults().join(QLatin1Char(','));
    }
    // Sorting makes the comparison independent of the order in which the files are listed.
    verdicts.sort();
    QCOMPARE(verdicts, QStringList({ "Only fail", "Only pass" }));
}

void tst_ScreenAutoModeAssetId::stepsThatEndWithoutAVerdictAreAborted_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("recorded");
    // The REM step's cancelled calibration ends with 0; a screen can also be
    // destroyed while it runs. Both count as aborted: the menu asks, and
    // Next Test records the step as skipped.
    QTest::newRow("ends with 0, next test")
        << "zero" << int(AbortFailChoice::NextTest) << QStringList { "S1 pass", "skipped 253" };
    QTest::newRow("destroyed while it runs, next test")
        << "destroyed" << int(AbortFailChoice::NextTest) << QStringList { "S1 pass", "skipped 253" };
    QTest::newRow("ends with 0, restart test")
        << "zero" << int(AbortFailChoice::RestartTest) << QStringList { "S1 pass", "S2 pass" };
    // A screen that claims a verdict but handed nothing over must not store
    // the step before it a second time.
    QTest::newRow("passed without a result") << "passed without result" << -1 << QStringList { "S1 pass" };
}

void tst_ScreenAutoModeAssetId::stepsThatEndWithoutAVerdictAreAborted()
{
    QFETCH(QString, end);
    QFETCH(int, choice);
    QFETCH(QStringList, recorded);

    writeUserSequence(sequenceName, { "S1", "S2" });
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4);
    // S1 passes in the usual way first, so that there is an earlier result which the odd ending of
    // S2 could disturb or repeat.
    userStep(driver, 4);
    waitForActive<ScreenAutoModeRunUserTest>(driver);
    answerAndWaitUntilGone(driver, [end](ScreenDriver &d) {
        d.check([end] {
            ScreenBase *step = ScreenDriver::topScreen();
            // The script runs inside the event loop of the very screen it destroys, so the
            // deletion is deferred until control is back in that loop.
            if (end == QLatin1String("destroyed"))
                step->deleteLater();
            else
                step->done(end == QLatin1String("zero") ? 0 : 4);
        });
    });
    if (choice >= 0)
        menuChoice(driver, choice);
    // Restart Test opens S2 a second time, and this pass is the verdict that gets recorded.
    if (choice == AbortFailChoice::RestartTest)
        userStep(driver, 4);
    backOnTheAssetScreen(driver);
    driver.softKey(ScreenBase::F1);
    QCOMPARE(runScreen(driver), 0);

    const QStringList files = resultFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(results()->openApplianceResult(files.first()));
    QCOMPARE(describeCurrentResults(), recorded);
    // Neither an abort nor a pass without a result counts as a failure, so every row expects 1.
    QCOMPARE(results()->getCurrentAssetStatus(), 1);
}

void tst_ScreenAutoModeAssetId::sequencesThatCannotRunAreReported_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing sequence file") << "missing"
                                           << "Failed to open Test Sequence";
    QTest::newRow("no sequence stored") << "none"
                                        << "Failed to open Test Sequence";
    // Damaged: a run of what is left would test the asset less than the
    // operator chose, and still pass it.
    QTest::newRow("sequence file cut short") << "cut"
                                             << "Failed to open Test Sequence";
    QTest::newRow("sequence file without its end marker") << "unmarked"
                                                          << "Failed to open Test Sequence";
    QTest::newRow("step of another instrument") << "foreign"
                                                << "Invalid Test Sequence";
    QTest::newRow("HF code index 0") << "hf0"
                                     << "Invalid Test Sequence";
    QTest::newRow("HF code index 22") << "hf22"
                                      << "Invalid Test Sequence";
}

void tst_ScreenAutoModeAssetId::sequencesThatCannotRunAreReported()
{
    QFETCH(QString, sequence);
    QFETCH(QString, message);

    if (sequence == QLatin1String("missing")) {
        // Stored only so that the screen's list offers it; the file is removed again once the
        // screen is built.
        writeUserSequence(sequence, { "S1" });
    } else if (sequence == QLatin1String("cut") || sequence == QLatin1String("unmarked")) {
        writeUserSequence(sequence, { "Mains cables", "Footswitches" });
        const QString path = TestSequenceManager::testSequenceDirectory + "/" + sequence;
        QByteArray file = m_rig.fs->readFile(path);
        // The damage below is done at fixed offsets, which are right only for a file of 63 bytes.
        // A change in the format stops the test here.
        QCOMPARE(file.size(), 63);
        // Cutting at 40 loses the last 23 bytes, end marker included. The other case keeps all 63
        // bytes and only zeroes the marker at offsets 61 and 62.
        if (sequence == QLatin1String("cut"))
            file.truncate(40);
        else
            file.replace(61, 2, QByteArray(2, '\0'));
        QVERIFY(m_rig.fs->writeFile(path, file));
        // Announced before the sequence is opened, so the warning is accepted when it comes. QTest
        // also fails the row if it never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Sequence \"" + sequence + "\" is damaged and not opened: "));
    } else if (sequence == QLatin1String("foreign")) {
        // A sequence file of another instrument: one visual check (length 2,
        // id 1) between the header and the end marker.
        QByteArray file = QByteArray::fromHex("2100");
        // The name is padded with zeros to 26 bytes, so the 7 letters are followed by 19 of them.
        // A shorter field would shift everything after it.
        file += QByteArray("foreign").leftJustified(26, '\0');
        file += QByteArray::fromHex("00"
                                    "0201"
                                    "02fe");
        QVERIFY(m_rig.fs->writeFile(TestSequenceManager::testSequenceDirectory + "/foreign", file));
    } else if (sequence.startsWith(QLatin1String("hf"))) {
        QVERIFY(sequences()->createNewTestSequence(sequence));
        QVERIFY(sequences()->openTestSequence(sequence));
        sequences()->insertTestElement(VqrIdUserTest, -1);
        // Inserting at 0 puts the HF step behind the user test, so it is fetched as element 1
        // below.
        sequences()->insertTestElement(VqrIdHfLeakageTest, 0);
        auto *hf = dynamic_cast<Zk::VqrTestSequenceElementESAHfTest *>(sequences()->getTestElementPtr(1));
        QVERIFY(hf);
        // The index is taken from the sequence name: "hf22" without its first two characters gives
        // 22. Saving succeeds with it, so the refusal has to come when the sequence is started.
        hf->testCodeIndex = sequence.mid(2).toUShort();
        QVERIFY(sequences()->saveCurrentTestSequence());
    }

    ScreenAutoModeAssetId screen(Canvas::instance());
    assetField(screen)->setText(assetId);
    // Removed only after the screen has been built, so its list still shows the name when F4 is
    // pressed.
    if (sequence == QLatin1String("missing"))
        QVERIFY(sequences()->removeTestSequence(sequence));
    // With nothing stored the list has no current text, and F4 is pressed with no sequence
    // selected.
    QCOMPARE(sequenceList(screen)->currentText(), sequence == QLatin1String("none") ? QString() : sequence);

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor(QStringLiteral("the message"),
                 [&screen, message] { return ScreenRig::messageText(&screen) == message; })
        .check([&screen] {
            // No step screen opened; the green key is blank, the red key closes.
            QCOMPARE(ScreenDriver::topScreen(), &screen);
            QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QStringLiteral("Next"));
        })
        .red()
        .waitFor(QStringLiteral("the message closed"), [&screen] { return ScreenRig::messageText(&screen).isEmpty(); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    // A refused sequence leaves no result file, not even an empty one.
    QCOMPARE(resultFiles(), QStringList());
}

void tst_ScreenAutoModeAssetId::failedSaveIsReported()
{
    writeUserSequence(sequenceName, { "S1" });
    // The results directory replaced by a plain file: no result file can be written.
    const QString directory = m_rig.fs->path(TestResultManager::assetResultsDirectory);
    QVERIFY(QDir(directory).removeRecursively());
    QVERIFY(m_rig.fs->writeFile(TestResultManager::assetResultsDirectory, "not a directory"));
    // Runs on every way out from here, failed checks included. Otherwise the plain file would
    // still block the results directory for the tests that follow.
    const auto restore = qScopeGuard([directory] {
        QFile::remove(directory);
        QDir().mkpath(directory);
    });

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4);
    userStep(driver, 4);
    backOnTheAssetScreen(driver);
    // The save comes after the last step, so the message is waited for only once the asset screen
    // is back.
    driver
        .waitFor(QStringLiteral("the save failure reported"),
                 [] { return ScreenRig::messageText(ScreenDriver::topScreen()) == "Failed to save Test Results"; })
        .red()
        .waitFor(QStringLiteral("the message closed"),
                 [] { return ScreenRig::messageText(ScreenDriver::topScreen()).isEmpty(); })
        .check([] {
            // The screen is a local of runScreen, so the script can reach it only as the top
            // screen.
            auto *screen = dynamic_cast<ScreenAutoModeAssetId *>(ScreenDriver::topScreen());
            QVERIFY(screen);
            QCOMPARE(assetField(*screen)->text(), assetId);
            // The asset ID is kept and F4 still works after the failed save, so the operator can
            // run the sequence again.
            QVERIFY(screen->softKey(ScreenBase::F4)->isEnabled());
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(runScreen(driver), 0);
    // The plain file must still be there. Had the save replaced it with a directory, the failure
    // would not have been put to the test.
    QVERIFY(QFileInfo(directory).isFile());
}

// A sequence stored before the size rule: so many user tests that their
// results could not be stored with it. The screen says so before anything
// else and runs nothing.
void tst_ScreenAutoModeAssetId::sequenceTooLongToStoreIsNotRun()
{
    const QString name = QStringLiteral("Too_long");
    QVERIFY(m_rig.fs->writeFile(TestSequenceManager::testSequenceDirectory + "/" + name,
                                LongSequenceFile::bytes(name, 40000)));
    // The three checks show that the file opens and is valid, so its length is the only reason
    // left to refuse it. Otherwise another message could appear in place of this one.
    QVERIFY(sequences()->openTestSequence(name));
    QVERIFY(sequences()->isValidCurrentTestSequence());
    QVERIFY(sequences()->isCurrentTestSequenceTooLong());
    // Set to a known value first, so that the same status later in the script proves that no
    // result was begun.
    results()->setCurrentOverallStatus(Zk::StatusNone);

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([] {
            auto *info = ScreenDriver::topScreen();
            QCOMPARE(info->titleLabel()->text(), QStringLiteral("Sequence Too Long"));
            QCOMPARE(info->findChild<QLabel *>(QStringLiteral("textLabel"))->text(),
                     QStringLiteral("The results of this sequence would be too large to store. Edit the sequence "
                                    "to remove some steps."));
            QCOMPARE(info->softKey(ScreenBase::F3)->text(), QStringLiteral("OK"));
        })
        .softKey(ScreenBase::F3)
        .waitFor(QStringLiteral("back on the asset screen"),
                 [] { return dynamic_cast<ScreenAutoModeAssetId *>(ScreenDriver::topScreen()); })
        .check([] {
            auto *screen = dynamic_cast<ScreenAutoModeAssetId *>(ScreenDriver::topScreen());
            // No step ran, no result was begun, and the screen takes F4 again.
            QVERIFY(ScreenRig::messageText(screen).isEmpty());
            // Still the value set before the run.
            QCOMPARE(results()->getCurrentAssetStatus(), int(Zk::StatusNone));
            QCOMPARE(assetField(*screen)->text(), assetId);
            QVERIFY(screen->softKey(ScreenBase::F4)->isEnabled());
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(runScreen(driver, assetId, name), 0);
    // Nothing was saved for the refused sequence either.
    QCOMPARE(resultFiles(), QStringList());
}

void tst_ScreenAutoModeAssetId::tooLongReportFitsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenAutoModeAssetId::tooLongReportFitsInEveryLanguage()
{
    QFETCH(QString, language);
    const QString name = QStringLiteral("Too_long");
    QVERIFY(m_rig.fs->writeFile(TestSequenceManager::testSequenceDirectory + "/" + name,
                                LongSequenceFile::bytes(name, 40000)));
    // The language is installed before runScreen builds any screen, so the report's texts are
    // created in it.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([] {
            // The report exists only while it is open over the asset screen, so it is measured
            // inside the script.
            const QList<TextFit::Misfit> misfits = TextFit::misfits(ScreenDriver::topScreen());
            QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
        })
        .softKey(ScreenBase::F3)
        .waitFor(QStringLiteral("back on the asset screen"),
                 [] { return dynamic_cast<ScreenAutoModeAssetId *>(ScreenDriver::topScreen()); })
        .softKey(ScreenBase::F1);
    QCOMPARE(runScreen(driver, assetId, name), 0);
}

void tst_ScreenAutoModeAssetId::memoryWarningComesBeforeTheScreen_data()
{
    QTest::addColumn<double>("used");
    QTest::addColumn<bool>("warned");
    // The two rows stand on either side of the limit: 96 is above 95 and warns, while exactly 95
    // does not.
    QTest::newRow("96 % used") << 96.0 << true;
    QTest::newRow("95 % used") << 95.0 << false;
}

void tst_ScreenAutoModeAssetId::memoryWarningComesBeforeTheScreen()
{
    QFETCH(double, used);
    QFETCH(bool, warned);
    setMemoryUsage(used);
    writeUserSequence(sequenceName, { "S1" });

    // Empty at first, because the constructor itself shows the warning and does not return until
    // it is closed. The script must be queued before the screen is built.
    std::unique_ptr<ScreenAutoModeAssetId> screen;
    ScreenDriver driver;
    if (warned) {
        driver.waitForTop<ScreenInfo>()
            .check([] {
                auto *info = dynamic_cast<ScreenInfo *>(ScreenDriver::topScreen());
                QCOMPARE(info->titleLabel()->text(), QStringLiteral("Memory Usage Warning"));
                // The texts of all labels are collected, so the check does not depend on which
                // label holds the warning and can print them all if it fails.
                const QStringList texts = [info] {
                    QStringList all;
                    for (const QLabel *label : info->findChildren<QLabel *>())
                        all << label->text();
                    return all;
                }();
                QVERIFY2(texts.contains("Warning - Memory Usage greater than 95%, data may not be saved correctly"),
                         qPrintable(texts.join(" | ")));
            })
            .softKey(ScreenBase::F1);
    }
    // The constructor is called through run so that the script can answer the warning while it
    // blocks. In the row without one the script is empty.
    driver.run([&screen] { screen = std::make_unique<ScreenAutoModeAssetId>(Canvas::instance()); });
    QVERIFY(screen);

    // Automatic mode works as usual afterwards.
    ScreenDriver run;
    // A new driver with its own script for the run itself. No sequence is selected here: init
    // emptied the stores, so the one written above is the only one in the list.
    run.check([&screen] { assetField(*screen)->setText(assetId); }).softKey(ScreenBase::F4);
    userStep(run, 4);
    backOnTheAssetScreen(run);
    run.softKey(ScreenBase::F1);
    QCOMPARE(run.exec(*screen), 0);
    // One file in both rows: the warning does not stop a result from being saved.
    QCOMPARE(resultFiles().size(), 1);
}

void tst_ScreenAutoModeAssetId::mainMenuF2OpensAutomaticMode()
{
    // The menu outlives the whole script, since the checks below read it after automatic mode has
    // closed.
    ScreenMainMenu menu(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2);
    // Opened without a parent: a window of its own on the canvas.
    waitForActive<ScreenAutoModeAssetId>(driver);
    driver.check([] { QVERIFY(ScreenDriver::topScreen()->isWindow()); }).softKey(ScreenBase::F1);
    // The first F1 closes automatic mode and the second one the menu. Without this wait the second
    // could still go to the wrong window.
    waitForActive<ScreenMainMenu>(driver);
    // F2 has also moved the menu's highlight to the automatic mode row, where it stays after the
    // return.
    driver.check([&menu] { QCOMPARE(menu.currentIndex(), int(ScreenMainMenu::AutoModeRow)); }).softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(menu), 0);
}

QTEST_MAIN(tst_ScreenAutoModeAssetId)
#include "tst_screenautomodeassetid.moc"
