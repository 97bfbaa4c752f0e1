/*
 * Edits the steps of one sequence, working directly on the sequence the store holds as its current
 * one. The caller sets the name, loads the steps with getTestListFromFile() and then runs the
 * screen. Each action maps the highlighted row to a step, opens a screen for it, and rebuilds the
 * rows from the store afterwards. Changes stay in the store's memory and only set m_modified;
 * leave() is where they are written to the file, after the operator agrees.
 */
#include "ScreenTestSequencesEdit.h"

#include "Backend.h"
#include "Canvas.h"
#include "LogText.h"
#include "MeasurementBoardController.h"
#include "ScreenAutoRemTestSettings.h"
#include "ScreenExitCode.h"
#include "ScreenHFLeakageTestSettingsPage1.h"
#include "ScreenInfo.h"
#include "ScreenPowerTestSettingsPage1.h"
#include "ScreenTestSequencesEditAdd.h"
#include "ScreenTestSequencesEditOptions.h"
#include "ScreenUserTestEdit.h"
#include "ScreensLog.h"
#include "SequenceElementReadBack.h"
#include "SequenceStepSettings.h"
#include "Settings.h"
#include "TestScreenExitCode.h"
#include "TestSequenceManager.h"
#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrTestElementDetails.h"
#include "ZkVqrTestSequenceElements.h"

#include <QEvent>

namespace {

TestSequenceManager *store()
{
    return Backend::instance()->testSequenceManager();
}

} // namespace

ScreenTestSequencesEdit::ScreenTestSequencesEdit(QWidget *parent)
    : ScreenMenu(parent)
{
    setBackSoftKey();
    setItemSize(QSize(200, 18), 0);
    setMessageVisible(true);
    retranslate();
}

ScreenTestSequencesEdit::~ScreenTestSequencesEdit() = default;

void ScreenTestSequencesEdit::retranslate()
{
    setTitle(tr("Edit Test Sequence", "Title for the edit test sequence screen"));
    setSoftKeyText(F2, tr("ADD", "Shortcut key for the 'Add' menu item"));
    setSoftKeyText(F3, tr("EDIT", "Shortcut key for the 'Edit' menu item"));
    setSoftKeyText(F4, tr("OPTIONS", "Shortcut key for the 'Options' menu item"));
    // The name line is translated text with the name put into it, so it has to be composed again
    // along with the labels.
    showName();
}

void ScreenTestSequencesEdit::showName()
{
    // Null stands for a name that was never set. setTestSequenceName() turns a null name into an
    // empty one, so after that call the second form is used even for an empty name.
    if (m_name.isNull())
        setMessageText(tr("Sequence Name: ", "Label of the sequence name above the list"));
    else
        setMessageText(tr("Sequence Name:   %1", "Sequence name above the list").arg(m_name));
}

bool ScreenTestSequencesEdit::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenTestSequencesEdit::setTestSequenceName(const QString &name)
{
    m_name = name.isNull() ? QStringLiteral("") : name;
    // The name line only: a subclass keeps the keys it set.
    showName();
}

QString ScreenTestSequencesEdit::getTestSequenceName() const
{
    return m_name;
}

// The rows are rebuilt on failure too, so that they match what the store then holds. The caller
// must look at the result before running the editor.
bool ScreenTestSequencesEdit::getTestListFromFile()
{
    TestSequenceManager *sequences = store();
    const bool opened = sequences->openTestSequence(m_name);
    if (!opened) {
        qCWarning(lcScreens, "ScreenTestSequencesEdit: cannot read the sequence \"%s\"",
                  qUtf8Printable(LogText::printable(m_name)));
        // Otherwise ADD and YES would act on the sequence opened before.
        makeCurrentUnderName(false);
    } else if (sequences->sequenceName() != m_name) {
        // The opened sequence carries another name than the one asked for. The save on leaving
        // passes no name, so the store has to hold these steps under m_name.
        makeCurrentUnderName(true);
    }
    updateTestList();
    return opened;
}

