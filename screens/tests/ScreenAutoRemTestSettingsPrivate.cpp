/*
 * Builds the limit form, whose fields the owning screen reads and writes directly.
 */
#include "ScreenAutoRemTestSettingsPrivate.h"

ScreenAutoRemTestSettingsPrivate::ScreenAutoRemTestSettingsPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
}

ScreenAutoRemTestSettingsPrivate::~ScreenAutoRemTestSettingsPrivate() = default;
