#include "RunningPowerScreen.h"

#include "Canvas.h"
#include "HFLeakageTestDetails.h"
#include "ScreenBase.h"
#include "ScreenHFLeakageTestSettingsPage2.h"

#include <QPointer>
#include <QPushButton>

namespace {

const char HoldOnStyle[] = "border: 1px solid rgb(0, 0, 0);background-color: rgb(0, 255, 0);margin-right: -1px;";
const char HoldOffStyle[] =
    "border: 1px solid rgb(0, 0, 0);background-color: rgb(210, 205, 200);margin-right: -1px;";

} // namespace

namespace RunningPowerScreen {

void showHold(QPushButton *key, bool held)
{
    key->setStyleSheet(QLatin1String(held ? HoldOnStyle : HoldOffStyle));
}

float largerPeak(float vPos, float vNeg)
{
    return vPos > -vNeg ? vPos : vNeg;
}

int showCircuitDiagram(ScreenBase *runningScreen, int testCode, const QString &title)
{
    QPointer<ScreenBase> screen(runningScreen);
    int code = ScreenHFLeakageTestSettingsPage2::ViewerClosed;
    {
        ScreenHFLeakageTestSettingsPage2 viewer(true, Canvas::instance());
        QObject::connect(runningScreen, SIGNAL(testComplete()), &viewer, SLOT(testComplete()));
        viewer.setTestCode(HFLeakageTestDetails::TestCode(testCode));
        viewer.setInputWidgetsVisible(false);
        viewer.setTitle(title);
        code = viewer.exec();
    }
    return screen ? code : -1;
}

} // namespace RunningPowerScreen
