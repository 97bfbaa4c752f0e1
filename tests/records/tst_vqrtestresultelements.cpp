/*
 * Builds result elements through the factory, writes and reads them as a little-endian list and
 * compares the bytes with arrays worked out by hand. An entry is a length byte that counts the
 * whole entry, an id byte and a payload laid out by the element's class. The helpers read and make
 * enter their elements in m_owned, which cleanup empties after each test row, so the lists in the
 * tests are borrowed pointers. The earlier tests cover layouts, getters and status bits, the later
 * ones the framing of lists with end marker, unknown ids, odd lengths and cut input, and the last
 * one the dump text.
 */
#include "VqrElementList.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QtTest>

#include <memory>
#include <type_traits>

static_assert(std::has_virtual_destructor<Zk::VqrTestResultElement>::value,
              "owners delete result elements through the base class");

// Result elements written to and read from their list form byte for byte.
class tst_VqrTestResultElements : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    // Qt Test finds the table of a test by name: the function with _data appended runs first and
    // fills the rows. Rename the two together.
    void familyWritesItsLayout_data();
    void familyWritesItsLayout();
    void sameLayoutIdsDifferOnlyInTheIdByte_data();
    void sameLayoutIdsDifferOnlyInTheIdByte();
    void factoryMakesEveryResultIdAndNothingElse();
    void gettersReportTheTellingReading();

    void signedReadingKeepsItsSignInTheStatusByte();
    void signBitFollowsTheReadingAndStaysAtZero_data();
    void signBitFollowsTheReadingAndStaysAtZero();
    void zeroReadingIsWrittenBackAsRead_data();
    void zeroReadingIsWrittenBackAsRead();
    void statusByteIsReachedThroughTheBase_data();
    void statusByteIsReachedThroughTheBase();
    void userTestLengthCountsTheBytesWritten();
    void fixedElementAlwaysWritesItsOwnLength();

    void emptyListWritesNothing();
    void endMarkerStopsTheResultList();
    void unknownIdIsSkippedByItsLength();
    void bareHeaderGivesConstructorValues();
    void longerPayloadIsDroppedAfterTheClassReads();
    void shorterPayloadReadsZerosAndIsReported();
    void listCutInsideAnElementKeepsOnlyTheBytesPresent();
    void listCutInsideAnEntryHeaderReportsReadPastEnd();
    void lengthByteZeroOrOneMeansALongPayload();
    void readingAppendsWithoutClearing();
    void elementHeldTwiceStaysWithItsHolder();
    void dumpNamesTheClassAndItsMembers_data();
    void dumpNamesTheClassAndItsMembers();

private:
    QList<Zk::VqrTestResultElement *> read(const QByteArray &bytes, QDataStream::Status *status = nullptr,
                                           int *bytesLeft = nullptr);
    QByteArray write(const QList<Zk::VqrTestResultElement *> &elements);
    template<class E>
    E *make(quint8 id);

    // Elements to delete after the current row. An element must be entered once only, since
    // cleanup deletes every entry; a test that calls the factory itself either appends the result
    // here or holds it in its own smart pointer.
    QList<Zk::VqrTestResultElement *> m_owned;
};

namespace {
// Used as a regular expression, so the star and brackets of the signature are escaped. The %1
// takes the id, and the $ after it pins the end: without it the pattern for id 2 would also accept
// a message about id 25.
const char *const UnknownIdPattern
    = "static Zk::VqrTestResultElement\\* Zk::VqrTestResultFactory::createElement\\(quint8\\) "
      "Unrecognised id with value: %1$";
}

// Qt Test runs this after each test function and each data row, also when a check has failed and
// left the function early.
void tst_VqrTestResultElements::cleanup()
{
    qDeleteAll(m_owned);
    // The test object lives on through the whole run, so pointers left in the list would be
    // deleted again after the next row.
    m_owned.clear();
}

// Reads entries until the list operator stops and returns what it made. The elements belong to
// m_owned, not to the caller. Status and the number of unread bytes are handed out on request,
// because the stream itself ends with this call.
QList<Zk::VqrTestResultElement *> tst_VqrTestResultElements::read(const QByteArray &bytes, QDataStream::Status *status,
                                                                  int *bytesLeft)
{
    QDataStream in(bytes);
    // QDataStream starts out big-endian; in that order the bytes 96 00 would be read as 0x9600
    // instead of 150.
    in.setByteOrder(QDataStream::LittleEndian);
    QList<Zk::VqrTestResultElement *> elements;
    in >> elements;
    m_owned += elements;
    if (status)
        *status = in.status();
    if (bytesLeft)
        *bytesLeft = int(in.device()->bytesAvailable());
    return elements;
}

// Writes the list into a fresh byte array. The elements stay with their owner, but writing may
// update them: a user test has its length brought up to date.
QByteArray tst_VqrTestResultElements::write(const QList<Zk::VqrTestResultElement *> &elements)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The list operator logs the number of entries. The message must be announced before the
    // write, and Qt Test fails a test whose announced message does not arrive, so each call also
    // checks that log text.
    QTest::ignoreMessage(QtDebugMsg, QByteArray::number(elements.size()).constData());
    out << elements;
    return bytes;
}

// Makes an element by id and hands it back as its concrete class, so that a test can fill the
// members. The pointer is never null: an id that gives no element, or one of another class, ends
// the program with a message.
template<class E>
E *tst_VqrTestResultElements::make(quint8 id)
{
    Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
    m_owned.append(element);
    E *typed = dynamic_cast<E *>(element);
    if (!typed)
        qFatal("factory made the wrong class for id %d", id);
    return typed;
}

