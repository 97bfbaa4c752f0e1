/*
 * Exercises a gauge widget without ever showing it: values and limits are set, signals are counted
 * by spies, the settings store is read back, and the widget is painted into an image whose pixels
 * are compared with computed columns. The helpers at the top send a wheel event, paint the widget
 * over grey and measure where a colour or dark text lies. The pixel tests share one geometry, 201
 * by 36 pixels, with markers in rows 10 to 25 and the bar in rows 12 to 23, so their row numbers
 * must change together. The settings store is emptied before each run.
 */
#include "LimitBarWidget.h"
#include "Settings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

namespace {
// Must equal the widget's colours exactly, since span() compares whole pixels. Both are also dark
// for the text threshold of 90: qGray gives 59 for the fill and 87 for the marker red, so text can
// only be measured in rows without bar or markers.
const QRgb fillColour = qRgb(150, 0, 50);
const QRgb markerColour = qRgb(255, 0, 0);

// A parent that counts the wheel events its child hands up.
class WheelCounter : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        // Accepting ends the event's way up the parents here.
        event->accept();
    }
};

// A delta of 120 is one notch of a common wheel. Qt offers a wheel event that a widget ignores to
// its parent, so true only means that somebody took it; the caller has to look at
// WheelCounter::wheels to know that it was not the parent.
bool sendWheel(QWidget *target, int delta)
{
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    return QApplication::sendEvent(target, &event) && event.isAccepted();
}

// The widget as it paints itself over a grey ground, so that white, the fill
// and the markers all differ from what lies under the widget.
QImage render(LimitBarWidget &bar)
{
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    // DrawChildren without DrawWindowBackground keeps the widget's own background out of the
    // picture, so the grey shows wherever the widget paints nothing.
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The x range [first, last] of the pixels of a colour in a row; (-1, -1) when none.
QPair<int, int> span(const QImage &image, int y, QRgb colour)
{
    // Only the outermost matches count; gaps between them go unnoticed. That lets a fill from 1 to
    // 100 be measured although a red marker interrupts it at 40.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == colour) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return { first, last };
}

// The columns of a band of rows that hold dark (text) pixels.
QPair<int, int> inkColumns(const QImage &image, int top, int bottom, int left = 0, int right = -1)
{
    // A negative right edge, the default, stands for the last column of the image.
    if (right < 0)
        right = image.width() - 1;
    int first = -1;
    int last = -1;
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 90) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel is enough for a column, so the rest of its rows are skipped.
                break;
            }
        }
    }
    return { first, last };
}
} // namespace

// The REM gauge on its own: value clamping and its signals, the limits kept
// in the settings store, the picture, and the wheel's speed limit against an
// injected clock.
class tst_LimitBarWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the tests as private slots and pairs a test with its rows by the suffix _data.
    // initTestCase() runs once at the start, init() before each test and again before each data
    // row.
    void initTestCase();
    void init();
    void valueIsClampedToTheRangeAndSignalledOnlyWhenItChanges_data();
    void valueIsClampedToTheRangeAndSignalledOnlyWhenItChanges();
    void rangeChangeLeavesTheValueWhereItWas();
    void limitsAreStoredAsFloatsOnlyWhenTheyChange();
    void paintsFillAndMarkersInProportion_data();
    void paintsFillAndMarkersInProportion();
    void emptyRangeDrawsNoFillAndMarkersAtTheStart();
    void labelsShowTheRangeEndsAndTheTruncatedValue();
    void valueLabelStaysInsideAtTheRightEnd();
    void preferredHeightFollowsTextAndBar();
    void wheelNeverMovesFasterThanTheMaximumSpeed_data();
    void wheelNeverMovesFasterThanTheMaximumSpeed();

private:
    // Removes the directory when the test object is destroyed, so it has to be a member to outlast
    // all tests.
    QTemporaryDir m_settingsDir;
};

