// The sequence editor with its add menus and step options on sequence files
// made for the test: the rows, where ADD puts a step and what it highlights,
// DELETE and COPY of a step, LEAVE with its question and the saved file
// compared with bytes worked out by hand, the REM and user steps edited, and
// files the editor must not harm: an unreadable one, one naming another
// sequence inside, one holding steps of other instruments.
#include "tst_screentestsequences_support.h"

#include "ScreenAutoRemTestSettings.h"
#include "ScreenInfo.h"
#include "ScreenTestSequencesEdit.h"
#include "ScreenTestSequencesEditAdd.h"
#include "ScreenTestSequencesEditAddPower.h"
#include "ScreenTestSequencesEditOptions.h"
#include "ScreenUserTestEdit.h"
#include "SpinBox.h"
#include "TextFitCheck.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestSequenceElements.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

using namespace SequenceTest;

namespace {

// Steps of the edited file, byte by byte: length, id, then the settings
// little-endian in stored order.
const QByteArray remA = hex("07 e0 ab 9001 6400"); // up 400, down 100
// The first byte counts the whole step, itself included: 1 + 1 + 3 single bytes and five 16-bit
// values make 15, which is 0f.
const QByteArray hfDefault = hex("0f e1 02 02 0a 6400 0100 c800 c800 c800");
// The two texts end in NUL and have no fixed width, so the length byte follows from them: 2 + 6
// for "Check" + 3 for "mA" = 11, which is 0b.
const QByteArray userCheck = hex("0b fd 436865636b00 6d4100"); // "Check", "mA"
// It has the id of cont238Default but differs in the third and ninth bytes, 01 instead of 00, so a
// step that lost its settings and fell back to the defaults would show in the comparison.
const QByteArray contCoagBipolar = hex("11 ee 01 7800 5000 28 01 6400 c800 0a 1e 6400");
// Its limits differ from those of remA, so a test that mixes up the first and the last REM step
// fails. remA itself has the same bytes as remDefault, which leaves only the position to tell
// those two apart.
const QByteArray remB = hex("07 e0 ab 2c01 c800"); // up 300, down 200
// New steps of the add menus.
const QByteArray remDefault = hex("07 e0 ab 9001 6400");
// The id ee is 238, the number in the name; below, f1 is 241. Apart from the id the two defaults
// are the same.
const QByteArray cont238Default = hex("11 ee 00 7800 5000 28 00 6400 c800 0a 1e 6400");
const QByteArray cont241Default = hex("11 f1 00 7800 5000 28 00 6400 c800 0a 1e 6400");
// Two lone NULs stand for an empty name and empty units, the shortest form of this step: 4 bytes.
const QByteArray userDefault = hex("04 fd 00 00");

// The steps take 7 + 15 + 11 + 17 + 7 = 57 bytes. Expected file lengths in the tests below are
// worked out from this sum, so changing a step here means changing them too.
const QList<QByteArray> editMe { remA, hfDefault, userCheck, contCoagBipolar, remB };

// Gives the element bytes in step order without the marker 02 FE, the same form as currentSteps(),
// so the two can be compared directly; sequenceFile() adds the marker.
QByteArray joined(const QList<QByteArray> &steps)
{
    QByteArray bytes;
    for (const QByteArray &step : steps)
        bytes += step;
    return bytes;
}

// Answers the editor's "Save changes?".
void answerSave(ScreenDriver &driver, bool yes)
{
    // The steps are only queued here and are played when the test calls exec() with the editor, so
    // this call has to stand in the script at the point where the question is due.
    driver.waitForTop<ScreenInfo>()
        .check([] {
            auto *question = ScreenDriver::topScreen();
            QCOMPARE(question->titleLabel()->text(), QStringLiteral("Save changes?"));
            QVERIFY(labelTexts(question).contains(QStringLiteral("Save changes to the current test sequence?")));
            // The labels are checked before the key is sent, because they prove that F2 means NO
            // and F4 means YES, which the next step relies on.
            QCOMPARE(keyLabels(question), QStringList({ "", "NO", "", "YES" }));
        })
        .softKey(yes ? ScreenBase::F4 : ScreenBase::F2);
}

// The default reason in acknowledgeSaveFailure(), for a write that failed although the sequence
// itself could be stored.
const QString FailedWriteText = QStringLiteral(
    "The changes are kept in the editor. Free some memory and leave again to save them, or answer NO to discard them.");
// Shown instead when the store finds the sequence over the size rule: freeing memory would not
// help there, removing steps does.
const QString TooLongText = QStringLiteral("The sequence is too long to be stored. Remove some steps and leave again "
                                           "to save it, or answer NO to discard the changes.");

// The editor's report of a save that failed, read and closed with OK.
void acknowledgeSaveFailure(ScreenDriver &driver, const QString &name, const QString &why = FailedWriteText)
{
    // Name and reason are captured by value because the check runs during exec(), after this
    // function has returned and its reference parameters may be gone.
    driver.waitForTop<ScreenInfo>()
        .check([name, why] {
            auto *failure = ScreenDriver::topScreen();
            QCOMPARE(failure->titleLabel()->text(), QStringLiteral("Test Sequence Not Saved"));
            QCOMPARE(failure->findChild<QLabel *>(QStringLiteral("textLabel"))->text(),
                     QStringLiteral("Failed to save test sequence: %1").arg(name));
            // The reason sits in a label of its own, apart from the sentence with the name, so a
            // right name with a wrong reason is caught.
            QCOMPARE(failure->findChild<QLabel *>(QStringLiteral("informativeTextLabel"))->text(), why);
            QCOMPARE(keyLabels(failure), QStringList({ "", "", "OK", "" }));
        })
        .softKey(ScreenBase::F3);
}

// Stores a sequence that one more REM step takes over the size rule: 25
// graph steps at 255 points, each run with 100, whose runs make
// 25 x (177 + 100 x 24) bytes with the steps, and REM steps of 7 bytes and 7
// of results filling the rest of the 64799 bytes but 10.
void storeSequenceAtTheLimit(const QString &name)
{
    // Creating and opening come first because the insert calls below work on the store's current
    // sequence.
    QVERIFY(store()->createNewTestSequence(name));
    QVERIFY(store()->openTestSequence(name));
    // With the numbers: 25 x (177 + 2400) = 64425, and 26 REM steps of 14 make 364, together
    // 64789. One more REM step gives 64803, over 64799.
    for (int i = 0; i < 25; ++i) {
        store()->insertTestElement(VqrIdGraphPowerTest, i);
        // The settings are reachable only through the concrete element type. A step of another
        // type makes the cast null, and the check stops before the pointer is used.
        auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(store()->getTestElementPtr(i));
        QVERIFY(graph);
        // A new graph step has 10 points, which would leave the sequence far below the limit.
        graph->testPoints = 255;
    }
    // The current size as the index appends each step, so the graph steps keep the indexes 0 to 24
    // and a REM step stays last.
    for (int i = 0; i < 26; ++i)
        store()->insertTestElement(VqrIdRemTest, store()->getCurrentTestSequenceSize());
    // Guards the sum above: if the sequence were already too long here, the tests could not show
    // that it is the editor's added step that goes over.
    QVERIFY(!store()->isCurrentTestSequenceTooLong());
    // The editor reads its steps from the file, so the sequence has to be stored and not merely be
    // current.
    QVERIFY(store()->saveCurrentTestSequence());
}

} // namespace

