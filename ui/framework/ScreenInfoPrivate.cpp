/*
 * Builds the message form, saving the headline style before setText() can replace it.
 */
#include "ScreenInfoPrivate.h"

ScreenInfoPrivate::ScreenInfoPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    headlineStyleSheet = ui.textLabel->styleSheet();
    ui.textLabel->hide();
    ui.informativeTextLabel->hide();
}

ScreenInfoPrivate::~ScreenInfoPrivate() = default;
