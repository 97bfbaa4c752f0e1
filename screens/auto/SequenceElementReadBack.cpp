#include "SequenceElementReadBack.h"

#include "Backend.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementBoardController.h"
#include "PowerTestSettingsKeys.h"
#include "SharedDefaults.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestSequenceElements.h"

#include <QSettings>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// Reads a numeric key into an unsigned field; the field keeps its value when
// the key holds no number.
template<typename Field>
void readUnsigned(const QSettings &settings, const char *key, Field &field)
{
    double number = 0.0;
    if (!SequenceElementReadBack::toNumber(settings.value(QLatin1String(key)), number))
        return;
    field = sizeof(Field) == 1 ? Field(SequenceElementReadBack::toUnsigned8(number))
                               : Field(SequenceElementReadBack::toUnsigned16(number));
}

// The two flag bytes from the family's test code: 0 monopolar or cut for a
// code that says so, 1 otherwise.
template<class Step>
void readFlags(const QSettings &settings, const char *key, Step *step)
{
    double number = 0.0;
    if (!SequenceElementReadBack::toNumber(settings.value(QLatin1String(key)), number))
        return;
    const auto code = HFLeakageTestDetails::TestCode(qBound(-1.0, std::round(number), 1000.0));
    const HFLeakageTestDetails *details = Backend::instance()->leakageDetails();
    step->monoBipolar = details->testCodeMonoBipolarStatus(code) == 0 ? 0 : 1;
    step->cutCoag = details->testCodeCutCoagStatus(code) == 0 ? 0 : 1;
}

void readHf(const QSettings &settings, Zk::VqrTestSequenceElementESAHfTest *step)
{
    readUnsigned(settings, Key_CurrentHFTest_TestTime, step->testTime);
    readUnsigned(settings, Key_CurrentHFTest_OnTime, step->onTime);
    readUnsigned(settings, Key_CurrentHFTest_OffTime, step->offTime);
    readUnsigned(settings, Key_CurrentHFTest_StartDelay, step->startDelay);
    readUnsigned(settings, Key_CurrentHFTest_Power, step->power);
    double code = 0.0;
    // The step stores the code less 7; a code that is no HF leakage code
    // leaves the stored one.
    if (SequenceElementReadBack::toNumber(settings.value(QLatin1String(Key_CurrentHFTest_TestCode)), code))
        step->setTestCode(int(qBound(-1.0, std::round(code), 1000.0)));
    readUnsigned(settings, Key_CurrentHFTest_TestLoad, step->testLoad);
    readUnsigned(settings, Key_CurrentHFTest_TestLimit, step->testLimit);
}

// The fields the continuous and external-load layouts share, after the test
// code and the start load, in the order of the mapping.
template<class Step>
void readTimesPowerAndLimits(const QSettings &settings, const PowerTestSettingsKeys &keys, Step *step)
{
    readUnsigned(settings, keys.startDelay, step->startDelay);
    readUnsigned(settings, keys.testTime, step->testTime);
    readUnsigned(settings, keys.onTime, step->onTime);
    readUnsigned(settings, keys.offTime, step->offTime);
    readUnsigned(settings, keys.power, step->power);
    readUnsigned(settings, keys.lowerLimit, step->lowerLimit);
    readUnsigned(settings, keys.upperLimit, step->upperLimit);
}

void readContinuous(const QSettings &settings, Zk::VqrTestSequenceElementESAContTest *step)
{
    const PowerTestSettingsKeys keys
        = PowerTestSettingsKeys::ofSection(MeasurementBoardController::ContinuousPowerTest);
    readFlags(settings, keys.testCode, step);
    readUnsigned(settings, keys.startLoad, step->startLoad);
    readTimesPowerAndLimits(settings, keys, step);
}

void readGraph(const QSettings &settings, Zk::VqrTestSequenceElementESAGraphTest *step)
{
    const PowerTestSettingsKeys keys = PowerTestSettingsKeys::ofSection(MeasurementBoardController::GraphPowerTest);
    readFlags(settings, keys.testCode, step);
    readUnsigned(settings, keys.startLoad, step->startLoad);
    readUnsigned(settings, keys.startDelay, step->startDelay);
    readUnsigned(settings, keys.onTime, step->onTime);
    readUnsigned(settings, keys.offTime, step->offTime);
    readUnsigned(settings, keys.power, step->power);
    readUnsigned(settings, keys.endLoad, step->endLoad);
    readUnsigned(settings, keys.testPoints, step->testPoints);
    // The REF GRAPH screen may have chosen other graphs; a graph longer than
    // the tables gives its first 20 points.
    Backend::instance()->testSequenceManager()->getCurrentRefGraphs(step);
}

void readExternal(const QSettings &settings, Zk::VqrTestSequenceElementESAExtTest *step)
{
    const PowerTestSettingsKeys keys
        = PowerTestSettingsKeys::ofSection(MeasurementBoardController::ExternalLoadPowerTest);
    readFlags(settings, keys.testCode, step);
    double startLoad = 0.0;
    if (SequenceElementReadBack::toNumber(settings.value(QLatin1String(keys.startLoad)), startLoad))
        step->startLoad = float(qBound(0.0, startLoad, double(std::numeric_limits<float>::max())));
    readTimesPowerAndLimits(settings, keys, step);
}

} // namespace

bool SequenceElementReadBack::readSettings(QSettings &settings, Zk::VqrTestSequenceElement *step)
{
    if (auto *hf = dynamic_cast<Zk::VqrTestSequenceElementESAHfTest *>(step))
        readHf(settings, hf);
    else if (auto *continuous = dynamic_cast<Zk::VqrTestSequenceElementESAContTest *>(step))
        readContinuous(settings, continuous);
    else if (auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(step))
        readGraph(settings, graph);
    else if (auto *external = dynamic_cast<Zk::VqrTestSequenceElementESAExtTest *>(step))
        readExternal(settings, external);
    else
        return false;
    return true;
}

bool SequenceElementReadBack::toNumber(const QVariant &value, double &number)
{
    bool ok = false;
    // A text after a restart, a number within the run: toDouble reads both.
    const double read = value.toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    number = read;
    return true;
}

quint8 SequenceElementReadBack::toUnsigned8(double value)
{
    return quint8(qBound(0.0, std::round(value), 255.0));
}

quint16 SequenceElementReadBack::toUnsigned16(double value)
{
    return quint16(qBound(0.0, std::round(value), 65535.0));
}
