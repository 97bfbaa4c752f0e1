// The reference graph screens over real graph files in the data partition's
// graph directory: the list of files headed by "NONE" and what a choice does
// to the sequence store's current graphs, the plot of the current graphs
// with its UPPER and LOWER keys, and the settings page's F2 that opens it.
#include "ScreenRig.h"

#include "GraphFrameContents.h"
#include "ScreenPowerTestSettingsPage1.h"
#include "ScreenSelectRefGraph.h"
#include "ScreenTestSequenceEditRefGraph.h"
#include "ScreenViewDataGraphPowerTestResultPrivate.h"
#include "TestSequenceManager.h"
#include "TextFitCheck.h"

#include <QDir>
#include <QTableWidget>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

using RefGraph = TestSequenceManager::RefGraph;
using Points = QVector<QPointF>;

// Lets a soft key travel in a QVariant, which QTest::addColumn() and QFETCH need for the "key"
// columns below. The macro specialises a Qt template, so it has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(ScreenBase::SoftKey)

using GraphFrameContents::samplesOf;

namespace {

// The directory as the code under test names it. Direct QDir calls need m_rig.fs->path() around
// it, while writeFile() is handed the name unmapped.
const QString GraphDir = QStringLiteral("/mnt/data/refGraphs");

// Builds the text of one graph file: a section line, the name with the number of points, then one
// "x,y" line per point. For "steps" with Steps the second line is "steps,3" and the third
// "100,300". QByteArray::number() keeps six significant digits of a double, so coordinates with
// more digits would not survive the round trip.
QByteArray graphFile(const QString &name, const Points &points)
{
    QByteArray text = "[REFGRAPH]\n" + name.toLatin1() + ',' + QByteArray::number(points.size()) + '\n';
    for (const QPointF &p : points)
        text += QByteArray::number(p.x()) + ',' + QByteArray::number(p.y()) + '\n';
    return text;
}

// Pairs loads with limits by index and stops at the shorter list, so an emptied graph comes back
// as an empty Points that compares equal to Points().
Points pointsOf(const RefGraph &graph)
{
    Points points;
    for (int i = 0; i < graph.loads.size() && i < graph.limits.size(); ++i)
        points << QPointF(graph.loads.at(i), graph.limits.at(i));
    return points;
}

// The reverse of pointsOf(): both lists grow together, so they have the same length.
RefGraph graphOf(const Points &points)
{
    RefGraph graph;
    for (const QPointF &p : points) {
        graph.loads << p.x();
        graph.limits << p.y();
    }
    return graph;
}

// Reached through the Backend singleton, so the tests look at the same store that the screens
// change.
TestSequenceManager *store()
{
    return Backend::instance()->testSequenceManager();
}

// The store hands out both graphs at once; the lower one is dropped here. It is asked anew on each
// call, so a check made inside a driver step sees the state at that moment.
Points upperGraph()
{
    RefGraph upper, lower;
    store()->getCurrentRefGraphs(upper, lower);
    return pointsOf(upper);
}

Points lowerGraph()
{
    RefGraph upper, lower;
    store()->getCurrentRefGraphs(upper, lower);
    return pointsOf(lower);
}

// The four sets differ from each other, so a graph that lands in the wrong slot, or one left
// unchanged, fails the comparison. Ceiling and Floor are what init() puts into the store.
const Points Steps { { 100, 300 }, { 500, 250 }, { 1000, 120 } };
const Points Floor { { 100, 50 }, { 2000, 20 } };
const Points Ceiling { { 50, 400 }, { 5000, 380 } };
const Points Ramp { { 200, 100 }, { 800, 90 }, { 3000, 30 } };

// Finds the plot frame among the screen's descendants. The result is null for a screen without
// one, so pass only screens that hold the plot.
ScreenViewDataGraphPowerTestResultPrivate *frameOf(ScreenBase *screen)
{
    return screen->findChild<ScreenViewDataGraphPowerTestResultPrivate *>();
}

} // namespace

class tst_ScreenRefGraphs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listHoldsNoneThenTheFilesSortedIgnoringCase();
    void selectTakesTheHighlightedGraphIntoTheChosenSlot_data();
    void selectTakesTheHighlightedGraphIntoTheChosenSlot();
    void leavingTheListChangesNoGraph_data();
    void leavingTheListChangesNoGraph();
    void listOfAnEmptyDirectoryEmptiesTheGraph();
    void editorPlotsTheCurrentGraphsAndReplacesThemByChoice();
    void editorThatIsNotEditableOnlyShows();
    void settingsPageOpensTheEditorOnF2WhereOffered_data();
    void settingsPageOpensTheEditorOnF2WhereOffered();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    void writeGraph(const QString &name, const Points &points);

    ScreenRig m_rig;
};

