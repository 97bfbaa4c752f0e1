#pragma once

#include "SimulatedRoot.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QStringList>

// Helpers shared by the store tests.
namespace StoreTestSupport {

// Every file under the root (hidden ones included) as an absolute path on
// the instrument, sorted. A test takes it before and after an operation to
// show what the operation wrote.
inline QStringList filesUnder(const SimulatedRoot *root)
{
    QStringList files;
    const QDir base(root->root());
    QDirIterator it(root->root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QLatin1Char('/') + base.relativeFilePath(it.next());
    files.sort();
    return files;
}

// The files of one data directory, hidden ones included, by name.
inline QStringList filesIn(const SimulatedRoot *root, const QString &directory)
{
    return QDir(root->path(directory)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

inline QByteArray fromHex(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

} // namespace StoreTestSupport
