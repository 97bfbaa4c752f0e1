#pragma once

#include "ScreenMenu.h"

#include <QStringList>
#include <QVector>

#include <initializer_list>

// What the two add menus of the sequence editor share: one row per kind of
// step, the step index after which the new step goes (first for -1), F1 and
// the red key ending the menu with 0, and the green key and the push adding
// the kind of a highlighted row that no soft key stands for (the rows with a
// key come back through the list menu's click of that key). Every way out
// ends the menu with 0.
class SequenceAddMenu : public ScreenMenu
{
public:
    void setIndex(int index);

    // The row texts of element ids: the element details table's names, in
    // its own translation; an id without an entry gives no row.
    static QStringList elementNames(const QVector<quint8> &ids);

protected:
    // rowIds: the element id of each row; rows from firstUnboundRow on have
    // no soft key of their own.
    SequenceAddMenu(QWidget *parent, std::initializer_list<quint8> rowIds, int firstUnboundRow);

    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

    // Title, rows and key labels in the current language.
    virtual void retranslate() = 0;
    // Rows and the highlight kept across a retranslation.
    void setRows();
    // Inserts a new step of that id after the step index and ends the menu.
    void insert(quint8 id);
    int index() const { return m_index; }

private:
    const QVector<quint8> m_rowIds;
    const int m_firstUnboundRow;
    int m_index = 0;
};
