/*
 * Builds, reads and writes the sequence elements that belong to other instruments. Each
 * constructor sets defaults chosen by element id and, for some kinds, by equipment class, then
 * applies an optional source element. The shared base handles the framing: serialize encodes the
 * settings through the class's writePayload, derives the length byte and writes header and
 * payload, while unserialize cuts out the payload by that length and hands it to readPayload. A
 * class's writePayload and readPayload must list the same fields in the same order and widths,
 * because nothing on the stream marks where a field begins.
 */
#include "ZkVqrOtherTestSequenceElements.h"
#include "VqrElementList.h"
#include "VqrTestElementId.h"
#include "ZkPatval.h"
#include "ZkVqrUtils.h"

#include <cmath>
#include <limits>

namespace Zk {

namespace {

// Goes through Patval's packing, so a value may come back rounded. A packed value takes two bytes,
// which is what the fixed lengths given to the constructors count on: byte, Patval, byte is 4
// bytes of payload and a length of 6.
void writePatval(QDataStream &out, float value)
{
    out << Patval(value);
}

// The settings are held as plain floats, so the packed form is read into a temporary and converted
// on assignment.
void readPatval(QDataStream &in, float &value)
{
    Patval packed;
    in >> packed;
    value = packed;
}

// Tenths: the stored integer is ten times the value. Reading multiplies by 0.1
// in double precision; writing takes the nearest whole number of tenths,
// clamped to the integer's range (a NaN or a negative value is 0), so that a
// value set in memory can never wrap into another one on the stream.
template<class Stored>
void writeTenths(QDataStream &out, float value)
{
    // Rounds rather than truncates, because a float such as 0.3 times ten need not be exactly 3
    // and truncation could lose a tenth.
    const double scaled = std::round(double(value) * 10.0);
    const double highest = double(std::numeric_limits<Stored>::max());
    Stored stored = 0;
    // The range is tested before the cast, since converting an out-of-range double to an integer
    // is undefined. In a quint8, 30.0 scales to 300, is held at 255 and reads back as 25.5. A NaN
    // fails both comparisons and leaves the initial 0.
    if (scaled >= highest)
        stored = std::numeric_limits<Stored>::max();
    else if (scaled > 0.0)
        stored = Stored(scaled);
    // Stored decides how many bytes go out, and it can't be deduced from the float, so each caller
    // has to name it.
    out << stored;
}

// Must be called with the same Stored type as the matching writeTenths, otherwise every later
// field of the payload shifts.
template<class Stored>
void readTenths(QDataStream &in, float &value)
{
    // Needs no initial value: Qt's integer readers set their target to 0 before they read, so a
    // payload that has run out gives 0.0.
    Stored stored;
    in >> stored;
    // A stored 50 gives 5.0 and a stored 950 gives 95.0; the result is narrowed to float only
    // after the multiplication.
    value = float(double(stored) * 0.1);
}

// Writes no count in front: the array type fixes the number of pairs, so the block is 40 times 4,
// or 160 bytes.
QDataStream &operator<<(QDataStream &out, const VqrCurvePairs &pairs)
{
    for (const VqrCurvePair &pair : pairs)
        out << pair.first << pair.second;
    return out;
}

// Takes 160 bytes whatever the curve holds. If the payload ends early, the remaining pairs become
// zero instead of keeping their earlier values.
QDataStream &operator>>(QDataStream &in, VqrCurvePairs &pairs)
{
    for (VqrCurvePair &pair : pairs)
        in >> pair.first >> pair.second;
    return in;
}

// Any other class, EquipmentClassNone included, counts as not class II and so gets the same
// defaults as class I.
bool isClassII(EquipmentClass equipmentClass)
{
    return equipmentClass == EquipmentClassII;
}

} // namespace

// --- common part ------------------------------------------------------------

QByteArray VqrOtherInstrumentSequenceElement::encodedPayload(QDataStream::ByteOrder byteOrder) const
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // A new QDataStream is big-endian, so the order of the destination has to be passed on or the
    // multi-byte settings would be swapped.
    out.setByteOrder(byteOrder);
    writePayload(out);
    return payload;
}

