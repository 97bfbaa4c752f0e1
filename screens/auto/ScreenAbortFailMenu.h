#pragma once

#include "ScreenMenu.h"

// Asks the operator how a sequence run goes on after a step failed or was
// aborted; exec() returns the AbortFailChoice. F1, F2 and F3 choose "Restart
// Test", "Next Test" and "Abort Test Sequence" at once; the two items without
// a key are chosen with F4, the green key or the push while highlighted. The
// red key does nothing: the run cannot go on without a choice.
class ScreenAbortFailMenu : public ScreenMenu
{
    Q_OBJECT
public:
    explicit ScreenAbortFailMenu(QWidget *parent = nullptr);
    ~ScreenAbortFailMenu() override;

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    // Title, items and key labels; the highlight stays where it was.
    void retranslate();
};
