/*
 * Runs the reference graph functions of TestSequenceManager against a file tree under a TestRoot,
 * both made anew for each data row. A test puts bytes in through writeGraphFile() or import(), or
 * sets a graph directly, and then reads the outcome back through upper(), lower(),
 * getRefGraphList() or the files under the root. Each _data function fills the table that the test
 * of the same name fetches column by column. Messages an import is expected to log must be
 * announced with QTest::ignoreMessage before the import runs, since Qt Test matches them as they
 * are emitted.
 */
#include "StoreTestSupport.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestSequenceElements.h"
#include "ZkVqrTestSequenceFactory.h"

#include <QtTest>

#include <memory>

using RefGraph = TestSequenceManager::RefGraph;
using Points = QVector<QPair<double, double>>;

// QTest::addColumn and QFETCH need the type registered, at global scope and before its first use.
// The alias is needed as well: the comma inside the QPair would split the macro's argument in two.
Q_DECLARE_METATYPE(Points)

namespace {

// Paths as they look inside the test root. Direct file access has to go through root()->path(), as
// the mkpath calls below do.
const QString Dir = QStringLiteral("/mnt/data/refGraphs");
const QString ImportFile = QStringLiteral("/media/usb/graphs.txt");

// Splits the pairs into the graph's two parallel lists, so loads and limits come out equally long.
RefGraph graphOf(const Points &points)
{
    RefGraph graph;
    for (const auto &point : points) {
        graph.loads.append(point.first);
        graph.limits.append(point.second);
    }
    return graph;
}

// Inverse of graphOf(), so that one QCOMPARE covers a whole graph. The loop runs over loads and
// reads limits at the same index, so limits must be at least as long.
Points pointsOf(const RefGraph &graph)
{
    Points points;
    for (int i = 0; i < graph.loads.size(); ++i)
        points.append({ graph.loads.at(i), graph.limits.at(i) });
    return points;
}

const Points Falling = { { 100, 120 }, { 200, 100 }, { 300, 90 } };
const Points Rising = { { 100, 50 }, { 200, 80 } };

} // namespace

// The two current reference graphs of the sequence store: their files, the
// import from a memory stick, the point tables of graph steps and the limits
// interpolated from them.
class tst_RefGraphs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around every data row, not just once per test function,
    // so no graph or file carries over from one row to the next.
    void init();
    void cleanup();

    void limitsInterpolateAndHoldAtTheEnds_data();
    void limitsInterpolateAndHoldAtTheEnds();
    void graphFileGivesThePointsItHolds_data();
    void graphFileGivesThePointsItHolds();
    void unreadableGraphFileLeavesTheGraph();
    void otherGraphIdsChangeNothing();
    void stepTablesCarryAtMostTwentyPointsHeldInSixteenBits_data();
    void stepTablesCarryAtMostTwentyPointsHeldInSixteenBits();
    void stepCountBeyondTheTableLoadsTwentyPoints();
    void listingShowsPlainFilesIgnoringCase();
    void importWritesOneGraphFilePerSectionInsideItsDirectory_data();
    void importWritesOneGraphFilePerSectionInsideItsDirectory();
    void importPassesOverTextBeforeTheFirstMarkerThatHoldsNoGraph_data();
    void importPassesOverTextBeforeTheFirstMarkerThatHoldsNoGraph();
    void importedGraphLoadsBack();
    void oversizedImportWritesNothing_data();
    void oversizedImportWritesNothing();
    void refusedGraphsOfAFileWriteOneLine_data();
    void refusedGraphsOfAFileWriteOneLine();
    void importLinesShowFileAndGraphNamesEscaped_data();
    void importLinesShowFileAndGraphNamesEscaped();

private:
    // QVERIFY returns from this helper only: on a failed write the test is marked as failed, but
    // the calling test function runs on.
    void writeGraphFile(const QString &name, const QByteArray &bytes) const
    {
        QVERIFY(m_root->root()->writeFile(Dir + "/" + name, bytes));
    }
    // Returns the store's own result, with a failed setup ending the run instead of showing up as
    // false.
    bool import(const QByteArray &bytes, const QString &path = ImportFile);
    // The import file's path as the import's lines show it, escaped as given.
    QString shownImportPath(const QString &escapedName = QStringLiteral("graphs.txt")) const
    {
        // Only the file name is given in its escaped form; the directory is taken as the root
        // reports it.
        return m_root->root()->path(QStringLiteral("/media/usb/")) + escapedName;
    }
    // The store hands out both graphs in one call; the other one is dropped here.
    RefGraph upper() const
    {
        RefGraph up, low;
        m_store->getCurrentRefGraphs(up, low);
        return up;
    }
    RefGraph lower() const
    {
        RefGraph up, low;
        m_store->getCurrentRefGraphs(up, low);
        return low;
    }

    // Declared before the store and therefore destroyed after it, the same order that cleanup()
    // follows explicitly.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<TestSequenceManager> m_store;
};