// Replaces the store's current sequence by one named m_name, with the present steps when withSteps
// is true and without any when it is false. Nothing is saved here.
void ScreenTestSequencesEdit::makeCurrentUnderName(bool withSteps)
{
    TestSequenceManager *sequences = store();
    Zk::VqrMedicalApplianceResult named;
    named.testSequenceName = m_name;
    // The equipment class and step data are copied out first, because the openTestSequence() below
    // replaces the sequence they come from.
    if (withSteps) {
        named.equipmentClass = Zk::EquipmentClass(sequences->equipmentClass());
        sequences->copyTestDataIntoByteArray(named.testSequenceData);
    }
    sequences->openTestSequence(named);
}

void ScreenTestSequencesEdit::updateTestList()
{
    TestSequenceManager *sequences = store();
    // Fills m_rows with the row texts; the loop below fills m_rowSteps with the matching step
    // indexes. The two lists must keep the same length and order, or a key would act on a
    // different step than the highlighted one.
    sequences->getCurrentTestNames(m_rows);
    // The same rule as the row texts: a step gets a row when the details
    // table knows its kind.
    m_rowSteps.clear();
    // Steps without details are left out, so row and step numbers can differ: with steps 0, 1 and
    // 2, of which 1 is unknown, m_rowSteps is {0, 2} and row 1 means step 2.
    const Zk::VqrTestElementDetails *table = Zk::VqrTestElementDetails::getInstance();
    const QList<Zk::VqrTestSequenceElement *> &steps = sequences->sequenceElements();
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i) && table->getDetails(steps.at(i)->id))
            m_rowSteps.append(i);
    }
    // A step's test code is what tells two steps of a kind apart: a long
    // test name gives way to it.
    QStringList codes;
    for (const QString &row : qAsConst(m_rows)) {
        // The last separator is searched, as a test name may contain one itself: "A - B - 101"
        // gives " - 101". A row without a separator gets an empty entry, which keeps codes aligned
        // with m_rows.
        const int code = row.lastIndexOf(QLatin1String(" - "));
        codes << (code < 0 ? QString() : row.mid(code));
    }
    setMenuItems(m_rows, codes);
}

// Gives -1 when no row is highlighted. stepOptions() stops on it, addStep() passes it on to the
// add screen, and editStep() relies on the store returning no step for it.
int ScreenTestSequencesEdit::stepOfRow(int row) const
{
    return row >= 0 && row < m_rowSteps.size() ? m_rowSteps.at(row) : -1;
}

void ScreenTestSequencesEdit::softKeyPressed(ScreenBase::SoftKey key)
{
    // Read once before the action, because the actions rebuild the list and need the old row to
    // place the highlight again.
    const int row = currentIndex();
    switch (key) {
    case F1:
    case F7:
        leave();
        break;
    case F2:
        addStep(row);
        break;
    case F4:
        stepOptions(row);
        break;
    case F3:
    case F6:
    case RotKey:
        editStep(row);
        break;
    default:
        break;
    }
    // No row is bound to a key and F1 has no text: this clicks nothing.
    ScreenMenu::softKeyPressed(key);
}

// With no row highlighted, row is -1 and the highlight goes to row 0 afterwards.
void ScreenTestSequencesEdit::addStep(int row)
{
    ScreenTestSequencesEditAdd add(Canvas::instance());
    add.setIndex(stepOfRow(row));
    add.exec();
    // Set whether or not a step was added, so leaving may ask about saving when nothing changed.
    m_modified = true;
    updateTestList();
    // The new step; when nothing was added, the row after (none after the last).
    setCurrentIndex(row + 1);
}

