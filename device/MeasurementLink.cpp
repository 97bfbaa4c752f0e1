#include "MeasurementLink.h"

#include "DeviceLog.h"
#include "MeasurementLinkOwner.h"

#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using Controller = MeasurementBoardController;

// Framing of the link.
const char StartPacket = '[';
const char EndPacket = ']';
const char Ack = 'Y';
const char LowerAck = 'y';
const char Nak = 'N';
const char LowerNak = 'n';
const int StandardPacketSize = 8;
const int RmsPacketSize = 16;
const int PeakPacketSize = 20;
const int VersionPacketSize218Plus = -1;
const int NumCommsRetries = 3;

// The variable version answer carries its version text in bytes 2-5 and ends
// with checksum and "]": anything shorter would be read past its end.
const int MinTextVersionPacketSize = 8;
// Neither form of the version answer is longer than the fixed one: a longer
// window that checks is two answers, or more, run together.
const int MaxVersionPacketSize = MeasurementLink::VersionPacketSizeOstVarne;

// A command packet with only its framing: "[" first, "]" last.
QByteArray emptyCommandBuffer()
{
    QByteArray bytes(StandardPacketSize, '\0');
    bytes[0] = StartPacket;
    bytes[StandardPacketSize - 1] = EndPacket;
    return bytes;
}

bool isAck(char c)
{
    return c == Ack || c == LowerAck;
}
bool isNak(char c)
{
    return c == Nak || c == LowerNak;
}

} // namespace

MeasurementLink::MeasurementLink(MeasurementLinkOwner &owner, QTimer *answerTimer, QTimer *commandTimer,
                                 QTimer *burstTimer)
    : m_owner(owner)
    , m_answerTimer(answerTimer)
    , m_commandTimer(commandTimer)
    , m_burstTimer(burstTimer)
    , m_commandBuffer(emptyCommandBuffer())
{
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    m_clock = [elapsed] { return elapsed->elapsed(); };
}

float MeasurementLink::floatAt(const QByteArray &bytes, int offset)
{
    Q_ASSERT(offset >= 0 && offset + 4 <= bytes.size());
    return qFromLittleEndian<float>(bytes.constData() + offset);
}

// ---- Commands -------------------------------------------------------------------

void MeasurementLink::queue(char id, char b2, char b3, char b4, char b5)
{
    m_commandBuffer[1] = id;
    m_commandBuffer[2] = b2;
    m_commandBuffer[3] = b3;
    m_commandBuffer[4] = b4;
    m_commandBuffer[5] = b5;
    // Byte 6 is the checksum itself: the XOR of the other seven (of all eight,
    // with byte 6 taken out again), so that the XOR of all eight becomes 0.
    m_commandBuffer[6] = char(checksum(m_commandBuffer) ^ m_commandBuffer.at(6));
    m_queue.append(m_commandBuffer);
    if (m_state == Controller::CommsIdle)
        m_owner.nextCommandDue();
}

char MeasurementLink::checksum(const QByteArray &bytes)
{
    char x = 0;
    for (char c : bytes)
        x ^= c;
    return x;
}

void MeasurementLink::send(const QByteArray &bytes)
{
    m_owner.sendToBoard(bytes);
}

// Every send of a command: a new load is a new phase from the moment the board
// takes it, and a request owes its answer from the moment it goes out. What
// the driver already holds arrived before the send, and is no reply to it.
void MeasurementLink::transmit(const QByteArray &command)
{
    m_owner.readPendingInput();
    const char id = command.at(1);
    const qint64 now = m_clock();
    expireOwed(now);
    if (id == Setload_Packet_Id || id == External_Setload_Packet_Id)
        markPhase();
    ++m_sends;
    if (!m_burst.isEmpty())
        m_burstMarks.append({ m_burst.size(), m_sends });
    m_owed.append({ id, m_phase, m_command, m_sends, now, true, true, false, false, m_reads });
    send(command);
}

