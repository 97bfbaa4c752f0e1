/*
 * Passes layout changes, wheel steps and painting on to a private object that holds the layouts
 * and the cursor. That object does not ask for repaints itself, so the toggles and the wheel
 * handler call update() after it has changed its state.
 */
#include "VirtualKeyboard.h"

#include "VirtualKeyboardPrivate.h"

#include <QPainter>
#include <QWheelEvent>

VirtualKeyboard::VirtualKeyboard(QWidget *parent)
    : QWidget(parent)
    , d(new VirtualKeyboardPrivate(this))
{
    d->setKeyboard(QwertyUpper);
    setFocusPolicy(Qt::WheelFocus);
}

VirtualKeyboard::~VirtualKeyboard() = default;

void VirtualKeyboard::setKeyboard(VirtualKeyboard::Keyboard keyboard)
{
    d->setKeyboard(keyboard);
}

void VirtualKeyboard::toggleShift()
{
    d->toggleShift();
    update();
}

void VirtualKeyboard::toggleKeyboard()
{
    d->toggleKeyboard();
    update();
}

QChar VirtualKeyboard::getCurrentKey() const
{
    return d->getCurrentKey();
}

void VirtualKeyboard::wheelEvent(QWheelEvent *event)
{
    d->wheelEvent(event);
    update();
}

void VirtualKeyboard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    d->paint(&painter, rect());
}
