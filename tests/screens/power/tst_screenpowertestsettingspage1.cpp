// The power test settings page run modally on the canvas against the
// simulated measurement microcontroller: the hardware check before a start
// with each status the board can give, the keys saved for each kind of test
// and the running screen that follows, editing mode, the keys that follow
// the duty cycle's validity, the diagram viewer and the texts in every
// language.
#include "PowerTestSections.h"
#include "ScreenRig.h"

#include "HFLeakageTestDetails.h"
#include "ScreenContPowerTestRunning.h"
#include "ScreenGraphPowerTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenPowerTestSettingsPage1.h"
#include "ScreenPowerTestSettingsPage1Private.h"
#include "SharedDefaults.h"
#include "TextFitCheck.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>

using Mcu = SimulatedMeasurementMicrocontroller;
using Page = ScreenPowerTestSettingsPage1;
using Values = QMap<QString, QVariant>;

// Lets a SoftKey be a column of test data and be fetched again with QFETCH. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace and before the first use of the
// type.
Q_DECLARE_METATYPE(ScreenBase::SoftKey)

namespace {

using namespace PowerTestSections;

// Writes only the keys given, so a test can leave the others unset and see what the page makes of
// them. A key is joined to the section's group, for example groupOf(Graph) + "/OnTime". The page
// must load after this call to see the values.
void store(int section, const Values &values)
{
    QSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(groupOf(section) + '/' + it.key(), it.value());
}

// Every key of a group with its value.
Values group(const QString &name)
{
    QSettings settings;
    // childKeys() lists the keys directly in this group only. A group that was not written gives
    // an empty map, which the tests use to show that nothing was saved.
    settings.beginGroup(name);
    Values values;
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Finds the page's private object by its type among the page's children, which opens its fields
// and getters to the tests. The callers use the result without a null check.
ScreenPowerTestSettingsPage1Private *form(Page *page)
{
    return page->findChild<ScreenPowerTestSettingsPage1Private *>();
}

// Hardware status requests the board received.
int statusRequests(const Mcu *mcu)
{
    // Counts every request that arrived, repeats included: four unanswered sends of one check
    // count as 4, not 1.
    return mcu->commandIds().count(Hardware_Checksum_Packet_Id);
}

// The diagram in the viewer, inside the frame a focused slide show draws.
QImage shownDiagram(ScreenBase *viewer)
{
    // The grabbed picture is brought to RGB32, the format of the expected one, so that the
    // comparison is about pixels and not about formats. The crop drops 2 pixels on each side: 281
    // x 130 becomes 277 x 126.
    QWidget *diagrams = viewer->findChild<QWidget *>(QStringLiteral("slideShowDiagrams"));
    return diagrams->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(2, 2, 277, 126);
}

// The diagram of a code as the slide show paints it over the frame's background.
QImage expectedDiagram(int code)
{
    // Same size as the grabbed widget, so both pictures are cropped alike. The fill matters
    // wherever the pixmap is transparent, since the background shows through there.
    QImage image(281, 130, QImage::Format_RGB32);
    image.fill(QColor(160, 225, 250));
    QPainter painter(&image);
    painter.drawPixmap(0, 0,
                       Backend::instance()->leakageDetails()->testCodeToDiagram(HFLeakageTestDetails::TestCode(code)));
    // The painter has to finish before the image is copied, as it may not go on painting on an
    // image that is being read.
    painter.end();
    return image.copy(2, 2, 277, 126);
}

// Used as a waiting condition. The whole text has to match, so a longer message containing it does
// not count, and a screen without a message gives false for any real text.
bool showing(const ScreenBase *screen, const QString &text)
{
    return ScreenRig::messageText(screen) == text;
}

} // namespace

// Most tests line up keys, waits and checks on a ScreenDriver before exec() runs the page modally,
// and the checks then execute in that order. They capture locals by reference, so these must
// outlive exec(). A start goes from START or the green key through the board's status answer to
// the question "Start Test?", and only a green answer to it saves and opens the running screen.
class tst_ScreenPowerTestSettingsPage1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titleAndLimitUnitFollowTheTestType_data();
    void titleAndLimitUnitFollowTheTestType();
    void confirmedStartSavesTheGroupAndRunsTheSectionsScreen_data();
    void confirmedStartSavesTheGroupAndRunsTheSectionsScreen();
    void confirmedGraphStartSavesTheSweepAndRunsTheGraphScreen();
    void cancelSavesNothingAndTheNextStartAsksAgain();
    void hardwareFailuresAndUnknownStatusStartNothing_data();
    void hardwareFailuresAndUnknownStatusStartNothing();
    void failedLinkIsReportedAndResetByTheNextStart();
    void startIsIgnoredWhileItsCheckOrItsTestIsPending();
    void editingModeSavesWithoutTheCheckOrLeavesUnsaved_data();
    void editingModeSavesWithoutTheCheckOrLeavesUnsaved();
    void startAndGreenKeyFollowTheDutyCycleOfTheLoadedStep();
    void diagramViewerShowsTheButtonsCode_data();
    void diagramViewerShowsTheButtonsCode();
    void wheelVisitsTheShownFieldsInOrder_data();
    void wheelVisitsTheShownFieldsInOrder();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    // One rig for all tests, holding the simulated board (mcu) and the controller that talks to
    // it. Its settings, timeouts and injected failures are changed by single tests.
    ScreenRig m_rig;
};

