#include "SimulatedUsbDrives.h"

#include "SimulatedRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Shared head of every behaviour: a forced status from setCommandStatus()
// wins and leaves the state alone; a command line listed as failing fails.
QString head(const QString &command)
{
    return QStringLiteral("S=\"$VXD_SIM_ROOT/var/standin/usb\"\n"
                          // Tested first: the program runs these while it comes up, and
                          // another process for each would count against its start.
                          "[ -d \"$S/media\" ] && [ -d \"$S/modules\" ] || mkdir -p \"$S/media\" \"$S/modules\"\n"
                          "F=\"$VXD_SIM_ROOT/var/standin/%1.status\"\n"
                          "if [ -f \"$F\" ] && [ \"$(cat \"$F\")\" != 0 ]; then exit \"$(cat \"$F\")\"; fi\n"
                          "if [ -f \"$S/failing\" ] && grep -qxF \"%1${*:+ $*}\" \"$S/failing\"; then exit 1; fi\n")
        .arg(command);
}

const char kLosetup[] = "case \"$1\" in\n"
                        "-d) b=\"$S/$(basename \"$2\").bound\"; [ -f \"$b\" ] || exit 1; rm -f \"$b\"; exit 0 ;;\n"
                        "-o) dev=\"$3\"; file=\"$4\"; [ -n \"$dev\" ] && [ -n \"$file\" ] || exit 1\n"
                        "    [ -f \"$VXD_SIM_ROOT$file\" ] || exit 1\n"
                        "    b=\"$S/$(basename \"$dev\").bound\"; [ -f \"$b\" ] && exit 1\n"
                        "    printf '%s\\n' \"$file\" > \"$b\"; exit 0 ;;\n"
                        "esac\n"
                        "exit 1\n";

const char kMount[]
    = "if [ \"$1\" = -t ]; then shift 2; fi\n"
      "dev=\"$1\"; dir=\"$2\"\n"
      // Without a device, mount would look the point up in the system's table.
      "if [ -z \"$dev\" ] || [ -z \"$dir\" ]; then exit 1; fi\n"
      "case \"$dev\" in\n"
      "/dev/loop*) b=\"$S/$(basename \"$dev\").bound\"; [ -f \"$b\" ] || exit 32\n"
      "    medium=\"$(basename \"$(cat \"$b\")\")\"; image=\"$VXD_SIM_ROOT$(cat \"$b\")\" ;;\n"
      "*) grep -q vfat \"$VXD_SIM_ROOT$dev\" 2>/dev/null || exit 32\n"
      "    medium=\"$(basename \"$dev\")\" ;;\n"
      "esac\n"
      "mp=\"$VXD_SIM_ROOT$dir\"\n"
      "[ -L \"$mp\" ] && exit 32\n"
      "mkdir -p \"$S/media/$medium\"\n"
      // Mounted inside the unit, the image shows what the PC left on it.
      "if [ -n \"$image\" ]; then sh \"$S/fatimage\" load \"$image\" \"$S/media/$medium\" || exit 32; fi\n"
      "rmdir \"$mp\" 2>/dev/null || exit 32\n"
      "ln -s \"$S/media/$medium\" \"$mp\" || exit 32\n"
      "exit 0\n";

const char kUmount[] = "mp=\"$VXD_SIM_ROOT$1\"\n"
                       "[ -n \"$1\" ] && [ -L \"$mp\" ] || exit 32\n"
                       // The image leaves the unit's hands here (on its way to the PC or for a
                       // stick): what the unit wrote goes into the file system.
                       "medium=\"$(basename \"$(readlink \"$mp\")\")\"\n"
                       "for b in \"$S\"/loop*.bound; do\n"
                       "    [ -f \"$b\" ] && [ \"$(basename \"$(cat \"$b\")\")\" = \"$medium\" ] || continue\n"
                       "    sh \"$S/fatimage\" store \"$VXD_SIM_ROOT$(cat \"$b\")\" \"$S/media/$medium\"\n"
                       "done\n"
                       "rm -f \"$mp\" && mkdir -p \"$mp\"\n"
                       "exit 0\n";

// The serial function binds to the device controller, which must be loaded and
// free of the mass-storage function; once loaded, its port appears at
// "/dev/ttyGS0" (the pseudo-terminal named by the USB serial peer).
const char kModprobe[]
    = "mod=\"$1\"; [ -n \"$mod\" ] || exit 1\n"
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

const char kRmmod[] = "[ -n \"$1\" ] && [ -f \"$S/modules/$1\" ] || exit 1\n"
                      "rm -f \"$S/modules/$1\"\n"
                      "[ \"$1\" = g_serial ] && rm -f \"$VXD_SIM_ROOT/dev/ttyGS0\"\n"
                      "exit 0\n";

