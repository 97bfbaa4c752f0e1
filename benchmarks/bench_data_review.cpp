// Opens the stored results list on 10,000 result files (construction until
// the table is filled and sorted) and refills it as after the asset details
// close, and prints each time as a ratio to reading the same files' bytes
// once in the same run (target: 1.5 or less).

#include "Backend.h"
#include "Canvas.h"
#include "Platform.h"
#include "ScreenBase.h"
#include "ScreenViewData.h"
#include "ScreenViewDataPrivate.h"
#include "Settings.h"
#include "SimulatedInstrument.h"
#include "SimulatedRoot.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

constexpr int FileCount = 10000;
constexpr int Rounds = 3;

void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// A run of a ten-step sequence: REM, HF leakage, three continuous and two
// external-load tests, two graph tests of ten points and a user test.
void fillRun(TestSequenceManager &sequences, TestResultManager &results)
{
    const quint8 steps[] = { 224, 225, 238, 241, 240, 243, 239, 242, 226, 253 };
    for (quint8 id : steps)
        sequences.insertTestElement(id, sequences.getCurrentTestSequenceSize());
    results.deleteAllTestResults();
    for (quint8 id : steps) {
        const int points = id == 239 || id == 242 ? 10 : 1;
        for (int i = 0; i < points; ++i) {
            Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
            element->setStatusByte(1);
            if (auto *graph = dynamic_cast<Zk::VqrTestResultElementESAGraphP2P *>(element))
                graph->u8NumResults = quint8(points);
            if (auto *user = dynamic_cast<Zk::VqrTestResultElementUserTest *>(element)) {
                user->TestName = QStringLiteral("Footswitch cable insulation, visual");
                user->TestUnits = QStringLiteral("MOhm");
            }
            results.setCurrentTestResult(element);
            results.storeCurrentTestResult();
        }
    }
}

template<class Work>
qint64 bestOf(Work work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The registry's device services need their peers; the simulated
    // instrument runs them in a thread of its own.
    QThread simulatorThread;
    simulatorThread.start();
    std::unique_ptr<SimulatedInstrument> instrument;
    QObject anchor;
    anchor.moveToThread(&simulatorThread);
    bool started = false;
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            instrument = std::make_unique<SimulatedInstrument>();
            started = instrument->start();
        },
        Qt::BlockingQueuedConnection);
    if (!started) {
        fprintf(stderr, "bench_data_review: cannot start the simulated instrument\n");
        return 1;
    }
    instrument->root()->installEnvironment();
    if (!SimulatedRoot::standInsFirstInPath(instrument->root()->standInDirectory())) {
        fprintf(stderr, "bench_data_review: shell-command stand-ins are not first in PATH\n");
        return 1;
    }
    Settings::install();
    Backend::instance();
    qInstallMessageHandler(dropDebug);
    ScreenBase::initResources();
    Canvas canvas(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);

    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    TestResultManager *results = Backend::instance()->testResultManager();
    fillRun(*sequences, *results);
    results->setCurrentOverallStatus(Zk::StatusPass);
    results->setApplianceData();
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0, 0));

    // Written the way a save writes them, without waiting for the medium
    // each time: only their contents matter to the list.
    const QString directory = Platform::path(TestResultManager::assetResultsDirectory);
    qint64 totalBytes = 0;
    for (int i = 0; i < FileCount; ++i) {
        Zk::VqrMedicalApplianceResult record = results->currentApplianceResult();
        record.applianceName = QStringLiteral("ESU-%1").arg((i * 7919) % FileCount, 5, 10, QLatin1Char('0'));
        record.testDate = start.addSecs(qint64(i) * 9973);
        record.overallResult = i % 5 ? Zk::StatusPass : Zk::StatusFail;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << record;
        QFile file(directory + QStringLiteral("/ESU-%1_run").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        totalBytes += bytes.size();
    }

    qint64 readBytes = 0;
    auto readAll = [&] {
        readBytes = 0;
        const QStringList names = QDir(directory).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : names) {
            QFile file(directory + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                readBytes += file.readAll().size();
        }
    };

    readAll(); // every measurement then starts from the same warm cache
    const qint64 readTime = bestOf(readAll);

    // The destruction of the previous round's screen is not part of an open.
    std::unique_ptr<ScreenViewData> screen;
    qint64 openTime = std::numeric_limits<qint64>::max();
    for (int i = 0; i < Rounds; ++i) {
        screen.reset();
        QElapsedTimer timer;
        timer.start();
        screen = std::make_unique<ScreenViewData>(Canvas::instance());
        openTime = std::min(openTime, timer.nsecsElapsed());
    }
    const qint64 refillTime = bestOf([&] { screen->content()->updateResultsList(); });

    // The store's part of a fill on its own.
    int summaries = 0;
    const qint64 summaryTime = bestOf([&] { summaries = results->getApplianceResultSummaries().size(); });

    const QTableWidget *table = screen->content()->ui.dataTable;
    const bool sound = readBytes == totalBytes && table->rowCount() == FileCount && summaries == FileCount
        && table->item(0, 1)->text() == QStringLiteral("01/01/2025")
        && table->item(FileCount - 1, 0)->data(Qt::UserRole).toString().startsWith(QLatin1String("ESU-"));
    printf("%d result files of %lld bytes each\n", FileCount, totalBytes / FileCount);
    printf("reading their bytes:       %8.1f ms\n", double(readTime) / 1e6);
    printf("opening the results list:  %8.1f ms  ratio %.2f (target <= 1.50)\n", double(openTime) / 1e6,
           double(openTime) / double(readTime));
    printf("refill after the details:  %8.1f ms  ratio %.2f (target <= 1.50)\n", double(refillTime) / 1e6,
           double(refillTime) / double(readTime));
    printf("of which the summary read:  %8.1f ms  ratio %.2f\n", double(summaryTime) / 1e6,
           double(summaryTime) / double(readTime));
    if (!sound)
        printf("TABLE WRONG\n");
    screen.reset();
    QMetaObject::invokeMethod(
        &anchor, [&] { instrument.reset(); }, Qt::BlockingQueuedConnection);
    simulatorThread.quit();
    simulatorThread.wait();
    return sound ? 0 : 1;
}
