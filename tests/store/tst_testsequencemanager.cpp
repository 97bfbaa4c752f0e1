/*
 * Exercises the store that keeps test sequences as files in one folder, with a fresh root folder
 * and a fresh store for every test run. A test writes sequence files byte for byte, then opens,
 * edits, saves, copies, renames, exports or imports them through the store, and compares the
 * return values, the current sequence and the bytes left under the root. The expected format and
 * the size limit are spelled out by hand in the constants at the top, so the store's arithmetic is
 * not checked against itself. Helpers build a sequence that meets the limit exactly and store the
 * largest results a run of it can give. Warnings are announced before the call that logs them.
 */
#include "LongSequenceFile.h"
#include "ScopedSeam.h"
#include "StoreFiles.h"
#include "StoreTestSupport.h"
#include "TestResultManager.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"
#include "TransferRecordBytes.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceBlock.h"
#include "ZkVqrTestSequenceElements.h"

#include <QtTest>

#include <memory>

using StoreTestSupport::fromHex;

namespace {

// The folder as the store names it. The tests go through m_root->root(), which maps it to a place
// under the test's own root, so the real folder of this name is not touched.
const QString Dir = QStringLiteral("/mnt/data/testSequences");

// "ABC", class 0, no steps: length 31, the name NUL-padded to 26, class, 02 FE.
const char AbcFile[] = "1f00"
                       "414243"
                       "0000000000000000000000000000000000000000000000"
                       "00"
                       "02fe";

// "Pump_Test", Class I: a REM step (upper 400, lower 100) and a user test
// "Check" in "V". Length 31 + 7 + 10 = 48 (0x30).
const char PumpTestFile[] = "3000"
                            "50756d705f54657374"
                            "0000000000000000000000000000000000"
                            "01"
                            "07e0ab90016400"
                            "0afd436865636b005600"
                            "02fe";

// A sequence file with another name in its name field.
QByteArray withName(const char *hex, const QByteArray &name)
{
    // Offset 2 skips the two length bytes; the name field is 26 bytes wide. Since 26 bytes are
    // swapped for 26, the length field stays right. leftJustified() pads but does not cut, so a
    // name over 26 characters would shift everything after it and break the frame.
    return fromHex(hex).replace(2, 26, name.leftJustified(26, '\0'));
}

// The size rule worked out by hand: a result record's payload holds at most
// 65534 bytes; block 1 with every text at its full width takes 700 and its
// length 2, block 2 takes 29 besides the steps and its length 2, the end
// bytes 2. The steps and their largest results share the rest.
constexpr int RuleLimit = 65534 - (2 + 700) - (2 + 29) - 2;
// A graph step is 177 bytes and each point of its sweep a 24-byte result; a
// sweep runs with 3 to 100 points, whatever count its step is stored with. A
// user test's largest result takes 7 bytes and texts of 200 and 25.
constexpr int GraphStepSize = 177;
// At the full 100 points a graph step costs the rule 177 + 100 * 24 = 2577 bytes, at the minimum
// of 3 points 177 + 3 * 24 = 249.
constexpr int GraphPointResult = 24;
constexpr int MostRunPoints = 100;
// This comes to 232 bytes. The result counts at full text width whatever texts the step itself
// holds, so a step with empty texts still costs 4 + 232 = 236.
constexpr int LargestUserResult = 7 + 200 + 25;
// A user test step is 4 bytes and its texts: with its largest result it
// takes from 236 to 461 bytes.
constexpr int SmallestUserCost = 4 + LargestUserResult;
// 236 + 225 = 461. The step itself is then 4 + 225 = 229 bytes long, which still fits the single
// byte that holds a step's length.
constexpr int LargestUserCost = SmallestUserCost + 200 + 25;

// Appends one graph step with the given point count. The count is set on the element the store
// hands out, which is the listed one and not a copy, so a later save or size check sees it.
void appendGraphStep(TestSequenceManager &store, int points)
{
    // The store inserts after the index it is given and takes an index past the end as the end, so
    // passing the size appends. The new step is then found at size - 1.
    store.insertTestElement(VqrIdGraphPowerTest, store.getCurrentTestSequenceSize());
    auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(
        store.getTestElementPtr(store.getCurrentTestSequenceSize() - 1));
    // A failed QVERIFY marks the test as failed but returns from this helper only; the calling
    // test goes on with its next line.
    QVERIFY(graph);
    // The field is one byte wide, so 0 to 255 are the counts a test can ask for.
    graph->testPoints = quint8(points);
}

// A user test step that takes cost bytes with its largest result.
void appendUserStep(TestSequenceManager &store, int cost)
{
    // What is left after the 4 fixed bytes and the 232 of the largest result goes into the step's
    // own texts: a cost of 461 gives 225 characters, a cost of 305 gives 69.
    const int texts = cost - SmallestUserCost;
    // The range is that of a step with two empty texts up to one with both texts full, so a cost
    // outside 236 to 461 bytes fails here instead of building a step of another size.
    QVERIFY(texts >= 0 && texts <= 225);
    store.insertTestElement(VqrIdUserTest, store.getCurrentTestSequenceSize());
    auto *user = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(
        store.getTestElementPtr(store.getCurrentTestSequenceSize() - 1));
    QVERIFY(user);
    // The name takes up to 200 characters and the units only what is over: 225 splits into 200 and
    // 25, while 69 gives a name of 69 and empty units. One character is one stored byte, as the
    // letters are plain ASCII.
    user->name = QString(qMin(200, texts), QLatin1Char('n'));
    user->units = QString(texts - qMin(200, texts), QLatin1Char('u'));
}

// Graph steps at 255 points, which run with 100, then user tests that take
// the rest of the rule to the byte.
void fillToTheLimit(TestSequenceManager &store, int graphSteps)
{
    // The graph steps go in at the front and the user tests after them. storeLargestRun() relies
    // on the points being 255 and on the list ending with a user test.
    for (int i = 0; i < graphSteps; ++i)
        appendGraphStep(store, 255);
    // With 10 graph steps this is 64799 - 10 * 2577 = 39029 bytes, which the loop turns into 84
    // user tests of 461 bytes and one of 305.
    int remaining = RuleLimit - graphSteps * (GraphStepSize + MostRunPoints * GraphPointResult);
    while (remaining > 0) {
        int cost = qMin(remaining, LargestUserCost);
        // A tail of 1 to 235 bytes is too small for a user test, so this step gives some of its
        // bytes to the next one. With 600 bytes left, 461 would leave 139; the step takes 364
        // instead and leaves 236.
        if (remaining - cost > 0 && remaining - cost < SmallestUserCost)
            cost = remaining - SmallestUserCost;
        appendUserStep(store, cost);
        remaining -= cost;
    }
}

// The elements a run of the current sequence stores at their largest: each
// graph step's every point of a sweep of 100 (its steps are stored at 255),
// each user test with its texts at full width.
void storeLargestRun(TestResultManager &results, const TestSequenceManager &sequences)
{
    // Plays the part of a run: it goes through the steps in their order and stores one result for
    // a user test and a list of 100 for a graph step. It knows only these two kinds, and the check
    // in the else branch fails for any other.
    for (const Zk::VqrTestSequenceElement *step : sequences.sequenceElements()) {
        // Both slots are emptied first so that a step's result is not stored together with one
        // left from the step before.
        results.setCurrentTestResult(nullptr);
        // This also drops the address of the previous step's list, which went out of scope with
        // that turn of the loop. The last list's address is cleared as well, because a user test
        // follows the graph steps.
        results.setCurrentGraphTestResults(nullptr);
        if (auto *graph = dynamic_cast<const Zk::VqrTestSequenceElementESAGraphTest *>(step)) {
            QCOMPARE(graph->testPoints, quint8(255));
            // The list itself lives on the stack of this turn and is handed over by address, so it
            // has to be stored before the turn ends.
            QList<Zk::VqrTestResultElement *> points;
            for (int i = 0; i < MostRunPoints; ++i) {
                auto *point = static_cast<Zk::VqrTestResultElementGraphPowerTestP2P *>(
                    Zk::VqrTestResultFactory::createElement(VqrIdGraphPowerTestP2P));
                // The points carry the count that was run, 100, and not the 255 the step is stored
                // with.
                point->u8NumResults = MostRunPoints;
                points.append(point);
            }
            results.setCurrentGraphTestResults(&points);
            results.storeCurrentGraphTestResults();
        } else {
            // The cast below is a static one, so the id has to be checked before the step is taken
            // for a user test.
            QCOMPARE(step->id, quint8(VqrIdUserTest));
            auto *user = static_cast<Zk::VqrTestResultElementUserTest *>(
                Zk::VqrTestResultFactory::createElement(VqrIdUserTest));
            // 200 and 25 characters are the full widths, so with its 7 other bytes the stored
            // result reaches the 232 bytes the rule reckons with.
            user->TestName = QString(200, QLatin1Char('N'));
            user->TestUnits = QString(25, QLatin1Char('U'));
            user->Result = -12345.6f;
            results.setCurrentTestResult(user);
            results.storeCurrentTestResult();
        }
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row and reads its values with QFETCH. A new test
// needs its declaration here, and one with rows needs both declarations.
class tst_TestSequenceManager : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every test function, and for a test with
    // rows around each row, so no row sees the files or the current sequence of another.
    void init();
    void cleanup();

    void newSequenceIsThirtyOneBytesAndOpensWithoutSteps();
    void savedSequenceIsTheFileItWasOpenedFrom();
    void makeValidNameCleansTypedNames_data();
    void makeValidNameCleansTypedNames();
    void namesThatCannotBeFilesAreRefusedAndWriteNothing_data();
    void namesThatCannotBeFilesAreRefusedAndWriteNothing();
    void copyTakesTheFirstFreeNumberedName_data();
    void copyTakesTheFirstFreeNumberedName();
    void copyOfAnUnreadableSequenceWritesNothing();
    void itemsStoredUnderAControlCharacterStayReachable_data();
    void itemsStoredUnderAControlCharacterStayReachable();
    void renameNeverReplacesAndStoresTheNewNameInside();
    void renameOntoATakenNameWritesNothing_data();
    void renameOntoATakenNameWritesNothing();
    void renameThatFailsLeavesTheOldSequenceAsItWas_data();
    void renameThatFailsLeavesTheOldSequenceAsItWas();
    void renameThatCannotUndoItselfKeepsBothAndSaysSo();
    void renameOfAnUnreadableSequenceLeavesItWhereItWas();
    void saveWhoseFolderFlushFailsIsSavedAndListedOnce_data();
    void saveWhoseFolderFlushFailsIsSavedAndListedOnce();
    void listingSkipsHiddenFilesAndIgnoresCase();
    void openKeepsTheCurrentSequenceWhenTheFileCannotBeRead_data();
    void openKeepsTheCurrentSequenceWhenTheFileCannotBeRead();
    void wholeFileOpensWithEveryStepItHolds_data();
    void wholeFileOpensWithEveryStepItHolds();
    void damagedFileIsRefusedForEveryUseButRemoval_data();
    void damagedFileIsRefusedForEveryUseButRemoval();
    void insertPlacesAfterTheIndexAndRefusesForeignTests_data();
    void insertPlacesAfterTheIndexAndRefusesForeignTests();
    void deleteAndLookupOutsideTheListDoNothing();
    void copyOfAUserTestStepKeepsNameAndUnits();
    void stepsLeaveTheListOnlyToBeDeleted_data();
    void stepsLeaveTheListOnlyToBeDeleted();
    void validityNeedsEveryStepRunnableHere_data();
    void validityNeedsEveryStepRunnableHere();
    void displayLinesNameEachStepAndItsCode();
    void openFromAnApplianceResultTakesItsSequence();
    void sequenceTooLongForItsLengthIsRefused();
    void sequenceOverTheSizeRuleIsNeitherExportedCopiedNorRenamed_data();
    void sequenceOverTheSizeRuleIsNeitherExportedCopiedNorRenamed();
    void exportedSequenceAtTheLimitImportsAgain();
    void graphStepsAreSavedOnlyWhileTheirRunCanBeStored_data();
    void graphStepsAreSavedOnlyWhileTheirRunCanBeStored();
    void sequenceAtTheLimitIsSavedAndItsLargestRunStored();
    void importTakesOnlySequencesWhoseRunCanBeStored_data();
    void importTakesOnlySequencesWhoseRunCanBeStored();
    void failedSaveLeavesTheOldFileAndNoTemp();
    void constructionRemovesTempsOfCutShortSaves();

private:
    // Works on the file below the root without asking the store, so a test sees what was really
    // written and not what the store believes it wrote.
    QByteArray fileBytes(const QString &name) const { return m_root->root()->readFile(Dir + "/" + name); }
    // Puts a file in place without the store's checks. That is how tests get damaged files, hidden
    // names and names the store would refuse.
    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QVERIFY(m_root->root()->writeFile(Dir + "/" + name, bytes));
    }

    // The order of these two matters: members are destroyed in reverse, so the store goes before
    // the root it works in, also when cleanup() did not run.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<TestSequenceManager> m_store;
};

void tst_TestSequenceManager::init()
{
    // The root comes first because building the store already works on the sequence folder: it
    // removes the temp files of saves that were cut short.
    m_root = std::make_unique<TestRoot>();
    m_store = std::make_unique<TestSequenceManager>();
}

void tst_TestSequenceManager::cleanup()
{
    // The store is released while its folder still exists. A test may have reset it already;
    // resetting an empty pointer does nothing.
    m_store.reset();
    m_root.reset();
}

void tst_TestSequenceManager::newSequenceIsThirtyOneBytesAndOpensWithoutSteps()
{
    // The file is called Other, but the name inside it is Pump_Test. After opening, the current
    // name is the one from the name field, which the checks below rely on.
    writeFile("Other", fromHex(PumpTestFile));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Other")));

    QVERIFY(m_store->createNewTestSequence(QStringLiteral("ABC")));
    QCOMPARE(fileBytes("ABC"), fromHex(AbcFile));
    // Creating leaves the sequence being edited alone.
    QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("Pump_Test"));
    // Still the REM step and the user test of the file opened before. A new sequence becomes
    // current only once it is opened.
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 2);

    QVERIFY(m_store->openTestSequence(QStringLiteral("ABC")));
    QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("ABC"));
    QCOMPARE(m_store->equipmentClass(), 0);
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 0);
    QVERIFY(m_store->testSequenceExists(QStringLiteral("ABC")));
    // An empty name must not count as existing, although the path made from it would be the folder
    // itself.
    QVERIFY(!m_store->testSequenceExists(QString()));
}

