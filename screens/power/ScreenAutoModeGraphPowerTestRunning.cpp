/*
 * Turns the points of a finished sweep into judged result elements and a single verdict for the
 * sequence step. The base class fills testDataList during the sweep; on the green key
 * messageReturned() calls buildResults(), passes the list to the result store and ends with the
 * verdict. The limits come from the test sequence manager for each point's load, so they can
 * differ from point to point.
 */
#include "ScreenAutoModeGraphPowerTestRunning.h"

#include "Backend.h"
#include "ResultField.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

namespace {

// Status bytes written whole.
const quint8 StatusPass = 1;
const quint8 StatusFail = 2;

} // namespace

ScreenAutoModeGraphPowerTestRunning::ScreenAutoModeGraphPowerTestRunning(TestSequenceManager::UNIT_OF_LIMITS unit,
                                                                         QWidget *parent)
    : ScreenGraphPowerTestRunning(unit, parent)
{
    // Every end of the step closes the screen through its message: there is
    // no going back with F1.
    setSoftKeyText(F1, QString());
}

ScreenAutoModeGraphPowerTestRunning::~ScreenAutoModeGraphPowerTestRunning() = default;

void ScreenAutoModeGraphPowerTestRunning::softKeyPressed(ScreenBase::SoftKey key)
{
    ScreenGraphPowerTestRunning::softKeyPressed(key);
}

void ScreenAutoModeGraphPowerTestRunning::messageReturned(ScreenBase::MessageReturnCode code)
{
    // An aborted sweep leaves both resultList and the store untouched.
    if (code == RedPressed) {
        done(TestScreenExitCode::TestAborted);
    } else if (code == GreenPressed) {
        // The list must be complete before the store receives its address on the next line.
        const bool passed = buildResults();
        Backend::instance()->testResultManager()->setCurrentGraphTestResults(&resultList);
        done(passed ? TestScreenExitCode::TestPassed : TestScreenExitCode::TestFailed);
    }
}

// Makes one element per point, in sweep order, and judges each on its own.
bool ScreenAutoModeGraphPowerTestRunning::buildResults()
{
    const quint8 id
        = limitsUnit == TestSequenceManager::LIMITS_WATTS ? VqrIdGraphPowerTestP2P : VqrIdGraphCurrentTestP2P;
    // One power setting applies to the whole sweep, so every element gets the same value.
    const quint16 esuPower = ResultField::fromInt(Settings().value(Key_CurrentGraphPowerTest_Power, 0).toInt());
    const TestSequenceManager *graphs = Backend::instance()->testSequenceManager();
    // The sweep never records more points than the count byte holds.
    const quint8 count = quint8(testDataList.size());

    // A sweep without a single recorded point has shown nothing within limits.
    bool passed = !testDataList.isEmpty();
    resultList.clear();
    for (const testData &point : qAsConst(testDataList)) {
        auto *element = static_cast<Zk::VqrTestResultElementESAGraphP2P *>(Zk::VqrTestResultFactory::createElement(id));
        element->EsuPowerSetting = esuPower;
        element->LoadResistance = ResultField::fromRounded(point.load + 0.5);
        element->WattResult = ResultField::fromReading(point.rmsPower);
        element->mARmsResult = ResultField::fromReading(point.rmsCurrent);
        element->RmsVoltsResult = ResultField::fromReading(point.rmsVoltage);
        element->PeakVoltsResult = point.peakVoltage;
        element->Peak2PeakVoltsResult = point.peak2PeakVoltage;
        element->CFResult = point.crestFactor;
        // Every element carries the size of the whole sweep, not its own position.
        element->u8NumResults = count;
        // Writes both limits into the element. LoadResistance must be set before this call, since
        // the lookup uses the stored load rather than point.load, and the comparison below needs
        // the limits filled in.
        graphs->getGraphLimits(element->LoadResistance, element->UpperLimit, element->LowerLimit,
                               limitsUnit == TestSequenceManager::LIMITS_WATTS);
        // The stored whole number is judged, so status, value and limits within an element agree.
        const int judged = limitsUnit == TestSequenceManager::LIMITS_WATTS ? element->WattResult : element->mARmsResult;
        const bool within = judged <= element->UpperLimit && judged >= element->LowerLimit;
        element->status = Zk::VqrResultStatusByte(within ? StatusPass : StatusFail);
        // One failing point fails the step, but the loop goes on so that later points are recorded
        // too. With only the second of three points outside, the status bytes are 1, 2, 1 and the
        // result is false.
        passed = passed && within;
        resultList.append(element);
    }
    return passed;
}
