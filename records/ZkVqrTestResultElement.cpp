#include "ZkVqrTestResultElement.h"

namespace Zk {

VqrTestResultElement::~VqrTestResultElement() = default;

int VqrTestResultElement::getStatus() const
{
    return -1;
}

float VqrTestResultElement::getResultLimit() const
{
    return 0.0f;
}

float VqrTestResultElement::getResult() const
{
    return 0.0f;
}

ResultACDC VqrTestResultElement::getResultACDC() const
{
    return ResultACDCCombined;
}

int VqrTestResultElement::getResultRelation() const
{
    return -1;
}

TestConditions VqrTestResultElement::getTestConditions() const
{
    return NoTestConditions;
}

PatientConnectionType VqrTestResultElement::getPatientConnection() const
{
    return NoPatientConnection;
}

PatientConnectionType VqrTestResultElement::getPatientAuxConnection() const
{
    return NoPatientConnection;
}

QString VqrTestResultElement::getCustomName() const
{
    return QString();
}

QString VqrTestResultElement::getCustomUnits() const
{
    return QString();
}

VqrResultStatusByte *VqrTestResultElement::statusByte()
{
    return nullptr;
}

const VqrResultStatusByte *VqrTestResultElement::statusByte() const
{
    return nullptr;
}

bool VqrTestResultElement::setStatusByte(quint8 status)
{
    VqrResultStatusByte *byte = statusByte();
    if (!byte)
        return false;
    *byte = VqrResultStatusByte(status);
    return true;
}

void VqrTestResultElement::serialize(QDataStream &out, bool withHeader)
{
    if (withHeader)
        out << length << id;
}

void VqrTestResultElement::unserialize(QDataStream &in, bool withHeader)
{
    if (withHeader)
        in >> length >> id;
}

QDebug VqrTestResultElement::dump(QDebug debug) const
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrTestResultElement {\n"
                              << "\tId = " << int(id) << "\n"
                              << "\tLength = " << int(length) << "\n"
                              << "}\n";
    return debug;
}

} // namespace Zk