void tst_TestSequenceManager::savedSequenceIsTheFileItWasOpenedFrom()
{
    writeFile("Pump_Test", fromHex(PumpTestFile));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Pump_Test")));
    QCOMPARE(m_store->equipmentClass(), 1);
    // The dynamic cast shows that id 253 was read into the user test class; for an element of
    // another class it gives null and the next check fails.
    auto *user = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(m_store->getTestElementPtr(1));
    QVERIFY(user);
    QCOMPARE(user->name.text(), QStringLiteral("Check"));
    QCOMPARE(user->units.text(), QStringLiteral("V"));

    // With the file gone, the bytes compared afterwards can only come from the save. Without this
    // step a save that did nothing would pass as well.
    QVERIFY(QFile::remove(m_root->root()->path(Dir + "/Pump_Test")));
    QVERIFY(m_store->saveCurrentTestSequence());
    QCOMPARE(fileBytes("Pump_Test"), fromHex(PumpTestFile));

    // The byte array gets the steps alone: no length, name or class before them and no end marker
    // after them. This is the form in which a result carries its sequence.
    QByteArray data;
    m_store->copyTestDataIntoByteArray(data);
    QCOMPARE(data,
             fromHex("07e0ab90016400"
                     "0afd436865636b005600"));
}

// Spaces turn into underscores while the listed punctuation is dropped. The order of cutting and
// cleaning shows in the second row: 5 commas and 25 letters are cut to 25 characters first, which
// leaves 5 commas and 20 letters, and then the commas go.
void tst_TestSequenceManager::makeValidNameCleansTypedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("punctuation and spaces") << "Pump Test, (B)"
                                            << "Pump_Test_B";
    QTest::newRow("cut to 25 before cleaning") << QString(",,,,,") + QString(25, 'a') << QString(20, 'a');
    QTest::newRow("removed characters, first half") << "a`~!@#$%^&*()+=b"
                                                    << "ab";
    QTest::newRow("removed characters, second half") << "a|:;<>,?/{}'\"[]\\b"
                                                     << "ab";
    QTest::newRow("dots, dashes, tabs stay") << "v1.2-x\ty"
                                             << "v1.2-x\ty";
    // Only the slashes are dropped, the dots stay. Leading dots are dealt with when a sequence is
    // stored, as the row for them in the next test shows.
    QTest::newRow("path traversal loses its slashes") << "../../etc/passwd"
                                                      << "....etcpasswd";
}

void tst_TestSequenceManager::makeValidNameCleansTypedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    // The name is cleaned in place, so the variable fetched from the row is both the input and the
    // result.
    TestSequenceManager::makeValidName(typed);
    QCOMPARE(typed, cleaned);
}

