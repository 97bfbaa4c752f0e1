/*
 * Runs a menu whose rows stand for element ids: the row texts come from the details table, and the
 * chosen id goes to the sequence manager together with the step index set beforehand. Adding a
 * step and leaving without one end with the same code, so the caller cannot tell them apart by it.
 */
#include "SequenceAddMenu.h"

#include "Backend.h"
#include "ScreenExitCode.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestElementDetails.h"

#include <QEvent>

SequenceAddMenu::SequenceAddMenu(QWidget *parent, std::initializer_list<quint8> rowIds, int firstUnboundRow)
    : ScreenMenu(parent)
    , m_rowIds(rowIds)
    , m_firstUnboundRow(firstUnboundRow)
{
    setBackSoftKey();
    setItemSize(QSize(200, 20), 0);
}

QStringList SequenceAddMenu::elementNames(const QVector<quint8> &ids)
{
    QStringList names;
    const Zk::VqrTestElementDetails *table = Zk::VqrTestElementDetails::getInstance();
    for (const quint8 id : ids) {
        if (const Zk::VqrTestElementDetails::Details *details = table->getDetails(id))
            names << details->name;
    }
    return names;
}

void SequenceAddMenu::setRows()
{
    // Read before the rows are replaced, because the highlight is put back by row number.
    const int row = currentIndex();
    setMenuItems(elementNames(m_rowIds));
    if (row >= 0)
        setCurrentIndex(row);
}

bool SequenceAddMenu::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void SequenceAddMenu::setIndex(int index)
{
    m_index = index;
}

void SequenceAddMenu::insert(quint8 id)
{
    Backend::instance()->testSequenceManager()->insertTestElement(id, m_index);
    done(ScreenExitCode::Closed);
}

void SequenceAddMenu::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    case F6:
    case RotKey: {
        const int row = currentIndex();
        // The row number indexes m_rowIds, so names and ids match only while every id has a table
        // entry. Rows below m_firstUnboundRow are left to the base menu.
        if (row >= m_firstUnboundRow && row < m_rowIds.size())
            insert(m_rowIds.at(row));
        break;
    }
    default:
        break;
    }
    ScreenMenu::softKeyPressed(key);
}
