/*
 * Measures intervals as differences of 64-bit monotonic nanosecond readings, converted to float
 * seconds only at the end.
 */
#include "PrecisionElapsedTimer.h"

#include <time.h>

PrecisionElapsedTimer::PrecisionElapsedTimer()
{
    start();
}

void PrecisionElapsedTimer::start()
{
    m_start = now();
}

float PrecisionElapsedTimer::restart()
{
    // A single reading ends this interval and starts the next, so no time falls between them.
    const qint64 current = now();
    const qint64 interval = current - m_start;
    m_start = current;
    return float(interval) / float(m_divisor);
}

float PrecisionElapsedTimer::elapsed() const
{
    // Integer division drops the fraction before the cast: 1900000000 ns gives 1, where restart()
    // gives 1.9.
    return float((now() - m_start) / m_divisor);
}

qint64 PrecisionElapsedTimer::now()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + qint64(ts.tv_nsec);
}