// The soft key type is registered before any data function runs, and the rig is started once for
// all tests.
void tst_ScreenRefGraphs::initTestCase()
{
    qRegisterMetaType<ScreenBase::SoftKey>();
    m_rig.start();
}

// Brings every test and every data row to the same start: an empty graph directory, Ceiling as the
// upper graph and Floor as the lower. The directory is removed and made again because a file left
// by an earlier row would add a row to the list and shift the indexes the tests count on.
void tst_ScreenRefGraphs::init()
{
    m_rig.prepare();
    QDir(m_rig.fs->path(GraphDir)).removeRecursively();
    QVERIFY(QDir().mkpath(m_rig.fs->path(GraphDir)));
    store()->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graphOf(Ceiling));
    store()->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, graphOf(Floor));
}

void tst_ScreenRefGraphs::cleanup()
{
    m_rig.finish();
}

// Uses the same name for the file and for the entry inside it, so these tests do not tell which of
// the two the list shows. A QVERIFY that fails here leaves only this helper; the failure is
// recorded, but the calling test goes on.
void tst_ScreenRefGraphs::writeGraph(const QString &name, const Points &points)
{
    QVERIFY(m_rig.fs->writeFile(GraphDir + '/' + name, graphFile(name, points)));
}

// The files are written out of order and in mixed case on purpose: a case-sensitive sort would put
// "Bipolar" before "alpha".
void tst_ScreenRefGraphs::listHoldsNoneThenTheFilesSortedIgnoringCase()
{
    writeGraph("steps", Steps);
    writeGraph("Bipolar", Floor);
    writeGraph("alpha", Ceiling);
    ScreenSelectRefGraph list(Canvas::instance());
    QCOMPARE(list.refGraphList(), (QStringList { "NONE", "alpha", "Bipolar", "steps" }));
    QCOMPARE(list.currentIndex(), 0);
    QCOMPARE(list.titleLabel()->text(), QString("Test Sequences"));
    QCOMPARE(list.softKey(ScreenBase::F4)->text(), QString("SELECT"));

    list.selectIndex(3);
    QCOMPARE(list.currentIndex(), 3);
    // Four rows take the indexes 0 to 3, so 4 and -1 lie just outside either end. Both must be
    // ignored and leave the highlight on row 3.
    list.selectIndex(4);
    list.selectIndex(-1);
    QCOMPARE(list.currentIndex(), 3);
    list.setCurrentIndexByName("Bipolar");
    QCOMPARE(list.currentIndex(), 2);

    // A file that arrives later is listed on the next update.
    writeGraph("zeta", Steps);
    list.updateRefGraphList();
    QCOMPARE(list.refGraphList().last(), QString("zeta"));
}

// Each row gives the expected content of both slots, so a choice that also touches the other slot
// is caught.
void tst_ScreenRefGraphs::selectTakesTheHighlightedGraphIntoTheChosenSlot_data()
{
    // Cast to REF_GRAPH_ID by the test; the rows count on 0 being the upper graph and 1 the lower.
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("turns");
    QTest::addColumn<ScreenBase::SoftKey>("key");
    QTest::addColumn<Points>("upper");
    QTest::addColumn<Points>("lower");

    // Rows: NONE, alpha (Ramp), steps (Steps).
    QTest::newRow("upper, steps, SELECT") << 0 << 2 << ScreenBase::F4 << Steps << Floor;
    QTest::newRow("lower, alpha, green") << 1 << 1 << ScreenBase::F6 << Ceiling << Ramp;
    QTest::newRow("lower, steps, push") << 1 << 2 << ScreenBase::RotKey << Ceiling << Steps;
    QTest::newRow("upper, NONE") << 0 << 0 << ScreenBase::F4 << Points() << Floor;
    // The wheel wraps from the last row to "NONE".
    QTest::newRow("lower, wrapped to NONE") << 1 << 3 << ScreenBase::F6 << Ceiling << Points();
}

void tst_ScreenRefGraphs::selectTakesTheHighlightedGraphIntoTheChosenSlot()
{
    QFETCH(int, slot);
    QFETCH(int, turns);
    QFETCH(ScreenBase::SoftKey, key);
    QFETCH(Points, upper);
    QFETCH(Points, lower);
    writeGraph("steps", Steps);
    writeGraph("alpha", Ramp);

    ScreenSelectRefGraph list(Canvas::instance());
    // Tells the list which of the two graphs the choice replaces; it has to be set before the list
    // runs.
    list.setCurrentGraphId(TestSequenceManager::REF_GRAPH_ID(slot));
    ScreenDriver driver;
    // One turn of 120 moves the highlight by one row, so two turns lead from "NONE" to "steps".
    for (int i = 0; i < turns; ++i)
        driver.turn(120);
    driver.softKey(key);
    // The steps above are only queued; exec() plays them while the list runs and returns how it
    // was left.
    QCOMPARE(driver.exec(list), int(ScreenSelectRefGraph::Selected));
    QCOMPARE(upperGraph(), upper);
    QCOMPARE(lowerGraph(), lower);
}

