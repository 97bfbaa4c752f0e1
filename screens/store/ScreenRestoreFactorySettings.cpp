#include "ScreenRestoreFactorySettings.h"

#include "Canvas.h"
#include "FileUtils.h"
#include "ScreenExitCode.h"
#include "ScreenInfo.h"
#include "ScreenRestoreFactorySettingsPrivate.h"
#include "Settings.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"

#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStringList>

ScreenRestoreFactorySettings::ScreenRestoreFactorySettings(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenRestoreFactorySettingsPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    setSoftKeyText(F2, QString());
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, tr("RESTORE"));
    d->ui.restoreSettingsBox->setFocus();
}

ScreenRestoreFactorySettings::~ScreenRestoreFactorySettings() = default;

void ScreenRestoreFactorySettings::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Back);
        break;
    case F4:
        restore();
        break;
    default:
        break;
    }
}

void ScreenRestoreFactorySettings::restore()
{
    QPointer<ScreenInfo> info = new ScreenInfo(Canvas::instance());
    info->setType(ScreenInfo::YesNoType);
    info->setTitle(tr("Factory Restore", "Title of the Factory Restore screen"));
    info->setText(tr("Are you sure?", "Main message shown when about to restore factory settings"));
    info->setInformativeText(tr("The selected items will be restored to factory settings, you will be "
                                "required to power down once this step is complete.",
                                "Informative message shown when about to restore factory settings"));
    const int answer = info->exec();
    if (answer != 3) {
        delete info;
        done(2);
        return;
    }

    QStringList failures;
    if (d->isRestoreSettingsChecked()) {
        Settings settings;
        settings.clear();
        // Written back now, so that "sync" below puts the empty store on the
        // partition. Judged by this save alone: the status also tells of the
        // constructor's, which waits while an earlier refused save's pause
        // runs.
        if (!settings.save())
            failures << tr("The settings could not be cleared.");
    }
    // Each directory is emptied on its own: a file that cannot be deleted in
    // one leaves the others to be done.
    if (d->isDeleteSequencesChecked() && !FileUtils::removeDirContents(TestSequenceManager::testSequenceDirectory))
        failures << tr("Some test sequences could not be deleted.");
    if (d->isDeleteGraphsChecked() && !FileUtils::removeDirContents(TestSequenceManager::refGraphDirectory))
        failures << tr("Some reference graphs could not be deleted.");
    if (d->isDeleteResultsChecked() && !FileUtils::removeDirContents(TestResultManager::assetResultsDirectory))
        failures << tr("Some test results could not be deleted.");

    if (QProcess::execute(QStringLiteral("sync"), {}) != 0)
        failures << tr("The data could not be written to the memory.");

    if (!info)
        return;
    info->setTitle(tr("Factory Restore", "Title of the Factory Restore screen"));
    info->setType(ScreenInfo::NoButtonsType);
    info->setText(tr("Please turn the power off", "Main message shown after restore factory settings"));
    QString informative = tr("You must turn off the power for the new settings to take effect",
                             "Informative message shown when after restore factory settings");
    for (const QString &failure : qAsConst(failures))
        informative += QLatin1Char('\n') + failure;
    info->setInformativeText(informative);

    // The stores still hold what they read before the restore, so nothing may
    // go on until the unit is switched off. Only destroying the notice (or
    // this screen) ends the loop; the instrument never does.
    const QPointer<ScreenRestoreFactorySettings> self(this);
    while (info && self) {
        if (info->exec() == -1)
            break;
    }
    delete info;
}
