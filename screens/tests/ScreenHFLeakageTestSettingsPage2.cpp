#include "ScreenHFLeakageTestSettingsPage2.h"

#include "Backend.h"
#include "Canvas.h"
#include "MeasurementBoardController.h"
#include "ScreenHFLeakageTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2Private.h"
#include "ScreensLog.h"
#include "SharedDefaults.h"
#include "TestScreenExitCode.h"

#include <QDebug>
#include <QIcon>
#include <QPointer>
#include <QSettings>

namespace {

// Size of the green/red panels of the start.
const int MediumMessage = 1;

} // namespace

ScreenHFLeakageTestSettingsPage2::ScreenHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenHFLeakageTestSettingsPage2Private(viewOnly, this))
    , viewOnly(viewOnly)
    , controller(Backend::instance()->measurementController())
{
    setScreenWidget(d);
    connect(controller, SIGNAL(hardwareStatusDataReceived(char)), this, SLOT(hardwareStatusDataReceived(char)));
    connect(controller, SIGNAL(txFailed()), this, SLOT(txFailed()));
    connect(this, SIGNAL(messageReturned(ScreenBase::MessageReturnCode)), this,
            SLOT(messageReturned(ScreenBase::MessageReturnCode)));

    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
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
    QSettings settings;
    settings.setValue(Key_CurrentHFTest_TestCode, int(currentTestCode()));
    settings.setValue(Key_CurrentHFTest_TestLoad, currentLoad());
    settings.setValue(Key_CurrentHFTest_TestLimit, currentLimit());
}

void ScreenHFLeakageTestSettingsPage2::requestStart()
{
    if (m_startState != StartIdle)
        return;
    // A failed link refuses every request until it is reset: RUN retries it.
    if (controller->getComandState() == MeasurementBoardController::CommsFailed)
        controller->reset();
    m_startState = StartAwaitingStatus;
    controller->getHardwareStatus();
}

bool ScreenHFLeakageTestSettingsPage2::takeStartAnswer(ScreenBase::MessageReturnCode code)
{
    if (m_startState == StartRunning)
        return false;
    const bool start = m_startState == StartAsking && code == GreenPressed;
    m_startState = start ? StartRunning : StartIdle;
    return start;
}

void ScreenHFLeakageTestSettingsPage2::runTestAfterAnswer(std::function<void()> runTest)
{
    QPointer<ScreenHFLeakageTestSettingsPage2> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, runTest] {
            runTest();
            // The page may have gone while the test ran; a link failure
            // during the test may have left its message open.
            if (self && self->m_startState == StartRunning)
                self->m_startState = StartIdle;
        },
        Qt::QueuedConnection);
}

// A failed link is shown in both uses: the viewer covers the running screen
// that stops its test on the same signal, and the operator must not have to
// leave the diagram to learn of it. The red key closes the message and leaves
// the viewer open.
void ScreenHFLeakageTestSettingsPage2::txFailed()
{
    qCDebug(lcScreens) << "txFailed";
    // The request, if any, has failed with the link: its message replaces
    // whatever the start had open.
    if (!viewOnly)
        m_startState = StartMessageOpen;
    showGreenRedMessage(tr("Communication Failure", "Message: the measurement link failed"), QString(),
                        tr("OK", "Message key"), MediumMessage, true);
}

// The viewer answers neither hardware-status answers nor its own messages: an
// answer to a request of the page the viewer was opened from (START, then F3
// before the answer came) must not make the viewer ask to start a test. The
// settings page answers only the status it asked for.
void ScreenHFLeakageTestSettingsPage2::hardwareStatusDataReceived(char status)
{
    if (viewOnly || m_startState != StartAwaitingStatus)
        return;
    switch (status) {
    case 'K':
        m_startState = StartAsking;
        showGreenRedMessage(QStringLiteral("Start Test?"), QStringLiteral("Start"), QStringLiteral("Cancel"),
                            MediumMessage, true);
        break;
    case 'D':
        m_startState = StartMessageOpen;
        showStandardMessage(ExclamationIcon,
                            tr("Measurement system hardware failure - DAC", "Message: the hardware check failed"),
                            tr("Ok", "Message key"), true);
        break;
    case 'A':
        m_startState = StartMessageOpen;
        showStandardMessage(ExclamationIcon,
                            tr("Measurement system hardware failure - ADC", "Message: the hardware check failed"),
                            tr("Ok", "Message key"), true);
        break;
    default:
        m_startState = StartIdle;
        break;
    }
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
        done(1);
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
