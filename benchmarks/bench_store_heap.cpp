// Prints how much the heap grows per store operation that replaces the
// element lists: opening a stored result of 20 elements (5000 times), opening
// it and exporting it as CSV (5000 times), exporting all results and
// importing a sequences file (500 times each, as they write files), each
// after a warm-up (target: 0 bytes).
//
// The heap in use comes from mallinfo2(), or from the sanitizer's allocator
// in a sanitizer build, where mallinfo2() does not see the allocations.
// mallinfo2() counts the freed blocks glibc keeps in its per-thread cache as
// in use: the few bytes per export it shows go there (with the cache off,
// GLIBC_TUNABLES=glibc.malloc.tcache_count=0, they are gone), and the
// sanitizer's count of live bytes shows none.

#include "Settings.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer runtime's own count; its header is not always installed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr int WarmUp = 200;
// Opens read one file; exports and imports write files too, and a sequence
// import waits for the medium with each save.
constexpr int OpenRepeats = 5000;
constexpr int WriteRepeats = 500;

qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// A sequence run of 20 result elements: REM, continuous power and current,
// external-load power and current, a graph test of ten points, a skipped step
// and user tests, with a sequence "Run" of one step per test. (No HF leakage
// test: its CSV row would need the registry's test-code texts.)
bool fillRun(TestSequenceManager &sequences, TestResultManager &results)
{
    if (!sequences.createNewTestSequence(QStringLiteral("Run")) || !sequences.openTestSequence(QStringLiteral("Run")))
        return false;
    for (quint8 id : { 224, 243, 238, 241, 240, 239, 226, 253, 253, 253, 253 })
        sequences.insertTestElement(id, sequences.getCurrentTestSequenceSize());
    for (quint8 id : { 224, 243, 238, 241, 240 }) {
        Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
        element->setStatusByte(1);
        results.setCurrentTestResult(element);
        results.storeCurrentTestResult();
    }
    QList<Zk::VqrTestResultElement *> points;
    for (int i = 0; i < 10; ++i) {
        auto *point
            = static_cast<Zk::VqrTestResultElementGraphPowerTestP2P *>(Zk::VqrTestResultFactory::createElement(239));
        point->setStatusByte(1);
        point->u8NumResults = 10;
        point->LoadResistance = quint16(100 + 100 * i);
        points << point;
    }
    results.setCurrentGraphTestResults(&points);
    results.storeCurrentGraphTestResults();
    results.addSkippedTest(226);
    for (int i = 0; i < 4; ++i) {
        auto *user = static_cast<Zk::VqrTestResultElementUserTest *>(Zk::VqrTestResultFactory::createElement(253));
        user->setStatusByte(1);
        user->TestName = QStringLiteral("Footswitch cable insulation, visual");
        user->TestUnits = QStringLiteral("MOhm");
        results.setCurrentTestResult(user);
        results.storeCurrentTestResult();
    }
    results.setCurrentTestResult(nullptr);
    results.setCurrentGraphTestResults(nullptr);
    return sequences.saveCurrentTestSequence();
}

// Heap growth per call of work, after the warm-up.
double growthPerCall(int repeats, const std::function<bool()> &work, bool &sound)
{
    for (int i = 0; i < WarmUp; ++i)
        sound = work() && sound;
    const qint64 before = heapInUse();
    for (int i = 0; i < repeats; ++i)
        sound = work() && sound;
    return double(heapInUse() - before) / repeats;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(dropDebug);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    qputenv("VXD218_ROOT", QFile::encodeName(root.path()));
    // The settings are placed as the program places them: the export reads
    // them through a settings object of its own each time.
    Settings::install();

    TestSequenceManager sequences;
    TestResultManager results(nullptr, &sequences);
    if (!fillRun(sequences, results))
        return 1;
    const int elements = results.currentTestResults().size();
    results.setAssetId(QStringLiteral("ESU-1"));
    results.setCurrentOverallStatus(Zk::StatusPass);
    results.setApplianceData();
    if (!results.saveCurrentApplianceResult())
        return 1;
    const QString stored = results.currentApplianceResultFileName();

    // Exports go to memory: only the store's own heap is of interest.
    QByteArray exported;
    const QString transfer = root.path() + QStringLiteral("/Results.vqr");
    const QString sequencesTransfer = root.path() + QStringLiteral("/Sequences.vqr");
    {
        QFile file(sequencesTransfer);
        if (!file.open(QIODevice::WriteOnly) || sequences.exportTestSequencesToFile(file) != 1)
            return 1;
    }

    bool sound = true;
    const double open = growthPerCall(
        OpenRepeats,
        [&] { return results.openApplianceResult(stored) && results.currentTestResults().size() == elements; }, sound);
    const double exportAll = growthPerCall(
        WriteRepeats,
        [&] {
            QFile file(transfer);
            return file.open(QIODevice::WriteOnly) && results.exportApplianceResultsToFile(file) == 1;
        },
        sound);
    const double csv = growthPerCall(
        OpenRepeats,
        [&] {
            exported.clear();
            QBuffer buffer(&exported);
            buffer.open(QIODevice::WriteOnly);
            QTextStream stream(&buffer);
            return results.openApplianceResult(stored) && results.sendCurrentApplianceCSVToStream(stream, true)
                && sequences.getCurrentTestSequenceSize() == 11;
        },
        sound);
    const double import = growthPerCall(
        WriteRepeats,
        [&] {
            QFile file(sequencesTransfer);
            return file.open(QIODevice::ReadOnly) && sequences.readTestSequencesFromFile(file) == 1;
        },
        sound);

    printf("a stored result of %d elements; each operation repeated after %d to warm up\n", elements, WarmUp);
    printf("heap growth per open of the result (%d):          %8.1f bytes (target 0)\n", OpenRepeats, open);
    printf("heap growth per open and CSV export (%d):         %8.1f bytes (target 0)\n", OpenRepeats, csv);
    printf("heap growth per export of all results (%d):        %8.1f bytes (target 0)\n", WriteRepeats, exportAll);
    printf("heap growth per import of a sequences file (%d):   %8.1f bytes (target 0)\n", WriteRepeats, import);
#if !defined(__SANITIZE_ADDRESS__)
    printf("(mallinfo2 counts the freed blocks glibc caches per thread as in use; "
           "GLIBC_TUNABLES=glibc.malloc.tcache_count=0 leaves them out)\n");
#endif
    if (!sound)
        printf("STORE WRONG\n");
    return sound ? 0 : 1;
}
