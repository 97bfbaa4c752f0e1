/*
 * Lists nine kinds of test step and turns a key press into an insertion. The constructor hands the
 * kinds to SequenceAddMenu and then labels the keys. F2 and F3 insert their kind directly, while
 * F4 passes the insertion position on to a second menu.
 */
#include "ScreenTestSequencesEditAdd.h"

#include "Canvas.h"
#include "ScreenExitCode.h"
#include "ScreenTestSequencesEditAddPower.h"
#include "VqrTestElementId.h"

ScreenTestSequencesEditAdd::ScreenTestSequencesEditAdd(QWidget *parent)
    // Rows 0 and 1 are reached through F2 and F3.
    : SequenceAddMenu(parent,
                      { VqrIdRemTest, VqrIdHfLeakageTest, VqrIdContPowerTestP2P, VqrIdGraphPowerTestP2P,
                        VqrIdExtPowerTestP2P, VqrIdContCurrentTestP2P, VqrIdGraphCurrentTestP2P, VqrIdExtCurrentTestP2P,
                        VqrIdUserTest },
                      2)
{
    // Called from here because a virtual call made in the base class constructor would not reach
    // this override.
    retranslate();
}

ScreenTestSequencesEditAdd::~ScreenTestSequencesEditAdd() = default;

void ScreenTestSequencesEditAdd::retranslate()
{
    setTitle(tr("Select Test to Add", "Title for the add test menu"));
    setRows();
    mapItemIndexToSoftKey(0, tr("REM", "Shortcut key for the 'REM' menu item"), F2);
    mapItemIndexToSoftKey(1, tr("HF", "Shortcut key for the 'HF' menu item"), F3);
    // A label only: no row stands for the power sub-menu.
    setSoftKeyText(F4, tr("POW", "Shortcut key for the 'POWER' menu item"));
}

void ScreenTestSequencesEditAdd::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F2:
        insert(VqrIdRemTest);
        break;
    case F3:
        insert(VqrIdHfLeakageTest);
        break;
    case F4: {
        ScreenTestSequencesEditAddPower power(Canvas::instance());
        // The sub-menu needs the position before exec(), which returns only once it has closed.
        // Its result is not looked at, so this menu closes as well even when nothing was picked
        // there.
        power.setIndex(index());
        power.exec();
        done(ScreenExitCode::Closed);
        break;
    }
    default:
        break;
    }
    SequenceAddMenu::softKeyPressed(key);
}
