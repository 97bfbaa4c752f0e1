/*
 * Runs the list of stored results: the wheel moves the selection in the table widget, and the keys
 * act on the row selected there. Opening a row first makes its file the result store's current
 * one, so that the details screen can be filled from the store, and the table is refilled once
 * that screen has closed. The table widget holds the rows, the sort state and the selected row;
 * this class keeps no copy of them.
 */
#include "ScreenViewData.h"

#include "Backend.h"
#include "Canvas.h"
#include "DataTransferLauncher.h"
#include "ScreenExitCode.h"
#include "ScreenViewDataAssetDetails.h"
#include "ScreenViewDataPrivate.h"
#include "TestResultManager.h"

#include <QEvent>
#include <QWheelEvent>

ScreenViewData::ScreenViewData(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    retranslate();
}

ScreenViewData::~ScreenViewData() = default;

void ScreenViewData::retranslate()
{
    setSoftKeyText(F2, tr("VIEW"));
    setSoftKeyText(F3, tr("TRANSFER"));
    setSoftKeyText(F4, tr("SORT"));
}

bool ScreenViewData::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Runs before setTitle(), which reads the window title that the form's texts set.
        d->ui.retranslateUi(d);
        setTitle(d->windowTitle());
    }
    return ScreenBase::event(event);
}

void ScreenViewData::wheelEvent(QWheelEvent *event)
{
    // Only the sign counts: a delta of 120 and one of 240 both move one row.
    if (event->angleDelta().y() > 0)
        d->nextItem();
    else
        d->previousItem();
    event->accept();
}

void ScreenViewData::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Closed);
        break;
    case F2:
    case F6:
    case RotKey:
        if (d->dataTableSize() > 0)
            openAssetDetails();
        break;
    case F3:
        if (d->dataTableSize() > 0) {
            // The transfer reads the file itself; it is made current all the
            // same, as every reader of one result does first.
            const QString name = d->openAsset(nullptr);
            DataTransferLauncher::run({ name });
        }
        break;
    case F4:
        d->setSort();
        break;
    default:
        break;
    }
    // Puts the highlight back on the kept row after any key; on an empty table it does nothing.
    d->reselectRow();
}

void ScreenViewData::openAssetDetails()
{
    TestResultManager::StoredFile found = TestResultManager::StoredFile::Unreadable;
    const QString name = d->openAsset(&found);
    const bool opened = found == TestResultManager::StoredFile::Whole;
    // The operator learns why nothing of it is shown, and may still delete it.
    if (found == TestResultManager::StoredFile::Damaged)
        ScreenViewDataAssetDetails::showResultDamaged();
    {
        ScreenViewDataAssetDetails details(Canvas::instance());
        if (opened) {
            TestResultManager *results = Backend::instance()->testResultManager();
            details.setAssetId(results->getCurrentAssetId());
            details.setDateTime(results->getCurrentAssetDateTime());
            details.setTestSequence(results->getCurrentApplianceResultSequenceName());
        } else {
            // The store still holds another result: only what the row knows.
            details.setAssetId(d->selectedAssetId());
            details.setDateTime(QDateTime());
            details.setTestSequence(QString());
        }
        // Set whether or not the file opened, because Delete works from this name alone.
        details.setFilename(name);
        details.setResultAvailable(opened);
        details.setResultDamaged(found == TestResultManager::StoredFile::Damaged);
        details.exec();
    }
    // With five rows, deleting the one at row 4 leaves the kept row at 3. The refill also returns
    // to date ascending.
    d->updateResultsList();
}