// Calls the virtual writePayload, so a constructor may use it only in the class that implements
// writePayload, and only after the fields are set. Changing a text later leaves length out of date
// until the next call or the next serialize.
void VqrOtherInstrumentSequenceElement::updateLength()
{
    // The length counts two bytes besides the payload, which is why a step without settings has
    // length 2. Byte order doesn't affect the size, so either order would do here. The largest
    // payload, 13 bytes of numbers, a 32-byte text and 160 bytes of pairs, gives 207 and fits the
    // byte.
    length = quint8(2 + encodedPayload(QDataStream::LittleEndian).size());
}

void VqrOtherInstrumentSequenceElement::serialize(QDataStream &out, bool withHeader)
{
    // The payload is encoded first because the length byte goes out ahead of it. Setting length
    // here also replaces one read from a stream or left over from before a text was changed, which
    // is why this method is not const.
    const QByteArray payload = encodedPayload(out.byteOrder());
    length = quint8(2 + payload.size());
    VqrTestSequenceElement::serialize(out, withHeader);
    // Raw bytes, because streaming a QByteArray with << would put a 32-bit size in front of them.
    out.writeRawData(payload.constData(), payload.size());
}

void VqrOtherInstrumentSequenceElement::unserialize(QDataStream &in, bool withHeader)
{
    // Has to come first: with the header, this is where the length used below is read.
    VqrTestSequenceElement::unserialize(in, withHeader);
    if (!withHeader) {
        // There is no length byte to bound the read here, so the stream must stand exactly at the
        // first setting, and whatever follows the last one is left for the caller.
        readPayload(in);
        return;
    }
    // Framed by its own length byte: the settings never read past the
    // element, and bytes after them are skipped.
    const QByteArray payload = VqrUtils::readIntoByteArray(in, VqrElementList::payloadSize(length));
    // The settings get a stream of their own over the cut-out bytes. The outer stream has already
    // moved past the payload, so a short or overlong one doesn't shift the element that follows.
    QDataStream settings(payload);
    settings.setByteOrder(in.byteOrder());
    readPayload(settings);
    // A failure in the inner stream would otherwise go unnoticed by the caller. Qt ignores
    // setStatus on a stream that already reports an error, so an earlier status is kept.
    if (settings.status() != QDataStream::Ok)
        in.setStatus(QDataStream::ReadPastEnd);
}

// --- 1, 177, 185, 191 -------------------------------------------------------

VqrTestSequenceElementEmptyTest::VqrTestSequenceElementEmptyTest(quint8 elementId)
    : VqrOtherInstrumentSequenceElement(elementId, 2)
{
}

// Adds nothing, so serialize arrives at the same length of 2 that the constructor sets.
void VqrTestSequenceElementEmptyTest::writePayload(QDataStream &) const { }

// Reads nothing even if the element carried a payload: unserialize has already taken those bytes
// off the stream, and they are dropped.
void VqrTestSequenceElementEmptyTest::readPayload(QDataStream &) { }

// Returns a new object that the caller has to take over. The copy constructor carries over the
// base part as well, so the copy keeps its element id.
VqrTestSequenceElement *VqrTestSequenceElementEmptyTest::clone() const
{
    return new VqrTestSequenceElementEmptyTest(*this);
}

// --- 17, 18, 21 -------------------------------------------------------------

VqrTestSequenceElementResistanceTest::VqrTestSequenceElementResistanceTest(
    quint8 elementId, const VqrTestSequenceElementResistanceTest *source)
    : VqrOtherInstrumentSequenceElement(elementId, 6)
{
    // Runs after the field initialisers, so whatever is taken from the source replaces the
    // defaults. The source may be null, as it is by default.
    copyFrom(*this, source);
}

void VqrTestSequenceElementResistanceTest::writePayload(QDataStream &out) const
{
    out << byte1;
    writePatval(out, patval1);
    out << byte2;
}

