#pragma once

#include <QFile>
#include <QString>

// A file written as a stream that appears under its name only when whole:
// the bytes go to the hidden ".<name>.tmp" beside it (StoreFiles::tempPathFor),
// and commit() flushes them to the medium and renames the temp file over the
// target. A kill, a power loss or a pulled stick at any moment leaves the old
// file or the new whole one under the name, never a cut one. Exports stream
// through it; StoreFiles::writeAtomically() writes bytes held in memory with it.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString &path);
    // Discards the temp file of a write that was not committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the temp file, emptying one a write cut short left. False when
    // it cannot be created.
    bool open();
    // The open temp file to write to.
    QFile &file() { return m_temp; }

    // Flushes the temp file to the medium, closes it and renames it to the
    // target, then flushes the directory. False when any step fails: the temp
    // file is then removed, and the target is as it was unless only the
    // directory flush failed (the file under the name is whole all the same).
    bool commit();
    // Closes and removes the temp file; the target stays as it was.
    void discard();

    QString path() const { return m_path; }
    // Why the last open() or commit() failed.
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QFile m_temp;
    QString m_error;
};
