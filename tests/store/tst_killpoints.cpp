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

State stateOf(const QString &root)
{
    State state;
    for (const QString &folder : Folders) {
        QDirIterator it(root + folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            const QString path = folder + QLatin1Char('/') + QDir(root + folder).relativeFilePath(file.fileName());
            addFile(state, path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return state;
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
class tst_KillPoints : public QObject
{
    Q_OBJECT
private slots:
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
    const State before = stateOf(oldRoot);

    Shim shim { true, 0, work.filePath(QStringLiteral("count")), work.filePath(QStringLiteral("log")) };
    const QString countRoot = work.filePath(QStringLiteral("counted"));
    QVERIFY(copyTree(oldRoot, countRoot));
    const DriverRun counted = runDriver(countRoot, { QStringLiteral("run"), scenario }, shim);
    QVERIFY2(counted.status == QProcess::NormalExit && counted.code == 0, counted.err.constData());
    const long calls = countIn(shim.countFile);
    QVERIFY2(calls > 0, "the save made no counted call: is the shim loaded?");
    const DriverRun countedStart = runDriver(countRoot, { QStringLiteral("start") });
    QVERIFY2(countedStart.code == 0, countedStart.err.constData());
    QVERIFY2(listingFaults(countRoot, countedStart.out).isEmpty(),
             qPrintable(listingFaults(countRoot, countedStart.out).join('\n')));
    const State after = stateOf(countRoot);
    QVERIFY2(after != before, "the save changed nothing");
    const QList<QByteArray> calledLines = readAll(shim.logFile).split('\n');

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
            const QString point = at <= calls ? QStringLiteral("killed before call %1 (%2)")
                                                    .arg(at)
                                                    .arg(QString::fromUtf8(calledLines.value(int(at - 1))))
                                              : QStringLiteral("not killed");
            failures << point + QLatin1String(":\n    ") + faults.join(QLatin1String("\n    "))
                    + QLatin1String("\n    listed: ")
                    + QString::fromUtf8(started.out).trimmed().replace('\n', QLatin1String("; "));
        }
        QVERIFY(QDir(root).removeRecursively());
    }
    QVERIFY2(failures.isEmpty(),
             qPrintable(QStringLiteral("%1: %2 of %3 runs went wrong (%4 kill points and one run to the end)\n")
                            .arg(scenario)
                            .arg(failures.size())
                            .arg(calls + 1)
                            .arg(calls)
                        + failures.join('\n')));
    qInfo("%s: %ld kill points", qPrintable(scenario), calls);
}

QTEST_GUILESS_MAIN(tst_KillPoints)
#include "tst_killpoints.moc"
