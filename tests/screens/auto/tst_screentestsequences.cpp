// The test sequence list and its options menu on the sequence files of the
// simulated instrument: names typed on the text entry screen and cleaned,
// copies, deletions and renames with the highlight after them, the notices,
// damaged sequences and sequences too long to store, the memory warning, and
// the setup menu's key that opens the list.
#include "tst_screentestsequences_support.h"

#include "LongSequenceFile.h"
#include "ScopedSeam.h"
#include "ScreenInfo.h"
#include "ScreenKeyboard.h"
#include "ScreenMemoryUsage.h"
#include "ScreenSetupMenu.h"
#include "ScreenTestSequences.h"
#include "ScreenTestSequencesEdit.h"
#include "ScreenTestSequencesOptions.h"
#include "StoreFiles.h"
#include "TextFitCheck.h"

#include <QScopeGuard>

#include <optional>

using namespace SequenceTest;

namespace {

// Fixed partition figures.
void setUsage(double percent)
{
    // The query stays installed after this function returns, so percent is captured by value. Free
    // space is worked back from a total of 1000: 95.5 percent gives 1000 - 955 = 45 free.
    ScreenMemoryUsage::setUsageQuery([percent](const QString &, double &total, double &free) {
        total = 1000.0;
        free = 1000.0 - percent * 10.0;
        return true;
    });
}

// A panel that is not found counts as not hidden, so a wait for a closed notice cannot succeed on
// a screen that has no panel. isHidden() asks for the panel's own state and does not depend on
// whether its parents are shown.
bool panelHidden(const ScreenBase *screen)
{
    const QWidget *panel = screen->findChild<QWidget *>(QStringLiteral("MessageWidget"));
    return panel && panel->isHidden();
}

// The notice on a screen is read, closed with the red key and gone.
void closeNotice(ScreenDriver &driver, const ScreenBase *screen, const QString &text)
{
    // These steps are only queued here and run later, inside exec(). The lambdas therefore copy
    // the text and the pointer, since the parameters are gone by then. While a notice is up the
    // red key closes the notice and not the screen beneath it, so the steps that follow still find
    // that screen.
    driver
        .waitFor(QStringLiteral("the notice \"%1\"").arg(text),
                 [screen, text] { return ScreenRig::messageText(screen) == text; })
        .red()
        .waitFor(QStringLiteral("the notice gone"), [screen] { return panelHidden(screen); });
}

QString highlightedName(const ScreenMenu &menu)
{
    // Reads the rows afresh and takes the one at the current index. With no row highlighted the
    // index is -1 and the result is an empty string, which compares unequal to any real name and
    // so needs no check at the callers.
    const QStringList rows = rowsOf(&menu);
    const int row = menu.currentIndex();
    return row >= 0 && row < rows.size() ? rows.at(row) : QString();
}

// Fourteen bytes, which the editor lists as two steps, see
// editOpensTheHighlightedSequenceAndLeavesTheList(). Sequences written with it are 45 bytes long,
// a size that damagedSequenceIsNotEditedCopiedOrRenamedButDeleted() relies on.
const QByteArray someSteps = QByteArray::fromHex("07e0ab9001640007e0ab2c01c800");

// Why a copy or rename refused for the size rule failed.
const QString tooLongReason = QStringLiteral("The sequence is too long to be stored. Edit it to remove some steps.");

} // namespace

// A test writes its sequences, builds the screen and queues key presses, waits and checks on a
// ScreenDriver. exec() then runs the screen and works through the queue. Whatever the checks refer
// to must live until exec() returns, and the queue ends with the key that closes the screen. The
// sequence directory is shared by the tests, so init() empties it before each one.
class tst_ScreenTestSequences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listShowsTheStoredSequencesAndItsKeys_data();
    void listShowsTheStoredSequencesAndItsKeys();
    void newCreatesTheCleanedName_data();
    void newCreatesTheCleanedName();
    void copyTakesTheNextFreeNumber();
    void copyWithoutAFreeNameIsReportedOnTheList();
    void deleteAskedAndAnswered_data();
    void deleteAskedAndAnswered();
    void renameCancelledRefusedOrDone_data();
    void renameCancelledRefusedOrDone();
    void failedDeleteOrRenameLeavesANotice_data();
    void failedDeleteOrRenameLeavesANotice();
    void editOpensTheHighlightedSequenceAndLeavesTheList();
    void editAndOptionsWithoutARowOpenNothing();
    void damagedSequenceIsNotEditedCopiedOrRenamedButDeleted();
    void copyAndRenameOfASequenceTooLongToStoreSayWhy_data();
    void copyAndRenameOfASequenceTooLongToStoreSayWhy();
    void memoryWarningComesBeforeNewEditAndCopy_data();
    void memoryWarningComesBeforeNewEditAndCopy();
    void setupMenuOpensTheListWithF2();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void languageChangeAppliesTheTextsAgain();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    void writeSequences(const QStringList &names);

    // Started once for the whole class, prepared and finished around each test. Its fs is the
    // store that the screens read and the checks look into.
    ScreenRig m_rig;
};

void tst_ScreenTestSequences::initTestCase()
{
    m_rig.start();
}

void tst_ScreenTestSequences::init()
{
    // The order matters for the tests: the rig is ready before the sequence directory is emptied,
    // and the directory is empty before a test writes its own files to it.
    m_rig.prepare();
    // An empty query takes the place of fixed figures, so that a memory warning cannot come
    // between the steps of a test that expects none.
    ScreenMemoryUsage::setUsageQuery({});
    emptySequenceDirectory();
    // A screen destroyed by the previous test may have taken the activation with it.
    Canvas::instance()->activateWindow();
    // Activation comes from the window system with a delay, so it is awaited. If this fails, Qt
    // Test does not run the test function.
    QVERIFY(QTest::qWaitForWindowActive(Canvas::instance()));
}

