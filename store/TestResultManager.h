#pragma once

#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrTestResultElement.h"

#include <QList>
#include <QObject>

// The single result store: the current appliance result and its result elements.
class TestResultManager : public QObject
{
public:
    explicit TestResultManager(QObject *parent = nullptr);
    ~TestResultManager() override;

    // A copy: screens read the fields of the record, the store keeps its own.
    Zk::VqrMedicalApplianceResult currentApplianceResult() const { return m_currentApplianceResult; }
    // The result elements of the current appliance result, owned by the store.
    const QList<Zk::VqrTestResultElement *> &currentTestResults() const { return m_currentTestResults; }

private:
    Zk::VqrMedicalApplianceResult m_currentApplianceResult;
    QList<Zk::VqrTestResultElement *> m_currentTestResults;
};
