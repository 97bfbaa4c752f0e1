#pragma once

#include <QDataStream>
#include <QtGlobal>

namespace Zk {

class VqrTestSequenceFactory;

// One step of a test sequence: the test its id names and the settings that
// test runs with. Derived classes hold their settings as public members; users
// switch on id and use the concrete class (or the shared base of a layout).
//
// In a list an element is its length byte, its id byte and its payload. The
// list reader hands each element a stream holding exactly its payload bytes,
// so without its header an element's payload is the rest of the stream it is
// given.
class VqrTestSequenceElement
{
public:
    // Virtual so that the holder of a list can delete elements through it.
    virtual ~VqrTestSequenceElement();

    // Writes length and id when withHeader is true; a derived class then writes its payload.
    virtual void serialize(QDataStream &out, bool withHeader);
    // Reads length and id when withHeader is true; a derived class then reads its payload.
    virtual void unserialize(QDataStream &in, bool withHeader);

    quint8 length = 0; // bytes in a list, the length and id bytes included
    quint8 id = 0;

protected:
    VqrTestSequenceElement() = default;
    VqrTestSequenceElement(quint8 elementId, quint8 elementLength)
        : length(elementLength)
        , id(elementId)
    {
    }
    // Copying is for the concrete classes: through the base it would slice.
    VqrTestSequenceElement(const VqrTestSequenceElement &) = default;
    VqrTestSequenceElement &operator=(const VqrTestSequenceElement &) = default;

    // A new element of the same class holding the same settings; the factory's
    // copy operation is built on it.
    virtual VqrTestSequenceElement *clone() const = 0;

    // The source constructors of the concrete classes: their defaults, or
    // every setting of the source when there is one.
    template<class Element>
    static void copyFrom(Element &element, const Element *source)
    {
        if (source)
            element = *source;
    }

    friend class VqrTestSequenceFactory;
};

} // namespace Zk
