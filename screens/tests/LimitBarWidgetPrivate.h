#pragma once

#include "LimitBarWidget.h"
#include "PrecisionElapsedTimer.h"

#include <QString>

// The state of a limit bar.
class LimitBarWidgetPrivate
{
public:
    LimitBarWidgetPrivate();

    // The x of a value on a bar of the given width; the start of the bar when
    // the range is empty, where the proportion has no meaning.
    int position(float v, int barWidth) const;
    // Seconds since the previous wheel event.
    float wheelInterval();

    LimitBarWidget::Mode mode = LimitBarWidget::DisplayMode;
    QString caption;
    float lowerRange = 0.0f;
    float upperRange = 1.0f;
    float lowerLimit = 0.3f;
    float upperLimit = 0.7f;
    float value = 0.0f;
    int spacing = 2;
    int precision = 2;
    int pixelSize = 10;
    int barHeight = 12;
    float maximumWheelSpeed = 10.0f;
    PrecisionElapsedTimer wheelStopwatch;
    LimitBarWidget::IntervalSource intervalSource;
};
