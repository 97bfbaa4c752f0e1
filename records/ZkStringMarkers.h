#pragma once

#include <QDebug>
#include <QList>
#include <QString>

namespace Zk {

// Splits a text into plain segments and segments enclosed between a start
// and an end marker. The markers never appear in the segments, and
// neighbouring plain segments are not merged.
class StringMarkers
{
public:
    enum SegmentType {
        NonMarker = 0, // text outside the markers
        Marker = 1     // text between a start and an end marker
    };

    class Segment
    {
    public:
        Segment(SegmentType type, QString const &text);
        Segment(Segment const &other);
        Segment &operator=(Segment const &other);
        ~Segment();

        SegmentType type() const;
        QString const &text() const;

    private:
        SegmentType m_type;
        QString m_text;
    };

    // keepEmptyMarkers: also keep a Marker segment with no text between its
    // markers. With both markers empty there is nothing to find: the whole
    // text is one NonMarker segment.
    StringMarkers(QString const &text, QString const &startMarker, QString const &endMarker, bool keepEmptyMarkers);

    QList<Segment> const &segments() const;
    // Empty for an index outside the segments.
    QString textAt(int index) const;
    int numTotalSegments() const;
    int numNonMarkerSegments() const;
    int numMarkerSegments() const;

private:
    int count(SegmentType type) const;

    QList<Segment> m_segments;
};

// Lists the segments, one line each: index, kind and quoted text.
QDebug operator<<(QDebug debug, StringMarkers const &markers);

} // namespace Zk
