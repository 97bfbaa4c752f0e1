/*
 * Fills both combo boxes from the service's device map and carries the current items back to the
 * service. Name and address travel together as item text and item data, so saving needs no second
 * look at the map. Filling appends, so a refill has to follow clear(); a save between the two
 * stores nothing.
 */
#include "ScreenBluetoothFavouritesPrivate.h"

#include "Backend.h"

#include <QComboBox>

ScreenBluetoothFavouritesPrivate::ScreenBluetoothFavouritesPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    ui.computerCombo->setWindowTitle(tr("Select Computer", "Title shown when choosing the bluetooth computer"));
    ui.barCodeCombo->setWindowTitle(tr("Select Bar Code Scanner", "Title shown when choosing the bar code scanner"));
    refreshDevices();
}

ScreenBluetoothFavouritesPrivate::~ScreenBluetoothFavouritesPrivate() = default;

void ScreenBluetoothFavouritesPrivate::refreshDevices()
{
    BluetoothFavourites *service = Backend::instance()->bluetoothFavourties();
    const QMap<QByteArray, QString> &devices = service->devices();
    // QMap iterates in key order, so both boxes list the devices by address, not by name.
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
        ui.computerCombo->addItem(it.value(), it.key());
        ui.barCodeCombo->addItem(it.value(), it.key());
    }
    showFavourite(ui.computerCombo, service, BluetoothFavourites::Computer);
    showFavourite(ui.barCodeCombo, service, BluetoothFavourites::BarCode);
}

void ScreenBluetoothFavouritesPrivate::showFavourite(QComboBox *combo, BluetoothFavourites *service,
                                                     BluetoothFavourites::Peripheral peripheral)
{
    // Addresses are compared exactly, as the module reports them.
    const QByteArray stored = service->deviceId(peripheral);
    // With three devices found and the stored address on the second, found is 1 and that item
    // becomes current. A stored address that is not among them gives -1 and is appended at index
    // 3.
    const int found = combo->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        combo->setCurrentIndex(found);
        return;
    }
    // A favourite out of range during the search stays the favourite: leaving
    // by F1 must not silently store the first device found in its place.
    combo->addItem(service->deviceName(peripheral), stored);
    if (!stored.isEmpty())
        combo->setCurrentIndex(combo->count() - 1);
}

void ScreenBluetoothFavouritesPrivate::save()
{
    BluetoothFavourites *service = Backend::instance()->bluetoothFavourties();
    storeFavourite(ui.computerCombo, service, BluetoothFavourites::Computer);
    storeFavourite(ui.barCodeCombo, service, BluetoothFavourites::BarCode);
}

void ScreenBluetoothFavouritesPrivate::storeFavourite(const QComboBox *combo, BluetoothFavourites *service,
                                                      BluetoothFavourites::Peripheral peripheral)
{
    // An emptied combo box names no choice; the stored favourite stays.
    if (combo->currentIndex() < 0)
        return;
    // Address and name come from the same item, so they stay a pair. A current favourite that was
    // out of range is written back as it was read.
    service->setDeviceId(peripheral, combo->currentData(Qt::UserRole).toByteArray());
    service->setDeviceName(peripheral, combo->currentText());
}

void ScreenBluetoothFavouritesPrivate::clear()
{
    // Clearing leaves the current index at -1, which storeFavourite() takes as no choice.
    ui.computerCombo->clear();
    ui.barCodeCombo->clear();
}
