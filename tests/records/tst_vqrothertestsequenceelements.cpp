/*
 * Takes sequence elements through the factory and the list stream operators and compares the bytes
 * they are written as with fixed expectations, for new elements, for elements read from a stream
 * and for elements changed in between. An element is a length byte, an id byte and the settings of
 * its class; the writer derives the length from that layout and does not repeat the one it read.
 * Elements obtained through read() are collected in m_owned and deleted by cleanup(), while those
 * a test creates or copies belong to the test. Round trips place the element between two REM
 * elements, so a wrong length would garble its neighbour.
 */
#include "ZkVqrOtherTestSequenceElements.h"
#include "ZkVqrTestSequenceFactory.h"

#include <QtTest>

#include <cmath>
#include <memory>

// Sequence elements of the other instruments that share the record format:
// this instrument reads them with a sequence and writes them back.
class tst_VqrOtherTestSequenceElements : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void newElementWritesItsDefaults_data();
    void newElementWritesItsDefaults();
    void classIIDefaults_data();
    void classIIDefaults();
    void elementIsWrittenBackInItsClassLayout_data();
    void elementIsWrittenBackInItsClassLayout();
    void changedSettingIsWrittenInTheClassLayout();
    void conditionMaskComesFromTheIdNotTheStream();
    void tenthsKeepTheirStoredNumber();
    void tenthsAreClampedToTheirInteger_data();
    void tenthsAreClampedToTheirInteger();
    void newTextElementsCountTheirTexts();
    void idsWithoutAClassAreSkipped();

private:
    // The returned pointers stay owned by the fixture. A test may change the elements but must not
    // delete them or wrap them in a smart pointer.
    QList<Zk::VqrTestSequenceElement *> read(const QByteArray &bytes, QDataStream::Status *status = nullptr);

    QList<Zk::VqrTestSequenceElement *> m_owned;
};

namespace {

QByteArray write(const QList<Zk::VqrTestSequenceElement *> &elements)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << elements;
    return bytes;
}

// The list only borrows the pointer, so the caller keeps ownership of the element.
QByteArray write(Zk::VqrTestSequenceElement *element)
{
    return write(QList<Zk::VqrTestSequenceElement *> { element });
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// An element this instrument knows, id 0xE0 = 224, seven bytes long. It serves as the neighbour
// before and after the element under test.
const QByteArray RemElement = hex("07 E0 AB 9001 6400");

} // namespace

// QtTest calls this after each test function and each data row, also when a comparison failed and
// returned early. Clearing the list keeps the next run from deleting the same pointers again.
void tst_VqrOtherTestSequenceElements::cleanup()
{
    qDeleteAll(m_owned);
    m_owned.clear();
}

QList<Zk::VqrTestSequenceElement *> tst_VqrOtherTestSequenceElements::read(const QByteArray &bytes,
                                                                           QDataStream::Status *status)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    QList<Zk::VqrTestSequenceElement *> elements;
    in >> elements;
    // Taken over before the status is handed out, so elements from a read that ended in an error
    // are freed as well.
    m_owned += elements;
    if (status)
        *status = in.status();
    return elements;
}

