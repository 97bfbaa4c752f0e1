#pragma once

#include "GraphLoadSweep.h"
#include "GraphTestPoint.h"
#include "RunningTestScreen.h"
#include "ScreenBase.h"
#include "TestSequenceManager.h"

#include <QVector>

class MeasurementBoardController;
class QWheelEvent;
class ScreenGraphPowerTestRunningPrivate;

// Runs one graph power test, a sweep of the instrument's own load from the
// start load to the end load: the measurement controller sets each load,
// switches the ESU on and off and measures one point per load; the screen
// records each point with the load the controller confirmed it set, shows
// the points in a plot (F4: table), stops on excess current, and ends the
// sweep after its last point or when the load has reached the end load.
// Every parameter comes from the settings the power settings page has just
// saved; the test starts in the constructor.
//
// The screen computes the next load by the controller's own rule only to
// show it beside "Test Load:". It stays open after the test has stopped,
// until the operator leaves with F1 (exit code 0).
class ScreenGraphPowerTestRunning : public ScreenBase
{
    Q_OBJECT
public:
    // One measured point.
    using testData = GraphTestPoint;
    enum ExitCode { Closed = 0 };

    // unit: whether the points are plotted (and, in a sequence run, judged)
    // as power or as current.
    explicit ScreenGraphPowerTestRunning(TestSequenceManager::UNIT_OF_LIMITS unit, QWidget *parent = nullptr);
    ~ScreenGraphPowerTestRunning() override;

    void stopTest();
    // The limit curves of the plot, drawn with the next point.
    void addLimitGraphs(QVector<double> upperLoads, QVector<double> upperLimits, QVector<double> lowerLoads,
                        QVector<double> lowerLimits);
    void addLimitGraphs(const TestSequenceManager::RefGraph &upper, const TestSequenceManager::RefGraph &lower);

    // The points measured so far, in sweep order: one per point, each with
    // both its RMS and its peak reading.
    const QVector<testData> &points() const { return testDataList; }

signals:
    // The sweep has ended normally (emitted once, before "Test Complete" shows).
    void testComplete();

public slots:
    virtual void messageReturned(ScreenBase::MessageReturnCode code);
    void rmsDataReceived(float rms, float current, float power);
    void peakDataReceived(float v_pos, float v_neg, float crest_factor, float impedance);
    // The controller confirmed the load of the point it measures next.
    void loadApplied(float load);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

    ScreenGraphPowerTestRunningPrivate *d;
    int testCode = 0;
    MeasurementBoardController *controller = nullptr;
    bool hold = false;
    int viewMode = 1;
    QVector<testData> testDataList;
    // Points measured so far (a point counts once its peak reading is in).
    int pointIndex = 0;
    int testPoints = 0;
    // The load of the point being measured by the screen's copy of the sweep
    // rule, as shown; the recorded load is the one the controller set.
    double currentLoad = 0.0;
    int endLoad = 0;
    GraphLoadSweep sweep;
    bool testRunning = false;
    TestSequenceManager::UNIT_OF_LIMITS limitsUnit = TestSequenceManager::LIMITS_WATTS;

private:
    void toggleHold();
    void toggleView();
    void endSweep();
    // The load the controller last confirmed it set: the load of the readings
    // that follow.
    double m_appliedLoad = 0.0;
    // The RMS reading of the point being measured, until its peak reading
    // completes it.
    testData m_pending;
    bool m_rmsPending = false;
    // Hold, diagram, and the messages that end the run: one at a time, and
    // the screen stays open after each.
    RunningTestScreen m_run;
};