void ScreenTestSequencesEdit::stepOptions(int row)
{
    const int step = stepOfRow(row);
    if (step < 0)
        return;
    // The exit code tells only that a copy was chosen; comparing the step count before and after
    // tells whether the store made one.
    const int stepsBefore = store()->getCurrentTestSequenceSize();
    ScreenTestSequencesEditOptions options(Canvas::instance());
    options.setTestIndex(step);
    const int code = options.exec();
    m_modified = true;
    updateTestList();
    switch (code) {
    case ScreenTestSequencesEditOptions::DeleteAsked:
        // The highlight moves to the row above: deleting row 3 gives row 2. For row 0 the value -1
        // is raised to 0.
        setCurrentIndex(qBound(0, row - 1, m_rows.size() - 1));
        break;
    case ScreenTestSequencesEditOptions::Copied:
        // A step the store does not copy leaves the highlight where it was.
        setCurrentIndex(store()->getCurrentTestSequenceSize() > stepsBefore ? row + 1 : row);
        break;
    default:
        break;
    }
}

// The step belongs to the store's current sequence and is changed through this pointer, so a saved
// edit is part of the sequence without being handed back. The pointer is not used after the
// family's editor returns.
void ScreenTestSequencesEdit::editStep(int row)
{
    Zk::VqrTestSequenceElement *step = store()->getTestElementPtr(stepOfRow(row));
    if (!step)
        return;
    // Set before an editor opens, so a cancelled edit also leads to the save question on leaving.
    m_modified = true;
    switch (SequenceStepSettings::family(step->id)) {
    case SequenceStepSettings::RemFamily:
        editRemStep(step);
        break;
    case SequenceStepSettings::HfLeakageFamily:
        editHfStep(step);
        break;
    case SequenceStepSettings::ContinuousFamily:
    case SequenceStepSettings::GraphFamily:
    case SequenceStepSettings::ExternalLoadFamily:
        editPowerStep(step);
        break;
    case SequenceStepSettings::UserTestFamily:
        editUserStep(step);
        break;
    case SequenceStepSettings::NoFamily:
        // A test of another instrument: there is nothing to edit it with.
        break;
    }
    // An edit can change the step's name or code and so its row text. The number of steps stays
    // the same, which is why the old row is still right.
    updateTestList();
    setCurrentIndex(row);
}

void ScreenTestSequencesEdit::editRemStep(Zk::VqrTestSequenceElement *step)
{
    // The cast holds only because editStep() has checked the family; calling this for a step of
    // another kind would write into the wrong object.
    auto *rem = static_cast<Zk::VqrTestSequenceElementESARemTest *>(step);
    ScreenAutoRemTestSettings editor(Canvas::instance());
    editor.setUpLimit(rem->upperLimit);
    editor.setDownLimit(rem->lowerLimit);
    // The step is written only after the editor reports SettingsSaved; any other end leaves both
    // limits as they were.
    if (editor.exec() != TestScreenExitCode::SettingsSaved)
        return;
    rem->lowerLimit = SequenceElementReadBack::toUnsigned16(editor.getDownLimit());
    rem->upperLimit = SequenceElementReadBack::toUnsigned16(editor.getUpLimit());
}

void ScreenTestSequencesEdit::editUserStep(Zk::VqrTestSequenceElement *step)
{
    auto *user = static_cast<Zk::VqrTestSequenceElementUserTest *>(step);
    // As with the REM step, the type is known from the family check in editStep().
    ScreenUserTestEdit editor(Canvas::instance());
    editor.setTestName(user->name.text());
    editor.setTestUnit(user->units.text());
    if (editor.exec() != TestScreenExitCode::SettingsSaved)
        return;
    user->name = editor.getTestName();
    user->units = editor.getTestUnit();
}

void ScreenTestSequencesEdit::editHfStep(Zk::VqrTestSequenceElement *step)
{
    // The page reads the keys while it is built; after UPDATE the same
    // settings object reads back what the pages saved.
    Settings settings;
    // The settings keys carry the step to the page and back. If they cannot be written, the page
    // would show values that are not this step's, and saving them would overwrite it.
    if (!SequenceStepSettings::writeKeys(*step, settings, SequenceStepSettings::LeaveRemKeys)) {
        qCWarning(lcScreens) << "ScreenTestSequencesEdit: the HF leakage step holds no test code";
        return;
    }
    ScreenHFLeakageTestSettingsPage1 page(Canvas::instance());
    page.setAutoModeEnabled(true);
    if (page.exec() == TestScreenExitCode::SettingsSaved)
        SequenceElementReadBack::readSettings(settings, step);
}

