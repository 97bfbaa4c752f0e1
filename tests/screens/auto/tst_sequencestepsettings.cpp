// The mapping of a sequence step onto the test settings: per family the keys,
// values and value types as read back by a fresh settings object, worked out
// by hand from the step's fields; the keys a family does not write keep what
// they held; steps that cannot run write nothing; a graph step's limit tables
// become the current reference graphs.
#include "ScreenRig.h"

#include "SequenceStepSettings.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrOtherTestSequenceElements.h"
#include "ZkVqrTestSequenceElements.h"

#include <QSettings>
#include <QSharedPointer>
#include <QVariantMap>

using StepPtr = QSharedPointer<Zk::VqrTestSequenceElement>;
// Test data columns need a declared metatype, so addColumn<StepPtr> relies on this line. The
// shared pointer in the column owns the step and deletes it through the base class pointer once
// the table is gone.
Q_DECLARE_METATYPE(StepPtr)

namespace {

// Every key of the five groups; a step writes some of them.
const QStringList allKeys = {
    "REM/LowerLimit",
    "REM/UpperLimit",
    "CurrentHFTest/TestTime",
    "CurrentHFTest/OnTime",
    "CurrentHFTest/OffTime",
    "CurrentHFTest/StartDelay",
    "CurrentHFTest/Power",
    "CurrentHFTest/TestCode",
    "CurrentHFTest/TestLoad",
    "CurrentHFTest/TestLimit",
    "CurrentContPowerTest/TestCode",
    "CurrentContPowerTest/StartLoad",
    "CurrentContPowerTest/StartDelay",
    "CurrentContPowerTest/TestTime",
    "CurrentContPowerTest/OnTime",
    "CurrentContPowerTest/OffTime",
    "CurrentContPowerTest/Power",
    "CurrentContPowerTest/LowerLimit",
    "CurrentContPowerTest/UpperLimit",
    "CurrentContPowerTest/HighDutyCycle",
    "CurrentContPowerTest/EndLoad",
    "CurrentContPowerTest/TestPoints",
    "CurrentGraphPowerTest/TestCode",
    "CurrentGraphPowerTest/StartLoad",
    "CurrentGraphPowerTest/StartDelay",
    "CurrentGraphPowerTest/OnTime",
    "CurrentGraphPowerTest/OffTime",
    "CurrentGraphPowerTest/Power",
    "CurrentGraphPowerTest/EndLoad",
    "CurrentGraphPowerTest/TestPoints",
    "CurrentGraphPowerTest/TestTime",
    "CurrentGraphPowerTest/LowerLimit",
    "CurrentGraphPowerTest/UpperLimit",
    "CurrentExtPowerTest/TestCode",
    "CurrentExtPowerTest/StartLoad",
    "CurrentExtPowerTest/StartDelay",
    "CurrentExtPowerTest/TestTime",
    "CurrentExtPowerTest/OnTime",
    "CurrentExtPowerTest/OffTime",
    "CurrentExtPowerTest/Power",
    "CurrentExtPowerTest/LowerLimit",
    "CurrentExtPowerTest/UpperLimit",
    "CurrentPowerTest/TestType",
    "CurrentPowerTest/TestLimits",
};

// What every key holds before the step is written.
const QString untouched = QStringLiteral("untouched");

// The upper limit comes before the lower one here, the reverse of their order in allKeys. Both are
// quint16 and swap silently, so the rows use 420 and 90 to make a mix-up visible.
StepPtr remStep(quint8 leadingByte, quint16 up, quint16 down)
{
    auto *step = new Zk::VqrTestSequenceElementESARemTest;
    step->leadingByte = leadingByte;
    step->upperLimit = up;
    step->lowerLimit = down;
    return StepPtr(step);
}

// Each field gets a value of its own, so a value written under the wrong key fails the comparison
// in hfKeys. The code index is the one input that varies, because it is mapped to another number
// and can make the step unusable.
StepPtr hfStep(quint16 codeIndex)
{
    auto *step = new Zk::VqrTestSequenceElementESAHfTest;
    step->onTime = 3;
    step->offTime = 4;
    step->testTime = 25;
    step->power = 350;
    step->testCodeIndex = codeIndex;
    step->startDelay = 1500;
    step->testLoad = 4700;
    step->testLimit = 150;
    return StepPtr(step);
}

// One template fills the power step and both P2P steps, which share field names but are separate
// types. The flags and the on and off times are parameters because the test code and the high duty
// cycle flag are derived from them; the remaining values are copied and stay fixed.
template<class Step>
StepPtr contStep(quint8 cutCoag, quint8 monoBipolar, quint8 onTime, quint8 offTime)
{
    auto *step = new Step;
    step->cutCoag = cutCoag;
    step->upperLimit = 260;
    step->lowerLimit = 190;
    step->testTime = 30;
    step->monoBipolar = monoBipolar;
    step->startLoad = 500;
    step->startDelay = 750;
    step->onTime = onTime;
    step->offTime = offTime;
    step->power = 222;
    return StepPtr(step);
}

// The start load is a float parameter here, unlike the fixed whole number in contStep, so that
// rows can check that fractions such as 0.5 survive the write.
template<class Step>
StepPtr extStep(quint8 cutCoag, quint8 monoBipolar, float startLoad)
{
    auto *step = new Step;
    step->cutCoag = cutCoag;
    step->upperLimit = 1200;
    step->lowerLimit = 900;
    step->testTime = 12;
    step->monoBipolar = monoBipolar;
    step->startLoad = startLoad;
    step->startDelay = 300;
    step->onTime = 6;
    step->offTime = 7;
    step->power = 80;
    return StepPtr(step);
}

// The two tables differ in length, 3 points against 2, and neither length equals testPoints, which
// is 7. A table read with the wrong count, or a count stored as the number of test points,
// therefore shows up.
template<class Step>
StepPtr graphStep(quint8 cutCoag, quint8 monoBipolar)
{
    auto *step = new Step;
    step->cutCoag = cutCoag;
    step->startLoad = 50;
    step->startDelay = 400;
    step->endLoad = 2000;
    step->onTime = 5;
    step->offTime = 9;
    step->power = 150;
    step->testPoints = 7;
    step->monoBipolar = monoBipolar;
    step->upperTable.pointCount = 3;
    step->upperTable.loads = { 100, 500, 900 };
    step->upperTable.limits = { 170, 160, 50 };
    step->lowerTable.pointCount = 2;
    step->lowerTable.loads = { 120, 800 };
    step->lowerTable.limits = { 30, 10 };
    return StepPtr(step);
}

// Codes run from 0 to 3: bipolar cut 0, bipolar coag 1, monopolar cut 2, monopolar coag 3. The
// literals are ints and the flag a bool, and those types are part of the expectation. EndLoad and
// TestPoints of this group are left out, so the test requires them to stay untouched.
QVariantMap contKeys(int code, bool highDutyCycle, int onTime, int offTime)
{
    return { { "CurrentContPowerTest/TestCode", code },  { "CurrentContPowerTest/StartLoad", 500 },
             { "CurrentContPowerTest/StartDelay", 750 }, { "CurrentContPowerTest/TestTime", 30 },
             { "CurrentContPowerTest/OnTime", onTime },  { "CurrentContPowerTest/OffTime", offTime },
             { "CurrentContPowerTest/Power", 222 },      { "CurrentContPowerTest/LowerLimit", 190 },
             { "CurrentContPowerTest/UpperLimit", 260 }, { "CurrentContPowerTest/HighDutyCycle", highDutyCycle } };
}

// The codes are those of contKeys plus 4: bipolar cut 4, bipolar coag 5, monopolar cut 6,
// monopolar coag 7. StartLoad must come back as a float, while the other values are ints.
QVariantMap extKeys(int code, float startLoad)
{
    return { { "CurrentExtPowerTest/TestCode", code },  { "CurrentExtPowerTest/StartLoad", startLoad },
             { "CurrentExtPowerTest/StartDelay", 300 }, { "CurrentExtPowerTest/TestTime", 12 },
             { "CurrentExtPowerTest/OnTime", 6 },       { "CurrentExtPowerTest/OffTime", 7 },
             { "CurrentExtPowerTest/Power", 80 },       { "CurrentExtPowerTest/LowerLimit", 900 },
             { "CurrentExtPowerTest/UpperLimit", 1200 } };
}

// The codes are the same 0 to 3 as in contKeys. TestTime, LowerLimit and UpperLimit of this group
// are missing on purpose: a graph step leaves them as they were, and its limits go to the
// reference graphs instead.
QVariantMap graphKeys(int code)
{
    return { { "CurrentGraphPowerTest/TestCode", code },  { "CurrentGraphPowerTest/StartLoad", 50 },
             { "CurrentGraphPowerTest/StartDelay", 400 }, { "CurrentGraphPowerTest/OnTime", 5 },
             { "CurrentGraphPowerTest/OffTime", 9 },      { "CurrentGraphPowerTest/Power", 150 },
             { "CurrentGraphPowerTest/EndLoad", 2000 },   { "CurrentGraphPowerTest/TestPoints", 7 } };
}

// The code is the step's code index plus 7 in the rows that use this map: index 1 gives 8 and
// index 21 gives 28.
QVariantMap hfKeys(int code)
{
    return { { "CurrentHFTest/TestTime", 25 },   { "CurrentHFTest/OnTime", 3 },
             { "CurrentHFTest/OffTime", 4 },     { "CurrentHFTest/StartDelay", 1500 },
             { "CurrentHFTest/Power", 350 },     { "CurrentHFTest/TestCode", code },
             { "CurrentHFTest/TestLoad", 4700 }, { "CurrentHFTest/TestLimit", 150 } };
}

} // namespace

