// The viewer of the test sequence stored with a result, over result files
// written by the registry's result store: VIEW on every kind of step writes
// that step's keys (never the "REM" group), shows its read-only screen set up
// for it and keeps the highlight; the other keys do nothing; sequences that
// give nothing to show; the asset details' F3 opening it on the result shown;
// its texts in every language.
#include "tst_screentestsequences_support.h"

#include "ResultFiles.h"
#include "ScreenPowerTestSettingsPage1Private.h"
#include "ScreenViewDataAssetDetails.h"
#include "ScreenViewDataHFLeakageTestSettingsPage1.h"
#include "ScreenViewDataPowerTestSettingsPage1.h"
#include "ScreenViewDataRemTestSettings.h"
#include "ScreenViewDataTestSequences.h"
#include "ScreenViewDataUserTestSettings.h"
#include "SharedDefaults.h"
#include "SpinBox.h"
#include "TextFitCheck.h"

#include <QFile>
#include <QTranslator>

using namespace SequenceTest;

namespace {

// The steps of the stored sequence; an ECG simulator step of another
// instrument (no row) stands between the REM and the graph steps, so rows 3
// to 5 name steps 4 to 6.
// On 3 s, off 9 s, test time 20 s, 150 W, stored code 3 (code 10), start
// delay 300 ms, load 400 ohms, limit 250 mA.
const QByteArray hfStep = hex("0f e1 03 09 14 9600 0300 2c01 9001 fa00");
// Continuous current, monopolar cut, upper 3000 mA, lower 1000 mA, 30 s,
// start load 200 ohms, start delay 250 ms, 11 s on and 10 s off (high duty
// cycle), 80 W.
const QByteArray currentStep = hex("11 f1 00 b80b e803 1e 00 c800 fa00 0b 0a 5000");
// Up limit 400 ohms, down limit 100 ohms.
const QByteArray remStep = hex("07 e0 ab 9001 6400");
const QByteArray ecgStep = hex("08 b6 01 3c00 01 0100");
// External-load power, both flag bytes 0, upper 120 W, lower 80 W, 40 s,
// start load 0.5 ohm, start delay 200 ms, 10 s on, 30 s off, 100 W.
const QByteArray externalStep = hex("11 e4 00 7800 5000 28 00 f4c1 c800 0a 1e 6400");
// "Lamp", unit "V".
const QByteArray userStep = hex("09 fd 4c616d7000 5600");
// A visual test of another instrument: a row, but nothing to show it with.
const QByteArray visualStep = hex("02 01");

QByteArray storedSteps()
{
    return hfStep + currentStep + remStep + ecgStep + graphDefault(0xef) + externalStep + userStep;
}

const QStringList storedRows { "1: HF Leakage Test  - 1121",  "2: Continuous Current Test  - 0210",  "3: REM Test ",
                               "5: Graph Power Test  - 0210", "6: External Load Power Test  - 0212", "7: User Test " };

// Every setting with its value as a fresh settings object hands it back.
QVariantMap allSettings()
{
    QSettings settings;
    QVariantMap values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The "REM" section of the settings file as stored, header included.
QByteArray remSection()
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("(settings file not readable)");
    const QByteArray text = file.readAll();
    const int start = text.indexOf("[REM]\n");
    if (start < 0)
        return QByteArrayLiteral("(no REM section)");
    const int end = text.indexOf("\n[", start);
    return text.mid(start, end < 0 ? -1 : end + 1 - start);
}

template<class T>
T *top()
{
    return dynamic_cast<T *>(ScreenDriver::topScreen());
}

ScreenPowerTestSettingsPage1Private *powerForm()
{
    auto *page = top<ScreenPowerTestSettingsPage1>();
    return page ? page->findChild<ScreenPowerTestSettingsPage1Private *>() : nullptr;
}

// What VIEW opens.
enum Shown { HfPage, PowerPage, RemView, UserView };

} // namespace

class tst_ScreenViewDataTestSequences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void viewShowsEachStepReadOnlyAndKeepsTheHighlight_data();
    void viewShowsEachStepReadOnlyAndKeepsTheHighlight();
    void keysOtherThanViewAndBackDoNothing_data();
    void keysOtherThanViewAndBackDoNothing();
    void viewOfNothingToShowOpensAndWritesNothing_data();
    void viewOfNothingToShowOpensAndWritesNothing();
    void assetDetailsOpenTheSequenceOfTheResultShown();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();

