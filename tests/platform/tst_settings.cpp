#include "FileSizeLimit.h"
#include "ScopedSeam.h"
#include "Settings.h"
#include "SettingsFiles.h"
#include "SettingsIniFormat.h"
#include "SettingsSaveStreak.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <memory>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SettingsMap = QSettings::SettingsMap;

// The settings on the unit before the save: keys outside a group first, as
// on the instrument, and two groups.
SettingsMap oldSettings()
{
    SettingsMap map;
    map.insert(QStringLiteral("Language"), QStringLiteral("/home/Translations/vxd218_de.qm"));
    map.insert(QStringLiteral("Display_Version"), QStringLiteral("2.14 build 2026-08-12, measurement link 5"));
    map.insert(QStringLiteral("IO_AVR_Version"), 3.5f);
    map.insert(QStringLiteral("Bluetooth/Id1"), QByteArray("\x00\x1b\xdc\x07\x31\xff", 6));
    map.insert(QStringLiteral("Bluetooth/Name1"), QStringLiteral("Scanner, bench 1"));
    map.insert(QStringLiteral("CurrentHFTest/TestLoad"), 300);
    map.insert(QStringLiteral("CurrentHFTest/OnTime"), 10);
    return map;
}

// What the save changes: one value changed, one group and a key added.
SettingsMap changes()
{
    SettingsMap map;
    map.insert(QStringLiteral("CurrentHFTest/TestLoad"), 400);
    map.insert(QStringLiteral("Bluetooth/Name2"), QStringLiteral("Scanner, bench 2 by the window"));
    map.insert(QStringLiteral("CurrentContPowerTest/StartLoad"), 12.5);
    return map;
}

SettingsMap oneSetting(const QString &key, const QVariant &value)
{
    SettingsMap map;
    map.insert(key, value);
    return map;
}

SettingsMap merged(SettingsMap map, const SettingsMap &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

void save(const SettingsMap &map)
{
    Settings settings;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// What the next start reads from the file holds every setting of expected,
// as it reads from a file the toolkit wrote from them (a number, for one,
// comes back as its text).
QString unlikeNextStart(const QString &path, const SettingsMap &expected)
{
    return SettingsFiles::difference(SettingsFiles::readByToolkit(SettingsFiles::bytesOf(path)),
                                     SettingsFiles::readByToolkit(SettingsFiles::writtenByToolkit(expected)));
}

// The size of the lock file the toolkit writes before each save.
qint64 lockFileSize()
{
    QTemporaryDir dir;
    QLockFile lock(dir.filePath(QStringLiteral("probe.lock")));
    return lock.tryLock(0) ? QFileInfo(dir.filePath(QStringLiteral("probe.lock"))).size() : -1;
}

// Counts the lock files the toolkit creates for the settings file from now
// on: each one is a save it tries, which on a full partition costs a write
// to the medium even when the creation fails at its first byte. The kernel
// queues each creation as it happens, so a count taken right after the
// settings objects holds all of theirs.
class LockAttempts
{
public:
    explicit LockAttempts(const QString &settingsFile)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
        , m_name(QFile::encodeName(QFileInfo(settingsFile).fileName() + QStringLiteral(".lock")))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(settingsFile).path()).constData(), IN_CREATE);
    }
    ~LockAttempts()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LockAttempts(const LockAttempts &) = delete;
    LockAttempts &operator=(const LockAttempts &) = delete;

    bool isValid() const { return m_fd >= 0 && m_watch >= 0; }

    int count()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t size;
        while ((size = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    int m_watch = -1;
    QByteArray m_name;
    int m_count = 0;
};

} // namespace

// The settings store's save when the partition is full: a save that cannot be
// written whole leaves the file as it was and says why, once for a streak of
// such saves; the values stay in the running program, and the next save that
// can be written writes every setting.
class tst_Settings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveNotWrittenWholeLeavesTheFileAsItWas_data();
    void saveNotWrittenWholeLeavesTheFileAsItWas();
    void refusedSaveIsTriedAgainOnAChangeNotByEverySettingsObject_data();
    void refusedSaveIsTriedAgainOnAChangeNotByEverySettingsObject();
    void refusedValuesAreWrittenAfterThePauseOnceSpaceIsBack_data();
    void refusedValuesAreWrittenAfterThePauseOnceSpaceIsBack();
    void saveEndingAtTheLockFileHoldsBackTheRetries_data();
    void saveEndingAtTheLockFileHoldsBackTheRetries();
    void saveWrittenAfterSpaceCameBackIsNotReportedAsRefused_data();
    void saveWrittenAfterSpaceCameBackIsNotReportedAsRefused();
    void settingsObjectThatChangedNothingWarnsOfNothing();
    void filePathNamesTheFileInUse();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

