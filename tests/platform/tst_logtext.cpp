#include "LogText.h"

#include <QtTest>

// A text from outside the unit goes into the log through one escape: what it
// lets through unchanged could write a line of its own, or make the rest of a
// line read backwards.
class tst_LogText : public QObject
{
    Q_OBJECT
private slots:
    void printableEscapesWhatCouldForgeALogLine_data();
    void printableEscapesWhatCouldForgeALogLine();
};

void tst_LogText::printableEscapesWhatCouldForgeALogLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters, digits and spaces")
        << QString::fromUtf8("Prüfung 12_a.vqr") << QString::fromUtf8("Prüfung 12_a.vqr");
    QTest::newRow("line break and carriage return") << "a\r\nb"
                                                    << "a\\x0d\\x0ab";
    QTest::newRow("DEL and a C1 control") << QStringLiteral("a\x7f") + QChar(0x85) << "a\\x7f\\x85";
    QTest::newRow("the last C1 control and the first character after")
        << QString(QChar(0x9f)) + QChar(0xa0) << "\\x9f" + QString(QChar(0xa0));
    QTest::newRow("backslash") << "a\\b"
                               << "a\\x5cb";
    // Otherwise it would read as an escaped line break.
    QTest::newRow("an escape written as text") << "a\\x0ab"
                                               << "a\\x5cx0ab";
    QTest::newRow("line separator") << QStringLiteral("a") + QChar(0x2028) + "b"
                                    << "a\\u2028b";
    QTest::newRow("paragraph separator") << QStringLiteral("a") + QChar(0x2029) + "b"
                                         << "a\\u2029b";
    QString embeddings;
    for (ushort code = 0x202a; code <= 0x202e; ++code)
        embeddings += QChar(code);
    QTest::newRow("embeddings and overrides") << "x" + embeddings + "y"
                                              << "x\\u202a\\u202b\\u202c\\u202d\\u202ey";
    QString isolates;
    for (ushort code = 0x2066; code <= 0x2069; ++code)
        isolates += QChar(code);
    QTest::newRow("isolates") << isolates << "\\u2066\\u2067\\u2068\\u2069";
    // The neighbours of the ranges are ordinary text.
    const QString neighbours = QString(QChar(0x2027)) + QChar(0x202f) + QChar(0x2065) + QChar(0x206a);
    QTest::newRow("neighbours of the escaped ranges") << neighbours << neighbours;
    QTest::newRow("a forged warning after a line separator") << QStringLiteral("big") + QChar(0x2028)
            + QStringLiteral("WARNING forged.csv") << "big\\u2028WARNING forged.csv";
}

void tst_LogText::printableEscapesWhatCouldForgeALogLine()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(LogText::printable(text), shown);
}

QTEST_APPLESS_MAIN(tst_LogText)
#include "tst_logtext.moc"
