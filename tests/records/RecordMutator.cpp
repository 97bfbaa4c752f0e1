/*
 * Damages byte strings in two ways: truncations() lists the cuts, and mutate() applies random
 * edits, taking each position from pickOffset(). All random draws share m_random, so a copy
 * depends on the seed, the hot spots and the mutate() calls made before it. Replaying a failure
 * therefore needs the same calls in the same order.
 */
#include "RecordMutator.h"

RecordMutator::RecordMutator(quint32 seed)
    : m_seed(seed)
    , m_random(seed)
{
}

QList<QByteArray> RecordMutator::truncations(const QByteArray &bytes)
{
    QList<QByteArray> prefixes;
    for (int size = 0; size < bytes.size(); ++size)
        prefixes.append(bytes.left(size));
    return prefixes;
}

QList<int> RecordMutator::entryOffsets(const QByteArray &elementList)
{
    QList<int> offsets;
    int offset = 0;
    while (offset < elementList.size()) {
        offsets.append(offset);
        // The length counts its own byte and the id: 07 advances 7, 01 advances 257. Without the
        // quint8 cast, bytes from 0x80 could turn negative.
        const int length = quint8(elementList.at(offset));
        // A length below 2 has a payload of 254 or 255 bytes.
        offset += length >= 2 ? length : length + 256;
    }
    return offsets;
}

int RecordMutator::pickOffset(int size)
{
    // size must be above 0. Hot spots may lie past the end once an edit has shortened the copy;
    // those draws fall through to a uniform pick.
    if (!m_hotSpots.isEmpty() && m_random.bounded(2) == 0) {
        const int hot = m_hotSpots.at(int(m_random.bounded(quint32(m_hotSpots.size()))));
        if (hot < size)
            return hot;
    }
    return int(m_random.bounded(quint32(size)));
}

QByteArray RecordMutator::mutate(const QByteArray &bytes, int maxEdits)
{
    static const char Boundaries[] = { '\x00', '\x01', '\x02', '\x7F', '\x80', '\xFE', '\xFF' };
    QByteArray copy = bytes;
    m_lastEdits.clear();
    const int edits = 1 + int(m_random.bounded(quint32(qMax(1, maxEdits))));
    for (int i = 0; i < edits; ++i) {
        // A cut at 0 or a removal can empty the copy, leaving pickOffset() no valid range.
        if (copy.isEmpty()) {
            copy.append(char(m_random.bounded(256)));
            m_lastEdits << QStringLiteral("append");
            continue;
        }
        const int at = pickOffset(copy.size());
        switch (m_random.bounded(6)) {
        case 0: {
            const int bit = int(m_random.bounded(8));
            copy[at] = char(quint8(copy.at(at)) ^ (1u << bit));
            m_lastEdits << QStringLiteral("flip %1.%2").arg(at).arg(bit);
            break;
        }
        case 1: {
            const char value = Boundaries[m_random.bounded(int(sizeof Boundaries))];
            copy[at] = value;
            m_lastEdits << QStringLiteral("set %1=%2").arg(at).arg(quint8(value), 2, 16, QLatin1Char('0'));
            break;
        }
        case 2:
            copy.insert(at, char(m_random.bounded(256)));
            m_lastEdits << QStringLiteral("insert %1").arg(at);
            break;
        case 3:
            copy.remove(at, 1);
            m_lastEdits << QStringLiteral("remove %1").arg(at);
            break;
        case 4: {
            // The span stops at the end of the copy: at the last byte it is 1.
            const int span = 1 + int(m_random.bounded(quint32(qMin(16, copy.size() - at))));
            copy.insert(at, copy.mid(at, span));
            m_lastEdits << QStringLiteral("duplicate %1+%2").arg(at).arg(span);
            break;
        }
        default:
            copy.truncate(at);
            m_lastEdits << QStringLiteral("cut %1").arg(at);
            break;
        }
    }
    return copy;
}
