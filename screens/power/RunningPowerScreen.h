#pragma once

#include <QString>

class ScreenHFLeakageTestSettingsPage2;

// What the running power screens (continuous and graph, manual and
// sequence-run) share beyond what every running screen shares
// (RunningTestScreen): the signed peak and how the circuit-diagram viewer
// shows a power test.
namespace RunningPowerScreen {

// The peak of larger magnitude, with its sign; equal magnitudes give the
// negative one.
float largerPeak(float vPos, float vNeg);

// The viewer shows the diagram of the power test code under the title,
// without the HF leakage inputs.
void setUpViewer(ScreenHFLeakageTestSettingsPage2 &viewer, int testCode, const QString &title);

} // namespace RunningPowerScreen
