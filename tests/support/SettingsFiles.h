#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// Settings files as the toolkit's own INI format reads and writes them, for
// the tests that hold the program's settings store to it.
namespace SettingsFiles {

// The bytes of the file at path, or "(no file)".
QByteArray bytesOf(const QString &path);

// What QSettings::IniFormat reads from these bytes: what the next start
// reads from a file holding them. Each call reads a file of its own under a
// new name, so that nothing the toolkit has cached or the running program
// holds in memory takes part.
QSettings::SettingsMap readByToolkit(const QByteArray &bytes);

// The bytes QSettings::IniFormat writes for these settings into a new file.
QByteArray writtenByToolkit(const QSettings::SettingsMap &map);

// Empty when the two maps hold the same keys with values of the same type
// and the same value (QVariant's == converts between types, so "1" would
// pass for 1), else the first key that differs and how. A null text and an
// empty one differ too.
QString difference(const QSettings::SettingsMap &actual, const QSettings::SettingsMap &expected);

} // namespace SettingsFiles
