#include "CallOrder.h"
#include "KillPointFixture.h"
#include "Settings.h"
#include "TestResultManager.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace KillPointFixture;

namespace {

const QString ResultDir = QStringLiteral("/mnt/data/testResults");
const QString SequenceDir = QStringLiteral("/mnt/data/testSequences");

// Every folder a save may change: the unit's data, its settings, the drive.
const QStringList Folders = { ResultDir, SequenceDir, QStringLiteral("/mnt/data/refGraphs"),
                              Settings::instrumentDirectory(), QLatin1String(DriveFolder) };

// What a kill may leave of a save.
enum class Outcome {
    // The whole state as before the save or as after it: a save of one file,
    // or a change that one rename or unlink makes.
    OldOrNew,
    // Each file as before or as after: a save of several files, each made
    // whole on its own (an import), or a rename, which writes the new file
    // before it removes the old one.
    EachFileOldOrNew
};

// Path under the root (as on the instrument) to the bytes of each file.
using Files = QMap<QString, QByteArray>;
// The same, with the clock time taken out of the names that hold it (addFile).
using State = QMap<QString, QByteArray>;

// An export's file on the drive, named with the clock time of the export.
const QRegularExpression ExportName(QStringLiteral("^(Results|Sequences|CSV_Export)_\\d+_\\d{6}(\\.vqr|\\.csv)$"));

// A file whose name holds the clock time of the save, which differs from one
// run of the driver to the next, goes under its name with the time taken
// out: the result of the automatic run, whose bytes also hold the time (its
// date and the checksum over it are blanked), and an export's file. Any
// other file as it is.
void addFile(State &state, QString path, QByteArray bytes)
{
    const QString name = QFileInfo(path).fileName();
    const QRegularExpressionMatch exportName = ExportName.match(name);
    if (path.startsWith(ResultDir + QLatin1Char('/'))
        && TestResultManager::assetIdFromFileName(name) == QLatin1String(ClockStampedAsset)
        && TestResultManager::storedRecordFault(bytes, bytes.size()).isEmpty()) {
        path = ResultDir + QLatin1Char('/') + QLatin1String(ClockStampedAsset) + QLatin1String("_<time of the save>");
        // The checksum (offset 3) and the time and date fields after the
        // first block's length and status (offsets 11 to 17).
        bytes.replace(3, 4, QByteArray(4, '\0'));
        bytes.replace(11, 7, QByteArray(7, '\0'));
    } else if (path.startsWith(QLatin1String(DriveFolder) + QLatin1Char('/')) && exportName.hasMatch()) {
        path = QLatin1String(DriveFolder) + QLatin1Char('/') + exportName.captured(1)
            + QLatin1String("_<time of the export>") + exportName.captured(2);
    }
    // A second file of that name cannot match either state.
    while (state.contains(path))
        path += QLatin1String(" (again)");
    state.insert(path, bytes);
}

Files filesOf(const QString &root)
{
    Files files;
    for (const QString &folder : Folders) {
        QDirIterator it(root + folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            const QString path = folder + QLatin1Char('/') + QDir(root + folder).relativeFilePath(file.fileName());
            files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return files;
}

State stateOf(const Files &files)
{
    State state;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        addFile(state, it.key(), it.value());
    return state;
}

State stateOf(const QString &root)
{
    return stateOf(filesOf(root));
}

// The files that differ between two listings: new, changed or gone.
QStringList changedFiles(const Files &before, const Files &after)
{
    QStringList changed;
    QStringList paths = before.keys() + after.keys();
    paths.removeDuplicates();
    for (const QString &path : qAsConst(paths)) {
        if (before.contains(path) != after.contains(path) || before.value(path) != after.value(path))
            changed << path;
    }
    return changed;
}

// True for a file that a kill may leave behind even after a start: one
// matching a wildcard pattern of mayBeLeft.
bool mayBeLeft(const QString &path, const QStringList &patterns)
{
    return std::any_of(patterns.cbegin(), patterns.cend(), [&](const QString &pattern) {
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(path).hasMatch();
    });
}

State withoutLeftovers(State state, const QStringList &patterns)
{
    for (auto it = state.begin(); it != state.end();)
        it = mayBeLeft(it.key(), patterns) ? state.erase(it) : std::next(it);
    return state;
}

bool sameFile(const State &a, const State &b, const QString &path)
{
    return a.contains(path) == b.contains(path) && a.value(path) == b.value(path);
}

// What is wrong with state against the states before and after the save.
QStringList faultsOf(const State &state, const State &before, const State &after, Outcome outcome,
                     const QStringList &keptUnderOneOf, const QStringList &leftPatterns)
{
    QStringList faults;
    QStringList paths = state.keys() + before.keys() + after.keys();
    paths.removeDuplicates();
    for (const QString &path : qAsConst(paths)) {
        if (sameFile(state, before, path) || sameFile(state, after, path))
            continue;
        if (!before.contains(path) && !after.contains(path) && mayBeLeft(path, leftPatterns))
            continue;
        if (!state.contains(path))
            faults << path + QLatin1String(" is lost");
        else if (!before.contains(path) && !after.contains(path))
            faults << path + QLatin1String(" is left behind");
        else
            faults << path
                    + QStringLiteral(" holds neither its old nor its new bytes (%1 bytes)").arg(state[path].size());
    }
    if (outcome == Outcome::OldOrNew && faults.isEmpty()) {
        const State kept = withoutLeftovers(state, leftPatterns);
        if (kept != withoutLeftovers(before, leftPatterns) && kept != withoutLeftovers(after, leftPatterns))
            faults << QStringLiteral("a mix of the old and the new files");
    }
    if (!keptUnderOneOf.isEmpty()
        && std::none_of(keptUnderOneOf.cbegin(), keptUnderOneOf.cend(),
                        [&](const QString &path) { return state.contains(path); }))
        faults << QLatin1String("none of ") + keptUnderOneOf.join(QLatin1String(", ")) + QLatin1String(" is there");
    return faults;
}

QStringList visibleFiles(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files, QDir::Name);
}

// What the operator sees after a start (the driver's start lines) that is
// wrong: a result shown as damaged, a sequence that fails to open, a listing
// that is not the folder's files.
QStringList listingFaults(const QString &root, const QByteArray &startOutput)
{
    QStringList faults;
    QStringList results;
    QStringList sequences;
    for (const QByteArray &line : startOutput.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.value(0) == "result") {
            results << QString::fromUtf8(fields.value(1));
            if (fields.value(2) != "whole")
                faults << QLatin1String("result shown damaged: ") + QString::fromUtf8(line);
        } else if (fields.value(0) == "sequence") {
            sequences << QString::fromUtf8(fields.value(1));
            if (fields.value(2) != "opens")
                faults << QLatin1String("sequence fails to open: ") + QString::fromUtf8(line);
        }
    }
    results.sort();
    sequences.sort();
    if (results != visibleFiles(root + ResultDir))
        faults << QLatin1String("the result listing is not the folder's files");
    if (sequences != visibleFiles(root + SequenceDir))
        faults << QLatin1String("the sequence list is not the folder's files");
    return faults;
}

bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        const bool copied = it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (!copied)
            return false;
    }
    return true;
}