void VqrTestSequenceElementResistanceTest::readPayload(QDataStream &in)
{
    in >> byte1;
    readPatval(in, patval1);
    in >> byte2;
}

// Passing *this by reference picks the copy constructor, not the constructor that takes a source
// pointer and would also need an element id.
VqrTestSequenceElement *VqrTestSequenceElementResistanceTest::clone() const
{
    return new VqrTestSequenceElementResistanceTest(*this);
}

// --- 32 to 35, 46, 47, 114 --------------------------------------------------

VqrTestSequenceElementInsulationTest::VqrTestSequenceElementInsulationTest(
    quint8 elementId, EquipmentClass equipmentClass, const VqrTestSequenceElementInsulationTest *source)
    : VqrOtherInstrumentSequenceElement(elementId, 6)
{
    // Only patval1 depends on the id; the two byte settings keep their initial values for every
    // insulation test.
    switch (elementId) {
    case VqrIdInsulationApMains250V:
    case VqrIdInsulationApMains500V:
        patval1 = 70.0f;
        break;
    case VqrIdInsulationEut250V:
    case VqrIdInsulationEut500V:
    case VqrIdInsulationAp250V:
    case VqrIdInsulationAp500V:
        // The equipment class matters only for these four ids: the mains tests above start at 70
        // and the remaining ids at 1 whatever the class.
        patval1 = isClassII(equipmentClass) ? 2.0f : 1.0f;
        break;
    default:
        patval1 = 1.0f;
        break;
    }
    copyFrom(*this, source);
}

void VqrTestSequenceElementInsulationTest::writePayload(QDataStream &out) const
{
    out << byte1;
    writePatval(out, patval1);
    out << byte2;
}

void VqrTestSequenceElementInsulationTest::readPayload(QDataStream &in)
{
    in >> byte1;
    readPatval(in, patval1);
    in >> byte2;
}

VqrTestSequenceElement *VqrTestSequenceElementInsulationTest::clone() const
{
    return new VqrTestSequenceElementInsulationTest(*this);
}

// --- 48 to 51, 64, 66, 67, 69, 70, 83 ---------------------------------------

VqrTestSequenceElementLeakageTest::VqrTestSequenceElementLeakageTest(quint8 elementId, EquipmentClass equipmentClass,
                                                                     const VqrTestSequenceElementLeakageTest *source)
    : VqrOtherInstrumentSequenceElement(elementId, 8)
{
    const bool classII = isClassII(equipmentClass);
    // Limits A and B, the conditions and the mask of valid conditions.
    struct Defaults
    {
        float a;
        float b;
        quint8 conditions;
        // A bit mask, as is conditions. In each row below the conditions lie within the mask: 3
        // within 7, for example, starts with the two lowest of three bits set.
        quint8 valid;
    } d { 0.0f, 0.0f, 0, 0 };
    // An id not listed keeps zero limits and an empty mask, so a new id needs a row here to get
    // usable conditions.
    switch (elementId) {
    case VqrIdEarthLeakageDirect:
    case VqrIdEarthLeakageAsNzs3200:
        d = { 5000.0f, 10000.0f, 3, 7 };
        break;
    case VqrIdEarthLeakageNfpa99:
        d = { 5000.0f, 10000.0f, 0, 1 };
        break;
    case VqrIdEarthLeakageAsNzs3551:
        d = { 500.0f, 1000.0f, 2, 7 };
        break;
    case VqrIdEnclosureLeakage60601:
    case VqrIdEnclosureLeakageAsNzs3200:
        // The cast is required: the choice is made at run time, and a braced list doesn't accept
        // an int narrowed to quint8. Class II starts with 5 (binary 101), which leaves out the
        // middle bit of 7.
        d = { 100.0f, 500.0f, quint8(classII ? 5 : 7), 7 };
        break;
    case VqrIdChassisLeakageNfpa99:
        d = { 300.0f, 300.0f, 1, 7 };
        break;
    case VqrIdEquipmentLeakageDirect:
    case VqrIdEquipmentLeakageDifferential:
        d = { classII ? 100.0f : 500.0f, classII ? 100.0f : 500.0f, 1, 1 };
        break;
    case VqrIdEquipmentLeakageAlternative:
        // Empty mask and no conditions, unlike the direct and differential tests above, which
        // allow one condition and start with it set. The limits are higher too: 500 for class II
        // and 1000 otherwise.
        d = { classII ? 500.0f : 1000.0f, classII ? 500.0f : 1000.0f, 0, 0 };
        break;
    default:
        break;
    }
    patval1 = d.a;
    patval2 = d.b;
    // The mask is passed first, although Defaults lists it last; both are quint8, so a swap would
    // compile unnoticed.
    conditionByte = VqrConditionByte(d.valid, d.conditions);
    copyFrom(*this, source);
}

