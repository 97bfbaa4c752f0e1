#pragma once

#include "ScreenMenu.h"

// What can be done with one step of the sequence being edited: DELETE (F2)
// after a question, ending with 1 whatever the answer, or COPY (F3), which
// puts a copy right after the step and ends with 2. F1 and the red key end
// with 0. An index that names no step changes nothing.
class ScreenTestSequencesEditOptions : public ScreenMenu
{
    Q_OBJECT
public:
    enum ExitCode { Back = 0, DeleteAsked = 1, Copied = 2 };

    explicit ScreenTestSequencesEditOptions(QWidget *parent = nullptr);
    ~ScreenTestSequencesEditOptions() override;

    void setTestIndex(int index);
    int getTestIndex() const;

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();
    void deleteTest();

    int m_index = 0;
};
