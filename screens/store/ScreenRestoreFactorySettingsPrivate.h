#pragma once

#include "ui_ScreenRestoreFactorySettings.h"

#include <QFrame>

// The content of the factory restore screen: one box per part to restore.
class ScreenRestoreFactorySettingsPrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenRestoreFactorySettingsPrivate(QWidget *parent);

    bool isRestoreSettingsChecked() const;
    bool isDeleteSequencesChecked() const;
    bool isDeleteGraphsChecked() const;
    bool isDeleteResultsChecked() const;

    Ui_ScreenRestoreFactorySettings ui;
};
