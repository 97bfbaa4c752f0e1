/*
 * Turns load switching into counted hardware status requests and timed stops. Both requestLoadOn()
 * and startLoadOff() go through askStatus(), and a 'K' answer that matches a counted request
 * starts the test. startLoadOff() also arms a timer whose handler stops the test, drops the
 * requests still counted and emits loadStopped().
 */
#include "RemoteLoadBank.h"

#include "MeasurementBoardController.h"

#include <QTimer>

namespace {
int ms_stopDelayMs = 1000;
}

RemoteLoadBank::RemoteLoadBank(MeasurementBoardController *controller)
    : QObject(nullptr)
    , m_controller(controller)
{
    connect(m_controller, &MeasurementBoardController::hardwareStatusDataReceived, this,
            &RemoteLoadBank::hardwareStatusDataReceived);
}

void RemoteLoadBank::setStopDelay(int ms)
{
    ms_stopDelayMs = ms;
}

int RemoteLoadBank::stopDelay()
{
    return ms_stopDelayMs;
}

void RemoteLoadBank::askStatus()
{
    // Counted before asking, so that an answer arriving within the call still finds its request.
    ++m_requests;
    m_controller->getHardwareStatus();
}

void RemoteLoadBank::requestLoadOn()
{
    askStatus();
}

void RemoteLoadBank::startLoadOff()
{
    askStatus();
    ++m_stopsPending;
    QTimer::singleShot(ms_stopDelayMs, Qt::PreciseTimer, this, &RemoteLoadBank::offTimerFunc);
}

void RemoteLoadBank::hardwareStatusDataReceived(char status)
{
    if (m_requests == 0)
        return;
    --m_requests;
    if (status == 'K')
        m_controller->startTest(MeasurementBoardController::ContinuousPowerTest);
}

void RemoteLoadBank::offTimerFunc()
{
    m_controller->EnableOnOffTimer(true);
    m_controller->stopTest();
    // The stop reset the link: requests still waiting will not be answered.
    m_requests = 0;
    --m_stopsPending;
    emit loadStopped();
    // With two load-offs running and release() called, the count goes 2, 1, 0 and only the second
    // stop deletes the bank.
    if (m_released && m_stopsPending == 0)
        deleteLater();
}

void RemoteLoadBank::release()
{
    m_released = true;
    if (m_stopsPending == 0)
        deleteLater();
}
