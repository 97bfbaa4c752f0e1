#pragma once

#include <QByteArray>
#include <QVector>

class MeasurementBoardController;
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
// The link tells its controller what the board confirmed or answered; a slot
// reached that way may reset the link, and the link then forgets the command
// it was parsing for (see survives()).
class MeasurementLink
{
public:
    // The values of MeasurementBoardController::CommsState.
    enum State { Idle = 0, WaitingForAck = 1, WaitingForAnswer = 2, Failed = 3 };

    // The length of the fixed version answer (the other form has any length).
    static constexpr int VersionPacketSizeOstVarne = 23;

    // The timers belong to the controller, which connects their time-outs.
    MeasurementLink(MeasurementBoardController &controller, QTimer *answerTimer, QTimer *commandTimer);

    void setTimes(int acknowledgementMs, int answerMs)
    {
        m_acknowledgementMs = acknowledgementMs;
        m_answerMs = answerMs;
    }

    // Frames a command (checksum in byte 6) and queues it; an idle link
    // sends it at once through the controller's sendNextCommand().
    void queue(char id, char b2, char b3, char b4, char b5);
    // Sends the head of the queue (on sendNextCommand()).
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

    State state() const { return m_state; }
    const QVector<QByteArray> &queued() const { return m_queue; }
    int pendingInputBytes() const { return m_rxBuffer.size(); }
    // Counts resets: a caller that reaches slots compares it before and after.
    unsigned generation() const { return m_generation; }

    static float floatAt(const QByteArray &bytes, int offset);

private:
    // Runs a step that may reach the screens' slots; false when one of them
    // reset the link meanwhile (stopped the test, say), which has replaced the
    // command in flight: the parser must neither complete nor follow up the
    // old one.
    template<typename Step>
    bool survives(Step step)
    {
        const unsigned generation = m_generation;
        step();
        return generation == m_generation;
    }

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

    MeasurementBoardController &m_controller;
    QTimer *m_answerTimer = nullptr;
    QTimer *m_commandTimer = nullptr;
    int m_acknowledgementMs = 1000;
    int m_answerMs = 2000;

    QByteArray m_commandBuffer;
    QByteArray m_rxBuffer;
    QVector<QByteArray> m_queue;
    char m_idInFlight = 0;
    State m_state = Idle;
    int m_retryCount = 0;
    unsigned m_generation = 0;
};
