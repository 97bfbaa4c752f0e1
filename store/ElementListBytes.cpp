/*
 * Walks a length-prefixed list entry by entry and cuts it before the first entry that overruns the
 * end.
 */
#include "ElementListBytes.h"

#include "VqrElementList.h"

QByteArray ElementListBytes::wholeEntries(const QByteArray &list)
{
    int end = 0;
    while (end + 2 <= list.size()) {
        const int next = end + 2 + VqrElementList::payloadSize(quint8(list.at(end)));
        if (next > list.size())
            break;
        end = next;
    }
    return list.left(end);
}
