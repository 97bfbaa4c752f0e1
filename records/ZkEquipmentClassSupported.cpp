/*
 * Packs three yes-or-no answers into one byte; a new object supports no class until they are set.
 */
#include "ZkEquipmentClassSupported.h"

#include "ZkVqrEnumerations.h"

namespace Zk {

EquipmentClassSupported::EquipmentClassSupported()
    : m_mask(0)
{
}

void EquipmentClassSupported::setSupportedClasses(bool noClass, bool classI, bool classII)
{
    m_mask = quint8((noClass ? 1u << EquipmentClassNone : 0u) | (classI ? 1u << EquipmentClassI : 0u)
                    | (classII ? 1u << EquipmentClassII : 0u));
}

quint8 EquipmentClassSupported::supportedClasses() const
{
    return m_mask;
}

} // namespace Zk
