#pragma once

#include "ZkVqrTestResultElement.h"

#include <QList>

namespace Zk {

// Makes the result element class of an element id.
class VqrTestResultFactory
{
public:
    VqrTestResultFactory() = delete;

    // A new element with its id set; the caller owns it. Null, with a debug
    // line, for an id that has no result class.
    static VqrTestResultElement *createElement(quint8 id);
};

// Writes a result list in the element-list form: each element's length, id and
// payload, nothing else. Null entries are skipped.
QDataStream &operator<<(QDataStream &out, const QList<VqrTestResultElement *> &list);
// Appends the elements of a result list, up to the end of the stream or an
// entry with the id 0xFF; the list's holder owns them. Faults show in the
// stream's status (see VqrElementList, also for who frees elements).
QDataStream &operator>>(QDataStream &in, QList<VqrTestResultElement *> &list);
QDebug operator<<(QDebug debug, const QList<VqrTestResultElement *> &list);

} // namespace Zk