void tst_ScreenTestSequences::cleanup()
{
    // Qt Test calls cleanup() also after a failed test, so the figures set by setUsage() do not
    // outlive a test that returned early.
    ScreenMemoryUsage::setUsageQuery({});
    m_rig.finish();
}

void tst_ScreenTestSequences::writeSequences(const QStringList &names)
{
    // Each file carries its own name besides the steps. The 1 is the class, where a sequence made
    // with NEW gets 0, so a copy or rename that lost the class would compare unequal. A QVERIFY
    // that fails here marks the test as failed but returns from this helper alone.
    for (const QString &name : names)
        QVERIFY(m_rig.fs->writeFile(sequencePath(name), sequenceFile(name.toLatin1(), 1, someSteps)));
}

void tst_ScreenTestSequences::listShowsTheStoredSequencesAndItsKeys_data()
{
    // The key travels as an int and is cast back to a SoftKey in the test.
    QTest::addColumn<int>("closingKey");
    QTest::newRow("back arrow") << int(ScreenBase::F1);
    QTest::newRow("red key") << int(ScreenBase::F7);
}

void tst_ScreenTestSequences::listShowsTheStoredSequencesAndItsKeys()
{
    QFETCH(int, closingKey);
    // Written out of order, so that the sorted rows checked below cannot come from the order of
    // writing.
    writeSequences({ "gamma", "Alpha", "beta" });
    ScreenTestSequences list(Canvas::instance());
    QCOMPARE(list.titleLabel()->text(), QStringLiteral("Test Sequences"));
    QCOMPARE(rowsOf(&list), QStringList({ "Alpha", "beta", "gamma" }));
    // The labels are in the order F1 to F4, with the back arrow's icon on F1. The tests press
    // these keys by number: F2 for NEW, F3 for EDIT, F4 for OPTION.
    QCOMPARE(keyLabels(&list), QStringList({ "<icon>", "NEW", "EDIT", "OPTION" }));
    QCOMPARE(list.currentIndex(), 0);

    list.setCurrentIndexByName(QStringLiteral("gamma"));
    QCOMPARE(list.currentIndex(), 2);
    // The search for a name minds capitals. A name that is not found takes the highlight away (-1)
    // instead of leaving it on the old row.
    list.setCurrentIndexByName(QStringLiteral("Gamma"));
    QCOMPARE(list.currentIndex(), -1);
    list.selectIndex(1);
    QCOMPARE(list.currentIndex(), 1);
    // An index past the end is ignored, unlike an unknown name: the three rows have the indexes 0
    // to 2, so 3 leaves row 1 highlighted.
    list.selectIndex(3);
    QCOMPARE(list.currentIndex(), 1);

    ScreenDriver driver;
    // Queued before exec(), since exec() does not return until the list is closed.
    driver.softKey(ScreenBase::SoftKey(closingKey));
    QCOMPARE(driver.exec(list), 0);
    QCOMPARE(sequenceFiles(m_rig.fs).size(), 3);
}

void tst_ScreenTestSequences::newCreatesTheCleanedName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("typed");
    // True ends the text entry with F6, false with the red key F7.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("created"); // empty: nothing created
    // The row highlighted once the list is back: the new sequence, the one that already had the
    // name, or the row highlighted before.
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<QString>("notice");

    QTest::newRow("blanks become underscores") << QStringList { "OTHER", "ZULU" } << "MY SEQ 1" << true << "MY_SEQ_1"
                                               << "MY_SEQ_1"
                                               << "";
    // The 25th character typed is the A, so B to E are cut off. Then the blank becomes an
    // underscore, the commas go and the full stop stays, which leaves 16 characters. If the commas
    // went before the cut, SEQ_123.4567890ABCDE with its 20 characters would fit whole.
    QTest::newRow("thirty characters cut to 25 before punctuation goes")
        << QStringList() << "SEQ 1,2,3.4,5,6,7,8,9,0,ABCDE" << true << "SEQ_123.4567890A"
        << "SEQ_123.4567890A"
        << "";
    // "A B" is no stored name, but its cleaned form A_B is. The search for an existing name must
    // therefore come after the cleaning, or the stored A_B would be overwritten. The highlight
    // goes to the sequence that has the name.
    QTest::newRow("a name that exists only after cleaning") << QStringList { "A_B", "C" } << "A B" << true << ""
                                                            << "A_B"
                                                            << "Test sequence name already exists: A_B";
    QTest::newRow("cancelled") << QStringList { "C" } << "X" << false << ""
                               << "C"
                               << "";
    // The notice ends with the cleaned name, here nothing, so the expected text stops after the
    // colon and a blank. The comparison is exact and needs that blank.
    QTest::newRow("empty name refused") << QStringList { "C" } << "" << true << ""
                                        << "C"
                                        << "Failed to create test sequence: ";
    QTest::newRow("only punctuation refused") << QStringList { "C" } << ",," << true << ""
                                              << "C"
                                              << "Failed to create test sequence: ";
    // A full stop survives the cleaning, so this name is not empty and is refused for its first
    // character. The notice therefore shows it in full.
    QTest::newRow("leading full stop refused") << QStringList { "C" } << ".A" << true << ""
                                               << "C"
                                               << "Failed to create test sequence: .A";
}

