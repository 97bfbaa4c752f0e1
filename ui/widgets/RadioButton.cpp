#include "RadioButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

RadioButton::RadioButton(QWidget* parent)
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

void RadioButton::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        focusNextChild();
    else
        focusPreviousChild();
    event->accept();
}

void RadioButton::keyPressEvent(QKeyEvent* event)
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

void RadioButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
}

void RadioButton::focusOutEvent(QFocusEvent* event)
{
    QRadioButton::focusOutEvent(event);
}

void RadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = QRectF(rect().intersected(QRect(0, 0, 13, 13))).adjusted(1, 1, -1, -1);
    const QColor colour = hasFocus() ? QColor(Qt::red) : QColor(Qt::black);
    painter.setPen(colour);
    painter.drawEllipse(square);
    if (isChecked()) {
        const qreal dx = square.width() / 3;
        const qreal dy = square.height() / 3;
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        painter.drawEllipse(square.adjusted(dx, dy, -dx, -dy));
    }
}
