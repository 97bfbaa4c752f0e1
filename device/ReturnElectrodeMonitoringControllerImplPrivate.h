#pragma once

#include "ReturnElectrodeMonitoringControllerImpl.h"

#include <QByteArray>
#include <QThread>
#include <QTimer>

// The dialer's state and its conversation with the IO microcontroller. It is a
// QThread only for its object services: no thread is ever started, the chunks
// and the time-outs arrive on the GUI thread's event loop.
//
// Replies: the serial line hands on whatever one read returned, so a reply
// may come in several chunks, or together with stray bytes. The replies that
// carry something are assembled from the bytes received after the command:
// "[" status "]" for "[1]" (status 1 success) and "[" float "]" for "[C]" and
// "[:]" (a little-endian IEEE-754 single). Bytes before the "[" are the tail
// of an earlier reply and are dropped. The replies to the moves are not
// examined: their first byte ends the move.
//
// A calibration ends with exactly one calibrationFinished(), within the
// calibration time-out: nothing else sent meanwhile may replace it.
class ReturnElectrodeMonitoringControllerImplPrivate : public QThread
{
    Q_OBJECT
public:
    enum RemDialMode {
        Idle = 0,
        Calibrating = 1,
        RunningToEndStop = 2,
        SteppingUp = 3,
        SteppingDown = 4,
        WaitingForMaximum = 5,
        WaitingForVersion = 6
    };

    // Three ASCII bytes each, sent exactly as written.
    static const QByteArray calibrateIoAvrCommand;     // "[1]"
    static const QByteArray zeroResistanceCommand;     // "[5]"
    static const QByteArray maxResistanceCommand;      // "[;]"
    static const QByteArray incResistanceCommand;      // "[3]"
    static const QByteArray decResistanceCommand;      // "[6]"
    static const QByteArray getMaxResistanceCommand;   // "[C]"
    static const QByteArray getFirmwareVersionCommand; // "[:]"

    // Lengths of the replies that are assembled.
    static constexpr int statusReplySize = 3;
    static constexpr int numberReplySize = 6;

    // Whether the potentiometer was calibrated since power-on: one flag for
    // the whole program.
    static bool ms_isCalibrated;

    explicit ReturnElectrodeMonitoringControllerImplPrivate(QObject *parent = nullptr);
    ~ReturnElectrodeMonitoringControllerImplPrivate() override;

    void calibratePot();
    void cancelCalibratePot();
    void dialResistance(float resistance);
    void sendGetVersionCommand();

    void setTimeouts(const ReturnElectrodeMonitoringControllerImpl::Timeouts &timeouts) { m_timeouts = timeouts; }
    ReturnElectrodeMonitoringControllerImpl::Timeouts timeouts() const { return m_timeouts; }

signals:
    void calibrationStarted();
    void calibrationFinished(int maxResistance);
    void dialingStarted();
    void dialingFinished();

public slots:
    void timeout();
    void ioAvrDataReceived(QByteArray ba);

private:
    // Sends a command; the reply is assembled from the bytes that follow it.
    void send(const QByteArray &command);
    void arm(int milliseconds);
    bool isCalibrating() const { return m_dialMode == Calibrating || m_dialMode == WaitingForMaximum; }
    // Adds a chunk to the reply being assembled; true once it holds size
    // bytes from its "[" on, which are then in m_reply.
    bool assembleReply(const QByteArray &chunk, int size);
    // Ends a calibration that did not succeed: idle, not calibrated, and a
    // maximum of 0 reported.
    void failCalibration();
    // The float of bytes 1 to 4 of a whole reply, or false when the number
    // is not finite or lies outside [minimum, maximum].
    static bool readFloat(const QByteArray &ba, float minimum, float maximum, float &value);

    int m_dialMode = Idle;
    int m_currentResistance = 0;
    int m_maximumResistance = 500;
    QByteArray m_reply;
    ReturnElectrodeMonitoringControllerImpl::Timeouts m_timeouts;
    QTimer m_timer;
};