// A failure here makes Qt Test skip the test functions, so none runs without its settings
// directory.
void tst_LimitBarWidget::initTestCase()
{
    QVERIFY2(m_settingsDir.isValid(), "cannot create the settings directory");
    Settings::install(m_settingsDir.path());
}

void tst_LimitBarWidget::init()
{
    // Limits written by one test or row must not be found by the next, which checks which keys
    // exist.
    QSettings().clear();
}

void tst_LimitBarWidget::valueIsClampedToTheRangeAndSignalledOnlyWhenItChanges_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("requested");
    QTest::addColumn<float>("stored");
    QTest::addColumn<bool>("signalled");
    QTest::newRow("inside") << 100.0f << 250.5f << 250.5f << true;
    QTest::newRow("below the range") << 100.0f << -3.0f << 0.0f << true;
    QTest::newRow("above the range") << 100.0f << 900.0f << 500.0f << true;
    QTest::newRow("the stored value again") << 100.0f << 100.0f << 100.0f << false;
    // 501 is first clamped to 500 and only then compared with the stored 500, so no signal is due.
    // A comparison before clamping would signal here.
    QTest::newRow("above the range while at its end") << 500.0f << 501.0f << 500.0f << false;
}

void tst_LimitBarWidget::valueIsClampedToTheRangeAndSignalledOnlyWhenItChanges()
{
    QFETCH(float, start);
    QFETCH(float, requested);
    QFETCH(float, stored);
    QFETCH(bool, signalled);
    LimitBarWidget bar;
    bar.setRange(0.0f, 500.0f);
    bar.setValue(start);
    // Attached after the start value is set, so that only the second setValue() is counted.
    QSignalSpy changed(&bar, SIGNAL(valueChanged(qreal)));
    bar.setValue(requested);
    QCOMPARE(bar.value(), stored);
    QCOMPARE(changed.count(), signalled ? 1 : 0);
    if (signalled)
        QCOMPARE(changed.at(0).at(0).toReal(), qreal(stored));
}

void tst_LimitBarWidget::rangeChangeLeavesTheValueWhereItWas()
{
    LimitBarWidget bar;
    bar.setRange(0.0f, 500.0f);
    bar.setValue(400.0f);
    QSignalSpy lower(&bar, SIGNAL(lowerRangeChanged(qreal)));
    QSignalSpy upper(&bar, SIGNAL(upperRangeChanged(qreal)));
    QSignalSpy value(&bar, SIGNAL(valueChanged(qreal)));
    bar.setRange(0.0f, 20.0f);
    // Only the end that moved is signalled: the lower one stays 0, the upper one goes from 500 to
    // 20. The value 400 now lies outside the range and stays there without a signal.
    QCOMPARE(lower.count(), 0);
    QCOMPARE(upper.count(), 1);
    QCOMPARE(upper.at(0).at(0).toReal(), 20.0);
    QCOMPARE(bar.getUpperRange(), 20.0f);
    QCOMPARE(bar.value(), 400.0f);
    QCOMPARE(value.count(), 0);
    // The next setValue clamps to the new range.
    bar.setValue(bar.value());
    QCOMPARE(bar.value(), 20.0f);
}

