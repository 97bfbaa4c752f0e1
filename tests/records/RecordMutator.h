#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

// Seeded, reproducible damage to valid record bytes for robustness tests: the
// same seed gives the same copies on every run, so a failure can be replayed.
// Generic over the bytes; entryOffsets() lets a test aim edits at the length
// and id bytes of an element list, where damage moves the framing.
class RecordMutator
{
public:
    explicit RecordMutator(quint32 seed);

    quint32 seed() const { return m_seed; }

    // Every proper prefix of bytes, from empty to one byte short.
    static QList<QByteArray> truncations(const QByteArray &bytes);

    // Offsets of the length bytes of the entries of a well-formed element list.
    static QList<int> entryOffsets(const QByteArray &elementList);

    // Offsets that edits favour (about half of them land there), for example
    // entryOffsets() and each offset + 1 for the ids.
    void setHotSpots(const QList<int> &offsets) { m_hotSpots = offsets; }

    // A copy of bytes with 1 to maxEdits edits: a bit flipped, a byte set to a
    // boundary value (00 01 02 7F 80 FE FF), a byte inserted or removed, a
    // span duplicated, or the copy cut short.
    QByteArray mutate(const QByteArray &bytes, int maxEdits = 4);

    // What the last mutate() did, for failure messages.
    QString lastEdits() const { return m_lastEdits.join(QStringLiteral(", ")); }

private:
    int pickOffset(int size);

    quint32 m_seed;
    QRandomGenerator m_random;
    QList<int> m_hotSpots;
    QStringList m_lastEdits;
};
