#include "ZkVqrTestSequenceFactory.h"
#include "VqrElementList.h"
#include "ZkVqrOtherTestSequenceElements.h"
#include "ZkVqrTestSequenceElements.h"

namespace Zk {

VqrTestSequenceElement *VqrTestSequenceFactory::createElement(quint8 id)
{
    VqrTestSequenceElement *element = nullptr;
    switch (id) {
    case 1: case 177: case 185: case 191:
        element = new VqrTestSequenceElementEmptyTest(id);
        break;
    case 17: case 18: case 21:
        element = new VqrTestSequenceElementResistanceTest(id);
        break;
    case 32: case 33: case 34: case 35: case 46: case 47: case 114:
        element = new VqrTestSequenceElementInsulationTest(id, EquipmentClassI);
        break;
    case 48: case 49: case 50: case 51: case 64: case 66: case 67: case 69: case 70: case 83:
        element = new VqrTestSequenceElementLeakageTest(id, EquipmentClassI);
        break;
    case 71: case 72:
        element = new VqrTestSequenceElementAppliedPartLeakageTest(id);
        break;
    case 80: case 81: case 84: case 85: case 112: case 113: case 115:
        element = new VqrTestSequenceElementPatientLeakageTest(id, EquipmentClassI);
        break;
    case 96: case 98: case 99: case 100:
        element = new VqrTestSequenceElementPatientLeakageFTest(id);
        break;
    case 145:
        element = new VqrTestSequenceElementIECWiringTest;
        break;
    case 176: case 190: case 192:
        element = new VqrTestSequenceElementNIBPLeakTest(id);
        break;
    case 178:
        element = new VqrTestSequenceElementNIBPSettingsOCurve;
        break;
    case 179:
        element = new VqrTestSequenceElementNIBPSimulation;
        break;
    case 180:
        element = new VqrTestSequenceElementSPO2MonitorType;
        break;
    case 181: case 183: case 184:
        element = new VqrTestSequenceElementSPO2Simulation(id);
        break;
    case 182:
        element = new VqrTestSequenceElementECGStartSimulation;
        break;
    case 186:
        element = new VqrTestSequenceElementPemrakSetKadexSettings;
        break;
    case 187:
        element = new VqrTestSequenceElementPemrakSetMorunSettings;
        break;
    case 188:
        element = new VqrTestSequenceElementPemrakSetVintalSettings;
        break;
    case 189:
        element = new VqrTestSequenceElementPemrakStartAllTests;
        break;
    case 193:
        element = new VqrTestSequenceElementECGPerformanceWaveTest;
        break;
    case 224:
        element = new VqrTestSequenceElementESARemTest;
        break;
    case 225:
        element = new VqrTestSequenceElementESAHfTest;
        break;
    case 226:
        element = new VqrTestSequenceElementESAContPowerTest;
        break;
    case 227:
        element = new VqrTestSequenceElementESAGraphPowerTest;
        break;
    case 228:
        element = new VqrTestSequenceElementESAExtPowerTest;
        break;
    case 238:
        element = new VqrTestSequenceElementESAContPowerTestP2P;
        break;
    case 239:
        element = new VqrTestSequenceElementESAGraphPowerTestP2P;
        break;
    case 240:
        element = new VqrTestSequenceElementESAExtPowerTestP2P;
        break;
    case 241:
        element = new VqrTestSequenceElementESAContCurrentTestP2P;
        break;
    case 242:
        element = new VqrTestSequenceElementESAGraphCurrentTestP2P;
        break;
    case 243:
        element = new VqrTestSequenceElementESAExtCurrentTestP2P;
        break;
    case 253:
        element = new VqrTestSequenceElementUserTest;
        break;
    default:
        qDebug().nospace() << "static Zk::VqrTestSequenceElement* Zk::VqrTestSequenceFactory::createElement(quint8)"
                           << " Unrecognised id with value: " << int(id);
        return nullptr;
    }
    element->id = id;
    return element;
}

VqrTestSequenceElement *VqrTestSequenceFactory::copyElement(const VqrTestSequenceElement *source)
{
    return source ? source->clone() : nullptr;
}

QDataStream &operator<<(QDataStream &out, const QList<VqrTestSequenceElement *> &list)
{
    VqrElementList::write(out, list);
    return out;
}

QDataStream &operator>>(QDataStream &in, QList<VqrTestSequenceElement *> &list)
{
    VqrElementList::read(in, list, &VqrTestSequenceFactory::createElement, VqrElementList::ReadEveryId);
    return in;
}

QDebug operator<<(QDebug debug, const QList<VqrTestSequenceElement *> &list)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrTestSequence {\n";
    for (const VqrTestSequenceElement *element : list)
        debug << static_cast<const void *>(element) << "\n";
    debug << "}\n";
    return debug;
}

} // namespace Zk
