// EDIT of the HF leakage and power steps in the sequence editor: the keys
// written before the settings page opens, the page in its editing form, and
// the values it saved taken back into the step, compared byte by byte with
// the step worked out by hand; the page left with F1 changes nothing; the
// "REM" group is never written. The way back on its own: settings read as a
// number within a run and as text after a restart give the same step, values
// that do not fit are held at the field's ends.
#include "tst_screentestsequences_support.h"

#include "ScreenHFLeakageTestSettingsPage1.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreenInfo.h"
#include "ScreenPowerTestSettingsPage1.h"
#include "ScreenPowerTestSettingsPage1Private.h"
#include "ScreenTestSequencesEdit.h"
#include "SequenceElementReadBack.h"
#include "SharedDefaults.h"
#include "SpinBox.h"
#include "ZkVqrTestSequenceFactory.h"

#include <memory>

using namespace SequenceTest;
using Values = QMap<QString, QVariant>;

namespace {

// Every key of a group with its value as the settings hand it back.
Values group(const QString &name)
{
    // QSettings hands back a value in the type it was set with as long as the process runs, and as
    // text once it has been read from an ini file. The pages write their keys in this same
    // process, so the comparisons below see numbers and booleans.
    QSettings settings;
    settings.beginGroup(name);
    Values values;
    // childKeys() gives the keys directly in the group and none from nested groups. An absent
    // group gives an empty map, which is how the tests show that nothing was written.
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Gives null when the top screen is not the power page. Callers use the result at once, so call it
// only after waitForTop has brought that page up.
ScreenPowerTestSettingsPage1Private *powerForm()
{
    auto *page = dynamic_cast<ScreenPowerTestSettingsPage1 *>(ScreenDriver::topScreen());
    return page ? page->findChild<ScreenPowerTestSettingsPage1Private *>() : nullptr;
}

// Looks the widget up by object name and type below whatever screen is on top at the moment of the
// call. Nothing is cached, so the same helper serves page 1 and page 2; a renamed widget gives
// null, not a compile error.
template<class T>
T *field(const char *name)
{
    return ScreenDriver::topScreen()->findChild<T *>(QLatin1String(name));
}

} // namespace

// The first four tests drive the real screens from the editor and back. The last one skips the
// screens and calls the read-back directly, with one settings key at a time.
class tst_ScreenTestSequencesEditSteps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hfStepGoesThroughBothPages_data();
    void hfStepGoesThroughBothPages();
    void hfStepWithoutATestCodeOpensNothing();
    void continuousCurrentStepOnTheMilliampPage_data();
    void continuousCurrentStepOnTheMilliampPage();
    void externalLoadStepTakesItsFlagsFromTheSavedCode();
    void graphStepTakesAtMostTwentyPointsOfTheChosenGraphs_data();
    void graphStepTakesAtMostTwentyPointsOfTheChosenGraphs();
    void readBackGivesTheSameStepFromNumbersAndTexts_data();
    void readBackGivesTheSameStepFromNumbersAndTexts();

private:
    // Opens the editor on a sequence of that one step with its row highlighted.
    std::unique_ptr<ScreenTestSequencesEdit> openEditor(const QByteArray &step);

    // Shared by all tests: started once in initTestCase(), then prepared and finished around each
    // data row.
    ScreenRig m_rig;
};

void tst_ScreenTestSequencesEditSteps::initTestCase()
{
    m_rig.start();
}

void tst_ScreenTestSequencesEditSteps::init()
{
    // Qt Test calls init() before each data row, not just once per test function. The directories
    // are emptied here so that a STEPS or BIG file of an earlier row cannot be taken for the
    // current one.
    m_rig.prepare();
    emptySequenceDirectory();
    QVERIFY(FileUtils::removeDirContents(TestSequenceManager::refGraphDirectory));
    Canvas::instance()->activateWindow();
    // The tests work through soft keys, so the canvas has to be the active window first. A failure
    // in init() makes Qt Test skip the test function for that row.
    QVERIFY(QTest::qWaitForWindowActive(Canvas::instance()));
}

void tst_ScreenTestSequencesEditSteps::cleanup()
{
    // No step writes the REM limits: only the runner does.
    QVERIFY(group(QLatin1String(Group_REM)).isEmpty());
    m_rig.finish();
}