// A command goes out only once no earlier send may still bring a reply byte:
// the board replies to its sends in order, so a "Y" would come from them
// first and could not be told from the new command's own. They are waited
// for, or given up once the board has been silent for Timeouts::owedAnswerMs
// (the command timer then sends the head).
void MeasurementLink::sendHead()
{
    if (commandInFlight())
        return;
    m_holdEndsAt = -1;
    m_commandTimer->stop();
    if (m_state == Controller::CommsFailed || m_queue.isEmpty())
        return;
    const qint64 now = m_clock();
    expireOwed(now);
    for (const Owed &owed : qAsConst(m_owed)) {
        if (owesReply(owed))
            m_holdEndsAt = qMax(m_holdEndsAt, givenUpAt(owed));
    }
    if (m_holdEndsAt >= 0) {
        m_commandTimer->start(int(m_holdEndsAt - now));
        return;
    }
    const QByteArray command = m_queue.first();
    m_idInFlight = command.at(1);
    ++m_command;
    m_retryCount = 0;
    m_state = Controller::CommsWaitingForAck;
    transmit(command);
    startWait(acknowledgementWait());
}

// The wait for the acknowledgement of the send just made. The board takes one
// send at a time: while it may still be working on an earlier one (whose
// answer has not come, say), this one is acknowledged only after that work,
// which is over at the latest when the earlier send is given up. A board that
// has said nothing since an earlier send has not taken it and gets the plain
// acknowledgement time.
int MeasurementLink::acknowledgementWait() const
{
    const qint64 now = m_clock();
    qint64 wait = m_timeouts.acknowledgementMs;
    for (int i = 0; i + 1 < m_owed.size(); ++i) {
        const Owed &owed = m_owed.at(i);
        if (!owed.acknowledgement || m_reads > owed.readsBefore)
            wait = qMax(wait, givenUpAt(owed) - now + m_timeouts.acknowledgementMs);
    }
    return int(wait);
}

void MeasurementLink::retry()
{
    if (m_state == Controller::CommsFailed)
        return;
    m_owner.readPendingInput();
    if (!m_burst.isEmpty()) {
        // The awaited reply may be in the burst still arriving: it is read
        // first, and the time-out acts only if the wait still runs then.
        m_deferredTimeout = m_wait;
        m_waitEndsAt = -1;
        return;
    }
    resend();
}

void MeasurementLink::resend()
{
    if (m_retryCount++ >= NumCommsRetries) {
        qCWarning(lcMeasurement) << "MeasurementBoardController: command" << QByteArray(1, m_idInFlight)
                                 << "failed four times; the measurement link is down";
        m_owner.linkDown();
        return;
    }
    qCDebug(lcMeasurement) << "MeasurementBoardController: resending command" << QByteArray(1, m_idInFlight)
                           << "attempt" << m_retryCount + 1;
    m_state = Controller::CommsWaitingForAck;
    if (!m_queue.isEmpty())
        transmit(m_queue.first());
    startWait(acknowledgementWait());
}

void MeasurementLink::startWait(int ms)
{
    ++m_wait;
    m_waitEndsAt = m_clock() + ms;
    m_answerTimer->start(ms);
}

void MeasurementLink::stopWait()
{
    ++m_wait;
    m_waitEndsAt = -1;
    m_answerTimer->stop();
}

void MeasurementLink::complete()
{
    stopWait();
    if (!m_queue.isEmpty())
        m_queue.removeFirst();
    m_retryCount = 0;
    m_state = Controller::CommsIdle;
    if (!m_queue.isEmpty())
        m_owner.nextCommandDue();
}

void MeasurementLink::reset()
{
    ++m_generation;
    m_queue.clear();
    m_commandBuffer = emptyCommandBuffer();
    m_state = Controller::CommsIdle;
    m_idInFlight = 0;
    m_retryCount = 0;
    stopWait();
    m_commandTimer->stop();
    m_holdEndsAt = -1;
    // The board still owes what it was asked for, but nothing asked for from
    // now on is answered by it.
    markPhase();
}

void MeasurementLink::fail()
{
    m_queue.clear();
    stopWait();
    m_commandTimer->stop();
    m_holdEndsAt = -1;
    m_state = Controller::CommsFailed;
}

