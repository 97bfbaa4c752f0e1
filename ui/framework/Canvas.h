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

private:
    static Canvas *ms_instance;
    QList<ScreenBase *> m_screens;
    // The widget that had the focus in a screen when another covered it.
    QHash<ScreenBase *, QPointer<QWidget>> m_coveredFocus;
};
