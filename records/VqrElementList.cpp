#include "VqrElementList.h"
#include "ZkVqrUtils.h"

bool VqrElementList::readEntryHeader(QDataStream &in, quint8 &length, quint8 &id)
{
    char pair[2];
    if (Zk::VqrUtils::readRawZeroFilled(in, pair, 2) != 2)
        return false;
    length = quint8(pair[0]);
    id = quint8(pair[1]);
    return true;
}

void VqrElementList::loadPayload(QDataStream &in, QBuffer &payload, int size)
{
    // One buffer serves every entry of a list: no allocation per element.
    payload.close();
    QByteArray &bytes = payload.buffer();
    bytes.resize(size);
    Zk::VqrUtils::readRawZeroFilled(in, bytes.data(), size);
    payload.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}
