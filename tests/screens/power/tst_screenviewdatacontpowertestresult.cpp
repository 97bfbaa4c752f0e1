// The stored continuous power result view, given elements read back from a
// result file: each of the six kinds with its title and rows, every reading
// in its display range (a negative peak keeping its sign), the verdict of
// the status byte, the keys, and elements the view does not expect.
#include "PaintedTextCheck.h"
#include "ResultViewFixture.h"
#include "ScreenDriver.h"
#include "ScreenTestSupport.h"
#include "ScreenViewDataContPowerTestResult.h"
#include "TextFitCheck.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QTranslator>

namespace {

// What a test stores; the layout of each kind takes what it can hold.
struct Readings
{
    // The defaults lie inside the display ranges, so a test that changes one reading sees the
    // effect of that reading alone. They are also the figures behind the expected values in
    // eachKindShowsItsTitleAndRows_data().
    double load = 200;
    int watts = 100;
    int milliamps = 500;
    int volts = 200;
    // Signed, so that a row can ask for a negative peak. Only the kinds with a peak-to-peak
    // reading may be given one, see withoutPeak2Peak().
    float peak = 350;
    float peak2Peak = 700;
    float crestFactor = 1.414f;
};

// A template because the fields are reached by name in each element class. The load is cast to the
// type the class itself declares, found with decltype, so one line serves every layout. The other
// casts need whole readings from 0 to 65535.
template<class E>
void fillCommon(E *e, const Readings &r)
{
    // A fixed setting; no test here looks at it.
    e->EsuPowerSetting = 80;
    e->LoadResistance = decltype(e->LoadResistance)(r.load);
    e->WattResult = quint16(r.watts);
    e->mARmsResult = quint16(r.milliamps);
    e->RmsVoltsResult = quint16(r.volts);
    e->CFResult = r.crestFactor;
}

// Creates the element through the factory and fills the layouts that have no peak-to-peak field.
// The peak is cast to quint16, so it must not be negative: converting a negative float to an
// unsigned type is undefined in C++. The id and E must belong together, or the dynamic_cast gives
// null and filling it would crash; makeElement() keeps the pairs.
template<class E>
Zk::VqrTestResultElement *withoutPeak2Peak(quint8 id, quint8 status, const Readings &r)
{
    auto *e = dynamic_cast<E *>(Zk::VqrTestResultFactory::createElement(id));
    fillCommon(e, r);
    e->PeakVoltsResult = quint16(r.peak);
    e->status = status;
    return e;
}

// As withoutPeak2Peak(), but the peak is assigned without the quint16 cast, so a negative one
// keeps its sign, and the peak-to-peak reading is filled too.
template<class E>
Zk::VqrTestResultElement *withPeak2Peak(quint8 id, quint8 status, const Readings &r)
{
    auto *e = dynamic_cast<E *>(Zk::VqrTestResultFactory::createElement(id));
    fillCommon(e, r);
    e->PeakVoltsResult = r.peak;
    e->Peak2PeakVoltsResult = r.peak2Peak;
    e->status = status;
    return e;
}

// The one place that pairs an id with its class. An id outside the six kinds gives null. The new
// element belongs to the caller, which may wrap it in a unique_ptr as textsFitInEveryLanguage()
// does.
Zk::VqrTestResultElement *makeElement(int id, quint8 status, const Readings &r)
{
    switch (id) {
    case VqrIdContPowerTest:
        return withoutPeak2Peak<Zk::VqrTestResultElementContPowerTest>(id, status, r);
    case VqrIdExtPowerTest:
        return withoutPeak2Peak<Zk::VqrTestResultElementExtPowerTest>(id, status, r);
    case VqrIdContPowerTestP2P:
        return withPeak2Peak<Zk::VqrTestResultElementContPowerTestP2P>(id, status, r);
    case VqrIdExtPowerTestP2P:
        return withPeak2Peak<Zk::VqrTestResultElementExtPowerTestP2P>(id, status, r);
    case VqrIdContCurrentTestP2P:
        return withPeak2Peak<Zk::VqrTestResultElementContCurrentTestP2P>(id, status, r);
    case VqrIdExtCurrentTestP2P:
        return withPeak2Peak<Zk::VqrTestResultElementExtCurrentTestP2P>(id, status, r);
    default:
        return nullptr;
    }
}

// Fills the view through the overload of the element's class, as the data
// review does.
void fillView(ScreenViewDataContPowerTestResult &view, const Zk::VqrTestResultElement *e)
{
    // The compiler picks a setResults() overload by the static type of the pointer. A base pointer
    // would take the path that elementOfAnotherKindShowsNothing() tests, so the id selects the
    // cast that leads to the right overload.
    switch (e->id) {
    case VqrIdContPowerTest:
        view.setResults(dynamic_cast<const Zk::VqrTestResultElementContPowerTest *>(e));
        break;
    case VqrIdExtPowerTest:
        view.setResults(dynamic_cast<const Zk::VqrTestResultElementExtPowerTest *>(e));
        break;
    case VqrIdContPowerTestP2P:
        view.setResults(dynamic_cast<const Zk::VqrTestResultElementContPowerTestP2P *>(e));
        break;
    case VqrIdExtPowerTestP2P:
        view.setResults(dynamic_cast<const Zk::VqrTestResultElementExtPowerTestP2P *>(e));
        break;
    case VqrIdContCurrentTestP2P:
        view.setResults(dynamic_cast<const Zk::VqrTestResultElementContCurrentTestP2P *>(e));
        break;
    case VqrIdExtCurrentTestP2P:
        view.setResults(dynamic_cast<const Zk::VqrTestResultElementExtCurrentTestP2P *>(e));
        break;
    default:
        QFAIL("not a continuous power element");
    }
}

// For a missing label it returns a text such as "(no load_value_label)", so the comparison fails
// and names the label instead of crashing on a null pointer.
QString text(const QWidget *view, const QString &name)
{
    const auto *label = view->findChild<const QLabel *>(name);
    return label ? label->text() : QStringLiteral("(no %1)").arg(name);
}

// The value labels, top to bottom, of the rows shown.
QStringList shownValues(const QWidget *view)
{
    // The order comes from the list of row names, not from the positions on the screen. Hidden
    // rows are left out, so the length of the result also tells which rows show. A widget counts
    // as visible only while its parents are shown, so call this only while the view is on the
    // canvas.
    QStringList values;
    for (const char *row :
         { "load", "rms_power", "rms_current", "rms_voltage", "peak_voltage", "p2p_voltage", "crest_factor" }) {
        const auto *label = view->findChild<const QLabel *>(QLatin1String(row) + QLatin1String("_value_label"));
        if (label && label->isVisible())
            values << label->text();
    }
    return values;
}

// The three labels that make up the peak-to-peak row.
const QStringList p2pRow { "p2p_voltage_title_label", "p2p_voltage_value_label", "p2p_voltage_unit_label" };

} // namespace

