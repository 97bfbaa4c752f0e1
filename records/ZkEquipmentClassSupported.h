#pragma once

#include <QtGlobal>

namespace Zk {

// The equipment classes an element applies to: bit (1 << EquipmentClass),
// so 1 no class, 2 Class I, 4 Class II.
class EquipmentClassSupported
{
public:
    EquipmentClassSupported();

    // Replaces the mask.
    void setSupportedClasses(bool noClass, bool classI, bool classII);
    quint8 supportedClasses() const;

private:
    quint8 m_mask;
};

} // namespace Zk
