// Lists 10,000 stored results with the result store and prints the time as a
// ratio to reading the same files' bytes once in the same run (target: 1.5 or
// less). The listing must still give every file's asset ID and leave the last
// file's result current.

#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int FileCount = 10000;
constexpr int Rounds = 3;

void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// A run of a typical sequence: REM, HF leakage, continuous power, a graph test
// of ten points and a user test.
void fillRun(TestSequenceManager &sequences, TestResultManager &results)
{
    for (quint8 id : { 224, 225, 238, 239, 253 })
        sequences.insertTestElement(id, sequences.getCurrentTestSequenceSize());
    for (quint8 id : { 224, 225, 238 }) {
        results.setCurrentTestResult(Zk::VqrTestResultFactory::createElement(id));
        results.storeCurrentTestResult();
    }
    for (int i = 0; i < 10; ++i) {
        auto *point
            = static_cast<Zk::VqrTestResultElementGraphPowerTestP2P *>(Zk::VqrTestResultFactory::createElement(239));
        point->u8NumResults = 10;
        point->LoadResistance = quint16(100 + 100 * i);
        point->WattResult = quint16(200 - 10 * i);
        results.setCurrentTestResult(point);
        results.storeCurrentTestResult();
    }
    auto *user = static_cast<Zk::VqrTestResultElementUserTest *>(Zk::VqrTestResultFactory::createElement(253));
    user->TestName = QStringLiteral("Footswitch cable insulation, visual");
    user->TestUnits = QStringLiteral("MOhm");
    results.setCurrentTestResult(user);
    results.storeCurrentTestResult();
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
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(dropDebug);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    qputenv("VXD218_ROOT", QFile::encodeName(root.path()));

    TestSequenceManager sequences;
    TestResultManager results(nullptr, &sequences);
    fillRun(sequences, results);
    results.setCurrentOverallStatus(Zk::StatusPass);
    results.setApplianceData();
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0, 0));

    // The files are written the way a save writes them, without waiting for
    // the medium each time: only their contents matter to the listing.
    const QString directory = root.path() + TestResultManager::assetResultsDirectory;
    qint64 totalBytes = 0;
    for (int i = 0; i < FileCount; ++i) {
        Zk::VqrMedicalApplianceResult record = results.currentApplianceResult();
        record.applianceName = QStringLiteral("ESU-%1").arg(i, 5, 10, QLatin1Char('0'));
        record.testDate = start.addSecs(qint64(i) * 97);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << record;
        results.setAssetId(record.applianceName);
        QFile file(directory + QStringLiteral("/ESU-%1_run").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        totalBytes += bytes.size();
    }

    qint64 readBytes = 0;
    auto readAll = [&] {
        readBytes = 0;
        const QStringList names
            = QDir(directory).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString &name : names) {
            QFile file(directory + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                readBytes += file.readAll().size();
        }
    };
    QMap<QString, Zk::VqrMaxLengthString<26>> list;
    auto listing = [&] { list = results.getApplianceResultList(); };

    readAll(); // both measurements then start from the same warm cache
    const qint64 readTime = bestOf(readAll);
    const qint64 listTime = bestOf(listing);

    const bool sound = list.size() == FileCount && readBytes == totalBytes
        && list.value(QStringLiteral("ESU-01234_run")).text() == QStringLiteral("ESU-01234")
        && results.getCurrentAssetId() == QStringLiteral("ESU-%1").arg(FileCount - 1, 5, 10, QLatin1Char('0'))
        && results.currentTestResults().size() == 14;
    printf("%d result files of %lld bytes each\n", FileCount, totalBytes / FileCount);
    printf("reading their bytes: %8.1f ms\n", double(readTime) / 1e6);
    printf("getApplianceResultList: %8.1f ms\n", double(listTime) / 1e6);
    printf("ratio: %.2f (target <= 1.50)%s\n", double(listTime) / double(readTime), sound ? "" : "  LISTING WRONG");
    return sound ? 0 : 1;
}
