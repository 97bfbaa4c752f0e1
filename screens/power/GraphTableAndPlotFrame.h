#pragma once

#include "GraphTestPoint.h"
#include "TestSequenceManager.h"

#include <QFrame>
#include <QVector>

class QLabel;
class QTableWidget;
class WholeRowsFit;
class QWheelEvent;
class QwtPlot;
class QwtPlotCurve;

// The points of a graph power test shown two ways on one 281 x 160 form: a
// plot of power (or current) against load with an upper (red) and a lower
// (green) limit curve, and a table with one row per point. The plot shows
// first; toggleView() swaps the two, scrollTable() moves the table.
//
// The graph running screens and the stored graph result view each have a
// form of their own; their frames derive from this class and hand it the
// form's widgets once the form is set up.
class GraphTableAndPlotFrame : public QFrame
{
    Q_OBJECT
public:
    enum ViewMode { TableView = 0, PlotView = 1 };
    // Table columns, left to right.
    enum Column {
        LoadColumn,
        PowerColumn,
        CurrentColumn,
        VoltageColumn,
        PeakColumn,
        Peak2PeakColumn,
        CrestFactorColumn,
        ColumnCount
    };

    ~GraphTableAndPlotFrame() override;

    // Plot to table or back; points and limit curves stay.
    void toggleView();
    int viewMode() const { return m_viewMode; }
    // The label of the key that swaps the views: what it would show.
    QString viewKeyText() const;

    // The plotted quantity: power (LIMITS_WATTS) or current (LIMITS_MILLIAMPS),
    // named above the plot. Takes effect for the points added afterwards.
    void setGraphAxisMeasurements(TestSequenceManager::UNIT_OF_LIMITS unit);
    int limitsUnit() const { return m_limitsUnit; }

    // Point `index` (0 for the first) goes into table row `index`, the table
    // growing as needed and scrolling to its bottom, and onto the end of the
    // Power curve, which is redrawn.
    void addResult(const GraphTestPoint &point, int index);
    // The limit curves through (loads, limits); empty vectors leave a curve
    // empty. The running frame draws them with the next point, the result
    // view's at once.
    void addLimitGraphs(QVector<double> upperLoads, QVector<double> upperLimits, QVector<double> lowerLoads,
                        QVector<double> lowerLimits);
    // Moves the table by that many rows (positive: toward later rows), held
    // within the table.
    void scrollTable(int rows);
    // The wheel over a screen of the frame: a row per detent.
    void scrollTable(const QWheelEvent *event);
    // Empties every cell; rows and header labels stay.
    void clearTable();
    // The number beside the load label ("Test Load:" or "ESU Power").
    void setGraphTestLoad(int value);

    // The form's parts, for the screens built on the frame and their tests.
    QTableWidget *table() const { return m_table; }
    QwtPlot *plot() const { return m_plot; }
    QwtPlotCurve *powerCurve() const { return m_powerCurve; }
    QwtPlotCurve *upperLimitCurve() const { return m_upperLimitCurve; }
    QwtPlotCurve *lowerLimitCurve() const { return m_lowerLimitCurve; }
    QLabel *axisUnitLabel() const { return m_axisUnit; }
    QLabel *testLoadLabel() const { return m_testLoad; }
    QLabel *testLoadValueLabel() const { return m_testLoadValue; }

protected:
    // The widgets of a form, all of them children of the frame.
    struct FormWidgets
    {
        QLabel *axisUnit;
        QLabel *testLoad;
        QLabel *testLoadValue;
        QTableWidget *table;
        QwtPlot *plot;
    };
    enum LimitRedraw { LimitsWithNextPoint, LimitsAtOnce };

    explicit GraphTableAndPlotFrame(QWidget *parent);
    // Header labels, plot axis and curves; the plot shown. headerPointSize 0
    // leaves the header items' font as the style sheet sets it.
    void setUpTableAndPlot(const FormWidgets &widgets, LimitRedraw limitRedraw, int headerPointSize);

private:
    // Keeps the shown table to whole rows, so that scrolled to its last row
    // the table shows its top row whole under the header.
    WholeRowsFit *m_wholeRows = nullptr;
    QLabel *m_axisUnit = nullptr;
    QLabel *m_testLoad = nullptr;
    QLabel *m_testLoadValue = nullptr;
    QTableWidget *m_table = nullptr;
    QwtPlot *m_plot = nullptr;
    LimitRedraw m_limitRedraw = LimitsWithNextPoint;

    int m_viewMode = PlotView;
    QVector<double> m_plotLoads;
    QVector<double> m_plotValues;
    QwtPlotCurve *m_powerCurve = nullptr;
    QwtPlotCurve *m_upperLimitCurve = nullptr;
    QwtPlotCurve *m_lowerLimitCurve = nullptr;
    int m_limitsUnit = TestSequenceManager::LIMITS_WATTS;
};