void VqrTestSequenceElementLeakageTest::writePayload(QDataStream &out) const
{
    out << byte1;
    writePatval(out, patval1);
    writePatval(out, patval2);
    out << conditionByte;
}

// Reads into the condition byte the constructor prepared, so the element must have been created
// with the right id before it is read.
void VqrTestSequenceElementLeakageTest::readPayload(QDataStream &in)
{
    in >> byte1;
    readPatval(in, patval1);
    readPatval(in, patval2);
    in >> conditionByte;
}

VqrTestSequenceElement *VqrTestSequenceElementLeakageTest::clone() const
{
    return new VqrTestSequenceElementLeakageTest(*this);
}

// --- 71, 72 -----------------------------------------------------------------

VqrTestSequenceElementAppliedPartLeakageTest::VqrTestSequenceElementAppliedPartLeakageTest(
    quint8 elementId, const VqrTestSequenceElementAppliedPartLeakageTest *source)
    : VqrOtherInstrumentSequenceElement(elementId, 7)
{
    copyFrom(*this, source);
}

// Has no condition byte, unlike the other leakage elements: one byte and two Patvals make 5 bytes,
// hence the length of 7.
void VqrTestSequenceElementAppliedPartLeakageTest::writePayload(QDataStream &out) const
{
    out << byte1;
    writePatval(out, patval1);
    writePatval(out, patval2);
}

void VqrTestSequenceElementAppliedPartLeakageTest::readPayload(QDataStream &in)
{
    in >> byte1;
    readPatval(in, patval1);
    readPatval(in, patval2);
}

VqrTestSequenceElement *VqrTestSequenceElementAppliedPartLeakageTest::clone() const
{
    return new VqrTestSequenceElementAppliedPartLeakageTest(*this);
}

// --- 80, 81, 84, 85, 112, 113, 115 ------------------------------------------

VqrTestSequenceElementPatientLeakageTest::VqrTestSequenceElementPatientLeakageTest(
    quint8 elementId, EquipmentClass equipmentClass, const VqrTestSequenceElementPatientLeakageTest *source)
    : VqrOtherInstrumentSequenceElement(elementId, 28)
{
    const bool classII = isClassII(equipmentClass);
    quint8 conditions = 0;
    switch (elementId) {
    case VqrIdPatientLeakage60601:
    case VqrIdAppliedPartLeakageAsNzs3551:
    case VqrIdPatientLeakageAsNzs3200:
    case VqrIdPatientAuxLeakage60601:
    case VqrIdPatientAuxLeakageAsNzs3200:
        // The five ids share one set of limits and differ only in their starting conditions.
        patvals = { 100, 10, 500, 50, 100, 10, 500, 50, 10, 10, 50, 50 };
        // Class II drops the bit worth 4, turning 7 into 3 and 6 into 2. The AS/NZS 3551 id also
        // starts without the lowest bit.
        if (elementId == VqrIdAppliedPartLeakageAsNzs3551)
            conditions = classII ? 2 : 6;
        else
            conditions = classII ? 3 : 7;
        break;
    case VqrIdPatientLeakageNfpa99:
        patvals = { 100, 100, 100, 50, 0, 10, 500, 50, 10, 10, 50, 50 };
        conditions = classII ? 2 : 6;
        break;
    case VqrIdPatientAuxApAp:
        // Gives five values; the other seven of the twelve become 0. The conditions also stay 0
        // here, whatever the equipment class.
        patvals = { 50, 50, 50, 25, 9 };
        break;
    default:
        break;
    }
    // The mask is 7 for each id of this class, so all three low bits can be set later even where
    // the element starts with fewer.
    conditionByte = VqrConditionByte(7, conditions);
    copyFrom(*this, source);
}