// One element per result family, filled field by field; the expected bytes are
// worked out by hand from the layout tables.
void tst_VqrTestResultElements::familyWritesItsLayout_data()
{
    QTest::addColumn<quint8>("id");
    QTest::addColumn<QByteArray>("bytes");

    // The shortest layout: length 3, id 1, then the status 2 as the whole payload.
    QTest::newRow("visual") << quint8(1) << QByteArray::fromHex("03 01 02");
    // Fractional values take two bytes, low byte first, and the top two bits choose the step. C096
    // hex has the top bits 11, a step of 0.001, over 150, which is 0.15. In the insulation row
    // 49C4 has 01, a step of 0.1, over 2500, which is 250. In the leakage rows 84E2 has 10, a step
    // of 0.01, over 1250, which is 12.5.
    QTest::newRow("resistance") << quint8(17) << QByteArray::fromHex("07 11 96 C0 C8 C0 01");
    QTest::newRow("insulation") << quint8(32) << QByteArray::fromHex("07 20 C4 49 D0 C7 01");
    QTest::newRow("leakage") << quint8(48) << QByteArray::fromHex("08 30 E2 84 88 53 42 23");
    QTest::newRow("applied part leakage") << quint8(96) << QByteArray::fromHex("08 60 E2 84 88 53 42 23");
    // The reading -3.0 is stored by its size, CBB8 for 3000 steps of 0.001, and its sign goes into
    // bit 3 of the status byte, which turns the status 1 into 09. The two condition bytes follow
    // the status.
    QTest::newRow("AP-AP leakage, negative") << quint8(113) << QByteArray::fromHex("09 71 B8 CB 88 93 09 30 20");
    // There is no limit in this layout: the status comes straight after the reading, 2304 steps of
    // 0.1.
    QTest::newRow("single value") << quint8(146) << QByteArray::fromHex("05 92 00 49 81");
    QTest::newRow("IEC wiring") << quint8(145) << QByteArray::fromHex("03 91 01");
    // Here the status comes first and the readings are plain 16-bit integers: 96 00 is 150 and FA
    // 00 is 250.
    QTest::newRow("REM") << quint8(224) << QByteArray::fromHex("07 E0 01 96 00 FA 00");
    QTest::newRow("HF leakage") << quint8(225) << QByteArray::fromHex("0B E1 01 64 00 C8 00 2D 00 0C 00");
    // Status, six 16-bit integers and one fractional value: 2 + 1 + 12 + 2 = 17, or 11 hex. The
    // graph row below adds two 16-bit limits and a one-byte count, 5 bytes more, which makes 22,
    // or 16 hex.
    QTest::newRow("continuous power") << quint8(226)
                                      << QByteArray::fromHex("11 E2 02 64 00 C8 00 62 00 BC 02 8C 00 FA 00 FE C6");
    QTest::newRow("graph power") << quint8(
        227) << QByteArray::fromHex("16 E3 02 64 00 C8 00 62 00 BC 02 8C 00 FA 00 FE C6 78 00 50 00 0A");
    // The load is fractional here, E2 84 for 12.5, where the continuous layout has the integer C8
    // 00 for 200. Both take two bytes, so the length 17 cannot tell the two layouts apart and only
    // the bytes do.
    QTest::newRow("external power") << quint8(228)
                                    << QByteArray::fromHex("11 E4 02 64 00 E2 84 62 00 BC 02 8C 00 FA 00 FE C6");
    // Both peak values are fractional in the P2P layouts, 2505 and 5010 steps of 0.1, and the
    // additional value makes the length 19. The negative peak turns the status 1 into 09.
    QTest::newRow("continuous power P2P")
        << quint8(238) << QByteArray::fromHex("13 EE 09 64 00 C8 00 62 00 BC 02 8C 00 C9 49 92 53 FE C6");
    QTest::newRow("graph power P2P") << quint8(
        239) << QByteArray::fromHex("18 EF 09 64 00 C8 00 62 00 BC 02 8C 00 C9 49 92 53 FE C6 78 00 50 00 0A");
    QTest::newRow("external power P2P") << quint8(
        240) << QByteArray::fromHex("13 F0 09 64 00 E2 84 62 00 BC 02 8C 00 C9 49 92 53 FE C6");
    // Texts end in a NUL, so Lamp takes 5 bytes and V takes 2. With 2 for the header, 2 for the
    // reading and 1 for the status this makes 12, the 0C in front.
    QTest::newRow("user test") << quint8(253) << QByteArray::fromHex("0C FD 4C 61 6D 70 00 56 00 DC C5 09");
}