void tst_ScreenTestSequences::newCreatesTheCleanedName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, created);
    QFETCH(QString, highlighted);
    QFETCH(QString, notice);
    writeSequences(existing);
    // Taken before the list opens and compared as a map of names to contents, so an existing
    // sequence that was rewritten on the way fails the test as well as a missing one.
    QMap<QString, QByteArray> expected = sequenceFiles(m_rig.fs);
    // A new sequence starts with class 0 and no steps.
    if (!created.isEmpty())
        expected.insert(created, sequenceFile(created.toLatin1(), 0, QByteArray()));

    ScreenTestSequences list(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2).waitForTop<ScreenKeyboard>().check([] {
        QCOMPARE(ScreenDriver::topScreen()->titleLabel()->text(), QStringLiteral("Enter new test sequence name"));
    });
    typeText(driver, typed);
    driver.softKey(accepted ? ScreenBase::F6 : ScreenBase::F7).waitForTop(&list);
    // The notice has to be read and closed first. F1 at the end is meant for the list itself.
    if (!notice.isEmpty())
        closeNotice(driver, &list, notice);
    driver.check([&] {
        QCOMPARE(sequenceFiles(m_rig.fs), expected);
        QCOMPARE(highlightedName(list), highlighted);
        QCOMPARE(list.currentIndex(), rowsOf(&list).indexOf(highlighted));
    });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
    // QMap keeps its keys sorted, so keys() gives the names in the order the rows should have. The
    // names here have no small letters, so sorting with or without regard to capitals comes to the
    // same.
    QCOMPARE(rowsOf(&list), QStringList(sequenceFiles(m_rig.fs).keys()));
}

