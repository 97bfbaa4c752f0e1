/*
 * Checks the bytes of two records against known vectors, in both directions. sampleRecord builds a
 * record, write turns it into bytes and lets the stream operator fill in its header, and read
 * parses bytes, taking the header before the payload. That order matters because the header's
 * length selects the short form or the long one, which adds count, date and firmware texts. The
 * payload helpers serve tests that set the length by hand. main sets the locale before the
 * application object exists, and initTestCase confirms that it took effect.
 */
#include "ExampleRecords.h"
#include "ZkVqrTransferRecords.h"

#include <QtTest>

// The start- and end-of-transfer records that frame a transfer file.
class tst_VqrTransferRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startOfTransferLongFormBytes();
    void negativeRecordCountWritesTheShortForm();
    void formIsChosenByTheHeaderLength_data();
    void formIsChosenByTheHeaderLength();
    void nullDateAndNonNumericCountReadBack();
    void cutShortRecordReportsReadPastEnd();
    void oversizedFirmwareTextIsRefused();
    void endOfTransferIsAlwaysLittleEndian();
};

namespace {

QByteArray longFormPayload()
{
    // Dropping the 8 header bytes leaves 59: 40 of fixed-length text, 2 for the count, 11 for the
    // date, 5 for the firmware version and the closing FF.
    return ExampleRecords::startOfTransfer().mid(8);
}

QByteArray shortFormPayload()
{
    // Two 20-byte fields padded with NULs, 3 + 17 and 8 + 12, then FF: 41 bytes in all.
    return QByteArray::fromHex("41 42 43") + QByteArray(17, '\0') + QByteArray::fromHex("31 32 33 2D 34 35 36 37")
        + QByteArray(12, '\0') + QByteArray::fromHex("FF");
}

Zk::VqrStartOfTransfer sampleRecord(int count)
{
    // Date and firmware version are set even for a negative count, so the short-form test also
    // shows that they are left out of the bytes.
    Zk::VqrStartOfTransfer record;
    record.testerType = "ABC";
    record.testerSerialNumber = "123-4567";
    record.numberOfRecords = count;
    record.calibrationDate = QDate(2026, 3, 5);
    record.firmwareVersion = QStringLiteral("8.04");
    return record;
}

// Takes a non-const reference because writing stores the length and checksum in record.header,
// which callers compare afterwards.
QByteArray write(Zk::VqrStartOfTransfer &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << record;
    return bytes;
}

// Reads the header, then the payload, as the stores do.
Zk::VqrStartOfTransfer read(QDataStream &in)
{
    // The payload operator does not read the header itself, and it needs header.vqrLength to pick
    // the form.
    Zk::VqrStartOfTransfer record;
    in >> record.header;
    in >> record;
    return record;
}

} // namespace

// Qt Test runs this before the other slots and skips them if it fails, so no vector is compared
// under an unsuitable locale.
void tst_VqrTransferRecords::initTestCase()
{
    // main() runs this program under a system locale whose digits are not
    // 0-9, so every byte vector below also proves that the stored texts do
    // not follow the locale of the machine that writes them.
    QVERIFY2(QLocale::system().zeroDigit() != QLatin1Char('0'), "the system locale writes the digits 0-9");
}

void tst_VqrTransferRecords::startOfTransferLongFormBytes()
{
    Zk::VqrStartOfTransfer record = sampleRecord(2);
    const QByteArray expected = ExampleRecords::startOfTransfer();
    QCOMPARE(write(record), expected);
    // The length counts the identifier byte as well as the payload: 1 + 59.
    QCOMPARE(record.header.vqrLength, quint16(60));
    QCOMPARE(record.header.checksum, quint32(0x69D));

    QDataStream in(expected);
    in.setByteOrder(QDataStream::LittleEndian);
    const Zk::VqrStartOfTransfer back = read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.testerType.text(), QStringLiteral("ABC"));
    QCOMPARE(back.testerSerialNumber.text(), QStringLiteral("123-4567"));
    QCOMPARE(back.numberOfRecords, 2);
    QCOMPARE(back.calibrationDate, QDate(2026, 3, 5));
    QCOMPARE(back.firmwareVersion.text(), QStringLiteral("8.04"));
}

void tst_VqrTransferRecords::negativeRecordCountWritesTheShortForm()
{
    Zk::VqrStartOfTransfer record = sampleRecord(-1);
    // 2A 00 is 42, the identifier plus 41 payload bytes. The checksum 0x3B3 is 947, the sum of the
    // identifier 0x55 (85) and the payload bytes (862).
    const QByteArray expected = QByteArray::fromHex("60 2A 00 B3 03 00 00 55") + shortFormPayload();
    QCOMPARE(write(record), expected);

    QDataStream in(expected);
    in.setByteOrder(QDataStream::LittleEndian);
    const Zk::VqrStartOfTransfer back = read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // The short form carries no count, and reading it gives -1, which would select the short form
    // again on writing.
    QCOMPARE(back.numberOfRecords, -1);
    QCOMPARE(back.testerSerialNumber.text(), QStringLiteral("123-4567"));
}

void tst_VqrTransferRecords::formIsChosenByTheHeaderLength_data()
{
    QTest::addColumn<int>("vqrLength");
    QTest::addColumn<int>("numberOfRecords");
    // Of the 59 payload bytes the short form consumes 41, so 18 remain in the first row.
    QTest::addColumn<int>("bytesLeft");
    // The long payload under a header that claims 42 is read in the short form:
    // the count text stays unread after the dropped byte.
    QTest::newRow("42 is short") << 42 << -1 << (longFormPayload().size() - 41);
    // The length only selects the form and does not limit the read: with 43 the whole 59-byte
    // payload is still consumed.
    QTest::newRow("43 is long") << 43 << 2 << 0;
}

