#include "PolishOnFirstShow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PolishOnFirstShow::PolishOnFirstShow(QWidget *panel, const QVector<QWidget *> &widgets)
    : QObject(panel)
    , m_panel(panel)
{
    for (QWidget *widget : widgets) {
        m_widgets << widget;
        widget->installEventFilter(this);
    }
    panel->installEventFilter(this);
}

bool PolishOnFirstShow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_released)
        return false;
    if (watched == m_panel) {
        // The panel's children are shown before the panel hears of its own
        // show; either way nothing has been painted yet.
        if (event->type() == QEvent::Show)
            release();
        return false;
    }
    // Only the style's polish is held; the widget polishes itself on every
    // other event as usual.
    return event->type() == QEvent::Polish;
}

void PolishOnFirstShow::release()
{
    m_released = true;
    m_panel->removeEventFilter(this);
    for (const QPointer<QWidget> &widget : qAsConst(m_widgets)) {
        if (!widget)
            continue;
        widget->removeEventFilter(this);
        QEvent polish(QEvent::Polish);
        QCoreApplication::sendEvent(widget, &polish);
    }
}
