#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The built program run as a child process against a simulated instrument
// (the test's own, or the simulator program), for what shows from outside:
// the bytes the microcontrollers receive, the settings file and the debug
// output. The child runs with VXD218_ROOT set to the instrument's root and
// its stand-ins first in PATH; the rest of the environment (the offscreen
// platform) is the test's.
class ProgramProcess
{
public:
    explicit ProgramProcess(const QString &rootDirectory);
    ~ProgramProcess();

    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;

    // The next start() runs the program with no file of it growing past
    // bytes (a full data partition) and with the file-size signal at its
    // default action, which ends a process that does not ignore it, as a
    // shell on the unit would start it. Negative: no limit.
    void setFileSizeLimit(qint64 bytes) { m_process.fileSizeLimit = bytes; }
    // Starts the program with these arguments; false when it did not start.
    bool start(const QStringList &arguments = QStringList());
    // Everything the program has written to its standard output and error so far.
    QString output() const { return m_output; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Ends the program (SIGTERM, by its process id) and waits for it.
    bool stop();

    // The settings file the program writes under the root.
    QString settingsPath() const;

    // Writes a marker byte into the program's side of the microcontroller
    // line. The line hands bytes over in the order they were written, so once
    // the marker has arrived every byte the program wrote before has
    // arrived too. The marker is not part of what the program sent.
    static constexpr char Marker = '#';
    bool writeMarker() const;

private:
    class ChildProcess : public QProcess
    {
    public:
        qint64 fileSizeLimit = -1;

    protected:
        // Runs in the child between fork and exec.
        void setupChildProcess() override;
    };

    QString m_root;
    ChildProcess m_process;
    QString m_output;
};
