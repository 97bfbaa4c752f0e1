/*
 * Checks Zk::Package, a list of named byte blocks saved as one compressed file. Round trips cover
 * content and order, while images built by hand with pair() fix the byte layout and supply the
 * damaged files. init() gives each test run its own directory, and write() puts raw bytes there
 * without going through the class. The remaining tests cover list editing, refused paths and a
 * save that fails part way.
 */
#include "ZkPackage.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class tst_Package : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void savedEntriesReadBackInOrder_data();
    void savedEntriesReadBackInOrder();
    void fileIsCompressedStreamOfNameDataPairs();
    void openAppendsToHeldEntries();
    void emptyPackageSavesButOpensAsFalse();
    void damagedFileFailsWithoutHalfReadEntry_data();
    void damagedFileFailsWithoutHalfReadEntry();
    void missingFilesAreReportedAsFalse();
    void addFileFromPathTakesFileNameAndWholeContent();
    void removeFileIgnoresIndexOutsideList();
    void removeFilesRemovesEveryEntryOfThatName();
    void failedSaveLeavesOldFileIntact();

private:
    QString write(QString const &name, QByteArray const &content);
    static QStringList names(Zk::Package const &package);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The data-stream forms, worked by hand: a QString is its byte count (32-bit
// big-endian) and UTF-16BE; a QByteArray its size and its bytes.
QByteArray pair(QByteArray const &latinName, QByteArray const &data)
{
    QByteArray out;
    // QDataStream is big-endian by default, which is the order the layout needs, so none is set.
    QDataStream s(&out, QIODevice::WriteOnly);
    // Two bytes per character: "bc" gives a count of 4, then 00 62 00 63. The uchar cast below
    // keeps Latin-1 characters from 0x80 up from being sign-extended.
    s << quint32(latinName.size() * 2);
    for (char c : latinName)
        s << quint16(uchar(c));
    s << quint32(data.size());
    // Adds no length of its own, so the size written just above remains the only one.
    s.writeRawData(data.constData(), data.size());
    return out;
}

} // namespace

void tst_Package::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString tst_Package::write(QString const &name, QByteArray const &content)
{
    QString const path = m_dir->filePath(name);
    QFile file(path);
    // qFatal because QVERIFY cannot return from a function with a result. A directory inside name
    // must already exist, as open() does not create it.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QStringList tst_Package::names(Zk::Package const &package)
{
    QStringList out;
    for (Zk::File const &f : package.files())
        out << f.name();
    return out;
}

void tst_Package::savedEntriesReadBackInOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArrayList>("data");

    // Holds each byte value once, so data that ended at a NUL or was converted as text would come
    // back different.
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(char(i));
    QTest::newRow("one entry") << QStringList { "a.txt" } << QByteArrayList { "hello" };
    QTest::newRow("binary data with NUL and 0xFF") << QStringList { "bin" } << QByteArrayList { binary };
    QTest::newRow("empty name and empty data") << QStringList { "", "b" } << QByteArrayList { "", "x" };
    QTest::newRow("same name twice kept apart") << QStringList { "n", "n" } << QByteArrayList { "1", "2" };
    QTest::newRow("name outside Latin-1") << QStringList { QString::fromUtf8("Ωmega µ.dat") } << QByteArrayList { "x" };
    // The small entry behind the large one shows that reading resumes at the right place after 2
    // MiB.
    QTest::newRow("2 MiB entry") << QStringList { "big", "after" }
                                 << QByteArrayList { QByteArray(2 * 1024 * 1024, 'z'), "tail" };
}

void tst_Package::savedEntriesReadBackInOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArrayList, data);

    Zk::Package out;
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(out.addFile(Zk::File(names.at(i), data.at(i))));
    QString const path = m_dir->filePath("p.pkg");
    QVERIFY(out.save(path));

    Zk::Package in;
    QVERIFY(in.open(path));
    // The qualifier is needed: QFETCH has declared a local variable called names that hides the
    // function.
    QCOMPARE(tst_Package::names(in), names);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(in.files().at(i).data(), data.at(i));
}