// All twelve values are written even when the id uses fewer, so the payload is 1 + 24 + 1 = 26
// bytes and the length is 28.
void VqrTestSequenceElementPatientLeakageTest::writePayload(QDataStream &out) const
{
    out << byte1;
    for (float value : patvals)
        writePatval(out, value);
    out << conditionByte;
}

void VqrTestSequenceElementPatientLeakageTest::readPayload(QDataStream &in)
{
    in >> byte1;
    for (float &value : patvals)
        readPatval(in, value);
    in >> conditionByte;
}

VqrTestSequenceElement *VqrTestSequenceElementPatientLeakageTest::clone() const
{
    return new VqrTestSequenceElementPatientLeakageTest(*this);
}

// --- 96, 98, 99, 100 --------------------------------------------------------

VqrTestSequenceElementPatientLeakageFTest::VqrTestSequenceElementPatientLeakageFTest(
    quint8 elementId, const VqrTestSequenceElementPatientLeakageFTest *source)
    : VqrOtherInstrumentSequenceElement(elementId, 12)
{
    // Every id other than the NFPA 99 one takes the second set, including an id that doesn't
    // belong to this class.
    if (elementId == VqrIdPatientLeakageFTypeNfpa99)
        patvals = { 25, 25, 25, 25 };
    else
        patvals = { 5000, 5000, 50, 50 };
    // Mask 9 is binary 1001, two conditions that are not adjacent. Both start set except for the
    // mains contact current test, which starts with none.
    conditionByte = VqrConditionByte(9, elementId == VqrIdMainsContactCurrentAsNzs3551 ? 0 : 9);
    copyFrom(*this, source);
}

void VqrTestSequenceElementPatientLeakageFTest::writePayload(QDataStream &out) const
{
    out << byte1;
    for (float value : patvals)
        writePatval(out, value);
    out << conditionByte;
}

void VqrTestSequenceElementPatientLeakageFTest::readPayload(QDataStream &in)
{
    in >> byte1;
    for (float &value : patvals)
        readPatval(in, value);
    in >> conditionByte;
}

VqrTestSequenceElement *VqrTestSequenceElementPatientLeakageFTest::clone() const
{
    return new VqrTestSequenceElementPatientLeakageFTest(*this);
}

// --- 145 --------------------------------------------------------------------

VqrTestSequenceElementIECWiringTest::VqrTestSequenceElementIECWiringTest(
    const VqrTestSequenceElementIECWiringTest *source)
    : VqrOtherInstrumentSequenceElement(VqrIdIecWiringTest, 3)
{
    copyFrom(*this, source);
}

void VqrTestSequenceElementIECWiringTest::writePayload(QDataStream &out) const
{
    out << byte1;
}

void VqrTestSequenceElementIECWiringTest::readPayload(QDataStream &in)
{
    in >> byte1;
}

VqrTestSequenceElement *VqrTestSequenceElementIECWiringTest::clone() const
{
    return new VqrTestSequenceElementIECWiringTest(*this);
}

// --- 176, 190, 192 ----------------------------------------------------------

VqrTestSequenceElementNIBPLeakTest::VqrTestSequenceElementNIBPLeakTest(quint8 elementId,
                                                                       const VqrTestSequenceElementNIBPLeakTest *source)
    : VqrOtherInstrumentSequenceElement(elementId, 6)
{
    // The initial 0 of both words remains for an id not listed here.
    switch (elementId) {
    case VqrIdNibpLeakTest:
        word1 = 200;
        word2 = 30;
        break;
    case VqrIdNibpStaticPressureTest:
        word1 = 200;
        word2 = 20;
        break;
    case VqrIdIbpStaticTest:
        word1 = 120;
        word2 = 20;
        break;
    default:
        break;
    }
    copyFrom(*this, source);
}

