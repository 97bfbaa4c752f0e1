#include "ZkVqrTransferRecords.h"
#include "ZkVqrUtils.h"

namespace Zk {

namespace {
const QString DateFormat = QStringLiteral("dd.MM.yyyy");
constexpr quint8 EndByte = 0xFF;
}

QDataStream &operator<<(QDataStream &out, VqrStartOfTransfer &record)
{
    QByteArray payload;
    {
        QDataStream buffer(&payload, QIODevice::WriteOnly);
        buffer.setByteOrder(out.byteOrder());
        buffer << record.testerType << record.testerSerialNumber;
        if (record.numberOfRecords >= 0) {
            buffer << VqrVarLengthString(QString::number(record.numberOfRecords))
                   << VqrVarLengthString(record.calibrationDate.toString(DateFormat))
                   << record.firmwareVersion;
        }
        buffer << EndByte;
    }
    writeVqrRecord(out, record.header, VqrStartOfTransferId, payload);
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrStartOfTransfer &record)
{
    // Older writers stored only the two tester texts and the end byte.
    const quint16 oldVersionDataSize = 42;

    in >> record.testerType >> record.testerSerialNumber;
    if (record.header.vqrLength <= oldVersionDataSize) {
        record.numberOfRecords = -1;
    } else {
        VqrVarLengthString count;
        VqrVarLengthString date;
        in >> count >> date >> record.firmwareVersion;
        record.numberOfRecords = count.text().toInt();
        record.calibrationDate = QDate::fromString(date.text(), DateFormat);
    }
    quint8 endByte;
    in >> endByte;
    return in;
}

QDataStream &operator<<(QDataStream &out, VqrEndOfTransfer &record)
{
    out.setByteOrder(QDataStream::LittleEndian);
    writeVqrRecord(out, record.header, VqrEndOfTransferId, QByteArray(1, char(EndByte)));
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrEndOfTransfer &record)
{
    in.setByteOrder(QDataStream::LittleEndian);
    quint8 endByte;
    in >> record.header >> endByte;
    return in;
}

QDebug operator<<(QDebug debug, const VqrStartOfTransfer &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrStartOfTransfer {\n"
                              << "\theader = " << record.header << "\n"
                              << "\ttesterType = " << record.testerType.text() << "\n"
                              << "\ttesterSerialNumber = " << record.testerSerialNumber.text() << "\n"
                              << "\tnumberOfRecords = " << record.numberOfRecords << "\n"
                              << "\tcalibrationDate = " << record.calibrationDate.toString(DateFormat) << "\n"
                              << "\tfirmwareVersion = " << record.firmwareVersion.text() << "\n"
                              << "}";
    return debug;
}

QDebug operator<<(QDebug debug, const VqrEndOfTransfer &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrEndOfTransfer {\n"
                              << "\theader = " << record.header << "\n"
                              << "}";
    return debug;
}

} // namespace Zk