void tst_LimitBarWidget::limitsAreStoredAsFloatsOnlyWhenTheyChange()
{
    LimitBarWidget bar;
    QSignalSpy lower(&bar, SIGNAL(lowerLimitChanged(qreal)));
    QSignalSpy upper(&bar, SIGNAL(upperLimitChanged(qreal)));
    bar.setLimits(100.0f, 400.0f);
    QCOMPARE(lower.count(), 1);
    QCOMPARE(upper.count(), 1);
    {
        // QSettings objects of one process see each other's changes at once, so the widget's
        // writes can be read without a sync.
        QSettings settings;
        // Compared as int because Float exists in QMetaType but has no name in QVariant::Type.
        QCOMPARE(int(settings.value(QStringLiteral("REM/LowerLimit")).type()), int(QMetaType::Float));
        QCOMPARE(settings.value(QStringLiteral("REM/LowerLimit")).toDouble(), 100.0);
        QCOMPARE(settings.value(QStringLiteral("REM/UpperLimit")).toDouble(), 400.0);
        // With the store empty, the keys found after the next setLimits() are exactly those it
        // wrote.
        settings.clear();
    }

    // Only the limit that changed is written; equal values write nothing.
    bar.setLimits(100.0f, 350.0f);
    // The spies count on over all three calls: the lower limit stays at its one signal, the upper
    // one gets its second from 400 to 350.
    QCOMPARE(lower.count(), 1);
    QCOMPARE(upper.count(), 2);
    QVERIFY(!QSettings().contains(QStringLiteral("REM/LowerLimit")));
    QCOMPARE(QSettings().value(QStringLiteral("REM/UpperLimit")).toDouble(), 350.0);
    QSettings().clear();
    bar.setLimits(100.0f, 350.0f);
    QCOMPARE(lower.count(), 1);
    QCOMPARE(upper.count(), 2);
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_LimitBarWidget::paintsFillAndMarkersInProportion_data()
{
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lowerLimit");
    QTest::addColumn<float>("upperLimit");
    QTest::addColumn<float>("value");
    // On a 201-pixel widget the bar is 200 pixels wide: a pixel per 0.5 %.
    QTest::addColumn<int>("fillEnd");
    QTest::addColumn<int>("lowerMarker");
    QTest::addColumn<int>("upperMarker");
    QTest::newRow("as made") << 0.0f << 1.0f << 0.3f << 0.7f << 0.0f << 0 << 60 << 140;
    // Column = (x - lower) / (upper - lower) * 200: 250 of 500 gives 100, the limits 100 and 400
    // give 40 and 160.
    QTest::newRow("REM range") << 0.0f << 500.0f << 100.0f << 400.0f << 250.0f << 100 << 40 << 160;
    // (199.9 - 100) / 200 * 200 = 99.9, which is cut to 99, not rounded to 100.
    QTest::newRow("offset range, truncated") << 100.0f << 300.0f << 150.0f << 250.0f << 199.9f << 99 << 50 << 150;
    QTest::newRow("full") << 0.0f << 20.0f << 5.0f << 15.0f << 20.0f << 200 << 50 << 150;
}

void tst_LimitBarWidget::paintsFillAndMarkersInProportion()
{
    QFETCH(float, lower);
    QFETCH(float, upper);
    QFETCH(float, lowerLimit);
    QFETCH(float, upperLimit);
    QFETCH(float, value);
    QFETCH(int, fillEnd);
    QFETCH(int, lowerMarker);
    QFETCH(int, upperMarker);
    LimitBarWidget bar;
    bar.resize(201, 36);
    // The range has to come before the value, which is clamped to the range in force when it is
    // set.
    bar.setRange(lower, upper);
    bar.setLimits(lowerLimit, upperLimit);
    bar.setValue(value);
    const QImage image = render(bar);

    // Bar from y 12 (pixel size 10 + spacing 2), 12 high; the fill row y 16
    // lies clear of the outline.
    const int fillRow = 16;
    // Fill starts at column 1, so a fill end of 100 means 100 filled columns. No row puts a marker
    // on the first or last filled column, where it would hide the edge being measured.
    const QPair<int, int> fill = span(image, fillRow, fillColour);
    if (fillEnd == 0) {
        QCOMPARE(fill.first, -1);
    } else {
        QCOMPARE(fill.first, 1);
        QCOMPARE(fill.second, fillEnd);
    }
    // The markers stand out by the spacing above the bar, where nothing else is red.
    const QPair<int, int> aboveBar = span(image, 11, markerColour);
    QCOMPARE(aboveBar.first, lowerMarker);
    QCOMPARE(aboveBar.second, upperMarker);
    // Rows 10 and 25 are the ends of a marker: two rows above the bar and two below it.
    QCOMPARE(image.pixel(lowerMarker, 10), markerColour);
    QCOMPARE(image.pixel(upperMarker, 25), markerColour);
    QCOMPARE(image.pixel(lowerMarker, fillRow), markerColour);
    // Beyond the fill the bar is white.
    if (fillEnd < 199 && fillEnd + 1 != lowerMarker && fillEnd + 1 != upperMarker)
        QCOMPARE(image.pixel(fillEnd + 1, fillRow), qRgb(255, 255, 255));
}

void tst_LimitBarWidget::emptyRangeDrawsNoFillAndMarkersAtTheStart()
{
    LimitBarWidget bar;
    bar.resize(201, 36);
    // Both ends equal leave a width of 0 to divide by. The value 70 is clamped to 50, and the
    // limits 40 and 60, on either side of it, both land in column 0.
    bar.setRange(50.0f, 50.0f);
    bar.setLimits(40.0f, 60.0f);
    bar.setValue(70.0f);
    QCOMPARE(bar.value(), 50.0f);
    const QImage image = render(bar);
    QCOMPARE(span(image, 16, fillColour).first, -1);
    QCOMPARE(span(image, 11, markerColour), qMakePair(0, 0));
}

void tst_LimitBarWidget::labelsShowTheRangeEndsAndTheTruncatedValue()
{
    // The texts as the widget must draw them, into a reference of the same size.
    auto reference = [](const QString &left, const QString &right, const QString &valueText, int valueX) {
        // Holds text only, no bar and no markers, so it can be compared with the widget just above
        // row 10 and below row 25. Font, pixel size and alignment have to match what the widget
        // uses.
        QImage image(201, 36, QImage::Format_RGB32);
        image.fill(qRgb(128, 128, 128));
        QPainter painter(&image);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(10);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 201, 10), Qt::AlignLeft | Qt::AlignVCenter, left);
        painter.drawText(QRect(0, 0, 201, 10), Qt::AlignRight | Qt::AlignVCenter, right);
        painter.drawText(QRect(valueX, 25, 201 - valueX, 10), Qt::AlignLeft | Qt::AlignTop, valueText);
        return image;
    };
    // Compares dark against not dark instead of exact colours, with the same threshold as
    // inkColumns().
    auto sameInk = [](const QImage &a, const QImage &b, const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((qGray(a.pixel(x, y)) < 90) != (qGray(b.pixel(x, y)) < 90))
                    return false;
        return true;
    };

    LimitBarWidget bar;
    bar.resize(201, 36);
    QImage image = render(bar);
    // Untouched, the widget labels its range ends with two decimals but its value with none.
    QImage expected = reference(QStringLiteral("0.00"), QStringLiteral("1.00"), QStringLiteral("0"), 0);
    // QRect::bottom() is top + height - 1, so this covers rows 0 to 9 and stops before the
    // markers.
    QVERIFY(sameInk(image, expected, QRect(0, 0, 201, 10)));
    QVERIFY(sameInk(image, expected, QRect(0, 26, 201, 10)));

    bar.setRange(-1.0f, 1.0f);
    bar.setValue(-0.5f);
    bar.setPrecision(0);
    image = render(bar);
    // -0.5 is labelled 0 (truncated toward zero, not down), at the end of the
    // fill, a quarter of the 200-pixel bar.
    expected = reference(QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("0"), 50);
    QVERIFY(sameInk(image, expected, QRect(0, 0, 201, 10)));
    QVERIFY(sameInk(image, expected, QRect(0, 26, 201, 10)));
}

