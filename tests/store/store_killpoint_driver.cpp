// Performs one save of the stores under the root named by VXD218_ROOT with
// the program's own classes, for the kill-point test (tst_killpoints), which
// runs it under the kill shim (tests/support/killpoint) and kills it before
// each of its file-system calls.
//
//   store_killpoint_driver prepare <scenario>   lays out the state before the save
//   store_killpoint_driver run <scenario>       performs the save, exits 0
//   store_killpoint_driver start                what a start of the program does
//                                               to the stores, and what the
//                                               operator then sees
//
// A scenario is a row of scenarios() below: what it adds to the common
// fixture (often nothing) and the one save it performs.

#include "KillPointFixture.h"
#include "Platform.h"
#include "Settings.h"
#include "SettingsLeftovers.h"
#include "SharedDefaults.h"
#include "StoreFiles.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "TransferExport.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceElements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace KillPointFixture;

// The stores as the program holds them from its start on: constructing them
// makes their folders and removes what a cut-short save left.
struct Stores
{
    TestSequenceManager sequences;
    TestResultManager results { nullptr, &sequences };
};

struct Scenario
{
    // Adds to the common fixture what this save needs; may be empty.
    std::function<bool(Stores &)> prepare;
    // The save itself: true when it succeeded.
    std::function<bool(Stores &)> run;
};

QString drivePath(const QString &name)
{
    return Platform::path(QLatin1String(DriveFolder) + QLatin1Char('/') + name);
}

