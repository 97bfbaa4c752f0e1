#pragma once

#include "MeasurementBoardController.h"
#include "ScreenMenu.h"

// The choice of a manual power test: continuous on the internal load, graph
// (a sweep over the internal load) or external load, the last only on an
// instrument whose measurement firmware supports it ("ExternalLoadEnable").
// Each choice runs the power test settings page of that kind, with the limits
// in watts, and comes back here. F1 and the red key end the menu with 0.
class ScreenPowerTestMenu : public ScreenMenu
{
    Q_OBJECT
public:
    explicit ScreenPowerTestMenu(QWidget *parent = nullptr);
    ~ScreenPowerTestMenu() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void runSettingsPage(MeasurementBoardController::SECTION section);
};