// The usual course of a test: write a sequence file, load it into an editor, queue keys and checks
// on a ScreenDriver, run the editor with exec() and compare the file afterwards. Checks in the
// middle look at the rows and at currentSteps(), the steps in the store which the editor changes
// before anything is saved. The data rows hold the expected bytes, so a change of the file format
// touches the constants above and the rows as well as the code.
class tst_ScreenTestSequencesEdit : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the tests, init() and
    // cleanup() around each run of a test, which with a data function means around each data row.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name and is not run as a
    // test itself. Column names and types must match the QFETCH lines of that test.
    void opensTheFileAndListsItsSteps_data();
    void opensTheFileAndListsItsSteps();
    void addPutsTheStepAfterTheHighlightedRow_data();
    void addPutsTheStepAfterTheHighlightedRow();
    void optionsDeleteOrCopyTheHighlightedStep_data();
    void optionsDeleteOrCopyTheHighlightedStep();
    void leaveSavesOnlyAfterYes_data();
    void leaveSavesOnlyAfterYes();
    void failedSaveKeepsTheChangesForTheNextLeave_data();
    void failedSaveKeepsTheChangesForTheNextLeave();
    void sequenceThatCannotBeStoredIsReportedOnEveryLeave();
    void failedSaveSaysWhyAndKeepsTheChanges_data();
    void failedSaveSaysWhyAndKeepsTheChanges();
    void remAndUserStepsEditedByTheirEditors_data();
    void remAndUserStepsEditedByTheirEditors();
    void unreadableFileGivesAnEmptySequenceOfItsName();
    void fileNamingAnotherSequenceInsideIsSavedUnderItsOwnName();
    void rowsOfAnImportedSequenceActOnTheStepsTheyName();
    void menusShowTheirRowsAndKeys();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    // Stands outside the slots because Qt Test would otherwise run it as a test.
    void writeEditMe(const QList<QByteArray> &steps = editMe);

    // Shared by the tests and set up anew for each run by init(). Its fs member is the simulated
    // root through which the tests read and write sequence files.
    ScreenRig m_rig;
};

void tst_ScreenTestSequencesEdit::initTestCase()
{
    // Done once for the whole class; the part that each run needs anew is in init().
    m_rig.start();
}

void tst_ScreenTestSequencesEdit::init()
{
    m_rig.prepare();
    // Several tests compare the whole directory through sequenceFiles(), so a file left by an
    // earlier run would make them fail.
    emptySequenceDirectory();
    Canvas::instance()->activateWindow();
    // Activation is asynchronous in Qt, and keyboard focus belongs to the active window, so a test
    // starts only once the canvas has become active.
    QVERIFY(QTest::qWaitForWindowActive(Canvas::instance()));
}

void tst_ScreenTestSequencesEdit::cleanup()
{
    m_rig.finish();
}

void tst_ScreenTestSequencesEdit::writeEditMe(const QList<QByteArray> &steps)
{
    // Writes the file past the store, with equipment class 1. The store knows nothing of the steps
    // until a sequence is opened or an editor loads it.
    QVERIFY(m_rig.fs->writeFile(sequencePath("EDITME"), sequenceFile("EDITME", 1, joined(steps))));
}

void tst_ScreenTestSequencesEdit::opensTheFileAndListsItsSteps_data()
{
    // The key travels as int, a type that a data column takes without further registration, and is
    // cast back to SoftKey where it is pressed.
    QTest::addColumn<int>("closingKey");
    QTest::newRow("back arrow") << int(ScreenBase::F1);
    QTest::newRow("red key") << int(ScreenBase::F7);
}

void tst_ScreenTestSequencesEdit::opensTheFileAndListsItsSteps()
{
    QFETCH(int, closingKey);
    writeEditMe();
    // Read back from disk, this serves twice: it is checked against bytes written out in full,
    // which also proves the sequenceFile() helper, and it is the reference for the unchanged file
    // at the end.
    const QByteArray file = m_rig.fs->readFile(sequencePath("EDITME"));
    // The whole file, by hand: length 31 + 57, the name, class 1, the steps, 02 FE.
    QCOMPARE(file,
             hex("5800 454449544d45 0000000000000000000000000000000000000000 01"
                 "07e0ab90016400 0fe102020a64000100c800c800c800 0bfd436865636b006d4100"
                 "11ee017800500028016400c8000a1e6400 07e0ab2c01c800 02fe"));

    ScreenTestSequencesEdit editor(Canvas::instance());
    // Without a name the label ends after one space; setting the name puts two more spaces and the
    // name behind it.
    QVERIFY(labelTexts(&editor).contains(QStringLiteral("Sequence Name: ")));
    editor.setTestSequenceName(QStringLiteral("EDITME"));
    QVERIFY(labelTexts(&editor).contains(QStringLiteral("Sequence Name:   EDITME")));
    // Loads the steps into the store and fills the rows from them. It needs the name set before,
    // since that picks the file.
    editor.getTestListFromFile();
    QCOMPARE(editor.titleLabel()->text(), QStringLiteral("Edit Test Sequence"));
    QCOMPARE(keyLabels(&editor), QStringList({ "<icon>", "ADD", "EDIT", "OPTIONS" }));
    // The HF leakage and continuous steps carry a code behind the name. The other rows end in a
    // space, which belongs to the expected text.
    QCOMPARE(rowsOf(&editor),
             QStringList({ "1: REM Test ", "2: HF Leakage Test  - 1111", "3: User Test ",
                           "4: Continuous Power Test  - 0120", "5: REM Test " }));
    // Loading highlights the first row without any key, so EDIT and OPTIONS have a step to act on
    // at once.
    QCOMPARE(editor.currentIndex(), 0);
    // Reading the steps and writing them out again must give the same bytes; otherwise a save
    // would alter steps nobody touched.
    QCOMPARE(currentSteps(), joined(editMe));

    // Nothing done: no question.
    ScreenDriver driver;
    driver.softKey(ScreenBase::SoftKey(closingKey));
    // No answer to a question is queued, so the single key has to be enough to end the editor.
    QCOMPARE(driver.exec(editor), 0);
    QVERIFY(!editor.isModified());
    QCOMPARE(m_rig.fs->readFile(sequencePath("EDITME")), file);
}

