#include "PrecisionElapsedTimer.h"

#include <QElapsedTimer>
#include <QtTest>

#include <time.h>

namespace {
qint64 monotonicNs()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
} // namespace

class tst_PrecisionElapsedTimer : public QObject
{
    Q_OBJECT
private slots:
    void readsTheMonotonicClockNotTheWallClock();
    void restartMeasuresFromThePreviousReading();
    void elapsedGivesWholeSecondsAndKeepsTheStart();
};

void tst_PrecisionElapsedTimer::readsTheMonotonicClockNotTheWallClock()
{
    // Setting the date moves the wall clock; an interval on it could come out
    // negative or huge. The stopwatch's readings lie between two readings of
    // the monotonic clock taken around them.
    const qint64 before = monotonicNs();
    const qint64 reading = PrecisionElapsedTimer::now();
    const qint64 after = monotonicNs();
    QVERIFY2(before <= reading && reading <= after,
             qPrintable(QString("%1 not in [%2, %3]").arg(reading).arg(before).arg(after)));
}

void tst_PrecisionElapsedTimer::restartMeasuresFromThePreviousReading()
{
    QElapsedTimer sinceStart;
    PrecisionElapsedTimer timer;
    sinceStart.start();
    timer.start();
    QTRY_VERIFY(sinceStart.nsecsElapsed() >= 50000000);

    QElapsedTimer beforeFirst;
    beforeFirst.start();
    const float first = timer.restart();
    QElapsedTimer afterFirst;
    afterFirst.start();
    QVERIFY2(first >= 0.05f && first <= float(sinceStart.nsecsElapsed()) / 1e9f, qPrintable(QString::number(first)));

    // The next reading measures from the first one, not from start(): it lies
    // between the two clocks started around the first reading.
    QTRY_VERIFY(afterFirst.nsecsElapsed() >= 20000000);
    const float lower = float(afterFirst.nsecsElapsed()) / 1e9f;
    const float second = timer.restart();
    const float upper = float(beforeFirst.nsecsElapsed()) / 1e9f;
    QVERIFY2(lower <= second && second <= upper,
             qPrintable(QString("%1 not in [%2, %3]").arg(second).arg(lower).arg(upper)));
}

void tst_PrecisionElapsedTimer::elapsedGivesWholeSecondsAndKeepsTheStart()
{
    // Two reference clocks bracket the stopwatch's start, so a reading can be
    // checked against what must have passed however loaded the machine is:
    // at least the whole seconds of the inner clock before the reading, at
    // most those of the outer clock after it.
    QElapsedTimer outer;
    outer.start();
    PrecisionElapsedTimer timer;
    QElapsedTimer inner;
    inner.start();
    const auto reading = [&] {
        const qint64 lower = inner.elapsed() / 1000;
        const float value = timer.elapsed();
        const qint64 upper = outer.elapsed() / 1000;
        const bool valid = value == float(qint64(value)) && lower <= value && value <= upper;
        return std::make_pair(valid ? value : -1.0f,
                              QString("%1 not a whole number in [%2, %3]").arg(value).arg(lower).arg(upper));
    };

    const auto first = reading();
    QVERIFY2(first.first >= 0.0f, qPrintable(first.second));

    // A real second passes on the monotonic clock.
    QTRY_VERIFY_WITH_TIMEOUT(timer.elapsed() >= 1.0f, 30000);
    const auto later = reading();
    QVERIFY2(later.first >= 1.0f, qPrintable(later.second));

    // elapsed() left the start alone: restart() measures from the start.
    const float sinceStart = float(inner.nsecsElapsed()) / 1e9f;
    QVERIFY(timer.restart() >= sinceStart);
}

QTEST_GUILESS_MAIN(tst_PrecisionElapsedTimer)
#include "tst_precisionelapsedtimer.moc"
