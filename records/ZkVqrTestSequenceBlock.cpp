#include "ZkVqrTestSequenceBlock.h"
#include "RecordsLog.h"
#include "ZkVqrUtils.h"

namespace Zk {

namespace {
const QByteArray EndBytes = QByteArray::fromHex("02FEFF");
}

QDataStream &operator<<(QDataStream &out, VqrTestSequenceBlock &record)
{
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setByteOrder(out.byteOrder());
        // A length that wraps can only come with a payload the header cannot
        // count, which the record writer refuses as a whole.
        stream << quint16(record.testSequenceData.size() + VqrTestSequenceBlock::FixedSize) << record.testSequenceName
               << record.equipmentClass;
        VqrUtils::serializeToStream(record.testSequenceData, stream);
        VqrUtils::serializeToStream(EndBytes, stream);
    }
    writeVqrRecord(out, record.header, VqrTestSequenceBlockId, payload);
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrTestSequenceBlock &record)
{
    return readTestSequenceBlock(in, record, QtWarningMsg);
}

QDataStream &readTestSequenceBlock(QDataStream &in, VqrTestSequenceBlock &record, QtMsgType refusals)
{
    quint16 length = 0;
    in >> length >> record.testSequenceName >> record.equipmentClass;
    if (length < VqrTestSequenceBlock::FixedSize && in.status() == QDataStream::Ok) {
        VqrUtils::reportRefusal(
            refusals,
            QStringLiteral("Sequence block length %1 is below its fixed part: no sequence data read").arg(length));
        in.setStatus(QDataStream::ReadCorruptData);
    }
    record.testSequenceData = VqrUtils::readIntoByteArray(in, int(length) - VqrTestSequenceBlock::FixedSize);
    VqrUtils::readIntoByteArray(in, EndBytes.size());
    return in;
}

QDebug operator<<(QDebug debug, const VqrTestSequenceBlock &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrTestSequenceBlock {\n"
                              << "\theader = " << record.header << "\n"
                              << "\tTest Sequence Name = " << record.testSequenceName.text() << "\n"
                              << "\tEquipment Class = " << int(record.equipmentClass) << "\n"
                              << "\tTest Sequence Data = " << record.testSequenceData.toHex(' ') << "\n"
                              << "}";
    return debug;
}

} // namespace Zk
