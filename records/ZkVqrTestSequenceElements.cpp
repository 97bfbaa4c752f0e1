/*
 * Stores, loads and copies the settings of the test steps. A serialize first settles the length,
 * then lets the base write the optional header, then writes the payload; the matching unserialize
 * takes the fields in the same order, so the two must be changed together. Most classes have a
 * constant length, while the user test works its length out from its texts. A clone goes through
 * the source constructor, which copies the settings of the object it is given.
 */
#include "ZkVqrTestSequenceElements.h"
#include "VqrTestElementId.h"
#include "ZkPatval.h"

namespace Zk {

namespace {

// Writes the count, then all twenty limits, then all twenty loads. The number of entries written
// does not depend on pointCount, so a table takes the same space whatever its count, as the
// constant Length of the graph layout needs.
QDataStream &operator<<(QDataStream &out, const VqrGraphLimitTable &table)
{
    out << table.pointCount;
    for (quint16 limit : table.limits)
        out << limit;
    for (quint16 load : table.loads)
        out << load;
    return out;
}

// Fills all twenty slots of both arrays whatever count was read, so that the fields after the
// table are found at the right place.
QDataStream &operator>>(QDataStream &in, VqrGraphLimitTable &table)
{
    in >> table.pointCount;
    for (quint16 &limit : table.limits)
        in >> limit;
    for (quint16 &load : table.loads)
        in >> load;
    return in;
}

VqrGraphLimitTable defaultTable(const std::array<quint16, 20> &limits, const std::array<quint16, 20> &loads)
{
    VqrGraphLimitTable table;
    // The count is 11 although both arrays have twenty slots; all twenty are still copied here and
    // written out later.
    table.pointCount = 11;
    table.limits = limits;
    table.loads = loads;
    return table;
}

} // namespace

// --- 224 --------------------------------------------------------------------

VqrTestSequenceElementESARemTest::VqrTestSequenceElementESARemTest(const VqrTestSequenceElementESARemTest *source)
    : VqrTestSequenceElement(VqrIdRemTest, Length)
{
    // A null source leaves the defaults in place. Otherwise the assignment replaces every member,
    // the id and length set above included.
    copyFrom(*this, source);
}

void VqrTestSequenceElementESARemTest::serialize(QDataStream &out, bool withHeader)
{
    // Reading with a header replaces length with the stream's value, so it is set again before the
    // base writes it. The header then matches the payload written below.
    length = Length;
    VqrTestSequenceElement::serialize(out, withHeader);
    out << leadingByte << upperLimit << lowerLimit;
}

void VqrTestSequenceElementESARemTest::unserialize(QDataStream &in, bool withHeader)
{
    // The header comes first in the stream, so the base must read before the payload fields.
    // Without a header it reads nothing and the payload starts at once.
    VqrTestSequenceElement::unserialize(in, withHeader);
    in >> leadingByte >> upperLimit >> lowerLimit;
}

VqrTestSequenceElement *VqrTestSequenceElementESARemTest::clone() const
{
    // The caller owns the new element.
    return new VqrTestSequenceElementESARemTest(this);
}

// --- 225 --------------------------------------------------------------------

VqrTestSequenceElementESAHfTest::VqrTestSequenceElementESAHfTest(const VqrTestSequenceElementESAHfTest *source)
    : VqrTestSequenceElement(VqrIdHfLeakageTest, Length)
{
    copyFrom(*this, source);
}

// Gives the code the stored index stands for, or -1 when index plus offset falls outside
// FirstTestCode to LastTestCode, as it can with an index read from a stream.
int VqrTestSequenceElementESAHfTest::testCode() const
{
    const int code = int(testCodeIndex) + TestCodeIndexOffset;
    return code >= FirstTestCode && code <= LastTestCode ? code : -1;
}

bool VqrTestSequenceElementESAHfTest::setTestCode(int code)
{
    // The range is checked before the cast to 16 bits, so a refused code leaves the stored index
    // as it was.
    if (code < FirstTestCode || code > LastTestCode)
        return false;
    // This is the reverse of the sum in testCode(), so both must use the same offset.
    testCodeIndex = quint16(code - TestCodeIndexOffset);
    return true;
}

void VqrTestSequenceElementESAHfTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestSequenceElement::serialize(out, withHeader);
    out << onTime << offTime << testTime << power << testCodeIndex << startDelay << testLoad << testLimit;
}

void VqrTestSequenceElementESAHfTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestSequenceElement::unserialize(in, withHeader);
    in >> onTime >> offTime >> testTime >> power >> testCodeIndex >> startDelay >> testLoad >> testLimit;
}

VqrTestSequenceElement *VqrTestSequenceElementESAHfTest::clone() const
{
    return new VqrTestSequenceElementESAHfTest(this);
}

// --- continuous layout ------------------------------------------------------

void VqrTestSequenceElementESAContTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestSequenceElement::serialize(out, withHeader);
    // The concrete classes built on this layout share this payload; only the id in the header
    // tells them apart.
    out << cutCoag << upperLimit << lowerLimit << testTime << monoBipolar << startLoad << startDelay << onTime
        << offTime << power;
}

void VqrTestSequenceElementESAContTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestSequenceElement::unserialize(in, withHeader);
    in >> cutCoag >> upperLimit >> lowerLimit >> testTime >> monoBipolar >> startLoad >> startDelay >> onTime >> offTime
        >> power;
}

// --- external-load layout ---------------------------------------------------

void VqrTestSequenceElementESAExtTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestSequenceElement::serialize(out, withHeader);
    // The fields have the same order as in the continuous layout, but the load passes through
    // Patval and takes that type's stored form.
    out << cutCoag << upperLimit << lowerLimit << testTime << monoBipolar << Patval(startLoad) << startDelay << onTime
        << offTime << power;
}

void VqrTestSequenceElementESAExtTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestSequenceElement::unserialize(in, withHeader);
    // The load is read into a Patval first, to match the form it was written in, and converted to
    // the member afterwards.
    Patval load;
    in >> cutCoag >> upperLimit >> lowerLimit >> testTime >> monoBipolar >> load >> startDelay >> onTime >> offTime
        >> power;
    startLoad = load;
}

// --- graph layout -----------------------------------------------------------

VqrTestSequenceElementESAGraphTest::VqrTestSequenceElementESAGraphTest(quint8 elementId)
    : VqrTestSequenceElement(elementId, Length)
    , upperTable(defaultTable(DefaultUpperLimitWatts, DefaultUpperLimitLoad))
    , lowerTable(defaultTable(DefaultLowerLimitWatts, DefaultLowerLimitLoad))
{
}

// Limits the stored count to the range a sweep can run with: a count below FewestRunPoints gives
// FewestRunPoints, one above MostRunPoints gives MostRunPoints. The stored testPoints is not
// changed, and the sequence block sizes a run's results by this value.
int VqrTestSequenceElementESAGraphTest::runPoints() const
{
    return qBound(FewestRunPoints, int(testPoints), MostRunPoints);
}

void VqrTestSequenceElementESAGraphTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestSequenceElement::serialize(out, withHeader);
    // testPoints goes out as stored, not as runPoints() would give it. monoBipolar sits between
    // the two tables, so they cannot be handled as one block.
    out << cutCoag << startLoad << startDelay << endLoad << onTime << offTime << power << testPoints << upperTable
        << monoBipolar << lowerTable;
}

void VqrTestSequenceElementESAGraphTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestSequenceElement::unserialize(in, withHeader);
    in >> cutCoag >> startLoad >> startDelay >> endLoad >> onTime >> offTime >> power >> testPoints >> upperTable
        >> monoBipolar >> lowerTable;
}

// --- the nine power and current classes -------------------------------------

