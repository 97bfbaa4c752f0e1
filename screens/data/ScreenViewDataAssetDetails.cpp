/*
 * Shows one stored result from values its opener sets, and keeps its own copy of those on the
 * labels so that a language change can write them back. The results and test sequence keys pass
 * through readResultShown(), which loads the file into the result store again before either screen
 * reads from it, while Delete needs only the file name. The setters must run before exec(), since
 * the two flags decide what F2 and F3 do.
 */
#include "ScreenViewDataAssetDetails.h"

#include "Backend.h"
#include "Canvas.h"
#include "LogText.h"
#include "ScreenExitCode.h"
#include "ScreenInfo.h"
#include "ScreenViewDataAssetDetailsPrivate.h"
#include "ScreenViewDataTestResults.h"
#include "ScreenViewDataTestSequences.h"
#include "ScreensLog.h"
#include "TestResultManager.h"

#include <QEvent>

ScreenViewDataAssetDetails::ScreenViewDataAssetDetails(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataAssetDetailsPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    retranslate();
}

ScreenViewDataAssetDetails::~ScreenViewDataAssetDetails() = default;

void ScreenViewDataAssetDetails::retranslate()
{
    setSoftKeyText(F2, tr("Results", "results softkey"));
    setSoftKeyText(F3, tr("Test\nSeq", "test seq softkey"));
    setSoftKeyText(F4, tr("Delete", "Delete softkey"));
}

bool ScreenViewDataAssetDetails::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Resets the window title as well as the labels, so the title is read after it and the
        // values are written last.
        d->ui.retranslateUi(d);
        setTitle(d->windowTitle());
        // The form's texts include the value labels' placeholders.
        d->setAssetId(m_assetId);
        d->setDateTime(m_dateTime);
        d->setTestSequence(m_testSequence);
    }
    return ScreenBase::event(event);
}

void ScreenViewDataAssetDetails::setAssetId(const QString &assetId)
{
    m_assetId = assetId;
    d->setAssetId(assetId);
}

void ScreenViewDataAssetDetails::setFilename(const QString &fileName)
{
    m_filename = fileName;
}

void ScreenViewDataAssetDetails::setDateTime(const QDateTime &dateTime)
{
    m_dateTime = dateTime;
    d->setDateTime(dateTime);
}

void ScreenViewDataAssetDetails::setTestSequence(const QString &name)
{
    m_testSequence = name;
    d->setTestSequence(name);
}

void ScreenViewDataAssetDetails::setResultAvailable(bool available)
{
    m_resultAvailable = available;
}

void ScreenViewDataAssetDetails::setResultDamaged(bool damaged)
{
    m_resultDamaged = damaged;
}

// Uses no member, so the list can call it before a details screen exists.
void ScreenViewDataAssetDetails::showResultDamaged()
{
    ScreenInfo info(Canvas::instance());
    info.setTitle(tr("Result Damaged", "Title of the screen shown for a stored result whose file is damaged"));
    info.setType(ScreenInfo::OkType);
    info.setText(tr("The file of this result is damaged. Its readings cannot be shown.",
                    "Shown instead of the readings of a stored result whose bytes do not add up"),
                 ScreenInfo::Sentence);
    info.exec();
}

void ScreenViewDataAssetDetails::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Closed);
        break;
    case F2:
    case F3:
        // Tested before m_resultAvailable, which stays true when readResultShown() finds the
        // damage: the next press then shows the message without reading the file again.
        if (m_resultDamaged) {
            showResultDamaged();
        } else if (m_resultAvailable && readResultShown()) {
            if (key == F2)
                showTestResults();
            else
                showTestSequence();
        }
        break;
    case F4:
        askAndDelete();
        break;
    default:
        break;
    }
}

void ScreenViewDataAssetDetails::showTestResults()
{
    ScreenViewDataTestResults tests(Canvas::instance());
    tests.setName(m_testSequence);
    // Builds the lines from the store's current result, so it relies on readResultShown() having
    // just returned true, and it must run before exec() for the list to have lines to show.
    tests.updateResultList();
    tests.exec();
}

bool ScreenViewDataAssetDetails::readResultShown()
{
    // Listing or exporting results reads other files into the store's single
    // current result: what F2 and F3 open must come from this one.
    TestResultManager::StoredFile found = TestResultManager::StoredFile::Unreadable;
    if (Backend::instance()->testResultManager()->openApplianceResult(m_filename, &found))
        return true;
    if (found == TestResultManager::StoredFile::Damaged) {
        // Damaged since the list read it: the store has named the fault.
        m_resultDamaged = true;
        showResultDamaged();
        return false;
    }
    // Not found damaged, yet not opened either: neither flag changes, so the next press tries the
    // file again. The operator gets no message, only the log does.
    qCWarning(lcScreens, "ScreenViewDataAssetDetails: cannot read the result \"%s\"",
              qUtf8Printable(LogText::printable(m_filename)));
    return false;
}

void ScreenViewDataAssetDetails::showTestSequence()
{
    ScreenViewDataTestSequences viewer(Canvas::instance());
    viewer.setTestSequenceName(m_testSequence);
    viewer.getTestListFromAssetData();
    viewer.exec();
}

void ScreenViewDataAssetDetails::askAndDelete()
{
    int answer = 0;
    {
        // The question has a block of its own so that it is destroyed before a failure screen
        // opens or this screen closes; the answer outlives it.
        ScreenInfo question(Canvas::instance());
        question.setTitle(tr("Delete Test Result?", "Title of the delete test result screen"));
        question.setType(ScreenInfo::YesNoType);
        question.setText(tr("Are you sure?", "Main message shown when about to delete a test result"));
        question.setInformativeText(tr("This will delete the current test result",
                                       "Informative message shown when about to delete a test result"));
        answer = question.exec();
    }
    // The && stops at any answer but Yes, so the file is touched only after a Yes. A removal that
    // succeeds skips the block below and closes without a further message.
    if (answer == ScreenInfo::YesAnswer
        && !Backend::instance()->testResultManager()->removeApplianceResult(m_filename)) {
        qCWarning(lcScreens, "ScreenViewDataAssetDetails: cannot delete the result \"%s\"",
                  qUtf8Printable(LogText::printable(m_filename)));
        ScreenInfo failure(Canvas::instance());
        failure.setTitle(tr("Delete Test Result", "Title of the screen shown when a test result could not be deleted"));
        failure.setType(ScreenInfo::OkType);
        failure.setText(
            tr("Failed to delete test result", "Main message shown when a test result could not be deleted"),
            ScreenInfo::Sentence);
        failure.exec();
    }
    // Reached after a No and after a failed deletion too. The list refills its table once exec()
    // returns, which is when a deleted row disappears.
    done(ScreenExitCode::Closed);
}
