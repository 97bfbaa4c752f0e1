#include "UsbDriveController.h"

#include "DeviceLog.h"
#include "FileUtils.h"
#include "Platform.h"

#include <QStringList>

namespace {
const QString kMountPoint = QStringLiteral("/mnt/update");
const QString kImage = QStringLiteral("/mnt/ubiData/backfile");
const QString kPartition = QStringLiteral("/dev/mmcblk0p4");
const QString kStick = QStringLiteral("/dev/sda");
} // namespace

UsbDriveController::UsbDriveController(QObject *parent)
    : QObject(parent)
{
    // The PC sees the transfer drive from power-on.
    setMode(UsbExport);
    m_usbStick = false;
}

bool UsbDriveController::run(const QString &commandLine)
{
    return Platform::execute(commandLine) == 0;
}

int UsbDriveController::setMode(int mode)
{
    run(QStringLiteral("sync"));
    switch (mode) {
    case LocalDrive:
        return setLocalMode();
    case UsbExport:
        return setExportMode();
    default:
        m_mode = NoDrive;
        return m_mode;
    }
}

int UsbDriveController::setLocalMode()
{
    if (m_mode == UsbExport) {
        if (!run(QStringLiteral("rmmod g_mass_storage"))) {
            qCDebug(lcUsb) << "Failed to close USB Drive";
            m_mode = NoDrive;
            return m_mode;
        }
        if (!run(QStringLiteral("rmmod fsl_usb2_udc"))) {
            qCDebug(lcUsb) << "Failed to close USB Controller";
            m_mode = NoDrive;
            return m_mode;
        }
    } else if (m_mode == LocalDrive) {
        return m_mode;
    }

    run(QStringLiteral("umount ") + kMountPoint);
    if (m_backingFile == kImage) {
        if (!run(QStringLiteral("losetup -o 4096 /dev/loop0 ") + kImage)) {
            qCDebug(lcUsb) << "Failed to create internal drive";
            m_mode = NoDrive;
        } else if (!run(QStringLiteral("mount -t vfat /dev/loop0 ") + kMountPoint)) {
            qCDebug(lcUsb) << "Failed to open internal drive";
            // Left bound, the loop device would refuse the next attempt.
            run(QStringLiteral("losetup -d /dev/loop0"));
            m_mode = NoDrive;
        } else {
            m_mode = LocalDrive;
        }
    } else if (m_backingFile.isEmpty()) {
        // No export has succeeded, so which drive to mount is unknown; a
        // "mount" with an empty device would fall back to the system's table.
        qCDebug(lcUsb) << "Opening internal drive failed: no drive has been exported yet";
        m_mode = NoDrive;
    } else {
        run(QStringLiteral("umount ") + kMountPoint);
        if (!run(QStringLiteral("mount %1 %2").arg(m_backingFile, kMountPoint))) {
            qCDebug(lcUsb) << "Opening internal drive failed";
            m_mode = NoDrive;
        } else {
            m_mode = LocalDrive;
        }
    }
    if (m_mode == LocalDrive)
        m_mountedLocally = true;
    return m_mode;
}

int UsbDriveController::setExportMode()
{
    if (m_mode == UsbExport)
        return m_mode;
    if (m_mode == LocalDrive) {
        run(QStringLiteral("umount ") + kMountPoint);
        run(QStringLiteral("losetup -d /dev/loop0"));
    }
    if (!run(QStringLiteral("modprobe fsl_usb2_udc"))) {
        qCDebug(lcUsb) << "Failed to initialise USB Controller";
        m_mode = NoDrive;
        return m_mode;
    }
    // Once the unit has mounted the drive, its files are on that backing
    // only: the other one would show the PC a drive without them.
    const QStringList backings = m_mountedLocally ? QStringList { m_backingFile } : QStringList { kImage, kPartition };
    for (const QString &backing : backings) {
        if (run(QStringLiteral("modprobe g_mass_storage file=") + backing)) {
            m_backingFile = backing;
            m_mode = UsbExport;
            return m_mode;
        }
    }
    qCDebug(lcUsb) << "Failed to initialise USB Drive";
    m_mode = NoDrive;
    return m_mode;
}

int UsbDriveController::getMode()
{
    return m_mode;
}

QString UsbDriveController::getUsbDeviceDrivePath()
{
    return m_mode == LocalDrive ? kMountPoint : QString();
}

QString UsbDriveController::getUsbStickDrivePath()
{
    return m_usbStick ? kMountPoint : QString();
}

bool UsbDriveController::openUsbStick()
{
    m_usbStickDevice = kStick;
    const bool unmounted = run(QStringLiteral("umount ") + kMountPoint);
    if (m_mode == LocalDrive) {
        // The stick takes the internal drive's place: the mode must stop
        // saying that "/mnt/update" is the internal drive, and the loop
        // device must be free for the next local mount.
        if (!unmounted) {
            qCDebug(lcUsb) << "Failed to open USB Storage Drive: the internal drive stays mounted";
            m_usbStick = false;
            return m_usbStick;
        }
        if (m_backingFile == kImage)
            run(QStringLiteral("losetup -d /dev/loop0"));
        m_mode = NoDrive;
    }
    if (run(QStringLiteral("mount %1 %2").arg(m_usbStickDevice, kMountPoint))) {
        m_usbStick = true;
    } else {
        m_usbStickDevice.append(QLatin1Char('1'));
        m_usbStick = run(QStringLiteral("mount %1 %2").arg(m_usbStickDevice, kMountPoint));
        if (!m_usbStick)
            qCDebug(lcUsb) << "Failed to open USB Storage Drive";
    }
    return m_usbStick;
}

bool UsbDriveController::closeUsbStick()
{
    return run(QStringLiteral("umount ") + kMountPoint);
}

void UsbDriveController::eraseExternalDrive()
{
    if (m_mode == LocalDrive)
        FileUtils::removeDirContents(kMountPoint);
}

bool UsbDriveController::isUsbStickAvailable()
{
    return m_usbStick;
}
