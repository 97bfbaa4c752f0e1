#pragma once

#include "MeasurementBoardController.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QVector>

#include <functional>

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
// A reply byte ("Y", "N") is read as one only where its place in the framing
// is certain. Whatever is awaited, a "[" starts a packet, which is cut,
// checked and then taken or dropped whole, so that a "Y" or "N" inside it is
// never read as an acknowledgement, a confirmation or a refusal. A packet is
// as long as its id says.
//
// The board writes each reply as one burst, with no pause inside (16 bytes
// take 1.4 ms at 115200 baud); bytes read after the line has been quiet for
// Timeouts::quietMs begin a new burst. A packet still arriving when a command
// goes out (a resend after a time-out or a refusal, the next command, a stop)
// is kept for its remaining bytes, which come before the reply to the send if
// they come at all; so is one still arriving when the link is reset or goes
// down. The framing of a burst is in doubt from the first byte that cannot be
// placed in it:
// - a window that does not close where its id says (no "]" at its last byte:
//   a byte was lost, added or garbled, or its "]" was lost);
// - a "[" followed by no answer's id (an id damaged on the line, or a "[" that
//   starts nothing): where that packet ends cannot be known;
// - a byte that is neither a reply byte nor a "[" where a reply or a packet
//   may start (noise, or a packet whose "[" was lost).
// Every byte of a burst in doubt is dropped, up to the end of the burst: when
// the line has been quiet, the next byte is read for what it is. So doubt may
// cost a resend (when the awaited reply came in the same burst), never a
// confirmation. A window that spans a quiet line and then proves broken was a
// packet whose rest never came: only the burst before the quiet is dropped.
// A start still incomplete at the send after the one it was kept over is
// dropped then, rather than swallow the replies to every resend. A reply
// byte where none is awaited (a late acknowledgement while an answer packet
// is awaited, an "N" after a confirmation's acknowledgement) is dropped alone.
//
// The limit of telling bursts apart by time: the time of a byte is when the
// program read it. A program busy for longer than the quiet time in the
// middle of a burst sees a pause that the line did not have; only a packet
// damaged on the line and read across such a pause could still be misread.
//
// A broken answer (a damaged or cut packet that looks like an answer, or a
// burst in doubt that starts like one) came in the place of its send's
// answer: that send is marked answered, and the next answer of its kind
// settles a later send, unless no later one owes an answer (the board may
// repeat an answer the host refused). So a fault costs at most one resend of
// the command in flight, and no answer of a later send is counted against an
// earlier one.
//
// A reading answers a request of the same phase. The controller marks a new
// phase whenever a relay line changes (markPhase()); the link marks one when
// it sends a set-load command and when it is reset. Every send of a request
// answered by a packet owes one answer, also after it timed out and a resend
// was answered instead. The board answers each kind of request in order, so
// an answer packet settles the oldest send of its kind that still owes one.
// It is used (handed to the owner) only when an answer of its kind is awaited
// for the command in flight, and, for a reading ("6", "A", "9"), only when
// the send it settles was made in the current phase: every send after that
// one was made in the current phase too, so whichever of them it really
// answers, it measured this phase. A reading owed to the command in flight's
// send from before a phase change that the command was not resent since
// completes the command without being used (the board has answered; nothing
// of this phase can follow without a new request). Any other owed answer is
// dropped, with one debug line; an awaited kind's is followed by a resend at
// once, since it may have been the answer to the request in flight (when the
// earlier send's own answer was lost). A status, calibration or
// version answer reads the same whichever request it answers and is used for
// the request in flight. A dropped answer is still taken with "Y": it arrived
// intact, and the board must not send it again. A packet that nothing owes is
// refused with "N" while an answer is awaited and dropped otherwise.
//
// An owed answer is given up once the board has been silent (no byte at all)
// for Timeouts::owedAnswerMs since the send, acknowledged or not: an
// acknowledgement lost on the line leaves the board measuring all the same.
// A send that the board never acknowledged is given up when a later send of
// the same command is acknowledged: the board takes one command at a time,
// so it never had that send. The latest send of the command in flight is never given up this
// way; its own time-outs decide. A send the board refused owes nothing.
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

    // The link's own time in ms, which dates every send and every byte
    // received. A test runs it on a clock of its own, to play a line's
    // timing without waiting for it.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }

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
    // Forgets everything in flight and queued and every stray byte received;
    // the start of a packet still arriving is kept for its rest.
    void reset();
    // After reset(): the link stays down, whatever slots queued meanwhile.
    void fail();
    // Drops every queued command except the one in flight.
    void dropQueuedBehindHead();
    void receive(const QByteArray &data);
    // A relay line changed: readings asked for before now are of an earlier
    // phase.
    void markPhase() { ++m_phase; }

    MeasurementBoardController::CommsState state() const { return m_state; }
    const QVector<QByteArray> &queued() const { return m_queue; }
    int pendingInputBytes() const { return m_rxBuffer.size(); }
    // When the acknowledgement or answer time-out now running runs out, on
    // the link's clock; -1 when none runs.
    qint64 waitEndsAt() const { return m_waitEndsAt; }
    // Gives up first what the line's silence has made lost.
    int owedAnswers();
    bool lineQuiet() const { return m_clock() - m_lastByteAt >= m_timeouts.quietMs; }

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
    // One send of a request answered by a packet, whose answer has not come.
    struct OwedAnswer
    {
        char id = 0;
        unsigned phase = 0;   // the phase mark when it was sent
        unsigned command = 0; // which command it was a send of
        qint64 sentAt = 0;    // ms on m_clock
        bool acknowledged = false;
        bool answeredBroken = false; // a broken answer came in its place
    };
    // What an answer packet that arrived is taken for.
    enum class Verdict {
        Use,            // the answer of the command in flight
        CompleteUnused, // its answer, but from before a phase change
        DropOwed,       // owed to another send; the command in flight waits
        DropUnowed,     // nothing owes it
    };
    // How the "[" at the front of the receive buffer cuts into a packet.
    enum class Cut { NeedMore, Packet, BrokenWindow };

    // Takes the next item off the receive buffer; false when the buffer must
    // wait for more bytes or the link was reset.
    bool takeNext();
    bool replyStandsAlone() const;
    bool takeAcknowledgement();
    bool takeSecondAcknowledgement();
    bool takeLoadAcknowledgement();
    bool takeAnswer();
    bool takeUnawaited();
    bool takeBetweenReplies(bool answerAwaited);
    bool takePacket(bool answerAwaited);
    void settleInput();
    void settleBeforeSend();
    void dropInput(int count);
    void clearInput();
    bool doubt(const char *what);
    void markBrokenAnswer(const QByteArray &bytes);
    int oldestOwed(char id, bool answeredBroken) const;
    void complete();
    void startWait(int ms);
    void stopWait();
    void resend();
    void send(const QByteArray &bytes);
    void transmit(const QByteArray &command);

    Verdict account(char id, bool answerAwaited, const char **why);
    int latestSendOfCommandInFlight() const;
    bool isExpired(const OwedAnswer &owed, qint64 now) const;
    void expireOwed(qint64 now);
    bool commandInFlight() const;

    Cut cutPacket(int *end) const;
    int versionPacketEnd(bool burstEnded) const;
    bool isWellFormed(const QByteArray &packet, char id) const;
    static bool isAnswerId(char id);
    static bool isReadingId(char id);
    static int packetSize(char id);
    static bool checkPacket(const QByteArray &packet, int expectedLength, char id);
    static char checksum(const QByteArray &bytes);

    MeasurementLinkOwner &m_owner;
    QTimer *m_answerTimer = nullptr;
    QTimer *m_commandTimer = nullptr;
    MeasurementBoardController::Timeouts m_timeouts;

    QByteArray m_commandBuffer;
    QByteArray m_rxBuffer;
    // The bytes of a packet still arriving that were kept over a send: the
    // start of the receive buffer, which has not been cut since.
    int m_keptOverSend = 0;
    // Where the bytes read after a quiet line begin in the receive buffer
    // (-1: the buffer holds one burst).
    int m_burstStart = -1;
    // Every byte is dropped until the line has been quiet.
    bool m_inDoubt = false;
    QVector<QByteArray> m_queue;
    char m_idInFlight = 0;
    MeasurementBoardController::CommsState m_state = MeasurementBoardController::CommsIdle;
    int m_retryCount = 0;
    unsigned m_generation = 0;

    QVector<OwedAnswer> m_owed; // in the order of their sends
    unsigned m_phase = 0;
    unsigned m_command = 0; // counts the commands sent; the last is in flight
    Clock m_clock;
    qint64 m_lastByteAt = 0;
    qint64 m_waitEndsAt = -1;
};
