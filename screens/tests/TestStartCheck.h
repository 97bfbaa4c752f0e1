#pragma once

#include "ScreenBase.h"

#include <QObject>

class MeasurementBoardController;

// The check a settings page makes before it starts a test: a failed
// measurement link is reset, the measurement microcontroller is asked for its
// hardware status, and only a sound board ('K') leads to the question
// "Start Test?" on the page; a DAC ('D') or ADC ('A') failure and a link
// that fails while the check waits for the board are reported there instead.
// The page runs its test when confirmed() reports the green answer to that
// question, and calls testEnded() when the running screen has returned.
//
// One check at a time: a START while the status request is on its way, while
// one of the check's panels is open or sliding away, or while the test it led
// to runs, is ignored, so a page never opens two running screens. A status
// answer the page did not ask for (another screen's request) is ignored too.
//
// The page connects the controller's hardwareStatusDataReceived(char) and
// txFailed() and its own messageReturned(ScreenBase::MessageReturnCode) to its
// slots and passes them on here. The page also gives the check its messages,
// translated in the page's own context; "Start Test?", "Start" and "Cancel"
// are never translated.
class TestStartCheck : public QObject
{
    Q_OBJECT
public:
    struct Texts
    {
        QString dacFailure;           // the board reported a DAC fault ('D')
        QString adcFailure;           // the board reported an ADC fault ('A')
        QString failureKey;           // F4 of a hardware failure message
        QString communicationFailure; // the measurement link failed
        QString communicationKey;     // the red key of that message
    };

    TestStartCheck(ScreenBase *screen, MeasurementBoardController *controller, Texts texts);
    ~TestStartCheck() override;

    // START: resets a failed link and asks for the hardware status. False
    // when a check is pending and the key was ignored.
    bool start();
    // The controller's hardware status answer.
    void hardwareStatusReceived(char status);
    // The controller reported a failed link: "Communication Failure" while
    // the status request is on its way; a failure at any other time (in the
    // test the check led to, of another screen's request) shows nothing here.
    void linkFailed();
    // Every code of the screen's messageReturned: true for the green answer
    // to "Start Test?"; the caller then saves its settings and runs its test.
    bool confirmed(ScreenBase::MessageReturnCode code);
    // The running screen that a confirmed check opened has returned.
    void testEnded();

    // A request, a panel or a test is pending: START would be ignored.
    bool isPending() const;

private:
    enum class Panel { None, Question, Failure };

    bool statusRequestQueued() const;

    ScreenBase *m_screen;
    MeasurementBoardController *m_controller;
    Texts m_texts;
    bool m_awaitingStatus = false;
    Panel m_panel = Panel::None;
    bool m_testRunning = false;
};