#define VQR_POWER_ELEMENT(Class, Layout, elementId)                                                                    \
    Class::Class(const Class *source)                                                                                  \
        : Layout(elementId)                                                                                            \
    {                                                                                                                  \
        copyFrom(*this, source);                                                                                       \
    }                                                                                                                  \
    VqrTestSequenceElement *Class::clone() const                                                                       \
    {                                                                                                                  \
        return new Class(this);                                                                                        \
    }

// Each line defines the source constructor and clone() of one class. The layout named second
// supplies the fields and their reading and writing, and the id named third is what sets apart
// classes with the same layout.
VQR_POWER_ELEMENT(VqrTestSequenceElementESAContPowerTest, VqrTestSequenceElementESAContTest, VqrIdContPowerTest)
VQR_POWER_ELEMENT(VqrTestSequenceElementESAGraphPowerTest, VqrTestSequenceElementESAGraphTest, VqrIdGraphPowerTest)
VQR_POWER_ELEMENT(VqrTestSequenceElementESAExtPowerTest, VqrTestSequenceElementESAExtTest, VqrIdExtPowerTest)
VQR_POWER_ELEMENT(VqrTestSequenceElementESAContPowerTestP2P, VqrTestSequenceElementESAContTest, VqrIdContPowerTestP2P)
VQR_POWER_ELEMENT(VqrTestSequenceElementESAGraphPowerTestP2P, VqrTestSequenceElementESAGraphTest,
                  VqrIdGraphPowerTestP2P)
VQR_POWER_ELEMENT(VqrTestSequenceElementESAExtPowerTestP2P, VqrTestSequenceElementESAExtTest, VqrIdExtPowerTestP2P)
VQR_POWER_ELEMENT(VqrTestSequenceElementESAContCurrentTestP2P, VqrTestSequenceElementESAContTest,
                  VqrIdContCurrentTestP2P)
VQR_POWER_ELEMENT(VqrTestSequenceElementESAGraphCurrentTestP2P, VqrTestSequenceElementESAGraphTest,
                  VqrIdGraphCurrentTestP2P)
VQR_POWER_ELEMENT(VqrTestSequenceElementESAExtCurrentTestP2P, VqrTestSequenceElementESAExtTest, VqrIdExtCurrentTestP2P)

#undef VQR_POWER_ELEMENT

// --- 253 --------------------------------------------------------------------

VqrTestSequenceElementUserTest::VqrTestSequenceElementUserTest(const VqrTestSequenceElementUserTest *source)
    : VqrTestSequenceElement(VqrIdUserTest, 4)
{
    // The length of 4 is only a starting value; serialize replaces it with one counted from the
    // texts.
    copyFrom(*this, source);
}

void VqrTestSequenceElementUserTest::serialize(QDataStream &out, bool withHeader)
{
    // The length counts the texts as written, so a text beyond its bound,
    // which is cut on writing, still frames the list correctly.
    QByteArray payload;
    {
        QDataStream buffer(&payload, QIODevice::WriteOnly);
        // The buffered bytes are later copied unchanged, so they must already be in the byte order
        // of the target stream; a new QDataStream would otherwise use big-endian.
        buffer.setByteOrder(out.byteOrder());
        buffer << name << units;
    }
    // The 2 stands for the length and id bytes: a payload of 10 bytes gives 12. The field is one
    // byte, so the payload may take at most 253. It has to be known before the header is written,
    // which is why the texts are buffered first.
    length = quint8(2 + payload.size());
    VqrTestSequenceElement::serialize(out, withHeader);
    // Raw writing adds no size prefix, which streaming the QByteArray with << would put before the
    // texts.
    out.writeRawData(payload.constData(), payload.size());
}

void VqrTestSequenceElementUserTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestSequenceElement::unserialize(in, withHeader);
    in >> name >> units;
}

VqrTestSequenceElement *VqrTestSequenceElementUserTest::clone() const
{
    return new VqrTestSequenceElementUserTest(this);
}

} // namespace Zk
