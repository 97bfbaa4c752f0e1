#include "ZkUniqueFileName.h"

#include <QFileInfo>

#include <limits>

namespace Zk {

namespace {

// A dangling symbolic link does not "exist" for QFileInfo, yet writing to
// its name would create or overwrite the file it points at.
bool taken(QString const &path)
{
    QFileInfo const info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

void UniqueFileName::makeUnique(QString &path)
{
    if (!taken(path))
        return;

    QString const suffix = QFileInfo(path).suffix();
    QString const base = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    for (qint64 n = 2; n < std::numeric_limits<qint64>::max(); ++n) {
        QString const candidate = QStringLiteral("%1 (%2).%3").arg(base, QString::number(n), suffix);
        if (!taken(candidate)) {
            path = candidate;
            return;
        }
    }
}

} // namespace Zk