void tst_RefGraphs::init()
{
    m_root = std::make_unique<TestRoot>();
    m_store = std::make_unique<TestSequenceManager>();
}

void tst_RefGraphs::cleanup()
{
    m_store.reset();
    m_root.reset();
}

bool tst_RefGraphs::import(const QByteArray &bytes, const QString &path)
{
    // QVERIFY cannot be used in a function that returns a value, and returning false would pass
    // for a refused import in the tests that expect one. Hence qFatal.
    if (!m_root->root()->writeFile(path, bytes))
        qFatal("cannot write the import file");
    QFile file(m_root->root()->path(path));
    // Opened without line-break translation, so CR LF files reach the import as they are.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open the import file: %s", qPrintable(file.errorString()));
    return m_store->readRefGraphsFromFile(file);
}

void tst_RefGraphs::limitsInterpolateAndHoldAtTheEnds_data()
{
    // Without an upper graph the limit is 500 when watts is true and 8000 when it is false;
    // without a lower graph it is 0. Rows that set just one curve expect these values for the
    // other.
    QTest::addColumn<Points>("upperPoints");
    QTest::addColumn<Points>("lowerPoints");
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("watts");
    QTest::addColumn<int>("upperLimit");
    QTest::addColumn<int>("lowerLimit");

    QTest::newRow("below the first point") << Falling << Points() << 50 << true << 120 << 0;
    QTest::newRow("on the first point") << Falling << Points() << 100 << true << 120 << 0;
    QTest::newRow("on an inner point") << Falling << Points() << 200 << true << 100 << 0;
    // Halfway from (200, 100) to (300, 90): 100 - 10 * 50 / 100 = 95.
    QTest::newRow("between two points") << Falling << Points() << 250 << true << 95 << 0;
    QTest::newRow("on the last point") << Falling << Points() << 300 << true << 90 << 0;
    QTest::newRow("beyond the last point") << Falling << Points() << 1000 << true << 90 << 0;
    QTest::newRow("lower, halfway") << Points() << Rising << 150 << true << 500 << 65;
    // 50 + 30 * 33 / 100 = 59.9. The fraction is cut off, so rounding to 60 would fail this row.
    QTest::newRow("lower, 59.9 truncated") << Points() << Rising << 133 << true << 500 << 59;
    // Halfway on both curves: 120 - 10 = 110 and 50 + 15 = 65. With watts false the values still
    // come from the points unconverted; the flag shows only in the default of an empty upper
    // graph.
    QTest::newRow("both curves at once") << Falling << Rising << 150 << false << 110 << 65;
    QTest::newRow("no graphs, watts") << Points() << Points() << 500 << true << 500 << 0;
    QTest::newRow("no graphs, milliamperes") << Points() << Points() << 500 << false << 8000 << 0;
    QTest::newRow("a single point holds everywhere") << Points { { 400, 42 } } << Points() << 10 << true << 42 << 0;
    // A limit too large for 16 bits must not wrap to a small one (70000 would be 4464).
    QTest::newRow("end limit beyond 16 bits") << Points { { 100, 70000 } } << Points() << 100 << true << 65535 << 0;
    // The midpoint is 70000, held at 65535. The order matters: holding the end points first would
    // interpolate between 60000 and 65535 and give 62767.
    QTest::newRow("interpolated limit beyond 16 bits")
        << Points { { 100, 60000 }, { 200, 80000 } } << Points() << 150 << true << 65535 << 0;
    // Wrapped into 16 bits, -20 would become 65516, a lower limit that hardly any value could
    // reach.
    QTest::newRow("negative limit") << Points() << Points { { 100, -20 } } << 100 << true << 500 << 0;
}