void tst_ScreenTestSequencesEdit::addPutsTheStepAfterTheHighlightedRow_data()
{
    // An empty sequence has no row to highlight, so its data row starts from -1 and the new step
    // lands at index 0.
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("row");
    // Each character is one action: a digit is the key F1 to F4, > and < turn the wheel one row,
    // g, p and r are green, push and red, and P opens the power menu and waits for it.
    QTest::addColumn<QString>("script"); // in the add menu: keys and turns
    QTest::addColumn<int>("inserted");   // step index, -1 for none
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<int>("highlighted");

    // The key F2 adds a REM step directly, whichever row of the menu is highlighted.
    QTest::newRow("empty sequence: REM first") << true << -1 << "2" << 0 << remDefault << 0;
    // The new index is the highlighted row plus one: from row 2 the step goes to index 3 and
    // becomes the highlighted row 3.
    QTest::newRow("row 2 of 5: HF leakage third") << false << 2 << "3" << 3 << hfDefault << 3;
    QTest::newRow("green on the HF row: the click of F3") << false << 0 << ">g" << 1 << hfDefault << 1;
    // The menu opens on its first row, so six turns reach index 6, Graph Current Test, and one
    // push adds it without a second confirmation.
    QTest::newRow("push on the graph current row: at once") << false << 4 << ">>>>>>p" << 5 << graphDefault(0xf2) << 5;
    // One turn back from the first row wraps round to the last one, User Test, which has no key of
    // its own.
    QTest::newRow("green on the user test row") << false << 4 << "<g" << 5 << userDefault << 5;
    QTest::newRow("POW, CONT") << false << 1 << "P2" << 2 << cont238Default << 2;
    QTest::newRow("POW, EXT: peak-to-peak external load")
        << false << 1 << "P4" << 2 << hex("11 f0 00 7800 5000 28 00 f4c1 c800 0a 1e 6400") << 2;
    // Three turns in the power menu reach index 3, Continuous Current Test, whose step has the id
    // f1.
    QTest::newRow("POW, push on the continuous current row") << false << 1 << "P>>>p" << 2 << cont241Default << 2;
    // F1 in the power menu leads straight to the editor and not back to the first add menu. The
    // highlight moves on from row 1 to row 2 although no step came in.
    QTest::newRow("POW left with F1: nothing, both menus end") << false << 1 << "P1" << -1 << QByteArray() << 2;
    // The highlight moves one row down here too, but after row 4 of five there is none, so the
    // index becomes -1.
    QTest::newRow("left on the last row: nothing, no row highlighted") << false << 4 << "r" << -1 << QByteArray() << -1;
}

void tst_ScreenTestSequencesEdit::addPutsTheStepAfterTheHighlightedRow()
{
    QFETCH(bool, empty);
    QFETCH(int, row);
    QFETCH(QString, script);
    QFETCH(int, inserted);
    QFETCH(QByteArray, step);
    QFETCH(int, highlighted);
    // This list becomes the expected result: it starts as the written steps and gets the new step
    // at its index, or stays as it is for -1.
    QList<QByteArray> steps = empty ? QList<QByteArray>() : editMe;
    writeEditMe(steps);
    if (inserted >= 0)
        steps.insert(inserted, step);

    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("EDITME"));
    editor.getTestListFromFile();
    editor.setCurrentIndex(row);
    QCOMPARE(editor.currentIndex(), row);

    ScreenDriver driver;
    // The wait matters: the first script key must reach the add menu, because the same keys mean
    // something else in the editor.
    driver.softKey(ScreenBase::F2).waitForTop<ScreenTestSequencesEditAdd>();
    for (const QChar c : script) {
        switch (c.toLatin1()) {
        case '1':
            driver.softKey(ScreenBase::F1);
            break;
        case '2':
            driver.softKey(ScreenBase::F2);
            break;
        case '3':
            driver.softKey(ScreenBase::F3);
            break;
        case '4':
            driver.softKey(ScreenBase::F4);
            break;
        case 'P':
            // Unlike '4', this waits for the power menu, since the characters after it are meant
            // for that menu.
            driver.softKey(ScreenBase::F4).waitForTop<ScreenTestSequencesEditAddPower>();
            break;
        case '>':
            // 120 is the angle Qt reports for one notch of an ordinary mouse wheel, so each call
            // moves one row.
            driver.turn(120);
            break;
        case '<':
            driver.turn(-120);
            break;
        case 'g':
            driver.green();
            break;
        case 'p':
            driver.push();
            break;
        case 'r':
            driver.red();
            break;
        default:
            // Returns before exec(), so a mistyped data row fails at once instead of playing half
            // a script.
            QFAIL("bad script");
        }
    }
    // Capturing by reference works here because exec() is called further down in this same
    // function, while the editor and the lists are still alive.
    driver.waitForTop(&editor).check([&] {
        QCOMPARE(currentSteps(), joined(steps));
        QCOMPARE(editor.currentIndex(), highlighted);
        QCOMPARE(rowsOf(&editor).size(), steps.size());
        // Opening the add menu is enough to mark the sequence as changed; the rows with index -1
        // show that.
        QVERIFY(editor.isModified());
    });
    // Asked also when nothing was added; YES writes the file.
    driver.softKey(ScreenBase::F1);
    answerSave(driver, true);
    QCOMPARE(driver.exec(editor), 0);
    QCOMPARE(m_rig.fs->readFile(sequencePath("EDITME")), sequenceFile("EDITME", 1, joined(steps)));
}

