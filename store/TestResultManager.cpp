#include "TestResultManager.h"

#include "Platform.h"

#include <QDir>

TestResultManager::TestResultManager(QObject *parent)
    : QObject(parent)
{
    // Starts from the appliance result's default state and no result elements;
    // a directory that cannot be made is not reported.
    QDir().mkpath(Platform::path(QStringLiteral("/mnt/data/testResults")));
}

TestResultManager::~TestResultManager()
{
    qDeleteAll(m_currentTestResults);
}
