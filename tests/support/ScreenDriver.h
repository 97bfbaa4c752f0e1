#pragma once

#include "ScreenBase.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVector>

#include <climits>
#include <functional>

// Drives a modal screen from inside its own exec(): a script of keys, wheel
// turns and checks that runs step by step from the event loop, whichever
// screen's loop is running at the time, under a watchdog.
//
//     ScreenDriver driver;
//     driver.softKey(ScreenBase::F1)                  // the key F1, through the button's shortcut
//         .waitFor("the list is on top", [] { return topScreen<ScreenComboMenu>() != nullptr; })
//         .turn(120)                                  // one detent of the encoder
//         .check([&] { QCOMPARE(menu->currentIndex(), 1); })
//         .green();                                   // the green key
//     QCOMPARE(driver.exec(screen), 0);
//
// Keys travel the program's own way: F1 to F4 through the soft keys'
// shortcuts (a step ends when the button's animated click has fired, so the
// next step sees its effect), the green key, the red key and the push as key
// events to the widget with the focus, a turn as the encoder reader delivers
// it. A step whose key opens another screen leaves the rest of the script to
// run inside that screen's loop.
//
// A check that fails, in a step or anywhere else while the screen runs (a
// screen's own handler), ends every screen on the canvas's stack at once,
// and any screen opened after that; exec() then returns Aborted and the test
// reports the first failure instead of hanging. The watchdog does the same,
// with a failure of its own, when the screens have not ended within its
// time. A screen that ends before the script has run to its end fails the
// test too. The script is used up by exec() or run(); script again for the
// next screen.
class ScreenDriver
{
public:
    // What exec() returns when the driver ended the screens.
    static constexpr int Aborted = INT_MIN;
    static constexpr int DefaultWatchdogMs = 20000;

    explicit ScreenDriver(int watchdogMs = DefaultWatchdogMs);
    ~ScreenDriver();

    ScreenDriver(const ScreenDriver &) = delete;
    ScreenDriver &operator=(const ScreenDriver &) = delete;

    void setWatchdog(int ms) { m_watchdogMs = ms; }

    // Any code: checks (QVERIFY, QCOMPARE) or actions (done(), setFocus()).
    ScreenDriver &check(std::function<void()> code);
    // Waits until the condition holds; the watchdog names what was awaited.
    ScreenDriver &waitFor(const QString &what, std::function<bool()> condition);
    // Waits until the screen is the one on top of the canvas and shown.
    ScreenDriver &waitForTop(const ScreenBase *screen);
    // Waits until the screen on top is a T.
    template<class T>
    ScreenDriver &waitForTop()
    {
        return waitFor(QStringLiteral("a %1 on top").arg(QLatin1String(T::staticMetaObject.className())),
                       [] { return dynamic_cast<T *>(topScreen()) != nullptr; });
    }

    // A key of the instrument, as it reaches the screen on top: F1 to F4
    // through the buttons' shortcuts, F6 (green), F7 (red) and RotKey (the
    // push, Escape) as key events to the widget with the focus.
    ScreenDriver &softKey(ScreenBase::SoftKey key);
    ScreenDriver &green() { return softKey(ScreenBase::F6); }
    ScreenDriver &red() { return softKey(ScreenBase::F7); }
    ScreenDriver &push() { return softKey(ScreenBase::RotKey); }
    // A key as the window system delivers it: the keys F1 to F4, F6, F7 and
    // Escape as softKey() does, any other to the widget with the focus.
    ScreenDriver &key(Qt::Key key);
    // Turns of the encoder (120 per detent) to the widget with the focus.
    ScreenDriver &turn(int delta);

    // Runs the screen's exec() with the script; its code, or Aborted.
    int exec(ScreenBase &screen);
    // Runs code that opens screens (a widget whose push runs a chooser) with
    // the script.
    void run(const std::function<void()> &body);

    // The screen on top of the canvas's stack, or null.
    static ScreenBase *topScreen();
    // A key as the window system delivers it: to the widget with the focus,
    // or the active window, after the shortcut map has had its turn.
    static void sendKey(Qt::Key key);

private:
    struct Step
    {
        QString what;
        std::function<void()> action;
        // The step is over when this holds; none: when the action returned.
        std::function<bool()> until;
    };

    ScreenDriver &add(Step step);
    void scheduleTick();
    void tick();
    void abortScreens();
    static bool topScreenEnding();
    QString stepName(int index) const;

    QObject m_context;
    QVector<Step> m_steps;
    int m_next = 0;
    int m_current = -1;
    bool m_active = false;
    bool m_aborted = false;
    int m_watchdogMs;
    QElapsedTimer m_clock;
};
