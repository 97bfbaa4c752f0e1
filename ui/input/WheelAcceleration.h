#pragma once

#include "PrecisionElapsedTimer.h"

#include <functional>

// Turns the detents of one wheel event into value steps: turning faster than
// the threshold (detents per second) gives more steps per event, growing with
// the exponent. The interval between events comes from a stopwatch; tests
// replace it with an interval source of their own.
class WheelAcceleration
{
public:
    // Seconds since the previous wheel event; each call starts a new interval.
    using IntervalSource = std::function<float()>;

    WheelAcceleration(float threshold, float exponent);

    void setParameters(float threshold, float exponent);
    // A null source restores the stopwatch.
    void setIntervalSource(IntervalSource source);

    // The steps for one wheel event of the given detents, measured from the
    // previous event.
    int steps(int detents);

    // The interval taken when the clock gives none (two events read in the
    // same tick) or a negative one: the speed, and the steps, would otherwise
    // be infinite. Any measured interval, however short, is used as it is.
    static const float ms_fallbackInterval;
    // Most steps one event may give, so that any later factor stays in range.
    static const int ms_maximumSteps;

private:
    float m_threshold;
    float m_exponent;
    PrecisionElapsedTimer m_stopwatch;
    IntervalSource m_intervalSource;
};