void tst_ScreenRefGraphs::leavingTheListChangesNoGraph_data()
{
    QTest::addColumn<ScreenBase::SoftKey>("key");
    QTest::newRow("back") << ScreenBase::F1;
    QTest::newRow("red") << ScreenBase::F7;
}

void tst_ScreenRefGraphs::leavingTheListChangesNoGraph()
{
    QFETCH(ScreenBase::SoftKey, key);
    writeGraph("steps", Steps);
    ScreenSelectRefGraph list(Canvas::instance());
    list.setCurrentGraphId(TestSequenceManager::UPPER_LIMIT_GRAPH);
    ScreenDriver driver;
    // The highlight moves to "steps" first, so leaving by mistake with a choice would show as a
    // changed upper graph. F2 and F3 are pressed on the way and must choose nothing either.
    driver.turn(120).softKey(ScreenBase::F2).softKey(ScreenBase::F3).softKey(key);
    QCOMPARE(driver.exec(list), int(ScreenSelectRefGraph::Left));
    QCOMPARE(upperGraph(), Ceiling);
    QCOMPARE(lowerGraph(), Floor);
}

// With no files the list still has its "NONE" row, highlighted from the start, so F4 without a
// turn empties the chosen slot and leaves the other alone.
void tst_ScreenRefGraphs::listOfAnEmptyDirectoryEmptiesTheGraph()
{
    ScreenSelectRefGraph list(Canvas::instance());
    QCOMPARE(list.refGraphList(), QStringList { "NONE" });
    list.setCurrentGraphId(TestSequenceManager::LOWER_LIMIT_GRAPH);
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(list), int(ScreenSelectRefGraph::Selected));
    QCOMPARE(upperGraph(), Ceiling);
    QCOMPARE(lowerGraph(), Points());
}

void tst_ScreenRefGraphs::editorPlotsTheCurrentGraphsAndReplacesThemByChoice()
{
    writeGraph("steps", Steps);
    ScreenTestSequenceEditRefGraph editor(TestSequenceManager::LIMITS_MILLIAMPS, Canvas::instance());
    // Without this F3 and F4 carry no text and open nothing, as editorThatIsNotEditableOnlyShows()
    // checks.
    editor.setisEditable(true);
    ScreenViewDataGraphPowerTestResultPrivate *frame = frameOf(&editor);
    QCOMPARE(editor.titleLabel()->text(), QString("Graph Current Test"));
    QCOMPARE(frame->axisUnitLabel()->text(), QString("mA"));
    // The curves are compared before the editor runs: they are filled from the store already at
    // this point.
    QCOMPARE(samplesOf(frame->upperLimitCurve()), Ceiling);
    QCOMPARE(samplesOf(frame->lowerLimitCurve()), Floor);
    QCOMPARE(frame->powerCurve()->dataSize(), size_t(0));

    ScreenDriver driver;
    // Each waitForTop() holds back the next key until the opened list, or the editor again, is on
    // top; otherwise a key could reach the wrong screen. The lambdas capture by reference and run
    // inside exec(), so what they use must live until it returns.
    driver
        .check([&] {
            QCOMPARE(editor.softKey(ScreenBase::F3)->text(), QString("UPPER"));
            QCOMPARE(editor.softKey(ScreenBase::F4)->text(), QString("LOWER"));
            QCOMPARE(editor.softKey(ScreenBase::F2)->text(), QString());
            // Only the plot: no verdict, the view's labels as they were.
            QVERIFY(!frame->statusLabel()->isVisible());
            QVERIFY(frame->plot()->isVisible());
            QCOMPARE(frame->testLoadLabel()->text(), QString("ESU Power"));
        })
        // "NONE" for the upper graph: the red curve goes.
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenSelectRefGraph>()
        .softKey(ScreenBase::F4)
        .waitForTop(&editor)
        .check([&] {
            // The list opened on "NONE", so F4 without a turn emptied the upper graph.
            QCOMPARE(upperGraph(), Points());
            QCOMPARE(frame->upperLimitCurve()->dataSize(), size_t(0));
            QCOMPARE(samplesOf(frame->lowerLimitCurve()), Floor);
        })
        // A file for the lower graph: the green curve shows its points.
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenSelectRefGraph>()
        .turn(120)
        .green()
        .waitForTop(&editor)
        .check([&] {
            // One turn led from "NONE" to "steps", the only file.
            QCOMPARE(lowerGraph(), Steps);
            QCOMPARE(samplesOf(frame->lowerLimitCurve()), Steps);
            // F4 chose a graph; the table never shows.
            QVERIFY(frame->plot()->isVisible());
            QVERIFY(!frame->table()->isVisible());
        })
        // Left without a choice: the same curves again.
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenSelectRefGraph>()
        .turn(120)
        .red()
        .waitForTop(&editor)
        .check([&] { QCOMPARE(samplesOf(frame->lowerLimitCurve()), Steps); })
        .green()
        .red()
        .softKey(ScreenBase::F1);
    // 0 comes back although both graphs were replaced: the choices reach the store through the
    // list, not through this result.
    QCOMPARE(driver.exec(editor), 0);
}