void tst_Package::fileIsCompressedStreamOfNameDataPairs()
{
    // Fixes the layout itself. A round trip alone would still pass if save() and open() both
    // changed in the same way, yet older files would no longer open.
    Zk::Package package;
    package.addFile("a", "xy");
    package.addFile("bc", QByteArray("\x00\xff", 2));
    QString const path = m_dir->filePath("p.pkg");
    QVERIFY(package.save(path));

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QByteArray const content = file.readAll();
    // The entries take 4 + 2 + 4 + 2 = 12 and 4 + 4 + 4 + 2 = 14 bytes, together 26, the 0x1a
    // expected in the size prefix below.
    QByteArray const image = QByteArray::fromHex("00000002"
                                                 "0061"
                                                 "00000002"
                                                 "7879"
                                                 "00000004"
                                                 "00620063"
                                                 "00000002"
                                                 "00ff");
    // Confirms pair() against the hand-written bytes, since the damaged files are built with it.
    // The explicit size 2 is needed because the literal starts with a NUL.
    QCOMPARE(pair("a", "xy") + pair("bc", QByteArray("\x00\xff", 2)), image);
    // qCompress' own size prefix, then zlib data that inflates to the image.
    QCOMPARE(content.left(4), QByteArray::fromHex("0000001a"));
    QCOMPARE(qUncompress(content), image);
}

void tst_Package::openAppendsToHeldEntries()
{
    Zk::Package first;
    first.addFile("one", "1");
    QString const path = m_dir->filePath("p.pkg");
    QVERIFY(first.save(path));

    Zk::Package package;
    package.addFile("held", "h");
    QVERIFY(package.open(path));
    // A second open of the same file appends its entry again: the list is neither cleared nor
    // freed of duplicates.
    QVERIFY(package.open(path));
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into macro arguments.
    QCOMPARE(names(package), (QStringList { "held", "one", "one" }));
}

void tst_Package::emptyPackageSavesButOpensAsFalse()
{
    QString const path = m_dir->filePath("empty.pkg");
    // Saving no entries succeeds, but opening that file returns false while the package holds
    // nothing. With an entry already held, the same file opens as true, so the result alone does
    // not tell whether entries were added.
    QVERIFY(Zk::Package().save(path));
    Zk::Package package;
    QVERIFY(!package.open(path));
    QVERIFY(package.files().isEmpty());

    // An empty package adds nothing to the entries already held.
    package.addFile("held", "h");
    QVERIFY(package.open(path));
    QCOMPARE(names(package), QStringList { "held" });
}

void tst_Package::damagedFileFailsWithoutHalfReadEntry_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("complete");
    QTest::addColumn<QString>("warning");

    QByteArray const first = pair("first", "1111");
    // Level -1 selects zlib's default compression.
    QByteArray const valid = qCompress(first + pair("second", QByteArray(300, 's')), -1);
    QByteArray flipped = valid;
    // XOR with a nonzero value is certain to change the byte, whatever the compressor put there.
    flipped[valid.size() / 2] = char(flipped.at(valid.size() / 2) ^ 0x5a);

    QString const undecodable("does not decompress");
    QString const implausible("not a package");
    QString const cut("ends inside an entry after 1 entries");
    // A zlib stream ends in a four-byte checksum. Cutting 6 bytes also loses two bytes before it;
    // cutting 4 in the next row removes the checksum alone.
    QTest::newRow("compressed data cut short") << valid.left(valid.size() - 6) << QStringList() << undecodable;
    QTest::newRow("checksum cut off") << valid.left(valid.size() - 4) << QStringList() << undecodable;
    QTest::newRow("byte of the compressed data changed") << flipped << QStringList() << undecodable;
    QTest::newRow("shorter than the size field") << QByteArray("\x00\x01", 2) << QStringList() << implausible;
    // The first four bytes, "hell", read as a size of 0x68656c6c, about 1.75 billion bytes, with
    // only seven bytes following.
    QTest::newRow("text file: size field out of range") << QByteArray("hello world") << QStringList() << implausible;
    QTest::newRow("size field claims 2 GiB")
        << QByteArray::fromHex("7fffffff789c0300000001") << QStringList() << implausible;
    // The second entry is named "A" and claims 10 bytes of data, but only two follow.
    QTest::newRow("last entry ends inside its data") << qCompress(first
                                                                      + QByteArray::fromHex("000000020041"
                                                                                            "0000000a"
                                                                                            "3232"),
                                                                  -1)
                                                     << QStringList { "first" } << cut;
    QTest::newRow("last entry has a name only")
        << qCompress(first + QByteArray::fromHex("000000020041"), -1) << QStringList { "first" } << cut;
    // Two bytes are too few even for the four-byte count that starts a name.
    QTest::newRow("two stray bytes after the last entry")
        << qCompress(first + QByteArray("\x00\x07", 2), -1) << QStringList { "first" } << cut;
    // 0xfffffffe is one below the 0xffffffff with which QDataStream marks a null byte array, so it
    // counts as a real length with a single byte behind it.
    QTest::newRow("data length claims 4 GiB")
        << qCompress(first + QByteArray::fromHex("000000020041fffffffe00"), -1) << QStringList { "first" } << cut;
    // UTF-16 takes two bytes per character, so a count of 3 cannot be a name. It is the first
    // entry, hence "after 0 entries".
    QTest::newRow("odd byte count of a name") << qCompress(QByteArray::fromHex("0000000300410042"), -1) << QStringList()
                                              << QString("ends inside an entry after 0 entries");
}

