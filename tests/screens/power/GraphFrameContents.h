#pragma once

#include <QPointF>
#include <QStringList>
#include <QTableWidget>
#include <QVector>

#include <qwt_plot_curve.h>

// What the graph table-and-plot frames show, for the graph screen tests.
namespace GraphFrameContents {

// The points of a curve, in order.
inline QVector<QPointF> samplesOf(const QwtPlotCurve *curve)
{
    QVector<QPointF> samples;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        samples << curve->sample(int(i));
    return samples;
}

// The texts of a table row; "<none>" for a cell without an item.
inline QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->item(row, column);
        texts << (item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

} // namespace GraphFrameContents
