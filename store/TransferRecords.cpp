#include "TransferRecords.h"

#include "TransferFile.h"

#include <QIODevice>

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

int TransferRecords::importFrom(QIODevice &file, const TakeRecord &take)
{
    int announced = 0;
    if (!TransferFile::readStart(file, announced))
        return 0;

    Zk::VqrHeader header;
    QByteArray payload;
    int kept = 0;
    // Each pass consumes a whole record or ends the import, so a count far
    // beyond the file's records stops at its end.
    for (int i = 0; i < announced; ++i) {
        if (!TransferFile::readRecord(file, header, payload))
            break;
        QDataStream in(payload);
        in.setByteOrder(QDataStream::LittleEndian);
        if (take(header, in))
            ++kept;
    }
    return kept;
}
