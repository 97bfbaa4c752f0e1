#pragma once

#include "Platform.h"
#include "ScreenRig.h"
#include "UsbDriveController.h"

#include <QFileInfo>

// The service screens' instrument: the screen rig with the PC on the USB
// serial port, and the USB functions of the unit unloaded again before each
// test, so that each bring-up starts as after power-on with the drive
// exported.
struct ServiceRig : ScreenRig
{
    void prepare()
    {
        ScreenRig::prepare();
        usbDrives->clearFailures();
        usbPc->clearReceived();
        // Through the stand-ins only: the fixture made sure they come first.
        if (QFileInfo::exists(fs->path("/var/standin/usb/modules/g_serial")))
            QCOMPARE(Platform::execute("rmmod g_serial"), 0);
        QVERIFY(!usbPc->isPresent());
        QCOMPARE(backend->usbDriveController()->setMode(UsbDriveController::UsbExport), int(UsbDriveController::UsbExport));
        fs->clearCommandLog();
    }
};
