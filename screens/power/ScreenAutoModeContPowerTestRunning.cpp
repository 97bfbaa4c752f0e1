/*
 * Adds limits, a verdict and a stored result to the continuous power run. The constructor reads
 * the step's limits from the settings, and the base class runs the test and leaves the last
 * readings in its members. When the closing message is acknowledged, messageReturned() has
 * createResultElement() turn those readings into an element, hands it to the result store and ends
 * the screen with the matching code. The section and limitsUnit members steer the title, the
 * settings keys, the element type and the judged quantity, so they must agree throughout the run.
 */
#include "ScreenAutoModeContPowerTestRunning.h"

#include "Backend.h"
#include "MeasurementBoardController.h"
#include "ResultField.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "VqrTestElementId.h"
#include "ZkVqrReadingResultElement.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

// Status bytes written whole: pass, fail, and fail with the null bit for a
// test that ended before it had a reading.
const quint8 StatusPass = 1;
const quint8 StatusFail = 2;
// The fail value 2 plus the null bit 4.
const quint8 StatusFailNoReading = 6;

// Power, current and voltage are already in the whole-number form the element stores; the peaks
// and the crest factor stay floating point.
struct Readings
{
    quint16 power;
    quint16 current;
    quint16 voltage;
    float peak;
    float peak2Peak;
    float crestFactor;
};

// The fields the four element classes share by name.
template<class Element>
void fill(Element *element, const Readings &r, quint16 esuPower)
{
    // LoadResistance is left to the caller, because the internal-load elements take a whole number
    // and the external-load ones a float.
    element->EsuPowerSetting = esuPower;
    element->WattResult = r.power;
    element->mARmsResult = r.current;
    element->RmsVoltsResult = r.voltage;
    element->PeakVoltsResult = r.peak;
    element->Peak2PeakVoltsResult = r.peak2Peak;
    element->CFResult = r.crestFactor;
}

} // namespace

ScreenAutoModeContPowerTestRunning::ScreenAutoModeContPowerTestRunning(QWidget *parent)
    : ScreenContPowerTestRunning(parent)
{
    // The base constructor has already run, and section and limitsUnit are read here as it left
    // them. For any other section both limits stay 0 and the title is not changed. A missing limit
    // key also reads as 0.
    Settings settings;
    if (section == MeasurementBoardController::ContinuousPowerTest) {
        lowerLimit = settings.value(Key_CurrentContPowerTest_LowerLimit, 0).toInt();
        upperLimit = settings.value(Key_CurrentContPowerTest_UpperLimit, 0).toInt();
        setTitle(limitsUnit == 1 ? tr("Continuous Current Test", "Screen title")
                                 : tr("Continuous Power Test", "Screen title"));
    } else if (section == MeasurementBoardController::ExternalLoadPowerTest) {
        lowerLimit = settings.value(Key_CurrentExtPowerTest_LowerLimit, 0).toInt();
        upperLimit = settings.value(Key_CurrentExtPowerTest_UpperLimit, 0).toInt();
        setTitle(limitsUnit == 1 ? tr("External Load Current Test", "Screen title")
                                 : tr("External Load Power Test", "Screen title"));
    }
}

ScreenAutoModeContPowerTestRunning::~ScreenAutoModeContPowerTestRunning() = default;

void ScreenAutoModeContPowerTestRunning::softKeyPressed(ScreenBase::SoftKey key)
{
    ScreenContPowerTestRunning::softKeyPressed(key);
}

// The store is updated before done() ends the screen, so that the result is in place when exec()
// returns to the settings page. Codes other than red and green are ignored.
void ScreenAutoModeContPowerTestRunning::messageReturned(ScreenBase::MessageReturnCode code)
{
    TestResultManager *store = Backend::instance()->testResultManager();
    if (code == RedPressed) {
        // Clears the store's current result, so that an earlier step's element cannot be taken for
        // this one's.
        store->setCurrentTestResult(nullptr);
        done(TestScreenExitCode::TestAborted);
    } else if (code == GreenPressed) {
        bool passed = false;
        Zk::VqrTestResultElement *element = createResultElement(passed);
        if (!element)
            return;
        store->setCurrentTestResult(element);
        done(passed ? TestScreenExitCode::TestPassed : TestScreenExitCode::TestFailed);
    }
}

