/*
 * Connects the soft keys to the combo boxes of the private widget: F1 stores the current choices
 * and closes, F2 runs a search and rebuilds both lists.
 */
#include "ScreenBluetoothFavourites.h"

#include "Backend.h"
#include "Canvas.h"
#include "FindDevicesScreen.h"
#include "ScreenBluetoothFavouritesPrivate.h"
#include "ScreenExitCode.h"

ScreenBluetoothFavourites::ScreenBluetoothFavourites(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenBluetoothFavouritesPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    setSoftKeyText(F2, ScreenBase::tr("SEARCH", "Text for SEARCH softkey"));
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, QString());
}

ScreenBluetoothFavourites::~ScreenBluetoothFavourites() = default;

void ScreenBluetoothFavourites::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        d->save();
        done(ScreenExitCode::Closed);
        break;
    case F2: {
        // refreshDevices() only appends, so without this a second search would list devices twice.
        // Choices not yet saved are dropped here.
        d->clear();
        {
            FindDevicesScreen search(Backend::instance()->bluetoothFavourties(), Canvas::instance());
            search.exec();
        }
        d->refreshDevices();
        focusNextChild();
        break;
    }
    default:
        break;
    }
}
