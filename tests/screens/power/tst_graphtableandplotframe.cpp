// The table-and-plot frames of the graph screens on their own: rows and cell
// texts of the points, the Power curve and the two limit curves, the plotted
// quantity, the table/plot toggle and scrolling, and the verdict line of the
// stored-result frame. Both frames behave alike except where a row says so.
#include "GraphFrameContents.h"
#include "GraphTableAndPlotFrame.h"
#include "ScreenGraphPowerTestRunningPrivate.h"
#include "ScreenViewDataGraphPowerTestResultPrivate.h"
#include "Theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>

#include <memory>

using namespace GraphFrameContents;

namespace {

// Feeds hand-made points and limit vectors straight into the two graph frames and reads back what
// their widgets hold: cell texts, curve samples, axis scales, scroll positions and label
// visibility. Most tests take the frame kind from their data row and build a fresh frame through
// makeFrame(), so nothing carries over from one row to the next. Points go in by index, counted
// from 0, and the unit is set before the first point where it matters. The clearing test uses the
// running frame alone, the verdict test the result view alone.
enum Kind { Running, ResultView };

// Takes an int because the data columns hold one; any value but Running gives the result view. The
// frame has no parent widget, so the returned pointer owns it.
std::unique_ptr<GraphTableAndPlotFrame> makeFrame(int kind)
{
    std::unique_ptr<GraphTableAndPlotFrame> frame;
    if (kind == Running)
        frame = std::make_unique<ScreenGraphPowerTestRunningPrivate>();
    else
        frame = std::make_unique<ScreenViewDataGraphPowerTestResultPrivate>();
    // Shown on its own, the form takes the theme its screen would give it.
    Theme::apply(frame.get());
    // isVisible() is false for a child whose window is not shown, so without this every visibility
    // check would fail.
    frame->show();
    return frame;
}

// Load, power and current are the values the tests vary, since load is the x of the curve and one
// of the other two its y. The rest is fixed so that whole rows can be compared, for example 400,
// 780 and 1.41 in the last three cells.
GraphTestPoint point(double load, float power, float current = 500.f)
{
    GraphTestPoint p;
    p.load = load;
    p.rmsPower = power;
    p.rmsCurrent = current;
    p.rmsVoltage = 100.f;
    p.peakVoltage = 400.f;
    p.peak2PeakVoltage = 780.f;
    p.crestFactor = 1.41f;
    return p;
}

// Matches what rowTexts() gives for cells that hold no item at all, which differs from cells with
// an empty text.
QStringList emptyRow()
{
    QStringList row;
    for (int column = 0; column < GraphTableAndPlotFrame::ColumnCount; ++column)
        row << QStringLiteral("<none>");
    return row;
}

// Adds the rows for tests that expect the same of both frames. A test using it must fetch the
// column "kind" as an int.
void addKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("running") << int(Running);
    QTest::newRow("result view") << int(ResultView);
}

} // namespace

// Qt Test runs the private slots in order and takes a slot's rows from the one of the same name
// ending in _data. A slot without such a partner runs once.
class tst_GraphTableAndPlotFrame : public QObject
{
    Q_OBJECT
private slots:
    void startsWithThePlotAndOneEmptyRowUnderTheColumnHeaders_data();
    void startsWithThePlotAndOneEmptyRowUnderTheColumnHeaders();
    void pointsFillOneRowEachInTheirFormatAndExtendThePowerCurve_data();
    void pointsFillOneRowEachInTheirFormatAndExtendThePowerCurve();
    void plottedQuantityFollowsTheUnit_data();
    void plottedQuantityFollowsTheUnit();
    void axisLabelsAreWholeNumbersWithoutAGroupSeparator_data();
    void axisLabelsAreWholeNumbersWithoutAGroupSeparator();
    void limitCurvesRunThroughTheirVectorsAndAppearWhenTheFrameRedraws_data();
    void limitCurvesRunThroughTheirVectorsAndAppearWhenTheFrameRedraws();
    void toggleSwapsTableAndPlotKeepingEveryPoint_data();
    void toggleSwapsTableAndPlotKeepingEveryPoint();
    void tableScrollsByRowsAndStopsAtItsEnds_data();
    void tableScrollsByRowsAndStopsAtItsEnds();
    void clearingEmptiesTheCellsButKeepsRowsAndHeaders();
    void resultViewShowsTheVerdictBelowBothViews_data();
    void resultViewShowsTheVerdictBelowBothViews();
};