void tst_ScreenTestSequences::copyTakesTheNextFreeNumber()
{
    // The neighbours on both sides show that a copy is sorted in among the rows and not added at
    // the end.
    writeSequences({ "AA", "SEQ", "ZZ" });
    const QByteArray original = m_rig.fs->readFile(sequencePath("SEQ"));
    ScreenTestSequences list(Canvas::instance());
    list.setCurrentIndexByName(QStringLiteral("SEQ"));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .check([] {
            // The wait before this check has already established the type of the top screen, so
            // the cast does not give null.
            auto *options = dynamic_cast<ScreenTestSequencesOptions *>(ScreenDriver::topScreen());
            QCOMPARE(options->titleLabel()->text(), QStringLiteral("SEQ"));
            QCOMPARE(rowsOf(options), QStringList({ "Delete", "Copy", "Rename" }));
            QCOMPARE(keyLabels(options), QStringList({ "<icon>", "DELETE", "COPY", "RENAME" }));
        })
        .softKey(ScreenBase::F3)
        .waitForTop(&list)
        .check([&] {
            QCOMPARE(rowsOf(&list), QStringList({ "AA", "SEQ", "SEQ_2", "ZZ" }));
            // The highlight has moved on to the copy, row 2. The wheel step of -120 that follows
            // takes it back to SEQ on row 1, and the step of 120 in the options menu goes from
            // "Delete" to "Copy".
            QCOMPARE(highlightedName(list), QStringLiteral("SEQ_2"));
        })
        // The copy of the original again, by the wheel and the push on "Copy".
        .turn(-120)
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .turn(120)
        .push()
        .waitForTop(&list)
        .check([&] {
            // SEQ_2 is taken by now, so the search for a free number goes on to 3.
            QCOMPARE(rowsOf(&list), QStringList({ "AA", "SEQ", "SEQ_2", "SEQ_3", "ZZ" }));
            QCOMPARE(highlightedName(list), QStringLiteral("SEQ_3"));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);

    // The copies carry the steps and class of the original under their own names.
    QCOMPARE(m_rig.fs->readFile(sequencePath("SEQ")), original);
    // A sequence file holds its own name, so a copy is not the same bytes as the original. The
    // expected file is built from the new name with the original's class and steps.
    QCOMPARE(m_rig.fs->readFile(sequencePath("SEQ_2")), sequenceFile("SEQ_2", 1, someSteps));
    QCOMPARE(m_rig.fs->readFile(sequencePath("SEQ_3")), sequenceFile("SEQ_3", 1, someSteps));
}

void tst_ScreenTestSequences::copyWithoutAFreeNameIsReportedOnTheList()
{
    // 22 characters: "_2" to "_99" are taken, "_100" would make 26.
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV");
    QStringList names { name };
    // With the original this makes 99 files. "_99" brings the 22 characters to exactly 25, the
    // longest name allowed, so the last free number is used up and not just one before it.
    for (int n = 2; n <= 99; ++n)
        names << QStringLiteral("%1_%2").arg(name).arg(n);
    writeSequences(names);
    const QMap<QString, QByteArray> before = sequenceFiles(m_rig.fs);
    ScreenTestSequences list(Canvas::instance());
    // The bare name sorts ahead of its numbered forms and is highlighted on opening, so the test
    // need not select it.
    QCOMPARE(highlightedName(list), name);

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4).waitForTop<ScreenTestSequencesOptions>().softKey(ScreenBase::F3).waitForTop(&list);
    // The options menu closes before the failure is shown, so the notice is looked for on the
    // list.
    closeNotice(driver, &list, QStringLiteral("Unable to copy test sequence"));
    driver.check([&] {
        QCOMPARE(sequenceFiles(m_rig.fs), before);
        // The name tried last is not listed: no row is highlighted, and
        // neither EDIT nor OPTION opens anything then.
        QCOMPARE(list.currentIndex(), -1);
    });
    driver.softKey(ScreenBase::F4)
        .check([&] { QCOMPARE(ScreenDriver::topScreen(), &list); })
        .softKey(ScreenBase::F3)
        .check([&] { QCOMPARE(ScreenDriver::topScreen(), &list); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
}

void tst_ScreenTestSequences::deleteAskedAndAnswered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("highlighted");

    // The highlight keeps its index: B was row 1 of A, B, C, and after the deletion row 1 is C.
    QTest::newRow("yes on a middle row: the next moves up into its place")
        << "B" << true << QStringList { "A", "C" } << "C";
    QTest::newRow("yes on the first row") << "A" << true << QStringList { "B", "C" } << "B";
    // The old index 2 no longer exists with two rows left, so the highlight falls back to the last
    // row, index 1.
    QTest::newRow("yes on the last row: the new last row") << "C" << true << QStringList { "A", "B" } << "B";
    QTest::newRow("no: the same row") << "B" << false << QStringList { "A", "B", "C" } << "B";
}

void tst_ScreenTestSequences::deleteAskedAndAnswered()
{
    QFETCH(QString, name);
    QFETCH(bool, yes);
    QFETCH(QStringList, rows);
    QFETCH(QString, highlighted);
    writeSequences({ "A", "B", "C" });
    // The expectation is the state before the deletion less the one file. With the answer "no" the
    // map stays whole, so the same comparison serves both answers.
    QMap<QString, QByteArray> expected = sequenceFiles(m_rig.fs);
    if (yes)
        expected.remove(name);
    ScreenTestSequences list(Canvas::instance());
    list.setCurrentIndexByName(name);

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenInfo>()
        .check([&] {
            auto *question = dynamic_cast<ScreenInfo *>(ScreenDriver::topScreen());
            QCOMPARE(question->titleLabel()->text(), QStringLiteral("Delete Test Sequence?"));
            // NO lies on F2, the key that opened this question as DELETE, and YES on F4. Pressing
            // the same key twice therefore deletes nothing.
            QCOMPARE(keyLabels(question), QStringList({ "", "NO", "", "YES" }));
            QVERIFY(labelTexts(question).contains(QStringLiteral("Are you sure?")));
            QVERIFY(labelTexts(question).contains(QStringLiteral("This will delete test sequence %1").arg(name)));
        })
        .softKey(yes ? ScreenBase::F4 : ScreenBase::F2)
        .waitForTop(&list)
        .check([&] {
            // Either answer leads straight back to the list: the options menu does not appear
            // again after NO.
            QCOMPARE(rowsOf(&list), rows);
            QCOMPARE(highlightedName(list), highlighted);
            QCOMPARE(sequenceFiles(m_rig.fs), expected);
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
}

void tst_ScreenTestSequences::renameCancelledRefusedOrDone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("newName"); // empty: not renamed
    QTest::addColumn<QString>("notice");

    QTest::newRow("renamed, cleaned") << "NEW NAME" << true << "NEW_NAME"
                                      << "";
    QTest::newRow("cancelled") << "X" << false << ""
                               << "";
    // A refused name gives the same notices as on NEW, down to the word "create" in the two rows
    // below. "Failed to rename" is kept for a rename that was tried and failed, see
    // failedDeleteOrRenameLeavesANotice_data().
    QTest::newRow("refused: the name exists") << "ZZ" << true << ""
                                              << "Test sequence name already exists: ZZ";
    QTest::newRow("refused: empty after cleaning") << ",," << true << ""
                                                   << "Failed to create test sequence: ";
    QTest::newRow("refused: leading full stop") << ".X" << true << ""
                                                << "Failed to create test sequence: .X";
}

void tst_ScreenTestSequences::renameCancelledRefusedOrDone()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, newName);
    QFETCH(QString, notice);
    writeSequences({ "AA", "OLD", "ZZ" });
    QMap<QString, QByteArray> expected = sequenceFiles(m_rig.fs);
    // A rename moves the content to a new file and puts the new name into it, while class and
    // steps stay. The old file must be gone, so the number of files does not change.
    if (!newName.isEmpty()) {
        expected.remove(QStringLiteral("OLD"));
        expected.insert(newName, sequenceFile(newName.toLatin1(), 1, someSteps));
    }
    ScreenTestSequences list(Canvas::instance());
    list.setCurrentIndexByName(QStringLiteral("OLD"));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenKeyboard>();
    typeText(driver, typed);
    driver.softKey(accepted ? ScreenBase::F6 : ScreenBase::F7).waitForTop(&list);
    if (!notice.isEmpty())
        closeNotice(driver, &list, notice);
    driver.check([&] {
        QCOMPARE(sequenceFiles(m_rig.fs), expected);
        // After a rename the highlight follows the sequence to its new name. After a refusal or a
        // cancelled entry it stays on OLD.
        QCOMPARE(highlightedName(list), newName.isEmpty() ? QStringLiteral("OLD") : newName);
    });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
}

void tst_ScreenTestSequences::failedDeleteOrRenameLeavesANotice_data()
{
    QTest::addColumn<bool>("rename");         // false: delete
    QTest::addColumn<QString>("blocked");     // a directory stands at this name of the sequence directory
    QTest::addColumn<QStringList>("refused"); // file names whose removal fails
    QTest::addColumn<QString>("notice");
    QTest::newRow("delete: the file cannot be removed")
        << false << QString() << QStringList { "OLD" } << "Failed to delete test sequence: OLD";
    // The new name's temp file cannot be created: nothing is written.
    QTest::newRow("rename: the new file cannot be written")
        << true << ".NEW.tmp" << QStringList() << "Failed to rename test sequence: OLD";
    // The new file is written, the old one stays: the new one goes again.
    QTest::newRow("rename: the old file cannot be removed")
        << true << QString() << QStringList { "OLD" } << "Failed to rename test sequence: OLD";
}

