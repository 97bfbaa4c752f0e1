#include "ZkVqrTestResultFactory.h"
#include "VqrElementList.h"
#include "ZkVqrTestResultElements.h"

namespace Zk {

VqrTestResultElement *VqrTestResultFactory::createElement(quint8 id)
{
    VqrTestResultElement *element = nullptr;
    switch (id) {
    case 1:
        element = new VqrTestResultElementVisualTest;
        break;
    case 17: case 18: case 21:
        element = new VqrTestResultElementResistanceTest;
        break;
    case 32: case 33: case 34: case 35: case 46: case 47:
        element = new VqrTestResultElementInsulationTest;
        break;
    case 48: case 49: case 50: case 51: case 64: case 66: case 67: case 69: case 70: case 80: case 83:
        element = new VqrTestResultElementLeakageTest;
        break;
    case 71: case 72: case 81: case 82: case 84: case 85: case 96: case 98: case 99: case 100:
    case 112: case 114: case 115:
        element = new VqrTestResultElementApLeakageTest;
        break;
    case 113:
        element = new VqrTestResultElementApApLeakageTest;
        break;
    case 144: case 146: case 147: case 148: case 149:
        element = new VqrTestResultElementSingleTest;
        break;
    case 145:
        element = new VqrTestResultElementIECWiringTest;
        break;
    case 224:
        element = new VqrTestResultElementESAREMTest;
        break;
    case 225:
        element = new VqrTestResultElementHfTest;
        break;
    case 226:
        element = new VqrTestResultElementContPowerTest;
        break;
    case 227:
        element = new VqrTestResultElementGraphPowerTest;
        break;
    case 228:
        element = new VqrTestResultElementExtPowerTest;
        break;
    case 238:
        element = new VqrTestResultElementContPowerTestP2P;
        break;
    case 239:
        element = new VqrTestResultElementGraphPowerTestP2P;
        break;
    case 240:
        element = new VqrTestResultElementExtPowerTestP2P;
        break;
    case 241:
        element = new VqrTestResultElementContCurrentTestP2P;
        break;
    case 242:
        element = new VqrTestResultElementGraphCurrentTestP2P;
        break;
    case 243:
        element = new VqrTestResultElementExtCurrentTestP2P;
        break;
    case 253:
        element = new VqrTestResultElementUserTest;
        break;
    default:
        qDebug().nospace() << "static Zk::VqrTestResultElement* Zk::VqrTestResultFactory::createElement(quint8)"
                           << " Unrecognised id with value: " << int(id);
        return nullptr;
    }
    element->id = id;
    return element;
}

QDataStream &operator<<(QDataStream &out, const QList<VqrTestResultElement *> &list)
{
    qDebug() << list.size();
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
