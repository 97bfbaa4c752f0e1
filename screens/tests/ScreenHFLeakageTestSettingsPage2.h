#pragma once

#include "HFLeakageTestDetails.h"
#include "ScreenBase.h"

class MeasurementBoardController;
class ScreenHFLeakageTestSettingsPage2Private;

// The circuit screen of an HF leakage test, in one of two uses fixed at
// construction:
//  - viewOnly false: the second settings page, where the operator steps
//    through the 21 circuits (diagram or detail panel) and sets the test load
//    and the leakage limit;
//  - viewOnly true: the circuit-diagram viewer that running screens and the
//    power settings page open on F3. It shows one diagram, takes no input,
//    ends with 0 on F1 or when the running test completes (testComplete())
//    and with 1 on the red key, which makes the running screen stop its test.
class ScreenHFLeakageTestSettingsPage2 : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent = nullptr);
    ~ScreenHFLeakageTestSettingsPage2() override;

    // Exit codes of the viewer.
    enum ViewerExitCode { ViewerClosed = 0, ViewerRedKey = 1 };

    bool isViewOnly() const { return viewOnly; }

    void setInputEnable(bool enable);
    void setTestCode(HFLeakageTestDetails::TestCode code);
    void setLoad(int load);
    void setLimit(int limit);
    void setInputWidgetsVisible(bool visible);
    void setTitle(const QString &title);

    HFLeakageTestDetails::TestCode currentTestCode() const;
    int currentLoad() const;
    int currentLimit() const;

public slots:
    // Closes the viewer: the test it was opened over has completed.
    void testComplete();
    void txFailed();
    void hardwareStatusDataReceived(char status);
    virtual void messageReturned(ScreenBase::MessageReturnCode code);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

    ScreenHFLeakageTestSettingsPage2Private *d;
    bool viewOnly;
    MeasurementBoardController *controller;
    bool autoMode = false;
};