void tst_VqrOtherTestSequenceElements::newElementWritesItsDefaults_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("bytes");

    // The first byte counts the whole element, itself and the id included. An element without
    // settings is therefore 02 and its id, and one with four bytes of settings starts with 06.
    // Words are stored low byte first.
    QTest::newRow("empty 1") << 1 << hex("02 01");
    QTest::newRow("empty 191") << 191 << hex("02 BF");
    QTest::newRow("resistance 17") << 17 << hex("06 11 02 C8C0 01");
    QTest::newRow("insulation 32") << 32 << hex("06 20 02 E8C3 01");
    QTest::newRow("insulation 46") << 46 << hex("06 2E 02 589B 01");
    QTest::newRow("insulation 114") << 114 << hex("06 72 02 E8C3 01");
    QTest::newRow("leakage 48") << 48 << hex("08 30 02 8813 1027 03");
    QTest::newRow("leakage 49") << 49 << hex("08 31 02 8813 1027 00");
    QTest::newRow("leakage 50") << 50 << hex("08 32 02 8853 E803 02");
    QTest::newRow("leakage 64") << 64 << hex("08 40 02 E843 8853 07");
    QTest::newRow("leakage 66") << 66 << hex("08 42 02 B84B B84B 01");
    QTest::newRow("leakage 69") << 69 << hex("08 45 02 8853 8853 01");
    QTest::newRow("leakage 70") << 70 << hex("08 46 02 E803 E803 00");
    QTest::newRow("applied part leakage 71") << 71 << hex("07 47 02 8813 8893");
    QTest::newRow("patient leakage 80")
        << 80 << hex("1C 50 02 E843 E883 8853 8893 E843 E883 8853 8893 E883 E883 8893 8893 07");
    QTest::newRow("patient leakage 81")
        << 81 << hex("1C 51 02 E843 E843 E843 8893 00C0 E883 8853 8893 E883 E883 8893 8893 06");
    QTest::newRow("patient leakage 84")
        << 84 << hex("1C 54 02 E843 E883 8853 8893 E843 E883 8853 8893 E883 E883 8893 8893 06");
    QTest::newRow("patient leakage 113")
        << 113 << hex("1C 71 02 8893 8893 8893 C489 28E3 00C0 00C0 00C0 00C0 00C0 00C0 00C0 00");
    QTest::newRow("patient leakage F 96") << 96 << hex("0C 60 02 8813 8813 8893 8893 09");
    QTest::newRow("patient leakage F 98") << 98 << hex("0C 62 02 C489 C489 C489 C489 09");
    QTest::newRow("patient leakage F 99") << 99 << hex("0C 63 02 8813 8813 8893 8893 00");
    QTest::newRow("IEC wiring") << 145 << hex("03 91 01");
    QTest::newRow("NIBP leak 176") << 176 << hex("06 B0 C800 1E00");
    QTest::newRow("NIBP static pressure 190") << 190 << hex("06 BE C800 1400");
    QTest::newRow("IBP static 192") << 192 << hex("06 C0 7800 1400");
    QTest::newRow("NIBP simulation") << 179 << hex("08 B3 01 3C00 00 00 B4");
    QTest::newRow("SpO2 simulation 181") << 181 << hex("10 B5 1E 5A00 32 01 00 00 8403 0000 0000 01");
    QTest::newRow("ECG start simulation") << 182 << hex("08 B6 01 3C00 01 0100");
    QTest::newRow("start all tests") << 189 << hex("03 BD 1E");
    QTest::newRow("ECG performance wave") << 193 << hex("08 C1 00 00 0A00 1400");
    // 0x17 = 23 bytes: length and id, 18 characters of text, the terminating NUL and two bytes of
    // settings.
    QTest::newRow("SpO2 monitor type") << 180 << hex("17 B4") + QByteArray("Nellcor (standard)") + hex("00 00 00");
    QTest::newRow("Morun settings") << 187
                                    << hex("18 BB") + QByteArray("Masimo")
            + hex("00 00 03 5A00 32 01 00 00 B603 0000 0000 01");
    QTest::newRow("Vintal settings") << 188
                                     << hex("1C BC 00 5A00 05 7D00 5500 02 02 01 03 0000 0000") + QByteArray(10, '\0');
    // 0xB1 = 177 bytes: length and id, seven bytes of settings, "Default" with its NUL, and 160
    // zero bytes.
    QTest::newRow("O-curve settings") << 178
                                      << hex("B1 B2 7800 5000 5A00 B4") + QByteArray("Default") + hex("00")
            + QByteArray(160, '\0');
    QTest::newRow("Kadex settings") << 186
                                    << hex("BE BA 7800 5000 5A00 B4 01 5A00 00 00 78") + QByteArray("Datex-Omeda S5")
            + hex("00") + QByteArray(160, '\0');
}

