#include "ScreenHFLeakageTestSettingsPage2.h"

#include "Backend.h"
#include "Canvas.h"
#include "MeasurementBoardController.h"
#include "ScreenExitCode.h"
#include "ScreenHFLeakageTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2Private.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "TestScreenExitCode.h"
#include "TestStartCheck.h"

#include <QPointer>

namespace {

// Size of the green/red panel: the medium one, as the start check's.
const int MediumMessage = 1;

} // namespace

ScreenHFLeakageTestSettingsPage2::ScreenHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenHFLeakageTestSettingsPage2Private(viewOnly, this))
    , viewOnly(viewOnly)
    , controller(Backend::instance()->measurementController())
{
    setScreenWidget(d);
    m_startCheck = new TestStartCheck(
        this, controller,
        { tr("Measurement system hardware failure - DAC", "Message: the measurement board reported a fault"),
          tr("Measurement system hardware failure - ADC", "Message: the measurement board reported a fault"),
          tr("Ok", "Message key"), tr("Communication Failure", "Message: the measurement link failed"),
          tr("OK", "Message key") });
    connect(controller, &MeasurementBoardController::hardwareStatusDataReceived, this,
            &ScreenHFLeakageTestSettingsPage2::hardwareStatusDataReceived);
    connect(controller, &MeasurementBoardController::txFailed, this, &ScreenHFLeakageTestSettingsPage2::txFailed);
    connect(this, &ScreenBase::messageReturned, this, &ScreenHFLeakageTestSettingsPage2::messageReturned);

    setBackSoftKey();
    if (viewOnly) {
        setSoftKeyText(F2, QString());
        setSoftKeyText(F3, QString());
        setSoftKeyText(F4, QString());
        d->setInputEnabled(false);
    } else {
        setSoftKeyText(F2, tr("NEXT\nCIRCUIT", "Soft key: step to the next circuit"));
        setSoftKeyText(F3, tr("DIAGRAM/\nDETAIL", "Soft key: switch between circuit diagram and details"));
        setSoftKeyText(F4, tr("RUN", "Soft key: start the test"));
        d->setInputEnabled(true);
    }
}

ScreenHFLeakageTestSettingsPage2::~ScreenHFLeakageTestSettingsPage2() = default;

void ScreenHFLeakageTestSettingsPage2::setInputEnable(bool enable)
{
    d->setInputEnabled(enable);
}

void ScreenHFLeakageTestSettingsPage2::setTestCode(HFLeakageTestDetails::TestCode code)
{
    d->setTestCode(code);
}

void ScreenHFLeakageTestSettingsPage2::setLoad(int load)
{
    d->setLoad(load);
}

void ScreenHFLeakageTestSettingsPage2::setLimit(int limit)
{
    d->setLimit(limit);
}

void ScreenHFLeakageTestSettingsPage2::setInputWidgetsVisible(bool visible)
{
    d->setInputWidgetsVisible(visible);
}

void ScreenHFLeakageTestSettingsPage2::setTitle(const QString &title)
{
    ScreenBase::setTitle(title);
}

HFLeakageTestDetails::TestCode ScreenHFLeakageTestSettingsPage2::currentTestCode() const
{
    return d->currentTestCode();
}

int ScreenHFLeakageTestSettingsPage2::currentLoad() const
{
    return d->currentLoad();
}

int ScreenHFLeakageTestSettingsPage2::currentLimit() const
{
    return d->currentLimit();
}

void ScreenHFLeakageTestSettingsPage2::testComplete()
{
    if (viewOnly)
        done(ViewerClosed);
}

void ScreenHFLeakageTestSettingsPage2::setAutoModeEnabled(bool enable)
{
    autoMode = enable;
    if (!viewOnly)
        setSoftKeyText(F4,
                       enable ? tr("UPDATE", "Soft key: save the settings into the sequence step")
                              : tr("RUN", "Soft key: start the test"));
}

void ScreenHFLeakageTestSettingsPage2::writeTestKeys() const
{
    Settings settings;
    settings.setValue(Key_CurrentHFTest_TestCode, int(currentTestCode()));
    settings.setValue(Key_CurrentHFTest_TestLoad, currentLoad());
    settings.setValue(Key_CurrentHFTest_TestLimit, currentLimit());
}

void ScreenHFLeakageTestSettingsPage2::requestStart()
{
    m_startCheck->start();
}

bool ScreenHFLeakageTestSettingsPage2::takeStartAnswer(ScreenBase::MessageReturnCode code)
{
    return m_startCheck->confirmed(code);
}

void ScreenHFLeakageTestSettingsPage2::runTestAfterAnswer(std::function<void()> runTest)
{
    QPointer<ScreenHFLeakageTestSettingsPage2> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, runTest] {
            runTest();
            // The page may have gone while the test ran.
            if (self)
                self->m_startCheck->testEnded();
        },
        Qt::QueuedConnection);
}

// Over a running test the running screen stops its test on the same signal,
// closes the viewer and shows the one message of the failure, whose answer
// ends the run; a second message here would wait for an answer of its own.
// Over a run that has already had its message the running screen leaves the
// viewer open and shows nothing, and so does the viewer.
// Over the power settings page the viewer is where the operator learns of it:
// the red key closes the message and leaves the viewer open. The settings
// page shows a failed link only while its start check waits for the board.
void ScreenHFLeakageTestSettingsPage2::txFailed()
{
    if (viewOnly) {
        if (!m_overRunningTest)
            showGreenRedMessage(tr("Communication Failure", "Message: the measurement link failed"), QString(),
                                tr("OK", "Message key"), MediumMessage, true);
    } else {
        m_startCheck->linkFailed();
    }
}

// The viewer answers neither hardware-status answers nor its own messages: an
// answer to a request of the page the viewer was opened from (START, then F3
// before the answer came) must not make the viewer ask to start a test. The
// settings page answers only the status it asked for.
void ScreenHFLeakageTestSettingsPage2::hardwareStatusDataReceived(char status)
{
    if (!viewOnly)
        m_startCheck->hardwareStatusReceived(status);
}

void ScreenHFLeakageTestSettingsPage2::messageReturned(ScreenBase::MessageReturnCode code)
{
    if (viewOnly || !takeStartAnswer(code))
        return;
    writeTestKeys();
    // The page stays open under the test and shows its last values again.
    runTestAfterAnswer([] {
        ScreenHFLeakageTestRunning running(Canvas::instance());
        running.exec();
    });
}

void ScreenHFLeakageTestSettingsPage2::softKeyPressed(ScreenBase::SoftKey key)
{
    if (viewOnly) {
        if (key == F1)
            done(ViewerClosed);
        else if (key == F7)
            done(ViewerRedKey);
        return;
    }
    switch (key) {
    case F1:
        done(ScreenExitCode::Back);
        break;
    case F2:
        d->next();
        break;
    case F3:
        d->toggleDiagramDetails();
        break;
    case F4:
    case F6:
        if (autoMode) {
            writeTestKeys();
            done(TestScreenExitCode::SettingsSaved);
        } else {
            requestStart();
        }
        break;
    default:
        break;
    }
}
