#pragma once

#include "ScreenBase.h"

class ScreenAutoModeAssetIdPrivate;
class TestResultManager;
class TestSequenceManager;

namespace Zk {
class VqrTestSequenceElement;
}

// Automatic mode: tests one asset with a stored test sequence. The operator
// types or scans the asset ID, picks a sequence and presses F4 ("Next"); the
// steps then run one after another on their sequence-run screens, a failed or
// aborted step asks the abort/fail menu how to go on, and the run ends with
// one appliance result file for the asset. F1 leaves.
class ScreenAutoModeAssetId : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenAutoModeAssetId(QWidget *parent = nullptr);
    ~ScreenAutoModeAssetId() override;

    // Runs one step: writes its settings, runs its sequence-run screen and
    // returns the screen's exit code (TestScreenExitCode; 0 for a cancelled
    // REM calibration, -1 for a screen destroyed while it ran). A step that
    // cannot run opens nothing and returns TestAborted.
    int runTest(Zk::VqrTestSequenceElement *element);

protected slots:
    // F4 only with an asset ID.
    void validateAssetId(QString str);

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    // Runs the chosen sequence for the asset ID (F4).
    void runSequence();
    // Records a step that ended and was not run again.
    void recordStep(quint8 id, int exitCode, bool skipped);
    // The message panel of this screen, closed by the red key.
    void showMessage(const QString &text);
    // The OK screen that refuses a sequence too long to be run.
    void showTooLong();
    void retranslate();

    ScreenAutoModeAssetIdPrivate *d;
    TestSequenceManager *m_sequences;
    TestResultManager *m_results;
    bool m_running = false;
};
