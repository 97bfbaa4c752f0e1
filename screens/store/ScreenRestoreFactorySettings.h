#pragma once

#include "ScreenBase.h"

class ScreenRestoreFactorySettingsPrivate;

// Returns the instrument to its delivered state in the parts the operator
// ticks: the settings, the stored sequences, reference graphs and results.
// After a confirmed restore the stores still hold what they had read, so the
// screen leaves the operator only the notice to switch the unit off.
class ScreenRestoreFactorySettings : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenRestoreFactorySettings(QWidget *parent = nullptr);
    ~ScreenRestoreFactorySettings() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void restore();

    ScreenRestoreFactorySettingsPrivate *d;
};
