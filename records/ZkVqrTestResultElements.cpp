#include "ZkVqrTestResultElements.h"
#include "ZkPatval.h"

#include <cmath>

namespace Zk {

namespace {

// quint16 members travel as two bytes, float members as a Patval.
void put(QDataStream &out, quint16 value)
{
    out << value;
}

void put(QDataStream &out, float value)
{
    out << Patval(value);
}

void get(QDataStream &in, quint16 &value)
{
    in >> value;
}

void get(QDataStream &in, float &value)
{
    Patval packed;
    in >> packed;
    value = packed;
}

// The sign of an element's signed reading lives in its status byte: set for a
// reading below 0, cleared for one above 0, so that a flag left from an
// earlier negative value cannot turn a positive one negative on reading. At 0
// (and -0.0) the bit stays as it is: a zero read with the flag set is written
// back with it, byte for byte.
void markSign(VqrResultStatusByte &status, float reading)
{
    if (reading < 0.0f)
        status.setResultNegative(true);
    else if (reading > 0.0f)
        status.setResultNegative(false);
}

void putMagnitude(QDataStream &out, float reading)
{
    out << Patval(std::fabs(reading));
}

void applySign(const VqrResultStatusByte &status, float &reading)
{
    if (status.isResultNegative())
        reading = -reading;
}

// Result, limit and status (resistance, insulation and the leakage classes).
template<class E>
void writeReadingWithLimit(QDataStream &out, E &element)
{
    markSign(element.status, element.Result);
    putMagnitude(out, element.Result);
    put(out, element.Limit);
    out << element.status;
}

template<class E>
void readReadingWithLimit(QDataStream &in, E &element)
{
    get(in, element.Result);
    get(in, element.Limit);
    in >> element.status;
}

// Status first, then the settings and RMS readings every ESU power element starts with.
template<class E>
void writePowerStart(QDataStream &out, E &element)
{
    out << element.status;
    put(out, element.EsuPowerSetting);
    put(out, element.LoadResistance);
    put(out, element.WattResult);
    put(out, element.mARmsResult);
    put(out, element.RmsVoltsResult);
}

template<class E>
void readPowerStart(QDataStream &in, E &element)
{
    in >> element.status;
    get(in, element.EsuPowerSetting);
    get(in, element.LoadResistance);
    get(in, element.WattResult);
    get(in, element.mARmsResult);
    get(in, element.RmsVoltsResult);
}

// Ids 226 to 228: the peak voltage in whole volts, then the crest factor.
template<class E>
void writePower(QDataStream &out, E &element)
{
    writePowerStart(out, element);
    put(out, element.PeakVoltsResult);
    put(out, element.CFResult);
}

template<class E>
void readPower(QDataStream &in, E &element)
{
    readPowerStart(in, element);
    get(in, element.PeakVoltsResult);
    get(in, element.CFResult);
}

// Ids 238 to 243: the signed peak voltage, the peak-to-peak voltage, the crest factor.
template<class E>
void writePowerP2P(QDataStream &out, E &element)
{
    markSign(element.status, element.PeakVoltsResult);
    writePowerStart(out, element);
    putMagnitude(out, element.PeakVoltsResult);
    put(out, element.Peak2PeakVoltsResult);
    put(out, element.CFResult);
}

template<class E>
void readPowerP2P(QDataStream &in, E &element)
{
    readPowerStart(in, element);
    get(in, element.PeakVoltsResult);
    applySign(element.status, element.PeakVoltsResult);
    get(in, element.Peak2PeakVoltsResult);
    get(in, element.CFResult);
}

template<class E>
void writeGraphPoint(QDataStream &out, const E &element)
{
    out << element.UpperLimit << element.LowerLimit << element.u8NumResults;
}

template<class E>
void readGraphPoint(QDataStream &in, E &element)
{
    in >> element.UpperLimit >> element.LowerLimit >> element.u8NumResults;
}

// Debug blocks: the class name, one line per member, the closing brace.
class Dump
{
public:
    Dump(QDebug &debug, const char *className) : m_debug(debug), m_saver(debug)
    {
        m_debug.nospace().noquote() << className << " {\n";
    }
    ~Dump() { m_debug << "}\n"; }

