#pragma once

#include "ui_ScreenUserTestEdit.h"

#include <QFrame>

// The content of the user test screens: the name of the check, and the unit
// with the measured value when the check has one.
class ScreenUserTestEditPrivate : public QFrame
{
public:
    explicit ScreenUserTestEditPrivate(QWidget *parent);
    ~ScreenUserTestEditPrivate() override;

    Ui_ScreenUserTestEdit ui;
};
