#pragma once

#include "ZkVqrReadingResultElement.h"
#include "ZkVqrStrings.h"

// The result element classes, one per stored layout. Readings are declared in
// stored order, the status and condition bytes after them (the ESU elements of
// this instrument store their status byte first). A signed reading is stored
// as the Patval of its magnitude with its sign in bit 3 of the status byte.
// Each fixed-size class always writes its own Length, so an element can never
// frame a list wrongly whatever its length member was set to.

namespace Zk {

// Id 1: a visual inspection, verdict only.
class VqrTestResultElementVisualTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 3;
    VqrTestResultElementVisualTest() : VqrReadingResultElement(Length) {}
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;
};

// Ids 17, 18, 21: earth bond resistance against a limit.
class VqrTestResultElementResistanceTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 7;
    VqrTestResultElementResistanceTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementResistanceTest::Result);
        reportLimit(&VqrTestResultElementResistanceTest::Limit);
    }
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    float Result = 0.0f;   // signed
    float Limit = 0.0f;
};

// Ids 32 to 35, 46, 47: insulation resistance against a limit.
class VqrTestResultElementInsulationTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 7;
    VqrTestResultElementInsulationTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementInsulationTest::Result);
        reportLimit(&VqrTestResultElementInsulationTest::Limit);
    }
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    float Result = 0.0f;   // signed
    float Limit = 0.0f;
};

// Ids 48 to 51, 64, 66, 67, 69, 70, 80, 83: earth, enclosure and equipment leakage.
class VqrTestResultElementLeakageTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 8;
    VqrTestResultElementLeakageTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementLeakageTest::Result);
        reportLimit(&VqrTestResultElementLeakageTest::Limit);
    }
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    TestConditions getTestConditions() const override;
    PatientConnectionType getPatientConnection() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    float Result = 0.0f;   // signed
    float Limit = 0.0f;
    VqrResultConditionByte conditionByte { 15, 0 };
};

// Ids 71, 72, 81, 82, 84, 85, 96, 98 to 100, 112, 114, 115: applied-part and patient leakage.
class VqrTestResultElementApLeakageTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 8;
    VqrTestResultElementApLeakageTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementApLeakageTest::Result);
        reportLimit(&VqrTestResultElementApLeakageTest::Limit);
    }
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    TestConditions getTestConditions() const override;
    PatientConnectionType getPatientConnection() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    float Result = 0.0f;   // signed
    float Limit = 0.0f;
    VqrResultConditionByte conditionByte { 15, 0 };
};

// Id 113: leakage between applied parts, with the auxiliary connection type.
class VqrTestResultElementApApLeakageTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 9;
    VqrTestResultElementApApLeakageTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementApApLeakageTest::Result);
        reportLimit(&VqrTestResultElementApApLeakageTest::Limit);
    }
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    TestConditions getTestConditions() const override;
    PatientConnectionType getPatientConnection() const override;
    PatientConnectionType getPatientAuxConnection() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    float Result = 0.0f;   // signed
    float Limit = 0.0f;
    VqrResultConditionByte conditionByte { 15, 0 };
    VqrResultConditionByte2 conditionByte2;
};

// Ids 144, 146 to 149: one value without a limit (load, mains voltages, load current).
class VqrTestResultElementSingleTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 5;
    VqrTestResultElementSingleTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementSingleTest::Result);
    }
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    float Result = 0.0f;   // signed
};

// Id 145: the IEC wiring code; 1 is a pass. Only its low byte is stored.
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
    VqrTestResultElementESAREMTest() : VqrReadingResultElement(Length) {}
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
    VqrTestResultElementHfTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementHfTest::Result);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    quint16 LoadResistance = 0;
    quint16 Result = 0;
    quint16 TestConfig = 0;
};

// Id 226: continuous power test without the peak-to-peak voltage.
class VqrTestResultElementContPowerTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 17;
    VqrTestResultElementContPowerTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementContPowerTest::WattResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    quint16 LoadResistance = 0;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    quint16 PeakVoltsResult = 0;
    float CFResult = 0.0f;
};

// Id 227: one load point of a graph power test without the peak-to-peak voltage.
class VqrTestResultElementGraphPowerTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 22;
    VqrTestResultElementGraphPowerTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementGraphPowerTest::WattResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    quint16 LoadResistance = 0;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    quint16 PeakVoltsResult = 0;
    float CFResult = 0.0f;
    quint16 UpperLimit = 0;
    quint16 LowerLimit = 0;
    quint8 u8NumResults = 0;
};