void tst_RefGraphs::limitsInterpolateAndHoldAtTheEnds()
{
    QFETCH(Points, upperPoints);
    QFETCH(Points, lowerPoints);
    QFETCH(int, load);
    QFETCH(bool, watts);
    QFETCH(int, upperLimit);
    QFETCH(int, lowerLimit);

    m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graphOf(upperPoints));
    m_store->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, graphOf(lowerPoints));
    // No row expects 7777, so an output that getGraphLimits() leaves unwritten fails the
    // comparison.
    quint16 upperOut = 7777;
    quint16 lowerOut = 7777;
    m_store->getGraphLimits(load, upperOut, lowerOut, watts);
    QCOMPARE(int(upperOut), upperLimit);
    QCOMPARE(int(lowerOut), lowerLimit);
}

void tst_RefGraphs::graphFileGivesThePointsItHolds_data()
{
    // In these files the first line is skipped, the second is "name,count" and each further line
    // is "load,limit".
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Points>("points");

    QTest::newRow("count and lines agree") << QByteArray("[REFGRAPH]\nUpper,3\n100,120\n200,100\n300,90\n") << Falling;
    // The count is an upper bound: reading stops at the end of the file without an error, and the
    // three points found are kept.
    QTest::newRow("count 5 with 3 lines") << QByteArray("[REFGRAPH]\nUpper,5\n100,120\n200,100\n300,90\n") << Falling;
    QTest::newRow("CR LF lines") << QByteArray("[REFGRAPH]\r\nUpper,3\r\n100,120\r\n200,100\r\n300,90\r\n") << Falling;
    QTest::newRow("lines after the count ignored")
        << QByteArray("[REFGRAPH]\nRising,2\n100,50\n200,80\n300,99\n") << Rising;
    // The last line has no line break and must still give its point.
    QTest::newRow("first line not read") << QByteArray("anything\nRising,2\n100,50\n200,80") << Rising;
    // A file that can be read but has no usable count replaces the old graph with an empty one.
    // This differs from a file that cannot be read, which leaves the graph alone.
    QTest::newRow("second line without a count empties") << QByteArray("[REFGRAPH]\nUpper\n100,120\n") << Points();
    QTest::newRow("negative count empties") << QByteArray("[REFGRAPH]\nUpper,-4\n100,120\n") << Points();
    // Must end at the end of the file rather than read two thousand million empty lines.
    QTest::newRow("count far beyond the file")
        << QByteArray("[REFGRAPH]\nUpper,2000000000\n100,50\n200,80\n") << Rising;
    // "100" has no second field and gives no point. Blanks around 200 are dropped, while 12.5 is
    // not a whole number and gives 0, as does "abc". Fields after the second are ignored, so
    // "300,90,1,2" gives (300, 90).
    QTest::newRow("short lines skipped, odd fields are 0")
        << QByteArray("[REFGRAPH]\nOdd,4\n100\n 200 , 12.5 ,x\nabc,7\n300,90,1,2\n")
        << Points { { 200, 0 }, { 0, 7 }, { 300, 90 } };
    QTest::newRow("empty file empties") << QByteArray("") << Points();
}

void tst_RefGraphs::graphFileGivesThePointsItHolds()
{
    QFETCH(QByteArray, file);
    QFETCH(Points, points);
    writeGraphFile("Graph", file);
    // The upper graph starts with points that no row expects, so an unchanged graph cannot pass as
    // a loaded one. The lower graph is set to show that loading the upper one leaves it as it was.
    m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graphOf({ { 1, 1 }, { 2, 2 } }));
    m_store->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, graphOf(Rising));

    m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, QStringLiteral("Graph"));
    QCOMPARE(pointsOf(upper()), points);
    QCOMPARE(pointsOf(lower()), Rising);

    m_store->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, QStringLiteral("Graph"));
    QCOMPARE(pointsOf(lower()), points);
}

void tst_RefGraphs::unreadableGraphFileLeavesTheGraph()
{
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/directory")));
    m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graphOf(Falling));
    // Besides a missing file and a directory, these are an empty name, which appended to the
    // directory's path leads to the directory itself, and a relative path that leaves the
    // directory and comes back to it.
    for (const char *name : { "Missing", "directory", "", "../refGraphs" }) {
        m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, QString::fromLatin1(name));
        QCOMPARE(pointsOf(upper()), Falling);
    }
    // Trying to load a graph must not create its file.
    QVERIFY(!QFileInfo::exists(m_root->root()->path(Dir + "/Missing")));
}