const QString Refused = QStringLiteral("Settings: .*/Zelvo/VXD218\\.conf was not saved and stays as it was \\(%1\\); "
                                       "the running program keeps the new values and saves them with the next "
                                       "change or after \\d+ s, and says no more until a save is written");
const QString TooLarge = QStringLiteral("writing its new copy failed: File too large");
const QString NoLock
    = QStringLiteral("its lock file .*/Zelvo/VXD218\\.conf\\.lock or its new copy could not be created");
const QRegularExpression SavedAgain(
    QStringLiteral("Settings: .*/Zelvo/VXD218\\.conf is saved again, with every value the refused saves held"));

void expectRefusal(const QString &reason)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^") + Refused.arg(reason) + '$'));
}

// A file-size limit that takes the lock file the toolkit writes before each
// save and cuts the new copy of settings.
rlim_t limitCutting(const SettingsMap &settings)
{
    return rlim_t(SettingsIniFormat::toIni(settings).size() - 1);
}

// The settings file before the refused save: none, an empty one, or one
// that a save wrote.
void settingsBefore()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("no settings file yet") << QByteArray();
    QTest::newRow("an empty settings file") << QByteArray("");
    QTest::newRow("settings saved before") << SettingsIniFormat::toIni(oldSettings());
}

// Writes the file before the save (none when before is null) and returns
// the settings a save of changes() is to leave in it.
SettingsMap placeSettings(const QString &path, const QByteArray &before)
{
    if (before.isNull())
        return changes();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(before) != before.size())
        return {};
    return merged(SettingsFiles::readByToolkit(before), changes());
}

} // namespace

void tst_Settings::init()
{
    // A folder of its own for each case: the toolkit keeps what it knows of a
    // settings file by its name for the whole process.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    Settings::install(m_dir->path());
}

void tst_Settings::cleanup()
{
    m_dir.reset();
}

void tst_Settings::saveNotWrittenWholeLeavesTheFileAsItWas_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("flushFails");
    QTest::addColumn<QString>("reason");

    const QByteArray newBytes = SettingsIniFormat::toIni(merged(oldSettings(), changes()));
    QTest::newRow("limit before the first group") << qint64(newBytes.indexOf("\n[") + 1) << false << TooLarge;
    QTest::newRow("limit in the middle of a key") << qint64(newBytes.indexOf("TestLoad=") + 4) << false << TooLarge;
    QTest::newRow("limit one byte short") << qint64(newBytes.size() - 1) << false << TooLarge;
    QTest::newRow("no lock file can be created") << qint64(0) << false << NoLock;
    QTest::newRow("flush to the medium fails")
        << qint64(-1) << true << QStringLiteral("flushing its new copy to the medium failed: Input/output error");
}

void tst_Settings::saveNotWrittenWholeLeavesTheFileAsItWas()
{
    QFETCH(qint64, limit);
    QFETCH(bool, flushFails);
    QFETCH(QString, reason);
    // A row with a limit cuts the new copy, not the lock taken before it.
    if (limit > 0)
        QVERIFY2(limit > lockFileSize(), qPrintable(QStringLiteral("the lock is %1 bytes").arg(lockFileSize())));

    save(oldSettings());
    const QString path = Settings::filePath();
    const QByteArray oldBytes = SettingsFiles::bytesOf(path);
    QVERIFY(limit < oldBytes.size() + 100);

    {
        FileSizeLimit fileSizeLimit { limit < 0 ? RLIM_INFINITY : rlim_t(limit) };
        ScopedSeam flush(SettingsIniFormat::setFileSync, [flushFails](int fd) {
            if (!flushFails)
                return ::fsync(fd);
            errno = EIO;
            return -1;
        });
        expectRefusal(reason);
        save(changes());
    }
    QCOMPARE(SettingsFiles::bytesOf(path), oldBytes);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QFileInfo(path).fileName() });
    // The program running on shows the new values; a start shows the old.
    QCOMPARE(Settings().value(QStringLiteral("CurrentHFTest/TestLoad")), QVariant(400));

    // The next save writes what the failed one could not, with its own.
    SettingsMap added;
    added.insert(QStringLiteral("CurrentHFTest/OffTime"), 30);
    QTest::ignoreMessage(QtInfoMsg, SavedAgain);
    save(added);
    const QString difference = unlikeNextStart(path, merged(merged(oldSettings(), changes()), added));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_Settings::refusedSaveIsTriedAgainOnAChangeNotByEverySettingsObject_data()
{
    settingsBefore();
}

