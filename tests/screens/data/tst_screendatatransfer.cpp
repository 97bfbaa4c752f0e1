// The data transfer screen run modally on the canvas against the simulated
// drives: the recording stand-ins of mount, losetup, modprobe, rmmod and sync
// first in PATH, the transfer image (with mtools a real FAT file system that
// the test reads and fills as the PC would) and the memory stick's directory.
// Each test starts with the transfer drive presented to the PC, no stick,
// empty stores and empty drives.
#include "ScreenRig.h"

#include "DateTimeSettings.h"
#include "LongSequenceFile.h"
#include "ScopedSeam.h"
#include "ScreenDataTransfer.h"
#include "ScreenDriver.h"
#include "ScreenInfo.h"
#include "ScreenMemoryUsage.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "TextFitCheck.h"
#include "TransferFile.h"
#include "TransferRecordBytes.h"
#include "UsbDriveController.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using Drives = SimulatedUsbDrives;

namespace {

// A transfer runs every drive command through the stand-ins and copies every
// record file; with the sanitizers on a loaded machine that takes far longer
// than the driver's default bound on a screen run.
constexpr int TransferWatchdogMs = 120000;

// These are paths as the unit sees them. fs()->path() places them under the simulated root before
// a test opens them, and filesUnder(fs()->root()) gives names of the same form, such as
// /mnt/data/testResults/x, so that hostileImportsWriteNothingOutsideTheirDirectories can compare
// them directly.
const QString ResultDir = QStringLiteral("/mnt/data/testResults");
const QString SequenceDir = QStringLiteral("/mnt/data/testSequences");
const QString GraphDir = QStringLiteral("/mnt/data/refGraphs");

// The drive controller's commands, worked out from its modes: taking the
// image from the PC and mounting it inside the unit, and handing it back.
const QStringList ToLocal = { "sync",
                              "rmmod g_mass_storage",
                              "rmmod fsl_usb2_udc",
                              "umount /mnt/update",
                              "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile",
                              "mount -t vfat /dev/loop0 /mnt/update" };
// The reverse of ToLocal: the file system is unmounted before its loop device is detached, and the
// module that was removed last is loaded first. The log is compared word for word and in order, so
// a changed option or an added command in the controller shows up in many tests at once.
const QStringList ToPc = { "sync", "umount /mnt/update", "losetup -d /dev/loop0", "modprobe fsl_usb2_udc",
                           "modprobe g_mass_storage file=/mnt/ubiData/backfile" };

// Start of transfer announcing no records with no settings stored (tester
// type, "XXX-XXXX", "0", no date, "0.00") and the end of transfer.
const char EmptyTransferHex[] = "603200660a000055"
                                "5a656c766f204f73742d5661726e650000000000"
                                "5858582d58585858000000000000000000000000"
                                "3000"
                                "00"
                                "302e303000"
                                "ff"
                                "600200a9010000aaff";

const QString ResultsReadyText = QStringLiteral(
    "Results ready for copying.\nAttach the unit to a Pc via a USB cable and copy the results file from the "
    "removable drive that appears.");
const QString SequencesReadyText = QStringLiteral(
    "Sequences ready for copying.\nAttach the unit to a Pc via a USB cable and copy the sequences file from the "
    "removable drive that appears.");
const QString ImportDataText = QStringLiteral(
    "Attach the unit to a PC via a USB cable and copy the data file to the removable drive that appears.  \n Then "
    "press Ok");

// A full-screen message the screen showed: title, text, informative text.
struct Info
{
    // A constructor with a default lets a test give just two strings. An empty text then means
    // that the main text repeats the title, and runStart closes such a message with F1; a report
    // with a text of its own is closed with F3, as is "Import Data".
    Info(const QString &title, const QString &informative, const QString &text = QString())
        : title(title)
        , informative(informative)
        , text(text)
    {
    }

    QString title;
    QString informative;
    // The main text where it is not the title: a report, closed with OK.
    QString text;
};

// While it lives, this thread has no permission bypass, so a file of mode
// 000 stays closed even to root (the stand-ins, started afresh, keep theirs).
class NoPermissionBypass
{
public:
    NoPermissionBypass()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { m_saved[0], m_saved[1] };
        // Both capability numbers are below 32, so their bits lie in the first of the two words.
        // Only the effective set is reduced: the bits stay in the permitted set, and that is what
        // allows the destructor to raise them again without further rights.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~NoPermissionBypass()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    // Version 3 of the interface passes 64 bits as two structures of 32, hence the arrays of two.
    // The process id 0 means the calling thread, so other threads keep their capabilities.
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2] {};
    bool m_changed = false;
};

// While it lives, no file of this process grows past the limit (a full drive).
class FileSizeLimit
{
public:
    // Only the soft limit is lowered. The hard limit stays as saved, so the destructor can raise
    // the soft one back without privileges. With SIGXFSZ ignored since initTestCase, a write past
    // the limit fails with EFBIG; with the default action the signal would end the test process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved {};
};

// Gives each file's path with the directory cut off and the slash kept: /tmp/r/mnt/data/x under
// /tmp/r becomes /mnt/data/x. The directory must therefore be given without a trailing slash.
// Hidden files count too, so a stray temp file is not overlooked. The list is sorted because the
// iterator promises no order.
QStringList filesUnder(const QString &directory)
{
    QStringList files;
    QDirIterator it(directory, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(directory.size());
    files.sort();
    return files;
}

QString labelText(const QWidget *widget, const char *name)
{
    const QLabel *label = widget->findChild<QLabel *>(QLatin1String(name));
    // A missing label yields a readable text instead of a null access, so the comparison fails and
    // prints which label was sought.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The export names a stamp between the two moments can give.
QStringList stampedNames(const QString &prefix, const QString &suffix, const QString &pattern, const QDateTime &from,
                         const QDateTime &to)
{
    QStringList names;
    // The start is rounded down to its whole second. From 10:00:00.900 to 10:00:02.100 the loop
    // gives :00, :01 and :02; unrounded it would step to 10:00:02.900, past the end, and miss the
    // name of second 02.
    for (QDateTime t = from.addMSecs(-from.time().msec()); t <= to; t = t.addSecs(1))
        names << prefix + t.toString(pattern) + suffix;
    return names;
}

} // namespace

class tst_ScreenDataTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void newScreenShowsItsHostsCountIdleAndTheFirstPortAndOperation();
    void keysStepOperationAndPortAndWrapAround();
    void exportOnTheTransferDriveTakesTheDriveAndHandsItBack_data();
    void exportOnTheTransferDriveTakesTheDriveAndHandsItBack();
    void emptyExportsWriteStartAndEndRecordsOnly_data();
    void emptyExportsWriteStartAndEndRecordsOnly();
    void exportNameCarriesTheStampOfTheDateFormat_data();
    void exportNameCarriesTheStampOfTheDateFormat();
    void secondExportWithinASecondReplacesTheFirst();
    void exportOnTheStickIsSyncedBeforeItsCompletionShows_data();
    void exportOnTheStickIsSyncedBeforeItsCompletionShows();
    void exportThatLeavesRecordsOutSaysSoAndWritesTheOthers_data();
    void exportThatLeavesRecordsOutSaysSoAndWritesTheOthers();
    void exportThatWritesNoneOfItsRecordsFailsAndLeavesNoFile_data();
    void exportThatWritesNoneOfItsRecordsFailsAndLeavesNoFile();
    void exportIntoAFullDriveIsAFailureAndLeavesNoFile_data();
    void exportIntoAFullDriveIsAFailureAndLeavesNoFile();
    void exportWhoseFolderFlushFailsCompletesWithItsFileOnTheDrive_data();
    void exportWhoseFolderFlushFailsCompletesWithItsFileOnTheDrive();
    void resultsAndSequencesGoRoundThroughTheTransferDrive();
    void resultsAndSequencesGoRoundThroughTheStick();
    void stickOperationLeavesTheNextTransferDriveExportOnTheImage();
    void importReadsMatchingFilesInNameOrderIgnoringCase_data();
    void importReadsMatchingFilesInNameOrderIgnoringCase();
    void importWithoutMatchingFile_data();
    void importWithoutMatchingFile();
    void importRefusesAFileOfTheOtherKindAndCompletesAnEmptyExport_data();
    void importRefusesAFileOfTheOtherKindAndCompletesAnEmptyExport();
    void importStopsAtAFileThatCannotBeOpened_data();
    void importStopsAtAFileThatCannotBeOpened();
    void failingDriveStepShowsItsMessage_data();
    void failingDriveStepShowsItsMessage();
    void graphFileWithCrLfGivesTheSameGraphsFromEitherDrive_data();
    void graphFileWithCrLfGivesTheSameGraphsFromEitherDrive();
    void graphImportPassesOverRecordFilesAndFilesWithoutAGraph();
    void hostileImportsWriteNothingOutsideTheirDirectories_data();
    void hostileImportsWriteNothingOutsideTheirDirectories();
    void damagedTransferFilesImportTheWholeRecordsOnly_data();
    void damagedTransferFilesImportTheWholeRecordsOnly();
    void importOfACutFileSaysHowManyOfItsRecordsCameIn_data();
    void importOfACutFileSaysHowManyOfItsRecordsCameIn();
    void importThatStoredEveryAnnouncedRecordSaysNoneWasLeftOut_data();
    void importThatStoredEveryAnnouncedRecordSaysNoneWasLeftOut();
    void leftoverOfACutExportIsNeverImportedAndGoesWithTheNextExport_data();
    void leftoverOfACutExportIsNeverImportedAndGoesWithTheNextExport();
    void fullDataPartitionWarnsBeforeTheTransferGoesOn();
    void textsFollowTheLanguageAndFitInEveryLanguage_data();
    void textsFollowTheLanguageAndFitInEveryLanguage();
    void importLinesShowDriveFileNamesEscaped_data();
    void importLinesShowDriveFileNamesEscaped();

private:
    TestResultManager *results() const { return m_rig.backend->testResultManager(); }
    TestSequenceManager *sequences() const { return m_rig.backend->testSequenceManager(); }
    UsbDriveController *usb() const { return m_rig.backend->usbDriveController(); }
    Drives *drives() const { return m_rig.usbDrives; }
    SimulatedRoot *fs() const { return m_rig.fs; }

    void requireFatImage();
    // The files the PC sees on the transfer drive, and what it puts there.
    QStringList pcFiles() const;
    QByteArray pcRead(const QString &name) const;
    void pcPut(const QString &name, const QByteArray &bytes);
    QStringList stickFiles() const;
    QByteArray stickRead(const QString &name) const;
    void stickPut(const QString &name, const QByteArray &bytes);

    // Saves a result of a skipped REM test for the asset; the file names of
    // all stored results afterwards.
    QStringList saveResult(const QString &assetId, Zk::Status status = Zk::StatusPass);
    QStringList storedResults() const;
    void saveSequence(const QString &name, int steps);
    QMap<QString, QByteArray> directoryContents(const QString &directory) const;
    // A transfer file as the store writes it of every stored result (operation
    // 4) or sequence (6), holding the given number of records.
    QByteArray storeExport(int operation, int count);
    // A transfer file announcing announced records, of which the first
    // whole ones are distinct results (operation 4) or sequences (6) and the
    // next is cut in its middle, or, with endCut, followed by the first 4 of
    // the 9 bytes of the end record; the stores are emptied before and after.
    QByteArray cutExport(int operation, int announced, int whole, bool endCut = false);
    void emptyStores();

    // Runs the screen: sets port and operation, presses START, closes every
    // full-screen message expected (the transfer drive's "Import Data" after
    // running pc), then the panel's message if one is expected, and leaves
    // with F1.
    void runStart(ScreenDataTransfer &screen, int port, int operation, const QList<Info> &expected,
                  const QString &message, const std::function<void()> &pc = {});
    void runStart(int port, int operation, const QList<Info> &expected, const QString &message,
                  const std::function<void()> &pc = {}, const QStringList &fileList = {});
    // Runs an export that leaves records out: START, then atReport on the
    // report that shows in place of the completion, OK, and the screen with
    // no message of its own left with F1.
    void runToTheReport(ScreenDataTransfer &screen, int port, int operation, const std::function<void()> &atReport);

    QStringList takeLog();

    ScreenRig m_rig;
};

void tst_ScreenDataTransfer::initTestCase()
{
    // A full drive is played with a file-size limit: a write past it must
    // fail, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    m_rig.start();
    // The data partition of the machine running the tests is not the unit's.
    ScreenMemoryUsage::setUsageQuery([](const QString &, double &total, double &free) {
        // Half of the partition free keeps the memory-usage warning away. With it, START would
        // first show one more screen, and the screens that runStart expects in order would not
        // match.
        total = 100.0;
        free = 50.0;
        return true;
    });
}

void tst_ScreenDataTransfer::init()
{
    m_rig.prepare();
    // Failures come off before setMode, which runs drive commands itself and would otherwise trip
    // over a failure that is still set.
    drives()->clearFailures();
    drives()->removeStick();
    // The PC has the transfer drive, as after power-on.
    usb()->setMode(UsbDriveController::UsbExport);
    // The mode is asked back because the log comparisons rest on this starting point: ToLocal
    // lists the commands the controller runs from UsbExport, and from another state it runs
    // others.
    QCOMPARE(usb()->getMode(), int(UsbDriveController::UsbExport));
    // The media directories hold what a mount inside the unit shows; the FAT image is emptied
    // separately, through the PC's view of it. Without the tools the image cannot be read from
    // that side, and the tests that need it call requireFatImage.
    for (const char *medium : { "backfile", "sda", "sda1", "mmcblk0p4" })
        QDir(drives()->mediumDirectory(QLatin1String(medium))).removeRecursively();
    if (Drives::missingImageTools().isEmpty()) {
        for (const QString &name : drives()->imageFileNames())
            QVERIFY(drives()->removeImageFile(name));
    }
    // A saved result holds the store's current sequence, which a sequences
    // export leaves at the last one it opened, perhaps one too long for a
    // result to hold: each test starts with an empty one.
    QVERIFY(sequences()->createNewTestSequence(QStringLiteral("Empty")));
    QVERIFY(sequences()->openTestSequence(QStringLiteral("Empty")));
    emptyStores();
    // Last, so that the commands run by the preparation itself do not appear in the log a test
    // compares.
    fs()->clearCommandLog();
}

