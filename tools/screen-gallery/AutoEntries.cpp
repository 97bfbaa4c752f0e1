// Automatic mode and test sequences: the asset screen with its sequence
// chooser and on-screen keyboard, a sequence run's first step, the abort/fail
// menu, and the sequence list, options, editor, its menus, what they show
// when a file cannot be written or removed, and the viewer of a stored
// sequence.
#include "EntrySupport.h"
#include "GalleryData.h"

#include "Backend.h"
#include "ComboBox.h"
#include "LineEdit.h"
#include "LongSequenceFile.h"
#include "ScreenAbortFailMenu.h"
#include "ScreenAutoModeAssetId.h"
#include "ScreenAutoModeRunUserTest.h"
#include "ScreenComboMenu.h"
#include "ScreenInfo.h"
#include "ScreenKeyboard.h"
#include "ScreenMemoryUsage.h"
#include "ScreenTestSequences.h"
#include "ScreenTestSequencesEdit.h"
#include "ScreenTestSequencesEditAdd.h"
#include "ScreenTestSequencesEditAddPower.h"
#include "ScreenTestSequencesEditOptions.h"
#include "ScreenTestSequencesOptions.h"
#include "ScreenViewDataTestSequences.h"
#include "StoreFiles.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestSequenceElements.h"

#include <QScopeGuard>

#include <memory>

