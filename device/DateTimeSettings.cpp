#include "DateTimeSettings.h"

#include "DeviceLog.h"
#include "Platform.h"
#include "Settings.h"

#include <QLocale>

const QString DateTimeSettings::dateFormatKey = QStringLiteral("DateTimeSettings/DateFormat");
const QString DateTimeSettings::timeFormatKey = QStringLiteral("DateTimeSettings/TimeFormat");

DateTimeSettings::DateTimeSettings(QObject *parent)
    : QObject(parent)
{
}

QString DateTimeSettings::dateFormatString(DateFormat format)
{
    switch (format) {
    case DayMonthYear:
        return QStringLiteral("dd/MM/yyyy");
    case MonthDayYear:
        return QStringLiteral("MM/dd/yyyy");
    }
    return QString();
}

QString DateTimeSettings::timeFormatString(TimeFormat format)
{
    switch (format) {
    case Hours12:
        return QStringLiteral("h:mm:ss ap");
    case Hours24:
        return QStringLiteral("hh:mm:ss");
    }
    return QString();
}

DateTimeSettings::DateFormat DateTimeSettings::dateFormat() const
{
    return DateFormat(Settings().value(dateFormatKey, 0).toInt());
}

void DateTimeSettings::setDateFormat(DateFormat format)
{
    Settings().setValue(dateFormatKey, int(format));
}

DateTimeSettings::TimeFormat DateTimeSettings::timeFormat() const
{
    return TimeFormat(Settings().value(timeFormatKey, 0).toInt());
}

void DateTimeSettings::setTimeFormat(TimeFormat format)
{
    Settings().setValue(timeFormatKey, int(format));
}

void DateTimeSettings::setDateTime(const QDateTime &dateTime)
{
    // An invalid date formats as an empty text, and "date -s " with nothing
    // after it is not a clock setting: refuse it instead of running it.
    if (!dateTime.isValid()) {
        qCWarning(lcClock) << "DateTimeSettings: refusing to set the clock to an invalid date and time";
        return;
    }
    // The C locale: QDateTime's own formatting follows the system locale,
    // which in some languages writes digits other than 0-9 that "date -s"
    // does not read.
    const QString command
        = QStringLiteral("date -s ") + QLocale::c().toString(dateTime, QStringLiteral("yyyy.MM.dd-hh:mm:ss"));
    // The clock keeps its old value when a command fails; the caller is not
    // told, but the log says which step refused.
    if (const int status = Platform::system(command))
        qCWarning(lcClock) << "DateTimeSettings:" << command << "failed with status" << status;
    if (const int status = Platform::system(QStringLiteral("hwclock -w")))
        qCWarning(lcClock) << "DateTimeSettings: hwclock -w failed with status" << status;
}
