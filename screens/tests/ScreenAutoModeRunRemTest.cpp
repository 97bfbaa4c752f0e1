#include "ScreenAutoModeRunRemTest.h"

#include "Backend.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

namespace {
// The element keeps ohms in 16 bits: a reading beyond them is stored as the
// nearest value the field holds, never wrapped round to a small one.
quint16 toField(int ohms)
{
    return quint16(qBound(0, ohms, 65535));
}
} // namespace

ScreenAutoModeRunRemTest::ScreenAutoModeRunRemTest(QWidget *parent)
    : ScreenRunRemTest(parent)
{
    setTitle(tr("Auto Mode REM Test", "Screen title"));
    setSoftKeyText(F1, QString());
    setSoftKeyText(F4, QString());
}

ScreenAutoModeRunRemTest::~ScreenAutoModeRunRemTest() = default;

void ScreenAutoModeRunRemTest::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F2:
    case F6:
    case RotKey:
        ScreenRunRemTest::softKeyPressed(key);
        break;
    case F3:
        ScreenRunRemTest::softKeyPressed(key);
        if (getMode() == AutoUp || getMode() == ManualUp)
            m_upCaptured = true;
        else
            m_downCaptured = true;
        checkCompletion();
        break;
    case F7:
        done(TestScreenExitCode::TestAborted);
        break;
    default:
        // No way back and no limit editing in a sequence step.
        break;
    }
}

void ScreenAutoModeRunRemTest::checkCompletion()
{
    if (!m_upCaptured || !m_downCaptured)
        return;
    auto *element
        = static_cast<Zk::VqrTestResultElementESAREMTest *>(Zk::VqrTestResultFactory::createElement(VqrIdRemTest));
    element->DownResult = toField(getDownResult());
    element->UpResult = toField(getUpResult());
    // The window includes both limits.
    const int lower = getDownlimit();
    const int upper = getUpLimit();
    const bool passed = element->UpResult >= lower && element->UpResult <= upper && element->DownResult >= lower
        && element->DownResult <= upper;
    element->status = Zk::VqrResultStatusByte(passed ? 1 : 2);
    Backend::instance()->testResultManager()->setCurrentTestResult(element);
    done(passed ? TestScreenExitCode::TestPassed : TestScreenExitCode::TestFailed);
}