void tst_LimitBarWidget::valueLabelStaysInsideAtTheRightEnd()
{
    LimitBarWidget bar;
    bar.resize(201, 36);
    bar.setPrecision(0);
    bar.setRange(0.0f, 500.0f);
    bar.setValue(250.0f);
    QImage image = render(bar);
    // Below the bar (from y 25) the number starts at the end of the fill.
    QPair<int, int> ink = inkColumns(image, 26, 35);
    // The fill ends at 250 / 500 * 200 = 100; two more columns allow for the blank edge of the
    // first digit.
    QVERIFY2(ink.first >= 100 && ink.first <= 102, qPrintable(QString::number(ink.first)));

    bar.setValue(500.0f);
    image = render(bar);
    ink = inkColumns(image, 26, 35);
    // The fill now ends at column 200, the last one of the widget. The label has to move left to
    // fit, yet stay near the right edge.
    QVERIFY2(ink.first > 150, qPrintable(QString::number(ink.first)));
    QVERIFY2(ink.second <= 200 && ink.second >= 195, qPrintable(QString::number(ink.second)));
}

void tst_LimitBarWidget::preferredHeightFollowsTextAndBar()
{
    LimitBarWidget bar;
    // Two text lines, two spacings and the bar: 10 + 2 + 12 + 2 + 10 = 36. With the sizes set
    // below it is 12 + 3 + 20 + 3 + 12 = 50.
    QCOMPARE(bar.sizeHint().height(), 36);
    const int bare = bar.sizeHint().width();
    QVERIFY(bare > 0);
    bar.setCaption(QStringLiteral("ALARM LIMIT OHMS"));
    QVERIFY(bar.sizeHint().width() > bare + 40);
    bar.setPixelSize(12);
    bar.setSpacing(3);
    bar.setBarHeight(20);
    QCOMPARE(bar.sizeHint().height(), 50);
}

