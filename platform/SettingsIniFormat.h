#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSettings>

#include <functional>

// The settings file's format: the toolkit's INI format, read and written by
// the program itself, so that a save that cannot be written whole replaces
// nothing.
//
// The toolkit's own INI save writes its new copy through a buffer whose
// failed flush it never looks at: under a full partition or a file-size limit
// it renames a cut copy over the settings file and reports no error. Here the
// new copy's bytes are written and flushed to the medium by the program, and
// any failure refuses the save: the toolkit then discards the copy, leaves
// the file as it was and keeps the unsaved values for its next save.
//
// What QSettings::IniFormat reads from a file, this reads too, key for key,
// value for value and type for type, and the toolkit reads from what this
// writes the values and types it was given: keys outside a group
// ("[General]"), groups, the escapes of keys and values, texts, numbers and
// truth values (read back as texts), empty values, lists, "@ByteArray(...)",
// "@String(...)", "@Variant(...)" (a float, for one), "@DateTime(...)",
// "@Rect(...)", "@Size(...)", "@Point(...)", key sequences (as their text) and
// a file that begins with a UTF-8 byte order mark. What the toolkit writes
// from scratch for such values is written byte for byte the same; an older
// file may come back with its groups and keys in sorted order, which no
// reader sees. Not covered: the toolkit's text codecs other than Latin-1 and
// UTF-8 after a byte order mark, and the array keys of beginWriteArray()
// beyond what they are as keys; the program uses neither.
class SettingsIniFormat
{
public:
    SettingsIniFormat() = delete;

    // The format, registered with the toolkit on the first call, whose files
    // end in ".conf" as the toolkit's native ones do.
    static QSettings::Format format();

    // The file's bytes for a map of settings, keys with "/" between groups.
    static QByteArray toIni(const QSettings::SettingsMap &map);
    // The settings a file's bytes hold, as QSettings::IniFormat reads them;
    // lines that are neither a group nor a key and a value are skipped.
    static QSettings::SettingsMap fromIni(const QByteArray &bytes);

    // The toolkit's calls. write() writes the new copy to the toolkit's
    // temporary file and flushes it to the medium; false when any byte of it
    // could not be written or flushed, which SettingsSaveStreak is told of
    // (it warns once a streak), and false at once, unwritten, while
    // SettingsSaveStreak holds back a save that changes nothing since the
    // last refused one.
    static bool read(QIODevice &device, QSettings::SettingsMap &map);
    static bool write(QIODevice &device, const QSettings::SettingsMap &map);

    // How many new copies write() refused so far in this process, after
    // trying to write them.
    static int refusedWrites();
    // How many times the toolkit called write() so far, held-back saves
    // included: whoever syncs can tell whether the toolkit got as far as
    // writing.
    static int writeCalls();

    // Flushes an open file's data to the medium as fsync(fd) does: 0 when
    // done, -1 with errno set when not.
    using FileSync = std::function<int(int fd)>;
    // A test seam: how write() flushes its new copy, so that a test can make
    // the flush fail as a worn card does (EIO), which no file can be made to
    // do. An empty one restores fsync(). Process-wide: a test sets it through
    // a ScopedSeam (tests/support).
    static void setFileSync(FileSync sync);
};
