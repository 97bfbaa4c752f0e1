#include "TestSequenceManager.h"

#include "Platform.h"

#include <QDir>

TestSequenceManager::TestSequenceManager(QObject *parent)
    : QObject(parent)
{
    // Starts with an empty sequence; a directory that cannot be made is not reported.
    for (const char *dir : { "/mnt/data/testSequences", "/mnt/data/refGraphs" })
        QDir().mkpath(Platform::path(QLatin1String(dir)));
}

TestSequenceManager::~TestSequenceManager()
{
    qDeleteAll(m_sequenceElements);
}

void TestSequenceManager::getCurrentRefGraphs(RefGraph &upper, RefGraph &lower) const
{
    upper = m_upperRefGraph;
    lower = m_lowerRefGraph;
}
