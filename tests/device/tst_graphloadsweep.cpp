// The loads of a graph power test's sweep on the load-increment grid.
#include "GraphLoadSweep.h"

#include <QtTest>

class tst_GraphLoadSweep : public QObject
{
    Q_OBJECT
private slots:
    void pointsLieOnTheGridWithoutAccumulatingTheRoundingError_data();
    void pointsLieOnTheGridWithoutAccumulatingTheRoundingError();
    void clearingTheCarryAfterAHoldShiftsTheFollowingPoints();
};

using Loads = QVector<double>;

void tst_GraphLoadSweep::pointsLieOnTheGridWithoutAccumulatingTheRoundingError_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("increment");
    QTest::addColumn<float>("step");
    QTest::addColumn<Loads>("loads");

    QTest::newRow("100 to 1000, 10 points")
        << 100.f << 1000.f << 10 << 10 << 100.f << Loads { 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000 };
    QTest::newRow("100 to 1000, 4 points") << 100.f << 1000.f << 4 << 10 << 300.f << Loads { 100, 400, 700, 1000 };
    QTest::newRow("10 to 100, 4 points") << 10.f << 100.f << 4 << 10 << 30.f << Loads { 10, 40, 70, 100 };
    // Step 16.67 on a grid of 5: 16.67 snaps down (remainder 1.67 is not above
    // 2), 33.33 up (3.33 is); the error is carried, not accumulated.
    QTest::newRow("0 to 100, 7 points, grid 5")
        << 0.f << 100.f << 7 << 5 << 100.f / 6 << Loads { 0, 15, 35, 50, 65, 85, 100 };
    // A remainder of exactly half the increment rounds down, and the 5 taken
    // off is carried into the next point.
    QTest::newRow("0 to 45, 4 points") << 0.f << 45.f << 4 << 10 << 15.f << Loads { 0, 10, 30, 45 };
    // No usable span: the step is the load increment, and the last point is
    // still the end load.
    QTest::newRow("end below start") << 500.f << 100.f << 4 << 10 << 10.f << Loads { 500, 510, 520, 100 };
    QTest::newRow("one point") << 100.f << 1000.f << 1 << 5 << 5.f << Loads { 100, 105, 110 };
    QTest::newRow("fractional start load") << 102.5f << 1000.f << 3 << 10 << 448.75f << Loads { 102.5, 550, 1000 };
}

void tst_GraphLoadSweep::pointsLieOnTheGridWithoutAccumulatingTheRoundingError()
{
    QFETCH(float, start);
    QFETCH(float, end);
    QFETCH(int, points);
    QFETCH(int, increment);
    QFETCH(float, step);
    QFETCH(Loads, loads);

    GraphLoadSweep sweep;
    sweep.begin(start, end, points, increment);
    QCOMPARE(sweep.step(), step);
    QCOMPARE(sweep.pointIndex(), 0);

    Loads measured { double(start) };
    double load = start;
    while (measured.size() < loads.size()) {
        load = sweep.next(load, increment);
        measured << load;
    }
    QCOMPARE(measured, loads);
    QCOMPARE(sweep.pointIndex(), loads.size() - 1);
}

void tst_GraphLoadSweep::clearingTheCarryAfterAHoldShiftsTheFollowingPoints()
{
    // 0 to 100 in 7 points on a grid of 5, held right after the point at 15
    // was measured: the load is then 35 with a carry of -1.67, which the stop
    // of the hold forgets.
    GraphLoadSweep sweep;
    sweep.begin(0.f, 100.f, 7, 5);
    double load = sweep.next(0.0, 5);
    QCOMPARE(load, 15.0);
    load = sweep.next(load, 5);
    QCOMPARE(load, 35.0);
    QVERIFY(qAbs(sweep.carry() + 5.f / 3.f) < 1e-4f);

    sweep.clearCarry();
    Loads after { load };
    while (after.size() < 5) {
        load = sweep.next(load, 5);
        after << load;
    }
    QCOMPARE(after, (Loads { 35, 50, 70, 85, 100 }));
}

QTEST_APPLESS_MAIN(tst_GraphLoadSweep)
#include "tst_graphloadsweep.moc"
