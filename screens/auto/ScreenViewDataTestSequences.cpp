#include "ScreenViewDataTestSequences.h"

#include "Backend.h"
#include "Canvas.h"
#include "MeasurementBoardController.h"
#include "ScreenExitCode.h"
#include "ScreenViewDataHFLeakageTestSettingsPage1.h"
#include "ScreenViewDataPowerTestSettingsPage1.h"
#include "ScreenViewDataRemTestSettings.h"
#include "ScreenViewDataUserTestSettings.h"
#include "ScreensLog.h"
#include "SequenceStepSettings.h"
#include "Settings.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestSequenceElements.h"

#include <QEvent>

ScreenViewDataTestSequences::ScreenViewDataTestSequences(QWidget *parent)
    : ScreenTestSequencesEdit(parent)
{
    setBackSoftKey();
    retranslate();
}

ScreenViewDataTestSequences::~ScreenViewDataTestSequences() = default;

void ScreenViewDataTestSequences::retranslate()
{
    setSoftKeyText(F2, tr("VIEW", "Shortcut key for the 'View' menu item"));
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, QString());
}

bool ScreenViewDataTestSequences::event(QEvent *event)
{
    // The editor applies its own keys again first; nothing may be added,
    // edited or copied here.
    const bool handled = ScreenTestSequencesEdit::event(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return handled;
}

void ScreenViewDataTestSequences::getTestListFromAssetData()
{
    Backend *backend = Backend::instance();
    backend->testSequenceManager()->openTestSequence(backend->testResultManager()->currentApplianceResult());
    updateTestList();
}

void ScreenViewDataTestSequences::softKeyPressed(ScreenBase::SoftKey key)
{
    // Nothing goes on to the editor or the menu: their green key and push
    // would edit the step.
    switch (key) {
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    case F2:
        viewStep(currentIndex());
        break;
    default:
        break;
    }
}

void ScreenViewDataTestSequences::viewStep(int row)
{
    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    // No highlighted row (an empty list) names no step.
    const Zk::VqrTestSequenceElement *step = sequences->getTestElementPtr(stepOfRow(row));
    if (!step)
        return;
    if (SequenceStepSettings::isRunnable(*step)) {
        {
            // Every key before the screen is built: the pages read them then.
            Settings settings;
            SequenceStepSettings::writeKeys(*step, settings, SequenceStepSettings::LeaveRemKeys, sequences);
        }
        switch (SequenceStepSettings::family(step->id)) {
        case SequenceStepSettings::RemFamily: {
            const auto *rem = static_cast<const Zk::VqrTestSequenceElementESARemTest *>(step);
            ScreenViewDataRemTestSettings screen(Canvas::instance());
            screen.setUpLimit(rem->upperLimit);
            screen.setDownLimit(rem->lowerLimit);
            screen.exec();
            break;
        }
        case SequenceStepSettings::HfLeakageFamily: {
            ScreenViewDataHFLeakageTestSettingsPage1 screen(Canvas::instance());
            screen.showPowerSettings(true);
            screen.exec();
            break;
        }
        case SequenceStepSettings::ContinuousFamily:
        case SequenceStepSettings::GraphFamily:
        case SequenceStepSettings::ExternalLoadFamily: {
            const auto unit = TestSequenceManager::UNIT_OF_LIMITS(SequenceStepSettings::unit(step->id));
            ScreenViewDataPowerTestSettingsPage1 screen(unit, Canvas::instance());
            screen.setTestType(MeasurementBoardController::SECTION(SequenceStepSettings::section(step->id)), unit,
                               false);
            // After setTestType, whose third argument hides them again.
            screen.showAutoModeWidgets(true);
            screen.exec();
            break;
        }
        case SequenceStepSettings::UserTestFamily: {
            const auto *user = static_cast<const Zk::VqrTestSequenceElementUserTest *>(step);
            ScreenViewDataUserTestSettings screen(Canvas::instance());
            screen.setTestName(user->name.text());
            screen.setTestUnit(user->units.text());
            screen.exec();
            break;
        }
        case SequenceStepSettings::NoFamily:
            break;
        }
    } else if (SequenceStepSettings::family(step->id) != SequenceStepSettings::NoFamily) {
        // A damaged step (an HF leakage step without a test code) would show
        // the values another step left in the keys.
        qCWarning(lcScreens) << "ScreenViewDataTestSequences: the step cannot be shown, id" << int(step->id);
    }
    // A test of another instrument has no view; the list is rebuilt all the same.
    updateTestList();
    setCurrentIndex(row);
}
