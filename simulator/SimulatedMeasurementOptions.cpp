/*
 * Defines one command-line option and carries its value into the simulated measurement
 * microcontroller. The constructor builds the option, addTo() registers it, and apply() looks it
 * up after parsing, so both calls need the same parser, in that order. The option is the only
 * state kept; the chosen time goes straight to the microcontroller.
 */
#include "SimulatedMeasurementOptions.h"

#include "SimulatedMeasurementMicrocontroller.h"

#include <QCommandLineParser>

// The last argument, "ms", names the option's value. Without a value name the option would be a
// plain switch and take no number. The %1 in the text is filled from the constant, so the help
// shows 100 and follows a change of the default.
SimulatedMeasurementOptions::SimulatedMeasurementOptions()
    : m_measuringTime(QStringLiteral("measuring-time"),
                      // What the README says of a slower board, in its words.
                      QStringLiteral("Time the measurement microcontroller takes to measure before it answers a "
                                     "reading request, in ms; 0 answers at once. From 2000 on the program's "
                                     "answer time-out expires first: it asks again and still uses a late answer "
                                     "of the same phase. A graph step must get its RMS and its peak answer, "
                                     "each read 20 ms after its last byte, within one on period less the start "
                                     "delay, or it is measured again; a step with no point after three on "
                                     "periods ends the test with \"Communication Failure\". As measured, a "
                                     "10-point sweep at 2 s on gets every point with a measuring time up to "
                                     "860 ms and no point from 880 ms on; at the manual default of 3 s on, "
                                     "every point up to 1360 ms and none from 1380 ms on. In between, a point "
                                     "now and then needs another on period or the sweep fails part way, and a "
                                     "busy machine can move these limits. "
                                     "After a lost reply, every later phase drops its first answer of that kind "
                                     "until the line has been quiet for 2.5 s, so a graph step then needs three "
                                     "answers within its on time less the start delay, not two. A start delay "
                                     "not shorter than the on time measures nothing: a continuous test then "
                                     "runs its whole test time and fails with no reading. Above 2500, after a "
                                     "pause of 2.5 s or more (Hold and release, a stop and a new start), an "
                                     "answer to a request from before the pause can be taken for the new on "
                                     "period (default %1)")
                          .arg(DefaultMeasuringTimeMs),
                      QStringLiteral("ms"))
{
}

void SimulatedMeasurementOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOption(m_measuringTime);
}

bool SimulatedMeasurementOptions::apply(const QCommandLineParser &parser,
                                        SimulatedMeasurementMicrocontroller &measurement, QString &error) const
{
    // An absent option still ends in setMeasuringTime(), so a microcontroller that had another
    // time before is set to 100 ms.
    int milliseconds = DefaultMeasuringTimeMs;
    if (parser.isSet(m_measuringTime)) {
        bool ok = false;
        // toInt() returns 0 for text such as "1.5", "100ms" or a number too large for an int. As 0
        // is a valid time, only ok tells the two apart.
        milliseconds = parser.value(m_measuringTime).toInt(&ok);
        // Both limits are allowed: 0 and 10000 pass, -1 and 10001 are refused.
        if (!ok || milliseconds < 0 || milliseconds > MaximumMeasuringTimeMs) {
            error = QStringLiteral("--measuring-time needs a whole number of ms from 0 to %1")
                        .arg(MaximumMeasuringTimeMs);
            return false;
        }
    }
    measurement.setMeasuringTime(milliseconds);
    return true;
}
