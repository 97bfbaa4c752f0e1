#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// A directory tree that stands in for the instrument's "/": device links,
// GPIO files, data directories and a directory of recording stand-ins for the
// shell commands the program runs (modprobe, mount, losetup, umount, sync,
// date, hwclock, rmmod).
//
// GPIO value files: sysfs replaces a line's value on every write. Here the
// program writes at the file's current position, so the file keeps every
// value written in order; its last byte is the line's value and the whole
// file is the ordered trace of writes. A read by the program at offset 0
// (GpioPinController::getValue) therefore sees the first value written since
// the file was last emptied, not the line's current one.
//
// Stand-ins: each records its name and arguments, one command line per line,
// in <root>/var/log/commands.log and exits with the status chosen by
// setCommandStatus() (0 by default). A command may be given extra shell
// behaviour with setCommandBehaviour() (for example mount making its mount
// point usable under the root).
class SimulatedRoot
{
public:
    // Uses the given directory, or a fresh temporary one when empty.
    explicit SimulatedRoot(const QString &directory = QString());
    ~SimulatedRoot();

    SimulatedRoot(const SimulatedRoot &) = delete;
    SimulatedRoot &operator=(const SimulatedRoot &) = delete;

    bool isValid() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }
    QString path(const QString &absolutePath) const;
    QString standInDirectory() const;

    // Sets VXD218_ROOT and puts the stand-in directory first in PATH.
    void installEnvironment() const;
    // True when every stand-in is the first program of its name found in PATH.
    static bool standInsFirstInPath(const QString &standInDirectory);
    static QStringList standInNames();

    // An exported GPIO line: its direction and value files, both empty.
    void addGpioLine(int pin);
    void removeGpioLine(int pin);
    QByteArray gpioTrace(int pin) const;
    QByteArray gpioFile(int pin, const QString &file) const;
    QByteArray exportTrace() const;
    char gpioValue(int pin) const;

    // Shell command stand-ins.
    void setCommandStatus(const QString &command, int exitStatus);
    void setCommandBehaviour(const QString &command, const QString &shellCode);
    QStringList commandLog() const;
    void clearCommandLog();

    // Writes a file under the root (creating its directory).
    bool writeFile(const QString &absolutePath, const QByteArray &contents) const;
    QByteArray readFile(const QString &absolutePath) const;

private:
    void writeStandIn(const QString &command);

    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_root;
    QMap<QString, QString> m_behaviour;
};
