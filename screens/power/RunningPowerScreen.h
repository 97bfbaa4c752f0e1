#pragma once

#include "ScreenHFLeakageTestSettingsPage2.h"

#include <QObject>
#include <QString>

#include <functional>

class ScreenBase;

// What the running power screens (continuous and graph, manual and
// sequence-run) share: the signed peak and the circuit-diagram viewer over a
// running test.
namespace RunningPowerScreen {

// The peak of larger magnitude, with its sign; equal magnitudes give the
// negative one.
float largerPeak(float vPos, float vNeg);

// Shows the circuit diagram of the test code over the running screen; the
// viewer is handed to connectCompletion before it runs. The test goes on
// underneath. Returns the viewer's exit code, or -1 when the running screen
// was destroyed while the viewer was shown.
int showCircuitDiagram(ScreenBase *runningScreen, int testCode, const QString &title,
                       const std::function<void(ScreenHFLeakageTestSettingsPage2 &viewer)> &connectCompletion);

// The same, with the running screen's testComplete() signal closing the
// viewer.
template<class RunningScreen>
int showCircuitDiagram(RunningScreen *runningScreen, int testCode, const QString &title)
{
    return showCircuitDiagram(runningScreen, testCode, title,
                              [runningScreen](ScreenHFLeakageTestSettingsPage2 &viewer) {
                                  QObject::connect(runningScreen, &RunningScreen::testComplete, &viewer,
                                                   &ScreenHFLeakageTestSettingsPage2::testComplete);
                              });
}

} // namespace RunningPowerScreen
