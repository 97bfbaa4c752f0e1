#pragma once

#include "ZkVqrHeader.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>

#include <functional>

class QFileDevice;
class QIODevice;

// Moves a store's records into and out of a transfer file. The start record
// announces how many records follow, and a reader goes by that count: an
// export therefore makes every record before it writes the start, and
// announces exactly the records it writes. An import reads no further than
// the count, nor past the last whole record of the file, whatever the count
// says. It takes only the records of its store's kind: a file of the other
// store's records matches both stores' name filters when its name holds both
// words, and its records read as ours would be stored as garbage.
//
// An import is complete only when it took the whole file: a real start
// record, exactly the records it announces, each of them whole and every one
// of the import's kind saved, then the end of the file or the end record. A
// file cut short by a pulled stick or a full drive, or one holding more or
// fewer records than it says, must not read as imported.
//
// An import also compares every record it reads (the start, the announced
// ones of any kind, the end) with the checksum in its header, and a record
// whose bytes do not add up to it is not taken: the file comes from a stick
// or a PC, and a byte changed there keeps the record's length and structure,
// so nothing else would see that a failed asset now reads as passed or that
// a step tests against limits nobody chose. The result store compares its
// own stored files too when it opens one (TestResultManager::openApplianceResult):
// a damaged one is left out of an export as one that cannot be read.
class TransferRecords
{
public:
    TransferRecords() = delete;

    // Opens the named item of a store; false when it cannot be read.
    using OpenItem = std::function<bool(const QString &name)>;
    // The record of the item opened last, or an empty one when the store
    // will not make it: a record too long for its header, a sequence that
    // breaks the size rule (the store says which).
    using MakeRecord = std::function<QByteArray()>;
    // Takes one record of the import's kind: its header, and its payload on a
    // little-endian stream; true when the record was kept. A store that says
    // why it refused a record says it at the level given: a warning until a
    // record of the file was refused, a debug line after that.
    using TakeRecord = std::function<bool(const Zk::VqrHeader &header, QDataStream &payload, QtMsgType refusalLevel)>;

    // Opens each name in order and makes its record, then writes the start
    // record with their count, the records and the end record. A name that
    // cannot be opened or whose record cannot be made is left out, with a
    // warning that names it as an item ("Result", "Sequence"). Returns the
    // count, which the caller compares with the names it gave, or -1 when
    // the file did not take every byte.
    static int exportTo(QIODevice &file, const QStringList &names, const char *item, const OpenItem &open,
                        const MakeRecord &makeRecord);
    // The warning for an item an export leaves out ("Result", "Sequence"),
    // its name escaped, and why: every export names what it left out alike.
    static void warnLeftOut(const char *item, const QString &name, const char *reason);
    // What an import read of a file, whether or not it took the file whole.
    struct ImportCount
    {
        // The records the start record announces, of every kind; 0 when the
        // file has no start record that counts.
        int announced = 0;
        // The records of the import's kind that take kept.
        int kept = 0;
    };

    // Hands every whole record of the given kind (identifier) that the start
    // record announces and that matches its checksum to take. Records of any
    // other kind are skipped, with one warning per file naming how many of
    // which kind. Returns how many take kept when the file was taken whole (0
    // for an empty export). Returns -1 when it was not, with a warning naming
    // the file and what was wrong, and for a file whose records are all of
    // another kind; what was saved before the fault stays, and a refused
    // record does not stop the whole records after it. The records that do
    // not match their checksums are counted, of any kind, and named in one
    // warning per file by their count and the first one's number (counted
    // from 1 after the start record); so are the records of the import's
    // kind that match but that take refused. A file writes these few lines
    // however many records it holds (see TakeRecord for a store's reasons).
    // count, when given, tells what was read also of a file not taken whole,
    // so that the operator learns what of a cut file was kept.
    static int importFrom(QFileDevice &file, quint8 kind, const TakeRecord &take, ImportCount *count = nullptr);
};
