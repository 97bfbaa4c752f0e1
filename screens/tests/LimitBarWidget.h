#pragma once

#include <QWidget>

#include <functional>

class LimitBarWidgetPrivate;

// The horizontal gauge of the REM test: a bar filled from the left in
// proportion to a value within a range, red markers at a lower and an upper
// limit, the range ends and a caption above the bar and the whole value below
// it. In adjust mode the encoder turns the value, one unit per detent and never
// faster than the maximum wheel speed. The limits are also the REM acceptance
// window, so setting them stores them in "REM/LowerLimit" and "REM/UpperLimit".
class LimitBarWidget : public QWidget
{
    Q_OBJECT
public:
    enum Mode {
        DisplayMode = 0, // wheel events change nothing
        AdjustMode = 1   // wheel events change the value
    };
    Q_ENUM(Mode)

    // Seconds since the previous wheel event; each call starts a new interval.
    using IntervalSource = std::function<float()>;

    explicit LimitBarWidget(QWidget *parent = nullptr);
    ~LimitBarWidget() override;

    QSize sizeHint() const override;

    void setMode(LimitBarWidget::Mode mode);
    LimitBarWidget::Mode mode() const;
    void setCaption(const QString &caption);
    void setRange(float lower, float upper);
    void setLimits(float lower, float upper);
    void setValue(float value);
    float value() const;
    float getUpperRange() const;
    void setSpacing(int spacing);
    void setPrecision(int precision);
    void setPixelSize(int pixelSize);
    void setBarHeight(int barHeight);
    void setMaximumWheelSpeed(float unitsPerSecond);

    // Replaces the stopwatch that times the wheel (tests); null restores it.
    void setIntervalSource(IntervalSource source);

signals:
    void lowerLimitChanged(qreal value);
    void upperLimitChanged(qreal value);
    void lowerRangeChanged(qreal value);
    void upperRangeChanged(qreal value);
    void valueChanged(qreal value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    LimitBarWidgetPrivate *d;
};
