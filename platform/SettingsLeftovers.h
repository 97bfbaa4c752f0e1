#pragma once

#include <QString>
#include <QStringList>

// What a switch-off in the middle of a settings save leaves beside the
// settings file, cleared before anything opens the settings.
//
// QSettings takes the lock file "<file>.lock" for each save. A lock cut short
// before its first write names no process, and the toolkit then waits until
// the lock counts as stale (30 s) before any save: the whole start stalls.
// The unit is the only user of its settings, so a lock that no running
// program holds is removed at once, together with the toolkit's helper lock
// "<file>.lock.rmlock". The save itself writes a temporary copy
// "<file>.XXXXXX" (six letters or digits) and renames it over the file: a
// copy that a kill left is removed too. The settings file itself is never
// touched.
class SettingsLeftovers
{
public:
    SettingsLeftovers() = delete;

    // Removes the leftovers of settingsFile's saves and returns their names.
    // While a running program holds the lock it may be saving: then nothing
    // is removed.
    static QStringList remove(const QString &settingsFile);
};
