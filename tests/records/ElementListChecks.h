#pragma once

#include "RecordMutator.h"

#include <QDataStream>
#include <QList>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <memory>

// The checks that the robustness tests of result lists and of sequence lists
// share: every cut of a valid list, and seeded damage to it, fed to the list
// reader of an element class through its stream operators. Lists are stored
// little-endian. The elements read go to a list the test owns and frees in its
// cleanup(), so that a failed check leaks nothing.
namespace ElementListChecks {

template<class Element>
QList<quint8> idsOf(const QList<Element *> &elements)
{
    QList<quint8> ids;
    for (const Element *element : elements)
        ids.append(element->id);
    return ids;
}

template<class Element>
QByteArray write(const QList<Element *> &elements)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << elements;
    return bytes;
}

// Reads a list and appends its elements to owned as well.
template<class Element>
QList<Element *> read(const QByteArray &bytes, QList<Element *> &owned, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    QList<Element *> elements;
    in >> elements;
    owned += elements;
    if (status)
        *status = in.status();
    return elements;
}

template<class Element>
void release(QList<Element *> &owned)
{
    qDeleteAll(owned);
    owned.clear();
}

// Every id the sequence factory makes an element of: this instrument's steps
// and those of the other instruments that share the record format.
const QList<int> SequenceIds
    = { 1,   17,  18,  21,  32,  33,  34,  35,  46,  47,  48,  49,  50,  51,  64,  66,  67,  69,  70,  71,  72,  80,
        81,  83,  84,  85,  96,  98,  99,  100, 112, 113, 114, 115, 145, 176, 177, 178, 179, 180, 181, 182, 183, 184,
        185, 186, 187, 188, 189, 190, 191, 192, 193, 224, 225, 226, 227, 228, 238, 239, 240, 241, 242, 243, 253 };
// Ids whose payload holds a text: their defaults are kept so that the text
// keeps its terminating NUL.
const QList<int> TextIds = { 178, 180, 186, 187, 253 };

// One element of each id (in order, repeats included) with random settings,
// read once so that the elements are in the form the writers produce; the
// elements of TextIds keep their defaults. The elements read are appended to
// owned as well.
template<class Element>
QList<Element *> withRandomSettings(const QList<int> &ids, quint32 seed, Element *(*create)(quint8),
                                    QList<Element *> &owned, QDataStream::Status *status = nullptr)
{
    QRandomGenerator random(seed);
    QByteArray raw;
    for (int id : ids) {
        std::unique_ptr<Element> element(create(quint8(id)));
        if (!element)
            qFatal("no element of id %d", id);
        QByteArray bytes = write(QList<Element *> { element.get() });
        if (!TextIds.contains(id)) {
            for (int i = 2; i < bytes.size(); ++i)
                bytes[i] = char(random.bounded(256));
        }
        raw += bytes;
    }
    return read(raw, owned, status);
}

// Every proper prefix of a valid list reads as the leading elements of the
// list, the last one perhaps cut short, and never more; the stream reports
// damage exactly when the cut falls inside an entry.
template<class Element>
void checkTruncations(const QByteArray &valid, QList<Element *> &owned)
{
    const QList<int> boundaries = RecordMutator::entryOffsets(valid);
    const QList<quint8> validIds = idsOf(read(valid, owned));
    release(owned);
    for (const QByteArray &prefix : RecordMutator::truncations(valid)) {
        QDataStream::Status status;
        const QList<Element *> elements = read(prefix, owned, &status);
        const bool atBoundary = boundaries.contains(prefix.size());
        QVERIFY2((status == QDataStream::Ok) == atBoundary,
                 qPrintable(QStringLiteral("cut at %1: status %2").arg(prefix.size()).arg(status)));
        const QList<quint8> ids = idsOf(elements);
        QCOMPARE(ids, validIds.mid(0, ids.size()));
        const int whole
            = int(std::upper_bound(boundaries.begin(), boundaries.end(), prefix.size()) - boundaries.begin());
        QVERIFY(ids.size() == whole || ids.size() == whole - 1);
        release(owned);
    }
}

// What a list read from damaged bytes writes back as.
enum class Rewrite {
    Clean,         // a well-formed list, whatever the damage
    KeepsItsDamage // the damage the read reported may be written back with the elements' bytes
};

// Seeded copies of a valid list with edits that favour the entries' length and
// id bytes. Every element read has one of the known ids and there are never
// more of them than the bytes can frame; what was read writes back as a list
// that reads again into the same elements and bytes. Most of the damage must
// show in the stream status (the rest are edits that leave a well-formed list,
// such as a changed reading).
template<class Element>
void checkMutations(const QByteArray &valid, quint32 seed, int count, const QList<int> &knownIds, Rewrite rewrite,
                    QList<Element *> &owned)
{
    RecordMutator mutator(seed);
    QList<int> hotSpots;
    for (int offset : RecordMutator::entryOffsets(valid))
        hotSpots << offset << offset + 1;
    mutator.setHotSpots(hotSpots);

    int damagedReported = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray damaged = mutator.mutate(valid);
        const QString what
            = QStringLiteral("copy %1 (seed %2): %3").arg(i).arg(mutator.seed()).arg(mutator.lastEdits());

        QDataStream::Status status;
        const QList<Element *> elements = read(damaged, owned, &status);
        if (status != QDataStream::Ok)
            ++damagedReported;
        QVERIFY2(elements.size() <= damaged.size() / 2 + 1, qPrintable(what));
        for (const Element *element : elements)
            QVERIFY2(element && knownIds.contains(element->id), qPrintable(what));

        const QByteArray rewritten = write(elements);
        QDataStream::Status again;
        const QList<Element *> reread = read(rewritten, owned, &again);
        if (rewrite == Rewrite::Clean)
            QVERIFY2(again == QDataStream::Ok, qPrintable(what));
        else
            QVERIFY2(status != QDataStream::Ok || again == QDataStream::Ok, qPrintable(what));
        QVERIFY2(idsOf(reread) == idsOf(elements), qPrintable(what));
        QVERIFY2(write(reread) == rewritten, qPrintable(what));
        release(owned);
    }
    QVERIFY2(damagedReported > count / 4, qPrintable(QString::number(damagedReported)));
}

} // namespace ElementListChecks