// The caller owns the editor and keeps it until the test function ends, which is before cleanup()
// runs.
std::unique_ptr<ScreenTestSequencesEdit> tst_ScreenTestSequencesEditSteps::openEditor(const QByteArray &step)
{
    // A REM step goes in front of the step under test. Its first byte, 07, is its length, so
    // currentSteps().mid(7) in the tests starts exactly at the edited step. Change this step's
    // length and each mid(7) must change too.
    const QByteArray remBefore = hex("07 e0 ab 9001 6400");
    // The file has to exist before the editor is told its name and reads its list.
    m_rig.fs->writeFile(sequencePath("STEPS"), sequenceFile("STEPS", 1, remBefore + step));
    auto editor = std::make_unique<ScreenTestSequencesEdit>(Canvas::instance());
    editor->setTestSequenceName(QStringLiteral("STEPS"));
    editor->getTestListFromFile();
    // Rows count from 0: row 0 is the REM step, row 1 the step under test, shown with the number 2
    // in its text.
    editor->setCurrentIndex(1);
    return editor;
}

void tst_ScreenTestSequencesEditSteps::hfStepGoesThroughBothPages_data()
{
    // Numbers of two bytes are stored low byte first: 9600 is 0x0096, 150. The stored test code is
    // the settings code less 7 in the rows here: 10 is stored as 3, 11 as 4 and 12 as 5.
    QTest::addColumn<bool>("update");
    QTest::addColumn<QByteArray>("step");
    // On 3 s, off 9 s, test time 20 s, 150 W, stored code 3 (code 10),
    // start delay 300 ms, load 400 ohms, limit 250 mA.
    const QByteArray original = hex("0f e1 03 09 14 9600 0300 2c01 9001 fa00");
    // Power 200 W on page 1; the next circuit (code 11, stored 4) and the
    // limit 300 mA on page 2.
    QTest::newRow("UPDATE") << true << hex("0f e1 03 09 14 c800 0400 2c01 9001 2c01");
    QTest::newRow("back from page 1") << false << original;
}

void tst_ScreenTestSequencesEditSteps::hfStepGoesThroughBothPages()
{
    QFETCH(bool, update);
    QFETCH(QByteArray, step);
    auto editor = openEditor(hex("0f e1 03 09 14 9600 0300 2c01 9001 fa00"));
    const Values written { { "TestTime", 20 }, { "OnTime", 3 },    { "OffTime", 9 },    { "StartDelay", 300 },
                           { "Power", 150 },   { "TestCode", 10 }, { "TestLoad", 400 }, { "TestLimit", 250 } };

    // The driver collects its steps and plays them inside exec() at the end. The lambdas capture
    // by reference, so the locals they use must live until exec() returns.
    ScreenDriver driver;
    driver.softKey(ScreenBase::F3).waitForTop<ScreenHFLeakageTestSettingsPage1>().check([&] {
        QCOMPARE(group(QLatin1String(Group_CurrentHFTest)), written);
        QVERIFY(field<SpinBox>("powerSpin")->isVisible());
        QCOMPARE(field<SpinBox>("powerSpin")->value(), 150);
        // Set in both rows. With UPDATE it becomes c800 in the step; in the other row F1 must drop
        // it, and the step still holds 9600 for 150 W.
        field<SpinBox>("powerSpin")->setValue(200);
    });
    if (update) {
        // F4 on page 1 only leads on to page 2. The step is taken back by F4 there, which is why
        // the label is checked on the second page.
        driver.softKey(ScreenBase::F4)
            .waitForTop<ScreenHFLeakageTestSettingsPage2>()
            .check(
                [] { QCOMPARE(ScreenDriver::topScreen()->softKey(ScreenBase::F4)->text(), QStringLiteral("UPDATE")); })
            .softKey(ScreenBase::F2)
            .check([] { field<SpinBox>("leakageLimitSpin")->setValue(300); })
            .softKey(ScreenBase::F4);
    } else {
        driver.softKey(ScreenBase::F1);
    }
    // The whole remainder is compared, so a change in a field that was not edited fails too. The
    // highlight must be back on the same row.
    driver.waitForTop(editor.get()).check([&] {
        QCOMPARE(currentSteps().mid(7), step);
        QCOMPARE(editor->currentIndex(), 1);
        QCOMPARE(rowsOf(editor.get()).value(1),
                 update ? QStringLiteral("2: HF Leakage Test  - 1122") : QStringLiteral("2: HF Leakage Test  - 1121"));
        // Left with F1 the keys keep the step's values, the page's own unsaved.
        if (!update)
            QCOMPARE(group(QLatin1String(Group_CurrentHFTest)), written);
    });
    // Leaving the editor brings up ScreenInfo in the F1 row as well, although the step has not
    // changed there. F2 on it closes the editor with result 0.
    driver.softKey(ScreenBase::F1).waitForTop<ScreenInfo>().softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(*editor), 0);
}