class tst_SequenceStepSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void writesTheKeysOfTheStepsFamily_data();
    void writesTheKeysOfTheStepsFamily();
    void graphStepMakesItsTablesTheReferenceGraphs();

private:
    ScreenRig m_rig;
};

void tst_SequenceStepSettings::initTestCase()
{
    m_rig.start();
}

// Qt Test calls this before each data row, so no row sees what an earlier one wrote. The marker is
// a string, which differs in type from the ints, bools and floats a step writes, so a leftover
// marker cannot pass for a written value.
void tst_SequenceStepSettings::init()
{
    m_rig.prepare();
    QSettings settings;
    for (const QString &key : allKeys)
        settings.setValue(key, untouched);
}

void tst_SequenceStepSettings::writesTheKeysOfTheStepsFamily_data()
{
    QTest::addColumn<StepPtr>("step");
    // The enum travels as an int, which needs no metatype declaration, and the test casts it back
    // to RemKeys.
    QTest::addColumn<int>("rem");
    // This is the expected return value of writeKeys. It tells whether the step can run, not
    // whether a key changed: some rows expect true together with an empty map.
    QTest::addColumn<bool>("written");
    QTest::addColumn<QVariantMap>("keys");

    const int writeRem = SequenceStepSettings::WriteRemKeys;
    const int leaveRem = SequenceStepSettings::LeaveRemKeys;

    QTest::newRow("REM, leading byte 171") << remStep(171, 420, 90) << writeRem << true
                                           << QVariantMap { { "REM/UpperLimit", 420 }, { "REM/LowerLimit", 90 } };
    // The limits are the same as with leading byte 171, so that byte must not influence what is
    // written.
    QTest::newRow("REM, leading byte 0") << remStep(0, 420, 90) << writeRem << true
                                         << QVariantMap { { "REM/UpperLimit", 420 }, { "REM/LowerLimit", 90 } };
    // With LeaveRemKeys a REM step still counts as accepted, but both REM limits keep their
    // marker.
    QTest::newRow("REM, REM group left alone") << remStep(171, 420, 90) << leaveRem << true << QVariantMap();

    QTest::newRow("HF, code index 1") << hfStep(1) << writeRem << true << hfKeys(8);
    QTest::newRow("HF, code index 21") << hfStep(21) << leaveRem << true << hfKeys(28);
    // Indexes 0 and 22 lie just outside the accepted range of 1 to 21. The step is refused as a
    // whole, so even its valid fields such as the power must not reach the settings.
    QTest::newRow("HF, code index 0") << hfStep(0) << writeRem << false << QVariantMap();
    QTest::newRow("HF, code index 22") << hfStep(22) << writeRem << false << QVariantMap();

    // Flags: cut/coag 1 is coag, mono/bipolar 1 is bipolar, anything else cut
    // and monopolar; on/off 10/10 is exactly half the cycle.
    QTest::newRow("226 monopolar cut, 10/10") << contStep<Zk::VqrTestSequenceElementESAContPowerTest>(0, 0, 10, 10)
                                              << writeRem << true << contKeys(2, false, 10, 10);
    // High duty cycle means on for more than half the cycle: 11 of 21 is above half, while 10 of
    // 20 in the row before is not.
    QTest::newRow("238 bipolar coag, 11/10") << contStep<Zk::VqrTestSequenceElementESAContPowerTestP2P>(1, 1, 11, 10)
                                             << writeRem << true << contKeys(1, true, 11, 10);
    QTest::newRow("241 flags 2 are monopolar cut, 15/0")
        << contStep<Zk::VqrTestSequenceElementESAContCurrentTestP2P>(2, 2, 15, 0) << writeRem << true
        << contKeys(2, true, 15, 0);
    // A cycle of length zero has no ratio to compute, and the flag is expected to be false.
    QTest::newRow("226 bipolar cut, 0/0") << contStep<Zk::VqrTestSequenceElementESAContPowerTest>(0, 1, 0, 0)
                                          << writeRem << true << contKeys(0, false, 0, 0);
    QTest::newRow("238 monopolar coag") << contStep<Zk::VqrTestSequenceElementESAContPowerTestP2P>(1, 0, 10, 30)
                                        << writeRem << true << contKeys(3, false, 10, 30);

    QTest::newRow("228 monopolar cut, new start load 0.5")
        << extStep<Zk::VqrTestSequenceElementESAExtPowerTest>(0, 0, 0.5f) << writeRem << true << extKeys(6, 0.5f);
    QTest::newRow("240 bipolar coag") << extStep<Zk::VqrTestSequenceElementESAExtPowerTestP2P>(1, 1, 12.5f) << writeRem
                                      << true << extKeys(5, 12.5f);
    // The mono/bipolar flag 2 counts as monopolar, so together with coag the code is 7.
    QTest::newRow("243 monopolar coag, flag 2")
        << extStep<Zk::VqrTestSequenceElementESAExtCurrentTestP2P>(1, 2, 1500.0f) << writeRem << true
        << extKeys(7, 1500.0f);
    QTest::newRow("243 bipolar cut") << extStep<Zk::VqrTestSequenceElementESAExtCurrentTestP2P>(0, 1, 2.5f) << writeRem
                                     << true << extKeys(4, 2.5f);

    QTest::newRow("227 monopolar cut") << graphStep<Zk::VqrTestSequenceElementESAGraphPowerTest>(0, 0) << writeRem
                                       << true << graphKeys(2);
    // The cut/coag flag 2 counts as cut, and with bipolar that gives code 0.
    QTest::newRow("239 bipolar cut") << graphStep<Zk::VqrTestSequenceElementESAGraphPowerTestP2P>(2, 1) << writeRem
                                     << true << graphKeys(0);
    QTest::newRow("242 monopolar coag") << graphStep<Zk::VqrTestSequenceElementESAGraphCurrentTestP2P>(1, 0) << writeRem
                                        << true << graphKeys(3);

    // A user test has no measuring parameters, so it is accepted without touching a key, whereas
    // the step in the next row is refused.
    QTest::newRow("user test") << StepPtr(new Zk::VqrTestSequenceElementUserTest) << writeRem << true << QVariantMap();
    QTest::newRow("step of another instrument")
        << StepPtr(new Zk::VqrTestSequenceElementEmptyTest(VqrIdVisualTest)) << writeRem << false << QVariantMap();
}

