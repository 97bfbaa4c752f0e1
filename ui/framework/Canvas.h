#pragma once

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPointer>

class ScreenBase;

// The one top-level frame of the display. It keeps the screens on a stack:
// the screen on top is the only one shown, so only its soft keys respond.
// The canvas does not own the screens; a screen takes itself off the stack
// when it is destroyed.
//
// A screen made without a parent is a window of its own. On the stack it is
// shown frameless exactly over the canvas, it stays there when a window
// manager asks it to close (only done() ends a screen), and while it runs
// the canvas's own window takes no keys, so that a key sent there cannot
// reach a screen it covers. Under a window manager (setWindowManaged) such a
// screen is a dialog transient for the canvas's window, so that the manager
// keeps it above the canvas.
// No meta-object of its own: it has no signals, slots or texts, and nothing
// casts to it.
class Canvas : public QFrame
{
public:
    explicit Canvas(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Canvas() override;

    static Canvas *instance();

    // Hides the screen on top, puts the given screen on top and shows it.
    void addScreen(ScreenBase *screen);
    // Hides the screen and takes every entry of it off the stack; the screen
    // then on top is shown again with its focus restored.
    void removeScreen(ScreenBase *screen);

    // The stack, bottom screen first and the shown screen last.
    QList<ScreenBase *> screens() const { return m_screens; }

    // Whether a window manager arranges the program's windows (a desktop).
    // Only a window of a transient type carries the hint that keeps it above
    // its parent: the X11 backend removes the hint from an ordinary window
    // when it is shown. A window switch that activates the canvas's window
    // under such a screen hands the activation on to the screen, which
    // alone answers the keys. Set before the first screen window is shown.
    void setWindowManaged(bool managed) { m_windowManaged = managed; }
    bool isWindowManaged() const { return m_windowManaged; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows a screen that is a window of its own over the canvas.
    void showWindow(ScreenBase *screen);
    // Makes the window of a shown screen (or the canvas's) the active one,
    // once the window system shows it.
    void activate(QWidget *window);

    static Canvas *ms_instance;
    QList<ScreenBase *> m_screens;
    // The widget that had the focus in a screen when another covered it.
    QHash<ScreenBase *, QPointer<QWidget>> m_coveredFocus;
    // The window to activate when its platform window is exposed.
    QPointer<QWidget> m_pendingActivation;
    bool m_windowManaged = false;
};
