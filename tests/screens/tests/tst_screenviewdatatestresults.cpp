// The stored-result views of the HF leakage, REM and user tests, each given
// an element read back from a result file: the values as stored, the verdict
// of the status byte, the keys, and elements a view does not expect.
#include "ResultViewFixture.h"
#include "ScreenDriver.h"
#include "ScreenTestSupport.h"
#include "ScreenViewDataHFLeakageTestResult.h"
#include "ScreenViewDataRemTestResult.h"
#include "ScreenViewDataUserTest.h"
#include "TextFitCheck.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTranslator>

#include <functional>

namespace {

// A missing label yields text such as "(no up_label)" instead of an empty string. A check that
// expects empty text therefore fails when the label does not exist, where an empty result would
// let it pass.
QString labelText(const QWidget *view, const char *name)
{
    const auto *label = view->findChild<const QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// False for a widget that is hidden and for one that does not exist. isVisible() also needs every
// parent up to the window to be shown, so this tells something only while the view is on the
// canvas.
bool shown(const QWidget *view, const char *name)
{
    const auto *widget = view->findChild<const QWidget *>(QLatin1String(name));
    return widget && widget->isVisible();
}

// The view of one element kind, filled with the element.
std::unique_ptr<ScreenBase> viewOf(const Zk::VqrTestResultElement *element)
{
    // The id picks the view and the dynamic_cast then tests the class, so an element whose class
    // does not fit its id reaches setResults as null.
    switch (element->id) {
    case VqrIdHfLeakageTest: {
        auto view = std::make_unique<ScreenViewDataHFLeakageTestResult>(Canvas::instance());
        view->setResults(dynamic_cast<const Zk::VqrTestResultElementHfTest *>(element));
        return view;
    }
    case VqrIdRemTest: {
        auto view = std::make_unique<ScreenViewDataRemTestResult>(Canvas::instance());
        view->setResults(dynamic_cast<const Zk::VqrTestResultElementESAREMTest *>(element));
        return view;
    }
    case VqrIdUserTest: {
        auto view = std::make_unique<ScreenViewDataUserTest>(Canvas::instance());
        view->setResults(dynamic_cast<const Zk::VqrTestResultElementUserTest *>(element));
        return view;
    }
    default:
        // An id without a view here gives null, which runView turns into a failed test. A new
        // element kind needs a case of its own above.
        return nullptr;
    }
}

// The static_cast relies on the factory creating the class that belongs to the id. The element
// comes back as a raw pointer: the tests that do not pass it on to runView put it in a unique_ptr.
Zk::VqrTestResultElement *hfElement(quint8 status, quint16 load, quint16 leakage)
{
    auto *e
        = static_cast<Zk::VqrTestResultElementHfTest *>(Zk::VqrTestResultFactory::createElement(VqrIdHfLeakageTest));
    e->status = status;
    // The power setting and the TestConfig below are the same for every element, and no test here
    // compares them. Only status, load and leakage vary.
    e->EsuPowerSetting = 80;
    e->LoadResistance = load;
    e->Result = leakage;
    e->TestConfig = 3;
    return e;
}

// The two results arrive in the order up, down. Callers that compare them pass different numbers,
// such as 300 and 150, so that an exchange of the two would show.
Zk::VqrTestResultElement *remElement(quint8 status, quint16 up, quint16 down)
{
    auto *e = static_cast<Zk::VqrTestResultElementESAREMTest *>(Zk::VqrTestResultFactory::createElement(VqrIdRemTest));
    e->status = status;
    e->UpResult = up;
    e->DownResult = down;
    return e;
}

// A negative result is given by its sign alone: for -3.5 V the caller passes status 1, in which
// bit 3 is clear. An empty units string makes an element that records a pass or fail without a
// value.
Zk::VqrTestResultElement *userElement(quint8 status, const QString &name, const QString &units, float result)
{
    auto *e = static_cast<Zk::VqrTestResultElementUserTest *>(Zk::VqrTestResultFactory::createElement(VqrIdUserTest));
    e->status = status;
    e->TestName = name;
    e->TestUnits = units;
    e->Result = result;
    return e;
}

using ElementMaker = std::function<Zk::VqrTestResultElement *(quint8 status)>;

} // namespace

// Lets a QVariant hold the maker, which addColumn and QFETCH need. The macro specialises a
// template of Qt's, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(ElementMaker)

class tst_ScreenViewDataTestResults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void verdictFollowsTheStatusByte_data();
    void verdictFollowsTheStatusByte();
    void hfViewShowsStoredWholeNumbers_data();
    void hfViewShowsStoredWholeNumbers();
    void remViewShowsBothAlarmPoints();
    void userViewShowsAValueOnlyWithAUnit_data();
    void userViewShowsAValueOnlyWithAUnit();
    void unexpectedElementShowsNothing_data();
    void unexpectedElementShowsNothing();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    // Runs the view of the element, stored and read back (runResultView).
    void runView(Zk::VqrTestResultElement *element, const std::function<void(const ScreenBase *)> &check);

