#pragma once

// Limits and defaults shared by the measurement controller and every test,
// sequence and service unit that reads or writes the settings of a test.
//
// Every constant here is file-local (one private copy per including unit, all
// equal). A reader of a test setting passes the Default_ constant of the same
// key as its default, so an empty settings store (as after a factory restore)
// yields exactly these values. A Default_ constant is named after its settings
// key, group and key joined by an underscore; the Key_ constant of the same
// name is the key itself ("group/key"), so a read is always
//     settings.value(Key_X_Y, Default_X_Y)
// and the two can never drift apart.
//
// Read every key with the type its default has: QSettings' INI store hands a
// fractional double back as a string after a restart.

#include <QByteArray>

// ---- Load, time and duty-cycle limits --------------------------------------

// Maximum load in ohms when "LoadIncrement" is 5.
constexpr double maxOstVarneLoad = 5115.0;
// Maximum load in ohms on the 10-ohm grid: 5110, the last multiple of 10 the
// internal load can reach (not 5115).
constexpr double max218Load = 5110.0;
// Maximum load in ohms with the high duty cycle on.
constexpr double maxHighDutyCycleLoad = 5115.0;

// Largest limit a limit field accepts, by unit of limits.
constexpr int MAXIMUM_MEASUREMENT_MILLIAMPS = 8000;
constexpr int MAXIMUM_MEASUREMENT_WATTS = 500;

// Duty cycle in percent: from the lower limit to the internal-load upper limit,
// or up to 80 with an external load or the high duty cycle on.
constexpr int dutyCycleLowerLimit = 10;
constexpr int dutyCycleUpperLimit = 50;
constexpr int externalLoadDutyCycleUpperLimit = 80;
constexpr int highDutyCycleUpperLimit = 80;

// Longest on time in seconds: the internal load heats up, so it gets the
// shortest one.
constexpr int maxInternalLoadOnTime = 15;
constexpr int maxExternalLoadOnTime = 60;
constexpr int maxHighDutyCycleOnTime = 60;

// ---- Settings groups --------------------------------------------------------

constexpr char Group_CurrentHFTest[] = "CurrentHFTest";
constexpr char Group_CurrentContPowerTest[] = "CurrentContPowerTest";
constexpr char Group_CurrentExtPowerTest[] = "CurrentExtPowerTest";
constexpr char Group_CurrentGraphPowerTest[] = "CurrentGraphPowerTest";
constexpr char Group_CurrentPowerTest[] = "CurrentPowerTest";
constexpr char Group_REM[] = "REM";

// ---- HF leakage test ("CurrentHFTest") ----------------------------------------
// Test code: an HFLeakageTestDetails::TestCode; load in ohms; limit in mA;
// on and off times in s; start delay in ms; test time in s; ESU power in W.

constexpr char Key_CurrentHFTest_TestCode[] = "CurrentHFTest/TestCode";
constexpr char Key_CurrentHFTest_TestLoad[] = "CurrentHFTest/TestLoad";
constexpr char Key_CurrentHFTest_TestLimit[] = "CurrentHFTest/TestLimit";
constexpr char Key_CurrentHFTest_OnTime[] = "CurrentHFTest/OnTime";
constexpr char Key_CurrentHFTest_OffTime[] = "CurrentHFTest/OffTime";
constexpr char Key_CurrentHFTest_StartDelay[] = "CurrentHFTest/StartDelay";
constexpr char Key_CurrentHFTest_TestTime[] = "CurrentHFTest/TestTime";
constexpr char Key_CurrentHFTest_Power[] = "CurrentHFTest/Power";

constexpr int Default_CurrentHFTest_TestCode = 8;
constexpr double Default_CurrentHFTest_TestLoad = 200.0;
constexpr int Default_CurrentHFTest_TestLimit = 150;
constexpr int Default_CurrentHFTest_OnTime = 2;
constexpr int Default_CurrentHFTest_OffTime = 2;
constexpr int Default_CurrentHFTest_StartDelay = 200;
constexpr int Default_CurrentHFTest_TestTime = 10;
constexpr int Default_CurrentHFTest_Power = 300;

// ---- Continuous power test on the internal load ("CurrentContPowerTest") ------
// Start load in ohms (double), end load in ohms (int), limits in W or mA.

