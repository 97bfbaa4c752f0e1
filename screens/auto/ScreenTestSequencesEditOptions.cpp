/*
 * Runs a two-row menu that deletes or copies one step through the shared TestSequenceManager. The
 * opener sets the step index before running the menu; a key press then acts on the store and
 * closes the menu. The exit code tells which action was chosen, not whether the sequence changed.
 * The menu itself holds only the index, so the opener has to read the steps again afterwards.
 */
#include "ScreenTestSequencesEditOptions.h"

#include "Backend.h"
#include "Canvas.h"
#include "ScreenInfo.h"
#include "TestSequenceManager.h"

#include <QEvent>

namespace {

TestSequenceManager *store()
{
    return Backend::instance()->testSequenceManager();
}

} // namespace

ScreenTestSequencesEditOptions::ScreenTestSequencesEditOptions(QWidget *parent)
    : ScreenMenu(parent)
{
    setBackSoftKey();
    setItemSize(QSize(200, 20), 0);
    retranslate();
}

ScreenTestSequencesEditOptions::~ScreenTestSequencesEditOptions() = default;

void ScreenTestSequencesEditOptions::retranslate()
{
    // Read before the items are set again and restored at the end, so that a change of language
    // keeps the highlight on the same row. A negative value means there is no row to restore.
    const int row = currentIndex();
    setTitle(tr("Test Options", "Title for the test options menu"));
    setMenuItems({ tr("Delete", "Menu item"), tr("Copy", "Menu item") });
    mapItemIndexToSoftKey(0, tr("DELETE", "Shortcut key for the 'Delete' menu item"), F2);
    mapItemIndexToSoftKey(1, tr("COPY", "Shortcut key for the 'Copy' menu item"), F3);
    if (row >= 0)
        setCurrentIndex(row);
}

bool ScreenTestSequencesEditOptions::event(QEvent *event)
{
    // Strings from tr() do not change by themselves once set, so the title, rows and key labels
    // are all set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenTestSequencesEditOptions::setTestIndex(int index)
{
    m_index = index;
}

int ScreenTestSequencesEditOptions::getTestIndex() const
{
    return m_index;
}

void ScreenTestSequencesEditOptions::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(Back);
        break;
    case F2:
        deleteTest();
        done(DeleteAsked);
        break;
    case F3:
        // The store copies only a step of its list, and only of a kind this
        // instrument runs; anything else changes nothing.
        store()->copyTestElement(m_index);
        done(Copied);
        break;
    default:
        break;
    }
    // The green key and the push come back as the key of the highlighted row.
    ScreenMenu::softKeyPressed(key);
}

void ScreenTestSequencesEditOptions::deleteTest()
{
    ScreenInfo question(Canvas::instance());
    question.setTitle(tr("Delete Test?", "Title of the delete test sequence screen"));
    question.setType(ScreenInfo::YesNoType);
    question.setText(tr("Are you sure?", "Main message shown when about to delete a test"));
    question.setInformativeText(tr("This will delete the current test from the test sequence",
                                   "Informative message shown when about to delete a test"));
    // exec() blocks until the question is closed, and any result but YesAnswer leaves the sequence
    // as it was.
    if (question.exec() == ScreenInfo::YesAnswer)
        store()->deleteTestElement(m_index);
}
