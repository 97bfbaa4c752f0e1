#pragma once

#include <QtGlobal>

// A nanosecond stopwatch that returns the seconds between two readings as a
// float. It runs on the monotonic clock: setting the date (the time and date
// screen does so while the program runs) cannot make an interval negative or
// huge, which the wheel acceleration and the REM ramp rely on.
class PrecisionElapsedTimer
{
public:
    PrecisionElapsedTimer();

    // The start becomes now.
    void start();
    // The seconds since the last start; the start becomes now.
    float restart();
    // The whole seconds since the last start; the start stays.
    float elapsed() const;

    // The clock's reading in nanoseconds.
    static qint64 now();

private:
    qint64 m_start = 0;
    qint64 m_divisor = 1000000000;
};
