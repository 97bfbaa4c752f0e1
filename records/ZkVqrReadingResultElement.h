#pragma once

#include "ZkVqrTestResultElement.h"

namespace Zk {

// Base of every result element with a status byte (all but the IEC wiring
// element). It holds the byte and answers the getters that those elements
// answer alike: the verdict from the status byte, and the reading the element
// is judged on and its limit, each a member of the concrete class that names
// it once in its constructor. An element without a limit, or without a
// reading, reports 0.0 for it. It also writes the header with the class's
// own length, so an element can never frame a list wrongly whatever its
// length member was set to.
class VqrReadingResultElement : public VqrTestResultElement
{
public:
    int getStatus() const override; // from the status byte: 1 pass, 2 fail, 3 skipped, 4 info
    float getResultLimit() const override;
    float getResult() const override;
    VqrResultStatusByte *statusByte() override;
    const VqrResultStatusByte *statusByte() const override;

    VqrResultStatusByte status; // stored after the readings, or first by the ESU elements

protected:
    // elementLength: the class's length in a list; className: the qualified
    // name its debug dump starts with.
    VqrReadingResultElement(quint8 elementLength, const char *className)
        : m_classLength(elementLength)
        , m_className(className)
    {
        length = elementLength;
    }
    VqrReadingResultElement(const VqrReadingResultElement &) = default;
    VqrReadingResultElement &operator=(const VqrReadingResultElement &) = default;

    // Name the member of the concrete class that getResult() or
    // getResultLimit() reports.
    template<class Element>
    void reportReading(float Element::*reading)
    {
        m_floatReading = static_cast<float VqrReadingResultElement::*>(reading);
    }
    template<class Element>
    void reportReading(quint16 Element::*reading)
    {
        m_wordReading = static_cast<quint16 VqrReadingResultElement::*>(reading);
    }
    template<class Element>
    void reportLimit(float Element::*limit)
    {
        m_limit = static_cast<float VqrReadingResultElement::*>(limit);
    }

    // Sets length to the class's length, then writes the header when withHeader is true.
    void serializeHeader(QDataStream &out, bool withHeader);
    const char *className() const { return m_className; }

private:
    quint8 m_classLength;
    const char *m_className;
    // Pointers to members, not to one object's fields: a copied element
    // reports its own members.
    float VqrReadingResultElement::*m_floatReading = nullptr;
    quint16 VqrReadingResultElement::*m_wordReading = nullptr;
    float VqrReadingResultElement::*m_limit = nullptr;
};

} // namespace Zk
