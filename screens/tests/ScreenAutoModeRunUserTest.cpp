/*
 * Turns the operator's key in a user check into a stored result and an exit code. Each accepted
 * key picks a status byte with its matching code, and one shared routine builds the result
 * element, hands it to the result store and only then closes the screen. Other keys are dropped
 * here and do not reach the base class.
 */
#include "ScreenAutoModeRunUserTest.h"

#include "Backend.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

namespace {
// Status bytes of the result: pass, fail, and fail with the null bit for a
// check the operator abandoned.
constexpr quint8 statusPassed = 1;
constexpr quint8 statusFailed = 2;
constexpr quint8 statusAborted = 6;
} // namespace

ScreenAutoModeRunUserTest::ScreenAutoModeRunUserTest(QWidget *parent)
    : ScreenUserTestEdit(parent)
{
    setSoftKeyText(F1, QString());
    setSoftKeyText(F2, QStringLiteral("PASS"));
    setSoftKeyText(F4, QStringLiteral("FAIL"));
}

ScreenAutoModeRunUserTest::~ScreenAutoModeRunUserTest() = default;

void ScreenAutoModeRunUserTest::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F2:
    case F6:
        finish(statusPassed, TestScreenExitCode::TestPassed);
        break;
    case F4:
        finish(statusFailed, TestScreenExitCode::TestFailed);
        break;
    // An abandoned check still stores a result, unlike the REM step, which ends on this key
    // without one.
    case F7:
        finish(statusAborted, TestScreenExitCode::TestAborted);
        break;
    default:
        break;
    }
}

void ScreenAutoModeRunUserTest::finish(quint8 status, int exitCode)
{
    auto *element
        = static_cast<Zk::VqrTestResultElementUserTest *>(Zk::VqrTestResultFactory::createElement(VqrIdUserTest));
    element->TestName = Zk::VqrMaxLengthString<201>(getTestName());
    element->TestUnits = Zk::VqrMaxLengthString<26>(getTestUnit());
    // A step that shows no result field stores 0, not whatever value the base screen holds.
    element->Result = isResultShown() ? float(getTestResult()) : 0.0f;
    element->status = Zk::VqrResultStatusByte(status);
    Backend::instance()->testResultManager()->setCurrentTestResult(element);
    done(exitCode);
}
