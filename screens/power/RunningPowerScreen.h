#pragma once

// What the running power screens (continuous and graph, manual and
// sequence-run) share beyond what every running screen shares
// (RunningTestScreen): the signed peak.
namespace RunningPowerScreen {

// The peak of larger magnitude, with its sign; equal magnitudes give the
// negative one.
float largerPeak(float vPos, float vNeg);

} // namespace RunningPowerScreen
