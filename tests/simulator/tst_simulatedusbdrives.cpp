// The transfer image behind the drive stand-ins as a FAT file system that the
// PC reads and fills with mtools: what the PC leaves on it shows at
// "/mnt/update" once the unit mounts it, what the unit writes there reaches
// the image when the unit lets it go, and a store that cannot finish keeps
// the image as it was. Without mtools these tests skip.
#include "Platform.h"
#include "SimulatedInstrument.h"
#include "SimulatedUsbDrives.h"
#include "TestRoot.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class tst_SimulatedUsbDrives : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void imageIsAnEmptyFileSystemFourKilobytesIn();
    void pcFilesShowWhenTheUnitMountsTheImage();
    void unitFilesReachTheImageWhenItLetsItGo_data();
    void unitFilesReachTheImageWhenItLetsItGo();
    void storeThatCannotFinishKeepsTheImage();
    void imageOutlivesARestartOnTheSameRoot();

private:
    SimulatedUsbDrives *drives() const { return m_root->instrument()->usbDrives(); }
    SimulatedRoot *fs() const { return m_root->root(); }
    static int run(const QString &commandLine) { return Platform::execute(commandLine); }
    void mountImage();

    std::unique_ptr<TestRoot> m_root;
};

void tst_SimulatedUsbDrives::initTestCase()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void tst_SimulatedUsbDrives::init()
{
    const QString missing = SimulatedUsbDrives::missingImageTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the FAT transfer image needs the package %1").arg(missing)));
    m_root = std::make_unique<TestRoot>();
}

void tst_SimulatedUsbDrives::cleanup()
{
    m_root.reset();
}

void tst_SimulatedUsbDrives::mountImage()
{
    QCOMPARE(run("losetup -o 4096 /dev/loop0 /mnt/ubiData/backfile"), 0);
    QCOMPARE(run("mount -t vfat /dev/loop0 /mnt/update"), 0);
}

void tst_SimulatedUsbDrives::imageIsAnEmptyFileSystemFourKilobytesIn()
{
    const QByteArray image = fs()->readFile("/mnt/ubiData/backfile");
    QCOMPARE(image.size(), SimulatedUsbDrives::ImageFileSystemBytes + 4096);
    QCOMPARE(image.left(4096), QByteArray(4096, '\0'));
    // A FAT boot sector: the jump, 512-byte sectors, the signature.
    QCOMPARE(quint8(image.at(4096)), quint8(0xEB));
    QCOMPARE(image.mid(4096 + 11, 2), QByteArray("\x00\x02", 2));
    QCOMPARE(image.mid(4096 + 510, 2), QByteArray("\x55\xAA", 2));
    QCOMPARE(drives()->imageFileNames(), QStringList());
}

void tst_SimulatedUsbDrives::pcFilesShowWhenTheUnitMountsTheImage()
{
    QVERIFY(drives()->writeImageFile("Results_1.vqr", "records"));
    QVERIFY(drives()->writeImageFile("b.txt", "B"));
    QVERIFY(drives()->writeImageFile("A.txt", "a"));
    QCOMPARE(drives()->imageFileNames(), QStringList({ "A.txt", "b.txt", "Results_1.vqr" }));
    // A file the unit left in the directory but the PC deleted is gone too.
    QDir().mkpath(drives()->mediumDirectory("backfile"));
    QVERIFY(fs()->writeFile("/var/standin/usb/media/backfile/stale.vqr", "old"));

    mountImage();
    QCOMPARE(QDir(fs()->path("/mnt/update")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
             QStringList({ "A.txt", "b.txt", "Results_1.vqr" }));
    QCOMPARE(fs()->readFile("/mnt/update/Results_1.vqr"), QByteArray("records"));
}

void tst_SimulatedUsbDrives::unitFilesReachTheImageWhenItLetsItGo_data()
{
    QTest::addColumn<bool>("forStick");
    QTest::newRow("handed to the PC") << false;
    QTest::newRow("a stick takes the mount point") << true;
}

void tst_SimulatedUsbDrives::unitFilesReachTheImageWhenItLetsItGo()
{
    QFETCH(bool, forStick);
    QVERIFY(drives()->writeImageFile("Old.vqr", "old"));
    mountImage();
    QVERIFY(fs()->writeFile("/mnt/update/Sequences_1.vqr", QByteArray(3000, 'S')));
    QVERIFY(QFile::remove(fs()->path("/mnt/update/Old.vqr")));
    // The image changes only when the unit lets it go.
    QCOMPARE(drives()->imageFileNames(), QStringList({ "Old.vqr" }));

    QCOMPARE(run("umount /mnt/update"), 0);
    QCOMPARE(run("losetup -d /dev/loop0"), 0);
    if (forStick) {
        drives()->insertStick(SimulatedUsbDrives::WholeDevice);
        QCOMPARE(run("mount /dev/sda /mnt/update"), 0);
    } else {
        QCOMPARE(run("modprobe fsl_usb2_udc"), 0);
        QCOMPARE(run("modprobe g_mass_storage file=/mnt/ubiData/backfile"), 0);
    }
    QCOMPARE(drives()->imageFileNames(), QStringList({ "Sequences_1.vqr" }));
    QCOMPARE(drives()->readImageFile("Sequences_1.vqr"), QByteArray(3000, 'S'));
}

void tst_SimulatedUsbDrives::storeThatCannotFinishKeepsTheImage()
{
    QVERIFY(drives()->writeImageFile("Kept.vqr", "kept"));
    mountImage();
    QVERIFY(fs()->writeFile("/mnt/update/New.vqr", "new"));
    {
        // No room for a new image: the unmount goes through, the image stays.
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        const int status = run("umount /mnt/update");
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(status, 0);
    }
    QCOMPARE(drives()->imageFileNames(), QStringList({ "Kept.vqr" }));
    QCOMPARE(fs()->readFile("/mnt/ubiData/backfile").size(), SimulatedUsbDrives::ImageFileSystemBytes + 4096);
    QVERIFY(!QFile::exists(fs()->path("/mnt/ubiData/backfile.store")));
}

void tst_SimulatedUsbDrives::imageOutlivesARestartOnTheSameRoot()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        SimulatedInstrument first(dir.path());
        QVERIFY(first.usbDrives()->writeImageFile("Results_1.vqr", "from the PC"));
    }
    SimulatedInstrument second(dir.path());
    QCOMPARE(second.usbDrives()->imageFileNames(), QStringList({ "Results_1.vqr" }));
    QCOMPARE(second.usbDrives()->readImageFile("Results_1.vqr"), QByteArray("from the PC"));
}

QTEST_MAIN(tst_SimulatedUsbDrives)
#include "tst_simulatedusbdrives.moc"
