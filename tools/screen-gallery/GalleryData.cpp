#include "GalleryData.h"

#include "Backend.h"
#include "Platform.h"
#include "ResultFiles.h"
#include "ReturnElectrodeMonitoringController.h"
#include "RunningPowerScreen.h"
#include "ScreenMemoryUsage.h"
#include "ScreenRig.h"
#include "ScreenStartup.h"
#include "SimulatedEsu.h"
#include "SimulatedIoMicrocontroller.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceElements.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <type_traits>

namespace GalleryData {

const char FullAsset[] = "ESU-0001";
const char FullSequence[] = "Monopolar ESU";

namespace {

QString g_fullResultFile;

// The loads of a graph sweep and its reference curves.
constexpr int GraphPoints = 10;

// What the simulated ESU, as the running screens find it, gives into a load.
SimulatedEsu::Reading esuReading(double load)
{
    return SimulatedEsu().reading(load, true);
}

// A reading of another ESU, one that gives those watts into the load: the
// current and voltage that make them (P = V * I = I^2 * R) and the peaks of
// the simulated ESU's crest factor.
SimulatedEsu::Reading readingOfWatts(double load, int watts)
{
    SimulatedEsu::Reading r;
    r.loadOhms = float(load);
    r.powerWatts = float(watts);
    r.rmsVolts = float(std::sqrt(watts * load));
    r.rmsMilliamps = float(1000.0 * std::sqrt(watts / load));
    r.crestFactor = float(SimulatedEsu::DefaultCrestFactor);
    r.peakPositiveVolts = float(SimulatedEsu::DefaultCrestFactor * r.rmsVolts);
    r.peakNegativeVolts = -r.peakPositiveVolts;
    return r;
}

// A reading as an element field keeps it: a whole number rounded, a
// floating one as measured.
template<class Field>
Field field(double value)
{
    if constexpr (std::is_floating_point_v<Field>)
        return Field(value);
    else
        return Field(std::lround(value));
}

// A stored power reading.
template<class E>
Zk::VqrTestResultElement *powerElement(quint8 id, quint8 status, const SimulatedEsu::Reading &reading)
{
    auto *e = dynamic_cast<E *>(Zk::VqrTestResultFactory::createElement(id));
    e->EsuPowerSetting = 80;
    e->LoadResistance = field<decltype(e->LoadResistance)>(reading.loadOhms);
    e->WattResult = field<quint16>(reading.powerWatts);
    e->mARmsResult = field<quint16>(reading.rmsMilliamps);
    e->RmsVoltsResult = field<quint16>(reading.rmsVolts);
    e->CFResult = reading.crestFactor;
    e->PeakVoltsResult = field<decltype(e->PeakVoltsResult)>(reading.peakPositiveVolts);
    e->setStatusByte(status);
    return e;
}

template<class E>
Zk::VqrTestResultElement *p2pElement(quint8 id, quint8 status, const SimulatedEsu::Reading &reading)
{
    auto *e = dynamic_cast<E *>(powerElement<E>(id, status, reading));
    // These kinds keep the peak as the running screen chose it: the one of
    // larger magnitude, with its sign (the negative one of a symmetric wave).
    e->PeakVoltsResult = RunningPowerScreen::largerPeak(reading.peakPositiveVolts, reading.peakNegativeVolts);
    e->Peak2PeakVoltsResult = field<decltype(e->Peak2PeakVoltsResult)>(reading.peakToPeakVolts());
    return e;
}

// One point of a graph sweep from 100 to 1000 ohms; the power falls with
// the load past its peak at 300 ohms, and the last point fails.
template<class E, bool P2P>
QList<Zk::VqrTestResultElement *> graphElements(quint8 id)
{
    QList<Zk::VqrTestResultElement *> elements;
    for (int i = 0; i < GraphPoints; ++i) {
        const int load = 100 + 100 * i;
        const int watts = i < 2 ? 120 + 60 * i : 240 - 20 * (i - 2);
        const quint8 status = i == GraphPoints - 1 ? 2 : 1;
        Zk::VqrTestResultElement *element;
        if constexpr (P2P)
            element = p2pElement<E>(id, status, readingOfWatts(load, watts));
        else
            element = powerElement<E>(id, status, readingOfWatts(load, watts));
        auto *e = dynamic_cast<E *>(element);
        e->UpperLimit = quint16(watts + 40);
        e->LowerLimit = quint16(i == GraphPoints - 1 ? watts + 10 : watts - 40);
        e->u8NumResults = GraphPoints;
        elements << e;
    }
    return elements;
}

// One test of every kind this instrument runs, in the order of a sequence.
QList<Zk::VqrTestResultElement *> everyKind()
{
    using namespace Zk;
    QList<VqrTestResultElement *> elements;
    auto *hf = dynamic_cast<VqrTestResultElementHfTest *>(VqrTestResultFactory::createElement(VqrIdHfLeakageTest));
    hf->EsuPowerSetting = 80;
    hf->LoadResistance = 200;
    hf->Result = 120;
    hf->TestConfig = 8;
    hf->setStatusByte(1);
    elements << hf;
    auto *rem = dynamic_cast<VqrTestResultElementESAREMTest *>(VqrTestResultFactory::createElement(VqrIdRemTest));
    rem->UpResult = 250;
    rem->DownResult = 150;
    rem->setStatusByte(1);
    elements << rem;
    auto *user = dynamic_cast<VqrTestResultElementUserTest *>(VqrTestResultFactory::createElement(VqrIdUserTest));
    user->TestName = QStringLiteral("Check the footswitch cable");
    user->TestUnits = QStringLiteral("mOhm");
    user->Result = 12.5f;
    user->setStatusByte(1);
    elements << user;
    // The continuous and external-load tests of the simulated ESU, at the
    // loads of the running screens.
    const SimulatedEsu::Reading internal = esuReading(InternalLoad);
    const SimulatedEsu::Reading external = esuReading(ExternalLoad);
    elements << powerElement<VqrTestResultElementContPowerTest>(VqrIdContPowerTest, 1, internal);
    elements << powerElement<VqrTestResultElementExtPowerTest>(VqrIdExtPowerTest, 2, external);
    elements << p2pElement<VqrTestResultElementContPowerTestP2P>(VqrIdContPowerTestP2P, 1, internal);
    elements << p2pElement<VqrTestResultElementExtPowerTestP2P>(VqrIdExtPowerTestP2P, 1, external);
    elements << p2pElement<VqrTestResultElementContCurrentTestP2P>(VqrIdContCurrentTestP2P, 1, internal);
    elements << p2pElement<VqrTestResultElementExtCurrentTestP2P>(VqrIdExtCurrentTestP2P, 2, external);
    elements << graphElements<VqrTestResultElementGraphPowerTest, false>(VqrIdGraphPowerTest);
    elements << graphElements<VqrTestResultElementGraphPowerTestP2P, true>(VqrIdGraphPowerTestP2P);
    elements << graphElements<VqrTestResultElementGraphCurrentTestP2P, true>(VqrIdGraphCurrentTestP2P);
    return elements;
}

void storeSequences()
{
    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    const QList<quint8> all { VqrIdHfLeakageTest,    VqrIdRemTest,           VqrIdUserTest,
                              VqrIdContPowerTest,    VqrIdGraphPowerTest,    VqrIdExtPowerTest,
                              VqrIdContPowerTestP2P, VqrIdGraphPowerTestP2P, VqrIdContCurrentTestP2P };
    const QList<QPair<QString, QList<quint8>>> stored {
        { QLatin1String(FullSequence), all },
        { QStringLiteral("Bipolar ESU"), { VqrIdHfLeakageTest, VqrIdContPowerTest } },
        { QStringLiteral("REM check"), { VqrIdRemTest } },
    };
    QList<QPair<QString, QList<quint8>>> named = stored;
    // Enough sequences for the list to scroll.
    for (int i = 1; i <= 12; ++i)
        named.append({ QStringLiteral("Ward %1").arg(i, 2, 10, QLatin1Char('0')), { VqrIdUserTest } });
    for (const auto &sequence : qAsConst(named)) {
        QVERIFY(sequences->createNewTestSequence(sequence.first));
        QVERIFY(sequences->openTestSequence(sequence.first));
        for (quint8 id : sequence.second) {
            const int at = sequences->getCurrentTestSequenceSize();
            sequences->insertTestElement(id, at);
            if (auto *user = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(sequences->getTestElementPtr(at)))
                user->name = QStringLiteral("Visual inspection");
        }
        QVERIFY(sequences->saveCurrentTestSequence());
    }
}

// Reference graphs, enough for their list to scroll, and the current pair.
void storeRefGraphs()
{
    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    for (int i = 1; i <= 12; ++i) {
        const QString name = QStringLiteral("ESU %1 cut").arg(i, 2, 10, QLatin1Char('0'));
        QFile file(Platform::path(QStringLiteral("/mnt/data/refGraphs/")) + name);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.fileName()));
        file.write("[REFGRAPH]\n" + name.toLatin1() + ",3\n100," + QByteArray::number(100 + 10 * i)
                   + "\n500,250\n1000,120\n");
    }
    TestSequenceManager::RefGraph upper { { 100, 300, 600, 1000 }, { 200, 280, 220, 140 } };
    TestSequenceManager::RefGraph lower { { 100, 300, 600, 1000 }, { 100, 180, 140, 80 } };
    sequences->setRefGraph(TestSequenceManager::UPPER_LIMIT_GRAPH, upper);
    sequences->setRefGraph(TestSequenceManager::LOWER_LIMIT_GRAPH, lower);
}

