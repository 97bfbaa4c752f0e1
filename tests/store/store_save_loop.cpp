// Saves a sequence and an appliance result over and over under the root named
// by VXD218_ROOT, changing their sizes each time, and prints "saved <n>" after
// each pair, until it is killed. The kill test drives it.

#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestSequenceElements.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The factories and the list writers talk on the debug channel.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    TestSequenceManager sequences;
    TestResultManager results(nullptr, &sequences);
    if (!sequences.createNewTestSequence(QStringLiteral("Killed"))
        || !sequences.openTestSequence(QStringLiteral("Killed")))
        return 1;
    results.setAssetId(QStringLiteral("KILL-1"));
    results.setCurrentOverallStatus(Zk::StatusPass);

    for (int n = 1;; ++n) {
        // Sizes from a few bytes to many kilobytes, so a save spans several writes.
        while (sequences.getCurrentTestSequenceSize() > 0)
            sequences.deleteTestElement(0);
        for (int i = 0; i < n % 60 + 1; ++i) {
            sequences.insertTestElement(253, i);
            auto *step = static_cast<Zk::VqrTestSequenceElementUserTest *>(sequences.getTestElementPtr(i));
            step->name = QString(n % 200, QLatin1Char('a' + n % 26));
            step->units = QStringLiteral("V");
        }
        results.deleteAllTestResults();
        for (int i = 0; i < n % 90 + 1; ++i)
            results.addSkippedTest(i % 2 ? 239 : 253);
        results.setApplianceData();
        if (!sequences.saveCurrentTestSequence() || !results.saveCurrentApplianceResult())
            return 2;
        printf("saved %d\n", n);
        fflush(stdout);
    }
}
