#pragma once

#include <QObject>
#include <QString>

// The one mount point "/mnt/update" shared by the internal transfer drive and
// a USB memory stick. The internal drive is either exported to a PC by the
// mass-storage gadget (mode 1) or mounted locally (mode 0), never both; it is
// a FAT image in "/mnt/ubiData/backfile" (file system 4096 bytes in, mounted
// through "/dev/loop0"), or the partition "/dev/mmcblk0p4" when the gadget
// could not take the image. The local mount is always the backing the gadget
// last took. The image-then-partition choice holds only until the drive is
// first mounted locally, as at power-on: from then on the unit's files are on
// that backing, so the PC is offered it alone, and when the gadget refuses it
// the export fails rather than show the PC the other, which lacks them.
//
// Every command runs to its end on the calling thread, split at blanks and
// found through PATH; only exit status 0 counts as success.
class UsbDriveController : public QObject
{
public:
    enum UsbDriveMode { LocalDrive = 0, UsbExport = 1, NoDrive = 2 };

    explicit UsbDriveController(QObject *parent = nullptr);

    // Brings the internal drive into the requested mode; returns the mode now
    // in force (2 after any failed step or for any other request).
    int setMode(int mode);
    int getMode();

    // "/mnt/update" while the internal drive is mounted there, else empty.
    QString getUsbDeviceDrivePath();
    // "/mnt/update" once a stick was mounted, else empty.
    QString getUsbStickDrivePath();

    // Mounts the stick ("/dev/sda", else its first partition) at "/mnt/update".
    bool openUsbStick();
    // Unmounts "/mnt/update"; the stick flag stays.
    bool closeUsbStick();
    // Deletes everything on the internal drive while it is mounted locally.
    void eraseExternalDrive();
    bool isUsbStickAvailable();

private:
    static bool run(const QString &commandLine);
    int setLocalMode();
    int setExportMode();

    int m_mode = NoDrive;
    QString m_backingFile;
    // Set for good by the first local mount: m_backingFile no longer changes.
    bool m_mountedLocally = false;
    bool m_usbStick = false;
    QString m_usbStickDevice;
};
