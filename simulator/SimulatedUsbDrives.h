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
// With mtools installed the transfer image is a real FAT file system 4096
// bytes into "/mnt/ubiData/backfile", so a test can play the PC on it with
// mdir and mcopy (or the helpers below). The image and the medium's
// directory are kept in step by the stand-ins: mounting the image through the
// loop device first replaces the directory's files with the image's (what
// the PC left there), and unmounting it writes the directory into the image,
// which every hand-over to the PC (and a stick taking the mount point) does
// first. A store that cannot put every file in keeps the old image. Without
// mtools the directory alone is the medium, as for the partition and the
// stick.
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
    // What the PC is offered: "backfile" or "mmcblk0p4" while the
    // mass-storage gadget is loaded with it, else empty.
    QString exportedMedium() const;
    // The directory that holds a medium's files.
    QString mediumDirectory(const QString &medium) const;
    bool isLoopDeviceBound() const;
    QStringList loadedModules() const;

    // Size of the image's file system (the image is 4096 bytes longer).
    static constexpr int ImageFileSystemBytes = 4 * 1024 * 1024;
    // The package that is missing for a FAT image ("mtools"), or empty.
    static QString missingImageTools();
    // The PC's view of the image through mtools: the names in its root
    // directory (sorted ignoring case), a file's bytes (empty when missing),
    // copying a file in (replacing one of the same name) and deleting one.
    QStringList imageFileNames() const;
    QByteArray readImageFile(const QString &name) const;
    bool writeImageFile(const QString &name, const QByteArray &contents) const;
    bool removeImageFile(const QString &name) const;

private:
    QString imageSpec() const;
    QString statePath(const QString &relative) const;

    SimulatedRoot *m_root;
};