void tst_SequenceStepSettings::writesTheKeysOfTheStepsFamily()
{
    QFETCH(StepPtr, step);
    QFETCH(int, rem);
    QFETCH(bool, written);
    QFETCH(QVariantMap, keys);

    {
        // The inner scope destroys this object before the fresh one is created, so the values read
        // below come from the settings store and not from the writer.
        QSettings settings;
        QCOMPARE(SequenceStepSettings::writeKeys(*step, settings, SequenceStepSettings::RemKeys(rem)), written);
    }
    const QSettings fresh;
    // The loop goes over allKeys, not over the expected map. That catches stray writes, but a new
    // expected key is checked only once it is listed in allKeys as well.
    for (const QString &key : allKeys) {
        const QVariant value = fresh.value(key);
        if (!keys.contains(key)) {
            // A key that was removed fails here too, because its value is then invalid and differs
            // from the marker.
            QVERIFY2(value == untouched, qPrintable(key + " was changed"));
            continue;
        }
        const QVariant expected = keys.value(key);
        // The type is compared before the value because QVariant converts between numeric types
        // when comparing, so an int 1 could pass for true.
        QVERIFY2(value.userType() == expected.userType(),
                 qPrintable(QStringLiteral("%1 is a %2, not a %3").arg(key, value.typeName(), expected.typeName())));
        QVERIFY2(value == expected,
                 qPrintable(QStringLiteral("%1 is %2, not %3").arg(key, value.toString(), expected.toString())));
    }
}

