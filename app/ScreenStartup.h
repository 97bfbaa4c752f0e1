#pragma once

#include "ScreenBase.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QString>

class QTimer;
class ScreenStartupPrivate;

// The first screen of a normal start, at the bottom of the canvas's stack for
// as long as the unit runs. It shows the product label and the date and time,
// and runs the start-up handshake: the measurement microcontroller's firmware
// version and serial numbers, then the IO microcontroller's version, then the
// measurement microcontroller's calibration status. The firmware version
// decides what the instrument can do, which goes into the settings store for
// the test screens and the measurement controller.
//
// The soft keys stay disabled until the calibration status has arrived or the
// version time-out has run out; then F1 opens the main menu, F2 the REM test,
// F3 the HF leakage test settings and F4 the power test menu.
//
// The calibration status ends the handshake: the screen lets go of the
// controllers, and link failures and IO traffic of later tests no longer
// reach it. Until then (after a time-out as well) every answer is still
// handled, so a late status still reports a calibration fault. A link failure
// is reported only while a request of the handshake to the measurement
// microcontroller is open: a failure in a test run meanwhile is reported by
// that test's screen.
class ScreenStartup : public ScreenBase
{
    Q_OBJECT
public:
    // The version of this operating program ("Display_Version").
    static constexpr float displayVersion = 8.04f;
    // From 5.0 the measurement firmware drives the 5-ohm load grid, the
    // external load and the high duty cycle.
    static constexpr float ostVarneVersion = 5.0f;
    // The instrument waits this long for the handshake.
    static constexpr int DefaultVersionTimeoutMs = 10000;

    explicit ScreenStartup(QWidget *parent = nullptr);
    ~ScreenStartup() override;

    // The time-out given to start-up screens created from now on. Tests
    // shorten it to get past the time-out soon; the instrument keeps the
    // default.
    static void setVersionTimeoutMs(int milliseconds);
    static int versionTimeoutMs();

    // Labels the soft keys.
    void retranslate();

    // The text of the product label.
    QString productLabel() const;
    // True until the calibration status has ended the handshake.
    bool isListening() const { return !m_links.isEmpty(); }

public slots:
    // Runs the remote command screen above this one. Nothing on the
    // instrument invokes it: no key, timer or option leads there.
    void LaunchRemoteControl();

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

protected slots:
    void versionDataReceived(float ver, QString serialNumber, QString ctSerialNumber);
    void ioDataReceived(QByteArray ba);
    void eepromStatusReceived(char status);
    void measureTxFailed();
    void versionTimeout();

private:
    void showMessage(const QString &text);
    void setSoftKeysEnabled(bool enabled);
    void applyVersion(float version, bool fromAnswer);
    void stopListening();

    ScreenStartupPrivate *d;
    QTimer *m_versionTimer;
    // The connections to the controllers while the handshake runs.
    QList<QMetaObject::Connection> m_links;
    // The version or calibration status request is on its way.
    bool m_awaitingMeasurement = false;
};
