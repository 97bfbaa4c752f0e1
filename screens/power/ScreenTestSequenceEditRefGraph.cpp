/*
 * Plots the store's current reference graphs and lets the operator swap them through a modal list.
 * No graph is kept here: the list writes to the store, and updateGraphs then reads both graphs
 * back into the plot. The screen starts read-only until the caller makes it editable.
 */
#include "ScreenTestSequenceEditRefGraph.h"

#include "Backend.h"
#include "Canvas.h"
#include "ScreenExitCode.h"
#include "ScreenSelectRefGraph.h"

ScreenTestSequenceEditRefGraph::ScreenTestSequenceEditRefGraph(TestSequenceManager::UNIT_OF_LIMITS unit,
                                                               QWidget *parent)
    : ScreenViewDataGraphPowerTestResult(unit, parent)
{
    setSoftKeyText(F2, QString());
    updateGraphs();
    setisEditable(false);
}

ScreenTestSequenceEditRefGraph::~ScreenTestSequenceEditRefGraph() = default;

void ScreenTestSequenceEditRefGraph::updateGraphs()
{
    TestSequenceManager::RefGraph upper;
    TestSequenceManager::RefGraph lower;
    Backend::instance()->testSequenceManager()->getCurrentRefGraphs(upper, lower);
    addLimitGraphs(upper, lower);
}

void ScreenTestSequenceEditRefGraph::setisEditable(bool editable)
{
    // The flag gates the keys in softKeyPressed; the labels only show its state, so both change
    // together.
    isEditable = editable;
    setSoftKeyText(F3, editable ? tr("UPPER", "Soft key: choose the upper reference graph") : QString());
    setSoftKeyText(F4, editable ? tr("LOWER", "Soft key: choose the lower reference graph") : QString());
}

void ScreenTestSequenceEditRefGraph::softKeyPressed(ScreenBase::SoftKey key)
{
    // The view's keys are replaced: F4 chooses a graph here, the plot stays.
    switch (key) {
    case F1:
        done(ScreenExitCode::Closed);
        break;
    case F3:
        if (isEditable)
            chooseGraph(TestSequenceManager::UPPER_LIMIT_GRAPH);
        break;
    case F4:
        if (isEditable)
            chooseGraph(TestSequenceManager::LOWER_LIMIT_GRAPH);
        break;
    default:
        break;
    }
}

void ScreenTestSequenceEditRefGraph::chooseGraph(TestSequenceManager::REF_GRAPH_ID id)
{
    ScreenSelectRefGraph list(Canvas::instance());
    // Must come before exec: the list targets the upper graph by default, so LOWER would otherwise
    // replace the wrong one.
    list.setCurrentGraphId(id);
    list.exec();
    // The exit code is not needed: after leaving without a choice the store is unchanged and the
    // same curves are drawn.
    updateGraphs();
}