void tst_VqrTestResultElements::familyWritesItsLayout()
{
    QFETCH(quint8, id);
    QFETCH(QByteArray, bytes);

    // Each row of the table needs a case in this switch. An id without one leaves the pointer
    // null, and the check after the switch then stops the test before anything is written.
    Zk::VqrTestResultElement *element = nullptr;
    switch (id) {
    case 1: {
        auto e = make<Zk::VqrTestResultElementVisualTest>(id);
        e->status = 2;
        element = e;
        break;
    }
    case 17: {
        auto e = make<Zk::VqrTestResultElementResistanceTest>(id);
        e->Result = 0.15f;
        e->Limit = 0.2f;
        e->status = 1;
        element = e;
        break;
    }
    case 32: {
        auto e = make<Zk::VqrTestResultElementInsulationTest>(id);
        e->Result = 250.0f;
        e->Limit = 2.0f;
        e->status = 1;
        element = e;
        break;
    }
    case 48: {
        auto e = make<Zk::VqrTestResultElementLeakageTest>(id);
        e->Result = 12.5f;
        e->Limit = 500.0f;
        e->status = 0x42;
        e->conditionByte.conditionByte().setConditions(0x23);
        element = e;
        break;
    }
    case 96: {
        auto e = make<Zk::VqrTestResultElementApLeakageTest>(id);
        e->Result = 12.5f;
        e->Limit = 500.0f;
        e->status = 0x42;
        e->conditionByte.conditionByte().setConditions(0x23);
        element = e;
        break;
    }
    case 113: {
        auto e = make<Zk::VqrTestResultElementApApLeakageTest>(id);
        e->Result = -3.0f;
        e->Limit = 50.0f;
        e->status = 1;
        e->conditionByte.conditionByte().setConditions(0x30);
        e->conditionByte2 = 0x20;
        element = e;
        break;
    }
    case 146: {
        auto e = make<Zk::VqrTestResultElementSingleTest>(id);
        e->Result = 230.4f;
        e->status = 0x81;
        element = e;
        break;
    }
    case 145: {
        auto e = make<Zk::VqrTestResultElementIECWiringTest>(id);
        e->Result = 1;
        element = e;
        break;
    }
    case 224: {
        auto e = make<Zk::VqrTestResultElementESAREMTest>(id);
        e->status = 1;
        e->UpResult = 150;
        e->DownResult = 250;
        element = e;
        break;
    }
    case 225: {
        auto e = make<Zk::VqrTestResultElementHfTest>(id);
        e->status = 1;
        e->EsuPowerSetting = 100;
        e->LoadResistance = 200;
        e->Result = 45;
        e->TestConfig = 12;
        element = e;
        break;
    }
    case 226:
    case 227: {
        // The two classes share these member names but are separate types, hence the auto
        // parameter. The load is an integer in both, so it can be set here.
        auto fill = [](auto *e) {
            e->status = 2;
            e->EsuPowerSetting = 100;
            e->LoadResistance = 200;
            e->WattResult = 98;
            e->mARmsResult = 700;
            e->RmsVoltsResult = 140;
            e->PeakVoltsResult = 250;
            e->CFResult = 1.79f;
        };
        if (id == 226) {
            auto e = make<Zk::VqrTestResultElementContPowerTest>(id);
            fill(e);
            element = e;
        } else {
            auto e = make<Zk::VqrTestResultElementGraphPowerTest>(id);
            fill(e);
            e->UpperLimit = 120;
            e->LowerLimit = 80;
            e->u8NumResults = 10;
            element = e;
        }
        break;
    }
    case 228: {
        auto e = make<Zk::VqrTestResultElementExtPowerTest>(id);
        e->status = 2;
        e->EsuPowerSetting = 100;
        e->LoadResistance = 12.5f;
        e->WattResult = 98;
        e->mARmsResult = 700;
        e->RmsVoltsResult = 140;
        e->PeakVoltsResult = 250;
        e->CFResult = 1.79f;
        element = e;
        break;
    }
    case 238:
    case 239:
    case 240: {
        // The load is left to the branches below, because 238 and 239 hold it as the integer 200
        // and 240 as the fractional 12.5. The negative peak is what sets bit 3 in the expected
        // status byte.
        auto fill = [](auto *e) {
            e->status = 1;
            e->EsuPowerSetting = 100;
            e->WattResult = 98;
            e->mARmsResult = 700;
            e->RmsVoltsResult = 140;
            e->PeakVoltsResult = -250.5f;
            e->Peak2PeakVoltsResult = 501.0f;
            e->CFResult = 1.79f;
        };
        if (id == 238) {
            auto e = make<Zk::VqrTestResultElementContPowerTestP2P>(id);
            fill(e);
            e->LoadResistance = 200;
            element = e;
        } else if (id == 239) {
            auto e = make<Zk::VqrTestResultElementGraphPowerTestP2P>(id);
            fill(e);
            e->LoadResistance = 200;
            e->UpperLimit = 120;
            e->LowerLimit = 80;
            e->u8NumResults = 10;
            element = e;
        } else {
            auto e = make<Zk::VqrTestResultElementExtPowerTestP2P>(id);
            fill(e);
            e->LoadResistance = 12.5f;
            element = e;
        }
        break;
    }
    case 253: {
        auto e = make<Zk::VqrTestResultElementUserTest>(id);
        e->TestName = QStringLiteral("Lamp");
        e->TestUnits = QStringLiteral("V");
        e->Result = -1.5f;
        e->status = 1;
        element = e;
        break;
    }
    }
    QVERIFY(element);
    QCOMPARE(write({ element }), bytes);
    // This has to come after the write: a new user test has the length 7, and with its texts
    // filled in it must have grown to 12.
    QCOMPARE(int(element->length), bytes.size());

    // Read back, then written again: the same bytes, so every field came back.
    QDataStream::Status status;
    const QList<Zk::VqrTestResultElement *> back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first()->id, id);
    QCOMPARE(back.first()->getStatus(), element->getStatus());
    QCOMPARE(back.first()->getResult(), element->getResult());
    QCOMPARE(back.first()->getResultLimit(), element->getResultLimit());
    QCOMPARE(back.first()->getTestConditions(), element->getTestConditions());
    QCOMPARE(back.first()->getPatientConnection(), element->getPatientConnection());
    QCOMPARE(back.first()->getPatientAuxConnection(), element->getPatientAuxConnection());
    QCOMPARE(write(back), bytes);
}

// Ids that share a class and layout: the same reading under each id.
void tst_VqrTestResultElements::sameLayoutIdsDifferOnlyInTheIdByte_data()
{
    QTest::addColumn<quint8>("id");
    QTest::addColumn<QByteArray>("layout"); // the element with the id byte as 00
    QTest::addColumn<float>("result");

    // The status 0x21 has bit 3 clear, so the reading is +0.15. The leakage layout below carries
    // 0A, the verdict 2 with bit 3 set, and its 12.5 must therefore come back as -12.5.
    const QByteArray resistance = QByteArray::fromHex("07 00 96 C0 C8 C0 21");
    for (int id : { 17, 18, 21, 32, 33, 34, 35, 46, 47 })
        QTest::addRow("resistance/insulation %d", id) << quint8(id) << resistance << 0.15f;
    const QByteArray leakage = QByteArray::fromHex("08 00 E2 84 88 53 0A 1F");
    for (int id :
         { 48, 49, 50, 51, 64, 66, 67, 69, 70, 80, 83, 71, 72, 81, 82, 84, 85, 96, 98, 99, 100, 112, 114, 115 })
        QTest::addRow("leakage %d", id) << quint8(id) << leakage << -12.5f;
    const QByteArray single = QByteArray::fromHex("05 00 00 49 81");
    for (int id : { 144, 146, 147, 148, 149 })
        QTest::addRow("single %d", id) << quint8(id) << single << 230.4f;
    const QByteArray contP2P = QByteArray::fromHex("13 00 09 64 00 C8 00 62 00 BC 02 8C 00 C9 49 92 53 FE C6");
    // Both ids read the same bytes, yet the reading reported is the power, 98, for 238 and the
    // current, 700, for 241. The graph and external pairs below differ in the same way.
    QTest::addRow("continuous power 238") << quint8(238) << contP2P << 98.0f;
    QTest::addRow("continuous current 241") << quint8(241) << contP2P << 700.0f;
    // left(0) is empty, so this swaps the length byte 13 for 18, keeps the rest and appends the
    // two limits and the count: 19 + 5 = 24, or 18 hex.
    const QByteArray graphP2P
        = contP2P.left(0) + QByteArray::fromHex("18") + contP2P.mid(1) + QByteArray::fromHex("78 00 50 00 0A");
    QTest::addRow("graph power 239") << quint8(239) << graphP2P << 98.0f;
    QTest::addRow("graph current 242") << quint8(242) << graphP2P << 700.0f;
    const QByteArray extP2P = QByteArray::fromHex("13 00 09 64 00 E2 84 62 00 BC 02 8C 00 C9 49 92 53 FE C6");
    QTest::addRow("external power 240") << quint8(240) << extP2P << 98.0f;
    QTest::addRow("external current 243") << quint8(243) << extP2P << 700.0f;
}