void tst_GraphTableAndPlotFrame::startsWithThePlotAndOneEmptyRowUnderTheColumnHeaders_data()
{
    addKinds();
}

void tst_GraphTableAndPlotFrame::startsWithThePlotAndOneEmptyRowUnderTheColumnHeaders()
{
    QFETCH(int, kind);
    auto frame = makeFrame(kind);
    QCOMPARE(frame->viewMode(), int(GraphTableAndPlotFrame::PlotView));
    QVERIFY(frame->plot()->isVisible());
    QVERIFY(!frame->table()->isVisible());
    QVERIFY(frame->axisUnitLabel()->isVisible());
    QCOMPARE(frame->axisUnitLabel()->text(), QString("Watts"));
    // The label's wording is one of the few things in which the two frames differ at the start.
    QCOMPARE(frame->testLoadLabel()->text(), kind == Running ? QString("Test Load:") : QString("ESU Power"));

    QTableWidget *table = frame->table();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(rowTexts(table, 0), emptyRow());
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
        headers << table->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, (QStringList { "Ohms", "W\nrms", "mA\nrms", "V\nrms", "V\nPeak", "V\nP to P", "CF" }));

    QCOMPARE(frame->plot()->axisTitle(QwtPlot::xBottom).text(), QString("Ohms"));
    QCOMPARE(frame->plot()->axisTitle(QwtPlot::yLeft).text(), QString());
    // Qwt lists the items in the order it paints them, so the Power curve comes first and the
    // limit curves are drawn over it.
    const QwtPlotItemList items = frame->plot()->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0), static_cast<QwtPlotItem *>(frame->powerCurve()));
    QCOMPARE(frame->powerCurve()->title().text(), QString("Power"));
    QCOMPARE(frame->upperLimitCurve()->title().text(), QString("Upper Limit"));
    QCOMPARE(frame->upperLimitCurve()->pen().color(), QColor(Qt::red));
    QCOMPARE(frame->lowerLimitCurve()->title().text(), QString("Lower Limit"));
    QCOMPARE(frame->lowerLimitCurve()->pen().color(), QColor(Qt::green));
    for (const QwtPlotItem *item : items)
        QVERIFY(item->testRenderHint(QwtPlotItem::RenderAntialiased));
    // The curve starts without samples although the table already has a row, so the empty row
    // stands for no point.
    QCOMPARE(frame->powerCurve()->dataSize(), size_t(0));
}

void tst_GraphTableAndPlotFrame::pointsFillOneRowEachInTheirFormatAndExtendThePowerCurve_data()
{
    addKinds();
}

