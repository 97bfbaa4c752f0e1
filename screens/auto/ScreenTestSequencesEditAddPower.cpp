#include "ScreenTestSequencesEditAddPower.h"

#include "Backend.h"
#include "ScreenTestSequencesEditAdd.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"

#include <QEvent>
#include <QIcon>

namespace {

constexpr quint8 RowIds[] = { VqrIdContPowerTestP2P,   VqrIdGraphPowerTestP2P,   VqrIdExtPowerTestP2P,
                              VqrIdContCurrentTestP2P, VqrIdGraphCurrentTestP2P, VqrIdExtCurrentTestP2P };
constexpr int RowCount = int(sizeof(RowIds) / sizeof(RowIds[0]));
// The current tests have no soft key: the green key and the push add them.
constexpr int FirstUnboundRow = 3;

} // namespace

ScreenTestSequencesEditAddPower::ScreenTestSequencesEditAddPower(QWidget *parent)
    : ScreenMenu(parent)
{
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
    setItemSize(QSize(200, 20), 0);
    retranslate();
}

ScreenTestSequencesEditAddPower::~ScreenTestSequencesEditAddPower() = default;

void ScreenTestSequencesEditAddPower::retranslate()
{
    const int row = currentIndex();
    setTitle(tr("Select Power Test to Add", "Title for the add power test menu"));
    setMenuItems(ScreenTestSequencesEditAdd::elementNames(
        { RowIds[0], RowIds[1], RowIds[2], RowIds[3], RowIds[4], RowIds[5] }));
    mapItemIndexToSoftKey(0, tr("CONT", "Shortcut key for the 'Cont' menu item"), F2);
    mapItemIndexToSoftKey(1, tr("GRAPH", "Shortcut key for the 'graph' menu item"), F3);
    mapItemIndexToSoftKey(2, tr("EXT", "Shortcut key for the 'ext' menu item"), F4);
    if (row >= 0)
        setCurrentIndex(row);
}

bool ScreenTestSequencesEditAddPower::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenTestSequencesEditAddPower::setIndex(int index)
{
    m_index = index;
}

void ScreenTestSequencesEditAddPower::insert(quint8 id)
{
    Backend::instance()->testSequenceManager()->insertTestElement(id, m_index);
    done(0);
}

void ScreenTestSequencesEditAddPower::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(0);
        break;
    case F2:
        insert(RowIds[0]);
        break;
    case F3:
        insert(RowIds[1]);
        break;
    case F4:
        insert(RowIds[2]);
        break;
    case F6:
    case RotKey: {
        // Rows 0 to 2 come back as F2 to F4 through the menu's click below.
        const int row = currentIndex();
        if (row >= FirstUnboundRow && row < RowCount)
            insert(RowIds[row]);
        break;
    }
    default:
        break;
    }
    ScreenMenu::softKeyPressed(key);
}
