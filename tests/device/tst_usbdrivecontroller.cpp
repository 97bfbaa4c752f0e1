/*
 * Takes UsbDriveController through its modes and checks the command lines it issues, their order
 * and the simulated drives' state afterwards. Mode 1 offers the internal drive to the PC, mode 0
 * mounts it at /mnt/update, and mode 2 means neither was reached. The internal drive is backed by
 * an image file or, when that is refused, by a partition; a USB stick shares the same mount point.
 * Commands collect in the root's log, which takeLog() returns and empties, so a comparison covers
 * just the steps since the previous call. Failures are planted by full command line before the
 * step they are to hit.
 */
#include "Platform.h"
#include "SimulatedUsbDrives.h"
#include "TestRoot.h"
#include "UsbDriveController.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The controller against the recording stand-ins and the simulated drives:
// every command line and its order, the fall-backs, and the mode after each
// step. Each test starts from a fresh root with the image and the partition
// in place and no stick.
class tst_UsbDriveController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void constructionOffersTheImageToThePcAtOnce();
    void localMountFreesTheGadgetAndMountsTheImageThroughTheLoopDevice();
    void exportAgainUnmountsAndReleasesTheLoopDevice();
    void partitionBacksTheGadgetWhenTheImageCannotBeOffered();
    void failedStepLeavesNoDriveMode_data();
    void failedStepLeavesNoDriveMode();
    void failedMountReleasesTheLoopDeviceForTheNextAttempt();
    void nothingExportedYetGivesNoMountCommand();
    void offerAfterALocalMountIsOfTheBackingWritten_data();
    void offerAfterALocalMountIsOfTheBackingWritten();
    void offerAfterAFailedFirstLocalMountStillFallsBack();
    void stickMountsAsDeviceOrFirstPartition_data();
    void stickMountsAsDeviceOrFirstPartition();
    void stickTakingTheInternalDrivesPlaceChangesTheMode();
    void stickWhileTheInternalDriveIsBusyLeavesItMounted();
    void eraseEmptiesOnlyTheLocallyMountedDrive();

private:
    SimulatedRoot *root() const { return m_root->root(); }
    SimulatedUsbDrives *drives() const { return m_root->instrument()->usbDrives(); }
    QStringList takeLog();
    bool pcSees(const QString &fileName) const;

    std::unique_ptr<TestRoot> m_root;
};

namespace {
// The full way from mode 1 to mode 0 with the image as backing. The gadget module goes before the
// controller module it uses, and both go before the mount, so the PC and the unit never have the
// drive at the same time. The loop device starts 4096 bytes into the image, and the vfat file
// system is mounted from there.
const QStringList kToLocal = { "sync",
                               "rmmod g_mass_storage",
                               "rmmod fsl_usb2_udc",
                               "umount /mnt/update",
                               "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile",
                               "mount -t vfat /dev/loop0 /mnt/update" };
// The reverse order of the removal: the controller module has to be present before the gadget that
// is bound to it.
const QStringList kExportImage
    = { "sync", "modprobe fsl_usb2_udc", "modprobe g_mass_storage file=/mnt/ubiData/backfile" };
// The two offers serve both as expected log lines and as lines to fail, so they must match the
// controller's command text exactly.
const QString kOfferImage = "modprobe g_mass_storage file=/mnt/ubiData/backfile";
const QString kOfferPartition = "modprobe g_mass_storage file=/dev/mmcblk0p4";
} // namespace

void tst_UsbDriveController::init()
{
    // The controller is not created here: its constructor already exports the drive, and several
    // tests must remove the image or plant failures before that.
    m_root = std::make_unique<TestRoot>();
}

void tst_UsbDriveController::cleanup()
{
    m_root.reset();
}

QStringList tst_UsbDriveController::takeLog()
{
    // Copied before the clearing; a test that skips this call would find the construction's
    // commands in its next comparison.
    const QStringList log = root()->commandLog();
    root()->clearCommandLog();
    return log;
}

