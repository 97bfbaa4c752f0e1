#include "ScreenAbortFailMenu.h"

#include "AbortFailChoice.h"

#include <QEvent>
#include <QSize>

ScreenAbortFailMenu::ScreenAbortFailMenu(QWidget *parent)
    : ScreenMenu(parent)
{
    setItemSize(QSize(200, 20), 0);
    retranslate();
    setSoftKeyText(F4, QString());
    setCurrentIndex(AbortFailChoice::RestartTest);
}

ScreenAbortFailMenu::~ScreenAbortFailMenu() = default;

void ScreenAbortFailMenu::retranslate()
{
    const int row = currentIndex();
    setTitle(tr("Abort Fail Menu", "Title for the Abort Fail Menu"));
    setMenuItems({ tr("Restart Test", "Menu item"), tr("Restart Test Sequence", "Menu item"),
                   tr("Next Test", "Menu item"), tr("End Test Sequence (Save Results)", "Menu item"),
                   tr("Abort Test Sequence (Don't Save)", "Menu item") });
    mapItemIndexToSoftKey(AbortFailChoice::RestartTest,
                          tr("RESTART\nTEST", "Shortcut key for the 'Restart Test' menu item"), F1);
    mapItemIndexToSoftKey(AbortFailChoice::NextTest, tr("NEXT\nTEST", "Shortcut key for the 'Next Test' menu item"),
                          F2);
    mapItemIndexToSoftKey(AbortFailChoice::AbortTestSequence,
                          tr("ABORT\nSEQ", "Shortcut key for the 'Abort Sequence' menu item"), F3);
    if (row >= 0)
        setCurrentIndex(row);
}

bool ScreenAbortFailMenu::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenAbortFailMenu::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(AbortFailChoice::RestartTest);
        break;
    case F2:
        done(AbortFailChoice::NextTest);
        break;
    case F3:
        done(AbortFailChoice::AbortTestSequence);
        break;
    case F4:
    case F6:
    case RotKey: {
        const int row = currentIndex();
        if (row == AbortFailChoice::RestartTestSequence || row == AbortFailChoice::EndTestSequence) {
            // These items have no key of their own: the menu's own handling
            // would press F1 for them and overturn the choice.
            done(row);
            return;
        }
        break;
    }
    default:
        break;
    }
    // F1 to F3 highlight their item; the green key and the push press the key
    // of a highlighted item that has one.
    ScreenMenu::softKeyPressed(key);
}