void MeasurementLink::giveUpOwed()
{
    m_owed.clear();
}

void MeasurementLink::dropQueuedBehindHead()
{
    if (m_queue.size() > 1)
        m_queue.resize(1);
}

// ---- Owed answers ---------------------------------------------------------------

bool MeasurementLink::commandInFlight() const
{
    return m_state == Controller::CommsWaitingForAck || m_state == Controller::CommsWaitingForAnswer;
}

// Where the latest send of the command in flight that still owes something
// stands in m_owed; -1 when none does.
int MeasurementLink::latestSendOfCommandInFlight() const
{
    if (!commandInFlight() || m_owed.isEmpty() || m_owed.last().command != m_command)
        return -1;
    return m_owed.size() - 1;
}

// An acknowledgement lost on the line leaves the board measuring all the
// same: an unacknowledged send's answer may come as late as an acknowledged
// one's.
qint64 MeasurementLink::givenUpAt(const Owed &owed) const
{
    return qMax(owed.sentAt, m_lastByteAt) + m_timeouts.owedAnswerMs;
}

void MeasurementLink::expireOwed(qint64 now)
{
    int given = 0;
    for (int i = m_owed.size() - 1; i >= 0; --i) {
        if (now >= givenUpAt(m_owed.at(i))) {
            m_owed.removeAt(i);
            ++given;
        }
    }
    if (given > 0)
        qCDebug(lcMeasurement) << "MeasurementBoardController: giving up" << given
                               << "owed answers after a silent line";
}

int MeasurementLink::owedAnswers()
{
    expireOwed(m_clock());
    return m_owed.size();
}

// The oldest send of this kind, made before sentBefore came, that owes an
// answer (whose answer came broken, or not).
int MeasurementLink::oldestOwed(char id, bool answeredBroken, unsigned sentBefore) const
{
    for (int i = 0; i < m_owed.size(); ++i) {
        const Owed &owed = m_owed.at(i);
        if (owed.id == id && owed.answer && owed.answeredBroken == answeredBroken && owed.send <= sentBefore)
            return i;
    }
    return -1;
}

// Settles the oldest send of this kind that owes an answer and was made
// before the answer began, and says what the answer is taken for; why names
// the reason of a drop for the debug line. Sends whose answer came broken are
// passed over: this answer is a later send's, and they are done with. Only
// when no other send of its kind owes an answer is it taken as the broken
// one's again (a board that repeats an answer the host refused).
MeasurementLink::Verdict MeasurementLink::account(char id, bool answerAwaited, unsigned sentBefore, const char **why)
{
    int index = oldestOwed(id, false, sentBefore);
    // The board answers a send only after it has acknowledged it, and takes
    // one command at a time: while the latest send of the command in flight
    // waits for its acknowledgement, an answer is an earlier send's, also
    // when that one's answer seemed broken or its "Y" was garbled into a
    // refusal. Only when no earlier send is left was the acknowledgement lost.
    const int latest = latestSendOfCommandInFlight();
    const bool unacknowledged = index >= 0 && index == latest && m_state == Controller::CommsWaitingForAck;
    if (index < 0 || unacknowledged) {
        const int earlier = oldestOwed(id, true, sentBefore);
        if (earlier >= 0 && (index < 0 || earlier < index))
            index = earlier;
    }
    if (index < 0) {
        *why = "that nothing owes";
        return Verdict::DropUnowed;
    }
    // Settling the latest send before its acknowledgement came: it may as
    // well be an earlier send's answer, given up meanwhile, and of another
    // phase. It is not used.
    const bool beforeItsAcknowledgement = index == latest && m_state == Controller::CommsWaitingForAck;
    const Owed owed = m_owed.at(index);
    // Passing over an earlier send whose answer seemed broken, the answer may
    // as well be that one's: the send it settles may then still bring its
    // acknowledgement. The board acknowledges a send before answering it, so
    // an earlier one's cannot come any more.
    bool passedOver = false;
    for (int i = index - 1; i >= 0; --i)
        passedOver = passedOver || (m_owed.at(i).id == id && m_owed.at(i).answer && m_owed.at(i).answeredBroken);
    if (passedOver && owed.acknowledgement)
        m_owed[index].answer = false;
    else
        m_owed.removeAt(index);
    for (int i = index - 1; i >= 0; --i) {
        if (m_owed.at(i).id == id && m_owed.at(i).answer && m_owed.at(i).answeredBroken)
            m_owed.removeAt(i);
    }
    if (!answerAwaited || id != m_idInFlight || beforeItsAcknowledgement) {
        *why = "that came while no answer of its kind was awaited";
        return Verdict::DropOwed;
    }
    // A status, calibration or version answer says the same whichever
    // request it answers.
    if (!isReadingId(id))
        return Verdict::Use;
    if (owed.phase != m_phase) {
        // The latest send still owed, now that this one is settled.
        const int latestLeft = latestSendOfCommandInFlight();
        if (owed.command == m_command && (latestLeft < 0 || m_owed.at(latestLeft).phase != m_phase)) {
            *why = "to a request sent before a relay switch or a load change; the request is done, its reading "
                   "not used";
            return Verdict::CompleteUnused;
        }
        *why = "to a request sent before a relay switch or a load change";
        return Verdict::DropOwed;
    }
    // Sent in this phase: whichever send of this phase it really answers (an
    // earlier request's or this one's, when an earlier answer was lost), it
    // measured what this request asks for. Taking it keeps one lost answer
    // from costing every later request an answer time-out.
    return Verdict::Use;
}