void tst_GraphTableAndPlotFrame::pointsFillOneRowEachInTheirFormatAndExtendThePowerCurve()
{
    QFETCH(int, kind);
    auto frame = makeFrame(kind);
    // Every value but the peak-to-peak voltage has a fraction to round: 100.7 shows as 101, 12.4
    // as 12, -1234.4 as -1234, and the crest factor keeps two decimals, 1.414 as 1.41.
    GraphTestPoint odd;
    odd.load = 100.7;
    odd.rmsPower = 12.4f;
    odd.rmsCurrent = 350.4f;
    odd.rmsVoltage = 35.4f;
    odd.peakVoltage = -1234.4f;
    odd.peak2PeakVoltage = 2400.f;
    odd.crestFactor = 1.414f;
    frame->addResult(odd, 0);
    // Loads run from 200 to 1200 and powers from 10 to 110. With the odd point at index 0 that
    // makes twelve.
    for (int i = 1; i < 12; ++i)
        frame->addResult(point(100.0 + 100 * i, 10.f * i), i);

    QTableWidget *table = frame->table();
    // Twelve and not thirteen: point 0 fills the empty row the frame starts with, and each later
    // point adds one.
    QCOMPARE(table->rowCount(), 12);
    QCOMPARE(rowTexts(table, 0), (QStringList { "101", "12", "350", "35", "-1234", "2400", "1.41" }));
    QCOMPARE(rowTexts(table, 11), (QStringList { "1200", "110", "500", "100", "400", "780", "1.41" }));
    // Asked of the model, which numbers rows from 1 by itself where no header item is set.
    QCOMPARE(table->verticalHeader()->model()->headerData(0, Qt::Vertical).toString(), QString("1"));
    QCOMPARE(table->verticalHeader()->model()->headerData(11, Qt::Vertical).toString(), QString("12"));

    const QVector<QPointF> samples = samplesOf(frame->powerCurve());
    QCOMPARE(samples.size(), 12);
    // The curve keeps the exact load, 100.7, while the cell shows 101. The power is written as
    // double(12.4f) because the float nearest to 12.4 is not the same number as the double.
    QCOMPARE(samples.first(), QPointF(100.7, double(12.4f)));
    QCOMPARE(samples.last(), QPointF(1200, 110));

    // The table, once shown, stands at its last row.
    frame->toggleView();
    QScrollBar *bar = table->verticalScrollBar();
    // The scroll range is settled in the event loop after the table appears, so the check retries
    // until it is there.
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    // The bottom pixel of the viewport must belong to row 11, the twelfth point.
    QCOMPARE(table->rowAt(table->viewport()->height() - 1), 11);
}

void tst_GraphTableAndPlotFrame::plottedQuantityFollowsTheUnit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("plotted");
    // The point used has 80 W and 640 mA, so the plotted number tells which of the two was taken.
    QTest::newRow("running, watts") << int(Running) << 0 << "Watts" << 80.0;
    QTest::newRow("running, milliamperes") << int(Running) << 1 << "mA" << 640.0;
    QTest::newRow("result view, milliamperes") << int(ResultView) << 1 << "mA" << 640.0;
    // A unit outside the known ones plots the current, 640, yet leaves the label at its starting
    // text.
    QTest::newRow("unknown unit keeps the label") << int(Running) << 7 << "Watts" << 640.0;
}

void tst_GraphTableAndPlotFrame::plottedQuantityFollowsTheUnit()
{
    QFETCH(int, kind);
    QFETCH(int, unit);
    QFETCH(QString, label);
    QFETCH(double, plotted);
    auto frame = makeFrame(kind);
    // Set before the point is added, since addResult() is what puts the sample on the curve.
    frame->setGraphAxisMeasurements(TestSequenceManager::UNIT_OF_LIMITS(unit));
    QCOMPARE(frame->axisUnitLabel()->text(), label);
    // The unit is stored as given, so even the unknown 7 is read back unchanged.
    QCOMPARE(frame->limitsUnit(), unit);
    frame->addResult(point(200, 80.f, 640.f), 0);
    QCOMPARE(samplesOf(frame->powerCurve()), QVector<QPointF> { QPointF(200, plotted) });
    // The title stays "Power" even when the curve shows milliamperes.
    QCOMPARE(frame->powerCurve()->title().text(), QString("Power"));
}

void tst_GraphTableAndPlotFrame::axisLabelsAreWholeNumbersWithoutAGroupSeparator_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("locale");
    // These locales differ in how they group digits: 1000 may be written with a point, a comma or
    // a space. One row for each locale and frame kind gives twelve rows.
    for (const char *locale : { "de_DE", "fr_FR", "it_IT", "pl_PL", "en_GB", "en_US" }) {
        QTest::addRow("running, %s", locale) << int(Running) << QString::fromLatin1(locale);
        QTest::addRow("result view, %s", locale) << int(ResultView) << QString::fromLatin1(locale);
    }
}

