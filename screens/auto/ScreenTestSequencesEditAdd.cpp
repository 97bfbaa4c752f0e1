#include "ScreenTestSequencesEditAdd.h"

#include "Backend.h"
#include "Canvas.h"
#include "ScreenTestSequencesEditAddPower.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestElementDetails.h"

#include <QEvent>
#include <QIcon>

namespace {

// The rows in order; rows 0 and 1 are reached through their soft keys.
constexpr quint8 RowIds[] = { VqrIdRemTest,          VqrIdHfLeakageTest,       VqrIdContPowerTestP2P,
                              VqrIdGraphPowerTestP2P, VqrIdExtPowerTestP2P,     VqrIdContCurrentTestP2P,
                              VqrIdGraphCurrentTestP2P, VqrIdExtCurrentTestP2P, VqrIdUserTest };
constexpr int RowCount = int(sizeof(RowIds) / sizeof(RowIds[0]));
constexpr int FirstUnboundRow = 2;

} // namespace

ScreenTestSequencesEditAdd::ScreenTestSequencesEditAdd(QWidget *parent)
    : ScreenMenu(parent)
{
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
    setItemSize(QSize(200, 20), 0);
    retranslate();
}

ScreenTestSequencesEditAdd::~ScreenTestSequencesEditAdd() = default;

QStringList ScreenTestSequencesEditAdd::elementNames(std::initializer_list<quint8> ids)
{
    QStringList names;
    const Zk::VqrTestElementDetails *table = Zk::VqrTestElementDetails::getInstance();
    for (const quint8 id : ids) {
        if (const Zk::VqrTestElementDetails::Details *details = table->getDetails(id))
            names << details->name;
    }
    return names;
}

void ScreenTestSequencesEditAdd::retranslate()
{
    const int row = currentIndex();
    setTitle(tr("Select Test to Add", "Title for the add test menu"));
    setMenuItems(elementNames({ RowIds[0], RowIds[1], RowIds[2], RowIds[3], RowIds[4], RowIds[5], RowIds[6],
                                RowIds[7], RowIds[8] }));
    mapItemIndexToSoftKey(0, tr("REM", "Shortcut key for the 'REM' menu item"), F2);
    mapItemIndexToSoftKey(1, tr("HF", "Shortcut key for the 'HF' menu item"), F3);
    // A label only: no row stands for the power sub-menu.
    setSoftKeyText(F4, tr("POW", "Shortcut key for the 'POWER' menu item"));
    if (row >= 0)
        setCurrentIndex(row);
}

bool ScreenTestSequencesEditAdd::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenTestSequencesEditAdd::setIndex(int index)
{
    m_index = index;
}

void ScreenTestSequencesEditAdd::insert(quint8 id)
{
    Backend::instance()->testSequenceManager()->insertTestElement(id, m_index);
    done(0);
}

void ScreenTestSequencesEditAdd::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(0);
        break;
    case F2:
        insert(VqrIdRemTest);
        break;
    case F3:
        insert(VqrIdHfLeakageTest);
        break;
    case F4: {
        ScreenTestSequencesEditAddPower power(Canvas::instance());
        power.setIndex(m_index);
        power.exec();
        done(0);
        break;
    }
    case F6:
    case RotKey: {
        // Rows 0 and 1 come back as F2 and F3 through the menu's click below.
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
