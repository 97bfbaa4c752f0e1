/*
 * Checks a function that changes a path in place to a free name, numbering from (2) when the name
 * is taken. Each test gets a fresh temporary directory from init(). The table lists the entries to
 * create first, in a small notation for files, directories and links, and the path expected
 * afterwards. The last test fills a directory with 300 files and checks that choosing a name
 * neither creates nor alters a file.
 */
#include "ZkUniqueFileName.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_UniqueFileName : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void choosesFirstFreeNumberedName_data();
    void choosesFirstFreeNumberedName();
    void directoryFullOfCandidatesGetsNextNumberAndNothingIsOverwritten();

private:
    void create(QString const &name, QByteArray const &content = "x");

    // Assigning a new directory in init() destroys the previous one with its contents, so no entry
    // carries over to the next row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_UniqueFileName::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_UniqueFileName::create(QString const &name, QByteArray const &content)
{
    QFile file(m_dir->filePath(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

void tst_UniqueFileName::choosesFirstFreeNumberedName_data()
{
    // Entries: "name" a file, "name/" a directory, "name->target" a symbolic link.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free name unchanged") << QStringList { "other.txt" } << "report.txt"
                                         << "report.txt";
    QTest::newRow("taken: (2)") << QStringList { "report.txt" } << "report.txt"
                                << "report (2).txt";
    QTest::newRow("(2) taken too: (3)") << QStringList { "report.txt", "report (2).txt" } << "report.txt"
                                        << "report (3).txt";
    // Numbers are tried upwards from 2, so the free (2) wins; the result is not the highest number
    // plus one.
    QTest::newRow("gap before a taken number is used") << QStringList { "report.txt", "report (3).txt" } << "report.txt"
                                                       << "report (2).txt";
    // A name without a dot gains one after the number.
    QTest::newRow("no suffix: final dot") << QStringList { "report" } << "report"
                                          << "report (2).";
    QTest::newRow("last suffix only") << QStringList { "a.tar.gz" } << "a.tar.gz"
                                      << "a.tar (2).gz";
    // The dot in "d.x" must not be taken for the start of a suffix, or the number would land in
    // the directory part. The directory is listed first because create() does not make parent
    // directories.
    QTest::newRow("dot in the directory, none in the name") << QStringList { "d.x/", "d.x/report" } << "d.x/report"
                                                            << "d.x/report (2).";
    QTest::newRow("directory of that name counts as taken") << QStringList { "report.txt/" } << "report.txt"
                                                            << "report (2).txt";
    // gone.txt does not exist, so a check that follows links would call "report (2).txt" free. The
    // link itself has to count, which leads to (3).
    QTest::newRow("dangling link counts as taken")
        << QStringList { "report.txt", "report (2).txt->gone.txt" } << "report.txt"
        << "report (3).txt";
    QTest::newRow("dangling link as the name itself") << QStringList { "report.txt->gone.txt" } << "report.txt"
                                                      << "report (2).txt";
}

void tst_UniqueFileName::choosesFirstFreeNumberedName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QDir const dir(m_dir->path());
    for (QString const &entry : existing) {
        if (entry.endsWith('/')) {
            QVERIFY(dir.mkpath(entry));
        } else if (entry.contains("->")) {
            QStringList const link = entry.split("->");
            // The link's own name stands before the arrow and its target after it, while
            // QFile::link() takes the target first.
            QVERIFY(QFile::link(link.at(1), dir.filePath(link.at(0))));
        } else {
            create(entry);
        }
    }

    QString path = dir.filePath(name);
    Zk::UniqueFileName::makeUnique(path);
    QCOMPARE(path, dir.filePath(expected));
}

void tst_UniqueFileName::directoryFullOfCandidatesGetsNextNumberAndNothingIsOverwritten()
{
    create("log.csv", "original");
    // Numbers 2 to 300 plus the plain name make 300 files, so 301 is the first free number.
    for (int n = 2; n <= 300; ++n)
        create(QString("log (%1).csv").arg(n), QByteArray::number(n));

    QString path = m_dir->filePath("log.csv");
    Zk::UniqueFileName::makeUnique(path);
    QCOMPARE(path, m_dir->filePath("log (301).csv"));
    // The name is only chosen, not reserved: no file exists under it until the caller creates one.
    QVERIFY(!QFileInfo::exists(path));

    QFile original(m_dir->filePath("log.csv"));
    QVERIFY2(original.open(QIODevice::ReadOnly), qPrintable(original.errorString()));
    QCOMPARE(original.readAll(), QByteArray("original"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 300);
}

QTEST_GUILESS_MAIN(tst_UniqueFileName)
#include "tst_uniquefilename.moc"
