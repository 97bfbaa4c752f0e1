#include "MeasurementLink.h"

#include "DeviceLog.h"
#include "MeasurementLinkOwner.h"

#include <QTimer>
#include <QtEndian>

#include <memory>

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
// A version answer that has not ended by this length is not one: refusing it
// keeps the receive buffer bounded while garbage streams in.
const int MaxVersionPacketSize = 64;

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

MeasurementLink::MeasurementLink(MeasurementLinkOwner &owner, QTimer *answerTimer, QTimer *commandTimer)
    : m_owner(owner)
    , m_answerTimer(answerTimer)
    , m_commandTimer(commandTimer)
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
// takes it, and a request owes its answer from the moment it goes out.
void MeasurementLink::transmit(const QByteArray &command)
{
    settleBeforeSend();
    const char id = command.at(1);
    const qint64 now = m_clock();
    expireOwed(now);
    if (id == Setload_Packet_Id || id == External_Setload_Packet_Id)
        markPhase();
    if (isAnswerId(id))
        m_owed.append({ id, m_phase, m_command, now, false });
    send(command);
}

void MeasurementLink::sendHead()
{
    if (m_state == Controller::CommsFailed || m_queue.isEmpty())
        return;
    const QByteArray command = m_queue.first();
    m_idInFlight = command.at(1);
    ++m_command;
    m_retryCount = 0;
    m_state = Controller::CommsWaitingForAck;
    transmit(command);
    startWait(m_timeouts.acknowledgementMs);
}

