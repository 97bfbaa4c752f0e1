#pragma once

#include "ScreenBase.h"

class ScreenBluetoothFavouritesPrivate;

// Chooses the favourite computer and bar-code scanner among the devices the
// last Bluetooth search found. F2 searches again; F1 stores both choices and
// is the only way back.
class ScreenBluetoothFavourites : public ScreenBase
{
public:
    explicit ScreenBluetoothFavourites(QWidget *parent = nullptr);
    ~ScreenBluetoothFavourites() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenBluetoothFavouritesPrivate *d;
};
