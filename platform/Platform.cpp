#include "Platform.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

QString rootDirectory()
{
    const QByteArray root = qgetenv(RootVariable);
    if (root.isEmpty())
        return QString();
    QString r = QFile::decodeName(root);
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r == QLatin1String("/") ? QString() : r;
}

QString path(const QString &absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return absolutePath;
    const QString root = rootDirectory();
    if (root.isEmpty())
        return absolutePath;
    // A path already under the root is not resolved twice.
    if (absolutePath == root || absolutePath.startsWith(root + QLatin1Char('/')))
        return absolutePath;
    return root + absolutePath;
}

QByteArray nativePath(const QString &absolutePath)
{
    return QFile::encodeName(path(absolutePath));
}

bool writeAll(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

int execute(const QString &commandLine)
{
    QStringList args = commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (args.isEmpty())
        return -2;
    const QString program = args.takeFirst();
    return QProcess::execute(program, args);
}

int system(const QString &commandLine)
{
    const int status = ::system(commandLine.toLocal8Bit().constData());
    if (status == -1)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return -1;
}

} // namespace Platform