struct DriverRun
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Kill points of a run under the shim: 0 counts only.
struct Shim
{
    bool loaded = false;
    long killAt = 0;
    QString countFile;
    QString logFile;
};

DriverRun runDriver(const QString &root, const QStringList &arguments, const Shim &shim = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VXD218_ROOT"), root);
    if (shim.loaded) {
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KILLPOINT_SHIM));
        environment.insert(QStringLiteral("VXD_KILL_ROOT"), root);
        environment.insert(QStringLiteral("VXD_KILL_AT"), QString::number(shim.killAt));
        environment.insert(QStringLiteral("VXD_KILL_COUNT_FILE"), shim.countFile);
        environment.insert(QStringLiteral("VXD_KILL_LOG"), shim.logFile);
        // The shim comes before the sanitizer runtime, which would refuse that.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           (asan.isEmpty() ? QString() : asan + QLatin1Char(':'))
                               + QLatin1String("verify_asan_link_order=0"));
    }
    QProcess driver;
    driver.setProcessEnvironment(environment);
    driver.start(QStringLiteral(KILLPOINT_DRIVER), arguments);
    DriverRun run;
    // Generous: a loaded machine runs the sanitized driver many times slower.
    if (!driver.waitForStarted(60000) || !driver.waitForFinished(180000)) {
        driver.kill();
        driver.waitForFinished();
        run.err = "the driver did not start or did not end: " + driver.errorString().toUtf8();
        return run;
    }
    run.status = driver.exitStatus();
    run.code = driver.exitCode();
    run.out = driver.readAllStandardOutput();
    run.err = driver.readAllStandardError();
    return run;
}

