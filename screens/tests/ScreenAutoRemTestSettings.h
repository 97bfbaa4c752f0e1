#pragma once

#include "ScreenBase.h"

class ScreenAutoRemTestSettingsPrivate;

// Edits the two acceptance limits of a REM sequence step for the sequence
// editor, which passes them in and reads them back when UPDATE saved them.
// The settings store is not touched.
class ScreenAutoRemTestSettings : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenAutoRemTestSettings(QWidget *parent = nullptr);
    ~ScreenAutoRemTestSettings() override;

    void setUpLimit(int ohms);
    void setDownLimit(int ohms);
    int getUpLimit() const;
    int getDownLimit() const;
    // Neither value can be changed any more.
    void disableInput();

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenAutoRemTestSettingsPrivate *d;
};
