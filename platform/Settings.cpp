#include "Settings.h"

#include "LogText.h"
#include "Platform.h"
#include "PlatformLog.h"
#include "SettingsIniFormat.h"
#include "SettingsSaveStreak.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <private/qabstractfileengine_p.h>
#include <private/qfsfileengine_p.h>

#include <sys/stat.h>

namespace {

// The folder of the last install(); empty before.
QString &installedFolder()
{
    static QString folder;
    return folder;
}

void flushFolderOf(const QString &file)
{
    if (!Platform::syncDirectory(QFileInfo(file).path()))
        qCWarning(lcPlatform).noquote() << "Settings: the save of" << file << "could not be flushed to the medium";
}

void settleStreak(const QString &file, bool fromKeeper = false);

// The settings as settings sees them, every key from the top; its groups are
// left as they were.
QSettings::SettingsMap valuesOf(QSettings &settings)
{
    QStringList groups;
    while (!settings.group().isEmpty()) {
        groups.prepend(settings.group());
        settings.endGroup();
    }
    QSettings::SettingsMap map;
    for (const QString &key : settings.allKeys())
        map.insert(key, settings.value(key));
    QString outer;
    for (const QString &group : qAsConst(groups)) {
        settings.beginGroup(outer.isEmpty() ? group : group.mid(outer.size() + 1));
        outer = group;
    }
    return map;
}

// Whether the file holds other settings than settings sees: values the
// toolkit has not saved.
bool holdsUnsavedValues(QSettings &settings)
{
    QFile file(settings.fileName());
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return SettingsIniFormat::toIni(valuesOf(settings)) != SettingsIniFormat::toIni(SettingsIniFormat::fromIni(bytes));
}

// Saves what the toolkit holds to save now, also while a refused save's
// pause runs, and tells the streak of a save the toolkit gave up; true when
// nothing of settings is left unsaved.
bool saveNow(QSettings &settings)
{
    const bool streakRan = SettingsSaveStreak::running();
    const int calls = SettingsIniFormat::writeCalls();
    const int refusals = SettingsIniFormat::refusedWrites();
    const QSettings::Status before = settings.status();
    SettingsSaveStreak::endPause();
    settings.sync();
    // The writer tells the streak of what it did.
    if (SettingsIniFormat::writeCalls() != calls)
        return SettingsIniFormat::refusedWrites() == refusals;
    // The toolkit gives up a save without a word when it cannot create its
    // lock file or its new copy, and keeps every setting made since its last
    // save written, also one set to the value the file holds: it tries them
    // all again with every settings object made, unless the pause holds it
    // back. During a streak, a save that ends before the writer is one more
    // refusal, which starts the pause again. Before one, the status tells of
    // a failure, but stays set from any earlier failed save of this object
    // (its constructor's): then the file tells, holding other values than
    // settings sees.
    const bool gaveUp = streakRan
        || (settings.status() != QSettings::NoError && (before == QSettings::NoError || holdsUnsavedValues(settings)));
    if (!gaveUp)
        return true;
    SettingsSaveStreak::refused(settings.fileName(),
                                QStringLiteral("its lock file %1 or its new copy could not be created")
                                    .arg(LogText::printable(settings.fileName() + QStringLiteral(".lock"))),
                                SettingsIniFormat::toIni(valuesOf(settings)));
    return false;
}

// The settings file as the toolkit sees it while a refused save's pause runs:
// it cannot be opened for writing, and it exists (a missing one too). The
// toolkit retries a pending save in every settings object's constructor, and
// begins each try by opening the file for writing, before its lock file (a
// write and a flush to the medium) and its new copy: so each try ends there,
// and touches nothing on the medium. For a missing file it would instead
// make a temporary file to see whether the folder takes one.
class HeldBackFile : public QFSFileEngine
{
public:
    using QFSFileEngine::QFSFileEngine;

    bool open(QIODevice::OpenMode mode) override
    {
        if ((mode & QIODevice::WriteOnly) && SettingsSaveStreak::holdsBack()) {
            setError(QFile::OpenError, QStringLiteral("the settings save is held back"));
            return false;
        }
        return QFSFileEngine::open(mode);
    }

