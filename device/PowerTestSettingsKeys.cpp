/*
 * Maps a power-test section to one flat record: twelve settings keys, then their twelve defaults
 * in the same order. Nothing is read from the settings here; a caller such as
 * PowerTestSettings::ofSection() pairs each key with its default when it reads.
 */
#include "PowerTestSettingsKeys.h"

#include "MeasurementBoardController.h"
#include "SharedDefaults.h"

PowerTestSettingsKeys PowerTestSettingsKeys::ofSection(int section)
{
    switch (section) {
    case MeasurementBoardController::GraphPowerTest:
        // The initializers are matched to the members by position, so each list must follow the
        // declaration order of the struct. Swapping, say, the OnTime and OffTime keys still
        // compiles, since both fill const char * members, but the test would then take its on time
        // from the off-time setting.
        return { Key_CurrentGraphPowerTest_TestCode,       Key_CurrentGraphPowerTest_StartLoad,
                 Key_CurrentGraphPowerTest_StartDelay,     Key_CurrentGraphPowerTest_EndLoad,
                 Key_CurrentGraphPowerTest_TestPoints,     Key_CurrentGraphPowerTest_TestTime,
                 Key_CurrentGraphPowerTest_OnTime,         Key_CurrentGraphPowerTest_OffTime,
                 Key_CurrentGraphPowerTest_Power,          nullptr,
                 Key_CurrentGraphPowerTest_LowerLimit,     Key_CurrentGraphPowerTest_UpperLimit,
                 Default_CurrentGraphPowerTest_TestCode,   Default_CurrentGraphPowerTest_StartLoad,
                 Default_CurrentGraphPowerTest_StartDelay, Default_CurrentGraphPowerTest_EndLoad,
                 Default_CurrentGraphPowerTest_TestPoints, Default_CurrentGraphPowerTest_TestTime,
                 Default_CurrentGraphPowerTest_OnTime,     Default_CurrentGraphPowerTest_OffTime,
                 Default_CurrentGraphPowerTest_Power,      false,
                 Default_CurrentGraphPowerTest_LowerLimit, Default_CurrentGraphPowerTest_UpperLimit };
    // As in the graph test, the high-duty-cycle key is null here and its default false. Code that
    // loads or saves that setting must check the key for null first;
    // PowerTestSettings::ofSection() leaves it alone and so works for every section.
    case MeasurementBoardController::ExternalLoadPowerTest:
        return { Key_CurrentExtPowerTest_TestCode,       Key_CurrentExtPowerTest_StartLoad,
                 Key_CurrentExtPowerTest_StartDelay,     Key_CurrentExtPowerTest_EndLoad,
                 Key_CurrentExtPowerTest_TestPoints,     Key_CurrentExtPowerTest_TestTime,
                 Key_CurrentExtPowerTest_OnTime,         Key_CurrentExtPowerTest_OffTime,
                 Key_CurrentExtPowerTest_Power,          nullptr,
                 Key_CurrentExtPowerTest_LowerLimit,     Key_CurrentExtPowerTest_UpperLimit,
                 Default_CurrentExtPowerTest_TestCode,   Default_CurrentExtPowerTest_StartLoad,
                 Default_CurrentExtPowerTest_StartDelay, Default_CurrentExtPowerTest_EndLoad,
                 Default_CurrentExtPowerTest_TestPoints, Default_CurrentExtPowerTest_TestTime,
                 Default_CurrentExtPowerTest_OnTime,     Default_CurrentExtPowerTest_OffTime,
                 Default_CurrentExtPowerTest_Power,      false,
                 Default_CurrentExtPowerTest_LowerLimit, Default_CurrentExtPowerTest_UpperLimit };
    // Section 2 arrives here along with unknown numbers: a section of 7, for example, gets the
    // complete continuous set, not an empty record. A new kind of test needs its own case, or it
    // would share the continuous test's stored settings.
    default:
        return { Key_CurrentContPowerTest_TestCode,       Key_CurrentContPowerTest_StartLoad,
                 Key_CurrentContPowerTest_StartDelay,     Key_CurrentContPowerTest_EndLoad,
                 Key_CurrentContPowerTest_TestPoints,     Key_CurrentContPowerTest_TestTime,
                 Key_CurrentContPowerTest_OnTime,         Key_CurrentContPowerTest_OffTime,
                 Key_CurrentContPowerTest_Power,          Key_CurrentContPowerTest_HighDutyCycle,
                 Key_CurrentContPowerTest_LowerLimit,     Key_CurrentContPowerTest_UpperLimit,
                 Default_CurrentContPowerTest_TestCode,   Default_CurrentContPowerTest_StartLoad,
                 Default_CurrentContPowerTest_StartDelay, Default_CurrentContPowerTest_EndLoad,
                 Default_CurrentContPowerTest_TestPoints, Default_CurrentContPowerTest_TestTime,
                 Default_CurrentContPowerTest_OnTime,     Default_CurrentContPowerTest_OffTime,
                 Default_CurrentContPowerTest_Power,      Default_CurrentContPowerTest_HighDutyCycle,
                 Default_CurrentContPowerTest_LowerLimit, Default_CurrentContPowerTest_UpperLimit };
    }
}
