/*
 * Turns readings into label text by comparing the unrounded value with its display bounds and then
 * formatting either the value or the bound. The row functions only supply bounds and decimals to
 * bounded().
 */
#include "ReadingText.h"

#include <cmath>

namespace ReadingText {

QString bounded(double value, double below, double above, int decimals)
{
    if (value < below)
        return QLatin1Char('<') + QString::number(below, 'f', decimals);
    if (value > above)
        return QLatin1Char('>') + QString::number(above, 'f', decimals);
    return QString::number(value, 'f', decimals);
}

QString boundedMagnitude(double value, double below, double above, int decimals)
{
    const double magnitude = std::fabs(value);
    // Zero, positive values and small magnitudes need no sign handling. With bounds 2 and 750, -1
    // gives "<2" and -800 goes on to "<-750".
    if (magnitude < below || !(value < 0))
        return bounded(magnitude, below, above, decimals);
    if (magnitude > above)
        return QStringLiteral("<-") + QString::number(above, 'f', decimals);
    return QString::number(value, 'f', decimals);
}

QString load(double ohms)
{
    return bounded(ohms, -NoBound, NoBound, 1);
}

QString rmsPower(float watts)
{
    return bounded(watts, 1, 500, 0);
}

QString rmsCurrent(float milliamps)
{
    // One decimal below 100 mA, judged on the value before it is rounded:
    // 99.96 shows as 100.0.
    const double shown = qBound(10.0, double(milliamps), 8000.0);
    // Clamping first gives a bound its own decimals: 5 shows as "<10.0", 9000 as ">8000".
    return bounded(milliamps, 10, 8000, shown < 100 ? 1 : 0);
}

QString rmsVoltage(float volts)
{
    return bounded(volts, 2, 750, 0);
}

QString crestFactor(float factor)
{
    return bounded(factor, 1, 20, 2);
}

} // namespace ReadingText
