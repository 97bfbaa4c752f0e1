#pragma once

#include <QObject>

class QWidget;

// On a desktop a window manager can ask the canvas or the black backdrop to
// close (a close key, the window list). Hidden, either would leave the
// program running without a display and keys that reach nothing; instead the
// request ends the program as its event loop returning would: every running
// screen returns -1, the code of a screen that ended without a choice, so
// nothing the operator did not choose is saved or started on the way out,
// and the application's loop then returns 0 for main() to take the program
// down in its order. The watched windows stay as they are.
//
// Close requests to the screens over the canvas are the canvas's business:
// they are ignored there.
class WindowManagerClose : public QObject
{
    Q_OBJECT
public:
    explicit WindowManagerClose(QObject *parent = nullptr);

    // Takes the window manager's close requests to this window.
    void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Ends every running screen and then the application's loop.
    static void endProgram();
};
