#pragma once

#include "ScreenMenu.h"

class BluetoothFavourites;

// Runs one Bluetooth search and lists the names of the devices as they are
// reported. The search cannot be cancelled: F1 brings the operator back only
// once it has finished.
class FindDevicesScreen : public ScreenMenu
{
    Q_OBJECT
public:
    // Starts the search at once; the service is not owned.
    FindDevicesScreen(BluetoothFavourites *service, QWidget *parent = nullptr);
    ~FindDevicesScreen() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private slots:
    void deviceMapChanged();
    void searchFinished();

private:
    BluetoothFavourites *m_service;
    bool m_searchFinished = false;
};
