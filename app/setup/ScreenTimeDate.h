#pragma once

#include "ScreenBase.h"

class ScreenTimeDatePrivate;

// Sets the system clock and chooses the 12- or 24-hour clock and the day- or
// month-first date for every screen. F2 and F3 swap the formats, F4 saves
// the clock and the formats, F1 goes back dropping what was not saved.
class ScreenTimeDate : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenTimeDate(QWidget *parent = nullptr);
    ~ScreenTimeDate() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    // F2 and F3 name the format the key switches to.
    void updateFormatKeys();

    ScreenTimeDatePrivate *d;
};
