#pragma once

#include "RotaryEncoderReader.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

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