void tst_RefGraphs::otherGraphIdsChangeNothing()
{
    // The file is valid and present, so a load that has no effect below can be put down to the
    // graph id alone.
    writeGraphFile("Graph", "[REFGRAPH]\nRising,2\n100,50\n200,80\n");
    m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graphOf(Falling));
    m_store->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, graphOf(Falling));
    // A value cast into the enum to stand for neither the upper nor the lower graph. All three
    // ways of changing a graph, by file name, by points and by emptying, have to ignore it.
    const auto other = TestSequenceManager::REF_GRAPH_ID(2);

    m_store->setRefGraph(other, QStringLiteral("Graph"));
    m_store->setRefGraph(other, graphOf(Rising));
    m_store->setEmptyRefGraph(other);
    QCOMPARE(pointsOf(upper()), Falling);
    QCOMPARE(pointsOf(lower()), Falling);

    // With a valid id, emptying clears both lists of that graph and leaves the other graph
    // untouched.
    m_store->setEmptyRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH);
    QCOMPARE(pointsOf(upper()), Falling);
    QVERIFY(lower().loads.isEmpty() && lower().limits.isEmpty());
}

void tst_RefGraphs::stepTablesCarryAtMostTwentyPointsHeldInSixteenBits_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("graph power") << int(VqrIdGraphPowerTest);
    QTest::newRow("graph power P2P") << int(VqrIdGraphPowerTestP2P);
    QTest::newRow("graph current P2P") << int(VqrIdGraphCurrentTestP2P);
}

void tst_RefGraphs::stepTablesCarryAtMostTwentyPointsHeldInSixteenBits()
{
    // The id is held as int in the table and narrowed to quint8 only for the factory call.
    QFETCH(int, id);
    // The unique_ptr owns the element. The pointer from the cast below only borrows it, and a null
    // result means that this id does not give a graph test step.
    std::unique_ptr<Zk::VqrTestSequenceElement> created(Zk::VqrTestSequenceFactory::createElement(quint8(id)));
    auto *step = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(created.get());
    QVERIFY(step);

    // 25 points, five more than the table takes. Loads run from 100 in steps of 50 and limits fall
    // from 300 by 1, so each entry is different; the last one that fits is (1050, 281).
    Points many;
    for (int k = 0; k < 25; ++k)
        many.append({ 100.0 + 50 * k, 300.0 - k });
    // Out-of-range values are held at the ends of the 16-bit range and
    // fractions truncated, never wrapped.
    const Points odd = { { 70000, -5 }, { 99.9, 1e12 } };
    // Entries after the count keep what they held.
    step->lowerTable.pointCount = 4;
    // Both arrays are zeroed and then marked at positions 2 and 3. The lower graph has two points,
    // so these are the first entries beyond its count and show whether the copy writes too far.
    step->lowerTable.loads = {};
    step->lowerTable.limits = {};
    step->lowerTable.loads[2] = 1234;
    step->lowerTable.limits[3] = 4321;

    m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graphOf(many));
    m_store->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, graphOf(odd));
    // Copies from the store into the step; setCurrentRefGraphs() further down goes the other way.
    m_store->getCurrentRefGraphs(step);

    QCOMPARE(int(step->upperTable.pointCount), 20);
    for (int k = 0; k < 20; ++k) {
        QCOMPARE(int(step->upperTable.loads[k]), 100 + 50 * k);
        QCOMPARE(int(step->upperTable.limits[k]), 300 - k);
    }
    QCOMPARE(int(step->lowerTable.pointCount), 2);
    // The point (70000, -5) arrives as (65535, 0), and (99.9, 1e12) as (99, 65535).
    QCOMPARE(int(step->lowerTable.loads[0]), 65535);
    QCOMPARE(int(step->lowerTable.limits[0]), 0);
    QCOMPARE(int(step->lowerTable.loads[1]), 99);
    QCOMPARE(int(step->lowerTable.limits[1]), 65535);
    QCOMPARE(int(step->lowerTable.loads[2]), 1234);
    QCOMPARE(int(step->lowerTable.limits[3]), 4321);

    // Both graphs are emptied first, so whatever is read back afterwards can only have come from
    // the step.
    m_store->setEmptyRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH);
    m_store->setEmptyRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH);
    m_store->setCurrentRefGraphs(step);
    // The round trip does not restore what the table could not hold: points 21 to 25 are gone and
    // the limited values stay limited.
    QCOMPARE(pointsOf(upper()), many.mid(0, 20));
    QCOMPARE(pointsOf(lower()), (Points { { 65535, 0 }, { 99, 65535 } }));
}

