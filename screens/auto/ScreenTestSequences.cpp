/*
 * Shows the stored sequences as menu rows and starts creating, editing and managing them. m_names
 * holds the same list as the rows, so a row number is also the index of its name; the key handlers
 * turn the highlight into a name and hand that to the store or to the next screen. Creating a
 * sequence and returning from the options menu read the list again before the highlight is placed,
 * because rows may have been added, removed or renamed.
 */
#include "ScreenTestSequences.h"

#include "Backend.h"
#include "Canvas.h"
#include "LogText.h"
#include "ScreenExitCode.h"
#include "ScreenInfo.h"
#include "ScreenKeyboard.h"
#include "ScreenMemoryUsage.h"
#include "ScreenTestSequencesEdit.h"
#include "ScreenTestSequencesOptions.h"
#include "ScreensLog.h"
#include "TestSequenceManager.h"

#include <QEvent>

namespace {

TestSequenceManager *store()
{
    return Backend::instance()->testSequenceManager();
}

} // namespace

ScreenTestSequences::ScreenTestSequences(QWidget *parent)
    : ScreenMenu(parent)
{
    setBackSoftKey();
    setItemSize(QSize(200, 20), 0);
    retranslate();
    updateTestSequenceList();
}

ScreenTestSequences::~ScreenTestSequences() = default;

void ScreenTestSequences::retranslate()
{
    setTitle(tr("Test Sequences", "Title for the test sequences screen"));
    setSoftKeyText(F2, tr("NEW", "Shortcut key for the 'New' menu item"));
    setSoftKeyText(F3, tr("EDIT", "Shortcut key for the 'Edit' menu item"));
    setSoftKeyText(F4, tr("OPTION", "Shortcut key for the 'Option' menu item"));
}

bool ScreenTestSequences::event(QEvent *event)
{
    // Only the title and key labels are set again: the rows are sequence names, which are not
    // translated.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenTestSequences::updateTestSequenceList()
{
    // Both lines must stay together: highlightedName() and setCurrentIndexByName() look up menu
    // rows in m_names, so a menu filled from another list would act on the wrong sequence.
    m_names = store()->getTestSequenceList();
    setMenuItems(m_names);
}

void ScreenTestSequences::setCurrentIndexByName(const QString &name)
{
    setCurrentIndex(m_names.indexOf(name));
}

void ScreenTestSequences::selectIndex(int row)
{
    if (row >= 0 && row < m_names.size())
        setCurrentIndex(row);
}

void ScreenTestSequences::warnWhenMemoryLow()
{
    // The comparison is strict: usage exactly at the warning level passes without a message.
    if (ScreenMemoryUsage::checkMemoryUsage() > ScreenMemoryUsage::memoryWarningLevelPercent)
        ScreenMemoryUsage::showMemoryWarning(ScreenMemoryUsage::memoryWarningLevelPercent);
}

void ScreenTestSequences::showNotice(ScreenBase *screen, const QString &text)
{
    screen->showGreenRedMessage(text, QString(), tr("OK", "Red key of a notice"), 1, true);
}

bool ScreenTestSequences::enterSequenceName(QString &name)
{
    ScreenKeyboard keyboard(Canvas::instance());
    keyboard.setTitle(tr("Enter new test sequence name", "Title of the text entry screen"));
    // A cancelled entry returns before name is touched, so the caller's string keeps its old
    // value.
    if (keyboard.exec() != 0)
        return false;
    name = keyboard.getText();
    // Cleans the text in place, so the result can differ from what was typed. The caller still has
    // to test it with isUsableName().
    TestSequenceManager::makeValidName(name);
    return true;
}

bool ScreenTestSequences::isUsableName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.'));
}

QString ScreenTestSequences::highlightedName() const
{
    const int row = currentIndex();
    // No highlight gives an empty name, which editSequence() and openOptions() take as nothing to
    // do.
    return row >= 0 && row < m_names.size() ? m_names.at(row) : QString();
}