private:
    // Saves a result run with a sequence of these steps: the sequence store's
    // current sequence goes into the record, as at the end of a run. The
    // sequence file then holds a single REM step and is the current sequence
    // again, so that only the record holds the steps.
    QString saveResult(const QString &assetId, const QByteArray &sequence, const QByteArray &steps);
    // The viewer as the asset details open it, on that result.
    std::unique_ptr<ScreenViewDataTestSequences> openViewer(const QString &fileName);

    ScreenRig m_rig;
    QByteArray m_remSection;
};

void tst_ScreenViewDataTestSequences::initTestCase()
{
    m_rig.start();
}

void tst_ScreenViewDataTestSequences::init()
{
    m_rig.prepare();
    emptySequenceDirectory();
    ResultFiles::clear();
    {
        // The operator's REM limits and keys of the groups that no step of
        // their kind writes: all of them stay as they are.
        QSettings settings;
        settings.setValue(QStringLiteral("REM/UpperLimit"), QStringLiteral("0321"));
        settings.setValue(QStringLiteral("REM/LowerLimit"), 17);
        settings.setValue(QStringLiteral("CurrentContPowerTest/EndLoad"), 77);
        settings.setValue(QStringLiteral("CurrentGraphPowerTest/TestTime"), 99);
        settings.setValue(QStringLiteral("CurrentGraphPowerTest/UpperLimit"), 98);
    }
    m_remSection = remSection();
    QCOMPARE(m_remSection, QByteArray("[REM]\nLowerLimit=17\nUpperLimit=0321\n"));
    Canvas::instance()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Canvas::instance()));
}

void tst_ScreenViewDataTestSequences::cleanup()
{
    QCOMPARE(remSection(), m_remSection);
    m_rig.finish();
}

QString tst_ScreenViewDataTestSequences::saveResult(const QString &assetId, const QByteArray &sequence,
                                                    const QByteArray &steps)
{
    const QString name = QString::fromLatin1(sequence);
    m_rig.fs->writeFile(sequencePath(name), sequenceFile(sequence, 1, steps));
    if (!store()->openTestSequence(name))
        return QStringLiteral("(sequence not read)");
    const QString fileName = ResultFiles(m_rig.backend->testResultManager())
                                 .save(assetId, QDateTime(QDate(2024, 5, 6), QTime(9, 30, 0)), 1,
                                       { ResultFiles::element(VqrIdRemTest, 1) }, name);
    m_rig.fs->writeFile(sequencePath(name), sequenceFile(sequence, 1, remStep));
    if (!store()->openTestSequence(name))
        return QStringLiteral("(sequence not read again)");
    return fileName;
}

std::unique_ptr<ScreenViewDataTestSequences> tst_ScreenViewDataTestSequences::openViewer(const QString &fileName)
{
    if (!m_rig.backend->testResultManager()->openApplianceResult(fileName))
        return nullptr;
    auto viewer = std::make_unique<ScreenViewDataTestSequences>(Canvas::instance());
    viewer->setTestSequenceName(m_rig.backend->testResultManager()->getCurrentApplianceResultSequenceName());
    viewer->getTestListFromAssetData();
    return viewer;
}