    template<class T>
    Dump &line(const char *label, const T &value)
    {
        m_debug << "\t" << label << " = " << value << "\n";
        return *this;
    }
    Dump &line(const char *label, quint8 value) { return line(label, int(value)); }

private:
    QDebug &m_debug;
    QDebugStateSaver m_saver;
};

template<class E>
void dumpReadingWithLimit(Dump &dump, const E &element)
{
    dump.line("Result", element.Result).line("Limit", element.Limit).line("status", element.status);
}

template<class E>
void dumpPowerStart(Dump &dump, const E &element)
{
    dump.line("status", element.status)
        .line("EsuPowerSetting", element.EsuPowerSetting)
        .line("LoadResistance", element.LoadResistance)
        .line("WattResult", element.WattResult)
        .line("mARmsResult", element.mARmsResult)
        .line("RmsVoltsResult", element.RmsVoltsResult)
        .line("PeakVoltsResult", element.PeakVoltsResult);
}

template<class E>
void dumpPowerP2P(Dump &dump, const E &element)
{
    dumpPowerStart(dump, element);
    dump.line("Peak2PeakVoltsResult", element.Peak2PeakVoltsResult).line("CFResult", element.CFResult);
}

template<class E>
void dumpGraphPoint(Dump &dump, const E &element)
{
    dump.line("UpperLimit", element.UpperLimit)
        .line("LowerLimit", element.LowerLimit)
        .line("u8NumResults", element.u8NumResults);
}

} // namespace

// --- Visual test --------------------------------------------------------

void VqrTestResultElementVisualTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    out << status;
}

void VqrTestResultElementVisualTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    in >> status;
}

QDebug VqrTestResultElementVisualTest::dump(QDebug debug) const
{
    Dump(debug, "Zk::VqrTestResultElementVisualTest").line("status", status);
    return debug;
}

// --- Resistance and insulation ------------------------------------------

ResultACDC VqrTestResultElementResistanceTest::getResultACDC() const
{
    return status.getResultACDC();
}

int VqrTestResultElementResistanceTest::getResultRelation() const
{
    return status.getResultRelation();
}

void VqrTestResultElementResistanceTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writeReadingWithLimit(out, *this);
}

void VqrTestResultElementResistanceTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readReadingWithLimit(in, *this);
    applySign(status, Result);
}

QDebug VqrTestResultElementResistanceTest::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementResistanceTest");
    dumpReadingWithLimit(d, *this);
    return debug;
}

ResultACDC VqrTestResultElementInsulationTest::getResultACDC() const
{
    return status.getResultACDC();
}

int VqrTestResultElementInsulationTest::getResultRelation() const
{
    return status.getResultRelation();
}

void VqrTestResultElementInsulationTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writeReadingWithLimit(out, *this);
}

void VqrTestResultElementInsulationTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readReadingWithLimit(in, *this);
    applySign(status, Result);
}

QDebug VqrTestResultElementInsulationTest::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementInsulationTest");
    dumpReadingWithLimit(d, *this);
    return debug;
}

// --- Leakage --------------------------------------------------------------

ResultACDC VqrTestResultElementLeakageTest::getResultACDC() const
{
    return status.getResultACDC();
}

int VqrTestResultElementLeakageTest::getResultRelation() const
{
    return status.getResultRelation();
}

TestConditions VqrTestResultElementLeakageTest::getTestConditions() const
{
    return TestConditions(conditionByte.conditionByte().getConditions());
}

PatientConnectionType VqrTestResultElementLeakageTest::getPatientConnection() const
{
    return conditionByte.getPatientConnection();
}

void VqrTestResultElementLeakageTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writeReadingWithLimit(out, *this);
    out << conditionByte.conditionByte();
}

void VqrTestResultElementLeakageTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readReadingWithLimit(in, *this);
    in >> conditionByte.conditionByte();
    applySign(status, Result);
}

QDebug VqrTestResultElementLeakageTest::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementLeakageTest");
    dumpReadingWithLimit(d, *this);
    d.line("conditionByte", conditionByte.conditionByte());
    return debug;
}

ResultACDC VqrTestResultElementApLeakageTest::getResultACDC() const
{
    return status.getResultACDC();
}

int VqrTestResultElementApLeakageTest::getResultRelation() const
{
    return status.getResultRelation();
}

TestConditions VqrTestResultElementApLeakageTest::getTestConditions() const
{
    return TestConditions(conditionByte.conditionByte().getConditions());
}

PatientConnectionType VqrTestResultElementApLeakageTest::getPatientConnection() const
{
    return conditionByte.getPatientConnection();
}

void VqrTestResultElementApLeakageTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writeReadingWithLimit(out, *this);
    out << conditionByte.conditionByte();
}

void VqrTestResultElementApLeakageTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readReadingWithLimit(in, *this);
    in >> conditionByte.conditionByte();
    applySign(status, Result);
}

QDebug VqrTestResultElementApLeakageTest::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementApLeakageTest");
    dumpReadingWithLimit(d, *this);
    d.line("conditionByte", conditionByte.conditionByte());
    return debug;
}

