#include "WindowManagerClose.h"

#include "AppLog.h"
#include "Canvas.h"
#include "ScreenBase.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

WindowManagerClose::WindowManagerClose(QObject *parent)
    : QObject(parent)
{
}

void WindowManagerClose::watch(QWidget *window)
{
    window->installEventFilter(this);
}

void WindowManagerClose::endProgram()
{
    qCDebug(lcApp) << "closed by the window manager: the program ends";
    // The application's exit ends every loop with its code, the nested ones
    // of the running screens included; those are then given -1 instead. A
    // loop started on the way out returns at once.
    QCoreApplication::exit(0);
    if (Canvas *canvas = Canvas::instance()) {
        for (ScreenBase *screen : canvas->screens())
            screen->done(-1);
    }
}

bool WindowManagerClose::eventFilter(QObject *watched, QEvent *event)
{
    // Only what the window system sends: the program closes nothing itself.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        endProgram();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
