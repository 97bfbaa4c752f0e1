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
// 20-byte packet takes 1.7 ms at 115200 baud). The link reads a burst only
// once the line has been quiet for Timeouts::quietMs, after reading what the
// serial driver already holds (MeasurementLinkOwner::readPendingInput()), so
// a program busy for longer does not cut a burst in two. A driver hands on
// what it holds within a few byte times, or at its next scheduler tick
// (10 ms): 20 ms covers both, and delays every burst by that much. A burst is
// read whole: it must be reply bytes ("Y", "y", "N", "n") and whole packets,
// each starting with "[" and an answer's id, closing with "]" where the id
// says (a version answer of 8 to 23 bytes: at its first "]" where the
// checksum holds) and checking. If any byte cannot be placed so, none of its
// reply bytes counts and no packet of it is used.
//
// The account. Every send may still bring its acknowledgement, and then its
// second reply or its answer packet; the board takes its sends one at a time
// and replies to each in order. A reply byte belongs to the oldest send, made
// before it arrived, that may still bring one; an answer packet to the oldest
// send of its kind made before it began. A reply counts for the command in
// flight only when it belongs to one of that command's sends: any other is
// dropped. What a send owes is given up only once the board has been silent
// (no byte at all) for Timeouts::owedAnswerMs since the send. So a command
// goes out only once no earlier send may still bring a reply byte (the
// command timer sends it when silence gives them up), and a send's late "Y"
// never confirms the command after it.
//
// A broken burst came in the place of what the sends owed: the oldest send
// owing a reply byte, when the burst holds one, and the sends owing the
// answers whose starts it holds (a start with a damaged id: the answer of the
// command in flight) are marked. The next reply or answer then goes to a later
// send first, and to a marked one only when no later one owes it (the board
// may repeat an answer the host refused); an answer taken past a marked send
// may be that one's, so the send it settles still owes its "Y". A request
// refused with "N" is marked too, as the "N" may have been its "Y" garbled; a
// refused stop, on or off time or load owes nothing more. A packet of a broken
// burst that closes whole settles its send unused, except one of the kind
// awaited, made after the latest send and ending with "]" where its id says (a
// version answer: at any "]"), which is refused with "N".
//
// The board answers a send only after acknowledging it: an answer that comes
// while the latest send awaits its acknowledgement is an earlier send's, a
// marked one's too, and is never used as the latest one's.
//
// Answers. A status, calibration or version answer reads the same whichever
// request it answers and is used when the command in flight awaits its kind. A
// reading ("6", "A", "9") answers a request of the same phase: the controller
// marks a new phase when a relay line changes (markPhase()), the link when it
// sends a set-load and when it is reset. It is used only when the send it
// settles was made in the current phase; one owed to the command in flight
// from before the phase change, with no later send of it in this phase,
// completes the command unused; any other is dropped, and followed by a resend
// when the command in flight was acknowledged and awaits that kind (it may
// have been this send's answer). A dropped answer is still taken with "Y"; a
// packet nothing owes is refused with "N" while an answer is awaited.
//
// Waits. A time-out acts only on the wait it was started for; one that runs
// out while a burst is arriving acts once the burst is read, if the wait
// still runs. The acknowledgement wait covers the board's work on earlier
// sends: until they are given up, plus the acknowledgement time.
//
// What no protocol can tell apart: a "Y" or "N" added on the line, or one
// garbled into another, where a reply is due or beside a whole packet (the
// link is then one reply ahead of the board until a reply comes that no send
// owes); a version answer cut short where its checksum passes by chance, or
// with a 0x00 byte added or lost; and two damaged bytes, or two cut answers
// joined, that cancel out in the checksum.
//
// The link tells its owner what the board confirmed or answered; a slot
// reached that way may reset the link, and the link then forgets the command
// it was parsing for (see survives()).
class MeasurementLink
{
public:
    // The length of the fixed version answer (the other form is shorter).
    static constexpr int VersionPacketSizeOstVarne = 23;
    // A burst longer than this is no board's: it is dropped as it arrives,
    // which keeps the receive buffer bounded while noise streams in.
    static constexpr int MaxBurstSize = 256;

    // The timers belong to the owner, which connects their time-outs: the
    // answer timer's to retry(), the command timer's to sendHead() and the
    // burst timer's to endBurst().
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
    // The sends that may still bring a reply or an answer, once what the
    // line's silence has made lost is given up.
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
        bool answer = true;          // its second reply or answer packet has not come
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
    qint64 m_waitEndsAt = -1;
    qint64 m_holdEndsAt = -1;
    qint64 m_burstEndsAt = -1;
};