void tst_VqrOtherTestSequenceElements::newElementWritesItsDefaults()
{
    QFETCH(int, id);
    QFETCH(QByteArray, bytes);

    std::unique_ptr<Zk::VqrTestSequenceElement> element(Zk::VqrTestSequenceFactory::createElement(quint8(id)));
    QVERIFY(element);
    QCOMPARE(int(element->id), id);
    // A new element must already carry the right length before it is written for the first time.
    QCOMPARE(int(element->length), bytes.size());
    QCOMPARE(write(element.get()).toHex(' '), bytes.toHex(' '));

    // Read back among this instrument's elements, it writes the same bytes.
    QDataStream::Status status;
    // If the element in the middle were read one byte too short or too long, the REM element after
    // it would start at the wrong place, and the list would not come back as the same bytes.
    const QByteArray list = RemElement + bytes + RemElement;
    const QList<Zk::VqrTestSequenceElement *> back = read(list, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 3);
    QCOMPARE(int(back.at(1)->id), id);
    QCOMPARE(write(back), list);
}

void tst_VqrOtherTestSequenceElements::classIIDefaults_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("classI");
    QTest::addColumn<QByteArray>("classII");

    QTest::newRow("insulation 32") << 32 << hex("06 20 02 E8C3 01") << hex("06 20 02 D0C7 01");
    // Rows such as 46 and 48 expect the same bytes for both classes. They catch a Class II default
    // that is applied to an id which has none.
    QTest::newRow("insulation 46") << 46 << hex("06 2E 02 589B 01") << hex("06 2E 02 589B 01");
    QTest::newRow("leakage 64") << 64 << hex("08 40 02 E843 8853 07") << hex("08 40 02 E843 8853 05");
    QTest::newRow("leakage 83") << 83 << hex("08 53 02 8853 8853 01") << hex("08 53 02 E843 E843 01");
    QTest::newRow("leakage 70") << 70 << hex("08 46 02 E803 E803 00") << hex("08 46 02 8853 8853 00");
    QTest::newRow("leakage 48") << 48 << hex("08 30 02 8813 1027 03") << hex("08 30 02 8813 1027 03");
    QTest::newRow("patient leakage 115")
        << 115 << hex("1C 73 02 E843 E883 8853 8893 E843 E883 8853 8893 E883 E883 8893 8893 07")
        << hex("1C 73 02 E843 E883 8853 8893 E843 E883 8853 8893 E883 E883 8893 8893 03");
    QTest::newRow("patient leakage 84")
        << 84 << hex("1C 54 02 E843 E883 8853 8893 E843 E883 8853 8893 E883 E883 8893 8893 06")
        << hex("1C 54 02 E843 E883 8853 8893 E843 E883 8853 8893 E883 E883 8893 8893 02");
    QTest::newRow("patient leakage 81")
        << 81 << hex("1C 51 02 E843 E843 E843 8893 00C0 E883 8853 8893 E883 E883 8893 8893 06")
        << hex("1C 51 02 E843 E843 E843 8893 00C0 E883 8853 8893 E883 E883 8893 8893 02");
}

void tst_VqrOtherTestSequenceElements::classIIDefaults()
{
    QFETCH(int, id);
    QFETCH(QByteArray, classI);
    QFETCH(QByteArray, classII);

    // The branches build different classes, so the return type has to be spelled out as a pointer
    // to the base. Id 83 lies outside the run from 48 to 70 but is a leakage test too; the ids of
    // the table that reach the last line are patient leakage tests.
    auto make = [id](Zk::EquipmentClass equipmentClass) -> std::unique_ptr<Zk::VqrTestSequenceElement> {
        if (id >= 32 && id <= 47)
            return std::make_unique<Zk::VqrTestSequenceElementInsulationTest>(quint8(id), equipmentClass);
        if ((id >= 48 && id <= 70) || id == 83)
            return std::make_unique<Zk::VqrTestSequenceElementLeakageTest>(quint8(id), equipmentClass);
        return std::make_unique<Zk::VqrTestSequenceElementPatientLeakageTest>(quint8(id), equipmentClass);
    };
    QCOMPARE(write(make(Zk::EquipmentClassI).get()).toHex(' '), classI.toHex(' '));
    QCOMPARE(write(make(Zk::EquipmentClassII).get()).toHex(' '), classII.toHex(' '));
    // The factory makes them for Class I.
    std::unique_ptr<Zk::VqrTestSequenceElement> made(Zk::VqrTestSequenceFactory::createElement(quint8(id)));
    QCOMPARE(write(made.get()), classI);
}