void tst_ScreenTestSequencesEdit::optionsDeleteOrCopyTheHighlightedStep_data()
{
    // In the script, a digit is a soft key, > a wheel turn, g, p and r are green, push and red,
    // and y or n answers the delete question that must then be on top.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("script"); // in the options menu
    QTest::addColumn<QList<QByteArray>>("steps");
    QTest::addColumn<int>("highlighted");

    // After deleting, the highlight goes one row up but not above the first: 3 becomes 2, 4
    // becomes 3, and 0 stays 0.
    QTest::newRow("delete, yes, row 3: row 2 highlighted")
        << 3 << "2y" << QList<QByteArray> { remA, hfDefault, userCheck, remB } << 2;
    QTest::newRow("delete, yes, row 0: the former second step highlighted")
        << 0 << "2y" << QList<QByteArray> { hfDefault, userCheck, contCoagBipolar, remB } << 0;
    QTest::newRow("delete, yes, last row")
        << 4 << "2y" << QList<QByteArray> { remA, hfDefault, userCheck, contCoagBipolar } << 3;
    // The highlight moves just as after a real delete, from 3 to 2, while the steps stay the same.
    QTest::newRow("delete, no: nothing deleted, the highlight moves up") << 3 << "2n" << editMe << 2;
    // A copy goes in right after its original, so row 1 gives a new step at index 2, and that one
    // is highlighted.
    QTest::newRow("copy row 1: the copy follows and is highlighted")
        << 1 << "3" << QList<QByteArray> { remA, hfDefault, hfDefault, userCheck, contCoagBipolar, remB } << 2;
    QTest::newRow("copy of a user step keeps its name and units")
        << 2 << ">g" << QList<QByteArray> { remA, hfDefault, userCheck, userCheck, contCoagBipolar, remB } << 3;
    // Delete is the first row of the menu, so a push without a turn chooses it, and the question
    // still comes.
    QTest::newRow("push on Delete, yes") << 1 << "py" << QList<QByteArray> { remA, userCheck, contCoagBipolar, remB }
                                         << 0;
    // Leaving the menu without a choice does not return to the row it was opened from: row 3
    // becomes row 0.
    QTest::newRow("left with F1: the first row") << 3 << "1" << editMe << 0;
    QTest::newRow("left with the red key") << 3 << "r" << editMe << 0;
}

void tst_ScreenTestSequencesEdit::optionsDeleteOrCopyTheHighlightedStep()
{
    QFETCH(int, row);
    QFETCH(QString, script);
    QFETCH(QList<QByteArray>, steps);
    QFETCH(int, highlighted);
    writeEditMe();
    const QByteArray file = m_rig.fs->readFile(sequencePath("EDITME"));
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("EDITME"));
    editor.getTestListFromFile();
    editor.setCurrentIndex(row);

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4).waitForTop<ScreenTestSequencesEditOptions>().check([] {
        // rowsOf() takes a ScreenMenu, so the top screen has to be cast to the menu's own type.
        auto *options = dynamic_cast<ScreenTestSequencesEditOptions *>(ScreenDriver::topScreen());
        QCOMPARE(options->titleLabel()->text(), QStringLiteral("Test Options"));
        QCOMPARE(rowsOf(options), QStringList({ "Delete", "Copy" }));
        QCOMPARE(keyLabels(options), QStringList({ "<icon>", "DELETE", "COPY", "" }));
    });
    // Used only for the letters y and n, so a script states exactly where the question is
    // expected; one that fails to appear leaves the wait unmet.
    const auto question = [](ScreenDriver &d, bool yes) {
        d.waitForTop<ScreenInfo>()
            .check([] {
                auto *info = ScreenDriver::topScreen();
                QCOMPARE(info->titleLabel()->text(), QStringLiteral("Delete Test?"));
                QVERIFY(labelTexts(info).contains(
                    QStringLiteral("This will delete the current test from the test sequence")));
            })
            .softKey(yes ? ScreenBase::F4 : ScreenBase::F2);
    };
    for (const QChar c : script) {
        switch (c.toLatin1()) {
        case '1':
            driver.softKey(ScreenBase::F1);
            break;
        case '2':
            driver.softKey(ScreenBase::F2);
            break;
        case '3':
            driver.softKey(ScreenBase::F3);
            break;
        case '>':
            driver.turn(120);
            break;
        case 'g':
            driver.green();
            break;
        case 'p':
            driver.push();
            break;
        case 'r':
            driver.red();
            break;
        case 'y':
            question(driver, true);
            break;
        case 'n':
            question(driver, false);
            break;
        default:
            QFAIL("bad script");
        }
    }
    driver.waitForTop(&editor).check([&] {
        QCOMPARE(currentSteps(), joined(steps));
        QCOMPARE(editor.currentIndex(), highlighted);
    });
    // NO keeps the file; the changes stay in memory only.
    driver.softKey(ScreenBase::F7);
    // The question is due in every data row, also where the menu was left without a choice.
    answerSave(driver, false);
    QCOMPARE(driver.exec(editor), 0);
    QCOMPARE(m_rig.fs->readFile(sequencePath("EDITME")), file);
    // Answering NO does not load the old steps back into the store; the edited ones remain current
    // after the editor has closed.
    QCOMPARE(currentSteps(), joined(steps));
}

void tst_ScreenTestSequencesEdit::leaveSavesOnlyAfterYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_ScreenTestSequencesEdit::leaveSavesOnlyAfterYes()
{
    QFETCH(bool, yes);
    writeEditMe();
    // A bystander with another class and another step: a save that wrote to the wrong file would
    // change it.
    QVERIFY(m_rig.fs->writeFile(sequencePath("OTHER"), sequenceFile("OTHER", 2, remB)));
    const QMap<QString, QByteArray> before = sequenceFiles(m_rig.fs);
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("EDITME"));
    editor.getTestListFromFile();
    // On the last row, ADD appends, so the new REM step gets index 5. Deleting the first step
    // afterwards moves it to index 4.
    editor.setCurrentIndex(4);

    // REM after the last step, then the first step deleted.
    ScreenDriver driver;
    // The same key F2 means ADD in the editor, REM in the add menu and DELETE in the options menu.
    // Each wait makes sure that the next press meets the right screen.
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenTestSequencesEditAdd>()
        .softKey(ScreenBase::F2)
        .waitForTop(&editor)
        .check([&] { editor.setCurrentIndex(0); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesEditOptions>()
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F4)
        .waitForTop(&editor)
        .softKey(ScreenBase::F1);
    answerSave(driver, yes);
    QCOMPARE(driver.exec(editor), 0);

    // Starts from the files as they were, so that the answer NO expects no change at all, and YES
    // a change of the one file only.
    QMap<QString, QByteArray> expected = before;
    if (yes) {
        // Length 31 + 57, class 1 kept.
        expected[QStringLiteral("EDITME")]
            = hex("5800 454449544d45 0000000000000000000000000000000000000000 01"
                  "0fe102020a64000100c800c800c800 0bfd436865636b006d4100 11ee017800500028016400c8000a1e6400"
                  "07e0ab2c01c800 07e0ab90016400 02fe");
    }
    // Comparing the whole directory, hidden files included, also shows that a save leaves no temp
    // file behind.
    QCOMPARE(sequenceFiles(m_rig.fs), expected);
}

