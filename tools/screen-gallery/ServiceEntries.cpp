// The service screens: the remote command screen and the measurement
// calibration pass-through. The pass-through takes the serial line from the
// measurement controller for good, so these come last in every language.
#include "EntrySupport.h"

#include "ScreenMeasurementCal.h"
#include "ScreenRemoteControl.h"
#include "SimulatedUsbSerialGadget.h"

namespace {

const QString Area = QStringLiteral("Service screens");

void remoteControl(Shot &shot)
{
    SimulatedUsbSerialGadget *pc = shot.rig().usbPc;
    ScreenRemoteControl screen(Canvas::instance());
    shot.driver().waitFor(QStringLiteral("the USB serial port up"), [pc] { return pc->isPresent(); });
    shot.exec(screen);
}

// The first screen of a start with "--measurement-cal": only put on the
// canvas, never run.
void measurementCal(Shot &shot)
{
    SimulatedUsbSerialGadget *pc = shot.rig().usbPc;
    ScreenMeasurementCal screen(Canvas::instance());
    shot.show(screen, QStringLiteral("the USB serial port up"), [pc] { return pc->isPresent(); });
}

} // namespace

GalleryEntries serviceEntries()
{
    return {
        { QStringLiteral("remote-control"), Area, QStringLiteral("Remote command screen"), remoteControl },
        { QStringLiteral("measurement-cal"), Area, QStringLiteral("Measurement calibration pass-through"),
          measurementCal },
    };
}
