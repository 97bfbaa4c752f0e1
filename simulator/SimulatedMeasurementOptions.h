#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;
class SimulatedMeasurementMicrocontroller;

// How the simulator program's measurement microcontroller paces its readings.
// A board takes its time to measure, and the program asks for the next
// reading as soon as it has one: answered at once, a running test would
// exchange thousands of packets a second. The program measures for
// DefaultMeasuringTimeMs unless told otherwise; tests that build the
// simulated instrument themselves keep answers at once.
class SimulatedMeasurementOptions
{
public:
    static constexpr int DefaultMeasuringTimeMs = 100;
    // Beyond the program's 2000 ms answer time-out every request is sent
    // again and only answers of the phase they arrive in are used; well
    // beyond it is allowed, to see a test end for want of readings.
    static constexpr int MaximumMeasuringTimeMs = 10000;

    SimulatedMeasurementOptions();

    void addTo(QCommandLineParser &parser) const;
    // Sets the measuring time from the parsed options (the default when not
    // given); false with a message for a value that cannot be used (the
    // microcontroller is then left as it was).
    bool apply(const QCommandLineParser &parser, SimulatedMeasurementMicrocontroller &measurement,
               QString &error) const;

private:
    QCommandLineOption m_measuringTime;
};
