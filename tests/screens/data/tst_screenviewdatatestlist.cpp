// The list of a stored result's tests: the numbered lines with their
// outcomes, one line per graph test, and the stored-result view each line
// opens, over result files written by the registry's result store; damaged
// and foreign element lists among them.
#include "ScreenRig.h"

#include "ResultFiles.h"
#include "ScreenViewDataContPowerTestResult.h"
#include "ScreenViewDataGraphPowerTestResult.h"
#include "ScreenViewDataGraphPowerTestResultPrivate.h"
#include "ScreenViewDataHFLeakageTestResult.h"
#include "ScreenViewDataRemTestResult.h"
#include "ScreenViewDataTestResults.h"
#include "ScreenViewDataUserTest.h"

#include <QListWidget>
#include <QTableWidget>

#include <functional>

namespace {

// Saves made-up test runs as result files, reads them back and drives the results screen by its
// keys. Each data row gives the elements to store, the lines the list should show, the view each
// line should open and the point count of each graph view. The main test saves, clears the store,
// reopens the file, then walks down the list with the driver, opening a view and coming back
// before it moves on. A shorter test covers the sequence name label. One rig serves all the tests,
// and the stored files are cleared before each row.
enum class View { None, Rem, Hf, ContPower, User, GraphWatts, GraphMilliamps };

// The stored-result view on top of the canvas.
View viewOnTop()
{
    // Each cast gives null for any other class, so an unknown screen, or the results list itself,
    // falls through to None.
    ScreenBase *top = ScreenDriver::topScreen();
    if (dynamic_cast<ScreenViewDataRemTestResult *>(top))
        return View::Rem;
    if (dynamic_cast<ScreenViewDataHFLeakageTestResult *>(top))
        return View::Hf;
    if (dynamic_cast<ScreenViewDataContPowerTestResult *>(top))
        return View::ContPower;
    if (dynamic_cast<ScreenViewDataUserTest *>(top))
        return View::User;
    // One class shows both graph tests, so the title decides between them: "Graph Current Test"
    // means milliamperes, any other title counts as watts.
    if (dynamic_cast<ScreenViewDataGraphPowerTestResult *>(top))
        return top->titleLabel()->text() == QLatin1String("Graph Current Test") ? View::GraphMilliamps
                                                                                : View::GraphWatts;
    return View::None;
}

// The points in the table of the graph view on top.
int graphPointsShown()
{
    // Looks for the table-and-plot frame inside the top screen. Without one the answer is -1,
    // which no row count can equal, so a wrong screen fails the comparison even where 0 points are
    // expected.
    const auto *frame = ScreenDriver::topScreen()->findChild<ScreenViewDataGraphPowerTestResultPrivate *>();
    return frame ? frame->table()->rowCount() : -1;
}

QStringList items(const ScreenBase *screen)
{
    QStringList texts;
    // Found by object name and type, so renaming the list widget breaks this lookup. The row order
    // is kept, since callers compare the whole list.
    const QListWidget *list = screen->findChild<QListWidget *>(QStringLiteral("listWidget"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

using Elements = std::function<QList<Zk::VqrTestResultElement *>()>;

// Status bytes: 1 pass, 2 fail, 3 skipped, 0 information.
QList<Zk::VqrTestResultElement *> mixedRun()
{
    // The ten graph points share one line, so from there on a line's number no longer matches its
    // element's place in the list.
    QList<Zk::VqrTestResultElement *> elements;
    elements << ResultFiles::element(VqrIdRemTest, 1) << ResultFiles::element(VqrIdHfLeakageTest, 2);
    // Ten points; the first passed, the fourth failed.
    elements << ResultFiles::graphTest(VqrIdGraphPowerTestP2P, 10, 3);
    elements << ResultFiles::element(VqrIdContPowerTestP2P, 3);
    elements << ResultFiles::element(VqrIdContCurrentTestP2P, 0);
    elements << ResultFiles::element(VqrIdUserTest, 1);
    return elements;
}

} // namespace

// The macro must stand at global scope, outside the unnamed namespace. Declaring View also lets
// QList<View> be used as a column type. Elements is a function so that the raw pointers are made
// when a row runs, fresh for each call, not when the table of rows is built.
Q_DECLARE_METATYPE(Elements)
Q_DECLARE_METATYPE(View)

class tst_ScreenViewDataTestList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before every data row, not just once per test function.
    void init();
    void cleanupTestCase();

    void linesAndTheViewEachOpens_data();
    void linesAndTheViewEachOpens();
    void sequenceNameLine_data();
    void sequenceNameLine();

private:
    // Shared by all rows; init() brings it back to a known state between them.
    ScreenRig m_rig;
};

void tst_ScreenViewDataTestList::initTestCase()
{
    m_rig.start();
}

void tst_ScreenViewDataTestList::init()
{
    // Old files are cleared here rather than after a test, so a row that failed halfway leaves
    // nothing behind for the next one.
    m_rig.prepare();
    ResultFiles::clear();
}

void tst_ScreenViewDataTestList::cleanupTestCase()
{
    m_rig.finish();
    m_rig.stage.close();
}

void tst_ScreenViewDataTestList::linesAndTheViewEachOpens_data()
{
    // Per row, lines and views run in step, one view for each line. Points holds an entry for
    // graph views alone, so a row with a new graph line needs one more entry there.
    QTest::addColumn<Elements>("elements");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<View>>("views");
    // The points a graph view shows, for each graph line in turn.
    QTest::addColumn<QList<int>>("points");

    QTest::newRow("a run of every kind") << Elements(mixedRun)
                                         << QStringList { "1. REM Test - Pass",
                                                          "2. HF Leakage Test - Fail",
                                                          "3. Graph Power Test - Fail",
                                                          "4. Continuous Power Test - Skipped",
                                                          "5. Continuous Current Test - Fail",
                                                          "6. User Test - Pass" } // A skipped test has nothing to show.
                                         << QList<View> { View::Rem,  View::Hf,        View::GraphWatts,
                                                          View::None, View::ContPower, View::User }
                                         << QList<int> { 10 };
    QTest::newRow("no tests") << Elements([] { return QList<Zk::VqrTestResultElement *>(); }) << QStringList()
                              << QList<View>() << QList<int>();
    // A count of 0 is one point; the walk goes on to the next element.
    QTest::newRow("graph point count 0") << Elements([] {
        return QList<Zk::VqrTestResultElement *> { ResultFiles::element(VqrIdRemTest, 1),
                                                   ResultFiles::graphPoint(VqrIdGraphPowerTest, 1, 0),
                                                   ResultFiles::element(VqrIdUserTest, 2) };
    }) << QStringList { "1. REM Test - Pass", "2. Graph Power Test - Pass", "3. User Test - Fail" }
                                         << QList<View> { View::Rem, View::GraphWatts, View::User } << QList<int> { 1 };
    // Three points announcing four: the test ends with the list.
    QTest::newRow("graph point count past the end") << Elements([] {
        return QList<Zk::VqrTestResultElement *> { ResultFiles::element(VqrIdHfLeakageTest, 1) }
        + ResultFiles::graphTest(VqrIdGraphCurrentTestP2P, 3, 2, 4);
    }) << QStringList { "1. HF Leakage Test - Pass", "2. Graph Current Test - Fail" }
                                                    << QList<View> { View::Hf, View::GraphMilliamps }
                                                    << QList<int> { 3 };
    // Another instrument's element has no name: no line, but the next line
    // still opens its own element.
    QTest::newRow("foreign element between two named ones") << Elements([] {
        return QList<Zk::VqrTestResultElement *> { ResultFiles::element(VqrIdRemTest, 2),
                                                   ResultFiles::element(VqrIdAppliedPartLeakageUnlisted, 1),
                                                   ResultFiles::element(VqrIdUserTest, 1) };
    }) << QStringList { "1. REM Test - Fail", "2. User Test - Pass" }
                                                            << QList<View> { View::Rem, View::User } << QList<int>();
}

void tst_ScreenViewDataTestList::linesAndTheViewEachOpens()
{
    QFETCH(Elements, elements);
    QFETCH(QStringList, lines);
    QFETCH(QList<View>, views);
    QFETCH(QList<int>, points);
    TestResultManager *store = m_rig.backend->testResultManager();
    // save() returns the name under which the file can be opened again. The elements are built by
    // the call in its argument list.
    const QString name
        = ResultFiles(store).save("ESU-1", QDateTime(QDate(2024, 6, 1), QTime(10, 0, 0)), 1, elements(), "Full_Check");
    // As the results list leaves it: the file current, read back from disk.
    store->deleteAllTestResults();
    QVERIFY(store->openApplianceResult(name));

    ScreenViewDataTestResults screen(Canvas::instance());
    screen.setName(store->getCurrentApplianceResultSequenceName());
    screen.updateResultList();
    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("Test Results"));
    QCOMPARE(items(&screen), lines);
    // An empty list has no current row, hence -1; otherwise the first line is selected without any
    // key press.
    QCOMPARE(screen.currentIndex(), lines.isEmpty() ? -1 : 0);

    ScreenDriver driver;
    driver.waitForTop(&screen);
    int graphs = 0;
    // With no views the loop is skipped and the red key is the whole script.
    for (int line = 0; line < views.size(); ++line) {
        const View view = views.at(line);
        // The line is captured by value, so the step keeps its own number whenever it runs. It
        // also proves that the turn at the end of the pass before moved the selection by exactly
        // one line.
        driver.check([&screen, line] { QCOMPARE(screen.currentIndex(), line); });
        if (view == View::None) {
            // The key returns without opening anything.
            driver.softKey(ScreenBase::F2).check([&screen] { QCOMPARE(ScreenDriver::topScreen(), &screen); });
        } else {
            driver.softKey(line % 2 ? ScreenBase::F2 : ScreenBase::F6)
                .waitFor(QStringLiteral("the view of line %1").arg(line + 1), [view] { return viewOnTop() == view; });
            if (view == View::GraphWatts || view == View::GraphMilliamps) {
                // The counter moves on for graph views alone. In the mixed run the third line
                // takes points.at(0), which is 10.
                const int shown = points.at(graphs++);
                driver.check([shown] { QCOMPARE(graphPointsShown(), shown); });
            }
            // The list must be on top again before the turn, or the wheel would reach the view
            // instead.
            driver.softKey(ScreenBase::F1).waitForTop(&screen);
        }
        driver.turn(120);
    }
    driver.red();
    // The red key ends the screen, and exec() then returns 0.
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenViewDataTestList::sequenceNameLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("stored name") << "Full_Check"
                                 << "Sequence Name:   Full_Check";
    // An empty name still changes the label: one space follows the colon before setName(), three
    // after it.
    QTest::newRow("no name") << ""
                             << "Sequence Name:   ";
}

void tst_ScreenViewDataTestList::sequenceNameLine()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    ScreenViewDataTestResults screen(Canvas::instance());
    const auto *line = screen.findChild<QLabel *>(QStringLiteral("messageLabel"));
    QVERIFY(line);
    // The text before any name is set; without this check the later comparison could not show that
    // setName() changed it.
    QCOMPARE(line->text(), QStringLiteral("Sequence Name: "));
    screen.setName(name);
    QCOMPARE(screen.getName(), name);
    QCOMPARE(line->text(), message);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ScreenViewDataTestList)
#include "tst_screenviewdatatestlist.moc"
