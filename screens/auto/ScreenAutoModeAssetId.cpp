#include "ScreenAutoModeAssetId.h"

#include "AbortFailChoice.h"
#include "Backend.h"
#include "BluetoothFavourites.h"
#include "Canvas.h"
#include "ScreenAbortFailMenu.h"
#include "ScreenAutoModeAssetIdPrivate.h"
#include "ScreenExitCode.h"
#include "ScreenInfo.h"
#include "ScreenMemoryUsage.h"
#include "ScreensLog.h"
#include "SequenceStepSettings.h"
#include "Settings.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestSequenceElement.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>

ScreenAutoModeAssetId::ScreenAutoModeAssetId(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenAutoModeAssetIdPrivate(this))
    , m_sequences(Backend::instance()->testSequenceManager())
    , m_results(Backend::instance()->testResultManager())
{
    setScreenWidget(d);
    setBackSoftKey();
    setSoftKeyText(F2, QString());
    setSoftKeyText(F3, QString());
    // The one text of the screen that is never translated.
    setSoftKeyText(F4, QStringLiteral("Next"));
    softKey(F4)->setEnabled(false);
    connect(d, &ScreenAutoModeAssetIdPrivate::AssetIdChanged, this, &ScreenAutoModeAssetId::validateAssetId);

    // The link comes up later, or not at all; a scan then arrives as data.
    Backend::instance()->bluetoothFavourties()->connectDevice(BluetoothFavourites::BarCode);

    // A run writes a result file: warn before the screen shows, and go on.
    if (ScreenMemoryUsage::checkMemoryUsage() > ScreenMemoryUsage::memoryWarningLevelPercent)
        ScreenMemoryUsage::showMemoryWarning(ScreenMemoryUsage::memoryWarningLevelPercent);
}

ScreenAutoModeAssetId::~ScreenAutoModeAssetId() = default;

void ScreenAutoModeAssetId::validateAssetId(QString str)
{
    softKey(F4)->setEnabled(!str.isEmpty());
}

bool ScreenAutoModeAssetId::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenBase::event(event);
}

void ScreenAutoModeAssetId::retranslate()
{
    d->ui.retranslateUi(d);
    setTitle(d->windowTitle());
}

void ScreenAutoModeAssetId::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Closed);
        break;
    case F4:
        if (softKey(F4)->isEnabled() && !m_running)
            runSequence();
        break;
    default:
        break;
    }
}

void ScreenAutoModeAssetId::showMessage(const QString &text)
{
    showGreenRedMessage(text, QString(), tr("OK"), 1, true);
}

void ScreenAutoModeAssetId::showTooLong()
{
    ScreenInfo info(Canvas::instance());
    info.setType(ScreenInfo::OkType);
    info.setTitle(tr("Sequence Too Long", "Title of the screen shown when a sequence is too long to be run"));
    info.setText(tr("The results of this sequence would be too large to store. Edit the sequence to remove some "
                    "steps.",
                    "Shown when the chosen sequence is too long to be run"),
                 ScreenInfo::Sentence);
    info.exec();
}

int ScreenAutoModeAssetId::runTest(Zk::VqrTestSequenceElement *element)
{
    if (!element)
        return TestScreenExitCode::TestAborted;
    {
        Settings settings;
        if (!SequenceStepSettings::writeKeys(*element, settings, SequenceStepSettings::WriteRemKeys, m_sequences))
            return TestScreenExitCode::TestAborted;
    }
    std::unique_ptr<ScreenBase> screen = SequenceStepSettings::createRunScreen(*element, Canvas::instance());
    if (!screen)
        return TestScreenExitCode::TestAborted;
    const QPointer<ScreenBase> alive(screen.get());
    const int code = screen->exec();
    if (!alive)
        (void)screen.release(); // destroyed while it ran: not ours to delete again
    return code;
}

void ScreenAutoModeAssetId::recordStep(quint8 id, int exitCode, bool skipped)
{
    if (skipped) {
        m_results->addSkippedTest(id);
        return;
    }
    if (SequenceStepSettings::family(id) == SequenceStepSettings::GraphFamily)
        m_results->storeCurrentGraphTestResults();
    else
        m_results->storeCurrentTestResult();
    if (exitCode == TestScreenExitCode::TestFailed)
        m_results->setCurrentOverallStatus(Zk::StatusFail);
}

