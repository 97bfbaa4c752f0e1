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

namespace {

void warnNotWhole(const QFileDevice &file, const QString &fault)
{
    qCWarning(lcStore, "%s: not imported whole: %s", qUtf8Printable(file.fileName()), qUtf8Printable(fault));
}

QString recordsText(int count)
{
    return count == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(count);
}

} // namespace

int TransferRecords::importFrom(QFileDevice &file, quint8 kind, const TakeRecord &take)
{
    int announced = 0;
    QString fault;
    if (!TransferFile::readStart(file, announced, fault)) {
        warnNotWhole(file, fault);
        return -1;
    }

    Zk::VqrHeader header;
    QByteArray payload;
    int kept = 0;
    int ownKind = 0;
    int otherKind = 0;
    bool allKept = true;
    // Each pass consumes a whole record or ends the import, so a count far
    // beyond the file's records stops at its end.
    for (int i = 0; i < announced; ++i) {
        // An end record among the announced ones closes a file that lost
        // records; whatever follows it is no part of this transfer.
        if (!TransferFile::readRecord(file, header, payload) || header.identifier == Zk::VqrEndOfTransferId) {
            fault = QStringLiteral("announces %1, holds %2 whole").arg(recordsText(announced)).arg(i);
            break;
        }
        if (header.identifier != kind) {
            qCWarning(lcStore, "%s: skipped a record of kind 0x%02x; this import takes 0x%02x",
                      qUtf8Printable(file.fileName()), unsigned(header.identifier), unsigned(kind));
            ++otherKind;
            continue;
        }
        ++ownKind;
        QDataStream in(payload);
        in.setByteOrder(QDataStream::LittleEndian);
        if (take(header, in)) {
            ++kept;
        } else {
            // The records after a refused one are still whole: they are read.
            warnNotWhole(file, QStringLiteral("record %1 not saved").arg(i + 1));
            allKept = false;
        }
    }
    // After the announced records only the end record may come. Bytes after
    // it are never read: a PC may leave them.
    if (fault.isEmpty() && !file.atEnd()) {
        if (!TransferFile::readRecord(file, header, payload))
            fault = QStringLiteral("what follows the %1 announced is no whole record").arg(recordsText(announced));
        else if (header.identifier != Zk::VqrEndOfTransferId)
            fault = QStringLiteral("holds more records than the %1 announced").arg(recordsText(announced));
    }
    if (!fault.isEmpty())
        warnNotWhole(file, fault);
    if (ownKind == 0 && otherKind > 0)
        return -1;
    return fault.isEmpty() && allKept ? kept : -1;
}