// Needed for the "readings" column. It stands after the unnamed namespace because the macro works
// only at global scope, and before the first addColumn<Readings>().
Q_DECLARE_METATYPE(Readings)

class tst_ScreenViewDataContPowerTestResult : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void eachKindShowsItsTitleAndRows_data();
    void eachKindShowsItsTitleAndRows();
    void readingsShowInTheirDisplayRanges_data();
    void readingsShowInTheirDisplayRanges();
    void verdictFollowsTheStatusByte_data();
    void verdictFollowsTheStatusByte();
    void elementOfAnotherKindShowsNothing_data();
    void elementOfAnotherKindShowsNothing();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    // Runs the view of the element, stored and read back (runResultView).
    void runView(Zk::VqrTestResultElement *element, const std::function<void(const ScreenBase *)> &check);

    StoredResults m_results;
    ScreenTest::Stage m_stage;
};

// Runs once before the tests. If the canvas does not become active, the failure here makes Qt Test
// skip all tests instead of letting each fail by itself.
void tst_ScreenViewDataContPowerTestResult::initTestCase()
{
    m_results.start();
    ScreenBase::initResources();
    QVERIFY2(m_stage.open(), "the canvas did not become the active window");
}

// Shows the element as it comes back from storage, so the checks cover what the stored layout
// keeps and not only what was put in. The view is filled first and then run, with the check called
// while it is up.
void tst_ScreenViewDataContPowerTestResult::runView(Zk::VqrTestResultElement *element,
                                                    const std::function<void(const ScreenBase *)> &check)
{
    Zk::VqrTestResultElement *stored = nullptr;
    m_results.storeAndReadBack(element, &stored);
    // A failed check inside storeAndReadBack() would return only from that function, so the
    // pointer is tested here before it is used.
    QVERIFY(stored);
    ScreenViewDataContPowerTestResult view(Canvas::instance());
    fillView(view, stored);
    runResultView(view, check);
}