long countIn(const QString &countFile)
{
    QFile file(countFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLong() : -1;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

// A switch-off at any moment of a save must leave every file whole, as it was
// or as the save makes it, and the next start must show nothing wrong and
// leave nothing behind. A driver process performs one save under a shim that
// kills it just before its Nth file-system call (open for writing, write,
// sync, close, rename, link, unlink), for every N the save reaches; each time
// the driver then starts as the program does and lists what the operator sees.
// A kill keeps what the kernel caches, a power cut does not: the order of the
// calls of the save run to its end (CallOrder) must show every file flushed
// before its rename and every folder flushed after its renames, links and
// unlinks.
class tst_KillPoints : public QObject
{
    Q_OBJECT
private slots:
    // The order check itself, on logs made up for each fault.
    void callOrderNamesEveryMissingFlush_data();
    void callOrderNamesEveryMissingFlush();
    // Results, sequences and reference graphs saved by the unit.
    void killedStoreSaveLeavesOldOrNew_data();
    void killedStoreSaveLeavesOldOrNew() { checkEveryKillPoint(); }
    // Imports from the transfer drive.
    void killedTransferLeavesOldOrNew_data();
    void killedTransferLeavesOldOrNew() { checkEveryKillPoint(); }
    // The settings store.
    void killedSettingsSaveLeavesOldOrNew_data();
    void killedSettingsSaveLeavesOldOrNew() { checkEveryKillPoint(); }

private:
    static void addColumns();
    // A row named as the driver's scenario. keptUnderOneOf lists files of
    // which at least one must stand at every kill point; mayBeLeft holds
    // wildcard patterns of files that a kill may leave behind even after
    // the start (a temporary file on the drive that only the next export
    // removes), in neither state.
    static void addRow(const char *scenario, Outcome outcome, const QStringList &keptUnderOneOf = {},
                       const QStringList &mayBeLeft = {});
    void checkEveryKillPoint();
};

void tst_KillPoints::addColumns()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("keptUnderOneOf");
    QTest::addColumn<QStringList>("mayBeLeft");
}

void tst_KillPoints::addRow(const char *scenario, Outcome outcome, const QStringList &keptUnderOneOf,
                            const QStringList &mayBeLeft)
{
    QTest::newRow(scenario) << outcome << keptUnderOneOf << mayBeLeft;
}

namespace {

// A log as the shim writes it, with '|' for its tabs, of a process whose root
// is "/r".
QByteArray shimLog(const char *lines)
{
    return QByteArray(lines).replace('|', '\t');
}

const char CreateTemp[] = "|open64|path=/r/d/.a.tmp|flags=creat,trunc|folder=1:2|fd=6|file=1:10|kind=file|result=ok\n";
const char WriteTemp[] = "|write|fd=6|path=/r/d/.a.tmp|file=1:10|kind=file|result=ok\n";
const char FlushTemp[] = "|fsync|fd=6|path=/r/d/.a.tmp|file=1:10|kind=file|result=ok\n";
const char RenameTemp[]
    = "|rename|from=/r/d/.a.tmp|to=/r/d/a|file=1:10|kind=file|folder=1:2|fromfolder=1:2|result=ok\n";
const char FlushFolder[] = "|fsync|fd=7|path=/r/d|file=1:2|kind=folder|result=ok\n";

// The lines of a save, each without its number, numbered from 1.
QByteArray numbered(std::initializer_list<const char *> lines)
{
    QByteArray log;
    int number = 0;
    for (const char *line : lines)
        log += QByteArray::number(++number) + line;
    return shimLog(log.constData());
}

// The settings save as the toolkit makes it (a file made without a name,
// linked under a temporary name and renamed over the settings file, its lock
// removed) and the folder flush of Settings.
const char SettingsSave[]
    = "1|open64|path=/r/s/Zelvo/VXD218.conf.lock|flags=creat|folder=1:3|fd=6|file=1:20|kind=file|result=ok\n"
      "2|write|fd=6|path=/r/s/Zelvo/VXD218.conf.lock|file=1:20|kind=file|result=ok\n"
      "3|open64|path=/r/s/Zelvo|flags=tmpfile|fd=7|file=1:21|kind=file|result=ok\n"
      "4|write|fd=7|path=/r/s/Zelvo/(unnamed)|file=1:21|kind=file|result=ok\n"
      "5|fdatasync|fd=7|path=/r/s/Zelvo/(unnamed)|file=1:21|kind=file|result=ok\n"
      "6|linkat|fd=7|from=/r/s/Zelvo/(unnamed)|to=/r/s/Zelvo/VXD218.conf|file=1:21|kind=file|folder=1:3"
      "|errno=17|result=failed\n"
      "7|linkat|fd=7|from=/r/s/Zelvo/(unnamed)|to=/r/s/Zelvo/VXD218.conf.qnVJvG|file=1:21|kind=file"
      "|folder=1:3|result=ok\n"
      "8|close|fd=7|path=/r/s/Zelvo/VXD218.conf.qnVJvG|file=1:21|kind=file|result=ok\n"
      "9|rename|from=/r/s/Zelvo/VXD218.conf.qnVJvG|to=/r/s/Zelvo/VXD218.conf|file=1:21|kind=file"
      "|folder=1:3|fromfolder=1:3|result=ok\n"
      "10|close|fd=6|path=/r/s/Zelvo/VXD218.conf.lock|file=1:20|kind=file|result=ok\n"
      "11|unlink|path=/r/s/Zelvo/VXD218.conf.lock|file=1:20|kind=file|folder=1:3|result=ok\n";
const char SettingsFolderFlush[] = "12|fsync|fd=6|path=/r/s/Zelvo|file=1:3|kind=folder|result=ok\n";

} // namespace

void tst_KillPoints::callOrderNamesEveryMissingFlush_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("faults");
    const QStringList a { QStringLiteral("/d/a") };
    const QString notFlushed
        = QStringLiteral("call %1 renames /d/.a.tmp to /d/a, but that file was not flushed (fsync or fdatasync) after "
                         "its last write (call %2)");
    const QString folderNotFlushed = QStringLiteral("the folder /d was not flushed after call %1, which %2");
    const QString renamed = QStringLiteral("renames /d/.a.tmp to /d/a");

    QTest::newRow("whole save") << numbered({ CreateTemp, WriteTemp, FlushTemp, RenameTemp, FlushFolder }) << a
                                << QStringList();
    QTest::newRow("no file flush") << numbered({ CreateTemp, WriteTemp, RenameTemp, FlushFolder }) << a
                                   << QStringList { notFlushed.arg(3).arg(2) };
    QTest::newRow("file flushed before its last write")
        << numbered({ CreateTemp, WriteTemp, FlushTemp, WriteTemp, RenameTemp, FlushFolder }) << a
        << QStringList { notFlushed.arg(5).arg(4) };
    QTest::newRow("file truncated after its flush")
        << numbered({ CreateTemp, WriteTemp, FlushTemp,
                      "|ftruncate|fd=6|path=/r/d/.a.tmp|file=1:10|kind=file|result=ok\n", RenameTemp, FlushFolder })
        << a << QStringList { notFlushed.arg(5).arg(4) };
    QTest::newRow("file flushed through a duplicate")
        << numbered({ CreateTemp, WriteTemp, "|fdatasync|fd=9|path=/r/d/.a.tmp|file=1:10|kind=file|result=ok\n",
                      RenameTemp, FlushFolder })
        << a << QStringList();
    QTest::newRow("file written with O_SYNC")
        << numbered({ CreateTemp, "|write|fd=6|path=/r/d/.a.tmp|sync=yes|file=1:10|kind=file|result=ok\n", RenameTemp,
                      FlushFolder })
        << a << QStringList();
    QTest::newRow("file flush failed") << numbered(
        { CreateTemp, WriteTemp, "|fsync|fd=6|path=/r/d/.a.tmp|file=1:10|kind=file|errno=5|result=failed\n", RenameTemp,
          FlushFolder }) << a << QStringList { notFlushed.arg(4).arg(2) };
    QTest::newRow("file written again after its rename")
        << numbered({ CreateTemp, WriteTemp, FlushTemp, RenameTemp, FlushFolder,
                      "|write|fd=6|path=/r/d/a|file=1:10|kind=file|result=ok\n" })
        << a
        << QStringList { QStringLiteral("/d/a was written again (call 6) after it was put in place (call 4), and not "
                                        "flushed after that") };
    QTest::newRow("no folder flush after a rename") << numbered({ CreateTemp, WriteTemp, FlushTemp, RenameTemp }) << a
                                                    << QStringList { folderNotFlushed.arg(4).arg(renamed) };
    QTest::newRow("folder flushed before the rename only")
        << numbered({ CreateTemp, WriteTemp, FlushTemp, FlushFolder, RenameTemp }) << a
        << QStringList { folderNotFlushed.arg(5).arg(renamed) };
    QTest::newRow("another folder flushed") << numbered(
        { CreateTemp, WriteTemp, FlushTemp, RenameTemp, "|fsync|fd=7|path=/r/e|file=1:4|kind=folder|result=ok\n" })
                                            << a << QStringList { folderNotFlushed.arg(4).arg(renamed) };
    QTest::newRow("rename to another folder, the old one not flushed")
        << numbered({ CreateTemp, WriteTemp, FlushTemp,
                      "|rename|from=/r/d/.a.tmp|to=/r/e/a|file=1:10|kind=file|folder=1:4|fromfolder=1:2|result=ok\n",
                      "|fsync|fd=7|path=/r/e|file=1:4|kind=folder|result=ok\n" })
        << QStringList { QStringLiteral("/e/a") }
        << QStringList { folderNotFlushed.arg(4).arg(QStringLiteral("renames /d/.a.tmp to /e/a")) };
    QTest::newRow("no folder flush after an unlink")
        << shimLog("1|unlink|path=/r/d/b|file=1:11|kind=file|folder=1:2|result=ok\n")
        << QStringList { QStringLiteral("/d/b") }
        << QStringList { folderNotFlushed.arg(1).arg(QStringLiteral("removes /d/b")) };
    QTest::newRow("folder flushed after an unlink")
        << numbered({ "|unlink|path=/r/d/b|file=1:11|kind=file|folder=1:2|result=ok\n", FlushFolder })
        << QStringList { QStringLiteral("/d/b") } << QStringList();
    QTest::newRow("no folder flush after a link")
        << shimLog("1|openat|path=/r/d|flags=tmpfile|fd=6|file=1:12|kind=file|result=ok\n"
                   "2|write|fd=6|path=/r/d/(unnamed)|file=1:12|kind=file|result=ok\n"
                   "3|fdatasync|fd=6|path=/r/d/(unnamed)|file=1:12|kind=file|result=ok\n"
                   "4|linkat|fd=6|from=/r/d/(unnamed)|to=/r/d/a|file=1:12|kind=file|folder=1:2|result=ok\n"
                   "5|close|fd=6|path=/r/d/a|file=1:12|kind=file|result=ok\n")
        << a << QStringList { folderNotFlushed.arg(4).arg(QStringLiteral("links a file made without a name to /d/a")) };
    QTest::newRow("link of a file not flushed")
        << shimLog("1|openat|path=/r/d|flags=tmpfile|fd=6|file=1:12|kind=file|result=ok\n"
                   "2|write|fd=6|path=/r/d/(unnamed)|file=1:12|kind=file|result=ok\n"
                   "3|linkat|fd=6|from=/r/d/(unnamed)|to=/r/d/a|file=1:12|kind=file|folder=1:2|result=ok\n"
                   "4|fsync|fd=7|path=/r/d|file=1:2|kind=folder|result=ok\n")
        << a
        << QStringList { QStringLiteral("call 3 links a file made without a name to /d/a, but that file was not "
                                        "flushed (fsync or fdatasync) after its last write (call 2)") };
    QTest::newRow("syncfs flushes its file system")
        << numbered({ CreateTemp, WriteTemp, "|syncfs|fd=8|path=/r|file=1:1|kind=folder|result=ok\n", RenameTemp,
                      "|syncfs|fd=8|path=/r|file=1:1|kind=folder|result=ok\n" })
        << a << QStringList();
    QTest::newRow("syncfs of another file system") << numbered(
        { CreateTemp, WriteTemp, FlushTemp, RenameTemp, "|syncfs|fd=8|path=/other|file=2:1|kind=folder|result=ok\n" })
                                                   << a << QStringList { folderNotFlushed.arg(4).arg(renamed) };
    QTest::newRow("sync flushes everything")
        << numbered({ CreateTemp, WriteTemp, "|sync|result=ok\n", RenameTemp, "|sync|result=ok\n" }) << a
        << QStringList();
    QTest::newRow("settings save") << shimLog(QByteArray(SettingsSave).append(SettingsFolderFlush).constData())
                                   << QStringList { QStringLiteral("/s/Zelvo/VXD218.conf") } << QStringList();
    const QString settingsFolder = QStringLiteral("the folder /s/Zelvo was not flushed after call %1, which %2");
    QTest::newRow("settings save without the folder flush")
        << shimLog(SettingsSave) << QStringList { QStringLiteral("/s/Zelvo/VXD218.conf") }
        << QStringList { settingsFolder.arg(7).arg(
                             QStringLiteral("links a file made without a name to /s/Zelvo/VXD218.conf.qnVJvG")),
                         settingsFolder.arg(9).arg(
                             QStringLiteral("renames /s/Zelvo/VXD218.conf.qnVJvG to /s/Zelvo/VXD218.conf")),
                         settingsFolder.arg(11).arg(QStringLiteral("removes /s/Zelvo/VXD218.conf.lock")) };
    QTest::newRow("a change not in the log")
        << numbered({ CreateTemp, WriteTemp, FlushTemp, RenameTemp, FlushFolder })
        << QStringList { QStringLiteral("/d/a"), QStringLiteral("/d/c") }
        << QStringList { QStringLiteral("/d/c changed, but no rename, link or unlink of it is in the log: it was not "
                                        "put in place in a way this check sees") };
}

