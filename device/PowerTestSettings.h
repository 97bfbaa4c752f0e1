#pragma once

// Reads the power-test settings that the measurement controller and the
// settings and running screens share, so that the form, the loads a test
// sets and the loads a graph screen shows never go by different rules: the
// load grid of the measurement firmware, and the stored test of one power
// section with the keys and defaults of PowerTestSettingsKeys.
struct PowerTestSettings
{
    enum Report { WarnIfRefused, Quietly };

    // "LoadIncrement": the grid in ohms the firmware sets loads on (5 or 10,
    // written by the start-up screen). A stored value of 0 or less is refused,
    // since a sweep divides by it and a field steps by it: the default is used
    // instead and, unless quiet, a warning says so. A reader that only follows
    // a test the controller runs reads quietly: the controller has reported it.
    static int loadIncrement(Report report = WarnIfRefused);
    // The largest load on a grid: 5115 ohms on the 5-ohm grid, else 5110, the
    // last multiple of 10 the internal load reaches.
    static double maximumLoad(int increment);

    // The stored test of a power section (a MeasurementBoardController::SECTION
    // 0, 2 or 3; any other is read as the continuous test), each key read with
    // its default.
    static PowerTestSettings ofSection(int section);

    int testCode = 0;
    double startLoad = 0.0;
    int endLoad = 0;
    int testPoints = 0;
    int onTimeSeconds = 0;
    int offTimeSeconds = 0;
    int startDelayMs = 0;
};
