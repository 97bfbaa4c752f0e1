#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

// Turns of the rotary encoder as the program receives them: one vertical
// wheel event of the given delta (120 per detent) for the focus widget,
// handed up the parent chain while unaccepted, because a wheel event sent by
// the program is not propagated by the toolkit.
inline bool sendWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(QPointF(0, 0), QPointF(0, 0), QPoint(), QPoint(0, delta), Qt::NoButton,
        modifiers, Qt::NoScrollPhase, false);
    for (QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        event.accept();
        if (QApplication::sendEvent(w, &event) && event.isAccepted())
            return true;
    }
    return false;
}

// The same for whichever widget has the keyboard focus, as the encoder does.
inline bool turnEncoder(int delta)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? sendWheel(focus, delta) : false;
}
