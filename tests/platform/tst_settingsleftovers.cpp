#include "ScopedSeam.h"
#include "SettingsLeftovers.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The name of the file an open descriptor reads.
QString nameOf(int fd)
{
    char target[4096];
    const ssize_t length = ::readlink(qPrintable(QStringLiteral("/proc/self/fd/%1").arg(fd)), target, sizeof target);
    return length > 0 ? QFileInfo(QFile::decodeName(QByteArray(target, int(length)))).fileName() : QString();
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
    void removesNoCopyWhileASaveMayRun_data();
    void removesNoCopyWhileASaveMayRun();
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

void tst_SettingsLeftovers::removesNoCopyWhileASaveMayRun_data()
{
    QTest::addColumn<QString>("untried"); // the lock whose flock fails with ENOLCK
    QTest::addColumn<bool>("holdHelper"); // a running program holds the helper lock
    QTest::addColumn<QStringList>("removed");
    const QString rmlock = QStringLiteral("VXD218.conf.lock.rmlock");
    // Whether a program holds the lock cannot be told: it may be saving.
    QTest::newRow("the lock cannot be tried") << lockName << false << QStringList();
    // A program clearing a stale lock holds the helper lock and saves next.
    // The lock no program held is gone all the same, as the toolkit would
    // clear it.
    QTest::newRow("the helper lock cannot be tried") << rmlock << false << QStringList { lockName };
    QTest::newRow("the helper lock held by a running program") << QString() << true << QStringList { lockName };
}

// Only a lock known to be free lets the temporary copies go: a copy beside
// the file may be the one a running save is writing.
void tst_SettingsLeftovers::removesNoCopyWhileASaveMayRun()
{
    QFETCH(QString, untried);
    QFETCH(bool, holdHelper);
    QFETCH(QStringList, removed);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString settingsPath = directory.filePath(settingsName);
    const QString lockPath = directory.filePath(lockName);
    const QString rmlockPath = lockPath + QStringLiteral(".rmlock");
    const QString copy = QStringLiteral("VXD218.conf.rcbXYG");
    QVERIFY(write(settingsPath, settingsBytes));
    QVERIFY(write(lockPath, QByteArray()));
    QVERIFY(write(directory.filePath(copy), QByteArray("a copy being written\n")));
    std::unique_ptr<QLockFile> helper;
    if (holdHelper) {
        helper = std::make_unique<QLockFile>(rmlockPath);
        QVERIFY(helper->tryLock(0));
    } else {
        QVERIFY(write(rmlockPath, QByteArray()));
    }
    QStringList tried;
    const ScopedSeam lockAttempt(SettingsLeftovers::setLockAttempt, [&tried, untried](int fd) {
        const QString name = nameOf(fd);
        tried << name;
        if (name == untried) {
            errno = ENOLCK;
            return -1;
        }
        return ::flock(fd, LOCK_EX | LOCK_NB);
    });
    if (!untried.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("SettingsLeftovers: cannot tell whether a running program holds "
                                        + directory.filePath(untried) + " : " + qt_error_string(ENOLCK)
                                        + " - a save may be running, so no temporary copy is removed"));
    const QStringList present = QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);

    QStringList result = SettingsLeftovers::remove(settingsPath);
    result.sort();
    QCOMPARE(result, removed);
    QStringList left = present;
    for (const QString &name : qAsConst(removed))
        left.removeOne(name);
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), left);
    QVERIFY(left.contains(copy));
    QCOMPARE(tried,
             untried == lockName ? QStringList { lockName }
                                 : (QStringList { lockName, QFileInfo(rmlockPath).fileName() }));
    if (holdHelper)
        QVERIFY(helper->isLocked());
}

QTEST_MAIN(tst_SettingsLeftovers)
#include "tst_settingsleftovers.moc"