// The drive as the PC reads it: the image through its file system, the
// partition (and the image without mtools) through the medium's directory.
bool tst_UsbDriveController::pcSees(const QString &fileName) const
{
    // An empty medium means nothing is offered, so the PC sees no file, whatever lies on the image
    // or the partition.
    const QString medium = drives()->exportedMedium();
    if (medium.isEmpty())
        return false;
    if (medium == "backfile" && SimulatedUsbDrives::missingImageTools().isEmpty())
        return drives()->imageFileNames().contains(fileName);
    return QFile::exists(drives()->mediumDirectory(medium) + "/" + fileName);
}

void tst_UsbDriveController::constructionOffersTheImageToThePcAtOnce()
{
    UsbDriveController usb;
    // No mode has been requested yet: these three commands come from the constructor alone.
    QCOMPARE(takeLog(), kExportImage);
    QCOMPARE(usb.getMode(), 1);
    QCOMPARE(usb.getUsbDeviceDrivePath(), QString());
    QCOMPARE(usb.getUsbStickDrivePath(), QString());
    QVERIFY(!usb.isUsbStickAvailable());
    QCOMPARE(drives()->loadedModules(), QStringList({ "fsl_usb2_udc", "g_mass_storage" }));

    // The mode in force is not set up again.
    QCOMPARE(usb.setMode(1), 1);
    // The sync runs even when the requested mode is already in force; the module and mount
    // commands do not.
    QCOMPARE(takeLog(), QStringList({ "sync" }));
}

void tst_UsbDriveController::localMountFreesTheGadgetAndMountsTheImageThroughTheLoopDevice()
{
    UsbDriveController usb;
    takeLog();
    // setMode() returns the mode reached, not a success flag, so 0 is the good result here and 2
    // would be the failure.
    QCOMPARE(usb.setMode(0), 0);
    QCOMPARE(takeLog(), kToLocal);
    QCOMPARE(usb.getUsbDeviceDrivePath(), QString("/mnt/update"));
    QCOMPARE(drives()->loadedModules(), QStringList());
    QCOMPARE(drives()->mountedMedium(), QString("backfile"));

    // The mount point works as a directory under the root: a transfer file
    // written there lands on the internal drive.
    QFile transfer(Platform::path(usb.getUsbDeviceDrivePath()) + "/Results_1.vqr");
    QVERIFY2(transfer.open(QIODevice::WriteOnly), qPrintable(transfer.errorString()));
    transfer.write("record");
    transfer.close();
    QVERIFY(QFile::exists(drives()->mediumDirectory("backfile") + "/Results_1.vqr"));

    QCOMPARE(usb.setMode(0), 0);
    QCOMPARE(takeLog(), QStringList({ "sync" }));
}

void tst_UsbDriveController::exportAgainUnmountsAndReleasesTheLoopDevice()
{
    UsbDriveController usb;
    QCOMPARE(usb.setMode(0), 0);
    // Written through the mount point, so the file lands on the image and not in the directory
    // beneath it.
    QVERIFY(root()->writeFile("/mnt/update/Sequences_1.vqr", "seq"));
    takeLog();
    QCOMPARE(usb.setMode(1), 1);
    // The unmount comes first because a loop device cannot be released while its file system is
    // mounted. Both come before the modules, so the image is out of local use when the PC gets it.
    QCOMPARE(takeLog(),
             QStringList({ "sync", "umount /mnt/update", "losetup -d /dev/loop0", "modprobe fsl_usb2_udc",
                           "modprobe g_mass_storage file=/mnt/ubiData/backfile" }));
    QCOMPARE(usb.getUsbDeviceDrivePath(), QString());
    QVERIFY(!drives()->isLoopDeviceBound());
    QCOMPARE(drives()->mountedMedium(), QString());
    // An empty directory proves the file went away with the drive instead of having been written
    // to the mount point itself.
    QVERIFY(QDir(root()->path("/mnt/update")).isEmpty());
    // The file stays on the drive for the PC and for the next local mount.
    QCOMPARE(usb.setMode(0), 0);
    QCOMPARE(root()->readFile("/mnt/update/Sequences_1.vqr"), QByteArray("seq"));
}

