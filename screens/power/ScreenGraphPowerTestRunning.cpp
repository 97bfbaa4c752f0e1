/*
 * Collects the points of a load sweep that the controller drives. For each point the controller
 * confirms a load, then an RMS reading and a peak reading arrive; the RMS values wait in m_pending
 * until the peak slot joins them with the confirmed load, appends the point, draws it and checks
 * its current. The peak slot also counts the point and either ends the sweep or works out the next
 * load to show. testRunning gates both reading slots and the F1 key, so readings that arrive after
 * the stop change nothing.
 */
#include "ScreenGraphPowerTestRunning.h"

#include "Backend.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementBoardController.h"
#include "PowerTestSettings.h"
#include "RunningPowerScreen.h"
#include "ScreenGraphPowerTestRunningPrivate.h"
#include "ScreensLog.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "ZkVqrTestResultElements.h"

#include <QPushButton>
#include <QWheelEvent>

namespace {

// The grid the controller sweeps on; it reports a refused value itself.
int loadIncrement()
{
    return PowerTestSettings::loadIncrement(PowerTestSettings::Quietly);
}

} // namespace

// The unit comes from the caller, while the sweep's other parameters are read from the settings
// below. hold and testCode are declared before m_run, so they hold their defaults when it receives
// them.
ScreenGraphPowerTestRunning::ScreenGraphPowerTestRunning(TestSequenceManager::UNIT_OF_LIMITS unit, QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenGraphPowerTestRunningPrivate(this))
    , limitsUnit(unit)
    , m_run(this, RunningTestScreen::StaysOpen, hold, testCode)
{
    setScreenWidget(d);
    connect(this, &ScreenBase::messageReturned, this, &ScreenGraphPowerTestRunning::messageReturned);

    setBackSoftKey();
    setSoftKeyText(F2, tr("Hold", "Soft key: hold the running test"));
    setSoftKeyText(F3, tr("SHOW\nDIAGRAM", "Soft key: show the circuit diagram"));
    setSoftKeyText(F4, d->viewKeyText());

    viewMode = GraphTableAndPlotFrame::PlotView;
    d->clearTable();
    d->setGraphAxisMeasurements(unit);
    setTitle(unit == TestSequenceManager::LIMITS_MILLIAMPS ? tr("Graph Current Test", "Screen title")
                                                           : tr("Graph Power Test", "Screen title"));

    Settings settings;
    testCode = settings.value(Key_CurrentGraphPowerTest_TestCode, Default_CurrentGraphPowerTest_TestCode).toInt();
    testPoints = settings.value(Key_CurrentGraphPowerTest_TestPoints, Default_CurrentGraphPowerTest_TestPoints).toInt();
    currentLoad
        = settings.value(Key_CurrentGraphPowerTest_StartLoad, Default_CurrentGraphPowerTest_StartLoad).toDouble();
    endLoad = settings.value(Key_CurrentGraphPowerTest_EndLoad, Default_CurrentGraphPowerTest_EndLoad).toInt();
    // The controller's own rule, step and guard against a sweep without a
    // step: the loads shown are the loads it will set.
    sweep.begin(float(currentLoad), float(endLoad), testPoints, loadIncrement());
    pointIndex = 0;
    // Until the controller confirms a load, readings count as taken at the start load.
    m_appliedLoad = currentLoad;
    d->setGraphTestLoad(int(currentLoad));

    controller = Backend::instance()->measurementController();
    connect(controller, &MeasurementBoardController::rmsDataReceived, this,
            &ScreenGraphPowerTestRunning::rmsDataReceived);
    connect(controller, &MeasurementBoardController::peakDataReceived, this,
            &ScreenGraphPowerTestRunning::peakDataReceived);
    connect(controller, &MeasurementBoardController::loadApplied, this, &ScreenGraphPowerTestRunning::loadApplied);
    hold = false;

    // A link that has failed starts nothing; the operator stops the screen
    // with the red key.
    controller->startTest(MeasurementBoardController::GraphPowerTest);
    testRunning = true;
}

ScreenGraphPowerTestRunning::~ScreenGraphPowerTestRunning()
{
    // A screen closed the ordinary way has stopped its test already; one
    // destroyed while running must not leave the ESU switching.
    if (testRunning)
        stopTest();
}

// Clearing testRunning makes the reading slots ignore late data, lets F1 close the screen and
// keeps the destructor from stopping the test again.
void ScreenGraphPowerTestRunning::stopTest()
{
    controller->stopTest();
    testRunning = false;
}

void ScreenGraphPowerTestRunning::addLimitGraphs(QVector<double> upperLoads, QVector<double> upperLimits,
                                                 QVector<double> lowerLoads, QVector<double> lowerLimits)
{
    d->addLimitGraphs(upperLoads, upperLimits, lowerLoads, lowerLimits);
}