void tst_GraphTableAndPlotFrame::axisLabelsAreWholeNumbersWithoutAGroupSeparator()
{
    QFETCH(int, kind);
    QFETCH(QString, locale);
    // The labels are made when drawn, in the locale of that moment.
    struct LocaleGuard
    {
        // A default-constructed QLocale is a copy of the current default, taken here before the
        // test changes it. The destructor puts it back even when a failed QCOMPARE returns early;
        // otherwise later tests would run in the wrong locale.
        QLocale before;
        ~LocaleGuard() { QLocale::setDefault(before); }
    } guard;
    QLocale::setDefault(QLocale(locale));
    auto frame = makeFrame(kind);
    const QwtPlot *plot = frame->findChild<QwtPlot *>();
    QVERIFY(plot);
    for (int axis : { int(QwtPlot::xBottom), int(QwtPlot::yLeft) }) {
        const QwtScaleDraw *scale = plot->axisScaleDraw(axis);
        QVERIFY(scale);
        // Qwt's stock scale draw formats with the default locale and would group the digits, so
        // the frame needs its own label text. 20000 is there for five digits, 0 for the smallest
        // label.
        QCOMPARE(scale->label(1000).text(), QStringLiteral("1000"));
        QCOMPARE(scale->label(1200).text(), QStringLiteral("1200"));
        QCOMPARE(scale->label(20000).text(), QStringLiteral("20000"));
        QCOMPARE(scale->label(0).text(), QStringLiteral("0"));
    }
}

void tst_GraphTableAndPlotFrame::limitCurvesRunThroughTheirVectorsAndAppearWhenTheFrameRedraws_data()
{
    addKinds();
}

void tst_GraphTableAndPlotFrame::limitCurvesRunThroughTheirVectorsAndAppearWhenTheFrameRedraws()
{
    QFETCH(int, kind);
    auto frame = makeFrame(kind);
    // Brings the automatic scale up to date, so that the top read next is a true starting value.
    frame->plot()->replot();
    const double scaleTop = frame->plot()->axisScaleDiv(QwtPlot::yLeft).upperBound();
    // If the empty scale already reached 5000, the checks below would pass without the limits
    // having any effect.
    QVERIFY(scaleTop < 5000);

    // The vectors come in pairs of loads and values, upper limit first. Entry i of both makes one
    // point, so 500 and 4000 give (500, 4000); an empty pair leaves its curve without samples.
    frame->addLimitGraphs({ 100, 500, 1000 }, { 5000, 4000, 3500 }, {}, {});
    QCOMPARE(samplesOf(frame->upperLimitCurve()),
             (QVector<QPointF> { QPointF(100, 5000), QPointF(500, 4000), QPointF(1000, 3500) }));
    QCOMPARE(frame->lowerLimitCurve()->dataSize(), size_t(0));
    QCOMPARE(frame->powerCurve()->dataSize(), size_t(0));
    // The axes follow the curves when the plot redraws: the result view at
    // once, the running screen with its next point.
    const double afterLimits = frame->plot()->axisScaleDiv(QwtPlot::yLeft).upperBound();
    if (kind == ResultView)
        QVERIFY2(afterLimits >= 5000, qPrintable(QString::number(afterLimits)));
    else
        QCOMPARE(afterLimits, scaleTop);
    // The point lies at just 80 W, so a scale reaching 5000 can come from the limit curve alone.
    frame->addResult(point(200, 80.f), 0);
    QVERIFY(frame->plot()->axisScaleDiv(QwtPlot::yLeft).upperBound() >= 5000);
    QCOMPARE(frame->powerCurve()->dataSize(), size_t(1));

    // A second call replaces both limit curves: the upper one is emptied by its empty vectors, the
    // lower one gets two points, and the measured point stays.
    frame->addLimitGraphs({}, {}, { 100, 1000 }, { 20, 40 });
    QCOMPARE(frame->upperLimitCurve()->dataSize(), size_t(0));
    QCOMPARE(samplesOf(frame->lowerLimitCurve()), (QVector<QPointF> { QPointF(100, 20), QPointF(1000, 40) }));
    QCOMPARE(frame->powerCurve()->dataSize(), size_t(1));
}