void tst_ScreenPowerTestSettingsPage1::initTestCase()
{
    qRegisterMetaType<ScreenBase::SoftKey>();
    m_rig.start();
}

void tst_ScreenPowerTestSettingsPage1::init()
{
    m_rig.prepare();
    // The board's readings are set after prepare(), before every data row, so each test that goes
    // on to a running screen measures the same values.
    m_rig.mcu->setRms(100.f, 500.f, 50.f);
    m_rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
}

void tst_ScreenPowerTestSettingsPage1::cleanup()
{
    m_rig.finish();
}

// The unit column is cast to UNIT_OF_LIMITS: 0 gives watts and 1 milliamps. The maximum follows
// the unit alone, 500 W or 8000 mA for all three sections.
void tst_ScreenPowerTestSettingsPage1::titleAndLimitUnitFollowTheTestType_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("maximum");

    QTest::newRow("graph, W") << Graph << 0 << "GRAPH MODE POWER TEST SETTINGS"
                              << " W" << 500;
    QTest::newRow("graph, mA") << Graph << 1 << "GRAPH MODE CURRENT TEST SETTINGS"
                               << " mA" << 8000;
    QTest::newRow("continuous, W") << Continuous << 0 << "CONTINUOUS MODE POWER TEST SETTINGS"
                                   << " W" << 500;
    QTest::newRow("continuous, mA") << Continuous << 1 << "CONTINUOUS MODE CURRENT TEST SETTINGS"
                                    << " mA" << 8000;
    QTest::newRow("external, W") << ExternalLoad << 0 << "EXT. LOAD MODE POWER TEST SETTINGS"
                                 << " W" << 500;
    QTest::newRow("external, mA") << ExternalLoad << 1 << "EXT. LOAD MODE CURRENT TEST SETTINGS"
                                  << " mA" << 8000;
}

void tst_ScreenPowerTestSettingsPage1::titleAndLimitUnitFollowTheTestType()
{
    QFETCH(int, section);
    QFETCH(int, unit);
    QFETCH(QString, title);
    QFETCH(QString, suffix);
    QFETCH(int, maximum);
    // Current limits above the watts' maximum survive loading in mA only.
    store(section, { { "UpperLimit", 6000 } });

    Page page(Canvas::instance());
    // A page that was told nothing yet already titles itself as the continuous test in watts, so
    // the title compared after setTestType() shows a real change for every row but that one.
    QCOMPARE(page.titleLabel()->text(), QString("CONTINUOUS MODE POWER TEST SETTINGS"));
    page.setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::UNIT_OF_LIMITS(unit), false);
    QCOMPARE(page.titleLabel()->text(), title);
    QCOMPARE(page.testSection(), section);
    QCOMPARE(page.testLimitsUnit(), unit);
    const auto *upper = form(&page)->ui.upperLimitSpin;
    QCOMPARE(upper->suffix(), suffix);
    QCOMPARE(upper->maximum(), maximum);
    // The stored 6000 is cut to the range of the unit: min(6000, 500) = 500 in watts, min(6000,
    // 8000) = 6000 in milliamps.
    QCOMPARE(form(&page)->getUpperLimit(), qMin(6000, maximum));
    // START is the label for editing off, the third argument of setTestType(). With editing on the
    // same key reads UPDATE.
    QCOMPARE(page.softKey(ScreenBase::F4)->text(), QString("START"));
    QCOMPARE(page.softKey(ScreenBase::F3)->text(), QString("SHOW\nDIAGRAM"));
    QCOMPARE(page.softKey(ScreenBase::F2)->text(), QString());
    QVERIFY(!page.softKey(ScreenBase::F1)->icon().isNull());
}