void tst_ScreenViewDataContPowerTestResult::eachKindShowsItsTitleAndRows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("values");
    // Load 200 (12.75 on the external load), 100 W, 500 mA, 200 V, peak 350 V,
    // peak-to-peak 700 V, crest factor 1.414.
    QTest::newRow("226") << int(VqrIdContPowerTest) << "Continuous Power Test"
                         << QStringList { "200.0", "100", "500", "200", "350", "1.41" };
    // The load shows one decimal, so 12.75 appears as 12.8; the crest factor shows two, so 1.414
    // appears as 1.41. Kinds without a peak-to-peak reading give six values, the others seven,
    // with 700 before the crest factor.
    QTest::newRow("228") << int(VqrIdExtPowerTest) << "External Power Test"
                         << QStringList { "12.8", "100", "500", "200", "350", "1.41" };
    QTest::newRow("238") << int(VqrIdContPowerTestP2P) << "Continuous Power Test"
                         << QStringList { "200.0", "100", "500", "200", "350", "700", "1.41" };
    QTest::newRow("240") << int(VqrIdExtPowerTestP2P) << "External Power Test"
                         << QStringList { "12.8", "100", "500", "200", "350", "700", "1.41" };
    QTest::newRow("241") << int(VqrIdContCurrentTestP2P) << "Continuous Current Test"
                         << QStringList { "200.0", "100", "500", "200", "350", "700", "1.41" };
    QTest::newRow("243") << int(VqrIdExtCurrentTestP2P) << "External Current Test"
                         << QStringList { "12.8", "100", "500", "200", "350", "700", "1.41" };
}

void tst_ScreenViewDataContPowerTestResult::eachKindShowsItsTitleAndRows()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QStringList, values);
    Readings r;
    // The external kinds get a load with a fraction, so the rounding to one decimal is checked
    // along with the rows.
    const bool external = id == VqrIdExtPowerTest || id == VqrIdExtPowerTestP2P || id == VqrIdExtCurrentTestP2P;
    if (external)
        r.load = 12.75;
    // Named by exclusion: of the six kinds only these two lack the peak-to-peak field.
    const bool hasPeak2Peak = id != VqrIdContPowerTest && id != VqrIdExtPowerTest;
    // Status 1 has to give the pass verdict compared at the end of the check.
    runView(makeElement(id, 1, r), [&](const ScreenBase *view) {
        QCOMPARE(view->titleLabel()->text(), title);
        QCOMPARE(shownValues(view), values);
        // The whole peak-to-peak row comes and goes: title, value and unit.
        for (const QString &name : p2pRow)
            QCOMPARE(view->findChild<const QLabel *>(name)->isVisible(), hasPeak2Peak);
        QCOMPARE(Verdict::of(view), Verdict::pass());
    });
}