void tst_GraphTableAndPlotFrame::toggleSwapsTableAndPlotKeepingEveryPoint_data()
{
    addKinds();
}

void tst_GraphTableAndPlotFrame::toggleSwapsTableAndPlotKeepingEveryPoint()
{
    QFETCH(int, kind);
    auto frame = makeFrame(kind);
    frame->addLimitGraphs({ 100, 1000 }, { 300, 300 }, { 100, 1000 }, { 10, 10 });
    frame->addResult(point(100, 50.f), 0);

    frame->toggleView();
    QCOMPARE(frame->viewMode(), int(GraphTableAndPlotFrame::TableView));
    QVERIFY(frame->table()->isVisible());
    QVERIFY(!frame->plot()->isVisible());
    // The unit and test load labels belong to the plot and leave the screen with it.
    QVERIFY(!frame->axisUnitLabel()->isVisible());
    QVERIFY(!frame->testLoadLabel()->isVisible());
    QVERIFY(!frame->testLoadValueLabel()->isVisible());
    // A point added while the table shows reaches the plot too.
    frame->addResult(point(200, 60.f), 1);

    frame->toggleView();
    QCOMPARE(frame->viewMode(), int(GraphTableAndPlotFrame::PlotView));
    QVERIFY(!frame->table()->isVisible());
    QVERIFY(frame->plot()->isVisible());
    QVERIFY(frame->testLoadLabel()->isVisible());
    QVERIFY(frame->testLoadValueLabel()->isVisible());
    QVERIFY(frame->axisUnitLabel()->isVisible());
    // Both points are there in the order they were added, the second one although the plot was
    // hidden at the time.
    QCOMPARE(samplesOf(frame->powerCurve()), (QVector<QPointF> { QPointF(100, 50), QPointF(200, 60) }));
    QCOMPARE(frame->upperLimitCurve()->dataSize(), size_t(2));
    QCOMPARE(frame->lowerLimitCurve()->dataSize(), size_t(2));
    QCOMPARE(frame->table()->rowCount(), 2);
}

void tst_GraphTableAndPlotFrame::tableScrollsByRowsAndStopsAtItsEnds_data()
{
    addKinds();
}

void tst_GraphTableAndPlotFrame::tableScrollsByRowsAndStopsAtItsEnds()
{
    QFETCH(int, kind);
    auto frame = makeFrame(kind);
    frame->toggleView();
    // The table is shown first, so it has to follow its last row as the thirty points arrive.
    for (int i = 0; i < 30; ++i)
        frame->addResult(point(100 + 10 * i, 50.f), i);
    QScrollBar *bar = frame->table()->verticalScrollBar();
    // More than four rows of travel keep the positions last, last - 1 and last - 2 apart from each
    // other and from the top.
    QTRY_VERIFY(bar->maximum() > 4);
    const int last = bar->maximum();
    QCOMPARE(bar->value(), last);
    // At its last row the table shows whole rows only: the top one starts
    // right under the header, the last one ends at the bottom edge.
    QTableWidget *table = frame->table();
    // Retried, since the height is settled in the event loop. No remainder means that no row is
    // cut off.
    QTRY_COMPARE(table->viewport()->height() % table->rowHeight(0), 0);
    QCOMPARE(table->rowViewportPosition(table->rowAt(0)), 0);
    QCOMPARE(table->rowViewportPosition(29) + table->rowHeight(29), table->viewport()->height());

    // Positive steps go down. Already at the end, the table stays where it is.
    frame->scrollTable(2);
    QCOMPARE(bar->value(), last);
    frame->scrollTable(-2);
    QCOMPARE(bar->value(), last - 2);
    // The bar counts rows, not pixels, so its value is the index of the top row. If ten of the
    // thirty rows fitted, last would be 20 and row 18 would now be on top.
    QCOMPARE(frame->table()->rowAt(0), last - 2);
    frame->scrollTable(1);
    QCOMPARE(bar->value(), last - 1);
    // A step far larger than the table stops at row 0 and does not wrap round, and a further step
    // up changes nothing.
    frame->scrollTable(-1000);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(frame->table()->rowAt(0), 0);
    frame->scrollTable(-2);
    QCOMPARE(bar->value(), 0);
}

