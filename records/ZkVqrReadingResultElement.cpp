/*
 * Answers the verdict, reading and limit getters from the status byte and the member pointers that
 * a concrete class registered.
 */
#include "ZkVqrReadingResultElement.h"

namespace Zk {

int VqrReadingResultElement::getStatus() const
{
    return status.getStatus();
}

float VqrReadingResultElement::getResultLimit() const
{
    return m_limit ? this->*m_limit : 0.0f;
}

float VqrReadingResultElement::getResult() const
{
    // A float reading takes precedence when both kinds are registered.
    if (m_floatReading)
        return this->*m_floatReading;
    if (m_wordReading)
        return this->*m_wordReading;
    return 0.0f;
}

VqrResultStatusByte *VqrReadingResultElement::statusByte()
{
    return &status;
}

const VqrResultStatusByte *VqrReadingResultElement::statusByte() const
{
    return &status;
}

void VqrReadingResultElement::serializeHeader(QDataStream &out, bool withHeader)
{
    // Overwrites whatever length was set, even when withHeader is false.
    length = m_classLength;
    VqrTestResultElement::serialize(out, withHeader);
}

} // namespace Zk