void tst_ScreenTestSequencesEdit::failedSaveKeepsTheChangesForTheNextLeave_data()
{
    QTest::addColumn<bool>("saveLater"); // YES once there is room again, or NO
    QTest::newRow("saved at the next leave") << true;
    QTest::newRow("discarded at the next leave") << false;
}

void tst_ScreenTestSequencesEdit::failedSaveKeepsTheChangesForTheNextLeave()
{
    QFETCH(bool, saveLater);
    writeEditMe();
    const QByteArray file = m_rig.fs->readFile(sequencePath("EDITME"));
    // A directory where the save puts its temp file: the write fails, also
    // for root, as on a full data partition.
    const QString blocker = m_rig.fs->path(sequencePath(".EDITME.tmp"));
    // The path is the one the save uses: a dot, the name and .tmp in the sequence directory. If
    // the save named its temp file differently, nothing would fail and the test would lose its
    // point.
    QVERIFY(QDir().mkpath(blocker));
    // Removes the directory also when a check fails and the function returns early. Removing it a
    // second time, after the script has done so, does no harm.
    const auto unblock = qScopeGuard([blocker] { QDir(blocker).removeRecursively(); });
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("EDITME"));
    editor.getTestListFromFile();
    editor.setCurrentIndex(4);
    const QStringList editedRows { "1: REM Test ",  "2: HF Leakage Test  - 1111",
                                   "3: User Test ", "4: Continuous Power Test  - 0120",
                                   "5: REM Test ",  "6: REM Test " };

    // Qt Test accepts one matching message per call and fails the test if it never comes. One call
    // therefore demands one failed save, and the second leave must not fail.
    QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesEdit: cannot save the sequence \"EDITME\"");
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenTestSequencesEditAdd>()
        .softKey(ScreenBase::F2)
        .waitForTop(&editor)
        .softKey(ScreenBase::F1);
    answerSave(driver, true);
    acknowledgeSaveFailure(driver, QStringLiteral("EDITME"));
    // After OK the editor is back with the added step in its rows and in the store, still marked
    // as changed, while the file has its old bytes.
    driver.waitForTop(&editor).check([&] {
        QCOMPARE(rowsOf(&editor), editedRows);
        QCOMPARE(currentSteps(), joined(editMe + QList<QByteArray> { remDefault }));
        QVERIFY(editor.isModified());
        QCOMPARE(m_rig.fs->readFile(sequencePath("EDITME")), file);
        // The way is cleared inside the script because both leaves happen within one exec():
        // before this point the save must fail, after it the save must work. For NO the directory
        // can stay, as nothing is written.
        if (saveLater)
            QVERIFY(QDir(blocker).removeRecursively());
    });
    // LEAVE asks again.
    driver.softKey(ScreenBase::F1);
    answerSave(driver, saveLater);
    QCOMPARE(driver.exec(editor), 0);
    // The file gets the added step only if the second answer was YES, which shows that the first
    // failure neither lost the change nor wrote part of it.
    QCOMPARE(m_rig.fs->readFile(sequencePath("EDITME")),
             saveLater ? sequenceFile("EDITME", 1, joined(editMe + QList<QByteArray> { remDefault })) : file);
}

void tst_ScreenTestSequencesEdit::sequenceThatCannotBeStoredIsReportedOnEveryLeave()
{
    // Stored by an earlier build under a name holding a control character,
    // which no save writes any more.
    const QString name = QStringLiteral("OLD\tONE");
    // Written directly to the simulated root, since the store itself would refuse this name.
    QVERIFY(m_rig.fs->writeFile(sequencePath(name), sequenceFile(name.toLatin1(), 1, remA)));
    const QMap<QString, QByteArray> before = sequenceFiles(m_rig.fs);
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(name);
    editor.getTestListFromFile();

    ScreenDriver driver;
    driver.softKey(ScreenBase::F2).waitForTop<ScreenTestSequencesEditAdd>().softKey(ScreenBase::F3).waitForTop(&editor);
    // Two rounds show that the failure is not reported just once: question, report and return to
    // the editor are the same each time, and the added step is still there.
    for (int leave = 0; leave < 2; ++leave) {
        // Expected messages are registered per leave, one from the store with the cause and one
        // from the editor. Two rounds thus require two of each.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not saved: its name holds a control character$"));
        // The message shows the tab as the visible characters \x09, hence the doubled backslash in
        // the literal.
        QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesEdit: cannot save the sequence \"OLD\\x09ONE\"");
        driver.softKey(ScreenBase::F1);
        answerSave(driver, true);
        acknowledgeSaveFailure(driver, name);
        driver.waitForTop(&editor).check([&] {
            QCOMPARE(rowsOf(&editor), QStringList({ "1: REM Test ", "2: HF Leakage Test  - 1111" }));
        });
    }
    // With a name that cannot be stored, NO is what ends the editor, and the added step is given
    // up.
    driver.softKey(ScreenBase::F1);
    answerSave(driver, false);
    QCOMPARE(driver.exec(editor), 0);
    QCOMPARE(sequenceFiles(m_rig.fs), before);
}

void tst_ScreenTestSequencesEdit::failedSaveSaysWhyAndKeepsTheChanges_data()
{
    // Both rows start from a sequence close to the limit and add one REM step; the reason in the
    // report is what must differ.
    QTest::addColumn<bool>("tooLong");
    QTest::addColumn<QString>("why");
    QTest::newRow("one step over the size rule") << true << TooLongText;
    QTest::newRow("a write that fails") << false << FailedWriteText;
}

