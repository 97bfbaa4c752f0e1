/*
 * Checks what each store holds, and what it has created on disk, right after construction. Every
 * test builds a TestRoot before a store, because the constructors are what create the /mnt/data
 * directories looked for under that root. Locals go in reverse order, so the root outlives the
 * stores.
 */
#include "TestResultManager.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"

#include <QDir>
#include <QtTest>

// What the two stores hold when the registry has just created them.
class tst_TestStores : public QObject
{
    Q_OBJECT
private slots:
    void resultStoreStartsFromTheDefaultApplianceResult();
    void sequenceStoreStartsWithAnEmptySequence();
    void storesMakeMissingDirectoriesAndKeepStoredFiles_data();
    void storesMakeMissingDirectoriesAndKeepStoredFiles();
};

void tst_TestStores::resultStoreStartsFromTheDefaultApplianceResult()
{
    TestRoot root;
    TestResultManager store;
    QVERIFY(QDir(root.root()->path("/mnt/data/testResults")).exists());
    QVERIFY(store.currentTestResults().isEmpty());

    const Zk::VqrMedicalApplianceResult result = store.currentApplianceResult();
    QVERIFY(result.testDate.isNull());
    QCOMPARE(result.overallResult, Zk::StatusNone);
    QVERIFY(result.applianceName.text().isEmpty());
    QVERIFY(result.testSequenceName.text().isEmpty());
    QVERIFY(result.testSequenceData.isEmpty());
    QVERIFY(result.testResultsData.isEmpty());
    // This default is 1, so a result whose fields were merely zeroed would fail here.
    QCOMPARE(result.appliedParts[9].appliedPartClass, 1);
}

void tst_TestStores::sequenceStoreStartsWithAnEmptySequence()
{
    TestRoot root;
    TestSequenceManager store;
    QVERIFY(QDir(root.root()->path("/mnt/data/testSequences")).exists());
    QVERIFY(store.sequenceName().isEmpty());
    QCOMPARE(store.equipmentClass(), 0);
    QVERIFY(store.sequenceElements().isEmpty());
    QVERIFY(QDir(root.root()->path("/mnt/data/refGraphs")).exists());
    // Both graphs get a value beforehand, so the checks below show that getCurrentRefGraphs
    // empties what its caller passes in and does not merely leave it alone.
    TestSequenceManager::RefGraph upper, lower;
    upper.loads = { 100.0 };
    lower.limits = { 5.0 };
    store.getCurrentRefGraphs(upper, lower);
    QVERIFY(upper.loads.isEmpty() && upper.limits.isEmpty());
    QVERIFY(lower.loads.isEmpty() && lower.limits.isEmpty());
}

void tst_TestStores::storesMakeMissingDirectoriesAndKeepStoredFiles_data()
{
    QTest::addColumn<bool>("freshPartition");
    QTest::newRow("no /mnt/data yet") << true;
    QTest::newRow("directories holding stored files") << false;
}

void tst_TestStores::storesMakeMissingDirectoriesAndKeepStoredFiles()
{
    QFETCH(bool, freshPartition);
    TestRoot root;
    SimulatedRoot *fs = root.root();
    const QStringList dirs = { "/mnt/data/testSequences", "/mnt/data/refGraphs", "/mnt/data/testResults" };
    if (freshPartition) {
        // With the parent gone too, the constructors have to make the whole path.
        QVERIFY(QDir(fs->path("/mnt/data")).removeRecursively());
    } else {
        // The files are written before the stores exist: a constructor that emptied or remade its
        // directory would lose them.
        for (const QString &dir : dirs)
            QVERIFY(fs->writeFile(dir + "/stored.vqr", "kept"));
    }
    TestSequenceManager sequences;
    TestResultManager results;
    for (const QString &dir : dirs) {
        QVERIFY2(QDir(fs->path(dir)).exists(), qPrintable(dir));
        if (!freshPartition)
            QCOMPARE(fs->readFile(dir + "/stored.vqr"), QByteArray("kept"));
    }
}

QTEST_GUILESS_MAIN(tst_TestStores)
#include "tst_teststores.moc"
