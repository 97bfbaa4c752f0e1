#include "SimulatedUsbDrives.h"

#include "SimulatedRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Shared head of every behaviour: a forced status from setCommandStatus()
// wins and leaves the state alone; a command line listed as failing fails.
QString head(const QString &command)
{
    return QStringLiteral(
               "S=\"$VXD_SIM_ROOT/var/standin/usb\"; mkdir -p \"$S/media\" \"$S/modules\"\n"
               "F=\"$VXD_SIM_ROOT/var/standin/%1.status\"\n"
               "if [ -f \"$F\" ] && [ \"$(cat \"$F\")\" != 0 ]; then exit \"$(cat \"$F\")\"; fi\n"
               "if [ -f \"$S/failing\" ] && grep -qxF \"%1${*:+ $*}\" \"$S/failing\"; then exit 1; fi\n")
        .arg(command);
}

const char kLosetup[] =
    "case \"$1\" in\n"
    "-d) b=\"$S/$(basename \"$2\").bound\"; [ -f \"$b\" ] || exit 1; rm -f \"$b\"; exit 0 ;;\n"
    "-o) dev=\"$3\"; file=\"$4\"; [ -n \"$dev\" ] && [ -n \"$file\" ] || exit 1\n"
    "    [ -f \"$VXD_SIM_ROOT$file\" ] || exit 1\n"
    "    b=\"$S/$(basename \"$dev\").bound\"; [ -f \"$b\" ] && exit 1\n"
    "    printf '%s\\n' \"$file\" > \"$b\"; exit 0 ;;\n"
    "esac\n"
    "exit 1\n";

const char kMount[] =
    "if [ \"$1\" = -t ]; then shift 2; fi\n"
    "dev=\"$1\"; dir=\"$2\"\n"
    // Without a device, mount would look the point up in the system's table.
    "if [ -z \"$dev\" ] || [ -z \"$dir\" ]; then exit 1; fi\n"
    "case \"$dev\" in\n"
    "/dev/loop*) b=\"$S/$(basename \"$dev\").bound\"; [ -f \"$b\" ] || exit 32\n"
    "    medium=\"$(basename \"$(cat \"$b\")\")\" ;;\n"
    "*) grep -q vfat \"$VXD_SIM_ROOT$dev\" 2>/dev/null || exit 32\n"
    "    medium=\"$(basename \"$dev\")\" ;;\n"
    "esac\n"
    "mp=\"$VXD_SIM_ROOT$dir\"\n"
    "[ -L \"$mp\" ] && exit 32\n"
    "mkdir -p \"$S/media/$medium\"\n"
    "rmdir \"$mp\" 2>/dev/null || exit 32\n"
    "ln -s \"$S/media/$medium\" \"$mp\" || exit 32\n"
    "exit 0\n";

const char kUmount[] =
    "mp=\"$VXD_SIM_ROOT$1\"\n"
    "[ -n \"$1\" ] && [ -L \"$mp\" ] || exit 32\n"
    "rm -f \"$mp\" && mkdir -p \"$mp\"\n"
    "exit 0\n";

// The serial function binds to the device controller, which must be loaded and
// free of the mass-storage function; once loaded, its port appears at
// "/dev/ttyGS0" (the pseudo-terminal named by the USB serial peer).
const char kModprobe[] =
    "mod=\"$1\"; [ -n \"$mod\" ] || exit 1\n"
    "[ -f \"$S/modules/$mod\" ] && exit 0\n"
    "if [ \"$mod\" = g_serial ]; then\n"
    "    [ -f \"$S/modules/fsl_usb2_udc\" ] || exit 1\n"
    "    [ -f \"$S/modules/g_mass_storage\" ] && exit 1\n"
    "fi\n"
    "for arg in \"$@\"; do case \"$arg\" in file=*) [ -e \"$VXD_SIM_ROOT${arg#file=}\" ] || exit 1 ;; esac; done\n"
    "printf '%s\\n' \"$*\" > \"$S/modules/$mod\"\n"
    "if [ \"$mod\" = g_serial ] && [ -s \"$S/g_serial.tty\" ]; then\n"
    "    ln -sfn \"$(cat \"$S/g_serial.tty\")\" \"$VXD_SIM_ROOT/dev/ttyGS0\"\n"
    "fi\n"
    "exit 0\n";