// ---- Receiving ------------------------------------------------------------------

void MeasurementLink::receive(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    // No owed answer is given up here: these bytes may have waited in the
    // driver while the program was busy, and the line was not silent.
    const qint64 now = m_clock();
    m_lastByteAt = now;
    ++m_reads;
    if (m_discarding) {
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << data.size()
                               << "bytes of a burst longer than any answer";
    } else {
        if (m_burst.isEmpty()) {
            m_burstFirstSend = m_sends;
            m_burstMarks.clear();
        }
        m_burst.append(data);
        if (m_burst.size() > MaxBurstSize) {
            // No board writes this much at once: the line streams noise.
            QVector<Item> items;
            const int placed = frame(m_burst, &items);
            doubt(m_burst, items, placed, m_burstFirstSend, m_burstMarks);
            m_burst.clear();
            m_burstMarks.clear();
            m_discarding = true;
            // A time-out deferred for this burst acts now: nothing awaited
            // can come in it.
            if (m_deferredTimeout != 0 && m_deferredTimeout == m_wait) {
                m_deferredTimeout = 0;
                m_waitEndsAt = now;
                m_answerTimer->start(0);
            }
        }
    }
    startBurstTimer(m_timeouts.quietMs);
}

void MeasurementLink::startBurstTimer(qint64 ms)
{
    m_burstEndsAt = m_clock() + ms;
    m_burstTimer->start(int(ms));
}

void MeasurementLink::endBurst()
{
    // Bytes that reached the driver while the program was busy belong to the
    // burst: the line was not quiet for them.
    m_owner.readPendingInput();
    const qint64 quietFor = m_clock() - m_lastByteAt;
    if ((!m_burst.isEmpty() || m_discarding) && quietFor < m_timeouts.quietMs) {
        startBurstTimer(m_timeouts.quietMs - quietFor);
        return;
    }
    m_burstEndsAt = -1;
    m_burstTimer->stop();
    m_discarding = false;
    const QByteArray burst = std::exchange(m_burst, QByteArray());
    const QVector<SendMark> marks = std::exchange(m_burstMarks, QVector<SendMark>());
    const unsigned firstSend = m_burstFirstSend;
    const unsigned deferred = std::exchange(m_deferredTimeout, 0u);
    m_resendAtBurstEnd = 0;
    if (!burst.isEmpty())
        readBurst(burst, firstSend, marks);
    // The burst did not end the wait that ran out meanwhile, or held an
    // answer to an earlier request that may have been this one's.
    const unsigned resendFor = std::exchange(m_resendAtBurstEnd, 0u);
    if (m_state != Controller::CommsFailed
        && ((deferred != 0 && deferred == m_wait) || (resendFor != 0 && resendFor == m_wait)))
        resend();
    // The replies the next command was held back for may have come.
    if (m_holdEndsAt >= 0)
        m_owner.nextCommandDue();
}

