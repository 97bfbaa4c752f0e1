#pragma once

#include "RotaryEncoderReader.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Turns of the rotary encoder as the program delivers them: one vertical
// wheel event of the given delta (120 per detent), handed up the parent chain
// while unaccepted, through the encoder reader's own delivery.
inline bool sendWheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (modifiers == Qt::NoModifier)
        return RotaryEncoderReader::sendWheelEvent(target, delta);
    // The encoder never sends modifiers; a mouse wheel with a key held does.
    QWheelEvent event(QPointF(0, 0), QPointF(0, 0), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// The same for whichever widget has the keyboard focus, as the encoder does.
inline bool turnEncoder(int delta)
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? RotaryEncoderReader::sendWheelEvent(focus, delta) : false;
}

// A notch of a desktop mouse wheel as the window system delivers it: a
// spontaneous wheel event for the widget under the point (in the window's
// coordinates), which Qt hands on to its parents while unaccepted. Qt counts
// a turn up, away from the person, as a positive angleDelta (120 a notch).
inline void mouseWheel(QWidget *window, const QPoint &pos, int angleDelta)
{
    QWidget *under = window->childAt(pos);
    if (!under)
        under = window;
    const QPoint local = under->mapFrom(window, pos);
    QWheelEvent event(QPointF(local), QPointF(window->mapToGlobal(pos)), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Straight to notify(), as QtTest does for its spontaneous events:
    // sendEvent() would mark the event as sent by the program.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(under, &event);
}

// The same over the middle of a widget.
inline void mouseWheelOver(QWidget *widget, int angleDelta)
{
    QWidget *window = widget->window();
    mouseWheel(window, widget->mapTo(window, widget->rect().center()), angleDelta);
}
