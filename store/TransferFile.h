#pragma once

#include "ZkVqrHeader.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The parts of a transfer file that both stores write and read the same way:
// the start record with this instrument's values, the end record, and the
// reading of one record at a time from a file whose lengths cannot be trusted.
class TransferFile
{
public:
    TransferFile() = delete;

    // The tester type every transfer file carries.
    static const char TesterType[];

    // The whole start-of-transfer record announcing count records: tester
    // type, the measurement serial number and the display program's version
    // from the settings, no calibration date.
    static QByteArray startOfTransfer(int count);
    // The nine bytes of the end-of-transfer record.
    static QByteArray endOfTransfer();

    // Reads the next record from file: its 8-byte header and the payload the
    // header counts (the length less the identifier byte). False when the file
    // ends before the whole record or its length cannot hold the identifier;
    // nothing made of missing bytes is ever handed out.
    static bool readRecord(QIODevice &file, Zk::VqrHeader &header, QByteArray &payload);
    // True when the record's bytes add up to the checksum in its header. A
    // byte changed inside a record keeps its length and structure; only this
    // comparison sees it.
    static bool matchesChecksum(const Zk::VqrHeader &header, const QByteArray &payload);
    // Reads the first record of file as the start of a transfer and gives the
    // number of records it announces. Only a whole start record of the long
    // form whose bytes match its checksum counts, and its count must be a
    // decimal number of 0 or more ended inside the record: anything else (a
    // file of another program, a result where the start should be, the short
    // form of older writers that carries no count, a damaged start) says
    // nothing of how many records the file should hold. False then, with
    // what was found instead in fault.
    static bool readStart(QIODevice &file, int &announced, QString &fault);

    // A record's kind (identifier) as the import warnings name it: 0xNN.
    static QString kindText(quint8 identifier);

    // Writes all of bytes to file; false when any of it could not be written.
    static bool write(QIODevice &file, const QByteArray &bytes);
};
