#pragma once

#include "SequenceAddMenu.h"

// The power and current steps the add menu offers under F4: continuous (F2),
// graph (F3), external load (F4), and with the green key or the push any
// highlighted row, the current tests included. The new step goes right after
// the given step index. The menu always ends with 0.
class ScreenTestSequencesEditAddPower : public SequenceAddMenu
{
    Q_OBJECT
public:
    explicit ScreenTestSequencesEditAddPower(QWidget *parent = nullptr);
    ~ScreenTestSequencesEditAddPower() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
    void retranslate() override;
};