void tst_SequenceStepSettings::graphStepMakesItsTablesTheReferenceGraphs()
{
    TestSequenceManager *sequences = m_rig.backend->testSequenceManager();
    // Both graphs are emptied first, so points found afterwards must come from the step and not
    // from an earlier test.
    sequences->setEmptyRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH);
    sequences->setEmptyRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH);
    const StepPtr step = graphStep<Zk::VqrTestSequenceElementESAGraphCurrentTestP2P>(0, 0);
    QSettings settings;
    // No manager is passed in: writeKeys has to reach the backend's own manager for the tables to
    // arrive there.
    QVERIFY(SequenceStepSettings::writeKeys(*step, settings, SequenceStepSettings::LeaveRemKeys));

    TestSequenceManager::RefGraph upper;
    TestSequenceManager::RefGraph lower;
    sequences->getCurrentRefGraphs(upper, lower);
    // Comparing whole vectors checks the length as well, so the 3 upper and 2 lower points must
    // arrive without padding.
    QCOMPARE(upper.loads, QVector<double>({ 100, 500, 900 }));
    QCOMPARE(upper.limits, QVector<double>({ 170, 160, 50 }));
    QCOMPARE(lower.loads, QVector<double>({ 120, 800 }));
    QCOMPARE(lower.limits, QVector<double>({ 30, 10 }));
}

QTEST_MAIN(tst_SequenceStepSettings)
#include "tst_sequencestepsettings.moc"
