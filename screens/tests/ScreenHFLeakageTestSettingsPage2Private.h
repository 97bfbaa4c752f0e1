#pragma once

#include "HFLeakageTestDetails.h"
#include "ui_ScreenHFLeakageTestSettingsPage2.h"

#include <QFrame>

// The form of the circuit screen: the 21 HF leakage circuits as two slide
// shows that step together (circuit diagrams, and painted detail panels in
// the same place), and the load and leakage-limit fields below them.
class ScreenHFLeakageTestSettingsPage2Private : public QFrame
{
    Q_OBJECT
public:
    // The viewer shows one diagram and never steps: it gets only the stored
    // circuit's diagram, not the 21 diagrams and painted detail panels the
    // page steps through (painting those stalls a running test's screen).
    explicit ScreenHFLeakageTestSettingsPage2Private(bool viewOnly, QWidget *parent = nullptr);
    ~ScreenHFLeakageTestSettingsPage2Private() override;

    // The circuit shown first when no code is stored, or a stored one is not
    // an HF leakage code.
    static constexpr int FirstCircuit = HFLeakageTestDetails::FirstHFLeakageTestCode;
    static constexpr int LastCircuit = HFLeakageTestDetails::LastTestCode;

    void next();
    void prev();
    void toggleDiagramDetails();
    // SET LOAD and its field follow the load flag of the current circuit.
    void setLoadWidgetsVisible();
    void setInputEnabled(bool enable);
    void setInputWidgetsVisible(bool visible);

    // Shows only the diagram of the code (any code with a diagram, power
    // codes included); the current circuit stays as it is.
    void setTestCode(HFLeakageTestDetails::TestCode code);
    void setLoad(int load);
    void setLimit(int limit);

    HFLeakageTestDetails::TestCode currentTestCode() const { return HFLeakageTestDetails::TestCode(testCode); }
    int currentLoad() const;
    int currentLimit() const;

    Ui_ScreenHFLeakageTestSettingsPage2 ui;
    int testCode = FirstCircuit;

public slots:
    void currentIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_inputWidgetsVisible = true;
};