void tst_RefGraphs::stepCountBeyondTheTableLoadsTwentyPoints()
{
    Zk::VqrTestSequenceElementESAGraphPowerTestP2P step;
    // The count claims more entries than the arrays have, so the store must limit it when reading
    // a step too, or it would run past the end of the table.
    step.upperTable.pointCount = 30;
    step.lowerTable.pointCount = 1;
    for (int k = 0; k < Zk::VqrGraphLimitTable::Capacity; ++k) {
        step.upperTable.loads[k] = quint16(10 * k);
        step.upperTable.limits[k] = quint16(k);
    }
    step.lowerTable.loads[0] = 500;
    step.lowerTable.limits[0] = 5;
    m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, graphOf(Falling));

    m_store->setCurrentRefGraphs(&step);
    QCOMPARE(upper().loads.size(), 20);
    QCOMPARE(upper().limits.size(), 20);
    // The last entry that may be read has index 19, and its load is 10 * 19 = 190.
    QCOMPARE(upper().loads.last(), 190.0);
    QCOMPARE(pointsOf(lower()), (Points { { 500, 5 } }));
}

void tst_RefGraphs::listingShowsPlainFilesIgnoringCase()
{
    // The names are created out of order. The one with a blank inside has to be listed, while the
    // two with a leading dot and the directory made below must be left out.
    for (const char *name : { "beta", "Alpha", "gamma 2", ".hidden", ".beta.tmp" })
        writeGraphFile(name, "[REFGRAPH]\nx,0\n");
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/directory")));
    QCOMPARE(m_store->getRefGraphList(), (QStringList { "Alpha", "beta", "gamma 2" }));
}

void tst_RefGraphs::importWritesOneGraphFilePerSectionInsideItsDirectory_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("refusedSections");
    // Names must stand in the order in which filesUnder() returns their files, not in the order of
    // the sections: "Low" comes before "Upper A" in the first row although its section is second.
    QTest::addColumn<QStringList>("written");

    QTest::newRow("two sections") << QByteArray("[REFGRAPH]\nUpper A,2\n100,120\n200,100\n[REFGRAPH]\nLow,1\n100,5\n")
                                  << true << 0 << QStringList { "Low", "Upper A" };
    QTest::newRow("CR LF") << QByteArray("[REFGRAPH]\r\nUpper,1\r\n100,5\r\n") << true << 0 << QStringList { "Upper" };
    QTest::newRow("blanks around trimmed, inside kept")
        << QByteArray("[REFGRAPH]\n  My graph 1 ,1\n100,5\n") << true << 0 << QStringList { "My graph 1" };
    // The import asks only for a name, not for a count or points. Loading such a file would give
    // an empty graph.
    QTest::newRow("name without a comma") << QByteArray("[REFGRAPH]\nUpper\n") << true << 0 << QStringList { "Upper" };
    // The second section replaces the file of the first, so the name is there once and the import
    // still succeeds.
    QTest::newRow("same name twice, last wins")
        << QByteArray("[REFGRAPH]\nG,0\n[REFGRAPH]\nG,1\n1,1\n") << true << 0 << QStringList { "G" };
    QTest::newRow("empty file") << QByteArray() << true << 0 << QStringList();
    QTest::newRow("parent directory") << QByteArray("[REFGRAPH]\n../../etc/passwd,1\n1,1\n") << false << 1
                                      << QStringList();
    QTest::newRow("absolute path") << QByteArray("[REFGRAPH]\n/etc/passwd,1\n1,1\n") << false << 1 << QStringList();
    QTest::newRow("backslash") << QByteArray("[REFGRAPH]\nsub\\evil,1\n1,1\n") << false << 1 << QStringList();
    QTest::newRow("dot") << QByteArray("[REFGRAPH]\n.,1\n1,1\n") << false << 1 << QStringList();
    QTest::newRow("dot dot") << QByteArray("[REFGRAPH]\n..,1\n1,1\n") << false << 1 << QStringList();
    QTest::newRow("hidden") << QByteArray("[REFGRAPH]\n.hidden,1\n1,1\n") << false << 1 << QStringList();
    QTest::newRow("tab inside") << QByteArray("[REFGRAPH]\nUp\tper,1\n1,1\n") << false << 1 << QStringList();
    QTest::newRow("DEL inside") << QByteArray("[REFGRAPH]\nUp\x7fper,1\n1,1\n") << false << 1 << QStringList();
    QTest::newRow("empty name") << QByteArray("[REFGRAPH]\n  ,1\n1,1\n") << false << 1 << QStringList();
    // No line break follows the marker, so "Upper,1" belongs to the marker's own line and the
    // section has no line to take a name from.
    QTest::newRow("no second line") << QByteArray("[REFGRAPH]") + QByteArray("Upper,1") << false << 1 << QStringList();
    // A false result does not mean that nothing was written: the good sections before and after
    // the bad one are kept.
    QTest::newRow("a bad section fails, the others are written")
        << QByteArray("[REFGRAPH]\nGood,0\n[REFGRAPH]\n../Bad,0\n[REFGRAPH]\nAlso good,0\n") << false << 1
        << QStringList { "Also good", "Good" };
}