void tst_LimitBarWidget::wheelNeverMovesFasterThanTheMaximumSpeed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("interval");
    QTest::addColumn<int>("delta");
    QTest::addColumn<float>("moved");
    // A notch is worth 1, capped at speed times interval. At the speed of 10 used by the test, 0.2
    // allows 2, so the full 1 is moved; 0.05 allows 0.5; an interval of 0 allows nothing.
    QTest::newRow("slow notch up") << int(LimitBarWidget::AdjustMode) << 0.2f << 120 << 1.0f;
    QTest::newRow("slow notch down") << int(LimitBarWidget::AdjustMode) << 0.2f << -120 << -1.0f;
    QTest::newRow("notch at exactly the speed") << int(LimitBarWidget::AdjustMode) << 0.1f << 120 << 1.0f;
    QTest::newRow("fast notch") << int(LimitBarWidget::AdjustMode) << 0.05f << 120 << 0.5f;
    QTest::newRow("fast notch down") << int(LimitBarWidget::AdjustMode) << 0.05f << -120 << -0.5f;
    QTest::newRow("two events at one instant") << int(LimitBarWidget::AdjustMode) << 0.0f << 120 << 0.0f;
    QTest::newRow("display mode") << int(LimitBarWidget::DisplayMode) << 0.2f << 120 << 0.0f;
}

void tst_LimitBarWidget::wheelNeverMovesFasterThanTheMaximumSpeed()
{
    QFETCH(int, mode);
    QFETCH(float, interval);
    QFETCH(int, delta);
    QFETCH(float, moved);
    WheelCounter parent;
    // Owned by the parent on the stack, which deletes it at the end of the test.
    auto *bar = new LimitBarWidget(&parent);
    bar->setRange(0.0f, 500.0f);
    bar->setValue(100.0f);
    bar->setMaximumWheelSpeed(10.0f);
    bar->setMode(LimitBarWidget::Mode(mode));
    // Replaces the clock by a fixed interval, so the result does not depend on how fast the test
    // runs.
    bar->setIntervalSource([interval] { return interval; });
    // The event has to be accepted even in the rows where the value does not move.
    QVERIFY(sendWheel(bar, delta));
    QCOMPARE(bar->value(), 100.0f + moved);
    // The bar takes the wheel in both modes: the focus never moves on.
    QCOMPARE(parent.wheels, 0);
}

// Creates the application object that widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_LimitBarWidget)
#include "tst_limitbarwidget.moc"