// "stored" holds only the keys a row cares about, while "saved" is the complete group after the
// start. Keys missing from the first turn up in the second with the page's own values, such as
// StartDelay 200, OffTime 30 and Power 300 in the continuous row.
void tst_ScreenPowerTestSettingsPage1::confirmedStartSavesTheGroupAndRunsTheSectionsScreen_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Values>("stored");
    QTest::addColumn<Values>("saved");
    QTest::addColumn<QString>("runningTitle");
    QTest::addColumn<bool>("externalLoad");

    // The hidden end load and test points are saved clamped (the grid, 3),
    // the high duty cycle as the cleared box.
    QTest::newRow("continuous") << Continuous
                                << Values { { "TestCode", 3 },
                                            { "StartLoad", 250.0 },
                                            { "TestTime", 100 },
                                            { "OnTime", 12 },
                                            { "HighDutyCycle", true } }
                                << Values { { "TestCode", 3 },          { "StartLoad", 250.0 }, { "StartDelay", 200 },
                                            { "EndLoad", 10 },          { "TestPoints", 3 },    { "TestTime", 100 },
                                            { "OnTime", 12 },           { "OffTime", 30 },      { "Power", 300 },
                                            { "HighDutyCycle", false }, { "LowerLimit", 0 },    { "UpperLimit", 500 } }
                                << "Continuous Power Test" << false;
    // A stored bipolar coag code of the internal load is saved as the
    // external load's code; no high duty cycle key.
    QTest::newRow("external load")
        << ExternalLoad
        << Values { { "TestCode", 1 }, { "StartLoad", 12.5 }, { "TestTime", 100 }, { "StartDelay", 400 } }
        << Values { { "TestCode", 5 },   { "StartLoad", 12.5 }, { "StartDelay", 400 }, { "EndLoad", 0 },
                    { "TestPoints", 3 }, { "TestTime", 100 },   { "OnTime", 10 },      { "OffTime", 30 },
                    { "Power", 300 },    { "LowerLimit", 0 },   { "UpperLimit", 500 } }
        << "EXTERNAL LOAD POWER TEST" << true;
}

void tst_ScreenPowerTestSettingsPage1::confirmedStartSavesTheGroupAndRunsTheSectionsScreen()
{
    QFETCH(int, section);
    QFETCH(Values, stored);
    QFETCH(Values, saved);
    QFETCH(QString, runningTitle);
    QFETCH(bool, externalLoad);
    store(section, stored);

    Page page(Canvas::instance());
    page.setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::LIMITS_WATTS, false);
    // Both maps are filled at the moment the running screen is on top and compared once exec() has
    // returned, so they hold what the page saved before the test ran and not a later state.
    Values savedGroup;
    Values savedType;
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .check([&] {
            // Nothing is saved before the start is confirmed.
            QCOMPARE(group(groupOf(section)), stored);
            QVERIFY(group(Group_CurrentPowerTest).isEmpty());
        })
        .green()
        .waitForTop<ScreenContPowerTestRunning>()
        .check([&] {
            // The green answer has been given by now, so the group must be complete: the running
            // screen reads its parameters from these keys.
            savedGroup = group(groupOf(section));
            savedType = group(Group_CurrentPowerTest);
            QCOMPARE(ScreenDriver::topScreen()->titleLabel()->text(), runningTitle);
        })
        // The running screen runs the test from the keys just saved.
        .waitFor("the load set", [&] { return m_rig.mcu->commandIds().contains(externalLoad ? 'x' : '8'); })
        .check([&] {
            // The command waited for depends on the load: 'x' for the external one, '8' for the
            // internal one. The board's own state then confirms which of the two it took and with
            // what value, for example 12.5 for the external row.
            QCOMPARE(m_rig.mcu->externalLoad(), externalLoad);
            QCOMPARE(double(m_rig.mcu->load()), saved.value("StartLoad").toDouble());
        })
        .red()
        .waitFor("Test Stopped", [] { return showing(ScreenDriver::topScreen(), "Test Stopped"); })
        .red()
        .waitForTop(&page)
        .check([&] {
            // Back on the page with its values.
            QCOMPARE(form(&page)->getLoad(), saved.value("StartLoad").toDouble());
            QCOMPARE(ScreenRig::messageText(&page), QString());
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);

    // TestType holds the section and TestLimits the unit, 0 for watts. These two keys tell which
    // kind of test was started last.
    QCOMPARE(savedType, (Values { { "TestType", section }, { "TestLimits", 0 } }));
    // Comparing whole maps also catches a key too many, such as HighDutyCycle in the external
    // load's group. QVariant's comparison converts between number types, so 250 would equal 250.0;
    // that is why the types are compared separately below.
    QCOMPARE(savedGroup, saved);
    // Each key with the type the running screens read it with.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        QVERIFY2(savedGroup.value(it.key()).userType() == it.value().userType(), qPrintable(it.key()));
    // One start asks the board for its status once. The count covers the whole run, so the running
    // screen must not have sent a request of its own.
    QCOMPARE(statusRequests(m_rig.mcu), 1);
}

