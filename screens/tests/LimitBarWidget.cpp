#include "LimitBarWidget.h"

#include "LimitBarWidgetPrivate.h"
#include "Settings.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {
QFont barFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

LimitBarWidget::LimitBarWidget(QWidget *parent)
    : QWidget(parent)
    , d(new LimitBarWidgetPrivate)
{
}

LimitBarWidget::~LimitBarWidget()
{
    delete d;
}

void LimitBarWidget::setMode(LimitBarWidget::Mode mode)
{
    d->mode = mode;
}

LimitBarWidget::Mode LimitBarWidget::mode() const
{
    return d->mode;
}

void LimitBarWidget::setCaption(const QString &caption)
{
    d->caption = caption;
    updateGeometry();
}

void LimitBarWidget::setRange(float lower, float upper)
{
    // Exact comparisons: a signal fires for any change of the stored float.
    if (lower != d->lowerRange) {
        d->lowerRange = lower;
        emit lowerRangeChanged(lower);
    }
    if (upper != d->upperRange) {
        d->upperRange = upper;
        emit upperRangeChanged(upper);
    }
    update();
}

void LimitBarWidget::setLimits(float lower, float upper)
{
    const bool lowerChanged = lower != d->lowerLimit;
    const bool upperChanged = upper != d->upperLimit;
    if (!lowerChanged && !upperChanged)
        return;
    // Opened only for a change: each settings object reads the file and
    // writes it back, which would stall the screen for nothing.
    Settings settings;
    if (lowerChanged) {
        d->lowerLimit = lower;
        settings.setValue(QStringLiteral("REM/LowerLimit"), lower);
    }
    if (upperChanged) {
        d->upperLimit = upper;
        settings.setValue(QStringLiteral("REM/UpperLimit"), upper);
    }
    if (lowerChanged)
        emit lowerLimitChanged(lower);
    if (upperChanged)
        emit upperLimitChanged(upper);
    update();
}

void LimitBarWidget::setValue(float value)
{
    if (value < d->lowerRange)
        value = d->lowerRange;
    if (value > d->upperRange)
        value = d->upperRange;
    if (value == d->value)
        return;
    d->value = value;
    emit valueChanged(value);
    update();
}

float LimitBarWidget::value() const
{
    return d->value;
}

float LimitBarWidget::getUpperRange() const
{
    return d->upperRange;
}

void LimitBarWidget::setSpacing(int spacing)
{
    d->spacing = spacing;
    updateGeometry();
}

void LimitBarWidget::setPrecision(int precision)
{
    d->precision = precision;
    update();
}

void LimitBarWidget::setPixelSize(int pixelSize)
{
    d->pixelSize = pixelSize;
    updateGeometry();
}

void LimitBarWidget::setBarHeight(int barHeight)
{
    d->barHeight = barHeight;
    updateGeometry();
}

void LimitBarWidget::setMaximumWheelSpeed(float unitsPerSecond)
{
    d->maximumWheelSpeed = unitsPerSecond;
}

void LimitBarWidget::setIntervalSource(IntervalSource source)
{
    d->intervalSource = std::move(source);
    d->wheelStopwatch.start();
}

QSize LimitBarWidget::sizeHint() const
{
    const QFontMetrics metrics(barFont(d->pixelSize));
    const int width = metrics.tightBoundingRect(QString::number(d->lowerLimit, 'f', d->precision)).width()
        + metrics.tightBoundingRect(QString::number(d->upperLimit, 'f', d->precision)).width()
        + metrics.tightBoundingRect(d->caption).width();
    return QSize(width, 2 * (d->pixelSize + d->spacing) + d->barHeight);
}

void LimitBarWidget::wheelEvent(QWheelEvent *event)
{
    float t = d->wheelInterval();
    if (!(t > 0.0f))
        t = 0.0f; // no time passed: no movement at all
    const bool up = event->angleDelta().y() > 0;
    float step = up ? 1.0f : -1.0f;
    // Faster than the maximum speed (or two events at the same instant): move
    // only as far as that speed allows in the time since the last notch.
    if (!(std::fabs(step / t) <= d->maximumWheelSpeed)) {
        step = d->maximumWheelSpeed * t;
        if (!up)
            step = -step;
    }
    if (d->mode == AdjustMode)
        setValue(d->value + step);
    // The wheel belongs to the bar in both modes: it never moves the focus.
    event->accept();
}

void LimitBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont font = barFont(d->pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);

    const int w = width();
    const QRect bar(0, d->pixelSize + d->spacing, w - 1, d->barHeight);
    const int barBottom = bar.top() + d->barHeight - 1;

    painter.fillRect(bar, Qt::white);
    painter.drawRect(bar);

    // A value outside the range (kept when the range changed under it) fills
    // the bar or nothing, never beyond its ends.
    const int fill = qBound(0, d->position(d->value, bar.width()), bar.width());
    if (fill > 0)
        painter.fillRect(QRect(1, bar.top() + 1, fill, d->barHeight - 1), QColor(150, 0, 50));

    painter.setPen(QColor(255, 0, 0));
    for (float limit : { d->lowerLimit, d->upperLimit }) {
        const int x = d->position(limit, bar.width());
        painter.drawLine(x, bar.top() - d->spacing, x, barBottom + d->spacing);
    }

    painter.setPen(Qt::black);
    const QRect top(0, 0, w, d->pixelSize);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, QString::number(d->lowerRange, 'f', d->precision));
    painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, QString::number(d->upperRange, 'f', d->precision));
    painter.drawText(top, Qt::AlignCenter, d->caption);

    // Truncated toward zero: -0.7 reads 0.
    const QString valueText = QString::number(std::isfinite(d->value) ? qint64(d->value) : 0);
    const int textWidth = QFontMetrics(font).tightBoundingRect(valueText).width();
    QRect label(fill, barBottom + d->spacing, w - fill, d->pixelSize);
    if (label.width() < textWidth)
        label.setLeft(w - 1 - textWidth);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, valueText);
}
