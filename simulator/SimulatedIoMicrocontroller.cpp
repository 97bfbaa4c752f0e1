/*
 * Turns the host's byte stream into three-byte commands, applies them to a simulated wiper and
 * writes the replies. receive() buffers and frames the bytes, execute() logs a known command and
 * changes the state, and answer() sends, holds back or spoils the reply by the failure mode in
 * force. The state changes before the reply is chosen, so a late, cut or wrong reply still belongs
 * to a command that was carried out.
 */
#include "SimulatedIoMicrocontroller.h"

#include <QtEndian>

#include <cmath>
#include <limits>

namespace {
// The float bytes may themselves hold a "]", so only the length of six marks the end: 500 goes out
// as 00 00 FA 43 between the brackets.
QByteArray floatReply(float value)
{
    char le[4];
    qToLittleEndian(value, le);
    return QByteArray("[") + QByteArray(le, 4) + ']';
}
} // namespace

SimulatedIoMicrocontroller::SimulatedIoMicrocontroller(QObject *parent)
    : SimulatedMicrocontroller(parent)
{
}

void SimulatedIoMicrocontroller::setFailure(Failure failure, char command)
{
    // Setting the general mode drops the modes of single commands, so setFailure(NoFailure) resets
    // everything.
    if (command == 0) {
        m_failureForAll = failure;
        m_failures.clear();
    } else {
        m_failures.insert(command, failure);
    }
}

SimulatedIoMicrocontroller::Failure SimulatedIoMicrocontroller::failure(char command) const
{
    return m_failures.value(command, m_failureForAll);
}

void SimulatedIoMicrocontroller::sendLateReplies()
{
    const QByteArrayList replies = m_lateReplies;
    // Emptied before writing, so an answer held back meanwhile waits for the next call.
    m_lateReplies.clear();
    for (const QByteArray &late : replies)
        replyInPieces(late, m_replyPieces);
}

int SimulatedIoMicrocontroller::maximumPosition() const
{
    // NaN, infinity and negative values give 0; the cap below keeps the conversion to int defined
    // and leaves room for the step of one.
    if (!std::isfinite(m_maximumResistance) || m_maximumResistance < 0.0f)
        return 0;
    if (m_maximumResistance > float(std::numeric_limits<int>::max() / 2))
        return std::numeric_limits<int>::max() / 2;
    return int(m_maximumResistance);
}

void SimulatedIoMicrocontroller::receive(const QByteArray &bytes)
{
    // Commands may arrive split over several reads or glued together.
    m_pending.append(bytes);
    while (!m_pending.isEmpty()) {
        if (m_pending.at(0) == 'a') {
            // The start byte; it gets no answer.
            m_pending.remove(0, 1);
            continue;
        }
        if (m_pending.at(0) != '[') {
            m_garbage.append(m_pending.at(0));
            m_pending.remove(0, 1);
            continue;
        }
        if (m_pending.size() < 3)
            return;
        // Only the bracket is dropped and the rest is scanned again, so "[[3]" still yields "[3]".
        if (m_pending.at(2) != ']') {
            m_garbage.append(m_pending.at(0));
            m_pending.remove(0, 1);
            continue;
        }
        const QByteArray command = m_pending.left(3);
        m_pending.remove(0, 3);
        execute(command);
    }
}

void SimulatedIoMicrocontroller::execute(const QByteArray &command)
{
    const char code = command.at(1);
    // Codes missing here never reach the second switch, so a new command must be added to both.
    switch (code) {
    case '1':
    case '5':
    case ';':
    case '3':
    case '6':
    case 'C':
    case ':':
        break;
    default:
        m_garbage.append(command);
        return;
    }
    m_commands.append(command);
    emit commandReceived(command);
    // The command is already logged and signalled, but the wiper stays where it is.
    if (failure(code) == StaySilent)
        return;

    switch (code) {
    case '1':
        // Calibration runs the wiper over its whole range and parks it at zero.
        m_calibrated = true;
        m_position = 0;
        // The explicit length is needed because the wrong reply contains a NUL.
        answer(code, QByteArray("[\x01]", 3), QByteArray("[\x00]", 3));
        break;
    case '5':
        m_position = 0;
        answer(code, command, "[?]");
        break;
    case ';':
        m_position = maximumPosition();
        answer(code, command, "[?]");
        break;
    case '3':
        m_position = qMin(m_position + 1, maximumPosition());
        answer(code, command, "[?]");
        break;
    case '6':
        m_position = qMax(m_position - 1, 0);
        answer(code, command, "[?]");
        break;
    case 'C':
        answer(code, floatReply(m_maximumResistance), floatReply(std::numeric_limits<float>::quiet_NaN()));
        break;
    case ':':
        answer(code, floatReply(m_firmwareVersion), floatReply(std::numeric_limits<float>::quiet_NaN()));
        break;
    }
}

void SimulatedIoMicrocontroller::answer(char command, const QByteArray &correct, const QByteArray &wrong)
{
    switch (failure(command)) {
    case NoFailure:
        replyInPieces(correct, m_replyPieces);
        break;
    case AnswerLate:
        // The bytes are kept as built now; a resistance set later does not change them.
        m_lateReplies.append(correct);
        break;
    case AnswerTruncated:
        replyInPieces(correct.left(1), m_replyPieces);
        break;
    case AnswerWrongly:
        replyInPieces(wrong, m_replyPieces);
        break;
    case StaySilent:
        break;
    }
}