void tst_GraphTableAndPlotFrame::clearingEmptiesTheCellsButKeepsRowsAndHeaders()
{
    ScreenGraphPowerTestRunningPrivate frame;
    frame.addResult(point(100, 50.f), 0);
    frame.addResult(point(200, 60.f), 1);
    frame.clearTable();
    // Both rows remain but their items are gone, so a cleared row reads the same as the empty row
    // of a new frame.
    QCOMPARE(frame.table()->rowCount(), 2);
    QCOMPARE(rowTexts(frame.table(), 1), emptyRow());
    // Column 6 is the last one. QTableWidget::clear() would have dropped the header items too, so
    // the clearing has to be limited to the contents.
    QCOMPARE(frame.table()->horizontalHeaderItem(6)->text(), QString("CF"));
    frame.setGraphTestLoad(230);
    QCOMPARE(frame.testLoadValueLabel()->text(), QString("230"));
}

void tst_GraphTableAndPlotFrame::resultViewShowsTheVerdictBelowBothViews_data()
{
    QTest::addColumn<int>("statusByte");
    QTest::addColumn<QString>("text"); // empty: hidden
    QTest::addColumn<QString>("image");
    QTest::newRow("pass") << 1 << "Pass"
                          << "image: url(:/tick.png);";
    QTest::newRow("fail") << 2 << "Fail"
                          << "image: url(:/cross.png);";
    // 0x0A is 8 + 2, the fail value with one more bit set, so the verdict cannot come from
    // comparing the whole byte with 2.
    QTest::newRow("fail with the negative bit") << 0x0A << "Fail"
                                                << "image: url(:/cross.png);";
    // Neither skipped nor information has a text or a picture, so both must also remove what an
    // earlier verdict left.
    QTest::newRow("skipped") << 3 << ""
                             << "";
    QTest::newRow("info") << 0 << ""
                          << "";
}

void tst_GraphTableAndPlotFrame::resultViewShowsTheVerdictBelowBothViews()
{
    QFETCH(int, statusByte);
    QFETCH(QString, text);
    QFETCH(QString, image);
    ScreenViewDataGraphPowerTestResultPrivate frame;
    frame.show();
    // Made without a verdict.
    QVERIFY(!frame.statusLabel()->isVisible());
    // The picture label stays visible even without a picture; an empty style sheet is what shows
    // that there is none.
    QVERIFY(frame.tickCrossLabel()->isVisible());
    QCOMPARE(frame.tickCrossLabel()->styleSheet(), QString());

    // A verdict after another one replaces it whole.
    frame.setStatus(Zk::VqrResultStatusByte(statusByte == 1 ? 2 : 1));
    frame.setStatus(Zk::VqrResultStatusByte(quint8(statusByte)));
    QCOMPARE(frame.tickCrossLabel()->styleSheet(), image);
    QVERIFY(frame.tickCrossLabel()->isVisible());
    QCOMPARE(frame.statusLabel()->isVisible(), !text.isEmpty());
    if (!text.isEmpty()) {
        QCOMPARE(frame.statusLabel()->text(), text);
        // Compares the start of the style sheet alone, so further rules may follow the colour.
        QVERIFY(frame.statusLabel()->styleSheet().startsWith(text == "Pass" ? "color: rgb(0, 170, 0);"
                                                                            : "color: rgb(255, 0, 0);"));
    }
    // Switching to the table must neither hide a verdict nor bring back the text label of a result
    // that has none.
    frame.toggleView();
    QCOMPARE(frame.statusLabel()->isVisible(), !text.isEmpty());
    QVERIFY(frame.tickCrossLabel()->isVisible());
}

// Supplies main() with the application object that the widgets need; the moc file is included
// below because the class is defined in this source file.
QTEST_MAIN(tst_GraphTableAndPlotFrame)
#include "tst_graphtableandplotframe.moc"