void tst_ScreenTestSequencesEdit::failedSaveSaysWhyAndKeepsTheChanges()
{
    QFETCH(bool, tooLong);
    QFETCH(QString, why);
    const QString name = QStringLiteral("FULL");
    storeSequenceAtTheLimit(name);
    QString blocker;
    // Captured by reference because the path is set later, and only in one of the two cases. The
    // test for empty is needed: QDir takes an empty path as the working directory, which would
    // then be removed.
    const auto unblock = qScopeGuard([&blocker] {
        if (!blocker.isEmpty())
            QDir(blocker).removeRecursively();
    });
    if (!tooLong) {
        // One REM step fewer, so that the sequence still keeps to the rule
        // once the editor has added one; its temp file's place is taken.
        store()->deleteTestElement(store()->getCurrentTestSequenceSize() - 1);
        // With 25 REM steps the sequence counts 64775 bytes, and 64789 after the editor has added
        // one, still below 64799. The only cause left for a failure is the blocked temp file,
        // which is put in place after this save.
        QVERIFY(store()->saveCurrentTestSequence());
        blocker = m_rig.fs->path(sequencePath("." + name + ".tmp"));
        QVERIFY(QDir().mkpath(blocker));
    }
    // Read after both preparations, so it holds the 51 steps of the too long case or the 50 of the
    // other.
    const QByteArray before = m_rig.fs->readFile(sequencePath(name));

    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(name);
    editor.getTestListFromFile();
    // Serves as a count and as an index: with 51 rows numbered from 0, the step added at the end
    // is found at 51.
    const int steps = rowsOf(&editor).size();
    editor.setCurrentIndex(steps - 1);

    // The store logs this one only for the size rule. In the other case it must not be expected,
    // since a message that never comes fails the test.
    if (tooLong)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"FULL\" of \\d+ bytes is too long to store"));
    QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesEdit: cannot save the sequence \"FULL\"");
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenTestSequencesEditAdd>()
        .softKey(ScreenBase::F2)
        .waitForTop(&editor)
        .softKey(ScreenBase::F1);
    answerSave(driver, true);
    acknowledgeSaveFailure(driver, name, why);
    driver.waitForTop(&editor).check([&] {
        QCOMPARE(rowsOf(&editor).size(), steps + 1);
        // The added step is in the store at the end although it could not be saved; the id alone
        // is enough to recognise it.
        QCOMPARE(store()->getTestElementPtr(steps)->id, quint8(VqrIdRemTest));
        QVERIFY(editor.isModified());
        // Ties the reported reason to the state of the store: too long in one case, within the
        // rule in the other.
        QCOMPARE(store()->isCurrentTestSequenceTooLong(), tooLong);
        QCOMPARE(m_rig.fs->readFile(sequencePath(name)), before);
    });
    driver.softKey(ScreenBase::F1);
    answerSave(driver, false);
    QCOMPARE(driver.exec(editor), 0);
    QCOMPARE(m_rig.fs->readFile(sequencePath(name)), before);
}

void tst_ScreenTestSequencesEdit::remAndUserStepsEditedByTheirEditors_data()
{
    // The column step holds what the step must be afterwards: new bytes after an update, the old
    // ones after leaving with F1.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("update");
    QTest::addColumn<QByteArray>("step");

    // The limits are little-endian: f401 is 0x01f4 = 500 and 3200 is 0x0032 = 50.
    QTest::newRow("REM updated") << 0 << true << hex("07 e0 ab f401 3200"); // up 500, down 50
    QTest::newRow("REM left with F1") << 0 << false << remA;
    // "New Check" takes 9 bytes and its NUL, the empty units one more NUL; with the length and the
    // id that makes 13, which is 0d.
    QTest::newRow("user step updated with its units emptied") << 2 << true << hex("0d fd 4e657720436865636b00 00");
    QTest::newRow("user step left with F1") << 2 << false << userCheck;
}

void tst_ScreenTestSequencesEdit::remAndUserStepsEditedByTheirEditors()
{
    QFETCH(int, row);
    QFETCH(bool, update);
    QFETCH(QByteArray, step);
    writeEditMe();
    QList<QByteArray> steps = editMe;
    // Replaces the one step in the expected list; its neighbours must come out unchanged.
    steps[row] = step;
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("EDITME"));
    editor.getTestListFromFile();
    editor.setCurrentIndex(row);

    ScreenDriver driver;
    if (row == 0) {
        // The REM step is opened with EDIT and the user step below with the green key, so both
        // ways into a step's editor are covered.
        driver.softKey(ScreenBase::F3).waitForTop<ScreenAutoRemTestSettings>().check([] {
            auto *rem = dynamic_cast<ScreenAutoRemTestSettings *>(ScreenDriver::topScreen());
            QCOMPARE(rem->getUpLimit(), 400);
            QCOMPARE(rem->getDownLimit(), 100);
            // New values are set in every case, also where F1 follows. Leaving that way must drop
            // them, which an untouched screen could not show.
            rem->findChild<SpinBox *>(QStringLiteral("upLimitSpin"))->setValue(500);
            rem->findChild<SpinBox *>(QStringLiteral("downLimitSpin"))->setValue(50);
        });
        // The key that takes over the values differs: F3 on the REM screen and F4 on the user test
        // screen. F1 leaves both without an update.
        driver.softKey(update ? ScreenBase::F3 : ScreenBase::F1);
    } else {
        driver.green().waitForTop<ScreenUserTestEdit>().check([] {
            auto *user = dynamic_cast<ScreenUserTestEdit *>(ScreenDriver::topScreen());
            QCOMPARE(user->getTestName(), QStringLiteral("Check"));
            QCOMPARE(user->getTestUnit(), QStringLiteral("mA"));
            user->findChild<QPlainTextEdit *>(QStringLiteral("testNameTextEdit"))
                ->setPlainText(QStringLiteral("New Check"));
            user->findChild<QLineEdit *>(QStringLiteral("unitLineEdit"))->clear();
        });
        driver.softKey(update ? ScreenBase::F4 : ScreenBase::F1);
    }
    driver.waitForTop(&editor).check([&] {
        QCOMPARE(currentSteps(), joined(steps));
        // Editing returns to the same row, unlike the add and options menus, which move the
        // highlight.
        QCOMPARE(editor.currentIndex(), row);
    });
    // Edited, whatever the outcome: the question comes.
    driver.softKey(ScreenBase::F1);
    answerSave(driver, true);
    QCOMPARE(driver.exec(editor), 0);
    QCOMPARE(m_rig.fs->readFile(sequencePath("EDITME")), sequenceFile("EDITME", 1, joined(steps)));
    // Neither editor goes through the settings: no key at all, no "REM" key.
    QCOMPARE(QSettings().allKeys(), QStringList());
}