constexpr char Key_CurrentContPowerTest_TestCode[] = "CurrentContPowerTest/TestCode";
constexpr char Key_CurrentContPowerTest_StartLoad[] = "CurrentContPowerTest/StartLoad";
constexpr char Key_CurrentContPowerTest_EndLoad[] = "CurrentContPowerTest/EndLoad";
constexpr char Key_CurrentContPowerTest_TestPoints[] = "CurrentContPowerTest/TestPoints";
constexpr char Key_CurrentContPowerTest_LowerLimit[] = "CurrentContPowerTest/LowerLimit";
constexpr char Key_CurrentContPowerTest_UpperLimit[] = "CurrentContPowerTest/UpperLimit";
constexpr char Key_CurrentContPowerTest_OnTime[] = "CurrentContPowerTest/OnTime";
constexpr char Key_CurrentContPowerTest_OffTime[] = "CurrentContPowerTest/OffTime";
constexpr char Key_CurrentContPowerTest_StartDelay[] = "CurrentContPowerTest/StartDelay";
constexpr char Key_CurrentContPowerTest_TestTime[] = "CurrentContPowerTest/TestTime";
constexpr char Key_CurrentContPowerTest_Power[] = "CurrentContPowerTest/Power";
constexpr char Key_CurrentContPowerTest_HighDutyCycle[] = "CurrentContPowerTest/HighDutyCycle";

constexpr int Default_CurrentContPowerTest_TestCode = 2;
constexpr double Default_CurrentContPowerTest_StartLoad = 200.0;
constexpr int Default_CurrentContPowerTest_EndLoad = 0;
constexpr int Default_CurrentContPowerTest_TestPoints = 0;
constexpr int Default_CurrentContPowerTest_LowerLimit = 0;
constexpr int Default_CurrentContPowerTest_UpperLimit = 500;
constexpr int Default_CurrentContPowerTest_OnTime = 10;
constexpr int Default_CurrentContPowerTest_OffTime = 30;
constexpr int Default_CurrentContPowerTest_StartDelay = 200;
constexpr int Default_CurrentContPowerTest_TestTime = 40;
constexpr int Default_CurrentContPowerTest_Power = 300;
constexpr bool Default_CurrentContPowerTest_HighDutyCycle = false;

// ---- Power test with an external load ("CurrentExtPowerTest") -----------------

constexpr char Key_CurrentExtPowerTest_TestCode[] = "CurrentExtPowerTest/TestCode";
constexpr char Key_CurrentExtPowerTest_StartLoad[] = "CurrentExtPowerTest/StartLoad";
constexpr char Key_CurrentExtPowerTest_EndLoad[] = "CurrentExtPowerTest/EndLoad";
constexpr char Key_CurrentExtPowerTest_TestPoints[] = "CurrentExtPowerTest/TestPoints";
constexpr char Key_CurrentExtPowerTest_LowerLimit[] = "CurrentExtPowerTest/LowerLimit";
constexpr char Key_CurrentExtPowerTest_UpperLimit[] = "CurrentExtPowerTest/UpperLimit";
constexpr char Key_CurrentExtPowerTest_OnTime[] = "CurrentExtPowerTest/OnTime";
constexpr char Key_CurrentExtPowerTest_OffTime[] = "CurrentExtPowerTest/OffTime";
constexpr char Key_CurrentExtPowerTest_StartDelay[] = "CurrentExtPowerTest/StartDelay";
constexpr char Key_CurrentExtPowerTest_TestTime[] = "CurrentExtPowerTest/TestTime";
constexpr char Key_CurrentExtPowerTest_Power[] = "CurrentExtPowerTest/Power";

constexpr int Default_CurrentExtPowerTest_TestCode = 6;
constexpr double Default_CurrentExtPowerTest_StartLoad = 0.0;
constexpr int Default_CurrentExtPowerTest_EndLoad = 0;
constexpr int Default_CurrentExtPowerTest_TestPoints = 0;
constexpr int Default_CurrentExtPowerTest_LowerLimit = 0;
constexpr int Default_CurrentExtPowerTest_UpperLimit = 500;
constexpr int Default_CurrentExtPowerTest_OnTime = 10;
constexpr int Default_CurrentExtPowerTest_OffTime = 30;
constexpr int Default_CurrentExtPowerTest_StartDelay = 200;
constexpr int Default_CurrentExtPowerTest_TestTime = 40;
constexpr int Default_CurrentExtPowerTest_Power = 300;

// ---- Graph power test, a sweep over the internal load ("CurrentGraphPowerTest")

