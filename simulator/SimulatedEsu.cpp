/*
 * Computes what a source with internal resistance delivers into a load, with one optional,
 * repeatable noise factor shared by all values of a reading.
 */
#include "SimulatedEsu.h"

#include <QtMath>

SimulatedEsu::SimulatedEsu()
    : m_random(DefaultSeed)
{
}

void SimulatedEsu::reset()
{
    m_ratedPower = DefaultRatedPower;
    m_ratedLoad = DefaultRatedLoad;
    m_crestFactor = DefaultCrestFactor;
    m_leakage = DefaultLeakage;
    m_outputOn = true;
    setNoise(DefaultNoise, DefaultSeed);
}

void SimulatedEsu::setNoise(double percent, quint32 seed)
{
    m_noise = qBound(0.0, percent, 100.0);
    m_seed = seed;
    m_random.seed(seed);
}

SimulatedEsu::Reading SimulatedEsu::reading(double loadOhms, bool keyed) const
{
    Reading r;
    const double load = qMax(0.0, loadOhms);
    r.loadOhms = float(load);
    // Returning before the draw means that idle readings do not advance the noise sequence.
    if (!m_outputOn || !keyed)
        return r;

    double factor = 1.0;
    if (m_noise > 0.0)
        factor += (m_noise / 100.0) * (2.0 * m_random.generateDouble() - 1.0);

    const double openCircuitVolts = 2.0 * qSqrt(m_ratedPower * m_ratedLoad) * factor;
    // With the default settings the open-circuit voltage is 2 * sqrt(100 * 200) = 282.8 V; into
    // 200 ohms this gives 0.707 A, 141.4 V and 100 W. The rated load is at least 1, so a load of 0
    // does not divide by zero.
    const double amps = openCircuitVolts / (m_ratedLoad + load);
    const double volts = amps * load;
    r.rmsVolts = float(volts);
    r.rmsMilliamps = float(amps * 1000.0);
    r.powerWatts = float(volts * amps);
    r.crestFactor = float(m_crestFactor);
    r.peakPositiveVolts = float(m_crestFactor * volts);
    r.peakNegativeVolts = -r.peakPositiveVolts;
    r.leakageMilliamps = float(m_leakage * factor);
    return r;
}
