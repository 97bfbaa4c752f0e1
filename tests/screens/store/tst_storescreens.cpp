/*
 * Drives the memory usage and factory restore screens with scripted keys on the canvas, against a
 * simulated root whose data folders, settings and command log the checks then read. The root, the
 * backend and the stage are made once and shared, so each test starts by emptying the data
 * folders, the command log and the usage query. A test that runs a screen first queues keys, waits
 * and checks on a ScreenDriver and then starts it with exec() or run(), because the later screens
 * exist only while the first one runs. The restore path is F4 on the usage screen, F4 on the
 * restore screen and F4 on the confirmation, which leads to a notice that no key ends and that the
 * test has to delete.
 */
#include "Backend.h"
#include "Canvas.h"
#include "CheckBox.h"
#include "FileUtils.h"
#include "Platform.h"
#include "ScopedSeam.h"
#include "ScreenInfo.h"
#include "ScreenMemoryUsage.h"
#include "ScreenRestoreFactorySettings.h"
#include "ScreenTestSupport.h"
#include "Settings.h"
#include "SettingsIniFormat.h"
#include "TestRoot.h"
#include "TextFitCheck.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

using namespace ScreenTest;

namespace {

// The texts of every label of a screen, in one string to search.
QString labelTexts(const QWidget *screen)
{
    QStringList texts;
    for (const QLabel *label : screen->findChildren<QLabel *>())
        texts << label->text();
    // The separator keeps the end of one label and the start of the next from joining into a
    // phrase that no label shows.
    return texts.join(QLatin1Char('|'));
}

// A missing label gives a marker instead of an empty text, so a failed comparison shows which name
// was not found: "<no numAssetsLabel>", for example.
QString labelText(const QWidget *screen, const char *name)
{
    const QLabel *label = screen->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Fixed partition figures, in percent of 1000 bytes.
void setUsage(double percent)
{
    // The query is kept and called after this function has returned, so percent is captured by
    // value.
    ScreenMemoryUsage::setUsageQuery([percent](const QString &, double &total, double &free) {
        total = 1000.0;
        // For 42.76 this leaves 1000 - 427.6 = 572.4 bytes free, so 427.6 of 1000 are used.
        free = 1000.0 - percent * 10.0;
        return true;
    });
}

// The order counts: restoreEmptiesExactlyTheTickedParts() pairs entry i with ticked value i + 1,
// value 0 being the settings.
const char *const dataDirs[] = { "/mnt/data/testSequences", "/mnt/data/refGraphs", "/mnt/data/testResults" };

} // namespace

// The memory usage screen with its warning, and the factory restore screen it
// leads to, on a simulated data partition.
class tst_StoreScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and, where there is a data
    // table, around each of its rows.
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so the two names must change together.
    void usageIsTheUsedShareOfThePartition_data();
    void usageIsTheUsedShareOfThePartition();
    void usageOfTheRealPartitionUnderTheRoot();
    void warningNamesTheLevelAndEndsOnlyWithF1();
    void screenCountsStoredDataAndShowsUsageWithOneDecimal();
    void screenIgnoresOtherKeysAndF1GoesBack();

    void restoreEmptiesExactlyTheTickedParts_data();
    void restoreEmptiesExactlyTheTickedParts();
    void noAtTheConfirmationChangesNothingAndEndsBothScreens();
    void failedDeletionAndSyncAreNamedOnTheNotice();
    void settingsClearIsJudgedByItsOwnSave_data();
    void settingsClearIsJudgedByItsOwnSave();
    void restoreScreenFitsAndKeepsItsKeysInEveryLanguage();

private:
    void fillPartition();
    int fileCount(const char *dir) const;

    // Members are destroyed in reverse order, so the root outlives the stage and the temporary
    // folder.
    std::unique_ptr<TestRoot> m_root;
    Stage m_stage;
    QString m_outside;
    // QTemporaryDir deletes its folder when destroyed, so the next fillPartition() discards the
    // previous one.
    std::unique_ptr<QTemporaryDir> m_outsideDir;
};

