#pragma once

#include <QList>
#include <QSet>

// How the two stores free the record elements they own. A list may hold one
// element at two places (a result stored twice), and an element can still be
// held elsewhere in the store (the result a sequence-run screen handed over),
// so an element is deleted only once, and only when nothing kept refers to it.
class DroppedElements
{
public:
    DroppedElements() = delete;

    // Deletes each element of dropped that kept does not hold, once per address.
    template<class Element>
    static void free(const QList<Element *> &dropped, const QSet<const Element *> &kept = {})
    {
        QSet<const Element *> deleted;
        for (Element *element : dropped) {
            if (!element || kept.contains(element) || deleted.contains(element))
                continue;
            deleted.insert(element);
            delete element;
        }
    }

    // The addresses of a list, for the kept argument.
    template<class Element>
    static QSet<const Element *> held(const QList<Element *> &elements)
    {
        QSet<const Element *> addresses;
        addresses.reserve(elements.size());
        for (const Element *element : elements)
            addresses.insert(element);
        return addresses;
    }
};
