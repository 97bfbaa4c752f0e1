/*
 * Writes or reads the length and id bytes that go before a derived element's payload, when the
 * caller wants them.
 */
#include "ZkVqrTestSequenceElement.h"

namespace Zk {

VqrTestSequenceElement::~VqrTestSequenceElement() = default;

void VqrTestSequenceElement::serialize(QDataStream &out, bool withHeader)
{
    if (withHeader)
        out << length << id;
}

void VqrTestSequenceElement::unserialize(QDataStream &in, bool withHeader)
{
    if (withHeader)
        in >> length >> id;
}

} // namespace Zk
