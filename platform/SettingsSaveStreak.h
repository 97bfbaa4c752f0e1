#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// The process's run of refused settings saves, from the first refused save to
// the next one written, so that a partition that stays full costs one
// warning and a save now and then instead of one with every settings object.
//
// The toolkit retries a refused save whenever a settings object is made or
// synced, several times a second on the start-up screen alone. While a streak
// runs and the pause since its last refusal is not over, Settings holds those
// tries back before they reach the medium, and tries again itself when a
// setting changed or the pause is over; the writer, for its part, writes a
// new copy only then, and refuses any other at once, unwritten and unlogged.
// The first refusal of a streak is warned of with its reason; the save that
// ends the streak is logged once.
class SettingsSaveStreak
{
public:
    SettingsSaveStreak() = delete;

    // The time after a refusal before the same settings are written again.
    static constexpr std::chrono::milliseconds DefaultPause { 30000 };

    // Whether a save of these bytes (the new copy's) is to be written now.
    static bool admits(const QByteArray &bytes);
    // A save of file was refused for the reason given (a text such as
    // "writing its new copy failed: No space left on device"); bytes are
    // those it could not write. Warns when this begins a streak.
    static void refused(const QString &file, const QString &reason, const QByteArray &bytes);
    // A save of file was written whole: ends a running streak, saying so.
    static void written(const QString &file);

    // Whether the last save refused was not followed by one written.
    static bool running();
    // Whether a streak runs and its pause is not over: a save tried now
    // would be held back.
    static bool holdsBack();
    // Ends the streak unlogged and forgets it: the settings were placed
    // elsewhere.
    static void reset();

    // The pause now in force.
    static std::chrono::milliseconds pause();
    // A test seam: the pause after a refusal. Zero (an empty seam) restores
    // DefaultPause. Process-wide: a test sets it through a ScopedSeam
    // (tests/support).
    static void setPause(std::chrono::milliseconds pause);
    // Ends the pause now, so that the next save is written.
    static void endPause();
};
