#include "AtomicFileWriter.h"
#include "FileSizeLimit.h"
#include "ScopedSeam.h"
#include "StoreFiles.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

const QString Name = QStringLiteral("Results_12122026_101010.vqr");
const QByteArray EarlierBytes("an earlier whole file");

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('A' + i % 26);
    return bytes;
}

} // namespace

// The durable writer that every save of the stores and every export goes
// through: a write that a full drive cuts short or refuses never reaches
// the name, whether or not the caller looked at what each write returned,
// and a new file that stands under its name is reported as written, also
// when only the flush of its directory fails.
class tst_AtomicFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void writeCutShortByAFullDriveIsNotCommitted_data();
    void writeCutShortByAFullDriveIsNotCommitted();
    void storesWriterLeavesTheOldFileWhenTheDriveIsFull_data();
    void storesWriterLeavesTheOldFileWhenTheDriveIsFull();
    void renamedFileCountsWhenOnlyTheFolderFlushFails_data();
    void renamedFileCountsWhenOnlyTheFolderFlushFails();

private:
    QString target() const { return m_directory->filePath(Name); }
    // The names in the directory, hidden ones included, with their bytes.
    QMap<QString, QByteArray> contents() const;
    void putEarlier(bool earlier);

    std::unique_ptr<QTemporaryDir> m_directory;
};

void tst_AtomicFileWriter::init()
{
    m_directory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_directory->isValid());
}

void tst_AtomicFileWriter::cleanup()
{
    m_directory.reset();
}

QMap<QString, QByteArray> tst_AtomicFileWriter::contents() const
{
    QMap<QString, QByteArray> found;
    const QDir dir(m_directory->path());
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        found.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return found;
}

void tst_AtomicFileWriter::putEarlier(bool earlier)
{
    if (!earlier)
        return;
    QFile file(target());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(EarlierBytes), qint64(EarlierBytes.size()));
}

void tst_AtomicFileWriter::writeCutShortByAFullDriveIsNotCommitted_data()
{
    QTest::addColumn<QString>("writes");
    QTest::addColumn<bool>("earlier");   // a file stands under the name before
    QTest::addColumn<QString>("reason"); // what errorString() says, as a pattern
    const QString cutShort = QStringLiteral("^write of 20000 bytes cut short after 8192: File too large$");
    // One write larger than the file's buffer goes straight to the file
    // system, which takes what fits and sets no error: the file then holds
    // the first 8192 bytes, and its flush and close succeed.
    QTest::newRow("one write past the limit") << "past" << false << cutShort;
    QTest::newRow("one write past the limit, an earlier file") << "past" << true << cutShort;
    // The next write is refused, but the close of the file clears its error.
    QTest::newRow("a write past the limit, then one refused") << "past, refused" << true << cutShort;
    // Space freed after a write was cut short: later writes succeed, and the
    // file would lack a piece in its middle.
    QTest::newRow("a write past the limit, then space freed") << "past, freed" << true << cutShort;
    // Small writes gather in the file's buffer, which is written out when it
    // is full; the write that finds it refused fails.
    QTest::newRow("small writes streamed past the limit")
        << "streamed" << true << "^write of 4 bytes failed: File too large$";
}