void tst_ScreenPowerTestSettingsPage1::confirmedGraphStartSavesTheSweepAndRunsTheGraphScreen()
{
    // The stored test time is not the sweep's: the page saves points x (on + off).
    const Values stored { { "TestCode", 1 },    { "StartLoad", 150.0 }, { "StartDelay", 300 }, { "EndLoad", 900 },
                          { "TestPoints", 12 }, { "TestTime", 10 },     { "OnTime", 3 },       { "OffTime", 3 },
                          { "Power", 80 },      { "LowerLimit", 5 },    { "UpperLimit", 400 } };
    Values saved = stored;
    // 12 points x (3 s on + 3 s off) = 72 s, in place of the stored 10. It is the only key the
    // start changes; all others must come back as they were stored.
    saved["TestTime"] = 72;
    store(Graph, stored);

    Page page(Canvas::instance());
    page.setTestType(MeasurementBoardController::GraphPowerTest, TestSequenceManager::LIMITS_WATTS, false);
    Values savedGroup;
    Values savedType;
    // The graph screen takes one step more to leave than the continuous one: the first red stops
    // the sweep, the second only closes the message, and F1 then returns to the page.
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .check([&] { QCOMPARE(group(Group_CurrentGraphPowerTest), stored); })
        .green()
        .waitForTop<ScreenGraphPowerTestRunning>()
        .check([&] {
            // Read as soon as the graph screen is on top, since these are the values its sweep
            // starts from.
            savedGroup = group(Group_CurrentGraphPowerTest);
            savedType = group(Group_CurrentPowerTest);
            // Judged in the page's unit.
            QCOMPARE(ScreenDriver::topScreen()->titleLabel()->text(), QString("Graph Power Test"));
        })
        // The sweep starts at the saved start load.
        .waitFor("the load set", [&] { return m_rig.mcu->commandIds().contains('8'); })
        .check([&] { QCOMPARE(double(m_rig.mcu->load()), 150.0); })
        .red()
        .waitFor("Test Stopped", [] { return showing(ScreenDriver::topScreen(), "Test Stopped"); })
        .red()
        .waitFor("the message closed", [] { return ScreenRig::messageText(ScreenDriver::topScreen()).isEmpty(); })
        .softKey(ScreenBase::F1)
        .waitForTop(&page)
        .check([&] {
            // The derived time is also what the page itself holds afterwards, not only what was
            // written to the settings.
            QCOMPARE(form(&page)->getTestTime(), 72);
            QCOMPARE(ScreenRig::messageText(&page), QString());
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);

    QCOMPARE(savedType, (Values { { "TestType", Graph }, { "TestLimits", 0 } }));
    // The whole group is compared, so the end load and the number of points, which the graph test
    // does use, must be saved unchanged here: 900 and 12.
    QCOMPARE(savedGroup, saved);
    QCOMPARE(statusRequests(m_rig.mcu), 1);
}

// Refusing the question must leave no trace: the settings stay empty and START is free again. The
// second start therefore sends a new status request, which makes two, instead of reusing the first
// answer.
void tst_ScreenPowerTestSettingsPage1::cancelSavesNothingAndTheNextStartAsksAgain()
{
    Page page(Canvas::instance());
    page.setTestType(MeasurementBoardController::ContinuousPowerTest, TestSequenceManager::LIMITS_WATTS, false);
    // By member pointer: the page has a slot of the signal's signature, which
    // a spy given the signature as text would watch instead.
    QSignalSpy answers(&page, &ScreenBase::messageReturned);
    ScreenDriver driver;
    // The first start is made with the green key and the second with F4, so both ways to start are
    // covered. The second waits for messageReturned, so that it falls after the first question has
    // ended.
    driver.green()
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .red()
        .waitFor("the question answered", [&] { return answers.count() == 1; })
        .check([&] { QVERIFY(QSettings().allKeys().isEmpty()); })
        .softKey(ScreenBase::F4)
        .waitFor("Start Test? again", [&] { return showing(&page, "Start Test?"); })
        .check([&] { QCOMPARE(statusRequests(m_rig.mcu), 2); })
        .red()
        .waitFor("the question answered again", [&] { return answers.count() == 2; })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);
    QVERIFY(QSettings().allKeys().isEmpty());
    // The signal's first argument is the answer, here the one to the second question.
    QCOMPARE(answers.last().first().value<ScreenBase::MessageReturnCode>(), ScreenBase::RedPressed);
}

// "status" is the byte the board answers with. An empty message means that no panel is expected:
// the page ignores a status it does not know, but must not stay locked by it.
void tst_ScreenPowerTestSettingsPage1::hardwareFailuresAndUnknownStatusStartNothing_data()
{
    QTest::addColumn<char>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("DAC") << 'D' << "Measurement system hardware failure - DAC";
    QTest::newRow("ADC") << 'A' << "Measurement system hardware failure - ADC";
    QTest::newRow("unknown") << 'Q' << "";
}

void tst_ScreenPowerTestSettingsPage1::hardwareFailuresAndUnknownStatusStartNothing()
{
    QFETCH(char, status);
    QFETCH(QString, message);
    m_rig.mcu->setHardwareStatus(status);
    // Waiting for the controller's signal works for every row. With the unknown status nothing
    // appears on the page, so there would be no message to wait for.
    QSignalSpy answers(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));

    Page page(Canvas::instance());
    // Counts every closed message. A hardware failure closes its panel first, so the refused
    // question is the second return; with the unknown status it is the first.
    QSignalSpy closed(&page, &ScreenBase::messageReturned);
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4).waitFor("the status answered", [&] { return answers.count() == 1; });
    // Without a panel it is enough to see that the page stayed empty. Otherwise the panel has to
    // be closed with its own key before START can be pressed again, since it would take the key
    // itself.
    if (message.isEmpty()) {
        driver.check([&] { QCOMPARE(ScreenRig::messageText(&page), QString()); });
    } else {
        driver
            .waitFor(message, [&] { return showing(&page, message); })
            // Only F4 "Ok" closes the failure panel.
            .green()
            .red()
            .check([&] { QCOMPARE(ScreenRig::messageText(&page), message); })
            .softKey(ScreenBase::F4)
            .waitFor("the panel closed", [&] { return closed.count() == 1; });
    }
    // START may be pressed again, and now the board is sound.
    driver.check([&] { m_rig.mcu->setHardwareStatus('K'); })
        .softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .red()
        .waitFor("the question answered", [&] { return closed.count() == (message.isEmpty() ? 1 : 2); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);
    // One request met the bad status and one the sound board, so a failure is not remembered: each
    // start asks anew.
    QCOMPARE(statusRequests(m_rig.mcu), 2);
    QVERIFY(QSettings().allKeys().isEmpty());
}

