#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSettings>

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
// The file reads as before with QSettings::IniFormat, key for key and value
// for value: the same groups ("[General]" for keys outside a group), the same
// escapes of keys and values, lists, "@ByteArray(...)", "@String(...)",
// "@Variant(...)" and "@DateTime(...)". A file the toolkit wrote from scratch
// is written byte for byte the same; an older file may come back with its
// groups and keys in sorted order, which no reader sees.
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
    // temporary file and flushes it to the medium; false, with a warning
    // naming the file and the reason, when any byte of it could not be
    // written or flushed.
    static bool read(QIODevice &device, QSettings::SettingsMap &map);
    static bool write(QIODevice &device, const QSettings::SettingsMap &map);

    // How many saves write() refused so far in this process, so that whoever
    // saves can tell a refusal it already warned of from a save the toolkit
    // gave up before writing.
    static int refusedWrites();
};