// The writer notes every failed or short write itself: commit() refuses the
// rename after one, also when the caller never looked at what the writes
// returned.
void tst_AtomicFileWriter::writeCutShortByAFullDriveIsNotCommitted()
{
    QFETCH(QString, writes);
    QFETCH(bool, earlier);
    QFETCH(QString, reason);
    putEarlier(earlier);
    const QMap<QString, QByteArray> before = contents();

    AtomicFileWriter writer(target());
    QVERIFY(writer.open());
    bool committed = true;
    {
        FileSizeLimit limit(8192);
        QFile &file = writer.file();
        if (writes == "streamed") {
            QDataStream out(&file);
            for (int i = 0; i < 5000; ++i)
                out << quint32(i);
        } else {
            QCOMPARE(file.write(pattern(20000)), qint64(8192));
            QCOMPARE(file.error(), QFileDevice::NoError);
            if (writes == "past, refused") {
                QCOMPARE(file.write(pattern(20000)), qint64(-1));
                QVERIFY(file.flush());
            } else if (writes == "past, freed") {
                limit.lift();
                QCOMPARE(file.write(pattern(100)), qint64(100));
                QVERIFY(file.flush());
            }
        }
        // Why, before the rename is even tried.
        QVERIFY2(QRegularExpression(reason).match(writer.errorString()).hasMatch(), qPrintable(writer.errorString()));
        committed = writer.commit();
    }
    QVERIFY(!committed);
    QVERIFY2(QRegularExpression(reason).match(writer.errorString()).hasMatch(), qPrintable(writer.errorString()));
    // No new file under the name, the old one kept, no temp file left.
    QCOMPARE(contents(), before);
    QCOMPARE(writer.file().isOpen(), false);
}

void tst_AtomicFileWriter::storesWriterLeavesTheOldFileWhenTheDriveIsFull_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("earlier");
    // Written straight to the file system, and cut short there.
    QTest::newRow("large, a new name") << 20000 << false;
    QTest::newRow("large, an earlier file") << 20000 << true;
    // Held in the file's buffer until the flush, which fails.
    QTest::newRow("small, an earlier file") << 9000 << true;
}

// Every save of the stores writes the bytes it holds with
// StoreFiles::writeAtomically(): on a full drive it fails and leaves the
// stored item as it was.
void tst_AtomicFileWriter::storesWriterLeavesTheOldFileWhenTheDriveIsFull()
{
    QFETCH(int, size);
    QFETCH(bool, earlier);
    putEarlier(earlier);
    const QMap<QString, QByteArray> before = contents();

    bool written = true;
    {
        FileSizeLimit limit(8192);
        written = StoreFiles::writeAtomically(target(), pattern(size));
    }
    QVERIFY(!written);
    QCOMPARE(contents(), before);

    // With room again the same save succeeds.
    QVERIFY(StoreFiles::writeAtomically(target(), pattern(size)));
    QCOMPARE(contents(), (QMap<QString, QByteArray> { { Name, pattern(size) } }));
}

void tst_AtomicFileWriter::renamedFileCountsWhenOnlyTheFolderFlushFails_data()
{
    QTest::addColumn<bool>("streamed"); // through the writer, or the stores' writeAtomically()
    QTest::addColumn<bool>("earlier");
    QTest::newRow("streamed, a new name") << true << false;
    QTest::newRow("streamed, an earlier file") << true << true;
    QTest::newRow("stores' writer, a new name") << false << false;
    QTest::newRow("stores' writer, an earlier file") << false << true;
}

// After the rename the new file is whole under the name and is what every
// reader finds: the write has not failed when only the flush of the folder
// then fails. A warning says that a power loss may yet undo the rename.
void tst_AtomicFileWriter::renamedFileCountsWhenOnlyTheFolderFlushFails()
{
    QFETCH(bool, streamed);
    QFETCH(bool, earlier);
    putEarlier(earlier);
    const FailingDirectorySync failingFlush;
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^" + QRegularExpression::escape(target())
                           + " is written whole, but its directory could not be flushed to the medium \\(syncing the "
                             "directory: Input/output error\\): a power loss may yet bring back what stood under "
                             "the name before$"));

    const QByteArray bytes = pattern(20000);
    if (streamed) {
        AtomicFileWriter writer(target());
        QVERIFY(writer.open());
        QCOMPARE(writer.file().write(bytes), qint64(bytes.size()));
        QVERIFY(writer.commit());
        QCOMPARE(writer.errorString(), QString());
    } else {
        QVERIFY(StoreFiles::writeAtomically(target(), bytes));
    }
    QCOMPARE(failingFlush.flushed(), QStringList { m_directory->path() });
    QCOMPARE(contents(), (QMap<QString, QByteArray> { { Name, bytes } }));
}

QTEST_GUILESS_MAIN(tst_AtomicFileWriter)
#include "tst_atomicfilewriter.moc"
