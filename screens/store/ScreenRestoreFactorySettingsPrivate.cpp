/*
 * Builds the restore screen's form and reports, box by box, what is ticked; each getter reads its
 * check box live, so no copy is kept and an answer can change between calls.
 */
#include "ScreenRestoreFactorySettingsPrivate.h"

ScreenRestoreFactorySettingsPrivate::ScreenRestoreFactorySettingsPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
}

bool ScreenRestoreFactorySettingsPrivate::isRestoreSettingsChecked() const
{
    return ui.restoreSettingsBox->isChecked();
}

bool ScreenRestoreFactorySettingsPrivate::isDeleteSequencesChecked() const
{
    return ui.deleteTestSequencesBox->isChecked();
}

bool ScreenRestoreFactorySettingsPrivate::isDeleteGraphsChecked() const
{
    return ui.deleteRefGraphsBox->isChecked();
}

bool ScreenRestoreFactorySettingsPrivate::isDeleteResultsChecked() const
{
    return ui.deleteResultsBox->isChecked();
}
