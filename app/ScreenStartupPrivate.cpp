/*
 * Shows the product label and keeps the date and time running: each timer tick rereads the display
 * formats, then rewrites both labels.
 */
#include "ScreenStartupPrivate.h"

#include "Backend.h"
#include "DateTimeSettings.h"

#include <QDateTime>

ScreenStartupPrivate::ScreenStartupPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    m_clockTimer.start(ClockIntervalMs);
    connect(&m_clockTimer, &QTimer::timeout, this, &ScreenStartupPrivate::secondTimeout);
    readFormats();
}

void ScreenStartupPrivate::setProductLabel(const QString &text)
{
    ui.label->setText(text);
}

QString ScreenStartupPrivate::productLabel() const
{
    return ui.label->text();
}

void ScreenStartupPrivate::retranslate()
{
    ui.retranslateUi(this);
}

void ScreenStartupPrivate::readFormats()
{
    const DateTimeSettings *settings = Backend::instance()->dateTimeSettings();
    m_dateFormat = DateTimeSettings::dateFormatString(settings->dateFormat());
    m_timeFormat = DateTimeSettings::timeFormatString(settings->timeFormat());
}

void ScreenStartupPrivate::secondTimeout()
{
    readFormats();
    // Both labels come from one reading of the clock. With two readings around midnight, the old
    // date could stand beside 00:00 of the new day.
    const QDateTime now = QDateTime::currentDateTime();
    ui.dateLabel->setText(now.date().toString(m_dateFormat));
    ui.timeLabel->setText(now.time().toString(m_timeFormat));
}
