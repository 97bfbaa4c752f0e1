/*
 * Checks a named guard whose ok() depends on whether another guard of the same name is alive.
 * Lifetime drives the answer, so the tests create and destroy guards through scopes, calls and a
 * smart pointer, then ask ok().
 */
#include "ZkPreventRecursive.h"

#include <QtTest>

#include <functional>

class tst_PreventRecursive : public QObject
{
    Q_OBJECT
private slots:
    void secondLiveGuardMakesBothRefuse();
    void guardedFunctionIsNotReentered();
    void namesAreIndependent();
};

void tst_PreventRecursive::secondLiveGuardMakesBothRefuse()
{
    auto first = std::make_unique<Zk::PreventRecursive>("pair");
    QVERIFY(first->ok());
    {
        Zk::PreventRecursive second("pair");
        QVERIFY(!second.ok());
        // The answer is not fixed at construction: the older guard turns false while the second
        // lives and true again once the inner scope ends.
        QVERIFY(!first->ok());
    }
    QVERIFY(first->ok());
    first.reset();
    Zk::PreventRecursive again("pair");
    QVERIFY(again.ok());
}

void tst_PreventRecursive::guardedFunctionIsNotReentered()
{
    int entered = 0;
    int refused = 0;
    std::function<void(int)> work = [&](int depth) {
        Zk::PreventRecursive guard("work");
        if (!guard.ok()) {
            ++refused;
            return;
        }
        ++entered;
        // work(0) calls work(1), which is refused before it can recurse. Unguarded, depths 0 to 3
        // would give four entries.
        if (depth < 3)
            work(depth + 1); // e.g. a signal that calls back into the same slot
    };
    work(0);
    QCOMPARE(entered, 1);
    QCOMPARE(refused, 1);

    // Once the call has returned the function runs again.
    work(3);
    QCOMPARE(entered, 2);
}

void tst_PreventRecursive::namesAreIndependent()
{
    Zk::PreventRecursive a("alpha");
    Zk::PreventRecursive b("beta");
    Zk::PreventRecursive caseDiffers("Alpha");
    QVERIFY(a.ok());
    QVERIFY(b.ok());
    QVERIFY(caseDiffers.ok());
}

QTEST_GUILESS_MAIN(tst_PreventRecursive)
#include "tst_preventrecursive.moc"
