#pragma once

#include "VqrTestElementId.h"

#include <QBuffer>
#include <QDataStream>
#include <QList>

// The stored form of a list of result or sequence elements: per element a
// length byte (counting itself and the id), an id byte and the payload, one
// after the other, with no count, terminator or checksum.
//
// The reader cuts each payload by its length byte and hands it to the element
// on a sub-stream of its own, so an element never reads its neighbour's bytes
// and an unknown id is skipped by its length. Faults stay visible on the
// caller's stream:
// - bytes ending inside an entry: the element gets the bytes present (the
//   rest 0) and the stream reports ReadPastEnd;
// - a payload too short for what its element reads (a length byte that
//   disagrees with the id's layout): the missing readings are 0, the stream
//   reports ReadCorruptData and reading goes on with the next entry.
//
// Ownership: a list is a QList of plain element pointers, and nothing in the
// record library deletes an element held in one. The reader makes each
// element with new and hands its pointer to the caller's list; the writer
// only reads the elements. From then on the holder of the list owns them: the
// stores may hold the same element in a list twice, and they free each
// element once, however often their lists hold it, and only when nothing they
// hold still refers to it (clearing or replacing a list frees the elements
// it dropped; their headers name every operation that does).
class VqrElementList
{
public:
    VqrElementList() = delete;

    enum EndMarker {
        ReadEveryId,       // sequence lists: 0xFF is just an unknown id
        StopAtEndOfResults // result lists end at an entry whose id is 0xFF
    };

    // Payload bytes of an entry with this length byte: length - 2, modulo 256.
    static int payloadSize(quint8 length) { return quint8(length - 2); }

    // Reads the length and id bytes; false (and ReadPastEnd) when the stream
    // cannot supply both.
    static bool readEntryHeader(QDataStream &in, quint8 &length, quint8 &id);

    // Reads entries until the end of the stream (or the end marker), makes each
    // with createElement(id) (null for an id it does not know) and appends the
    // elements to list, whose holder then owns them. The list is not cleared
    // first and what it already holds is left alone.
    // Element needs unserialize(QDataStream &, bool withHeader).
    template<class Element, class Factory>
    static void read(QDataStream &in, QList<Element *> &list, Factory createElement, EndMarker endMarker)
    {
        QBuffer payload;
        QDataStream sub(&payload);
        sub.setByteOrder(in.byteOrder());
        sub.setVersion(in.version());
        sub.setFloatingPointPrecision(in.floatingPointPrecision());

        quint8 length;
        quint8 id;
        while (!in.atEnd() && readEntryHeader(in, length, id)) {
            if (endMarker == StopAtEndOfResults && id == VqrIdEndOfResultList)
                return;
            Element *element = createElement(id);
            const int size = payloadSize(length);
            if (size != 0) {
                loadPayload(in, payload, size);
                if (element) {
                    sub.resetStatus();
                    element->unserialize(sub, false);
                    if (sub.status() != QDataStream::Ok)
                        in.setStatus(QDataStream::ReadCorruptData);
                }
            }
            if (element)
                list.append(element);
        }
    }

    // Writes every element with its header, an element held twice twice;
    // null entries are skipped.
    // Element needs serialize(QDataStream &, bool withHeader).
    template<class Element>
    static void write(QDataStream &out, const QList<Element *> &list)
    {
        for (Element *element : list) {
            if (element)
                element->serialize(out, true);
        }
    }

private:
    // Refills payload (reopened at its start) with the next size bytes of in;
    // bytes the stream cannot supply are 0 and mark it ReadPastEnd.
    static void loadPayload(QDataStream &in, QBuffer &payload, int size);
};
