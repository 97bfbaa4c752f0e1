#pragma once

#include "ScreenBase.h"
#include "ScreenDriver.h"

#include <QImage>
#include <QString>

#include <functional>

class ScreenRig;

// Takes one picture: the screen is shown on the canvas and driven to its
// state by the same script steps the screen tests use; when the script has
// run, the picture is taken as soon as the screen on top is shown and no
// message panel is sliding, and then every screen the shot opened is ended.
//
//     MyScreen screen(Canvas::instance());
//     shot.driver().softKey(ScreenBase::F4).waitFor("the question", ...);
//     shot.exec(screen);
class Shot
{
public:
    Shot(ScreenRig &rig, const QString &file);
    ~Shot();

    Shot(const Shot &) = delete;
    Shot &operator=(const Shot &) = delete;

    ScreenRig &rig() const { return m_rig; }
    // The steps that drive the screen to the state of the picture.
    ScreenDriver &driver() { return m_driver; }

    // Runs the screen modally with the script, then takes the picture.
    void exec(ScreenBase &screen);
    // Runs code that opens screens (a sequence run, a chooser) with the
    // script, then takes the picture.
    void run(const std::function<void()> &body);
    // Puts a screen on the canvas without running it, as the program does
    // with its first screen, and takes the picture once ready holds.
    void show(ScreenBase &screen, const QString &what, const std::function<bool()> &ready);

    // The screen on top is shown and nothing on it moves.
    static bool settled();
    // The text of the message panel that has slid up on the screen on top.
    static QString messageText();
    // A condition for waitFor(): a message panel is up on the screen on top.
    static bool messageShown() { return !messageText().isEmpty(); }

    bool taken() const { return m_taken; }

private:
    void appendTake();
    void take();
    void startClosing();
    void closeTick();

    ScreenRig &m_rig;
    QString m_file;
    ScreenDriver m_driver;
    QObject m_context;
    int m_depth = 0;
    bool m_taken = false;
    bool m_closing = false;
};