void MeasurementLink::retry()
{
    if (m_state == Controller::CommsFailed)
        return;
    if (m_burstStart > 0) {
        // A packet is one burst: a start that the line went quiet after, and
        // that a whole wait did not complete, never will. The bursts after it
        // are read for what they are; the awaited reply may be among them.
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << m_burstStart
                               << "bytes of a packet whose rest did not come";
        markBrokenAnswer(m_rxBuffer.left(m_burstStart));
        dropInput(m_burstStart);
        const unsigned generation = m_generation;
        const Controller::CommsState state = m_state;
        const int retries = m_retryCount;
        while (!m_rxBuffer.isEmpty() && takeNext()) { }
        if (generation != m_generation || state != m_state || retries != m_retryCount)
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
    startWait(m_timeouts.acknowledgementMs);
}

void MeasurementLink::startWait(int ms)
{
    m_waitEndsAt = m_clock() + ms;
    m_answerTimer->start(ms);
}

void MeasurementLink::stopWait()
{
    m_waitEndsAt = -1;
    m_answerTimer->stop();
}

void MeasurementLink::complete()
{
    stopWait();
    if (!m_queue.isEmpty())
        m_queue.removeFirst();
    m_retryCount = 0;
    // Whatever followed the answer belongs to no command; whole packets in it
    // still settle what their sends owed.
    settleInput();
    if (m_queue.isEmpty())
        m_state = Controller::CommsIdle;
    else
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
    // The board does not stop writing a packet it has begun: its rest comes
    // before the reply to the next send (a stop, say), and must not be read as
    // that reply. Only stray bytes are forgotten; the start of a packet still
    // arriving is kept and given up as over any send.
    settleInput();
    // The board still owes what it was asked for, but nothing asked for from
    // now on is answered by it.
    markPhase();
}

void MeasurementLink::fail()
{
    m_queue.clear();
    stopWait();
    m_commandTimer->stop();
    m_state = Controller::CommsFailed;
    // As in reset(): the rest of a packet still arriving may come only once
    // the link is up again, and must not be read as the reply to its first
    // send.
    settleInput();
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

// Where the last send of the command in flight stands in m_owed; -1 when it
// owes nothing (no command in flight, or one not answered by a packet).
int MeasurementLink::latestSendOfCommandInFlight() const
{
    if (!commandInFlight() || m_owed.isEmpty() || m_owed.last().command != m_command)
        return -1;
    return m_owed.size() - 1;
}

bool MeasurementLink::isExpired(const OwedAnswer &owed, qint64 now) const
{
    // An acknowledgement lost on the line leaves the board measuring all the
    // same: an unacknowledged send's answer may come as late as an
    // acknowledged one's.
    const int silence = m_timeouts.owedAnswerMs;
    return now - qMax(owed.sentAt, m_lastByteAt) >= silence;
}

void MeasurementLink::expireOwed(qint64 now)
{
    const int latest = latestSendOfCommandInFlight();
    int given = 0;
    for (int i = m_owed.size() - 1; i >= 0; --i) {
        if (i != latest && isExpired(m_owed.at(i), now)) {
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

// Settles the oldest send of this kind that owes an answer and says what the
// answer is taken for; why names the reason of a drop for the debug line.
// Sends whose answer came broken are passed over: this answer is a later
// send's, and they are done with. Only when no other send of its kind owes an
// answer is it taken as the broken one's again (a board that repeats an
// answer the host refused).
MeasurementLink::Verdict MeasurementLink::account(char id, bool answerAwaited, const char **why)
{
    int index = oldestOwed(id, false);
    if (index < 0)
        index = oldestOwed(id, true);
    if (index < 0) {
        *why = "that nothing owes";
        return Verdict::DropUnowed;
    }
    const OwedAnswer owed = m_owed.takeAt(index);
    for (int i = index - 1; i >= 0; --i) {
        if (m_owed.at(i).id == id && m_owed.at(i).answeredBroken)
            m_owed.removeAt(i);
    }
    if (!answerAwaited || id != m_idInFlight) {
        *why = "that came while no answer of its kind was awaited";
        return Verdict::DropOwed;
    }
    // A status, calibration or version answer says the same whichever
    // request it answers.
    if (!isReadingId(id))
        return Verdict::Use;
    if (owed.phase != m_phase) {
        const int latest = latestSendOfCommandInFlight();
        if (owed.command == m_command && (latest < 0 || m_owed.at(latest).phase != m_phase)) {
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
    const qint64 now = m_clock();
    expireOwed(now);
    const bool newBurst = now - m_lastByteAt >= m_timeouts.quietMs;
    m_lastByteAt = now;
    if (newBurst) {
        m_inDoubt = false;
        if (!m_rxBuffer.isEmpty() && m_burstStart < 0)
            m_burstStart = m_rxBuffer.size();
    }
    if (m_inDoubt) {
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << data.size()
                               << "bytes of a burst whose framing is in doubt";
        return;
    }
    m_rxBuffer.append(data);
    while (!m_rxBuffer.isEmpty() && takeNext()) { }
}

bool MeasurementLink::takeNext()
{
    switch (m_state) {
    case Controller::CommsWaitingForAck:
        return takeAcknowledgement();
    case Controller::CommsWaitingForAnswer:
        switch (m_idInFlight) {
        case Stop_measurement_Id:
        case Offtime_Packet_Id:
        case Ontime_Packet_Id:
            return takeSecondAcknowledgement();
        case Setload_Packet_Id:
        case External_Setload_Packet_Id:
            return takeLoadAcknowledgement();
        case Rms_Packet_Id:
        case Crest_Factor_Packet_Id:
        case Vpeak_Packet_Id:
        case Eeprom_Checksum_Packet_Id:
        case Hardware_Checksum_Packet_Id:
        case Firmware_Version_Packet_Id:
            return takeAnswer();
        default:
            m_rxBuffer.clear();
            return false;
        }
    case Controller::CommsIdle:
    case Controller::CommsFailed:
        break;
    }
    // Nothing in flight: unsolicited bytes, or answers owed to earlier sends.
    return takeUnawaited();
}

// Nothing is awaited: stray bytes are dropped, whole packets settle what
// their sends owed.
bool MeasurementLink::takeUnawaited()
{
    return takeBetweenReplies(false);
}

// Only a packet may come: a reply byte out of its place (such as the
// acknowledgement of an earlier send that came late) says nothing and is
// dropped alone; any other byte puts its burst in doubt.
bool MeasurementLink::takeBetweenReplies(bool answerAwaited)
{
    const char c = m_rxBuffer.at(0);
    if (c == StartPacket)
        return takePacket(answerAwaited);
    if (isAck(c) || isNak(c)) {
        dropInput(1);
        return true;
    }
    return doubt(answerAwaited ? "before an answer" : "while nothing was awaited");
}

// What is left once an answer has completed its command: whole packets are
// accounted for, a packet still arriving is kept for its remaining bytes, and
// every other byte is dropped.
void MeasurementLink::settleInput()
{
    while (!m_rxBuffer.isEmpty() && takeUnawaited()) { }
}

// Before each send nothing is left but the start of a packet still arriving,
// whose rest must not be read as the reply to this send. It is kept over one
// send only (see the class comment).
void MeasurementLink::settleBeforeSend()
{
    settleInput();
    if (m_rxBuffer.isEmpty())
        return;
    if (m_keptOverSend > 0) {
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << m_rxBuffer.size()
                               << "bytes of a packet whose rest did not come";
        markBrokenAnswer(m_rxBuffer);
        clearInput();
        return;
    }
    m_keptOverSend = m_rxBuffer.size();
}

void MeasurementLink::dropInput(int count)
{
    if (count <= 0)
        return;
    m_rxBuffer.remove(0, count);
    m_keptOverSend = 0;
    if (m_burstStart >= 0) {
        m_burstStart -= count;
        if (m_burstStart <= 0)
            m_burstStart = -1;
    }
}

void MeasurementLink::clearInput()
{
    m_rxBuffer.clear();
    m_keptOverSend = 0;
    m_burstStart = -1;
}

// The bytes at the front of the receive buffer cannot be placed in the
// framing: none of them, nor any other byte of their burst, is read for what
// it says. When a later burst is in the buffer, the line was quiet in between:
// only the doubtful burst is dropped, and the next is read from its start.
// Otherwise every byte is dropped until the line has been quiet.
bool MeasurementLink::doubt(const char *what)
{
    const int burst = m_burstStart > 0 ? m_burstStart : m_rxBuffer.size();
    qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << burst << "bytes" << what
                           << "with the rest of their burst" << m_rxBuffer.left(qMin(burst, 32)).toHex();
    markBrokenAnswer(m_rxBuffer.left(burst));
    if (m_burstStart > 0) {
        dropInput(burst);
        return true;
    }
    clearInput();
    m_inDoubt = true;
    return false;
}

// A broken answer came in the place of its send's answer: bytes about to be
// dropped mark that send answered when they look like an answer. Left owed
// as any other, it would take the answer of a later send, and every answer
// after it would be counted one send late.
void MeasurementLink::markBrokenAnswer(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const int length = bytes.size();
    const bool framed = bytes.at(0) == StartPacket;
    char id = 0;
    if (framed && length > 1)
        id = bytes.at(1);
    else if (!framed && length > 1) // an answer whose "[" was lost, or garbled
        id = isAnswerId(bytes.at(0)) ? bytes.at(0) : bytes.at(1);
    else if (!framed && m_state == Controller::CommsWaitingForAnswer)
        id = bytes.at(0); // read in pieces; while the acknowledgement is
                          // awaited, one byte is as likely that, garbled
    int index = isAnswerId(id) ? oldestOwed(id, false) : -1;
    // A damaged id, or a start cut after its "[", while the command in flight
    // owes an answer: most likely that answer. Were it noise,
    // and the answer still came, the answer would still settle its send: a
    // send marked answered is passed over only for a later one.
    if (index < 0 && framed && !isAnswerId(id) && latestSendOfCommandInFlight() >= 0)
        index = oldestOwed(m_idInFlight, false);
    if (index < 0)
        return;
    qCDebug(lcMeasurement) << "MeasurementBoardController: a broken answer" << QByteArray(1, m_owed.at(index).id)
                           << "came for the send it answered";
    m_owed[index].answeredBroken = true;
}

int MeasurementLink::oldestOwed(char id, bool answeredBroken) const
{
    for (int i = 0; i < m_owed.size(); ++i) {
        if (m_owed.at(i).id == id && m_owed.at(i).answeredBroken == answeredBroken)
            return i;
    }
    return -1;
}

// A reply byte is followed in its burst only by another reply or a packet:
// before any other byte it may be a "[" garbled on the line, or a byte of a
// packet whose "[" was lost.
bool MeasurementLink::replyStandsAlone() const
{
    if (m_rxBuffer.size() < 2 || m_burstStart == 1)
        return true;
    const char next = m_rxBuffer.at(1);
    return next == StartPacket || isAck(next) || isNak(next);
}

bool MeasurementLink::takeAcknowledgement()
{
    const char c = m_rxBuffer.at(0);
    if (c == StartPacket)
        return takePacket(false);
    if ((!isAck(c) && !isNak(c)) || !replyStandsAlone())
        return doubt("before an acknowledgement");
    dropInput(1);
    const int latest = latestSendOfCommandInFlight();
    if (isAck(c)) {
        if (latest >= 0) {
            m_owed[latest].acknowledged = true;
            // The board takes one command at a time: an earlier send of this
            // command that it never acknowledged, and whose answer has not
            // come before this acknowledgement, never reached it.
            for (int i = latest - 1; i >= 0; --i) {
                if (m_owed.at(i).command == m_command && !m_owed.at(i).acknowledged)
                    m_owed.removeAt(i);
            }
        }
        m_state = Controller::CommsWaitingForAnswer;
        startWait(m_timeouts.answerMs);
        return true;
    }
    // Refused: the board will not answer that send.
    if (latest >= 0)
        m_owed.removeAt(latest);
    return survives([this] { resend(); });
}

// On-time, off-time and stop: the second "Y" is the whole answer; an "N" is
// dropped (the time-out resends the command).
bool MeasurementLink::takeSecondAcknowledgement()
{
    const char c = m_rxBuffer.at(0);
    if (c == StartPacket)
        return takePacket(false);
    if ((!isAck(c) && !isNak(c)) || !replyStandsAlone())
        return doubt("before a confirmation");
    dropInput(1);
    if (!isAck(c))
        return true;
    const char id = m_idInFlight;
    return survives([&] { m_owner.commandConfirmed(id); }) && survives([this] { complete(); });
}

bool MeasurementLink::takeLoadAcknowledgement()
{
    const char c = m_rxBuffer.at(0);
    if (c == StartPacket)
        return takePacket(false);
    if ((!isAck(c) && !isNak(c)) || !replyStandsAlone())
        return doubt("before a load confirmation");
    dropInput(1);
    if (isNak(c))
        return survives([this] { resend(); });
    const float load = floatAt(m_queue.first(), 2);
    return survives([&] { m_owner.loadConfirmed(load); }) && survives([this] { m_owner.loadSettled(); })
        && survives([this] { complete(); });
}

bool MeasurementLink::takeAnswer()
{
    return takeBetweenReplies(true);
}

// The buffer starts with "[": the packet there is cut, checked and taken or
// dropped whole. While an answer is awaited for the command in flight, a
// packet is that answer, one owed to an earlier send, or refused; otherwise it
// only settles what its send owed. False while its bytes are not all in, and
// when the link was reset meanwhile.
bool MeasurementLink::takePacket(bool answerAwaited)
{
    int end = -1;
    switch (cutPacket(&end)) {
    case Cut::NeedMore:
        return false;
    case Cut::BrokenWindow:
        return doubt("of a broken packet");
    case Cut::Packet:
        break;
    }
    const QByteArray packet = m_rxBuffer.left(end + 1);
    // Completed across a quiet line, but damaged: its own burst was cut, and
    // the bytes after the quiet are no rest of it.
    if (m_burstStart > 0 && m_burstStart <= end && !isWellFormed(packet, packet.at(1)))
        return doubt("of a packet whose rest did not come");
    dropInput(end + 1);
    const char id = packet.at(1);
    if (!isWellFormed(packet, id)) {
        // Framed, but damaged on the line: it still came in the place of its
        // send's answer.
        markBrokenAnswer(packet);
        if (answerAwaited) {
            qCWarning(lcMeasurement) << "MeasurementBoardController: refusing answer" << packet.toHex() << "to command"
                                     << QByteArray(1, m_idInFlight);
            send(QByteArray(1, Nak));
        } else {
            qCDebug(lcMeasurement) << "MeasurementBoardController: dropping broken answer" << packet.toHex();
        }
        // A version answer that checks nowhere was cut where it may not end:
        // what follows it in its burst may be its own bytes.
        if (id == Firmware_Version_Packet_Id && !m_rxBuffer.isEmpty())
            return doubt("after a version answer that checks nowhere");
        return true;
    }
    const char *why = "";
    switch (account(id, answerAwaited, &why)) {
    case Verdict::Use:
        send(QByteArray(1, Ack));
        return survives([&] { m_owner.answerReceived(packet); }) && survives([this] { complete(); });
    case Verdict::CompleteUnused:
        send(QByteArray(1, Ack));
        qCDebug(lcMeasurement) << "MeasurementBoardController: answer" << QByteArray(1, id) << why;
        return survives([this] { complete(); });
    case Verdict::DropOwed:
        if (m_state != Controller::CommsFailed)
            send(QByteArray(1, Ack));
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping answer" << QByteArray(1, id) << why;
        // An answer of the awaited kind from before the phase change: when
        // the earlier send's own answer was lost, this was the answer to the
        // request in flight. Nothing behind it to wait for: ask again now
        // rather than lose the answer time-out of this phase.
        if (answerAwaited && id == m_idInFlight && m_rxBuffer.isEmpty())
            return survives([this] { resend(); });
        return true;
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
    return true;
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

bool MeasurementLink::checkPacket(const QByteArray &packet, int expectedLength, char id)
{
    if (expectedLength != -1 && expectedLength != packet.size())
        return false;
    return packet.size() >= 2 && checksum(packet) == 0 && packet.at(1) == id;
}

// Length, checksum and closing "]" of a packet cut for this id.
bool MeasurementLink::isWellFormed(const QByteArray &packet, char id) const
{
    bool valid = false;
    if (id == Firmware_Version_Packet_Id) {
        valid = checkPacket(packet, VersionPacketSize218Plus, id);
        if (valid && packet.size() < MinTextVersionPacketSize) {
            qCWarning(lcMeasurement) << "MeasurementBoardController: version answer of" << packet.size()
                                     << "bytes is shorter than its fields; refused";
            valid = false;
        }
    } else {
        valid = checkPacket(packet, packetSize(id), id);
    }
    // Every cut packet ends in "]" except an over-long version answer.
    return valid && packet.endsWith(EndPacket);
}

// The buffer starts with "[": where the packet there ends (*end, the index
// of its last byte), or why it does not end yet. A window of the packet's
// length whose last byte is not "]" is broken (*end is its last byte).
MeasurementLink::Cut MeasurementLink::cutPacket(int *end) const
{
    if (m_rxBuffer.size() < 2)
        return Cut::NeedMore;
    const char id = m_rxBuffer.at(1);
    if (!isAnswerId(id)) {
        // No answer's id, so no length: an answer whose id was damaged, or a
        // "[" that starts nothing. Where it ends cannot be known.
        *end = 1;
        return Cut::BrokenWindow;
    }
    const int size = packetSize(id);
    if (size == VersionPacketSize218Plus) {
        *end = versionPacketEnd(m_burstStart > 0);
        if (*end == -1)
            return Cut::NeedMore;
        if (*end < 0) {
            *end = m_burstStart - 1;
            return Cut::BrokenWindow;
        }
        return Cut::Packet;
    }
    if (m_rxBuffer.size() < size)
        return Cut::NeedMore;
    *end = size - 1;
    return m_rxBuffer.at(*end) == EndPacket ? Cut::Packet : Cut::BrokenWindow;
}

// Where the version answer at the start of the receive buffer ends: -1 while
// it cannot be decided yet. The answer ends at its first "]", except that its
// float, its serial numbers and its checksum may themselves hold the byte "]"
// (0x5D): when the packet cut at the first "]" does not check, each later "]"
// up to the length of the fixed 23-byte form is tried in turn and the first
// packet that checks is taken. That needs every byte up to that length (or the
// answer time-out), whatever pieces the line delivers them in; when none
// checks, the packet cut at the first "]" is the one refused; -2 when the line
// went quiet inside those bytes: its burst ended before any cut checked, and
// the answer is broken.
int MeasurementLink::versionPacketEnd(bool burstEnded) const
{
    const char id = Firmware_Version_Packet_Id;
    const int first = m_rxBuffer.indexOf(EndPacket);
    if (first < 0) {
        if (m_rxBuffer.size() < MaxVersionPacketSize)
            return -1;
        // Over-long: handed on whole so that it is refused.
        return burstEnded ? -2 : MaxVersionPacketSize - 1;
    }
    if (checkPacket(m_rxBuffer.left(first + 1), VersionPacketSize218Plus, id))
        return first;
    for (int end = m_rxBuffer.indexOf(EndPacket, first + 1); end >= 0 && end < VersionPacketSizeOstVarne;
         end = m_rxBuffer.indexOf(EndPacket, end + 1)) {
        if (checkPacket(m_rxBuffer.left(end + 1), VersionPacketSize218Plus, id))
            return end;
    }
    if (first < VersionPacketSizeOstVarne - 1 && m_rxBuffer.size() < VersionPacketSizeOstVarne)
        return -1;
    return burstEnded ? -2 : first;
}
