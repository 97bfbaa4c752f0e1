#pragma once

#include "MeasurementBoardController.h"

#include <QByteArray>
#include <QVector>

class MeasurementLinkOwner;
class QTimer;

// The link side of the measurement controller: bytes to packets,
// acknowledgements and retries.
//
// Fixed 8-byte commands wait in a FIFO with one command in flight; the board
// acknowledges each ("Y", or "N" to refuse) within the acknowledgement time
// and then answers within the answer time, either with a second "Y" or with
// an answer packet that the host takes ("Y") or refuses ("N"). A command is
// sent at most four times; the fourth failure takes the link down.
//
// The link tells its owner what the board confirmed or answered; a slot
// reached that way may reset the link, and the link then forgets the command
// it was parsing for (see survives()).
class MeasurementLink
{
public:
    // The length of the fixed version answer (the other form has any length).
    static constexpr int VersionPacketSizeOstVarne = 23;

    // The timers belong to the owner, which connects their time-outs.
    MeasurementLink(MeasurementLinkOwner &owner, QTimer *answerTimer, QTimer *commandTimer);

    // A change applies from the next start of a wait.
    void setTimeouts(const MeasurementBoardController::Timeouts &timeouts) { m_timeouts = timeouts; }
    const MeasurementBoardController::Timeouts &timeouts() const { return m_timeouts; }

    // Frames a command (checksum in byte 6) and queues it; an idle link
    // has its owner send it at once.
    void queue(char id, char b2, char b3, char b4, char b5);
    // Sends the head of the queue.
    void sendHead();
    // The acknowledgement or answer did not come in time, or was refused.
    void retry();
    // Forgets everything in flight and queued.
    void reset();
    // After reset(): the link stays down, whatever slots queued meanwhile.
    void fail();
    // Drops every queued command except the one in flight.
    void dropQueuedBehindHead();
    void receive(const QByteArray &data);

    MeasurementBoardController::CommsState state() const { return m_state; }
    const QVector<QByteArray> &queued() const { return m_queue; }
    int pendingInputBytes() const { return m_rxBuffer.size(); }

    // Runs a step that may reach the screens' slots; false when one of them
    // reset the link meanwhile (stopped the test, say), which has replaced the
    // command in flight: neither the parser nor the test may complete or
    // follow up the old one.
    template<typename Step>
    bool survives(Step step)
    {
        const unsigned generation = m_generation;
        step();
        return generation == m_generation;
    }

    static float floatAt(const QByteArray &bytes, int offset);

private:
    // Takes the next item off the receive buffer; false when the buffer must
    // wait for more bytes or the link was reset.
    bool takeNext();
    bool takeAcknowledgement();
    bool takeSecondAcknowledgement();
    bool takeLoadAcknowledgement();
    bool takeAnswer();
    void complete();
    void send(const QByteArray &bytes);

    QByteArray takePacket(char id);
    int versionPacketEnd(char id) const;
    static int packetSize(char id);
    static bool checkPacket(const QByteArray &packet, int expectedLength, char id);
    static char checksum(const QByteArray &bytes);

    MeasurementLinkOwner &m_owner;
    QTimer *m_answerTimer = nullptr;
    QTimer *m_commandTimer = nullptr;
    MeasurementBoardController::Timeouts m_timeouts;

    QByteArray m_commandBuffer;
    QByteArray m_rxBuffer;
    QVector<QByteArray> m_queue;
    char m_idInFlight = 0;
    MeasurementBoardController::CommsState m_state = MeasurementBoardController::CommsIdle;
    int m_retryCount = 0;
    unsigned m_generation = 0;
};