void VqrTestSequenceElementNIBPLeakTest::writePayload(QDataStream &out) const
{
    out << word1 << word2;
}

void VqrTestSequenceElementNIBPLeakTest::readPayload(QDataStream &in)
{
    in >> word1 >> word2;
}

VqrTestSequenceElement *VqrTestSequenceElementNIBPLeakTest::clone() const
{
    return new VqrTestSequenceElementNIBPLeakTest(*this);
}

// --- 178 --------------------------------------------------------------------

VqrTestSequenceElementNIBPSettingsOCurve::VqrTestSequenceElementNIBPSettingsOCurve(
    const VqrTestSequenceElementNIBPSettingsOCurve *source)
    : VqrOtherInstrumentSequenceElement(VqrIdNibpSettingsOCurve, 0)
{
    copyFrom(*this, source);
    // Comes after copyFrom because the source's name may be longer or shorter than the default.
    // The 0 passed to the base is only a placeholder until this call.
    updateLength();
}

// Seven bytes of numbers, the text, then 160 bytes of pairs. With the longest text of 31
// characters and its NUL that is 199 bytes, a length of 201.
void VqrTestSequenceElementNIBPSettingsOCurve::writePayload(QDataStream &out) const
{
    out << word1 << word2 << word3 << byte1 << name << pairs;
}

void VqrTestSequenceElementNIBPSettingsOCurve::readPayload(QDataStream &in)
{
    in >> word1 >> word2 >> word3 >> byte1 >> name >> pairs;
}

VqrTestSequenceElement *VqrTestSequenceElementNIBPSettingsOCurve::clone() const
{
    return new VqrTestSequenceElementNIBPSettingsOCurve(*this);
}

// --- 179 --------------------------------------------------------------------

VqrTestSequenceElementNIBPSimulation::VqrTestSequenceElementNIBPSimulation(
    const VqrTestSequenceElementNIBPSimulation *source)
    : VqrOtherInstrumentSequenceElement(VqrIdNibpSimulation, 8)
{
    copyFrom(*this, source);
}

void VqrTestSequenceElementNIBPSimulation::writePayload(QDataStream &out) const
{
    out << byte1 << word1 << byte2 << byte3 << byte4;
}

void VqrTestSequenceElementNIBPSimulation::readPayload(QDataStream &in)
{
    in >> byte1 >> word1 >> byte2 >> byte3 >> byte4;
}

VqrTestSequenceElement *VqrTestSequenceElementNIBPSimulation::clone() const
{
    return new VqrTestSequenceElementNIBPSimulation(*this);
}

// --- 180 --------------------------------------------------------------------

VqrTestSequenceElementSPO2MonitorType::VqrTestSequenceElementSPO2MonitorType(
    const VqrTestSequenceElementSPO2MonitorType *source)
    : VqrOtherInstrumentSequenceElement(VqrIdSpo2MonitorType, 0)
{
    copyFrom(*this, source);
    // The text is the only part that varies here: with the two bytes after it the payload is at
    // most 34 bytes, a length of 36.
    updateLength();
}

void VqrTestSequenceElementSPO2MonitorType::writePayload(QDataStream &out) const
{
    out << name << byte1 << byte2;
}

// The text comes first, so the position of the two bytes depends on where it ends.
void VqrTestSequenceElementSPO2MonitorType::readPayload(QDataStream &in)
{
    in >> name >> byte1 >> byte2;
}

VqrTestSequenceElement *VqrTestSequenceElementSPO2MonitorType::clone() const
{
    return new VqrTestSequenceElementSPO2MonitorType(*this);
}

// --- 181, 183, 184 ----------------------------------------------------------

