#include "WheelAcceleration.h"

#include <cmath>
#include <limits>

const float WheelAcceleration::ms_fallbackInterval = 0.001f;
const int WheelAcceleration::ms_maximumSteps = std::numeric_limits<int>::max() / 100;

WheelAcceleration::WheelAcceleration(float threshold, float exponent)
    : m_threshold(threshold)
    , m_exponent(exponent)
{
}

void WheelAcceleration::setParameters(float threshold, float exponent)
{
    m_threshold = threshold;
    m_exponent = exponent;
}

void WheelAcceleration::setIntervalSource(IntervalSource source)
{
    m_intervalSource = std::move(source);
}

int WheelAcceleration::steps(int detents)
{
    float interval = m_intervalSource ? m_intervalSource() : m_stopwatch.restart();
    // Also catches a NaN from a broken source.
    if (!(interval > 0.0f))
        interval = ms_fallbackInterval;

    const float speed = std::fabs(float(detents) / interval);
    if (!(speed > m_threshold))
        return detents;

    const float accelerated = std::pow(speed / m_threshold, m_exponent);
    // Parameters that give no number (a negative threshold) leave the turn
    // unaccelerated rather than making up a step count.
    if (std::isnan(accelerated))
        return detents;
    const int count = accelerated < float(ms_maximumSteps) ? int(accelerated) : ms_maximumSteps;
    return detents > 0 ? count : -count;
}
