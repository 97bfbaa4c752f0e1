#pragma once

#include <QByteArray>
#include <QThread>
#include <QTimer>

// The dialer's state and its conversation with the IO microcontroller. It is a
// QThread only for its object services: no thread is ever started, the chunks
// and the time-outs arrive on the GUI thread's event loop.
//
// Reply framing: each chunk read while the IO microcontroller is selected is
// one complete reply. Byte 0 is not examined; byte 1 is the status of "[1]"
// (1 success); bytes 1 to 4 of the "[C]" and "[:]" replies are a little-endian
// IEEE-754 single. The other replies are not examined.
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
    static const QByteArray calibrateIoAvrCommand;    // "[1]"
    static const QByteArray zeroResistanceCommand;    // "[5]"
    static const QByteArray maxResistanceCommand;     // "[;]"
    static const QByteArray incResistanceCommand;     // "[3]"
    static const QByteArray decResistanceCommand;     // "[6]"
    static const QByteArray getMaxResistanceCommand;  // "[C]"
    static const QByteArray getFirmwareVersionCommand; // "[:]"

    static constexpr int calibrationTimeoutMs = 60000;
    static constexpr int endStopTimeoutMs = 30000;
    static constexpr int stepTimeoutMs = 500;
    static constexpr int versionTimeoutMs = 500;
    // The maximum is reported at once after a calibration; the wait for it
    // never runs past the calibration's own 60000 ms.
    static constexpr int maximumTimeoutMs = 2000;

    // Whether the potentiometer was calibrated since power-on: one flag for
    // the whole program.
    static bool ms_isCalibrated;

    explicit ReturnElectrodeMonitoringControllerImplPrivate(QObject *parent = nullptr);
    ~ReturnElectrodeMonitoringControllerImplPrivate() override;

    void calibratePot();
    void cancelCalibratePot();
    void dialResistance(float resistance);
    void sendGetVersionCommand();

signals:
    void calibrationStarted();
    void calibrationFinished(int maxResistance);
    void dialingStarted();
    void dialingFinished();

public slots:
    void timeout();
    void ioAvrDataReceived(QByteArray ba);

private:
    void send(const QByteArray &command);
    void arm(int milliseconds);
    // Ends a calibration that did not succeed: idle, not calibrated, and a
    // maximum of 0 reported.
    void failCalibration();
    // The float of bytes 1 to 4, or false when the chunk is too short or the
    // number is not finite or lies outside [minimum, maximum].
    static bool readFloat(const QByteArray &ba, float minimum, float maximum, float &value);

    int m_dialMode = Idle;
    int m_currentResistance = 0;
    int m_maximumResistance = 500;
    QTimer m_timer;
};