void tst_ScreenTestSequencesEdit::unreadableFileGivesAnEmptySequenceOfItsName()
{
    // Four bytes in all: a length of 5 and two letters. The shortest valid file has 31 bytes:
    // length, name, class and end marker.
    QVERIFY(m_rig.fs->writeFile(sequencePath("BAD"), hex("0500 4241")));
    writeEditMe();
    // The sequence opened before stays current when a file cannot be read.
    QVERIFY(store()->openTestSequence(QStringLiteral("EDITME")));
    const QMap<QString, QByteArray> before = sequenceFiles(m_rig.fs);

    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("BAD"));
    // Two warnings belong to one failed load: the store names the damage, then the editor names
    // the sequence it could not read.
    QTest::ignoreMessage(
        QtWarningMsg,
        "Sequence \"BAD\" is damaged and not opened: it holds 4 bytes, fewer than a sequence without steps");
    QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesEdit: cannot read the sequence \"BAD\"");
    // The list does not run the editor then; run all the same, it keeps to
    // the file's own name.
    QVERIFY(!editor.getTestListFromFile());
    // The steps of EDITME, still current in the store until then, must not show up as rows of BAD.
    QVERIFY(rowsOf(&editor).isEmpty());
    QCOMPARE(editor.currentIndex(), -1);

    ScreenDriver driver;
    // EDIT and OPTIONS have no row to act on.
    for (ScreenBase::SoftKey key : { ScreenBase::F3, ScreenBase::F4, ScreenBase::F6 })
        driver.softKey(key).check([&] { QCOMPARE(ScreenDriver::topScreen(), &editor); });
    // ADD works without a highlighted row and puts the step first.
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenTestSequencesEditAdd>()
        .softKey(ScreenBase::F2)
        .waitForTop(&editor)
        .check([&] { QCOMPARE(rowsOf(&editor), QStringList({ "1: REM Test " })); })
        .softKey(ScreenBase::F1);
    answerSave(driver, true);
    QCOMPARE(driver.exec(editor), 0);

    QMap<QString, QByteArray> expected = before;
    // The length is 31 + 7 = 38, which is 26 in hex. The class is 00, as the damaged file gave
    // none to keep.
    expected[QStringLiteral("BAD")] = hex("2600 424144 0000000000000000000000000000000000000000000000 00"
                                          "07e0ab90016400 02fe");
    // EDITME must be unchanged too: saving the previously opened steps or name here would have
    // overwritten a good sequence.
    QCOMPARE(sequenceFiles(m_rig.fs), expected);
}

void tst_ScreenTestSequencesEdit::fileNamingAnotherSequenceInsideIsSavedUnderItsOwnName()
{
    // Copied outside the instrument: the file ALPHA holds the name BETA.
    QVERIFY(m_rig.fs->writeFile(sequencePath("ALPHA"), sequenceFile("BETA", 3, remA)));
    QVERIFY(m_rig.fs->writeFile(sequencePath("BETA"), sequenceFile("BETA", 1, remB)));
    // BETA is the file in danger: a save that went by the name read from inside ALPHA would
    // replace it.
    const QByteArray beta = m_rig.fs->readFile(sequencePath("BETA"));

    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("ALPHA"));
    editor.getTestListFromFile();
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenTestSequencesEditAdd>()
        .softKey(ScreenBase::F3)
        .waitForTop(&editor)
        .softKey(ScreenBase::F1);
    answerSave(driver, true);
    QCOMPARE(driver.exec(editor), 0);

    QCOMPARE(m_rig.fs->readFile(sequencePath("BETA")), beta);
    // The saved file now holds its own name inside, while class 3 and the first step come from the
    // file that was read.
    QCOMPARE(m_rig.fs->readFile(sequencePath("ALPHA")), sequenceFile("ALPHA", 3, remA + hfDefault));
}