ResultACDC VqrTestResultElementApApLeakageTest::getResultACDC() const
{
    return status.getResultACDC();
}

int VqrTestResultElementApApLeakageTest::getResultRelation() const
{
    return status.getResultRelation();
}

TestConditions VqrTestResultElementApApLeakageTest::getTestConditions() const
{
    return TestConditions(conditionByte.conditionByte().getConditions());
}

PatientConnectionType VqrTestResultElementApApLeakageTest::getPatientConnection() const
{
    return conditionByte.getPatientConnection();
}

PatientConnectionType VqrTestResultElementApApLeakageTest::getPatientAuxConnection() const
{
    return conditionByte2.getPatientConnection();
}

void VqrTestResultElementApApLeakageTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writeReadingWithLimit(out, *this);
    out << conditionByte.conditionByte() << conditionByte2;
}

void VqrTestResultElementApApLeakageTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readReadingWithLimit(in, *this);
    in >> conditionByte.conditionByte() >> conditionByte2;
    applySign(status, Result);
}

QDebug VqrTestResultElementApApLeakageTest::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementApApLeakageTest");
    dumpReadingWithLimit(d, *this);
    d.line("conditionByte", conditionByte.conditionByte()).line("conditionByte2", conditionByte2);
    return debug;
}

// --- Single value and IEC wiring ------------------------------------------

ResultACDC VqrTestResultElementSingleTest::getResultACDC() const
{
    return status.getResultACDC();
}

int VqrTestResultElementSingleTest::getResultRelation() const
{
    return status.getResultRelation();
}

void VqrTestResultElementSingleTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    markSign(status, Result);
    putMagnitude(out, Result);
    out << status;
}

void VqrTestResultElementSingleTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    get(in, Result);
    in >> status;
    applySign(status, Result);
}

QDebug VqrTestResultElementSingleTest::dump(QDebug debug) const
{
    Dump(debug, "Zk::VqrTestResultElementSingleTest").line("Result", Result).line("status", status);
    return debug;
}

int VqrTestResultElementIECWiringTest::getStatus() const
{
    return Result == 1 ? 1 : 2;
}

float VqrTestResultElementIECWiringTest::getResult() const
{
    return float(Result);
}

void VqrTestResultElementIECWiringTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    out << quint8(Result & 0xFF);
}

void VqrTestResultElementIECWiringTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    quint8 code;
    in >> code;
    Result = code;
}

QDebug VqrTestResultElementIECWiringTest::dump(QDebug debug) const
{
    Dump(debug, "Zk::VqrTestResultElementIECWiringTest").line("Result", Result);
    return debug;
}

// --- REM and HF leakage ---------------------------------------------------

void VqrTestResultElementESAREMTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    out << status << UpResult << DownResult;
}

void VqrTestResultElementESAREMTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    in >> status >> UpResult >> DownResult;
}

QDebug VqrTestResultElementESAREMTest::dump(QDebug debug) const
{
    Dump(debug, "Zk::VqrTestResultElementESAREMTest")
        .line("status", status)
        .line("UpResult", UpResult)
        .line("DownResult", DownResult);
    return debug;
}

void VqrTestResultElementHfTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    out << status << EsuPowerSetting << LoadResistance << Result << TestConfig;
}

void VqrTestResultElementHfTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    in >> status >> EsuPowerSetting >> LoadResistance >> Result >> TestConfig;
}

QDebug VqrTestResultElementHfTest::dump(QDebug debug) const
{
    Dump(debug, "Zk::VqrTestResultElementHfTest")
        .line("status", status)
        .line("EsuPowerSetting", EsuPowerSetting)
        .line("LoadResistance", LoadResistance)
        .line("Result", Result)
        .line("TestConfig", TestConfig);
    return debug;
}

// --- Power and current without the peak-to-peak voltage ------------------

void VqrTestResultElementContPowerTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePower(out, *this);
}

void VqrTestResultElementContPowerTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPower(in, *this);
}

QDebug VqrTestResultElementContPowerTest::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementContPowerTest");
    dumpPowerStart(d, *this);
    d.line("CFResult", CFResult);
    return debug;
}

void VqrTestResultElementGraphPowerTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePower(out, *this);
    writeGraphPoint(out, *this);
}

void VqrTestResultElementGraphPowerTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPower(in, *this);
    readGraphPoint(in, *this);
}

QDebug VqrTestResultElementGraphPowerTest::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementGraphPowerTest");
    dumpPowerStart(d, *this);
    d.line("CFResult", CFResult);
    dumpGraphPoint(d, *this);
    return debug;
}

