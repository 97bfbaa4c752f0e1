#include "LimitBarWidgetPrivate.h"

#include <cmath>

LimitBarWidgetPrivate::LimitBarWidgetPrivate()
{
    wheelStopwatch.start();
}

int LimitBarWidgetPrivate::position(float v, int barWidth) const
{
    const float range = upperRange - lowerRange;
    if (!(range != 0.0f) || !std::isfinite(range))
        return 0;
    const float x = (v - lowerRange) / range * float(barWidth);
    if (!std::isfinite(x))
        return 0;
    // Limits may lie outside the range; they are drawn off the bar, but the
    // number must stay one an int can hold.
    return int(qBound(-float(barWidth) * 4.0f, x, float(barWidth) * 4.0f));
}

float LimitBarWidgetPrivate::wheelInterval()
{
    return intervalSource ? intervalSource() : wheelStopwatch.restart();
}
