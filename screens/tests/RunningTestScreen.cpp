#include "RunningTestScreen.h"

#include "Backend.h"
#include "Canvas.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementBoardController.h"
#include "ScreenHFLeakageTestSettingsPage2.h"
#include "ScreensLog.h"
#include "Theme.h"

#include <QPushButton>
#include <QTimer>

namespace {

// Message sizes of the green/red panel.
const int SmallMessage = 0;
const int MediumMessage = 1;

// The key of every message that ends a run.
QString okKey()
{
    return RunningTestScreen::tr("OK", "Message key");
}

} // namespace

RunningTestScreen::RunningTestScreen(ScreenBase *screen, EndOfRun endOfRun, bool &hold, std::function<void()> stopTest,
                                     ViewerSetUp setUpViewer)
    : m_screen(screen)
    , m_endOfRun(endOfRun)
    , m_hold(hold)
    , m_stopTest(std::move(stopTest))
    , m_setUpViewer(std::move(setUpViewer))
    , m_clock(new QTimer(screen))
{
    if (m_endOfRun == StaysOpen)
        QObject::connect(m_screen, &ScreenBase::messageReturned, m_screen, [this] { m_messageOpen = false; });
    QObject::connect(Backend::instance()->measurementController(), &MeasurementBoardController::txFailed, m_screen,
                     [this] { linkFailed(); });
    QObject::connect(m_clock, &QTimer::timeout, m_screen, [this] { tick(); });
}

RunningTestScreen::ViewerSetUp RunningTestScreen::powerViewer(const int &testCode)
{
    return [&testCode](ScreenHFLeakageTestSettingsPage2 &viewer) {
        viewer.setTestCode(HFLeakageTestDetails::TestCode(testCode));
        viewer.setInputWidgetsVisible(false);
        viewer.setTitle(tr("Power Test Settings", "Title of the circuit diagram viewer"));
    };
}

bool RunningTestScreen::handleKey(ScreenBase::SoftKey key)
{
    switch (key) {
    case ScreenBase::F2:
        toggleHold();
        return true;
    case ScreenBase::F3:
        showDiagram();
        return true;
    case ScreenBase::F7:
        stopWithMessage(tr("Test Stopped", "Message: the operator stopped the test"));
        return true;
    default:
        return false;
    }
}

void RunningTestScreen::toggleHold()
{
    m_hold = !m_hold;
    Theme::setHeld(m_screen->softKey(ScreenBase::F2), m_hold);
    Backend::instance()->measurementController()->setHold(m_hold);
}

void RunningTestScreen::showDiagram()
{
    QPointer<ScreenBase> screen(m_screen);
    int code = ScreenHFLeakageTestSettingsPage2::ViewerClosed;
    {
        ScreenHFLeakageTestSettingsPage2 viewer(true, Canvas::instance());
        viewer.setOverRunningTest(true);
        m_setUpViewer(viewer);
        m_viewer = &viewer;
        code = viewer.exec();
    }
    // The test went on while the viewer was shown; the screen, and this part
    // of it, may even have been destroyed meanwhile.
    if (screen && code == ScreenHFLeakageTestSettingsPage2::ViewerRedKey)
        stopWithMessage(tr("Test Stopped", "Message: the operator stopped the test"));
}

void RunningTestScreen::linkFailed()
{
    qCDebug(lcScreens) << "txFailed";
    stopWithMessage(tr("Communication Failure", "Message: the measurement link failed"));
}

void RunningTestScreen::startClock(int testTime, std::function<void()> announce)
{
    m_testTime = testTime;
    m_elapsedSeconds = 0;
    m_announce = std::move(announce);
    m_clock->start(1000);
}

void RunningTestScreen::stopClock()
{
    m_clock->stop();
}

bool RunningTestScreen::clockRunning() const
{
    return m_clock->isActive();
}

void RunningTestScreen::tick()
{
    if (m_hold)
        return;
    ++m_elapsedSeconds;
    if (m_elapsedSeconds < m_testTime)
        return;
    m_elapsedSeconds = 0;
    if (!completeRun())
        return;
    if (m_announce)
        m_announce();
    showCompleteMessage(tr("Test Complete", "Message: the test time has run out"));
}

void RunningTestScreen::closeViewer()
{
    if (m_viewer)
        m_viewer->testComplete();
}

void RunningTestScreen::stopWithMessage(const QString &text)
{
    // Every request stops the test, also one that comes while a message of
    // the run is open (a late link failure, the viewer's red key): the board
    // may never have taken the stop sent before.
    m_stopTest();
    if (m_messageOpen)
        return;
    m_messageOpen = true;
    // A viewer open over the run closes, as it does when the test completes:
    // the run's one message is then the one the operator sees and answers,
    // and that answer ends the run as it does without the viewer.
    closeViewer();
    m_screen->showGreenRedMessage(text, QString(), okKey(), MediumMessage, true);
}

bool RunningTestScreen::completeRun()
{
    m_stopTest();
    if (m_messageOpen)
        return false;
    m_messageOpen = true;
    return true;
}

void RunningTestScreen::showCompleteMessage(const QString &text)
{
    // Small and unmasked, so that the last readings stay readable.
    m_screen->showGreenRedMessage(text, okKey(), QString(), SmallMessage, false);
}

void RunningTestScreen::closeOnAnswer(ScreenBase::MessageReturnCode code)
{
    if (code == ScreenBase::RedPressed)
        m_screen->done(Stopped);
    else if (code == ScreenBase::GreenPressed)
        m_screen->done(Completed);
}