// Picks the element id from the section and the unit, collects the readings, judges them and then
// fills the class that belongs to the id. The element is created only after the verdict is known.
// On a null return passed is left as the caller set it. The caller receives the pointer and hands
// it on to the store; nothing here deletes it.
Zk::VqrTestResultElement *ScreenAutoModeContPowerTestRunning::createResultElement(bool &passed) const
{
    quint8 id = 0;
    if (section == MeasurementBoardController::ContinuousPowerTest)
        id = limitsUnit == 0 ? VqrIdContPowerTestP2P : VqrIdContCurrentTestP2P;
    else if (section == MeasurementBoardController::ExternalLoadPowerTest)
        id = limitsUnit == 0 ? VqrIdExtPowerTestP2P : VqrIdExtCurrentTestP2P;
    else
        return nullptr;

    Settings settings;
    const char *powerKey = section == MeasurementBoardController::ContinuousPowerTest ? Key_CurrentContPowerTest_Power
                                                                                      : Key_CurrentExtPowerTest_Power;
    // A missing power setting is recorded as 0.
    const quint16 esuPower = ResultField::fromInt(settings.value(powerKey, 0).toInt());

    // Only what was measured is stored: a test whose time ran out before its
    // first reading keeps zeros and fails with the null bit, never passes.
    Readings r {};
    if (rmsReceived) {
        r.power = ResultField::fromReading(rmsPower);
        r.current = ResultField::fromReading(rmsCurrent);
        r.voltage = ResultField::fromReading(rmsVoltage);
    }
    // Peaks count only alongside an rms reading. A run with rms but no peak readings stores zeros
    // for the peaks and the crest factor and can still pass.
    if (rmsReceived && peakReceived) {
        r.peak = peakVoltage;
        r.peak2Peak = peak2PeakVoltage;
        r.crestFactor = crestFactor;
    }
    // The whole number that goes into the element is judged, not the raw reading, so the verdict
    // always agrees with the recorded figure. With limits 50 and 60, a stored 60 passes and 61
    // fails.
    const int judged = limitsUnit == 0 ? r.power : r.current;
    passed = rmsReceived && judged >= lowerLimit && judged <= upperLimit;
    const quint8 status = !rmsReceived ? StatusFailNoReading : passed ? StatusPass : StatusFail;
    // Used by the two internal-load cases only; the external-load cases store startLoad with its
    // fraction.
    const quint16 internalLoad = ResultField::fromRounded(startLoad + 0.5);

    Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
    // The casts are unchecked and rely on the factory returning the class that belongs to each id.
    // A new id needs a case here, or its element would keep only what the factory put in it and
    // the status.
    switch (id) {
    case VqrIdContPowerTestP2P: {
        auto *e = static_cast<Zk::VqrTestResultElementContPowerTestP2P *>(element);
        fill(e, r, esuPower);
        e->LoadResistance = internalLoad;
        break;
    }
    case VqrIdContCurrentTestP2P: {
        auto *e = static_cast<Zk::VqrTestResultElementContCurrentTestP2P *>(element);
        fill(e, r, esuPower);
        e->LoadResistance = internalLoad;
        break;
    }
    case VqrIdExtPowerTestP2P: {
        auto *e = static_cast<Zk::VqrTestResultElementExtPowerTestP2P *>(element);
        fill(e, r, esuPower);
        e->LoadResistance = float(startLoad);
        break;
    }
    case VqrIdExtCurrentTestP2P: {
        auto *e = static_cast<Zk::VqrTestResultElementExtCurrentTestP2P *>(element);
        fill(e, r, esuPower);
        e->LoadResistance = float(startLoad);
        break;
    }
    default:
        break;
    }
    // Written whole: the verdict, and the null bit when nothing was measured.
    static_cast<Zk::VqrReadingResultElement *>(element)->status = Zk::VqrResultStatusByte(status);
    return element;
}