void tst_ScreenTestSequencesEdit::rowsOfAnImportedSequenceActOnTheStepsTheyName()
{
    // HF leakage, an ECG simulator step (no row), a visual test of another
    // instrument (a row, nothing to edit), REM.
    const QByteArray ecg = hex("08 b6 01 3c00 01 0100");
    const QByteArray visual = hex("02 01");
    const QList<QByteArray> imported { hfDefault, ecg, visual, remB };
    writeEditMe(imported);
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("EDITME"));
    editor.getTestListFromFile();
    // The numbers count steps, not rows, so 2 is missing where the ECG step has no row. Row index
    // 2 is therefore step index 3, and each action has to translate between the two.
    QCOMPARE(rowsOf(&editor), QStringList({ "1: HF Leakage Test  - 1111", "3: Visual Test ", "4: REM Test " }));

    ScreenDriver driver;
    driver
        .check([&] { editor.setCurrentIndex(2); })
        // EDIT on the last row opens the REM step's limits, not the visual test.
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenAutoRemTestSettings>()
        .check([] {
            auto *rem = dynamic_cast<ScreenAutoRemTestSettings *>(ScreenDriver::topScreen());
            // 300 and 200 are the limits of remB. Had the row index been used as the step index,
            // the visual test at index 2 would have been picked.
            QCOMPARE(rem->getUpLimit(), 300);
            QCOMPARE(rem->getDownLimit(), 200);
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&editor)
        .check([&] { QCOMPARE(editor.currentIndex(), 2); })
        // EDIT on the visual test opens nothing; COPY of it copies nothing.
        .check([&] { editor.setCurrentIndex(1); })
        .softKey(ScreenBase::F3)
        .check([&] { QCOMPARE(ScreenDriver::topScreen(), &editor); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesEditOptions>()
        .softKey(ScreenBase::F3)
        .waitForTop(&editor)
        .check([&] {
            // Copying nothing must also leave the highlight where it was, on row 1, instead of
            // moving it on.
            QCOMPARE(currentSteps(), joined(imported));
            QCOMPARE(editor.currentIndex(), 1);
        })
        // ADD after the visual test's row puts the step after it, before REM.
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenTestSequencesEditAdd>()
        .softKey(ScreenBase::F2)
        .waitForTop(&editor)
        .check([&] {
            // Row 1 is step index 2, so the new step goes to index 3. The ECG and visual steps
            // keep their places and bytes, and the new row has index 2.
            QCOMPARE(currentSteps(), joined({ hfDefault, ecg, visual, remDefault, remB }));
            QCOMPARE(editor.currentIndex(), 2);
        })
        // DELETE on the last row takes out the REM step it names.
        .check([&] { editor.setCurrentIndex(3); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesEditOptions>()
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F4)
        .waitForTop(&editor)
        .check([&] {
            // Row 3 now stands for step index 4, the old REM step. Deleting by row index would
            // have taken out the new one at index 3 instead.
            QCOMPARE(currentSteps(), joined({ hfDefault, ecg, visual, remDefault }));
            QCOMPARE(editor.currentIndex(), 2);
        })
        .softKey(ScreenBase::F1);
    answerSave(driver, true);
    QCOMPARE(driver.exec(editor), 0);
    // The steps this instrument cannot edit must reach the file byte for byte.
    QCOMPARE(m_rig.fs->readFile(sequencePath("EDITME")),
             sequenceFile("EDITME", 1, joined({ hfDefault, ecg, visual, remDefault })));
}

void tst_ScreenTestSequencesEdit::menusShowTheirRowsAndKeys()
{
    // The menus are only built and looked at, not run. The row order matters to the scripts above,
    // which reach a row by counting wheel turns.
    ScreenTestSequencesEditAdd add(Canvas::instance());
    QCOMPARE(add.titleLabel()->text(), QStringLiteral("Select Test to Add"));
    QCOMPARE(rowsOf(&add),
             QStringList({ "REM Test", "HF Leakage Test", "Continuous Power Test", "Graph Power Test",
                           "External Load Power Test", "Continuous Current Test", "Graph Current Test",
                           "External Load Current Test", "User Test" }));
    QCOMPARE(keyLabels(&add), QStringList({ "<icon>", "REM", "HF", "POW" }));
    ScreenTestSequencesEditAddPower power(Canvas::instance());
    QCOMPARE(power.titleLabel()->text(), QStringLiteral("Select Power Test to Add"));
    QCOMPARE(rowsOf(&power),
             QStringList({ "Continuous Power Test", "Graph Power Test", "External Load Power Test",
                           "Continuous Current Test", "Graph Current Test", "External Load Current Test" }));
    QCOMPARE(keyLabels(&power), QStringList({ "<icon>", "CONT", "GRAPH", "EXT" }));
    ScreenTestSequencesEditOptions options(Canvas::instance());
    // The options menu keeps the index it is given.
    options.setTestIndex(4);
    QCOMPARE(options.getTestIndex(), 4);
}

void tst_ScreenTestSequencesEdit::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One data row per language, so a text that does not fit is reported with the language in the
    // name of the row.
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenTestSequencesEdit::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // The longest name a sequence can be given.
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    // More steps than the list shows at once, the longest name with a code
    // among them.
    const QByteArray externalPower = hex("11 e4 00 7800 5000 28 00 f4c1 c800 0a 1e 6400");
    QVERIFY(m_rig.fs->writeFile(
        sequencePath(name),
        sequenceFile(name.toLatin1(), 1, joined(editMe + QList<QByteArray> { externalPower, contCoagBipolar, remB }))));
    // Installed before the screens are built, so that they take their texts in this language. The
    // result is held in a variable for the rest of the test.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(name);
    editor.getTestListFromFile();
    ScreenTestSequencesEditAdd add(Canvas::instance());
    ScreenTestSequencesEditAddPower power(Canvas::instance());
    ScreenTestSequencesEditOptions options(Canvas::instance());
    for (ScreenBase *screen : QList<ScreenBase *> { &editor, &add, &power, &options }) {
        // The texts are measured with the screen placed on the canvas, as the user would see it.
        m_rig.stage.canvas->addScreen(screen);
        QVERIFY2(TextFit::misfits(screen).isEmpty(), qPrintable(TextFit::describe(TextFit::misfits(screen))));
    }

    // The questions: deleting a step, saving on leaving; and the report of
    // a save that failed.
    const auto fits = [] {
        const QList<TextFit::Misfit> misfits = TextFit::misfits(ScreenDriver::topScreen());
        QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
    };
    // Makes the save fail, which is the way to get the failure report on screen. Just one save is
    // tried in this script, so one warning is expected.
    const QString blocker = m_rig.fs->path(sequencePath("." + name + ".tmp"));
    QVERIFY(QDir().mkpath(blocker));
    const auto unblock = qScopeGuard([blocker] { QDir(blocker).removeRecursively(); });
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("ScreenTestSequencesEdit: cannot save the sequence \"" + name + "\""));
    // A fresh editor is run here; the one above was put on the canvas by hand for measuring.
    ScreenTestSequencesEdit shown(Canvas::instance());
    shown.setTestSequenceName(name);
    shown.getTestListFromFile();
    ScreenDriver driver;
    // The way through: OPTIONS, DELETE and the question answered NO; LEAVE and the question
    // answered YES, which fails; the report closed with OK; LEAVE again, answered NO. Opening the
    // options menu is what makes the first leave ask at all.
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesEditOptions>()
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenInfo>()
        .check(fits)
        .softKey(ScreenBase::F2)
        .waitForTop(&shown)
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenInfo>()
        .check(fits)
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check(fits)
        .softKey(ScreenBase::F3)
        .waitForTop(&shown)
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(shown), 0);

    // The report of a sequence too long to store.
    QVERIFY(QDir(blocker).removeRecursively());
    // The blocking directory has to be gone by now, because this helper saves under the same name
    // and would need the same temp file.
    storeSequenceAtTheLimit(name);
    // Built into a pattern without escaping, which works because the name consists of letters
    // only; the byte count is left open.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Sequence \"" + name + "\" of \\d+ bytes is too long to store"));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("ScreenTestSequencesEdit: cannot save the sequence \"" + name + "\""));
    ScreenTestSequencesEdit full(Canvas::instance());
    full.setTestSequenceName(name);
    full.getTestListFromFile();
    ScreenDriver tooLong;
    // One REM step takes the sequence over the limit, YES then brings the other reason text onto
    // the report, and NO at the second leave ends the editor.
    tooLong.softKey(ScreenBase::F2)
        .waitForTop<ScreenTestSequencesEditAdd>()
        .softKey(ScreenBase::F2)
        .waitForTop(&full)
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([] { QVERIFY(store()->isCurrentTestSequenceTooLong()); })
        .check(fits)
        .softKey(ScreenBase::F3)
        .waitForTop(&full)
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F2);
    QCOMPARE(tooLong.exec(full), 0);
}

// Supplies main() with the application object and runs the slots of the class. The moc file
// included below is needed because the class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(tst_ScreenTestSequencesEdit)
#include "tst_screentestsequencesedit.moc"