void tst_TestSequenceManager::namesThatCannotBeFilesAreRefusedAndWriteNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedAs"); // empty: refused
    QTest::addColumn<bool>("warns");
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("dot") << "."
                         << "" << false;
    QTest::newRow("dot dot") << ".."
                             << "" << false;
    QTest::newRow("parent path") << "../escaped"
                                 << "" << false;
    QTest::newRow("slash") << "a/b"
                           << "" << false;
    QTest::newRow("backslash") << "a\\b"
                               << "" << false;
    // The NUL is added as a QChar because a C string literal would end at it. It is refused
    // without a warning, unlike the other control characters below.
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b"
                         << "" << false;
    QTest::newRow("tab") << "a\tb"
                         << "" << true;
    QTest::newRow("escape") << "a\x1b"
                            << "" << true;
    QTest::newRow("DEL") << "a\x7f"
                         << "" << true;
    // Built with QChar since a byte above 0x7F in a narrow literal would be read as part of a
    // UTF-8 sequence. 0x80 to 0x9F are the C1 controls; 0xA0, two rows on, is the first character
    // after them and is allowed.
    QTest::newRow("C1 control NEL") << QStringLiteral("a") + QChar(0x85) << "" << true;
    QTest::newRow("last C1 control") << QStringLiteral("a") + QChar(0x9F) << "" << true;
    QTest::newRow("no-break space") << QStringLiteral("a") + QChar(0xA0) + "b"
                                    << QStringLiteral("a") + QChar(0xA0) + "b" << false;
    // The sequence is stored without the dots, as a leading dot would hide the file from the
    // listing. The test then looks it up and opens it under the name with dots, so lookups have to
    // strip them too.
    QTest::newRow("leading dots stripped") << "..hidden"
                                           << "hidden" << false;
    QTest::newRow("non-ASCII letters") << QString::fromUtf8("Prüfung Łódź") << QString::fromUtf8("Prüfung Łódź")
                                       << false;
}

void tst_TestSequenceManager::namesThatCannotBeFilesAreRefusedAndWriteNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, storedAs);
    QFETCH(bool, warns);
    // Taken over the whole root and not just the sequence folder, so that a file written outside
    // it, as a parent path would do, shows up as well.
    const QStringList before = StoreTestSupport::filesUnder(m_root->root());

    // ignoreMessage() does more than silence the log: the test fails if the message does not come.
    // It is therefore set only for the rows that expect a warning.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not saved: its name holds a control character$"));
    QCOMPARE(m_store->createNewTestSequence(name), !storedAs.isEmpty());
    QStringList expected = before;
    if (!storedAs.isEmpty()) {
        expected << Dir + "/" + storedAs;
        // The new path was put at the end, while the listing it is compared with is in sorted
        // order.
        expected.sort();
        QVERIFY(m_store->testSequenceExists(name));
        QVERIFY(m_store->openTestSequence(name));
        QCOMPARE(m_store->getTestSequenceList(), QStringList { storedAs });
    } else {
        // A refused name has to be refused by every operation that takes one, for otherwise a path
        // such as ../escaped could still be opened, removed or renamed.
        QVERIFY(!m_store->testSequenceExists(name));
        QVERIFY(!m_store->openTestSequence(name));
        QVERIFY(!m_store->removeTestSequence(name));
        QVERIFY(!m_store->renameTestSequence(name, "x"));
    }
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), expected);
}

void tst_TestSequenceManager::copyTakesTheFirstFreeNumberedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("copyName");

    QTest::newRow("first copy") << "Seq" << QStringList() << true << "Seq_2";
    QTest::newRow("_2 taken") << "Seq" << QStringList { "Seq_2" } << true << "Seq_3";
    // A name has at most 25 characters, since the 26-byte field keeps one for the NUL. The base of
    // a copy is cut to 22 so that an underscore and two digits still fit: 22 + 1 + 2 = 25.
    const QString long25 = QString(25, 'L');
    QStringList copies;
    // Takes all 98 numbers from 2 to 99. The next candidate ends in _100 and would have 22 + 4 =
    // 26 characters, one too many, so no copy is made.
    for (int n = 2; n <= 99; ++n)
        copies << long25.left(22) + "_" + QString::number(n);
    QTest::newRow("25 characters, _2 to _99 taken") << long25 << copies << false << long25.left(22) + "_100";
    QTest::newRow("25 characters cut to 22") << long25 << QStringList() << true << long25.left(22) + "_2";
}

void tst_TestSequenceManager::copyTakesTheFirstFreeNumberedName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, existing);
    QFETCH(bool, copied);
    QFETCH(QString, copyName);

    writeFile(name, fromHex(PumpTestFile));
    for (const QString &other : existing)
        writeFile(other, fromHex(AbcFile));
    // The row with 99 files must end with this same list, which shows that a failed copy left
    // nothing behind.
    const QStringList before = m_store->getTestSequenceList();

    // copyTestSequence() writes the copy's name into its argument, so it works on a variable of
    // its own. The argument is changed on failure too: in the failing row it holds the name ending
    // in _100.
    QString argument = name;
    QCOMPARE(m_store->copyTestSequence(argument), copied);
    QCOMPARE(argument, copyName);
    if (!copied) {
        QCOMPARE(m_store->getTestSequenceList(), before);
        return;
    }
    // The copy is the original's steps under its own name, inside and outside.
    QByteArray expected = fromHex(PumpTestFile);
    const QByteArray nameField = copyName.toLatin1().leftJustified(26, '\0');
    // The expected bytes are the source file with only the name field replaced; length, class and
    // steps stay the same.
    expected.replace(2, 26, nameField);
    QCOMPARE(fileBytes(copyName), expected);
    // The copy becomes the current sequence, so edits made next go to the copy and not to the
    // original.
    QCOMPARE(m_store->getCurrentTestSequenceName(), copyName);
    QCOMPARE(fileBytes(name), fromHex(PumpTestFile));
}

void tst_TestSequenceManager::copyOfAnUnreadableSequenceWritesNothing()
{
    // A readable sequence is made current first. If the copy went on after the failed open, it
    // would store these steps as Broken_2.
    writeFile("Current", fromHex(PumpTestFile));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Current")));
    writeFile("Broken", QByteArray(10, '\x01'));
    const QStringList before = StoreTestSupport::filesUnder(m_root->root());

    QString name = QStringLiteral("Broken");
    QTest::ignoreMessage(QtWarningMsg,
                         "Sequence \"Broken\" is damaged and not opened: it holds 10 bytes, fewer than "
                         "a sequence without steps");
    QVERIFY(!m_store->copyTestSequence(name));
    // The name for the copy is worked out and handed back although the source turns out to be
    // unreadable, so the return value alone tells whether the copy exists.
    QCOMPARE(name, QStringLiteral("Broken_2"));
    // Not the sequence that happened to be current, stored under the copy's name.
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), before);
}

// Such names are refused for new sequences, but a file that already has one must still be listed,
// opened, renamed and removed, or the user could not get rid of it.
void tst_TestSequenceManager::itemsStoredUnderAControlCharacterStayReachable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tab") << "Old\tOne";
    QTest::newRow("DEL") << "Old\x7f";
    QTest::newRow("C1 control NEL") << QStringLiteral("Old") + QChar(0x85);
}

void tst_TestSequenceManager::itemsStoredUnderAControlCharacterStayReachable()
{
    QFETCH(QString, name);
    // As an earlier build that took such names stored them.
    writeFile(name, fromHex(PumpTestFile));
    // Two files are needed, as renaming uses up the first one and the removal has to work on a
    // name with a control character too.
    writeFile(name + "2", fromHex(PumpTestFile));
    QCOMPARE(m_store->getTestSequenceList(), (QStringList { name, name + "2" }));

    QVERIFY(m_store->openTestSequence(name));
    QVERIFY(m_store->renameTestSequence(name, QStringLiteral("Renamed")));
    QVERIFY(m_store->removeTestSequence(name + "2"));
    QCOMPARE(m_store->getTestSequenceList(), QStringList { "Renamed" });
    QByteArray expected = fromHex(PumpTestFile);
    expected.replace(2, 26, QByteArray("Renamed").leftJustified(26, '\0'));
    QCOMPARE(fileBytes("Renamed"), expected);
}

void tst_TestSequenceManager::renameNeverReplacesAndStoresTheNewNameInside()
{
    // Inside, this file carries the name Pump_Test. The final check on New therefore shows that a
    // rename writes the new name into the name field and does not merely move the file.
    writeFile("Old", fromHex(PumpTestFile));
    writeFile("Taken", fromHex(AbcFile));

    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Old"), QStringLiteral("Taken")));
    QCOMPARE(fileBytes("Old"), fromHex(PumpTestFile));
    QCOMPARE(fileBytes("Taken"), fromHex(AbcFile));
    // The source does not exist, so the rename fails and must not leave an empty file called New;
    // the list below is checked for that.
    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Missing"), QStringLiteral("New")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not saved: its name holds a control character$"));
    // The check for control characters applies to the new name of a rename just as it does to a
    // new sequence.
    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Old"), QStringLiteral("Ne\tw")));
    QCOMPARE(m_store->getTestSequenceList(), (QStringList { "Old", "Taken" }));
    QCOMPARE(fileBytes("Old"), fromHex(PumpTestFile));

    QVERIFY(m_store->renameTestSequence(QStringLiteral("Old"), QStringLiteral("New")));
    QCOMPARE(m_store->getTestSequenceList(), (QStringList { "New", "Taken" }));
    // No temp file, no second copy: the old file is gone.
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), (QStringList { "New", "Taken" }));
    QCOMPARE(fileBytes("New"), withName(PumpTestFile, "New"));
    // The test opened nothing itself, yet the renamed sequence is now the current one: a rename
    // reads the old file in as a side effect.
    QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("New"));
}

