#pragma once

#include "PrecisionElapsedTimer.h"
#include "ScreenRunRemTest.h"
#include "ui_ScreenRunRemTest.h"

#include <QFrame>
#include <QTimer>

class ReturnElectrodeMonitoringController;

// The content of the REM test screen: the bar, the mode buttons, the alarm
// points and the limits, and the ramp that moves the bar.
class ScreenRunRemTestPrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenRunRemTestPrivate(QWidget *parent);
    // Keeps the bar's value as the resistance the next REM test starts from.
    ~ScreenRunRemTestPrivate() override;

    void setMode(Mode mode);
    void nextMode();
    void start();
    void stop();
    void capture();
    // One press of SET LIMITS: up limit, down limit, back to the bar.
    void setLimitsStep();
    // The bar takes part again; a ramp goes on from where it stood.
    void enableBar();
    void disableBar();
    // The calibrated range (lower range end, maximum), also kept in the settings.
    void setCalibratedRange(float maximum);

    Mode mode = AutoUp;
    Ui_ScreenRunRemTest ui;
    PrecisionElapsedTimer stopwatch;
    QTimer rampTimer;
    bool running = false;
    float lowerRangeEnd = 0.0f;
    float upperRangeEnd = 500.0f;

    // The last whole resistance sent to the controller, for every screen:
    // the controller is one, and so is the resistance it presents.
    static int ms_lastRoundedValue;

signals:
    void enableAutoManKey(bool enable);
    void enableCaptureKey(bool enable);
    void enableSetLimitsKey(bool enable);

public slots:
    void limitChanged(int value);
    void valueChanged(qreal value);
    void timeout();

private:
    void updateKeys();
    // Every spin box of a resistance may hold the whole range: the limits, and
    // the alarm points, which keep what was captured.
    void setResistanceMaximum(float upper);
    ReturnElectrodeMonitoringController *remController() const;
};
