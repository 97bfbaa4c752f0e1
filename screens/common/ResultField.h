#pragma once

#include <QtGlobal>

// Readings and settings as they go into the unsigned 16-bit fields of the
// result elements. A field cannot hold a negative or an over-large value, so
// those are held at its ends instead of wrapping (converting a negative
// floating-point value to an unsigned type is undefined).
namespace ResultField {

// A value already rounded up by one half, truncated; not-a-number gives 0.
inline quint16 fromRounded(double roundedUp)
{
    if (!(roundedUp > 0.0))
        return 0;
    if (roundedUp >= 65535.0)
        return 65535;
    return quint16(roundedUp);
}

// A reading: the value plus one half, truncated.
inline quint16 fromReading(float value)
{
    return fromRounded(double(value + 0.5f));
}

inline quint16 fromInt(int value)
{
    return quint16(qBound(0, value, 65535));
}

} // namespace ResultField
