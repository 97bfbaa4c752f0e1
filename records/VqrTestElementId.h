#pragma once

#include <QtGlobal>

// The one-byte element id that heads every entry of an element list: it names
// the test a sequence step runs or a result element carries. The record format
// is shared with other instruments of the same family, so the list holds every
// id any of them stores, not only the tests this instrument runs (224 to 228,
// 238 to 243 and 253). Which ids a factory can build differs between result
// and sequence elements; an id without a class is skipped by its length.
//
// Unscoped with a one-byte underlying type so that an element's quint8 id can
// be compared and switched on directly.
enum VqrTestElementId : quint8 {
    // Electrical safety testers
    VqrIdVisualTest = 1,
    VqrIdEarthBond = 17,
    VqrIdEarthBondNegative = 18,
    VqrIdEarthBond25A = 21,
    VqrIdInsulationEut250V = 32,
    VqrIdInsulationEut500V = 33,
    VqrIdInsulationAp250V = 34,
    VqrIdInsulationAp500V = 35,
    VqrIdInsulationApMains250V = 46,
    VqrIdInsulationApMains500V = 47,
    VqrIdEarthLeakageDirect = 48,
    VqrIdEarthLeakageNfpa99 = 49,
    VqrIdEarthLeakageAsNzs3551 = 50,
    VqrIdEarthLeakageAsNzs3200 = 51,
    VqrIdEnclosureLeakage60601 = 64,
    VqrIdChassisLeakageNfpa99 = 66,
    VqrIdEnclosureLeakageAsNzs3200 = 67,
    VqrIdEquipmentLeakageDirect = 69,
    VqrIdEquipmentLeakageAlternative = 70,
    VqrIdAppliedPartLeakageDirect = 71,
    VqrIdAppliedPartLeakageAlternative = 72,
    VqrIdPatientLeakage60601 = 80,
    VqrIdPatientLeakageNfpa99 = 81,
    // Stored by other testers as an applied-part leakage result; it has no
    // entry in the element details table and no sequence element class.
    VqrIdAppliedPartLeakageUnlisted = 82,
    VqrIdEquipmentLeakageDifferential = 83,
    VqrIdAppliedPartLeakageAsNzs3551 = 84,
    VqrIdPatientLeakageAsNzs3200 = 85,
    VqrIdPatientLeakageFType60601 = 96,
    VqrIdPatientLeakageFTypeNfpa99 = 98,
    VqrIdMainsContactCurrentAsNzs3551 = 99,
    VqrIdPatientLeakageFTypeAsNzs3200 = 100,
    VqrIdPatientAuxLeakage60601 = 112,
    VqrIdPatientAuxApAp = 113,
    VqrIdPatientAuxApToAllLeakage = 114,
    VqrIdPatientAuxLeakageAsNzs3200 = 115,
    VqrIdLoadTest = 144,
    VqrIdIecWiringTest = 145,
    VqrIdLiveVoltage = 146,
    VqrIdLoadCurrent = 147,
    VqrIdNeutralVoltage = 148,
    VqrIdLiveVoltageAlternative = 149,

    // Patient simulators
    VqrIdNibpLeakTest = 176,
    VqrIdNibpPopOffTest = 177,
    VqrIdNibpSettingsOCurve = 178,
    VqrIdNibpSimulation = 179,
    VqrIdSpo2MonitorType = 180,
    VqrIdSpo2StartSimulation = 181,
    // No entry in the element details table.
    VqrIdEcgStartSimulation = 182,
    VqrIdSpo2StartChronometerTest = 183,
    VqrIdSpo2ChronometerTest = 184,
    VqrIdSpo2EndChronometerTest = 185,
    VqrIdPemrakNibpSettings = 186,
    VqrIdPemrakSpo2Settings = 187,
    VqrIdPemrakPatientSettings = 188,
    VqrIdPemrakStartAllTests = 189,
    VqrIdNibpStaticPressureTest = 190,
    VqrIdNibpStopStaticPressureTest = 191,
    VqrIdIbpStaticTest = 192,
    VqrIdEcgPerformanceWaveTest = 193,

    // This instrument
    VqrIdRemTest = 224,
    VqrIdHfLeakageTest = 225,
    VqrIdContPowerTest = 226,
    VqrIdGraphPowerTest = 227,
    VqrIdExtPowerTest = 228,
    VqrIdContPowerTestP2P = 238,
    VqrIdGraphPowerTestP2P = 239,
    VqrIdExtPowerTestP2P = 240,
    VqrIdContCurrentTestP2P = 241,
    VqrIdGraphCurrentTestP2P = 242,
    VqrIdExtCurrentTestP2P = 243,
    VqrIdUserTest = 253,

    // Not elements: the appliance result closes its sequence list with the
    // two-byte entry 02 FE and its result list with 02 FF. The result list
    // reader stops at the id 0xFF; no factory builds either.
    VqrIdEndOfSequenceList = 0xFE,
    VqrIdEndOfResultList = 0xFF
};