void tst_KillPoints::callOrderNamesEveryMissingFlush()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, faults);
    QCOMPARE(CallOrder::faults(log, QStringLiteral("/r"), changed), faults);
}

void tst_KillPoints::killedStoreSaveLeavesOldOrNew_data()
{
    addColumns();
    addRow("result save", Outcome::OldOrNew);
    addRow("result delete", Outcome::OldOrNew);
    addRow("sequence create", Outcome::OldOrNew);
    addRow("sequence save", Outcome::OldOrNew);
    addRow("sequence copy", Outcome::OldOrNew);
    addRow("sequence rename", Outcome::EachFileOldOrNew, { SequenceDir + "/Beta", SequenceDir + "/Bravo" });
    addRow("sequence delete", Outcome::OldOrNew);
    addRow("graph replace", Outcome::OldOrNew);
}

void tst_KillPoints::killedTransferLeavesOldOrNew_data()
{
    addColumns();
    addRow("results import", Outcome::EachFileOldOrNew);
    addRow("sequences import", Outcome::EachFileOldOrNew);
    addRow("graphs import", Outcome::EachFileOldOrNew);
    // An export cut short leaves its temp file, which only the next export
    // removes; never a file under the export's name that is not whole.
    const QStringList exportTemps { QLatin1String(DriveFolder) + QStringLiteral("/.*.tmp") };
    addRow("results export", Outcome::OldOrNew, {}, exportTemps);
    addRow("full CSV export", Outcome::OldOrNew, {}, exportTemps);
    addRow("summary CSV export", Outcome::OldOrNew, {}, exportTemps);
    addRow("sequences export", Outcome::OldOrNew, {}, exportTemps);
    addRow("results export over a cut one", Outcome::EachFileOldOrNew, {}, exportTemps);
}

