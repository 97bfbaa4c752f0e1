#pragma once

#include "ui_ScreenStartup.h"

#include <QFrame>
#include <QString>
#include <QTimer>

// The content of the start-up screen: the product label and a running date
// and time. The clock ticks every 100 ms and reads the operator's formats at
// every tick, so a change made on the time and date screen shows at once; it
// keeps running while other screens cover the start-up screen.
class ScreenStartupPrivate : public QFrame
{
    Q_OBJECT
public:
    static constexpr int ClockIntervalMs = 100;

    explicit ScreenStartupPrivate(QWidget *parent);

    void setProductLabel(const QString &text);
    QString productLabel() const;
    // Applies the form's texts again; this overwrites the product label and
    // empties the date and time until the next tick.
    void retranslate();

    Ui_ScreenStartup ui;

private slots:
    void secondTimeout();

private:
    void readFormats();

    QTimer m_clockTimer;
    QString m_dateFormat;
    QString m_timeFormat;
};