void tst_VqrTestResultElements::sameLayoutIdsDifferOnlyInTheIdByte()
{
    QFETCH(quint8, id);
    QFETCH(QByteArray, layout);
    QFETCH(float, result);

    QByteArray bytes = layout;
    // Byte 1 is the id, held open as 00 in the layout. It is set before reading, as the factory
    // chooses the class by it.
    bytes[1] = char(id);
    QDataStream::Status status;
    const QList<Zk::VqrTestResultElement *> back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first()->id, id);
    QCOMPARE(int(back.first()->length), layout.size());
    QCOMPARE(back.first()->getResult(), result);
    QCOMPARE(write(back), bytes);
}

// Goes through all 256 possible ids. The keys of the map are the ids that must give an element,
// and for the others the factory must return null and log the id.
void tst_VqrTestResultElements::factoryMakesEveryResultIdAndNothingElse()
{
    // The element length of every id with a result class, from the layout table.
    QMap<int, int> lengths;
    for (int id : { 1, 145 })
        lengths[id] = 3;
    for (int id : { 17, 18, 21, 32, 33, 34, 35, 46, 47, 224 })
        lengths[id] = 7;
    for (int id :
         { 48, 49, 50, 51, 64, 66, 67, 69, 70, 80, 83, 71, 72, 81, 82, 84, 85, 96, 98, 99, 100, 112, 114, 115 })
        lengths[id] = 8;
    lengths[113] = 9;
    for (int id : { 144, 146, 147, 148, 149 })
        lengths[id] = 5;
    lengths[225] = 11;
    lengths[226] = 17;
    lengths[227] = 22;
    lengths[228] = 17;
    for (int id : { 238, 240, 241, 243 })
        lengths[id] = 19;
    lengths[239] = 24;
    lengths[242] = 24;
    // An empty user test: 2 for the header, a NUL for each of the two texts, 2 for the reading and
    // 1 for the status.
    lengths[253] = 7;

    // The counter is an int on purpose: a quint8 would wrap from 255 to 0 and the loop would not
    // end.
    for (int id = 0; id <= 255; ++id) {
        // Announced just for ids that must fail, because a message announced for an id that does
        // give an element would never arrive and fail the test.
        if (!lengths.contains(id))
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString(UnknownIdPattern).arg(id)));
        // Held here rather than in m_owned, so each element is freed in its own turn of the loop,
        // also when a check returns early.
        std::unique_ptr<Zk::VqrTestResultElement> element(Zk::VqrTestResultFactory::createElement(quint8(id)));
        QCOMPARE(bool(element), lengths.contains(id));
        if (element) {
            QCOMPARE(int(element->id), id);
            QCOMPARE(int(element->length), lengths.value(id));
            QCOMPARE(element->getResult(), 0.0f);
        }
    }
}

void tst_VqrTestResultElements::gettersReportTheTellingReading()
{
    // Two classes filled with the same numbers: the power element must report its watts and the
    // current element its milliamperes.
    auto *power = make<Zk::VqrTestResultElementContPowerTestP2P>(238);
    power->WattResult = 98;
    power->mARmsResult = 700;
    auto *current = make<Zk::VqrTestResultElementContCurrentTestP2P>(241);
    current->WattResult = 98;
    current->mARmsResult = 700;
    // This element has two readings, and getResult picks neither: it stays 0 although UpResult is
    // 150.
    auto *rem = make<Zk::VqrTestResultElementESAREMTest>(224);
    rem->UpResult = 150;
    QCOMPARE(power->getResult(), 98.0f);
    QCOMPARE(current->getResult(), 700.0f);
    QCOMPARE(rem->getResult(), 0.0f);
    // No status has been set on this element, and that is reported as 4, outside the range 0 to 3
    // which the two low bits can give.
    QCOMPARE(power->getStatus(), 4);

    auto *wiring = make<Zk::VqrTestResultElementIECWiringTest>(145);
    // Code 1 passes and the others do not. 0x101 is there because its low byte is 1: a verdict
    // taken from that byte alone would wrongly come out as 1.
    for (quint32 code : { 0u, 1u, 2u, 0x101u }) {
        wiring->Result = code;
        QCOMPARE(wiring->getStatus(), code == 1 ? 1 : 2);
    }
    // Its verdict is its wiring code: it has no status byte to mark.
    QVERIFY(!wiring->hasStatusByte());
    QVERIFY(!wiring->statusByte());
    QVERIFY(!wiring->setStatusByte(3));
    // The loop left the code at 0x101, so the verdict is still 2. The refused value 3 must not
    // show up here.
    QCOMPARE(wiring->getStatus(), 2);

    auto *user = make<Zk::VqrTestResultElementUserTest>(253);
    user->TestName = QStringLiteral("Lamp");
    user->TestUnits = QStringLiteral("V");
    // Bits above the two verdict bits are set as well. The relation 1 and the AC mark expected
    // below are read from this same byte.
    user->status = 0x61;
    QCOMPARE(user->getCustomName(), QStringLiteral("Lamp"));
    QCOMPARE(user->getCustomUnits(), QStringLiteral("V"));
    QCOMPARE(user->getResultRelation(), 1);
    QCOMPARE(user->getResultACDC(), Zk::ResultAC);
    // Elements without texts or relation bits still answer these calls, with an empty text and -1.
    QCOMPARE(rem->getCustomName(), QString());
    QCOMPARE(rem->getResultRelation(), -1);
}

