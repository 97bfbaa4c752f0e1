#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// File handling shared by the two stores: where a stored item's file lives,
// how it is replaced without ever leaving a torn file, and how much of a file
// from a memory stick or another instrument is read at most.
class StoreFiles
{
public:
    StoreFiles() = delete;

    // Every record length field is 16 bits, so no stored file is larger than
    // an 8-byte header plus what such a field can count.
    static constexpr qint64 MaxRecordFileSize = 8 + 0xFFFF;

    // The file of an item named name in the data directory (a path as on the
    // instrument, resolved under the platform root), or an empty string when
    // the name cannot be a file of that directory: empty, "." or "..", holding
    // a "/", a "\\" or a NUL, or nothing left once leading dots are stripped.
    // Leading dots are stripped because a hidden file would vanish from the
    // listings.
    static QString filePath(const QString &directory, const QString &name);

    // The name filePath() uses for name, or an empty string when it refuses it.
    static QString fileName(const QString &name);

    // True for a control character: below 0x20, 0x7F, or a C1 control
    // (0x80 to 0x9F, which a byte of a record decodes to). Such a character
    // never becomes part of the name of a new file, from whichever writer:
    // the listings would show it as garbage and a PC may refuse the name.
    // fileName() still takes one, so that a file already stored under such a
    // name can be opened, renamed and removed.
    static bool isControlCharacter(QChar c);
    // True when text holds a control character.
    static bool holdsControlCharacter(const QString &text);

    // Replaces the file at path with bytes so that a kill or a power loss at
    // any moment leaves either the old or the new file: the bytes go to the
    // hidden ".<name>.tmp" beside it, are flushed to the medium, the temp
    // file is renamed over the target and the directory entry is flushed
    // (AtomicFileWriter). False when a step up to the rename fails: the temp
    // file is then removed and the target is as it was. True once the new
    // file stands whole under the name, also when only the flush of the
    // directory after the rename fails (with a warning): a power loss before
    // the entry reaches the medium may then still bring back the old file,
    // or no file for a new name, but never a cut one.
    static bool writeAtomically(const QString &path, const QByteArray &bytes);

    // The temp file writeAtomically() uses for path.
    static QString tempPathFor(const QString &path);

    // Removes the temp files that a save cut short left in the directory.
    static void removeStaleTemps(const QString &directory);
    // The same for the temp files of the names matching one of the wildcard
    // filters only: a drive holds files of other programs too.
    static void removeStaleTemps(const QString &directory, const QStringList &nameFilters);

    // Removes the file of a stored item: every removal of a sequence or a
    // result file by the stores goes through here (a delete, and both
    // removals of a sequence rename). The removal is flushed to the medium
    // with the directory. False when the file could not be removed; a
    // directory at path is never removed.
    static bool removeFile(const QString &path);

    // Removes one file; false when it could not.
    using FileRemoval = std::function<bool(const QString &path)>;
    // A test seam: how removeFile() removes, so that a test can make a
    // removal fail that the file system would carry out (for root too), and
    // the item stays where the list shows it. An empty removal restores the
    // file system's own. The setting is process-wide, for both stores and
    // every instance: a test sets it through a ScopedSeam (tests/support),
    // which restores the file system's own when it goes out of scope, so that
    // the tests after it do not inherit the failing removal.
    static void setFileRemoval(FileRemoval removal);

    // Reads at most maxSize bytes of the file into bytes. False when the file
    // cannot be opened for reading or a read fails; a missing name never
    // creates a file.
    static bool readBounded(const QString &path, qint64 maxSize, QByteArray &bytes);
    // The same, also giving the file's whole size.
    static bool readBounded(const QString &path, qint64 maxSize, QByteArray &bytes, qint64 &fileSize);
};
