#pragma once

#include <QDataStream>
#include <QDebug>

namespace Zk {

// A reading from 0 to 15500 packed into 16 bits: bits 15-14 hold the number of
// decimals (chosen by the decade of the value, five significant digits at
// most), bits 13-0 the unsigned magnitude. A Patval carries no sign: an
// element with a signed reading stores its magnitude and keeps the sign in
// its status byte.
class Patval
{
public:
    static constexpr float MaximumValue = 15500.0f;

    Patval() = default;
    Patval(float value);

    // Clamps to 0..15500 (with a debug warning; NaN is taken as 0) and packs.
    void setValue(float value);
    operator float() const;

    quint16 getData() const { return m_data; }
    void setData(quint16 data) { m_data = data; }
    int getPrecision() const { return m_data >> 14; }

private:
    quint16 m_data = 0;
};

QDataStream &operator<<(QDataStream &out, const Patval &value);
QDataStream &operator>>(QDataStream &in, Patval &value);
QDebug operator<<(QDebug debug, const Patval &value);

} // namespace Zk
