/*
 * Checks how Zk::CsvToTable splits a file into rows and column widths, and what text table it
 * writes from them. input() puts each case's bytes into a temporary directory that init() renews
 * before every test run, data rows included. The table is then compared in memory, or written to
 * out.txt and compared byte for byte. The last tests cover an absent input and outputs that cannot
 * be opened or written.
 */
#include "ZkCsvToTable.h"

#include <QTemporaryDir>
#include <QtTest>

using Rows = QList<QStringList>;
// Needed so that addColumn() and QFETCH can carry the expected rows as a meta type.
Q_DECLARE_METATYPE(Rows)

class tst_CsvToTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void splitsLinesIntoRowsAndColumnWidths_data();
    void splitsLinesIntoRowsAndColumnWidths();
    void writesAlignedTableBetweenRules_data();
    void writesAlignedTableBetweenRules();
    void missingFileGivesNullTableThatWritesAnEmptyFile();
    void unwritableOutputIsReportedAsFailure();

private:
    // Returns the path of in.csv holding content; a second call within one test overwrites the
    // first file.
    QString input(QByteArray const &content);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CsvToTable::init()
{
    // Replacing the pointer deletes the previous directory with its files, so no test sees
    // another's output.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString tst_CsvToTable::input(QByteArray const &content)
{
    QString const path = m_dir->filePath("in.csv");
    QFile file(path);
    // QVERIFY returns without a value, so it cannot stand in a function returning QString; qFatal
    // stops the run instead. A short write counts as failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_CsvToTable::splitsLinesIntoRowsAndColumnWidths_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QVector<int>>("widths");

    // Each width is the longest field of its column: 3 from "ccc", 2 from "bb". The final line end
    // starts no further row.
    QTest::newRow("two rows") << QByteArray("a,bb\nccc,d\n") << QChar(',') << Rows { { "a", "bb" }, { "ccc", "d" } }
                              << QVector<int> { 3, 2 };
    QTest::newRow("last line without line end")
        << QByteArray("a;b\nc") << QChar(';') << Rows { { "a", "b" }, { "c" } } << QVector<int> { 1, 1 };
    QTest::newRow("ragged rows: widths cover the widest")
        << QByteArray("a\nbb,c,dddd\n,e\n") << QChar(',') << Rows { { "a" }, { "bb", "c", "dddd" }, { "", "e" } }
        << QVector<int> { 2, 1, 4 };
    QTest::newRow("blank line in the middle is a row of one empty field")
        << QByteArray("a,b\n\nc,d\n") << QChar(',') << Rows { { "a", "b" }, { "" }, { "c", "d" } }
        << QVector<int> { 1, 1 };
    // Three separators make four fields, so the one at the line end still opens an empty field.
    QTest::newRow("empty fields kept") << QByteArray(",x,,\n") << QChar(',') << Rows { { "", "x", "", "" } }
                                       << QVector<int> { 0, 1, 0, 0 };
    // The carriage return vanishes without splitting anything: "a\rb" becomes "ab", width 2.
    QTest::newRow("carriage returns removed wherever they stand")
        << QByteArray("a\rb,c\r\nd,\re\r\n") << QChar(',') << Rows { { "ab", "c" }, { "d", "e" } }
        << QVector<int> { 2, 1 };
    QTest::newRow("quotes have no meaning: quoted separator splits")
        << QByteArray("\"x,y\",z\n") << QChar(',') << Rows { { "\"x", "y\"", "z" } } << QVector<int> { 2, 2, 1 };
    QTest::newRow("unterminated quote stays in its field and ends nothing")
        << QByteArray("\"open,a\nnext,b\n") << QChar(',') << Rows { { "\"open", "a" }, { "next", "b" } }
        << QVector<int> { 5, 1 };
    // The literal is split because "\xb5A" would read as one hex escape. Widths count characters:
    // 3 and 2.
    QTest::newRow("8-bit text read as Latin-1")
        << QByteArray("\xe9t\xe9,\xb5"
                      "A\n")
        << QChar(',') << Rows { { QString::fromUtf8("été"), QString::fromUtf8("µA") } } << QVector<int> { 3, 2 };
    QTest::newRow("tab separator") << QByteArray("a\tb c\n") << QChar('\t') << Rows { { "a", "b c" } }
                                   << QVector<int> { 1, 3 };
    // No bytes means no rows, unlike a blank line, which gives a row with one empty field.
    QTest::newRow("empty file") << QByteArray() << QChar(',') << Rows {} << QVector<int> {};
}

void tst_CsvToTable::splitsLinesIntoRowsAndColumnWidths()
{
    QFETCH(QByteArray, content);
    QFETCH(QChar, separator);
    QFETCH(Rows, rows);
    QFETCH(QVector<int>, widths);

    Zk::CsvToTable const table(input(content), separator);
    QCOMPARE(table.rows(), rows);
    QCOMPARE(table.columnWidths(), widths);
    QCOMPARE(table.isNull(), rows.isEmpty());
}

void tst_CsvToTable::writesAlignedTableBetweenRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QByteArray>("expected");

    // A rule spans the widths plus three characters per column and one closing bar: 3 + 2 + 2 * 3
    // + 1 = 12.
    QByteArray const rule12("------------\r\n");
    QByteArray const a("| a   | bb |\r\n");
    QByteArray const c("| ccc | d  |\r\n");
    QTest::newRow("two rows with header: three rules")
        << QByteArray("a,bb\nccc,d\n") << true << rule12 + a + rule12 + c + rule12;
    QTest::newRow("two rows without header: two rules")
        << QByteArray("a,bb\nccc,d\n") << false << rule12 + a + c + rule12;
    // With a single row, the rule below the header also closes the table, so it is not doubled.
    QByteArray const single("----------\r\n| a | bb |\r\n----------\r\n");
    QTest::newRow("one row with header: two rules") << QByteArray("a,bb\n") << true << single;
    QTest::newRow("one row without header: two rules") << QByteArray("a,bb\n") << false << single;

    // Rows keep their own field count; the rules follow the first row.
    QTest::newRow("ragged rows") << QByteArray("a,b,c\ndd\n") << true
                                 << QByteArray("--------------\r\n| a  | b | c |\r\n--------------\r\n"
                                               "| dd |\r\n--------------\r\n");
    QTest::newRow("empty field padded to its column")
        << QByteArray("x,\ny,zz\n") << false << QByteArray("----------\r\n| x |    |\r\n| y | zz |\r\n----------\r\n");
    QTest::newRow("Latin-1 bytes written back unchanged")
        << QByteArray("\xe9\n") << false << QByteArray("-----\r\n| \xe9 |\r\n-----\r\n");
    QTest::newRow("empty table writes nothing") << QByteArray() << true << QByteArray();
}

