#pragma once

#include <QObject>

class MeasurementBoardController;

// The internal load as the remote commands switch it. Switching on and off
// both go through the measurement microcontroller's hardware status: its
// answer 'K' starts a continuous power test with the settings present then
// (the load asked for, or 5115 ohms for a load-off), and a load-off stops the
// test one second after it began.
//
// A 'K' starts a test only while a request of the bank is waiting for its
// answer. A stop resets the measurement link, which drops every request still
// waiting; so after a stop no answer, late or asked by another screen, starts
// a test and leaves the load applied.
//
// The bank outlives the screen that drives it: a load-off begun as the screen
// closes still takes its answer and stops the test a second later; then the
// bank deletes itself.
class RemoteLoadBank : public QObject
{
    Q_OBJECT
public:
    explicit RemoteLoadBank(MeasurementBoardController *controller);

    // Asks for the hardware status; a 'K' answer starts the test.
    void requestLoadOn();
    // Asks for the hardware status (a 'K' restarts the test at the largest
    // load) and stops the test one stop delay later.
    void startLoadOff();
    // True from a load-off until its stop.
    bool isStopPending() const { return m_stopsPending > 0; }

    // The owner has gone: the bank deletes itself once its last stop has run.
    void release();

    // From a load-off to its stop: 1000 ms on the instrument.
    static void setStopDelay(int ms);
    static int stopDelay();

signals:
    // A load-off has stopped its test.
    void loadStopped();

private slots:
    void hardwareStatusDataReceived(char status);

private:
    void askStatus();
    void offTimerFunc();

    MeasurementBoardController *m_controller;
    // Status requests of the bank not yet answered.
    int m_requests = 0;
    int m_stopsPending = 0;
    bool m_released = false;
};
