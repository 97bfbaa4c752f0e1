#include "ScreenAutoModeHFLeakageTestRunning.h"

#include "Backend.h"
#include "ResultField.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

namespace {

// Status bytes written whole: pass, fail, and fail with the null bit for a
// test that ended before it had a reading.
const quint8 StatusPass = 1;
const quint8 StatusFail = 2;
const quint8 StatusFailNoReading = 6;

} // namespace

ScreenAutoModeHFLeakageTestRunning::ScreenAutoModeHFLeakageTestRunning(QWidget *parent)
    : ScreenHFLeakageTestRunning(parent)
{
    setSoftKeyText(F1, QString());
    setSoftKeyText(F2, tr("Hold", "Soft key: hold the running test"));
    setSoftKeyText(F3, tr("SHOW\nDIAGRAM", "Soft key: show the circuit diagram"));
    setSoftKeyText(F4, QString());
}

ScreenAutoModeHFLeakageTestRunning::~ScreenAutoModeHFLeakageTestRunning() = default;

void ScreenAutoModeHFLeakageTestRunning::softKeyPressed(ScreenBase::SoftKey key)
{
    ScreenHFLeakageTestRunning::softKeyPressed(key);
}

void ScreenAutoModeHFLeakageTestRunning::messageReturned(ScreenBase::MessageReturnCode code)
{
    if (code == RedPressed) {
        done(TestScreenExitCode::TestAborted);
    } else if (code == GreenPressed) {
        Zk::VqrTestResultElementHfTest *element = createResultElement();
        const bool passed = element->status.getStatus() == StatusPass;
        Backend::instance()->testResultManager()->setCurrentTestResult(element);
        done(passed ? TestScreenExitCode::TestPassed : TestScreenExitCode::TestFailed);
    }
}

Zk::VqrTestResultElementHfTest *ScreenAutoModeHFLeakageTestRunning::createResultElement() const
{
    auto *element
        = static_cast<Zk::VqrTestResultElementHfTest *>(Zk::VqrTestResultFactory::createElement(VqrIdHfLeakageTest));
    element->EsuPowerSetting = ResultField::fromInt(Settings().value(Key_CurrentHFTest_Power, 0).toInt());
    element->LoadResistance = ResultField::fromInt(load);
    element->TestConfig = ResultField::fromInt(testCode);
    // Only what was measured is stored: a test whose time ran out before its
    // first reading keeps 0 and fails with the null bit, never passes.
    element->Result = readingReceived ? ResultField::fromReading(current) : 0;
    const quint8 status = !readingReceived ? StatusFailNoReading : lastReadingPasses() ? StatusPass : StatusFail;
    element->status = Zk::VqrResultStatusByte(status);
    return element;
}