VqrTestSequenceElementSPO2Simulation::VqrTestSequenceElementSPO2Simulation(
    quint8 elementId, const VqrTestSequenceElementSPO2Simulation *source)
    : VqrOtherInstrumentSequenceElement(elementId, 16)
{
    copyFrom(*this, source);
}

void VqrTestSequenceElementSPO2Simulation::writePayload(QDataStream &out) const
{
    out << byte1 << word1;
    // One byte for this value but two for tenths2 below: the default 5.0 is stored as 50, while
    // 90.0 becomes 900 and would not fit a quint8. Together the fields make 14 bytes, hence the
    // length of 16.
    writeTenths<quint8>(out, tenths1);
    out << byte2 << byte3 << byte4;
    writeTenths<quint16>(out, tenths2);
    out << word2 << word3 << byte5;
}

void VqrTestSequenceElementSPO2Simulation::readPayload(QDataStream &in)
{
    in >> byte1 >> word1;
    readTenths<quint8>(in, tenths1);
    in >> byte2 >> byte3 >> byte4;
    readTenths<quint16>(in, tenths2);
    in >> word2 >> word3 >> byte5;
}

VqrTestSequenceElement *VqrTestSequenceElementSPO2Simulation::clone() const
{
    return new VqrTestSequenceElementSPO2Simulation(*this);
}

// --- 182 --------------------------------------------------------------------

VqrTestSequenceElementECGStartSimulation::VqrTestSequenceElementECGStartSimulation()
    : VqrOtherInstrumentSequenceElement(VqrIdEcgStartSimulation, 8)
{
}

void VqrTestSequenceElementECGStartSimulation::writePayload(QDataStream &out) const
{
    out << byte1 << word1 << byte2 << word2;
}

void VqrTestSequenceElementECGStartSimulation::readPayload(QDataStream &in)
{
    in >> byte1 >> word1 >> byte2 >> word2;
}

VqrTestSequenceElement *VqrTestSequenceElementECGStartSimulation::clone() const
{
    return new VqrTestSequenceElementECGStartSimulation(*this);
}

// --- 186 --------------------------------------------------------------------

VqrTestSequenceElementPemrakSetKadexSettings::VqrTestSequenceElementPemrakSetKadexSettings(
    const VqrTestSequenceElementPemrakSetKadexSettings *source)
    : VqrOtherInstrumentSequenceElement(VqrIdPemrakNibpSettings, 0)
{
    copyFrom(*this, source);
    // Needed for the name's length, as in the O-curve element; the numbers and pairs always take
    // 173 bytes.
    updateLength();
}

void VqrTestSequenceElementPemrakSetKadexSettings::writePayload(QDataStream &out) const
{
    out << word1 << word2 << word3 << byte1 << byte2 << word4 << byte3 << byte4 << byte5 << name << pairs;
}

void VqrTestSequenceElementPemrakSetKadexSettings::readPayload(QDataStream &in)
{
    in >> word1 >> word2 >> word3 >> byte1 >> byte2 >> word4 >> byte3 >> byte4 >> byte5 >> name >> pairs;
}

VqrTestSequenceElement *VqrTestSequenceElementPemrakSetKadexSettings::clone() const
{
    return new VqrTestSequenceElementPemrakSetKadexSettings(*this);
}

// --- 187 --------------------------------------------------------------------

VqrTestSequenceElementPemrakSetMorunSettings::VqrTestSequenceElementPemrakSetMorunSettings(
    const VqrTestSequenceElementPemrakSetMorunSettings *source)
    : VqrOtherInstrumentSequenceElement(VqrIdPemrakSpo2Settings, 0)
{
    copyFrom(*this, source);
    updateLength();
}

// The numbers after the text take 15 bytes, so the length ranges with the text up to 49.
void VqrTestSequenceElementPemrakSetMorunSettings::writePayload(QDataStream &out) const
{
    out << name << byte1 << byte2 << word1;
    writeTenths<quint8>(out, tenths1);
    out << byte3 << byte4 << byte5;
    writeTenths<quint16>(out, tenths2);
    out << word2 << word3 << byte6;
}

