#include "ScreenMainMenu.h"
#include "ScreenExitCode.h"

#include "Canvas.h"
#include "ScreenAutoModeAssetId.h"
#include "ScreenDataMenu.h"
#include "ScreenSetupMenu.h"

#include <QEvent>

ScreenMainMenu::ScreenMainMenu(QWidget *parent)
    : ScreenMenu(parent)
{
    retranslate();
    setBackSoftKey();
}

void ScreenMainMenu::retranslate()
{
    setTitle(tr("Menu", "Title for the main menu"));
    setMenuItems({ tr("Auto Mode", "Menu item"), tr("Data", "Menu item"), tr("Setup", "Menu item") });
    mapItemIndexToSoftKey(AutoModeRow, tr("AUTO", "Shortcut key for the 'Auto Mode' menu item"), F2);
    mapItemIndexToSoftKey(DataRow, tr("DATA", "Shortcut key for the 'Data' menu item"), F3);
    mapItemIndexToSoftKey(SetupRow, tr("SETUP", "Shortcut key for the 'Setup' menu item"), F4);
}

bool ScreenMainMenu::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenMainMenu::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    case F2: {
        // Without a parent: exec() puts it on the canvas all the same. The
        // focus stays where the canvas puts it back, as after the sequence
        // list of the setup menu; only the other screens move it on.
        ScreenAutoModeAssetId autoMode;
        autoMode.exec();
        break;
    }
    case F3: {
        ScreenDataMenu data(Canvas::instance());
        data.exec();
        focusNextChild();
        break;
    }
    case F4: {
        ScreenSetupMenu setup(Canvas::instance());
        setup.exec();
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
