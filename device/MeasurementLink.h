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
// Bursts. The board writes each reply as one burst, with no pause inside (a
// 20-byte packet takes 1.7 ms at 115200 baud). The link collects the bytes it
// receives and reads none of them until their burst has ended: until the line
// has been quiet for Timeouts::quietMs. Before it decides that, it reads what
// the serial driver already holds (MeasurementLinkOwner::readPendingInput()),
// so a program that was busy for longer than the quiet time does not cut a
// burst in two: the quiet time needs to cover only the line and the driver,
// not the program's own pauses. A serial driver hands on what it holds
// within a few byte times, or at the latest with its next scheduler tick
// (10 ms); 20 ms covers both with room to spare, and costs each exchange
// that much once per burst (see Timeouts). A send does not end a burst: a
// packet still arriving when a command goes out is read with its burst.
//
// A burst that has ended is read whole. It must be a sequence of reply bytes
// ("Y", "y", "N", "n") and whole packets, each packet starting with "[" and
// an answer's id and closing with "]" where its id says, its checksum right
// (a version answer, of any length, closes at a "]" where its checksum
// holds). If any byte of it cannot be placed so, no byte of the burst is
// taken: a "Y" or "N" inside a damaged packet, or next to noise, is never
// read as an acknowledgement, a confirmation or a refusal. Such a burst costs
// at most the resend of the command in flight, on its time-out.
//
// A reply byte counts only for a send made before it arrived: the bytes of a
// burst that began before a send, and whatever follows, in its burst, a
// reply that completed or refused a command, are no reply to the sends made
// after them. A reply byte where none is awaited (a late acknowledgement
// while an answer packet is awaited, an "N" after a confirmation's
// acknowledgement) is dropped alone.
//
// A time-out acts only on the wait it was started for. When it runs out
// while a burst is still arriving, that burst is read first: if it held the
// awaited reply, the wait is over and the time-out does nothing.
//
// What the design guarantees: no byte of a burst that does not frame whole
// is used, and no reply is taken before its burst has ended. What no
// protocol can tell apart: a "Y" or "N" added to the line, or one garbled
// into another reply byte, exactly where a reply is due or beside a whole
// packet, reads as the board's own; a damaged version answer whose shorter
// cut passes its 8-bit checksum, or that a byte of 0x00 was added to, reads
// as a whole (shorter or longer) answer; and the XOR of a packet misses two
// damaged bytes that cancel out. The time of a byte is when the program read
// it: a driver that held bytes back for longer than the quiet time would cut
// a burst, which then reads as two.
//
// A broken answer (a burst that does not frame and holds a packet start, or
// an answer whose "[" was lost or garbled) came in the place of its send's
// answer: that send is marked answered, and the next answer of its kind
// settles a later send, unless no later one owes an answer (the board may
// repeat an answer the host refused). So a fault costs at most one resend of
// the command in flight, and no answer of a later send is counted against an
// earlier one. A packet of such a burst that closes whole (before the byte
// where the burst stops framing, or from a "[" after it) is not used either,
// but settles what its send owed, as a dropped answer does: it is that
// send's answer, or came in its place. A broken burst that starts like the
// answer awaited is refused with "N", as a checked answer with a wrong
// checksum is.
//
// A reading answers a request of the same phase. The controller marks a new
// phase whenever a relay line changes (markPhase()); the link marks one when
// it sends a set-load command and when it is reset. Every send of a request
// answered by a packet owes one answer, also after it timed out and a resend
// was answered instead. The board answers each kind of request in order, so
// an answer packet settles the oldest send of its kind that still owes one
// and was made before the packet began. It is used (handed to the owner)
// only when an answer of its kind is awaited for the command in flight, and,
// for a reading ("6", "A", "9"), only when the send it settles was made in
// the current phase: every send after that one was made in the current phase
// too, so whichever of them it really answers, it measured this phase. A
// reading owed to the command in flight's send from before a phase change
// that the command was not resent since completes the command without being
// used (the board has answered; nothing of this phase can follow without a
// new request). Any other owed answer is dropped, with one debug line; an
// awaited kind's is followed at once by a resend when the request in flight
// has been acknowledged, since it may then have been that request's answer
// (when the earlier send's own answer was lost); before that, it cannot be.
// A status, calibration or version answer reads the same whichever request
// it answers and is used for the request in flight. A dropped answer is
// still taken with "Y": it arrived intact, and the board must not send it
// again. A packet that nothing owes is refused with "N" while an answer is
// awaited and dropped otherwise.
//
// An owed answer is given up once the board has been silent (no byte at all)
// for Timeouts::owedAnswerMs since the send, acknowledged or not: an
// acknowledgement lost on the line leaves the board measuring all the same.
// A send that seems never acknowledged is not given up when a later send is
// acknowledged: that "Y" may be its own, late. The latest send of the command
// in flight is never given up by silence; its own time-outs decide. A send the board
// refused is taken as one whose answer came broken: the "N" may have been its
// "Y" garbled on the line, and then its answer comes before the resend is
// acknowledged (the board answers a send only after acknowledging it, and
// takes one command at a time). While the latest send waits for its
// acknowledgement, an answer settles such an earlier send first. While a
// resend's acknowledgement is awaited after an answer time-out, the earlier
// send's late answer is the command's answer.
//
// The board takes one command at a time, so while it may still be working on
// an earlier send (one whose answer has not come, or the sends of a command
// that was resent and then acknowledged), the acknowledgement of the next
// send waits behind it: the acknowledgement wait then runs until an
// acknowledgement time after the board must be done with them, that is after
// their answers would be given up as lost (counted from the board's last
// byte, since a send it took late is answered late). A board that
// acknowledges nothing keeps the plain acknowledgement time.
//
// The link tells its owner what the board confirmed or answered; a slot
// reached that way may reset the link, and the link then forgets the command
// it was parsing for (see survives()).
class MeasurementLink
{
public:
    // The length of the fixed version answer (the other form has any length).
    static constexpr int VersionPacketSizeOstVarne = 23;
    // A burst longer than this is no board's: it is dropped as it arrives,
    // which keeps the receive buffer bounded while noise streams in.
    static constexpr int MaxBurstSize = 256;