void tst_ScreenTestSequencesEditSteps::hfStepWithoutATestCodeOpensNothing()
{
    // Stored code 0 names no HF leakage test (a damaged or foreign file).
    const QByteArray broken = hex("0f e1 03 09 14 9600 0000 2c01 9001 fa00");
    auto editor = openEditor(broken);
    ScreenDriver driver;
    driver
        .check([] {
            // ignoreMessage() also acts as a check: Qt Test fails the test if this exact warning
            // does not come. It is set up just before F3, the key that causes it.
            QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesEdit: the HF leakage step holds no test code");
        })
        .softKey(ScreenBase::F3)
        .check([&] {
            // The editor stays on top and the group is empty, so the step is refused before a
            // single key is written.
            QCOMPARE(ScreenDriver::topScreen(), editor.get());
            QCOMPARE(currentSteps().mid(7), broken);
            QVERIFY(group(QLatin1String(Group_CurrentHFTest)).isEmpty());
            QVERIFY(editor->isModified());
        })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(*editor), 0);
}

void tst_ScreenTestSequencesEditSteps::continuousCurrentStepOnTheMilliampPage_data()
{
    // F4 and F6 must save the same bytes. F1 must leave the step as it was, although the page was
    // edited in the same way.
    QTest::addColumn<ScreenBase::SoftKey>("key");
    QTest::addColumn<QByteArray>("step");
    // Monopolar cut, upper 3000 mA, lower 1000 mA, 30 s, start load 200
    // ohms, start delay 250 ms, 5 s on, 20 s off, 80 W.
    const QByteArray original = hex("11 f1 00 b80b e803 1e 00 c800 fa00 05 14 5000");
    // Saved bipolar coag, 90 W, upper 3500 mA.
    QTest::newRow("UPDATE") << ScreenBase::F4 << hex("11 f1 01 ac0d e803 1e 01 c800 fa00 05 14 5a00");
    QTest::newRow("green key") << ScreenBase::F6 << hex("11 f1 01 ac0d e803 1e 01 c800 fa00 05 14 5a00");
    QTest::newRow("back") << ScreenBase::F1 << original;
}

void tst_ScreenTestSequencesEditSteps::continuousCurrentStepOnTheMilliampPage()
{
    QFETCH(ScreenBase::SoftKey, key);
    QFETCH(QByteArray, step);
    auto editor = openEditor(hex("11 f1 00 b80b e803 1e 00 c800 fa00 05 14 5000"));
    // Two flag bytes of the step become one TestCode: the third byte is coag, the ninth bipolar.
    // Both are 00 here, monopolar cut, which is code 2 for a continuous step.
    const Values written { { "TestCode", 2 },         { "StartLoad", 200 },   { "StartDelay", 250 },
                           { "TestTime", 30 },        { "OnTime", 5 },        { "OffTime", 20 },
                           { "Power", 80 },           { "LowerLimit", 1000 }, { "UpperLimit", 3000 },
                           { "HighDutyCycle", false } };

    ScreenDriver driver;
    // The page is opened with the green key here, where the other tests use F3, so both ways into
    // it are covered.
    driver.green().waitForTop<ScreenPowerTestSettingsPage1>().check([&] {
        auto *page = dynamic_cast<ScreenPowerTestSettingsPage1 *>(ScreenDriver::topScreen());
        QCOMPARE(group(QLatin1String(Group_CurrentContPowerTest)), written);
        QCOMPARE(page->testSection(), int(MeasurementBoardController::ContinuousPowerTest));
        QCOMPARE(page->testLimitsUnit(), int(TestSequenceManager::LIMITS_MILLIAMPS));
        QCOMPARE(page->softKey(ScreenBase::F4)->text(), QStringLiteral("UPDATE"));
        // No reference graphs for a continuous step.
        QCOMPARE(page->softKey(ScreenBase::F2)->text(), QString());
        auto *f = powerForm();
        QVERIFY(f->ui.upperLimitSpin->isVisible());
        QCOMPARE(f->ui.upperLimitSpin->value(), 3000);
        // The two clicks turn both flag bytes to 01. Power 90 is 5a00 and the limit 3500, 0x0dac,
        // is stored as ac0d; the lower limit, times, load and delay must come back untouched.
        f->ui.biPolarButton->click();
        f->ui.coagButton->click();
        f->ui.powerSpin->setValue(90);
        f->ui.upperLimitSpin->setValue(3500);
    });
    driver.softKey(key).waitForTop(editor.get()).check([&] { QCOMPARE(currentSteps().mid(7), step); });
    driver.softKey(ScreenBase::F1).waitForTop<ScreenInfo>().softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(*editor), 0);
    // The maps are compared whole, so a key too many fails just as a wrong value does.
    if (key == ScreenBase::F1)
        QCOMPARE(group(QLatin1String(Group_CurrentContPowerTest)), written);
    else
        QCOMPARE(group(QLatin1String(Group_CurrentPowerTest)), (Values { { "TestType", 2 }, { "TestLimits", 1 } }));
}