// Each row changes one reading and names the one label where it must show. Values outside a range
// appear as the nearest bound with "<" or ">" in front.
void tst_ScreenViewDataContPowerTestResult::readingsShowInTheirDisplayRanges_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Readings>("readings");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    // Starts from the default readings and applies one change, so each row spells out only what
    // matters to it.
    auto with = [](std::function<void(Readings &)> change) {
        Readings r;
        change(r);
        return r;
    };
    // Converted to int because the "id" column is declared as int, and QTest expects the streamed
    // type to match the column.
    const int cont = VqrIdContPowerTestP2P;
    const int ext = VqrIdExtPowerTestP2P;
    // A stored negative peak keeps its sign: its magnitude is what the
    // display range bounds.
    QTest::newRow("peak -400 V") << cont << with([](Readings &r) { r.peak = -400; }) << "peak_voltage"
                                 << "-400";
    // The magnitude 2 is below the lower bound 3, and the bound is shown without the sign.
    QTest::newRow("peak -2 V") << cont << with([](Readings &r) { r.peak = -2; }) << "peak_voltage"
                               << "<3";
    // Past the upper bound the sign stays, and "<" replaces ">" because -12000 lies below -10000.
    QTest::newRow("peak -12000 V") << cont << with([](Readings &r) { r.peak = -12000; }) << "peak_voltage"
                                   << "<-10000";
    QTest::newRow("peak 12000 V") << cont << with([](Readings &r) { r.peak = 12000; }) << "peak_voltage"
                                  << ">10000";
    // The bound itself still counts as inside: 3 shows as "3", while 2 shows as "<3".
    QTest::newRow("peak 3 V on the bound") << cont << with([](Readings &r) { r.peak = 3; }) << "peak_voltage"
                                           << "3";
    // The same bound on a kind that takes its peak as an unsigned whole number.
    QTest::newRow("peak 2 V, 226") << int(VqrIdContPowerTest) << with([](Readings &r) { r.peak = 2; }) << "peak_voltage"
                                   << "<3";
    QTest::newRow("peak-to-peak 2 V") << cont << with([](Readings &r) { r.peak2Peak = 2; }) << "p2p_voltage"
                                      << "<3";
    QTest::newRow("current 9 mA") << cont << with([](Readings &r) { r.milliamps = 9; }) << "rms_current"
                                  << "<10.0";
    // Below 100 mA the current shows one decimal, from 100 mA on none: 99 gives "99.0" and 100
    // gives "100".
    QTest::newRow("current 99 mA") << cont << with([](Readings &r) { r.milliamps = 99; }) << "rms_current"
                                   << "99.0";
    QTest::newRow("current 100 mA") << cont << with([](Readings &r) { r.milliamps = 100; }) << "rms_current"
                                    << "100";
    QTest::newRow("current 9000 mA") << cont << with([](Readings &r) { r.milliamps = 9000; }) << "rms_current"
                                     << ">8000";
    // Zero is treated like any reading below the bound and shows as "<1", not as "0".
    QTest::newRow("power 0 W") << cont << with([](Readings &r) { r.watts = 0; }) << "rms_power"
                               << "<1";
    QTest::newRow("power 600 W") << cont << with([](Readings &r) { r.watts = 600; }) << "rms_power"
                                 << ">500";
    QTest::newRow("voltage 1 V") << cont << with([](Readings &r) { r.volts = 1; }) << "rms_voltage"
                                 << "<2";
    QTest::newRow("voltage 800 V") << cont << with([](Readings &r) { r.volts = 800; }) << "rms_voltage"
                                   << ">750";
    QTest::newRow("crest factor 1.414") << cont << with([](Readings &r) { r.crestFactor = 1.414f; }) << "crest_factor"
                                        << "1.41";
    QTest::newRow("crest factor 0.5") << cont << with([](Readings &r) { r.crestFactor = 0.5f; }) << "crest_factor"
                                      << "<1.00";
    QTest::newRow("crest factor 25") << cont << with([](Readings &r) { r.crestFactor = 25; }) << "crest_factor"
                                     << ">20.00";
    QTest::newRow("external load 12.34 ohms") << ext << with([](Readings &r) { r.load = 12.34; }) << "load"
                                              << "12.3";
    QTest::newRow("continuous load 200 ohms") << cont << with([](Readings &r) { r.load = 200; }) << "load"
                                              << "200.0";
}