void ScreenTestSequences::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    case F2:
        createSequence();
        break;
    case F3:
    case F6:
    case RotKey:
        editSequence();
        break;
    case F4:
        openOptions();
        break;
    default:
        break;
    }
    // No row is bound to a key and F1 has no text: this clicks nothing.
    ScreenMenu::softKeyPressed(key);
}

void ScreenTestSequences::createSequence()
{
    warnWhenMemoryLow();
    QString name;
    if (!enterSequenceName(name))
        return;
    // An empty name, or one starting with ".", would never be listed: the
    // file could neither be edited nor deleted from here.
    if (!isUsableName(name)) {
        showNotice(this, tr("Failed to create test sequence: %1").arg(name));
        return;
    }
    TestSequenceManager *sequences = store();
    // Has to come before the create: the failure path at the end removes the sequence of this
    // name, and without this check that could be one that existed before.
    if (sequences->testSequenceExists(name)) {
        showNotice(this, tr("Test sequence name already exists: %1").arg(name));
        return;
    }
    if (sequences->createNewTestSequence(name)) {
        // The list is read first because setCurrentIndexByName() searches m_names, which does not
        // hold the new name until then.
        updateTestSequenceList();
        setCurrentIndexByName(name);
        return;
    }
    qCWarning(lcScreens, "ScreenTestSequences: cannot create \"%s\"", qUtf8Printable(LogText::printable(name)));
    showNotice(this, tr("Failed to create test sequence: %1").arg(name));
    // What a cut-short write may have left.
    sequences->removeTestSequence(name);
}

void ScreenTestSequences::editSequence()
{
    warnWhenMemoryLow();
    const QString name = highlightedName();
    if (name.isEmpty())
        return;
    ScreenTestSequencesEdit editor(Canvas::instance());
    // Must precede getTestListFromFile(), which opens the sequence by the name set here.
    editor.setTestSequenceName(name);
    // A damaged file is not edited: a YES on leaving would store the steps
    // that were left of it as the whole sequence.
    if (!editor.getTestListFromFile()) {
        showNotice(this, tr("Failed to open Test Sequence", "Notice shown when the chosen sequence cannot be opened"));
        return;
    }
    // The exit code is not needed: the editor saves its own changes before it closes, and the rows
    // here show names, not steps.
    editor.exec();
}

void ScreenTestSequences::openOptions()
{
    const QString name = highlightedName();
    if (name.isEmpty())
        return;
    ScreenTestSequencesOptions options(Canvas::instance());
    options.setTestSequenceName(name);
    const int code = options.exec();
    // Taken before the list is read again, since that moves the highlight to the first row.
    const int row = currentIndex();
    updateTestSequenceList();
    switch (code) {
    // With rows 0 to 2, deleting row 2 leaves two names, and qMin(2, 1) picks row 1. Deleting row
    // 1 keeps 1, where the former row 2 now stands.
    case ScreenTestSequencesOptions::Deleted:
        // The row that moved up into the deleted one's place; the last row
        // when the last one went.
        if (!m_names.isEmpty())
            setCurrentIndex(qMin(row, m_names.size() - 1));
        break;
    case ScreenTestSequencesOptions::Copied:
    case ScreenTestSequencesOptions::Renamed:
        // Asks the options screen for its name, because the local name is still the one the menu
        // was opened with.
        setCurrentIndexByName(options.getTestSequenceName());
        break;
    default:
        break;
    }
    // Tested after the highlight is settled and whatever the exit code was. An empty notice means
    // there is nothing to report; a notice without a reason fits the message panel.
    const QString notice = options.failureNotice();
    if (notice.isEmpty())
        return;
    const QString reason = options.failureReason();
    if (reason.isEmpty()) {
        showNotice(this, notice);
        return;
    }
    // The notice and why: more than the panel holds.
    ScreenInfo info(Canvas::instance());
    info.setType(ScreenInfo::OkType);
    info.setTitle(tr("Sequence Too Long",
                     "Title of the screen shown when a sequence is too long to be copied or "
                     "renamed"));
    info.setText(notice, ScreenInfo::Sentence);
    info.setInformativeText(reason);
    info.exec();
}