void tst_VqrOtherTestSequenceElements::elementIsWrittenBackInItsClassLayout_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("written");

    // What another instrument stored, and what this one writes back: the
    // class layout, readable by the instrument that runs the step.
    QTest::newRow("Patval with fewer decimals: 5 as 5000 thousandths")
        << hex("06 11 02 0500 01") << int(QDataStream::Ok) << hex("06 11 02 88D3 01");
    // The low 14 bits of a word hold the number and the top two bits its decimals. 0x3FFF is 16383
    // without decimals and is clamped to 15500 = 0x3C8C. 0xFF10 is 16144 thousandths and comes
    // back as 1614 hundredths, 0x8000 + 0x064E = 0x864E.
    QTest::newRow("Patval beyond 15500 clamped, 16.144 at two decimals")
        << hex("07 47 02 FF3F 10FF") << int(QDataStream::Ok) << hex("07 47 02 8C3C 4E86");
    // The length stays at 0x24 = 36, for different reasons: 2 + 32 + 2 when read, and 2 + 31 + 1 +
    // 2 when written, where the NUL takes the place of the last character.
    QTest::newRow("text of 32 characters without NUL cut to 31") << hex("24 B4") + QByteArray(32, 'A')
            + hex("01 02") << int(QDataStream::Ok) << hex("24 B4") + QByteArray(31, 'A') + hex("00 01 02");
    QTest::newRow("bytes after the settings dropped")
        << hex("05 91 01 AA BB") << int(QDataStream::Ok) << hex("03 91 01");
    QTest::newRow("empty element with a payload") << hex("04 B1 01 02") << int(QDataStream::Ok) << hex("02 B1");
    // A length below 2 can't even count itself and the id, so it stands for 256 more: 0 frames 2 +
    // 254 = 256 bytes, and 1 in the next row frames 2 + 255 = 257.
    QTest::newRow("length byte 0 framing 254 bytes")
        << hex("00 01") + QByteArray(254, 'x') << int(QDataStream::Ok) << hex("02 01");
    QTest::newRow("length byte 1 framing 255 bytes")
        << hex("01 BD") + QByteArray(255, 'y') << int(QDataStream::Ok) << hex("03 BD 79");
    // The class has four bytes of settings but the length leaves room for two. The element still
    // ends where its length says, so the REM element behind it is found, and the status reports
    // the gap.
    QTest::newRow("payload cut short completed with zeros")
        << hex("04 B0 C800") << int(QDataStream::ReadCorruptData) << hex("06 B0 C800 0000");
    // The rewritten length is 2 for length and id, 4 characters, the NUL and two zeroed settings
    // bytes, 9 in all.
    QTest::newRow("text cut by the payload's end")
        << hex("06 B4 4E 65 6C 6C") << int(QDataStream::ReadCorruptData) << hex("09 B4 4E 65 6C 6C 00 00 00");
    QTest::newRow("tenths of another resolution keep their number")
        << hex("10 B5 1E 5A00 07 01 00 00 B603 0000 0000 01") << int(QDataStream::Ok)
        << hex("10 B5 1E 5A00 07 01 00 00 B603 0000 0000 01");
}

// Id 0x47 = 71 is the row whose first word is clamped. One ignoreMessage() covers one message and
// fails the test if none comes, so it is registered twice, before each part that writes the
// element, and for this row only.
void tst_VqrOtherTestSequenceElements::elementIsWrittenBackInItsClassLayout()
{
    QFETCH(QByteArray, element);
    QFETCH(int, status);
    QFETCH(QByteArray, written);

    // Patval words beyond 15500 are clamped with the packer's warning.
    if (element.at(1) == char(0x47))
        QTest::ignoreMessage(QtDebugMsg, "Warning - Patval >15500.0 Setting to 15500.0");
    QDataStream::Status readStatus;
    const QList<Zk::VqrTestSequenceElement *> back = read(RemElement + element + RemElement, &readStatus);
    QCOMPARE(int(readStatus), status);
    QCOMPARE(back.size(), 3);
    QCOMPARE(int(back.at(1)->id), int(quint8(element.at(1))));
    QCOMPARE(write(back).toHex(' '), (RemElement + written + RemElement).toHex(' '));

    // A copy writes the same.
    if (element.at(1) == char(0x47))
        QTest::ignoreMessage(QtDebugMsg, "Warning - Patval >15500.0 Setting to 15500.0");
    // The copy is a separate object owned here; the element it was made from stays with the
    // fixture.
    std::unique_ptr<Zk::VqrTestSequenceElement> copy(Zk::VqrTestSequenceFactory::copyElement(back.at(1)));
    QCOMPARE(write(copy.get()).toHex(' '), written.toHex(' '));
}

