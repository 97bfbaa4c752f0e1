/*
 * Runs a three-row menu that deletes, copies or renames one stored sequence, named by the opener
 * beforehand. Each action runs to its end, questions and name entry included, before the menu
 * closes with that action's code. The code is the same for success, failure and a cancelled
 * action, so the opener reads the failure texts after the menu has closed. The held name is what
 * the actions work on, and a successful rename replaces it.
 */
#include "ScreenTestSequencesOptions.h"

#include "Backend.h"
#include "Canvas.h"
#include "LogText.h"
#include "ScreenInfo.h"
#include "ScreenTestSequences.h"
#include "ScreensLog.h"
#include "TestSequenceManager.h"

#include <QEvent>

namespace {

// The values are row indexes and must follow the order of the items given to setMenuItems():
// RenameRow is 2 because "Rename" is the third item, and that row gets F4.
enum Row { DeleteRow = 0, CopyRow = 1, RenameRow = 2 };

TestSequenceManager *store()
{
    return Backend::instance()->testSequenceManager();
}

} // namespace

ScreenTestSequencesOptions::ScreenTestSequencesOptions(QWidget *parent)
    : ScreenMenu(parent)
{
    setBackSoftKey();
    setItemSize(QSize(200, 20), 0);
    retranslate();
}

ScreenTestSequencesOptions::~ScreenTestSequencesOptions() = default;

void ScreenTestSequencesOptions::retranslate()
{
    // Remembered so that a change of language does not move the highlight; a negative row is not
    // restored.
    const int row = currentIndex();
    setMenuItems({ tr("Delete", "Menu item"), tr("Copy", "Menu item"), tr("Rename", "Menu item") });
    mapItemIndexToSoftKey(DeleteRow, tr("DELETE", "Shortcut key for the 'Delete' menu item"), F2);
    mapItemIndexToSoftKey(CopyRow, tr("COPY", "Shortcut key for the 'Copy' menu item"), F3);
    mapItemIndexToSoftKey(RenameRow, tr("RENAME", "Shortcut key for the 'Rename' menu item"), F4);
    if (row >= 0)
        setCurrentIndex(row);
}

bool ScreenTestSequencesOptions::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenTestSequencesOptions::setTestSequenceName(const QString &name)
{
    m_name = name;
    setTitle(name);
}

QString ScreenTestSequencesOptions::getTestSequenceName() const
{
    return m_name;
}

// Filled by the actions before done() is called, so it is complete when exec() returns to the
// opener.
QString ScreenTestSequencesOptions::failureNotice() const
{
    return m_failureNotice;
}

QString ScreenTestSequencesOptions::failureReason() const
{
    return m_failureReason;
}

void ScreenTestSequencesOptions::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(Back);
        break;
    case F2:
        deleteSequence();
        done(Deleted);
        break;
    case F3:
        copySequence();
        done(Copied);
        break;
    case F4:
        renameSequence();
        done(Renamed);
        break;
    default:
        break;
    }
    // The green key and the push come back as the key of the highlighted row.
    ScreenMenu::softKeyPressed(key);
}

void ScreenTestSequencesOptions::deleteSequence()
{
    ScreenInfo question(Canvas::instance());
    question.setTitle(tr("Delete Test Sequence?", "Title of the delete test sequence screen"));
    question.setType(ScreenInfo::YesNoType);
    question.setText(tr("Are you sure?", "Main message shown when about to delete a test sequence"));
    question.setInformativeText(
        tr("This will delete test sequence %1", "Informative message shown when about to delete a test sequence")
            .arg(m_name));
    // The && keeps the store untouched unless the answer was yes, so a declined question leaves no
    // notice; only a confirmed removal that fails does.
    if (question.exec() == ScreenInfo::YesAnswer && !store()->removeTestSequence(m_name)) {
        qCWarning(lcScreens, "ScreenTestSequencesOptions: cannot delete \"%s\"",
                  qUtf8Printable(LogText::printable(m_name)));
        m_failureNotice = tr("Failed to delete test sequence: %1",
                             "Message shown when a test sequence could not be deleted; %1 is its name")
                              .arg(m_name);
    }
}

void ScreenTestSequencesOptions::copySequence()
{
    // Comes before the copy, while the operator can still be warned ahead of the write; the copy
    // is tried whatever the warning showed.
    ScreenTestSequences::warnWhenMemoryLow();
    // Starts as false, so a failure that does not set it gives a notice without a reason.
    bool tooLong = false;
    if (!store()->copyTestSequence(m_name, &tooLong))
        setFailureNotice(tr("Unable to copy test sequence"), tooLong);
}

void ScreenTestSequencesOptions::renameSequence()
{
    QString name;
    // Leaving the name entry without a name is no failure: no notice is set and the sequence keeps
    // its name, though the menu still ends with Renamed.
    if (!ScreenTestSequences::enterSequenceName(name))
        return;
    if (!ScreenTestSequences::isUsableName(name)) {
        // Calling tr() through ScreenTestSequences looks the text up in that class's translation
        // context, so its existing translation is used.
        m_failureNotice = ScreenTestSequences::tr("Failed to create test sequence: %1").arg(name);
        return;
    }
    TestSequenceManager *sequences = store();
    // Checked before the store is asked to rename, so a name already taken gets its own message
    // and not the general failure one.
    if (sequences->testSequenceExists(name)) {
        m_failureNotice = tr("Test sequence name already exists: %1").arg(name);
        return;
    }
    // After a failed rename the list highlights the sequence under the name
    // it still has.
    bool tooLong = false;
    // The held name changes only on success. Renaming "A" to "B" leaves "B" here for the opener to
    // read; if it fails, "A" stays and is also the name put into the notice below.
    if (sequences->renameTestSequence(m_name, name, &tooLong)) {
        m_name = name;
        return;
    }
    qCWarning(lcScreens, "ScreenTestSequencesOptions: cannot rename \"%s\" to \"%s\"",
              qUtf8Printable(LogText::printable(m_name)), qUtf8Printable(LogText::printable(name)));
    setFailureNotice(tr("Failed to rename test sequence: %1",
                        "Message shown when a test sequence could not be renamed; %1 is its old name")
                         .arg(m_name),
                     tooLong);
}

void ScreenTestSequencesOptions::setFailureNotice(const QString &text, bool tooLong)
{
    // Notice and reason are set together here, so a failure that is not about length also clears a
    // reason left from before.
    m_failureNotice = text;
    // A sequence stored before the size rule: only fewer steps let it be
    // copied or renamed, which freeing memory would not.
    m_failureReason = tooLong ? tr("The sequence is too long to be stored. Edit it to remove some steps.",
                                   "Informative text under the message of a copy or rename refused because the "
                                   "sequence has too many steps")
                              : QString();
}