// The board stays silent until the controller gives up. The page must then report the failure
// once, and the next START must bring the link back by itself, with no other action between.
void tst_ScreenPowerTestSettingsPage1::failedLinkIsReportedAndResetByTheNextStart()
{
    // Short timeouts let the four silent tries pass quickly. They have to be set before START,
    // when the first request goes out.
    m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
    // Four silent answers cover all the tries of one check. With fewer, a repeat would be answered
    // and the link would not fail.
    m_rig.mcu->injectFailure(Mcu::StaySilent, 4, Hardware_Checksum_Packet_Id);
    // The controller's warning is expected, and it has to be announced before it is printed. Qt
    // Test fails the test if the announced message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed four times"));

    Page page(Canvas::instance());
    QSignalSpy closed(&page, &ScreenBase::messageReturned);
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitFor("Communication Failure", [&] { return showing(&page, "Communication Failure"); })
        .check([&] {
            QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsFailed));
            // The single press of START led to four sends, the first try and its three repeats.
            QCOMPARE(statusRequests(m_rig.mcu), 4);
            // Back to long timeouts before the second start, so that its answer is not mistaken
            // for another silent one.
            m_rig.controller->setTimeouts(MeasurementRig::timeouts(MeasurementRig::Long, MeasurementRig::Long));
        })
        // The panel takes only the red key.
        .green()
        .check([&] { QCOMPARE(ScreenRig::messageText(&page), QString("Communication Failure")); })
        .red()
        .waitFor("the panel closed", [&] { return closed.count() == 1; })
        // The failed link takes no command until reset: START resets it.
        .softKey(ScreenBase::F4)
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .check([&] { QCOMPARE(statusRequests(m_rig.mcu), 5); })
        .red()
        .waitFor("the question answered", [&] { return closed.count() == 2; })
        .softKey(ScreenBase::F1);
    // The settings are still empty at the end because the question after the reset was refused as
    // well.
    QCOMPARE(driver.exec(page), 0);
    QVERIFY(QSettings().allKeys().isEmpty());
}

// Presses START at the three moments when a second start could slip in: while the status answer is
// outstanding, while the confirmed question is leaving the screen, and after the test is over.
// Only the last one may begin a new start.
void tst_ScreenPowerTestSettingsPage1::startIsIgnoredWhileItsCheckOrItsTestIsPending()
{
    store(Continuous, { { "TestTime", 100 } });
    // The answer comes late enough for more STARTs to be pressed meanwhile.
    m_rig.mcu->setLateDelay(300);
    // Only one answer is late. The check after the test is answered at normal speed.
    m_rig.mcu->injectFailure(Mcu::AnswerLate, 1, Hardware_Checksum_Packet_Id);
    // Created before the signal is emitted by hand below, so that emission is counted too.
    QSignalSpy answers(m_rig.controller, SIGNAL(hardwareStatusDataReceived(char)));

    Page page(Canvas::instance());
    QSignalSpy closed(&page, &ScreenBase::messageReturned);
    // A status answer to another screen's request asks nothing here.
    emit m_rig.controller->hardwareStatusDataReceived('K');
    int runningScreens = 0;
    ScreenDriver driver;
    driver.check([&] { QCOMPARE(ScreenRig::messageText(&page), QString()); })
        .softKey(ScreenBase::F4)
        .softKey(ScreenBase::F4)
        .green()
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .check([&] { QCOMPARE(statusRequests(m_rig.mcu), 1); })
        // Confirmed, and START again while the question slides away.
        .green()
        .softKey(ScreenBase::F4)
        .green()
        .waitForTop<ScreenContPowerTestRunning>()
        .check([&] { ++runningScreens; })
        .red()
        .waitFor("Test Stopped", [] { return showing(ScreenDriver::topScreen(), "Test Stopped"); })
        .red()
        .waitForTop(&page)
        .check([&] {
            // Still one request: neither the presses during the wait nor those after the
            // confirmation have reached the board.
            QCOMPARE(statusRequests(m_rig.mcu), 1);
            // The answer emitted by hand and the board's late one make 2. A further answer would
            // mean that an ignored press had been sent after all.
            QCOMPARE(answers.count(), 2);
            QCOMPARE(ScreenRig::messageText(&page), QString());
        })
        // After the test the page starts again with a new check.
        .softKey(ScreenBase::F4)
        .waitFor("Start Test? again", [&] { return showing(&page, "Start Test?"); })
        .red()
        .waitFor("the question answered", [&] { return closed.count() == 2; })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);
    QCOMPARE(runningScreens, 1);
    // One request for the test that ran and one for the start that was refused afterwards.
    QCOMPARE(statusRequests(m_rig.mcu), 2);
}