void tst_ScreenTestSequencesEditSteps::externalLoadStepTakesItsFlagsFromTheSavedCode()
{
    // A new external-load step: monopolar cut, start load 0.5 ohm (a Patval
    // of three decimals, c1f4).
    auto editor = openEditor(hex("11 f0 00 7800 5000 28 00 f4c1 c800 0a 1e 6400"));
    ScreenDriver driver;
    driver.softKey(ScreenBase::F3).waitForTop<ScreenPowerTestSettingsPage1>().check([] {
        const Values keys = group(QLatin1String(Group_CurrentExtPowerTest));
        QCOMPARE(keys.value("TestCode"), QVariant(6));
        // The start load is the one field here with decimals. Its type is checked as well, since a
        // whole number would turn 0.5 ohm into another load.
        QCOMPARE(keys.value("StartLoad").userType(), int(QMetaType::Float));
        QCOMPARE(keys.value("StartLoad").toFloat(), 0.5f);
        QCOMPARE(keys.size(), 9);
        auto *f = powerForm();
        // Codes are numbered per kind of test: monopolar cut is 6 for an external load but 2 for a
        // continuous step. Bipolar coag is 5 here, and both flag bytes must follow from that code.
        f->ui.biPolarButton->click();
        f->ui.coagButton->click();
        f->ui.loadSpin->setValue(12.5);
    });
    driver.softKey(ScreenBase::F4).waitForTop(editor.get()).check([&] {
        // In a Patval the top bits give the decimals and the rest the digits: 0x84e2 is 0x8000 for
        // two decimals plus 0x4e2, 1250, so 12.50. Likewise 0xc1f4 is three decimals and 500, so
        // 0.500.
        QCOMPARE(group(QLatin1String(Group_CurrentExtPowerTest)).value("TestCode").toInt(), 5);
        // Bipolar coag; 12.5 ohms as a Patval of two decimals, 84e2.
        QCOMPARE(currentSteps().mid(7), hex("11 f0 01 7800 5000 28 01 e284 c800 0a 1e 6400"));
        QCOMPARE(rowsOf(editor.get()).value(1), QStringLiteral("2: External Load Power Test  - 0122"));
    });
    // F4 on ScreenInfo saves, where the other tests leave with F2. The file can therefore be read
    // back after exec().
    driver.softKey(ScreenBase::F1).waitForTop<ScreenInfo>().softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(*editor), 0);
    // The whole file is compared, which also shows that the REM step in front was written back
    // unchanged.
    QCOMPARE(m_rig.fs->readFile(sequencePath("STEPS")),
             sequenceFile("STEPS", 1, hex("07 e0 ab 9001 6400 11 f0 01 7800 5000 28 01 e284 c800 0a 1e 6400")));
}

void tst_ScreenTestSequencesEditSteps::graphStepTakesAtMostTwentyPointsOfTheChosenGraphs_data()
{
    QTest::addColumn<ScreenBase::SoftKey>("key");
    QTest::addColumn<QByteArray>("step");
    // After the code byte come start load 100, start delay 200, end load 1000, on and off time 2 s
    // each, power 300 and 10 test points. They match the keys checked on the page, none of which
    // is edited.
    const QByteArray head = hex("b1 f2 00 6400 c800 e803 02 02 2c01 0a");
    const QByteArray original = graphDefault(0xf2);
    QVector<quint16> limits;
    QVector<quint16> loads;
    // The expected table ends at point 20, limit 200 at load 2000. Points 21 to 25 of the file
    // must not reach the step.
    for (int i = 1; i <= 20; ++i) {
        limits << quint16(i * 10);
        loads << quint16(i * 100);
    }
    // The first 20 of the 25 points; the lower table's count 0, its old
    // points left behind the count.
    QTest::newRow("UPDATE") << ScreenBase::F4
                            << head + limitTable(20, limits, loads) + hex("00")
            + limitTable(0, defaultLower, defaultLoads);
    QTest::newRow("back: the tables stay") << ScreenBase::F1 << original;
}

