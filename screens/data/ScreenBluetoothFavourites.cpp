#include "ScreenBluetoothFavourites.h"

#include "Backend.h"
#include "Canvas.h"
#include "FindDevicesScreen.h"
#include "ScreenBluetoothFavouritesPrivate.h"

#include <QIcon>

ScreenBluetoothFavourites::ScreenBluetoothFavourites(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenBluetoothFavouritesPrivate(this))
{
    setScreenWidget(d);
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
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
        done(0);
        break;
    case F2: {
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
