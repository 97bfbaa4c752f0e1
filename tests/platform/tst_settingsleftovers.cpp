#include "SettingsLeftovers.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

const QString settingsName = QStringLiteral("VXD218.conf");
const QString lockName = QStringLiteral("VXD218.conf.lock");
const QByteArray settingsBytes("[General]\nLanguage=de\n");

// A process id that no process has any more: one of a child that has ended.
qint64 pidOfEndedProcess()
{
    QProcess child;
    child.start(QStringLiteral("true"), QStringList());
    if (!child.waitForStarted())
        return -1;
    const qint64 pid = child.processId();
    return child.waitForFinished() ? pid : -1;
}

// What QLockFile writes into its lock: process id, program name, host name.
QByteArray lockNaming(qint64 pid)
{
    return QByteArray::number(pid) + "\nvxd218\n" + QSysInfo::machineHostName().toUtf8() + '\n';
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The start-up step that clears what a switch-off during a settings save
// left: the lock that would stall every save of the run, the toolkit's helper
// lock and the temporary copies of the file, all against the toolkit's own
// lock files, with the settings file itself left as it was.
class tst_SettingsLeftovers : public QObject
{
    Q_OBJECT
private slots:
    void clearsWhatNoRunningProgramHolds_data();
    void clearsWhatNoRunningProgramHolds();
};

void tst_SettingsLeftovers::clearsWhatNoRunningProgramHolds_data()
{
    QTest::addColumn<bool>("holdLock");
    QTest::addColumn<QByteArray>("lockBytes");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QStringList>("removed");

    const QByteArray noLock;
    const QString rmlock = QStringLiteral("VXD218.conf.lock.rmlock");
    const QString leftover = QStringLiteral("VXD218.conf.rcbXYG");
    // Names beside the file that are not a temporary copy of it.
    const QStringList notCopies = { QStringLiteral("VXD218.conf.rcbXY"),  QStringLiteral("VXD218.conf.rcbXYGH"),
                                    QStringLiteral("VXD218.conf.rcb-YG"), QStringLiteral("Other.conf.rcbXYG"),
                                    QStringLiteral("VXD218.confXrcbXYG"), QStringLiteral(".VXD218.conf.rcbXYG") };

    QTest::newRow("nothing left") << false << noLock << QStringList() << QStringList();
    QTest::newRow("empty lock") << false << QByteArray("") << QStringList() << QStringList({ lockName });
    QTest::newRow("lock of garbage") << false << QByteArray("\xff\xfe\0x\n", 5) << QStringList()
                                     << QStringList({ lockName });
    QTest::newRow("lock naming a process that is gone")
        << false << lockNaming(pidOfEndedProcess()) << QStringList() << QStringList({ lockName });
    // After a switch-off the program can start under the same process id.
    QTest::newRow("lock naming this running process, not held")
        << false << lockNaming(QCoreApplication::applicationPid()) << QStringList() << QStringList({ lockName });
    QTest::newRow("helper lock") << false << QByteArray("") << QStringList({ rmlock })
                                 << QStringList({ lockName, rmlock });
    QTest::newRow("temporary copy") << false << noLock << QStringList({ leftover }) << QStringList({ leftover });
    QTest::newRow("temporary copies and an empty lock")
        << false << QByteArray("") << QStringList({ leftover, QStringLiteral("VXD218.conf.000aZz") })
        << QStringList({ lockName, QStringLiteral("VXD218.conf.000aZz"), leftover });
    QTest::newRow("names that are no copy") << false << noLock << notCopies << QStringList();
    // A running program may be saving: its lock and its copy stay.
    QTest::newRow("lock held by a running program")
        << true << noLock << QStringList({ leftover, rmlock }) << QStringList();
}

void tst_SettingsLeftovers::clearsWhatNoRunningProgramHolds()
{
    QFETCH(bool, holdLock);
    QFETCH(QByteArray, lockBytes);
    QFETCH(QStringList, others);
    QFETCH(QStringList, removed);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString settingsPath = directory.filePath(settingsName);
    const QString lockPath = directory.filePath(lockName);
    QVERIFY(write(settingsPath, settingsBytes));
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(settingsPath).constData(), &before), 0);
    if (!lockBytes.isNull())
        QVERIFY(write(lockPath, lockBytes));
    for (const QString &name : qAsConst(others))
        QVERIFY(write(directory.filePath(name), QByteArray("whole copy\n")));
    std::unique_ptr<QLockFile> holder;
    if (holdLock) {
        holder = std::make_unique<QLockFile>(lockPath);
        QVERIFY(holder->tryLock(0));
    }
    const QStringList present = QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);

    QStringList result = SettingsLeftovers::remove(settingsPath);
    result.sort();
    removed.sort();
    QCOMPARE(result, removed);
    QStringList left = present;
    for (const QString &name : qAsConst(removed))
        left.removeOne(name);
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), left);

    // The settings file is the very file it was.
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(settingsPath).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QFile settings(settingsPath);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), settingsBytes);

    // A save takes the lock at once, unless a running program holds it.
    QLockFile save(lockPath);
    QCOMPARE(save.tryLock(0), !holdLock);
    if (holdLock)
        QVERIFY(holder->isLocked());
}

QTEST_MAIN(tst_SettingsLeftovers)
#include "tst_settingsleftovers.moc"