void tst_ScreenViewDataTestSequences::viewShowsEachStepReadOnlyAndKeepsTheHighlight_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QVariantMap>("keys");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("unit");

    QTest::newRow("HF leakage") << 0 << int(HfPage) << QString(QLatin1String(Group_CurrentHFTest))
                                << QVariantMap { { "TestTime", 20 },    { "OnTime", 3 },     { "OffTime", 9 },
                                                 { "StartDelay", 300 }, { "Power", 150 },    { "TestCode", 10 },
                                                 { "TestLoad", 400 },   { "TestLimit", 250 } }
                                << -1 << -1;
    QTest::newRow("continuous current") << 1 << int(PowerPage) << QString(QLatin1String(Group_CurrentContPowerTest))
                                        << QVariantMap { { "TestCode", 2 },      { "StartLoad", 200 },
                                                         { "StartDelay", 250 },  { "TestTime", 30 },
                                                         { "OnTime", 11 },       { "OffTime", 10 },
                                                         { "Power", 80 },        { "LowerLimit", 1000 },
                                                         { "UpperLimit", 3000 }, { "HighDutyCycle", true } }
                                        << int(MeasurementBoardController::ContinuousPowerTest)
                                        << int(TestSequenceManager::LIMITS_MILLIAMPS);
    QTest::newRow("REM: the limits go to the view only") << 2 << int(RemView) << QString() << QVariantMap() << -1 << -1;
    QTest::newRow("graph power, after a step without a row")
        << 3 << int(PowerPage) << QString(QLatin1String(Group_CurrentGraphPowerTest))
        << QVariantMap { { "TestCode", 2 }, { "StartLoad", 100 }, { "StartDelay", 200 }, { "OnTime", 2 },
                         { "OffTime", 2 },  { "Power", 300 },     { "EndLoad", 1000 },   { "TestPoints", 10 } }
        << int(MeasurementBoardController::GraphPowerTest) << int(TestSequenceManager::LIMITS_WATTS);
    QTest::newRow("external load, flags 0: monopolar cut")
        << 4 << int(PowerPage) << QString(QLatin1String(Group_CurrentExtPowerTest))
        << QVariantMap { { "TestCode", 6 },  { "StartLoad", 0.5f }, { "StartDelay", 200 },
                         { "TestTime", 40 }, { "OnTime", 10 },      { "OffTime", 30 },
                         { "Power", 100 },   { "LowerLimit", 80 },  { "UpperLimit", 120 } }
        << int(MeasurementBoardController::ExternalLoadPowerTest) << int(TestSequenceManager::LIMITS_WATTS);
    QTest::newRow("user test") << 5 << int(UserView) << QString() << QVariantMap() << -1 << -1;
}

void tst_ScreenViewDataTestSequences::viewShowsEachStepReadOnlyAndKeepsTheHighlight()
{
    QFETCH(int, row);
    QFETCH(int, shown);
    QFETCH(QString, group);
    QFETCH(QVariantMap, keys);
    QFETCH(int, section);
    QFETCH(int, unit);
    const QString fileName = saveResult(QStringLiteral("ESU-7"), "STORED", storedSteps());
    // Another result saved after it was current until the viewer's host
    // opened this one again.
    saveResult(QStringLiteral("ESU-8"), "OTHER", remStep);
    auto viewer = openViewer(fileName);
    QVERIFY(viewer);

    QVariantMap expected = allSettings();
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        expected.insert(group + QLatin1Char('/') + it.key(), it.value());

    ScreenDriver driver;
    driver.check([&] { viewer->setCurrentIndex(row); }).softKey(ScreenBase::F2);
    switch (Shown(shown)) {
    case HfPage:
        driver.waitForTop<ScreenViewDataHFLeakageTestSettingsPage1>().check([] {
            auto *power = ScreenDriver::topScreen()->findChild<SpinBox *>(QStringLiteral("powerSpin"));
            QVERIFY(power->isVisible());
            QCOMPARE(power->value(), 150);
        });
        break;
    case PowerPage:
        driver.waitForTop<ScreenViewDataPowerTestSettingsPage1>().check([&] {
            auto *page = top<ScreenViewDataPowerTestSettingsPage1>();
            QCOMPARE(page->testSection(), section);
            QCOMPARE(page->testLimitsUnit(), unit);
            // Nothing starts from here.
            QCOMPARE(page->softKey(ScreenBase::F4)->text(), QString());
            const auto *form = powerForm();
            QVERIFY(form->ui.powerSpin->isVisible());
            QCOMPARE(form->ui.powerSpin->value(), keys.value("Power").toDouble());
            QVERIFY(form->ui.monoPolarButton->isChecked());
            QVERIFY(form->ui.cutButton->isChecked());
            if (section == MeasurementBoardController::GraphPowerTest) {
                QVERIFY(!form->ui.upperLimitSpin->isVisible());
                // The step's limit tables are the current reference graphs.
                TestSequenceManager::RefGraph upper;
                TestSequenceManager::RefGraph lower;
                store()->getCurrentRefGraphs(upper, lower);
                QCOMPARE(upper.loads.size(), defaultLoads.size());
                QCOMPARE(upper.limits.value(2), double(defaultUpper.at(2)));
                QCOMPARE(lower.limits.value(10), double(defaultLower.at(10)));
            } else {
                QVERIFY(form->ui.upperLimitSpin->isVisible());
                QCOMPARE(form->ui.upperLimitSpin->value(), keys.value("UpperLimit").toDouble());
            }
        });
        break;
    case RemView:
        driver.waitForTop<ScreenViewDataRemTestSettings>().check([] {
            auto *rem = top<ScreenViewDataRemTestSettings>();
            QCOMPARE(rem->getUpLimit(), 400);
            QCOMPARE(rem->getDownLimit(), 100);
        });
        break;
    case UserView:
        driver.waitForTop<ScreenViewDataUserTestSettings>().check([] {
            auto *user = top<ScreenViewDataUserTestSettings>();
            QCOMPARE(user->getTestName(), QStringLiteral("Lamp"));
            QCOMPARE(user->getTestUnit(), QStringLiteral("V"));
            auto *result = user->findChild<QWidget *>(QStringLiteral("resultBox"));
            QVERIFY(result && !result->isVisible());
        });
        break;
    }
    driver.softKey(ScreenBase::F1).waitForTop(viewer.get()).check([&] {
        QCOMPARE(viewer->currentIndex(), row);
        QCOMPARE(rowsOf(viewer.get()), storedRows);
        // Exactly the step's keys, with their value types; the "REM" group
        // and the keys the family does not write as they were.
        const QVariantMap after = allSettings();
        QCOMPARE(after, expected);
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            QCOMPARE(after.value(it.key()).userType(), it.value().userType());
        QCOMPARE(remSection(), m_remSection);
        // The viewed result is still the store's current one, its sequence
        // the sequence store's.
        QCOMPARE(m_rig.backend->testResultManager()->getCurrentAssetId(), QStringLiteral("ESU-7"));
        QCOMPARE(store()->sequenceName(), QStringLiteral("STORED"));
        QCOMPARE(currentSteps(), storedSteps());
    });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(*viewer), 0);
}

