#pragma once

#include "ScreenBase.h"
#include "TestSequenceManager.h"

#include <QVector>

namespace Zk {
class VqrTestResultElementGraphPowerTest;
class VqrTestResultElementGraphPowerTestP2P;
class VqrTestResultElementGraphCurrentTestP2P;
} // namespace Zk
class QWheelEvent;
class ScreenViewDataGraphPowerTestResultPrivate;

// One stored graph power or current test, read-only: every point in the
// table and plot of the graph screens, the stored upper and lower limit of
// each point as the limit curves, the ESU power setting of the test and one
// verdict. The caller fills the view once with the test's point elements, in
// stored order, through the overload of their class; the view copies the
// values and keeps no pointer to the elements. Nothing is judged again: each
// point keeps the limits and the verdict it was stored with, and the test's
// verdict is that of its last failed point, else that of its last point.
//
// F4 swaps plot and table, the wheel scrolls the table, F1 goes back (code 1,
// which the caller ignores); no other key does anything.
class ScreenViewDataGraphPowerTestResult : public ScreenBase
{
    Q_OBJECT
public:
    // The unit the points are plotted in: power (LIMITS_WATTS) or current.
    explicit ScreenViewDataGraphPowerTestResult(TestSequenceManager::UNIT_OF_LIMITS unit, QWidget *parent = nullptr);
    ~ScreenViewDataGraphPowerTestResult() override;

    enum ExitCode { Closed = 1 };

    // Null elements are passed over.
    void setResults(const QVector<Zk::VqrTestResultElementGraphPowerTest *> &elements);
    void setResults(const QVector<Zk::VqrTestResultElementGraphPowerTestP2P *> &elements);
    void setResults(const QVector<Zk::VqrTestResultElementGraphCurrentTestP2P *> &elements);

    // The limit curves: (upper loads, upper limits) in red, (lower loads,
    // lower limits) in green, drawn at once; empty vectors leave a curve empty.
    void addLimitGraphs(QVector<double> upperLoads, QVector<double> upperLimits, QVector<double> lowerLoads,
                        QVector<double> lowerLimits);
    void addLimitGraphs(const TestSequenceManager::RefGraph &upper, const TestSequenceManager::RefGraph &lower);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;
    // Plot to table or back, with the F4 label of the other view.
    void toggleView();

    ScreenViewDataGraphPowerTestResultPrivate *d;
    int viewMode;
};