void tst_ScreenViewDataContPowerTestResult::readingsShowInTheirDisplayRanges()
{
    QFETCH(int, id);
    QFETCH(Readings, readings);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    // Only the one label is compared; the status of 2 plays no part in these rows.
    runView(makeElement(id, 2, readings),
            [&](const ScreenBase *view) { QCOMPARE(text(view, label + "_value_label"), shown); });
}

void tst_ScreenViewDataContPowerTestResult::verdictFollowsTheStatusByte_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("status");
    QTest::addColumn<float>("peak");
    QTest::addColumn<Verdict>("verdict");
    // One kind without a peak-to-peak reading and one with it, so both layouts are covered. The id
    // goes into the row name, as in "226, pass".
    for (int id : { int(VqrIdContPowerTest), int(VqrIdExtCurrentTestP2P) }) {
        const QByteArray k = QByteArray::number(id);
        QTest::newRow(k + ", pass") << id << 1 << 350.f << Verdict::pass();
        QTest::newRow(k + ", fail") << id << 2 << 350.f << Verdict::fail();
        // Status 6 fails like 2, yet 3 gives no verdict although it contains the bit of 2 as well.
        // The verdict therefore cannot be read from that bit alone.
        QTest::newRow(k + ", fail without a reading") << id << 6 << 350.f << Verdict::fail();
        QTest::newRow(k + ", skipped") << id << 3 << 350.f << Verdict::blank();
        QTest::newRow(k + ", information") << id << 0 << 350.f << Verdict::blank();
    }
    // The sign of the peak travels in the status byte: it does not touch the verdict.
    QTest::newRow("243, pass with a negative peak") << int(VqrIdExtCurrentTestP2P) << 1 << -400.f << Verdict::pass();
    QTest::newRow("243, fail with a negative peak") << int(VqrIdExtCurrentTestP2P) << 2 << -400.f << Verdict::fail();
}

void tst_ScreenViewDataContPowerTestResult::verdictFollowsTheStatusByte()
{
    QFETCH(int, id);
    QFETCH(int, status);
    QFETCH(float, peak);
    QFETCH(Verdict, verdict);
    Readings r;
    r.peak = peak;
    runView(makeElement(id, quint8(status), r), [&](const ScreenBase *view) {
        QCOMPARE(Verdict::of(view), verdict);
        // The peak shows whatever the verdict is. Both peaks used, 350 and -400, lie inside the
        // display range, so the plain number is expected: "350" and "-400".
        QCOMPARE(text(view, "peak_voltage_value_label"), QString::number(peak));
    });
}

void tst_ScreenViewDataContPowerTestResult::elementOfAnotherKindShowsNothing_data()
{
    QTest::addColumn<int>("id");       // the element's class, by its own id; 0: no element
    QTest::addColumn<int>("storedId"); // the id it carries
    QTest::newRow("no element") << 0 << 0;
    QTest::newRow("HF leakage element") << int(VqrIdHfLeakageTest) << int(VqrIdHfLeakageTest);
    QTest::newRow("graph point element") << int(VqrIdGraphPowerTestP2P) << int(VqrIdGraphPowerTestP2P);
    QTest::newRow("user test element") << int(VqrIdUserTest) << int(VqrIdUserTest);
    // The right layout under the wrong id, and the other way round.
    QTest::newRow("238 element carrying 241") << int(VqrIdContPowerTestP2P) << int(VqrIdContCurrentTestP2P);
    // The id alone would pass for a continuous power element, but the class does not match; the
    // row above has a class the view knows under another kind's id. In both cases the view must
    // show nothing.
    QTest::newRow("REM element carrying 226") << int(VqrIdRemTest) << int(VqrIdContPowerTest);
}

