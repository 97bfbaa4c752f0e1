/*
 * Writes and reads the two records that frame a transfer file. The start record has a short form
 * without a count and a long form with count, calibration date and firmware version; a negative
 * count selects the short form when writing, the header's length when reading. The start reader
 * needs its header read beforehand, while the end reader reads its own.
 */
#include "ZkVqrTransferRecords.h"
#include "ZkVqrUtils.h"

#include <QLocale>

namespace Zk {

namespace {
const QString DateFormat = QStringLiteral("dd.MM.yyyy");
constexpr quint8 EndByte = 0xFF;

// The date text is part of the stored layout, so it is always written and
// read with the digits 0-9: QDate's own formatting follows the system locale,
// which in some languages writes other digits (stored as '?' in ISO 8859-1).
QString dateText(const QDate &date)
{
    // An invalid date gives empty text, which dateFromText() turns back into an invalid date.
    return QLocale::c().toString(date, DateFormat);
}

QDate dateFromText(const QString &text)
{
    return QLocale::c().toDate(text, DateFormat);
}
} // namespace

QDataStream &operator<<(QDataStream &out, VqrStartOfTransfer &record)
{
    QByteArray payload;
    {
        QDataStream buffer(&payload, QIODevice::WriteOnly);
        // A new QDataStream is big-endian, so the buffer must be given the order of the stream its
        // bytes end up in.
        buffer.setByteOrder(out.byteOrder());
        buffer << record.testerType << record.testerSerialNumber;
        // Zero is a real count and takes the long form.
        if (record.numberOfRecords >= 0) {
            buffer << VqrVarLengthString(QString::number(record.numberOfRecords))
                   << VqrVarLengthString(dateText(record.calibrationDate)) << record.firmwareVersion;
        }
        buffer << EndByte;
    }
    writeVqrRecord(out, record.header, VqrStartOfTransferId, payload);
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrStartOfTransfer &record)
{
    in >> record.testerType >> record.testerSerialNumber;
    // Identifier, two 20-byte texts and end byte make 42, so a record no longer than that has no
    // count to read.
    if (record.header.vqrLength <= VqrStartOfTransfer::ShortFormLength) {
        record.numberOfRecords = -1;
    } else {
        VqrVarLengthString count;
        VqrVarLengthString date;
        in >> count >> date >> record.firmwareVersion;
        // Text that is not a number gives 0, not the -1 of the short form.
        record.numberOfRecords = count.text().toInt();
        record.calibrationDate = dateFromText(date.text());
    }
    quint8 endByte;
    in >> endByte;
    return in;
}

QDataStream &operator<<(QDataStream &out, VqrEndOfTransfer &record)
{
    out.setByteOrder(QDataStream::LittleEndian);
    // The payload is the end byte alone, so the length, which covers identifier and payload, is 2.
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
                              << "\tcalibrationDate = " << dateText(record.calibrationDate) << "\n"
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
