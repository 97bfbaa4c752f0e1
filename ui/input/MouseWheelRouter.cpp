#include "MouseWheelRouter.h"

#include "InputLog.h"
#include "RotaryEncoderReader.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

MouseWheelRouter::MouseWheelRouter(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

MouseWheelRouter::~MouseWheelRouter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

int MouseWheelRouter::takeSteps(int angleDelta)
{
    // Qt counts a turn up, away from the person, as positive; forward on the
    // encoder is the turn down.
    const int forward = -angleDelta;
    // A change of direction drops what was left of a notch the other way.
    if ((forward > 0 && m_pending < 0) || (forward < 0 && m_pending > 0))
        m_pending = 0;
    m_pending += forward;
    const int steps = m_pending / RotaryEncoderReader::DeltaPerStep;
    m_pending -= steps * RotaryEncoderReader::DeltaPerStep;
    return steps;
}

bool MouseWheelRouter::eventFilter(QObject *watched, QEvent *event)
{
    // Only what the window system delivers, and only at the widget it chose:
    // the encoder's own turns, and Qt's hand-over of a wheel event from a
    // widget to its parents or scroll bars, are sent, not spontaneous. The
    // window's own copy passes on to the widget under the pointer and is
    // taken there.
    if (event->type() != QEvent::Wheel || !event->spontaneous() || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    // Accepted and taken whatever comes of it, so that no widget under the
    // pointer, nor any parent of it, scrolls on top of the turn.
    wheel->accept();
    const int steps = takeSteps(wheel->angleDelta().y());
    if (steps == 0)
        return true;
    QWidget *focus = target(static_cast<QWidget *>(watched));
    if (!focus) {
        qCDebug(lcInput) << "MouseWheelRouter: no widget has the focus; dropped" << steps << "steps";
        return true;
    }
    RotaryEncoderReader::turn(focus, steps);
    return true;
}

QWidget *MouseWheelRouter::target(QWidget *underPointer)
{
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    // The focus a window keeps while another application is active.
    return underPointer->window()->focusWidget();
}
