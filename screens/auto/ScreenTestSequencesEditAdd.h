#pragma once

#include "SequenceAddMenu.h"

// The kind of step to add to the sequence being edited: REM (F2), HF leakage
// (F3), the power sub-menu (F4), or by the green key or the push any
// highlighted row. The new step has the default settings of its kind and
// goes right after the editor's highlighted step (first for -1). The menu
// always ends with 0.
class ScreenTestSequencesEditAdd : public SequenceAddMenu
{
    Q_OBJECT
public:
    explicit ScreenTestSequencesEditAdd(QWidget *parent = nullptr);
    ~ScreenTestSequencesEditAdd() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
    void retranslate() override;
};