    // The timers belong to the owner, which connects their time-outs: the
    // answer timer's to retry(), the burst timer's to endBurst().
    MeasurementLink(MeasurementLinkOwner &owner, QTimer *answerTimer, QTimer *commandTimer, QTimer *burstTimer);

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
    // The acknowledgement or answer did not come in time.
    void retry();
    // The burst timer ran out: the burst being collected is read once the
    // line has been quiet long enough.
    void endBurst();
    // Forgets everything in flight and queued. A burst still arriving is
    // read when it ends, as bytes that answer no command in flight.
    void reset();
    // After reset(): the link stays down, whatever slots queued meanwhile.
    void fail();
    // The link went down: nothing the board may still send is waited for,
    // so that a command queued on the failure goes out at once.
    void giveUpOwed();
    // Drops every queued command except the one in flight.
    void dropQueuedBehindHead();
    // Bytes read from the line: collected into the burst they belong to.
    void receive(const QByteArray &data);
    // A relay line changed: readings asked for before now are of an earlier
    // phase.
    void markPhase() { ++m_phase; }

    // A head held back for earlier sends' replies is as good as sent: the
    // link is busy with it.
    MeasurementBoardController::CommsState state() const
    {
        return m_holdEndsAt >= 0 ? MeasurementBoardController::CommsWaitingForAck : m_state;
    }
    const QVector<QByteArray> &queued() const { return m_queue; }
    // The bytes of the burst being collected, not yet read.
    int pendingInputBytes() const { return m_burst.size(); }
    // When the acknowledgement or answer time-out now running runs out, on
    // the link's clock; -1 when none runs.
    qint64 waitEndsAt() const { return m_waitEndsAt; }
    // When the head of the queue, held back for replies earlier sends may
    // still bring, goes out at the latest, on the link's clock; -1 when it is
    // not held back.
    qint64 holdEndsAt() const { return m_holdEndsAt; }
    // When the burst being collected may have ended, on the link's clock; -1
    // when no burst is being collected.
    qint64 burstEndsAt() const { return m_burstEndsAt; }
    // Gives up first what the line's silence has made lost.
    int owedAnswers();
    // Every byte received has been read: no burst is being collected.
    bool lineQuiet() const { return m_burstEndsAt < 0; }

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
    // What one send may still bring: its acknowledgement, and its second
    // reply or its answer packet.
    struct Owed
    {
        char id = 0;
        unsigned phase = 0;          // the phase mark when it was sent
        unsigned command = 0;        // which command it was a send of
        unsigned send = 0;           // which send it was (m_sends)
        qint64 sentAt = 0;           // ms on m_clock
        bool acknowledgement = true; // its "Y" or "N" has not come
        bool answeredBroken = false; // a broken answer came in its place
        bool replyBroken = false;    // a broken burst may have held its next reply byte
        unsigned readsBefore = 0;    // the reads of the line made before it (m_reads)
    };
    // What an answer packet that arrived is taken for.
    enum class Verdict {
        Use,            // the answer of the command in flight
        CompleteUnused, // its answer, but from before a phase change
        DropOwed,       // owed to another send; the command in flight waits
        DropUnowed,     // nothing owes it
    };
    // A reply byte or a whole packet of a burst, and where it starts in it.
    struct Item
    {
        int at = 0;
        QByteArray bytes; // one reply byte, or a packet
    };
    // A send made while a burst was being collected: the bytes from at on
    // arrived after it.
    struct SendMark
    {
        int at = 0;
        unsigned send = 0;
    };

