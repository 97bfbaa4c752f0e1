/*
 * Turns enumeration values of the result record into translated display texts, and for two
 * enumerations also turns a text back into a value. Values can come from record bytes cast without
 * a range check, so the lookups return something for numbers that match no enumerator. The two
 * reverse lookups differ: connection types are compared with the translated texts, instrument
 * names with fixed untranslated ones. The lookup by element id takes its text from the element
 * details table instead of tr().
 */
#include "ZkVqrEnumStrings.h"

#include "ZkVqrTestElementDetails.h"

namespace Zk {

QString EquipmentClassString::get(EquipmentClass value)
{
    // Without a default label, a compiler that checks switches over enumerations can point out a
    // missing enumerator. A class byte of 7 read from a record leaves the switch and gives "?".
    switch (value) {
    case EquipmentClassNone:
        return tr(" - ", "No equipment class");
    case EquipmentClassI:
        return tr("Class I", "Type Class 1 equipment class");
    case EquipmentClassII:
        return tr("Class II", "Type Class 2 equipment class");
    }
    return tr("?", "Unknown equipment class");
}

QString MainsPolarityString::get(TestConditions value)
{
    // There is no text for an unknown value: whatever differs from MainsPolarityReversed, a value
    // combining it with a fault included, reads as "Normal".
    if (value == MainsPolarityReversed)
        return tr("Reversed", "Reversed mains polarity");
    return tr("Normal", "Normal mains polarity");
}

QString SingleFaultConditionString::get(TestConditions value)
{
    switch (value) {
    case SingleFaultEarthOpenCircuit:
        return tr("Earth O/C", "Earth open circuit single fault condition");
    case SingleFaultSourceReversed:
        return tr("Source Reversed", "SIP/SOP reversed polarity single fault condition");
    case SingleFaultNeutralOpenCircuit:
        return tr("Neutral O/C", "Neutral open circuit single fault condition");
    default:
        break;
    }
    return tr(" - ", "Single fault condition not applicable");
}

QString ResultACDCString::get(ResultACDC value)
{
    switch (value) {
    case ResultACDCCombined:
        return tr("AC/DC combined", "Both AC and DC tests performed or the tests AC/DC has no meaning in this context");
    case ResultAC:
        return tr("AC", "AC tests performed");
    case ResultDC:
        return tr("DC", "DC tests performed");
    }
    return tr("?", "Unknown AC/DC test");
}

QString PatientConnectionTypeString::get(PatientConnectionType value, bool shortText)
{
    switch (value) {
    case PatientConnectionTypeB:
        return shortText ? tr("B", "A short string for type B type patient connections")
                         : tr("Type B", "A longer string for type B type patient connections");
    case PatientConnectionTypeBF:
        return shortText ? tr("BF", "A short string for type BF type patient connections")
                         : tr("Type BF", "A longer string for type BF type patient connections");
    case PatientConnectionTypeCF:
        return shortText ? tr("CF", "A short string for type CF type patient connections")
                         : tr("Type CF", "A longer string for type CF type patient connections");
    // NoPatientConnection has no text of its own and ends up here with the unknown values, so a
    // caller that wants a blank must test for it first.
    default:
        break;
    }
    return tr("Error", "default case");
}

PatientConnectionType PatientConnectionTypeString::get(QString const &text)
{
    // Tries both forms of the three types through the overload above, so this list and that switch
    // must grow together. "BF" fails against "B" and "Type B", then matches the short form of the
    // second type. The comparison is exact and uses the translation loaded at the time of the
    // call, so a text kept from another language may not be found.
    for (PatientConnectionType type : { PatientConnectionTypeB, PatientConnectionTypeBF, PatientConnectionTypeCF }) {
        if (text == get(type, true) || text == get(type, false))
            return type;
    }
    return NoPatientConnection;
}

QString TestTypeString::get(TestType value)
{
    switch (value) {
    case TestTypeVisualOnly:
        return tr("Visual Only", "A visual inspection test");
    case TestTypeFullTest:
        return tr("Full test", "A full electrical test");
    case TestTypeUnknown:
        return tr("Unknown", "Unrecognised test type");
    }
    return tr("Error", "default case");
}

QString StatusString::get(Status value)
{
    // The number 3 has no enumerator and gives "Error". A record's status byte is read as 0 to
    // 255, so 255 arrives as StatusUploaded and not as StatusNone, which is -1.
    switch (value) {
    case StatusDeleted:
        return tr("Deleted", "The result has been deleted");
    case StatusPass:
        return tr("Pass", "The result is a pass");
    case StatusFail:
        return tr("Fail", "The result is a fail");
    case StatusInfo:
        return tr("Info", "The result is just info. Pass/fail makes no sense for this test");
    case StatusAlert:
        return tr("Alert", "The result is a pass although it warants a warning");
    case StatusUploaded:
        return tr("Uploaded", "There are no results because the asset has been uploaded without results");
    case StatusNone:
        return tr("", "There is no status for the result");
    }
    return tr("Error", "default case");
}

QString TestModeString::get(TestMode value)
{
    switch (value) {
    case TestModeManual:
        return tr("Manual", "A manual test");
    case TestModeSemiAutomatic:
        return tr("Semi-automatic", "A Semi-automatic test");
    case TestModeAutomatic:
        return tr("Automatic", "A fully automatic test");
    }
    return tr("Error", "default case");
}

QString InstrumentTypeString::get(InstrumentType value)
{
    switch (value) {
    case InstrumentUnknown:
        return tr("", "Name for unknown tester");
    // Both safety tester values share one display name, so the exact value cannot be recovered
    // from it: the parser below returns InstrumentSafetyTester for that name.
    case InstrumentSafetyTester:
    case InstrumentSafetyTester74018:
        return tr("Zelvo 410/74018", "Name for the Zelvo tester");
    case InstrumentBloodPressureSimulator:
        return tr("Zelvo KA-DeX", "Name for the Zelvo tester");
    case InstrumentSpO2Simulator:
        return tr("Zelvo MO-RuN", "Name for the Zelvo tester");
    case InstrumentMultiParameterSimulator:
        return tr("Zelvo PEM-RaK", "Name for the Zelvo tester");
    case InstrumentVxd218:
        return tr("Zelvo VXD-218", "Name for the Zelvo tester");
    }
    return QStringLiteral("?");
}

InstrumentType InstrumentTypeString::get(QString const &text)
{
    if (text == QLatin1String("Zelvo 410/74018") || text == QLatin1String("Zelvo 410")
        || text == QLatin1String("Zelvo410"))
        return InstrumentSafetyTester;
    if (text == QLatin1String("Zelvo 74018"))
        return InstrumentSafetyTester74018;
    if (text == QLatin1String("Zelvo PEM-RaK"))
        return InstrumentMultiParameterSimulator;
    if (text == QLatin1String("Zelvo KA-DeX"))
        return InstrumentBloodPressureSimulator;
    if (text == QLatin1String("Zelvo MO-RuN"))
        return InstrumentSpO2Simulator;
    if (text == QLatin1String("Zelvo VXD-218"))
        return InstrumentVxd218;
    return InstrumentUnknown;
}

QString TestResultIdString::get(int id)
{
    // The range check must come before the cast to uchar, which keeps just the low byte: 258 would
    // become 2 and return the name of another element.
    if (id < 0 || id > 255)
        return QString();
    VqrTestElementDetails::Details const *details = VqrTestElementDetails::getInstance()->getDetails(uchar(id));
    return details ? details->name : QString();
}

} // namespace Zk
