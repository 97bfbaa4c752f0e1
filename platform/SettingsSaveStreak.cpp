/*
 * Keeps one process-wide record of the last refused settings save and decides from it whether a
 * save should be tried now. Each public method holds the record's mutex for its whole body, so
 * callers on different threads never see a half-changed streak. refused() starts or prolongs the
 * streak, written() and reset() end it, and admits() and holdsBack() answer from what these left
 * behind.
 */
#include "SettingsSaveStreak.h"

#include "LogText.h"
#include "PlatformLog.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Streak
{
    QMutex mutex;
    // The refused bytes and the deadline count only while this is true, which is why ending a
    // streak can leave pauseEnd as it is.
    bool running = false;
    // The new copy of the last refused save, and when its pause ends.
    QByteArray refusedBytes;
    QDeadlineTimer pauseEnd;
    // Zero or less means that no pause was set; pauseOf() then gives the default.
    std::chrono::milliseconds pause { 0 };
};

Streak &streak()
{
    static Streak state;
    return state;
}

// Reads the state without locking: the caller must already hold its mutex.
std::chrono::milliseconds pauseOf(const Streak &state)
{
    return state.pause.count() > 0 ? state.pause : SettingsSaveStreak::DefaultPause;
}

} // namespace

bool SettingsSaveStreak::admits(const QByteArray &bytes)
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    // With a pause of 30 s, bytes refused at 0 s are turned down at 10 s and admitted at 30 s,
    // while changed bytes are admitted at 10 s.
    return !state.running || state.pauseEnd.hasExpired() || bytes != state.refusedBytes;
}

void SettingsSaveStreak::refused(const QString &file, const QString &reason, const QByteArray &bytes)
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    // Must be read before running is set, or no refusal would count as the first and none would be
    // warned of.
    const bool begins = !state.running;
    state.running = true;
    state.refusedBytes = bytes;
    // Every refusal restarts the pause, also one within a running streak.
    state.pauseEnd = QDeadlineTimer(pauseOf(state));
    if (!begins)
        return;
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(pauseOf(state)).count();
    qCWarning(lcPlatform,
              "Settings: %s was not saved and stays as it was (%s); the running program keeps the new values and "
              "saves them with the next change or after %lld s, and says no more until a save is written",
              qUtf8Printable(LogText::printable(file)), qUtf8Printable(reason), static_cast<long long>(seconds));
}

void SettingsSaveStreak::written(const QString &file)
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    if (!state.running)
        return;
    state.running = false;
    state.refusedBytes.clear();
    qCInfo(lcPlatform, "Settings: %s is saved again, with every value the refused saves held",
           qUtf8Printable(LogText::printable(file)));
}

bool SettingsSaveStreak::running()
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    return state.running;
}

bool SettingsSaveStreak::holdsBack()
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    return state.running && !state.pauseEnd.hasExpired();
}

void SettingsSaveStreak::reset()
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    state.running = false;
    state.refusedBytes.clear();
}

std::chrono::milliseconds SettingsSaveStreak::pause()
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    return pauseOf(state);
}

void SettingsSaveStreak::setPause(std::chrono::milliseconds pause)
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    // A deadline already set stays; the new length counts from the next refusal.
    state.pause = pause;
}

void SettingsSaveStreak::endPause()
{
    Streak &state = streak();
    QMutexLocker lock(&state.mutex);
    // A deadline of 0 ms has already expired. The streak itself goes on, so the next written()
    // still logs its end.
    state.pauseEnd = QDeadlineTimer(0);
}