namespace {

// The last send made before the byte at `at` of a burst arrived.
template<typename Marks>
unsigned sendBefore(int at, unsigned firstSend, const Marks &marks)
{
    unsigned send = firstSend;
    for (const auto &mark : marks) {
        if (mark.at <= at)
            send = mark.send;
    }
    return send;
}

} // namespace

void MeasurementLink::readBurst(const QByteArray &burst, unsigned firstSend, const QVector<SendMark> &marks)
{
    QVector<Item> items;
    const int placed = frame(burst, &items);
    if (placed < burst.size()) {
        doubt(burst, items, placed, firstSend, marks);
        return;
    }
    for (const Item &item : items) {
        const unsigned sentBefore = sendBefore(item.at, firstSend, marks);
        // A reply belongs to a send made before it arrived: one made since
        // (on a refusal, or the next command once this one completed) came
        // after it.
        if (item.bytes.size() == 1)
            takeReply(item.bytes.at(0), sentBefore);
        else
            takePacket(item.bytes, sentBefore, sentBefore == m_sends);
    }
}

// Where the whole packet starting at `from` ends (the index of its last
// byte); -1 when no whole packet starts there. A version answer ends at its
// first "]" where its checksum holds (the board's never checks before its own
// end); every other answer where its id says.
int MeasurementLink::packetEnd(const QByteArray &burst, int from)
{
    const int n = burst.size();
    if (from + 1 >= n || burst.at(from) != StartPacket || !isAnswerId(burst.at(from + 1)))
        return -1;
    const int size = packetSize(burst.at(from + 1));
    if (size != VersionPacketSize218Plus) {
        const int end = from + size - 1;
        if (end < n && burst.at(end) == EndPacket && checksum(burst.mid(from, size)) == 0)
            return end;
        return -1;
    }
    char x = 0;
    for (int j = from; j < n && j < from + MaxVersionPacketSize; ++j) {
        x ^= burst.at(j);
        if (burst.at(j) == EndPacket && x == 0)
            return j - from + 1 >= MinTextVersionPacketSize ? j : -1;
    }
    return -1;
}

// Splits a burst into reply bytes and whole packets, up to the first byte
// that cannot be placed so; returns where that is (the burst's size when
// every byte is placed).
int MeasurementLink::frame(const QByteArray &burst, QVector<Item> *items)
{
    for (int i = 0; i < burst.size();) {
        const char c = burst.at(i);
        if (isAck(c) || isNak(c)) {
            items->append({ i, burst.mid(i, 1) });
            ++i;
            continue;
        }
        const int end = packetEnd(burst, i);
        if (end < 0)
            return i;
        items->append({ i, burst.mid(i, end - i + 1) });
        i = end + 1;
    }
    return burst.size();
}

