#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// The operator's date and time display formats, kept in the settings store,
// and the setting of the system and hardware clocks. Every read and write
// opens the settings store afresh, so a value written is seen by every later
// read anywhere in the program.
class DateTimeSettings : public QObject
{
    Q_OBJECT
public:
    // Stored as ints; the values stand for the Qt format strings below. The
    // store may hold any other number, which has no format string: the fixed
    // underlying type lets such a value be read and kept as it is.
    enum DateFormat : int { DayMonthYear = 0, MonthDayYear = 1 };
    enum TimeFormat : int { Hours12 = 0, Hours24 = 1 };

    static const QString dateFormatKey;
    static const QString timeFormatKey;

    explicit DateTimeSettings(QObject *parent = nullptr);

    // "dd/MM/yyyy" or "MM/dd/yyyy"; empty for any other value.
    static QString dateFormatString(DateFormat format);
    // "h:mm:ss ap" or "hh:mm:ss"; empty for any other value.
    static QString timeFormatString(TimeFormat format);

    DateFormat dateFormat() const;
    void setDateFormat(DateFormat format);
    TimeFormat timeFormat() const;
    void setTimeFormat(TimeFormat format);

    // Sets the system clock ("date -s yyyy.MM.dd-hh:mm:ss"), then copies it to
    // the hardware clock ("hwclock -w"). Blocks until both commands have ended.
    void setDateTime(const QDateTime &dateTime);
};
