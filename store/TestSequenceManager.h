#pragma once

#include "ZkVqrTestSequenceElement.h"

#include <QList>
#include <QObject>
#include <QString>

// The single sequence store: the current test sequence and the reference graphs.
class TestSequenceManager : public QObject
{
public:
    explicit TestSequenceManager(QObject *parent = nullptr);
    ~TestSequenceManager() override;

    QString sequenceName() const { return m_sequenceName; }
    int equipmentClass() const { return m_equipmentClass; }
    // The steps of the current sequence in order, owned by the store.
    const QList<Zk::VqrTestSequenceElement *> &sequenceElements() const { return m_sequenceElements; }

private:
    QString m_sequenceName;
    int m_equipmentClass = 0;
    QList<Zk::VqrTestSequenceElement *> m_sequenceElements;
};