void tst_ScreenViewDataContPowerTestResult::elementOfAnotherKindShowsNothing()
{
    QFETCH(int, id);
    QFETCH(int, storedId);
    std::unique_ptr<Zk::VqrTestResultElement> element;
    // For id 0 the pointer stays null, and null is what setResults() receives.
    if (id) {
        element.reset(Zk::VqrTestResultFactory::createElement(quint8(id)));
        QVERIFY(element);
        // Status 1 would give a pass verdict if the view accepted the element, so the blank
        // verdict below shows that it was refused.
        element->setStatusByte(1);
        // Overwritten after creation: the factory chose the class by the first id, and now class
        // and id can disagree.
        element->id = quint8(storedId);
    }
    ScreenViewDataContPowerTestResult view(Canvas::instance());
    // Passed as a base pointer on purpose, without the cast that fillView() makes.
    view.setResults(element.get());
    ScreenDriver driver;
    driver.waitForTop(&view).check([&] {
        QCOMPARE(Verdict::of(&view), Verdict::blank());
        for (const QString &value : shownValues(&view))
            QCOMPARE(value, QString());
    });
    driver.softKey(ScreenBase::F1);
    // The view must also open and close normally when it has nothing to show; F1 ends it with 1.
    QCOMPARE(driver.exec(view), 1);
}

void tst_ScreenViewDataContPowerTestResult::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("id");
    for (const QString &language : TextFit::languages()) {
        // Every kind is measured in every language, since titles and rows differ between the
        // kinds.
        for (int id : { int(VqrIdContPowerTest), int(VqrIdExtPowerTest), int(VqrIdContPowerTestP2P),
                        int(VqrIdExtPowerTestP2P), int(VqrIdContCurrentTestP2P), int(VqrIdExtCurrentTestP2P) })
            QTest::newRow(qPrintable(language + " " + QString::number(id))) << language << id;
    }
}

void tst_ScreenViewDataContPowerTestResult::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, id);
    // Installed before the view is built and filled, so that texts translated at either point are
    // in this language.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // The widest values each row can show, and a verdict.
    Readings r;
    // The readings past a bound are there for the longer text: 9000 mA shows as ">8000" and a
    // crest factor of 25 as ">20.00".
    r.load = 5110;
    r.milliamps = 9000;
    // "<-10000" is one character longer than ">10000", so the negative peak is used wherever the
    // kind can hold it. The two kinds filled by withoutPeak2Peak() need a positive one.
    r.peak = id == VqrIdContPowerTest || id == VqrIdExtPowerTest ? 12000 : -12000;
    r.peak2Peak = 15500; // the most a result file holds
    r.crestFactor = 25;
    // Goes to the view directly, without being stored and read back. It is declared before the
    // view, so it is destroyed after it.
    std::unique_ptr<Zk::VqrTestResultElement> element(makeElement(id, 2, r));
    ScreenViewDataContPowerTestResult view(Canvas::instance());
    fillView(view, element.get());
    // Put on the canvas without a driver, as measuring the texts needs no keys.
    m_stage.canvas->addScreen(&view);
    const auto misfits = TextFit::misfits(&view);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
    // Drawn whole as pixels too: no row cut by its own edge or painted over
    // by the row below, descenders and ogoneks included.
    const auto losses = PaintedText::losses(&view);
    // A separate check from the one above: a text can fit its label by measure and still lose
    // pixels when drawn.
    QVERIFY2(losses.isEmpty(), qPrintable(PaintedText::describe(losses)));
}

// The class with Q_OBJECT lives in this source file, so the generated moc code is included below
// it; without it the program would not link.
QTEST_MAIN(tst_ScreenViewDataContPowerTestResult)
#include "tst_screenviewdatacontpowertestresult.moc"