void tst_ScreenDataTransfer::cleanup()
{
    // Repeated here although init clears the failures too: it stops a failed command or a
    // full-partition figure set by one test from outliving it, also after the last test, when no
    // init follows.
    drives()->clearFailures();
    ScreenMemoryUsage::setUsageQuery([](const QString &, double &total, double &free) {
        total = 100.0;
        free = 50.0;
        return true;
    });
}

void tst_ScreenDataTransfer::cleanupTestCase()
{
    ScreenMemoryUsage::setUsageQuery({});
    m_rig.stage.close();
}

void tst_ScreenDataTransfer::emptyStores()
{
    for (const QString &dir : { ResultDir, SequenceDir, GraphDir }) {
        QDir d(fs()->path(dir));
        // The list is complete before the loop removes anything, and it includes hidden files, so
        // leftovers of interrupted saves go as well. A file that cannot be removed fails the test,
        // since later counts of stored items would be wrong.
        for (const QString &name : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY(d.remove(name));
    }
}

void tst_ScreenDataTransfer::requireFatImage()
{
    const QString missing = Drives::missingImageTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the PC's side of the transfer image needs the package %1").arg(missing)));
}

QStringList tst_ScreenDataTransfer::pcFiles() const
{
    return drives()->imageFileNames();
}

QByteArray tst_ScreenDataTransfer::pcRead(const QString &name) const
{
    return drives()->readImageFile(name);
}

void tst_ScreenDataTransfer::pcPut(const QString &name, const QByteArray &bytes)
{
    // The PC can reach the image only while the drive is presented to it. Tests therefore call
    // this before the run or from the callback that runStart runs at the "Import Data" screen, and
    // not after an import, which leaves the drive mounted inside the unit.
    QCOMPARE(usb()->getMode(), int(UsbDriveController::UsbExport));
    QVERIFY2(drives()->writeImageFile(name, bytes), qPrintable(name));
}

QStringList tst_ScreenDataTransfer::stickFiles() const
{
    // Looks at a stick formatted as a whole device; files on one with a partition are under sda1,
    // and tests of that layout read the directory themselves. Hidden files are included so that
    // temp files left by an export are counted.
    return QDir(drives()->mediumDirectory(QStringLiteral("sda")))
        .entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

QByteArray tst_ScreenDataTransfer::stickRead(const QString &name) const
{
    QFile f(drives()->mediumDirectory(QStringLiteral("sda")) + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void tst_ScreenDataTransfer::stickPut(const QString &name, const QByteArray &bytes)
{
    // The directory is made here, so a file can be put on the stick whether or not a stick was
    // inserted before. An existing file of the same name is emptied by the open and replaced.
    QDir().mkpath(drives()->mediumDirectory(QStringLiteral("sda")));
    QFile f(drives()->mediumDirectory(QStringLiteral("sda")) + QLatin1Char('/') + name);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QStringList tst_ScreenDataTransfer::saveResult(const QString &assetId, Zk::Status status)
{
    // Clears the result being put together, not the store: two calls in a row leave two files, and
    // the second returns both names. Callers that need a single result must start from an empty
    // store.
    results()->deleteAllTestResults();
    results()->setAssetId(assetId);
    results()->setCurrentOverallStatus(status);
    results()->addSkippedTest(224);
    results()->setApplianceData();
    // The lambda is there because QVERIFY leaves a function with a bare return, which does not
    // compile in one that returns a value. A failure marks the test as failed, but the function
    // still goes on to return the list.
    [&] { QVERIFY(results()->saveCurrentApplianceResult()); }();
    return storedResults();
}

QStringList tst_ScreenDataTransfer::storedResults() const
{
    // Hidden files are left out, so a temp file in the store is not taken for a result. The order
    // ignores case, and tests that use first() rely on the list being sorted.
    return QDir(fs()->path(ResultDir)).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void tst_ScreenDataTransfer::saveSequence(const QString &name, int steps)
{
    QVERIFY(sequences()->createNewTestSequence(name));
    QVERIFY(sequences()->openTestSequence(name));
    // The first step goes in at -1, the next at 0, and so on, each position being that of the step
    // before it. With steps at 0 the loop is skipped and an empty sequence is stored.
    for (int i = 0; i < steps; ++i)
        sequences()->insertTestElement(224, i - 1);
    QVERIFY(sequences()->saveCurrentTestSequence());
}

QMap<QString, QByteArray> tst_ScreenDataTransfer::directoryContents(const QString &directory) const
{
    QMap<QString, QByteArray> contents;
    const QDir dir(fs()->path(directory));
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir.filePath(name));
        // An unreadable file is left out of the map, so a comparison with the contents saved
        // earlier fails on the missing name.
        if (f.open(QIODevice::ReadOnly))
            contents.insert(name, f.readAll());
    }
    return contents;
}

QByteArray tst_ScreenDataTransfer::storeExport(int operation, int count)
{
    QTemporaryFile file;
    [&] { QVERIFY(file.open()); }();
    // The count returned is checked against the number the caller stored: an export that left a
    // record out would otherwise hand a shorter file to tests that cut or patch it at fixed
    // offsets. Any operation other than 4 takes the sequence store.
    const int written
        = operation == 4 ? results()->exportApplianceResultsToFile(file) : sequences()->exportTestSequencesToFile(file);
    [&] { QCOMPARE(written, count); }();
    // The export leaves the position at the end of the file; without going back to the start
    // readAll would return nothing.
    file.seek(0);
    return file.readAll();
}

// Makes a file of many records out of one: a single item is exported through the store, its record
// is cut out of the file, and numbered copies of it follow a start record that announces as many
// as the test wants. Hundreds of real results need not be stored for it, and the whole records
// have the same length.
QByteArray tst_ScreenDataTransfer::cutExport(int operation, int announced, int whole, bool endCut)
{
    emptyStores();
    if (operation == 4)
        saveResult(QStringLiteral("AB-12"));
    else
        saveSequence(QStringLiteral("Pump"), 1);
    const QByteArray one = storeExport(operation, 1);
    emptyStores();
    // The record between the 57-byte start record and the 9-byte end record.
    const QByteArray record = one.mid(57, one.size() - 57 - 9);
    // The announced count is independent of the number of records that follow; the difference
    // between the two is what the import has to report.
    QByteArray bytes = TransferFile::startOfTransfer(announced);
    // With 150 whole records and no endCut the loop runs 151 times: records 0 to 149 are added in
    // full and number 150 as its first half. With endCut it runs once for each whole record, and
    // the file then ends in the first 4 bytes of the end record.
    for (int i = 0; i < whole + (endCut ? 0 : 1); ++i) {
        QByteArray numbered = record;
        // The asset ID of a result, the name of a sequence.
        const int nameOffset = operation == 4 ? 8 + 2 + 11 : 8 + 2;
        numbered.replace(nameOffset, 5, QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1());
        // The name is covered by the record's checksum. Without working it out again the renamed
        // records would be refused, and the file would count as damaged from its first record on.
        TransferRecordBytes::fixChecksum(numbered);
        bytes += i < whole ? numbered : numbered.left(numbered.size() / 2);
    }
    if (endCut)
        bytes += TransferFile::endOfTransfer().left(4);
    return bytes;
}

QStringList tst_ScreenDataTransfer::takeLog()
{
    // Empties the log after reading it, so a test with several runs gets from each call just the
    // commands since the last one.
    const QStringList log = fs()->commandLog();
    fs()->clearCommandLog();
    return log;
}

// The whole run is recorded first and played by exec at the end, since exec does not return while
// the screen is open. Whatever a step captures by reference, the callback's variables included,
// must therefore live until then.
void tst_ScreenDataTransfer::runStart(ScreenDataTransfer &screen, int port, int operation, const QList<Info> &expected,
                                      const QString &message, const std::function<void()> &pc)
{
    ScreenDriver driver(TransferWatchdogMs);
    // Port and operation are numbers of key presses from the state of a new screen: port 1 is one
    // F3 to the stick, operation 6 is six F2 to the import of sequences. A screen that has already
    // been run keeps its choice, so the same presses would land elsewhere.
    for (int i = 0; i < port; ++i)
        driver.softKey(ScreenBase::F3);
    for (int i = 0; i < operation; ++i)
        driver.softKey(ScreenBase::F2);
    driver.softKey(ScreenBase::F4);
    for (const Info &info : expected) {
        driver.waitFor(QStringLiteral("the screen \"%1\"").arg(info.title), [info] {
            const ScreenInfo *top = dynamic_cast<ScreenInfo *>(ScreenDriver::topScreen());
            return top && top->isVisible() && top->titleLabel()->text() == info.title;
        });
        driver.check([info] {
            const ScreenBase *top = ScreenDriver::topScreen();
            QCOMPARE(labelText(top, "textLabel"), info.text.isEmpty() ? info.title : info.text);
            QCOMPARE(labelText(top, "informativeTextLabel"), info.informative);
        });
        // "Import Data" is the pause in which the PC has the drive: the test's files are put on it
        // here, before OK lets the unit take it back. Without a callback the drive stays as it
        // was, which is how imports from an unchanged or empty drive are tested.
        if (info.title == QLatin1String("Import Data")) {
            if (pc)
                driver.check(pc);
            driver.softKey(ScreenBase::F3);
        } else if (!info.text.isEmpty()) {
            driver.softKey(ScreenBase::F3);
        } else {
            driver.softKey(ScreenBase::F1);
        }
    }
    driver.waitForTop(&screen);
    // The message panel is closed with the red key and awaited as gone before F1, so that the last
    // key meets the screen itself.
    if (!message.isEmpty()) {
        driver.waitFor(QStringLiteral("the message \"%1\"").arg(message),
                       [&screen, message] { return ScreenRig::messageText(&screen) == message; });
        driver.red();
        driver.waitFor(QStringLiteral("the panel gone"), [&screen] {
            const QWidget *panel = screen.findChild<QWidget *>(QStringLiteral("MessageWidget"));
            return !panel || !panel->isVisible();
        });
    } else {
        // With no message expected the panel must be absent or hidden. Should one be up, its text
        // is printed, which names the error the screen ran into.
        driver.check([&screen] {
            const QWidget *panel = screen.findChild<QWidget *>(QStringLiteral("MessageWidget"));
            QVERIFY2(!panel || !panel->isVisible(), qPrintable(ScreenRig::messageText(&screen)));
        });
    }
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 1);
}

void tst_ScreenDataTransfer::runStart(int port, int operation, const QList<Info> &expected, const QString &message,
                                      const std::function<void()> &pc, const QStringList &fileList)
{
    ScreenDataTransfer screen(Canvas::instance());
    // The list names the stored results that a results or CSV export takes; the sequences export
    // takes the whole store instead. Left empty, it makes the export one of no results.
    screen.setFileList(fileList);
    runStart(screen, port, operation, expected, message, pc);
}

void tst_ScreenDataTransfer::runToTheReport(ScreenDataTransfer &screen, int port, int operation,
                                            const std::function<void()> &atReport)
{
    ScreenDriver driver(TransferWatchdogMs);
    for (int i = 0; i < port; ++i)
        driver.softKey(ScreenBase::F3);
    for (int i = 0; i < operation; ++i)
        driver.softKey(ScreenBase::F2);
    // In contrast to runStart this accepts a ScreenInfo of whatever title and leaves its checks to
    // atReport. The callback runs while the report is still open, so the command log and the drive
    // can be looked at before OK changes anything.
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check(atReport)
        .softKey(ScreenBase::F3)
        .waitForTop(&screen)
        .check([&screen] {
            // Nothing more to say: no "Error copying files" after it.
            const QWidget *panel = screen.findChild<QWidget *>(QStringLiteral("MessageWidget"));
            QVERIFY2(!panel || !panel->isVisible(), qPrintable(ScreenRig::messageText(&screen)));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 1);
}

void tst_ScreenDataTransfer::newScreenShowsItsHostsCountIdleAndTheFirstPortAndOperation()
{
    ScreenDataTransfer screen(Canvas::instance());
    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("Data Transfer"));
    QCOMPARE(screen.softKey(ScreenBase::F2)->text(), QStringLiteral("OPERATION"));
    QCOMPARE(screen.softKey(ScreenBase::F3)->text(), QStringLiteral("PORT"));
    QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QStringLiteral("START"));
    QCOMPARE(labelText(&screen, "status_title_label"), QStringLiteral("Status:"));
    QCOMPARE(labelText(&screen, "status_value_label"), QStringLiteral("Idle"));
    QCOMPARE(labelText(&screen, "port_value_label"), QStringLiteral("USB PC Connection"));
    QCOMPARE(labelText(&screen, "operation_value_label"), QStringLiteral("Export - VQR"));
    screen.setFileList({});
    QCOMPARE(labelText(&screen, "num_assets_value_label"), QStringLiteral("0"));
    screen.setFileList({ "a", "b", "c" });
    QCOMPARE(labelText(&screen, "num_assets_value_label"), QStringLiteral("3"));
    // The call succeeds without touching a drive: the empty log shows that neither this, nor
    // making the screen, nor giving it a list runs a drive command.
    QVERIFY(screen.performBlueToothOperation());
    QVERIFY(fs()->commandLog().isEmpty());
}

void tst_ScreenDataTransfer::keysStepOperationAndPortAndWrapAround()
{
    ScreenDataTransfer screen(Canvas::instance());
    // The labels in the order F2 brings them up, from the first press to the seventh. The seventh
    // is back at the start but reads "Export VQR", whereas a new screen shows "Export - VQR"; a
    // change to either label has to be followed here and in the test above.
    const QStringList operations = { "Export CSV Full", "Export CSV Summary", "Export Test Sequences",
                                     "Import Results",  "Import Ref Graph",   "Import Test Sequences",
                                     "Export VQR" };
    ScreenDriver driver(TransferWatchdogMs);
    // The red key and the push do nothing.
    driver.red().push().check([&] {
        QCOMPARE(labelText(&screen, "operation_value_label"), QStringLiteral("Export - VQR"));
        QVERIFY(screen.isRunning());
    });
    for (const QString &label : operations) {
        driver.softKey(ScreenBase::F2).check([&screen, label] {
            QCOMPARE(labelText(&screen, "operation_value_label"), label);
        });
    }
    // Two presses suffice for the wrap-around, since there are two ports. The empty log at the end
    // shows that choosing alone does not touch the drives.
    driver.softKey(ScreenBase::F3)
        .check([&] { QCOMPARE(labelText(&screen, "port_value_label"), QStringLiteral("USB Memory Stick")); })
        .softKey(ScreenBase::F3)
        .check([&] { QCOMPARE(labelText(&screen, "port_value_label"), QStringLiteral("USB PC Connection")); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 1);
    QVERIFY(fs()->commandLog().isEmpty());
}

void tst_ScreenDataTransfer::exportOnTheTransferDriveTakesTheDriveAndHandsItBack_data()
{
    // The operation is the number of F2 presses: 0 to 3 are the exports of results, full CSV,
    // summary CSV and sequences, 4 to 6 the imports of results, reference graphs and sequences.
    // The same numbers serve in the other tables.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("readyText");
    QTest::addColumn<bool>("greenKey");
    QTest::newRow("results") << 0 << "Results_"
                             << ".vqr" << ResultsReadyText << false;
    QTest::newRow("CSV full") << 1 << "CSV_Export_"
                              << ".csv" << ResultsReadyText << false;
    QTest::newRow("CSV summary") << 2 << "CSV_Export_"
                                 << ".csv" << ResultsReadyText << false;
    QTest::newRow("sequences") << 3 << "Sequences_"
                               << ".vqr" << SequencesReadyText << false;
    QTest::newRow("results, green key") << 0 << "Results_"
                                        << ".vqr" << ResultsReadyText << true;
}

void tst_ScreenDataTransfer::exportOnTheTransferDriveTakesTheDriveAndHandsItBack()
{
    QFETCH(int, operation);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, readyText);
    QFETCH(bool, greenKey);

    // Both stores get an item, so each of the four exports writes something and the check for a
    // size above zero holds for whichever row runs.
    const QStringList files = saveResult(QStringLiteral("AB-12"));
    saveSequence(QStringLiteral("Pump"), 1);
    fs()->clearCommandLog();

    ScreenDataTransfer screen(Canvas::instance());
    screen.setFileList(files);
    ScreenDriver driver(TransferWatchdogMs);
    for (int i = 0; i < operation; ++i)
        driver.softKey(ScreenBase::F2);
    driver.softKey(greenKey ? ScreenBase::F6 : ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([&] {
            const ScreenBase *top = ScreenDriver::topScreen();
            QCOMPARE(top->titleLabel()->text(), QStringLiteral("Transfer Ready"));
            QCOMPARE(labelText(top, "textLabel"), QStringLiteral("Transfer Ready"));
            QCOMPARE(labelText(top, "informativeTextLabel"), readyText);
            // The file is closed and the drive is the PC's before the message.
            QCOMPARE(fs()->commandLog(), ToLocal + ToPc);
            QCOMPARE(drives()->loadedModules(), QStringList({ "fsl_usb2_udc", "g_mass_storage" }));
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 1);
    // Taken again after the screen has closed: the list is the same as at the message, so
    // acknowledging it and leaving run no further drive command.
    QCOMPARE(takeLog(), ToLocal + ToPc);

    // This directory is what the unit wrote through its mount and can be read without extra tools.
    // The PC's view of the image is compared with it afterwards where the tools are there.
    const QStringList onDrive = QDir(drives()->mediumDirectory(QStringLiteral("backfile"))).entryList(QDir::Files);
    QCOMPARE(onDrive.size(), 1);
    QVERIFY2(onDrive.first().startsWith(prefix) && onDrive.first().endsWith(suffix), qPrintable(onDrive.first()));
    QVERIFY(QFileInfo(drives()->mediumDirectory(QStringLiteral("backfile")) + '/' + onDrive.first()).size() > 0);
    if (Drives::missingImageTools().isEmpty()) {
        // The PC finds the same file on the image.
        QCOMPARE(pcFiles(), onDrive);
        QFile local(drives()->mediumDirectory(QStringLiteral("backfile")) + '/' + onDrive.first());
        QVERIFY(local.open(QIODevice::ReadOnly));
        QCOMPARE(pcRead(onDrive.first()), local.readAll());
    }
}

void tst_ScreenDataTransfer::emptyExportsWriteStartAndEndRecordsOnly_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("expected");
    // The start record of 57 bytes and the end record of 9 make 66 bytes. A CSV file has neither,
    // so an export of no results leaves it empty, but the file is still written and counted.
    const QByteArray empty = QByteArray::fromHex(EmptyTransferHex);
    QTest::newRow("results, transfer drive") << 0 << 0 << empty;
    QTest::newRow("sequences, transfer drive") << 0 << 3 << empty;
    QTest::newRow("CSV, transfer drive") << 0 << 1 << QByteArray();
    QTest::newRow("results, stick") << 1 << 0 << empty;
    QTest::newRow("sequences, stick") << 1 << 3 << empty;
    QTest::newRow("CSV summary, stick") << 1 << 2 << QByteArray();
}

void tst_ScreenDataTransfer::emptyExportsWriteStartAndEndRecordsOnly()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    QFETCH(QByteArray, expected);
    if (port == 0)
        requireFatImage();
    else
        drives()->insertStick(Drives::WholeDevice);

    const bool sequencesExport = operation == 3;
    // On the transfer drive the operator still has to fetch the file, hence "Ready"; on the stick
    // it is "Complete". CSV exports use the texts for results.
    const Info done = port == 0
        ? Info { "Transfer Ready", sequencesExport ? SequencesReadyText : ResultsReadyText }
        : Info { "Transfer Complete",
                 sequencesExport
                     ? QStringLiteral("The sequences have been successfully copied to the USB memory device")
                     : QStringLiteral("The results have been successfully copied to the USB memory device") };
    runStart(port, operation, { done }, QString());

    const QStringList files = port == 0 ? pcFiles() : stickFiles();
    // The count comes first because a file that cannot be read gives empty bytes from stickRead,
    // just what the CSV row expects.
    QCOMPARE(files.size(), 1);
    QCOMPARE(port == 0 ? pcRead(files.first()) : stickRead(files.first()), expected);
}

void tst_ScreenDataTransfer::exportNameCarriesTheStampOfTheDateFormat_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("day first") << 0 << "ddMMyyyy_hhmmss";
    QTest::newRow("month first") << 1 << "MMddyyyy_hhmmss";
    // With a value that is neither 0 nor 1 the date falls away, but the underscore before the time
    // stays. After the prefix "Sequences_" this makes two in a row, as in Sequences__140509.vqr.
    QTest::newRow("other value: no date") << 7 << "_hhmmss";
}

void tst_ScreenDataTransfer::exportNameCarriesTheStampOfTheDateFormat()
{
    QFETCH(int, dateFormat);
    QFETCH(QString, pattern);
    QSettings().setValue(DateTimeSettings::dateFormatKey, dateFormat);
    drives()->insertStick(Drives::Partitioned);

    // The export's own second is not known, so the clock is read on both sides of the run and each
    // second between them is allowed. A run from 14:05:08.7 to 14:05:10.2 accepts the names of 08,
    // 09 and 10.
    const QDateTime before = QDateTime::currentDateTime();
    runStart(1, 3, { { "Transfer Complete", "The sequences have been successfully copied to the USB memory device" } },
             QString());
    const QDateTime after = QDateTime::currentDateTime();

    const QStringList files = QDir(drives()->mediumDirectory(QStringLiteral("sda1"))).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QStringList possible
        = stampedNames(QStringLiteral("Sequences_"), QStringLiteral(".vqr"), pattern, before, after);
    QVERIFY2(possible.contains(files.first()), qPrintable(files.first() + " not in " + possible.join(' ')));
    // 14:05:09 on 8 December 2026 in each form.
    const QDateTime example(QDate(2026, 12, 8), QTime(14, 5, 9));
    // Checks the pattern of the row itself against a fixed moment. The comparison above could not
    // tell a swapped day and month on a date such as 5 May.
    const QString name = "Sequences_" + example.toString(pattern) + ".vqr";
    QCOMPARE(name,
             dateFormat == 0       ? QStringLiteral("Sequences_08122026_140509.vqr")
                 : dateFormat == 1 ? QStringLiteral("Sequences_12082026_140509.vqr")
                                   : QStringLiteral("Sequences__140509.vqr"));
}

void tst_ScreenDataTransfer::secondExportWithinASecondReplacesTheFirst()
{
    // An earlier export under each name the next minute's stamps can give,
    // longer than the new one: the export must empty the file it replaces.
    drives()->insertStick(Drives::WholeDevice);
    // The window of 60 seconds gives 61 names, the first and last second included. The run must
    // make its stamp within that minute to meet one of the files put here.
    const QDateTime from = QDateTime::currentDateTime();
    const QStringList names = stampedNames(QStringLiteral("Sequences_"), QStringLiteral(".vqr"),
                                           QStringLiteral("ddMMyyyy_hhmmss"), from, from.addSecs(60));
    // 4096 bytes against the 66 of an empty export: if the old file were overwritten without being
    // emptied, the bytes after the 66th would still be E and the comparison below would fail.
    const QByteArray earlier(4096, 'E');
    for (const QString &name : names)
        stickPut(name, earlier);

    runStart(1, 3, { { "Transfer Complete", "The sequences have been successfully copied to the USB memory device" } },
             QString());
    QStringList replaced;
    for (const QString &name : names) {
        const QByteArray bytes = stickRead(name);
        if (bytes != earlier) {
            replaced << name;
            QCOMPARE(bytes, QByteArray::fromHex(EmptyTransferHex));
        }
    }
    // Exactly one file changed and the number of files is as before, so the export took over an
    // existing name and added none.
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(stickFiles().size(), names.size());
}

void tst_ScreenDataTransfer::exportOnTheStickIsSyncedBeforeItsCompletionShows_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("results, whole device")
        << 0 << int(Drives::WholeDevice) << "The results have been successfully copied to the USB memory device"
        << "Results_";
    QTest::newRow("CSV full, partition") << 1 << int(Drives::Partitioned)
                                         << "The results have been successfully copied to the USB memory device"
                                         << "CSV_Export_";
    QTest::newRow("CSV summary, whole device")
        << 2 << int(Drives::WholeDevice) << "The results have been successfully copied to the USB memory device"
        << "CSV_Export_";
    QTest::newRow("sequences, whole device")
        << 3 << int(Drives::WholeDevice) << "The sequences have been successfully copied to the USB memory device"
        << "Sequences_";
}