void tst_KillPoints::killedSettingsSaveLeavesOldOrNew_data()
{
    addColumns();
    addRow("settings save", Outcome::OldOrNew);
}

void tst_KillPoints::checkEveryKillPoint()
{
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, keptUnderOneOf);
    QFETCH(QStringList, mayBeLeft);
    const QString scenario = QString::fromUtf8(QTest::currentDataTag());

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString oldRoot = work.filePath(QStringLiteral("old"));
    QVERIFY(QDir().mkpath(oldRoot));
    const DriverRun prepared = runDriver(oldRoot, { QStringLiteral("prepare"), scenario });
    QVERIFY2(prepared.status == QProcess::NormalExit && prepared.code == 0, prepared.err.constData());
    const Files oldFiles = filesOf(oldRoot);
    const State before = stateOf(oldFiles);

    Shim shim { true, 0, work.filePath(QStringLiteral("count")), work.filePath(QStringLiteral("log")) };
    const QString countRoot = work.filePath(QStringLiteral("counted"));
    QVERIFY(copyTree(oldRoot, countRoot));
    const DriverRun counted = runDriver(countRoot, { QStringLiteral("run"), scenario }, shim);
    QVERIFY2(counted.status == QProcess::NormalExit && counted.code == 0, counted.err.constData());
    const long calls = countIn(shim.countFile);
    QVERIFY2(calls > 0, "the save made no counted call: is the shim loaded?");
    // What a kill cannot show: whether the save flushes what a power cut
    // would lose. The order of its calls tells, for every file it changed.
    const QByteArray countedLog = readAll(shim.logFile);
    const QStringList orderFaults
        = CallOrder::faults(countedLog, countRoot, changedFiles(oldFiles, filesOf(countRoot)));
    QMap<long, QString> calledLines;
    for (const QByteArray &line : countedLog.split('\n')) {
        if (!line.isEmpty())
            calledLines.insert(line.left(line.indexOf('\t')).toLong(),
                               QString::fromUtf8(line).replace(QLatin1Char('\t'), QLatin1Char(' ')).remove(countRoot));
    }
    const DriverRun countedStart = runDriver(countRoot, { QStringLiteral("start") });
    QVERIFY2(countedStart.code == 0, countedStart.err.constData());
    QVERIFY2(listingFaults(countRoot, countedStart.out).isEmpty(),
             qPrintable(listingFaults(countRoot, countedStart.out).join('\n')));
    const State after = stateOf(countRoot);
    QVERIFY2(after != before, "the save changed nothing");

    // Every kill point is tried, and every one that goes wrong is named.
    QStringList failures;
    for (long at = 1; at <= calls + 1; ++at) {
        const QString root = work.filePath(QStringLiteral("at-%1").arg(at));
        QVERIFY(copyTree(oldRoot, root));
        shim.killAt = at;
        const DriverRun killed = runDriver(root, { QStringLiteral("run"), scenario }, shim);
        QStringList faults;
        if (at <= calls) {
            if (killed.status != QProcess::CrashExit || killed.code != SIGKILL)
                faults << QLatin1String("it was not killed: ") + QString::fromUtf8(killed.err);
            // The same calls as counted, up to the chosen one.
            else if (countIn(shim.countFile) != at)
                faults << QStringLiteral("it was killed at call %1").arg(countIn(shim.countFile));
        } else if (killed.status != QProcess::NormalExit || killed.code != 0 || countIn(shim.countFile) != calls) {
            faults << QLatin1String("it did not save as counted: ") + QString::fromUtf8(killed.err);
        }

        const DriverRun started = runDriver(root, { QStringLiteral("start") });
        if (started.status != QProcess::NormalExit || started.code != 0)
            faults << QLatin1String("the start failed: ") + QString::fromUtf8(started.err);
        const State state = stateOf(root);
        faults << listingFaults(root, started.out)
               << faultsOf(state, before, after, outcome, keptUnderOneOf, mayBeLeft);
        if (at > calls && state != after)
            faults << QStringLiteral("the save run to its end left another state than the counted run");
        if (!faults.isEmpty()) {
            const QString point = at <= calls
                ? QStringLiteral("killed before call %1 (%2)").arg(at).arg(calledLines.value(at))
                : QStringLiteral("not killed");
            failures << point + QLatin1String(":\n    ") + faults.join(QLatin1String("\n    "))
                    + QLatin1String("\n    listed: ")
                    + QString::fromUtf8(started.out).trimmed().replace('\n', QLatin1String("; "));
        }
        QVERIFY(QDir(root).removeRecursively());
    }
    QStringList problems;
    if (!orderFaults.isEmpty())
        problems << scenario
                + QLatin1String(": what a power cut could lose, by the order of the file calls of the save "
                                "run to its end:\n    ")
                + orderFaults.join(QLatin1String("\n    "));
    if (!failures.isEmpty())
        problems << QStringLiteral("%1: %2 of %3 runs went wrong (%4 kill points and one run to the end)\n")
                        .arg(scenario)
                        .arg(failures.size())
                        .arg(calls + 1)
                        .arg(calls)
                + failures.join('\n');
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    qInfo("%s: %ld kill points", qPrintable(scenario), calls);
}

QTEST_GUILESS_MAIN(tst_KillPoints)
#include "tst_killpoints.moc"
