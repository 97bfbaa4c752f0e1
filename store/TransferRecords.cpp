#include "TransferRecords.h"

#include "LogText.h"
#include "StoreLog.h"
#include "TransferFile.h"

#include <QFileDevice>
#include <QMap>
#include <QStringList>

int TransferRecords::exportTo(QIODevice &file, const QStringList &names, const char *item, const OpenItem &open,
                              const MakeRecord &makeRecord)
{
    QByteArray records;
    int count = 0;
    for (const QString &name : names) {
        if (!open(name)) {
            warnLeftOut(item, name, "it cannot be read");
            continue;
        }
        const QByteArray record = makeRecord();
        if (record.isEmpty()) {
            warnLeftOut(item, name, "its record cannot be made");
            continue;
        }
        records.append(record);
        ++count;
    }
    const bool written = TransferFile::write(file, TransferFile::startOfTransfer(count))
        && TransferFile::write(file, records) && TransferFile::write(file, TransferFile::endOfTransfer());
    return written ? count : -1;
}

void TransferRecords::warnLeftOut(const char *item, const QString &name, const char *reason)
{
    qCWarning(lcStore, "%s %s not exported: %s", item, qUtf8Printable(LogText::printable(name)), reason);
}

namespace {

void warnNotWhole(const QFileDevice &file, const QString &fault)
{
    qCWarning(lcStore, "%s: not imported whole: %s", qUtf8Printable(LogText::printable(file.fileName())),
              qUtf8Printable(fault));
}

QString recordsText(int count)
{
    return count == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(count);
}

// One line for all the records of other kinds a file held: a large file of
// the other store's records would otherwise write a line for each.
void warnSkipped(const QFileDevice &file, const QMap<quint8, int> &skipped, quint8 kind)
{
    if (skipped.isEmpty())
        return;
    QStringList counts;
    for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
        counts << QStringLiteral("%1 of kind %2").arg(recordsText(it.value()), TransferFile::kindText(it.key()));
    qCWarning(lcStore, "%s: skipped %s; this import takes %s", qUtf8Printable(LogText::printable(file.fileName())),
              qUtf8Printable(counts.join(QLatin1String(" and "))), qUtf8Printable(TransferFile::kindText(kind)));
}

// Records of a file that share one fault, named in one line by their count
// and the first one's number: a file damaged throughout, or one whose every
// record a PC tool made add up and still be refused, would otherwise write a
// line for each record.
struct Tally
{
    int count = 0;
    int first = 0;

    void add(int record)
    {
        if (count++ == 0)
            first = record;
    }

    // one and many hold the record's number, or the count and the first's.
    void warn(const QFileDevice &file, const char *one, const char *many) const
    {
        if (count == 1)
            warnNotWhole(file, QString::fromLatin1(one).arg(first));
        else if (count > 1)
            warnNotWhole(file, QString::fromLatin1(many).arg(count).arg(first));
    }
};

} // namespace

int TransferRecords::importFrom(QFileDevice &file, quint8 kind, const TakeRecord &take, ImportCount *count)
{
    ImportCount ignored;
    ImportCount &found = count ? *count : ignored;
    found = ImportCount();
    int announced = 0;
    QString fault;
    if (!TransferFile::readStart(file, announced, fault)) {
        warnNotWhole(file, fault);
        return -1;
    }
    found.announced = announced;

    Zk::VqrHeader header;
    QByteArray payload;
    int kept = 0;
    int ownKind = 0;
    QMap<quint8, int> skipped;
    Tally mismatched;
    Tally notSaved;
    // Faults of single records: the reading goes on past them.
    bool allTaken = true;
    // Each pass consumes a whole record or ends the import, so a count far
    // beyond the file's records stops at its end.
    for (int i = 0; i < announced; ++i) {
        // An end record among the announced ones closes a file that lost
        // records; whatever follows it is no part of this transfer.
        if (!TransferFile::readRecord(file, header, payload) || header.identifier == Zk::VqrEndOfTransferId) {
            fault = QStringLiteral("announces %1, holds %2 whole").arg(recordsText(announced), recordsText(i));
            break;
        }
        const bool matches = TransferFile::matchesChecksum(header, payload);
        if (!matches) {
            mismatched.add(i + 1);
            allTaken = false;
        }
        if (header.identifier != kind) {
            ++skipped[header.identifier];
            continue;
        }
        ++ownKind;
        if (!matches)
            continue;
        QDataStream in(payload);
        in.setByteOrder(QDataStream::LittleEndian);
        // The tally names every refused record; a store says why for the
        // first one of the file only.
        if (take(header, in, notSaved.count == 0 ? QtWarningMsg : QtDebugMsg)) {
            found.kept = ++kept;
        } else {
            // The records after a refused one are still whole: they are read.
            notSaved.add(i + 1);
            allTaken = false;
        }
    }
    // After the announced records only the end record may come. Bytes after
    // it are never read: a PC may leave them.
    if (fault.isEmpty() && !file.atEnd()) {
        if (!TransferFile::readRecord(file, header, payload))
            fault = QStringLiteral("what follows the %1 announced is no whole record").arg(recordsText(announced));
        else if (header.identifier != Zk::VqrEndOfTransferId)
            fault = QStringLiteral("holds more records than the %1 announced").arg(recordsText(announced));
        else if (!TransferFile::matchesChecksum(header, payload))
            fault = QStringLiteral("the end record's bytes do not add up to its checksum");
    }
    mismatched.warn(file, "1 record does not add up to its checksum: record %1",
                    "%1 records do not add up to their checksums; the first is record %2");
    notSaved.warn(file, "1 record not saved: record %1", "%1 records not saved; the first is record %2");
    warnSkipped(file, skipped, kind);
    if (!fault.isEmpty())
        warnNotWhole(file, fault);
    if (ownKind == 0 && !skipped.isEmpty())
        return -1;
    return fault.isEmpty() && allTaken ? kept : -1;
}