void tst_ScreenDataTransfer::exportOnTheStickIsSyncedBeforeItsCompletionShows()
{
    QFETCH(int, operation);
    QFETCH(int, layout);
    QFETCH(QString, informative);
    QFETCH(QString, prefix);
    drives()->insertStick(Drives::StickLayout(layout));
    const QString medium = layout == Drives::WholeDevice ? "sda" : "sda1";
    // The commands show how the stick is found: the device as a whole is tried first, and its
    // first partition after that has failed. The failed attempt is in the log as well, so a stick
    // with a partition has two mount lines.
    const QStringList mount = layout == Drives::WholeDevice
        ? QStringList { "mount /dev/sda /mnt/update" }
        : QStringList { "mount /dev/sda /mnt/update", "mount /dev/sda1 /mnt/update" };
    const QStringList files = saveResult(QStringLiteral("AB-12"));
    fs()->clearCommandLog();

    ScreenDataTransfer screen(Canvas::instance());
    screen.setFileList(files);
    ScreenDriver driver(TransferWatchdogMs);
    driver.softKey(ScreenBase::F3);
    for (int i = 0; i < operation; ++i)
        driver.softKey(ScreenBase::F2);
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([&] {
            const ScreenBase *top = ScreenDriver::topScreen();
            QCOMPARE(top->titleLabel()->text(), QStringLiteral("Transfer Complete"));
            QCOMPARE(labelText(top, "informativeTextLabel"), informative);
            // Written whole and synced while the stick is still in.
            QCOMPARE(fs()->commandLog(), QStringList({ "umount /mnt/update" }) + mount + QStringList({ "sync" }));
            const QStringList onStick = QDir(drives()->mediumDirectory(medium)).entryList(QDir::Files);
            QCOMPARE(onStick.size(), 1);
            QVERIFY(onStick.first().startsWith(prefix));
            QVERIFY(QFileInfo(drives()->mediumDirectory(medium) + '/' + onStick.first()).size() > 0);
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 1);
    // The unmount joins the log only after the message was acknowledged; at the message the last
    // command was still sync. Were the sync to come later, a stick pulled at the message could
    // lack part of the file.
    QCOMPARE(takeLog(), QStringList({ "umount /mnt/update" }) + mount + QStringList({ "sync", "umount /mnt/update" }));
    QCOMPARE(drives()->mountedMedium(), QString());
}

void tst_ScreenDataTransfer::exportThatLeavesRecordsOutSaysSoAndWritesTheOthers_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    const char *const operations[] = { "results", "CSV full", "CSV summary", "sequences" };
    for (int port = 0; port < 2; ++port) {
        for (int operation = 0; operation < 4; ++operation)
            QTest::addRow("%s, %s", operations[operation], port == 0 ? "transfer drive" : "stick") << port << operation;
    }
}

