/*
 * Checks incoming eight-byte commands and answers them from fixed values, payload overrides or the
 * ESU model. receive() cuts the stream into frames, handleCommand() logs a command, applies a load
 * and takes an injected failure that decides how the reply goes out, and buildAnswer() makes the
 * packet. Readings delayed by the measuring time or by AckThenLateAnswer are built when they are
 * sent; the other delays send bytes built on arrival. Pending replies live either on timers bound
 * to m_replies or in m_lateAnswers, and each kind is cancelled in its own way.
 */
#include "SimulatedMeasurementMicrocontroller.h"

#include <QTimer>
#include <QtEndian>

namespace {

const char kStart = '[';
const char kEnd = ']';
const int kCommandSize = 8;
// Written apart, each piece this long after the one before, so that a host
// that keeps up reads each piece on its own.
const int kSplitGapMs = 15;
// Ten times the program's quiet time: the garbage stays a burst of its own
// even when the program reads it late on a busy machine.
const int kGarbagePauseMs = 500;
// The first data byte of an RMS request of an HF leakage test.
const char kHfLeakageMeasurement = 1;

// The requests that make the board measure: RMS values, peaks, crest factor.
bool isReading(char commandId)
{
    return commandId == '6' || commandId == 'A' || commandId == '9';
}

void appendFloat(QByteArray &bytes, float value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

float floatAt(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<float>(bytes.constData() + offset);
}

// Cuts as well as fills, so the result has exactly the given size.
QByteArray padded(const QByteArray &text, int size)
{
    QByteArray bytes = text.left(size);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

} // namespace

SimulatedMeasurementMicrocontroller::SimulatedMeasurementMicrocontroller(QObject *parent)
    : SimulatedMicrocontroller(parent)
    , m_replies(new QObject(this))
{
    setVersion(2.5f, "SN-00001", "CT001");
}

void SimulatedMeasurementMicrocontroller::dropRepliesInProgress()
{
    // Needed besides the deletion below, because the timers of the late answers belong to this
    // object and not to m_replies.
    clearFailures();
    // Deleting the context of the pending replies' timers cancels them.
    delete m_replies;
    m_replies = new QObject(this);
}

// The fixed values answer HF leakage requests too; the request's data byte no longer matters.
void SimulatedMeasurementMicrocontroller::setRms(float rms, float current, float power)
{
    m_rms[0] = rms;
    m_rms[1] = current;
    m_rms[2] = power;
    m_fixedRms = true;
}

void SimulatedMeasurementMicrocontroller::setPeak(float vPos, float vNeg, float crestFactor, float impedance)
{
    m_peak[0] = vPos;
    m_peak[1] = vNeg;
    m_peak[2] = crestFactor;
    m_peak[3] = impedance;
    m_fixedPeak = true;
}

void SimulatedMeasurementMicrocontroller::setCrestFactor(float crestFactor)
{
    m_crestFactor = crestFactor;
    m_fixedCrestFactor = true;
}

void SimulatedMeasurementMicrocontroller::useEsuReadings()
{
    m_fixedRms = false;
    m_fixedPeak = false;
    m_fixedCrestFactor = false;
}

void SimulatedMeasurementMicrocontroller::setEepromStatus(char status)
{
    m_eepromStatus = status;
}

void SimulatedMeasurementMicrocontroller::setHardwareStatus(char status)
{
    m_hardwareStatus = status;
}

void SimulatedMeasurementMicrocontroller::setVersion(float version, const QByteArray &serial,
                                                     const QByteArray &ctSerial)
{
    // 8 characters and a terminating NUL, 5 characters and a terminating NUL.
    m_versionPayload.clear();
    // The payload is 4 + 9 + 6 = 19 bytes; the start, id, checksum and end bytes bring the packet
    // to 23.
    appendFloat(m_versionPayload, version);
    m_versionPayload.append(padded(serial.left(8), 9));
    m_versionPayload.append(padded(ctSerial.left(5), 6));
}

void SimulatedMeasurementMicrocontroller::setTextVersion(const QByteArray &versionText, const QByteArray &serialBytes)
{
    m_versionPayload = padded(versionText, 4) + serialBytes;
}

void SimulatedMeasurementMicrocontroller::setAnswerPayload(char commandId, const QByteArray &payload)
{
    // An empty payload still counts as an override and gives a packet of four bytes. An id that
    // buildAnswer() does not know gets an answer once it has one.
    m_payloadOverride.insert(commandId, payload);
}

void SimulatedMeasurementMicrocontroller::clearAnswerPayload(char commandId)
{
    m_payloadOverride.remove(commandId);
}

char SimulatedMeasurementMicrocontroller::xorOf(const QByteArray &bytes)
{
    char x = 0;
    for (char c : bytes)
        x ^= c;
    return x;
}

QByteArray SimulatedMeasurementMicrocontroller::command(char commandId, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(kStart);
    bytes.append(commandId);
    bytes.append(padded(data, 4));
    bytes.append('\0');
    bytes.append(kEnd);
    // The checksum place holds 0 while the XOR is taken, so it covers the other seven bytes. For
    // "5" with zero data that is 0x5B ^ 0x35 ^ 0x5D = 0x33, and the whole command then XORs to 0.
    bytes[6] = xorOf(bytes);
    return bytes;
}

QByteArray SimulatedMeasurementMicrocontroller::packet(char commandId, const QByteArray &payload) const
{
    QByteArray bytes;
    bytes.append(kStart);
    bytes.append(commandId);
    bytes.append(payload);
    bytes.append('\0');
    bytes.append(kEnd);
    // Payloads differ in length, so the checksum is found from the end of the packet.
    bytes[bytes.size() - 2] = xorOf(bytes);
    return bytes;
}

QByteArray SimulatedMeasurementMicrocontroller::answerPacket(char commandId, char dataByte) const
{
    return buildAnswer(commandId, dataByte, isEsuKeyed());
}

SimulatedMeasurementMicrocontroller::Window SimulatedMeasurementMicrocontroller::openWindow() const
{
    Window window;
    window.keyed = isEsuKeyed();
    // Without a source the number is 0 at both ends of the window and so compares as unchanged.
    window.keying = m_keyingEpoch ? m_keyingEpoch() : 0;
    window.load = m_loadEpoch;
    return window;
}

// The answer at the end of a measuring window that opened when the request
// arrived.
QByteArray SimulatedMeasurementMicrocontroller::answerAfter(char commandId, char dataByte, const Window &window) const
{
    if (!isReading(commandId))
        return buildAnswer(commandId, dataByte, false);
    bool keyed = isEsuKeyed();
    if (m_overWindow) {
        const quint64 keying = m_keyingEpoch ? m_keyingEpoch() : 0;
        // The two counters catch what the ends alone would miss: an ESU switched off and on again
        // within the window is keyed at both ends, but its keying number has moved on.
        keyed = keyed && window.keyed && keying == window.keying && m_loadEpoch == window.load;
    }
    return buildAnswer(commandId, dataByte, keyed);
}

QByteArray SimulatedMeasurementMicrocontroller::buildAnswer(char commandId, char dataByte, bool keyed) const
{
    // Looked up first, so an override wins over the fixed values and the ESU alike.
    auto override = m_payloadOverride.constFind(commandId);
    if (override != m_payloadOverride.constEnd())
        return packet(commandId, override.value());

    // Only the reading answers measure the ESU, one reading per answer.
    const bool fromEsu = (commandId == '6' && !m_fixedRms) || (commandId == 'A' && !m_fixedPeak)
        || (commandId == '9' && !m_fixedCrestFactor);
    const SimulatedEsu::Reading reading = fromEsu ? m_esu.reading(m_load, keyed) : SimulatedEsu::Reading();

    QByteArray payload;
    switch (commandId) {
    case '6':
        if (m_fixedRms) {
            for (float v : m_rms)
                appendFloat(payload, v);
        } else if (dataByte == kHfLeakageMeasurement) {
            // The two zeros keep the answer as long as an ordinary RMS answer, 12 payload bytes.
            for (float v : { reading.leakageMilliamps, 0.f, 0.f })
                appendFloat(payload, v);
        } else {
            for (float v : { reading.rmsVolts, reading.rmsMilliamps, reading.powerWatts })
                appendFloat(payload, v);
        }
        break;
    case 'A':
        if (m_fixedPeak) {
            for (float v : m_peak)
                appendFloat(payload, v);
        } else {
            for (float v :
                 { reading.peakPositiveVolts, reading.peakNegativeVolts, reading.crestFactor, reading.loadOhms })
                appendFloat(payload, v);
        }
        break;
    case '9':
        appendFloat(payload, m_fixedCrestFactor ? m_crestFactor : reading.crestFactor);
        break;
    case 'E':
        payload = QByteArray(1, m_eepromStatus) + QByteArray(3, '\0');
        break;
    case 'H':
        payload = QByteArray(1, m_hardwareStatus) + QByteArray(3, '\0');
        break;
    case 'V':
        payload = m_versionPayload;
        break;
    default:
        // Empty means that the id has no packet: handleCommand() then refuses the command, while
        // sendLateAnswer() sends a plain "Y".
        return QByteArray();
    }
    return packet(commandId, payload);
}

void SimulatedMeasurementMicrocontroller::injectFailure(Failure failure, int times, char commandId)
{
    // A count of 0 must not be queued: takeFailure() counts down only positive numbers and would
    // apply it without end.
    if (times == 0)
        return;
    m_injections.append({ failure, times, commandId });
}

// Late answers waiting here are dropped unsent. A timer that still runs out before its deletion
// finds no entry in sendLateAnswer() and does nothing. Replies queued by sendLater() are not
// touched.
void SimulatedMeasurementMicrocontroller::clearFailures()
{
    m_injections.clear();
    for (const LateAnswer &late : qAsConst(m_lateAnswers))
        late.timer->deleteLater();
    m_lateAnswers.clear();
}

// Keeps the request and its window instead of a finished packet, so the reading is taken when the
// answer is sent. The timer also serves as the key that finds the entry again.
void SimulatedMeasurementMicrocontroller::answerLate(char commandId, char dataByte, const Window &window)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    m_lateAnswers.append({ timer, commandId, dataByte, window });
    connect(timer, &QTimer::timeout, this, [this, timer] { sendLateAnswer(timer); });
    timer->start(m_lateDelayMs);
}

void SimulatedMeasurementMicrocontroller::sendLateAnswer(QTimer *timer)
{
    for (int i = 0; i < m_lateAnswers.size(); ++i) {
        if (m_lateAnswers.at(i).timer != timer)
            continue;
        // Taken out before the reply is written, so that an answer goes out once whether its timer
        // or releaseLateAnswers() comes first. The timer is deleted later because this may run
        // inside its own signal.
        const LateAnswer late = m_lateAnswers.takeAt(i);
        late.timer->deleteLater();
        // A command answered by its second "Y" has no packet to build.
        const QByteArray answer = answerAfter(late.id, late.dataByte, late.window);
        reply(answer.isEmpty() ? QByteArray("Y") : answer);
        return;
    }
}

void SimulatedMeasurementMicrocontroller::releaseLateAnswers()
{
    // Each call removes the first entry, which ends the loop.
    while (!m_lateAnswers.isEmpty())
        sendLateAnswer(m_lateAnswers.first().timer);
}

// The oldest injection that matches wins and the others keep their place. With Refuse twice for
// "6" queued before AckOnly once for any id, an "A" takes AckOnly and the next two "6" are
// refused.
SimulatedMeasurementMicrocontroller::Failure SimulatedMeasurementMicrocontroller::takeFailure(char commandId)
{
    for (int i = 0; i < m_injections.size(); ++i) {
        Injection &injection = m_injections[i];
        if (injection.commandId != 0 && injection.commandId != commandId)
            continue;
        // Copied first, because removing the entry invalidates the reference. A negative count is
        // never lowered, so such an entry stays until clearFailures() and hides later ones for the
        // same ids.
        const Failure failure = injection.failure;
        if (injection.times > 0 && --injection.times == 0)
            m_injections.removeAt(i);
        return failure;
    }
    return NoFailure;
}

QByteArray SimulatedMeasurementMicrocontroller::commandIds() const
{
    QByteArray ids;
    for (const QByteArray &c : m_commands)
        ids.append(c.at(1));
    return ids;
}

// Clears only the records. A half-received command, the load and the queued failures stay.
void SimulatedMeasurementMicrocontroller::clearLog()
{
    m_commands.clear();
    m_keyedAtCommands.clear();
    m_hostVerdicts.clear();
    m_malformed = 0;
    m_startBytes = 0;
    clearReceived();
}

void SimulatedMeasurementMicrocontroller::receive(const QByteArray &bytes)
{
    if (m_raw)
        return;
    m_input.append(bytes);
    while (!m_input.isEmpty()) {
        const char first = m_input.at(0);
        if (first != kStart) {
            // Outside a command the host sends only its verdict on an answer
            // and, at start-up, the start byte.
            m_input.remove(0, 1);
            if (first == 'Y' || first == 'N') {
                m_hostVerdicts.append(first);
                emit hostVerdictReceived(first);
            } else if (first == 'a') {
                ++m_startBytes;
            }
            continue;
        }
        // Data bytes may equal either bracket, so a command ends by its size and not at the first
        // "]"; a partial one waits for the next read.
        if (m_input.size() < kCommandSize)
            return;
        const QByteArray frame = m_input.left(kCommandSize);
        m_input.remove(0, kCommandSize);
        // A refused frame is used up whole; no start byte is looked for inside it.
        if (frame.at(kCommandSize - 1) != kEnd || xorOf(frame) != 0) {
            ++m_malformed;
            reply("N");
            continue;
        }
        handleCommand(frame);
    }
}

void SimulatedMeasurementMicrocontroller::handleCommand(const QByteArray &frame)
{
    // Logged before a failure is taken, so commands left silent or refused by injection appear
    // too. The two logs grow together and share their index.
    m_commands.append(frame);
    m_keyedAtCommands.append(isEsuKeyed() ? '1' : '0');
    emit commandReceived(frame);

    const char id = frame.at(1);
    // Only a reading measures, over a window that opens now.
    const Window window = isReading(id) ? openWindow() : Window();
    QByteArray answer;
    switch (id) {
    case '8':
    case 'x':
        // The load takes effect even if an injected failure then refuses the command. The counter
        // rises also when the value is the same, so each such command spoils an open measuring
        // window.
        m_load = floatAt(frame, 2);
        m_externalLoad = (id == 'x');
        ++m_loadEpoch;
        answer = "Y";
        break;
    case 'N':
    case 'F':
    case '5':
        answer = "Y";
        break;
    default:
        answer = answerPacket(id, frame.at(2));
        break;
    }
    // Checked before takeFailure(), so an unknown command does not use up an injection.
    if (answer.isEmpty()) {
        // A command this firmware does not know.
        reply("N");
        return;
    }

    switch (takeFailure(id)) {
    case NoFailure:
        reply("Y");
        // The measuring time applies only when no failure was taken. The answer built above then
        // serves just to show that the id is known, and a new one is built when the time is over.
        if (m_measuringTimeMs > 0 && isReading(id)) {
            const char dataByte = frame.at(2);
            QTimer::singleShot(m_measuringTimeMs, Qt::PreciseTimer, m_replies,
                               [this, id, dataByte, window] { reply(answerAfter(id, dataByte, window)); });
        } else {
            reply(answer);
        }
        break;
    case StaySilent:
        break;
    case AckOnly:
        reply("Y");
        break;
    case Refuse:
        reply("N");
        break;
    case AckThenRefuse:
        reply("YN");
        break;
    case AnswerLate:
        // Sends the answer as built on arrival, whatever the load or the keying does during the
        // delay.
        sendLater("Y" + answer, m_lateDelayMs);
        break;
    case WrongChecksum:
        // A plain "Y" has no checksum and passes unchanged. Flipping one bit makes the packet's
        // XOR 1 instead of 0.
        if (answer.size() > 2)
            answer[answer.size() - 2] = char(answer.at(answer.size() - 2) ^ 0x01);
        reply("Y" + answer);
        break;
    case SplitAnswer:
        sendSplit("Y" + answer);
        break;
    case SplitAfterEnds: {
        QList<QByteArray> pieces { "Y" };
        // With "]" at offsets 5 and 22 of a 23-byte answer the pieces have 6 and 17 bytes. Where
        // no "]" is left, as in a plain "Y", the rest goes as one piece.
        for (int from = 0; from < answer.size();) {
            const int end = answer.indexOf(kEnd, from);
            const int next = (end < 0) ? answer.size() : end + 1;
            pieces << answer.mid(from, next - from);
            from = next;
        }
        sendPieces(pieces);
        break;
    }
    case GlueAnswers:
        reply("Y" + answer + "Y" + answer);
        break;
    case Garbage:
        // The first byte is NUL, so the length must be given.
        reply(QByteArray("\x00\xA5\x13?", 4));
        sendLater("Y" + answer, kGarbagePauseMs);
        break;
    case AckThenLateAnswer:
        reply("Y");
        answerLate(id, frame.at(2), window);
        break;
    }
}

// The bytes are copied into the timer's function. dropRepliesInProgress() cancels it by deleting
// the context.
void SimulatedMeasurementMicrocontroller::sendLater(const QByteArray &bytes, int delayMs)
{
    QTimer::singleShot(delayMs, m_replies, [this, bytes] { reply(bytes); });
}

void SimulatedMeasurementMicrocontroller::sendSplit(const QByteArray &bytes)
{
    const int chunks = qMin(m_splitChunks, bytes.size());
    // Rounded up so that there are never more pieces than asked for: 17 bytes in 3 chunks give 6,
    // 6 and 5, while 4 bytes give only two pieces of 2. The input must not be empty, or this would
    // divide by 0.
    const int size = (bytes.size() + chunks - 1) / chunks;
    QList<QByteArray> pieces;
    for (int offset = 0; offset < bytes.size(); offset += size)
        pieces << bytes.mid(offset, size);
    sendPieces(pieces);
}

void SimulatedMeasurementMicrocontroller::sendPieces(QList<QByteArray> pieces)
{
    // The next piece is scheduled only once this one is written: timers all
    // started at once could run out together on a loaded machine and write
    // the pieces back to back.
    if (pieces.isEmpty())
        return;
    // The first piece is written before the call returns; the timer's function then carries a copy
    // of the shortened list.
    reply(pieces.takeFirst());
    if (!pieces.isEmpty())
        QTimer::singleShot(kSplitGapMs, m_replies, [this, pieces] { sendPieces(pieces); });
}