void tst_ScreenViewDataTestSequences::keysOtherThanViewAndBackDoNothing_data()
{
    QTest::addColumn<ScreenBase::SoftKey>("key");
    QTest::addColumn<ScreenBase::SoftKey>("leave");
    QTest::newRow("F3, then F1") << ScreenBase::F3 << ScreenBase::F1;
    QTest::newRow("F4, then the red key") << ScreenBase::F4 << ScreenBase::F7;
    QTest::newRow("green key, then F1") << ScreenBase::F6 << ScreenBase::F1;
    QTest::newRow("push, then the red key") << ScreenBase::RotKey << ScreenBase::F7;
}

void tst_ScreenViewDataTestSequences::keysOtherThanViewAndBackDoNothing()
{
    QFETCH(ScreenBase::SoftKey, key);
    QFETCH(ScreenBase::SoftKey, leave);
    auto viewer = openViewer(saveResult(QStringLiteral("ESU-7"), "STORED", storedSteps()));
    QVERIFY(viewer);
    const QVariantMap before = allSettings();

    ScreenDriver driver;
    // On the editor these keys would edit the HF leakage step.
    driver.check([&] { viewer->setCurrentIndex(0); })
        .softKey(key)
        .check([&] {
            QCOMPARE(ScreenDriver::topScreen(), viewer.get());
            QCOMPARE(viewer->currentIndex(), 0);
            QCOMPARE(rowsOf(viewer.get()), storedRows);
            QCOMPARE(allSettings(), before);
            QCOMPARE(currentSteps(), storedSteps());
        })
        .softKey(leave);
    QCOMPARE(driver.exec(*viewer), 0);
}

void tst_ScreenViewDataTestSequences::viewOfNothingToShowOpensAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("highlight");
    QTest::addColumn<QString>("warning");
    QTest::newRow("stored sequence without steps") << QByteArray() << QStringList() << -1 << QString();
    QTest::newRow("step of another instrument")
        << ecgStep + visualStep + remStep << QStringList { "2: Visual Test ", "3: REM Test " } << 0 << QString();
    QTest::newRow("no row highlighted") << storedSteps() << storedRows << -1 << QString();
    // Stored code 0 names no HF leakage test (a damaged or foreign file); the
    // row shows the power code 7 that it adds up to.
    QTest::newRow("HF leakage step without a test code")
        << hex("0f e1 03 09 14 9600 0000 2c01 9001 fa00") << QStringList { "1: HF Leakage Test  - 0222" } << 0
        << QStringLiteral("ScreenViewDataTestSequences: the step cannot be shown, id 225");
}