// The root and its peers come first, then the backend, then the canvas. If a check fails here, Qt
// Test runs none of the tests.
void tst_StoreScreens::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->startPeers());
    QVERIFY(Backend::instance());
    QVERIFY(m_stage.open());
}

void tst_StoreScreens::init()
{
    // An empty query makes the measurement use the real file system again, which
    // usageOfTheRealPartitionUnderTheRoot() depends on.
    ScreenMemoryUsage::setUsageQuery({});
    // Tests count the sync calls or expect an empty log, so commands of earlier tests must not
    // show up in it.
    m_root->root()->clearCommandLog();
    // A notice destroyed by the previous test may have taken the activation with it.
    Canvas::instance()->activateWindow();
    // The window system grants activation some time after the request, so wait for it before any
    // key is sent.
    QVERIFY(QTest::qWaitForWindowActive(Canvas::instance()));
    // FileUtils takes the program's own path, while QDir, QFile::link() and QStorageInfo need
    // root()->path() to reach the same place.
    for (const char *dir : dataDirs)
        QVERIFY(FileUtils::removeDirContents(QString::fromLatin1(dir)));
}

void tst_StoreScreens::cleanup()
{
    ScreenMemoryUsage::setUsageQuery({});
    // Reset here and not at the end of the test that changes it, because a failed check leaves the
    // test function early.
    m_root->root()->setCommandStatus(QStringLiteral("sync"), 0);
}

void tst_StoreScreens::cleanupTestCase()
{
    m_stage.close();
}

// Gives each data folder five direct entries: two plain files, a hidden file, a folder with a
// nested file, and a link to a folder outside the root. fileCount() sees all five, the usage
// screen counts only two.
void tst_StoreScreens::fillPartition()
{
    m_outsideDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_outsideDir->isValid());
    m_outside = m_outsideDir->path();
    // This file shows whether a deletion followed a link: it would vanish along with the linked
    // folder's contents.
    QFile keep(m_outside + QStringLiteral("/keep"));
    QVERIFY2(keep.open(QIODevice::WriteOnly), qPrintable(keep.errorString()));
    keep.write("outside");
    keep.close();

    SimulatedRoot *root = m_root->root();
    for (const char *dir : dataDirs) {
        const QString d = QString::fromLatin1(dir);
        QVERIFY(root->writeFile(d + QStringLiteral("/first"), "1"));
        QVERIFY(root->writeFile(d + QStringLiteral("/second.csv"), "2"));
        QVERIFY(root->writeFile(d + QStringLiteral("/.hidden"), "3"));
        QVERIFY(root->writeFile(d + QStringLiteral("/nested/deeper/file"), "4"));
        // QFile::link() fails if the name is already taken, so this also relies on init() having
        // removed the links of the previous test.
        QVERIFY(QFile::link(m_outside, root->path(d + QStringLiteral("/link"))));
    }
}

// Counts direct entries only, so the nested folder is one entry however deep it goes. A folder
// that does not exist also gives 0, which is why the restore test checks separately that the
// folder is still there.
int tst_StoreScreens::fileCount(const char *dir) const
{
    return QDir(m_root->root()->path(QString::fromLatin1(dir)))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

void tst_StoreScreens::usageIsTheUsedShareOfThePartition_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("free");
    QTest::addColumn<double>("usage");
    QTest::addColumn<bool>("warns");

    // The usage is (total - free) / total: (10000 - 5724) / 10000 is 42.76 %.
    QTest::newRow("42.76 %") << true << 10000.0 << 5724.0 << 42.76 << false;
    // 950 of 1000 bytes lie exactly on the level, and only a value above it warns.
    QTest::newRow("95.0 % is not above the level") << true << 1000.0 << 50.0 << 95.0 << false;
    QTest::newRow("95.1 % is") << true << 1000.0 << 49.0 << 95.1 << true;
    QTest::newRow("full") << true << 4096.0 << 0.0 << 100.0 << true;
    // Failed queries and a total of zero both have to read as 0 %, without a division by zero and
    // without a warning.
    QTest::newRow("query fails") << false << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("file system of no size") << true << 0.0 << 0.0 << 0.0 << false;
}

