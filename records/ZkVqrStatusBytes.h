#pragma once

#include <QDataStream>
#include <QDebug>

namespace Zk {

// Bits 7-6 of a result status byte.
enum ResultACDC : quint8 {
    ResultACDCCombined = 0, // both, or AC/DC has no meaning for the test
    ResultAC = 1,
    ResultDC = 2
};

// Flags in the low nibble of a condition byte.
enum TestConditions : quint8 {
    NoTestConditions = 0,
    MainsPolarityReversed = 1,
    SingleFaultNeutralOpenCircuit = 2,
    SingleFaultEarthOpenCircuit = 4,
    SingleFaultSourceReversed = 8
};

// The high nibble of a condition byte.
enum PatientConnectionType : quint8 {
    NoPatientConnection = 0,
    PatientConnectionTypeB = 1,
    PatientConnectionTypeBF = 2,
    PatientConnectionTypeCF = 3
};

// One byte per result element: bits 1-0 verdict (1 pass, 2 fail, 3 skipped,
// 0 none), bit 2 no reading, bit 3 the element's signed reading is negative,
// bits 5-4 relation + 1, bits 7-6 AC/DC.
class VqrResultStatusByte
{
public:
    VqrResultStatusByte(quint8 status = 0)
        : m_status(status)
    {
    }

    // The whole byte as stored.
    quint8 getData() const { return m_status; }
    int getStatus() const; // 4 (info) when bits 1-0 are 0
    bool isResultNull() const { return m_status & NullFlag; }
    bool isResultNegative() const { return m_status & NegativeFlag; }
    void setResultNegative(bool negative);
    int getResultRelation() const { return ((m_status >> 4) & 0x03) - 1; }
    ResultACDC getResultACDC() const { return ResultACDC(m_status >> 6); }

    friend QDataStream &operator<<(QDataStream &out, const VqrResultStatusByte &status);
    friend QDataStream &operator>>(QDataStream &in, VqrResultStatusByte &status);

private:
    static constexpr quint8 NullFlag = 0x04;
    static constexpr quint8 NegativeFlag = 0x08;
    quint8 m_status;
};

// The conditions under which a leakage reading was taken. Only the conditions
// byte is stored; the mask of conditions that apply lives in memory.
class VqrConditionByte
{
public:
    VqrConditionByte(quint8 validConditions = 0, quint8 conditions = 0)
        : m_conditions(conditions)
        , m_validConditions(validConditions)
    {
    }

    quint8 getConditions() const { return m_conditions; } // the whole stored byte
    void setConditions(quint8 conditions) { m_conditions = conditions; }
    quint8 getValidConditions() const { return m_validConditions; }
    void setValidConditions(quint8 validConditions) { m_validConditions = validConditions; }

private:
    quint8 m_conditions;
    quint8 m_validConditions;
};

// A condition byte whose high nibble names the patient connection type.
class VqrResultConditionByte
{
public:
    VqrResultConditionByte(quint8 validConditions = 0, quint8 conditions = 0)
        : m_conditionByte(validConditions, conditions)
    {
    }

    VqrConditionByte &conditionByte() { return m_conditionByte; }
    const VqrConditionByte &conditionByte() const { return m_conditionByte; }
    // The whole byte as stored: conditions and patient connection.
    quint8 getData() const { return m_conditionByte.getConditions(); }
    PatientConnectionType getPatientConnection() const
    {
        return PatientConnectionType(m_conditionByte.getConditions() >> 4);
    }

private:
    VqrConditionByte m_conditionByte;
};

// The auxiliary patient connection type in the high nibble; the low nibble has no meaning.
class VqrResultConditionByte2
{
public:
    VqrResultConditionByte2(quint8 value = 0)
        : m_value(value)
    {
    }

    // The whole byte as stored.
    quint8 getData() const { return m_value; }

    PatientConnectionType getPatientConnection() const { return PatientConnectionType(m_value >> 4); }

    friend QDataStream &operator<<(QDataStream &out, const VqrResultConditionByte2 &value);
    friend QDataStream &operator>>(QDataStream &in, VqrResultConditionByte2 &value);

private:
    quint8 m_value;
};

QDataStream &operator<<(QDataStream &out, const VqrResultStatusByte &status);
QDataStream &operator>>(QDataStream &in, VqrResultStatusByte &status);
QDataStream &operator<<(QDataStream &out, const VqrConditionByte &condition);
QDataStream &operator>>(QDataStream &in, VqrConditionByte &condition);
QDataStream &operator<<(QDataStream &out, const VqrResultConditionByte2 &value);
QDataStream &operator>>(QDataStream &in, VqrResultConditionByte2 &value);

QDebug operator<<(QDebug debug, const VqrResultStatusByte &status);
QDebug operator<<(QDebug debug, const VqrConditionByte &condition);
QDebug operator<<(QDebug debug, const VqrResultConditionByte2 &value);

} // namespace Zk
