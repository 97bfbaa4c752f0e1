#include "FindDevicesScreen.h"

#include "BluetoothFavourites.h"
#include "ScreenExitCode.h"

#include <QSize>
#include <QStringList>

FindDevicesScreen::FindDevicesScreen(BluetoothFavourites *service, QWidget *parent)
    : ScreenMenu(parent)
    , m_service(service)
{
    setTitle(tr("Searching for devices...", "Title shown when searching for bluetooth devices"));
    setItemSize(QSize(200, 25), 0);
    connect(m_service, &BluetoothFavourites::deviceMapChanged, this, &FindDevicesScreen::deviceMapChanged);
    connect(m_service, &BluetoothFavourites::searchFinished, this, &FindDevicesScreen::searchFinished);
    m_service->searchDevices();
}

FindDevicesScreen::~FindDevicesScreen() = default;

void FindDevicesScreen::deviceMapChanged()
{
    // The map is ordered by address, and so are the rows.
    setMenuItems(QStringList(m_service->devices().values()));
}

void FindDevicesScreen::searchFinished()
{
    setTitle(tr("Search complete", "Title shown when search is complete"));
    setBackSoftKey();
    m_searchFinished = true;
}

void FindDevicesScreen::softKeyPressed(ScreenBase::SoftKey key)
{
    // Not handed to the menu: the green key and the push do nothing here.
    if (key == F1 && m_searchFinished)
        done(ScreenExitCode::Closed);
}