void tst_RefGraphs::importWritesOneGraphFilePerSectionInsideItsDirectory()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, result);
    QFETCH(int, refusedSections);
    QFETCH(QStringList, written);

    // Written here as well as in import() so that the import file is already part of the snapshot
    // and does not count as a file added by the import.
    QVERIFY(m_root->root()->writeFile(ImportFile, file));
    const QStringList before = StoreTestSupport::filesUnder(m_root->root());
    for (int i = 0; i < refusedSections; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Reference graph import \".*\": 1 graph name refused: "));

    QCOMPARE(import(file), result);
    // Compares the whole tree under the root, not just the graph directory, so a graph file
    // written to another directory there is caught too.
    QStringList added;
    for (const QString &path : StoreTestSupport::filesUnder(m_root->root())) {
        if (!before.contains(path))
            added << path;
    }
    QStringList expected;
    for (const QString &name : written)
        expected << Dir + "/" + name;
    QCOMPARE(added, expected);
}

void tst_RefGraphs::importPassesOverTextBeforeTheFirstMarkerThatHoldsNoGraph_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("written");

    // Each graph this table expects to be written holds the single point (100, 5), which lets the
    // test check them all in the same way.
    const QByteArray graph = "[REFGRAPH]\nUpper,1\n100,5\n";
    const QStringList none;
    const QStringList upper { "Upper" };
    QTest::newRow("comment line") << "# Reference graphs\n" + graph << true << none << upper;
    // The second line has a comma like a "name,count" line, but " version 2" is no number and no
    // point line follows. It must not be taken for a graph.
    QTest::newRow("comment lines with commas")
        << "# Reference graphs, exported\n# by the PC, version 2\n" + graph << true << none << upper;
    QTest::newRow("blank line") << "\n" + graph << true << none << upper;
    QTest::newRow("blank lines, CR LF") << QByteArray("\r\n\r\n[REFGRAPH]\r\nUpper,1\r\n100,5\r\n") << true << none
                                        << upper;
    // The three bytes stand directly before the marker, on the same line. They must neither hide
    // the marker nor count as a section that lacks a name.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + graph << true << none << upper;
    QTest::newRow("stray text") << "garbage\n" + graph << true << none << upper;
    QTest::newRow("no marker and no graph") << QByteArray("just a note\n") << true << none << none;
    // What does hold a graph stays a section, as a file without any marker is one.
    QTest::newRow("no marker, a graph") << QByteArray("Graphs\nUpper,1\n100,5\n") << true << none << upper;
    // The marker is matched with its exact case, so "[RefGraph]" is ordinary text before the first
    // marker. As a name, a count and a point follow it, that text is imported as a graph.
    QTest::newRow("a graph under a misspelt marker")
        << "[RefGraph]\nLower,1\n100,5\n" + graph << true << none << QStringList { "Lower", "Upper" };
    QTest::newRow("a graph before the marker with a refused name")
        << "[RefGraph]\n../Lower,1\n100,5\n" + graph << false << QStringList { "1 graph name refused" } << upper;
    QTest::newRow("comment, then a refused section") << "# Reference graphs\n" + graph + "[REFGRAPH]\n../Bad,1\n1,1\n"
                                                     << false << QStringList { "1 graph name refused" } << upper;
    // Only text before the first marker is passed over. A section that has its marker is refused
    // for an empty name, even when nothing but a byte-order mark precedes it.
    QTest::newRow("byte-order mark, then a section without a name")
        << QByteArray("\xEF\xBB\xBF[REFGRAPH]\n,1\n1,1\n") << false << QStringList { "1 graph name refused" } << none;
    QTest::newRow("comment, then a section that cannot be written")
        << QByteArray("# Reference graphs\n[REFGRAPH]\nBusy,1\n1,1\n") << false
        << QStringList { "1 graph could not be written" } << none;
}

