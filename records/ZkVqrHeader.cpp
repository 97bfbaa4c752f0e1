/*
 * Frames a record for the stream, header first and payload after it. The writer derives length and
 * checksum from the payload, while the stream operators just move the header's four fields in a
 * fixed order and check none of them.
 */
#include "ZkVqrHeader.h"
#include "RecordsLog.h"
#include "ZkVqrUtils.h"

namespace Zk {

quint32 recordChecksum(quint8 identifier, const QByteArray &payload)
{
    // Identifier 0x02 with the payload bytes 0x01 and 0xFF gives 2 + 256 = 258.
    return quint32(identifier) + quint32(VqrUtils::calculateChecksum(payload));
}

bool writeVqrRecord(QDataStream &out, VqrHeader &header, quint8 identifier, const QByteArray &payload)
{
    // Checked before the header is touched, so a refused payload leaves the caller's header as it
    // was.
    if (payload.size() > VqrMaxPayloadSize) {
        qCWarning(lcRecords).nospace() << "Record 0x" << Qt::hex << identifier << Qt::dec << " refused: payload of "
                                       << payload.size() << " bytes exceeds " << VqrMaxPayloadSize;
        out.setStatus(QDataStream::WriteFailed);
        return false;
    }
    header.vqrVersion = VqrFormatVersion;
    // The identifier counts too: 3 payload bytes give 4, and the largest allowed payload, 65534,
    // gives 65535, the most 16 bits can hold.
    header.vqrLength = quint16(payload.size() + 1);
    header.identifier = identifier;
    header.checksum = recordChecksum(identifier, payload);
    out << header;
    VqrUtils::serializeToStream(payload, out);
    return true;
}

QDataStream &operator<<(QDataStream &out, const VqrHeader &header)
{
    out << header.vqrVersion << header.vqrLength << header.checksum << header.identifier;
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrHeader &header)
{
    in >> header.vqrVersion >> header.vqrLength >> header.checksum >> header.identifier;
    return in;
}

QDebug operator<<(QDebug debug, const VqrHeader &header)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrHeader {\n"
                              << "\tvqrVersion = " << int(header.vqrVersion) << "\n"
                              << "\tvqrLength = " << header.vqrLength << "\n"
                              << "\tchecksum = " << header.checksum << "\n"
                              << "\tidentifier = " << int(header.identifier) << "\n"
                              << "}";
    return debug;
}

} // namespace Zk