void tst_TestSequenceManager::renameOntoATakenNameWritesNothing_data()
{
    QTest::addColumn<QString>("taken"); // what stands under the new name
    QTest::newRow("a file") << "file";
    QTest::newRow("a directory") << "directory";
    // QFile::exists() follows links and says no for one whose target is missing, so a check with
    // it alone would take the name for free. The row asks that such a link still counts as taken.
    QTest::newRow("a link to nothing") << "link";
}

void tst_TestSequenceManager::renameOntoATakenNameWritesNothing()
{
    QFETCH(QString, taken);
    writeFile("Old", withName(PumpTestFile, "Old"));
    const QString newPath = m_root->root()->path(Dir + "/New");
    if (taken == "file")
        writeFile("New", fromHex(AbcFile));
    else if (taken == "directory")
        QVERIFY(QDir().mkpath(newPath));
    else
        QVERIFY(QFile::link(m_root->root()->path(Dir + "/nowhere"), newPath));
    // Taken after the obstacle is in place, so the comparison shows only what the rename itself
    // did.
    const QStringList before = StoreTestSupport::filesUnder(m_root->root());

    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Old"), QStringLiteral("New")));
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), before);
    QCOMPARE(fileBytes("Old"), withName(PumpTestFile, "Old"));
    const QFileInfo after(newPath);
    QCOMPARE(after.isDir(), taken == "directory");
    // Type and presence are both checked, because a rename that replaced the link or the directory
    // with a file could go unnoticed in a plain list of names.
    QCOMPARE(after.isSymLink(), taken == "link");
    if (taken == "file")
        QCOMPARE(fileBytes("New"), fromHex(AbcFile));
}

void tst_TestSequenceManager::renameThatFailsLeavesTheOldSequenceAsItWas_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QStringList>("refusedRemovals"); // file names whose removal fails
    // A directory at the temp name: the atomic write cannot open its temp file.
    QTest::newRow("the write fails") << true << QStringList();
    QTest::newRow("the old file cannot be removed") << false << QStringList { "Old" };
}

void tst_TestSequenceManager::renameThatFailsLeavesTheOldSequenceAsItWas()
{
    QFETCH(bool, writeFails);
    QFETCH(QStringList, refusedRemovals);
    writeFile("Old", withName(PumpTestFile, "Old"));
    if (writeFails)
        QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/.New.tmp")));
    // Records the order in which removals are asked for. It is declared before the seam because
    // the lambda refers to it and to the row's list, and both have to outlive the seam.
    QStringList removalsAsked;
    // Stands in for the store's file removal until the end of the test: it notes the name, refuses
    // it if the row says so and otherwise really deletes the file.
    const ScopedSeam removal(StoreFiles::setFileRemoval, [&](const QString &path) {
        const QString name = QFileInfo(path).fileName();
        removalsAsked << name;
        return !refusedRemovals.contains(name) && QFile::remove(path);
    });

    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Old"), QStringLiteral("New")));
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), QStringList { "Old" });
    QCOMPARE(fileBytes("Old"), withName(PumpTestFile, "Old"));
    // The order is the point: the new file is written first, the old one is removed only then, and
    // when that is refused the new one is removed again. If the write fails there is nothing to
    // undo, so no removal is asked for.
    QCOMPARE(removalsAsked, writeFails ? QStringList() : (QStringList { "Old", "New" }));
    // What a later save writes is the old sequence under the old name.
    QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("Old"));
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 2);
    // The rename had put the new name into the sequence in memory. Unless that is taken back as
    // well, this save would create New beside Old.
    QVERIFY(m_store->saveCurrentTestSequence());
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), QStringList { "Old" });
    QCOMPARE(fileBytes("Old"), withName(PumpTestFile, "Old"));
}

void tst_TestSequenceManager::renameThatCannotUndoItselfKeepsBothAndSaysSo()
{
    writeFile("Old", withName(PumpTestFile, "Old"));
    // Refuses every removal, so that both the removal of the old file and the one meant to undo
    // the rename fail.
    const ScopedSeam refused(StoreFiles::setFileRemoval, [](const QString &) { return false; });
    const QString oldPath = m_root->root()->path(Dir + "/Old");
    const QString newPath = m_root->root()->path(Dir + "/New");
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Renaming a sequence left both \"%1\" and \"%2\" "
                                                   "with the same steps: neither could be removed")
                                        .arg(oldPath, newPath)));

    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Old"), QStringLiteral("New")));
    // Nothing is lost: the same steps under both names.
    QCOMPARE(fileBytes("Old"), withName(PumpTestFile, "Old"));
    QCOMPARE(fileBytes("New"), withName(PumpTestFile, "New"));
    // After the failed rename the old name stays current, although a file under the new name
    // exists too.
    QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("Old"));
}

void tst_TestSequenceManager::renameOfAnUnreadableSequenceLeavesItWhereItWas()
{
    writeFile("Current", fromHex(PumpTestFile));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Current")));
    // Two bytes are just the length field, with no name, class or end marker. The size is passed
    // to QByteArray because the text holds a NUL, at which a plain C string would end.
    writeFile("Short", QByteArray("\x1f\x00", 2));

    QTest::ignoreMessage(QtWarningMsg,
                         "Sequence \"Short\" is damaged and not opened: it holds 2 bytes, fewer than a "
                         "sequence without steps");
    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Short"), QStringLiteral("New")));
    QCOMPARE(m_store->getTestSequenceList(), (QStringList { "Current", "Short" }));
    QCOMPARE(fileBytes("Short"), QByteArray("\x1f\x00", 2));
}

void tst_TestSequenceManager::saveWhoseFolderFlushFailsIsSavedAndListedOnce_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("create") << "create";
    QTest::newRow("save") << "save";
    QTest::newRow("copy") << "copy";
    QTest::newRow("rename") << "rename";
}

// A save whose file was renamed into place has stored the sequence, also
// when the flush of the folder then fails (a warning says so): the store
// reports it saved, and a renamed sequence goes on to remove its old file,
// so that it is listed once, under its new name.
void tst_TestSequenceManager::saveWhoseFolderFlushFailsIsSavedAndListedOnce()
{
    QFETCH(QString, operation);
    // Written before the flush is made to fail, so that only the store's own write meets the
    // failure.
    writeFile("Old", withName(PumpTestFile, "Old"));
    const FailingDirectorySync failingFlush;
    // Announces the warning for one file. The path is escaped because dots and other special
    // characters in it would otherwise act as a pattern.
    const auto expectWritten = [this](const QString &name) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(m_root->root()->path(Dir + "/" + name))
                                                + " is written whole, but its directory could not be flushed to the "
                                                  "medium \\(syncing the directory: Input/output error\\): "));
    };

    QStringList listed;
    if (operation == "create") {
        expectWritten("ABC");
        QVERIFY(m_store->createNewTestSequence(QStringLiteral("ABC")));
        QCOMPARE(fileBytes("ABC"), fromHex(AbcFile));
        listed = QStringList { "ABC", "Old" };
    } else if (operation == "save") {
        QVERIFY(m_store->openTestSequence(QStringLiteral("Old")));
        // Removes the user test of 10 bytes, so the saved file has to shrink from 48 to 38 bytes.
        // That shows the new content is in place despite the failed flush.
        m_store->deleteTestElement(1);
        expectWritten("Old");
        QVERIFY(m_store->saveCurrentTestSequence());
        QCOMPARE(fileBytes("Old").size(), 38);
        listed = QStringList { "Old" };
    } else if (operation == "copy") {
        QString name = QStringLiteral("Old");
        expectWritten("Old_2");
        QVERIFY(m_store->copyTestSequence(name));
        QCOMPARE(name, QStringLiteral("Old_2"));
        QCOMPARE(fileBytes("Old_2"), withName(PumpTestFile, "Old_2"));
        listed = QStringList { "Old", "Old_2" };
    } else {
        // A rename touches the folder twice, once for writing New and once for removing Old, and
        // warns for both. Messages announced here but not logged would fail the test.
        expectWritten("New");
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("StoreFiles: the removal of " + m_root->root()->path(Dir + "/Old")
                                        + " could not be flushed to the medium"));
        QVERIFY(m_store->renameTestSequence(QStringLiteral("Old"), QStringLiteral("New")));
        QCOMPARE(fileBytes("New"), withName(PumpTestFile, "New"));
        QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("New"));
        listed = QStringList { "New" };
    }
    QCOMPARE(m_store->getTestSequenceList(), listed);
    // The folder is compared as well as the store's list, since the list leaves out hidden files
    // and would not show a temp file left behind.
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), listed);
}