void tst_CsvToTable::writesAlignedTableBetweenRules()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, header);
    QFETCH(QByteArray, expected);

    Zk::CsvToTable const table(input(content), ',');
    QString const out = m_dir->filePath("out.txt");
    QVERIFY(table.toTextFile(out, header));
    QFile file(out);
    // Opened without QIODevice::Text, so the "\r\n" line ends are compared as stored.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QCOMPARE(file.readAll(), expected);
}

void tst_CsvToTable::missingFileGivesNullTableThatWritesAnEmptyFile()
{
    Zk::CsvToTable const table(m_dir->filePath("absent.csv"), ',');
    QVERIFY(table.isNull());
    QVERIFY(table.columnWidths().isEmpty());

    QString const out = m_dir->filePath("out.txt");
    // Writing a null table still succeeds and creates the file; a caller learns of the missing
    // input from isNull(), not from this result.
    QVERIFY(table.toTextFile(out, true));
    QVERIFY(QFileInfo(out).isFile());
    QCOMPARE(QFileInfo(out).size(), 0);
}

void tst_CsvToTable::unwritableOutputIsReportedAsFailure()
{
    Zk::CsvToTable const table(input("a,b\n"), ',');
    // The parent directories do not exist, so the open itself fails.
    QVERIFY(!table.toTextFile(m_dir->filePath("no/such/dir/out.txt"), false));

    // The device accepts the open but every write fails with "no space".
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full on this machine");
    // Must be registered before the call that warns; the test also fails if the message does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CsvToTable: writing.*/dev/full.*failed"));
    QVERIFY(!table.toTextFile("/dev/full", false));
}

QTEST_GUILESS_MAIN(tst_CsvToTable)
#include "tst_csvtotable.moc"
