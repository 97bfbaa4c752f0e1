#pragma once

#include "ZkVqrEnumerations.h"
#include "ZkVqrStatusBytes.h"
#include "ZkVqrStrings.h"
#include "ZkVqrTestSequenceElement.h"

#include <QByteArray>

#include <array>

// Sequence elements of the other instruments that share the record format:
// electrical safety testers and patient simulators. This instrument never runs
// them; it reads them with a sequence, lists them and writes them back. Their
// settings mean something only to the instruments that run them, so they are
// named here by kind and position, in stored order.
//
// Kinds: quint8 and quint16 plain numbers; a float stored as a Patval; tenths,
// a float stored as ten times its value in a quint8 or quint16 (clamped to
// the integer's range when written); a text of at most 31 characters; pairs,
// 40 pairs of quint16.

namespace Zk {

// The common part of the other instruments' elements. An element is written
// in its class layout from its settings, whatever it was read from: a text
// cut to 31 characters and its NUL, each Patval packed anew with the decimals
// of its decade (clamped to 0 to 15500), the class's own length. Payload bytes
// after the settings are dropped, and settings a short payload did not hold
// are written as the zeros they were read as; so the file stays readable by
// the instrument that runs the step.
class VqrOtherInstrumentSequenceElement : public VqrTestSequenceElement
{
public:
    void serialize(QDataStream &out, bool withHeader) override;
    // With the header the payload is the length byte's count of bytes (the
    // stream reports ReadPastEnd when it holds fewer); without it the
    // settings are read from the stream as it comes. Settings a payload
    // cannot supply read as 0 and the stream reports ReadPastEnd.
    void unserialize(QDataStream &in, bool withHeader) override;

protected:
    VqrOtherInstrumentSequenceElement(quint8 elementId, quint8 elementLength)
        : VqrTestSequenceElement(elementId, elementLength)
    {
    }
    VqrOtherInstrumentSequenceElement(const VqrOtherInstrumentSequenceElement &) = default;
    VqrOtherInstrumentSequenceElement &operator=(const VqrOtherInstrumentSequenceElement &) = default;

    // The class's settings in stored order.
    virtual void writePayload(QDataStream &out) const = 0;
    virtual void readPayload(QDataStream &in) = 0;

    // Sets length from the settings as they would be written now: the
    // classes with a text call it once their defaults are set.
    void updateLength();

private:
    QByteArray encodedPayload(QDataStream::ByteOrder byteOrder) const;
};

// Ids 1, 177, 185, 191: steps without settings.
class VqrTestSequenceElementEmptyTest : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementEmptyTest(quint8 elementId);

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Ids 17, 18, 21: earth bond resistance.
class VqrTestSequenceElementResistanceTest : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementResistanceTest(quint8 elementId,
                                         const VqrTestSequenceElementResistanceTest *source = nullptr);

    quint8 byte1 = 2;
    float patval1 = 0.2f;
    quint8 byte2 = 1;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Ids 32 to 35, 46, 47, 114: insulation resistance.
class VqrTestSequenceElementInsulationTest : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementInsulationTest(quint8 elementId, EquipmentClass equipmentClass,
                                         const VqrTestSequenceElementInsulationTest *source = nullptr);

    quint8 byte1 = 2;
    float patval1 = 1.0f;
    quint8 byte2 = 1;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Ids 48 to 51, 64, 66, 67, 69, 70, 83: earth, enclosure and equipment leakage.
// The condition byte's mask of valid conditions comes from the id, never from
// the stream.
class VqrTestSequenceElementLeakageTest : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementLeakageTest(quint8 elementId, EquipmentClass equipmentClass,
                                      const VqrTestSequenceElementLeakageTest *source = nullptr);

    quint8 byte1 = 2;
    float patval1 = 0.0f;
    float patval2 = 0.0f;
    VqrConditionByte conditionByte;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Ids 71, 72: applied part leakage.
class VqrTestSequenceElementAppliedPartLeakageTest : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementAppliedPartLeakageTest(quint8 elementId,
                                                 const VqrTestSequenceElementAppliedPartLeakageTest *source = nullptr);

    quint8 byte1 = 2;
    float patval1 = 5000.0f;
    float patval2 = 50.0f;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Ids 80, 81, 84, 85, 112, 113, 115: patient leakage.
class VqrTestSequenceElementPatientLeakageTest : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementPatientLeakageTest(quint8 elementId, EquipmentClass equipmentClass,
                                             const VqrTestSequenceElementPatientLeakageTest *source = nullptr);

    quint8 byte1 = 2;
    std::array<float, 12> patvals {};
    VqrConditionByte conditionByte;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Ids 96, 98, 99, 100: patient leakage of F-type applied parts.
class VqrTestSequenceElementPatientLeakageFTest : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementPatientLeakageFTest(quint8 elementId,
                                              const VqrTestSequenceElementPatientLeakageFTest *source = nullptr);

    quint8 byte1 = 2;
    std::array<float, 4> patvals {};
    VqrConditionByte conditionByte;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 145: IEC wiring test.
class VqrTestSequenceElementIECWiringTest : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementIECWiringTest(const VqrTestSequenceElementIECWiringTest *source = nullptr);

    quint8 byte1 = 1;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Ids 176, 190, 192: NIBP leak, static pressure and IBP static tests.
class VqrTestSequenceElementNIBPLeakTest : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementNIBPLeakTest(quint8 elementId, const VqrTestSequenceElementNIBPLeakTest *source = nullptr);