// Covers the sign in both directions, first from bytes to members, then from members to bytes. In
// the input the status 09 is the verdict 1 with bit 3 set, and that bit makes the peak value
// negative while the peak-to-peak value and CFResult stay positive.
void tst_VqrTestResultElements::signedReadingKeepsItsSignInTheStatusByte()
{
    const QList<Zk::VqrTestResultElement *> back
        = read(QByteArray::fromHex("13 EE 09 64 00 C8 00 62 00 BC 02 8C 00 C9 49 92 53 FE C6"));
    QCOMPARE(back.size(), 1);
    auto *element = dynamic_cast<Zk::VqrTestResultElementContPowerTestP2P *>(back.first());
    QVERIFY(element);
    QCOMPARE(element->PeakVoltsResult, -250.5f);
    QCOMPARE(element->Peak2PeakVoltsResult, 501.0f);
    QCOMPARE(element->CFResult, 1.79f);
    QVERIFY(element->status.isResultNegative());
    // The sign bit is no part of the verdict: 09 masked with 03 gives 1.
    QCOMPARE(element->getStatus(), 1);

    // Only the signed reading takes the sign: a negative limit is clamped to 0.
    auto *resistance = make<Zk::VqrTestResultElementResistanceTest>(17);
    resistance->Result = -0.2f;
    resistance->Limit = -1.0f;
    // The warning belongs to the limit -1.0, which is written as 00 C0, a fractional zero. The
    // reading -0.2 gives C8 C0, 200 steps of 0.001, and takes the unset status from 0 to 08.
    QTest::ignoreMessage(QtDebugMsg, "Warning - Patval <0. Setting to 0");
    QCOMPARE(write({ resistance }), QByteArray::fromHex("07 11 C8 C0 00 C0 08"));
}

void tst_VqrTestResultElements::signBitFollowsTheReadingAndStaysAtZero_data()
{
    QTest::addColumn<int>("statusBefore");
    QTest::addColumn<float>("reading");
    QTest::addColumn<QByteArray>("bytes"); // a resistance element with the limit 0.2

    // 0x01 and 0x09 are the same verdict with bit 3 clear and set, so each row says what a reading
    // does to a flag already there.
    QTest::newRow("below 0 sets it") << 0x01 << -0.2f << QByteArray::fromHex("07 11 C8 C0 C8 C0 09");
    QTest::newRow("above 0 clears a stale flag") << 0x09 << 0.2f << QByteArray::fromHex("07 11 C8 C0 C8 C0 01");
    QTest::newRow("0 keeps it set") << 0x09 << 0.0f << QByteArray::fromHex("07 11 00 C0 C8 C0 09");
    QTest::newRow("0 keeps it clear") << 0x01 << 0.0f << QByteArray::fromHex("07 11 00 C0 C8 C0 01");
    // In floating-point comparison -0.0 is not below 0, so it falls under the same rule as 0: the
    // flag found in the status byte decides, not the sign of the zero.
    QTest::newRow("-0.0 keeps it set") << 0x09 << -0.0f << QByteArray::fromHex("07 11 00 C0 C8 C0 09");
    QTest::newRow("-0.0 keeps it clear") << 0x01 << -0.0f << QByteArray::fromHex("07 11 00 C0 C8 C0 01");
}

void tst_VqrTestResultElements::signBitFollowsTheReadingAndStaysAtZero()
{
    QFETCH(int, statusBefore);
    QFETCH(float, reading);
    QFETCH(QByteArray, bytes);

    auto *element = make<Zk::VqrTestResultElementResistanceTest>(17);
    element->status = quint8(statusBefore);
    element->Result = reading;
    element->Limit = 0.2f;
    QCOMPARE(write({ element }).toHex(' '), bytes.toHex(' '));
    // The sign comes back from the bit: a stale flag never turns a positive reading negative.
    const QList<Zk::VqrTestResultElement *> back = read(bytes);
    QCOMPARE(back.size(), 1);
    // Both comparisons are false for 0 and for -0.0, so in the zero rows they ask for a reading
    // that is neither positive nor negative. Whether the flag survived shows in the bytes compared
    // above.
    QCOMPARE(back.first()->getResult() > 0.0f, reading > 0.0f);
    QCOMPARE(back.first()->getResult() < 0.0f, reading < 0.0f);
}

// A zero reading stored with the negative flag (as other instruments may
// store it) is read as -0.0 and must not lose the flag when written again.
void tst_VqrTestResultElements::zeroReadingIsWrittenBackAsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The status 09 is the verdict 1 with the negative flag, and 00 C0 is zero in steps of 0.001.
    QTest::newRow("resistance") << QByteArray::fromHex("07 11 00 C0 C8 C0 09");
    QTest::newRow("single value") << QByteArray::fromHex("05 92 00 C0 09");
    // Integer zeros are 00 00 and fractional zeros 00 C0, so the load and the three values at the
    // end stand out. The status 0A, verdict 2 with the flag, sits at the front, away from the peak
    // value it belongs to.
    QTest::newRow("external current P2P")
        << QByteArray::fromHex("13 F3 0A 00 00 00 C0 00 00 00 00 00 00 00 C0 00 C0 00 C0");
    QTest::newRow("user test") << QByteArray::fromHex("07 FD 00 00 00 C0 0A");
}

void tst_VqrTestResultElements::zeroReadingIsWrittenBackAsRead()
{
    QFETCH(QByteArray, bytes);

    QDataStream::Status status;
    const QList<Zk::VqrTestResultElement *> back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 1);
    // The bytes are compared because -0.0 equals 0 as a float: a lost flag would show nowhere but
    // in the status, as 01 instead of 09 in the resistance row.
    QCOMPARE(write(back).toHex(' '), bytes.toHex(' '));
}

// The stores mark a step skipped, and the screens passed or failed, through
// the base class; the byte lands where each layout stores it.
void tst_VqrTestResultElements::statusByteIsReachedThroughTheBase_data()
{
    QTest::addColumn<quint8>("id");
    QTest::addColumn<int>("statusByte");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("visual") << quint8(1) << 3 << QByteArray::fromHex("03 01 03");
    // Members never set are written too, fractional ones as 00 C0 and integers as 00 00, as in the
    // REM row. The status stands behind the readings here and in front of them there, which the
    // base class call must hide.
    QTest::newRow("resistance") << quint8(17) << 3 << QByteArray::fromHex("07 11 00 C0 00 C0 03");
    QTest::newRow("leakage") << quint8(48) << 2 << QByteArray::fromHex("08 30 00 C0 00 C0 02 00");
    QTest::newRow("AP-AP leakage") << quint8(113) << 3 << QByteArray::fromHex("09 71 00 C0 00 C0 03 00 00");
    QTest::newRow("single value") << quint8(146) << 1 << QByteArray::fromHex("05 92 00 C0 01");
    QTest::newRow("REM") << quint8(224) << 3 << QByteArray::fromHex("07 E0 03 00 00 00 00");
    QTest::newRow("HF leakage") << quint8(225) << 2 << QByteArray::fromHex("0B E1 02 00 00 00 00 00 00 00 00");
    QTest::newRow("continuous power") << quint8(226) << 3
                                      << QByteArray::fromHex("11 E2 03 00 00 00 00 00 00 00 00 00 00 00 00 00 C0");
    QTest::newRow("external power P2P") << quint8(
        240) << 1 << QByteArray::fromHex("13 F0 01 00 00 00 C0 00 00 00 00 00 00 00 C0 00 C0 00 C0");
    QTest::newRow("graph current P2P") << quint8(
        242) << 3 << QByteArray::fromHex("18 F2 03 00 00 00 00 00 00 00 00 00 00 00 C0 00 C0 00 C0 00 00 00 00 00");
    // 6 has bit 2 set besides the verdict 2. The write must keep the whole byte, while getStatus
    // is expected to give 6 & 3 = 2.
    QTest::newRow("user test aborted") << quint8(253) << 6 << QByteArray::fromHex("07 FD 00 00 00 C0 06");
}

