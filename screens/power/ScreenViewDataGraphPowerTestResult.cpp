/*
 * Shows the stored points of one graph test by copying them into the table and plot frame. The
 * setResults overloads differ only in element class and share showPoints, which adds the points
 * one by one, then draws both limit curves, then sets the power setting and the verdict. The
 * screen itself handles the keys and the wheel and passes the work on to the frame, whose view
 * mode and key text it reads back after each swap.
 */
#include "ScreenViewDataGraphPowerTestResult.h"

#include "ScreenViewDataGraphPowerTestResultPrivate.h"
#include "ZkVqrTestResultElements.h"

#include <QWheelEvent>

namespace {

// Compared with getStatus() of each point to find the failed ones.
const int FailStatus = 2;

// The peak-to-peak voltage of a point: the layout without it stores none.
float peak2Peak(const Zk::VqrTestResultElementGraphPowerTest *)
{
    return 0.f;
}

// Both peak-to-peak element classes convert to this type, so one overload serves them; the
// compiler picks it by the vector's element class.
float peak2Peak(const Zk::VqrTestResultElementESAGraphP2P *element)
{
    return element->Peak2PeakVoltsResult;
}

// Every point of the test into the frame as stored: its readings, its limits
// as the limit curves at its load, and the verdict of the stored status
// bytes.
template<class Element>
void showPoints(ScreenViewDataGraphPowerTestResultPrivate *frame, const QVector<Element *> &elements)
{
    QVector<double> loads;
    QVector<double> upperLimits;
    QVector<double> lowerLimits;
    const Element *last = nullptr;
    const Element *lastFailed = nullptr;
    // Example: with statuses 2, 2, 1 the second point ends as lastFailed and the third as last, so
    // the verdict is taken from the second.
    for (const Element *element : elements) {
        if (!element)
            continue;
        GraphTestPoint point;
        point.load = element->LoadResistance;
        point.rmsPower = element->WattResult;
        point.rmsCurrent = element->mARmsResult;
        point.rmsVoltage = element->RmsVoltsResult;
        point.peakVoltage = element->PeakVoltsResult;
        point.peak2PeakVoltage = peak2Peak(element);
        point.crestFactor = element->CFResult;
        if (element->getStatus() == FailStatus)
            lastFailed = element;
        loads.append(element->LoadResistance);
        upperLimits.append(element->UpperLimit);
        lowerLimits.append(element->LowerLimit);
        // The load has just been appended, so size less one is this point's index among those
        // shown. For a point, a null and a point the indexes are 0 and 1, without a gap.
        frame->addResult(point, loads.size() - 1);
        last = element;
    }
    // Both curves share the same loads, since each point stores its two limits at its own load.
    // With no points the vectors are empty, and so are the curves.
    frame->addLimitGraphs(loads, upperLimits, loads, lowerLimits);
    // Without a point there is no power setting or status to read, so the frame keeps those it
    // had.
    if (!last)
        return;
    frame->setGraphTestLoad(last->EsuPowerSetting);
    frame->setStatus(lastFailed ? lastFailed->status : last->status);
}

} // namespace

ScreenViewDataGraphPowerTestResult::ScreenViewDataGraphPowerTestResult(TestSequenceManager::UNIT_OF_LIMITS unit,
                                                                       QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataGraphPowerTestResultPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    setSoftKeyText(F4, d->viewKeyText());
    d->setGraphAxisMeasurements(unit);
    // Any unit other than milliamps gets the power title.
    setTitle(unit == TestSequenceManager::LIMITS_MILLIAMPS ? tr("Graph Current Test", "Screen title")
                                                           : tr("Graph Power Test", "Screen title"));
    viewMode = GraphTableAndPlotFrame::PlotView;
    // The form's sample row.
    d->clearTable();
}

ScreenViewDataGraphPowerTestResult::~ScreenViewDataGraphPowerTestResult() = default;

void ScreenViewDataGraphPowerTestResult::setResults(const QVector<Zk::VqrTestResultElementGraphPowerTest *> &elements)
{
    showPoints(d, elements);
}

void ScreenViewDataGraphPowerTestResult::setResults(
    const QVector<Zk::VqrTestResultElementGraphPowerTestP2P *> &elements)
{
    showPoints(d, elements);
}

void ScreenViewDataGraphPowerTestResult::setResults(
    const QVector<Zk::VqrTestResultElementGraphCurrentTestP2P *> &elements)
{
    showPoints(d, elements);
}

void ScreenViewDataGraphPowerTestResult::addLimitGraphs(QVector<double> upperLoads, QVector<double> upperLimits,
                                                        QVector<double> lowerLoads, QVector<double> lowerLimits)
{
    // The vectors came in by value, so they can be moved on without another copy.
    d->addLimitGraphs(std::move(upperLoads), std::move(upperLimits), std::move(lowerLoads), std::move(lowerLimits));
}

void ScreenViewDataGraphPowerTestResult::addLimitGraphs(const TestSequenceManager::RefGraph &upper,
                                                        const TestSequenceManager::RefGraph &lower)
{
    addLimitGraphs(upper.loads, upper.limits, lower.loads, lower.limits);
}

void ScreenViewDataGraphPowerTestResult::wheelEvent(QWheelEvent *event)
{
    d->scrollTable(event);
    // An accepted wheel event is not passed on to the parent widget.
    event->accept();
}

void ScreenViewDataGraphPowerTestResult::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(Closed);
        break;
    case F4:
        toggleView();
        break;
    default:
        break;
    }
}

void ScreenViewDataGraphPowerTestResult::toggleView()
{
    // The frame swaps first: the mode and the key text read below must be those of the new view.
    d->toggleView();
    viewMode = d->viewMode();
    setSoftKeyText(F4, d->viewKeyText());
}
