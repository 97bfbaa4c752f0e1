/*
 * Runs the data menu: its soft keys open the results list, the transfer and the Bluetooth
 * favourites. The results and favourites screens run to their end inside softKeyPressed(), and
 * only then does the base class get the key. The texts are set in one function, used by the
 * constructor and again on a language change.
 */
#include "ScreenDataMenu.h"

#include "Backend.h"
#include "Canvas.h"
#include "DataTransferLauncher.h"
#include "ScreenBluetoothFavourites.h"
#include "ScreenExitCode.h"
#include "ScreenMemoryUsage.h"
#include "ScreenViewData.h"
#include "TestResultManager.h"

#include <QEvent>

ScreenDataMenu::ScreenDataMenu(QWidget *parent)
    : ScreenMenu(parent)
{
    retranslate();
    setBackSoftKey();
}

ScreenDataMenu::~ScreenDataMenu() = default;

void ScreenDataMenu::retranslate()
{
    setTitle(tr("Data", "Title for the Data menu"));
    // The order has to match Row, whose values are the indexes mapped to keys below: the third
    // item is index 2, FavouritesRow, on F4.
    setMenuItems({ tr("View Data", "Menu item"), tr("Transfer Data", "Menu item"), tr("BT Favourites", "Menu item") });
    mapItemIndexToSoftKey(ViewDataRow, tr("VIEW", "Shortcut key for 'View Data' menu item"), F2);
    mapItemIndexToSoftKey(TransferDataRow, tr("TRANSFER", "Shortcut key for 'Transfer Data' menu item"), F3);
    mapItemIndexToSoftKey(FavouritesRow, tr("BT", "Shortcut key for 'BT Favourites' menu item"), F4);
}

bool ScreenDataMenu::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenDataMenu::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    case F2: {
        // The block ends this screen's life before the base class call at the end.
        ScreenViewData results(Canvas::instance());
        results.exec();
        break;
    }
    case F3:
        transferAll();
        break;
    case F4: {
        ScreenBluetoothFavourites favourites(Canvas::instance());
        favourites.exec();
        focusNextChild();
        break;
    }
    default:
        break;
    }
    // The list menu's own handling comes last, after an opened screen has
    // closed: it highlights the item of the key pressed.
    ScreenMenu::softKeyPressed(key);
}

void ScreenDataMenu::transferAll()
{
    // The warning does not stop the transfer, which opens in either case. Usage exactly at the
    // limit gives no warning.
    if (ScreenMemoryUsage::checkMemoryUsage() > ScreenMemoryUsage::memoryWarningLevelPercent)
        ScreenMemoryUsage::showMemoryWarning(ScreenMemoryUsage::memoryWarningLevelPercent);
    // Names only: the transfer reads each file itself when it writes it.
    DataTransferLauncher::run(Backend::instance()->testResultManager()->getApplianceResultFileNames());
}