void tst_ScreenTestSequences::failedDeleteOrRenameLeavesANotice()
{
    QFETCH(bool, rename);
    QFETCH(QString, blocked);
    QFETCH(QStringList, refused);
    QFETCH(QString, notice);
    writeSequences({ "AA", "OLD", "ZZ" });
    const QMap<QString, QByteArray> expected = sequenceFiles(m_rig.fs);
    // The store's own path is turned into a path on disk, because QDir makes the directory without
    // going through the store.
    const QString blocker = blocked.isEmpty() ? QString() : m_rig.fs->path(sequencePath(blocked));
    if (!blocker.isEmpty())
        QVERIFY(QDir().mkpath(blocker));
    // A failing QVERIFY or QCOMPARE returns from the test at once. The guard removes the directory
    // on that way out too, so it cannot block a later test that writes the same name.
    const auto unblock = qScopeGuard([blocker] {
        if (!blocker.isEmpty())
            QDir(blocker).removeRecursively();
    });
    // Takes the place of the real removal for the length of this test. The refusal goes by file
    // name: OLD stays, while NEW can really be deleted, which the last data row needs for the new
    // file to go again.
    const ScopedSeam removal(StoreFiles::setFileRemoval, [refused](const QString &path) {
        return !refused.contains(QFileInfo(path).fileName()) && QFile::remove(path);
    });
    ScreenTestSequences list(Canvas::instance());
    list.setCurrentIndexByName(QStringLiteral("OLD"));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4).waitForTop<ScreenTestSequencesOptions>();
    if (rename) {
        // The warning is expected and not just tolerated: Qt Test fails the test if it does not
        // come. It has to be announced before exec() runs the steps.
        QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesOptions: cannot rename \"OLD\" to \"NEW\"");
        driver.softKey(ScreenBase::F4).waitForTop<ScreenKeyboard>();
        typeText(driver, QStringLiteral("NEW"));
        driver.green();
    } else {
        QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesOptions: cannot delete \"OLD\"");
        driver.softKey(ScreenBase::F2).waitForTop<ScreenInfo>().softKey(ScreenBase::F4);
    }
    // What the operator sees under the notice: the sequence where it was,
    // still the one the keys work on.
    driver.waitForTop(&list)
        .waitFor(QStringLiteral("the notice \"%1\"").arg(notice),
                 [&list, notice] { return ScreenRig::messageText(&list) == notice; })
        .check([&] {
            // Checked with the notice still up, and the highlight once more after it is closed, so
            // that neither showing nor closing the notice may move it.
            QCOMPARE(rowsOf(&list), QStringList({ "AA", "OLD", "ZZ" }));
            QCOMPARE(highlightedName(list), QStringLiteral("OLD"));
            // For the rename whose old file stays, this also shows that the file NEW has been
            // taken back: the directory holds the same three sequences with the same contents as
            // before.
            QCOMPARE(sequenceFiles(m_rig.fs), expected);
        });
    closeNotice(driver, &list, notice);
    driver.check([&] { QCOMPARE(highlightedName(list), QStringLiteral("OLD")); });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
}

void tst_ScreenTestSequences::editOpensTheHighlightedSequenceAndLeavesTheList()
{
    writeSequences({ "A", "B", "C" });
    ScreenTestSequences list(Canvas::instance());
    list.setCurrentIndexByName(QStringLiteral("B"));

    ScreenDriver driver;
    driver.green()
        .waitForTop<ScreenTestSequencesEdit>()
        .check([] {
            auto *editor = dynamic_cast<ScreenTestSequencesEdit *>(ScreenDriver::topScreen());
            QCOMPARE(editor->getTestSequenceName(), QStringLiteral("B"));
            // The rows show the two steps of someSteps, numbered from 1. The blank at the end
            // belongs to the row's text.
            QCOMPARE(rowsOf(editor), QStringList({ "1: REM Test ", "2: REM Test " }));
            // A file changed behind the list's back: the list is not read again.
        })
        .check([&] { QVERIFY(m_rig.fs->writeFile(sequencePath("D"), sequenceFile("D", 0, QByteArray()))); })
        .softKey(ScreenBase::F1)
        .waitForTop(&list)
        .check([&] {
            // D is on disk by now but not in the rows: coming back from the editor keeps the rows
            // and the highlight as they were.
            QCOMPARE(rowsOf(&list), QStringList({ "A", "B", "C" }));
            QCOMPARE(list.currentIndex(), 1);
        })
        // The push opens the editor as well.
        .push()
        .waitForTop<ScreenTestSequencesEdit>()
        .red()
        .waitForTop(&list)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
}

void tst_ScreenTestSequences::editAndOptionsWithoutARowOpenNothing()
{
    ScreenTestSequences list(Canvas::instance());
    QVERIFY(rowsOf(&list).isEmpty());
    ScreenDriver driver;
    // The keys that would open the editor or the options, the green key and the push among them,
    // must leave the list on top. init() has emptied the directory, so there is no row to work on.
    for (ScreenBase::SoftKey key : { ScreenBase::F3, ScreenBase::F4, ScreenBase::F6, ScreenBase::RotKey })
        driver.softKey(key).check([&] { QCOMPARE(ScreenDriver::topScreen(), &list); });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
}