void ScreenTestSequencesEdit::editPowerStep(Zk::VqrTestSequenceElement *step)
{
    Settings settings;
    if (!SequenceStepSettings::writeKeys(*step, settings, SequenceStepSettings::LeaveRemKeys))
        return;
    // One page serves the continuous, graph and external load families, so the section and unit
    // that tell it which test it edits are derived from the step's id.
    const auto section = MeasurementBoardController::SECTION(SequenceStepSettings::section(step->id));
    const auto unit = TestSequenceManager::UNIT_OF_LIMITS(SequenceStepSettings::unit(step->id));
    ScreenPowerTestSettingsPage1 page(Canvas::instance());
    page.setAutoModeEnabled(true);
    // The limit tables of a graph step are edited on the REF GRAPH screen.
    if (section == MeasurementBoardController::GraphPowerTest)
        page.setRefGraphShowEditEnabled(true, true);
    page.setTestType(section, unit, true);
    // Without SettingsSaved the keys are not read back, and the step keeps its values.
    if (page.exec() == TestScreenExitCode::SettingsSaved)
        SequenceElementReadBack::readSettings(settings, step);
}

void ScreenTestSequencesEdit::leave()
{
    if (m_modified) {
        // Declared outside the block so that the answer outlives the question screen, which is
        // destroyed before a failure screen can open.
        int answer = 0;
        {
            ScreenInfo question(Canvas::instance());
            question.setTitle(tr("Save changes?"));
            question.setType(ScreenInfo::YesNoType);
            question.setText(tr("Save changes?", "Main message shown when about to exit editing a test sequence"));
            question.setInformativeText(tr("Save changes to the current test sequence?",
                                           "Informative message shown when about to exit editing a test sequence"));
            answer = question.exec();
        }
        // The save runs only on YES. Any other answer skips it and closes the editor, so the file
        // keeps its former steps.
        if (answer == ScreenInfo::YesAnswer && !store()->saveCurrentTestSequence()) {
            qCWarning(lcScreens, "ScreenTestSequencesEdit: cannot save the sequence \"%s\"",
                      qUtf8Printable(LogText::printable(m_name)));
            // The edits exist only in memory: the editor stays open with them,
            // still modified, so that LEAVE asks again.
            showSaveFailure();
            return;
        }
    }
    done(ScreenExitCode::Closed);
}

// The store reports only that the save failed, so its size rule is asked here to choose the
// advice. Every cause other than length gets the text about freeing memory.
void ScreenTestSequencesEdit::showSaveFailure()
{
    ScreenInfo failure(Canvas::instance());
    failure.setTitle(
        tr("Test Sequence Not Saved", "Title of the screen shown when a test sequence could not be saved"));
    failure.setType(ScreenInfo::OkType);
    failure.setText(tr("Failed to save test sequence: %1",
                       "Main message shown when a test sequence could not be saved; %1 is its name")
                        .arg(m_name),
                    ScreenInfo::Sentence);
    // Freeing memory cannot help a sequence whose run could never be stored:
    // only fewer steps can.
    if (store()->isCurrentTestSequenceTooLong()) {
        failure.setInformativeText(tr("The sequence is too long to be stored. Remove some steps and leave again to "
                                      "save it, or answer NO to discard the changes.",
                                      "Informative message shown when a test sequence has too many steps to be "
                                      "saved; NO is the answer to the question \"Save changes?\""));
    } else {
        failure.setInformativeText(tr("The changes are kept in the editor. Free some memory and leave again to save "
                                      "them, or answer NO to discard them.",
                                      "Informative message shown when a test sequence could not be saved; NO is "
                                      "the answer to the question \"Save changes?\""));
    }
    failure.exec();
}