void tst_ScreenDataTransfer::exportThatLeavesRecordsOutSaysSoAndWritesTheOthers()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    const bool sequencesExport = operation == 3;
    QStringList fileList;
    QString text;
    if (sequencesExport) {
        saveSequence(QStringLiteral("Alpha"), 1);
        saveSequence(QStringLiteral("Gamma"), 2);
        // Stored before the size rule: 300 short user tests, whose results
        // could not be stored with them. The unit's own import would refuse it.
        QVERIFY(fs()->writeFile(SequenceDir + "/Beta", LongSequenceFile::shortSteps(QStringLiteral("Beta"), 300, 10)));
        // ignoreMessage is also a demand: a message announced here that does not come fails the
        // test. Both warnings are thus checked, the one on why the record cannot be made and the
        // one on the export leaving it out.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"Beta\" of 3031 bytes is too long to store"));
        QTest::ignoreMessage(QtWarningMsg, "Sequence Beta not exported: its record cannot be made");
        text = QStringLiteral("1 of 3 sequences could not be exported and are not in the file");
    } else {
        saveResult(QStringLiteral("AB-12"));
        const QString first = storedResults().first();
        const QStringList all = saveResult(QStringLiteral("CD-34"));
        // The new result may sort before or after the first, so the second name is the one of the
        // two that is not the first.
        const QString second = all.at(all.at(0) == first ? 1 : 0);
        QVERIFY(fs()->writeFile(ResultDir + "/Cut", fs()->readFile(ResultDir + '/' + first).left(40)));
        // The unreadable file stands between two good ones, so the export has to go on past it
        // rather than stop there.
        fileList = QStringList { first, QStringLiteral("Cut"), second };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Result file Cut is damaged: it is 40 bytes long"));
        QTest::ignoreMessage(QtWarningMsg, "Result Cut not exported: it cannot be read");
        text = QStringLiteral("1 of 3 results could not be read and are not in the file");
    }
    if (port == 1)
        drives()->insertStick(Drives::WholeDevice);
    fs()->clearCommandLog();
    const QString medium = port == 0 ? QStringLiteral("backfile") : QStringLiteral("sda");
    const QString informative = port == 0 ? QStringLiteral("The others are ready for copying from the removable drive.")
                                          : QStringLiteral("The others were copied to the USB memory device.");

    ScreenDataTransfer screen(Canvas::instance());
    screen.setFileList(fileList);
    runToTheReport(screen, port, operation, [&] {
        const ScreenBase *top = ScreenDriver::topScreen();
        QCOMPARE(top->titleLabel()->text(), QStringLiteral("Transfer Incomplete"));
        QCOMPARE(labelText(top, "textLabel"), text);
        QCOMPARE(labelText(top, "informativeTextLabel"), informative);
        QCOMPARE(top->softKey(ScreenBase::F3)->text(), QStringLiteral("OK"));
        // As before a complete export: the file is whole, and the PC has
        // its drive back or the stick is synced.
        QCOMPARE(fs()->commandLog(),
                 port == 0 ? ToLocal + ToPc
                           : QStringList({ "umount /mnt/update", "mount /dev/sda /mnt/update", "sync" }));
    });

    const QStringList onDrive = QDir(drives()->mediumDirectory(medium)).entryList(QDir::Files);
    QCOMPARE(onDrive.size(), 1);
    QFile exported(drives()->mediumDirectory(medium) + '/' + onDrive.first());
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // There is no CSV import to read the file back with, so it is compared with what the same
    // writer gives for the first and last name of the list, in that order. Both the order of the
    // results and the absence of the damaged one follow from it.
    if (operation == 1 || operation == 2) {
        // The readable results, each once.
        QString expected;
        QTextStream stream(&expected);
        for (const QString &name : { fileList.first(), fileList.last() }) {
            QVERIFY(results()->openApplianceResult(name));
            QVERIFY(results()->sendCurrentApplianceCSVToStream(stream, operation == 1));
        }
        // The stream holds its output back in a buffer; unflushed, the string would be compared
        // short or empty.
        stream.flush();
        QCOMPARE(QString::fromUtf8(exported.readAll()), expected);
        return;
    }
    // The file announces the records it holds and imports whole.
    QCOMPARE(exported.peek(50).mid(48, 2), QByteArray("2\0", 2));
    // The contents are kept before the stores are emptied, and each file that the import creates
    // must equal its original byte for byte. The count above was read with peek, which leaves the
    // exported file at its start, where the import has to begin.
    const QMap<QString, QByteArray> stored = directoryContents(sequencesExport ? SequenceDir : ResultDir);
    emptyStores();
    if (sequencesExport) {
        QCOMPARE(sequences()->readTestSequencesFromFile(exported), 2);
        QCOMPARE(sequences()->getTestSequenceList(), QStringList({ "Alpha", "Gamma" }));
    } else {
        QCOMPARE(results()->readApplianceResultsFromFile(exported), 2);
    }
    const QMap<QString, QByteArray> imported = directoryContents(sequencesExport ? SequenceDir : ResultDir);
    for (auto it = imported.cbegin(); it != imported.cend(); ++it)
        QCOMPARE(it.value(), stored.value(it.key()));
    QCOMPARE(imported.size(), 2);
}

void tst_ScreenDataTransfer::exportThatWritesNoneOfItsRecordsFailsAndLeavesNoFile_data()
{
    // The routes of the export that leaves some records out.
    exportThatLeavesRecordsOutSaysSoAndWritesTheOthers_data();
}

void tst_ScreenDataTransfer::exportThatWritesNoneOfItsRecordsFailsAndLeavesNoFile()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    const bool sequencesExport = operation == 3;
    QStringList fileList;
    if (sequencesExport) {
        // One damaged (cut short), one stored before the size rule and over it.
        QVERIFY(
            fs()->writeFile(SequenceDir + "/Alpha", LongSequenceFile::bytes(QStringLiteral("Alpha"), 200).left(150)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"Alpha\" is damaged and not opened: "));
        QTest::ignoreMessage(QtWarningMsg, "Sequence Alpha not exported: it cannot be read");
        QVERIFY(fs()->writeFile(SequenceDir + "/Beta", LongSequenceFile::bytes(QStringLiteral("Beta"), 65534)));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Sequence \"Beta\" of 65534 bytes is too long to store"));
        QTest::ignoreMessage(QtWarningMsg, "Sequence Beta not exported: its record cannot be made");
    } else {
        // A readable result that was not chosen stays out of the export too.
        const QString stored = saveResult(QStringLiteral("AB-12")).first();
        QVERIFY(fs()->writeFile(ResultDir + "/Cut", fs()->readFile(ResultDir + '/' + stored).left(40)));
        // "Cut" is there but damaged and "Gone" has no file at all; both count as not readable and
        // lead to the same report.
        fileList = QStringList { QStringLiteral("Cut"), QStringLiteral("Gone") };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Result file Cut is damaged: it is 40 bytes long"));
        for (const QString &name : qAsConst(fileList))
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Result " + name + " not exported: it cannot be read"));
    }
    if (port == 1)
        drives()->insertStick(Drives::WholeDevice);
    fs()->clearCommandLog();
    const QString medium = port == 0 ? QStringLiteral("backfile") : QStringLiteral("sda");
    // The sync is there although no file remains: the removal too has to reach the stick. The
    // unmount is missing because the log is first compared while the report is open; it is
    // appended for the comparison after leaving.
    const QStringList stickWritten = { "umount /mnt/update", "mount /dev/sda /mnt/update", "sync" };

    ScreenDataTransfer screen(Canvas::instance());
    screen.setFileList(fileList);
    runToTheReport(screen, port, operation, [&] {
        const ScreenBase *top = ScreenDriver::topScreen();
        QCOMPARE(top->titleLabel()->text(), QStringLiteral("Transfer Failed"));
        QCOMPARE(labelText(top, "textLabel"),
                 sequencesExport ? QStringLiteral("None of the sequences could be exported")
                                 : QStringLiteral("None of the chosen results could be read"));
        QCOMPARE(labelText(top, "informativeTextLabel"), QStringLiteral("No file was written."));
        QCOMPARE(top->softKey(ScreenBase::F3)->text(), QStringLiteral("OK"));
        // The file is gone before the screen says so: from the stick, with
        // the removal synced, and from the drive the PC has back.
        QCOMPARE(QDir(drives()->mediumDirectory(medium)).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(fs()->commandLog(), port == 0 ? ToLocal + ToPc : stickWritten);
        if (port == 0)
            QCOMPARE(drives()->loadedModules(), QStringList({ "fsl_usb2_udc", "g_mass_storage" }));
    });

    QCOMPARE(takeLog(), port == 0 ? ToLocal + ToPc : stickWritten + QStringList { "umount /mnt/update" });
    QCOMPARE(QDir(drives()->mediumDirectory(medium)).entryList(QDir::Files), QStringList());
    if (port == 0) {
        // A failed export must hand the drive back just as a good one does, or the PC would be
        // left without it until a later transfer.
        QCOMPARE(usb()->getMode(), int(UsbDriveController::UsbExport));
        if (Drives::missingImageTools().isEmpty())
            QCOMPARE(pcFiles(), QStringList());
    }
}

void tst_ScreenDataTransfer::exportIntoAFullDriveIsAFailureAndLeavesNoFile_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::newRow("results, transfer drive") << 0 << 0;
    QTest::newRow("CSV full, transfer drive") << 0 << 1;
    QTest::newRow("results, stick") << 1 << 0;
    QTest::newRow("CSV summary, stick") << 1 << 2;
}

void tst_ScreenDataTransfer::exportIntoAFullDriveIsAFailureAndLeavesNoFile()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    QStringList files;
    // Each call returns the names of the results stored so far, so after the loop files holds all
    // twelve. Together they need more than the 1024 bytes the drive will take.
    for (int i = 0; i < 12; ++i)
        files = saveResult(QStringLiteral("ASSET-%1").arg(i));
    if (port == 1)
        drives()->insertStick(Drives::WholeDevice);
    fs()->clearCommandLog();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Writing .* failed"));
    {
        // The drive takes 1024 bytes of the export (the command log stays below that).
        FileSizeLimit limit(1024);
        // No full-screen message is expected, just the panel. The limit ends with this block, so
        // the checks and the next test can write files of normal size again.
        runStart(port, operation, {}, QStringLiteral("Error copying files"), {}, files);
    }
    const QString medium = port == 0 ? QStringLiteral("backfile") : QStringLiteral("sda");
    // Nor the temp file it was written to.
    QCOMPARE(QDir(drives()->mediumDirectory(medium)).entryList(QDir::Files | QDir::Hidden), QStringList());
    if (port == 0) {
        // The PC has its drive back, without the cut file.
        QCOMPARE(takeLog(), ToLocal + ToPc);
        QCOMPARE(usb()->getMode(), int(UsbDriveController::UsbExport));
        if (Drives::missingImageTools().isEmpty())
            QCOMPARE(pcFiles(), QStringList());
    } else {
        // Never synced as if complete; the stick is unmounted.
        QCOMPARE(takeLog(), QStringList({ "umount /mnt/update", "mount /dev/sda /mnt/update", "umount /mnt/update" }));
    }
}

void tst_ScreenDataTransfer::exportWhoseFolderFlushFailsCompletesWithItsFileOnTheDrive_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("results, transfer drive") << 0 << 0 << "Transfer Ready" << ResultsReadyText << "Results_";
    QTest::newRow("sequences, transfer drive") << 0 << 3 << "Transfer Ready" << SequencesReadyText << "Sequences_";
    QTest::newRow("results, stick") << 1 << 0 << "Transfer Complete"
                                    << "The results have been successfully copied to the USB memory device"
                                    << "Results_";
    QTest::newRow("CSV full, stick") << 1 << 1 << "Transfer Complete"
                                     << "The results have been successfully copied to the USB memory device"
                                     << "CSV_Export_";
}

// Once renamed, the whole export stands under its name on the drive: a flush
// of the drive's folder that then fails (a worn stick) is warned of, and the
// screen reports the export done, with the drive flushed as after every
// export, not a failed export whose file the PC or the stick holds all the
// same.
void tst_ScreenDataTransfer::exportWhoseFolderFlushFailsCompletesWithItsFileOnTheDrive()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    QFETCH(QString, title);
    QFETCH(QString, informative);
    QFETCH(QString, prefix);
    saveSequence(QStringLiteral("Pump_Test"), 2);
    const QStringList files = saveResult(QStringLiteral("AB-12"));
    if (port == 1)
        drives()->insertStick(Drives::WholeDevice);
    const QString mountPoint = fs()->path(QStringLiteral("/mnt/update"));
    // From here on flushing a directory fails; the stores are filled before it, so that their
    // saves do not meet it. The warning expected next names the export's final path, not that of a
    // temp file, which shows that the rename was already done.
    const FailingDirectorySync failingFlush;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^" + QRegularExpression::escape(mountPoint + '/' + prefix)
                                            + ".* is written whole, but its directory could not be flushed to the "
                                              "medium \\(syncing the directory: Input/output error\\): "));

    runStart(port, operation, { { title, informative } }, QString(), {}, files);
    // One entry, the mount point, says that the flush was tried once and on the drive's folder.
    QCOMPARE(failingFlush.flushed(), QStringList { mountPoint });
    const QString medium = port == 0 ? QStringLiteral("backfile") : QStringLiteral("sda");
    const QStringList onDrive = QDir(drives()->mediumDirectory(medium)).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(onDrive.size(), 1);
    QVERIFY2(onDrive.first().startsWith(prefix), qPrintable(onDrive.first()));
    QVERIFY(QFileInfo(drives()->mediumDirectory(medium) + '/' + onDrive.first()).size() > 0);
    if (port == 0) {
        QCOMPARE(usb()->getMode(), int(UsbDriveController::UsbExport));
        if (Drives::missingImageTools().isEmpty())
            QCOMPARE(pcFiles(), onDrive);
    } else {
        QVERIFY(takeLog().contains(QStringLiteral("sync")));
    }
}

void tst_ScreenDataTransfer::resultsAndSequencesGoRoundThroughTheTransferDrive()
{
    requireFatImage();
    saveResult(QStringLiteral("AB-12"));
    const QStringList files = saveResult(QStringLiteral("CD-34"));
    saveSequence(QStringLiteral("Pump_Test"), 2);
    // A sequence without steps and one with two go through together, so the empty one must survive
    // the round trip too.
    saveSequence(QStringLiteral("alpha"), 0);
    const QMap<QString, QByteArray> storedResults = directoryContents(ResultDir);
    const QMap<QString, QByteArray> storedSequences = directoryContents(SequenceDir);

    runStart(0, 0, { { "Transfer Ready", ResultsReadyText } }, QString(), {}, files);
    runStart(0, 3, { { "Transfer Ready", SequencesReadyText } }, QString());
    // The PC copies both exports out and empties the drive.
    const QStringList exported = pcFiles();
    QCOMPARE(exported.size(), 2);
    QMap<QString, QByteArray> copies;
    for (const QString &name : exported) {
        copies.insert(name, pcRead(name));
        QVERIFY(drives()->removeImageFile(name));
    }
    emptyStores();

    // ... and later puts them back for the unit to import into its emptied stores.
    const Info importData { "Import Data", ImportDataText };
    // Run at the "Import Data" screen of the first import, when the PC has the drive. The second
    // import passes no callback: both files are still on the drive, and each import picks its own
    // by name. The results import must accordingly have left the sequences file alone.
    const auto pcPutsCopies = [&] {
        for (auto it = copies.cbegin(); it != copies.cend(); ++it)
            pcPut(it.key(), it.value());
    };
    runStart(0, 4, { importData, { "Import Complete", "Results import completed." } }, QString(), pcPutsCopies);
    QCOMPARE(directoryContents(ResultDir), storedResults);
    runStart(0, 6, { importData, { "Import Complete", "Sequences import completed." } }, QString());
    QCOMPARE(directoryContents(SequenceDir), storedSequences);
    // The import leaves the drive mounted inside the unit.
    QCOMPARE(usb()->getMode(), int(UsbDriveController::LocalDrive));
    QCOMPARE(drives()->mountedMedium(), QStringLiteral("backfile"));
}