    // Started once in initTestCase and then used by each call of runView.
    StoredResults m_results;
    // Holds the canvas open for the whole run; textsFitInEveryLanguage adds its views to it
    // directly.
    ScreenTest::Stage m_stage;
};

// A failed check in initTestCase makes Qt Test leave out the test functions, so without an active
// window there is one clear message instead of a failure on each row.
void tst_ScreenViewDataTestResults::initTestCase()
{
    m_results.start();
    ScreenBase::initResources();
    QVERIFY2(m_stage.open(), "the canvas did not become the active window");
}

// A failed check in here returns to the calling test function, not out of it. Each caller has this
// call as its last statement, so nothing goes on with a view that failed.
void tst_ScreenViewDataTestResults::runView(Zk::VqrTestResultElement *element,
                                            const std::function<void(const ScreenBase *)> &check)
{
    // Starts as null so that a read-back which delivers no element is caught by the check below,
    // before viewOf reads the id.
    Zk::VqrTestResultElement *stored = nullptr;
    m_results.storeAndReadBack(element, &stored);
    QVERIFY(stored);
    // The view is chosen by the id that came back from the file, not by the one that was stored,
    // so a changed id would lead to another view or to none.
    std::unique_ptr<ScreenBase> view = viewOf(stored);
    QVERIFY(view);
    runResultView(*view, check);
}

void tst_ScreenViewDataTestResults::verdictFollowsTheStatusByte_data()
{
    QTest::addColumn<ElementMaker>("make");
    QTest::addColumn<int>("status");
    QTest::addColumn<Verdict>("verdict");
    // Makers instead of finished elements: the table only holds the recipe, and each row builds a
    // fresh element with its own status when it runs. Three kinds with seven statuses each give 21
    // rows.
    const QList<QPair<const char *, ElementMaker>> kinds {
        { "HF leakage", [](quint8 s) { return hfElement(s, 200, 120); } },
        { "REM", [](quint8 s) { return remElement(s, 300, 150); } },
        { "user test", [](quint8 s) { return userElement(s, "Check the footswitch", "V", 1.5f); } },
    };
    for (const auto &kind : kinds) {
        const QByteArray k = kind.first;
        QTest::newRow(k + ", pass") << kind.second << 1 << Verdict::pass();
        QTest::newRow(k + ", fail") << kind.second << 2 << Verdict::fail();
        // 6 is binary 110: the lower two bits are 2, as for a plain fail, and bit 2 is set in
        // addition. The view has to show the same verdict as for 2.
        QTest::newRow(k + ", fail without a reading") << kind.second << 6 << Verdict::fail();
        QTest::newRow(k + ", skipped") << kind.second << 3 << Verdict::blank();
        // Status 0 and status 3 both leave the verdict line blank: neither a test that only
        // informs nor a skipped one was passed or failed.
        QTest::newRow(k + ", information") << kind.second << 0 << Verdict::blank();
        // The bits above the verdict do not change the line.
        QTest::newRow(k + ", pass with a relation") << kind.second << 0x31 << Verdict::pass();
        // 0x43 has bit 6 set above the 3 of a skipped test, just as 0x31 has bits 4 and 5 set
        // above the 1 of a pass. A view that compared the whole byte would miss both.
        QTest::newRow(k + ", skipped with AC") << kind.second << 0x43 << Verdict::blank();
    }
}

void tst_ScreenViewDataTestResults::verdictFollowsTheStatusByte()
{
    QFETCH(ElementMaker, make);
    QFETCH(int, status);
    QFETCH(Verdict, verdict);
    runView(make(quint8(status)), [&](const ScreenBase *view) { QCOMPARE(Verdict::of(view), verdict); });
}

void tst_ScreenViewDataTestResults::hfViewShowsStoredWholeNumbers_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("leakage");
    // The running screen's display limits do not apply to a stored value.
    QTest::newRow("7 mA at 200 ohms") << 200 << 7;
    QTest::newRow("2500 mA at 500 ohms") << 500 << 2500;
    // A leakage of 0 is a reading and has to appear as "0". An empty label is what a view without
    // a usable element shows, see unexpectedElementShowsNothing.
    QTest::newRow("0 mA at 5115 ohms") << 5115 << 0;
}

