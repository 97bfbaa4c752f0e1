#include "ScreenTimeDatePrivate.h"

#include "Backend.h"

#include <QDateTime>

ScreenTimeDatePrivate::ScreenTimeDatePrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    // One reading of the clock for both editors, so that a screen opened at
    // midnight never shows the old day with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    ui.timeEdit->setTime(now.time());
    ui.dateEdit->setDate(now.date());
    const DateTimeSettings *settings = Backend::instance()->dateTimeSettings();
    setTimeFormat(settings->timeFormat());
    setDateFormat(settings->dateFormat());
}

ScreenTimeDatePrivate::~ScreenTimeDatePrivate() = default;

void ScreenTimeDatePrivate::setTimeFormat(DateTimeSettings::TimeFormat format)
{
    m_timeFormat = format;
    ui.timeEdit->setDisplayFormat(DateTimeSettings::timeFormatString(format));
}

void ScreenTimeDatePrivate::setDateFormat(DateTimeSettings::DateFormat format)
{
    m_dateFormat = format;
    const QString text = DateTimeSettings::dateFormatString(format);
    ui.dateEdit->setDisplayFormat(text);
    ui.dateFormatLabel->setText(text);
}

void ScreenTimeDatePrivate::toggleTimeFormat()
{
    switch (m_timeFormat) {
    case DateTimeSettings::Hours12:
        setTimeFormat(DateTimeSettings::Hours24);
        break;
    case DateTimeSettings::Hours24:
        setTimeFormat(DateTimeSettings::Hours12);
        break;
    }
}

void ScreenTimeDatePrivate::toggleDateFormat()
{
    switch (m_dateFormat) {
    case DateTimeSettings::DayMonthYear:
        setDateFormat(DateTimeSettings::MonthDayYear);
        break;
    case DateTimeSettings::MonthDayYear:
        setDateFormat(DateTimeSettings::DayMonthYear);
        break;
    }
}

void ScreenTimeDatePrivate::save()
{
    // The operator saves what is displayed: the editors do not run on, so a
    // save without edits sets the clock back to the moment the screen opened.
    DateTimeSettings *settings = Backend::instance()->dateTimeSettings();
    settings->setDateTime(QDateTime(ui.dateEdit->date(), ui.timeEdit->time()));
    settings->setDateFormat(m_dateFormat);
    settings->setTimeFormat(m_timeFormat);
}
