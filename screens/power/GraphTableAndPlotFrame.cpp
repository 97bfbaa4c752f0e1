/*
 * Keeps one set of measured points in two displays, a Qwt plot and a table, and shows one of them
 * at a time. setUpTableAndPlot() takes over the form's widgets and creates the curves; it has to
 * run first, because the widget and curve pointers are null until then. After that addResult()
 * feeds each point to both displays, whichever is visible, so that toggleView() only changes
 * visibility and has no data to rebuild. The unit set by setGraphAxisMeasurements() decides which
 * reading of a point is plotted.
 */
#include "GraphTableAndPlotFrame.h"

#include "AxisScaleDraw.h"
#include "WholeRowsFit.h"

#include <QHeaderView>
#include <QLabel>
#include <QPen>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

namespace {

// A null colour keeps the default pen colour of the new curve. Once attached, the curve belongs to
// the plot, so the frame's curve pointers must not be deleted and are valid only while the plot
// exists.
QwtPlotCurve *makeCurve(const QString &title, const QColor *colour, QwtPlot *plot)
{
    auto *curve = new QwtPlotCurve(title);
    QPen pen = curve->pen();
    if (colour)
        pen.setColor(*colour);
    pen.setWidth(1);
    curve->setPen(pen);
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    // The plot deletes its attached items.
    curve->attach(plot);
    return curve;
}

} // namespace

GraphTableAndPlotFrame::GraphTableAndPlotFrame(QWidget *parent)
    : QFrame(parent)
{
}

GraphTableAndPlotFrame::~GraphTableAndPlotFrame() = default;

void GraphTableAndPlotFrame::setUpTableAndPlot(const FormWidgets &widgets, LimitRedraw limitRedraw, int headerPointSize)
{
    m_axisUnit = widgets.axisUnit;
    m_testLoad = widgets.testLoad;
    m_testLoadValue = widgets.testLoadValue;
    m_table = widgets.table;
    m_plot = widgets.plot;
    m_limitRedraw = limitRedraw;

    // The order must match the Column enum: the loop below takes headers.at(column) for every
    // column up to ColumnCount, so a new column needs a title here and a cell in addResult().
    const QStringList headers {
        tr("Ohms", "Table header: load column"),
        tr("W\nrms", "Table header: RMS power column"),
        tr("mA\nrms", "Table header: RMS current column"),
        tr("V\nrms", "Table header: RMS voltage column"),
        tr("V\nPeak", "Table header: peak voltage column"),
        tr("V\nP to P", "Table header: peak-to-peak voltage column"),
        tr("CF", "Table header: crest factor column"),
    };
    m_table->setColumnCount(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QTableWidgetItem(headers.at(column));
        item->setTextAlignment(Qt::AlignCenter);
        if (headerPointSize > 0) {
            QFont font = item->font();
            font.setPointSize(headerPointSize);
            item->setFont(font);
        }
        m_table->setHorizontalHeaderItem(column, item);
    }
    // "Ohms" and "P to P" in the 12 px title face keep their margin to the
    // borders only in columns a few pixels wider than the others; the rms
    // columns, whose titles and values are narrower, give way, so that the
    // last column keeps its width.
    m_table->setColumnWidth(LoadColumn, 39);
    for (int column : { PowerColumn, CurrentColumn, VoltageColumn })
        m_table->setColumnWidth(column, 34);
    m_table->setColumnWidth(Peak2PeakColumn, 39);
    m_table->verticalHeader()->setMinimumWidth(20);
    // Later changes of the form (the status line coming or going) resize
    // the table and fit it again.
    m_wholeRows = new WholeRowsFit(m_table);

    // Each axis needs a scale draw of its own, since the plot takes ownership and deletes the one
    // set for each axis.
    m_plot->setAxisScaleDraw(QwtPlot::xBottom, new AxisScaleDraw);
    m_plot->setAxisScaleDraw(QwtPlot::yLeft, new AxisScaleDraw);
    // The plot hands out its canvas as a plain widget; a canvas of another class keeps its frame.
    if (auto *canvas = qobject_cast<QwtPlotCanvas *>(m_plot->canvas()))
        canvas->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    QwtText axisTitle(tr("Ohms", "Plot axis title: load"));
    QFont axisFont(QStringLiteral("Arial"), 10, QFont::Normal, false);
    axisFont.setStyleStrategy(QFont::NoAntialias);
    axisTitle.setFont(axisFont);
    m_plot->setAxisTitle(QwtPlot::xBottom, axisTitle);

    const QColor red(Qt::red);
    const QColor green(Qt::green);
    m_powerCurve = makeCurve(tr("Power", "Plot curve of the measured points"), nullptr, m_plot);
    m_upperLimitCurve = makeCurve(tr("Upper Limit", "Plot curve"), &red, m_plot);
    m_lowerLimitCurve = makeCurve(tr("Lower Limit", "Plot curve"), &green, m_plot);

    // The starting state must agree with what toggleView() sets for PlotView, with the table
    // hidden and the plot and its three labels shown, or the first toggle would leave a mixed
    // view.
    m_viewMode = PlotView;
    m_table->hide();
    m_plot->show();
    m_testLoad->show();
    m_testLoadValue->show();
    m_axisUnit->show();
}