constexpr char Key_CurrentGraphPowerTest_TestCode[] = "CurrentGraphPowerTest/TestCode";
constexpr char Key_CurrentGraphPowerTest_StartLoad[] = "CurrentGraphPowerTest/StartLoad";
constexpr char Key_CurrentGraphPowerTest_EndLoad[] = "CurrentGraphPowerTest/EndLoad";
constexpr char Key_CurrentGraphPowerTest_TestPoints[] = "CurrentGraphPowerTest/TestPoints";
constexpr char Key_CurrentGraphPowerTest_LowerLimit[] = "CurrentGraphPowerTest/LowerLimit";
constexpr char Key_CurrentGraphPowerTest_UpperLimit[] = "CurrentGraphPowerTest/UpperLimit";
constexpr char Key_CurrentGraphPowerTest_OnTime[] = "CurrentGraphPowerTest/OnTime";
constexpr char Key_CurrentGraphPowerTest_OffTime[] = "CurrentGraphPowerTest/OffTime";
constexpr char Key_CurrentGraphPowerTest_StartDelay[] = "CurrentGraphPowerTest/StartDelay";
constexpr char Key_CurrentGraphPowerTest_TestTime[] = "CurrentGraphPowerTest/TestTime";
constexpr char Key_CurrentGraphPowerTest_Power[] = "CurrentGraphPowerTest/Power";

constexpr int Default_CurrentGraphPowerTest_TestCode = 2;
constexpr double Default_CurrentGraphPowerTest_StartLoad = 100.0;
constexpr int Default_CurrentGraphPowerTest_EndLoad = 1000;
constexpr int Default_CurrentGraphPowerTest_TestPoints = 10;
constexpr int Default_CurrentGraphPowerTest_LowerLimit = 0;
constexpr int Default_CurrentGraphPowerTest_UpperLimit = 500;
constexpr int Default_CurrentGraphPowerTest_OnTime = 3;
constexpr int Default_CurrentGraphPowerTest_OffTime = 3;
constexpr int Default_CurrentGraphPowerTest_StartDelay = 200;
constexpr int Default_CurrentGraphPowerTest_TestTime = 400;
constexpr int Default_CurrentGraphPowerTest_Power = 300;

// ---- The power test about to run ("CurrentPowerTest") -------------------------

constexpr char Key_CurrentPowerTest_TestType[] = "CurrentPowerTest/TestType";
constexpr char Key_CurrentPowerTest_TestLimits[] = "CurrentPowerTest/TestLimits";

// A MeasurementBoardController::SECTION: 2, the continuous power test.
constexpr int Default_CurrentPowerTest_TestType = 2;
// A TestSequenceManager::UNIT_OF_LIMITS: 0, limits in watts.
constexpr int Default_CurrentPowerTest_TestLimits = 0;

// ---- Instrument-wide keys ------------------------------------------------------
// "LoadIncrement", "ExternalLoadEnable" and "HighDutyCycleEnable" are written
// by the start-up screen from the measurement firmware version.

constexpr char Key_LoadIncrement[] = "LoadIncrement";
constexpr char Key_ExternalLoadEnable[] = "ExternalLoadEnable";
constexpr char Key_HighDutyCycleEnable[] = "HighDutyCycleEnable";
constexpr char Key_Measurement_AVR_Version[] = "Measurement_AVR_Version";
constexpr char Key_IO_AVR_Version[] = "IO_AVR_Version";
constexpr char Key_Display_Version[] = "Display_Version";
constexpr char Key_Measurement_Serial_Number[] = "Measurement_Serial_Number";
constexpr char Key_Measurement_CT_Serial_Number[] = "Measurement_CT_Serial_Number";

// Grid of the internal load in ohms (5 or 10).
constexpr int Default_LoadIncrement = 10;
constexpr bool Default_ExternalLoadEnable = true;
constexpr bool Default_HighDutyCycleEnable = false;
constexpr float Default_Measurement_AVR_Version = 0;
constexpr float Default_IO_AVR_Version = 0;
constexpr float Default_Display_Version = 0;

// Shown until the measurement microcontroller has reported its serial numbers.
static const QByteArray Default_Measurement_Serial_Number("XXX-XXXX");
static const QByteArray Default_Measurement_CT_Serial_Number("XXXXX");

// ---- REM test ("REM"), resistances in ohms -------------------------------------

constexpr char Key_REM_LowerLimit[] = "REM/LowerLimit";
constexpr char Key_REM_UpperLimit[] = "REM/UpperLimit";
constexpr char Key_REM_LowerRange[] = "REM/LowerRange";
constexpr char Key_REM_UpperRange[] = "REM/UpperRange";
constexpr char Key_REM_CurrentResistanceValue[] = "REM/CurrentResistanceValue";

constexpr double Default_REM_LowerLimit = 100.0;
constexpr double Default_REM_UpperLimit = 400.0;
constexpr double Default_REM_LowerRange = 0.0;
constexpr double Default_REM_UpperRange = 500.0;
constexpr double Default_REM_CurrentResistanceValue = 0.0;