void tst_StoreScreens::usageIsTheUsedShareOfThePartition()
{
    QFETCH(bool, known);
    QFETCH(double, total);
    QFETCH(double, free);
    QFETCH(double, usage);
    QFETCH(bool, warns);

    QString askedFor;
    // The query refers to locals of this function, so it must not outlive the test; cleanup()
    // takes it away.
    ScreenMemoryUsage::setUsageQuery([&](const QString &path, double &t, double &f) {
        askedFor = path;
        // On failure the figures stay unwritten, so the 0 % has to come from the returned false
        // alone.
        if (known) {
            t = total;
            f = free;
        }
        return known;
    });
    const double measured = ScreenMemoryUsage::checkMemoryUsage();
    QCOMPARE(askedFor, QStringLiteral("/mnt/data"));
    // The tolerance is absolute because QCOMPARE on doubles compares relative to their size, which
    // suits the rows expecting 0 badly.
    QVERIFY2(qAbs(measured - usage) < 1e-9, qPrintable(QString::number(measured, 'g', 17)));
    QCOMPARE(measured > ScreenMemoryUsage::memoryWarningLevelPercent, warns);
}

void tst_StoreScreens::usageOfTheRealPartitionUnderTheRoot()
{
    // The file system's own figures, and a data path that does not exist.
    const QStorageInfo storage(m_root->root()->path(QStringLiteral("/mnt/data")));
    QVERIFY(storage.isValid() && storage.bytesTotal() > 0);
    // bytesAvailable() leaves out blocks reserved for the superuser, so they count as used here.
    const double expected = 100.0 * double(storage.bytesTotal() - storage.bytesAvailable()) / storage.bytesTotal();
    const double measured = ScreenMemoryUsage::checkMemoryUsage();
    // Other programs may write to the disk between the two readings, so agreement within two
    // percentage points is enough.
    QVERIFY2(measured > 0.0 && measured <= 100.0 && qAbs(measured - expected) < 2.0,
             qPrintable(QStringLiteral("%1 against %2").arg(measured).arg(expected)));

    const QString saved = ScreenMemoryUsage::dataDirPath;
    ScreenMemoryUsage::dataDirPath = QStringLiteral("/mnt/no-such-partition");
    const double missing = ScreenMemoryUsage::checkMemoryUsage();
    // The path is shared by the whole program, so it is put back before the check, which would
    // leave the function on failure.
    ScreenMemoryUsage::dataDirPath = saved;
    QCOMPARE(missing, 0.0);
}

void tst_StoreScreens::warningNamesTheLevelAndEndsOnlyWithF1()
{
    // The steps are queued first because showMemoryWarning() returns only once the notice has
    // ended; run() plays them meanwhile.
    ScreenDriver driver;
    driver.waitForTop<ScreenInfo>()
        .check([] {
            ScreenBase *info = ScreenDriver::topScreen();
            QCOMPARE(info->titleLabel()->text(), QStringLiteral("Memory Usage Warning"));
            QVERIFY2(labelTexts(info).contains(
                         QStringLiteral("Warning - Memory Usage greater than 95%, data may not be saved correctly")),
                     qPrintable(labelTexts(info)));
        })
        .softKey(ScreenBase::F4)
        .green()
        .red()
        .check([] { QVERIFY(topScreen<ScreenInfo>()); })
        .softKey(ScreenBase::F1);
    driver.run([] { ScreenMemoryUsage::showMemoryWarning(ScreenMemoryUsage::memoryWarningLevelPercent); });
    // Once the call has returned, no notice may be left on top to catch the keys of the next test.
    QVERIFY(!topScreen<ScreenInfo>());
}

