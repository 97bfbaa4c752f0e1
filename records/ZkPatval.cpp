#include "ZkPatval.h"

#include "RecordsLog.h"

#include <cmath>

namespace Zk {

namespace {
constexpr quint16 MagnitudeMask = 0x3FFF;
}

Patval::Patval(float value)
{
    setValue(value);
}

void Patval::setValue(float value)
{
    // Every step is single precision, as the stored words of other instruments
    // were made that way; the build keeps the compiler from fusing the
    // multiply and the add, which would change the rounding at half steps.
    float v = value;
    if (std::isnan(v)) {
        // Converting NaN to an integer is undefined: store the same 0 as a
        // negative value gets.
        qCDebug(lcRecords) << "Warning - Patval NaN. Setting to 0";
        v = 0.0f;
    } else if (v < 0.0f) {
        qCDebug(lcRecords) << "Warning - Patval <0. Setting to 0";
        v = 0.0f;
    } else if (v > MaximumValue) {
        qCDebug(lcRecords) << "Warning - Patval >15500.0 Setting to 15500.0";
        v = MaximumValue;
    }

    quint16 precision;
    float scaled;
    if (v >= 1000.0f) {
        precision = 0;
        scaled = v;
    } else if (v >= 100.0f) {
        precision = 1;
        scaled = v * 10.0f;
    } else if (v >= 10.0f) {
        precision = 2;
        scaled = v * 100.0f;
    } else {
        precision = 3;
        scaled = v * 1000.0f;
    }
    const float rounded = scaled + 0.5f;
    const quint16 magnitude = quint16(rounded) & MagnitudeMask;
    m_data = quint16(precision << 14) | magnitude;
}

Patval::operator float() const
{
    const float magnitude = float(m_data & MagnitudeMask);
    switch (getPrecision()) {
    case 1:
        return magnitude / 10.0f;
    case 2:
        return magnitude / 100.0f;
    case 3:
        return magnitude / 1000.0f;
    default:
        return magnitude;
    }
}

QDataStream &operator<<(QDataStream &out, const Patval &value)
{
    return out << value.getData();
}

QDataStream &operator>>(QDataStream &in, Patval &value)
{
    quint16 data;
    in >> data;
    value.setData(data);
    return in;
}

QDebug operator<<(QDebug debug, const Patval &value)
{
    return debug << float(value);
}

} // namespace Zk
