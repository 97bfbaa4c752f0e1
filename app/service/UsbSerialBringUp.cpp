/*
 * Switches the drive, then loads two kernel modules, and opens a port only if all three steps
 * succeed.
 */
#include "UsbSerialBringUp.h"

#include "Backend.h"
#include "Platform.h"
#include "TtyHandler.h"
#include "UsbDriveController.h"

TtyHandler *UsbSerialBringUp::run(Step &failedStep)
{
    // The returned mode decides: anything but LocalDrive ends the run before a module is loaded.
    if (Backend::instance()->usbDriveController()->setMode(UsbDriveController::LocalDrive)
        != UsbDriveController::LocalDrive) {
        failedStep = InternalDriveFailed;
        return nullptr;
    }
    if (Platform::execute(QStringLiteral("modprobe fsl_usb2_udc")) != 0) {
        failedStep = DeviceControllerFailed;
        return nullptr;
    }
    if (Platform::execute(QStringLiteral("modprobe g_serial")) != 0) {
        failedStep = SerialFunctionFailed;
        return nullptr;
    }
    // Written on success too, so the caller need not preset it.
    failedStep = Succeeded;
    // A reply leaves in one write: no pause between bytes.
    return new TtyHandler(QStringLiteral("/dev/ttyGS0"), TtyHandler::Baud9600, false, 0, nullptr);
}