void tst_TestSequenceManager::listingSkipsHiddenFilesAndIgnoresCase()
{
    // The names starting with a dot include one with the form of the store's own temp files,
    // .beta.tmp, which must not appear as a sequence while a save is under way.
    for (const char *name : { "beta", "Alpha", "gamma", ".hidden", ".beta.tmp" })
        writeFile(name, fromHex(AbcFile));
    // A directory among the files is no sequence and has to stay out of the list.
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/directory")));
    QCOMPARE(m_store->getTestSequenceList(), (QStringList { "Alpha", "beta", "gamma" }));
}

void tst_TestSequenceManager::openKeepsTheCurrentSequenceWhenTheFileCannotBeRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::newRow("missing") << "Missing" << QByteArray();
    QTest::newRow("a directory") << "directory" << QByteArray();
}

void tst_TestSequenceManager::openKeepsTheCurrentSequenceWhenTheFileCannotBeRead()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    writeFile("Current", fromHex(PumpTestFile));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Current")));
    // The test is for null and not for empty, so a row could still ask for a file of 0 bytes.
    if (!bytes.isNull())
        writeFile(name, bytes);
    // Made for both rows, though only the second one tries to open it. Opening a directory has to
    // fail like opening a missing file.
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/directory")));

    QVERIFY(!m_store->openTestSequence(name));
    QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("Pump_Test"));
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 2);
    // Opening never creates a file.
    QCOMPARE(QFileInfo::exists(m_root->root()->path(Dir + "/" + name)), !bytes.isNull() || name == "directory");
}

void tst_TestSequenceManager::wholeFileOpensWithEveryStepItHolds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("ids");
    const QByteArray pump = fromHex(PumpTestFile);
    QTest::newRow("two steps") << pump << QList<int> { 224, 253 };
    QTest::newRow("no steps") << fromHex(AbcFile) << QList<int>();
    QByteArray foreign = pump;
    // Offset 29 is where the steps start: 2 for the length, 26 for the name, 1 for the class. The
    // REM step of 7 bytes is replaced by one of 7, so the frame stays valid. Its id is 0x11, which
    // is 17.
    foreign.replace(29, 7, fromHex("071100000000ff"));
    QTest::newRow("another instrument's step") << foreign << QList<int> { 17, 253 };
    // An id no element class has is passed over by its length.
    QByteArray unknown = pump;
    // The inserted step is 4 bytes long with id 0xC8, or 200, and stands between the two known
    // ones. The reader has to use its length byte to find the user test that follows.
    unknown.insert(29 + 7, fromHex("04c8aabb"));
    // The length field must count the inserted bytes too: 48 + 4 = 52. Without this the file would
    // be refused as damaged. Writing the low byte is enough for sizes below 256.
    unknown[0] = char(unknown.size());
    QTest::newRow("a step of an unknown id") << unknown << QList<int> { 224, 253 };
}

void tst_TestSequenceManager::wholeFileOpensWithEveryStepItHolds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, ids);
    writeFile("Seq", bytes);
    QVERIFY(m_store->openTestSequence(QStringLiteral("Seq")));
    QList<int> read;
    for (const Zk::VqrTestSequenceElement *element : m_store->sequenceElements())
        read << element->id;
    QCOMPARE(read, ids);
}

// A stored file carries no checksum; its frame is what shows damage. Pump_Test
// is 48 bytes: length, name and class (29), a REM step (7), a user test (10)
// and the end-of-tests marker (2).
void tst_TestSequenceManager::damagedFileIsRefusedForEveryUseButRemoval_data()
{
    // The rows also fix which fault is named when several apply: first a size under 31 bytes, then
    // a length field that differs from the size, then a missing end marker, and last steps that do
    // not end at the marker. The file cut to 30 bytes, for instance, is reported as too short
    // although its length field says 31.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("damage");
    const QByteArray pump = fromHex(PumpTestFile);
    const QString counts = QStringLiteral("its length field counts %1 bytes, the file holds %2");
    const QString noMarker = QStringLiteral("it does not end with the end-of-tests marker");
    const QString stepsOver = QStringLiteral("its steps do not end at the end-of-tests marker");
    // Takes the bytes by value, so each row changes its own copy and pump stays whole. Calls can
    // be nested to change two bytes.
    const auto with = [](QByteArray bytes, int at, int value) {
        bytes[at] = char(value);
        return bytes;
    };

    QTest::newRow("empty") << QByteArray("") << "it holds 0 bytes, fewer than a sequence without steps";
    QTest::newRow("too short for a sequence without steps")
        << fromHex(AbcFile).left(30) << "it holds 30 bytes, fewer than a sequence without steps";
    QTest::newRow("cut to its first 40 bytes") << pump.left(40) << counts.arg(48).arg(40);
    QTest::newRow("cut inside the REM step") << pump.left(29 + 3) << counts.arg(48).arg(32);
    QTest::newRow("cut before its end marker") << pump.left(46) << counts.arg(48).arg(46);
    QTest::newRow("length field above the size") << with(pump, 0, 63) << counts.arg(63).arg(48);
    QTest::newRow("length field of a sequence without steps") << with(pump, 0, 31) << counts.arg(31).arg(48);
    QTest::newRow("length field below 31") << with(pump, 0, 3) << counts.arg(3).arg(48);
    QTest::newRow("bytes after the end marker") << pump + fromHex("02fe") << counts.arg(48).arg(50);
    // A 16-bit field keeps only 70000 - 65536 = 4464. Those two bytes are set here, low byte
    // first, so the field is what a wrapped count would give; the comparison has to use the real
    // size of 70000 to notice.
    QTest::newRow("more bytes than a length field can count")
        << with(with(pump + QByteArray(70000 - 48, '\0'), 0, 70000 & 0xFF), 1, 70000 >> 8 & 0xFF)
        << counts.arg(70000 & 0xFFFF).arg(70000);
    QTest::newRow("cut before its end marker, the length field to match") << with(pump.left(46), 0, 46) << noMarker;
    QTest::newRow("end marker overwritten") << with(with(pump, 46, 0), 47, 0) << noMarker;
    QTest::newRow("end marker of a result list") << with(pump, 47, 0xFF) << noMarker;
    // The user test's length byte (10) raised: it takes the end marker in, or
    // runs past the file.
    QTest::newRow("a step whose length runs into the end marker") << with(pump, 29 + 7, 12) << stepsOver;
    QTest::newRow("a step whose length runs past the file") << with(pump, 29 + 7, 0x40) << stepsOver;
    QTest::newRow("a step whose length ends before its texts") << with(pump, 29 + 7, 8) << stepsOver;
    QByteArray stray = pump;
    // Put in at offset 46, directly before the marker. The length field is then set to 49 so that
    // the size and the marker are both right and only the walk through the steps can find the
    // fault.
    stray.insert(46, '\x07');
    QTest::newRow("a stray byte before the end marker") << with(stray, 0, 49) << stepsOver;
}

void tst_TestSequenceManager::damagedFileIsRefusedForEveryUseButRemoval()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, damage);
    const QString warning = "Sequence \"Seq\" is damaged and not opened: " + damage;
    writeFile("Pump_Test", fromHex(PumpTestFile));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Pump_Test")));
    writeFile("Seq", bytes);
    const QStringList before = StoreTestSupport::filesUnder(m_root->root());

    // Neither run nor edited: the current sequence stays the one opened before.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QVERIFY(!m_store->openTestSequence(QStringLiteral("Seq")));
    QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("Pump_Test"));
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 2);

    // Neither copied nor renamed, for the damage and not for the size rule.
    QString copyName = QStringLiteral("Seq");
    // Starts as true so that the check for false proves the store sets the flag on this failure. A
    // dialog built on it must not blame the size rule for a damaged file.
    bool tooLong = true;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QVERIFY(!m_store->copyTestSequence(copyName, &tooLong));
    QVERIFY(!tooLong);
    tooLong = true;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Seq"), QStringLiteral("Renamed"), &tooLong));
    QVERIFY(!tooLong);
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), before);
    QCOMPARE(fileBytes("Seq"), bytes);

    // Left out of an export, which counts only the sequence it wrote.
    QTemporaryFile transfer;
    QVERIFY2(transfer.open(), qPrintable(transfer.errorString()));
    // Two warnings are expected per damaged file: one from opening it and one from the export that
    // leaves it out.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QTest::ignoreMessage(QtWarningMsg, "Sequence Seq not exported: it cannot be read");
    QCOMPARE(m_store->exportTestSequencesToFile(transfer), 1);
    // The same file object is used for writing and reading, so it has to go back to the start
    // before the import.
    QVERIFY(transfer.seek(0));
    QCOMPARE(m_store->readTestSequencesFromFile(transfer), 1);
    // The import writes Pump_Test over itself, so the set of files does not change. Seq must
    // neither vanish nor be repaired on the way.
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), before);
    QCOMPARE(fileBytes("Seq"), bytes);

    // The operator can still remove it.
    QVERIFY(m_store->removeTestSequence(QStringLiteral("Seq")));
    QCOMPARE(m_store->getTestSequenceList(), QStringList { "Pump_Test" });
}