void tst_RefGraphs::importPassesOverTextBeforeTheFirstMarkerThatHoldsNoGraph()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, result);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, written);

    // A directory where a graph file would go: that graph cannot be written.
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/Busy")));
    for (const QString &warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Reference graph import \".*\": " + warning));

    QCOMPARE(import(file), result);
    // The list leaves out directories, so "Busy" never shows up in it.
    QCOMPARE(m_store->getRefGraphList(), written);
    for (const QString &name : written) {
        m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, name);
        QCOMPARE(pointsOf(upper()), (Points { { 100, 5 } }));
    }
}

void tst_RefGraphs::importedGraphLoadsBack()
{
    // Begins with the line break that ends the marker's line, so marker and section joined are the
    // exact bytes expected in the graph file.
    const QByteArray section = "\r\nFalling,3\r\n100,120\r\n200,100\r\n300,90\r\n";
    // The first section uses CR LF and the second plain LF, so one import covers both kinds of
    // line break.
    QVERIFY(import("[REFGRAPH]" + section + "[REFGRAPH]\nRising,2\n100,50\n200,80\n"));
    // The marker and the section exactly as they stood in the import file.
    QCOMPARE(m_root->root()->readFile(Dir + "/Falling"), "[REFGRAPH]" + section);
    QCOMPARE(m_store->getRefGraphList(), (QStringList { "Falling", "Rising" }));

    m_store->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, QStringLiteral("Falling"));
    m_store->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, QStringLiteral("Rising"));
    QCOMPARE(pointsOf(upper()), Falling);
    QCOMPARE(pointsOf(lower()), Rising);
}

void tst_RefGraphs::oversizedImportWritesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("graphs");

    const QByteArray head = "[REFGRAPH]\nBig,1\n100,5\n";
    const int limit = int(TestSequenceManager::MaxRefGraphFileSize);
    // The file is filled up with line breaks, which land in the section as blank lines. The size
    // grows to the exact limit while the number of graphs stays one.
    QTest::newRow("exactly the size limit") << head + QByteArray(limit - head.size(), '\n') << true << QString() << 1;
    // The graph at the start is complete, yet none is written: the size has to be checked before
    // the first file is created.
    QTest::newRow("one byte over the size limit")
        << head + QByteArray(limit - head.size() + 1, '\n') << false << "larger than" << 0;
    QByteArray sections;
    for (int i = 0; i < TestSequenceManager::MaxImportSections; ++i)
        sections += "[REFGRAPH]\nG" + QByteArray::number(i) + ",0\n";
    QTest::newRow("the section limit") << sections << true << QString() << TestSequenceManager::MaxImportSections;
    // All sections are counted before any is written, so the ones within the limit are not
    // imported either.
    QTest::newRow("one section over the limit") << sections + "[REFGRAPH]\nBig,0\n" << false << "has more than" << 0;
}

void tst_RefGraphs::oversizedImportWritesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, result);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Reference graph import .*" + warning));

    QCOMPARE(import(file), result);
    QFETCH(int, graphs);
    QCOMPARE(m_store->getRefGraphList().size(), graphs);
}

// However many graphs of a file are refused or cannot be written, the file
// writes one line for each of the two faults, naming the count and the first
// graph; the graphs that can be written are.
void tst_RefGraphs::refusedGraphsOfAFileWriteOneLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("warnings"); // <file> stands for the import file's path
    QTest::addColumn<QStringList>("written");

    QByteArray refused;
    for (int i = 0; i < 200; ++i)
        refused += "[REFGRAPH]\n../G" + QByteArray::number(i) + ",1\n1,1\n";
    // "Busy" is a directory: a graph of that name cannot be written.
    const QByteArray busy = QByteArray("[REFGRAPH]\nBusy,1\n1,1\n").repeated(200);
    // A placeholder, because Qt Test runs the _data function before init(): there is no root yet
    // from which to take the real path.
    const QString prefix = QStringLiteral("Reference graph import \"<file>\": ");
    QTest::newRow("200 refused names") << refused
                                       << QStringList { prefix + "200 graph names refused; the first is \"../G0\"" }
                                       << QStringList();
    QTest::newRow("200 graphs that cannot be written")
        << busy << QStringList { prefix + "200 graphs could not be written; the first is \"Busy\"" } << QStringList();
    // The 200 sections in busy are equally long, so a hundredth of its bytes is exactly two whole
    // sections. They account for the "2 graphs" in the second warning.
    QTest::newRow("both, around a good graph")
        << "[REFGRAPH]\nGood,1\n1,1\n" + busy.left(busy.size() / 100) + refused
        << QStringList { prefix + "200 graph names refused; the first is \"../G0\"",
                         prefix + "2 graphs could not be written; the first is \"Busy\"" }
        << QStringList { "Good" };
}