// A sequence file cut short by damage: its length field counts 45 bytes, 40
// are left. Neither the editor nor a copy or rename may store what is left
// of it as the whole sequence; the operator can still delete it.
void tst_ScreenTestSequences::damagedSequenceIsNotEditedCopiedOrRenamedButDeleted()
{
    writeSequences({ "AA", "ZZ" });
    const QByteArray whole = sequenceFile("Cut", 1, someSteps);
    // The warning expected below spells out 45 and 40. If the length of the file changes, the test
    // stops here and not at a warning that fails to match.
    QCOMPARE(whole.size(), 45);
    QVERIFY(m_rig.fs->writeFile(sequencePath("Cut"), whole.left(40)));
    const QMap<QString, QByteArray> before = sequenceFiles(m_rig.fs);
    // Once each for EDIT, COPY and RENAME.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             "Sequence \"Cut\" is damaged and not opened: its length field counts 45 "
                             "bytes, the file holds 40");
    QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesEdit: cannot read the sequence \"Cut\"");
    QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesOptions: cannot rename \"Cut\" to \"NEW\"");
    ScreenTestSequences list(Canvas::instance());
    list.setCurrentIndexByName(QStringLiteral("Cut"));
    // Run after each of the three refused actions. It is called inside exec(), so it sees the
    // files and rows of that moment, while before holds those from the start.
    const auto unchanged = [&] {
        QCOMPARE(sequenceFiles(m_rig.fs), before);
        QCOMPARE(rowsOf(&list), QStringList({ "AA", "Cut", "ZZ" }));
    };

    ScreenDriver driver;
    // EDIT opens no editor.
    driver.green().check([&] { QCOMPARE(ScreenDriver::topScreen(), &list); });
    closeNotice(driver, &list, QStringLiteral("Failed to open Test Sequence"));
    driver.check(unchanged)
        .check([&] { QCOMPARE(highlightedName(list), QStringLiteral("Cut")); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F3)
        .waitForTop(&list);
    closeNotice(driver, &list, QStringLiteral("Unable to copy test sequence"));
    // A copy that failed can leave no row highlighted, as
    // copyWithoutAFreeNameIsReportedOnTheList() shows, and OPTION opens nothing then. The row is
    // therefore selected again. After the failed rename below this is not needed, as the highlight
    // stays on the sequence.
    driver.check(unchanged)
        .check([&] { list.setCurrentIndexByName(QStringLiteral("Cut")); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenKeyboard>();
    typeText(driver, QStringLiteral("NEW"));
    driver.green().waitForTop(&list);
    closeNotice(driver, &list, QStringLiteral("Failed to rename test sequence: Cut"));
    driver.check(unchanged)
        .check([&] { QCOMPARE(highlightedName(list), QStringLiteral("Cut")); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F4)
        .waitForTop(&list)
        .check([&] {
            QCOMPARE(rowsOf(&list), QStringList({ "AA", "ZZ" }));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
    QCOMPARE(sequenceFiles(m_rig.fs).keys(), QStringList({ "AA", "ZZ" }));
}

void tst_ScreenTestSequences::copyAndRenameOfASequenceTooLongToStoreSayWhy_data()
{
    QTest::addColumn<bool>("rename"); // false: copy
    QTest::addColumn<QString>("notice");
    QTest::newRow("copy") << false << "Unable to copy test sequence";
    QTest::newRow("rename") << true << "Failed to rename test sequence: Long";
}

// Stored before the size rule: 300 short user tests, whose results could not
// be stored with them. Freeing memory would not help; fewer steps would.
void tst_ScreenTestSequences::copyAndRenameOfASequenceTooLongToStoreSayWhy()
{
    QFETCH(bool, rename);
    QFETCH(QString, notice);
    writeSequences({ "AA" });
    // The size in the warnings below follows from these numbers: 31 bytes besides the steps (45 -
    // 14 for the sequences made with someSteps) and 300 steps of 10 bytes make 3031. It is the
    // same for NEW and Long_2, so the length of the name does not count.
    QVERIFY(m_rig.fs->writeFile(sequencePath("Long"), LongSequenceFile::shortSteps(QStringLiteral("Long"), 300, 10)));
    const QMap<QString, QByteArray> before = sequenceFiles(m_rig.fs);
    ScreenTestSequences list(Canvas::instance());
    list.setCurrentIndexByName(QStringLiteral("Long"));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F4).waitForTop<ScreenTestSequencesOptions>();
    if (rename) {
        // Only the start of the message is fixed, hence the pattern. The size warning comes from
        // storing the new file, the second one from the options menu, which reports the rename as
        // failed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"NEW\" of 3031 bytes is too long to store"));
        QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesOptions: cannot rename \"Long\" to \"NEW\"");
        driver.softKey(ScreenBase::F4).waitForTop<ScreenKeyboard>();
        typeText(driver, QStringLiteral("NEW"));
        driver.green();
    } else {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Sequence \"Long_2\" of 3031 bytes is too long to store"));
        driver.softKey(ScreenBase::F3);
    }
    // More than the list's panel holds: a screen that says why, OK closes it.
    driver.waitForTop<ScreenInfo>()
        .check([&] {
            const ScreenBase *info = ScreenDriver::topScreen();
            QCOMPARE(info->titleLabel()->text(), QStringLiteral("Sequence Too Long"));
            QCOMPARE(info->findChild<QLabel *>(QStringLiteral("textLabel"))->text(), notice);
            QCOMPARE(info->findChild<QLabel *>(QStringLiteral("informativeTextLabel"))->text(), tooLongReason);
            QCOMPARE(info->softKey(ScreenBase::F3)->text(), QStringLiteral("OK"));
            // The refusal comes before anything is written: no NEW or Long_2 appears, and Long
            // keeps its content.
            QCOMPARE(sequenceFiles(m_rig.fs), before);
        })
        .softKey(ScreenBase::F3)
        .waitForTop(&list)
        .check([&] { QVERIFY(ScreenRig::messageText(&list).isEmpty()); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
}

void tst_ScreenTestSequences::memoryWarningComesBeforeNewEditAndCopy_data()
{
    QTest::addColumn<double>("usage");
    QTest::addColumn<bool>("warned");
    // The warning needs more than 95 percent. With setUsage() the two rows leave 45 and 50 of 1000
    // free, and the second lies exactly on the level, where no warning comes yet.
    QTest::newRow("above the level") << 95.5 << true;
    QTest::newRow("at the level") << 95.0 << false;
}

void tst_ScreenTestSequences::memoryWarningComesBeforeNewEditAndCopy()
{
    QFETCH(double, usage);
    QFETCH(bool, warned);
    setUsage(usage);
    ScreenTestSequences list(Canvas::instance());

    // F1 closes the warning, and the action that was asked for then goes on. The warning informs
    // and does not stop anything.
    const auto warning = [](ScreenDriver &driver) {
        driver.waitForTop<ScreenInfo>()
            .check([] {
                QCOMPARE(ScreenDriver::topScreen()->titleLabel()->text(), QStringLiteral("Memory Usage Warning"));
            })
            .softKey(ScreenBase::F1);
    };
    ScreenDriver driver;
    // EDIT warns also while the list is empty, and then opens nothing.
    driver.softKey(ScreenBase::F3);
    if (warned)
        warning(driver);
    driver.waitForTop(&list);
    // NEW: the warning, then the text entry.
    driver.softKey(ScreenBase::F2);
    if (warned)
        warning(driver);
    // Both data rows meet here. If a warning came up at 95.0, it would be on top in place of the
    // text entry and this wait would not be met.
    driver.waitForTop<ScreenKeyboard>();
    typeText(driver, QStringLiteral("S"));
    driver.green().waitForTop(&list).check([&] { QCOMPARE(rowsOf(&list), QStringList({ "S" })); });
    // OPTION warns not, its COPY does.
    driver.softKey(ScreenBase::F4).waitForTop<ScreenTestSequencesOptions>().softKey(ScreenBase::F3);
    if (warned)
        warning(driver);
    // The copy is made in spite of the warning, and the way back leads past the options menu to
    // the list.
    driver.waitForTop(&list).check([&] { QCOMPARE(rowsOf(&list), QStringList({ "S", "S_2" })); });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(list), 0);
}

void tst_ScreenTestSequences::setupMenuOpensTheListWithF2()
{
    writeSequences({ "A" });
    // The menu creates the list itself, so the test waits for the list by its type and for the
    // menu by its address.
    ScreenSetupMenu setup(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenTestSequences>()
        .check([] { QCOMPARE(rowsOf(dynamic_cast<ScreenMenu *>(ScreenDriver::topScreen())), QStringList({ "A" })); })
        .softKey(ScreenBase::F1)
        .waitForTop(&setup)
        .check([&] { QCOMPARE(setup.currentIndex(), int(ScreenSetupMenu::TestSequencesRow)); })
        // The green key on the highlighted row clicks F2 as well.
        .green()
        .waitForTop<ScreenTestSequences>()
        .red()
        .waitForTop(&setup)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(setup), 0);
}

void tst_ScreenTestSequences::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenTestSequences::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    writeSequences({ "A" });
    // The language lasts as long as this object is held. It is installed before the screens are
    // built, so that their first texts are already translated ones. An empty result means there is
    // no translation to load, and the test must not go on to measure English texts.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    ScreenTestSequences list(Canvas::instance());
    // Put on the canvas without exec(): measuring the texts needs the screen laid out, but no key
    // presses.
    m_rig.stage.canvas->addScreen(&list);
    QVERIFY2(TextFit::misfits(&list).isEmpty(), qPrintable(TextFit::describe(TextFit::misfits(&list))));
    ScreenTestSequencesOptions options(Canvas::instance());
    // The title of this menu is the sequence's name. Here the menu is opened without the list, so
    // the name is set by hand.
    options.setTestSequenceName(QStringLiteral("A"));
    m_rig.stage.canvas->addScreen(&options);
    QVERIFY2(TextFit::misfits(&options).isEmpty(), qPrintable(TextFit::describe(TextFit::misfits(&options))));

    // The screens they open: the name entry and the delete question.
    const auto fits = [] {
        // Measures whatever screen is on top when the step runs, so the same check serves the text
        // entry, the delete question and, further down, the two screens that give the reason for a
        // refusal.
        const QList<TextFit::Misfit> misfits = TextFit::misfits(ScreenDriver::topScreen());
        QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
    };
    ScreenTestSequences shown(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenKeyboard>()
        .check(fits)
        .red()
        .waitForTop(&shown)
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenInfo>()
        .check(fits)
        .softKey(ScreenBase::F2)
        .waitForTop(&shown)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(shown), 0);

    // The notices of a delete and a rename that failed, for a name of the
    // longest length a sequence can have: a removal that fails, a directory
    // where the new name's temp file goes. (A name of 25 capitals is wider
    // than the panel's line beside its key, and a name is never broken.)
    const QString name = QStringLiteral("Annual_ESU_Check_Ward_12B");
    writeSequences({ name });
    // For a rename to B. The directory at the temp file's place stops the rename before the new
    // file is written, so it fails without depending on the removal.
    const QString blocker = m_rig.fs->path(sequencePath(".B.tmp"));
    QVERIFY(QDir().mkpath(blocker));
    const auto unblock = qScopeGuard([blocker] { QDir(blocker).removeRecursively(); });
    // Held in an optional so that the refusal can be ended in the middle of the test. The last
    // part needs failures that come from the size rule and the damage, not from the removal.
    std::optional<ScopedSeam<StoreFiles::FileRemoval>> removalRefused;
    removalRefused.emplace(StoreFiles::setFileRemoval, [](const QString &) { return false; });
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("ScreenTestSequencesOptions: cannot rename \"" + name + "\" to \"B\""));
    QTest::ignoreMessage(QtWarningMsg, qPrintable("ScreenTestSequencesOptions: cannot delete \"" + name + "\""));
    ScreenTestSequences failing(Canvas::instance());
    failing.setCurrentIndexByName(name);
    const auto noticeFits = [](ScreenDriver &driver, ScreenBase *screen) {
        // Waits for any notice and does not compare its text, since the text depends on the
        // language. The panel must be gone at the end, or the next call would take the old notice
        // for the new one.
        driver.waitFor(QStringLiteral("the notice"), [screen] { return !ScreenRig::messageText(screen).isEmpty(); })
            .check([screen] {
                const QList<TextFit::Misfit> misfits = TextFit::misfits(screen);
                QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
            })
            .red()
            .waitFor(QStringLiteral("the notice gone"), [screen] { return panelHidden(screen); });
    };
    ScreenDriver failures;
    // Set, not typed: the keyboards of the languages order their keys differently.
    failures.softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenKeyboard>()
        .check([] { dynamic_cast<ScreenKeyboard *>(ScreenDriver::topScreen())->setText(QStringLiteral("B")); })
        .green()
        .waitForTop(&failing);
    noticeFits(failures, &failing);
    // The selection is wrapped in check() to make it a step. Called directly it would run while
    // the steps are still being queued, before the rename has even started.
    failures.check([&failing, name] { failing.setCurrentIndexByName(name); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F4)
        .waitForTop(&failing);
    noticeFits(failures, &failing);
    failures.softKey(ScreenBase::F1);
    QCOMPARE(failures.exec(failing), 0);

    // The notices of a damaged sequence that is not edited, and of a copy and
    // a rename refused for the size rule, the rename's name at its longest.
    removalRefused.reset();
    const QString longName = QStringLiteral("Annual_ESU_Check_Ward_12C");
    QVERIFY(m_rig.fs->writeFile(sequencePath(longName), LongSequenceFile::shortSteps(longName, 300, 10)));
    QVERIFY(m_rig.fs->writeFile(sequencePath("Cut"), sequenceFile("Cut", 1, someSteps).left(40)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"Cut\" is damaged and not opened"));
    QTest::ignoreMessage(QtWarningMsg, "ScreenTestSequencesEdit: cannot read the sequence \"Cut\"");
    // The longest name leaves no room for a number, so the copy is named from its first 22
    // characters, "Annual_ESU_Check_Ward_", and "_2" makes 24. Cut to 22, a name has room for
    // numbers up to "_99" within the 25 allowed.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Sequence \"Annual_ESU_Check_Ward__2\" of \\d+ bytes is too long"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"C\" of \\d+ bytes is too long"));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("ScreenTestSequencesOptions: cannot rename \"" + longName + "\" to \"C\""));
    ScreenTestSequences refusing(Canvas::instance());
    refusing.setCurrentIndexByName(QStringLiteral("Cut"));
    ScreenDriver refusals;
    // EDIT on the damaged sequence leaves its notice on the list's panel, so noticeFits() measures
    // it there. The two refusals for the size rule open a screen of their own and are measured
    // with fits.
    refusals.softKey(ScreenBase::F3);
    noticeFits(refusals, &refusing);
    refusals.check([&refusing, longName] { refusing.setCurrentIndexByName(longName); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenInfo>()
        .check(fits)
        .softKey(ScreenBase::F3)
        .waitForTop(&refusing)
        .check([&refusing, longName] { refusing.setCurrentIndexByName(longName); })
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenTestSequencesOptions>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenKeyboard>()
        .check([] { dynamic_cast<ScreenKeyboard *>(ScreenDriver::topScreen())->setText(QStringLiteral("C")); })
        .green()
        .waitForTop<ScreenInfo>()
        .check(fits)
        .softKey(ScreenBase::F3)
        .waitForTop(&refusing)
        .softKey(ScreenBase::F1);
    QCOMPARE(refusals.exec(refusing), 0);
}

void tst_ScreenTestSequences::languageChangeAppliesTheTextsAgain()
{
    writeSequences({ "A" });
    ScreenTestSequences list(Canvas::instance());
    ScreenTestSequencesEdit editor(Canvas::instance());
    editor.setTestSequenceName(QStringLiteral("A"));
    // Only the list is put on the canvas here. The editor is built but not added, and its texts
    // must change all the same.
    m_rig.stage.canvas->addScreen(&list);
    auto translator = TextFit::installLanguage(QStringLiteral("de"));
    QVERIFY(translator);
    // The change of language reaches the widgets through the event loop, so the title is awaited.
    // The keys can then be compared at once, as they change together with it.
    QTRY_COMPARE(list.titleLabel()->text(), QStringLiteral("Prüfsequenzen"));
    QCOMPARE(keyLabels(&list), QStringList({ "<icon>", "NEU", "BEARB.", "OPTION" }));
    QTRY_COMPARE(editor.titleLabel()->text(), QStringLiteral("Sequenz bearbeiten"));
    // This label has the sequence's name inserted into the translated text, so it must be put
    // together again and not just replaced.
    QVERIFY(labelTexts(&editor).contains(QStringLiteral("Sequenzname:   A")));
    translator.reset();
    // With the translator gone the texts return to the English of the source, on the same screens
    // and without building them again.
    QTRY_COMPARE(list.titleLabel()->text(), QStringLiteral("Test Sequences"));
    QCOMPARE(keyLabels(&editor), QStringList({ "<icon>", "ADD", "EDIT", "OPTIONS" }));
    // The rows are names from the store and not texts to translate, so two changes of language
    // leave them alone.
    QCOMPARE(rowsOf(&list), QStringList({ "A" }));
}

// Supplies main() with a QApplication and runs the slots of the class. Since the Q_OBJECT class
// stands in a .cpp, the moc output has to be included after it, or the class's meta-object would
// be missing at link time.
QTEST_MAIN(tst_ScreenTestSequences)
#include "tst_screentestsequences.moc"