void storeResults()
{
    ResultFiles results(Backend::instance()->testResultManager());
    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    // A result keeps the sequence it was run with: the one open in the store.
    QVERIFY(sequences->openTestSequence(QLatin1String(FullSequence)));
    const QDateTime first(QDate(2026, 3, 14), QTime(10, 30, 0));
    g_fullResultFile = results.save(QLatin1String(FullAsset), first, 1, everyKind(), QLatin1String(FullSequence));
    QVERIFY2(!g_fullResultFile.startsWith(QLatin1Char('(')), qPrintable(g_fullResultFile));
    // More assets, enough for the list to scroll, some of them failed.
    QVERIFY(sequences->openTestSequence(QStringLiteral("Bipolar ESU")));
    for (int i = 2; i <= 14; ++i) {
        QList<Zk::VqrTestResultElement *> elements = { powerElement<Zk::VqrTestResultElementContPowerTest>(
            VqrIdContPowerTest, i % 4 ? 1 : 2, esuReading(InternalLoad)) };
        const QString file
            = results.save(QStringLiteral("ESU-%1").arg(i, 4, 10, QLatin1Char('0')), first.addDays(i).addSecs(i * 600),
                           i % 4 ? 1 : 2, elements, QStringLiteral("Bipolar ESU"));
        QVERIFY2(!file.startsWith(QLatin1Char('(')), qPrintable(file));
    }
    Backend::instance()->testResultManager()->deleteAllTestResults();
}

} // namespace