bool writeDriveFile(const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(Platform::path(QLatin1String(DriveFolder)));
    QFile file(drivePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool saveSequence(Stores &stores, const QString &name, std::initializer_list<quint8> steps)
{
    if (!stores.sequences.createNewTestSequence(name) || !stores.sequences.openTestSequence(name))
        return false;
    int index = 0;
    for (const quint8 id : steps)
        stores.sequences.insertTestElement(id, index++);
    return stores.sequences.saveCurrentTestSequence();
}

// The result of a run of the current sequence: a REM reading, a power step
// and a skipped step, as the automatic mode records them.
bool saveRunResult(Stores &stores, const QString &assetId, quint16 remReading)
{
    TestResultManager &results = stores.results;
    results.deleteAllTestResults();
    results.setCurrentOverallStatus(Zk::StatusPass);
    results.setAssetId(Zk::VqrMaxLengthString<26>(assetId));
    auto *rem = static_cast<Zk::VqrTestResultElementESAREMTest *>(Zk::VqrTestResultFactory::createElement(224));
    rem->UpResult = remReading;
    rem->DownResult = remReading + 10;
    results.setCurrentTestResult(rem);
    results.storeCurrentTestResult();
    results.setCurrentTestResult(Zk::VqrTestResultFactory::createElement(226));
    results.storeCurrentTestResult();
    results.setCurrentTestResult(nullptr);
    results.addSkippedTest(225);
    results.setApplianceData();
    return results.saveCurrentApplianceResult();
}

bool importFromDrive(const QString &name, QIODevice::OpenMode mode, const std::function<bool(QFile &)> &read)
{
    QFile file(drivePath(name));
    return file.open(mode) && read(file);
}

// An export of every stored result (or sequence) onto the drive, under a name
// of a fixed moment so that each run of the driver writes the same file.
bool exportToDrive(Stores &stores, TransferExport::Kind kind)
{
    TransferExport::Count count;
    const QStringList results = stores.results.getApplianceResultFileNames();
    return TransferExport::write(kind, drivePath(QString()), TransferExport::fileName(kind, QLatin1String(ExportStamp)),
                                 results, stores.results, stores.sequences, count)
        && count.written == count.asked && count.asked > 0;
}

// What every scenario starts from: two sequences, two results, a reference
// graph, the settings, and on the drive a results file, a sequences file and
// two graph files of records the unit does not hold yet.
bool prepareCommon(Stores &stores)
{
    {
        QSettings settings;
        settings.setValue(Key_CurrentHFTest_TestLoad, 300);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    if (!saveSequence(stores, QStringLiteral("Alpha"), { 224, 226 })
        || !saveSequence(stores, QStringLiteral("Beta"), { 225 }))
        return false;
    if (!stores.sequences.openTestSequence(QStringLiteral("Alpha"))
        || !saveRunResult(stores, QStringLiteral("OLD-1"), 11) || !saveRunResult(stores, QStringLiteral("OLD-2"), 12))
        return false;

    // The records to import are made by the stores, exported, and removed again.
    if (!saveRunResult(stores, QStringLiteral("IMP-1"), 21) || !saveRunResult(stores, QStringLiteral("IMP-2"), 22)
        || !saveSequence(stores, QStringLiteral("Gamma"), { 226, 225 })
        || !saveSequence(stores, QStringLiteral("Delta"), { 224 }))
        return false;
    QStringList imported;
    for (const QString &name : stores.results.getApplianceResultFileNames()) {
        if (name.startsWith(QLatin1String("IMP-")))
            imported << name;
    }
    QFile results(drivePath(QStringLiteral("Results_kill.vqr")));
    QFile sequences(drivePath(QStringLiteral("Sequences_kill.vqr")));
    QDir().mkpath(Platform::path(QLatin1String(DriveFolder)));
    if (imported.size() != 2 || !results.open(QIODevice::WriteOnly)
        || stores.results.exportApplianceResultsToFile(results, imported) != 2 || !sequences.open(QIODevice::WriteOnly)
        || stores.sequences.exportTestSequencesToFile(sequences, { QStringLiteral("Gamma"), QStringLiteral("Delta") })
            != 2)
        return false;
    for (const QString &name : imported) {
        if (!stores.results.removeApplianceResult(name))
            return false;
    }
    if (!stores.sequences.removeTestSequence(QStringLiteral("Gamma"))
        || !stores.sequences.removeTestSequence(QStringLiteral("Delta")))
        return false;

    return writeDriveFile(QStringLiteral("Upper.vqr"), "[REFGRAPH]\nUpper,3\n100,120\n200,100\n300,90\n")
        && importFromDrive(QStringLiteral("Upper.vqr"), QIODevice::ReadOnly | QIODevice::Text,
                           [&](QFile &file) { return stores.sequences.readRefGraphsFromFile(file); })
        && writeDriveFile(QStringLiteral("Upper2.vqr"), "[REFGRAPH]\nUpper,4\n100,130\n200,110\n300,95\n400,80\n")
        && writeDriveFile(QStringLiteral("Graphs.vqr"),
                          "[REFGRAPH]\nRising,2\n100,50\n200,80\n[REFGRAPH]\nFalling,2\n100,80\n200,50\n");
}

// Every save path of the stores. A new row: a name, what it adds to the
// common fixture ({} for nothing; a settings recovery row plants its cut-short
// save there), and the save. The unit saves reference graphs only from a
// graph file: over a graph it holds ("graph replace") or as new ones.
const std::map<std::string, Scenario> &scenarios()
{
    static const std::map<std::string, Scenario> table {
        { "result save",
          { {},
            [](Stores &s) {
                return s.sequences.openTestSequence(QStringLiteral("Alpha"))
                    && saveRunResult(s, QLatin1String(ClockStampedAsset), 31);
            } } },
        { "result delete",
          { {},
            [](Stores &s) {
                const QStringList names = s.results.getApplianceResultFileNames();
                return !names.isEmpty() && s.results.removeApplianceResult(names.first());
            } } },
        { "sequence create",
          { {}, [](Stores &s) { return s.sequences.createNewTestSequence(QStringLiteral("Echo")); } } },
        { "sequence save",
          { {},
            [](Stores &s) {
                if (!s.sequences.openTestSequence(QStringLiteral("Alpha")))
                    return false;
                s.sequences.insertTestElement(253, 1);
                s.sequences.deleteTestElement(0);
                return s.sequences.saveCurrentTestSequence();
            } } },
        { "sequence copy",
          { {},
            [](Stores &s) {
                QString name = QStringLiteral("Alpha");
                return s.sequences.copyTestSequence(name);
            } } },
        { "sequence rename",
          { {},
            [](Stores &s) {
                return s.sequences.renameTestSequence(QStringLiteral("Beta"), QStringLiteral("Bravo"));
            } } },
        { "sequence delete", { {}, [](Stores &s) { return s.sequences.removeTestSequence(QStringLiteral("Beta")); } } },
        { "graph replace",
          { {},
            [](Stores &s) {
                return importFromDrive(QStringLiteral("Upper2.vqr"), QIODevice::ReadOnly | QIODevice::Text,
                                       [&](QFile &file) { return s.sequences.readRefGraphsFromFile(file); });
            } } },
        { "graphs import",
          { {},
            [](Stores &s) {
                return importFromDrive(QStringLiteral("Graphs.vqr"), QIODevice::ReadOnly | QIODevice::Text,
                                       [&](QFile &file) { return s.sequences.readRefGraphsFromFile(file); });
            } } },
        { "results import",
          { {},
            [](Stores &s) {
                return importFromDrive(QStringLiteral("Results_kill.vqr"), QIODevice::ReadOnly,
                                       [&](QFile &file) { return s.results.readApplianceResultsFromFile(file) == 2; });
            } } },
        { "sequences import",
          { {},
            [](Stores &s) {
                return importFromDrive(QStringLiteral("Sequences_kill.vqr"), QIODevice::ReadOnly,
                                       [&](QFile &file) { return s.sequences.readTestSequencesFromFile(file) == 2; });
            } } },
        { "results export", { {}, [](Stores &s) { return exportToDrive(s, TransferExport::Results); } } },
        { "full CSV export", { {}, [](Stores &s) { return exportToDrive(s, TransferExport::CsvFull); } } },
        { "summary CSV export", { {}, [](Stores &s) { return exportToDrive(s, TransferExport::CsvSummary); } } },
        { "sequences export", { {}, [](Stores &s) { return exportToDrive(s, TransferExport::Sequences); } } },
        // An earlier export to the drive was cut short: this one removes what
        // it left.
        { "results export over a cut one",
          { [](Stores &) {
               return writeDriveFile(QStringLiteral(".Results_01012026_120000.vqr.tmp"), QByteArray(59, 'x'));
           },
            [](Stores &s) { return exportToDrive(s, TransferExport::Results); } } },
        { "settings save",
          { {},
            [](Stores &) {
                Settings settings;
                settings.setValue(Key_CurrentHFTest_TestLoad, 400);
                settings.setValue(Key_CurrentHFTest_OnTime, 12);
                settings.sync();
                return settings.status() == QSettings::NoError;
            } } },
    };
    return table;
}

// What the program's start does to the settings store before anything reads
// it: a lock and temporary copies that a cut-short save left are removed.
void recoverSettingsAtStart()
{
    SettingsLeftovers::remove(Settings::filePath());
}

QByteArray printable(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\t', ' ').replace('\n', ' ');
    return bytes;
}

// Starts as the program does and prints, one line each, tab-separated:
//   result <file name> whole|damaged <fault>
//   sequence <name> opens|fails
//   graph <name>
//   setting <key> <value>
int start()
{
    recoverSettingsAtStart();
    Stores stores;
    for (const TestResultManager::ResultSummary &summary : stores.results.getApplianceResultSummaries()) {
        QByteArray bytes;
        qint64 size = 0;
        const QString path = StoreFiles::filePath(TestResultManager::assetResultsDirectory, summary.fileName);
        const QString fault = StoreFiles::readBounded(path, StoreFiles::MaxRecordFileSize, bytes, size)
            ? TestResultManager::storedRecordFault(bytes, size)
            : QStringLiteral("unreadable");
        printf("result\t%s\t%s\t%s\n", printable(summary.fileName).constData(), summary.damaged ? "damaged" : "whole",
               printable(fault).constData());
    }
    for (const QString &name : stores.sequences.getTestSequenceList())
        printf("sequence\t%s\t%s\n", printable(name).constData(),
               stores.sequences.openTestSequence(name) ? "opens" : "fails");
    for (const QString &name : stores.sequences.getRefGraphList())
        printf("graph\t%s\n", printable(name).constData());
    const QSettings settings;
    for (const QString &key : settings.allKeys())
        printf("setting\t%s\t%s\n", printable(key).constData(), printable(settings.value(key).toString()).constData());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    // The settings store as the program places it.
    Settings::install();

    const QStringList arguments = app.arguments();
    if (Platform::rootDirectory().isEmpty()) {
        fprintf(stderr, "VXD218_ROOT is not set\n");
        return 2;
    }
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("start"))
        return start();
    const auto scenario = arguments.size() == 3 ? scenarios().find(arguments.at(2).toStdString()) : scenarios().end();
    if (scenario == scenarios().end()) {
        fprintf(stderr, "usage: %s prepare|run <scenario> | start\n", qPrintable(arguments.value(0)));
        return 2;
    }
    Stores stores;
    bool done = false;
    if (arguments.at(1) == QLatin1String("prepare"))
        done = prepareCommon(stores) && (!scenario->second.prepare || scenario->second.prepare(stores));
    else if (arguments.at(1) == QLatin1String("run"))
        done = scenario->second.run(stores);
    if (!done)
        fprintf(stderr, "%s %s failed\n", qPrintable(arguments.at(1)), qPrintable(arguments.at(2)));
    fflush(stdout);
    return done ? 0 : 1;
}