void tst_ScreenViewDataTestResults::hfViewShowsStoredWholeNumbers()
{
    QFETCH(int, load);
    QFETCH(int, leakage);
    runView(hfElement(1, quint16(load), quint16(leakage)), [&](const ScreenBase *view) {
        // This view leaves the title empty, while the REM and user test views set one.
        QVERIFY(view->titleLabel()->text().isEmpty());
        // QString::number writes neither decimals nor group separators, so 2500 has to appear as
        // "2500".
        QCOMPARE(labelText(view, "load_value_label"), QString::number(load));
        QCOMPARE(labelText(view, "leakage_value_label"), QString::number(leakage));
        QCOMPARE(labelText(view, "load_unit_label"), QStringLiteral("ohms"));
        QCOMPARE(labelText(view, "leakage_unit_label"), QStringLiteral("mA"));
    });
}

void tst_ScreenViewDataTestResults::remViewShowsBothAlarmPoints()
{
    // Status 2 makes this a failed test: both alarm points are still shown beside the fail
    // verdict.
    runView(remElement(2, 300, 150), [&](const ScreenBase *view) {
        QCOMPARE(view->titleLabel()->text(), QStringLiteral("REM Test Result"));
        QCOMPARE(labelText(view, "up_label"), QStringLiteral("300"));
        QCOMPARE(labelText(view, "down_label"), QStringLiteral("150"));
        QCOMPARE(Verdict::of(view), Verdict::fail());
    });
}

void tst_ScreenViewDataTestResults::userViewShowsAValueOnlyWithAUnit_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<float>("result");
    QTest::addColumn<QString>("shownValue");
    // The sign of a stored value comes back from bit 3 of the status byte.
    QTest::newRow("-3.5 V") << "V" << -3.5f << "-3.50";
    // 12.25 and -3.5 are exact in binary, so the two decimals expected do not depend on how a
    // float is rounded.
    QTest::newRow("12.25 mOhm") << "mOhm" << 12.25f << "12.25";
    // Without a unit the box has to be hidden, and its text is not compared on this row.
    QTest::newRow("pass or fail only") << "" << 0.0f << "";
}

void tst_ScreenViewDataTestResults::userViewShowsAValueOnlyWithAUnit()
{
    QFETCH(QString, units);
    QFETCH(float, result);
    QFETCH(QString, shownValue);
    const QString name = QStringLiteral("Check the footswitch cable for cuts and kinks");
    runView(userElement(1, name, units, result), [&](const ScreenBase *view) {
        QCOMPARE(view->titleLabel()->text(), QStringLiteral("User Test"));
        const auto *nameEdit = view->findChild<const QPlainTextEdit *>(QStringLiteral("testNameTextEdit"));
        const auto *box = view->findChild<const QDoubleSpinBox *>(QStringLiteral("resultBox"));
        const auto *unit = view->findChild<const QLineEdit *>(QStringLiteral("unitLineEdit"));
        // Checked before the first use, since findChild gives null for a name or class that does
        // not match. The check leaves the lambda only.
        QVERIFY(nameEdit && box && unit);
        QCOMPARE(nameEdit->toPlainText(), name);
        QVERIFY(!shown(view, "label_2"));
        // The value and its unit appear or disappear together, and the unit string alone decides:
        // a result of 0 with a unit would still be shown.
        QCOMPARE(box->isVisible(), !units.isEmpty());
        QCOMPARE(unit->isVisible(), !units.isEmpty());
        if (!units.isEmpty()) {
            QCOMPARE(box->text(), shownValue);
            QCOMPARE(unit->text(), units);
        }
        // Neither the encoder nor a touch can reach a field.
        for (const QWidget *field : { static_cast<const QWidget *>(nameEdit), static_cast<const QWidget *>(box),
                                      static_cast<const QWidget *>(unit) })
            QCOMPARE(field->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Verdict::of(view), Verdict::pass());
    });
}

// Each view gets two bad inputs: a null pointer, and an element of the right class that carries
// the id of another test. The numbers in the row names are those ids.
void tst_ScreenViewDataTestResults::unexpectedElementShowsNothing_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("id"); // 0: no element at all
    QTest::newRow("HF leakage view, no element") << int(VqrIdHfLeakageTest) << 0;
    QTest::newRow("HF leakage view, element of id 226") << int(VqrIdHfLeakageTest) << int(VqrIdContPowerTest);
    QTest::newRow("REM view, no element") << int(VqrIdRemTest) << 0;
    QTest::newRow("REM view, element of id 1") << int(VqrIdRemTest) << int(VqrIdVisualTest);
    QTest::newRow("user test view, no element") << int(VqrIdUserTest) << 0;
    QTest::newRow("user test view, element of id 224") << int(VqrIdUserTest) << int(VqrIdRemTest);
}