void tst_ScreenRefGraphs::editorThatIsNotEditableOnlyShows()
{
    writeGraph("steps", Steps);
    ScreenTestSequenceEditRefGraph editor(TestSequenceManager::LIMITS_WATTS, Canvas::instance());
    ScreenViewDataGraphPowerTestResultPrivate *frame = frameOf(&editor);
    ScreenDriver driver;
    driver
        .check([&] {
            QCOMPARE(editor.titleLabel()->text(), QString("Graph Power Test"));
            QCOMPARE(editor.softKey(ScreenBase::F3)->text(), QString());
            QCOMPARE(editor.softKey(ScreenBase::F4)->text(), QString());
        })
        .softKey(ScreenBase::F3)
        .softKey(ScreenBase::F4)
        .check([&] {
            // Neither key opened the list, so the editor is still the top screen.
            QCOMPARE(ScreenDriver::topScreen(), &editor);
            QVERIFY(frame->plot()->isVisible());
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(editor), 0);
    QCOMPARE(upperGraph(), Ceiling);
    QCOMPARE(lowerGraph(), Floor);
}

void tst_ScreenRefGraphs::settingsPageOpensTheEditorOnF2WhereOffered_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("edit");

    QTest::newRow("shown, editable") << true << true;
    QTest::newRow("shown only") << true << false;
    // Editing is allowed in this row, yet nothing may be offered: showing decides first.
    QTest::newRow("not offered") << false << true;
}

void tst_ScreenRefGraphs::settingsPageOpensTheEditorOnF2WhereOffered()
{
    QFETCH(bool, show);
    QFETCH(bool, edit);
    ScreenPowerTestSettingsPage1 page(Canvas::instance());
    page.setAutoModeEnabled(true);
    page.setRefGraphShowEditEnabled(show, edit);
    page.setTestType(MeasurementBoardController::GraphPowerTest, TestSequenceManager::LIMITS_MILLIAMPS, true);
    QCOMPARE(page.softKey(ScreenBase::F2)->text(), show ? QString("REF\nGRAPH") : QString());

    ScreenDriver driver;
    driver.softKey(ScreenBase::F2);
    if (show) {
        // The page creates the editor itself, so the test can reach it only as the top screen. The
        // lambda runs in exec(), after this block has ended, so it may refer only to variables of
        // the whole function.
        driver.waitForTop<ScreenTestSequenceEditRefGraph>().check([&] {
            ScreenBase *editor = ScreenDriver::topScreen();
            // In the page's unit, with the store's graphs.
            QCOMPARE(editor->titleLabel()->text(), QString("Graph Current Test"));
            QCOMPARE(editor->softKey(ScreenBase::F3)->text(), edit ? QString("UPPER") : QString());
            QCOMPARE(samplesOf(frameOf(editor)->upperLimitCurve()), Ceiling);
        });
        // This F1 closes the editor; the one after the branches closes the page.
        driver.softKey(ScreenBase::F1).waitForTop(&page);
    } else {
        driver.check([&] { QCOMPARE(ScreenDriver::topScreen(), &page); });
    }
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(page), 0);
    // Opening the editor from the page and leaving both must store no setting.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_ScreenRefGraphs::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("list");
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        QTest::newRow(l + " list") << language << true;
        QTest::newRow(l + " editor") << language << false;
    }
}

void tst_ScreenRefGraphs::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, list);
    // Installed before the screen is built, so that texts translated during construction are in
    // this language.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    writeGraph("a reference graph name", Steps);
    std::unique_ptr<ScreenBase> screen;
    if (list) {
        screen = std::make_unique<ScreenSelectRefGraph>(Canvas::instance());
    } else {
        auto editor = std::make_unique<ScreenTestSequenceEditRefGraph>(TestSequenceManager::LIMITS_MILLIAMPS,
                                                                       Canvas::instance());
        // Gives F3 and F4 their texts; otherwise those two would go unmeasured.
        editor->setisEditable(true);
        screen = std::move(editor);
    }
    m_rig.stage.canvas->addScreen(screen.get());
    const auto misfits = TextFit::misfits(screen.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

// The Q_OBJECT class is declared in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(tst_ScreenRefGraphs)
#include "tst_screenrefgraphs.moc"
