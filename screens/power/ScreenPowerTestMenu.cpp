#include "ScreenPowerTestMenu.h"

#include "Canvas.h"
#include "ScreenExitCode.h"
#include "ScreenPowerTestSettingsPage1.h"
#include "Settings.h"
#include "SharedDefaults.h"

namespace {

bool externalLoadEnabled()
{
    return Settings().value(Key_ExternalLoadEnable, Default_ExternalLoadEnable).toBool();
}

} // namespace

ScreenPowerTestMenu::ScreenPowerTestMenu(QWidget *parent)
    : ScreenMenu(parent)
{
    setBackSoftKey();
    const bool external = externalLoadEnabled();
    setTitle(tr("Choose Type of Power Test", "Title for the Power Test select menu"));
    QStringList items { tr("Continuous", "Menu item"), tr("Graph", "Menu item") };
    if (external)
        items << tr("External Load", "Menu item");
    setMenuItems(items);
    mapItemIndexToSoftKey(0, tr("CONT", "Soft key: continuous power test"), F2);
    mapItemIndexToSoftKey(1, tr("GRAPH", "Soft key: graph power test"), F3);
    if (external)
        mapItemIndexToSoftKey(2, tr("EXT", "Soft key: external load power test"), F4);
}

ScreenPowerTestMenu::~ScreenPowerTestMenu() = default;

void ScreenPowerTestMenu::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    case F2:
        runSettingsPage(MeasurementBoardController::ContinuousPowerTest);
        break;
    case F3:
        runSettingsPage(MeasurementBoardController::GraphPowerTest);
        break;
    case F4:
        // Asked again: the start-up screen may have learnt the firmware's
        // abilities since the menu was built.
        if (externalLoadEnabled())
            runSettingsPage(MeasurementBoardController::ExternalLoadPowerTest);
        break;
    default:
        break;
    }
    // F2 to F4 highlight their item once the page has closed; the green key
    // and the push come back here as the key bound to the highlighted item.
    ScreenMenu::softKeyPressed(key);
}

void ScreenPowerTestMenu::runSettingsPage(MeasurementBoardController::SECTION section)
{
    // A manual test is always judged in watts: current limits exist only in
    // sequence steps.
    ScreenPowerTestSettingsPage1 page(Canvas::instance());
    page.setTestType(section, TestSequenceManager::LIMITS_WATTS, false);
    page.exec();
}
