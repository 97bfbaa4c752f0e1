#pragma once

#include "ZkFile.h"

#include <QList>
#include <QString>

namespace Zk {

// A set of named byte blobs kept in one file: the qCompress'ed image of a
// QDataStream holding (name, data) pairs one after the other, with no count,
// header or terminator.
class Package
{
public:
    Package();

    // Appends the entries of a package file to those already held. False when
    // the file cannot be opened or its content is not a whole package; entries
    // read completely before a fault stay, a half-read one is never added.
    // Otherwise true exactly when the package then holds an entry.
    bool open(QString const &path);

    // Replaces the file with all entries. The old file stays untouched unless
    // the whole new content was written.
    bool save(QString const &path);

    bool addFile(File const &file);
    // Adds the whole content of a file under its file name (no directory).
    bool addFile(QString const &path);
    bool addFile(QString const &name, QByteArray const &data);

    // An index outside the list changes nothing.
    void removeFile(int index);
    // Removes every entry whose name equals the given one exactly.
    void removeFiles(QString name);

    QList<File> const &files() const;

private:
    QList<File> m_files;
};

} // namespace Zk