void tst_UsbDriveController::partitionBacksTheGadgetWhenTheImageCannotBeOffered()
{
    // Removed before the controller exists, because the constructor is what picks the backing.
    drives()->removeImage();
    UsbDriveController usb;
    // The refused image offer is followed directly by the partition offer; the controller module
    // stays loaded and is not probed again.
    QCOMPARE(takeLog(), kExportImage + QStringList({ "modprobe g_mass_storage file=/dev/mmcblk0p4" }));
    QCOMPARE(usb.getMode(), 1);

    // The partition is mounted directly, without a loop device.
    QCOMPARE(usb.setMode(0), 0);
    // Compared with kToLocal there is no losetup, and the partition is mounted without a file
    // system type. The unmount is expected twice on this path.
    QCOMPARE(takeLog(),
             QStringList({ "sync", "rmmod g_mass_storage", "rmmod fsl_usb2_udc", "umount /mnt/update",
                           "umount /mnt/update", "mount /dev/mmcblk0p4 /mnt/update" }));
    QCOMPARE(drives()->mountedMedium(), QString("mmcblk0p4"));
    QVERIFY(!drives()->isLoopDeviceBound());
}

void tst_UsbDriveController::failedStepLeavesNoDriveMode_data()
{
    // A row names the command lines that fail, the mode requested, the commands expected up to and
    // including the failure with any clean-up, and the debug message.
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<int>("request");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("message");
    // request -1: the construction's export; otherwise a request after it.
    QTest::newRow("controller module fails to load")
        << QStringList({ "modprobe fsl_usb2_udc" }) << -1 << QStringList({ "sync", "modprobe fsl_usb2_udc" })
        << "Failed to initialise USB Controller";
    QTest::newRow("gadget takes neither image nor partition")
        << QStringList(
               { "modprobe g_mass_storage file=/mnt/ubiData/backfile", "modprobe g_mass_storage file=/dev/mmcblk0p4" })
        << -1 << kExportImage + QStringList({ "modprobe g_mass_storage file=/dev/mmcblk0p4" })
        << "Failed to initialise USB Drive";
    // The sequence stops at the first failing step, so the controller module is not removed while
    // the gadget is still loaded.
    QTest::newRow("gadget cannot be removed")
        << QStringList({ "rmmod g_mass_storage" }) << 0 << QStringList({ "sync", "rmmod g_mass_storage" })
        << "Failed to close USB Drive";
    QTest::newRow("controller cannot be removed")
        << QStringList({ "rmmod fsl_usb2_udc" }) << 0
        << QStringList({ "sync", "rmmod g_mass_storage", "rmmod fsl_usb2_udc" }) << "Failed to close USB Controller";
    // mid(0, 5) keeps the entries from sync to losetup: with no loop device bound, the mount must
    // not be tried.
    QTest::newRow("loop device cannot be bound")
        << QStringList({ "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile" }) << 0 << QStringList(kToLocal.mid(0, 5))
        << "Failed to create internal drive";
    // This failure comes after the loop device was bound, so one more command has to release it.
    QTest::newRow("image does not mount")
        << QStringList({ "mount -t vfat /dev/loop0 /mnt/update" }) << 0
        << kToLocal + QStringList({ "losetup -d /dev/loop0" }) << "Failed to open internal drive";
    // A number that is no known mode runs the sync and nothing else, prints no message and ends in
    // mode 2.
    QTest::newRow("unknown mode") << QStringList() << 5 << QStringList({ "sync" }) << QString();
}

