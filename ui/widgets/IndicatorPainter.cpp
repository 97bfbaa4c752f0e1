/*
 * Draws the outline and, for a checked button, the mark through one shape helper.
 */
#include "IndicatorPainter.h"

#include <QAbstractButton>
#include <QPainter>

namespace {

void draw(QPainter &painter, IndicatorPainter::Shape shape, const QRectF &area)
{
    if (shape == IndicatorPainter::Circle)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);
}

} // namespace

void IndicatorPainter::paint(QAbstractButton *button, Shape shape)
{
    QPainter painter(button);
    painter.setRenderHint(QPainter::Antialiasing);
    // A button at least 13 pixels each way gives an 11 by 11 square at (1, 1).
    const QRectF square = QRectF(button->rect().intersected(QRect(0, 0, 13, 13))).adjusted(1, 1, -1, -1);
    const QColor colour = button->hasFocus() ? QColor(Qt::red) : QColor(Qt::black);
    painter.setPen(colour);
    draw(painter, shape, square);
    if (button->isChecked()) {
        // With 11 pixels, 3.67 off each side leaves a centred mark 3.67 wide.
        const qreal dx = square.width() / 3;
        const qreal dy = square.height() / 3;
        // Set only after the outline is drawn, which would otherwise be filled too.
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        draw(painter, shape, square.adjusted(dx, dy, -dx, -dy));
    }
}
