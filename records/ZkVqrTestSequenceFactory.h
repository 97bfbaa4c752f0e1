#pragma once

#include "ZkVqrTestSequenceElement.h"

#include <QDebug>
#include <QList>

namespace Zk {

// Makes the sequence element class of an element id: this instrument's own
// steps and those of the other instruments that share the record format.
class VqrTestSequenceFactory
{
public:
    VqrTestSequenceFactory() = delete;

    // A new element with its class's defaults and the id asked for; the caller
    // owns it. The classes whose defaults depend on the equipment class are
    // made for Class I. Null, with a debug line, for an id that has no
    // sequence class.
    static VqrTestSequenceElement *createElement(quint8 id);

    // A new element of the same class and id holding every setting of source
    // (both limit tables whole, a user test's name and units); the caller owns
    // it. Null for a null source.
    static VqrTestSequenceElement *copyElement(const VqrTestSequenceElement *source);
};

// Writes a sequence list in the element-list form: each element's length, id
// and payload, nothing else. Null entries are skipped.
QDataStream &operator<<(QDataStream &out, const QList<VqrTestSequenceElement *> &list);
// Appends the elements of a sequence list, up to the end of the stream; the
// list's holder owns them. Every id goes to the factory (0xFF included) and an
// id it does not know is skipped by its length. Faults show in the stream's
// status (see VqrElementList, also for who frees elements).
QDataStream &operator>>(QDataStream &in, QList<VqrTestSequenceElement *> &list);
QDebug operator<<(QDebug debug, const QList<VqrTestSequenceElement *> &list);

} // namespace Zk
