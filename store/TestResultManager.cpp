#include "TestResultManager.h"

#include "Platform.h"

#include <QDir>

TestResultManager::TestResultManager(QObject *parent)
    : QObject(parent)
{
    const QString path = Platform::path(QStringLiteral("/mnt/data/testResults"));
    if (!QDir(path).exists())
        QDir().mkpath(path);
}
