#pragma once

#include "ui_ScreenInfo.h"

#include <QFrame>

// The content of an information screen: the main text above the smaller
// explanatory text, both hidden until given a text.
class ScreenInfoPrivate : public QFrame
{
public:
    explicit ScreenInfoPrivate(QWidget *parent);
    ~ScreenInfoPrivate() override;

    Ui_ScreenInfo ui;
    // The form's look of the main text as a headline.
    QString headlineStyleSheet;
};
