#pragma once

#include "ScreenBase.h"

class ScreenRunRemTestPrivate;

// The ways the REM test moves the resistance: ramped on the green key or
// turned by hand with the encoder, upward to find the ESU's alarm on the way
// up or downward for the alarm on the way down.
enum Mode { AutoUp = 0, ManualUp = 1, AutoDown = 2, ManualDown = 3 };

// The return electrode monitoring test: presents a resistance to the ESU's
// return-electrode socket through the REM controller, calibrates the
// controller on entry, ramps the resistance or lets the operator turn it, and
// captures the resistances at which the ESU raised its alarm on the way up and
// on the way down. It also edits the acceptance window of the two alarm
// points, which stays in the settings store.
class ScreenRunRemTest : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenRunRemTest(QWidget *parent = nullptr);
    ~ScreenRunRemTest() override;

    int getMode() const;
    // UP ALARM and DOWN ALARM, in whole ohms.
    int getUpResult() const;
    int getDownResult() const;
    // SET UP LIMIT and SET DOWN LIMIT, in whole ohms.
    int getUpLimit() const;
    int getDownlimit() const;

public slots:
    void calibrationStarted();
    void calibrationFinished(int maxResistance);
    void dialingStarted();
    void dialingFinished();

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private slots:
    void messageReturned(ScreenBase::MessageReturnCode code);

private:
    ScreenRunRemTestPrivate *d;
};
