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

// Debug blocks: the class name, one line per member, the closing brace. It
// writes through its own handle on the debug stream: a dump returns its
// QDebug by moving it out, before a block in scope is closed.
class Dump
{
public:
    Dump(const QDebug &debug, const char *className)
        : m_debug(debug)
        , m_saver(m_debug)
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
    QDebug m_debug;
    QDebugStateSaver m_saver;
};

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

// Status first, then the settings and RMS readings every ESU power element starts with.
template<class E>
void writePowerStart(QDataStream &out, const E &element)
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
    serializeHeader(out, withHeader);
    out << status;
}

void VqrTestResultElementVisualTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    in >> status;
}

QDebug VqrTestResultElementVisualTest::dump(QDebug debug) const
{
    Dump(debug, className()).line("status", status);
    return debug;
}

// --- Reading and limit: resistance, insulation, leakage --------------------

VqrTestResultElementReadingLimit::VqrTestResultElementReadingLimit(quint8 elementLength, const char *name)
    : VqrReadingResultElement(elementLength, name)
{
    reportReading(&VqrTestResultElementReadingLimit::Result);
    reportLimit(&VqrTestResultElementReadingLimit::Limit);
}

ResultACDC VqrTestResultElementReadingLimit::getResultACDC() const
{
    return status.getResultACDC();
}

int VqrTestResultElementReadingLimit::getResultRelation() const
{
    return status.getResultRelation();
}

void VqrTestResultElementReadingLimit::serialize(QDataStream &out, bool withHeader)
{
    serializeHeader(out, withHeader);
    markSign(status, Result);
    putMagnitude(out, Result);
    put(out, Limit);
    out << status;
}

void VqrTestResultElementReadingLimit::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    get(in, Result);
    get(in, Limit);
    in >> status;
    applySign(status, Result);
}

QDebug VqrTestResultElementReadingLimit::dump(QDebug debug) const
{
    Dump(debug, className()).line("Result", Result).line("Limit", Limit).line("status", status);
    return debug;
}

TestConditions VqrTestResultElementLeakageReading::getTestConditions() const
{
    return TestConditions(conditionByte.getData());
}

PatientConnectionType VqrTestResultElementLeakageReading::getPatientConnection() const
{
    return conditionByte.getPatientConnection();
}

void VqrTestResultElementLeakageReading::serialize(QDataStream &out, bool withHeader)
{
    VqrTestResultElementReadingLimit::serialize(out, withHeader);
    out << conditionByte.conditionByte();
}

void VqrTestResultElementLeakageReading::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElementReadingLimit::unserialize(in, withHeader);
    in >> conditionByte.conditionByte();
}

QDebug VqrTestResultElementLeakageReading::dump(QDebug debug) const
{
    Dump(debug, className())
        .line("Result", Result)
        .line("Limit", Limit)
        .line("status", status)
        .line("conditionByte", conditionByte.conditionByte());
    return debug;
}

PatientConnectionType VqrTestResultElementApApLeakageTest::getPatientAuxConnection() const
{
    return conditionByte2.getPatientConnection();
}

void VqrTestResultElementApApLeakageTest::serialize(QDataStream &out, bool withHeader)
{
    VqrTestResultElementLeakageReading::serialize(out, withHeader);
    out << conditionByte2;
}

void VqrTestResultElementApApLeakageTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElementLeakageReading::unserialize(in, withHeader);
    in >> conditionByte2;
}

QDebug VqrTestResultElementApApLeakageTest::dump(QDebug debug) const
{
    Dump(debug, className())
        .line("Result", Result)
        .line("Limit", Limit)
        .line("status", status)
        .line("conditionByte", conditionByte.conditionByte())
        .line("conditionByte2", conditionByte2);
    return debug;
}

// --- Single value and IEC wiring ------------------------------------------

VqrTestResultElementSingleTest::VqrTestResultElementSingleTest()
    : VqrReadingResultElement(Length, "Zk::VqrTestResultElementSingleTest")
{
    reportReading(&VqrTestResultElementSingleTest::Result);
}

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
    serializeHeader(out, withHeader);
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
    Dump(debug, className()).line("Result", Result).line("status", status);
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
    serializeHeader(out, withHeader);
    out << status << UpResult << DownResult;
}

void VqrTestResultElementESAREMTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    in >> status >> UpResult >> DownResult;
}

QDebug VqrTestResultElementESAREMTest::dump(QDebug debug) const
{
    Dump(debug, className()).line("status", status).line("UpResult", UpResult).line("DownResult", DownResult);
    return debug;
}

VqrTestResultElementHfTest::VqrTestResultElementHfTest()
    : VqrReadingResultElement(Length, "Zk::VqrTestResultElementHfTest")
{
    reportReading(&VqrTestResultElementHfTest::Result);
}

void VqrTestResultElementHfTest::serialize(QDataStream &out, bool withHeader)
{
    serializeHeader(out, withHeader);
    out << status << EsuPowerSetting << LoadResistance << Result << TestConfig;
}

void VqrTestResultElementHfTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    in >> status >> EsuPowerSetting >> LoadResistance >> Result >> TestConfig;
}

QDebug VqrTestResultElementHfTest::dump(QDebug debug) const
{
    Dump(debug, className())
        .line("status", status)
        .line("EsuPowerSetting", EsuPowerSetting)
        .line("LoadResistance", LoadResistance)
        .line("Result", Result)
        .line("TestConfig", TestConfig);
    return debug;
}

// --- Power without the peak-to-peak voltage --------------------------------

template<class Load>
VqrTestResultElementESAPower<Load>::VqrTestResultElementESAPower(quint8 elementLength, const char *name)
    : VqrReadingResultElement(elementLength, name)
{
    this->reportReading(&VqrTestResultElementESAPower::WattResult);
}

// Status first, the settings and RMS readings, the peak voltage in whole
// volts, then the crest factor.
template<class Load>
void VqrTestResultElementESAPower<Load>::serialize(QDataStream &out, bool withHeader)
{
    this->serializeHeader(out, withHeader);
    writePowerStart(out, *this);
    put(out, PeakVoltsResult);
    put(out, CFResult);
}

template<class Load>
void VqrTestResultElementESAPower<Load>::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPowerStart(in, *this);
    get(in, PeakVoltsResult);
    get(in, CFResult);
}

template<class Load>
QDebug VqrTestResultElementESAPower<Load>::dump(QDebug debug) const
{
    Dump d(debug, this->className());
    dumpPowerStart(d, *this);
    d.line("CFResult", CFResult);
    return debug;
}

template class VqrTestResultElementESAPower<quint16>;
template class VqrTestResultElementESAPower<float>;

void VqrTestResultElementGraphPowerTest::serialize(QDataStream &out, bool withHeader)
{
    VqrTestResultElementESAPower::serialize(out, withHeader);
    writeGraphPoint(out, *this);
}

void VqrTestResultElementGraphPowerTest::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElementESAPower::unserialize(in, withHeader);
    readGraphPoint(in, *this);
}

QDebug VqrTestResultElementGraphPowerTest::dump(QDebug debug) const
{
    Dump d(debug, className());
    dumpPowerStart(d, *this);
    d.line("CFResult", CFResult);
    dumpGraphPoint(d, *this);
    return debug;
}

// --- Power and current with the peak-to-peak voltage -----------------------

template<class Load>
VqrTestResultElementESAPowerP2P<Load>::VqrTestResultElementESAPowerP2P(quint8 elementLength, const char *name,
                                                                       Judged reading)
    : VqrReadingResultElement(elementLength, name)
{
    this->reportReading(reading);
}

// Status first, the settings and RMS readings, then the signed peak voltage,
// the peak-to-peak voltage and the crest factor.
template<class Load>
void VqrTestResultElementESAPowerP2P<Load>::serialize(QDataStream &out, bool withHeader)
{
    this->serializeHeader(out, withHeader);
    markSign(this->status, PeakVoltsResult);
    writePowerStart(out, *this);
    putMagnitude(out, PeakVoltsResult);
    put(out, Peak2PeakVoltsResult);
    put(out, CFResult);
}

template<class Load>
void VqrTestResultElementESAPowerP2P<Load>::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElement::unserialize(in, withHeader);
    readPowerStart(in, *this);
    get(in, PeakVoltsResult);
    applySign(this->status, PeakVoltsResult);
    get(in, Peak2PeakVoltsResult);
    get(in, CFResult);
}

template<class Load>
QDebug VqrTestResultElementESAPowerP2P<Load>::dump(QDebug debug) const
{
    Dump d(debug, this->className());
    dumpPowerStart(d, *this);
    d.line("Peak2PeakVoltsResult", Peak2PeakVoltsResult).line("CFResult", CFResult);
    return debug;
}

template class VqrTestResultElementESAPowerP2P<quint16>;
template class VqrTestResultElementESAPowerP2P<float>;

void VqrTestResultElementESAGraphP2P::serialize(QDataStream &out, bool withHeader)
{
    VqrTestResultElementESAPowerP2P::serialize(out, withHeader);
    writeGraphPoint(out, *this);
}

void VqrTestResultElementESAGraphP2P::unserialize(QDataStream &in, bool withHeader)
{
    VqrTestResultElementESAPowerP2P::unserialize(in, withHeader);
    readGraphPoint(in, *this);
}

QDebug VqrTestResultElementESAGraphP2P::dump(QDebug debug) const
{
    Dump d(debug, className());
    dumpPowerStart(d, *this);
    d.line("Peak2PeakVoltsResult", Peak2PeakVoltsResult).line("CFResult", CFResult);
    dumpGraphPoint(d, *this);
    return debug;
}

// --- User test --------------------------------------------------------------

VqrTestResultElementUserTest::VqrTestResultElementUserTest()
    : VqrReadingResultElement(7, "Zk::VqrTestResultElementUserTest")
{
    reportReading(&VqrTestResultElementUserTest::Result);
}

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