void tst_VqrTransferRecords::formIsChosenByTheHeaderLength()
{
    QFETCH(int, vqrLength);
    QFETCH(int, numberOfRecords);
    QFETCH(int, bytesLeft);
    const QByteArray payload = longFormPayload();
    QDataStream in(payload);
    in.setByteOrder(QDataStream::LittleEndian);
    Zk::VqrStartOfTransfer record;
    record.header.vqrLength = quint16(vqrLength);
    in >> record;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(record.numberOfRecords, numberOfRecords);
    QCOMPARE(int(in.device()->bytesAvailable()), bytesLeft);
}

void tst_VqrTransferRecords::nullDateAndNonNumericCountReadBack()
{
    // Zero is a real count and gets the long form; only a negative one selects the short form.
    Zk::VqrStartOfTransfer record = sampleRecord(0);
    record.calibrationDate = QDate();
    const QByteArray bytes = write(record);
    // Count "0", then the empty date text as a single NUL.
    QVERIFY(bytes.contains(QByteArray::fromHex("30 00 00 38 2E 30 34 00 FF")));
    {
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        const Zk::VqrStartOfTransfer back = read(in);
        QCOMPARE(back.numberOfRecords, 0);
        QVERIFY(!back.calibrationDate.isValid());
    }

    QByteArray payload = shortFormPayload();
    // The closing FF has to go first, so that the count, date and firmware texts can follow the
    // fixed-length fields directly.
    payload.chop(1);
    // The explicit sizes keep the embedded NULs, at which a plain C string would end.
    payload += QByteArray("x7\0", 3) + QByteArray("31.02.2026\0", 11) + QByteArray("\0\xFF", 2);
    QDataStream in(payload);
    Zk::VqrStartOfTransfer back;
    // 56 payload bytes plus the identifier give 57, which selects the long form.
    back.header.vqrLength = quint16(payload.size() + 1);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    // An unreadable count becomes 0, not the -1 that stands for a short record.
    QCOMPARE(back.numberOfRecords, 0);
    QVERIFY(!back.calibrationDate.isValid());
    QCOMPARE(back.firmwareVersion.text(), QString());
}

void tst_VqrTransferRecords::cutShortRecordReportsReadPastEnd()
{
    Zk::VqrStartOfTransfer record = sampleRecord(2);
    const QByteArray whole = write(record);
    // Cut inside the date text: the date reads from the bytes present, the
    // firmware version is empty and the stream says the record was short.
    QDataStream in(whole.left(8 + 40 + 2 + 4));
    in.setByteOrder(QDataStream::LittleEndian);
    const Zk::VqrStartOfTransfer back = read(in);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(back.numberOfRecords, 2);
    QVERIFY(!back.calibrationDate.isValid());
    QCOMPARE(back.firmwareVersion.text(), QString());

    // Cut inside the fixed-length texts: only the bytes present, never stale memory.
    QDataStream shorter(whole.left(8 + 25));
    shorter.setByteOrder(QDataStream::LittleEndian);
    const Zk::VqrStartOfTransfer cut = read(shorter);
    QCOMPARE(shorter.status(), QDataStream::ReadPastEnd);
    QCOMPARE(cut.testerType.text(), QStringLiteral("ABC"));
    // The 25 payload bytes are the 20-byte type field and the first five characters of the serial
    // number.
    QCOMPARE(cut.testerSerialNumber.text(), QStringLiteral("123-4"));
}

void tst_VqrTransferRecords::oversizedFirmwareTextIsRefused()
{
    Zk::VqrStartOfTransfer record = sampleRecord(1);
    // 70000 characters cannot be counted in the 16-bit length field, which ends at 65535.
    record.firmwareVersion = QString(70000, QLatin1Char('9'));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Must be registered before the write; the test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Record 0x55 refused"));
    out << record;
    QCOMPARE(out.status(), QDataStream::WriteFailed);
    // The refusal comes before any output, so not even a header is left in the stream.
    QVERIFY(bytes.isEmpty());
}

void tst_VqrTransferRecords::endOfTransferIsAlwaysLittleEndian()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    Zk::VqrEndOfTransfer record;
    out << record;
    QCOMPARE(bytes, ExampleRecords::endOfTransfer());
    // The operator changes the stream's byte order and does not restore it, so later values on the
    // same stream are little-endian too.
    QCOMPARE(out.byteOrder(), QDataStream::LittleEndian);
    QCOMPARE(record.header.checksum, quint32(0x1A9));

    // The extra byte shows that reading stops at the end of the record.
    QDataStream in(bytes + QByteArray::fromHex("42"));
    in.setByteOrder(QDataStream::BigEndian);
    // Unlike the start record, this one reads its own header, so no separate header read comes
    // first.
    Zk::VqrEndOfTransfer back;
    in >> back;
    QCOMPARE(in.byteOrder(), QDataStream::LittleEndian);
    QCOMPARE(back.header.vqrLength, quint16(2));
    QCOMPARE(back.header.identifier, quint8(0xAA));
    QCOMPARE(int(in.device()->bytesAvailable()), 1);
}

int main(int argc, char *argv[])
{
    // Read once, when the application first asks for the system locale.
    qputenv("LC_ALL", "ar_EG.UTF-8");
    QCoreApplication app(argc, argv);
    tst_VqrTransferRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vqrtransferrecords.moc"