void tst_UsbDriveController::failedStepLeavesNoDriveMode()
{
    QFETCH(QStringList, failing);
    QFETCH(int, request);
    QFETCH(QStringList, commands);
    QFETCH(QString, message);
    // For the construction's own export the failures must be in place before the controller is
    // created. For a later request they are planted afterwards, so that it starts from a working
    // mode 1.
    if (request < 0) {
        for (const QString &line : failing)
            drives()->failCommand(line);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    }
    UsbDriveController usb;
    if (request >= 0) {
        QCOMPARE(usb.getMode(), 1);
        takeLog();
        for (const QString &line : failing)
            drives()->failCommand(line);
        // An announced message that never arrives fails the test, so the row without a message
        // announces none.
        if (!message.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        QCOMPARE(usb.setMode(request), 2);
    }
    // In the construction rows the log was not emptied, so it holds the constructor's commands; in
    // the others it holds those of the one request.
    QCOMPARE(takeLog(), commands);
    QCOMPARE(usb.getMode(), 2);
    QCOMPARE(usb.getUsbDeviceDrivePath(), QString());
    QCOMPARE(drives()->mountedMedium(), QString());
}

void tst_UsbDriveController::failedMountReleasesTheLoopDeviceForTheNextAttempt()
{
    UsbDriveController usb;
    drives()->failCommand("mount -t vfat /dev/loop0 /mnt/update");
    QTest::ignoreMessage(QtDebugMsg, "Failed to open internal drive");
    QCOMPARE(usb.setMode(0), 2);
    // A loop device left bound would make the losetup of the next attempt fail, and the drive
    // could not be mounted again.
    QVERIFY(!drives()->isLoopDeviceBound());

    drives()->clearFailures();
    takeLog();
    QCOMPARE(usb.setMode(0), 0);
    // No rmmod appears: the first attempt had already removed both modules before its mount
    // failed.
    QCOMPARE(takeLog(),
             QStringList({ "sync", "umount /mnt/update", "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile",
                           "mount -t vfat /dev/loop0 /mnt/update" }));
    QCOMPARE(drives()->mountedMedium(), QString("backfile"));
}

void tst_UsbDriveController::nothingExportedYetGivesNoMountCommand()
{
    // With no export ever made the drive to mount is unknown; "mount" with an
    // empty device would mount whatever the system's table names.
    root()->setCommandStatus("modprobe", 1);
    QTest::ignoreMessage(QtDebugMsg, "Failed to initialise USB Controller");
    UsbDriveController usb;
    // modprobe works again from here on, so the failure below can come only from the missing
    // record of an export.
    root()->setCommandStatus("modprobe", 0);
    takeLog();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Opening internal drive failed"));
    QCOMPARE(usb.setMode(0), 2);
    // The mount point is cleared, but neither losetup nor mount follows.
    QCOMPARE(takeLog(), QStringList({ "sync", "umount /mnt/update" }));
}

void tst_UsbDriveController::offerAfterALocalMountIsOfTheBackingWritten_data()
{
    // refusedAtStart decides which medium backs the drive, between names an event after the write,
    // and refusedAfter, mode and commands describe the next export.
    QTest::addColumn<QStringList>("refusedAtStart");
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("between");
    QTest::addColumn<QStringList>("refusedAfter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("commands");
    // The image is refused once, at start-up, and would be taken later: the
    // PC must still get the partition that was written.
    const QStringList fromLocal = { "sync", "umount /mnt/update", "losetup -d /dev/loop0", "modprobe fsl_usb2_udc" };
    // After a stick or a failed local mount nothing of the internal drive is mounted, so there is
    // nothing to unmount or release.
    const QStringList fromNoDrive = { "sync", "modprobe fsl_usb2_udc" };
    QTest::newRow("partition written and offered again")
        << QStringList({ kOfferImage }) << "mmcblk0p4" << QString() << QStringList() << 1
        << fromLocal + QStringList({ kOfferPartition });
    // Falling back to the image would show the PC a drive without the file just written, so mode 2
    // is the wanted result.
    QTest::newRow("partition written and refused: no image instead")
        << QStringList({ kOfferImage }) << "mmcblk0p4" << QString() << QStringList({ kOfferPartition }) << 2
        << fromLocal + QStringList({ kOfferPartition });
    QTest::newRow("image written and refused: no partition instead")
        << QStringList() << "backfile" << QString() << QStringList({ kOfferImage }) << 2
        << fromLocal + QStringList({ kOfferImage });
    // Opening the stick pushes the internal drive out and ends mode 0; which backing was written
    // must be remembered beyond that.
    QTest::newRow("partition written, then a stick took the mount point")
        << QStringList({ kOfferImage }) << "mmcblk0p4"
        << "stick" << QStringList() << 1 << fromNoDrive + QStringList({ kOfferPartition });
    QTest::newRow("partition written and offered, then a local mount failed")
        << QStringList({ kOfferImage }) << "mmcblk0p4"
        << "failed local mount" << QStringList() << 1 << fromNoDrive + QStringList({ kOfferPartition });
}

void tst_UsbDriveController::offerAfterALocalMountIsOfTheBackingWritten()
{
    QFETCH(QStringList, refusedAtStart);
    QFETCH(QString, medium);
    QFETCH(QString, between);
    QFETCH(QStringList, refusedAfter);
    QFETCH(int, mode);
    QFETCH(QStringList, commands);
    for (const QString &line : refusedAtStart)
        drives()->failCommand(line);
    UsbDriveController usb;
    QCOMPARE(takeLog(), kExportImage + (refusedAtStart.isEmpty() ? QStringList() : QStringList({ kOfferPartition })));
    QCOMPARE(drives()->exportedMedium(), medium);
    // The image would be accepted again from here, so a later partition offer shows that the
    // controller remembers its choice and does not merely repeat the fall-back.
    drives()->clearFailures();

    // An export to the PC: mounted inside the unit, written, handed back.
    QCOMPARE(usb.setMode(0), 0);
    QCOMPARE(drives()->mountedMedium(), medium);
    QVERIFY(root()->writeFile("/mnt/update/Results_1.vqr", "record"));
    if (between == "stick") {
        drives()->insertStick(SimulatedUsbDrives::WholeDevice);
        QVERIFY(usb.openUsbStick());
        QVERIFY(usb.closeUsbStick());
    } else if (between == "failed local mount") {
        // The drive is exported first because a request for mode 0 while mode 0 is in force would
        // run no mount that could fail.
        QCOMPARE(usb.setMode(1), 1);
        drives()->failCommand("mount /dev/mmcblk0p4 /mnt/update");
        QTest::ignoreMessage(QtDebugMsg, "Opening internal drive failed");
        QCOMPARE(usb.setMode(0), 2);
        drives()->clearFailures();
    }
    for (const QString &line : refusedAfter)
        drives()->failCommand(line);
    takeLog();
    // Just the rows that refuse the written backing expect this message.
    if (mode != 1)
        QTest::ignoreMessage(QtDebugMsg, "Failed to initialise USB Drive");
    QCOMPARE(usb.setMode(1), mode);
    QCOMPARE(takeLog(), commands);
    QCOMPARE(drives()->exportedMedium(), mode == 1 ? medium : QString());

    // Once the gadget takes it again, the PC gets the drive with the file.
    drives()->clearFailures();
    QCOMPARE(usb.setMode(1), 1);
    // Where the export had succeeded, mode 1 is already in force and no offer is logged. Where it
    // was refused, the same single offer is repeated, still with no attempt on the other backing.
    QCOMPARE(takeLog().filter("g_mass_storage"), mode == 1 ? QStringList() : commands.filter("g_mass_storage"));
    QCOMPARE(drives()->exportedMedium(), medium);
    QVERIFY(pcSees("Results_1.vqr"));
}

void tst_UsbDriveController::offerAfterAFailedFirstLocalMountStillFallsBack()
{
    // Nothing of the unit's is on the image yet, so the partition may stand
    // in for it, and the next local mount follows the partition.
    UsbDriveController usb;
    // Failing at losetup stops the request before anything is mounted, so nothing can have been
    // written to the image.
    drives()->failCommand("losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile");
    QTest::ignoreMessage(QtDebugMsg, "Failed to create internal drive");
    QCOMPARE(usb.setMode(0), 2);
    drives()->clearFailures();
    drives()->failCommand(kOfferImage);
    takeLog();
    QCOMPARE(usb.setMode(1), 1);
    // Unlike after a successful local mount, the refused image is followed by the partition here.
    QCOMPARE(takeLog(), QStringList({ "sync", "modprobe fsl_usb2_udc", kOfferImage, kOfferPartition }));
    QCOMPARE(drives()->exportedMedium(), QString("mmcblk0p4"));
    // The mount has to use the backing last offered; going back to the image would give the unit
    // and the PC different drives.
    QCOMPARE(usb.setMode(0), 0);
    QCOMPARE(drives()->mountedMedium(), QString("mmcblk0p4"));
}

void tst_UsbDriveController::stickMountsAsDeviceOrFirstPartition_data()
{
    // A layout of -1 stands for no stick, in which case both device names are tried before giving
    // up.
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("medium");
    QTest::newRow("file system on the whole stick")
        << int(SimulatedUsbDrives::WholeDevice) << true
        << QStringList({ "umount /mnt/update", "mount /dev/sda /mnt/update" }) << "sda";
    // The whole device is tried first, and its first partition only after that mount has failed.
    QTest::newRow("stick with a partition table")
        << int(SimulatedUsbDrives::Partitioned) << true
        << QStringList({ "umount /mnt/update", "mount /dev/sda /mnt/update", "mount /dev/sda1 /mnt/update" }) << "sda1";
    QTest::newRow("no stick") << -1 << false
                              << QStringList({ "umount /mnt/update", "mount /dev/sda /mnt/update",
                                               "mount /dev/sda1 /mnt/update" })
                              << "";
}

void tst_UsbDriveController::stickMountsAsDeviceOrFirstPartition()
{
    QFETCH(int, layout);
    QFETCH(bool, opened);
    QFETCH(QStringList, commands);
    QFETCH(QString, medium);
    if (layout >= 0)
        drives()->insertStick(SimulatedUsbDrives::StickLayout(layout));
    UsbDriveController usb;
    takeLog();
    if (!opened)
        QTest::ignoreMessage(QtDebugMsg, "Failed to open USB Storage Drive");
    QCOMPARE(usb.openUsbStick(), opened);
    QCOMPARE(takeLog(), commands);
    QCOMPARE(drives()->mountedMedium(), medium);
    QCOMPARE(usb.isUsbStickAvailable(), opened);
    QCOMPARE(usb.getUsbStickDrivePath(), opened ? QString("/mnt/update") : QString());
    // The internal drive is still exported to the PC.
    QCOMPARE(usb.getMode(), 1);

    // With no stick mounted the unmount is still issued, but it fails, and closeUsbStick() reports
    // that as false.
    QCOMPARE(usb.closeUsbStick(), opened);
    QCOMPARE(takeLog(), QStringList({ "umount /mnt/update" }));
    QCOMPARE(drives()->mountedMedium(), QString());
    // The flag is only ever set by opening.
    QCOMPARE(usb.getUsbStickDrivePath(), opened ? QString("/mnt/update") : QString());

    // Each opening starts again from the whole device.
    if (!opened)
        QTest::ignoreMessage(QtDebugMsg, "Failed to open USB Storage Drive");
    // For the partitioned stick this means /dev/sda is tried again before /dev/sda1: the name that
    // worked last time is not kept.
    usb.openUsbStick();
    QCOMPARE(takeLog(), commands);
}

void tst_UsbDriveController::stickTakingTheInternalDrivesPlaceChangesTheMode()
{
    drives()->insertStick(SimulatedUsbDrives::WholeDevice);
    UsbDriveController usb;
    QCOMPARE(usb.setMode(0), 0);
    takeLog();
    QVERIFY(usb.openUsbStick());
    // The internal drive has to leave the shared mount point completely, loop device included,
    // before the stick is mounted there.
    QCOMPARE(takeLog(), QStringList({ "umount /mnt/update", "losetup -d /dev/loop0", "mount /dev/sda /mnt/update" }));
    QCOMPARE(drives()->mountedMedium(), QString("sda"));
    // "/mnt/update" is the stick now, not the internal drive.
    QCOMPARE(usb.getMode(), 2);
    QCOMPARE(usb.getUsbDeviceDrivePath(), QString());
    QVERIFY(usb.closeUsbStick());

    // The next local request really mounts the internal drive again.
    takeLog();
    // This works only because the mode fell to 2: had it stayed at 0, the request would end after
    // the sync with nothing mounted.
    QCOMPARE(usb.setMode(0), 0);
    // The modules were already removed by the first local mount, so no rmmod is expected.
    QCOMPARE(takeLog(),
             QStringList({ "sync", "umount /mnt/update", "losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile",
                           "mount -t vfat /dev/loop0 /mnt/update" }));
    QCOMPARE(drives()->mountedMedium(), QString("backfile"));
}

void tst_UsbDriveController::stickWhileTheInternalDriveIsBusyLeavesItMounted()
{
    drives()->insertStick(SimulatedUsbDrives::WholeDevice);
    UsbDriveController usb;
    QCOMPARE(usb.setMode(0), 0);
    takeLog();
    // A failing unmount stands for a drive with files still in use.
    drives()->failCommand("umount /mnt/update");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Failed to open USB Storage Drive"));
    QVERIFY(!usb.openUsbStick());
    // Neither the loop device release nor the stick's mount may follow, since both would act on a
    // drive that is still mounted.
    QCOMPARE(takeLog(), QStringList({ "umount /mnt/update" }));
    // Mode 0 stays because it is still true: the internal drive remains usable at /mnt/update.
    QCOMPARE(usb.getMode(), 0);
    QCOMPARE(drives()->mountedMedium(), QString("backfile"));
}

void tst_UsbDriveController::eraseEmptiesOnlyTheLocallyMountedDrive()
{
    UsbDriveController usb;
    const QString medium = drives()->mediumDirectory("backfile");
    QVERIFY(QDir().mkpath(medium + "/old"));
    // mediumDirectory() gives a path that includes the root, while writeFile() expects one below
    // it, so the root's length is cut off the front: with a root of /r, /r/a becomes /a.
    QVERIFY(root()->writeFile(medium.mid(root()->root().size()) + "/old/Results_0.vqr", "x"));

    // Exported to the PC: the drive is not the program's to touch.
    usb.eraseExternalDrive();
    QVERIFY(QFile::exists(medium + "/old/Results_0.vqr"));

    QCOMPARE(usb.setMode(0), 0);
    usb.eraseExternalDrive();
    // Hidden and System are included because isEmpty() would otherwise overlook dot files and
    // broken links left behind.
    QVERIFY(QDir(medium).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    // The contents go, but the mount point itself must survive, or the next mount would have no
    // directory to use.
    QVERIFY(QFileInfo(root()->path("/mnt/update")).isDir());
    QCOMPARE(drives()->mountedMedium(), QString("backfile"));
}

QTEST_GUILESS_MAIN(tst_UsbDriveController)
#include "tst_usbdrivecontroller.moc"
