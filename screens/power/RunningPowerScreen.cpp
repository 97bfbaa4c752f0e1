#include "RunningPowerScreen.h"

#include "Canvas.h"
#include "HFLeakageTestDetails.h"
#include "ScreenBase.h"
#include "ScreenHFLeakageTestSettingsPage2.h"

#include <QPointer>

namespace RunningPowerScreen {

float largerPeak(float vPos, float vNeg)
{
    return vPos > -vNeg ? vPos : vNeg;
}

int showCircuitDiagram(ScreenBase *runningScreen, int testCode, const QString &title,
                       const std::function<void(ScreenHFLeakageTestSettingsPage2 &viewer)> &connectCompletion)
{
    QPointer<ScreenBase> screen(runningScreen);
    int code = ScreenHFLeakageTestSettingsPage2::ViewerClosed;
    {
        ScreenHFLeakageTestSettingsPage2 viewer(true, Canvas::instance());
        connectCompletion(viewer);
        viewer.setTestCode(HFLeakageTestDetails::TestCode(testCode));
        viewer.setInputWidgetsVisible(false);
        viewer.setTitle(title);
        code = viewer.exec();
    }
    return screen ? code : -1;
}

} // namespace RunningPowerScreen
