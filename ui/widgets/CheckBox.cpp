#include "CheckBox.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

CheckBox::~CheckBox() = default;

void CheckBox::setAccelerationParameters(float threshold, float exponent)
{
    m_threshold = threshold;
    m_exponent = exponent;
}

void CheckBox::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        focusNextChild();
    else
        focusPreviousChild();
    event->accept();
}

void CheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        click();
        event->accept();
    }
    // The base handling leaves the push unaccepted, so the screen still
    // receives it as its encoder key.
    QCheckBox::keyPressEvent(event);
}

void CheckBox::focusInEvent(QFocusEvent* event)
{
    QCheckBox::focusInEvent(event);
}

void CheckBox::focusOutEvent(QFocusEvent* event)
{
    QCheckBox::focusOutEvent(event);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = QRectF(rect().intersected(QRect(0, 0, 13, 13))).adjusted(1, 1, -1, -1);
    const QColor colour = hasFocus() ? QColor(Qt::red) : QColor(Qt::black);
    painter.setPen(colour);
    painter.drawRect(square);
    if (isChecked()) {
        const qreal dx = square.width() / 3;
        const qreal dy = square.height() / 3;
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        painter.drawRect(square.adjusted(dx, dy, -dx, -dy));
    }
}