void tst_RefGraphs::refusedGraphsOfAFileWriteOneLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, written);
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/Busy")));
    // Exactly these: any other warning fails the test.
    for (const QString &warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString(warning).replace("<file>", shownImportPath())));

    QVERIFY(!import(file));
    QCOMPARE(m_store->getRefGraphList(), written);
}

// A file name from the stick and a graph name from inside the file reach
// every line of the import escaped: the separators that end a line in log
// viewers, the next line control and the mark that turns the rest of a line.
void tst_RefGraphs::importLinesShowFileAndGraphNamesEscaped_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("shownFileName");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("warning"); // <file> stands for the import file's path, escaped

    const int limit = int(TestSequenceManager::MaxRefGraphFileSize);
    QByteArray sections;
    // The loop includes the limit itself and so builds one section more than is allowed.
    for (int i = 0; i <= TestSequenceManager::MaxImportSections; ++i)
        sections += "[REFGRAPH]\nG" + QByteArray::number(i) + ",0\n";
    const QList<QPair<QChar, QString>> marks = { { QChar(0x2028), "\\u2028" },
                                                 { QChar(0x2029), "\\u2029" },
                                                 { QChar(0x85), "\\x85" },
                                                 { QChar(0x202E), "\\u202e" } };
    // Each character is tried in every line that can name the file: too large, too many graphs, a
    // refused name and a failed write. The words after it would look like a log entry of their own
    // if the character broke the line.
    for (const auto &[mark, escaped] : marks) {
        const ushort code = mark.unicode();
        const QString fileName = QStringLiteral("graphs") + mark + "WARNING forged.txt";
        const QString shownFileName = "graphs" + escaped + "WARNING forged.txt";
        const QString graph = QStringLiteral("G") + mark + "WARNING forged";
        const QString shownGraph = "G" + escaped + "WARNING forged";
        QTest::addRow("larger than, U+%04X", code)
            << fileName << shownFileName << QByteArray(limit + 1, '\n')
            << QStringLiteral("Reference graph import \"<file>\" is larger than %1 bytes; nothing imported").arg(limit);
        QTest::addRow("has more than, U+%04X", code)
            << fileName << shownFileName << sections
            << QStringLiteral("Reference graph import \"<file>\" has more than %1 graphs; nothing imported")
                   .arg(TestSequenceManager::MaxImportSections);
        // The "../" gets the name refused whichever character follows, so this row works for all
        // four.
        QTest::addRow("refused name, U+%04X", code)
            << fileName << shownFileName << "[REFGRAPH]\n../" + graph.toUtf8() + ",1\n1,1\n"
            << "Reference graph import \"<file>\": 1 graph name refused: \"../" + shownGraph + "\"";
        // A control character has the name refused before any write.
        if (code == 0x85)
            continue;
        // These names are acceptable in themselves; writing fails because the test has made a
        // directory of the same name.
        QTest::addRow("could not write, U+%04X", code)
            << fileName << shownFileName << "[REFGRAPH]\n" + graph.toUtf8() + ",1\n1,1\n"
            << "Reference graph import \"<file>\": 1 graph could not be written: \"" + shownGraph + "\"";
    }
}

void tst_RefGraphs::importLinesShowFileAndGraphNamesEscaped()
{
    QFETCH(QString, fileName);
    QFETCH(QString, shownFileName);
    QFETCH(QByteArray, file);
    QFETCH(QString, warning);
    // Where each graph that could otherwise be written would go: a directory.
    for (const QChar mark : { QChar(0x2028), QChar(0x2029), QChar(0x202E) })
        QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/G" + mark + "WARNING forged")));
    // A plain string has to match the whole message, so a character left unescaped in either name
    // fails the row.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QString(warning).replace("<file>", shownImportPath(shownFileName))));

    QVERIFY(!import(file, "/media/usb/" + fileName));
    QCOMPARE(m_store->getRefGraphList(), QStringList());
}

// Makes a QCoreApplication, so the test runs without a display. The generated file included below
// is needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_RefGraphs)
#include "tst_refgraphs.moc"
