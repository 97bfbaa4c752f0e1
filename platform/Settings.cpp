#include "Settings.h"

#include "LogText.h"
#include "Platform.h"
#include "PlatformLog.h"
#include "SettingsIniFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// The folder of the last install(); empty before.
QString &installedFolder()
{
    static QString folder;
    return folder;
}

} // namespace

Settings::Settings(QObject *parent)
    : QSettings(parent)
    , m_stamp(stampOf(fileName()))
    , m_refusedWrites(SettingsIniFormat::refusedWrites())
{
}

Settings::~Settings()
{
    sync();
    const QString file = fileName();
    // A refused write has warned of itself; the toolkit drops a save it
    // cannot take the lock for, or cannot make the new copy for, silently.
    if (status() == QSettings::AccessError && SettingsIniFormat::refusedWrites() == m_refusedWrites)
        qCWarning(lcPlatform).noquote() << "Settings: the changes were not saved to" << LogText::printable(file)
                                        << "and it stays as it was: its lock file"
                                        << LogText::printable(file + QStringLiteral(".lock"))
                                        << "or its new copy could not be created";
    if (stampOf(file) != m_stamp && !Platform::syncDirectory(QFileInfo(file).path()))
        qCWarning(lcPlatform).noquote() << "Settings: the save of" << file << "could not be flushed to the medium";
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