void tst_ScreenTestSequencesEditSteps::graphStepTakesAtMostTwentyPointsOfTheChosenGraphs()
{
    QFETCH(ScreenBase::SoftKey, key);
    QFETCH(QByteArray, step);
    // A reference graph file of 25 points.
    QByteArray graph = "[REFGRAPH]\nBIG,25\n";
    // Each line of the file holds the load first and the limit second, "100,10" up to "2500,250",
    // while limitTable() takes the limits first.
    for (int i = 1; i <= 25; ++i)
        graph += QByteArray::number(i * 100) + ',' + QByteArray::number(i * 10) + '\n';
    // The file name, the name in its header and the name given to setRefGraph() are all BIG.
    QVERIFY(m_rig.fs->writeFile(TestSequenceManager::refGraphDirectory + QStringLiteral("/BIG"), graph));
    auto editor = openEditor(graphDefault(0xf2));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F3).waitForTop<ScreenPowerTestSettingsPage1>().check([] {
        auto *page = dynamic_cast<ScreenPowerTestSettingsPage1 *>(ScreenDriver::topScreen());
        QCOMPARE(page->testSection(), int(MeasurementBoardController::GraphPowerTest));
        QCOMPARE(page->testLimitsUnit(), int(TestSequenceManager::LIMITS_MILLIAMPS));
        QCOMPARE(page->softKey(ScreenBase::F2)->text(), QStringLiteral("REF\nGRAPH"));
        // The step's tables are the current graphs before any key is read.
        TestSequenceManager::RefGraph upper;
        TestSequenceManager::RefGraph lower;
        store()->getCurrentRefGraphs(upper, lower);
        QCOMPARE(upper.loads.size(), 11);
        QCOMPARE(upper.limits.value(2), 360.0);
        QCOMPARE(lower.limits.value(10), 44.0);
        QCOMPARE(group(QLatin1String(Group_CurrentGraphPowerTest)),
                 (Values { { "TestCode", 2 },
                           { "StartLoad", 100 },
                           { "StartDelay", 200 },
                           { "OnTime", 2 },
                           { "OffTime", 2 },
                           { "Power", 300 },
                           { "EndLoad", 1000 },
                           { "TestPoints", 10 } }));
        // What the REF GRAPH screen does: the 25-point file for the upper
        // limit, the empty graph for the lower.
        store()->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, QStringLiteral("BIG"));
        // The graphs change in the store while the page is already open. The save must read them
        // from the store at that moment; tables remembered from the opening of the page would give
        // the old step.
        store()->setEmptyRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH);
    });
    driver.softKey(key).waitForTop(editor.get()).check([&] { QCOMPARE(currentSteps().mid(7), step); });
    driver.softKey(ScreenBase::F1).waitForTop<ScreenInfo>().softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(*editor), 0);
    // Left with F1, the store keeps the graphs chosen.
    TestSequenceManager::RefGraph upper;
    TestSequenceManager::RefGraph lower;
    store()->getCurrentRefGraphs(upper, lower);
    // Checked for both rows: after UPDATE the store still holds 25 points, so the cut to 20
    // happens on the way into the step and does not shorten the chosen graph.
    QCOMPARE(upper.loads.size(), 25);
    QCOMPARE(lower.loads.size(), 0);
}

