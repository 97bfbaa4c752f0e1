#pragma once

#include "DateTimeSettings.h"
#include "ui_ScreenTimeDate.h"

#include <QFrame>

// The content of the time and date screen: the editors, filled with the
// moment the screen opened, and the two display formats being edited. Nothing
// reaches the clock or the settings store before save().
class ScreenTimeDatePrivate : public QFrame
{
public:
    explicit ScreenTimeDatePrivate(QWidget *parent);
    ~ScreenTimeDatePrivate() override;

    // Store the value and show the editor (and the date format line) in it.
    void setTimeFormat(DateTimeSettings::TimeFormat format);
    void setDateFormat(DateTimeSettings::DateFormat format);
    // Swap 12/24 hours and day/month first; an unknown stored value stays.
    void toggleTimeFormat();
    void toggleDateFormat();
    DateTimeSettings::TimeFormat timeFormat() const { return m_timeFormat; }
    DateTimeSettings::DateFormat dateFormat() const { return m_dateFormat; }

    // Sets the clocks to what the editors show, then stores both formats.
    void save();

    Ui_ScreenTimeDate ui;

private:
    DateTimeSettings::TimeFormat m_timeFormat = DateTimeSettings::Hours12;
    DateTimeSettings::DateFormat m_dateFormat = DateTimeSettings::DayMonthYear;
};
