/*
 * Turns wheel events into focus moves and Escape into a click, and leaves the picture to
 * IndicatorPainter.
 */
#include "CheckBox.h"

#include "IndicatorPainter.h"
#include "WheelModeHelper.h"

#include <QKeyEvent>
#include <QWheelEvent>

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

CheckBox::~CheckBox() = default;

void CheckBox::setAccelerationParameters(float threshold, float exponent)
{
    m_threshold = threshold;
    m_exponent = exponent;
}

void CheckBox::wheelEvent(QWheelEvent *event)
{
    // Only a positive direction moves forward; zero goes back like a negative one.
    if (WheelModeHelper::focusDirection(event) > 0)
        focusNextChild();
    else
        focusPreviousChild();
    // Accepted, so RotaryEncoderReader::sendWheelEvent ends its walk here and no parent gets the
    // same turn.
    event->accept();
}

void CheckBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Has no effect on a disabled box.
        click();
        event->accept();
    }
    // The base handling leaves the push unaccepted, so the screen still
    // receives it as its encoder key.
    QCheckBox::keyPressEvent(event);
}

void CheckBox::focusInEvent(QFocusEvent *event)
{
    QCheckBox::focusInEvent(event);
}

void CheckBox::focusOutEvent(QFocusEvent *event)
{
    QCheckBox::focusOutEvent(event);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    IndicatorPainter::paint(this, IndicatorPainter::Square);
}
