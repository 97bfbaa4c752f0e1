#pragma once

#include "ScreenViewDataGraphPowerTestResult.h"

// The two current reference graphs of the sequence store as the limit curves
// of the graph plot: the upper one red, the lower one green. Where the caller
// makes it editable, UPPER (F3) and LOWER (F4) open the list of graph files
// to replace that graph, and the plot shows the store's graphs again when
// the list closes. A change is made in the store at once; the sequence
// editor takes it into the step when the step's page is saved. F1 ends the
// screen with 0.
class ScreenTestSequenceEditRefGraph : public ScreenViewDataGraphPowerTestResult
{
    Q_OBJECT
public:
    explicit ScreenTestSequenceEditRefGraph(TestSequenceManager::UNIT_OF_LIMITS unit, QWidget *parent = nullptr);
    ~ScreenTestSequenceEditRefGraph() override;

    // Draws both curves from the store's current graphs.
    void updateGraphs();
    void setisEditable(bool editable);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void chooseGraph(TestSequenceManager::REF_GRAPH_ID id);

    bool isEditable = false;
};