    void readBurst(const QByteArray &burst, unsigned firstSend, const QVector<SendMark> &marks);
    // Where the burst stops framing: the first byte it cannot place, or its
    // size when every byte is placed.
    static int frame(const QByteArray &burst, QVector<Item> *items);
    static int packetEnd(const QByteArray &burst, int from);
    void takeReply(char c, unsigned sentBefore);
    void takeAcknowledgement(char c, bool latest);
    void takeSecondReply(char c, bool latest);
    void takePacket(const QByteArray &packet, unsigned sentBefore, bool ownSend);
    void doubt(const QByteArray &burst, const QVector<Item> &whole, int broken, unsigned firstSend,
               const QVector<SendMark> &marks);
    // Marks the oldest send of this kind that owes an answer; false when none does.
    bool markBrokenAnswer(char id, unsigned sentBefore);
    int oldestOwingReply(bool broken, unsigned sentBefore) const;
    static bool owesReply(const Owed &owed);
    bool isRefusable(const QByteArray &burst, int at) const;
    int oldestOwed(char id, bool answeredBroken, unsigned sentBefore) const;
    void complete();
    int acknowledgementWait() const;
    void startWait(int ms);
    void stopWait();
    void resend();
    void send(const QByteArray &bytes);
    void transmit(const QByteArray &command);
    void startBurstTimer(qint64 ms);

    Verdict account(char id, bool answerAwaited, unsigned sentBefore, const char **why);
    int latestSendOfCommandInFlight() const;
    qint64 givenUpAt(const Owed &owed) const;
    void expireOwed(qint64 now);
    bool commandInFlight() const;

    static bool isAnswerId(char id);
    static bool isConfirmedCommand(char id);
    static bool isReadingId(char id);
    static int packetSize(char id);
    static char checksum(const QByteArray &bytes);

    MeasurementLinkOwner &m_owner;
    QTimer *m_answerTimer = nullptr;
    QTimer *m_commandTimer = nullptr;
    QTimer *m_burstTimer = nullptr;
    MeasurementBoardController::Timeouts m_timeouts;

    QByteArray m_commandBuffer;
    // The burst being collected, the last send made before its first byte,
    // and the sends made since.
    QByteArray m_burst;
    unsigned m_burstFirstSend = 0;
    QVector<SendMark> m_burstMarks;
    // The burst grew past MaxBurstSize: every byte is dropped until the line
    // has been quiet.
    bool m_discarding = false;
    QVector<QByteArray> m_queue;
    char m_idInFlight = 0;
    MeasurementBoardController::CommsState m_state = MeasurementBoardController::CommsIdle;
    int m_retryCount = 0;
    unsigned m_generation = 0;

    QVector<Owed> m_owed; // in the order of their sends
    unsigned m_phase = 0;
    unsigned m_command = 0; // counts the commands sent; the last is in flight
    unsigned m_sends = 0;   // counts every send of a command; the last is in flight
    // Counts the waits started and stopped: a time-out deferred until the
    // burst being collected is read acts only while its wait still runs.
    unsigned m_wait = 0;
    unsigned m_deferredTimeout = 0;
    // An answer read in the burst may have been the one awaited: the command
    // is resent once the burst is read, if this wait still runs then.
    unsigned m_resendAtBurstEnd = 0;
    Clock m_clock;
    qint64 m_lastByteAt = 0;
    // Counts the reads that brought bytes: whether the board was heard from
    // after a send does not depend on the clock's resolution.
    unsigned m_reads = 0;
    qint64 m_lastSendAt = 0;
    qint64 m_waitEndsAt = -1;
    qint64 m_holdEndsAt = -1;
    qint64 m_burstEndsAt = -1;
};