// A burst that does not frame (from broken on): none of its bytes is read
// for what it says.
// Each packet in it that closes whole (framed before the break, or starting
// at a "[" after it) is its send's answer, or came in its place: it settles
// what that send owed, as an answer dropped unused does. Taken for a broken
// answer instead, its send would still be settled first by the next answer
// while the send in flight waits for its "Y", and that answer would be lost
// to the send it belongs to.
// The burst may hold broken answers, which came in the place of their sends'
// answers: left owed as any other, such a send would take the answer of a
// later send, and every answer after it would be counted one send late.
void MeasurementLink::doubt(const QByteArray &burst, const QVector<Item> &whole, int broken, unsigned firstSend,
                            const QVector<SendMark> &marks)
{
    qCDebug(lcMeasurement) << "MeasurementBoardController: dropping a burst of" << burst.size()
                           << "bytes that does not frame" << burst.left(32).toHex();
    QByteArray ids;
    QVector<unsigned> sentBefore;
    auto holds = [&](char id, int at) {
        if (!ids.contains(id)) {
            ids.append(id);
            sentBefore.append(sendBefore(at, firstSend, marks));
        }
    };
    // The answer awaited is refused below, whole or not: the board may send
    // it again, and its send stays marked answered broken so that the repeat
    // is taken.
    const bool refusing = m_state == Controller::CommsWaitingForAnswer && isAnswerId(m_idInFlight);
    auto settle = [&](char id, int at) {
        const unsigned sent = sendBefore(at, firstSend, marks);
        if (refusing && id == m_idInFlight && sent == m_sends) {
            holds(id, at);
            return;
        }
        const char *why = "";
        account(id, false, sent, &why);
    };
    for (const Item &item : whole) {
        if (item.bytes.size() > 1)
            settle(item.bytes.at(1), item.at);
    }
    for (int i = broken; i + 1 < burst.size(); ++i) {
        if (burst.at(i) != StartPacket || !isAnswerId(burst.at(i + 1)))
            continue;
        const int end = packetEnd(burst, i);
        if (end < 0) {
            holds(burst.at(i + 1), i);
            continue;
        }
        settle(burst.at(i + 1), i);
        i = end;
    }
    // An answer whose "[" was lost, garbled, or came after a byte too many,
    // where the burst stops framing: at its start, or after the reply bytes
    // and whole packets before it (its acknowledgement, say, read in the same
    // burst after the program was busy).
    const bool stops = broken < burst.size();
    const bool startThere = stops && burst.at(broken) == StartPacket;
    // A "[" garbled into an answer id reads like a lost "[" before that id:
    // the id that a send owes an answer of is the answer's.
    if (stops && !startThere) {
        const unsigned before = sendBefore(broken, firstSend, marks);
        auto isId = [&](int at) { return at < burst.size() && isAnswerId(burst.at(at)); };
        auto isOwedId = [&](int at) { return isId(at) && oldestOwed(burst.at(at), false, before) >= 0; };
        if (isId(broken) && (isOwedId(broken) || !isOwedId(broken + 1)))
            holds(burst.at(broken), broken);
        else if (isId(broken + 1))
            holds(burst.at(broken + 1), broken);
    }
    // Reply bytes in it may have been the reply that the oldest send owes:
    // the next reply byte is taken for a later send's first, if one owes.
    if (std::any_of(burst.cbegin(), burst.cend(), [](char c) { return isAck(c) || isNak(c); })) {
        const int owing = oldestOwingReply(false, sendBefore(burst.size() - 1, firstSend, marks));
        if (owing >= 0)
            m_owed[owing].replyBroken = true;
    }
    bool marked = false;
    for (int i = 0; i < ids.size(); ++i)
        marked = markBrokenAnswer(ids.at(i), sentBefore.at(i)) || marked;
    // A packet start with a damaged id, or cut after its "[", while the
    // command in flight owes an answer: most likely that answer, also when
    // its payload holds what looks like the start of an answer that nothing
    // owes, or when whole answers of another kind came before it in the
    // burst. Were it noise, and the answer still came, the answer would
    // still settle its send: a send marked answered is passed over only for
    // a later one.
    if (!marked && burst.contains(StartPacket) && isAnswerId(m_idInFlight) && latestSendOfCommandInFlight() >= 0)
        markBrokenAnswer(m_idInFlight, sendBefore(burst.size() - 1, firstSend, marks));

    // A framed answer of the kind awaited that does not check: the board is
    // told, as it is of any answer it sent broken.
    if (!refusing)
        return;
    for (int i = 0; i + 1 < burst.size(); ++i) {
        if (burst.at(i) == StartPacket && burst.at(i + 1) == m_idInFlight && sendBefore(i, firstSend, marks) == m_sends
            && isRefusable(burst, i)) {
            qCWarning(lcMeasurement) << "MeasurementBoardController: refusing answer" << burst.mid(i, 32).toHex()
                                     << "to command" << QByteArray(1, m_idInFlight);
            send(QByteArray(1, Nak));
            return;
        }
    }
}