void store()
{
    storeSequences();
    storeRefGraphs();
    storeResults();
}

void calibrateRem()
{
    // The calibration holds for the whole program: done once here, every
    // REM screen opens calibrated, in every language alike.
    ReturnElectrodeMonitoringController *rem = Backend::instance()->remController();
    QSignalSpy finished(rem, &ReturnElectrodeMonitoringController::calibrationFinished);
    rem->calibratePot();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
}

void holdReadings(ScreenRig &rig, double loadOhms)
{
    const SimulatedEsu::Reading esu = rig.mcu->esu().reading(loadOhms, true);
    rig.mcu->setRms(esu.rmsVolts, esu.rmsMilliamps, esu.powerWatts);
    rig.mcu->setPeak(esu.peakPositiveVolts, esu.peakNegativeVolts, esu.crestFactor, esu.loadOhms);
}

void setReadings(ScreenRig &rig)
{
    holdReadings(rig, InternalLoad);
    rig.mcu->setVersion(4.5f, "AB-12345", "CT777");
    rig.mcu->setEepromStatus(0);
}

void reset(ScreenRig &rig)
{
    SimulatedIoMicrocontroller *io = rig.instrument()->ioMicrocontroller();
    io->setFailure(SimulatedIoMicrocontroller::NoFailure);
    ScreenStartup::setVersionTimeoutMs(ScreenStartup::DefaultVersionTimeoutMs);
    ScreenMemoryUsage::setUsageQuery({});
}

QString fullResultFile()
{
    return g_fullResultFile;
}

QVector<Zk::VqrTestResultElement *> storedElements(quint8 id)
{
    TestResultManager *results = Backend::instance()->testResultManager();
    QVector<Zk::VqrTestResultElement *> found;
    if (!results->openApplianceResult(g_fullResultFile))
        return found;
    for (int i = 0; i < results->currentTestResults().size(); ++i) {
        Zk::VqrTestResultElement *e = results->getTestResultPtr(i);
        if (e && e->id == id)
            found << e;
    }
    return found;
}

} // namespace GalleryData
