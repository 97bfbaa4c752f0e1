#pragma once

#include "ScreenMenu.h"
#include "TestSequenceManager.h"

#include <QStringList>

// The reference-graph files of the data partition as a list headed by
// "NONE": SELECT (F4, the green key or the push) makes the highlighted file's
// graph the upper or the lower current reference graph of the sequence store
// (the one set with setCurrentGraphId), or empties that graph for "NONE", and
// ends with Selected. F1 and the red key end with Left and change nothing.
class ScreenSelectRefGraph : public ScreenMenu
{
    Q_OBJECT
public:
    explicit ScreenSelectRefGraph(QWidget *parent = nullptr);
    ~ScreenSelectRefGraph() override;

    enum ExitCode { Left = 1, Selected = 2 };

    // Reads the graph files again; "NONE" stays first.
    void updateRefGraphList();
    void setCurrentGraphId(TestSequenceManager::REF_GRAPH_ID id);
    // Highlights the row when the list has it; otherwise nothing.
    void selectIndex(int row);
    // Highlights the row of that name; no row when the list has none.
    void setCurrentIndexByName(const QString &name);

    QStringList refGraphList() const { return refGraphNames; }

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    QStringList refGraphNames;
    TestSequenceManager::REF_GRAPH_ID currentGraphId = TestSequenceManager::UPPER_LIMIT_GRAPH;
};