void tst_VqrTestResultElements::statusByteIsReachedThroughTheBase()
{
    QFETCH(quint8, id);
    QFETCH(int, statusByte);
    QFETCH(QByteArray, bytes);

    Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
    // Entered before the first check, since a failing QVERIFY leaves the function at once and the
    // element would leak. A null pointer in the list does no harm, as deleting null does nothing.
    m_owned.append(element);
    QVERIFY(element);
    QVERIFY(element->hasStatusByte());
    QCOMPARE(element->statusByte()->getData(), quint8(0));
    QVERIFY(element->setStatusByte(quint8(statusByte)));
    QCOMPARE(int(element->statusByte()->getData()), statusByte);
    // The byte must be reachable through a const pointer as well and show the value just set.
    const Zk::VqrTestResultElement *constElement = element;
    QCOMPARE(int(constElement->statusByte()->getData()), statusByte);
    QCOMPARE(element->getStatus(), statusByte & 0x03);
    QCOMPARE(write({ element }).toHex(' '), bytes.toHex(' '));

    const QList<Zk::VqrTestResultElement *> back = read(bytes);
    QCOMPARE(back.size(), 1);
    QCOMPARE(int(back.first()->statusByte()->getData()), statusByte);
}

void tst_VqrTestResultElements::userTestLengthCountsTheBytesWritten()
{
    auto *user = make<Zk::VqrTestResultElementUserTest>(253);
    // Both texts are too long for the layout and are cut to 200 and 25 characters on output.
    // Counted uncut, the length would be 2 + 251 + 31 + 2 + 1 = 287; a single byte would hold that
    // as 31, and the reader would look for the next entry in the middle of the name.
    user->TestName = QString(250, QLatin1Char('n'));
    user->TestUnits = QString(30, QLatin1Char('u'));
    user->Result = 2.5f;
    user->status = 1;
    // A second element behind the long one shows that the length fits the bytes: the reader finds
    // it only if the first entry ends where its length says.
    auto *rem = make<Zk::VqrTestResultElementESAREMTest>(224);
    rem->status = 1;
    rem->UpResult = 150;
    rem->DownResult = 250;

    const QByteArray bytes = write({ user, rem });
    // 200 name bytes + NUL, 25 unit bytes + NUL, Patval, status: 232 with the header.
    QCOMPARE(int(user->length), 232);
    QCOMPARE(bytes.size(), 232 + 7);
    QCOMPARE(quint8(bytes.at(0)), quint8(232));
    QCOMPARE(bytes.mid(232), QByteArray::fromHex("07 E0 01 96 00 FA 00"));
    // The cut applies to the output alone; the element itself keeps its 250 characters.
    QCOMPARE(user->TestName.text().size(), 250);

    QDataStream::Status status;
    const QList<Zk::VqrTestResultElement *> back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0)->getCustomName(), QString(200, QLatin1Char('n')));
    QCOMPARE(back.at(0)->getCustomUnits(), QString(25, QLatin1Char('u')));
    QCOMPARE(back.at(0)->getResult(), 2.5f);
    QCOMPARE(back.at(1)->id, quint8(224));

    // A name of non-Latin-1 characters counts one byte each.
    user->TestName = QString(3, QChar(0x03A9));
    user->TestUnits = QString();
    // Each of the three characters becomes 3F, a question mark, so the length is 2 + 4 + 1 + 2 + 1
    // = 10. Counted as UTF-8, with two bytes each, it would be 13 and no longer match. The empty
    // unit still writes its NUL.
    QCOMPARE(write({ user }), QByteArray::fromHex("0A FD 3F 3F 3F 00 00 C4 C9 01"));
}

void tst_VqrTestResultElements::fixedElementAlwaysWritesItsOwnLength()
{
    auto *rem = make<Zk::VqrTestResultElementESAREMTest>(224);
    QDataStream in(QByteArray::fromHex("2A E0 01 96 00 FA 00"));
    in.setByteOrder(QDataStream::LittleEndian);
    // With true the header is taken from the stream as well, so the length 2A, or 42, ends up in
    // the element although its layout has just 7 bytes. Writing must not reuse that number, or a
    // reader would skip 35 bytes too many.
    rem->unserialize(in, true);
    QCOMPARE(rem->length, quint8(0x2A));
    QCOMPARE(rem->UpResult, quint16(150));
    QCOMPARE(write({ rem }), QByteArray::fromHex("07 E0 01 96 00 FA 00"));
}

void tst_VqrTestResultElements::emptyListWritesNothing()
{
    QCOMPARE(write({}), QByteArray());
    QDataStream::Status status;
    // Input that ends where an entry could begin is a normal end of the list, so no bytes at all
    // is no error.
    QVERIFY(read(QByteArray(), &status).isEmpty());
    QCOMPARE(status, QDataStream::Ok);

    // A null entry in a list is skipped rather than dereferenced.
    auto *rem = make<Zk::VqrTestResultElementESAREMTest>(224);
    // The logged count is still 2, as it is the size of the list, while one element reaches the
    // bytes.
    QCOMPARE(write({ nullptr, rem }), QByteArray::fromHex("07 E0 00 00 00 00 00"));
}

void tst_VqrTestResultElements::endMarkerStopsTheResultList()
{
    QDataStream::Status status;
    int left = 0;
    QVERIFY(read(QByteArray::fromHex("02 FF 07 E0 01 96 00 FA 00"), &status, &left).isEmpty());
    QCOMPARE(status, QDataStream::Ok);
    // The input has 9 bytes and the marker takes 2. The element behind it stays unread for whoever
    // uses the stream next.
    QCOMPARE(left, 7);

    // The marker's length byte is not used: nothing after the pair is read.
    const QList<Zk::VqrTestResultElement *> some
        = read(QByteArray::fromHex("03 01 01 09 FF 07 E0 01 96 00 FA 00"), &status, &left);
    QCOMPARE(some.size(), 1);
    // The marker claims a length of 9, which would mean a payload of 7 and swallow the whole
    // element behind it. The 7 bytes left show that it was not skipped.
    QCOMPARE(left, 7);
}