void tst_VqrOtherTestSequenceElements::changedSettingIsWrittenInTheClassLayout()
{
    const QList<Zk::VqrTestSequenceElement *> back
        = read(hex("24 B4") + QByteArray(32, 'A') + hex("01 02") + hex("06 11 02 0500 01"));
    QCOMPARE(back.size(), 2);

    auto *monitor = static_cast<Zk::VqrTestSequenceElementSPO2MonitorType *>(back.at(0));
    // Reading keeps all 32 characters. The bound of 31 is applied on writing.
    QCOMPARE(monitor->name.text(), QString(32, QLatin1Char('A')));
    monitor->byte1 = 5;
    // The text is cut to its bound of 31 characters and the length counts them.
    QCOMPARE(write(monitor).toHex(' '), (hex("24 B4") + QByteArray(31, 'A') + hex("00 05 02")).toHex(' '));
    // The length follows the new text without being set by hand: 2 + 4 + 1 + 2 = 9, down from 36.
    monitor->name = QStringLiteral("Nell");
    QCOMPARE(write(monitor).toHex(' '), hex("09 B4 4E 65 6C 6C 00 05 02").toHex(' '));

    auto *resistance = static_cast<Zk::VqrTestSequenceElementResistanceTest *>(back.at(1));
    QCOMPARE(resistance->patval1, 5.0f);
    resistance->byte2 = 7;
    // 12.5 is written as 1250 hundredths: 0x8000 + 0x04E2 = 0x84E2, low byte first E2 84.
    resistance->patval1 = 12.5f;
    QCOMPARE(write(resistance).toHex(' '), hex("06 11 02 E284 07").toHex(' '));
}

void tst_VqrOtherTestSequenceElements::conditionMaskComesFromTheIdNotTheStream()
{
    const QList<Zk::VqrTestSequenceElement *> back = read(hex("08 31 02 8813 1027 05"));
    QCOMPARE(back.size(), 1);
    auto *leakage = static_cast<Zk::VqrTestSequenceElementLeakageTest *>(back.first());
    // The stored conditions come back as 5 although the mask for id 0x31 = 49 is 1: the mask is
    // kept beside them and doesn't cut them down.
    QCOMPARE(int(leakage->conditionByte.getConditions()), 5);
    QCOMPARE(int(leakage->conditionByte.getValidConditions()), 1);
    QCOMPARE(leakage->patval1, 5000.0f);
    QCOMPARE(leakage->patval2, 10000.0f);
}

void tst_VqrOtherTestSequenceElements::tenthsKeepTheirStoredNumber()
{
    const QByteArray bytes = hex("10 B5 1E 5A00 07 01 00 00 B603 0000 0000 01");
    const QList<Zk::VqrTestSequenceElement *> back = read(bytes);
    QCOMPARE(back.size(), 1);
    auto *simulation = static_cast<Zk::VqrTestSequenceElementSPO2Simulation *>(back.first());
    // 07 is seven tenths, and B6 03 is 0x03B6 = 950 tenths. QCOMPARE compares floats with a
    // tolerance, so 0.7 need not match to the last bit.
    QCOMPARE(simulation->tenths1, 0.7f);
    QCOMPARE(simulation->tenths2, 95.0f);
    // Written from the settings, the stored numbers come back: 07 and 950.
    simulation->byte5 = 2;
    QCOMPARE(write(simulation).toHex(' '), hex("10 B5 1E 5A00 07 01 00 00 B603 0000 0000 02").toHex(' '));
}

