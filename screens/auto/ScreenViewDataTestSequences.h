#pragma once

#include "ScreenTestSequencesEdit.h"

// The test sequence stored with a result, shown step by step and never
// changed: the editor's list, title and name line, with VIEW (F2) opening the
// read-only settings screen of the highlighted step. To show a step its values
// go into the settings keys the test screens read, as for a run, except the
// REM limits, which go to the REM view directly: viewing never touches the
// "REM" group. F3, F4, the green key and the push do nothing; F1 and the red
// key close it with 0.
//
// The host makes the result current in the result store, names the sequence
// (setTestSequenceName) and calls getTestListFromAssetData() before exec().
class ScreenViewDataTestSequences : public ScreenTestSequencesEdit
{
    Q_OBJECT
public:
    explicit ScreenViewDataTestSequences(QWidget *parent = nullptr);
    ~ScreenViewDataTestSequences() override;

    // Makes the sequence stored in the result store's current result the
    // sequence store's current one and lists its steps, the first highlighted.
    void getTestListFromAssetData();

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();
    void viewStep(int row);
};
