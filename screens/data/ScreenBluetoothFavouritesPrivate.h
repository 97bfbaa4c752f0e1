#pragma once

#include "BluetoothFavourites.h"
#include "ui_ScreenBluetoothFavourites.h"

#include <QFrame>

class QComboBox;

// The content of the Bluetooth favourites screen: one combo box per
// favourite, each item a device's name with its address as item data
// (Qt::UserRole). The favourites are read and stored only through the
// Bluetooth service.
class ScreenBluetoothFavouritesPrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenBluetoothFavouritesPrivate(QWidget *parent);
    ~ScreenBluetoothFavouritesPrivate() override;

    // Appends the devices of the last search and then each stored favourite,
    // which becomes the current item of its combo box.
    void refreshDevices();
    // Stores each favourite from the current item of its combo box.
    void save();
    void clear();

    Ui_ScreenBluetoothFavourites ui;

private:
    static void showFavourite(QComboBox *combo, BluetoothFavourites *service,
                              BluetoothFavourites::Peripheral peripheral);
    static void storeFavourite(const QComboBox *combo, BluetoothFavourites *service,
                               BluetoothFavourites::Peripheral peripheral);
};