void tst_TestSequenceManager::insertPlacesAfterTheIndexAndRefusesForeignTests_data()
{
    QTest::addColumn<QList<int>>("inserts"); // id, index pairs
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("foreign id 17 at 0") << QList<int> { 224, 0, 17, 0 } << QList<int> { 224 };
    QTest::newRow("user test at -1 into empty") << QList<int> { 253, -1 } << QList<int> { 253 };
    // 225 goes in after 224. Then 226, also placed after index 0, pushes 225 back, which gives
    // 224, 226, 225.
    QTest::newRow("after the index") << QList<int> { 224, 0, 225, 0, 226, 0 } << QList<int> { 224, 226, 225 };
    QTest::newRow("below 0 at the start") << QList<int> { 224, 0, 225, -5 } << QList<int> { 225, 224 };
    QTest::newRow("past the end at the end") << QList<int> { 224, 0, 225, 0, 243, 99 } << QList<int> { 224, 225, 243 };
    // With the largest int, adding 1 to find the place would overflow, so the index has to be
    // limited before it is used.
    QTest::newRow("largest index") << QList<int> { 224, 0, 242, INT_MAX } << QList<int> { 224, 242 };
    // 254 and 255 mark the end of a step list and of a result list. Stored as steps they would end
    // the list early for whoever reads it.
    QTest::newRow("end markers are no steps") << QList<int> { 254, 0, 255, 0 } << QList<int>();
}

void tst_TestSequenceManager::insertPlacesAfterTheIndexAndRefusesForeignTests()
{
    QFETCH(QList<int>, inserts);
    QFETCH(QList<int>, ids);
    // Walks the list in pairs of id and index; the condition i + 1 keeps it from reading past an
    // odd number of entries.
    for (int i = 0; i + 1 < inserts.size(); i += 2)
        m_store->insertTestElement(quint8(inserts.at(i)), inserts.at(i + 1));
    QList<int> result;
    for (const Zk::VqrTestSequenceElement *element : m_store->sequenceElements())
        result << element->id;
    QCOMPARE(result, ids);
}

void tst_TestSequenceManager::deleteAndLookupOutsideTheListDoNothing()
{
    m_store->insertTestElement(224, 0);
    m_store->insertTestElement(225, 0);
    // The pointer is kept to show later that deleting another step leaves this element where it
    // is, and not replaced by a new one.
    Zk::VqrTestSequenceElement *rem = m_store->getTestElementPtr(0);
    m_store->deleteTestElement(-1);
    // The list holds two steps, so index 2 is the first one outside it. Both edges, -1 and 2, are
    // tried for deleting, copying and looking up.
    m_store->deleteTestElement(2);
    m_store->copyTestElement(2);
    m_store->copyTestElement(-1);
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 2);
    QCOMPARE(m_store->getTestElementPtr(2), nullptr);
    QCOMPARE(m_store->getTestElementPtr(-1), nullptr);

    m_store->deleteTestElement(1);
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 1);
    QCOMPARE(m_store->getTestElementPtr(0), rem);
}

void tst_TestSequenceManager::copyOfAUserTestStepKeepsNameAndUnits()
{
    m_store->insertTestElement(224, 0);
    m_store->insertTestElement(253, 0);
    // Placed after index 1, this makes the list REM, user test, REM. A copy put at the end instead
    // of next to its original would thus be noticed.
    m_store->insertTestElement(224, 1);
    auto *user = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(m_store->getTestElementPtr(1));
    QVERIFY(user);
    user->name = QStringLiteral("Footswitch insulation");
    user->units = QStringLiteral("MOhm");

    m_store->copyTestElement(1);
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 4);
    auto *copy = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(m_store->getTestElementPtr(2));
    QVERIFY(copy);
    // The copy has to be an object of its own; if both places in the list shared one element,
    // editing one step would change the other.
    QVERIFY(copy != user);
    QCOMPARE(copy->name.text(), QStringLiteral("Footswitch insulation"));
    QCOMPARE(copy->units.text(), QStringLiteral("MOhm"));
    QCOMPARE(m_store->getTestElementPtr(3)->id, quint8(224));

    // The element classes' assignment copies the texts as well.
    auto *second = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(m_store->getTestElementPtr(2));
    *second = Zk::VqrTestSequenceElementUserTest();
    *second = *user;
    QCOMPARE(second->name.text(), user->name.text());
    QCOMPARE(second->units.text(), user->units.text());
}

void tst_TestSequenceManager::stepsLeaveTheListOnlyToBeDeleted_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("remaining"); // the element list afterwards

    const QByteArray rem = fromHex("07e0ab90016400");
    // With the REM step copied, the list is REM, REM, user test. Deleting index 0 or index 1
    // therefore leaves the same bytes, and deleting index 2 leaves the two REM steps.
    const QByteArray user = fromHex("0afd436865636b005600");
    QTest::newRow("original deleted") << "delete 0" << rem + user;
    QTest::newRow("copy deleted") << "delete 1" << rem + user;
    QTest::newRow("user test deleted") << "delete 2" << rem + rem;
    QTest::newRow("another file opened") << "open file" << QByteArray();
    QTest::newRow("a result's sequence opened") << "open result" << rem;
    QTest::newRow("every sequence exported and imported") << "export and import" << QByteArray();
    QTest::newRow("store destroyed") << "destroy" << QByteArray();
}

void tst_TestSequenceManager::stepsLeaveTheListOnlyToBeDeleted()
{
    // The leak check fails the program for a step that is never deleted, the
    // address check for one deleted while still listed or deleted twice.
    QFETCH(QString, change);
    QFETCH(QByteArray, remaining);
    writeFile("Pump_Test", fromHex(PumpTestFile));
    writeFile("ABC", fromHex(AbcFile));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Pump_Test")));
    m_store->copyTestElement(0);
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 3);

    if (change.startsWith("delete")) {
        // The last character of the row's text is the index to delete.
        m_store->deleteTestElement(change.back().digitValue());
    } else if (change == "open file") {
        QVERIFY(m_store->openTestSequence(QStringLiteral("ABC")));
    } else if (change == "open result") {
        Zk::VqrMedicalApplianceResult result;
        // A result holds only the step bytes, without header or end marker, so the expected bytes
        // can serve as the input too.
        result.testSequenceData = remaining;
        QVERIFY(m_store->openTestSequence(result));
    } else if (change == "export and import") {
        // The transfer file stands beside the sequence folder and not in it, for otherwise the
        // store could take it for a sequence.
        QFile file(m_root->root()->path(Dir + "/../Sequences.vqr"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(m_store->exportTestSequencesToFile(file), 2);
        QVERIFY(file.seek(0));
        QCOMPARE(m_store->readTestSequencesFromFile(file), 2);
    } else {
        m_store.reset();
        // There is no store left to read from, so this row ends here. What it checks is that all
        // three steps were deleted together with the store.
        return;
    }
    // Every step still listed is read through.
    QByteArray steps;
    m_store->copyTestDataIntoByteArray(steps);
    QCOMPARE(steps, remaining);
}

void tst_TestSequenceManager::validityNeedsEveryStepRunnableHere_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<bool>("valid");
    // An empty sequence counts as valid: there is no step in it that could not be run.
    QTest::newRow("no steps") << QByteArray() << true;
    QTest::newRow("REM and user test") << fromHex("07e0ab90016400"
                                                  "04fd0000")
                                       << true;
    QTest::newRow("another instrument's step") << fromHex("07e0ab90016400"
                                                          "071100000000ff")
                                               << false;
}

void tst_TestSequenceManager::validityNeedsEveryStepRunnableHere()
{
    QFETCH(QByteArray, elements);
    QFETCH(bool, valid);
    Zk::VqrMedicalApplianceResult result;
    result.testSequenceData = elements;
    // Opening succeeds even with a foreign step in the list. Whether the sequence can be run here
    // is a separate question, which the next call answers.
    QVERIFY(m_store->openTestSequence(result));
    QCOMPARE(m_store->isValidCurrentTestSequence(), valid);
}

void tst_TestSequenceManager::displayLinesNameEachStepAndItsCode()
{
    Zk::VqrMedicalApplianceResult result;
    // REM, a simulator step that has no details entry, then default steps.
    result.testSequenceData = fromHex("07e0ab90016400"
                                      "02b6");
    QVERIFY(m_store->openTestSequence(result));
    for (quint8 id : { 225, 226, 227, 228, 241, 253 })
        m_store->insertTestElement(id, m_store->getCurrentTestSequenceSize());
    auto *coagBipolar = dynamic_cast<Zk::VqrTestSequenceElementESAExtTest *>(m_store->getTestElementPtr(5));
    QVERIFY(coagBipolar);
    coagBipolar->cutCoag = 1;
    coagBipolar->monoBipolar = 1;

    // The list starts with an old entry to show that getCurrentTestNames() replaces the content
    // and does not add to it.
    QStringList lines { "stale" };
    m_store->getCurrentTestNames(lines);
    const QStringList expected {
        "1: REM Test ",
        "3: HF Leakage Test  - 1111",
        "4: Continuous Power Test  - 0210",
        "5: Graph Power Test  - 0210",
        "6: External Load Power Test  - 0122",
        "7: Continuous Current Test  - 0210",
        "8: User Test ",
    };
    QCOMPARE(lines, expected);
}