void tst_Settings::refusedSaveIsTriedAgainOnAChangeNotByEverySettingsObject()
{
    QFETCH(QByteArray, before);
    // The program's own pause: nothing in this case outlasts it.
    QCOMPARE(SettingsSaveStreak::pause(), SettingsSaveStreak::DefaultPause);
    const QString path = Settings::filePath();
    const SettingsMap expected = placeSettings(path, before);

    FileSizeLimit limit { limitCutting(expected) };
    const int refusedBefore = SettingsIniFormat::refusedWrites();
    expectRefusal(TooLarge);
    save(changes());
    const int refused = SettingsIniFormat::refusedWrites();
    QCOMPARE(refused, refusedBefore + 1);

    // The start-up screen's clock reads the formats several times a second:
    // none of those settings objects tries the save (the toolkit would take
    // its lock file, flush it to the medium and make a new copy before it
    // gets to the writer) or warns again.
    const int calls = SettingsIniFormat::writeCalls();
    for (int i = 0; i < 50; ++i)
        QCOMPARE(Settings().value(QStringLiteral("CurrentHFTest/TestLoad")), QVariant(400));
    QCOMPARE(SettingsIniFormat::writeCalls(), calls);
    QCOMPARE(SettingsIniFormat::refusedWrites(), refused);

    // A change is tried at once, and refused without another warning.
    save(oneSetting(QStringLiteral("CurrentHFTest/OffTime"), 30));
    QCOMPARE(SettingsIniFormat::refusedWrites(), refused + 1);
    QCOMPARE(SettingsFiles::bytesOf(path), before.isNull() ? QByteArray("(no file)") : before);
}

void tst_Settings::refusedValuesAreWrittenAfterThePauseOnceSpaceIsBack_data()
{
    settingsBefore();
}

void tst_Settings::refusedValuesAreWrittenAfterThePauseOnceSpaceIsBack()
{
    QFETCH(QByteArray, before);
    ScopedSeam pause(SettingsSaveStreak::setPause, std::chrono::milliseconds(50));
    const QString path = Settings::filePath();
    const SettingsMap expected = placeSettings(path, before);

    FileSizeLimit limit { limitCutting(expected) };
    QVERIFY2(limitCutting(expected) > rlim_t(lockFileSize()),
             qPrintable(QStringLiteral("the lock is %1 bytes").arg(lockFileSize())));
    expectRefusal(TooLarge);
    save(changes());
    // No settings object is left, and the running program still shows the
    // values, also when the toolkit had no file of any size to hold them by.
    QCOMPARE(Settings().value(QStringLiteral("CurrentHFTest/TestLoad")), QVariant(400));
    const int refused = SettingsIniFormat::refusedWrites();
    QTRY_VERIFY(SettingsIniFormat::refusedWrites() > refused);

    // Space comes back; with no settings object made and nothing changed,
    // the values are written after the pause.
    QTest::ignoreMessage(QtInfoMsg, SavedAgain);
    limit.lift();
    QTRY_VERIFY2(unlikeNextStart(path, expected).isEmpty(), qPrintable(unlikeNextStart(path, expected)));
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QFileInfo(path).fileName() });
}

void tst_Settings::saveEndingAtTheLockFileHoldsBackTheRetries_data()
{
    QTest::addColumn<QList<SettingsMap>>("saves");
    // What the toolkit keeps to save can be the very values of the file: it
    // retries a save of every setting made, changed or not, until one is
    // written.
    QTest::newRow("the saved values set again") << QList<SettingsMap> { oldSettings() };
    QTest::newRow("a change, then the saved value back")
        << QList<SettingsMap> { oneSetting(QStringLiteral("CurrentHFTest/TestLoad"), 400),
                                oneSetting(QStringLiteral("CurrentHFTest/TestLoad"), 300) };
}

