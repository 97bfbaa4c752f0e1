#pragma once

#include <QByteArray>

// Framing checks on the bytes of an element list before they are parsed.
class ElementListBytes
{
public:
    ElementListBytes() = delete;

    // The leading entries of list that are there whole (length byte, id byte
    // and every payload byte the length announces). A list cut inside an
    // entry loses that entry instead of giving a step made of missing bytes.
    static QByteArray wholeEntries(const QByteArray &list);
};
