#include "TransferFile.h"

#include "SharedDefaults.h"
#include "ZkVqrTransferRecords.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>
#include <QSettings>

const char TransferFile::TesterType[] = "Zelvo Ost-Varne";

namespace {
constexpr int HeaderSize = 8;
}

QByteArray TransferFile::startOfTransfer(int count)
{
    QSettings settings;
    Zk::VqrStartOfTransfer start;
    start.testerType = Zk::VqrFixedLengthString<20>(QString::fromLatin1(TesterType));
    start.testerSerialNumber = QString::fromLatin1(
        settings.value(QStringLiteral("Measurement_Serial_Number"), Default_Measurement_Serial_Number).toByteArray());
    start.numberOfRecords = count < 0 ? 0 : count;
    const float version = settings.value(QStringLiteral("Display_Version"), Default_Display_Version).toFloat();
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
    const int payloadSize = header.vqrLength - 1;
    payload = file.read(payloadSize);
    return payload.size() == payloadSize;
}

bool TransferFile::readStart(QIODevice &file, int &announced)
{
    Zk::VqrHeader header;
    QByteArray payload;
    if (!readRecord(file, header, payload))
        return false;
    Zk::VqrStartOfTransfer start;
    start.header = header;
    QDataStream in(payload);
    in.setByteOrder(QDataStream::LittleEndian);
    in >> start;
    announced = start.numberOfRecords;
    return true;
}

bool TransferFile::write(QIODevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size();
}
