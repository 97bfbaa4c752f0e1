#include "TestStartCheck.h"

#include "MeasurementBoardController.h"
#include "ScreensLog.h"

namespace {

// Size of the green/red panel: the medium one.
const int MediumMessage = 1;

} // namespace

TestStartCheck::TestStartCheck(ScreenBase *screen, MeasurementBoardController *controller, Texts texts)
    : QObject(screen)
    , m_screen(screen)
    , m_controller(controller)
    , m_texts(std::move(texts))
{
}

TestStartCheck::~TestStartCheck() = default;

bool TestStartCheck::isPending() const
{
    // A request that a reset of the link dropped gets no answer: it no longer
    // holds the page.
    return m_testRunning || m_panel != Panel::None || (m_awaitingStatus && statusRequestQueued());
}

bool TestStartCheck::statusRequestQueued() const
{
    for (const QByteArray &command : m_controller->queuedCommands()) {
        if (command.size() > 1 && command.at(1) == Hardware_Checksum_Packet_Id)
            return true;
    }
    return false;
}

bool TestStartCheck::start()
{
    if (isPending())
        return false;
    // A failed link takes no command until it is reset.
    if (m_controller->getComandState() == MeasurementBoardController::CommsFailed)
        m_controller->reset();
    m_awaitingStatus = true;
    m_controller->getHardwareStatus();
    return true;
}

void TestStartCheck::hardwareStatusReceived(char status)
{
    if (!m_awaitingStatus)
        return;
    m_awaitingStatus = false;
    switch (status) {
    case 'K':
        m_panel = Panel::Question;
        m_screen->showGreenRedMessage(QStringLiteral("Start Test?"), QStringLiteral("Start"), QStringLiteral("Cancel"),
                                      MediumMessage, true);
        break;
    case 'D':
        m_panel = Panel::Failure;
        m_screen->showStandardMessage(ScreenBase::ExclamationIcon, m_texts.dacFailure, m_texts.failureKey, true);
        break;
    case 'A':
        m_panel = Panel::Failure;
        m_screen->showStandardMessage(ScreenBase::ExclamationIcon, m_texts.adcFailure, m_texts.failureKey, true);
        break;
    default:
        // An unknown status starts nothing; START may be pressed again.
        break;
    }
}

void TestStartCheck::linkFailed()
{
    // Only the failure of the check's own request is the page's to report. A
    // test the check led to reports its failure on its running screen, and a
    // second panel here would hold the page once the operator has
    // acknowledged that one.
    if (!m_awaitingStatus)
        return;
    qCDebug(lcScreens) << "txFailed";
    m_awaitingStatus = false;
    m_panel = Panel::Failure;
    m_screen->showGreenRedMessage(m_texts.communicationFailure, QString(), m_texts.communicationKey, MediumMessage,
                                  true);
}

bool TestStartCheck::confirmed(ScreenBase::MessageReturnCode code)
{
    const Panel answered = m_panel;
    m_panel = Panel::None;
    if (answered != Panel::Question || code != ScreenBase::GreenPressed)
        return false;
    m_testRunning = true;
    return true;
}

void TestStartCheck::testEnded()
{
    m_testRunning = false;
}
