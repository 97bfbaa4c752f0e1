/*
 * Checks how three text types turn a QString into bytes and back, and how they convert among
 * themselves. Rows name a type and width by a short string, which writeAs and readAs turn into the
 * matching type. Writing is compared byte for byte; reading is compared by text, stream status and
 * the bytes left over, since a following field would start there. The last two tests show that the
 * objects hold the full text and that only streaming out shortens it.
 */
#include "ZkVqrStrings.h"

#include <QtTest>

// The three text kinds: ISO 8859-1 bytes, cut only when written, and readers
// that stop at the end of the bytes they are given.
class tst_VqrStrings : public QObject
{
    Q_OBJECT
private slots:
    void writtenBytes_data();
    void writtenBytes();
    void readText_data();
    void readText();
    void textIsHeldWholeUntilWritten();
    void kindsAndWidthsConvertAndCompare();
};

namespace {

// The width is a template argument, so the kind has to select a type here. A kind without a branch
// writes nothing, and the empty result matches no row, since even an empty text gives at least one
// NUL.
QByteArray writeAs(const QString &kind, const QString &text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (kind == "fixed5")
        out << Zk::VqrFixedLengthString<5>(text);
    else if (kind == "fixed20")
        out << Zk::VqrFixedLengthString<20>(text);
    else if (kind == "max5")
        out << Zk::VqrMaxLengthString<5>(text);
    else if (kind == "max26")
        out << Zk::VqrMaxLengthString<26>(text);
    else if (kind == "var")
        out << Zk::VqrVarLengthString(text);
    return bytes;
}

// The stream comes in by reference so that the caller can check its status and what is left in it.
// Any kind other than fixed5 and max5 is read as the variable-length text, so another width needs
// its own branch.
QString readAs(const QString &kind, QDataStream &in)
{
    if (kind == "fixed5") {
        Zk::VqrFixedLengthString<5> text;
        in >> text;
        return text;
    }
    if (kind == "max5") {
        Zk::VqrMaxLengthString<5> text;
        in >> text;
        return text;
    }
    Zk::VqrVarLengthString text;
    in >> text;
    return text;
}

// U+1F600, one character stored as a surrogate pair.
const QString Emoji = QString::fromUcs4(U"\U0001F600");

} // namespace

void tst_VqrStrings::writtenBytes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The fixed kind fills exactly its width: Hello takes 5 of the 20 bytes and 15 NULs follow.
    QTest::newRow("fixed Hello") << "fixed20"
                                 << "Hello" << QByteArray::fromHex("48 65 6C 6C 6F") + QByteArray(15, '\0');
    QTest::newRow("fixed 19 chars fit") << "fixed20"
                                        << "ABCDEFGHIJKLMNOPQRS"
                                        << QByteArray("ABCDEFGHIJKLMNOPQRS") + QByteArray(1, '\0');
    // The last byte is kept for a NUL, so 19 of the 25 characters are written.
    QTest::newRow("fixed 25 chars cut to 19")
        << "fixed20"
        << "ABCDEFGHIJKLMNOPQRSTUVWXY" << QByteArray("ABCDEFGHIJKLMNOPQRS") + QByteArray(1, '\0');
    QTest::newRow("fixed empty") << "fixed5"
                                 << "" << QByteArray(5, '\0');
    // A character outside ISO 8859-1 becomes one 3F. The emoji is two QChars but one character, so
    // it gives a single 3F, and two of the five bytes remain for NULs.
    QTest::newRow("fixed Greek and emoji")
        << "fixed5" << QString("a") + QChar(0x03A9) + Emoji << QByteArray::fromHex("61 3F 3F 00 00");

    // This kind also cuts to N-1 characters but ends with one NUL and no padding, so AB below
    // takes 3 bytes, not 5.
    QTest::newRow("max ABCDEFG cut") << "max5"
                                     << "ABCDEFG" << QByteArray::fromHex("41 42 43 44 00");
    QTest::newRow("max N-1 chars") << "max5"
                                   << "ABCD" << QByteArray::fromHex("41 42 43 44 00");
    QTest::newRow("max shorter") << "max5"
                                 << "AB" << QByteArray::fromHex("41 42 00");
    QTest::newRow("max empty") << "max26"
                               << "" << QByteArray::fromHex("00");
    QTest::newRow("max Latin-1 upper half kept")
        << "max26" << QString("5 ") + QChar(0xB5) + "A " + QChar(0xE9) << QByteArray::fromHex("35 20 B5 41 20 E9 00");
    QTest::newRow("max ohm sign") << "max26" << QString("M") + QChar(0x03A9) << QByteArray::fromHex("4D 3F 00");
    // Readers stop at the first NUL, so nothing after it is written.
    QTest::newRow("max embedded NUL ends the text")
        << "max26" << QString("ab") + QChar(0) + "cd" << QByteArray::fromHex("61 62 00");

    QTest::newRow("var 8.04") << "var"
                              << "8.04" << QByteArray::fromHex("38 2E 30 34 00");
    QTest::newRow("var empty") << "var"
                               << "" << QByteArray::fromHex("00");
    QTest::newRow("var has no bound") << "var" << QString(300, 'z') << QByteArray(300, 'z') + QByteArray(1, '\0');
    QTest::newRow("var CJK") << "var" << QString(QChar(0x4E2D)) + Emoji + "!" << QByteArray::fromHex("3F 3F 21 00");
}