void tst_TestSequenceManager::openFromAnApplianceResultTakesItsSequence()
{
    Zk::VqrMedicalApplianceResult result;
    result.testSequenceName = QStringLiteral("From result");
    // The class has to come from the result as well: it is read back as 2, which is neither the 0
    // of a new sequence nor the 1 of Pump_Test.
    result.equipmentClass = Zk::EquipmentClassII;
    result.testSequenceData = fromHex("07e0ab90016400");
    QVERIFY(m_store->openTestSequence(result));
    QCOMPARE(m_store->getCurrentTestSequenceName(), QStringLiteral("From result"));
    QCOMPARE(m_store->equipmentClass(), 2);
    QCOMPARE(m_store->getCurrentTestSequenceSize(), 1);
}

void tst_TestSequenceManager::sequenceTooLongForItsLengthIsRefused()
{
    writeFile("Long", fromHex(PumpTestFile));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Long")));
    // Each user test with full texts takes 229 bytes: 290 of them pass 65535.
    for (int i = 0; i < 290; ++i) {
        // Inserting after i puts the new step at i + 1, directly behind the one added before. The
        // file's own user test is pushed along and ends up last.
        m_store->insertTestElement(253, i);
        auto *user = static_cast<Zk::VqrTestSequenceElementUserTest *>(m_store->getTestElementPtr(i + 1));
        user->name = QString(200, 'n');
        user->units = QString(25, 'u');
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Sequence \"Pump_Test\" of \\d+ bytes is too long to store"));
    QVERIFY(!m_store->saveCurrentTestSequence());
    QCOMPARE(m_store->getTestSequenceList(), QStringList { "Long" });
    QTemporaryFile transfer;
    QVERIFY2(transfer.open(), qPrintable(transfer.errorString()));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Sequence \"Pump_Test\" of \\d+ bytes is too long to store"));
    QVERIFY(!m_store->appendCurrentTestSequenceToFile(transfer));
    // The refusal has to come before the first byte is written, as half a record would spoil the
    // transfer file for the sequences around it.
    QCOMPARE(transfer.size(), 0);
}

// Sequences stored before the size rule: the store would not save them now,
// and the unit's own import would refuse them, so none of them travels or is
// written under another name.
void tst_TestSequenceManager::sequenceOverTheSizeRuleIsNeitherExportedCopiedNorRenamed_data()
{
    QTest::addColumn<QByteArray>("stored");
    // 31 + 300 * 10 = 3031 bytes is a small file, but each step costs 10 + 232 = 242 with its
    // largest result, and 300 * 242 = 72600 is over the 64799 the rule allows.
    QTest::newRow("300 short user tests, 3031 bytes") << LongSequenceFile::shortSteps(QStringLiteral("Big"), 300, 10);
    // A record holds the file's bytes and one more, as the expected record in the test below
    // shows, so 65533 + 1 fills a payload of 65534.
    QTest::newRow("65533 bytes, the largest a transfer record holds")
        << LongSequenceFile::bytes(QStringLiteral("Big"), 65533);
    QTest::newRow("65535 bytes, the length field's own limit") << LongSequenceFile::bytes(QStringLiteral("Big"), 65535);
}

void tst_TestSequenceManager::sequenceOverTheSizeRuleIsNeitherExportedCopiedNorRenamed()
{
    QFETCH(QByteArray, stored);
    writeFile("Big", stored);
    writeFile("Pump_Test", fromHex(PumpTestFile));
    // Opening still works, for the file is whole and only too long. Saving, exporting, copying and
    // renaming are what the rule forbids.
    QVERIFY(m_store->openTestSequence(QStringLiteral("Big")));
    QVERIFY(m_store->isCurrentTestSequenceTooLong());
    // The message names the sequence and its size in bytes, so the pattern also checks that the
    // size reported is that of the stored file.
    const QRegularExpression refused(
        QStringLiteral("^Sequence \"%1\" of %2 bytes is too long to store").arg("Big").arg(stored.size()));

    // No run of it could be stored: it is never saved again, and a refused
    // save leaves the stored file as it was.
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!m_store->saveCurrentTestSequence());
    QCOMPARE(m_root->root()->readFile(Dir + "/Big"), stored);

    // Left out of the export, which holds and counts the other sequence.
    QTemporaryFile transfer;
    QVERIFY2(transfer.open(), qPrintable(transfer.errorString()));
    QTest::ignoreMessage(QtWarningMsg, refused);
    QTest::ignoreMessage(QtWarningMsg, "Sequence Big not exported: its record cannot be made");
    QCOMPARE(m_store->exportTestSequencesToFile(transfer), 1);
    QVERIFY(transfer.seek(0));
    // The record is put together here independently of the store: the complete file of Pump_Test,
    // header and end marker included, followed by the byte 0xFF.
    QVERIFY(transfer.readAll().contains(TransferRecordBytes::record(0x10, fromHex(PumpTestFile) + char(0xFF))));
    // The file imports whole again.
    QVERIFY(m_store->removeTestSequence(QStringLiteral("Pump_Test")));
    QVERIFY(transfer.seek(0));
    QCOMPARE(m_store->readTestSequencesFromFile(transfer), 1);
    QCOMPARE(fileBytes("Pump_Test"), fromHex(PumpTestFile));

    // Copied and renamed under no name, and the store says it was the rule.
    const QStringList before = StoreTestSupport::filesUnder(m_root->root());
    QString copyName = QStringLiteral("Big");
    // Starts as false here, the other way round from the test with damaged files, so that true can
    // only come from the store.
    bool tooLong = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"Big_2\" of \\d+ bytes is too long to store"));
    QVERIFY(!m_store->copyTestSequence(copyName, &tooLong));
    QVERIFY(tooLong);
    tooLong = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"Renamed\" of \\d+ bytes is too long to store"));
    QVERIFY(!m_store->renameTestSequence(QStringLiteral("Big"), QStringLiteral("Renamed"), &tooLong));
    QVERIFY(tooLong);
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), before);
    QCOMPARE(m_root->root()->readFile(Dir + "/Big"), stored);
}

// What the unit exports, its own import takes again: a sequence at the size
// rule's limit travels and comes back byte for byte.
void tst_TestSequenceManager::exportedSequenceAtTheLimitImportsAgain()
{
    QVERIFY(m_store->createNewTestSequence(QStringLiteral("Limit")));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Limit")));
    // Fills the sequence up to the last byte the rule allows, so a limit set even one byte lower
    // in the export or the import would refuse it.
    fillToTheLimit(*m_store, 10);
    QVERIFY(m_store->saveCurrentTestSequence());
    const QByteArray saved = fileBytes(QStringLiteral("Limit"));

    QTemporaryFile transfer;
    QVERIFY2(transfer.open(), qPrintable(transfer.errorString()));
    QCOMPARE(m_store->exportTestSequencesToFile(transfer), 1);
    // Once the stored file is gone, what is compared at the end can only come from the transfer
    // file.
    QVERIFY(m_store->removeTestSequence(QStringLiteral("Limit")));
    QVERIFY(transfer.seek(0));
    QCOMPARE(m_store->readTestSequencesFromFile(transfer), 1);
    QCOMPARE(fileBytes(QStringLiteral("Limit")), saved);
}

void tst_TestSequenceManager::graphStepsAreSavedOnlyWhileTheirRunCanBeStored_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("runPoints");
    QTest::addColumn<int>("largestCount");
    // The limits follow from 64799 bytes: 25 steps of 2577 make 64425. With 10 points a step costs
    // 417, and 155 of them make 64635. With 3 points it costs 249, and 260 make 64740. One step
    // more goes over in each row.
    QTest::newRow("255 points: the sweep runs 100") << 255 << 100 << 25;
    QTest::newRow("the default 10 points") << 10 << 10 << 155;
    QTest::newRow("0 points: the sweep runs 3") << 0 << 3 << 260;
}

void tst_TestSequenceManager::graphStepsAreSavedOnlyWhileTheirRunCanBeStored()
{
    QFETCH(int, points);
    QFETCH(int, runPoints);
    QFETCH(int, largestCount);
    const int stepCost = GraphStepSize + runPoints * GraphPointResult;
    // Checks the row itself before the store: the count has to be the largest one that fits, or
    // the test would miss a limit that is slightly off.
    QVERIFY(largestCount * stepCost <= RuleLimit && (largestCount + 1) * stepCost > RuleLimit);

    QVERIFY(m_store->createNewTestSequence(QStringLiteral("Graphs")));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Graphs")));
    for (int i = 0; i < largestCount; ++i)
        appendGraphStep(*m_store, points);
    QVERIFY(!m_store->isCurrentTestSequenceTooLong());
    QVERIFY(m_store->saveCurrentTestSequence());
    const QByteArray saved = fileBytes(QStringLiteral("Graphs"));
    // The file holds the steps only, 31 + 25 * 177 = 4456 bytes in the first row. The limit is
    // therefore not one of file size but of the results a run would add.
    QCOMPARE(saved.size(), 31 + largestCount * GraphStepSize);

    appendGraphStep(*m_store, points);
    QVERIFY(m_store->isCurrentTestSequenceTooLong());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"Graphs\" of \\d+ bytes is too long to store"));
    QVERIFY(!m_store->saveCurrentTestSequence());
    // The refused save must not have touched the file that holds the last sequence within the
    // limit.
    QCOMPARE(fileBytes(QStringLiteral("Graphs")), saved);
}

