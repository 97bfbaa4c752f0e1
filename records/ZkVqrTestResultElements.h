#pragma once

#include "ZkVqrReadingResultElement.h"
#include "ZkVqrStrings.h"

// The result element classes, one per element id group. Readings are declared
// in stored order, the condition bytes after them; the status byte lives in
// the base (stored after the readings, or first by the ESU elements of this
// instrument). A signed reading is stored as the Patval of its magnitude with
// its sign in bit 3 of the status byte. Classes of one stored layout share a
// base that holds the layout's members and reads and writes them; the
// concrete classes differ only in their name and, for the power and current
// elements, in the reading they are judged on.

namespace Zk {

// A graph test stores one element per load point, each counting the test's
// points in one byte (u8NumResults): a run stores at most this many.
constexpr int VqrMaxGraphPoints = 255;

// Id 1: a visual inspection, verdict only.
class VqrTestResultElementVisualTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 3;
    VqrTestResultElementVisualTest()
        : VqrReadingResultElement(Length, "Zk::VqrTestResultElementVisualTest")
    {
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;
};

// The layout of a signed reading, its limit and the status byte.
class VqrTestResultElementReadingLimit : public VqrReadingResultElement
{
public:
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    float Result = 0.0f; // signed
    float Limit = 0.0f;

protected:
    VqrTestResultElementReadingLimit(quint8 elementLength, const char *name);
    VqrTestResultElementReadingLimit(const VqrTestResultElementReadingLimit &) = default;
    VqrTestResultElementReadingLimit &operator=(const VqrTestResultElementReadingLimit &) = default;
};

// Ids 17, 18, 21: earth bond resistance against a limit.
class VqrTestResultElementResistanceTest : public VqrTestResultElementReadingLimit
{
public:
    static constexpr quint8 Length = 7;
    VqrTestResultElementResistanceTest()
        : VqrTestResultElementReadingLimit(Length, "Zk::VqrTestResultElementResistanceTest")
    {
    }
};

// Ids 32 to 35, 46, 47: insulation resistance against a limit.
class VqrTestResultElementInsulationTest : public VqrTestResultElementReadingLimit
{
public:
    static constexpr quint8 Length = 7;
    VqrTestResultElementInsulationTest()
        : VqrTestResultElementReadingLimit(Length, "Zk::VqrTestResultElementInsulationTest")
    {
    }
};

// The leakage layout: a reading and limit taken under the conditions of the
// condition byte, which also names the patient connection.
class VqrTestResultElementLeakageReading : public VqrTestResultElementReadingLimit
{
public:
    TestConditions getTestConditions() const override;
    PatientConnectionType getPatientConnection() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    VqrResultConditionByte conditionByte { 15, 0 };

protected:
    using VqrTestResultElementReadingLimit::VqrTestResultElementReadingLimit;
    VqrTestResultElementLeakageReading(const VqrTestResultElementLeakageReading &) = default;
    VqrTestResultElementLeakageReading &operator=(const VqrTestResultElementLeakageReading &) = default;
};

// Ids 48 to 51, 64, 66, 67, 69, 70, 80, 83: earth, enclosure and equipment leakage.
class VqrTestResultElementLeakageTest : public VqrTestResultElementLeakageReading
{
public:
    static constexpr quint8 Length = 8;
    VqrTestResultElementLeakageTest()
        : VqrTestResultElementLeakageReading(Length, "Zk::VqrTestResultElementLeakageTest")
    {
    }
};

// Ids 71, 72, 81, 82, 84, 85, 96, 98 to 100, 112, 114, 115: applied-part and patient leakage.
class VqrTestResultElementApLeakageTest : public VqrTestResultElementLeakageReading
{
public:
    static constexpr quint8 Length = 8;
    VqrTestResultElementApLeakageTest()
        : VqrTestResultElementLeakageReading(Length, "Zk::VqrTestResultElementApLeakageTest")
    {
    }
};

// Id 113: leakage between applied parts, with the auxiliary connection type.
class VqrTestResultElementApApLeakageTest : public VqrTestResultElementLeakageReading
{
public:
    static constexpr quint8 Length = 9;
    VqrTestResultElementApApLeakageTest()
        : VqrTestResultElementLeakageReading(Length, "Zk::VqrTestResultElementApApLeakageTest")
    {
    }
    PatientConnectionType getPatientAuxConnection() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    VqrResultConditionByte2 conditionByte2;
};

// Ids 144, 146 to 149: one value without a limit (load, mains voltages, load current).
class VqrTestResultElementSingleTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 5;
    VqrTestResultElementSingleTest();
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    float Result = 0.0f; // signed
};