void tst_VqrStrings::writtenBytes()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(writeAs(kind, text), bytes);
}

void tst_VqrStrings::readText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("rest");

    // The status column is int, and the type of a row's value must match its column, so the enum
    // values are held as int.
    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    // A fixed text takes its 5 bytes whatever they hold: 58 59 after the NUL are skipped and only
    // 5A is left.
    QTest::newRow("fixed stops at NUL, consumes N")
        << "fixed5" << QByteArray::fromHex("48 69 00 58 59 5A") << "Hi" << ok << QByteArray("Z");
    // Without a NUL all N bytes are text, one character more than the writer would put into that
    // width.
    QTest::newRow("fixed without NUL") << "fixed5" << QByteArray("ABCDEF") << "ABCDE" << ok << QByteArray("F");
    QTest::newRow("fixed cut short") << "fixed5" << QByteArray("Hi") << "Hi" << pastEnd << QByteArray();
    QTest::newRow("fixed upper half") << "fixed5" << QByteArray::fromHex("B5 E9 00 00 00")
                                      << QString(QChar(0xB5)) + QChar(0xE9) << ok << QByteArray();

    QTest::newRow("max N bytes without NUL")
        << "max5" << QByteArray::fromHex("41 42 43 44 45 46") << "ABCDE" << ok << QByteArray("F");
    // Reading stops just after the NUL, so 42 is left; the fixed kind would have gone on to its
    // full width.
    QTest::newRow("max NUL consumed") << "max5" << QByteArray::fromHex("41 00 42") << "A" << ok << QByteArray("B");
    QTest::newRow("max cut short") << "max5" << QByteArray("AB") << "AB" << pastEnd << QByteArray();
    QTest::newRow("max empty stream") << "max5" << QByteArray() << "" << pastEnd << QByteArray();

    // Only a NUL ends this kind, so running out of bytes is a short read even though the text is
    // kept.
    QTest::newRow("var without NUL at end")
        << "var" << QByteArray::fromHex("38 2E 30 34") << "8.04" << pastEnd << QByteArray();
    QTest::newRow("var NUL consumed") << "var" << QByteArray::fromHex("38 00 39") << "8" << ok << QByteArray("9");
}

void tst_VqrStrings::readText()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(QByteArray, rest);

    QDataStream in(bytes);
    // This comparison does the reading; the status and the leftover bytes below mean something
    // only after it.
    QCOMPARE(readAs(kind, in), text);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(in.device()->readAll(), rest);
}

void tst_VqrStrings::textIsHeldWholeUntilWritten()
{
    const QString long30 = QString(30, 'n');
    Zk::VqrMaxLengthString<26> name(long30);
    Zk::VqrFixedLengthString<20> fixed(long30);
    QCOMPARE(name.text(), long30);
    // The 30 characters reach writeAs whole and go out as 25 and a NUL, 26 bytes.
    QCOMPARE(writeAs("max26", name).size(), 26);
    QCOMPARE(name.text(), long30);
    QCOMPARE(fixed.text(), long30);

    // Assigning to the copy must not reach back into name.
    Zk::VqrMaxLengthString<26> copy = name;
    copy = QStringLiteral("other");
    QCOMPARE(name.text(), long30);
    QCOMPARE(QString(copy), QStringLiteral("other"));
}

// The stores copy a sequence name between the 26-byte fixed text of the
// result and the sequence block and the maximum-length texts of the screens:
// each kind takes any other whole and compares by the text held, and only
// writing cuts it to the width of the kind written.
void tst_VqrStrings::kindsAndWidthsConvertAndCompare()
{
    const QString long30 = QString(30, 'q');
    const Zk::VqrMaxLengthString<201> wide(long30);

    // The text passes through widths 26, 5, unbounded and 20 in turn. A cut at any step, such as
    // to 4 characters in narrow, would show in every later one.
    Zk::VqrFixedLengthString<26> fixed = wide;
    Zk::VqrMaxLengthString<5> narrow;
    narrow = fixed;
    Zk::VqrVarLengthString var = narrow;
    Zk::VqrFixedLengthString<20> back(var);
    QCOMPARE(fixed.text(), long30);
    QCOMPARE(narrow.text(), long30);
    QCOMPARE(var.text(), long30);
    QCOMPARE(back.text(), long30);

    QVERIFY(fixed == wide);
    QVERIFY(narrow == back);
    QVERIFY(var == long30);
    QVERIFY(long30 == narrow);
    QVERIFY(narrow == "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqq");
    // narrow now holds 4 characters, so it must differ from the 30 held by the others, by != and
    // by == alike.
    narrow = "qqqq";
    QVERIFY(narrow != fixed);
    QVERIFY(narrow != long30);
    QVERIFY(!(narrow == wide));

    // Cut only on the way out, each at its own width.
    QCOMPARE(writeAs("max5", narrow), QByteArray::fromHex("71 71 71 71 00"));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // fixed gives 25 characters and a NUL. narrow holds 4 characters and the last text holds 30,
    // yet both give the same 5 bytes.
    out << fixed << narrow << Zk::VqrMaxLengthString<5>(back);
    QCOMPARE(bytes.toHex(' '),
             (QByteArray(25, 'q') + QByteArray(1, '\0') + QByteArray::fromHex("71 71 71 71 00")
              + QByteArray::fromHex("71 71 71 71 00"))
                 .toHex(' '));
}

QTEST_GUILESS_MAIN(tst_VqrStrings)
#include "tst_vqrstrings.moc"
