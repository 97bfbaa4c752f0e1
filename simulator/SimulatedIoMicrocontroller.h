#pragma once

#include "SimulatedMicrocontroller.h"

#include <QByteArrayList>
#include <QHash>

// The IO microcontroller behind the shared line: it drives the REM
// potentiometer. It takes the three-byte commands "[1]" (calibrate), "[5]"
// (run to zero), "[;]" (run to the maximum), "[3]" (one ohm up), "[6]" (one
// ohm down), "[C]" (report the maximum) and "[:]" (report the firmware
// version); the start byte "a" gets no answer. Bytes between commands that
// frame no command are dropped and kept in garbage().
//
// Replies: "[" status "]" for "[1]" (status 1 success), "[" float "]" for
// "[C]" and "[:]" (IEEE-754 single, least significant byte first), and the
// command echoed for the moves. Each is one write, or with setReplyPieces()
// a write per piece of the chosen sizes (replyInPieces()).
//
// Failure modes, for every command or for one command character:
// - StaySilent: carries nothing out and never answers (a hung or missing chip);
// - AnswerLate: carries the command out at once and holds its answer until
//   the test calls sendLateReplies(), so "late" means after whatever the test
//   waited for, however slow the machine;
// - AnswerTruncated: answers with byte 0 only;
// - AnswerWrongly: status 0 to "[1]", a NaN to "[C]" and "[:]", "[?]" to moves.
// Numbers that are infinite or out of range are injected through
// setMaximumResistance() and setFirmwareVersion().
class SimulatedIoMicrocontroller : public SimulatedMicrocontroller
{
    Q_OBJECT
public:
    enum Failure { NoFailure, StaySilent, AnswerLate, AnswerTruncated, AnswerWrongly };

    explicit SimulatedIoMicrocontroller(QObject *parent = nullptr);

    // command 0 sets the mode of every command without one of its own.
    void setFailure(Failure failure, char command = 0);
    Failure failure(char command) const;
    // Writes the answers held back by AnswerLate, in order.
    void sendLateReplies();
    int lateReplyCount() const { return m_lateReplies.size(); }
    void clearLateReplies() { m_lateReplies.clear(); }
    // Every later reply goes out in pieces of these sizes, the last size
    // repeating; an empty list sends each reply in one write.
    void setReplyPieces(const QList<int> &sizes) { m_replyPieces = sizes; }

    void setMaximumResistance(float ohms) { m_maximumResistance = ohms; }
    float maximumResistance() const { return m_maximumResistance; }
    void setFirmwareVersion(float version) { m_firmwareVersion = version; }

    // Where the wiper stands, in whole ohms from 0 to the maximum.
    int potentiometerPosition() const { return m_position; }
    bool isCalibrated() const { return m_calibrated; }

    // Every command taken, in order ("[1]", "[3]", ...).
    QByteArrayList commands() const { return m_commands; }
    void clearCommands() { m_commands.clear(); }
    QByteArray garbage() const { return m_garbage; }

signals:
    void commandReceived(const QByteArray &command);

protected:
    void receive(const QByteArray &bytes) override;

private:
    void execute(const QByteArray &command);
    void answer(char command, const QByteArray &correct, const QByteArray &wrong);
    int maximumPosition() const;

    QByteArray m_pending;
    QByteArray m_garbage;
    QByteArrayList m_commands;
    QHash<char, Failure> m_failures;
    Failure m_failureForAll = NoFailure;
    QByteArrayList m_lateReplies;
    QList<int> m_replyPieces;
    float m_maximumResistance = 500.0f;
    float m_firmwareVersion = 1.05f;
    int m_position = 0;
    bool m_calibrated = false;
};