void tst_ScreenDataTransfer::resultsAndSequencesGoRoundThroughTheStick()
{
    drives()->insertStick(Drives::WholeDevice);
    saveResult(QStringLiteral("AB-12"));
    const QStringList files = saveResult(QStringLiteral("CD-34"));
    saveSequence(QStringLiteral("Pump_Test"), 2);
    const QMap<QString, QByteArray> storedResults = directoryContents(ResultDir);
    const QMap<QString, QByteArray> storedSequences = directoryContents(SequenceDir);

    const QString resultsDone = QStringLiteral("The results have been successfully copied to the USB memory device");
    const QString sequencesDone
        = QStringLiteral("The sequences have been successfully copied to the USB memory device");
    runStart(1, 0, { { "Transfer Complete", resultsDone } }, QString(), {}, files);
    runStart(1, 3, { { "Transfer Complete", sequencesDone } }, QString());
    QCOMPARE(stickFiles().size(), 2);
    emptyStores();
    fs()->clearCommandLog();

    runStart(1, 4, { { "Import Complete", "Results import completed." } }, QString());
    QCOMPARE(directoryContents(ResultDir), storedResults);
    runStart(1, 6, { { "Import Complete", "Sequences import completed." } }, QString());
    QCOMPARE(directoryContents(SequenceDir), storedSequences);
    // An import writes nothing to the stick, so there is no sync between the mount and the
    // unmount. The list appears twice because each import mounts the stick afresh.
    const QStringList once = { "umount /mnt/update", "mount /dev/sda /mnt/update", "umount /mnt/update" };
    QCOMPARE(takeLog(), once + once);
}

void tst_ScreenDataTransfer::stickOperationLeavesTheNextTransferDriveExportOnTheImage()
{
    drives()->insertStick(Drives::WholeDevice);
    saveSequence(QStringLiteral("Pump_Test"), 1);
    // An import on the transfer drive leaves it mounted inside the unit ...
    runStart(0, 6, { { "Import Data", ImportDataText }, { "Import Complete", "Sequences import completed." } },
             QString());
    // No file matched, yet the sequences import completes; what counts here is the state it
    // leaves, with the image mounted at the place where the stick is mounted next.
    QCOMPARE(drives()->mountedMedium(), QStringLiteral("backfile"));
    fs()->clearCommandLog();
    // ... where the stick takes its place.
    runStart(1, 3, { { "Transfer Complete", "The sequences have been successfully copied to the USB memory device" } },
             QString());
    // After the unmount the loop device is detached as well, which frees the image. If it stayed
    // attached, the later losetup of the same device would fail as busy.
    QCOMPARE(takeLog(),
             QStringList({ "umount /mnt/update", "losetup -d /dev/loop0", "mount /dev/sda /mnt/update", "sync",
                           "umount /mnt/update" }));
    QCOMPARE(stickFiles().size(), 1);

    // The next export on the transfer drive mounts the image again and lands on it.
    runStart(0, 3, { { "Transfer Ready", SequencesReadyText } }, QString());
    // There are no rmmod lines, in contrast to ToLocal: the modules were unloaded for the import
    // at the start and have not been loaded since. The image only needs to be attached and mounted
    // again.
    QCOMPARE(takeLog(),
             QStringList({ "sync", "umount /mnt/update", "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile",
                           "mount -t vfat /dev/loop0 /mnt/update" })
                 + ToPc);
    const QStringList onImage = QDir(drives()->mediumDirectory(QStringLiteral("backfile"))).entryList(QDir::Files);
    QCOMPARE(onImage.size(), 1);
    QVERIFY(onImage.first().startsWith("Sequences_"));
    // The stick's count is looked at once more: an export that still wrote to the stick would have
    // raised it to 2.
    QCOMPARE(stickFiles().size(), 1);
    if (Drives::missingImageTools().isEmpty())
        QCOMPARE(pcFiles(), onImage);
}

void tst_ScreenDataTransfer::importReadsMatchingFilesInNameOrderIgnoringCase_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("transfer drive") << 0;
    QTest::newRow("stick") << 1;
}

void tst_ScreenDataTransfer::importReadsMatchingFilesInNameOrderIgnoringCase()
{
    QFETCH(int, port);
    if (port == 0)
        requireFatImage();
    else
        drives()->insertStick(Drives::WholeDevice);

    // Three sequence exports, each holding "Pump" with another number of steps.
    QMap<QString, QByteArray> exports;
    // The stores are emptied on each pass, so every export holds exactly one "Pump", with 1, 2 or
    // 3 steps; the number of steps later tells which file was read last.
    for (const auto &[name, steps] :
         { std::pair<QString, int> { "a_sequences.vqr", 1 }, std::pair<QString, int> { "B_Sequences.vqr", 2 },
           std::pair<QString, int> { "OLD_SEQUENCES.VQR", 3 } }) {
        emptyStores();
        saveSequence(QStringLiteral("Pump"), steps);
        exports.insert(name, storeExport(6, 1));
    }
    emptyStores();
    const auto put = [&] {
        for (auto it = exports.cbegin(); it != exports.cend(); ++it)
            port == 0 ? pcPut(it.key(), it.value()) : stickPut(it.key(), it.value());
        // Neither a results file nor a name without the word counts.
        port == 0 ? pcPut("Results_1.vqr", exports.first()) : stickPut("Results_1.vqr", exports.first());
        // exports.first() is the file of B_Sequences.vqr, since the map sorts capitals first, and
        // its "Pump" has 2 steps. Both decoys come after OLD_SEQUENCES.VQR in name order, so if
        // either were read the sequence would end with 2 steps, not 3.
        port == 0 ? pcPut("zzz.vqr", exports.first()) : stickPut("zzz.vqr", exports.first());
    };
    // On the transfer drive the files can be put only at the "Import Data" screen, so put is
    // handed to runStart; on the stick they have to be there before the run, and the callback
    // passed is not called.
    QList<Info> expected;
    if (port == 0)
        expected << Info { "Import Data", ImportDataText };
    else
        put();
    expected << Info { "Import Complete", "Sequences import completed." };
    runStart(port, 6, expected, QString(), put);

    // a, B, OLD in that order: the last one read wins.
    QVERIFY(sequences()->openTestSequence(QStringLiteral("Pump")));
    // Sorted by case the order would be B, OLD, a, and the last one read would leave 1 step. Three
    // steps mean that OLD_SEQUENCES.VQR came last, and also that its capital suffix was matched
    // and that a stored sequence is replaced by one of the same name.
    QCOMPARE(sequences()->getCurrentTestSequenceSize(), 3);
    QCOMPARE(sequences()->getTestSequenceList(), QStringList({ "Pump" }));
}

void tst_ScreenDataTransfer::importWithoutMatchingFile_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("completes");
    QTest::addColumn<QString>("informative");
    // The transfer drive's results import counts finding nothing as a failure.
    QTest::newRow("results, transfer drive") << 0 << 4 << false << QString();
    QTest::newRow("graphs, transfer drive") << 0 << 5 << true << "Reference Graph import completed.";
    QTest::newRow("sequences, transfer drive") << 0 << 6 << true << "Sequences import completed.";
    QTest::newRow("results, stick") << 1 << 4 << true << "Results import completed.";
    QTest::newRow("graphs, stick") << 1 << 5 << true << "Reference Graphs import completed.";
    QTest::newRow("sequences, stick") << 1 << 6 << true << "Sequences import completed.";
}

void tst_ScreenDataTransfer::importWithoutMatchingFile()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    QFETCH(bool, completes);
    QFETCH(QString, informative);
    if (port == 1) {
        drives()->insertStick(Drives::WholeDevice);
        // A file of another suffix keeps the stick from being empty, so it is the filter and not
        // an empty directory that finds nothing.
        stickPut(QStringLiteral("notes.txt"), "text");
    }
    QList<Info> expected;
    if (port == 0)
        expected << Info { "Import Data", ImportDataText };
    if (completes)
        expected << Info { "Import Complete", informative };
    runStart(port, operation, expected, completes ? QString() : QStringLiteral("Error copying files"));
    if (port == 0) {
        // Taking the drive and handing it to the PC come before "Import Data", the second ToLocal
        // after OK. The first ToLocal is there although the PC already had the drive when the test
        // began.
        QCOMPARE(takeLog(), ToLocal + ToPc + ToLocal);
        QCOMPARE(drives()->mountedMedium(), QStringLiteral("backfile"));
    }
}

void tst_ScreenDataTransfer::importRefusesAFileOfTheOtherKindAndCompletesAnEmptyExport_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("otherKind");
    QTest::addColumn<QString>("informative");
    QTest::newRow("results") << 4 << "0x10"
                             << "Results import completed.";
    QTest::newRow("sequences") << 6 << "0x02"
                               << "Sequences import completed.";
}

void tst_ScreenDataTransfer::importRefusesAFileOfTheOtherKindAndCompletesAnEmptyExport()
{
    QFETCH(int, operation);
    QFETCH(QString, otherKind);
    QFETCH(QString, informative);
    drives()->insertStick(Drives::WholeDevice);
    saveResult(QStringLiteral("AB-12"));
    saveSequence(QStringLiteral("Pump_Test"), 1);
    // The operations are crossed: the results import gets an export of sequences and the other way
    // round. It has to be made before emptyStores, and the empty export after it.
    const QByteArray wrongKind = storeExport(operation == 4 ? 6 : 4, 1);
    emptyStores();
    const QByteArray emptyExport = storeExport(operation, 0);
    // Its name matches both imports' filters.
    const QString name = QStringLiteral("Results_Sequences.vqr");

    stickPut(name, wrongKind);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(name + ": skipped 1 record of kind " + otherKind));
    runStart(1, operation, {}, QStringLiteral("Error reading file"));
    QCOMPARE(storedResults(), QStringList());
    QCOMPARE(sequences()->getTestSequenceList(), QStringList());

    // The same name is used again, so this file replaces the refused one. Nothing is stored in
    // either case, but a file that announces no records counts as imported, while one that holds
    // just a foreign record is an error.
    stickPut(name, emptyExport);
    runStart(1, operation, { { "Import Complete", informative } }, QString());
    QCOMPARE(storedResults(), QStringList());
    QCOMPARE(sequences()->getTestSequenceList(), QStringList());
}

void tst_ScreenDataTransfer::importStopsAtAFileThatCannotBeOpened_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::newRow("results, stick") << 1 << 4;
    QTest::newRow("sequences, stick") << 1 << 6;
    QTest::newRow("graphs, stick") << 1 << 5;
}

void tst_ScreenDataTransfer::importStopsAtAFileThatCannotBeOpened()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    saveResult(QStringLiteral("AB-12"));
    saveSequence(QStringLiteral("Alpha"), 1);
    saveSequence(QStringLiteral("Beta"), 1);
    const QByteArray exported = operation == 4 ? storeExport(4, 1) : storeExport(6, 2);
    emptyStores();
    const QByteArray graph = "[REFGRAPH]\nFirst,1\n10,20\n";
    const QByteArray first = operation == 5 ? graph : exported;
    // The first and the later graph files carry different names, so a stored list of just "First"
    // shows that reading ended before the third file.
    const QByteArray second = operation == 5 ? QByteArray(graph).replace("First", "Second") : exported;
    const QStringList names = operation == 4 ? QStringList { "1_Results.vqr", "2_Results.vqr", "3_Results.vqr" }
        : operation == 6                     ? QStringList { "1_Sequences.vqr", "2_Sequences.vqr", "3_Sequences.vqr" }
                                             : QStringList { "1_graph.vqr", "2_graph.vqr", "3_graph.vqr" };
    // A FAT file system keeps no file modes, so the stick is where a file can refuse to open.
    const QString medium = drives()->mediumDirectory(QStringLiteral("sda"));
    QDir().mkpath(medium);
    drives()->insertStick(Drives::WholeDevice);
    for (int i = 0; i < 3; ++i) {
        QFile f(medium + '/' + names.at(i));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(i == 0 ? first : second);
    }
    // Empty permissions are mode 000. For root that alone would not stop an open, which is why the
    // run is wrapped in NoPermissionBypass.
    QVERIFY(QFile::setPermissions(medium + '/' + names.at(1), QFileDevice::Permissions()));

    {
        NoPermissionBypass noBypass;
        runStart(port, operation, {}, QStringLiteral("Error reading file"));
    }
    // The first file's data stays; the third is never read.
    if (operation == 4) {
        QCOMPARE(storedResults().size(), 1);
    } else if (operation == 6) {
        QCOMPARE(sequences()->getTestSequenceList(), QStringList({ "Alpha", "Beta" }));
    } else {
        QCOMPARE(sequences()->getRefGraphList(), QStringList({ "First" }));
    }
}

