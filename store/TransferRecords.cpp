#include "TransferRecords.h"

#include "StoreLog.h"
#include "TransferFile.h"

#include <QFileDevice>

int TransferRecords::exportTo(QIODevice &file, const QStringList &names, const MakeRecord &makeRecord)
{
    QByteArray records;
    int count = 0;
    for (const QString &name : names) {
        const QByteArray record = makeRecord(name);
        if (record.isEmpty())
            continue;
        records.append(record);
        ++count;
    }
    const bool written = TransferFile::write(file, TransferFile::startOfTransfer(count))
        && TransferFile::write(file, records) && TransferFile::write(file, TransferFile::endOfTransfer());
    return written ? count : -1;
}

int TransferRecords::importFrom(QFileDevice &file, quint8 kind, const TakeRecord &take)
{
    int announced = 0;
    if (!TransferFile::readStart(file, announced))
        return 0;

    Zk::VqrHeader header;
    QByteArray payload;
    int kept = 0;
    int ownKind = 0;
    int otherKind = 0;
    // Each pass consumes a whole record or ends the import, so a count far
    // beyond the file's records stops at its end.
    for (int i = 0; i < announced; ++i) {
        if (!TransferFile::readRecord(file, header, payload))
            break;
        // A count beyond the records reaches the end record that every
        // transfer file has: no record of another kind.
        if (header.identifier == Zk::VqrEndOfTransferId)
            continue;
        if (header.identifier != kind) {
            qCWarning(lcStore, "%s: skipped a record of kind 0x%02x; this import takes 0x%02x",
                      qUtf8Printable(file.fileName()), unsigned(header.identifier), unsigned(kind));
            ++otherKind;
            continue;
        }
        ++ownKind;
        QDataStream in(payload);
        in.setByteOrder(QDataStream::LittleEndian);
        if (take(header, in))
            ++kept;
    }
    return ownKind == 0 && otherKind > 0 ? -1 : kept;
}