    FileFlags fileFlags(FileFlags type) const override
    {
        FileFlags flags = QFSFileEngine::fileFlags(type);
        if ((type & ExistsFlag) && SettingsSaveStreak::holdsBack())
            flags |= ExistsFlag;
        return flags;
    }
};

class HeldBackFiles : public QAbstractFileEngineHandler
{
public:
    explicit HeldBackFiles(const QString &file)
        : m_file(file)
    {
    }

    QAbstractFileEngine *create(const QString &fileName) const override
    {
        return fileName == m_file ? new HeldBackFile(fileName) : nullptr;
    }

private:
    const QString m_file;
};

// A settings object held open while refused saves' values wait, so that the
// toolkit keeps them also for a file that is missing or empty, and that tries
// the save again after each pause, also when nothing else opens the settings.
class Keeper : public QObject
{
public:
    explicit Keeper(const QString &file)
        : m_heldBack(file)
    {
        m_timer.setInterval(int(SettingsSaveStreak::pause().count()));
        connect(&m_timer, &QTimer::timeout, this, [this] {
            saveNow(m_settings);
            settleStreak(m_settings.fileName(), true);
        });
        m_timer.start();
    }

private:
    // Before the settings, whose first sync is then held back as well.
    HeldBackFiles m_heldBack;
    QSettings m_settings;
    QTimer m_timer;
};

Keeper *keeper = nullptr;

// Holds the settings open while a streak runs; once a save was written, lets
// go of them and flushes the folder: the save that ended the streak may have
// been made by the toolkit in some settings object's constructor, after that
// object noted the file.
void settleStreak(const QString &file, bool fromKeeper)
{
    if (SettingsSaveStreak::running()) {
        if (!keeper)
            keeper = new Keeper(file);
        return;
    }
    if (!keeper)
        return;
    Keeper *done = keeper;
    keeper = nullptr;
    flushFolderOf(file);
    if (fromKeeper)
        done->deleteLater();
    else
        delete done;
}

} // namespace

Settings::Settings(QObject *parent)
    : QSettings(parent)
    , m_stamp(stampOf(fileName()))
{
    settleStreak(fileName());
}

Settings::~Settings()
{
    const QString file = fileName();
    // While refused saves' values wait, the save is tried again when this
    // object changed a setting or the pause is over, not by every object.
    if (!SettingsSaveStreak::running() || SettingsSaveStreak::admits(SettingsIniFormat::toIni(valuesOf(*this))))
        saveNow(*this);
    if (stampOf(file) != m_stamp)
        flushFolderOf(file);
    settleStreak(file);
}

bool Settings::save()
{
    const bool saved = saveNow(*this);
    settleStreak(fileName());
    return saved;
}

QString Settings::organizationName()
{
    return QStringLiteral("Zelvo");
}

QString Settings::applicationName()
{
    return QStringLiteral("VXD218");
}

QString Settings::instrumentDirectory()
{
    return QStringLiteral("/mnt/data/settings");
}

QString Settings::instrumentFilePath()
{
    return instrumentDirectory() + QLatin1Char('/') + organizationName() + QLatin1Char('/') + applicationName()
        + QStringLiteral(".conf");
}

QString Settings::directory()
{
    return Platform::path(instrumentDirectory());
}

QString Settings::filePath()
{
    const QString &folder = installedFolder();
    if (folder.isEmpty())
        return Platform::path(instrumentFilePath());
    return folder + QLatin1Char('/') + organizationName() + QLatin1Char('/') + applicationName()
        + QStringLiteral(".conf");
}

void Settings::install()
{
    install(directory());
}

void Settings::install(const QString &folder)
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    const QSettings::Format format = SettingsIniFormat::format();
    QSettings::setDefaultFormat(format);
    QSettings::setPath(format, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    installedFolder() = folder;
    // Refused saves of settings elsewhere are no concern of these.
    SettingsSaveStreak::reset();
    delete keeper;
    keeper = nullptr;
}

bool Settings::FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

Settings::FileStamp Settings::stampOf(const QString &path)
{
    FileStamp stamp;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    constexpr qint64 nsPerSecond = 1000000000;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * nsPerSecond + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * nsPerSecond + info.st_ctim.tv_nsec;
    return stamp;
}
