#include "GalleryData.h"

#include "ScreenRig.h"
#include "ScreenStartup.h"
#include "SimulatedIoMicrocontroller.h"

namespace GalleryData {

void store()
{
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
}

} // namespace GalleryData