void ScreenAutoModeAssetId::runSequence()
{
    m_running = true;
    m_results->deleteAllTestResults();
    if (!m_sequences->openTestSequence(d->getTestSequenceName())) {
        showMessage(tr("Failed to open Test Sequence"));
        m_running = false;
        return;
    }
    // Stored before the size rule, or copied onto the unit: its result could
    // not be stored after the operator had run every step.
    if (m_sequences->isCurrentTestSequenceTooLong()) {
        showTooLong();
        m_running = false;
        return;
    }
    // Every step must be one this instrument runs, and an HF step's stored
    // code must name an HF leakage test: a damaged or imported sequence is
    // refused before anything runs.
    bool valid = m_sequences->isValidCurrentTestSequence();
    for (int i = 0; valid && i < m_sequences->getCurrentTestSequenceSize(); ++i) {
        const Zk::VqrTestSequenceElement *element = m_sequences->getTestElementPtr(i);
        valid = element && SequenceStepSettings::isRunnable(*element);
    }
    if (!valid) {
        showMessage(tr("Invalid Test Sequence"));
        m_running = false;
        return;
    }

    bool save = true;
    m_results->setCurrentOverallStatus(Zk::StatusPass);
    // The run keeps this asset ID, whatever a scan during the run does to the field.
    m_results->setAssetId(Zk::VqrMaxLengthString<26>(d->getAssetId()));

    for (int i = 0; i < m_sequences->getCurrentTestSequenceSize(); ++i) {
        Zk::VqrTestSequenceElement *element = m_sequences->getTestElementPtr(i);
        const quint8 id = element->id;
        // A step that hands over nothing must not store the result of the
        // step before it.
        m_results->setCurrentTestResult(nullptr);
        m_results->setCurrentGraphTestResults(nullptr);
        int code = runTest(element);
        if (code != TestScreenExitCode::TestPassed && code != TestScreenExitCode::TestFailed) {
            // A cancelled REM calibration, a screen destroyed while it ran or
            // any other end: the step did not complete.
            if (code != TestScreenExitCode::TestAborted)
                qCDebug(lcScreens) << "step" << i << "ended with" << code << "- taken as aborted";
            code = TestScreenExitCode::TestAborted;
        }
        if (code == TestScreenExitCode::TestPassed) {
            recordStep(id, code, false);
            continue;
        }

        int choice;
        {
            ScreenAbortFailMenu menu;
            choice = menu.exec();
        }
        if (choice == AbortFailChoice::RestartTest) {
            qCDebug(lcScreens) << "RestartTest";
            --i;
        } else if (choice == AbortFailChoice::RestartTestSequence) {
            qCDebug(lcScreens) << "delete all test results, restart sequence";
            m_results->deleteAllTestResults();
            m_results->setCurrentOverallStatus(Zk::StatusPass);
            i = -1;
        } else if (choice == AbortFailChoice::NextTest) {
            recordStep(id, code, code == TestScreenExitCode::TestAborted);
        } else if (choice == AbortFailChoice::EndTestSequence) {
            // A failed unit must not be saved as passing: its failed result
            // and readings are kept and the asset fails. An aborted step has
            // no verdict and is skipped like the steps after it.
            int firstSkipped = i;
            if (code == TestScreenExitCode::TestFailed) {
                recordStep(id, code, false);
                ++firstSkipped;
            }
            for (int later = firstSkipped; later < m_sequences->getCurrentTestSequenceSize(); ++later)
                m_results->addSkippedTest(m_sequences->getTestElementPtr(later)->id);
            break;
        } else {
            // Abort, or a menu that ended without a choice: nothing is saved.
            save = false;
            break;
        }
    }

    if (save) {
        m_results->setApplianceData();
        qCDebug(lcScreens) << "saving asset";
        if (!m_results->saveCurrentApplianceResult())
            showMessage(tr("Failed to save Test Results"));
    }
    m_running = false;
}
