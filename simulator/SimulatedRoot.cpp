/*
 * Builds a directory tree that takes the place of "/" and reads back what a program run against it
 * has done. The constructor settles m_root first, because every path is formed from it, then
 * creates the directories, the GPIO files and one shell script per command. installEnvironment()
 * changes this process's environment, which programs started afterwards inherit. The scripts
 * report through a log file and take their exit status from files, so nothing else links them to
 * this object while they run.
 */
#include "SimulatedRoot.h"

#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// A name added here gets a script from the constructor and is also checked by
// standInsFirstInPath().
const char *const kStandIns[] = { "modprobe", "mount", "losetup", "umount", "sync", "date", "hwclock", "rmmod" };
}

// Both early returns leave m_root empty. Check isValid() before any other use: with an empty root,
// path() returns the real system path unchanged.
SimulatedRoot::SimulatedRoot(const QString &directory)
{
    if (directory.isEmpty()) {
        m_tempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vxd218-root-XXXXXX"));
        if (!m_tempDir->isValid())
            return;
        m_root = m_tempDir->path();
    } else {
        if (!QDir().mkpath(directory))
            return;
        // Made absolute because the scripts and the root variable carry this text into processes
        // that may have another working directory.
        m_root = QFileInfo(directory).absoluteFilePath();
    }
    QDir dir(m_root);
    for (const char *sub : { "dev", "dev/input", "sys/class/gpio", "sys/class/input", "mnt/data", "mnt/update",
                             "mnt/ubiData", "home/Translations", "bin", "var/log", "var/standin" })
        dir.mkpath(QLatin1String(sub));
    // Writing empties these files, so a directory used before starts with a fresh log and fresh
    // traces. Status files left in var/standin are not touched and still apply.
    writeFile(QStringLiteral("/sys/class/gpio/export"), QByteArray());
    writeFile(QStringLiteral("/sys/class/gpio/unexport"), QByteArray());
    writeFile(QStringLiteral("/var/log/commands.log"), QByteArray());
    // The platform exports these as outputs before the program starts.
    for (int pin : { 138, 142, 17 })
        addGpioLine(pin);
    for (const char *name : kStandIns)
        writeStandIn(QLatin1String(name));
}

// Defaulted here rather than in the header because unique_ptr needs the complete QTemporaryDir
// type to delete it.
SimulatedRoot::~SimulatedRoot() = default;

QString SimulatedRoot::path(const QString &absolutePath) const
{
    return m_root + absolutePath;
}

QString SimulatedRoot::standInDirectory() const
{
    return m_root + QStringLiteral("/bin");
}

QStringList SimulatedRoot::standInNames()
{
    QStringList names;
    for (const char *name : kStandIns)
        names << QLatin1String(name);
    return names;
}

void SimulatedRoot::installEnvironment() const
{
    qputenv(Platform::RootVariable, QFile::encodeName(m_root));
    QByteArray pathVar = qgetenv("PATH");
    const QByteArray bin = QFile::encodeName(standInDirectory());
    // Keeps a second call from adding the directory again. The colon is part of the test so that
    // "/x/bin2" is not taken for "/x/bin".
    if (!pathVar.startsWith(bin + ':'))
        pathVar = bin + ':' + pathVar;
    qputenv("PATH", pathVar);
}

bool SimulatedRoot::standInsFirstInPath(const QString &standInDirectory)
{
    // Both sides are compared in canonical form, so a root reached through a symbolic link still
    // matches. A directory that does not exist gives an empty path and fails below.
    const QString expected = QFileInfo(standInDirectory).canonicalFilePath();
    if (expected.isEmpty())
        return false;
    for (const QString &name : standInNames()) {
        const QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty() || QFileInfo(QFileInfo(found).canonicalPath()).canonicalFilePath() != expected)
            return false;
    }
    return true;
}

void SimulatedRoot::addGpioLine(int pin)
{
    const QString base = QStringLiteral("/sys/class/gpio/gpio%1").arg(pin);
    writeFile(base + QStringLiteral("/value"), QByteArray());
    writeFile(base + QStringLiteral("/direction"), QByteArray());
}

void SimulatedRoot::removeGpioLine(int pin)
{
    QDir(path(QStringLiteral("/sys/class/gpio/gpio%1").arg(pin))).removeRecursively();
}

QByteArray SimulatedRoot::gpioTrace(int pin) const
{
    return gpioFile(pin, QStringLiteral("value"));
}

QByteArray SimulatedRoot::gpioFile(int pin, const QString &file) const
{
    return readFile(QStringLiteral("/sys/class/gpio/gpio%1/%2").arg(pin).arg(file));
}

QByteArray SimulatedRoot::exportTrace() const
{
    return readFile(QStringLiteral("/sys/class/gpio/export"));
}

char SimulatedRoot::gpioValue(int pin) const
{
    const QByteArray trace = gpioTrace(pin);
    // After writes of 1, 0 and 1 the trace is "101" and the value is '1'. A null character means
    // that nothing was written yet or that the line does not exist.
    return trace.isEmpty() ? '\0' : trace.at(trace.size() - 1);
}

void SimulatedRoot::setCommandStatus(const QString &command, int exitStatus)
{
    // The script looks for this file on each run, so a new status applies from the next call
    // without rewriting the script.
    writeFile(QStringLiteral("/var/standin/%1.status").arg(command), QByteArray::number(exitStatus));
}

void SimulatedRoot::setCommandBehaviour(const QString &command, const QString &shellCode)
{
    // Replaces any earlier behaviour of the command. The code is part of the script's text, so the
    // script has to be written again.
    m_behaviour.insert(command, shellCode);
    writeStandIn(command);
}

QStringList SimulatedRoot::commandLog() const
{
    const QString text = QString::fromLocal8Bit(readFile(QStringLiteral("/var/log/commands.log")));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void SimulatedRoot::clearCommandLog()
{
    writeFile(QStringLiteral("/var/log/commands.log"), QByteArray());
}

bool SimulatedRoot::writeFile(const QString &absolutePath, const QByteArray &contents) const
{
    const QString p = path(absolutePath);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(contents) == contents.size();
}

QByteArray SimulatedRoot::readFile(const QString &absolutePath) const
{
    QFile f(path(absolutePath));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The script logs before it runs the behaviour, so a behaviour that exits by itself is still
// recorded, but it then skips the status file. A call with arguments logs "mount -t vfat", one
// without logs just "mount". All three values go into a single arg() call, which leaves a %1
// inside the behaviour's own text alone; chained calls would replace it.
void SimulatedRoot::writeStandIn(const QString &command)
{
    // The root is baked in: a stand-in must record into this root even when a
    // program changes its working directory.
    QString script = QStringLiteral("#!/bin/sh\n"
                                    "# Recording stand-in of the instrument's '%1' command.\n"
                                    "VXD_SIM_ROOT='%2'\n"
                                    "printf '%s\\n' \"%1${*:+ $*}\" >> \"$VXD_SIM_ROOT/var/log/commands.log\"\n"
                                    "%3\n"
                                    "if [ -f \"$VXD_SIM_ROOT/var/standin/%1.status\" ]; then exit \"$(cat "
                                    "\"$VXD_SIM_ROOT/var/standin/%1.status\")\"; fi\n"
                                    "exit 0\n")
                         .arg(command, m_root, m_behaviour.value(command));
    const QString file = standInDirectory() + QLatin1Char('/') + command;
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(script.toLocal8Bit());
    f.close();
    // A newly created file is not executable, and a PATH search would pass over it.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                     | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}