namespace {

const QString Area = QStringLiteral("Automatic mode and sequences");

// The data partition half full, so that no memory warning comes between.
void halfFull()
{
    ScreenMemoryUsage::setUsageQuery([](const QString &, double &total, double &free) {
        total = 1000.0;
        free = 500.0;
        return true;
    });
}

QString sequenceFilePath(const QString &name)
{
    return StoreFiles::filePath(TestSequenceManager::testSequenceDirectory, name);
}

enum class Asset { Shown, SequenceChooser, Keyboard, Run, SequenceMissing, SequenceTooLong };

void assetScreen(Shot &shot, Asset state)
{
    halfFull();
    // A sequence whose file goes after the screen has listed it.
    const QString removed = QStringLiteral("Removed");
    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    if (state == Asset::SequenceMissing)
        QVERIFY(sequences->createNewTestSequence(removed));
    // Stored before the size rule: so many user tests that the result of a
    // run could not be stored.
    const QString tooLong = QStringLiteral("Ward all checks");
    const auto removeTooLong = qScopeGuard([sequences, tooLong] { sequences->removeTestSequence(tooLong); });
    if (state == Asset::SequenceTooLong)
        QVERIFY(StoreFiles::writeAtomically(sequenceFilePath(tooLong), LongSequenceFile::bytes(tooLong, 40000)));
    ScreenAutoModeAssetId screen(Canvas::instance());
    screen.findChild<LineEdit *>(QStringLiteral("assetLineEdit"))->setText(QStringLiteral("ESU-0042"));
    screen.findChild<ComboBox *>(QStringLiteral("testSequenceCombo"))
        ->setCurrentText(state == Asset::Run                   ? QStringLiteral("Ward 01")
                             : state == Asset::SequenceMissing ? removed
                             : state == Asset::SequenceTooLong ? tooLong
                                                               : QLatin1String(GalleryData::FullSequence));
    if (state == Asset::SequenceMissing)
        QVERIFY(sequences->removeTestSequence(removed));
    ScreenDriver &driver = shot.driver();
    switch (state) {
    case Asset::Shown:
        break;
    case Asset::SequenceChooser:
        // The wheel moves the focus from the asset ID to the sequence, the
        // push opens its list.
        driver.turn(120).push().waitForTop<ScreenComboMenu>();
        break;
    case Asset::Keyboard:
        driver.push().waitForTop<ScreenKeyboard>();
        break;
    case Asset::SequenceMissing:
        driver.softKey(ScreenBase::F4).waitFor(QStringLiteral("the message"), &Shot::messageShown);
        break;
    case Asset::SequenceTooLong:
        driver.softKey(ScreenBase::F4).waitForTop<ScreenInfo>();
        break;
    case Asset::Run:
        driver.softKey(ScreenBase::F4)
            .waitForTop<ScreenAutoModeRunUserTest>()
            .waitFor(QStringLiteral("the step's window active"),
                     [] { return ScreenDriver::topScreen()->window()->isActiveWindow(); });
        break;
    }
    shot.exec(screen);
}

void keyboard(Shot &shot)
{
    ScreenKeyboard screen(Canvas::instance());
    screen.setTextMaxLength(25);
    screen.setText(QStringLiteral("NEW SEQUENCE"));
    shot.exec(screen);
}

void sequenceList(Shot &shot, bool scrolled)
{
    ScreenTestSequences list(Canvas::instance());
    if (scrolled)
        list.setCurrentIndexByName(QStringLiteral("Ward 12"));
    shot.exec(list);
}

enum class ListFailure { Rename, Delete };

// The notice the list shows when the options menu could not do its work: a
// rename whose new file cannot be written, a delete whose file cannot be
// removed. Under the notice the sequence is listed and highlighted as before.
void sequenceListFailure(Shot &shot, ListFailure failure)
{
    const QString name = QLatin1String(GalleryData::FullSequence);
    const QString newName = QStringLiteral("Monopolar_ESU_2");
    std::unique_ptr<DirectoryInTheWay> inTheWay;
    std::unique_ptr<RemovalRefused> removalRefused;
    if (failure == ListFailure::Rename)
        inTheWay = std::make_unique<DirectoryInTheWay>(StoreFiles::tempPathFor(sequenceFilePath(newName)));
    else
        removalRefused = std::make_unique<RemovalRefused>();
    ScreenTestSequences list(Canvas::instance());
    list.setCurrentIndexByName(name);
    ScreenDriver &driver = shot.driver();
    driver.softKey(ScreenBase::F4).waitForTop<ScreenTestSequencesOptions>();
    if (failure == ListFailure::Rename) {
        driver.softKey(ScreenBase::F4)
            .waitForTop<ScreenKeyboard>()
            .check([newName] { dynamic_cast<ScreenKeyboard *>(ScreenDriver::topScreen())->setText(newName); })
            .green();
    } else {
        driver.softKey(ScreenBase::F2).waitForTop<ScreenInfo>().softKey(ScreenBase::F4);
    }
    driver.waitForTop(&list).waitFor(QStringLiteral("the notice"), &Shot::messageShown);
    shot.exec(list);
}

void sequenceOptions(Shot &shot)
{
    ScreenTestSequencesOptions options(Canvas::instance());
    options.setTestSequenceName(QLatin1String(GalleryData::FullSequence));
    shot.exec(options);
}

// The editor on the sequence with a step of every kind; the wheel can move
// to the last step, and the keys open its menus.
enum class Editor { Steps, LastStep, Add, StepOptions, NotSaved, TooLong };

void editor(Shot &shot, Editor state)
{
    // A save that cannot write its temp file, as on a full data partition.
    std::unique_ptr<DirectoryInTheWay> inTheWay;
    if (state == Editor::NotSaved)
        inTheWay = std::make_unique<DirectoryInTheWay>(
            StoreFiles::tempPathFor(sequenceFilePath(QLatin1String(GalleryData::FullSequence))));
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QLatin1String(GalleryData::FullSequence));
    editor.getTestListFromFile();
    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    ScreenDriver &driver = shot.driver();
    switch (state) {
    case Editor::Steps:
        break;
    case Editor::LastStep:
        for (int i = 0; i < 8; ++i)
            driver.turn(120);
        break;
    case Editor::Add:
        driver.softKey(ScreenBase::F2).waitForTop<ScreenTestSequencesEditAdd>();
        break;
    case Editor::StepOptions:
        driver.softKey(ScreenBase::F4).waitForTop<ScreenTestSequencesEditOptions>();
        break;
    case Editor::TooLong:
        // Graph steps at their most points added until a run of the
        // sequence could not be stored.
        while (!sequences->isCurrentTestSequenceTooLong()) {
            sequences->insertTestElement(VqrIdGraphPowerTest, sequences->getCurrentTestSequenceSize());
            auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(
                sequences->getTestElementPtr(sequences->getCurrentTestSequenceSize() - 1));
            QVERIFY(graph);
            graph->testPoints = 255;
        }
        [[fallthrough]];
    case Editor::NotSaved:
        // The step options left without a change count as a change: LEAVE
        // asks, and YES tries to save.
        driver.softKey(ScreenBase::F4)
            .waitForTop<ScreenTestSequencesEditOptions>()
            .softKey(ScreenBase::F1)
            .waitForTop(&editor)
            .softKey(ScreenBase::F1)
            .waitForTop<ScreenInfo>()
            .softKey(ScreenBase::F4)
            .waitForTop<ScreenInfo>();
        break;
    }
    shot.exec(editor);
}

