#pragma once

#include "ZkVqrTestSequenceElement.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

// The single sequence store: the current test sequence and the reference graphs.
class TestSequenceManager : public QObject
{
public:
    // One reference limit curve of a graph power test: equal-length vectors,
    // one entry per point, in the order the points were read.
    struct RefGraph
    {
        QVector<double> loads;  // ohms
        QVector<double> limits; // watts or milliamperes
    };
    // Which current reference curve an operation addresses.
    enum REF_GRAPH_ID { UPPER_LIMIT_GRAPH = 0, LOWER_LIMIT_GRAPH = 1 };

    explicit TestSequenceManager(QObject *parent = nullptr);
    ~TestSequenceManager() override;

    QString sequenceName() const { return m_sequenceName; }
    int equipmentClass() const { return m_equipmentClass; }
    // The steps of the current sequence in order, owned by the store.
    const QList<Zk::VqrTestSequenceElement *> &sequenceElements() const { return m_sequenceElements; }
    // Copies the two current reference curves out.
    void getCurrentRefGraphs(RefGraph &upper, RefGraph &lower) const;

private:
    QString m_sequenceName;
    int m_equipmentClass = 0;
    QList<Zk::VqrTestSequenceElement *> m_sequenceElements;
    RefGraph m_upperRefGraph;
    RefGraph m_lowerRefGraph;
};
