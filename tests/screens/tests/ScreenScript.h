#pragma once

#include "ScreenBase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

// Runs a screen modally while a script drives it from the screen's own event
// loop: each step waits for its condition and then acts (presses a key, turns
// the encoder). A step that never becomes ready ends the screen through the
// watchdog, so a fault can never leave a test blocked in exec().
class ScreenScript
{
public:
    // The code exec() returns when the watchdog ended the screen.
    static constexpr int StuckCode = -100;

    void step(const QString &what, std::function<bool()> ready, std::function<void()> act)
    {
        m_steps.append({ what, std::move(ready), std::move(act) });
    }
    void step(const QString &what, std::function<void()> act)
    {
        step(what, [] { return true; }, std::move(act));
    }

    // Runs the screen; the step that was waiting when the watchdog fired is
    // left in stuckAt().
    int run(ScreenBase &screen, int watchdogMs = 20000)
    {
        int next = 0;
        QPointer<ScreenBase> target(&screen);
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!target || !target->isRunning())
                return;
            if (clock.elapsed() > watchdogMs) {
                m_stuckAt = next < m_steps.size() ? m_steps.at(next).what : QStringLiteral("(screen did not end)");
                poll.stop();
                target->done(StuckCode);
                return;
            }
            // One step per turn: what a key started settles before the next
            // condition is looked at.
            if (next < m_steps.size() && m_steps.at(next).ready()) {
                const Step &current = m_steps.at(next++);
                current.act();
            }
        });
        poll.start();
        return screen.exec();
    }

    QString stuckAt() const { return m_stuckAt; }
    bool finished() const { return m_stuckAt.isEmpty(); }

private:
    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    QList<Step> m_steps;
    QString m_stuckAt;
};
