/*
 * Checks SettingsIniFormat against QSettings in two directions, with QtTest running each test once
 * per row of its matching _data slot. For writing, a map goes through toIni() and the bytes must
 * equal those writtenByToolkit() gives for the same map. For reading, raw bytes go through
 * fromIni() and readByToolkit(), and the two maps must agree. No expected output is spelled out
 * here: the toolkit supplies it at run time, so a new case needs only its input.
 */
#include "SettingsFiles.h"
#include "SettingsIniFormat.h"

#include <QDateTime>
#include <QKeySequence>
#include <QRect>
#include <QtTest>

namespace {

using SettingsMap = QSettings::SettingsMap;
using SettingsFiles::readByToolkit;
using SettingsFiles::writtenByToolkit;

// Values of every kind the toolkit tells apart in a file, and texts that need
// each of its escapes.
SettingsMap everyKindOfValue()
{
    // Both tests use this map, so an entry added here is checked for writing and for reading. The
    // C++ type of a value matters as much as its number: 5.25f is stored as a float and 12.5 as a
    // double, which are different QVariant types.
    SettingsMap map;
    map.insert(QStringLiteral("Language"), QStringLiteral("/home/Translations/vxd218_de.qm"));
    map.insert(QStringLiteral("IO_AVR_Version"), 0.0f);
    map.insert(QStringLiteral("Measurement_AVR_Version"), 5.25f);
    map.insert(QStringLiteral("CurrentHFTest/TestLoad"), 300);
    map.insert(QStringLiteral("CurrentHFTest/StartLoad"), 12.5);
    map.insert(QStringLiteral("CurrentHFTest/Negative"), -7);
    map.insert(QStringLiteral("CurrentHFTest/Big"), Q_INT64_C(1234567890123));
    map.insert(QStringLiteral("Setup/ExternalLoadEnable"), true);
    map.insert(QStringLiteral("Setup/HighDutyCycleEnable"), false);
    // The length is given because the first byte is NUL; without it the array would end there and
    // be empty.
    map.insert(QStringLiteral("Bluetooth/Id1"), QByteArray("\x00\x1b\xdc\x07\x31\xff", 6));
    map.insert(QStringLiteral("Bluetooth/Name1"), QStringLiteral("Scanner; left, \"front\" = 1"));
    map.insert(QStringLiteral("Texts/Blanks"), QStringLiteral("  padded  "));
    map.insert(QStringLiteral("Texts/Empty"), QString());
    map.insert(QStringLiteral("Texts/Backslash"), QStringLiteral("C:\\data\\"));
    map.insert(QStringLiteral("Texts/Controls"), QStringLiteral("a\tb\nc\rd\ae\bf\fg\vh\x01i"));
    map.insert(QStringLiteral("Texts/Latin1"), QStringLiteral("Prüfgerät éß"));
    map.insert(QStringLiteral("Texts/Wide"), QStringLiteral("Łódź €5 Ωa"));
    // The literal is split because a hex escape takes all the hex digits that follow: \x7fa would
    // be one character instead of \x7f and then a. The é followed by 1f sets the same trap for the
    // writer's own hex escapes.
    map.insert(QStringLiteral("Texts/HexAfterEscape"),
               QStringLiteral("é1f\x7f"
                              "a"));
    // Four characters: a, NUL, 1, b. The explicit length keeps what follows the NUL, and the split
    // stops \01 from being read as one octal escape.
    map.insert(QStringLiteral("Texts/Null"),
               QString::fromLatin1("a\0"
                                   "1b",
                                   4));
    // A leading @ marks a typed value in the INI format, so plain text that starts with one has to
    // be escaped to come back as text.
    map.insert(QStringLiteral("Texts/At"), QStringLiteral("@Variant(not one)"));
    map.insert(QStringLiteral("Texts/Comment"), QStringLiteral("; not a comment"));
    map.insert(QStringLiteral("Texts/Equals"), QStringLiteral("x=1"));
    // Turned into a number, this text would lose its leading zero.
    map.insert(QStringLiteral("Texts/Numberish"), QStringLiteral("0300"));
    map.insert(QStringLiteral("Lists/Two"), QStringList { QStringLiteral("a"), QStringLiteral(" b, c ") });
    map.insert(QStringLiteral("Lists/Empty"), QStringList());
    map.insert(QStringLiteral("Lists/WithEmpty"), QStringList { QString(), QStringLiteral("x") });
    map.insert(QStringLiteral("Lists/Values"), QVariantList { 1, QByteArray("ab"), 2.5f });
    map.insert(QStringLiteral("Dates/Saved"), QDateTime(QDate(2026, 8, 12), QTime(14, 5, 9), Qt::UTC));
    map.insert(QStringLiteral("Keys/with space"), 1);
    map.insert(QStringLiteral("Keys/sub/key"), 2);
    map.insert(QStringLiteral("Keys/Ü%=;"), 3);
    map.insert(QStringLiteral("Keys/Ω"), 4);
    map.insert(QStringLiteral("Grüppe/Key"), 5);
    // The format uses [General] for keys without a group, such as Language above, so a group
    // really called General needs another header, [%General].
    map.insert(QStringLiteral("General/Key"), 6);
    map.insert(QStringLiteral("Geometry/Rect"), QRect(3, 31, 281, -208));
    map.insert(QStringLiteral("Geometry/Size"), QSize(320, 240));
    map.insert(QStringLiteral("Geometry/Point"), QPoint(-5, 7));
    map.insert(QStringLiteral("Keys/Shortcut"), QKeySequence(QStringLiteral("Ctrl+Shift+F3")));
    return map;
}

SettingsMap oneValue(const QString &key, const QVariant &value)
{
    SettingsMap map;
    map.insert(key, value);
    return map;
}

} // namespace

