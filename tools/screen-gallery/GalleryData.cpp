#include "GalleryData.h"

#include "ReturnElectrodeMonitoringController.h"
#include "ScreenMemoryUsage.h"
#include "ScreenRig.h"
#include "ScreenStartup.h"
#include "SimulatedIoMicrocontroller.h"

#include <QSignalSpy>
#include <QtTest>

namespace GalleryData {

void store() { }

void calibrateRem()
{
    // The calibration holds for the whole program: done once here, every
    // REM screen opens calibrated, in every language alike.
    ReturnElectrodeMonitoringController *rem = Backend::instance()->remController();
    QSignalSpy finished(rem, &ReturnElectrodeMonitoringController::calibrationFinished);
    rem->calibratePot();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
}

void setReadings(ScreenRig &rig)
{
    rig.mcu->setRms(100.f, 500.f, 50.f);
    rig.mcu->setPeak(420.f, -380.f, 1.41f, 200.f);
    rig.mcu->setVersion(4.5f, "AB-12345", "CT777");
    rig.mcu->setEepromStatus(0);
}

void reset(ScreenRig &rig)
{
    SimulatedIoMicrocontroller *io = rig.instrument()->ioMicrocontroller();
    io->setFailure(SimulatedIoMicrocontroller::NoFailure);
    ScreenStartup::setVersionTimeoutMs(ScreenStartup::DefaultVersionTimeoutMs);
    ScreenMemoryUsage::setUsageQuery({});
}

} // namespace GalleryData