void tst_Package::damagedFileFailsWithoutHalfReadEntry()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, complete);
    QFETCH(QString, warning);

    QString const path = write("damaged.pkg", content);
    // qUncompress prints its own warning in these cases, besides the one from the package. It is
    // expected only here, because an ignored message that does not arrive fails the test; the "not
    // a package" files must be refused without it.
    if (warning == "does not decompress")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^qUncompress: "));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));

    Zk::Package package;
    package.addFile("held", "h");
    QVERIFY(!package.open(path));
    // A false result does not mean an unchanged list: entries read whole before the damage stay,
    // behind those already held.
    QCOMPARE(names(package), QStringList { "held" } + complete);
    // Index 0 is "held", so the first entry from the file is at 1.
    if (!complete.isEmpty())
        QCOMPARE(package.files().at(1).data(), QByteArray("1111"));
}

void tst_Package::missingFilesAreReportedAsFalse()
{
    Zk::Package package;
    QVERIFY(!package.open(m_dir->filePath("absent.pkg")));
    QVERIFY(!package.addFile(m_dir->filePath("absent.txt")));
    // The path exists but is a directory, which must be refused like an absent file.
    QVERIFY(!package.addFile(m_dir->path()));
    QVERIFY(package.files().isEmpty());
    QVERIFY(!package.save(m_dir->filePath("no/such/dir/p.pkg")));
}

void tst_Package::addFileFromPathTakesFileNameAndWholeContent()
{
    QVERIFY(QDir(m_dir->path()).mkpath("sub.d"));
    // The size is given because of the NUL inside: 8 + 6 + 1 + 3 = 18 bytes. The "\r\n" and the
    // NUL must both survive, so the content has to be read as binary.
    QString const path = write("sub.d/report.txt", QByteArray("line 1\r\nline 2\0end", 18));
    Zk::Package package;
    QVERIFY(package.addFile(path));
    QCOMPARE(package.files().size(), 1);
    QCOMPARE(package.files().at(0).name(), QString("report.txt"));
    QCOMPARE(package.files().at(0).data(), QByteArray("line 1\r\nline 2\0end", 18));
}

void tst_Package::removeFileIgnoresIndexOutsideList()
{
    // With three entries, -1 and 3 are the nearest indexes outside the list on either side.
    Zk::Package package;
    package.addFile("a", "");
    package.addFile("b", "");
    package.addFile("c", "");
    package.removeFile(-1);
    package.removeFile(3);
    QCOMPARE(names(package), (QStringList { "a", "b", "c" }));
    package.removeFile(1);
    QCOMPARE(names(package), (QStringList { "a", "c" }));
}

void tst_Package::removeFilesRemovesEveryEntryOfThatName()
{
    // The two "x" entries are not adjacent, so removal must go on past the first match. "X" stays
    // because names are compared with case.
    Zk::Package package;
    package.addFile("x", "1");
    package.addFile("y", "2");
    package.addFile("x", "3");
    package.addFile("X", "4");
    package.removeFiles("x");
    QCOMPARE(names(package), (QStringList { "y", "X" }));
    package.removeFiles("absent");
    QCOMPARE(names(package), (QStringList { "y", "X" }));
}

void tst_Package::failedSaveLeavesOldFileIntact()
{
    QString const path = m_dir->filePath("p.pkg");
    Zk::Package old;
    old.addFile("old", "kept");
    QVERIFY(old.save(path));

    // Incompressible content larger than the file-size limit set below: the
    // write fails part way, as on a full disk.
    QByteArray noise(256 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same noise on every run. fillRange() counts 32-bit words, hence the
    // division by 4.
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    Zk::Package bigger;
    bigger.addFile("new", noise);

    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that save() can report, so this must come before the limit is set.
    auto const previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards. 64 KiB is well below the 256 KiB of noise.
    limited.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Package: writing .*p.pkg.* failed"));
    // The result is kept and checked later: a failing QVERIFY here would return at once and leave
    // the limit and the ignored signal in force for the rest of the run.
    bool const saved_ok = bigger.save(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved_ok);
    Zk::Package reread;
    QVERIFY(reread.open(path));
    QCOMPARE(names(reread), QStringList { "old" });
    QCOMPARE(reread.files().at(0).data(), QByteArray("kept"));
    // The old file must be the only one left, so a failed save may not leave a partial or
    // temporary file beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { "p.pkg" });
}

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