void tst_ScreenViewDataTestResults::unexpectedElementShowsNothing()
{
    QFETCH(int, view);
    QFETCH(int, id);
    // A passed element of the view's class whose id names another test.
    Zk::VqrTestResultElement *element = nullptr;
    switch (view) {
    case VqrIdHfLeakageTest:
        element = hfElement(1, 200, 120);
        break;
    case VqrIdRemTest:
        element = remElement(1, 300, 150);
        break;
    default:
        element = userElement(1, "Check", "V", 2.0f);
        break;
    }
    // Declared before the screen, so it is destroyed after it: the view does not outlive the
    // element it was given.
    std::unique_ptr<Zk::VqrTestResultElement> owner(element);
    element->id = quint8(id);
    // For id 0 the element is built all the same, but the view gets null.
    const Zk::VqrTestResultElement *given = id == 0 ? nullptr : element;
    std::unique_ptr<ScreenBase> screen;
    // The labels that must exist and be empty. The user test view adds none, because its fields
    // are edits and a box, which are checked on their own below.
    QStringList values;
    switch (view) {
    case VqrIdHfLeakageTest: {
        auto v = std::make_unique<ScreenViewDataHFLeakageTestResult>(Canvas::instance());
        // A static_cast, unlike in viewOf: the class is right and only the id is wrong, so the
        // view itself has to notice it. A null pointer stays null through the cast.
        v->setResults(static_cast<const Zk::VqrTestResultElementHfTest *>(given));
        values << "load_value_label"
               << "leakage_value_label";
        screen = std::move(v);
        break;
    }
    case VqrIdRemTest: {
        auto v = std::make_unique<ScreenViewDataRemTestResult>(Canvas::instance());
        v->setResults(static_cast<const Zk::VqrTestResultElementESAREMTest *>(given));
        values << "up_label"
               << "down_label";
        screen = std::move(v);
        break;
    }
    default: {
        auto v = std::make_unique<ScreenViewDataUserTest>(Canvas::instance());
        v->setResults(static_cast<const Zk::VqrTestResultElementUserTest *>(given));
        screen = std::move(v);
        break;
    }
    }
    ScreenDriver driver;
    driver.waitForTop(screen.get()).check([&] {
        // The element was made with status 1, so a view that took it would show a pass here.
        QCOMPARE(Verdict::of(screen.get()), Verdict::blank());
        for (const QString &value : values)
            QCOMPARE(labelText(screen.get(), qPrintable(value)), QString());
        if (view == VqrIdUserTest) {
            QCOMPARE(screen->findChild<QPlainTextEdit *>(QStringLiteral("testNameTextEdit"))->toPlainText(), QString());
            QVERIFY(!shown(screen.get(), "resultBox"));
        }
    });
    driver.softKey(ScreenBase::F1);
    // F1 has to close the view with its exit code of 1 even when there is nothing to show.
    QCOMPARE(driver.exec(*screen), 1);
}

void tst_ScreenViewDataTestResults::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("status");
    for (const QString &language : TextFit::languages()) {
        const QByteArray l = language.toLatin1();
        // Only the two statuses that put a verdict on the screen, as a blank line has no text to
        // fit. With three views this makes six rows for each language.
        for (int status : { 1, 2 }) {
            const QByteArray s = status == 1 ? " pass" : " fail";
            QTest::newRow(l + " HF leakage" + s) << language << int(VqrIdHfLeakageTest) << status;
            QTest::newRow(l + " REM" + s) << language << int(VqrIdRemTest) << status;
            QTest::newRow(l + " user test" + s) << language << int(VqrIdUserTest) << status;
        }
    }
}

void tst_ScreenViewDataTestResults::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, id);
    QFETCH(int, status);
    // Installed before viewOf builds the view, so that texts set during construction are already
    // in this language, and held until the test returns.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    std::unique_ptr<Zk::VqrTestResultElement> element;
    switch (id) {
    case VqrIdHfLeakageTest:
        // Four digits in both values, to take up more room than the usual readings do. The element
        // goes straight to the view here, without being stored and read back.
        element.reset(hfElement(quint8(status), 5115, 2500));
        break;
    case VqrIdRemTest:
        element.reset(remElement(quint8(status), 5000, 5000));
        break;
    default:
        element.reset(userElement(quint8(status), "Check", "mOhm", -15500.0f));
        break;
    }
    std::unique_ptr<ScreenBase> view = viewOf(element.get());
    // The view is put on the canvas before its texts are measured, so that the fit is judged in
    // its place there.
    m_stage.canvas->addScreen(view.get());
    const auto misfits = TextFit::misfits(view.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

// The views are widgets and need the QApplication that this macro creates.
QTEST_MAIN(tst_ScreenViewDataTestResults)
#include "tst_screenviewdatatestresults.moc"
