#pragma once

#include <QString>

class ScreenBase;

// What the running power screens (continuous and graph, manual and
// sequence-run) share: the signed peak and the circuit-diagram viewer over a
// running test.
namespace RunningPowerScreen {

// The peak of larger magnitude, with its sign; equal magnitudes give the
// negative one.
float largerPeak(float vPos, float vNeg);

// Shows the circuit diagram of the test code over the running screen, whose
// testComplete() signal closes the viewer. The test goes on underneath.
// Returns the viewer's exit code, or -1 when the running screen was
// destroyed while the viewer was shown.
int showCircuitDiagram(ScreenBase *runningScreen, int testCode, const QString &title);

} // namespace RunningPowerScreen
