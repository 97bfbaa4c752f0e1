/*
 * Turns an element id into a new object of the class that holds that kind of result, and moves
 * lists of such objects through data and debug streams. Reading passes createElement to
 * VqrElementList::read as the source of its elements; the framing of a list, in both directions,
 * is left to VqrElementList. The debug output walks the list itself and lets the elements dump
 * their own contents. No state is kept between calls.
 */
#include "ZkVqrTestResultFactory.h"
#include "RecordsLog.h"
#include "VqrElementList.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

namespace Zk {

VqrTestResultElement *VqrTestResultFactory::createElement(quint8 id)
{
    VqrTestResultElement *element = nullptr;
    switch (id) {
    case VqrIdVisualTest:
        element = new VqrTestResultElementVisualTest;
        break;
    case VqrIdEarthBond:
    case VqrIdEarthBondNegative:
    case VqrIdEarthBond25A:
        element = new VqrTestResultElementResistanceTest;
        break;
    case VqrIdInsulationEut250V:
    case VqrIdInsulationEut500V:
    case VqrIdInsulationAp250V:
    case VqrIdInsulationAp500V:
    case VqrIdInsulationApMains250V:
    case VqrIdInsulationApMains500V:
        element = new VqrTestResultElementInsulationTest;
        break;
    case VqrIdEarthLeakageDirect:
    case VqrIdEarthLeakageNfpa99:
    case VqrIdEarthLeakageAsNzs3551:
    case VqrIdEarthLeakageAsNzs3200:
    case VqrIdEnclosureLeakage60601:
    case VqrIdChassisLeakageNfpa99:
    case VqrIdEnclosureLeakageAsNzs3200:
    case VqrIdEquipmentLeakageDirect:
    case VqrIdEquipmentLeakageAlternative:
    case VqrIdPatientLeakage60601:
    case VqrIdEquipmentLeakageDifferential:
        element = new VqrTestResultElementLeakageTest;
        break;
    // The case decides the class, not the wording of the id: VqrIdPatientLeakage60601 belongs to
    // the group above, while VqrIdPatientLeakageNfpa99 and the F-type patient ids get the applied
    // part class.
    case VqrIdAppliedPartLeakageDirect:
    case VqrIdAppliedPartLeakageAlternative:
    case VqrIdPatientLeakageNfpa99:
    case VqrIdAppliedPartLeakageUnlisted:
    case VqrIdAppliedPartLeakageAsNzs3551:
    case VqrIdPatientLeakageAsNzs3200:
    case VqrIdPatientLeakageFType60601:
    case VqrIdPatientLeakageFTypeNfpa99:
    case VqrIdMainsContactCurrentAsNzs3551:
    case VqrIdPatientLeakageFTypeAsNzs3200:
    case VqrIdPatientAuxLeakage60601:
    case VqrIdPatientAuxApToAllLeakage:
    case VqrIdPatientAuxLeakageAsNzs3200:
        element = new VqrTestResultElementApLeakageTest;
        break;
    case VqrIdPatientAuxApAp:
        element = new VqrTestResultElementApApLeakageTest;
        break;
    case VqrIdLoadTest:
    case VqrIdLiveVoltage:
    case VqrIdLoadCurrent:
    case VqrIdNeutralVoltage:
    case VqrIdLiveVoltageAlternative:
        element = new VqrTestResultElementSingleTest;
        break;
    case VqrIdIecWiringTest:
        element = new VqrTestResultElementIECWiringTest;
        break;
    // The ids from here to the user test are also created by the sequence block, which writes each
    // one to measure how many bytes a run can take. An id that lost its case would count as 0
    // bytes there, and the total would come out too small.
    case VqrIdRemTest:
        element = new VqrTestResultElementESAREMTest;
        break;
    case VqrIdHfLeakageTest:
        element = new VqrTestResultElementHfTest;
        break;
    case VqrIdContPowerTest:
        element = new VqrTestResultElementContPowerTest;
        break;
    case VqrIdGraphPowerTest:
        element = new VqrTestResultElementGraphPowerTest;
        break;
    case VqrIdExtPowerTest:
        element = new VqrTestResultElementExtPowerTest;
        break;
    case VqrIdContPowerTestP2P:
        element = new VqrTestResultElementContPowerTestP2P;
        break;
    case VqrIdGraphPowerTestP2P:
        element = new VqrTestResultElementGraphPowerTestP2P;
        break;
    case VqrIdExtPowerTestP2P:
        element = new VqrTestResultElementExtPowerTestP2P;
        break;
    case VqrIdContCurrentTestP2P:
        element = new VqrTestResultElementContCurrentTestP2P;
        break;
    case VqrIdGraphCurrentTestP2P:
        element = new VqrTestResultElementGraphCurrentTestP2P;
        break;
    case VqrIdExtCurrentTestP2P:
        element = new VqrTestResultElementExtCurrentTestP2P;
        break;
    case VqrIdUserTest:
        element = new VqrTestResultElementUserTest;
        break;
    // Returning here keeps the null pointer away from the id assignment below.
    default:
        qCDebug(lcRecords).nospace()
            << "static Zk::VqrTestResultElement* Zk::VqrTestResultFactory::createElement(quint8)"
            << " Unrecognised id with value: " << int(id);
        return nullptr;
    }
    // Several ids share one class, so the class alone does not tell the test. For example, the
    // three earth bond ids all give a resistance element, and only this value keeps them apart.
    element->id = id;
    return element;
}

QDataStream &operator<<(QDataStream &out, const QList<VqrTestResultElement *> &list)
{
    // The logged count includes null entries, which are not written.
    qCDebug(lcRecords) << list.size();
    VqrElementList::write(out, list);
    return out;
}

QDataStream &operator>>(QDataStream &in, QList<VqrTestResultElement *> &list)
{
    VqrElementList::read(in, list, &VqrTestResultFactory::createElement, VqrElementList::StopAtEndOfResults);
    return in;
}

QDebug operator<<(QDebug debug, const QList<VqrTestResultElement *> &list)
{
    {
        // The saver puts the caller's format settings back at the end of this scope, so the
        // elements are dumped with those and not with nospace and noquote.
        QDebugStateSaver saver(debug);
        debug.nospace().noquote() << "Zk::VqrTestResults {\n";
    }
    for (const VqrTestResultElement *element : list) {
        if (element)
            element->dump(debug);
    }
    {
        QDebugStateSaver saver(debug);
        debug.nospace().noquote() << "}\n";
    }
    return debug;
}

} // namespace Zk