// Id 145: the IEC wiring code; 1 is a pass. Only its low byte is stored, and
// the code is its verdict: it has no status byte.
class VqrTestResultElementIECWiringTest : public VqrTestResultElement
{
public:
    static constexpr quint8 Length = 3;
    VqrTestResultElementIECWiringTest() { length = Length; }
    int getStatus() const override;
    float getResult() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint32 Result = 0;
};

// Id 224: the REM alarm points on the rising and falling ramp, ohms.
class VqrTestResultElementESAREMTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 7;
    VqrTestResultElementESAREMTest()
        : VqrReadingResultElement(Length, "Zk::VqrTestResultElementESAREMTest")
    {
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 UpResult = 0;
    quint16 DownResult = 0;
};

// Id 225: HF leakage current (mA) at a power setting, load and test code.
class VqrTestResultElementHfTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 11;
    VqrTestResultElementHfTest();
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    quint16 LoadResistance = 0;
    quint16 Result = 0;
    quint16 TestConfig = 0;
};

// The power layout without the peak-to-peak voltage (226 to 228): the status
// byte first, the peak voltage in whole volts. Load is quint16 for the
// internal load (ohms) and float, stored as a Patval, for the external one.
// Judged on the RMS power.
template<class Load>
class VqrTestResultElementESAPower : public VqrReadingResultElement
{
public:
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    Load LoadResistance = 0;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    quint16 PeakVoltsResult = 0;
    float CFResult = 0.0f;

protected:
    VqrTestResultElementESAPower(quint8 elementLength, const char *name);
    VqrTestResultElementESAPower(const VqrTestResultElementESAPower &) = default;
    VqrTestResultElementESAPower &operator=(const VqrTestResultElementESAPower &) = default;
};

// The power and current layout with the peak-to-peak voltage (238 to 243):
// the status byte first, the signed peak voltage. Load as above; judged on
// the reading the concrete class names, the RMS power or the RMS current.
template<class Load>
class VqrTestResultElementESAPowerP2P : public VqrReadingResultElement
{
public:
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    Load LoadResistance = 0;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    float PeakVoltsResult = 0.0f; // signed
    float Peak2PeakVoltsResult = 0.0f;
    float CFResult = 0.0f;

protected:
    using Judged = quint16 VqrTestResultElementESAPowerP2P::*;
    VqrTestResultElementESAPowerP2P(quint8 elementLength, const char *name, Judged reading);
    VqrTestResultElementESAPowerP2P(const VqrTestResultElementESAPowerP2P &) = default;
    VqrTestResultElementESAPowerP2P &operator=(const VqrTestResultElementESAPowerP2P &) = default;
};

// One load point of a graph test with the peak-to-peak voltage (239, 242):
// the reference limits at the point's load and the number of points of the test.
class VqrTestResultElementESAGraphP2P : public VqrTestResultElementESAPowerP2P<quint16>
{
public:
    static constexpr quint8 Length = 24;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 UpperLimit = 0; // W, or mA for the current test
    quint16 LowerLimit = 0;
    quint8 u8NumResults = 0;

protected:
    using VqrTestResultElementESAPowerP2P::VqrTestResultElementESAPowerP2P;
    VqrTestResultElementESAGraphP2P(const VqrTestResultElementESAGraphP2P &) = default;
    VqrTestResultElementESAGraphP2P &operator=(const VqrTestResultElementESAGraphP2P &) = default;
};

// Id 226: continuous power test without the peak-to-peak voltage.
class VqrTestResultElementContPowerTest : public VqrTestResultElementESAPower<quint16>
{
public:
    static constexpr quint8 Length = 17;
    VqrTestResultElementContPowerTest()
        : VqrTestResultElementESAPower(Length, "Zk::VqrTestResultElementContPowerTest")
    {
    }
};

