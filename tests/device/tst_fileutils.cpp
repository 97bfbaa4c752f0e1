#include "FileUtils.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// Sets or clears a file's immutable flag, which keeps even root from deleting it.
bool setImmutable(const QString &path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
} // namespace

// The trees are built under the test's root and named by device paths, the
// way the stores and the USB drive controller name them.
class tst_FileUtils : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sizeCountsNestedAndHiddenFilesButNoLinkTargets();
    void removeContentsDeletesLinksNotWhatTheyPointTo();
    void removeDirDeletesTheDirectoryItself();
    void missingDirectoryIsAlreadyRemovedAndHasNoSize();
    void removeStopsAtTheFirstEntryThatCannotBeDeleted();
    void mountPointGivenAsLinkIsEmptiedThroughTheLink();
    void usageMatchesTheFileSystemInFragmentUnits();
    void usageOfMissingPathFailsAndKeepsOutputs();

private:
    void write(const QString &devicePath, int bytes);
    QString real(const QString &devicePath) const { return m_root->root()->path(devicePath); }

    std::unique_ptr<TestRoot> m_root;
    QString m_locked;
};

void tst_FileUtils::init()
{
    m_root = std::make_unique<TestRoot>();
    // /mnt/data/tree: a.txt (10), .hidden (5), sub/b.bin (100), sub/deeper/c (7),
    // and links out of the tree to a directory, a file, and nowhere.
    write("/mnt/data/tree/a.txt", 10);
    write("/mnt/data/tree/.hidden", 5);
    write("/mnt/data/tree/sub/b.bin", 100);
    write("/mnt/data/tree/sub/deeper/c", 7);
    write("/outside/keep/precious.dat", 1000);
    write("/outside/file.dat", 2000);
    QVERIFY(QFile::link(real("/outside/keep"), real("/mnt/data/tree/sub/link_to_dir")));
    QVERIFY(QFile::link(real("/outside/file.dat"), real("/mnt/data/tree/link_to_file")));
    QVERIFY(QFile::link(real("/nowhere"), real("/mnt/data/tree/broken_link")));
    // A link back up into the tree must not be walked twice.
    QVERIFY(QFile::link(real("/mnt/data/tree"), real("/mnt/data/tree/sub/deeper/loop")));
}

void tst_FileUtils::cleanup()
{
    if (!m_locked.isEmpty()) {
        setImmutable(m_locked, false);
        QFile(m_locked).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile(QFileInfo(m_locked).absolutePath())
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_locked.clear();
    }
    m_root.reset();
}

void tst_FileUtils::write(const QString &devicePath, int bytes)
{
    QVERIFY(m_root->root()->writeFile(devicePath, QByteArray(bytes, 'x')));
}

void tst_FileUtils::sizeCountsNestedAndHiddenFilesButNoLinkTargets()
{
    QCOMPARE(FileUtils::dirSize("/mnt/data/tree"), qint64(10 + 5 + 100 + 7));
    QCOMPARE(FileUtils::dirSize("/mnt/data/tree/sub"), qint64(107));
}

void tst_FileUtils::removeContentsDeletesLinksNotWhatTheyPointTo()
{
    QVERIFY(FileUtils::removeDirContents("/mnt/data/tree"));
    QDir tree(real("/mnt/data/tree"));
    QVERIFY(tree.exists());
    QCOMPARE(tree.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(m_root->root()->readFile("/outside/keep/precious.dat").size(), 1000);
    QCOMPARE(m_root->root()->readFile("/outside/file.dat").size(), 2000);
}

void tst_FileUtils::removeDirDeletesTheDirectoryItself()
{
    QVERIFY(FileUtils::removeDir("/mnt/data/tree"));
    QVERIFY(!QFileInfo::exists(real("/mnt/data/tree")));
    QVERIFY(QDir(real("/mnt/data")).exists());
    QCOMPARE(m_root->root()->readFile("/outside/keep/precious.dat").size(), 1000);
}

void tst_FileUtils::missingDirectoryIsAlreadyRemovedAndHasNoSize()
{
    QVERIFY(FileUtils::removeDir("/mnt/data/none"));
    QVERIFY(FileUtils::removeDirContents("/mnt/data/none"));
    QCOMPARE(FileUtils::dirSize("/mnt/data/none"), qint64(0));
}

void tst_FileUtils::removeStopsAtTheFirstEntryThatCannotBeDeleted()
{
    // Directories come first in the listing: "a_locked" is met before "z.txt".
    write("/mnt/data/stop/a_locked/file", 3);
    write("/mnt/data/stop/z.txt", 4);
    m_locked = real("/mnt/data/stop/a_locked/file");
    bool locked = false;
    if (::geteuid() == 0) {
        // Permissions do not stop root; an immutable file does.
        locked = setImmutable(m_locked, true);
    } else {
        locked = QFile(m_locked).setPermissions(QFile::ReadOwner)
            && QFile(QFileInfo(m_locked).absolutePath()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    if (!locked)
        QSKIP("cannot make an undeletable file on this file system");

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("cannot remove.*a_locked/file"));
    QVERIFY(!FileUtils::removeDirContents("/mnt/data/stop"));
    QVERIFY(QFileInfo::exists(m_locked));
    QCOMPARE(m_root->root()->readFile("/mnt/data/stop/z.txt").size(), 4);
}

void tst_FileUtils::mountPointGivenAsLinkIsEmptiedThroughTheLink()
{
    // The simulated mount point is a link to the medium's directory: the path
    // given is followed, links inside it are not.
    write("/media/stick/report.csv", 12);
    QVERIFY(QFile::link(real("/outside"), real("/media/stick/escape")));
    QVERIFY(QDir(real("/mnt/update")).removeRecursively());
    QVERIFY(QFile::link(real("/media/stick"), real("/mnt/update")));
    QCOMPARE(FileUtils::dirSize("/mnt/update"), qint64(12));
    QVERIFY(FileUtils::removeDirContents("/mnt/update"));
    QVERIFY(QDir(real("/media/stick")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    QCOMPARE(m_root->root()->readFile("/outside/file.dat").size(), 2000);
}

void tst_FileUtils::usageMatchesTheFileSystemInFragmentUnits()
{
    double total = -1;
    double free = -1;
    QVERIFY(FileUtils::dirUsage("/mnt/data", total, free));
    const QStorageInfo storage(real("/mnt/data"));
    QVERIFY(storage.isValid());
    // QStorageInfo counts in fragment units as df does.
    QCOMPARE(total, double(storage.bytesTotal()));
    QVERIFY(free >= 0 && free <= total);
    // Other programs may write meanwhile: the free space need only be close.
    QVERIFY2(qAbs(free - double(storage.bytesAvailable())) < 256.0 * 1024 * 1024,
             qPrintable(QString("%1 vs %2").arg(free).arg(storage.bytesAvailable())));
}

void tst_FileUtils::usageOfMissingPathFailsAndKeepsOutputs()
{
    double total = 1.5;
    double free = 2.5;
    QTest::ignoreMessage(QtDebugMsg, "failed stat");
    QVERIFY(!FileUtils::dirUsage("/mnt/data/none", total, free));
    QCOMPARE(total, 1.5);
    QCOMPARE(free, 2.5);
}

QTEST_GUILESS_MAIN(tst_FileUtils)
#include "tst_fileutils.moc"
