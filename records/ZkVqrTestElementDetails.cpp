/*
 * Keeps a lookup table from a test element's id to its translated name, unit and other fixed
 * properties. The single instance is created by the first getInstance() call, and its constructor
 * turns a static array of plain rows into heap-allocated Details objects keyed by id. getDetails()
 * then hands out pointers into that table, which keeps ownership of them. After construction
 * nothing here changes an entry, so a new test element needs only a new row.
 */
#include "ZkVqrTestElementDetails.h"

#include "VqrTestElementId.h"

namespace Zk {

// Null until the first getInstance() call, which is what tells that call to build the table.
VqrTestElementDetails *VqrTestElementDetails::ms_instance = nullptr;

namespace {

// One line of the static table, filled by position. A change in the order of the fields needs the
// same change in every row: the neighbouring int fields would otherwise swap their values without
// a compile error. Row holds only numbers and pointers to literals; the QString members are made
// when it is copied into a Details.
struct Row
{
    // The key of the table. The braces of the rows forbid narrowing, so a constant above 255 does
    // not compile here, nor in flag or classes.
    quint8 id;
    // The untranslated source text. It does not identify a row: "Live Voltage" and "Graph Power
    // Test", for example, each stand under two ids.
    char const *name;
    char const *unit; // UTF-8
    int supportedInstruments;
    // 1 in the rows measured in Ohm, 2 in those in MegaOhm, 3 in those in MicroAmp and 0 in the
    // others.
    int measurementKind;
    quint8 flag;
    quint8 classes; // EquipmentClassSupported mask
    // This and secondNumber are carried into the entry unchanged; nothing here interprets them.
    int firstNumber;
    int secondNumber;
};

// Written as escapes so that the text does not depend on the encoding of the source file. The u8
// literals convert to char pointers up to C++17; from C++20 on their type is char8_t and these
// lines would not compile. The characters are the Greek capital omega (U+03A9) and the micro sign
// (U+00B5), not the look-alikes U+2126 and U+03BC, which matters to code that compares units.
char const *const Ohm = u8"\u03A9";
char const *const MegaOhm = u8"M\u03A9";
char const *const MicroAmp = u8"\u00B5A";

} // namespace

// Gives the number members a defined 0 to start from; the table's constructor then overwrites each
// of them from its row. The members not listed here rely on their own default construction.
VqrTestElementDetails::Details::Details()
    : id(0)
    , supportedInstruments(0)
    , measurementKind(0)
    , flag(0)
    , firstNumber(0)
    , secondNumber(0)
{
}

VqrTestElementDetails::VqrTestElementDetails()
{
    // In ascending id order. Ids 82 and 182 have element classes but no entry.
    // The flag of id 49 is not known: it keeps the entry's default, 0.
    static Row const rows[] = {
        { VqrIdVisualTest, QT_TR_NOOP("Visual Test"), "", 1, 0, 1, 7, 0, 0 },
        { VqrIdEarthBond, QT_TR_NOOP("Earth Bond"), Ohm, 1, 1, 1, 2, 4, 3 },
        { VqrIdEarthBondNegative, QT_TR_NOOP("Earth Bond Negative"), Ohm, 0, 1, 1, 2, 4, 3 },
        { VqrIdEarthBond25A, QT_TR_NOOP("Earth Bond 25A"), Ohm, 0, 1, 1, 2, 4, 3 },
        { VqrIdInsulationEut250V, QT_TR_NOOP("Insulation EUT 250V"), MegaOhm, 1, 2, 1, 6, 4, 2 },
        { VqrIdInsulationEut500V, QT_TR_NOOP("Insulation EUT 500V"), MegaOhm, 1, 2, 1, 6, 4, 2 },
        { VqrIdInsulationAp250V, QT_TR_NOOP("Insulation AP 250V"), MegaOhm, 1, 2, 1, 6, 4, 2 },
        { VqrIdInsulationAp500V, QT_TR_NOOP("Insulation AP 500V"), MegaOhm, 1, 2, 1, 6, 4, 2 },
        { VqrIdInsulationApMains250V, QT_TR_NOOP("Insulation Applied Parts Mains 250V"), MegaOhm, 1, 2, 1, 6, 4, 2 },
        { VqrIdInsulationApMains500V, QT_TR_NOOP("Insulation Applied Parts Mains 500V"), MegaOhm, 1, 2, 1, 6, 4, 2 },
        { VqrIdEarthLeakageDirect, QT_TR_NOOP("Earth Leakage (Direct)"), MicroAmp, 1, 3, 1, 2, 4, 0 },
        { VqrIdEarthLeakageNfpa99, QT_TR_NOOP("Earth Leakage (NFPA99)"), MicroAmp, 0, 3, 0, 2, 4, 0 },
        { VqrIdEarthLeakageAsNzs3551, QT_TR_NOOP("Earth Leakage (AS/NZS 3551)"), MicroAmp, 1, 3, 1, 2, 4, 0 },
        { VqrIdEarthLeakageAsNzs3200, QT_TR_NOOP("Earth Leakage (AS/NZS 3200)"), MicroAmp, 1, 3, 1, 2, 4, 0 },
        { VqrIdEnclosureLeakage60601, QT_TR_NOOP("Enclosure Leakage (60601)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdChassisLeakageNfpa99, QT_TR_NOOP("Chassis Leakage (NFPA99)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdEnclosureLeakageAsNzs3200, QT_TR_NOOP("Enclosure Leakage (AS/NZS 3200)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdEquipmentLeakageDirect, QT_TR_NOOP("Equipment Leakage (Direct)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdEquipmentLeakageAlternative, QT_TR_NOOP("Equipment Leakage (Alternative)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdAppliedPartLeakageDirect, QT_TR_NOOP("Applied Part Leakage (Direct)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdAppliedPartLeakageAlternative, QT_TR_NOOP("Applied Part Leakage (Alternative)"), MicroAmp, 1, 3, 1, 6, 4,
          0 },
        { VqrIdPatientLeakage60601, QT_TR_NOOP("Patient Leakage (60601)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdPatientLeakageNfpa99, QT_TR_NOOP("Patient Leakage (NFPA99)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdEquipmentLeakageDifferential, QT_TR_NOOP("Equipment Leakage (Differential)"), MicroAmp, 1, 3, 1, 6, 4,
          0 },
        { VqrIdAppliedPartLeakageAsNzs3551, QT_TR_NOOP("Applied Part Leakage (AS/NZS 3551)"), MicroAmp, 1, 3, 1, 6, 4,
          0 },
        { VqrIdPatientLeakageAsNzs3200, QT_TR_NOOP("Patient Leakage (AS / NZS 3200)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdPatientLeakageFType60601, QT_TR_NOOP("Patient Leakage F Type (60601)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdPatientLeakageFTypeNfpa99, QT_TR_NOOP("Patient Leakage F Type (NFPA 99)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdMainsContactCurrentAsNzs3551, QT_TR_NOOP("Mains Contact Current (AS/NZS 3551)"), MicroAmp, 1, 3, 1, 6, 4,
          0 },
        { VqrIdPatientLeakageFTypeAsNzs3200, QT_TR_NOOP("Patient Leakage F Type (AS / NZS 3200)"), MicroAmp, 1, 3, 1, 6,
          4, 0 },
        { VqrIdPatientAuxLeakage60601, QT_TR_NOOP("Patient Auxiliary Leakage (60601)"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdPatientAuxApAp, QT_TR_NOOP("Patient Auxiliary AP-AP"), MicroAmp, 1, 3, 1, 6, 4, 0 },
        { VqrIdPatientAuxApToAllLeakage, QT_TR_NOOP("Patient Auxiliary Applied Part to All Leakage"), MicroAmp, 0, 3, 1,
          6, 4, 0 },
        { VqrIdPatientAuxLeakageAsNzs3200, QT_TR_NOOP("Patient Auxiliary Leakage (AS/NZS 3200)"), MicroAmp, 1, 3, 1, 6,
          4, 0 },
        { VqrIdLoadTest, QT_TR_NOOP("Load Test"), "kVA", 0, 0, 0, 6, 4, 2 },
        { VqrIdIecWiringTest, QT_TR_NOOP("IEC Wiring Test"), "", 1, 0, 1, 6, 4, 3 },
        { VqrIdLiveVoltage, QT_TR_NOOP("Live Voltage"), "V", 0, 0, 0, 6, 4, 0 },
        { VqrIdLoadCurrent, QT_TR_NOOP("Load Current"), "A", 0, 0, 0, 6, 4, 2 },
        { VqrIdNeutralVoltage, QT_TR_NOOP("Neutral Voltage"), "V", 0, 0, 0, 6, 4, 2 },
        { VqrIdLiveVoltageAlternative, QT_TR_NOOP("Live Voltage"), "V", 0, 0, 0, 6, 4, 2 },
        { VqrIdNibpLeakTest, QT_TR_NOOP("NIBP Leak Test"), "", 20, 0, 1, 7, 0, 0 },
        { VqrIdNibpPopOffTest, QT_TR_NOOP("NIBP Pop-off Test"), "", 20, 0, 1, 7, 0, 0 },
        { VqrIdNibpSettingsOCurve, QT_TR_NOOP("NIBP settings (O-curve)"), "", 4, 0, 1, 7, 0, 0 },
        { VqrIdNibpSimulation, QT_TR_NOOP("NIBP Simulation"), "", 4, 0, 1, 7, 0, 0 },
        { VqrIdSpo2MonitorType, QT_TR_NOOP("SPO2 Monitor Type"), "", 8, 0, 1, 7, 0, 0 },
        { VqrIdSpo2StartSimulation, QT_TR_NOOP("SPO2 Start Simulation"), "", 8, 0, 1, 7, 0, 0 },
        { VqrIdSpo2StartChronometerTest, QT_TR_NOOP("SPO2 Start Chronometer Test"), "", 8, 0, 1, 7, 0, 0 },
        { VqrIdSpo2ChronometerTest, QT_TR_NOOP("SPO2 Chronometer Test"), "", 8, 0, 1, 7, 0, 0 },
        { VqrIdSpo2EndChronometerTest, QT_TR_NOOP("SPO2 End Chronometer Test"), "", 8, 0, 1, 7, 0, 0 },
        { VqrIdPemrakNibpSettings, QT_TR_NOOP("NIBP Test Settings"), "", 16, 0, 1, 7, 0, 0 },
        { VqrIdPemrakSpo2Settings, QT_TR_NOOP("SP02 Test Settings"), "", 16, 0, 1, 7, 0, 0 },
        { VqrIdPemrakPatientSettings, QT_TR_NOOP("Patient Test Settings"), "", 16, 0, 1, 7, 0, 0 },
        { VqrIdPemrakStartAllTests, QT_TR_NOOP("Start All Tests"), "", 16, 0, 1, 7, 0, 0 },
        { VqrIdNibpStaticPressureTest, QT_TR_NOOP("NIBP Static Pressure Test"), "", 20, 0, 1, 7, 0, 0 },
        { VqrIdNibpStopStaticPressureTest, QT_TR_NOOP("NIBP Stop Static Pressure Test"), "", 20, 0, 1, 7, 0, 0 },
        { VqrIdIbpStaticTest, QT_TR_NOOP("IBP Static Test"), "", 16, 0, 1, 7, 0, 0 },
        { VqrIdEcgPerformanceWaveTest, QT_TR_NOOP("Performance Wave Test"), "", 16, 0, 1, 7, 0, 0 },
        { VqrIdRemTest, QT_TR_NOOP("REM Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdHfLeakageTest, QT_TR_NOOP("HF Leakage Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdContPowerTest, QT_TR_NOOP("Continuous Power Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdGraphPowerTest, QT_TR_NOOP("Graph Power Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdExtPowerTest, QT_TR_NOOP("External Load Power Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdContPowerTestP2P, QT_TR_NOOP("Continuous Power Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdGraphPowerTestP2P, QT_TR_NOOP("Graph Power Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdExtPowerTestP2P, QT_TR_NOOP("External Load Power Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdContCurrentTestP2P, QT_TR_NOOP("Continuous Current Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdGraphCurrentTestP2P, QT_TR_NOOP("Graph Current Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdExtCurrentTestP2P, QT_TR_NOOP("External Load Current Test"), "", 32, 0, 1, 7, 0, 0 },
        { VqrIdUserTest, QT_TR_NOOP("User Test"), "", 61, 0, 1, 7, 4, 4 },
    };

    // Each row becomes its own heap object, so the pointers that getDetails() returns do not
    // depend on how the container stores or moves its elements.
    for (Row const &row : rows) {
        auto *details = new Details;
        details->id = row.id;
        // QT_TR_NOOP only marks the literals in the rows for extraction, and the lookup happens
        // here. The result is stored, so a translator installed after the table is built does not
        // change the names.
        details->name = tr(row.name);
        // Must match the encoding of the unit constants: the omega is the two bytes CE A9, which a
        // Latin-1 conversion would turn into two characters.
        details->unit = QString::fromUtf8(row.unit);
        details->supportedInstruments = row.supportedInstruments;
        details->measurementKind = row.measurementKind;
        details->flag = row.flag;
        // Splits the mask into one flag per class, lowest bit first: 7 passes true three times, 6
        // passes false, true, true, and 2 sets only the second.
        details->supportedClasses.setSupportedClasses(row.classes & 1, row.classes & 2, row.classes & 4);
        details->firstNumber = row.firstNumber;
        details->secondNumber = row.secondNumber;
        // An id may have only one row. A second insert would replace the pointer of the first, and
        // the destructor could no longer reach the replaced object.
        m_details.insert(row.id, details);
    }
}

VqrTestElementDetails::~VqrTestElementDetails()
{
    // The container holds plain pointers and would not delete the objects by itself. Pointers
    // obtained from getDetails() are invalid from here on.
    qDeleteAll(m_details);
}

VqrTestElementDetails *VqrTestElementDetails::getInstance()
{
    // The pointer is set only after the constructor has returned, so the constructor must not call
    // getInstance() itself, or it would recurse without end.
    if (!ms_instance)
        ms_instance = new VqrTestElementDetails;
    return ms_instance;
}

VqrTestElementDetails::Details const *VqrTestElementDetails::getDetails(unsigned char id) const
{
    // An id without a row, such as 82 or 182, gives null, so callers must check the result before
    // using it. The entry stays owned by the table and must not be deleted by the caller.
    return m_details.value(id, nullptr);
}

} // namespace Zk