void tst_ScreenDataTransfer::failingDriveStepShowsItsMessage_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("stick");
    QTest::addColumn<QString>("message");
    // The complete log the row expects, from START to the end of the run, including what the
    // controller undoes after the failure. Where failing is empty, no command is made to fail.
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("importData");

    // The failing command is the last one: the controller does not go on to the second rmmod, nor
    // to mounting an image the PC may still be using.
    QTest::newRow("export: taking the drive from the PC")
        << 0 << 0 << "rmmod g_mass_storage" << false << "Error opening Internal Drive"
        << QStringList { "sync", "rmmod g_mass_storage" } << false;
    // The loop device was attached just before the mount failed and is detached again. Left
    // attached it would block the losetup of the next transfer.
    QTest::newRow("export: mounting the image")
        << 0 << 3 << "mount -t vfat /dev/loop0 /mnt/update" << false << "Error opening Internal Drive"
        << QStringList(ToLocal + QStringList { "losetup -d /dev/loop0" }) << false;
    // The second modprobe is not tried once the first has failed. By then the export is on the
    // drive, and the test checks at its end that it stays there.
    QTest::newRow("export: handing the drive back")
        << 0 << 3 << "modprobe fsl_usb2_udc" << false << "Error opening External Drive"
        << QStringList(ToLocal
                       + QStringList { "sync", "umount /mnt/update", "losetup -d /dev/loop0", "modprobe fsl_usb2_udc" })
        << false;
    QTest::newRow("import: presenting the drive to the PC")
        << 0 << 6 << "modprobe fsl_usb2_udc" << false << "Error opening External Drive"
        << QStringList(ToLocal
                       + QStringList { "sync", "umount /mnt/update", "losetup -d /dev/loop0", "modprobe fsl_usb2_udc" })
        << false;
    // Without a stick both the device and its partition are tried before the message. The unmount
    // at the end runs although nothing was mounted.
    QTest::newRow("stick: none plugged in") << 1 << 0 << QString() << false << "Error opening USB Memory Drive"
                                            << QStringList { "umount /mnt/update", "mount /dev/sda /mnt/update",
                                                             "mount /dev/sda1 /mnt/update", "umount /mnt/update" }
                                            << false;
    // The refusal of the whole device leads on to the partition, which a stick of this layout does
    // not have, so the second mount fails as well.
    QTest::newRow("stick: mount refused")
        << 1 << 4 << "mount /dev/sda /mnt/update" << true << "Error opening USB Memory Drive"
        << QStringList { "umount /mnt/update", "mount /dev/sda /mnt/update", "mount /dev/sda1 /mnt/update",
                         "umount /mnt/update" }
        << false;
    // The same rmmod fails twice. At first, before "Import Data", that is tolerated and the drive
    // is presented to the PC all the same; after OK it stops the import, because the unit cannot
    // mount an image it has not got back.
    QTest::newRow("import: taking the drive back after the PC")
        << 0 << 6 << "rmmod g_mass_storage" << false << "Error opening Internal Drive"
        << QStringList { "sync",
                         "rmmod g_mass_storage",
                         "sync",
                         "modprobe fsl_usb2_udc",
                         "modprobe g_mass_storage file=/mnt/ubiData/backfile",
                         "sync",
                         "rmmod g_mass_storage" }
        << true;
}

void tst_ScreenDataTransfer::failingDriveStepShowsItsMessage()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    QFETCH(QString, failing);
    QFETCH(bool, stick);
    QFETCH(QString, message);
    QFETCH(QStringList, commands);
    QFETCH(bool, importData);
    if (stick)
        drives()->insertStick(Drives::WholeDevice);
    if (!failing.isEmpty())
        drives()->failCommand(failing);
    saveSequence(QStringLiteral("Pump"), 1);
    fs()->clearCommandLog();

    ScreenDataTransfer screen(Canvas::instance());
    QList<Info> expected;
    if (importData)
        expected << Info { "Import Data", ImportDataText };
    runStart(screen, port, operation, expected, message);
    QCOMPARE(takeLog(), commands);
    // Port and operation stay as chosen.
    QCOMPARE(labelText(&screen, "port_value_label"),
             port == 0 ? QStringLiteral("USB PC Connection") : QStringLiteral("USB Memory Stick"));
    if (message == QLatin1String("Error opening External Drive") && operation == 3) {
        // The export was written before the hand-over failed.
        QCOMPARE(QDir(drives()->mediumDirectory(QStringLiteral("backfile"))).entryList(QDir::Files).size(), 1);
    }
}

void tst_ScreenDataTransfer::graphFileWithCrLfGivesTheSameGraphsFromEitherDrive_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("informative");
    // From the transfer drive the file is read as text, from the stick as it is.
    QTest::newRow("transfer drive") << 0 << QByteArray("[REFGRAPH]\nUpper_Cut,2\n10,300\n500,50\n")
                                    << "Reference Graph import completed.";
    QTest::newRow("stick") << 1 << QByteArray("[REFGRAPH]\r\nUpper_Cut,2\r\n10,300\r\n500,50\r\n")
                           << "Reference Graphs import completed.";
}

void tst_ScreenDataTransfer::graphFileWithCrLfGivesTheSameGraphsFromEitherDrive()
{
    QFETCH(int, port);
    QFETCH(QByteArray, stored);
    QFETCH(QString, informative);
    const QByteArray file = "[REFGRAPH]\r\nUpper_Cut,2\r\n10,300\r\n500,50\r\n";
    QList<Info> expected;
    if (port == 0) {
        requireFatImage();
        expected << Info { "Import Data", ImportDataText };
    } else {
        drives()->insertStick(Drives::WholeDevice);
        stickPut(QStringLiteral("graphs.VQR"), file);
    }
    expected << Info { "Import Complete", informative };
    // The file goes on the transfer drive from the callback; for the stick row it was put there
    // before, and the callback, which demands that the PC has the drive, is not reached.
    runStart(port, 5, expected, QString(), [&] { pcPut(QStringLiteral("graphs.VQR"), file); });

    QCOMPARE(sequences()->getRefGraphList(), QStringList({ "Upper_Cut" }));
    QCOMPARE(fs()->readFile(GraphDir + "/Upper_Cut"), stored);
    sequences()->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, QStringLiteral("Upper_Cut"));
    TestSequenceManager::RefGraph upper;
    TestSequenceManager::RefGraph lower;
    sequences()->getCurrentRefGraphs(upper, lower);
    QCOMPARE(upper.loads, QVector<double>({ 10, 500 }));
    QCOMPARE(upper.limits, QVector<double>({ 300, 50 }));
}

void tst_ScreenDataTransfer::graphImportPassesOverRecordFilesAndFilesWithoutAGraph()
{
    drives()->insertStick(Drives::WholeDevice);
    saveSequence(QStringLiteral("Pump"), 1);
    const QByteArray records = storeExport(6, 1);
    // Record files hold a "[REFGRAPH]" of their own here, to show they are never handed to the graph reader.
    stickPut(QStringLiteral("Sequences_1.vqr"), records + "[REFGRAPH]\nFromRecords,1\n1,1\n");
    stickPut(QStringLiteral("old_results_2.vqr"), records + "[REFGRAPH]\nFromResults,1\n1,1\n");
    stickPut(QStringLiteral("notes.vqr"), "no graph here\n");
    stickPut(QStringLiteral("z_graph.vqr"), "[REFGRAPH]\nLower,1\n10,5\n");

    runStart(1, 5, { { "Import Complete", "Reference Graphs import completed." } }, QString());
    // "FromRecords" or "FromResults" in this list would mean that a file named for records was
    // read as graphs. The completion message shows besides that a file without a graph is passed
    // over without an error.
    QCOMPARE(sequences()->getRefGraphList(), QStringList({ "Lower" }));
}

void tst_ScreenDataTransfer::hostileImportsWriteNothingOutsideTheirDirectories_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("name");
    // An empty message means that the import is expected to complete. That is so for the result of
    // the asset "../../evil": its record is whole, and the test checks afterwards that what the
    // import adds lies directly in one of the stores.
    QTest::addColumn<QString>("message");
    // A block that cannot be saved leaves the file not imported whole.
    QTest::newRow("sequence block named with ..") << 6 << "../../mnt/evil"
                                                  << "Error reading file";
    QTest::newRow("sequence block named with /") << 6 << "sub/evil"
                                                 << "Error reading file";
    QTest::newRow("sequence block named ..") << 6 << ".."
                                             << "Error reading file";
    QTest::newRow("result of an asset named with ..") << 4 << "../../evil" << QString();
    QTest::newRow("graph named with ..") << 5 << "../testSequences/evil"
                                         << "Error importing graphs";
    QTest::newRow("graph named with /") << 5 << "/tmp/evil"
                                        << "Error importing graphs";
    QTest::newRow("graph named ..") << 5 << ".."
                                    << "Error importing graphs";
}

void tst_ScreenDataTransfer::hostileImportsWriteNothingOutsideTheirDirectories()
{
    QFETCH(int, operation);
    QFETCH(QString, name);
    QFETCH(QString, message);
    drives()->insertStick(Drives::WholeDevice);

    QByteArray hostile;
    if (operation == 5) {
        hostile = "[REFGRAPH]\n" + name.toUtf8() + ",1\n10,20\n";
    } else if (operation == 6) {
        // A sequence file carrying the name inside, exported as a block.
        QByteArray file = QByteArray::fromHex("1f00") + name.toUtf8().leftJustified(26, '\0') + '\x01'
            + QByteArray::fromHex("02fe");
        // The file itself has a plain name; the hostile one stands only inside, padded with zeros
        // to 26 bytes. The export copies it into the record, so the import meets it as the name to
        // store under.
        QVERIFY(fs()->writeFile(SequenceDir + "/Carrier", file));
        hostile = storeExport(6, 1);
    } else {
        saveResult(name);
        hostile = storeExport(4, 1);
    }
    emptyStores();
    // The file name decides which import takes the file. For graphs it must contain neither kind
    // of record name, so it is renamed before the run.
    stickPut(operation == 4 ? QStringLiteral("x_Results.vqr") : QStringLiteral("x_Sequences_graph.vqr"), hostile);
    if (operation == 5) {
        // Named for neither record kind.
        QVERIFY(QFile::rename(drives()->mediumDirectory("sda") + "/x_Sequences_graph.vqr",
                              drives()->mediumDirectory("sda") + "/x_graph.vqr"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(": 1 graph name refused: "));
    } else if (operation == 6) {
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("x_Sequences_graph.vqr: not imported whole: 1 record not saved: record 1$"));
    }
    // Taken after the file was put on the stick, so that the difference to the list after the run
    // is what the import itself created.
    const QStringList before = filesUnder(fs()->root());

    const QString doneText
        = operation == 4 ? QStringLiteral("Results import completed.") : QStringLiteral("Sequences import completed.");
    runStart(1, operation, message.isEmpty() ? QList<Info> { { "Import Complete", doneText } } : QList<Info> {},
             message);

    QStringList added = filesUnder(fs()->root());
    for (const QString &f : before)
        added.removeAll(f);
    added.removeAll(QStringLiteral("/var/log/commands.log"));
    for (const QString &f : added) {
        QVERIFY2(f.startsWith(ResultDir + '/') || f.startsWith(SequenceDir + '/') || f.startsWith(GraphDir + '/'),
                 qPrintable(f));
        // A file directly in a store has four slashes, as in /mnt/data/testResults/x. One more
        // means that the import made a subdirectory, which a name like sub/evil would do if used
        // as a path.
        QVERIFY2(!f.mid(1).contains('/') || f.count('/') == 4, qPrintable(f));
    }
    QVERIFY(!QFile::exists(fs()->path("/mnt/evil")));
    QVERIFY(!QFile::exists(fs()->path("/evil")));
    // The loop above would let this one pass: ../testSequences/evil taken from the graphs'
    // directory ends in the sequence store, an allowed place, with four slashes. It is therefore
    // asked for by name.
    QVERIFY(!QFile::exists(fs()->path(SequenceDir + "/evil")));
}

void tst_ScreenDataTransfer::damagedTransferFilesImportTheWholeRecordsOnly_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("damage");
    // Imported counts the items stored from the damaged file alone. Complete says whether the
    // import ends well and goes on to the whole file after it, which adds one more item.
    QTest::addColumn<int>("imported");
    QTest::addColumn<bool>("complete");
    QTest::newRow("results cut inside the second record") << 4 << "cut" << 1 << false;
    QTest::newRow("results announcing more than they hold") << 4 << "count" << 2 << false;
    QTest::newRow("results with flipped bytes") << 4 << "flip" << 0 << false;
    QTest::newRow("results with bytes after the end record") << 4 << "trail" << 2 << true;
    QTest::newRow("results mixed with a sequence") << 4 << "mixed" << 2 << true;
    QTest::newRow("results of an empty store") << 4 << "none" << 0 << true;
    QTest::newRow("results whose failed asset reads as passed") << 4 << "verdict" << 1 << false;
    QTest::newRow("results with a broken start record") << 4 << "start" << 0 << false;
    QTest::newRow("results with a refused record, then a good one") << 4 << "refused" << 1 << false;
    QTest::newRow("sequences cut inside the second block") << 6 << "cut" << 1 << false;
    QTest::newRow("sequences announcing more than they hold") << 6 << "count" << 2 << false;
    QTest::newRow("sequences with flipped bytes") << 6 << "flip" << 0 << false;
    QTest::newRow("sequences with bytes after the end record") << 6 << "trail" << 2 << true;
    QTest::newRow("sequences mixed with a result") << 6 << "mixed" << 2 << true;
    QTest::newRow("sequences of an empty store") << 6 << "none" << 0 << true;
    QTest::newRow("sequences with a broken start record") << 6 << "start" << 0 << false;
    QTest::newRow("sequences with a refused block, then a good one") << 6 << "refused" << 1 << false;
}

