#include "MeasurementLink.h"

#include "DeviceLog.h"
#include "MeasurementLinkOwner.h"

#include <QTimer>
#include <QtEndian>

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

void MeasurementLink::sendHead()
{
    if (m_state == Controller::CommsFailed || m_queue.isEmpty())
        return;
    const QByteArray command = m_queue.first();
    m_idInFlight = command.at(1);
    m_retryCount = 0;
    m_state = Controller::CommsWaitingForAck;
    m_rxBuffer.clear();
    send(command);
    m_answerTimer->start(m_timeouts.acknowledgementMs);
}

void MeasurementLink::retry()
{
    if (m_state == Controller::CommsFailed)
        return;
    if (m_retryCount++ >= NumCommsRetries) {
        qCWarning(lcMeasurement) << "MeasurementBoardController: command" << QByteArray(1, m_idInFlight)
                                 << "failed four times; the measurement link is down";
        m_owner.linkDown();
        return;
    }
    qCDebug(lcMeasurement) << "MeasurementBoardController: resending command" << QByteArray(1, m_idInFlight)
                           << "attempt" << m_retryCount + 1;
    m_rxBuffer.clear();
    m_state = Controller::CommsWaitingForAck;
    if (!m_queue.isEmpty())
        send(m_queue.first());
    m_answerTimer->start(m_timeouts.acknowledgementMs);
}

void MeasurementLink::complete()
{
    m_answerTimer->stop();
    if (!m_queue.isEmpty())
        m_queue.removeFirst();
    m_retryCount = 0;
    // Whatever followed the answer belongs to no command.
    m_rxBuffer.clear();
    if (m_queue.isEmpty())
        m_state = Controller::CommsIdle;
    else
        m_owner.nextCommandDue();
}

void MeasurementLink::reset()
{
    ++m_generation;
    m_queue.clear();
    m_rxBuffer.clear();
    m_commandBuffer = emptyCommandBuffer();
    m_state = Controller::CommsIdle;
    m_idInFlight = 0;
    m_retryCount = 0;
    m_answerTimer->stop();
    m_commandTimer->stop();
}

void MeasurementLink::fail()
{
    m_queue.clear();
    m_rxBuffer.clear();
    m_answerTimer->stop();
    m_commandTimer->stop();
    m_state = Controller::CommsFailed;
}

void MeasurementLink::dropQueuedBehindHead()
{
    if (m_queue.size() > 1)
        m_queue.resize(1);
}

// ---- Receiving ------------------------------------------------------------------

void MeasurementLink::receive(const QByteArray &data)
{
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
    // Nothing in flight: unsolicited bytes.
    m_rxBuffer.clear();
    return false;
}

bool MeasurementLink::takeAcknowledgement()
{
    // Stray bytes before the acknowledgement are dropped in one go.
    int skip = 0;
    while (skip < m_rxBuffer.size() && !isAck(m_rxBuffer.at(skip)) && !isNak(m_rxBuffer.at(skip)))
        ++skip;
    if (skip > 0)
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << skip << "bytes before an acknowledgement";
    m_rxBuffer.remove(0, skip);
    if (m_rxBuffer.isEmpty())
        return false;
    const char c = m_rxBuffer.at(0);
    m_rxBuffer.remove(0, 1);
    if (isAck(c)) {
        m_state = Controller::CommsWaitingForAnswer;
        m_answerTimer->start(m_timeouts.answerMs);
        return true;
    }
    return survives([this] { retry(); });
}

// On-time, off-time and stop: the second "Y" is the whole answer; any other
// byte is dropped.
bool MeasurementLink::takeSecondAcknowledgement()
{
    const char c = m_rxBuffer.at(0);
    m_rxBuffer.remove(0, 1);
    if (!isAck(c))
        return true;
    const char id = m_idInFlight;
    return survives([&] { m_owner.commandConfirmed(id); }) && survives([this] { complete(); });
}

bool MeasurementLink::takeLoadAcknowledgement()
{
    const char c = m_rxBuffer.at(0);
    m_rxBuffer.remove(0, 1);
    if (isNak(c))
        return survives([this] { retry(); });
    if (!isAck(c))
        return true;
    const float load = floatAt(m_queue.first(), 2);
    return survives([&] { m_owner.loadConfirmed(load); }) && survives([this] { m_owner.loadSettled(); })
        && survives([this] { complete(); });
}