// Exit code 2 tells the caller that the values were saved, 0 that the page was left without
// saving. UPDATE and the green key are equal here, just as START and the green key are outside
// editing.
void tst_ScreenPowerTestSettingsPage1::editingModeSavesWithoutTheCheckOrLeavesUnsaved_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<ScreenBase::SoftKey>("key");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("graph UPDATE") << Graph << ScreenBase::F4 << 2;
    QTest::newRow("continuous green") << Continuous << ScreenBase::F6 << 2;
    QTest::newRow("external UPDATE") << ExternalLoad << ScreenBase::F4 << 2;
    QTest::newRow("continuous back") << Continuous << ScreenBase::F1 << 0;
}

void tst_ScreenPowerTestSettingsPage1::editingModeSavesWithoutTheCheckOrLeavesUnsaved()
{
    QFETCH(int, section);
    QFETCH(ScreenBase::SoftKey, key);
    QFETCH(int, exitCode);
    // Exactly three keys are stored. The row that leaves with F1 relies on this number to show
    // that nothing was added.
    store(section, { { "UpperLimit", 4000 }, { "LowerLimit", 1000 }, { "Power", 120 } });

    Page page(Canvas::instance());
    // The caller's sequence for editing: auto mode is switched on first, then the type is set with
    // editing true. The unit is milliamps, so the upper limit of 4000 is kept, where watts would
    // cut it to 500.
    page.setAutoModeEnabled(true);
    page.setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::LIMITS_MILLIAMPS, true);
    QVERIFY(page.isAutoModeEnabled());
    QCOMPARE(page.softKey(ScreenBase::F4)->text(), QString("UPDATE"));
    auto *f = form(&page);
    ScreenDriver driver;
    driver
        .check([&] {
            // Editing brings up the power for every section, but the limits only for the
            // continuous and the external load test. Visibility is checked inside the driver's
            // steps because the fields are visible only while the page is shown.
            QVERIFY(f->ui.powerSpin->isVisible());
            QCOMPARE(f->ui.upperLimitSpin->isVisible(), section != Graph);
            QCOMPARE(f->ui.lowerLimitSpin->isVisible(), section != Graph);
        })
        // Without the caller's consent F2 neither shows nor opens anything;
        // the red key and the push do nothing either.
        .softKey(ScreenBase::F2)
        .red()
        .push()
        .check([&] { QVERIFY(!page.softKey(ScreenBase::F2)->text().contains("REF")); })
        .softKey(key);
    QCOMPARE(driver.exec(page), exitCode);

    // No command at all has reached the board: editing saves without the hardware check and
    // without the question.
    QCOMPARE(m_rig.mcu->commandIds(), QByteArray());
    if (exitCode == 0) {
        // Leaving with F1 keeps the three stored keys and writes neither the rest of the group nor
        // the current test type.
        QCOMPARE(QSettings().allKeys().size(), 3);
        return;
    }
    const Values saved = group(groupOf(section));
    // The continuous group has HighDutyCycle as its twelfth key; the other two sections save 11.
    QCOMPARE(saved.size(), section == Continuous ? 12 : 11);
    // Checked for the graph as well, where the limits are hidden: fields that are not shown must
    // still be saved with the values they were loaded with.
    QCOMPARE(saved.value("UpperLimit").toInt(), 4000);
    QCOMPARE(saved.value("LowerLimit").toInt(), 1000);
    QCOMPARE(saved.value("Power").toInt(), 120);
    QCOMPARE(group(Group_CurrentPowerTest), (Values { { "TestType", section }, { "TestLimits", 1 } }));
}

