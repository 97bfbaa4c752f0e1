/*
 * Lists six kinds of power and current step and inserts the chosen one through SequenceAddMenu,
 * with F2 to F4 as shortcuts for the first three rows.
 */
#include "ScreenTestSequencesEditAddPower.h"

#include "VqrTestElementId.h"

ScreenTestSequencesEditAddPower::ScreenTestSequencesEditAddPower(QWidget *parent)
    // The current tests (rows 3 to 5) have no soft key: the green key and the
    // push add them.
    : SequenceAddMenu(parent,
                      { VqrIdContPowerTestP2P, VqrIdGraphPowerTestP2P, VqrIdExtPowerTestP2P, VqrIdContCurrentTestP2P,
                        VqrIdGraphCurrentTestP2P, VqrIdExtCurrentTestP2P },
                      3)
{
    retranslate();
}

ScreenTestSequencesEditAddPower::~ScreenTestSequencesEditAddPower() = default;

void ScreenTestSequencesEditAddPower::retranslate()
{
    setTitle(tr("Select Power Test to Add", "Title for the add power test menu"));
    setRows();
    mapItemIndexToSoftKey(0, tr("CONT", "Shortcut key for the 'Cont' menu item"), F2);
    mapItemIndexToSoftKey(1, tr("GRAPH", "Shortcut key for the 'graph' menu item"), F3);
    mapItemIndexToSoftKey(2, tr("EXT", "Shortcut key for the 'ext' menu item"), F4);
}

void ScreenTestSequencesEditAddPower::softKeyPressed(ScreenBase::SoftKey key)
{
    // The keys name their kind outright and do not look at the highlighted row, so these cases,
    // the kinds given to the constructor and the mapping in retranslate() must be changed
    // together. For example, F3 is mapped to row 1, and the second kind in the list is
    // VqrIdGraphPowerTestP2P.
    switch (key) {
    case F2:
        insert(VqrIdContPowerTestP2P);
        break;
    case F3:
        insert(VqrIdGraphPowerTestP2P);
        break;
    case F4:
        insert(VqrIdExtPowerTestP2P);
        break;
    default:
        break;
    }
    SequenceAddMenu::softKeyPressed(key);
}
