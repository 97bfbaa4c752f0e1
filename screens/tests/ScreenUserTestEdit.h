#pragma once

#include "ScreenBase.h"

class ScreenUserTestEditPrivate;

// A user test is a manual check that the operator carries out and judges: a
// name that says what to check and an optional unit, with which the operator
// also enters the measured value. This screen edits the name and unit of a
// sequence step for the sequence editor (UPDATE saves, F1 goes back) and is
// the base of the screens that run the step and show it read-only.
class ScreenUserTestEdit : public ScreenBase
{
public:
    explicit ScreenUserTestEdit(QWidget *parent = nullptr);
    ~ScreenUserTestEdit() override;

    void setTestName(const QString &name);
    QString getTestName() const;
    void setTestUnit(const QString &unit);
    QString getTestUnit() const;
    void setTestResult(double result);
    double getTestResult() const;

    void enableUnitEntry(bool enable);
    // Neither the name nor the unit can be edited or focused any more.
    void disableInput();
    void hideUnitLabel();
    void hideUnitEdit();
    void showResultsBox(bool show, bool editable);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;
    // Whether the result box is shown to the operator at all.
    bool isResultShown() const;

private:
    ScreenUserTestEditPrivate *d;
};
