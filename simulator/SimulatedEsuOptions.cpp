/*
 * Defines the command-line options of the simulated ESU and carries their parsed values into it.
 * The constructor builds the options, addTo() registers them with a parser, and apply() reads them
 * back after parsing. apply() works in two phases on local copies: it checks every option that was
 * given, and only then calls the setters. A rejected value therefore leaves the ESU untouched.
 */
#include "SimulatedEsuOptions.h"

#include "SimulatedEsu.h"

#include <QCommandLineParser>

namespace {

// Prints up to six significant digits without trailing zeros, so 100.0 shows as "100" and 1.5 as
// "1.5" in help texts and error messages.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// A finite number within [lowest, highest] of an option that was given.
bool rangedValue(const QCommandLineParser &parser, const QCommandLineOption &option, double lowest, double highest,
                 double &value, QString &error)
{
    bool ok = false;
    const double parsed = parser.value(option).toDouble(&ok);
    if (!ok || !qIsFinite(parsed) || parsed < lowest || parsed > highest) {
        error = QStringLiteral("--%1 needs a number from %2 to %3")
                    .arg(option.names().constFirst(), number(lowest), number(highest));
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

// The defaults are named in the help texts only. The options carry no default value of their own,
// so an option left out takes its value from the ESU in apply().
SimulatedEsuOptions::SimulatedEsuOptions()
    : m_power(QStringLiteral("esu-power"),
              QStringLiteral("Output power of the simulated ESU into its rated load, in W (default %1)")
                  .arg(number(SimulatedEsu::DefaultRatedPower)),
              QStringLiteral("watts"))
    , m_ratedLoad(QStringLiteral("esu-rated-load"),
                  QStringLiteral("Rated load of the simulated ESU, in ohms: its power is largest into this load "
                                 "(default %1)")
                      .arg(number(SimulatedEsu::DefaultRatedLoad)),
                  QStringLiteral("ohms"))
    , m_crestFactor(QStringLiteral("esu-crest-factor"),
                    QStringLiteral("Crest factor of its output, peak over RMS voltage (default %1)")
                        .arg(number(SimulatedEsu::DefaultCrestFactor)),
                    QStringLiteral("factor"))
    , m_leakage(
          QStringLiteral("esu-leakage"),
          QStringLiteral("HF leakage current it drives, in mA (default %1)").arg(number(SimulatedEsu::DefaultLeakage)),
          QStringLiteral("milliamps"))
    , m_output(QStringLiteral("esu-output"),
               QStringLiteral("Whether its output is switched on: on or off (default on)"), QStringLiteral("on|off"))
    , m_noise(QStringLiteral("esu-noise"),
              QStringLiteral("Noise on every reading, in percent of the output voltage (default %1: exact readings)")
                  .arg(number(SimulatedEsu::DefaultNoise)),
              QStringLiteral("percent"))
    , m_seed(QStringLiteral("esu-seed"),
             QStringLiteral("Seed of the noise, so that a run can be repeated (default %1)")
                 .arg(SimulatedEsu::DefaultSeed),
             QStringLiteral("number"))
{
}

// Has to run before the parser processes the arguments, since a parser rejects options that it
// does not know.
void SimulatedEsuOptions::addTo(QCommandLineParser &parser) const
{
    for (const QCommandLineOption *option :
         { &m_power, &m_ratedLoad, &m_crestFactor, &m_leakage, &m_output, &m_noise, &m_seed })
        parser.addOption(*option);
}

bool SimulatedEsuOptions::apply(const QCommandLineParser &parser, SimulatedEsu &esu, QString &error) const
{
    // Starting from the ESU's current settings means that an option left out keeps what is set
    // there, even if that is no longer the default.
    double power = esu.ratedPower();
    double ratedLoad = esu.ratedLoad();
    double crestFactor = esu.crestFactor();
    double leakage = esu.leakage();
    double noise = esu.noise();
    quint32 seed = esu.seed();
    bool outputOn = esu.isOutputOn();

    // The isSet() test comes first because the value of an absent option is an empty string, which
    // rangedValue() would report as an error. Both bounds are allowed: 5000 passes and 5001 fails.
    if (parser.isSet(m_power) && !rangedValue(parser, m_power, 0.0, 5000.0, power, error))
        return false;
    if (parser.isSet(m_ratedLoad) && !rangedValue(parser, m_ratedLoad, 1.0, 10000.0, ratedLoad, error))
        return false;
    // No waveform has its peak below its RMS value.
    if (parser.isSet(m_crestFactor) && !rangedValue(parser, m_crestFactor, 1.0, 50.0, crestFactor, error))
        return false;
    if (parser.isSet(m_leakage) && !rangedValue(parser, m_leakage, 0.0, 10000.0, leakage, error))
        return false;
    // The limit is tighter than the 100 percent that setNoise() takes: at 50 the noise factor
    // stays between 0.5 and 1.5.
    if (parser.isSet(m_noise) && !rangedValue(parser, m_noise, 0.0, 50.0, noise, error))
        return false;
    if (parser.isSet(m_seed)) {
        bool ok = false;
        // toUInt() clears ok for negative, fractional and too large numbers, so 4294967296 is
        // refused instead of wrapping to 0.
        seed = parser.value(m_seed).toUInt(&ok);
        if (!ok) {
            error = QStringLiteral("--esu-seed needs a whole number from 0 to 4294967295");
            return false;
        }
    }
    if (parser.isSet(m_output)) {
        const QString value = parser.value(m_output);
        // The comparison is case-sensitive, so "On" is refused.
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            error = QStringLiteral("--esu-output takes on or off, not %1").arg(value);
            return false;
        }
        outputOn = (value == QLatin1String("on"));
    }

    esu.setRatedPower(power);
    esu.setRatedLoad(ratedLoad);
    esu.setCrestFactor(crestFactor);
    esu.setLeakage(leakage);
    esu.setOutputOn(outputOn);
    // This restarts the draws from the seed even when neither noise option was given.
    esu.setNoise(noise, seed);
    return true;
}