void tst_VqrTestResultElements::unknownIdIsSkippedByItsLength()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString(UnknownIdPattern).arg(2)));
    QDataStream::Status status;
    // The length 5 less the 2 header bytes leaves 3 to skip, AA BB CC, so the next entry begins at
    // 03. Skipping 5 instead would land on its last byte.
    const QList<Zk::VqrTestResultElement *> back = read(QByteArray::fromHex("05 02 AA BB CC 03 01 02"), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first()->id, quint8(1));
    QCOMPARE(back.first()->getStatus(), 2);
}

void tst_VqrTestResultElements::bareHeaderGivesConstructorValues()
{
    QDataStream::Status status;
    // A header without payload is accepted and leaves the stream status Ok, unlike a payload that
    // is there but too short for its class.
    const QList<Zk::VqrTestResultElement *> back = read(QByteArray::fromHex("02 E2"), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 1);
    auto *element = dynamic_cast<Zk::VqrTestResultElementContPowerTest *>(back.first());
    QVERIFY(element);
    // The status byte stays 0 as no payload came, and an unset status is reported as 4.
    QCOMPARE(element->getStatus(), 4);
    // The length is the class's own, not the 2 found in the header, so the element can be written
    // again in full.
    QCOMPARE(element->length, quint8(17));
    QCOMPARE(element->WattResult, quint16(0));
    QCOMPARE(element->CFResult, 0.0f);
}

void tst_VqrTestResultElements::longerPayloadIsDroppedAfterTheClassReads()
{
    // The length 13 hex is 19, two more than the 17 bytes of the class. EE EE must be passed over,
    // or they would be taken for the header of the next entry.
    const QByteArray element226 = QByteArray::fromHex("13 E2 02 64 00 C8 00 62 00 BC 02 8C 00 FA 00 FE C6 EE EE");
    QDataStream::Status status;
    const QList<Zk::VqrTestResultElement *> back = read(element226 + QByteArray::fromHex("03 01 01"), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0)->length, quint8(17));
    QCOMPARE(back.at(0)->getResult(), 98.0f);
    QCOMPARE(back.at(1)->id, quint8(1));
}

void tst_VqrTestResultElements::shorterPayloadReadsZerosAndIsReported()
{
    // A 238 element framed with the length 6: status, power and one byte of the load.
    QDataStream::Status status;
    // The payload is 6 - 2 = 4 bytes. 64 00 gives the power 100, but C8 is just half of the load,
    // so that field becomes 0 and not 200. The class must not fetch its missing bytes from 03 01
    // 02, which is the next entry.
    const QList<Zk::VqrTestResultElement *> back = read(QByteArray::fromHex("06 EE 01 64 00 C8 03 01 02"), &status);
    // The list itself is complete and one entry disagrees with its class, hence ReadCorruptData; a
    // list that ends too early gives ReadPastEnd instead. Reading goes on either way to the next
    // entry, if there is one.
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(back.size(), 2);
    auto *element = dynamic_cast<Zk::VqrTestResultElementContPowerTestP2P *>(back.at(0));
    QVERIFY(element);
    QCOMPARE(element->getStatus(), 1);
    QCOMPARE(element->EsuPowerSetting, quint16(100));
    QCOMPARE(element->LoadResistance, quint16(0));
    QCOMPARE(element->CFResult, 0.0f);
    QCOMPARE(back.at(1)->getStatus(), 2);
}

void tst_VqrTestResultElements::listCutInsideAnElementKeepsOnlyTheBytesPresent()
{
    // The element before the cut has bytes where the cut one has none: none
    // of them may show through.
    const QByteArray whole = QByteArray::fromHex("07 E0 02 11 11 22 22 07 E0 01 96 00 FA 00");
    QDataStream::Status status;
    // Keeps the first element whole and 5 bytes of the second: header, status and UpResult are
    // present, DownResult is not. If bytes of the first element showed through, DownResult would
    // be 0x2222 instead of 0.
    const QList<Zk::VqrTestResultElement *> back = read(whole.left(7 + 5), &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    QCOMPARE(back.size(), 2);
    auto *rem = dynamic_cast<Zk::VqrTestResultElementESAREMTest *>(back.at(1));
    QVERIFY(rem);
    QCOMPARE(rem->UpResult, quint16(150));
    QCOMPARE(rem->DownResult, quint16(0));

    // Cut inside an unknown element: nothing made, still reported.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString(UnknownIdPattern).arg(2)));
    // The length 5 promises 3 payload bytes and one is present.
    QVERIFY(read(QByteArray::fromHex("05 02 AA"), &status).isEmpty());
    QCOMPARE(status, QDataStream::ReadPastEnd);

    // Cut inside a user test's name: the characters present, a NUL never seen.
    const QList<Zk::VqrTestResultElement *> user = read(QByteArray::fromHex("0C FD 4C 61"), &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    QCOMPARE(user.size(), 1);
    // The length promises 10 payload bytes and two are present. The name ends with the input, and
    // nothing may be read beyond it in search of the NUL.
    QCOMPARE(user.first()->getCustomName(), QStringLiteral("La"));
}

void tst_VqrTestResultElements::listCutInsideAnEntryHeaderReportsReadPastEnd()
{
    QDataStream::Status status;
    // The last byte, 07, is a length with no id behind it. A single stray byte is no normal end of
    // the list, yet the element read before it is kept.
    const QList<Zk::VqrTestResultElement *> back = read(QByteArray::fromHex("03 01 01 07"), &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    QCOMPARE(back.size(), 1);
}

void tst_VqrTestResultElements::lengthByteZeroOrOneMeansALongPayload()
{
    // Length 0: 254 payload bytes, of which the visual element reads one.
    QByteArray bytes = QByteArray::fromHex("00 01 02") + QByteArray(253, char(0x55)) + QByteArray::fromHex("03 01 01");
    // The payload size behaves like length minus 2 in eight bits: 0 - 2 wraps to 254, here the 02
    // and 253 filler bytes. If fewer were skipped, filler would be taken for further entries and
    // the count of 2 would not hold.
    QDataStream::Status status;
    QList<Zk::VqrTestResultElement *> back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0)->getStatus(), 2);
    QCOMPARE(back.at(1)->getStatus(), 1);

    // Here 1 - 2 wraps to 255, which is the 03 and 254 filler bytes.
    bytes = QByteArray::fromHex("01 01 03") + QByteArray(254, char(0x55)) + QByteArray::fromHex("03 01 01");
    back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0)->getStatus(), 3);
}

