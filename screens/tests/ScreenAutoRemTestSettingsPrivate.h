#pragma once

#include "ui_ScreenAutoRemTestSettings.h"

#include <QFrame>

// The content of the REM limit editor: the two limits in ohms.
class ScreenAutoRemTestSettingsPrivate : public QFrame
{
public:
    explicit ScreenAutoRemTestSettingsPrivate(QWidget *parent);
    ~ScreenAutoRemTestSettingsPrivate() override;

    Ui_ScreenAutoRemTestSettings ui;
};
