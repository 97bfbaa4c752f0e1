/*
 * Turns stored settings into the numbers a power test runs with. The section picks a set of keys
 * and defaults, and each field is read with its own pair; the load grid belongs to no section and
 * is the one value checked here before use.
 */
#include "PowerTestSettings.h"

#include "DeviceLog.h"
#include "PowerTestSettingsKeys.h"
#include "Settings.h"
#include "SharedDefaults.h"

int PowerTestSettings::loadIncrement(Report report)
{
    // A stored text that is no number converts to 0, so it is refused below just as a stored 0 is.
    const int increment = Settings().value(Key_LoadIncrement, Default_LoadIncrement).toInt();
    if (increment > 0)
        return increment;
    if (report == WarnIfRefused)
        qCWarning(lcMeasurement) << "PowerTestSettings: LoadIncrement" << increment << "refused; using"
                                 << Default_LoadIncrement;
    return Default_LoadIncrement;
}

double PowerTestSettings::maximumLoad(int increment)
{
    // Only 5 selects the higher limit; 10 and any other increment get max218Load.
    return increment == 5 ? maxOstVarneLoad : max218Load;
}

PowerTestSettings PowerTestSettings::ofSection(int section)
{
    const PowerTestSettingsKeys keys = PowerTestSettingsKeys::ofSection(section);
    Settings s;
    PowerTestSettings test;
    test.testCode = s.value(keys.testCode, keys.defaultTestCode).toInt();
    test.startLoad = s.value(keys.startLoad, keys.defaultStartLoad).toDouble();
    test.onTimeSeconds = s.value(keys.onTime, keys.defaultOnTime).toInt();
    test.offTimeSeconds = s.value(keys.offTime, keys.defaultOffTime).toInt();
    test.startDelayMs = s.value(keys.startDelay, keys.defaultStartDelay).toInt();
    test.endLoad = s.value(keys.endLoad, keys.defaultEndLoad).toInt();
    test.testPoints = s.value(keys.testPoints, keys.defaultTestPoints).toInt();
    return test;
}