void VqrTestResultElementExtPowerTest::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePower(out, *this);
}

void VqrTestResultElementExtPowerTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPower(in, *this);
}

QDebug VqrTestResultElementExtPowerTest::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementExtPowerTest");
    dumpPowerStart(d, *this);
    d.line("CFResult", CFResult);
    return debug;
}

// --- Power and current with the peak-to-peak voltage -----------------------

void VqrTestResultElementContPowerTestP2P::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePowerP2P(out, *this);
}

void VqrTestResultElementContPowerTestP2P::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPowerP2P(in, *this);
}

QDebug VqrTestResultElementContPowerTestP2P::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementContPowerTestP2P");
    dumpPowerP2P(d, *this);
    return debug;
}

void VqrTestResultElementGraphPowerTestP2P::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePowerP2P(out, *this);
    writeGraphPoint(out, *this);
}

void VqrTestResultElementGraphPowerTestP2P::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPowerP2P(in, *this);
    readGraphPoint(in, *this);
}

QDebug VqrTestResultElementGraphPowerTestP2P::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementGraphPowerTestP2P");
    dumpPowerP2P(d, *this);
    dumpGraphPoint(d, *this);
    return debug;
}

void VqrTestResultElementExtPowerTestP2P::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePowerP2P(out, *this);
}

void VqrTestResultElementExtPowerTestP2P::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPowerP2P(in, *this);
}

QDebug VqrTestResultElementExtPowerTestP2P::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementExtPowerTestP2P");
    dumpPowerP2P(d, *this);
    return debug;
}

void VqrTestResultElementContCurrentTestP2P::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePowerP2P(out, *this);
}

void VqrTestResultElementContCurrentTestP2P::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPowerP2P(in, *this);
}

QDebug VqrTestResultElementContCurrentTestP2P::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementContCurrentTestP2P");
    dumpPowerP2P(d, *this);
    return debug;
}

void VqrTestResultElementGraphCurrentTestP2P::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePowerP2P(out, *this);
    writeGraphPoint(out, *this);
}

void VqrTestResultElementGraphCurrentTestP2P::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPowerP2P(in, *this);
    readGraphPoint(in, *this);
}

QDebug VqrTestResultElementGraphCurrentTestP2P::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementGraphCurrentTestP2P");
    dumpPowerP2P(d, *this);
    dumpGraphPoint(d, *this);
    return debug;
}

void VqrTestResultElementExtCurrentTestP2P::serialize(QDataStream &out, bool withHeader)
{
    length = Length;
    VqrTestResultElement::serialize(out, withHeader);
    writePowerP2P(out, *this);
}

void VqrTestResultElementExtCurrentTestP2P::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPowerP2P(in, *this);
}

QDebug VqrTestResultElementExtCurrentTestP2P::dump(QDebug debug) const
{
    Dump d(debug, "Zk::VqrTestResultElementExtCurrentTestP2P");
    dumpPowerP2P(d, *this);
    return debug;
}

// --- User test --------------------------------------------------------------

ResultACDC VqrTestResultElementUserTest::getResultACDC() const
{
    return status.getResultACDC();
}

int VqrTestResultElementUserTest::getResultRelation() const
{
    return status.getResultRelation();
}

QString VqrTestResultElementUserTest::getCustomName() const
{
    return TestName;
}

QString VqrTestResultElementUserTest::getCustomUnits() const
{
    return TestUnits;
}

void VqrTestResultElementUserTest::serialize(QDataStream &out, bool withHeader)
{
    // The payload is built first so that the length byte counts the texts as
    // written (cut to their bounds), not as held: a longer name can never make
    // the list reader misplace the next element.
    markSign(status, Result);
    QByteArray payload;
    {
        QDataStream buffer(&payload, QIODevice::WriteOnly);
        buffer.setByteOrder(out.byteOrder());
        buffer << TestName << TestUnits;
        putMagnitude(buffer, Result);
        buffer << status;
    }
    length = quint8(2 + payload.size());
    VqrTestResultElement::serialize(out, withHeader);
    out.writeRawData(payload.constData(), payload.size());
}

void VqrTestResultElementUserTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    in >> TestName >> TestUnits;
    get(in, Result);
    in >> status;
    applySign(status, Result);
}

QDebug VqrTestResultElementUserTest::dump(QDebug debug) const
{
    Dump(debug, "Zk::VqrTestResultElementUserTest")
        .line("Test Name", TestName.text())
        .line("Test Units", TestUnits.text())
        .line("Result", Result)
        .line("status", status);
    return debug;
}

} // namespace Zk