// The packet starting at `at` closes with "]" where its id says (a version
// answer: at any "]"), but does not check.
bool MeasurementLink::isRefusable(const QByteArray &burst, int at) const
{
    const char id = burst.at(at + 1);
    const int size = packetSize(id);
    if (size != VersionPacketSize218Plus)
        return at + size <= burst.size() && burst.at(at + size - 1) == EndPacket;
    const int end = burst.indexOf(EndPacket, at + 2);
    if (end < 0)
        return false;
    if (end - at + 1 < MinTextVersionPacketSize && checksum(burst.mid(at, end - at + 1)) == 0)
        qCWarning(lcMeasurement) << "MeasurementBoardController: version answer of" << end - at + 1
                                 << "bytes is shorter than its fields; refused";
    return true;
}

bool MeasurementLink::markBrokenAnswer(char id, unsigned sentBefore)
{
    const int index = oldestOwed(id, false, sentBefore);
    if (index < 0)
        return false;
    qCDebug(lcMeasurement) << "MeasurementBoardController: a broken answer" << QByteArray(1, id)
                           << "came for the send it answered";
    m_owed[index].answeredBroken = true;
    return true;
}

// A reply byte is the acknowledgement or the second reply of the oldest send,
// made before it arrived, that may still bring one: the board takes its sends
// one at a time and replies to each in order. It counts for the command in
// flight only when it is the reply to one of that command's sends; any other
// is dropped alone.
void MeasurementLink::takeReply(char c, unsigned sentBefore)
{
    int index = oldestOwingReply(false, sentBefore);
    if (index < 0)
        index = oldestOwingReply(true, sentBefore);
    if (index < 0) {
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << QByteArray(1, c) << "that no send owes";
        return;
    }
    const bool latest = index == latestSendOfCommandInFlight();
    const bool own = commandInFlight() && m_owed.at(index).command == m_command;
    Owed &owed = m_owed[index];
    owed.replyBroken = false;
    if (owed.acknowledgement) {
        owed.acknowledgement = false;
        // A refused request may still be answered: the "N" may have been
        // its "Y" garbled on the line. A refused confirmed command brings
        // nothing more.
        if (isNak(c) && isConfirmedCommand(owed.id))
            owed.answer = false;
        else if (isNak(c))
            owed.answeredBroken = true;
        if (!owed.answer)
            m_owed.removeAt(index);
        if (own)
            takeAcknowledgement(c, latest);
        return;
    }
    m_owed.removeAt(index);
    if (own)
        takeSecondReply(c, latest);
}

// The oldest send, made before sentBefore, that may still bring a reply byte
// (its acknowledgement, or a confirmed command's second reply), and whose
// reply came broken, or not; -1 when none.
int MeasurementLink::oldestOwingReply(bool broken, unsigned sentBefore) const
{
    for (int i = 0; i < m_owed.size(); ++i) {
        const Owed &owed = m_owed.at(i);
        if (owed.send <= sentBefore && owesReply(owed) && owed.replyBroken == broken)
            return i;
    }
    return -1;
}

bool MeasurementLink::owesReply(const Owed &owed)
{
    return owed.acknowledgement || (owed.answer && isConfirmedCommand(owed.id));
}

// The acknowledgement of a send of the command in flight: the first one
// taken moves the command on to its answer. A refusal of its latest send has
// it sent again; an earlier send's refusal leaves the latest to be answered.
void MeasurementLink::takeAcknowledgement(char c, bool latest)
{
    if (m_state != Controller::CommsWaitingForAck)
        return;
    if (isAck(c)) {
        m_state = Controller::CommsWaitingForAnswer;
        startWait(m_timeouts.answerMs);
        return;
    }
    if (latest)
        resend();
}

// On-time, off-time and stop: the second "Y" is the whole answer, and an "N"
// is dropped (the time-out resends the command). Set-load: "Y" confirms the
// load, "N" to the latest send refuses it and the command is resent at once.
void MeasurementLink::takeSecondReply(char c, bool latest)
{
    const char id = m_idInFlight;
    const bool load = id == Setload_Packet_Id || id == External_Setload_Packet_Id;
    if (isNak(c)) {
        if (load && latest)
            resend();
        return;
    }
    if (!load) {
        survives([&] { m_owner.commandConfirmed(id); }) && survives([this] { complete(); });
        return;
    }
    const float value = floatAt(m_queue.first(), 2);
    survives([&] { m_owner.loadConfirmed(value); }) && survives([this] { m_owner.loadSettled(); })
        && survives([this] { complete(); });
}