void tst_VqrOtherTestSequenceElements::tenthsAreClampedToTheirInteger_data()
{
    QTest::addColumn<float>("narrow");
    QTest::addColumn<float>("wide");
    QTest::addColumn<QByteArray>("stored");

    // A value is multiplied by ten, rounded and limited to its integer: 12.36 gives 123.6 and then
    // 124 = 0x7C, while 30.0 gives 300, which one byte holds only as 255. Converting NaN or an
    // out-of-range float straight to an integer is undefined in C++, so the last rows depend on
    // the limits being applied first.
    QTest::newRow("nearest tenth") << 0.74f << 12.36f << hex("07 7C00");
    QTest::newRow("half tenth rounds up") << 0.25f << 0.05f << hex("03 0100");
    QTest::newRow("largest that fits") << 25.5f << 6553.5f << hex("FF FFFF");
    QTest::newRow("too large") << 30.0f << 7000.0f << hex("FF FFFF");
    QTest::newRow("negative") << -1.0f << -0.5f << hex("00 0000");
    QTest::newRow("not a number") << std::nanf("") << std::nanf("") << hex("00 0000");
    QTest::newRow("infinite") << INFINITY << -INFINITY << hex("FF 0000");
}

void tst_VqrOtherTestSequenceElements::tenthsAreClampedToTheirInteger()
{
    QFETCH(float, narrow);
    QFETCH(float, wide);
    QFETCH(QByteArray, stored);

    Zk::VqrTestSequenceElementSPO2Simulation simulation(181);
    simulation.tenths1 = narrow;
    simulation.tenths2 = wide;
    const QByteArray bytes = write(&simulation);
    QCOMPARE(bytes.size(), 16);
    // The narrow value is the single byte at offset 5, the wide one the word at offsets 9 and 10.
    QCOMPARE((bytes.mid(5, 1) + bytes.mid(9, 2)).toHex(' '), stored.toHex(' '));
}

void tst_VqrOtherTestSequenceElements::newTextElementsCountTheirTexts()
{
    Zk::VqrTestSequenceElementNIBPSettingsOCurve curve;
    // The default texts are part of these lengths: 170 + 7 for "Default", and below 176 + 14 for
    // "Datex-Omeda S5".
    QCOMPARE(int(curve.length), 177);
    Zk::VqrTestSequenceElementPemrakSetKadexSettings kadex;
    QCOMPARE(int(kadex.length), 190);
    // A new element's pairs have no stored default: they are zero, never
    // whatever memory held.
    for (const Zk::VqrCurvePair &pair : kadex.pairs)
        QVERIFY(pair.first == 0 && pair.second == 0);

    curve.name = QString(40, QLatin1Char('c'));
    const QByteArray bytes = write(&curve);
    // The 40 characters are cut to 31, which makes 201 bytes. That is above 127, so without the
    // cast to quint8 a signed char would compare as a negative number.
    QCOMPARE(int(quint8(bytes.at(0))), 170 + 31);
    QCOMPARE(bytes.size(), 170 + 31);
}

void tst_VqrOtherTestSequenceElements::idsWithoutAClassAreSkipped()
{
    // The message starts with the function's signature, so its asterisk and parentheses are
    // escaped for the regular expression. The closing $ makes the id the end of the message.
    const char *pattern = "static Zk::VqrTestSequenceElement\\* Zk::VqrTestSequenceFactory::createElement\\(quint8\\) "
                          "Unrecognised id with value: %1$";
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString::fromLatin1(pattern).arg(97)));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString::fromLatin1(pattern).arg(82)));
    QDataStream::Status status;
    const QList<Zk::VqrTestSequenceElement *> back
        = read(hex("0C 61 02 8813 8813 8893 8893 09 08 52 02 8813 1027 03") + RemElement, &status);
    // An unknown id is no read error. Ids 0x61 = 97 and 0x52 = 82 are stepped over by their
    // lengths of 12 and 8 bytes and leave no entry in the list, so writing the list back would not
    // reproduce them.
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 1);
    QCOMPARE(int(back.first()->id), 224);
}

QTEST_GUILESS_MAIN(tst_VqrOtherTestSequenceElements)
#include "tst_vqrothertestsequenceelements.moc"
