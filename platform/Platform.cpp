#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdlib>
#include <sys/wait.h>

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
