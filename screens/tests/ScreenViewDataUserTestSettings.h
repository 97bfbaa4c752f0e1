#pragma once

#include "ScreenUserTestEdit.h"

// A user test step of the sequence stored with a result, shown read-only; F1
// goes back.
class ScreenViewDataUserTestSettings : public ScreenUserTestEdit
{
public:
    explicit ScreenViewDataUserTestSettings(QWidget *parent = nullptr);
    ~ScreenViewDataUserTestSettings() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
};