// Id 227: one load point of a graph power test without the peak-to-peak voltage.
class VqrTestResultElementGraphPowerTest : public VqrTestResultElementESAPower<quint16>
{
public:
    static constexpr quint8 Length = 22;
    VqrTestResultElementGraphPowerTest()
        : VqrTestResultElementESAPower(Length, "Zk::VqrTestResultElementGraphPowerTest")
    {
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 UpperLimit = 0; // W
    quint16 LowerLimit = 0;
    quint8 u8NumResults = 0;
};

// Id 228: external-load power test without the peak-to-peak voltage.
class VqrTestResultElementExtPowerTest : public VqrTestResultElementESAPower<float>
{
public:
    static constexpr quint8 Length = 17;
    VqrTestResultElementExtPowerTest()
        : VqrTestResultElementESAPower(Length, "Zk::VqrTestResultElementExtPowerTest")
    {
    }
};

// Id 238: continuous power test with the peak-to-peak voltage.
class VqrTestResultElementContPowerTestP2P : public VqrTestResultElementESAPowerP2P<quint16>
{
public:
    static constexpr quint8 Length = 19;
    VqrTestResultElementContPowerTestP2P()
        : VqrTestResultElementESAPowerP2P(Length, "Zk::VqrTestResultElementContPowerTestP2P",
                                          &VqrTestResultElementESAPowerP2P::WattResult)
    {
    }
};

// Id 239: one load point of a graph power test with the peak-to-peak voltage.
class VqrTestResultElementGraphPowerTestP2P : public VqrTestResultElementESAGraphP2P
{
public:
    VqrTestResultElementGraphPowerTestP2P()
        : VqrTestResultElementESAGraphP2P(Length, "Zk::VqrTestResultElementGraphPowerTestP2P",
                                          &VqrTestResultElementESAGraphP2P::WattResult)
    {
    }
};

// Id 240: external-load power test with the peak-to-peak voltage.
class VqrTestResultElementExtPowerTestP2P : public VqrTestResultElementESAPowerP2P<float>
{
public:
    static constexpr quint8 Length = 19;
    VqrTestResultElementExtPowerTestP2P()
        : VqrTestResultElementESAPowerP2P(Length, "Zk::VqrTestResultElementExtPowerTestP2P",
                                          &VqrTestResultElementESAPowerP2P::WattResult)
    {
    }
};

// Id 241: continuous current test, judged in mA.
class VqrTestResultElementContCurrentTestP2P : public VqrTestResultElementESAPowerP2P<quint16>
{
public:
    static constexpr quint8 Length = 19;
    VqrTestResultElementContCurrentTestP2P()
        : VqrTestResultElementESAPowerP2P(Length, "Zk::VqrTestResultElementContCurrentTestP2P",
                                          &VqrTestResultElementESAPowerP2P::mARmsResult)
    {
    }
};

// Id 242: one load point of a graph current test, limits in mA.
class VqrTestResultElementGraphCurrentTestP2P : public VqrTestResultElementESAGraphP2P
{
public:
    VqrTestResultElementGraphCurrentTestP2P()
        : VqrTestResultElementESAGraphP2P(Length, "Zk::VqrTestResultElementGraphCurrentTestP2P",
                                          &VqrTestResultElementESAGraphP2P::mARmsResult)
    {
    }
};

// Id 243: external-load current test, judged in mA.
class VqrTestResultElementExtCurrentTestP2P : public VqrTestResultElementESAPowerP2P<float>
{
public:
    static constexpr quint8 Length = 19;
    VqrTestResultElementExtCurrentTestP2P()
        : VqrTestResultElementESAPowerP2P(Length, "Zk::VqrTestResultElementExtCurrentTestP2P",
                                          &VqrTestResultElementESAPowerP2P::mARmsResult)
    {
    }
};

// Id 253: a named manual check with pass or fail and an optional value.
// Its length is the bytes it takes as written, counted anew at each write.
class VqrTestResultElementUserTest : public VqrReadingResultElement
{
public:
    VqrTestResultElementUserTest();
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    QString getCustomName() const override;
    QString getCustomUnits() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    VqrMaxLengthString<201> TestName; // at most 200 characters stored
    VqrMaxLengthString<26> TestUnits; // at most 25 characters stored
    float Result = 0.0f;              // signed
};

extern template class VqrTestResultElementESAPower<quint16>;
extern template class VqrTestResultElementESAPower<float>;
extern template class VqrTestResultElementESAPowerP2P<quint16>;
extern template class VqrTestResultElementESAPowerP2P<float>;

} // namespace Zk