void tst_VqrTestResultElements::readingAppendsWithoutClearing()
{
    auto *first = make<Zk::VqrTestResultElementVisualTest>(1);
    QList<Zk::VqrTestResultElement *> list { first };
    // No byte order is set because this entry consists of single bytes.
    QDataStream in(QByteArray::fromHex("03 01 01"));
    in >> list;
    // The first element has been in m_owned since make, so only the part added by reading goes in;
    // with the whole list cleanup would delete it twice.
    m_owned += list.mid(1);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.first(), first);
}

// The result store may hold one element twice in its list and frees it once,
// when it drops it: so writing and reading a list must never free or replace
// what the list holds (a freed element would show here under the address
// sanitizer).
void tst_VqrTestResultElements::elementHeldTwiceStaysWithItsHolder()
{
    auto *rem = make<Zk::VqrTestResultElementESAREMTest>(224);
    rem->status = 1;
    rem->UpResult = 150;
    rem->DownResult = 250;
    auto *user = make<Zk::VqrTestResultElementUserTest>(253);
    user->TestName = QStringLiteral("Lamp");
    user->TestUnits = QStringLiteral("V");
    user->Result = -1.5f;
    user->status = 1;
    // Each of the two elements is twice in this list but once in m_owned, so cleanup frees it
    // once.
    QList<Zk::VqrTestResultElement *> list { rem, user, rem, user };

    const QByteArray once = QByteArray::fromHex("07 E0 01 96 00 FA 00 0C FD 4C 61 6D 70 00 56 00 DC C5 09");
    const QByteArray bytes = once + once;
    QCOMPARE(write(list).toHex(' '), bytes.toHex(' '));

    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    in >> list;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reading appends behind the four entries already there, so positions 4 to 7 are the new
    // elements that still need an owner.
    m_owned += list.mid(4);
    QCOMPARE(list.size(), 8);
    QCOMPARE(list.mid(0, 4), (QList<Zk::VqrTestResultElement *> { rem, user, rem, user }));
    // Equal bytes must still give separate objects: a reader that put the old pointers in again
    // would make m_owned delete them twice.
    for (Zk::VqrTestResultElement *made : list.mid(4))
        QVERIFY(made != rem && made != user);
    QCOMPARE(rem->UpResult, quint16(150));
    QCOMPARE(user->getCustomName(), QStringLiteral("Lamp"));
    // Eight entries now, the four old ones and their four copies. One round is 7 + 12 = 19 bytes,
    // so the list grows from 38 to 76 bytes, the same sequence twice over.
    QCOMPARE(write(list).toHex(' '), (bytes + bytes).toHex(' '));
}

void tst_VqrTestResultElements::dumpNamesTheClassAndItsMembers_data()
{
    QTest::addColumn<quint8>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("insulation") << quint8(33) << "Zk::VqrTestResultElementInsulationTest"
                                << QStringList { "Result", "Limit", "status" };
    // Status and condition members are objects that print blocks of their own, but their labels
    // still have to appear in their place among the plain members.
    QTest::newRow("AP-AP leakage") << quint8(113) << "Zk::VqrTestResultElementApApLeakageTest"
                                   << QStringList { "Result", "Limit", "status", "conditionByte", "conditionByte2" };
    QTest::newRow("external load power") << quint8(228) << "Zk::VqrTestResultElementExtPowerTest"
                                         << QStringList { "status",          "EsuPowerSetting", "LoadResistance",
                                                          "WattResult",      "mARmsResult",     "RmsVoltsResult",
                                                          "PeakVoltsResult", "CFResult" };
    QTest::newRow("graph current P2P") << quint8(242) << "Zk::VqrTestResultElementGraphCurrentTestP2P"
                                       << QStringList { "status",          "EsuPowerSetting",      "LoadResistance",
                                                        "WattResult",      "mARmsResult",          "RmsVoltsResult",
                                                        "PeakVoltsResult", "Peak2PeakVoltsResult", "CFResult",
                                                        "UpperLimit",      "LowerLimit",           "u8NumResults" };
}

void tst_VqrTestResultElements::dumpNamesTheClassAndItsMembers()
{
    QFETCH(quint8, id);
    QFETCH(QString, className);
    QFETCH(QStringList, labels);

    Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
    m_owned.append(element);
    QVERIFY(element);
    QString text;
    // The temporary QDebug is gone at the end of this statement, so the text is complete before it
    // is examined.
    element->dump(QDebug(&text));
    QVERIFY2(text.startsWith(className + " {\n"), qPrintable(text));
    QVERIFY2(text.trimmed().endsWith(QLatin1Char('}')), qPrintable(text));
    // The member lines in order; the status and condition bytes add blocks of their own.
    QStringList found;
    for (const QString &line : text.split('\n')) {
        const int equals = line.indexOf(QLatin1String(" = "));
        // Takes a listed label from a line with one leading tab; on a line indented deeper the
        // name would begin with a tab and match no label. The branches after it are reached by
        // block lines whose label is not listed, so an unexpected status or condition member gets
        // into the result and makes the final comparison fail.
        if (line.startsWith('\t') && equals > 0 && labels.contains(line.mid(1, equals - 1)))
            found.append(line.mid(1, equals - 1));
        else if (line.startsWith('\t') && line.endsWith(QLatin1String(" = Zk::VqrResultStatusByte {")))
            found.append(line.mid(1, line.indexOf(' ') - 1));
        else if (line.startsWith('\t') && line.contains(QLatin1String(" = Zk::VqrConditionByte")))
            found.append(line.mid(1, line.indexOf(' ') - 1));
        else if (line.startsWith('\t') && line.contains(QLatin1String(" = Zk::VqrResultConditionByte2")))
            found.append(line.mid(1, line.indexOf(' ') - 1));
    }
    QCOMPARE(found, labels);
}

// Needs no more than a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_VqrTestResultElements)
#include "tst_vqrtestresultelements.moc"