void tst_ScreenPowerTestSettingsPage1::startAndGreenKeyFollowTheDutyCycleOfTheLoadedStep()
{
    // 12 s on with 3 s off, 80 %: inside the external load's window only.
    store(ExternalLoad, { { "OnTime", 12 }, { "OffTime", 3 } });
    store(Continuous, { { "OnTime", 12 }, { "OffTime", 3 } });
    Page page(Canvas::instance());
    // The button belongs to the page and is the same one throughout; only its enabled state
    // changes as types are set and times edited.
    QPushButton *start = page.softKey(ScreenBase::F4);
    page.setTestType(MeasurementBoardController::ExternalLoadPowerTest, TestSequenceManager::LIMITS_WATTS, false);
    QVERIFY(start->isEnabled());

    // The same duty cycle loaded for the continuous test: outside its window.
    page.setTestType(MeasurementBoardController::ContinuousPowerTest, TestSequenceManager::LIMITS_WATTS, false);
    // 12 / (12 + 3) = 80 % was accepted a moment ago for the external load. The state has to be
    // worked out again with every setTestType(), not only when a field is edited.
    QVERIFY(!start->isEnabled());
    QSignalSpy closed(&page, &ScreenBase::messageReturned);
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .green()
        .check([&] {
            // With the key disabled, F4 and the green key must both do nothing. The green key is
            // not a click on the button, so it needs this check of its own: no command queued and
            // no message shown.
            QVERIFY(m_rig.controller->queuedCommands().isEmpty());
            QCOMPARE(ScreenRig::messageText(&page), QString());
            // Brought into the window, START works again.
            form(&page)->ui.onTimeSpin->setValue(3);
            // 3 s on with 3 s off is 50 %, which the continuous test takes. The change of the
            // field alone enables START, without loading or saving.
            QVERIFY(start->isEnabled());
        })
        .green()
        .waitFor("Start Test?", [&] { return showing(&page, "Start Test?"); })
        .red()
        .waitFor("the question answered", [&] { return closed.count() == 1; })
        .check([&] {
            // 3 s on with 2 s off is 60 %, too much for the continuous test, so shortening the off
            // time blocks START just as a long on time does.
            form(&page)->ui.offTimeSpin->setValue(2);
            QVERIFY(!start->isEnabled());
            page.setTestType(MeasurementBoardController::ExternalLoadPowerTest, TestSequenceManager::LIMITS_WATTS,
                             false);
            // Setting the type loads the external load's own stored times again, 12 s and 3 s, so
            // the 60 % left in the fields no longer counts.
            QVERIFY(start->isEnabled());
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);
    // Of all the presses only the green key at 50 % led to a status request.
    QCOMPARE(statusRequests(m_rig.mcu), 1);
}

// The same choice on the page, bipolar coag, has a different code in each kind of test: 1 for
// continuous and graph, 5 for the external load. The third column is the code whose diagram must
// appear.
void tst_ScreenPowerTestSettingsPage1::diagramViewerShowsTheButtonsCode_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("code");

    QTest::newRow("continuous") << Continuous << false << 1;
    QTest::newRow("external, editing") << ExternalLoad << true << 5;
    QTest::newRow("graph") << Graph << false << 1;
}

void tst_ScreenPowerTestSettingsPage1::diagramViewerShowsTheButtonsCode()
{
    QFETCH(int, section);
    QFETCH(bool, editing);
    QFETCH(int, code);
    Page page(Canvas::instance());
    page.setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::LIMITS_WATTS, editing);
    // Bipolar coag chosen on the page, not yet saved.
    form(&page)->ui.biPolarButton->click();
    // Together the two clicks select the code. The settings are empty at this point, so a viewer
    // that took its code from there could not be relied on to show the right diagram.
    form(&page)->ui.coagButton->click();
    ScreenDriver driver;
    driver.softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage2>()
        .check([&] {
            auto *viewer = dynamic_cast<ScreenHFLeakageTestSettingsPage2 *>(ScreenDriver::topScreen());
            // The viewer is a settings page of another test used for display only: it must be in
            // view-only mode, carry the power test's title and hide its load field.
            QVERIFY(viewer->isViewOnly());
            QCOMPARE(shownDiagram(viewer), expectedDiagram(code));
            QCOMPARE(viewer->titleLabel()->text(), QString("POWER TEST SETTINGS"));
            QVERIFY(!viewer->findChild<QWidget *>(QStringLiteral("loadSpin"))->isVisible());
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&page)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);
    // Neither choosing a code nor looking at its diagram writes a setting.
    QVERIFY(QSettings().allKeys().isEmpty());
}

// The rows list object names in the order the wheel must reach them. Fields hidden for a section
// are left out: the limits appear only in "continuous, editing", the end load and test points only
// for the graph, and the power only when editing.
void tst_ScreenPowerTestSettingsPage1::wheelVisitsTheShownFieldsInOrder_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("continuous") << Continuous << false
                                << QStringList { "biPolarButton", "monoPolarButton",    "loadSpin",  "startDelaySpin",
                                                 "testTimeSpin",  "coagButton",         "cutButton", "onTimeSpin",
                                                 "offTimeSpin",   "highDutyCycleButton" };
    QTest::newRow("continuous, editing") << Continuous << true
                                         << QStringList { "biPolarButton",  "monoPolarButton", "loadSpin",
                                                          "startDelaySpin", "lowerLimitSpin",  "upperLimitSpin",
                                                          "testTimeSpin",   "coagButton",      "cutButton",
                                                          "onTimeSpin",     "offTimeSpin",     "highDutyCycleButton",
                                                          "powerSpin" };
    // The graph's derived test time is passed over like the duty cycle.
    QTest::newRow("graph, editing") << Graph << true
                                    << QStringList { "biPolarButton", "monoPolarButton", "loadSpin",   "startDelaySpin",
                                                     "endLoadSpin",   "testPointsSpin",  "coagButton", "cutButton",
                                                     "onTimeSpin",    "offTimeSpin",     "powerSpin" };
    QTest::newRow("external") << ExternalLoad << false
                              << QStringList { "biPolarButton",  "monoPolarButton", "loadSpin",
                                               "startDelaySpin", "testTimeSpin",    "coagButton",
                                               "cutButton",      "onTimeSpin",      "offTimeSpin" };
}

