#pragma once

#include <QString>

#include <limits>

// The text of a reading in a value label of the power test screens: fixed-point
// with the row's decimals; a value beyond one of the row's display bounds is
// shown as that bound in the same format with the prefix "<" or ">". A value
// on a bound is shown as it is.
namespace ReadingText {

// A side without a bound.
constexpr double NoBound = std::numeric_limits<double>::infinity();

QString bounded(double value, double below, double above, int decimals);

// A signed reading whose bounds apply to its magnitude: the sign is kept, a
// magnitude below the lower bound shows as "<" and the bound (the sign means
// nothing so close to zero), and a magnitude above the upper bound as the
// bound with its sign, "<-" before a negative one and ">" before a positive one.
QString boundedMagnitude(double value, double below, double above, int decimals);

// The rows the running screens and the stored-result view show alike.
QString load(double ohms);           // one decimal, no bounds
QString rmsPower(float watts);       // 1 to 500, whole watts
QString rmsCurrent(float milliamps); // 10 to 8000, one decimal below 100
QString rmsVoltage(float volts);     // 2 to 750, whole volts
QString crestFactor(float factor);   // 1 to 20, two decimals

} // namespace ReadingText
