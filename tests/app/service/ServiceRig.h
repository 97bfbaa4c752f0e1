#pragma once

#include "Platform.h"
#include "ScreenRig.h"
#include "UsbDriveController.h"

#include <QFileInfo>

// The service screens' instrument: the screen rig with the PC on the USB
// serial port. The USB functions stay as the last bring-up left them (a
// bring-up then finds them loaded and is quick); resetUsb() unloads them
// again, as after power-on with the drive exported, for a test that makes a
// step of the bring-up fail.
struct ServiceRig : ScreenRig
{
    void prepare()
    {
        ScreenRig::prepare();
        usbDrives->clearFailures();
        usbPc->clearReceived();
        fs->clearCommandLog();
    }

    void resetUsb()
    {
        usbDrives->clearFailures();
        // Through the stand-ins only: the fixture made sure they come first.
        if (QFileInfo::exists(fs->path("/var/standin/usb/modules/g_serial")))
            QCOMPARE(Platform::execute("rmmod g_serial"), 0);
        QVERIFY(!usbPc->isPresent());
        QCOMPARE(backend->usbDriveController()->setMode(UsbDriveController::UsbExport),
                 int(UsbDriveController::UsbExport));
        fs->clearCommandLog();
    }
};