// The settings file's format against the toolkit's own INI format, which
// every unit's settings file was written in and which must read what the
// program writes: byte for byte the same file from scratch, the same values
// both ways.
class tst_SettingsIniFormat : public QObject
{
    Q_OBJECT
private slots:
    void writesTheToolkitsBytes_data();
    void writesTheToolkitsBytes();
    void readsWhatTheToolkitReads_data();
    void readsWhatTheToolkitReads();
};

void tst_SettingsIniFormat::writesTheToolkitsBytes_data()
{
    QTest::addColumn<SettingsMap>("map");
    QTest::newRow("every kind of value") << everyKindOfValue();
    QTest::newRow("no settings") << SettingsMap();
    QTest::newRow("general keys only") << oneValue(QStringLiteral("Language"), QStringLiteral("de"));
    QTest::newRow("one-item list") << oneValue(QStringLiteral("A/List"), QStringList { QStringLiteral("only") });
    QTest::newRow("one-item value list") << oneValue(QStringLiteral("A/List"), QVariantList { 2.5f });
    // An invalid QVariant is still an entry in the map, unlike the empty map of "no settings".
    QTest::newRow("invalid value") << oneValue(QStringLiteral("A/None"), QVariant());
}

void tst_SettingsIniFormat::writesTheToolkitsBytes()
{
    QFETCH(SettingsMap, map);
    const QByteArray ours = SettingsIniFormat::toIni(map);
    QCOMPARE(ours, writtenByToolkit(map));
}

void tst_SettingsIniFormat::readsWhatTheToolkitReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray written = writtenByToolkit(everyKindOfValue());
    QTest::newRow("written by the toolkit") << written;
    QTest::newRow("written by the program") << SettingsIniFormat::toIni(everyKindOfValue());
    // Only line ends change here, since line breaks inside values are written as escapes.
    QTest::newRow("carriage returns") << QByteArray(written).replace('\n', "\r\n");
    QTest::newRow("blanks, comments and continued lines")
        << QByteArray("; a comment\n\n  [Group]  \n  Key  =  value  ; trailing comment\nQuoted = \" a \" \n"
                      "List = a , \"b\" ,c\nLong = first \\\n second\n;Hidden=1\nNoEquals\n[General]\nTop=1\n"
                      "[%General]\nKey=2\n[a%20b]\nc\\d=3\n");
    // Octal 101 and hex 41 both stand for A, and hex 20ac for the euro sign. The last value ends
    // in a lone backslash with no line after it to continue on.
    QTest::newRow("odd escapes") << QByteArray("[E]\nOctal=\\101\\0\nHex=\\x41\\x20ac;\nOther=\\q\\'\\?\nEnd=x\\");
    // The byte order mark makes the toolkit decode the text as UTF-8. In Bad, \xC3 opens a
    // two-byte sequence that the bracket cannot complete, so the row also covers invalid UTF-8.
    QTest::newRow("byte order mark of a hand edit")
        << QByteArray("\xEF\xBB\xBF[CurrentHFTest]\nTestLoad=300\nName=Pr\xC3\xBC"
                      "fger\xC3\xA4t, \"\xE2\x82\xAC 5\"\n"
                      "Bad=\xC3(\n[Bluetooth]\nName1=\xC3\xA9t\xC3\xA9\n");
    // Here ü is the single byte FC, which is not valid UTF-8. The literal is split because the f
    // of "fger" would otherwise join the hex escape.
    QTest::newRow("Latin-1 without a byte order mark") << QByteArray("[Texts]\nName=Pr\xFC"
                                                                     "fger\xE4t\n");
    QTest::newRow("malformed geometry") << QByteArray(
        "[G]\nRect=@Rect(1 2 3)\nSize=@Size()\nPoint=@Point(1  2)\nOpen=@Rect(1 2 3 4\nEmpty=\n");
}

void tst_SettingsIniFormat::readsWhatTheToolkitReads()
{
    QFETCH(QByteArray, bytes);
    const SettingsMap expected = readByToolkit(bytes);
    // Without this check, a row from which the toolkit reads nothing would pass as soon as
    // fromIni() returned nothing too.
    QVERIFY(!expected.isEmpty());
    const QString difference = SettingsFiles::difference(SettingsIniFormat::fromIni(bytes), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Runs with a QCoreApplication, so the test needs no display even though it uses QKeySequence.
QTEST_GUILESS_MAIN(tst_SettingsIniFormat)
#include "tst_settingsiniformat.moc"
