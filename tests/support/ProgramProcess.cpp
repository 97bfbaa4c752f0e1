/*
 * Runs the built program as a child process under a chosen root, collects its output and stops it.
 * The constructor prepares the environment and output capture that each start() uses; a file-size
 * limit must be set before start(), since it is applied in the child just before exec. The
 * destructor stops a child still running.
 */
#include "ProgramProcess.h"

#include "Settings.h"

#include <QFile>
#include <QProcessEnvironment>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

ProgramProcess::ProgramProcess(const QString &rootDirectory)
    : m_root(rootDirectory)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VXD218_ROOT"), m_root);
    environment.insert(QStringLiteral("PATH"),
                       m_root + QStringLiteral("/bin:") + environment.value(QStringLiteral("PATH")));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Output arrives only while the event loop runs or a QProcess wait is in progress.
    QObject::connect(&m_process, &QProcess::readyRead,
                     [this] { m_output += QString::fromLocal8Bit(m_process.readAll()); });
}

ProgramProcess::~ProgramProcess()
{
    stop();
}

bool ProgramProcess::start(const QStringList &arguments)
{
    m_output.clear();
    m_process.start(QStringLiteral(VXD_PROGRAM), arguments);
    return m_process.waitForStarted(30000);
}

bool ProgramProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    // False after 30 seconds means the child is still running.
    const bool ended = m_process.waitForFinished(30000);
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return ended;
}

// Ignored signals stay ignored across exec, so the default action is restored explicitly.
void ProgramProcess::ChildProcess::setupChildProcess()
{
    if (fileSizeLimit < 0)
        return;
    ::signal(SIGXFSZ, SIG_DFL);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers just the soft limit, which the program inherits through exec.
    limit.rlim_cur = rlim_t(fileSizeLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
}

QString ProgramProcess::settingsPath() const
{
    return m_root + Settings::instrumentFilePath();
}

bool ProgramProcess::writeMarker() const
{
    const QByteArray path = QFile::encodeName(m_root + QStringLiteral("/dev/ttyAPP1"));
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, &Marker, 1) == 1;
    ::close(fd);
    return written;
}
