/*
 * Maps the one-byte id of a stored test step to a new object of the class that knows its layout.
 * Several ids can share one class, so the id kept in the element is what tells such steps apart
 * afterwards. Reading a list hands createElement() to the list reader as its way to make elements;
 * copying goes through the element's own clone() and does not look at the id.
 */
#include "ZkVqrTestSequenceFactory.h"
#include "RecordsLog.h"
#include "VqrElementList.h"
#include "VqrTestElementId.h"
#include "ZkVqrOtherTestSequenceElements.h"
#include "ZkVqrTestSequenceElements.h"

namespace Zk {

// A step class must have its id listed here to be readable from a list, because an id that falls
// to the default branch is skipped there.
VqrTestSequenceElement *VqrTestSequenceFactory::createElement(quint8 id)
{
    VqrTestSequenceElement *element = nullptr;
    switch (id) {
    case VqrIdVisualTest:
    case VqrIdNibpPopOffTest:
    case VqrIdSpo2EndChronometerTest:
    case VqrIdNibpStopStaticPressureTest:
        element = new VqrTestSequenceElementEmptyTest(id);
        break;
    case VqrIdEarthBond:
    case VqrIdEarthBondNegative:
    case VqrIdEarthBond25A:
        element = new VqrTestSequenceElementResistanceTest(id);
        break;
    case VqrIdInsulationEut250V:
    case VqrIdInsulationEut500V:
    case VqrIdInsulationAp250V:
    case VqrIdInsulationAp500V:
    case VqrIdInsulationApMains250V:
    case VqrIdInsulationApMains500V:
    // Made as an insulation element although the name speaks of leakage. The class chosen decides
    // how the stored payload is read, so moving this id to a leakage group would change how
    // existing records are read.
    case VqrIdPatientAuxApToAllLeakage:
        element = new VqrTestSequenceElementInsulationTest(id, EquipmentClassI);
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
    case VqrIdEquipmentLeakageDifferential:
        element = new VqrTestSequenceElementLeakageTest(id, EquipmentClassI);
        break;
    case VqrIdAppliedPartLeakageDirect:
    case VqrIdAppliedPartLeakageAlternative:
        element = new VqrTestSequenceElementAppliedPartLeakageTest(id);
        break;
    case VqrIdPatientLeakage60601:
    case VqrIdPatientLeakageNfpa99:
    // Goes with the patient leakage class, not with the two applied part ids above.
    case VqrIdAppliedPartLeakageAsNzs3551:
    case VqrIdPatientLeakageAsNzs3200:
    case VqrIdPatientAuxLeakage60601:
    case VqrIdPatientAuxApAp:
    case VqrIdPatientAuxLeakageAsNzs3200:
        element = new VqrTestSequenceElementPatientLeakageTest(id, EquipmentClassI);
        break;
    case VqrIdPatientLeakageFType60601:
    case VqrIdPatientLeakageFTypeNfpa99:
    case VqrIdMainsContactCurrentAsNzs3551:
    case VqrIdPatientLeakageFTypeAsNzs3200:
        element = new VqrTestSequenceElementPatientLeakageFTest(id);
        break;
    case VqrIdIecWiringTest:
        element = new VqrTestSequenceElementIECWiringTest;
        break;
    case VqrIdNibpLeakTest:
    case VqrIdNibpStaticPressureTest:
    case VqrIdIbpStaticTest:
        element = new VqrTestSequenceElementNIBPLeakTest(id);
        break;
    case VqrIdNibpSettingsOCurve:
        element = new VqrTestSequenceElementNIBPSettingsOCurve;
        break;
    case VqrIdNibpSimulation:
        element = new VqrTestSequenceElementNIBPSimulation;
        break;
    case VqrIdSpo2MonitorType:
        element = new VqrTestSequenceElementSPO2MonitorType;
        break;
    case VqrIdSpo2StartSimulation:
    case VqrIdSpo2StartChronometerTest:
    case VqrIdSpo2ChronometerTest:
        element = new VqrTestSequenceElementSPO2Simulation(id);
        break;
    case VqrIdEcgStartSimulation:
        element = new VqrTestSequenceElementECGStartSimulation;
        break;
    case VqrIdPemrakNibpSettings:
        element = new VqrTestSequenceElementPemrakSetKadexSettings;
        break;
    case VqrIdPemrakSpo2Settings:
        element = new VqrTestSequenceElementPemrakSetMorunSettings;
        break;
    case VqrIdPemrakPatientSettings:
        element = new VqrTestSequenceElementPemrakSetVintalSettings;
        break;
    case VqrIdPemrakStartAllTests:
        element = new VqrTestSequenceElementPemrakStartAllTests;
        break;
    case VqrIdEcgPerformanceWaveTest:
        element = new VqrTestSequenceElementECGPerformanceWaveTest;
        break;
    case VqrIdRemTest:
        // Called without a source, so the constructor's null default applies and the element
        // starts from its class's default settings. The power and current steps below are made the
        // same way.
        element = new VqrTestSequenceElementESARemTest;
        break;
    case VqrIdHfLeakageTest:
        element = new VqrTestSequenceElementESAHfTest;
        break;
    case VqrIdContPowerTest:
        element = new VqrTestSequenceElementESAContPowerTest;
        break;
    case VqrIdGraphPowerTest:
        element = new VqrTestSequenceElementESAGraphPowerTest;
        break;
    case VqrIdExtPowerTest:
        element = new VqrTestSequenceElementESAExtPowerTest;
        break;
    // The P2P and current steps share a settings base with the plain power steps, but each id
    // still gets its own concrete class, because only concrete classes can be copied.
    case VqrIdContPowerTestP2P:
        element = new VqrTestSequenceElementESAContPowerTestP2P;
        break;
    case VqrIdGraphPowerTestP2P:
        element = new VqrTestSequenceElementESAGraphPowerTestP2P;
        break;
    case VqrIdExtPowerTestP2P:
        element = new VqrTestSequenceElementESAExtPowerTestP2P;
        break;
    case VqrIdContCurrentTestP2P:
        element = new VqrTestSequenceElementESAContCurrentTestP2P;
        break;
    case VqrIdGraphCurrentTestP2P:
        element = new VqrTestSequenceElementESAGraphCurrentTestP2P;
        break;
    case VqrIdExtCurrentTestP2P:
        element = new VqrTestSequenceElementESAExtCurrentTestP2P;
        break;
    case VqrIdUserTest:
        element = new VqrTestSequenceElementUserTest;
        break;
    default:
        qCDebug(lcRecords).nospace()
            << "static Zk::VqrTestSequenceElement* Zk::VqrTestSequenceFactory::createElement(quint8)"
            << " Unrecognised id with value: " << int(id);
        // Leaves before the id assignment below, which would dereference null.
        return nullptr;
    }
    // Set whichever class was made, also for those built without an id argument. VqrIdEarthBond
    // and VqrIdEarthBond25A both make a resistance element, and this field keeps them distinct.
    element->id = id;
    return element;
}

VqrTestSequenceElement *VqrTestSequenceFactory::copyElement(const VqrTestSequenceElement *source)
{
    // clone() is virtual, so the copy has the source's real class although only a base pointer is
    // known here. A new concrete class needs its own override, or an inherited one would copy it
    // as its parent class.
    return source ? source->clone() : nullptr;
}

QDataStream &operator<<(QDataStream &out, const QList<VqrTestSequenceElement *> &list)
{
    VqrElementList::write(out, list);
    return out;
}

QDataStream &operator>>(QDataStream &in, QList<VqrTestSequenceElement *> &list)
{
    // Reading three known elements into a list of two leaves five, so a caller that wants only the
    // new ones must start with an empty list.
    VqrElementList::read(in, list, &VqrTestSequenceFactory::createElement, VqrElementList::ReadEveryId);
    return in;
}

QDebug operator<<(QDebug debug, const QList<VqrTestSequenceElement *> &list)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrTestSequence {\n";
    // Prints addresses without dereferencing them, so a null entry prints like any other.
    for (const VqrTestSequenceElement *element : list)
        debug << static_cast<const void *>(element) << "\n";
    debug << "}\n";
    return debug;
}

} // namespace Zk