template<class S>
void menuOf(Shot &shot)
{
    S screen(Canvas::instance());
    shot.exec(screen);
}

void stepOptions(Shot &shot)
{
    Backend::instance()->testSequenceManager()->openTestSequence(QLatin1String(GalleryData::FullSequence));
    ScreenTestSequencesEditOptions options(Canvas::instance());
    options.setTestIndex(0);
    shot.exec(options);
}

// The sequence stored with a result, as the asset details open it.
void storedSequence(Shot &shot)
{
    TestResultManager *results = Backend::instance()->testResultManager();
    QVERIFY(results->openApplianceResult(GalleryData::fullResultFile()));
    ScreenViewDataTestSequences viewer(Canvas::instance());
    viewer.setTestSequenceName(results->getCurrentApplianceResultSequenceName());
    viewer.getTestListFromAssetData();
    shot.exec(viewer);
}

GalleryEntry entry(const char *name, const char *caption, std::function<void(Shot &)> render)
{
    return { QLatin1String(name), Area, QLatin1String(caption), std::move(render) };
}

} // namespace

GalleryEntries autoEntries()
{
    return {
        entry("auto-asset", "Asset ID and sequence", [](Shot &shot) { assetScreen(shot, Asset::Shown); }),
        entry("auto-asset-sequence-chooser", "The sequence chooser (wheel, push)",
              [](Shot &shot) { assetScreen(shot, Asset::SequenceChooser); }),
        entry("auto-asset-keyboard", "The on-screen keyboard for the asset ID (push)",
              [](Shot &shot) { assetScreen(shot, Asset::Keyboard); }),
        entry("auto-run-first-step", "A sequence run's first step (F4)",
              [](Shot &shot) { assetScreen(shot, Asset::Run); }),
        entry("auto-asset-sequence-missing", "Asset ID: the sequence cannot be opened (F4)",
              [](Shot &shot) { assetScreen(shot, Asset::SequenceMissing); }),
        entry("sequence-too-long-to-run", "Asset ID: a stored sequence too long to be run (F4)",
              [](Shot &shot) { assetScreen(shot, Asset::SequenceTooLong); }),
        entry("auto-abort-fail-menu", "Abort/fail menu", showPlain<ScreenAbortFailMenu>),
        entry("keyboard", "On-screen keyboard with a text", keyboard),
        entry("sequence-list", "Test sequences", [](Shot &shot) { sequenceList(shot, false); }),
        entry("sequence-list-scrolled", "Test sequences, scrolled to the last",
              [](Shot &shot) { sequenceList(shot, true); }),
        entry("sequence-list-rename-failed", "Test sequences: a rename that could not be written",
              [](Shot &shot) { sequenceListFailure(shot, ListFailure::Rename); }),
        entry("sequence-list-delete-failed", "Test sequences: a delete that could not remove the file",
              [](Shot &shot) { sequenceListFailure(shot, ListFailure::Delete); }),
        entry("sequence-options", "Sequence options", sequenceOptions),
        entry("sequence-editor", "Sequence editor with a step of every kind",
              [](Shot &shot) { editor(shot, Editor::Steps); }),
        entry("sequence-editor-scrolled", "Sequence editor at the last step",
              [](Shot &shot) { editor(shot, Editor::LastStep); }),
        entry("sequence-editor-add", "Add a step (F2)", [](Shot &shot) { editor(shot, Editor::Add); }),
        entry("sequence-add-power", "Add a power step", menuOf<ScreenTestSequencesEditAddPower>),
        entry("sequence-editor-step-options", "Step options (F4)",
              [](Shot &shot) { editor(shot, Editor::StepOptions); }),
        entry("sequence-editor-not-saved", "Sequence editor: a save that failed (LEAVE, YES)",
              [](Shot &shot) { editor(shot, Editor::NotSaved); }),
        entry("sequence-editor-too-long", "Sequence editor: a sequence too long to be stored (LEAVE, YES)",
              [](Shot &shot) { editor(shot, Editor::TooLong); }),
        entry("sequence-step-options", "Step options of the first step", stepOptions),
        entry("stored-sequence", "The sequence stored with a result, read-only", storedSequence),
    };
}