void ScreenGraphPowerTestRunning::addLimitGraphs(const TestSequenceManager::RefGraph &upper,
                                                 const TestSequenceManager::RefGraph &lower)
{
    d->addLimitGraphs(upper.loads, upper.limits, lower.loads, lower.limits);
}

void ScreenGraphPowerTestRunning::messageReturned(ScreenBase::MessageReturnCode code)
{
    // Hold means nothing once the test has stopped.
    if (code == GreenPressed || code == RedPressed)
        softKey(F2)->setEnabled(false);
}

void ScreenGraphPowerTestRunning::wheelEvent(QWheelEvent *event)
{
    d->scrollTable(event);
    // Accepting the event keeps Qt from passing the wheel movement on to the parent widget.
    event->accept();
}

void ScreenGraphPowerTestRunning::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        // While the sweep runs, F1 does nothing; the screen can be left with it only after the
        // test has stopped.
        if (!testRunning)
            done(Closed);
        break;
    case F2:
        // Hold is handled here and not left to m_run alone, because the sweep's carry and the
        // waiting RMS reading must be reset with it.
        toggleHold();
        break;
    case F4:
        toggleView();
        break;
    default:
        m_run.handleKey(key);
        break;
    }
}

void ScreenGraphPowerTestRunning::toggleHold()
{
    // m_run flips the shared hold flag, so the test below sees the new state. The reset happens on
    // entering hold only; releasing it leaves the sweep as it is.
    m_run.toggleHold();
    if (hold) {
        // The controller forgets its carry and measures the point again from
        // setting its load: a reading of the interrupted point is not kept.
        sweep.clearCarry();
        m_rmsPending = false;
    }
}

void ScreenGraphPowerTestRunning::toggleView()
{
    d->toggleView();
    viewMode = d->viewMode();
    setSoftKeyText(F4, d->viewKeyText());
}

// Only remembers the load. The peak slot reads it when it completes a point, so the recorded load
// is the last one confirmed before that peak reading.
void ScreenGraphPowerTestRunning::loadApplied(float load)
{
    m_appliedLoad = double(load);
}

void ScreenGraphPowerTestRunning::rmsDataReceived(float rms, float current, float power)
{
    if (!testRunning)
        return;
    // A repeated reading of the same point (after a hold) replaces the first.
    m_pending = testData();
    m_pending.rmsVoltage = rms;
    m_pending.rmsCurrent = current;
    m_pending.rmsPower = power;
    m_rmsPending = true;
}

void ScreenGraphPowerTestRunning::peakDataReceived(float v_pos, float v_neg, float crest_factor, float impedance)
{
    Q_UNUSED(impedance)
    if (!testRunning)
        return;
    const double load = m_appliedLoad;
    if (m_rmsPending) {
        m_rmsPending = false;
        testData point = m_pending;
        // The load is filled in here and not in the RMS slot, which leaves the point without one.
        point.load = load;
        point.peakVoltage = RunningPowerScreen::largerPeak(v_pos, v_neg);
        point.peak2PeakVoltage = v_pos - v_neg;
        point.crestFactor = crest_factor;
        testDataList.append(point);
        // The index passed on is the point's place in testDataList, starting at 0 for the first
        // point.
        d->addResult(point, testDataList.size() - 1);

        // The point is stored and drawn before this check, so the reading that ended the run stays
        // visible and remains in points(). The return keeps the stopped sweep from moving to
        // another load.
        if (Backend::instance()->leakageDetails()->isOverCurrentLimit(int(point.load), point.rmsCurrent,
                                                                      HFLeakageTestDetails::TestCode(testCode))) {
            qCDebug(lcScreens) << "over current";
            m_run.stopWithMessage(tr("Excess Current", "Message: the ESU's current exceeded the load's limit"));
            return;
        }
    } else {
        // The controller has moved on to the next load all the same.
        qCDebug(lcScreens) << "ScreenGraphPowerTestRunning::peakDataReceived: no RMS reading for point" << pointIndex
                           << "; the point is not recorded";
    }

    // A point without an RMS reading is counted too, to stay in step with the controller. If one
    // of five points lacks it, pointIndex reaches 5 while points() holds four entries.
    ++pointIndex;
    // Whichever comes first ends the sweep: the point count, capped at VqrMaxGraphPoints, or the
    // end load. With 10 points and an end load of 500, a fifth point taken at 500 is the last.
    if (pointIndex >= qMin(testPoints, Zk::VqrMaxGraphPoints) || load >= endLoad) {
        endSweep();
        return;
    }
    // The step starts from the shown load and not from m_appliedLoad, because sweep carries its
    // own remainder from one step to the next.
    currentLoad = sweep.next(currentLoad, loadIncrement());
    d->setGraphTestLoad(int(currentLoad));
}

void ScreenGraphPowerTestRunning::endSweep()
{
    // If completeRun refuses, neither the signal nor the message follows.
    if (!m_run.completeRun())
        return;
    emit testComplete();
    m_run.showCompleteMessage(tr("Test Complete", "Message: the sweep has reached its last point"));
}
