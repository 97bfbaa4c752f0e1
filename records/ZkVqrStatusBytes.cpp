/*
 * Decodes, streams and dumps the one-byte status and condition fields of a result element. The
 * stream operators move each byte whole, so bits that no getter reads survive a read and a write.
 * The debug operators print decoded fields instead, and each restores the caller's stream format
 * through a QDebugStateSaver.
 */
#include "ZkVqrStatusBytes.h"

namespace Zk {

int VqrResultStatusByte::getStatus() const
{
    // Keeps bits 1-0 only: 0x0A gives 2, while 0x04 leaves 0 and so reports 4.
    const int status = m_status & 0x03;
    return status == 0 ? 4 : status;
}

void VqrResultStatusByte::setResultNegative(bool negative)
{
    // Touches bit 3 alone: 0x02 becomes 0x0A when set and 0x02 again when cleared.
    if (negative)
        m_status |= NegativeFlag;
    else
        m_status &= quint8(~NegativeFlag);
}

QDataStream &operator<<(QDataStream &out, const VqrResultStatusByte &status)
{
    return out << status.m_status;
}

QDataStream &operator>>(QDataStream &in, VqrResultStatusByte &status)
{
    return in >> status.m_status;
}

QDataStream &operator<<(QDataStream &out, const VqrConditionByte &condition)
{
    return out << condition.getConditions();
}

QDataStream &operator>>(QDataStream &in, VqrConditionByte &condition)
{
    // Goes through a local because the stored byte is private to the class; setConditions() leaves
    // the mask of valid conditions as it was.
    quint8 conditions;
    in >> conditions;
    condition.setConditions(conditions);
    return in;
}

QDataStream &operator<<(QDataStream &out, const VqrResultConditionByte2 &value)
{
    return out << value.m_value;
}

QDataStream &operator>>(QDataStream &in, VqrResultConditionByte2 &value)
{
    return in >> value.m_value;
}

QDebug operator<<(QDebug debug, const VqrResultStatusByte &status)
{
    QDebugStateSaver saver(debug);
    // 0x61 prints AC/DC 1, relation 1 and status 1; relation bits of 0 print -1.
    debug.nospace().noquote() << "Zk::VqrResultStatusByte {\n"
                              << "\tAC/DC = " << int(status.getResultACDC()) << "\n"
                              << "\tRelation = " << status.getResultRelation() << "\n"
                              << "\tResult Negative = " << status.isResultNegative() << "\n"
                              << "\tResult NULL = " << status.isResultNull() << "\n"
                              << "\tStatus = " << status.getStatus() << "\n"
                              << "}\n";
    return debug;
}

QDebug operator<<(QDebug debug, const VqrConditionByte &condition)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrConditionByte {\n"
                              << "\tValid Conditions: ";
    // The names come from the mask held in memory, not from the stored conditions byte.
    const quint8 valid = condition.getValidConditions();
    if (valid & MainsPolarityReversed)
        debug << "'Mains Polarity Reversed' ";
    if (valid & SingleFaultNeutralOpenCircuit)
        debug << "'SFC Neutral OC' ";
    if (valid & SingleFaultEarthOpenCircuit)
        debug << "'SFC Earth OC' ";
    if (valid & SingleFaultSourceReversed)
        debug << "'SFC Source Reversed' ";
    debug << "\n}\n";
    return debug;
}

QDebug operator<<(QDebug debug, const VqrResultConditionByte2 &value)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrResultConditionByte2 {\n"
                              << "\tPatient Connection = " << int(value.getPatientConnection()) << "\n"
                              << "}\n";
    return debug;
}

} // namespace Zk
