#pragma once

#include <QRandomGenerator>

// The electrosurgical unit under test, connected to the instrument's load, as
// the measurement microcontroller sees it.
//
// Model: a sine-like source with an internal resistance equal to its rated
// load R_r, set so that it delivers its rated power P_r into that load. Its
// open-circuit voltage is therefore V0 = 2 * sqrt(P_r * R_r), and into a load
// R (ohms, 0 a short circuit):
//   current  I = V0 / (R_r + R)
//   voltage  V = I * R
//   power    P = V * I = I^2 * R = V^2 / R
// so the power over load has its maximum, P_r, at R = R_r and falls away on
// both sides. The waveform's peaks are crest factor * V, positive and
// negative alike, and the peak-to-peak voltage is their difference.
// The HF leakage current is a setting of its own and does not depend on the
// load.
//
// The unit delivers nothing (every reading 0) while its output is switched
// off or while it is not keyed, that is while neither the cut nor the coag
// relay of the instrument is on.
//
// Noise is off by default, so every reading is exact. With a noise of n
// percent each reading scales the open-circuit voltage (and the leakage) by a
// factor drawn evenly from 1 - n/100 to 1 + n/100; the readings of one draw
// stay consistent with each other, and the draws follow the seed, so a run
// can be repeated.
class SimulatedEsu
{
public:
    static constexpr double DefaultRatedPower = 100.0; // W
    static constexpr double DefaultRatedLoad = 200.0;  // ohms
    static constexpr double DefaultCrestFactor = 1.5;
    static constexpr double DefaultLeakage = 40.0; // mA
    static constexpr double DefaultNoise = 0.0;    // percent
    static constexpr quint32 DefaultSeed = 1;

    // What the instrument measures for one reading. Currents in mA, as the
    // measurement microcontroller reports them.
    struct Reading
    {
        float rmsVolts = 0.f;
        float rmsMilliamps = 0.f;
        float powerWatts = 0.f;
        float peakPositiveVolts = 0.f;
        float peakNegativeVolts = 0.f;
        float crestFactor = 0.f;
        float loadOhms = 0.f;
        float leakageMilliamps = 0.f;

        float peakToPeakVolts() const { return peakPositiveVolts - peakNegativeVolts; }
    };

    SimulatedEsu();

    // Back to the defaults above, the noise's seed included.
    void reset();

    void setRatedPower(double watts) { m_ratedPower = qMax(0.0, watts); }
    double ratedPower() const { return m_ratedPower; }
    // A rated load of 0 or less would make the source a short circuit of its
    // own: the smallest usable one is 1 ohm.
    void setRatedLoad(double ohms) { m_ratedLoad = qMax(1.0, ohms); }
    double ratedLoad() const { return m_ratedLoad; }
    void setCrestFactor(double crestFactor) { m_crestFactor = qMax(0.0, crestFactor); }
    double crestFactor() const { return m_crestFactor; }
    void setLeakage(double milliamps) { m_leakage = qMax(0.0, milliamps); }
    double leakage() const { return m_leakage; }
    void setOutputOn(bool on) { m_outputOn = on; }
    bool isOutputOn() const { return m_outputOn; }
    // Noise in percent (0 to 100) and the seed of its draws; setting either
    // starts the draws again from the seed.
    void setNoise(double percent, quint32 seed = DefaultSeed);
    double noise() const { return m_noise; }
    quint32 seed() const { return m_seed; }

    // The reading into a load while the instrument's relays key the unit
    // (keyed) or not.
    Reading reading(double loadOhms, bool keyed) const;

private:
    double m_ratedPower = DefaultRatedPower;
    double m_ratedLoad = DefaultRatedLoad;
    double m_crestFactor = DefaultCrestFactor;
    double m_leakage = DefaultLeakage;
    bool m_outputOn = true;
    double m_noise = DefaultNoise;
    quint32 m_seed = DefaultSeed;
    // A reading is a measurement, not a change of the unit: only the noise's
    // position moves.
    mutable QRandomGenerator m_random;
};