void VqrTestSequenceElementPemrakSetMorunSettings::readPayload(QDataStream &in)
{
    in >> name >> byte1 >> byte2 >> word1;
    readTenths<quint8>(in, tenths1);
    in >> byte3 >> byte4 >> byte5;
    // Must stay a quint16 to match the writer: the default 95.0 is stored as 950.
    readTenths<quint16>(in, tenths2);
    in >> word2 >> word3 >> byte6;
}

VqrTestSequenceElement *VqrTestSequenceElementPemrakSetMorunSettings::clone() const
{
    return new VqrTestSequenceElementPemrakSetMorunSettings(*this);
}

// --- 188 --------------------------------------------------------------------

VqrTestSequenceElementPemrakSetVintalSettings::VqrTestSequenceElementPemrakSetVintalSettings(
    const VqrTestSequenceElementPemrakSetVintalSettings *source)
    : VqrOtherInstrumentSequenceElement(VqrIdPemrakPatientSettings, 28)
{
    copyFrom(*this, source);
}

void VqrTestSequenceElementPemrakSetVintalSettings::writePayload(QDataStream &out) const
{
    out << byte1 << word1 << byte2 << word2 << word3 << byte3 << byte4 << byte5 << byte6 << word4 << word5;
    // These ten bytes are kept as read and written back unchanged. They complete the fixed
    // payload: 16 bytes of settings and 10 more make 26, a length of 28.
    for (quint8 byte : trailingBytes)
        out << byte;
}

void VqrTestSequenceElementPemrakSetVintalSettings::readPayload(QDataStream &in)
{
    in >> byte1 >> word1 >> byte2 >> word2 >> word3 >> byte3 >> byte4 >> byte5 >> byte6 >> word4 >> word5;
    for (quint8 &byte : trailingBytes)
        in >> byte;
}

VqrTestSequenceElement *VqrTestSequenceElementPemrakSetVintalSettings::clone() const
{
    return new VqrTestSequenceElementPemrakSetVintalSettings(*this);
}

// --- 189 --------------------------------------------------------------------

VqrTestSequenceElementPemrakStartAllTests::VqrTestSequenceElementPemrakStartAllTests(
    const VqrTestSequenceElementPemrakStartAllTests *source)
    : VqrOtherInstrumentSequenceElement(VqrIdPemrakStartAllTests, 3)
{
    copyFrom(*this, source);
}

void VqrTestSequenceElementPemrakStartAllTests::writePayload(QDataStream &out) const
{
    out << byte1;
}

void VqrTestSequenceElementPemrakStartAllTests::readPayload(QDataStream &in)
{
    in >> byte1;
}

VqrTestSequenceElement *VqrTestSequenceElementPemrakStartAllTests::clone() const
{
    return new VqrTestSequenceElementPemrakStartAllTests(*this);
}

// --- 193 --------------------------------------------------------------------

VqrTestSequenceElementECGPerformanceWaveTest::VqrTestSequenceElementECGPerformanceWaveTest(
    const VqrTestSequenceElementECGPerformanceWaveTest *source)
    : VqrOtherInstrumentSequenceElement(VqrIdEcgPerformanceWaveTest, 8)
{
    copyFrom(*this, source);
}

void VqrTestSequenceElementECGPerformanceWaveTest::writePayload(QDataStream &out) const
{
    out << byte1 << byte2;
    // Two bytes, so the default 1.0 is stored as 10 and the payload is 6 bytes, matching the
    // length of 8 given in the constructor.
    writeTenths<quint16>(out, tenths1);
    out << word1;
}

void VqrTestSequenceElementECGPerformanceWaveTest::readPayload(QDataStream &in)
{
    in >> byte1 >> byte2;
    readTenths<quint16>(in, tenths1);
    in >> word1;
}

VqrTestSequenceElement *VqrTestSequenceElementECGPerformanceWaveTest::clone() const
{
    return new VqrTestSequenceElementECGPerformanceWaveTest(*this);
}

} // namespace Zk
