#pragma once

#include <QString>

// The settings keys of one kind of power test and the defaults they are read
// with: "CurrentGraphPowerTest/" for the graph sweep (section 0),
// "CurrentContPowerTest/" for the continuous test (2) and
// "CurrentExtPowerTest/" for the external load (3). The settings page loads
// and saves a test through these, so both use the same names and defaults.
struct PowerTestSettingsKeys
{
    // The keys of a section; any section other than 0 and 3 is the
    // continuous test's group.
    static PowerTestSettingsKeys ofSection(int section);

    const char *testCode;
    const char *startLoad;
    const char *startDelay;
    const char *endLoad;
    const char *testPoints;
    const char *testTime;
    const char *onTime;
    const char *offTime;
    const char *power;
    // Null outside the continuous test.
    const char *highDutyCycle;
    const char *lowerLimit;
    const char *upperLimit;

    int defaultTestCode;
    double defaultStartLoad;
    int defaultStartDelay;
    int defaultEndLoad;
    int defaultTestPoints;
    int defaultTestTime;
    int defaultOnTime;
    int defaultOffTime;
    int defaultPower;
    bool defaultHighDutyCycle;
    int defaultLowerLimit;
    int defaultUpperLimit;
};
