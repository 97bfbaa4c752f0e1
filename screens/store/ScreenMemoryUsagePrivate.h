#pragma once

#include "ui_ScreenMemoryUsage.h"

#include <QFrame>

// The content of the memory usage screen, filled once when it is made.
class ScreenMemoryUsagePrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenMemoryUsagePrivate(QWidget *parent);

    Ui_ScreenMemoryUsage ui;
};