// The transfer image's file system through mtools, 4096 bytes into the
// image: "load" replaces the medium's directory with the files on the image,
// "store" builds a fresh file system from the directory beside the image and
// puts it in the image's place only when every file went in, "ensure" makes
// the image a file system when it is not one yet. Without mtools, or for an
// image that holds no file system, the directory alone is the medium.
const char kFatImage[]
    = "op=\"$1\"; image=\"$2\"; dir=\"$3\"\n"
      "export MTOOLS_SKIP_CHECK=1\n"
      "for tool in mformat mcopy mdir; do command -v $tool >/dev/null 2>&1 || exit 0; done\n"
      "format() {\n"
      "    rm -f \"$1\" && : > \"$1\" && truncate -s %1 \"$1\" &&\n"
      "    mformat -i \"$1@@4096\" -T %2 -h 2 -s 32 -v TRANSFER :: >/dev/null 2>&1\n"
      "}\n"
      "store() {\n"
      "    tmp=\"$image.store\"\n"
      "    format \"$tmp\" || { rm -f \"$tmp\"; exit 1; }\n"
      "    for f in \"$dir\"/* \"$dir\"/.[!.]* \"$dir\"/..?*; do\n"
      "        [ -e \"$f\" ] || continue\n"
      "        mcopy -s -Q -i \"$tmp@@4096\" \"$f\" ::/ >/dev/null 2>&1 || { rm -f \"$tmp\"; exit 1; }\n"
      "    done\n"
      "    mv -f \"$tmp\" \"$image\"\n"
      "}\n"
      "case \"$op\" in\n"
      "ensure) mdir -i \"$image@@4096\" :: >/dev/null 2>&1 && exit 0; mkdir -p \"$dir\"; store ;;\n"
      "store) mdir -i \"$image@@4096\" :: >/dev/null 2>&1 || exit 0; store ;;\n"
      "load) mdir -i \"$image@@4096\" :: >/dev/null 2>&1 || exit 0\n"
      "    tmp=\"$dir.load\"; rm -rf \"$tmp\"; mkdir -p \"$tmp\" || exit 1\n"
      "    if [ -n \"$(mdir -i \"$image@@4096\" -b :: 2>/dev/null)\" ]; then\n"
      "        mcopy -s -n -i \"$image@@4096\" '::/*' \"$tmp/\" >/dev/null 2>&1 || { rm -rf \"$tmp\"; exit 1; }\n"
      "    fi\n"
      "    rm -rf \"$dir\" && mv \"$tmp\" \"$dir\" ;;\n"
      "esac\n"
      "exit 0\n";

const QString kImage = QStringLiteral("/mnt/ubiData/backfile");

bool runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
             const QByteArray &input = QByteArray())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MTOOLS_SKIP_CHECK"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(60000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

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
    m_root->setCommandBehaviour(QStringLiteral("modprobe"),
                                head(QStringLiteral("modprobe")) + QLatin1String(kModprobe));
    m_root->setCommandBehaviour(QStringLiteral("rmmod"), head(QStringLiteral("rmmod")) + QLatin1String(kRmmod));
    m_root->writeFile(
        QStringLiteral("/var/standin/usb/fatimage"),
        QString::fromLatin1(kFatImage).arg(ImageFileSystemBytes + 4096).arg(ImageFileSystemBytes / 512).toLatin1());
    // The image's FAT starts 4096 bytes in. Without mtools its contents live
    // in the medium's directory only, so the file only has to be there; with
    // them an image kept from an earlier run stays as the PC left it.
    if (missingImageTools().isEmpty()) {
        runTool(QStringLiteral("sh"),
                { statePath(QStringLiteral("fatimage")), QStringLiteral("ensure"), m_root->path(kImage),
                  mediumDirectory(QStringLiteral("backfile")) });
    } else {
        m_root->writeFile(kImage, QByteArray(4096, '\0') + "vfat");
    }
    m_root->writeFile(QStringLiteral("/dev/mmcblk0p4"), "vfat");
}

QString SimulatedUsbDrives::missingImageTools()
{
    for (const char *tool : { "mformat", "mcopy", "mdir", "mdel" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("mtools");
    }
    return QString();
}

QStringList SimulatedUsbDrives::imageFileNames() const
{
    QByteArray listing;
    if (!runTool(QStringLiteral("mdir"),
                 { QStringLiteral("-b"), QStringLiteral("-i"), imageSpec(), QStringLiteral("::") }, &listing))
        return QStringList();
    QStringList names;
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("::/"))
            names << QString::fromLocal8Bit(line.mid(3));
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QByteArray SimulatedUsbDrives::readImageFile(const QString &name) const
{
    QByteArray bytes;
    if (!runTool(QStringLiteral("mcopy"),
                 { QStringLiteral("-n"), QStringLiteral("-i"), imageSpec(), QStringLiteral("::/") + name,
                   QStringLiteral("-") },
                 &bytes))
        return QByteArray();
    return bytes;
}

bool SimulatedUsbDrives::writeImageFile(const QString &name, const QByteArray &contents) const
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    // mcopy takes the target's name from the source file.
    QFile source(dir.filePath(name));
    if (!source.open(QIODevice::WriteOnly) || source.write(contents) != contents.size())
        return false;
    source.close();
    return runTool(
        QStringLiteral("mcopy"),
        { QStringLiteral("-o"), QStringLiteral("-i"), imageSpec(), source.fileName(), QStringLiteral("::/") });
}

bool SimulatedUsbDrives::removeImageFile(const QString &name) const
{
    return runTool(QStringLiteral("mdel"), { QStringLiteral("-i"), imageSpec(), QStringLiteral("::/") + name });
}

QString SimulatedUsbDrives::imageSpec() const
{
    return m_root->path(kImage) + QStringLiteral("@@4096");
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
    QFile::remove(m_root->path(kImage));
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

QString SimulatedUsbDrives::exportedMedium() const
{
    // The stand-in keeps a loaded module's arguments in its state file.
    QFile gadget(statePath(QStringLiteral("modules/g_mass_storage")));
    if (!gadget.open(QIODevice::ReadOnly))
        return QString();
    const QString arguments = QString::fromLocal8Bit(gadget.readAll()).trimmed();
    for (const QString &argument : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (argument.startsWith(QLatin1String("file=")))
            return QFileInfo(argument.mid(5)).fileName();
    }
    return QString();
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
