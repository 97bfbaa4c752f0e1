#include "RadioButton.h"

#include "IndicatorPainter.h"
#include "WheelModeHelper.h"

#include <QKeyEvent>
#include <QWheelEvent>

RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

RadioButton::~RadioButton() = default;

void RadioButton::setAccelerationParameters(float threshold, float exponent)
{
    m_threshold = threshold;
    m_exponent = exponent;
}

void RadioButton::reactToToggle(bool checked)
{
    if (checked)
        setChecked(false);
}

void RadioButton::wheelEvent(QWheelEvent *event)
{
    if (WheelModeHelper::focusDirection(event) > 0)
        focusNextChild();
    else
        focusPreviousChild();
    event->accept();
}

void RadioButton::keyPressEvent(QKeyEvent *event)
{
    // A push on a selected button must not deselect it: a radio button that is
    // not auto-exclusive would otherwise uncheck itself on a click.
    if (event->key() == Qt::Key_Escape) {
        if (!isChecked())
            click();
        event->accept();
    }
    // The base handling leaves the push unaccepted, so the screen still
    // receives it as its encoder key.
    QRadioButton::keyPressEvent(event);
}

void RadioButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
}

void RadioButton::focusOutEvent(QFocusEvent *event)
{
    QRadioButton::focusOutEvent(event);
}

void RadioButton::paintEvent(QPaintEvent *)
{
    IndicatorPainter::paint(this, IndicatorPainter::Circle);
}
