#pragma once

#include <QByteArray>

// What the measurement link tells the controller that owns it. Every call
// but sendToBoard() may reach the screens' slots, and a slot may reset the
// link before the call returns: the link checks for that itself.
class MeasurementLinkOwner
{
public:
    // Writes the bytes to the measurement microcontroller.
    virtual void sendToBoard(const QByteArray &bytes) = 0;
    // Hands the link, through MeasurementLink::receive(), whatever bytes of
    // the line the serial driver already holds, before the link decides that
    // a burst has ended or sends a command.
    virtual void readPendingInput() = 0;
    // A command waits and the link is free: the head of the queue goes out.
    virtual void nextCommandDue() = 0;
    // The board confirmed an on-time, off-time or stop command.
    virtual void commandConfirmed(char id) = 0;
    // The board confirmed a set-load command with this load.
    virtual void loadConfirmed(float load) = 0;
    // Follows loadConfirmed(): the load is set, the test may go on.
    virtual void loadSettled() = 0;
    // The checked answer of the command in flight (for a reading, to a send
    // of the current phase), already taken with "Y".
    virtual void answerReceived(const QByteArray &packet) = 0;
    // The fourth failure of a command: the link must stay down.
    virtual void linkDown() = 0;

protected:
    ~MeasurementLinkOwner() = default;
};