void tst_ScreenDataTransfer::damagedTransferFilesImportTheWholeRecordsOnly()
{
    QFETCH(int, operation);
    QFETCH(QString, damage);
    QFETCH(int, imported);
    QFETCH(bool, complete);
    const bool resultsKind = operation == 4;
    drives()->insertStick(Drives::WholeDevice);
    // A whole file of one more item, named to be read after the first.
    if (resultsKind)
        saveResult(QStringLiteral("EF-56"));
    else
        saveSequence(QStringLiteral("Gamma"), 1);
    const QByteArray later = storeExport(operation, 1);
    emptyStores();

    // Where the first record ends in the export; 57 bytes of start record come first. A stored
    // result is itself a whole record, while a sequence file is wrapped in 8 bytes before and 1
    // after it.
    int firstRecordEnd = 0;
    if (resultsKind) {
        saveResult(QStringLiteral("AB-12"), damage == "verdict" ? Zk::StatusFail : Zk::StatusPass);
        saveResult(QStringLiteral("CD-34"));
        firstRecordEnd = 57 + fs()->readFile(ResultDir + '/' + storedResults().first()).size();
    } else {
        saveSequence(QStringLiteral("Alpha"), 2);
        saveSequence(QStringLiteral("Beta"), 1);
        firstRecordEnd = 57 + 8 + fs()->readFile(SequenceDir + "/Alpha").size() + 1;
    }
    QByteArray bytes = storeExport(operation, 2);
    if (damage == "cut") {
        // Leaves 20 bytes of the second record, too few for it to be whole but enough to begin
        // one.
        bytes.truncate(firstRecordEnd + 20);
    } else if (damage == "count") {
        // The count lies at offset 48 as text, and one digit changes it from 2 to 9. The checksum
        // is put right so that the start record itself holds and the missing records are the fault
        // found; the row with a broken start record is the opposite case.
        bytes[48] = '9';
        TransferRecordBytes::fixChecksum(bytes);
    } else if (damage == "verdict") {
        // Only the checksum tells that the failed asset now reads as passed.
        QCOMPARE(bytes.at(57 + 8 + 2), char(Zk::StatusFail));
        // The status lies at offset 67: 57 of start record, 8 of record header, 2 more. The
        // checksum stays as it was and no longer matches, so the record of AB-12 is refused; the
        // second one is still read and stored, hence 1 of 2.
        bytes[57 + 8 + 2] = char(Zk::StatusPass);
    } else if (damage == "start") {
        // A byte of the tester type.
        bytes[8] = 'X';
    } else if (damage == "refused") {
        // The first record's first length field runs past its record, which
        // matches its checksum all the same.
        bytes[57 + 8] = char(0xF0);
        // With the checksum made right again from offset 57, where the record starts, it is left
        // to the store's reader to refuse the record for its lengths. The import then goes on to
        // the next record, which is stored.
        TransferRecordBytes::fixChecksum(bytes, 57);
    } else if (damage == "flip") {
        // A bit of the first record's length, flipped where a PC then wrote
        // the checksum of what the record now holds: the record ends 32 bytes
        // short of its blocks, so its store's reader refuses it, and the
        // record read after it begins among the zeros of its name, a length
        // of 0. The start record is 57 bytes long (its length counts 50).
        QCOMPARE(int(bytes.at(1)), 50);
        // The bit has to be set beforehand: turning it over then takes 32 off the length, while on
        // a clear bit it would add 32 and make another case.
        QCOMPARE(bytes.at(57 + 1) & 0x20, 0x20);
        bytes[57 + 1] = char(bytes.at(57 + 1) ^ 0x20);
        TransferRecordBytes::fixChecksum(bytes, 57);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression((resultsKind ? QStringLiteral("Results") : QStringLiteral("Sequences"))
                                                + "_x.vqr: not imported whole: 1 record not saved: record 1$"));
    } else if (damage == "trail") {
        // Three mebibytes that are no record follow the end record. The import must finish at the
        // end record and report no error for what comes after.
        bytes += QByteArray(3 * 1024 * 1024, '\xA5');
    } else if (damage == "mixed") {
        // One record of the other store's kind among the announced ones.
        if (resultsKind)
            saveSequence(QStringLiteral("Other"), 1);
        else
            saveResult(QStringLiteral("GH-78"));
        const QByteArray other = storeExport(resultsKind ? 6 : 4, 1);
        // The count goes up to 3 to include the foreign record, which is put before the 9 bytes of
        // the end record. The import skips it with a warning and still completes with its own two.
        bytes[48] = '3';
        TransferRecordBytes::fixChecksum(bytes);
        bytes.insert(bytes.size() - 9, other.mid(57, other.size() - 57 - 9));
    } else {
        emptyStores();
        bytes = storeExport(operation, 0);
    }
    emptyStores();
    const QString kind = resultsKind ? QStringLiteral("Results") : QStringLiteral("Sequences");
    stickPut(kind + "_x.vqr", bytes);
    stickPut(kind + "_y.vqr", later);

    if (damage == "mixed")
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(kind + "_x.vqr: skipped 1 record of kind 0x" + (resultsKind ? "10" : "02")));
    if (complete) {
        runStart(1, operation,
                 { { "Import Complete", resultsKind ? "Results import completed." : "Sequences import completed." } },
                 QString());
    } else if (imported > 0) {
        // What the file announces, also where it holds fewer.
        const int announced = damage == "count" ? 9 : 2;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(kind + "_x.vqr: not imported whole: "));
        runStart(1, operation,
                 { { "Error reading file", "The others were not imported.",
                     QStringLiteral("%1 of %2 %3 in the file were imported")
                         .arg(imported)
                         .arg(announced)
                         .arg(resultsKind ? "results" : "sequences") } },
                 QString());
    } else {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(kind + "_x.vqr: not imported whole: "));
        runStart(1, operation, {}, QStringLiteral("Error reading file"));
    }
    // What the damaged file held before its fault stays; the file after a
    // damaged one is not read.
    const QStringList stored = resultsKind ? storedResults() : sequences()->getTestSequenceList();
    // After a complete import the whole second file adds one item: 2 + 1 = 3 for the row with
    // trailing bytes, but 1 + 0 = 1 for a cut file.
    QCOMPARE(stored.size(), imported + (complete ? 1 : 0));
    const QString laterItem = resultsKind ? QStringLiteral("EF-56") : QStringLiteral("Gamma");
    QCOMPARE(stored.filter(QRegularExpression("^" + laterItem)).size(), complete ? 1 : 0);
    if (damage == "verdict")
        QCOMPARE(stored.filter(QRegularExpression("^AB-12")), QStringList());
    // Beyond the stores and the settings nothing may appear under /mnt/data. The pattern matches
    // paths that begin with none of the four directories, so the filtered list has to be empty.
    QCOMPARE(filesUnder(fs()->path("/mnt/data"))
                 .filter(QRegularExpression("^/(?!testResults/|testSequences/|refGraphs/|settings/)")),
             QStringList());
}

// A file cut short (a stick pulled while a PC wrote it) keeps the records
// read whole before the cut; the operator learns how many of those the file
// announced came in, not only that reading it failed.
void tst_ScreenDataTransfer::importOfACutFileSaysHowManyOfItsRecordsCameIn_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("whole");
    QTest::addColumn<QString>("text"); // empty: nothing came in, the bare read error
    QTest::newRow("results, stick") << 1 << 4 << 301 << 150 << "150 of 301 results in the file were imported";
    QTest::newRow("sequences, stick") << 1 << 6 << 7 << 3 << "3 of 7 sequences in the file were imported";
    QTest::newRow("results, transfer drive") << 0 << 4 << 301 << 150 << "150 of 301 results in the file were imported";
    QTest::newRow("sequences, transfer drive") << 0 << 6 << 7 << 3 << "3 of 7 sequences in the file were imported";
    // With no whole record there is no count worth a report: the plain error message on the panel
    // is expected instead.
    QTest::newRow("results cut in the first record, stick") << 1 << 4 << 5 << 0 << QString();
    QTest::newRow("sequences cut in the first block, stick") << 1 << 6 << 5 << 0 << QString();
}

void tst_ScreenDataTransfer::importOfACutFileSaysHowManyOfItsRecordsCameIn()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    QFETCH(int, announced);
    QFETCH(int, whole);
    QFETCH(QString, text);
    const QString name = operation == 4 ? QStringLiteral("Results_cut.vqr") : QStringLiteral("Sequences_cut.vqr");
    // Made before the run: cutExport uses the real stores for its template and leaves them empty,
    // so the items counted at the end are those of the import.
    const QByteArray bytes = cutExport(operation, announced, whole);
    QList<Info> expected;
    if (port == 0) {
        requireFatImage();
        expected << Info { "Import Data", ImportDataText };
    } else {
        drives()->insertStick(Drives::WholeDevice);
        stickPut(name, bytes);
    }
    // With a text the error is a full-screen report, and runStart then expects no panel message
    // after it; without one it is the other way round.
    if (!text.isEmpty())
        expected << Info { "Error reading file", "The others were not imported.", text };
    // The file name is escaped because its dot would match any character. The warning must give
    // both numbers, such as 301 announced and 150 held.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("%1: not imported whole: announces %2 records, holds %3 ")
                                                .arg(QRegularExpression::escape(name))
                                                .arg(announced)
                                                .arg(whole)));

    runStart(port, operation, expected, text.isEmpty() ? QStringLiteral("Error reading file") : QString(),
             [&] { pcPut(name, bytes); });
    const QStringList stored = operation == 4 ? storedResults() : sequences()->getTestSequenceList();
    QCOMPARE(stored.size(), whole);
    // Together with the count this shows that the records before the cut, beginning with N0000,
    // are the ones stored.
    if (whole > 0)
        QVERIFY2(stored.first().startsWith(QLatin1String("N0000")), qPrintable(stored.first()));
}

// A file whose end record is cut (the last bytes of an export lost on the
// way) stored every record it announces: the report says how many came in
// and that reading the file failed, but not that others were left out, for
// there are none.
void tst_ScreenDataTransfer::importThatStoredEveryAnnouncedRecordSaysNoneWasLeftOut_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("announced");
    QTest::addColumn<QString>("text");
    QTest::newRow("results, stick") << 1 << 4 << 301 << "301 of 301 results in the file were imported";
    QTest::newRow("results, transfer drive") << 0 << 4 << 301 << "301 of 301 results in the file were imported";
    QTest::newRow("sequences, stick") << 1 << 6 << 7 << "7 of 7 sequences in the file were imported";
}

void tst_ScreenDataTransfer::importThatStoredEveryAnnouncedRecordSaysNoneWasLeftOut()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    QFETCH(int, announced);
    QFETCH(QString, text);
    const QString name = operation == 4 ? QStringLiteral("Results_cut.vqr") : QStringLiteral("Sequences_cut.vqr");
    const QByteArray bytes = cutExport(operation, announced, announced, true);
    // The whole export less the last 5 of the 9 bytes of its end record.
    QCOMPARE(TransferFile::endOfTransfer().size(), 9);
    QVERIFY(bytes.endsWith(TransferFile::endOfTransfer().left(4)));
    QList<Info> expected;
    if (port == 0) {
        requireFatImage();
        expected << Info { "Import Data", ImportDataText };
    } else {
        drives()->insertStick(Drives::WholeDevice);
        stickPut(name, bytes);
    }
    // No line of others left out.
    expected << Info { "Error reading file", QString(), text };
    // The wording differs from that of a file with missing records: here the number announced was
    // reached, and the fault is in what follows it. The pattern is tied to the end of the message,
    // so an addition to it would fail the test.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("%1: not imported whole: what follows the %2 records announced is no whole "
                                          "record$")
                               .arg(QRegularExpression::escape(name))
                               .arg(announced)));

    runStart(port, operation, expected, QString(), [&] { pcPut(name, bytes); });
    const QStringList stored = operation == 4 ? storedResults() : sequences()->getTestSequenceList();
    QCOMPARE(stored.size(), announced);
}

// An export cut short (the unit switched off, the stick pulled) leaves its
// temp file on the drive: no import takes it for an export, and the next
// export to the drive removes it.
void tst_ScreenDataTransfer::leftoverOfACutExportIsNeverImportedAndGoesWithTheNextExport_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("transfer drive") << 0;
    QTest::newRow("stick") << 1;
}

void tst_ScreenDataTransfer::leftoverOfACutExportIsNeverImportedAndGoesWithTheNextExport()
{
    QFETCH(int, port);
    saveResult(QStringLiteral("AB-12"));
    saveSequence(QStringLiteral("Pump"), 1);
    const QByteArray results = storeExport(4, 1);
    const QByteArray sequencesFile = storeExport(6, 1);
    emptyStores();
    // The temp names are the final names with a dot before and .tmp after, so they contain the
    // words the imports look for but end differently. Without its last 20 bytes a file lacks the
    // 9-byte end record and 11 bytes of its record, so taking one in would end in an error instead
    // of a completion.
    const QMap<QString, QByteArray> leftovers {
        { ".Results_01012026_080000.vqr.tmp", results.left(results.size() - 20) },
        { ".Sequences_01012026_080000.vqr.tmp", sequencesFile.left(sequencesFile.size() - 20) },
        { ".CSV_Export_01012026_080000.csv.tmp", "AB-12,1" },
    };
    const QString medium = port == 0 ? QStringLiteral("backfile") : QStringLiteral("sda");
    if (port == 0) {
        requireFatImage();
        pcPut(QStringLiteral("Results_1.vqr"), results);
        for (auto it = leftovers.cbegin(); it != leftovers.cend(); ++it)
            pcPut(it.key(), it.value());
        // The whole export and the three leftovers: the hidden names did reach the image and are
        // there when the imports look for files.
        QCOMPARE(pcFiles().size(), 4);
    } else {
        drives()->insertStick(Drives::WholeDevice);
        stickPut(QStringLiteral("Results_1.vqr"), results);
        for (auto it = leftovers.cbegin(); it != leftovers.cend(); ++it)
            stickPut(it.key(), it.value());
    }
    // The transfer drive shows "Import Data" in each of the three imports; on the stick the list
    // stays empty.
    QList<Info> importData;
    if (port == 0)
        importData << Info { "Import Data", ImportDataText };

    // Each import completes with the whole export alone.
    runStart(port, 4, importData + QList<Info> { { "Import Complete", "Results import completed." } }, QString());
    QCOMPARE(storedResults().size(), 1);
    runStart(port, 6, importData + QList<Info> { { "Import Complete", "Sequences import completed." } }, QString());
    QCOMPARE(sequences()->getTestSequenceList(), QStringList());
    runStart(port, 5,
             importData
                 + QList<Info> { { "Import Complete",
                                   port == 0 ? "Reference Graph import completed."
                                             : "Reference Graphs import completed." } },
             QString());
    QCOMPARE(sequences()->getRefGraphList(), QStringList());

    runStart(port, 3,
             { port == 0 ? Info { "Transfer Ready", SequencesReadyText }
                         : Info { "Transfer Complete",
                                  "The sequences have been successfully copied to the USB memory device" } },
             QString());
    const QStringList onDrive = QDir(drives()->mediumDirectory(medium)).entryList(QDir::Files | QDir::Hidden);
    // Two files are left, the whole export from the PC and the new one. The three leftovers are
    // gone, including those of other kinds than the one exported, and the finished file was not
    // touched.
    QCOMPARE(onDrive.size(), 2);
    QCOMPARE(onDrive.first(), QStringLiteral("Results_1.vqr"));
    QVERIFY2(onDrive.last().startsWith(QLatin1String("Sequences_")), qPrintable(onDrive.last()));
    if (port == 0)
        QCOMPARE(pcFiles(), onDrive);
}