void tst_StoreScreens::screenCountsStoredDataAndShowsUsageWithOneDecimal()
{
    // The labels are read without running the screen, so the constructor alone has to fill them
    // in. The usage is not checked here, as it comes from the real disk.
    ScreenMemoryUsage empty(Canvas::instance());
    QCOMPARE(labelText(&empty, "numAssetsLabel"), QStringLiteral("0"));
    QCOMPARE(labelText(&empty, "numSequencesLabel"), QStringLiteral("0"));
    QCOMPARE(labelText(&empty, "numGraphsLabel"), QStringLiteral("0"));

    // Hidden files (a save's temp file) and directories are not stored data.
    fillPartition();
    setUsage(42.76);
    ScreenMemoryUsage screen(Canvas::instance());
    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("Memory Usage"));
    // Of the five entries only "first" and "second.csv" count; the link is left out too, since it
    // leads to a directory.
    QCOMPARE(labelText(&screen, "numAssetsLabel"), QStringLiteral("2"));
    QCOMPARE(labelText(&screen, "numSequencesLabel"), QStringLiteral("2"));
    QCOMPARE(labelText(&screen, "numGraphsLabel"), QStringLiteral("2"));
    // 42.76 is rounded to one decimal, not cut off to 42.7.
    QCOMPARE(labelText(&screen, "totalMemoryLabel"), QStringLiteral("42.8 %"));
}

// F4 is missing from the keys tried because it opens the restore screen.
void tst_StoreScreens::screenIgnoresOtherKeysAndF1GoesBack()
{
    ScreenMemoryUsage screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&screen)
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F3)
        .green()
        .red()
        .push()
        .check([&] { QCOMPARE(ScreenDriver::topScreen(), &screen); })
        .softKey(ScreenBase::F1);
    // F1 on this screen gives 1; coming back from the restore screen ends it with 2 instead.
    QCOMPARE(driver.exec(screen), 1);
}

void tst_StoreScreens::restoreEmptiesExactlyTheTickedParts_data()
{
    QTest::addColumn<QList<bool>>("ticked"); // settings, sequences, graphs, results

    // With nothing ticked the confirmation, the one sync and the notice still follow, and all data
    // must stay.
    QTest::newRow("nothing") << QList<bool> { false, false, false, false };
    QTest::newRow("settings") << QList<bool> { true, false, false, false };
    QTest::newRow("sequences") << QList<bool> { false, true, false, false };
    QTest::newRow("graphs") << QList<bool> { false, false, true, false };
    QTest::newRow("results") << QList<bool> { false, false, false, true };
    QTest::newRow("all") << QList<bool> { true, true, true, true };
}