void tst_TestSequenceManager::sequenceAtTheLimitIsSavedAndItsLargestRunStored()
{
    QVERIFY(m_store->createNewTestSequence(QStringLiteral("Limit")));
    QVERIFY(m_store->openTestSequence(QStringLiteral("Limit")));
    fillToTheLimit(*m_store, 10);
    QByteArray elementList;
    m_store->copyTestDataIntoByteArray(elementList);
    int largestResults = 0;
    // Adds up what the results of a run can take: 10 * 2400 for the sweeps and 85 * 232 for the
    // user tests, 43720 bytes. With the 21079 bytes of the steps this gives 64799, so the helper
    // really fills the rule exactly.
    for (const Zk::VqrTestSequenceElement *step : m_store->sequenceElements())
        largestResults += step->id == VqrIdUserTest ? LargestUserResult : MostRunPoints * GraphPointResult;
    QCOMPARE(elementList.size() + largestResults, RuleLimit);
    QVERIFY(!m_store->isCurrentTestSequenceTooLong());
    QVERIFY(m_store->saveCurrentTestSequence());
    const QByteArray saved = fileBytes(QStringLiteral("Limit"));

    // A run of it with every step at its largest result is stored.
    TestResultManager results(nullptr, m_store.get());
    results.setCurrentOverallStatus(Zk::StatusPass);
    results.setAssetId(QString(25, QLatin1Char('A')));
    storeLargestRun(results, *m_store);
    // Comes after the results are stored and before the save, so that the record is completed with
    // the data of the appliance and the sequence.
    results.setApplianceData();
    QVERIFY(results.saveCurrentApplianceResult());
    QCOMPARE(results.getApplianceResultFileNames().size(), 1);

    // So is its record with every other field at its largest too: it fills
    // the record to the last byte.
    Zk::VqrMedicalApplianceResult record = results.currentApplianceResult();
    QCOMPARE(record.testSequenceData, elementList);
    // Longer than the fields are wide on purpose: writing the record has to cut each text to its
    // width, which brings every field to its largest size without the test knowing the widths.
    const QString longText(300, QLatin1Char('x'));
    for (auto *text : { &record.siteName, &record.userName, &record.serviceCode, &record.locationName, &record.make,
                        &record.model, &record.applianceDescription, &record.serialNumber, &record.clientName })
        *text = longText;
    record.applianceName = QString(25, QLatin1Char('B'));
    record.testCode = longText;
    record.comments = longText;
    for (Zk::VqrAppliedPartModule &part : record.appliedParts.modules)
        part.name = longText;
    record.spareStrings = longText;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stored format has its low byte first, while QDataStream writes the high byte first
    // unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out << record;
    QCOMPARE(out.status(), QDataStream::Ok);
    // 0xFFFF is the most a 16-bit length can say. One more byte in any field would wrap it, which
    // is why the rule has to reckon with the widest texts.
    QCOMPARE(int(record.header.vqrLength), 0xFFFF);
    QTemporaryFile transfer;
    QVERIFY2(transfer.open(), qPrintable(transfer.errorString()));
    // An import expects the record between a start and an end of transfer, so the three have to be
    // written in this order.
    QVERIFY(results.appendStartOfTransferToFile(transfer, 1));
    QCOMPARE(transfer.write(bytes), qint64(bytes.size()));
    QVERIFY(results.appendEndOfTransferToFile(transfer));
    QVERIFY(transfer.seek(0));
    QCOMPARE(results.readApplianceResultsFromFile(transfer), 1);
    QStringList storedRecords;
    // The folder also holds the record saved earlier in this test. The imported one is found by
    // its content, and exactly one file may match it byte for byte.
    for (const QString &name : results.getApplianceResultFileNames()) {
        if (m_root->root()->readFile(TestResultManager::assetResultsDirectory + "/" + name) == bytes)
            storedRecords << name;
    }
    QCOMPARE(storedRecords.size(), 1);

    // One step more is refused.
    m_store->insertTestElement(VqrIdRemTest, m_store->getCurrentTestSequenceSize());
    QVERIFY(m_store->isCurrentTestSequenceTooLong());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sequence \"Limit\" of \\d+ bytes is too long to store"));
    QVERIFY(!m_store->saveCurrentTestSequence());
    QCOMPARE(fileBytes(QStringLiteral("Limit")), saved);
}

void tst_TestSequenceManager::importTakesOnlySequencesWhoseRunCanBeStored_data()
{
    QTest::addColumn<bool>("over");
    QTest::newRow("at the limit") << false;
    QTest::newRow("one step over") << true;
}

void tst_TestSequenceManager::importTakesOnlySequencesWhoseRunCanBeStored()
{
    QFETCH(bool, over);
    // Made on the unit as it is current, never saved: its block is far below
    // what a transfer record holds.
    Zk::VqrMedicalApplianceResult source;
    source.testSequenceName = QStringLiteral("Imported");
    // Opening a result without steps gives an empty current sequence with a name and no file, so
    // the list stays empty until the import stores something.
    QVERIFY(m_store->openTestSequence(source));
    fillToTheLimit(*m_store, 10);
    if (over)
        m_store->insertTestElement(VqrIdRemTest, m_store->getCurrentTestSequenceSize());
    const QRegularExpression refused("^Sequence \"Imported\" of \\d+ bytes is too long to store");
    QTemporaryFile transfer;
    QVERIFY2(transfer.open(), qPrintable(transfer.errorString()));
    QVERIFY(m_store->appendStartOfTransferToFile(transfer, 1));
    if (over) {
        // The unit's own export refuses it as well; a PC tool may still
        // write its block.
        QTest::ignoreMessage(QtWarningMsg, refused);
        QVERIFY(!m_store->appendCurrentTestSequenceToFile(transfer));
        // The block is filled by hand from the current name and the current steps, which gets
        // round the size check in the store's own export.
        Zk::VqrTestSequenceBlock block;
        block.testSequenceName = m_store->getCurrentTestSequenceName();
        m_store->copyTestDataIntoByteArray(block.testSequenceData);
        QDataStream out(&transfer);
        out.setByteOrder(QDataStream::LittleEndian);
        out << block;
        QCOMPARE(out.status(), QDataStream::Ok);
    } else {
        QVERIFY(m_store->appendCurrentTestSequenceToFile(transfer));
    }
    QVERIFY(m_store->appendEndOfTransferToFile(transfer));
    QVERIFY(transfer.seek(0));

    if (over) {
        QTest::ignoreMessage(QtWarningMsg, refused);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not saved"));
    }
    // The refused sequence gives -1 and not 0, so a caller can tell a failed import from a file
    // without sequences.
    QCOMPARE(m_store->readTestSequencesFromFile(transfer), over ? -1 : 1);
    QCOMPARE(m_store->getTestSequenceList(), over ? QStringList() : QStringList { "Imported" });
}

void tst_TestSequenceManager::failedSaveLeavesTheOldFileAndNoTemp()
{
    // A directory where the file should go makes the final rename fail.
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/Blocked")));
    // The file inside shows that the directory was left alone: a save that cleared the way by
    // deleting it would lose this file.
    QVERIFY(m_root->root()->writeFile(Dir + "/Blocked/inside", "kept"));
    QVERIFY(!m_store->createNewTestSequence(QStringLiteral("Blocked")));
    // An empty list also means that no temp file is left over from the attempt. The directory
    // itself is not counted as a file.
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), QStringList());
    QCOMPARE(m_root->root()->readFile(Dir + "/Blocked/inside"), QByteArray("kept"));
}

void tst_TestSequenceManager::constructionRemovesTempsOfCutShortSaves()
{
    // Has the form of a temp file of the sequence Seq and only 12 of its 31 bytes, as left by a
    // save that was interrupted.
    writeFile(".Seq.tmp", fromHex(AbcFile).left(12));
    writeFile("Seq", fromHex(AbcFile));
    writeFile(".keep", "not a temp");
    // A second store is needed, since the clean-up runs in the constructor and the one made by
    // init() was built before these files existed.
    TestSequenceManager restarted;
    // Only the temp file goes. A hidden file without the .tmp ending is not the store's to delete,
    // and the finished sequence stays.
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), (QStringList { ".keep", "Seq" }));
}

// Builds a main() with a QCoreApplication, so the tests run without a display. The include after
// it is needed because the class with Q_OBJECT is defined in a source file, and its generated code
// has to be compiled together with it.
QTEST_GUILESS_MAIN(tst_TestSequenceManager)
#include "tst_testsequencemanager.moc"