void tst_ScreenTestSequencesEditSteps::readBackGivesTheSameStepFromNumbersAndTexts_data()
{
    // Each row sets one key on a fresh element. The expected bytes differ from the element's
    // defaults in that field alone, or not at all where the value is refused.
    QTest::addColumn<quint8>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("step");

    // The ids are the second byte of each step: 238 is ee, 240 is f0 and 225 is e1.
    const quint8 cont = 238;
    const quint8 ext = 240;
    const quint8 hf = 225;
    const QByteArray contDefault = hex("11 ee 00 7800 5000 28 00 6400 c800 0a 1e 6400");
    // The default stored code is 1. It is what must remain when the key names a code that is no HF
    // leakage test.
    const QByteArray hfDefault = hex("0f e1 02 02 0a 6400 0100 c800 c800 c800");
    const QByteArray ext12_5 = hex("11 f0 00 7800 5000 28 00 e284 c800 0a 1e 6400");

    QTest::newRow("external start load, text") << ext << "CurrentExtPowerTest/StartLoad" << QVariant("12.5") << ext12_5;
    QTest::newRow("external start load, float") << ext << "CurrentExtPowerTest/StartLoad" << QVariant(12.5f) << ext12_5;
    // 700 is 0x02bc, stored as bc02.
    QTest::newRow("power, text") << cont << "CurrentContPowerTest/Power" << QVariant("700")
                                 << hex("11 ee 00 7800 5000 28 00 6400 c800 0a 1e bc02");
    QTest::newRow("power, number") << cont << "CurrentContPowerTest/Power" << QVariant(700)
                                   << hex("11 ee 00 7800 5000 28 00 6400 c800 0a 1e bc02");
    // The test time is a single byte. Cut to its low 8 bits, 300 would become 44 s; held at the
    // end of the range it is ff, 255 s.
    QTest::newRow("test time above 8 bits, text: held at 255")
        << cont << "CurrentContPowerTest/TestTime" << QVariant("300")
        << hex("11 ee 00 7800 5000 ff 00 6400 c800 0a 1e 6400");
    QTest::newRow("test time above 8 bits, number: held at 255")
        << cont << "CurrentContPowerTest/TestTime" << QVariant(300)
        << hex("11 ee 00 7800 5000 ff 00 6400 c800 0a 1e 6400");
    // A plain conversion of -4 to an unsigned byte would give 252 s.
    QTest::newRow("negative on time: held at 0") << cont << "CurrentContPowerTest/OnTime" << QVariant("-4")
                                                 << hex("11 ee 00 7800 5000 28 00 6400 c800 00 1e 6400");
    // Cut to 16 bits, 70000 would become 4464, a far lower limit than the one set.
    QTest::newRow("upper limit above 16 bits: held at 65535")
        << cont << "CurrentContPowerTest/UpperLimit" << QVariant(70000)
        << hex("11 ee 00 ffff 5000 28 00 6400 c800 0a 1e 6400");
    // 120.6 gives 121, 0x79. The text has to be read as a floating-point number first:
    // QString::toInt() fails on a text with a fraction, and dropping the fraction would give 120.
    QTest::newRow("a fraction rounds as within the run") << cont << "CurrentContPowerTest/Power" << QVariant("120.6")
                                                         << hex("11 ee 00 7800 5000 28 00 6400 c800 0a 1e 7900");
    // A failed conversion yields 0 in Qt, so it has to be told apart from a real 0. Here the power
    // stays at its default of 100, 6400.
    QTest::newRow("no number: the field stays")
        << cont << "CurrentContPowerTest/Power" << QVariant("abc") << contDefault;
    QTest::newRow("code 3, text: monopolar coag") << cont << "CurrentContPowerTest/TestCode" << QVariant("3")
                                                  << hex("11 ee 01 7800 5000 28 00 6400 c800 0a 1e 6400");
    QTest::newRow("code 5: bipolar coag")
        << ext << "CurrentExtPowerTest/TestCode" << QVariant(5) << hex("11 f0 01 7800 5000 28 01 f4c1 c800 0a 1e 6400");
    QTest::newRow("HF code, text") << hf << "CurrentHFTest/TestCode" << QVariant("12")
                                   << hex("0f e1 02 02 0a 6400 0500 c800 c800 c800");
    QTest::newRow("HF code of no HF leakage test: the stored code stays")
        << hf << "CurrentHFTest/TestCode" << QVariant(40) << hfDefault;
}

void tst_ScreenTestSequencesEditSteps::readBackGivesTheSameStepFromNumbersAndTexts()
{
    QFETCH(quint8, id);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, step);
    QSettings settings;
    // Only this key is written, so the read-back also has to leave a field alone when its key is
    // missing.
    settings.setValue(key, value);
    std::unique_ptr<Zk::VqrTestSequenceElement> element(Zk::VqrTestSequenceFactory::createElement(id));
    QVERIFY(element);
    // The result must be true in each row, including those where the value is refused and the
    // field stays.
    QVERIFY(SequenceElementReadBack::readSettings(settings, element.get()));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes the high byte first unless told otherwise, so the order is set before
    // serialize(). Without it 120 would come out as 0078 in place of 7800.
    out.setByteOrder(QDataStream::LittleEndian);
    element->serialize(out, true);
    QCOMPARE(bytes, step);
}

QTEST_MAIN(tst_ScreenTestSequencesEditSteps)
#include "tst_screentestsequenceseditsteps.moc"
