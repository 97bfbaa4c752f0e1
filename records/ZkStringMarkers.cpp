/*
 * Cuts a text into an ordered list of segments once, in the constructor, and answers later
 * questions from that list. The scan looks for a start marker, then for the nearest end marker
 * behind it, and stores the text before and between them without those two markers. Counting and
 * the debug listing walk the stored list again; no method here changes it after construction.
 */
#include "ZkStringMarkers.h"

#include "RecordsLog.h"

namespace Zk {

StringMarkers::Segment::Segment(SegmentType type, QString const &text)
    : m_type(type)
    , m_text(text)
{
}

StringMarkers::Segment::Segment(Segment const &other) = default;
StringMarkers::Segment &StringMarkers::Segment::operator=(Segment const &other) = default;
StringMarkers::Segment::~Segment() = default;

StringMarkers::SegmentType StringMarkers::Segment::type() const
{
    return m_type;
}

QString const &StringMarkers::Segment::text() const
{
    return m_text;
}

StringMarkers::StringMarkers(QString const &text, QString const &startMarker, QString const &endMarker,
                             bool keepEmptyMarkers)
{
    if (startMarker.isEmpty() && endMarker.isEmpty()) {
        // Two empty markers match everywhere without advancing: the scan
        // below would never end.
        qCWarning(lcRecords) << "StringMarkers: both markers are empty; the text is kept whole";
        if (!text.isEmpty())
            m_segments.append(Segment(NonMarker, text));
        return;
    }

    // p is where the unscanned text begins. It moves past both markers on a full match, so one
    // non-empty marker is enough for the loop to end. With "[" and "]", "a[b]c" gives NonMarker
    // "a", Marker "b" and then, with p at 4, the tail "c".
    int p = 0;
    forever
    {
        int const start = text.indexOf(startMarker, p, Qt::CaseSensitive);
        if (start < 0) {
            if (p < text.size())
                m_segments.append(Segment(NonMarker, text.mid(p)));
            return;
        }
        if (start > p)
            m_segments.append(Segment(NonMarker, text.mid(p, start - p)));

        int const q = start + startMarker.size();
        int const end = text.indexOf(endMarker, q, Qt::CaseSensitive);
        if (end < 0) {
            // An unmatched start marker is dropped; the rest is plain text.
            if (q < text.size())
                m_segments.append(Segment(NonMarker, text.mid(q)));
            // The text before the marker is already a segment of its own, so "a[b" yields two
            // NonMarker segments, "a" and "b".
            return;
        }
        if (end > q || keepEmptyMarkers)
            m_segments.append(Segment(Marker, text.mid(q, end - q)));
        p = end + endMarker.size();
    }
}

QList<StringMarkers::Segment> const &StringMarkers::segments() const
{
    return m_segments;
}

QString StringMarkers::textAt(int index) const
{
    // QList::at() needs a valid index, so the range is checked first. An empty result can also be
    // a kept empty Marker segment.
    if (index < 0 || index >= m_segments.size())
        return QString();
    return m_segments.at(index).text();
}

int StringMarkers::numTotalSegments() const
{
    return m_segments.size();
}

int StringMarkers::numNonMarkerSegments() const
{
    return count(NonMarker);
}

int StringMarkers::numMarkerSegments() const
{
    return count(Marker);
}

int StringMarkers::count(SegmentType type) const
{
    int n = 0;
    for (Segment const &s : m_segments) {
        if (s.type() == type)
            ++n;
    }
    return n;
}

QDebug operator<<(QDebug debug, StringMarkers const &markers)
{
    QString listing = QStringLiteral("StringMarkers:\n");
    QList<StringMarkers::Segment> const &segments = markers.segments();
    for (int i = 0; i < segments.size(); ++i) {
        // Kind and text go into one arg() call, so a segment that itself contains "%3" is not
        // substituted again.
        listing += QStringLiteral("%1\t%2\t\"%3\"\n")
                       .arg(i, 3)
                       .arg(segments.at(i).type() == StringMarkers::Marker ? QStringLiteral("Marker   ")
                                                                           : QStringLiteral("NonMarker"),
                            segments.at(i).text());
    }
    // Written verbatim: quoting would escape the listing's own line ends.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << listing;
    return debug;
}

} // namespace Zk
