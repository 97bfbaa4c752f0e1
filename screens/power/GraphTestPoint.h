#pragma once

// One measured point of a graph power test's load sweep. A new point starts
// with every field zero.
struct GraphTestPoint
{
    double load = 0.0;            // ohms
    float rmsPower = 0.f;         // W
    float rmsCurrent = 0.f;       // mA
    float rmsVoltage = 0.f;       // V
    float peakVoltage = 0.f;      // V, the peak of larger magnitude with its sign
    float peak2PeakVoltage = 0.f; // V
    float crestFactor = 0.f;
};