// A whole packet of a burst that framed. While an answer is awaited for the
// command in flight, a packet is that answer, one owed to an earlier send, or
// refused; otherwise it only settles what its send owed.
void MeasurementLink::takePacket(const QByteArray &packet, unsigned sentBefore, bool ownSend)
{
    const char id = packet.at(1);
    // A resend's acknowledgement is awaited after an answer time-out: the
    // earlier send's answer, late, is still the command's answer.
    const bool awaiting = m_state == Controller::CommsWaitingForAnswer
        || (m_state == Controller::CommsWaitingForAck && m_retryCount > 0);
    const bool answerAwaited = ownSend && awaiting && isAnswerId(m_idInFlight);
    const char *why = "";
    switch (account(id, answerAwaited, sentBefore, &why)) {
    case Verdict::Use:
        send(QByteArray(1, Ack));
        survives([&] { m_owner.answerReceived(packet); }) && survives([this] { complete(); });
        return;
    case Verdict::CompleteUnused:
        send(QByteArray(1, Ack));
        qCDebug(lcMeasurement) << "MeasurementBoardController: answer" << QByteArray(1, id) << why;
        complete();
        return;
    case Verdict::DropOwed:
        if (m_state != Controller::CommsFailed)
            send(QByteArray(1, Ack));
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping answer" << QByteArray(1, id) << why;
        // An answer of the awaited kind from before the phase change: when
        // the earlier send's own answer was lost, this was the answer to the
        // request in flight. Unless its burst holds that answer too, ask
        // again once the burst is read rather than lose the answer time-out
        // of this phase. Before the send in flight is acknowledged it cannot
        // be its answer (the board answers a send only after acknowledging
        // it): the board is done with the earlier send and acknowledges the
        // one in flight next, and a resend now would only queue behind it.
        if (answerAwaited && id == m_idInFlight && m_state == Controller::CommsWaitingForAnswer)
            m_resendAtBurstEnd = m_wait;
        return;
    case Verdict::DropUnowed:
        break;
    }
    if (answerAwaited) {
        qCWarning(lcMeasurement) << "MeasurementBoardController: refusing answer" << packet.toHex() << "to command"
                                 << QByteArray(1, m_idInFlight) << why;
        send(QByteArray(1, Nak));
    } else {
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping answer" << QByteArray(1, id) << why;
    }
}

// ---- Packets --------------------------------------------------------------------

bool MeasurementLink::isAnswerId(char id)
{
    switch (id) {
    case Rms_Packet_Id:
    case Crest_Factor_Packet_Id:
    case Vpeak_Packet_Id:
    case Eeprom_Checksum_Packet_Id:
    case Hardware_Checksum_Packet_Id:
    case Firmware_Version_Packet_Id:
        return true;
    default:
        return false;
    }
}

// The commands the board confirms with a second "Y" instead of an answer.
bool MeasurementLink::isConfirmedCommand(char id)
{
    switch (id) {
    case Stop_measurement_Id:
    case Offtime_Packet_Id:
    case Ontime_Packet_Id:
    case Setload_Packet_Id:
    case External_Setload_Packet_Id:
        return true;
    default:
        return false;
    }
}

// The answers that carry what the board measured of the ESU's output.
bool MeasurementLink::isReadingId(char id)
{
    return id == Rms_Packet_Id || id == Vpeak_Packet_Id || id == Crest_Factor_Packet_Id;
}

int MeasurementLink::packetSize(char id)
{
    switch (id) {
    case Rms_Packet_Id:
        return RmsPacketSize;
    case Vpeak_Packet_Id:
        return PeakPacketSize;
    case Firmware_Version_Packet_Id:
        return VersionPacketSize218Plus;
    default:
        return StandardPacketSize;
    }
}