    quint16 word1 = 0;
    quint16 word2 = 0;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// One of the 40 pairs of an O-curve.
struct VqrCurvePair
{
    quint16 first = 0;
    quint16 second = 0;
};

using VqrCurvePairs = std::array<VqrCurvePair, 40>;

// Id 178: NIBP O-curve settings.
class VqrTestSequenceElementNIBPSettingsOCurve : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementNIBPSettingsOCurve(const VqrTestSequenceElementNIBPSettingsOCurve *source = nullptr);

    quint16 word1 = 120;
    quint16 word2 = 80;
    quint16 word3 = 90;
    quint8 byte1 = 180;
    VqrMaxLengthString<32> name = "Default";
    VqrCurvePairs pairs {}; // no defined default: a new element holds zeros

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 179: NIBP simulation.
class VqrTestSequenceElementNIBPSimulation : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementNIBPSimulation(const VqrTestSequenceElementNIBPSimulation *source = nullptr);

    quint8 byte1 = 1;
    quint16 word1 = 60;
    quint8 byte2 = 0;
    quint8 byte3 = 0;
    quint8 byte4 = 180;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 180: SpO2 monitor type.
class VqrTestSequenceElementSPO2MonitorType : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementSPO2MonitorType(const VqrTestSequenceElementSPO2MonitorType *source = nullptr);

    VqrMaxLengthString<32> name = "Nellcor (standard)";
    quint8 byte1 = 0;
    quint8 byte2 = 0;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Ids 181, 183, 184: SpO2 simulation and chronometer tests.
class VqrTestSequenceElementSPO2Simulation : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementSPO2Simulation(quint8 elementId,
                                         const VqrTestSequenceElementSPO2Simulation *source = nullptr);

    quint8 byte1 = 30;
    quint16 word1 = 90;
    float tenths1 = 5.0f; // stored in a quint8
    quint8 byte2 = 1;
    quint8 byte3 = 0;
    quint8 byte4 = 0;
    float tenths2 = 90.0f; // stored in a quint16
    quint16 word2 = 0;
    quint16 word3 = 0;
    quint8 byte5 = 1;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 182: ECG start simulation.
class VqrTestSequenceElementECGStartSimulation : public VqrOtherInstrumentSequenceElement
{
public:
    VqrTestSequenceElementECGStartSimulation();

    quint8 byte1 = 1;
    quint16 word1 = 60;
    quint8 byte2 = 1;
    quint16 word2 = 1;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 186: the multi-parameter simulator's NIBP settings.
class VqrTestSequenceElementPemrakSetKadexSettings : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementPemrakSetKadexSettings(const VqrTestSequenceElementPemrakSetKadexSettings *source
                                                          = nullptr);

    quint16 word1 = 120;
    quint16 word2 = 80;
    quint16 word3 = 90;
    quint8 byte1 = 180;
    quint8 byte2 = 1;
    quint16 word4 = 90;
    quint8 byte3 = 0;
    quint8 byte4 = 0;
    quint8 byte5 = 120;
    VqrMaxLengthString<32> name = "Datex-Omeda S5";
    VqrCurvePairs pairs {}; // no defined default: a new element holds zeros

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 187: the multi-parameter simulator's SpO2 settings.
class VqrTestSequenceElementPemrakSetMorunSettings : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementPemrakSetMorunSettings(const VqrTestSequenceElementPemrakSetMorunSettings *source
                                                          = nullptr);

    VqrMaxLengthString<32> name = "Masimo";
    quint8 byte1 = 0;
    quint8 byte2 = 3;
    quint16 word1 = 90;
    float tenths1 = 5.0f; // stored in a quint8
    quint8 byte3 = 1;
    quint8 byte4 = 0;
    quint8 byte5 = 0;
    float tenths2 = 95.0f; // stored in a quint16
    quint16 word2 = 0;
    quint16 word3 = 0;
    quint8 byte6 = 1;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 188: the multi-parameter simulator's patient settings.
class VqrTestSequenceElementPemrakSetVintalSettings : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementPemrakSetVintalSettings(const VqrTestSequenceElementPemrakSetVintalSettings *source
                                                           = nullptr);

    quint8 byte1 = 0;
    quint16 word1 = 90;
    quint8 byte2 = 5;
    quint16 word2 = 125;
    quint16 word3 = 85;
    quint8 byte3 = 2;
    quint8 byte4 = 2;
    quint8 byte5 = 1;
    quint8 byte6 = 3;
    quint16 word4 = 0;
    quint16 word5 = 0;
    std::array<quint8, 10> trailingBytes {};

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 189: start of all the multi-parameter simulator's tests.
class VqrTestSequenceElementPemrakStartAllTests : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementPemrakStartAllTests(const VqrTestSequenceElementPemrakStartAllTests *source
                                                       = nullptr);

    quint8 byte1 = 30;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

// Id 193: ECG performance wave.
class VqrTestSequenceElementECGPerformanceWaveTest : public VqrOtherInstrumentSequenceElement
{
public:
    explicit VqrTestSequenceElementECGPerformanceWaveTest(const VqrTestSequenceElementECGPerformanceWaveTest *source
                                                          = nullptr);

    quint8 byte1 = 0;
    quint8 byte2 = 0;
    float tenths1 = 1.0f; // stored in a quint16
    quint16 word1 = 20;

protected:
    void writePayload(QDataStream &out) const override;
    void readPayload(QDataStream &in) override;
    VqrTestSequenceElement *clone() const override;
};

} // namespace Zk
