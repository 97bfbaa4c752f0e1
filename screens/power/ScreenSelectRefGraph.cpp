/*
 * Turns a menu row into a change of the sequence store's current reference graph. The names in
 * refGraphNames fill the menu and are also indexed by its row, so list and menu must be replaced
 * together. The store is changed before the screen ends, so a caller can read the new graph once
 * exec returns.
 */
#include "ScreenSelectRefGraph.h"

#include "Backend.h"

#include <QSize>

ScreenSelectRefGraph::ScreenSelectRefGraph(QWidget *parent)
    : ScreenMenu(parent)
{
    setTitle(tr("Test Sequences", "Title for the test sequences screen"));
    updateRefGraphList();
    setItemSize(QSize(200, 20), 0);
    setBackSoftKey();
    setSoftKeyText(F2, QString());
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, tr("SELECT", "Soft key: take the highlighted graph"));
    // Row 0 is "NONE", so SELECT pressed without moving the highlight empties the target graph.
    setCurrentIndex(0);
}

ScreenSelectRefGraph::~ScreenSelectRefGraph() = default;

void ScreenSelectRefGraph::updateRefGraphList()
{
    refGraphNames = Backend::instance()->testSequenceManager()->getRefGraphList();
    refGraphNames.prepend(tr("NONE", "Menu item: no reference graph"));
    setMenuItems(refGraphNames);
}

void ScreenSelectRefGraph::setCurrentGraphId(TestSequenceManager::REF_GRAPH_ID id)
{
    currentGraphId = id;
}

void ScreenSelectRefGraph::selectIndex(int row)
{
    if (row >= 0 && row < refGraphNames.size())
        setCurrentIndex(row);
}

void ScreenSelectRefGraph::setCurrentIndexByName(const QString &name)
{
    // For an unknown name indexOf gives -1, and softKeyPressed treats a row below 1 as "NONE".
    setCurrentIndex(refGraphNames.indexOf(name));
}

void ScreenSelectRefGraph::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F4:
    case F6:
    case RotKey: {
        if (refGraphNames.isEmpty())
            break;
        TestSequenceManager *store = Backend::instance()->testSequenceManager();
        // The row needs no offset because "NONE" is in refGraphNames too: with NONE, A, B, row 2
        // takes B.
        const int row = currentIndex();
        // The first row is "NONE"; no highlighted row chooses nothing either.
        if (row <= 0 || row >= refGraphNames.size())
            store->setEmptyRefGraph(currentGraphId);
        else
            store->setRefGraph(currentGraphId, refGraphNames.at(row));
        done(Selected);
        break;
    }
    case F1:
    case F7:
        done(Left);
        break;
    default:
        break;
    }
    ScreenMenu::softKeyPressed(key);
}
