/*
 * Builds the records that frame a transfer file and reads records back one at a time. An import
 * calls readStart first: it takes the first record through readRecord and leaves the file at the
 * second, where the caller goes on with readRecord. The file position is the only state carried
 * between those calls. readRecord judges length alone, so a caller that relies on the bytes must
 * ask matchesChecksum as well.
 */
#include "TransferFile.h"

#include "LogText.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "ZkVqrTransferRecords.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>

const char TransferFile::TesterType[] = "Zelvo Ost-Varne";

namespace {
constexpr int HeaderSize = 8;
constexpr int CountOffset = Zk::VqrStartOfTransfer::CountOffset;
} // namespace

QByteArray TransferFile::startOfTransfer(int count)
{
    Settings settings;
    Zk::VqrStartOfTransfer start;
    start.testerType = Zk::VqrFixedLengthString<20>(QString::fromLatin1(TesterType));
    start.testerSerialNumber = QString::fromLatin1(
        settings.value(QStringLiteral("Measurement_Serial_Number"), Default_Measurement_Serial_Number).toByteArray());
    // A negative count goes out as 0, because readStart takes digits only and would refuse a sign.
    start.numberOfRecords = count < 0 ? 0 : count;
    const float version = settings.value(QStringLiteral("Display_Version"), Default_Display_Version).toFloat();
    // Two decimals in every case: a setting of 1.5 is written as "1.50".
    start.firmwareVersion = QString::number(double(version), 'f', 2);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << start;
    return bytes;
}

QByteArray TransferFile::endOfTransfer()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Zk::VqrEndOfTransfer end;
    out << end;
    return bytes;
}

bool TransferFile::readRecord(QIODevice &file, Zk::VqrHeader &header, QByteArray &payload)
{
    const QByteArray headerBytes = file.read(HeaderSize);
    if (headerBytes.size() != HeaderSize)
        return false;
    QDataStream in(headerBytes);
    in.setByteOrder(QDataStream::LittleEndian);
    in >> header;
    if (header.vqrLength < 1)
        return false;
    // The identifier was already read with the header, so a length of 21 leaves 20 bytes, and a
    // length of 1 is a whole record with an empty payload.
    const int payloadSize = header.vqrLength - 1;
    payload = file.read(payloadSize);
    return payload.size() == payloadSize;
}

bool TransferFile::matchesChecksum(const Zk::VqrHeader &header, const QByteArray &payload)
{
    // The identifier is passed separately because the sum covers it, but payload starts after it.
    return header.checksum == Zk::recordChecksum(header.identifier, payload);
}

bool TransferFile::readStart(QIODevice &file, int &announced, QString &fault)
{
    Zk::VqrHeader header;
    QByteArray payload;
    if (!readRecord(file, header, payload)) {
        fault = QStringLiteral("no whole start record");
        return false;
    }
    if (header.identifier != Zk::VqrStartOfTransferId) {
        fault = QStringLiteral("no start record; it begins with a record of kind %1").arg(kindText(header.identifier));
        return false;
    }
    if (!matchesChecksum(header, payload)) {
        fault = QStringLiteral("the start record's bytes do not add up to its checksum");
        return false;
    }
    if (header.vqrLength <= Zk::VqrStartOfTransfer::ShortFormLength) {
        fault = QStringLiteral("a short start record, which announces no count");
        return false;
    }
    // The count is the first text after the two fixed tester texts. The
    // record's own reader makes 0 of anything that is no number, which would
    // read a damaged start as an empty transfer.
    const int countEnd = payload.indexOf('\0', CountOffset);
    if (countEnd < 0) {
        fault = QStringLiteral("the start record's count runs past the record");
        return false;
    }
    // The terminating NUL stays out: with it two bytes after CountOffset, the count is two
    // characters long.
    const QByteArray count = payload.mid(CountOffset, countEnd - CountOffset);
    const bool digitsOnly
        = !count.isEmpty() && std::all_of(count.cbegin(), count.cend(), [](char c) { return c >= '0' && c <= '9'; });
    bool isNumber = false;
    // Both tests are needed: toInt alone would accept "+5" or "-1", and digits alone would let
    // "99999999999" through, which overflows an int.
    const int value = count.toInt(&isNumber);
    if (!digitsOnly || !isNumber) {
        fault = QStringLiteral("the start record's count \"%1\" is no number of records")
                    .arg(LogText::printable(QString::fromLatin1(count.left(20))));
        return false;
    }
    // Set only on success; after a false return the caller's value is unchanged.
    announced = value;
    return true;
}

bool TransferFile::write(QIODevice &file, const QByteArray &bytes)
{
    // A short write and the -1 of a failed one both differ from the size.
    return file.write(bytes) == bytes.size();
}

QString TransferFile::kindText(quint8 identifier)
{
    // Padded to two lowercase hex digits, so 10 becomes "0x0a".
    return QStringLiteral("0x%1").arg(unsigned(identifier), 2, 16, QLatin1Char('0'));
}