void tst_Settings::saveEndingAtTheLockFileHoldsBackTheRetries()
{
    QFETCH(QList<SettingsMap>, saves);
    // Long enough for the settings objects below, short enough to see the
    // retry after it.
    ScopedSeam pause(SettingsSaveStreak::setPause, std::chrono::milliseconds(1000));
    save(oldSettings());
    const QString path = Settings::filePath();
    const QByteArray oldBytes = SettingsFiles::bytesOf(path);
    LockAttempts locks(path);
    QVERIFY(locks.isValid());

    // No page free: the lock file is created and its first byte refused.
    FileSizeLimit limit { 0 };
    expectRefusal(NoLock);
    for (const SettingsMap &map : qAsConst(saves))
        save(map);
    const int tried = locks.count();
    QVERIFY(tried >= 1);

    // The start-up screen's clock: none of its settings objects takes the
    // lock file while the pause runs.
    for (int i = 0; i < 50; ++i)
        QCOMPARE(Settings().value(QStringLiteral("CurrentHFTest/TestLoad")), QVariant(300));
    QCOMPARE(locks.count(), tried);

    // After the pause the save is tried once, and the pause starts again.
    QTRY_VERIFY(locks.count() > tried);
    const int retried = locks.count();
    for (int i = 0; i < 50; ++i)
        QCOMPARE(Settings().value(QStringLiteral("CurrentHFTest/TestLoad")), QVariant(300));
    QCOMPARE(locks.count(), retried);
    QCOMPARE(SettingsFiles::bytesOf(path), oldBytes);

    // Once space is back, the values are written after the pause: a new
    // copy takes the file's name.
    const auto inode = [&path] {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
    };
    const quint64 oldInode = inode();
    QTest::ignoreMessage(QtInfoMsg, SavedAgain);
    limit.lift();
    QTRY_VERIFY(inode() != oldInode);
    QVERIFY2(unlikeNextStart(path, oldSettings()).isEmpty(), qPrintable(unlikeNextStart(path, oldSettings())));
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QFileInfo(path).fileName() });
}

void tst_Settings::saveWrittenAfterSpaceCameBackIsNotReportedAsRefused_data()
{
    QTest::addColumn<bool>("noLock");
    QTest::newRow("the new copy was cut") << false;
    QTest::newRow("no lock file could be created") << true;
}

void tst_Settings::saveWrittenAfterSpaceCameBackIsNotReportedAsRefused()
{
    QFETCH(bool, noLock);
    save(oldSettings());
    const QString path = Settings::filePath();

    FileSizeLimit limit { noLock ? 0 : limitCutting(merged(oldSettings(), changes())) };
    expectRefusal(noLock ? NoLock : TooLarge);
    save(changes());
    {
        // Made while the partition is full: its constructor's save is
        // refused, and the toolkit's status says so for the object's life.
        Settings settings;
        QCOMPARE(settings.status(), QSettings::AccessError);
        limit.lift();
        settings.setValue(QStringLiteral("CurrentHFTest/TestLoad"), 500);
        QTest::ignoreMessage(QtInfoMsg, SavedAgain);
    }
    const QString difference = unlikeNextStart(
        path, merged(merged(oldSettings(), changes()), oneSetting(QStringLiteral("CurrentHFTest/TestLoad"), 500)));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_Settings::settingsObjectThatChangedNothingWarnsOfNothing()
{
    save(oldSettings());
    // Opened before the settings are named, as by a benchmark that never
    // places them: the toolkit reports an access error at once.
    QCoreApplication::setOrganizationName(QString());
    {
        Settings settings;
        QCOMPARE(settings.status(), QSettings::AccessError);
        QCOMPARE(settings.value(QStringLiteral("CurrentHFTest/TestLoad"), 200), QVariant(200));
    }
    QCoreApplication::setOrganizationName(Settings::organizationName());
}

void tst_Settings::filePathNamesTheFileInUse()
{
    const QString expected = m_dir->path() + QStringLiteral("/Zelvo/VXD218.conf");
    QCOMPARE(Settings::filePath(), expected);
    QCOMPARE(Settings().fileName(), expected);
    QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, Settings::organizationName(),
                       Settings::applicationName())
                 .fileName(),
             expected);
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
