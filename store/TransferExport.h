#pragma once

#include <QString>
#include <QStringList>

class TestResultManager;
class TestSequenceManager;

// One export of a store to a drive, as a file that is whole whenever it
// stands under its name: written under a temp name beside it and renamed
// when complete (AtomicFileWriter). The temp name matches no import's name
// filter, so a leftover of an export cut short is never imported; the next
// export to the same directory removes it.
class TransferExport
{
public:
    TransferExport() = delete;

    enum Kind {
        // The chosen results as a transfer file of records.
        Results,
        // The chosen results as comma-separated lines, a row per element or
        // one summary block each.
        CsvFull,
        CsvSummary,
        // Every stored sequence as a transfer file of records.
        Sequences
    };

    // What an export was asked to write and what it wrote; a record that
    // cannot be read or made is left out and the file goes on.
    struct Count
    {
        int asked = 0;
        int written = 0;
    };

    // The name of an export of the kind made at the moment stamp stands for.
    static QString fileName(Kind kind, const QString &stamp);

    // Writes one whole export of the kind into directory (a path of the file
    // system, not one resolved under the platform root) under fileName, with
    // the stores' own writers: the named result files of results for the
    // result kinds, every stored sequence of sequences for Sequences. First
    // removes the temp files that earlier exports cut short left there. False,
    // with a warning, when the file could not be written whole (a write, the
    // flush, the close or the rename failed): nothing then stands under the
    // name that was not there before. True once the whole export stands under
    // the name, also when only the flush of the directory after the rename
    // failed: a warning of AtomicFileWriter::commit() then says so, and
    // whether the name survives a power loss rests on the flush of the whole
    // drive that follows an export (the sync before a stick may be pulled,
    // the sync and unmount before the PC gets the transfer drive). An export
    // that was asked for records and wrote none of them leaves no file and is
    // no failure; count tells.
    static bool write(Kind kind, const QString &directory, const QString &fileName, const QStringList &resultFiles,
                      TestResultManager &results, TestSequenceManager &sequences, Count &count);
};