void GraphTableAndPlotFrame::toggleView()
{
    m_viewMode = m_viewMode == PlotView ? TableView : PlotView;
    const bool plot = m_viewMode == PlotView;
    m_table->setVisible(!plot);
    m_plot->setVisible(plot);
    // The unit and the load labels belong to the plot and disappear with it.
    m_axisUnit->setVisible(plot);
    m_testLoad->setVisible(plot);
    m_testLoadValue->setVisible(plot);
    // Fitted after the visibility has changed, so that the table is adjusted in the state it is
    // now in.
    if (m_wholeRows)
        m_wholeRows->fit();
}

QString GraphTableAndPlotFrame::viewKeyText() const
{
    return m_viewMode == PlotView ? tr("SHOW\nDATA", "Soft key: show the table of the points")
                                  : tr("SHOW\nGRAPH", "Soft key: show the plot of the points");
}

// A unit other than these two leaves the label text as it was but is still stored, and addResult()
// plots current for anything except LIMITS_WATTS. Points already in the curve are not converted.
void GraphTableAndPlotFrame::setGraphAxisMeasurements(TestSequenceManager::UNIT_OF_LIMITS unit)
{
    // Unit names, the same in every language.
    if (unit == TestSequenceManager::LIMITS_WATTS)
        m_axisUnit->setText(QStringLiteral("Watts"));
    else if (unit == TestSequenceManager::LIMITS_MILLIAMPS)
        m_axisUnit->setText(QStringLiteral("mA"));
    m_limitsUnit = unit;
}

// The index selects only the table row; the curve is always appended to. Adding index 0 twice
// overwrites row 0 but leaves two points on the curve.
void GraphTableAndPlotFrame::addResult(const GraphTestPoint &point, int index)
{
    // A negative index drops the point from the curve as well as from the table.
    if (index < 0)
        return;
    // The table only grows here. Index 4 on an empty table makes five rows, with rows 0 to 3 left
    // without items.
    if (m_table->rowCount() < index + 1)
        m_table->setRowCount(index + 1);
    // Values in Column order with their decimals: a load of 50.4 shows as "50", a crest factor of
    // 1.414 as "1.41".
    const struct
    {
        double value;
        int decimals;
    } cells[ColumnCount] = {
        { point.load, 0 },        { point.rmsPower, 0 },         { point.rmsCurrent, 0 },  { point.rmsVoltage, 0 },
        { point.peakVoltage, 0 }, { point.peak2PeakVoltage, 0 }, { point.crestFactor, 2 },
    };
    // The table owns the new items and deletes the one that a cell held before.
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setItem(index, column,
                         new QTableWidgetItem(QString::number(cells[column].value, 'f', cells[column].decimals)));

    // Both vectors grow together, so that each load keeps its value at the same position.
    m_plotLoads.append(point.load);
    m_plotValues.append(m_limitsUnit == TestSequenceManager::LIMITS_WATTS ? double(point.rmsPower)
                                                                          : double(point.rmsCurrent));
    m_table->scrollToBottom();
    m_powerCurve->setSamples(m_plotLoads, m_plotValues);
    // This replot also brings up limit curves that addLimitGraphs() left undrawn in
    // LimitsWithNextPoint mode.
    m_plot->replot();
}

void GraphTableAndPlotFrame::addLimitGraphs(QVector<double> upperLoads, QVector<double> upperLimits,
                                            QVector<double> lowerLoads, QVector<double> lowerLimits)
{
    m_upperLimitCurve->setSamples(upperLoads, upperLimits);
    m_lowerLimitCurve->setSamples(lowerLoads, lowerLimits);
    if (m_limitRedraw == LimitsAtOnce)
        m_plot->replot();
}

void GraphTableAndPlotFrame::scrollTable(int rows)
{
    // Per-item scrolling makes one scroll bar step equal one row; in per-pixel mode the same
    // number would move the table by pixels.
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QScrollBar *bar = m_table->verticalScrollBar();
    // The scroll bar holds the value within its range.
    bar->setValue(bar->value() + rows);
}

void GraphTableAndPlotFrame::scrollTable(const QWheelEvent *event)
{
    // The encoder sends one wheel event of this delta per detent.
    const int detent = 120;
    // Integer division drops part of a detent: 240 gives 2 rows, -120 gives -1 and 60 gives 0. A
    // positive delta moves toward later rows.
    scrollTable(event->angleDelta().y() / detent);
}

void GraphTableAndPlotFrame::clearTable()
{
    // The vectors behind the Power curve are not touched, so the plot still shows its points.
    m_table->clearContents();
}

void GraphTableAndPlotFrame::setGraphTestLoad(int value)
{
    m_testLoadValue->setText(QString::number(value));
}
