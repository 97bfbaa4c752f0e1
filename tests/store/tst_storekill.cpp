#include "StoreTestSupport.h"
#include "TestResultManager.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"
#include "TransferRecordBytes.h"
#include "ZkVqrHeader.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const QString ResultDir = QStringLiteral("/mnt/data/testResults");
const QString SequenceDir = QStringLiteral("/mnt/data/testSequences");

quint32 killSeed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("VXD_STORE_KILL_SEED").toUInt(&ok);
    return ok ? seed : quint32(QDateTime::currentMSecsSinceEpoch());
}

// A result file is whole when it is exactly the record its header announces
// and the checksum over the payload holds.
bool resultFileIsWhole(const QByteArray &bytes)
{
    if (bytes.size() < 8)
        return false;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    Zk::VqrHeader header;
    in >> header;
    return bytes.size() == 7 + header.vqrLength
        && TransferRecordBytes::checksumOf(header.identifier, bytes.mid(8)) == header.checksum
        && bytes.endsWith(QByteArray("\x02\xff", 2));
}

// A sequence file is whole when its length field is its size and it ends with
// the end-of-tests marker.
bool sequenceFileIsWhole(const QByteArray &bytes)
{
    return bytes.size() >= 31 && (quint8(bytes.at(0)) | quint8(bytes.at(1)) << 8) == bytes.size()
        && bytes.endsWith(QByteArray("\x02\xfe", 2));
}

} // namespace

// A power loss or a kill in the middle of a save must leave the old or the new
// file, never a torn one: a helper process saves in a loop and is killed.
class tst_StoreKill : public QObject
{
    Q_OBJECT
private slots:
    void everyFileParsesWholeAfterAKillAtAnyMoment();
};

void tst_StoreKill::everyFileParsesWholeAfterAKillAtAnyMoment()
{
    const quint32 seed = killSeed();
    qInfo("kill seed %u (set VXD_STORE_KILL_SEED to repeat)", seed);
    QRandomGenerator random(seed);
    TestRoot root;

    for (int round = 0; round < 12; ++round) {
        const QString where = QStringLiteral("seed %1 round %2").arg(seed).arg(round);
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QStringLiteral(STORE_SAVE_LOOP), QStringList());
        QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));

        // The kill comes after a drawn number of completed saves and a drawn
        // part of the next one, so it lands before, during or after the
        // writes, the flush and the rename of a save.
        const int saves = int(random.bounded(1, 25));
        int completed = 0;
        QTRY_VERIFY2_WITH_TIMEOUT((completed += saver.readAllStandardOutput().count('\n')) >= saves, qPrintable(where),
                                  30000);
        QThread::usleep(random.bounded(3000));
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY2(saver.waitForFinished(), qPrintable(where));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QStringList results = QDir(root.root()->path(ResultDir)).entryList(QDir::Files);
        QVERIFY2(!results.isEmpty(), qPrintable(where));
        for (const QString &name : results) {
            QVERIFY2(resultFileIsWhole(root.root()->readFile(ResultDir + "/" + name)), qPrintable(where + " " + name));
        }
        QVERIFY2(sequenceFileIsWhole(root.root()->readFile(SequenceDir + "/Killed")), qPrintable(where));

        // A restart clears what a cut-short save left and reads everything.
        TestSequenceManager sequences;
        TestResultManager store(nullptr, &sequences);
        QCOMPARE(StoreTestSupport::filesIn(root.root(), ResultDir), results);
        QCOMPARE(StoreTestSupport::filesIn(root.root(), SequenceDir), QStringList { "Killed" });
        QVERIFY2(sequences.openTestSequence(QStringLiteral("Killed")), qPrintable(where));
        QVERIFY2(sequences.getCurrentTestSequenceSize() >= 1, qPrintable(where));
        for (const QString &name : results)
            QVERIFY2(store.openApplianceResult(name), qPrintable(where + " " + name));
    }
}

QTEST_GUILESS_MAIN(tst_StoreKill)
#include "tst_storekill.moc"