// Ticks the boxes of the row, confirms, and compares settings and folders while the power-off
// notice is up. Ticked parts must be empty and the others must keep their full contents.
void tst_StoreScreens::restoreEmptiesExactlyTheTickedParts()
{
    QFETCH(QList<bool>, ticked);
    fillPartition();
    QSettings().setValue(QStringLiteral("CurrentHFTest/TestTime"), 7);
    // Writes the value to the file now, so that the clear has something stored to remove.
    QSettings().sync();

    // Reached the operator's way: F4 on the memory usage screen.
    ScreenMemoryUsage memory(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenRestoreFactorySettings>()
        .check([] {
            ScreenBase *restore = ScreenDriver::topScreen();
            QCOMPARE(restore->titleLabel()->text(), QStringLiteral("Restore Factory Settings"));
            const auto boxes = restore->findChildren<CheckBox *>();
            QCOMPARE(boxes.size(), 4);
            for (const CheckBox *box : boxes)
                QVERIFY(!box->isChecked());
        })
        // The first box has the focus: the push ticks it and unticks it again.
        .push()
        .check([] { QVERIFY(ScreenDriver::topScreen()->findChild<CheckBox *>("restoreSettingsBox")->isChecked()); })
        .push()
        .check([&] {
            ScreenBase *restore = ScreenDriver::topScreen();
            // Same order as the ticked columns, so index i means the same part in both lists.
            const char *names[]
                = { "restoreSettingsBox", "deleteTestSequencesBox", "deleteRefGraphsBox", "deleteResultsBox" };
            for (int i = 0; i < 4; ++i)
                restore->findChild<CheckBox *>(QLatin1String(names[i]))->setChecked(ticked.at(i));
        })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([] { QVERIFY(labelTexts(ScreenDriver::topScreen()).contains(QStringLiteral("Are you sure?"))); })
        .softKey(ScreenBase::F4)
        .waitFor("the power-off notice",
                 [] {
                     // The confirmation is a ScreenInfo as well, so the type alone would match too
                     // early; the text tells the two apart.
                     ScreenInfo *top = topScreen<ScreenInfo>();
                     return top && labelTexts(top).contains(QStringLiteral("Please turn the power off"));
                 })
        .check([&] {
            // One sync per restore, however many parts were ticked.
            QCOMPARE(m_root->root()->commandLog().filter(QRegularExpression(QStringLiteral("^sync"))).size(), 1);
            // A fresh QSettings must have lost the key exactly when the settings were ticked.
            QCOMPARE(QSettings().contains(QStringLiteral("CurrentHFTest/TestTime")), !ticked.at(0));
            for (int i = 0; i < 3; ++i) {
                QVERIFY(QDir(m_root->root()->path(QString::fromLatin1(dataDirs[i]))).exists());
                // In the "graphs" row only value 2 is true, so i = 1 expects 0 entries and the
                // other two folders keep 5.
                QCOMPARE(fileCount(dataDirs[i]), ticked.at(i + 1) ? 0 : 5);
            }
            // The links were removed as links: what they pointed at is untouched.
            QVERIFY(QFile::exists(m_outside + QStringLiteral("/keep")));
            const QString notice = labelTexts(ScreenDriver::topScreen());
            QVERIFY2(notice.contains(QStringLiteral("You must turn off the power for the new settings to take effect"))
                         && !notice.contains(QStringLiteral("could not")),
                     qPrintable(notice));
        })
        // No key ends the notice.
        .softKey(ScreenBase::F1)
        .softKey(ScreenBase::F4)
        .red()
        .green()
        .check([] {
            ScreenInfo *top = topScreen<ScreenInfo>();
            QVERIFY(top && labelTexts(top).contains(QStringLiteral("Please turn the power off")));
            // Deleting the notice stands in for the power-off and brings the restore screen back
            // to the top.
            delete top;
        })
        .waitForTop<ScreenRestoreFactorySettings>()
        .softKey(ScreenBase::F1);
    // F1 was pressed on the restore screen only, yet the memory usage screen ends too, with 2.
    QCOMPARE(driver.exec(memory), 2);
}

// Ticks all boxes, so that a restore started by mistake could not go unnoticed, then declines with
// F2 at the confirmation.
void tst_StoreScreens::noAtTheConfirmationChangesNothingAndEndsBothScreens()
{
    fillPartition();
    ScreenMemoryUsage memory(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenRestoreFactorySettings>()
        .check([] {
            for (CheckBox *box : ScreenDriver::topScreen()->findChildren<CheckBox *>())
                box->setChecked(true);
        })
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F3)
        .green()
        .red()
        .check([] { QVERIFY(topScreen<ScreenRestoreFactorySettings>()); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(memory), 2);
    // Not even a sync may run after a No, so the log has to be empty.
    QVERIFY(m_root->root()->commandLog().isEmpty());
    for (const char *dir : dataDirs)
        QCOMPARE(fileCount(dir), 5);
}

void tst_StoreScreens::failedDeletionAndSyncAreNamedOnTheNotice()
{
    fillPartition();
    // The simulated sync now exits with 1, which the notice has to report although the deletion
    // itself works.
    m_root->root()->setCommandStatus(QStringLiteral("sync"), 1);
    ScreenRestoreFactorySettings restore;
    ScreenDriver driver;
    driver.waitForTop(&restore)
        .check([] { ScreenDriver::topScreen()->findChild<CheckBox *>("deleteResultsBox")->setChecked(true); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F4)
        .waitFor("the power-off notice",
                 [] {
                     ScreenInfo *top = topScreen<ScreenInfo>();
                     return top && labelTexts(top).contains(QStringLiteral("Please turn the power off"));
                 })
        .check([&] {
            QVERIFY2(labelTexts(ScreenDriver::topScreen())
                         .contains(QStringLiteral("The data could not be written to the memory.")),
                     qPrintable(labelTexts(ScreenDriver::topScreen())));
            // The failed sync does not undo or skip the deletion: the folder is already empty.
            QCOMPARE(fileCount("/mnt/data/testResults"), 0);
            delete topScreen<ScreenInfo>();
        })
        .waitForTop(&restore)
        .softKey(ScreenBase::F1);
    // The restore screen runs on its own here, so the result is its own 1 for F1.
    QCOMPARE(driver.exec(restore), 1);
}

void tst_StoreScreens::settingsClearIsJudgedByItsOwnSave_data()
{
    QTest::addColumn<bool>("mediumBack");
    QTest::newRow("the medium takes saves again") << true;
    QTest::newRow("the medium still refuses them") << false;
}

// After a refused settings save, the program holds saves back for a pause:
// the restore screen's settings object is made during it, and only its clear
// tells whether the settings were cleared.
void tst_StoreScreens::settingsClearIsJudgedByItsOwnSave()
{
    QFETCH(bool, mediumBack);
    QSettings().setValue(QStringLiteral("CurrentHFTest/TestTime"), 7);
    QSettings().sync();
    const QString path = Settings::filePath();
    // Holds the file's bytes with the value 7, to compare against after a clear that could not be
    // saved.
    const QByteArray before = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    {
        // The medium refuses to flush a save, as a worn card does.
        ScopedSeam worn(SettingsIniFormat::setFileSync, [](int) {
            // Fails the way fsync() does, with -1 and the reason in errno.
            errno = EIO;
            return -1;
        });
        // Has to stand before the save that logs it. Qt Test also fails a test whose announced
        // message never comes, so this proves that the save was refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was not saved and stays as it was")));
        // This save is the refused one: the file keeps 7 and never receives 8.
        Settings().setValue(QStringLiteral("CurrentHFTest/TestTime"), 8);

        ScreenRestoreFactorySettings restore;
        ScreenDriver driver;
        driver.waitForTop(&restore)
            .check([&] {
                ScreenDriver::topScreen()->findChild<CheckBox *>("restoreSettingsBox")->setChecked(true);
                if (mediumBack) {
                    // The medium recovers only now, with the restore screen already made, so the
                    // clear is what meets the working medium.
                    SettingsIniFormat::setFileSync({});
                    // Announced only in this row, because an expected message that never arrives
                    // would fail the other one.
                    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("is saved again")));
                }
            })
            .softKey(ScreenBase::F4)
            .waitForTop<ScreenInfo>()
            .softKey(ScreenBase::F4)
            .waitFor("the power-off notice",
                     [] {
                         ScreenInfo *top = topScreen<ScreenInfo>();
                         return top && labelTexts(top).contains(QStringLiteral("Please turn the power off"));
                     })
            .check([&] {
                const QString notice = labelTexts(ScreenDriver::topScreen());
                // Checks both directions: the sentence must be missing when the medium is back and
                // present when it is not.
                QVERIFY2(notice.contains(QStringLiteral("The settings could not be cleared.")) == !mediumBack,
                         qPrintable(notice));
                // The file itself is read, since a settings object could answer from values that
                // were never saved.
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray after = file.readAll();
                if (mediumBack)
                    QVERIFY2(!after.contains("TestTime"), after.constData());
                else
                    QCOMPARE(after, before);
                delete topScreen<ScreenInfo>();
            })
            .waitForTop(&restore)
            .softKey(ScreenBase::F1);
        QCOMPARE(driver.exec(restore), 1);
    }
    // The refused values are not this test's to keep: the next ones start
    // from settings that are saved as they are made.
    Settings::install();
}

// Its F4 label is the longest of the bar in most languages: the key keeps
// its place all the same.
void tst_StoreScreens::restoreScreenFitsAndKeepsItsKeysInEveryLanguage()
{
    for (const QString &language : TextFit::languages()) {
        // Installed before the screen is built and held for the whole pass, so that the texts are
        // made and measured in this language.
        const auto translator = TextFit::installLanguage(language);
        QVERIFY2(translator, qPrintable("no compiled translation for " + language));
        ScreenRestoreFactorySettings restore;
        m_stage.canvas->addScreen(&restore);
        const QString misfits = TextFit::describe(TextFit::misfits(&restore));
        // Taken off the canvas before the check, which leaves the function on failure and destroys
        // the screen with it.
        m_stage.canvas->removeScreen(&restore);
        QVERIFY2(misfits.isEmpty(), qPrintable(language + ": " + misfits));
    }
}

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_StoreScreens)
#include "tst_storescreens.moc"