// Id 228: external-load power test without the peak-to-peak voltage.
class VqrTestResultElementExtPowerTest : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 17;
    VqrTestResultElementExtPowerTest() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementExtPowerTest::WattResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    float LoadResistance = 0.0f;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    quint16 PeakVoltsResult = 0;
    float CFResult = 0.0f;
};

// Id 238: continuous power test with the peak-to-peak voltage.
class VqrTestResultElementContPowerTestP2P : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 19;
    VqrTestResultElementContPowerTestP2P() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementContPowerTestP2P::WattResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    quint16 LoadResistance = 0;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    float PeakVoltsResult = 0.0f;   // signed
    float Peak2PeakVoltsResult = 0.0f;
    float CFResult = 0.0f;
};

// Id 239: one load point of a graph power test with the peak-to-peak voltage.
class VqrTestResultElementGraphPowerTestP2P : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 24;
    VqrTestResultElementGraphPowerTestP2P() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementGraphPowerTestP2P::WattResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    quint16 LoadResistance = 0;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    float PeakVoltsResult = 0.0f;   // signed
    float Peak2PeakVoltsResult = 0.0f;
    float CFResult = 0.0f;
    quint16 UpperLimit = 0;
    quint16 LowerLimit = 0;
    quint8 u8NumResults = 0;
};

// Id 240: external-load power test with the peak-to-peak voltage.
class VqrTestResultElementExtPowerTestP2P : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 19;
    VqrTestResultElementExtPowerTestP2P() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementExtPowerTestP2P::WattResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    float LoadResistance = 0.0f;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    float PeakVoltsResult = 0.0f;   // signed
    float Peak2PeakVoltsResult = 0.0f;
    float CFResult = 0.0f;
};

// Id 241: continuous current test, judged in mA.
class VqrTestResultElementContCurrentTestP2P : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 19;
    VqrTestResultElementContCurrentTestP2P() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementContCurrentTestP2P::mARmsResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    quint16 LoadResistance = 0;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    float PeakVoltsResult = 0.0f;   // signed
    float Peak2PeakVoltsResult = 0.0f;
    float CFResult = 0.0f;
};

// Id 242: one load point of a graph current test, limits in mA.
class VqrTestResultElementGraphCurrentTestP2P : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 24;
    VqrTestResultElementGraphCurrentTestP2P() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementGraphCurrentTestP2P::mARmsResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    quint16 LoadResistance = 0;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    float PeakVoltsResult = 0.0f;   // signed
    float Peak2PeakVoltsResult = 0.0f;
    float CFResult = 0.0f;
    quint16 UpperLimit = 0;
    quint16 LowerLimit = 0;
    quint8 u8NumResults = 0;
};

// Id 243: external-load current test, judged in mA.
class VqrTestResultElementExtCurrentTestP2P : public VqrReadingResultElement
{
public:
    static constexpr quint8 Length = 19;
    VqrTestResultElementExtCurrentTestP2P() : VqrReadingResultElement(Length)
    {
        reportReading(&VqrTestResultElementExtCurrentTestP2P::mARmsResult);
    }
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    quint16 EsuPowerSetting = 0;
    float LoadResistance = 0.0f;
    quint16 WattResult = 0;
    quint16 mARmsResult = 0;
    quint16 RmsVoltsResult = 0;
    float PeakVoltsResult = 0.0f;   // signed
    float Peak2PeakVoltsResult = 0.0f;
    float CFResult = 0.0f;
};

// Id 253: a named manual check with pass or fail and an optional value.
// Its length is the bytes it takes as written, counted anew at each write.
class VqrTestResultElementUserTest : public VqrReadingResultElement
{
public:
    VqrTestResultElementUserTest() : VqrReadingResultElement(7)
    {
        reportReading(&VqrTestResultElementUserTest::Result);
    }
    ResultACDC getResultACDC() const override;
    int getResultRelation() const override;
    QString getCustomName() const override;
    QString getCustomUnits() const override;
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;
    QDebug dump(QDebug debug) const override;

    VqrMaxLengthString<201> TestName;    // at most 200 characters stored
    VqrMaxLengthString<26> TestUnits;    // at most 25 characters stored
    float Result = 0.0f;                 // signed
};

} // namespace Zk
