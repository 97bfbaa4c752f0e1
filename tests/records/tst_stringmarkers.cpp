/*
 * Checks a splitter that cuts a text at a start and an end marker into Marker and NonMarker
 * segments. Each table row gives a text, both markers, the keepEmpty flag and the expected
 * segments; describe() flattens the real segments into the same prefixed strings, so one
 * comparison covers kind, order and text. Counts and single texts are then derived from those
 * strings. Two further tests cover indexes outside the list and the debug listing.
 */
#include "ZkStringMarkers.h"

#include <QtTest>

class tst_StringMarkers : public QObject
{
    Q_OBJECT
private slots:
    void splitsIntoSegments_data();
    void splitsIntoSegments();
    void textAtOutsideSegmentsIsEmpty();
    void debugListingShowsIndexKindAndText();
};

namespace {

// "N:" for a NonMarker segment, "M:" for a Marker segment, then its text.
QStringList describe(Zk::StringMarkers const &markers)
{
    QStringList out;
    for (Zk::StringMarkers::Segment const &s : markers.segments())
        out << (s.type() == Zk::StringMarkers::Marker ? "M:" : "N:") + s.text();
    return out;
}

} // namespace

void tst_StringMarkers::splitsIntoSegments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QStringList>("segments");

    // The dropped "[]" still separates its neighbours: "cd" and "ef" stay two segments and are not
    // joined.
    QTest::newRow("empty marker dropped") << "ab[x]cd[]ef"
                                          << "["
                                          << "]" << false << QStringList { "N:ab", "M:x", "N:cd", "N:ef" };
    QTest::newRow("empty marker kept") << "ab[x]cd[]ef"
                                       << "["
                                       << "]" << true << QStringList { "N:ab", "M:x", "N:cd", "M:", "N:ef" };
    // An unclosed start marker disappears from the text but still splits it, giving "ab" and "cd"
    // rather than "ab[cd".
    QTest::newRow("no end marker: start dropped, rest plain") << "ab[cd"
                                                              << "["
                                                              << "]" << false << QStringList { "N:ab", "N:cd" };
    // keepEmpty is true here, yet no empty segment follows "ab", because no end marker closes one.
    QTest::newRow("start marker last: nothing after it") << "ab["
                                                         << "["
                                                         << "]" << true << QStringList { "N:ab" };
    QTest::newRow("end marker without start is plain text") << "ab]cd"
                                                            << "["
                                                            << "]" << false << QStringList { "N:ab]cd" };
    QTest::newRow("text is one marker") << "[only]"
                                        << "["
                                        << "]" << false << QStringList { "M:only" };
    QTest::newRow("adjacent markers") << "[a][b]"
                                      << "["
                                      << "]" << false << QStringList { "M:a", "M:b" };
    // After the first "[" only "]" is looked for, so the marker text is "a[b". The rest, "c]", has
    // no start marker and stays plain, bracket included.
    QTest::newRow("start marker inside a marker is text") << "[a[b]c]"
                                                          << "["
                                                          << "]" << false << QStringList { "M:a[b", "N:c]" };
    QTest::newRow("multi-character markers") << "x<%name%>y<%%>"
                                             << "<%"
                                             << "%>" << true << QStringList { "N:x", "M:name", "N:y", "M:" };
    // Equal markers pair up from the left: the first "*" opens, the second closes around "b", and
    // the third opens without an end, so it is dropped and "d" is plain.
    QTest::newRow("same start and end marker") << "a*b*c*d"
                                               << "*"
                                               << "*" << false << QStringList { "N:a", "M:b", "N:c", "N:d" };
    // "B" does not open a marker, and the first "c" is plain because nothing is open yet; only
    // "bXc" forms a marker.
    QTest::newRow("markers are case-sensitive") << "aBcbXc"
                                                << "b"
                                                << "c" << false << QStringList { "N:aBc", "M:X" };
    QTest::newRow("empty text") << ""
                                << "["
                                << "]" << true << QStringList {};
    // Without a start marker each piece up to the next end counts as a marker: "a]" gives "a" and
    // "b]" gives "b".
    QTest::newRow("empty start marker: every end closes a marker") << "a]b]"
                                                                   << ""
                                                                   << "]" << false << QStringList { "M:a", "M:b" };
    // The marker closes as soon as it opens, leaving an empty one between "a" and "b" that shows
    // only because keepEmpty is true.
    QTest::newRow("empty end marker: every start gives an empty marker")
        << "a[b"
        << "["
        << "" << true << QStringList { "N:a", "M:", "N:b" };
    QTest::newRow("two empty markers: whole text plain") << "a[b]c"
                                                         << ""
                                                         << "" << true << QStringList { "N:a[b]c" };
}

void tst_StringMarkers::splitsIntoSegments()
{
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, keepEmpty);
    QFETCH(QStringList, segments);

    // The expectation has to be set before the constructor runs, and the test fails if the warning
    // does not come.
    if (start.isEmpty() && end.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, "StringMarkers: both markers are empty; the text is kept whole");
    Zk::StringMarkers const markers(text, start, end, keepEmpty);
    QCOMPARE(describe(markers), segments);
    QCOMPARE(markers.numTotalSegments(), segments.size());
    // The anchor limits the match to the kind prefix, so segment text containing "M:" cannot
    // change the count.
    QCOMPARE(markers.numMarkerSegments(), segments.filter(QRegularExpression("^M:")).size());
    QCOMPARE(markers.numNonMarkerSegments(), segments.filter(QRegularExpression("^N:")).size());
    // mid(2) removes the two-character prefix, so "M:x" is compared as "x".
    for (int i = 0; i < segments.size(); ++i)
        QCOMPARE(markers.textAt(i), segments.at(i).mid(2));
}

void tst_StringMarkers::textAtOutsideSegmentsIsEmpty()
{
    Zk::StringMarkers const markers("a[b]", "[", "]", false);
    QCOMPARE(markers.numTotalSegments(), 2);
    QCOMPARE(markers.textAt(-1), QString());
    QCOMPARE(markers.textAt(2), QString());
    QCOMPARE(markers.textAt(1), QString("b"));
}

void tst_StringMarkers::debugListingShowsIndexKindAndText()
{
    Zk::StringMarkers const markers("ab[x y]\"q\"", "[", "]", false);
    // The listing is one message, written as it is: not quoted, not escaped.
    QTest::ignoreMessage(QtDebugMsg,
                         "StringMarkers:\n"
                         "  0\tNonMarker\t\"ab\"\n"
                         "  1\tMarker   \t\"x y\"\n"
                         "  2\tNonMarker\t\"\"q\"\"\n");
    // "Marker" is padded to the nine characters of "NonMarker", so the kinds line up, and the last
    // row also ends with a line feed.
    qDebug() << markers;
}

QTEST_GUILESS_MAIN(tst_StringMarkers)
#include "tst_stringmarkers.moc"
