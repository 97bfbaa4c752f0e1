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
    // The open temp file to write to. The writer notes every write to it
    // that fails or takes fewer bytes than it was given (a full drive, a
    // file-size limit, a pulled stick), whether or not its caller looks at
    // what the write returned: the file itself forgets the error of such a
    // write once it is closed, and a write cut short sets none. A flush of
    // the file that fails loses nothing: what it could not write stays in
    // the file's buffer for commit() to write.
    QFile &file() { return m_temp; }

    // Flushes the temp file to the medium, closes it, renames it to the
    // target and then flushes the directory.
    //
    // False when a write to file() failed or fell short, or when the flush
    // to the medium, the close or the rename fails: the temp file is then
    // removed and the target is as it was, and errorString() says why.
    //
    // True once the new whole file stands under the name. That is so also
    // when only the flush of the directory after the rename fails: the new
    // file is whole under the name and is what every reader of this run
    // finds, so the write did not fail; a warning names the file. Only the
    // rename may then not survive a power loss: one before the directory
    // reaches the medium may bring back the old file under the name (no file
    // for a new name, and the temp file, which is cleared as after a kill),
    // still never a cut one.
    bool commit();
    // Closes and removes the temp file; the target stays as it was.
    void discard();

    QString path() const { return m_path; }
    // Why the last open() or commit() failed; before commit(), why the first
    // write to file() since open() that failed or fell short did.
    QString errorString() const { return m_error.isEmpty() ? m_temp.writeFault() : m_error; }

private:
    // The temp file, keeping the first fault of a write to it until it is
    // opened again.
    class TempFile : public QFile
    {
    public:
        using QFile::QFile;
        // Why a write since the last open() failed or fell short; empty when
        // none did.
        const QString &writeFault() const { return m_writeFault; }
        void clearWriteFault() { m_writeFault.clear(); }

    protected:
        qint64 writeData(const char *data, qint64 length) override;

    private:
        QString m_writeFault;
    };

    QString m_path;
    TempFile m_temp;
    QString m_error;
};
