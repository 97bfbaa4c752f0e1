#pragma once

#include <QObject>

class QWheelEvent;
class QWidget;

// On a desktop the mouse wheel stands in for the rotary encoder. The window
// system hands a wheel event to the widget under the (hidden) pointer, where
// Qt would scroll that widget by its own amount; the encoder instead turns
// the widget with the keyboard focus, one step per detent. Watching the whole
// application, this router takes every wheel event that comes from the window
// system, lets no widget handle it, and sends one encoder turn per notch to
// the focused widget through the encoder reader's own delivery. Wheel events
// the program sends itself (the encoder's) pass untouched.
//
// Turning the wheel down (towards the person, what scrolls a page down) is a
// step forward, as a positive encoder step: the next row of a list, the next
// field of a form, a larger value. Wheels that report finer than a notch
// (120) are summed until a whole notch has come.
//
// No meta-object of its own: it has no signals, slots or texts.
class MouseWheelRouter : public QObject
{
public:
    // Starts watching the application's events; the router must be created
    // after the application object.
    explicit MouseWheelRouter(QObject *parent = nullptr);
    ~MouseWheelRouter() override;

    // The encoder steps (positive forward) for a wheel event that reports
    // angleDelta in eighths of a degree; what is left of a notch is kept for
    // the next event in the same direction.
    int takeSteps(int angleDelta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where a turn goes: the focused widget, or, while none of the program's
    // windows is active, the one that had the focus in the window under the
    // pointer.
    static QWidget *target(QWidget *underPointer);

    // Eighths of a degree turned forward (negative: back) since the last
    // whole notch.
    int m_pending = 0;
};
