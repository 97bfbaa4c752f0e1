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

    // Shortest interval taken between two events: two events in the same
    // clock tick would otherwise make the speed, and the steps, infinite.
    static const float ms_minimumInterval;
    // Most steps one event may give, so that any later factor stays in range.
    static const int ms_maximumSteps;

private:
    float m_threshold;
    float m_exponent;
    PrecisionElapsedTimer m_stopwatch;
    IntervalSource m_intervalSource;
};
