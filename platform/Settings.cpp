#include "Settings.h"

#include "LogText.h"
#include "Platform.h"
#include "PlatformLog.h"
#include "SettingsIniFormat.h"
#include "SettingsSaveStreak.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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
            SettingsSaveStreak::endPause();
            m_settings.sync();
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
    if (!SettingsSaveStreak::running() || SettingsSaveStreak::admits(SettingsIniFormat::toIni(allValues()))) {
        SettingsSaveStreak::endPause();
        const int calls = SettingsIniFormat::writeCalls();
        sync();
        // The toolkit gives up a save without a word when it cannot create
        // its lock file or its new copy, and the status stays set from any
        // earlier failed save of this object: whether this save failed shows
        // in the file, which then holds other values than this object sees.
        if (SettingsIniFormat::writeCalls() == calls && status() != QSettings::NoError && holdsUnsavedValues())
            SettingsSaveStreak::refused(file,
                                        QStringLiteral("its lock file %1 or its new copy could not be created")
                                            .arg(LogText::printable(file + QStringLiteral(".lock"))),
                                        SettingsIniFormat::toIni(allValues()));
    }
    if (stampOf(file) != m_stamp)
        flushFolderOf(file);
    settleStreak(file);
}

QSettings::SettingsMap Settings::allValues()
{
    while (!group().isEmpty())
        endGroup();
    SettingsMap map;
    for (const QString &key : allKeys())
        map.insert(key, value(key));
    return map;
}

bool Settings::holdsUnsavedValues()
{
    QFile file(fileName());
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return SettingsIniFormat::toIni(allValues()) != SettingsIniFormat::toIni(SettingsIniFormat::fromIni(bytes));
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
