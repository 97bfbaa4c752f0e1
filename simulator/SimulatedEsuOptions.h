#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;
class SimulatedEsu;

// The simulated ESU's settings as options of the simulator program, so that
// both verdicts of every test, and the excess-current stop, can be seen on the
// desktop. Each option falls back to the ESU's default.
class SimulatedEsuOptions
{
public:
    SimulatedEsuOptions();

    void addTo(QCommandLineParser &parser) const;
    // Sets the ESU from the parsed options; false with a message for a value
    // that cannot be used (the ESU is then left as it was).
    bool apply(const QCommandLineParser &parser, SimulatedEsu &esu, QString &error) const;

private:
    QCommandLineOption m_power;
    QCommandLineOption m_ratedLoad;
    QCommandLineOption m_crestFactor;
    QCommandLineOption m_leakage;
    QCommandLineOption m_output;
    QCommandLineOption m_noise;
    QCommandLineOption m_seed;
};
