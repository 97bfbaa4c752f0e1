#pragma once

#include <QString>
#include <QStringList>

class SimulatedRoot;

// The instrument's drives behind the "modprobe", "rmmod", "losetup", "mount"
// and "umount" stand-ins. The stand-ins keep their state under the root
// (var/standin/usb): loaded modules, the loop device's binding, and one
// directory per medium holding its files. Mounting makes the mount point a
// link to the medium's directory and unmounting makes it an empty directory
// again, so a program run on the desktop reads and writes "/mnt/update" under
// the root as it would on the instrument, and the files stay on their medium.
//
// Media: the transfer image "/mnt/ubiData/backfile" (through a loop device
// bound with "losetup -o 4096 /dev/loop0 <image>"), the partition
// "/dev/mmcblk0p4", and a memory stick at "/dev/sda" or its first partition
// "/dev/sda1". A device file holding "vfat" carries a file system.
//
// The commands behave as their real counterparts do: "mount" fails for a
// missing device, one without a file system, an unbound loop device or a busy
// mount point; "umount" fails when nothing is mounted; "losetup" refuses a
// bound loop device and a missing image; "modprobe" fails for a missing
// "file=" argument, and for "g_serial" unless "fsl_usb2_udc" is loaded and
// "g_mass_storage" is not; "rmmod" fails for a module that is not loaded.
// Loading "g_serial" links the USB serial peer's port at "/dev/ttyGS0" (see
// SimulatedUsbSerialGadget); removing it takes the link away.
//
// Failure modes:
// - no stick (the default), a stick with a partition table (only "/dev/sda1"
//   mounts) or without one (only "/dev/sda" mounts);
// - the transfer image missing: the gadget cannot take it;
// - failCommand(): one exact command line fails (exit status 1) until
//   clearFailures();
// - SimulatedRoot::setCommandStatus() with a non-zero status: every call of
//   that command fails without touching the state.
class SimulatedUsbDrives
{
public:
    enum StickLayout { WholeDevice, Partitioned };

    explicit SimulatedUsbDrives(SimulatedRoot *root);

    // Writes the stand-ins' behaviour, the transfer image and the partition.
    void install();

    void insertStick(StickLayout layout);
    void removeStick();
    void removeImage();

    void failCommand(const QString &commandLine);
    void clearFailures();

    // What "/mnt/update" shows: "backfile", "mmcblk0p4", "sda", "sda1", or
    // empty when nothing is mounted there.
    QString mountedMedium() const;
    // The directory that holds a medium's files.
    QString mediumDirectory(const QString &medium) const;
    bool isLoopDeviceBound() const;
    QStringList loadedModules() const;

private:
    QString statePath(const QString &relative) const;

    SimulatedRoot *m_root;
};
