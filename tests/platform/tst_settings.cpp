#include "FileSizeLimit.h"
#include "Settings.h"
#include "SettingsIniFormat.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// What the next start reads from the file: a copy of it under a name of its
// own, read by a QSettings in the toolkit's INI format, so that nothing the
// running program holds in memory takes part.
SettingsMap readAtNextStart(const QString &path)
{
    static int count = 0;
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy%1.conf").arg(++count));
    if (!QFile::copy(path, copy))
        return {};
    const QSettings ini(copy, QSettings::IniFormat);
    SettingsMap map;
    for (const QString &key : ini.allKeys())
        map.insert(key, ini.value(key));
    return map;
}

// A file holds every setting of expected, each as the type written (a number
// is read back as its text).
void compareSettings(const SettingsMap &actual, const SettingsMap &expected)
{
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant value = actual.value(it.key());
        QVERIFY2(
            value.toString() == it.value().toString() && value.toByteArray() == it.value().toByteArray(),
            qPrintable(QStringLiteral("%1 reads %2, not %3").arg(it.key(), value.toString(), it.value().toString())));
    }
}

// The size of the lock file the toolkit writes before each save.
qint64 lockFileSize()
{
    QTemporaryDir dir;
    QLockFile lock(dir.filePath(QStringLiteral("probe.lock")));
    return lock.tryLock(0) ? QFileInfo(dir.filePath(QStringLiteral("probe.lock"))).size() : -1;
}

} // namespace

// The settings store's save when the partition is full: a save that cannot be
// written whole leaves the file as it was, says why, and the next save that
// can be written writes every setting.
class tst_Settings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveNotWrittenWholeLeavesTheFileAsItWas_data();
    void saveNotWrittenWholeLeavesTheFileAsItWas();
    void filePathNamesTheFileInUse();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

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
    QTest::addColumn<QString>("warning");

    const QByteArray newBytes = SettingsIniFormat::toIni(merged(oldSettings(), changes()));
    const QString refused = QStringLiteral("Settings: .*/Zelvo/VXD218\\.conf was not saved and stays as it was "
                                           "\\(writing its new copy failed: File too large\\)");
    QTest::newRow("limit before the first group") << qint64(newBytes.indexOf("\n[") + 1) << refused;
    QTest::newRow("limit in the middle of a key") << qint64(newBytes.indexOf("TestLoad=") + 4) << refused;
    QTest::newRow("limit one byte short") << qint64(newBytes.size() - 1) << refused;
    QTest::newRow("no lock file can be created")
        << qint64(0)
        << QStringLiteral("Settings: the changes were not saved to .*/Zelvo/VXD218\\.conf and it stays as it was: "
                          "its lock file .*/Zelvo/VXD218\\.conf\\.lock or its new copy could not be created");
}

void tst_Settings::saveNotWrittenWholeLeavesTheFileAsItWas()
{
    QFETCH(qint64, limit);
    QFETCH(QString, warning);
    // A row with a limit cuts the new copy, not the lock taken before it.
    if (limit > 0)
        QVERIFY2(limit > lockFileSize(), qPrintable(QStringLiteral("the lock is %1 bytes").arg(lockFileSize())));

    save(oldSettings());
    const QString path = Settings::filePath();
    const QByteArray oldBytes = bytesOf(path);
    QVERIFY(limit < oldBytes.size() + 100);

    {
        FileSizeLimit fileSizeLimit { rlim_t(limit) };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        save(changes());
    }
    QCOMPARE(bytesOf(path), oldBytes);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QFileInfo(path).fileName() });
    // The program running on shows the new values; a start shows the old.
    QCOMPARE(Settings().value(QStringLiteral("CurrentHFTest/TestLoad")), QVariant(400));

    // The next save writes what the failed one could not, with its own.
    SettingsMap added;
    added.insert(QStringLiteral("CurrentHFTest/OffTime"), 30);
    save(added);
    compareSettings(readAtNextStart(path), merged(merged(oldSettings(), changes()), added));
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