bool MeasurementLink::takeAnswer()
{
    const QByteArray packet = takePacket(m_idInFlight);
    if (packet.isEmpty())
        return false; // wait for more bytes
    bool valid = false;
    if (m_idInFlight == Firmware_Version_Packet_Id) {
        valid = checkPacket(packet, VersionPacketSizeOstVarne, m_idInFlight)
            || checkPacket(packet, VersionPacketSize218Plus, m_idInFlight);
        if (valid && packet.size() < MinTextVersionPacketSize) {
            qCWarning(lcMeasurement) << "MeasurementBoardController: version answer of" << packet.size()
                                     << "bytes is shorter than its fields; refused";
            valid = false;
        }
    } else {
        valid = checkPacket(packet, packetSize(m_idInFlight), m_idInFlight);
    }
    // Every cut packet ends in "]" except an over-long version answer.
    valid = valid && packet.endsWith(EndPacket);
    if (!valid) {
        qCWarning(lcMeasurement) << "MeasurementBoardController: refusing answer" << packet.toHex() << "to command"
                                 << QByteArray(1, m_idInFlight);
        send(QByteArray(1, Nak));
        return true;
    }
    send(QByteArray(1, Ack));
    return survives([&] { m_owner.answerReceived(packet); }) && survives([this] { complete(); });
}

// ---- Packets --------------------------------------------------------------------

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
QByteArray MeasurementLink::takePacket(char id)
{
    const int start = m_rxBuffer.indexOf(StartPacket);
    if (start < 0) {
        // No packet can start in these bytes: drop them now rather than let
        // garbage pile up until the time-out.
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << m_rxBuffer.size()
                               << "bytes outside a packet";
        m_rxBuffer.clear();
        return QByteArray();
    }
    if (start > 0) {
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << start << "bytes before a packet";
        m_rxBuffer.remove(0, start);
    }

    const int size = packetSize(id);
    int end = -1;
    if (size == VersionPacketSize218Plus) {
        end = versionPacketEnd(id);
        if (end == -1)
            return QByteArray();
    } else {
        if (m_rxBuffer.size() < size)
            return QByteArray();
        end = size - 1;
        if (m_rxBuffer.at(end) != EndPacket) {
            // A window of the right length that does not end in "]" never
            // completes; the time-out resends the command. Nothing that comes
            // after it can change that, so it is not kept.
            if (m_rxBuffer.size() > size)
                m_rxBuffer.truncate(size);
            return QByteArray();
        }
    }
    const QByteArray packet = m_rxBuffer.left(end + 1);
    m_rxBuffer.remove(0, end + 1);
    return packet;
}

// Where the version answer at the start of the receive buffer ends: -1 while
// it cannot be decided yet. The answer ends at its first "]", except that its
// float, its serial numbers and its checksum may themselves hold the byte "]"
// (0x5D): when the packet cut at the first "]" does not check, each later "]"
// up to the length of the fixed 23-byte form is tried in turn and the first
// packet that checks is taken. That needs every byte up to that length (or the
// answer time-out), whatever pieces the line delivers them in; when none
// checks, the packet cut at the first "]" is the one refused.
int MeasurementLink::versionPacketEnd(char id) const
{
    const int first = m_rxBuffer.indexOf(EndPacket);
    if (first < 0) {
        if (m_rxBuffer.size() < MaxVersionPacketSize)
            return -1;
        // Over-long: handed on whole so that it is refused.
        return MaxVersionPacketSize - 1;
    }
    if (checkPacket(m_rxBuffer.left(first + 1), VersionPacketSize218Plus, id))
        return first;
    // A packet for another command stays one however far it is extended.
    if (m_rxBuffer.size() < 2 || m_rxBuffer.at(1) != id)
        return first;
    for (int end = m_rxBuffer.indexOf(EndPacket, first + 1); end >= 0 && end < VersionPacketSizeOstVarne;
         end = m_rxBuffer.indexOf(EndPacket, end + 1)) {
        if (checkPacket(m_rxBuffer.left(end + 1), VersionPacketSize218Plus, id))
            return end;
    }
    if (first < VersionPacketSizeOstVarne - 1 && m_rxBuffer.size() < VersionPacketSizeOstVarne)
        return -1;
    return first;
}
