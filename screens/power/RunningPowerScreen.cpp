#include "RunningPowerScreen.h"

#include "HFLeakageTestDetails.h"
#include "ScreenHFLeakageTestSettingsPage2.h"

namespace RunningPowerScreen {

float largerPeak(float vPos, float vNeg)
{
    return vPos > -vNeg ? vPos : vNeg;
}

void setUpViewer(ScreenHFLeakageTestSettingsPage2 &viewer, int testCode, const QString &title)
{
    viewer.setTestCode(HFLeakageTestDetails::TestCode(testCode));
    viewer.setInputWidgetsVisible(false);
    viewer.setTitle(title);
}

} // namespace RunningPowerScreen
