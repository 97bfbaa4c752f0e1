#pragma once

#include "ScreenGraphPowerTestRunning.h"

#include <QList>

namespace Zk {
class VqrTestResultElement;
}

// The graph running screen as one step of a sequence run. The sweep runs
// exactly as on the manual screen, with the current reference graphs drawn
// as limit curves (the settings page hands them over before exec()). When
// the operator acknowledges "Test Complete", every measured point becomes a
// result element (239, or 242 for a current test) judged against the limits
// of the current reference graphs at its load; the list goes to the result
// store and the screen ends with TestPassed when every point passed, else
// TestFailed. Any red-key end (stopped, excess current, failed link) ends
// with TestAborted and hands nothing over.
class ScreenAutoModeGraphPowerTestRunning : public ScreenGraphPowerTestRunning
{
    Q_OBJECT
public:
    explicit ScreenAutoModeGraphPowerTestRunning(TestSequenceManager::UNIT_OF_LIMITS unit, QWidget *parent = nullptr);
    ~ScreenAutoModeGraphPowerTestRunning() override;

    // The point elements handed over last (empty before "Test Complete").
    // Once handed over, the result store owns them and may free them (see
    // TestResultManager): the pointers are valid only as long as the store
    // holds them, and nothing here deletes them.
    QList<Zk::VqrTestResultElement *> *getResultsPtr() { return &resultList; }

public slots:
    void messageReturned(ScreenBase::MessageReturnCode code) override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

    // The store's once handed over, as above.
    QList<Zk::VqrTestResultElement *> resultList;

private:
    // Builds and judges one element per point; true when every point passed.
    bool buildResults();
};
