#pragma once

#include "ScreenAutoRemTestSettings.h"

// The limits of a REM step of the sequence stored with a result, shown
// read-only; F1 goes back.
class ScreenViewDataRemTestSettings : public ScreenAutoRemTestSettings
{
    Q_OBJECT
public:
    explicit ScreenViewDataRemTestSettings(QWidget *parent = nullptr);
    ~ScreenViewDataRemTestSettings() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
};
