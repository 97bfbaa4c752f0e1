/*
 * Keeps one favourite computer and one favourite barcode reader in the settings, and searches for
 * and calls such devices through the Bluetooth driver it owns. A search empties the found devices,
 * starts an inquiry and a tick timer, and fills the map as the driver reports names. Data from a
 * connected peripheral comes back through the same packet slot and is passed on as a signal. The
 * favourites are not cached here: a call reads the address from the settings at that moment.
 */
#include "BluetoothFavourites.h"

#include "BlueToothManager.h"
#include "DeviceLog.h"
#include "Settings.h"

#include <QTimer>

namespace {
const QString settingsKeyComputerId = QStringLiteral("BluetoothFavourites/Computer/Id");
const QString settingsKeyComputerName = QStringLiteral("BluetoothFavourites/Computer/Name");
const QString settingsKeyBarCodeId = QStringLiteral("BluetoothFavourites/BarCode/Id");
const QString settingsKeyBarCodeName = QStringLiteral("BluetoothFavourites/BarCode/Name");
const QByteArray nullDeviceId;

// An unknown kind yields an empty key, which the accessors below test before touching the
// settings.
QString idKey(BluetoothFavourites::Peripheral peripheral)
{
    switch (peripheral) {
    case BluetoothFavourites::Computer:
        return settingsKeyComputerId;
    case BluetoothFavourites::BarCode:
        return settingsKeyBarCodeId;
    }
    return QString();
}

QString nameKey(BluetoothFavourites::Peripheral peripheral)
{
    switch (peripheral) {
    case BluetoothFavourites::Computer:
        return settingsKeyComputerName;
    case BluetoothFavourites::BarCode:
        return settingsKeyBarCodeName;
    }
    return QString();
}
} // namespace

BluetoothFavourites::BluetoothFavourites(QObject *parent)
    : QObject(parent)
{
    m_manager = new BlueToothManager(QStringLiteral("/dev/ttyAPP3"), true, 0, this);
    connect(m_manager, &BlueToothManager::packetReceived, this, &BluetoothFavourites::processRxPacket);
    connect(m_manager, &BlueToothManager::btModuleHasReset, this, &BluetoothFavourites::btReset);

    // Set up before the event loop runs, so every answer is cut as frames.
    m_manager->setMuxModeActive(true);
    // Goes out as a control frame, because the call above has already switched the driver's mode.
    m_manager->setEchoOff();
    m_manager->closeAllBTLinks();

    m_searchTimer = new QTimer(this);
    m_searchTimer->setObjectName(QStringLiteral("searchTimer"));
    m_searchTimer->setSingleShot(false);
    connect(m_searchTimer, &QTimer::timeout, this, &BluetoothFavourites::btTimerTimeout);
    m_nameIndex = 0;
}

void BluetoothFavourites::searchDevices()
{
    m_foundDevices.clear();
    m_nameIndex = 0;
    // Every search runs its full time, also one started while another runs.
    m_searchTicks = 0;
    emit deviceMapChanged();
    // This clears the driver's device list, so m_nameIndex has to be back at 0 before the first
    // answer arrives.
    m_manager->sendBTInquiry(5);
    m_searchTimer->start(m_timing.searchTickMs);
}

// Counts before comparing, so the search ends on tick number blueToothSearchTime. The end depends
// on time alone: a name answer that arrives later is still added to the map.
void BluetoothFavourites::btTimerTimeout()
{
    if (++m_searchTicks < blueToothSearchTime)
        return;
    m_searchTicks = 0;
    m_searchTimer->stop();
    emit searchFinished();
}

void BluetoothFavourites::connectDevice(BluetoothFavourites::Peripheral peripheral)
{
    BlueToothManager::BT_CONNECTION_TYPE type;
    switch (peripheral) {
    case Computer:
        type = BlueToothManager::OPP;
        break;
    case BarCode:
        type = BlueToothManager::RFCOMM;
        break;
    // Leaves before type, still unset here, could be used.
    default:
        qCWarning(lcBluetooth) << "BluetoothFavourites: no favourite of kind" << int(peripheral);
        return;
    }
    Settings settings;
    BT_DEVICE device;
    device.address = settings.value(idKey(peripheral), QByteArray()).toByteArray();
    device.name = settings.value(nameKey(peripheral), QString()).toString().toLocal8Bit();
    // The driver drops this request, without queuing it, while an earlier call is unanswered. Only
    // the address goes into the command: a barcode reader gets "CALL address 1101 RFCOMM", a
    // computer "CALL address 1105 OPP".
    m_manager->callBTDevice(device, type);
}

void BluetoothFavourites::disconnectDevices()
{
    m_manager->closeAllBTLinks();
}

QByteArray BluetoothFavourites::deviceId(BluetoothFavourites::Peripheral peripheral) const
{
    const QString key = idKey(peripheral);
    if (key.isEmpty())
        return nullDeviceId;
    return Settings().value(key, QByteArray()).toByteArray();
}

QString BluetoothFavourites::deviceName(BluetoothFavourites::Peripheral peripheral) const
{
    const QString key = nameKey(peripheral);
    if (key.isEmpty())
        return QString();
    return Settings().value(key, QString()).toString();
}

// Stores the id alone; the caller must set the name as well to keep the pair matched.
void BluetoothFavourites::setDeviceId(BluetoothFavourites::Peripheral peripheral, const QByteArray &id)
{
    const QString key = idKey(peripheral);
    if (!key.isEmpty())
        Settings().setValue(key, id);
}

void BluetoothFavourites::setDeviceName(BluetoothFavourites::Peripheral peripheral, const QString &name)
{
    const QString key = nameKey(peripheral);
    if (!key.isEmpty())
        Settings().setValue(key, name);
}

void BluetoothFavourites::setBluetoothName(QString name)
{
    // The driver refuses a name with a line break inside it, and in multiplexed mode one over 243
    // bytes: the 12 bytes of "SET BT NAME " plus 243 fill a 255-byte frame.
    m_manager->setName(name);
}

void BluetoothFavourites::processRxPacket(QByteArray rxPacket)
{
    if (rxPacket.isEmpty())
        return;
    switch (rxPacket.at(0)) {
    case BlueToothManager::BtData:
        // Byte 0 is the event code, so the payload starts at 1. The link number is not in the
        // packet, so listeners cannot tell from it which peripheral sent the data.
        emit btDataReceived(rxPacket.mid(1));
        break;
    case BlueToothManager::BtDeviceFound: {
        // Each NAME answer appends one device to the driver's list and reports
        // it once, so the index follows the list from the start of a search.
        const int index = m_nameIndex++;
        // The first report of a search has index 0 with one device listed, the second index 1 with
        // two. Past the end the driver would return its null device, which must not enter the map.
        if (index >= m_manager->getDeviceList().size()) {
            qCWarning(lcBluetooth) << "BluetoothFavourites: found-device report" << index << "has no listed device";
            break;
        }
        const BT_DEVICE &device = m_manager->getDeviceFromList(index);
        // Bluetooth friendly names travel as UTF-8, whatever the unit's locale.
        m_foundDevices.insert(device.address, QString::fromUtf8(device.name));
        // Don't use device after this: a slot that starts a new search clears the list it refers
        // to.
        emit deviceMapChanged();
        break;
    }
    default:
        break;
    }
}

void BluetoothFavourites::btReset()
{
    qCDebug(lcBluetooth) << "BT RESET";
}