void tst_ScreenDataTransfer::fullDataPartitionWarnsBeforeTheTransferGoesOn()
{
    // 4 of 100 free means 96 percent in use, above the level at which the warning shows. cleanup
    // puts the usual figures back.
    ScreenMemoryUsage::setUsageQuery([](const QString &, double &total, double &free) {
        total = 100.0;
        free = 4.0;
        return true;
    });
    drives()->insertStick(Drives::WholeDevice);
    ScreenDataTransfer screen(Canvas::instance());
    ScreenDriver driver(TransferWatchdogMs);
    // While the warning is up the log must be empty: no drive command runs until it is
    // acknowledged. F1 then lets the same START go on to its completion, with no second press
    // needed.
    driver.softKey(ScreenBase::F3)
        .softKey(ScreenBase::F4)
        .waitFor(QStringLiteral("the warning"),
                 [] {
                     const ScreenBase *top = ScreenDriver::topScreen();
                     return top && top->titleLabel()->text() == QLatin1String("Memory Usage Warning");
                 })
        .check([&] { QCOMPARE(fs()->commandLog(), QStringList()); })
        .softKey(ScreenBase::F1)
        .waitFor(QStringLiteral("the completion"),
                 [] {
                     const ScreenBase *top = ScreenDriver::topScreen();
                     return top && top->titleLabel()->text() == QLatin1String("Transfer Complete");
                 })
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 1);
    QCOMPARE(stickFiles().size(), 1);
}

void tst_ScreenDataTransfer::textsFollowTheLanguageAndFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenDataTransfer::textsFollowTheLanguageAndFitInEveryLanguage()
{
    QFETCH(QString, language);
    ScreenDataTransfer screen(Canvas::instance());
    // The first part of the test does not run the screen modally: it is put on the canvas and its
    // keys are clicked directly. The labels are therefore compared with QTRY_COMPARE, which lets
    // events run until they match.
    m_rig.stage.canvas->addScreen(&screen);
    screen.setFileList({ "a", "b", "c" });
    // The labels set at run time survive the change of language.
    screen.softKey(ScreenBase::F3)->click();
    screen.softKey(ScreenBase::F2)->click();
    QTRY_COMPARE(labelText(&screen, "operation_value_label"), QStringLiteral("Export CSV Full"));
    QTRY_COMPARE(labelText(&screen, "port_value_label"), QStringLiteral("USB Memory Stick"));

    // Kept in a variable for the whole test, as the texts compared below depend on the language
    // staying installed.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // Looks the expected text up in the language that was just installed. Context, source text and
    // comment together are the key, so all three must match the screen's own call; where no entry
    // is found the English text comes back, and the comparison with a translated label fails.
    const auto tr = [](const char *context, const char *text, const char *comment = nullptr) {
        return QCoreApplication::translate(context, text, comment);
    };
    QTRY_COMPARE(screen.softKey(ScreenBase::F2)->text(), tr("ScreenDataTransfer", "OPERATION"));
    QCOMPARE(screen.titleLabel()->text(), tr("ScreenDataTransfer", "Data Transfer"));
    QCOMPARE(labelText(&screen, "status_value_label"), tr("ScreenDataTransfer", "Idle"));
    QCOMPARE(labelText(&screen, "num_assets_value_label"), QStringLiteral("3"));
    QCOMPARE(labelText(&screen, "port_value_label"), tr("ScreenDataTransferPrivate", "USB Memory Stick"));
    QCOMPARE(labelText(&screen, "operation_value_label"), tr("ScreenDataTransferPrivate", "Export CSV Full"));
    // Guards against comparing English with English: a missing translation would give the source
    // text on both sides and pass.
    if (!language.startsWith(QLatin1String("en")))
        QVERIFY(labelText(&screen, "operation_value_label") != QLatin1String("Export CSV Full"));

    // Every port and operation label fits.
    for (int port = 0; port < 2; ++port) {
        // Seven F2 presses come back to the operation the round began with, so both ports are
        // checked with all seven, 14 combinations in all.
        for (int operation = 0; operation < 7; ++operation) {
            const auto misfits = TextFit::misfits(&screen);
            QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
            screen.softKey(ScreenBase::F2)->click();
        }
        screen.softKey(ScreenBase::F3)->click();
    }

    // The report of an export that wrote none of its records, then of one
    // that left records out, its counts at three digits: each text once, the
    // results onto the stick and the sequences onto the transfer drive.
    QStringList chosen;
    // A hundred names without a result and a hundred empty sequence files bring the counts to
    // three digits, where the texts need more room. The readable items are added later, so that
    // the first round writes none of its records.
    for (int i = 0; i < 100; ++i) {
        chosen << QStringLiteral("Gone_%1").arg(i);
        QVERIFY(fs()->writeFile(SequenceDir + QStringLiteral("/Empty_%1").arg(i), QByteArray()));
    }
    drives()->insertStick(Drives::WholeDevice);
    // The order matters: the round that exports nothing has to come first, because the readable
    // result and sequence added for the second stay in the stores. The counts then become 100 of
    // 101.
    for (const bool noneWritten : { true, false }) {
        if (!noneWritten) {
            chosen += saveResult(QStringLiteral("AB-12"));
            saveSequence(QStringLiteral("Pump"), 1);
        }
        for (const int operation : { 0, 3 }) {
            const bool sequencesExport = operation == 3;
            for (int i = 0; i < 100; ++i) {
                // Each export gives one such warning per unreadable item; a sequence gives a
                // second one, for the damaged file, so that round expects 200 messages.
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression(QStringLiteral("^(Result Gone|Sequence Empty)_%1 "
                                                                       "not exported: it cannot be read$")
                                                            .arg(i)));
                // An empty sequence file is a damaged one.
                if (sequencesExport)
                    QTest::ignoreMessage(
                        QtWarningMsg,
                        QRegularExpression(QStringLiteral("^Sequence \"Empty_%1\" is damaged and not opened").arg(i)));
            }
            ScreenDataTransfer exporting(Canvas::instance());
            exporting.setFileList(chosen);
            runToTheReport(exporting, sequencesExport ? 0 : 1, operation, [&] {
                const ScreenBase *report = ScreenDriver::topScreen();
                const auto misfits = TextFit::misfits(report);
                QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
                if (noneWritten) {
                    QCOMPARE(report->titleLabel()->text(), tr("ScreenDataTransfer", "Transfer Failed"));
                    QCOMPARE(labelText(report, "textLabel"),
                             sequencesExport ? tr("ScreenDataTransfer", "None of the sequences could be exported",
                                                  "Every stored sequence was left out of the export")
                                             : tr("ScreenDataTransfer", "None of the chosen results could be read",
                                                  "Every result chosen for the export was left out of it"));
                    QCOMPARE(labelText(report, "informativeTextLabel"),
                             tr("ScreenDataTransfer", "No file was written."));
                    return;
                }
                QCOMPARE(report->titleLabel()->text(), tr("ScreenDataTransfer", "Transfer Incomplete"));
                const QString text = sequencesExport
                    ? tr("ScreenDataTransfer", "%1 of %2 sequences could not be exported and are not in the file",
                         "%1 is how many sequences were left out of the export, %2 how many there are")
                    : tr("ScreenDataTransfer", "%1 of %2 results could not be read and are not in the file",
                         "%1 is how many results were left out of the export, %2 how many were chosen");
                QCOMPARE(labelText(report, "textLabel"), text.arg(100).arg(101));
                // The count reads as one: "100 of" at the end of a line
                // and "101" at the start of the next reads as two numbers.
                const int first = text.indexOf(QLatin1String("%1")) + 2;
                // The words between the two placeholders are taken from the translation itself:
                // "%1 of %2" gives " of ", and the string looked for is "100 of 101". It relies on
                // %1 standing before %2 in each translation.
                const QString count
                    = QStringLiteral("100") + text.mid(first, text.indexOf(QLatin1String("%2")) - first) + "101";
                const QStringList lines = TextFit::labelLines(report->findChild<QLabel *>(QStringLiteral("textLabel")));
                QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                     [&count](const QString &line) { return line.contains(count); }),
                         qPrintable(count + " split across the lines: " + lines.join(QLatin1String(" | "))));
            });
        }
    }

    // The report of an import that stored part of a cut file, its counts at
    // three digits, for results and for sequences.
    for (const int operation : { 4, 6 }) {
        const bool sequencesImport = operation == 6;
        const QString name = sequencesImport ? QStringLiteral("Sequences_cut.vqr") : QStringLiteral("Results_cut.vqr");
        // cutExport empties the stores, so what the exports above left there is gone. The stick
        // still holds the results export made above; the 150 of 301 in the report are the counts
        // of the cut file alone.
        stickPut(name, cutExport(operation, 301, 150));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(name + ": not imported whole: "));
        ScreenDataTransfer importing(Canvas::instance());
        runToTheReport(importing, 1, operation, [&] {
            const ScreenBase *report = ScreenDriver::topScreen();
            const auto misfits = TextFit::misfits(report);
            QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
            QCOMPARE(report->titleLabel()->text(), tr("ScreenDataTransfer", "Error reading file"));
            const QString text = sequencesImport
                ? tr("ScreenDataTransfer", "%1 of %2 sequences in the file were imported",
                     "%1 is how many sequences of a damaged or cut file were stored, %2 how many the file announces")
                : tr("ScreenDataTransfer", "%1 of %2 results in the file were imported",
                     "%1 is how many results of a damaged or cut file were stored, %2 how many the file announces");
            QCOMPARE(labelText(report, "textLabel"), text.arg(150).arg(301));
            QCOMPARE(labelText(report, "informativeTextLabel"),
                     tr("ScreenDataTransfer", "The others were not imported.",
                        "After an import that stored only some records of a damaged or cut file"));
            const int first = text.indexOf(QLatin1String("%1")) + 2;
            const QString count
                = QStringLiteral("150") + text.mid(first, text.indexOf(QLatin1String("%2")) - first) + "301";
            const QStringList lines = TextFit::labelLines(report->findChild<QLabel *>(QStringLiteral("textLabel")));
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                 [&count](const QString &line) { return line.contains(count); }),
                     qPrintable(count + " split across the lines: " + lines.join(QLatin1String(" | "))));
        });
        QVERIFY(QFile::remove(drives()->mediumDirectory(QStringLiteral("sda")) + '/' + name));
    }
}

// The names of the files on a drive come from a PC or a stick: the import's
// debug lines show them escaped, the separators that end a line in log
// viewers, the next line control and the mark that turns the rest of a line
// included.
void tst_ScreenDataTransfer::importLinesShowDriveFileNamesEscaped_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("line"); // a pattern; <name> stands for the name escaped
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("informative");
    const QByteArray emptyExport = QByteArray::fromHex(EmptyTransferHex);
    // Each mark with the form it must take in the log: the one below U+0100 as an x with two
    // digits, the others as a u with four.
    const QList<QPair<QChar, QString>> marks = { { QChar(0x2028), "\\u2028" },
                                                 { QChar(0x2029), "\\u2029" },
                                                 { QChar(0x85), "\\x85" },
                                                 { QChar(0x202E), "\\u202e" } };
    for (const auto &[mark, escaped] : marks) {
        const ushort code = mark.unicode();
        // The row is named by the code of the mark, since the mark itself would be hard to see in
        // the test's output. Four marks and three kinds of line give twelve rows.
        QTest::addRow("files found on the transfer drive, U+%04X", code)
            << 0 << 4 << QStringLiteral("Results") + mark + "WARNING forged.vqr" << emptyExport
            << "^Import from the transfer drive: <name>$"
            << "Results" + escaped + "WARNING forged.vqr"
            << "Results import completed.";
        QTest::addRow("a record file passed over by the graph import, U+%04X", code)
            << 1 << 5 << QStringLiteral("x") + mark + "WARNING_Results.vqr" << emptyExport
            << "^Not a reference graph file: <name>$"
            << "x" + escaped + "WARNING_Results.vqr"
            << "Reference Graphs import completed.";
        QTest::addRow("a file without a graph, U+%04X", code)
            << 1 << 5 << QStringLiteral("notes") + mark + "WARNING.vqr" << QByteArray("no graph here\n")
            << "^No reference graph in /.*/<name>$"
            << "notes" + escaped + "WARNING.vqr"
            << "Reference Graphs import completed.";
    }
}

void tst_ScreenDataTransfer::importLinesShowDriveFileNamesEscaped()
{
    QFETCH(int, port);
    QFETCH(int, operation);
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, line);
    QFETCH(QString, shownName);
    QFETCH(QString, informative);
    QList<Info> expected;
    if (port == 0) {
        requireFatImage();
        expected << Info { "Import Data", ImportDataText };
    } else {
        drives()->insertStick(Drives::WholeDevice);
        stickPut(name, contents);
    }
    expected << Info { "Import Complete", informative };
    // The shown name contains backslashes and dots, so it is escaped before it goes into the
    // pattern in place of the marker. The line is copied first because replace changes the string
    // it is called on. A raw mark in the output would not match, and the message would be reported
    // as missing.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QString(line).replace("<name>", QRegularExpression::escape(shownName))));

    runStart(port, operation, expected, QString(), [&] {
        pcPut(name, contents);
        // Makes sure that the mark survived on the FAT image. If the tools had changed it, the log
        // line would show another name and the test would prove nothing.
        QCOMPARE(pcFiles(), QStringList { name });
    });
}

QTEST_MAIN(tst_ScreenDataTransfer)
#include "tst_screendatatransfer.moc"