const char kRmmod[] =
    "[ -n \"$1\" ] && [ -f \"$S/modules/$1\" ] || exit 1\n"
    "rm -f \"$S/modules/$1\"\n"
    "[ \"$1\" = g_serial ] && rm -f \"$VXD_SIM_ROOT/dev/ttyGS0\"\n"
    "exit 0\n";

} // namespace

SimulatedUsbDrives::SimulatedUsbDrives(SimulatedRoot *root)
    : m_root(root)
{
}

QString SimulatedUsbDrives::statePath(const QString &relative) const
{
    return m_root->path(QStringLiteral("/var/standin/usb/") + relative);
}

void SimulatedUsbDrives::install()
{
    QDir().mkpath(statePath(QStringLiteral("media")));
    QDir().mkpath(statePath(QStringLiteral("modules")));
    m_root->setCommandBehaviour(QStringLiteral("losetup"), head(QStringLiteral("losetup")) + QLatin1String(kLosetup));
    m_root->setCommandBehaviour(QStringLiteral("mount"), head(QStringLiteral("mount")) + QLatin1String(kMount));
    m_root->setCommandBehaviour(QStringLiteral("umount"), head(QStringLiteral("umount")) + QLatin1String(kUmount));
    m_root->setCommandBehaviour(QStringLiteral("modprobe"), head(QStringLiteral("modprobe")) + QLatin1String(kModprobe));
    m_root->setCommandBehaviour(QStringLiteral("rmmod"), head(QStringLiteral("rmmod")) + QLatin1String(kRmmod));
    // The image's FAT starts 4096 bytes in; its contents live in the medium's
    // directory, so the file only has to be there.
    m_root->writeFile(QStringLiteral("/mnt/ubiData/backfile"), QByteArray(4096, '\0') + "vfat");
    m_root->writeFile(QStringLiteral("/dev/mmcblk0p4"), "vfat");
}

void SimulatedUsbDrives::insertStick(StickLayout layout)
{
    removeStick();
    if (layout == WholeDevice) {
        m_root->writeFile(QStringLiteral("/dev/sda"), "vfat");
    } else {
        m_root->writeFile(QStringLiteral("/dev/sda"), "partition table");
        m_root->writeFile(QStringLiteral("/dev/sda1"), "vfat");
    }
}

void SimulatedUsbDrives::removeStick()
{
    QFile::remove(m_root->path(QStringLiteral("/dev/sda")));
    QFile::remove(m_root->path(QStringLiteral("/dev/sda1")));
}

void SimulatedUsbDrives::removeImage()
{
    QFile::remove(m_root->path(QStringLiteral("/mnt/ubiData/backfile")));
}

void SimulatedUsbDrives::failCommand(const QString &commandLine)
{
    QFile f(statePath(QStringLiteral("failing")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(commandLine.toLocal8Bit() + '\n');
}

void SimulatedUsbDrives::clearFailures()
{
    QFile::remove(statePath(QStringLiteral("failing")));
}

QString SimulatedUsbDrives::mountedMedium() const
{
    const QFileInfo mountPoint(m_root->path(QStringLiteral("/mnt/update")));
    if (!mountPoint.isSymLink())
        return QString();
    return QFileInfo(mountPoint.symLinkTarget()).fileName();
}

QString SimulatedUsbDrives::mediumDirectory(const QString &medium) const
{
    return statePath(QStringLiteral("media/") + medium);
}

bool SimulatedUsbDrives::isLoopDeviceBound() const
{
    return QFileInfo::exists(statePath(QStringLiteral("loop0.bound")));
}

QStringList SimulatedUsbDrives::loadedModules() const
{
    return QDir(statePath(QStringLiteral("modules"))).entryList(QDir::Files, QDir::Name);
}