void tst_ScreenPowerTestSettingsPage1::wheelVisitsTheShownFieldsInOrder()
{
    QFETCH(int, section);
    QFETCH(bool, editing);
    QFETCH(QStringList, order);
    // Allows the high duty cycle button, which must then appear in the continuous rows. It is set
    // for every row, so the graph and external rows also show that it stays out of the order
    // there.
    QSettings().setValue(Key_HighDutyCycleEnable, true);
    Page page(Canvas::instance());
    page.setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::LIMITS_WATTS, editing);
    QStringList visited;
    ScreenDriver driver;
    // The focus is put on the first button explicitly, and the first name is recorded only once
    // the focus has arrived. Otherwise the list could begin with whichever widget had the focus
    // when the page opened.
    driver.check([&] { form(&page)->ui.biPolarButton->setFocus(); })
        .waitFor("the first button focused", [&] { return form(&page)->ui.biPolarButton->hasFocus(); })
        .check([&] { visited << QApplication::focusWidget()->objectName(); });
    // Starts at 1 because the first name is already recorded: the 10 names of the continuous row
    // need 9 turns.
    for (int i = 1; i < order.size(); ++i) {
        driver.turn(120).check([&] {
            QWidget *focus = QApplication::focusWidget();
            // A turn that leaves no widget focused is recorded as an empty name, so the comparison
            // shows where the order broke instead of a null pointer ending the test.
            visited << (focus ? focus->objectName() : QString());
        });
    }
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);
    // Compared after the page has closed, so a failure is judged on the complete path and not on
    // its first step.
    QCOMPARE(visited, order);
}

void tst_ScreenPowerTestSettingsPage1::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("panel");
    // Seven rows for each language. "panel" chooses what covers the page: nothing, a hardware
    // failure given by its status byte "D" or "A", or "link" for the failed connection.
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        QTest::newRow(l + " continuous") << language << Continuous << 0 << false << "";
        QTest::newRow(l + " continuous, editing, mA") << language << Continuous << 1 << true << "";
        QTest::newRow(l + " graph, editing") << language << Graph << 0 << true << "";
        QTest::newRow(l + " external, mA") << language << ExternalLoad << 1 << true << "";
        QTest::newRow(l + " DAC") << language << Continuous << 0 << false << "D";
        QTest::newRow(l + " ADC") << language << Continuous << 0 << false << "A";
        QTest::newRow(l + " link") << language << Continuous << 0 << false << "link";
    }
}

void tst_ScreenPowerTestSettingsPage1::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, section);
    QFETCH(int, unit);
    QFETCH(bool, editing);
    QFETCH(QString, panel);
    // The language has to be installed before the page is built and its type set, so that titles,
    // labels and suffixes are all looked up in it.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // Shows the high duty cycle button in the continuous rows, so that its text is measured too.
    QSettings().setValue(Key_HighDutyCycleEnable, true);
    // The widest values the fields take.
    store(section, { { "StartLoad", 5115.0 }, { "StartDelay", 2000 }, { "UpperLimit", 8000 }, { "OnTime", 60 } });

    Page page(Canvas::instance());
    // Gives the consent without which F2 stays blank, so that its label is there to be measured in
    // the editing rows. It comes before setTestType(), which is given the same editing flag.
    page.setRefGraphShowEditEnabled(editing, editing);
    page.setTestType(MeasurementBoardController::SECTION(section), TestSequenceManager::UNIT_OF_LIMITS(unit), editing);
    // The page is not run with exec() here. Keys are clicked directly and the event loop turns
    // only while the test waits for the panel.
    m_rig.stage.canvas->addScreen(&page);
    if (panel == "link") {
        // The page reports a failed link while its check waits for the board.
        m_rig.mcu->injectFailure(Mcu::StaySilent, 1, Hardware_Checksum_Packet_Id);
        // The click leaves a check pending, as the board will not answer it. The page reacts to a
        // failed link only while it waits in this way.
        page.softKey(ScreenBase::F4)->click();
        // Emitting the controller's signal by hand brings up the panel at once, without waiting
        // for four timeouts.
        emit m_rig.controller->txFailed();
    } else if (!panel.isEmpty()) {
        // The status has to be set before the click, since the board answers the request with the
        // status it then has.
        m_rig.mcu->setHardwareStatus(panel.at(0).toLatin1());
        page.softKey(ScreenBase::F4)->click();
    }
    // The answer arrives through the event loop, which this macro keeps running until the text is
    // there. Measuring earlier would miss the panel's text; rows without a panel have nothing to
    // wait for.
    if (!panel.isEmpty())
        QTRY_VERIFY(!ScreenRig::messageText(&page).isEmpty());
    // Measured once, in the final state, so a row with a panel covers the message together with
    // the page behind it.
    const auto misfits = TextFit::misfits(&page);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

QTEST_MAIN(tst_ScreenPowerTestSettingsPage1)
#include "tst_screenpowertestsettingspage1.moc"