void tst_ScreenViewDataTestSequences::viewOfNothingToShowOpensAndWritesNothing()
{
    QFETCH(QByteArray, steps);
    QFETCH(QStringList, rows);
    QFETCH(int, highlight);
    QFETCH(QString, warning);
    auto viewer = openViewer(saveResult(QStringLiteral("ESU-7"), "STORED", steps));
    QVERIFY(viewer);
    QCOMPARE(rowsOf(viewer.get()), rows);
    const QVariantMap before = allSettings();

    ScreenDriver driver;
    driver
        .check([&] {
            viewer->setCurrentIndex(highlight);
            QCOMPARE(viewer->currentIndex(), highlight);
            if (!warning.isEmpty())
                QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        })
        .softKey(ScreenBase::F2)
        .check([&] {
            QCOMPARE(ScreenDriver::topScreen(), viewer.get());
            QCOMPARE(viewer->currentIndex(), highlight);
            QCOMPARE(rowsOf(viewer.get()), rows);
            QCOMPARE(allSettings(), before);
            QCOMPARE(currentSteps(), steps);
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(*viewer), 0);
}

void tst_ScreenViewDataTestSequences::assetDetailsOpenTheSequenceOfTheResultShown()
{
    const QString stored = saveResult(QStringLiteral("ESU-7"), "STORED", storedSteps());
    const QString other = saveResult(QStringLiteral("ESU-8"), "OTHER", remStep + hfStep);
    TestResultManager *results = m_rig.backend->testResultManager();
    QVERIFY(results->openApplianceResult(stored));

    ScreenViewDataAssetDetails details(Canvas::instance());
    details.setAssetId(results->getCurrentAssetId());
    details.setDateTime(results->getCurrentAssetDateTime());
    details.setTestSequence(results->getCurrentApplianceResultSequenceName());
    details.setFilename(stored);
    // Something read another result while the details were up.
    QVERIFY(results->openApplianceResult(other));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F3)
        .waitForTop<ScreenViewDataTestSequences>()
        .check([] {
            auto *viewer = top<ScreenViewDataTestSequences>();
            QCOMPARE(viewer->titleLabel()->text(), QStringLiteral("Edit Test Sequence"));
            QVERIFY(labelTexts(viewer).contains(QStringLiteral("Sequence Name:   STORED")));
            QCOMPARE(rowsOf(viewer), storedRows);
            QCOMPARE(viewer->currentIndex(), 0);
            QCOMPARE(keyLabels(viewer), QStringList({ "<icon>", "VIEW", "", "" }));
            QCOMPARE(currentSteps(), storedSteps());
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&details)
        .check([&] {
            QCOMPARE(results->getCurrentAssetId(), QStringLiteral("ESU-7"));
            // Until something else opens a sequence.
            QCOMPARE(store()->sequenceName(), QStringLiteral("STORED"));
            // The file is gone: the sequence of whatever result the store
            // holds is never shown in its place.
            QVERIFY(QFile::remove(ResultFiles::directory() + QLatin1Char('/') + stored));
            QVERIFY(results->openApplianceResult(other));
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("ScreenViewDataAssetDetails: cannot read the result \"%1\"").arg(stored)));
        })
        .softKey(ScreenBase::F3)
        .check([&] {
            QCOMPARE(ScreenDriver::topScreen(), &details);
            QCOMPARE(results->getCurrentAssetId(), QStringLiteral("ESU-8"));
            QCOMPARE(store()->sequenceName(), QStringLiteral("STORED"));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(details), 0);
}

void tst_ScreenViewDataTestSequences::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("view");
    const QStringList views { "VIEW", "VIEW", "VEDI", "POKAŻ", "ANZEIGEN", "VOIR" };
    const QStringList languages { "en", "en_us", "it", "pl", "de", "fr" };
    QCOMPARE(TextFit::languages().size(), languages.size());
    for (int i = 0; i < languages.size(); ++i) {
        QVERIFY(TextFit::languages().contains(languages.at(i)));
        QTest::newRow(qPrintable(languages.at(i))) << languages.at(i) << views.at(i);
    }
}

void tst_ScreenViewDataTestSequences::textsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, view);
    auto viewer = openViewer(saveResult(QStringLiteral("ESU-7"), "STORED", storedSteps()));
    QVERIFY(viewer);
    m_rig.stage.canvas->addScreen(viewer.get());
    // Built in English, then the language changes under it: the editor's
    // keys must not come back.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    QTRY_COMPARE(viewer->softKey(ScreenBase::F2)->text(), view);
    QCOMPARE(keyLabels(viewer.get()), QStringList({ "<icon>", view, "", "" }));
    const QList<TextFit::Misfit> misfits = TextFit::misfits(viewer.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
    m_rig.stage.canvas->removeScreen(viewer.get());
}

QTEST_MAIN(tst_ScreenViewDataTestSequences)
#include "tst_screenviewdatatestsequences.moc"
