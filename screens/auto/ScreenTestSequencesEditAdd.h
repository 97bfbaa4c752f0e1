#pragma once

#include "ScreenMenu.h"

#include <QStringList>

#include <initializer_list>

// The kind of step to add to the sequence being edited: REM (F2), HF leakage
// (F3), the power sub-menu (F4), or by the green key or the push any
// highlighted row. The new step has the default settings of its kind and
// goes right after the editor's highlighted step (first for -1). The menu
// always ends with 0.
class ScreenTestSequencesEditAdd : public ScreenMenu
{
    Q_OBJECT
public:
    explicit ScreenTestSequencesEditAdd(QWidget *parent = nullptr);
    ~ScreenTestSequencesEditAdd() override;

    void setIndex(int index);

    // The row texts of element ids: the element details table's names, in
    // its own translation; an id without an entry gives no row.
    static QStringList elementNames(std::initializer_list<quint8> ids);

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();
    void insert(quint8 id);

    int m_index = 0;
};
