/*
 * Runs the user test screens and the REM limit screens under scripted keys and encoder turns, then
 * compares the exit code and what the screen leaves behind. A test sets its screen up through
 * setters, queues steps on a ScreenDriver, and lets exec() play them while the screen runs. The
 * run screen is judged by the element that ends up in the backend's result store, which all tests
 * share and init() empties; the editors and read-only views are judged by their getters. The last
 * test runs no script: it puts the screens on the canvas and measures their texts in each
 * language.
 */
#include "Backend.h"
#include "DoubleSpinBox.h"
#include "LineEdit.h"
#include "PlainTextEdit.h"
#include "RemRig.h"
#include "ScreenAutoModeRunUserTest.h"
#include "ScreenAutoRemTestSettings.h"
#include "ScreenDriver.h"
#include "ScreenUserTestEdit.h"
#include "ScreenViewDataRemTestSettings.h"
#include "ScreenViewDataUserTestSettings.h"
#include "SpinBox.h"
#include "TestResultManager.h"
#include "TextFitCheck.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QLabel>
#include <QTranslator>

#include <QtTest>
#include <functional>
#include <memory>

// The user test screens and the REM limit editors: what each key hands to the
// result store or back to the sequence editor, and what cannot be edited.
class tst_ScreenUserTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void runHandsOverOneElementPerKey_data();
    void runHandsOverOneElementPerKey();
    void runWithoutUnitIsAPassFailCheck();
    void editorSavesOnUpdateOnly_data();
    void editorSavesOnUpdateOnly();
    void readOnlyUserStepOnlyGoesBack();
    void remLimitEditorKeepsWhatTheBoxesHold_data();
    void remLimitEditorKeepsWhatTheBoxesHold();
    void readOnlyRemLimitsOnlyGoBack();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    // The store belongs to the Backend singleton, so results outlive a single test unless init()
    // deletes them.
    TestResultManager *store() const { return Backend::instance()->testResultManager(); }

    RemRig m_rig;
    // Made by the factory: the store owns what is handed to it.
    Zk::VqrTestResultElement *m_nothing = nullptr;
};

// QtTest calls this once, before the first init(), so the rig is running for every test below.
void tst_ScreenUserTest::initTestCase()
{
    m_rig.start();
}

// QtTest calls this before every test function and again before every data row, so each row starts
// with an empty store.
void tst_ScreenUserTest::init()
{
    store()->deleteAllTestResults();
    // A placeholder becomes the current result. If a screen handed over nothing, storing would
    // file this element, and the comparison with m_nothing in the run tests would expose it. Those
    // tests use only its address.
    m_nothing = Zk::VqrTestResultFactory::createElement(VqrIdUserTest);
    store()->setCurrentTestResult(m_nothing);
}

// The low two bits of statusByte are the status: 1 after PASS or green, 2 after FAIL or red. The
// red row adds 4, so 6 & 3 is still 2 and getStatus() matches FAIL; only the serialized byte and
// the exit code tell the two apart.
void tst_ScreenUserTest::runHandsOverOneElementPerKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("statusByte");
    QTest::newRow("PASS") << int(ScreenBase::F2) << 4 << 1;
    QTest::newRow("green") << int(ScreenBase::F6) << 4 << 1;
    QTest::newRow("FAIL") << int(ScreenBase::F4) << 3 << 2;
    QTest::newRow("red, with a value entered") << int(ScreenBase::F7) << 1 << 6;
}

void tst_ScreenUserTest::runHandsOverOneElementPerKey()
{
    QFETCH(int, key);
    QFETCH(int, exitCode);
    QFETCH(int, statusByte);
    // As the sequence runner sets up a step with a unit.
    ScreenAutoModeRunUserTest screen(Canvas::instance());
    screen.hideUnitLabel();
    screen.setTestName(QStringLiteral("Check the footswitch cable"));
    screen.showResultsBox(true, true);
    screen.setTestUnit(QStringLiteral("mOhm"));
    // This leaves the result box editable: the encoder still moves it below. The name is what
    // becomes read-only, as the pass/fail test checks.
    screen.disableInput();
    auto *box = screen.findChild<DoubleSpinBox *>(QStringLiteral("resultBox"));
    // The screen is not shown yet, so isVisible() would be false whatever the setup did.
    // isVisibleTo() asks whether the box would appear once the screen does.
    QVERIFY(box->isVisibleTo(&screen));
    QCOMPARE(box->value(), 0.0);
    // Notches half a second apart: no acceleration.
    box->setIntervalSource([] { return 0.5f; });
    ScreenDriver driver;
    // The result box has the focus; the push puts it in edit mode, and each
    // notch moves it by 0.1.
    driver.check([&] { QVERIFY(box->hasFocus()); }).push().turn(-120).turn(-120);
    // A wheel delta of 120 is one notch, so two turns of -120 take the box from 0.0 to -0.2. The
    // negative value is deliberate: it also exercises the sign bit in the status byte. A QVERIFY
    // or QCOMPARE that fails in a lambda records the failure but leaves only the lambda, so the
    // script goes on.
    driver.check([&] { QCOMPARE(box->value(), -0.2); });
    driver.softKey(ScreenBase::SoftKey(key));
    QCOMPARE(driver.exec(screen), exitCode);

    store()->storeCurrentTestResult();
    // Index 0 is the element just stored, because init() emptied the store. The cast gives null
    // for any other element type, so the pointer is checked before its fields are read.
    auto *element = dynamic_cast<Zk::VqrTestResultElementUserTest *>(store()->getTestResultPtr(0));
    QVERIFY(element);
    QVERIFY(element != m_nothing);
    QCOMPARE(int(element->id), 253);
    QCOMPARE(QString(element->TestName), QStringLiteral("Check the footswitch cable"));
    QCOMPARE(QString(element->TestUnits), QStringLiteral("mOhm"));
    QCOMPARE(element->Result, -0.2f);
    QCOMPARE(element->getStatus(), statusByte & 3);
    // The stream writes straight into the array, so the bytes can be read while it is still open.
    // With the sign bit added, the rows expect 9, 9, 10 and 14 as the last byte.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    element->serialize(out, false);
    // The status byte is the last byte; the sign of the value is its bit 3.
    QCOMPARE(quint8(bytes.back()), quint8(statusByte | 0x08));
}

void tst_ScreenUserTest::runWithoutUnitIsAPassFailCheck()
{
    ScreenAutoModeRunUserTest screen(Canvas::instance());
    screen.hideUnitLabel();
    screen.setTestName(QStringLiteral("Visual inspection"));
    screen.showResultsBox(false, false);
    screen.hideUnitEdit();
    screen.setTestUnit(QString());
    screen.disableInput();
    // A value is set although the result box is hidden. The stored element must still hold 0, so
    // this 12.5 must not reach the result.
    screen.setTestResult(12.5);
    ScreenDriver driver;
    // Visibility is checked while the screen runs. Before exec() isVisible() would be false for
    // all three widgets, and the checks would prove nothing.
    driver.check([&] {
        QVERIFY(!screen.findChild<QLabel *>(QStringLiteral("label_2"))->isVisible());
        QVERIFY(!screen.findChild<LineEdit *>(QStringLiteral("unitLineEdit"))->isVisible());
        QVERIFY(!screen.findChild<DoubleSpinBox *>(QStringLiteral("resultBox"))->isVisible());
        // The name cannot be edited in a run.
        auto *name = screen.findChild<PlainTextEdit *>(QStringLiteral("testNameTextEdit"));
        QVERIFY(name->isReadOnly());
        QCOMPARE(name->focusPolicy(), Qt::NoFocus);
    });
    // F1 and F3 do nothing; F2 passes.
    driver.softKey(ScreenBase::F1).softKey(ScreenBase::F3).check([&] { QVERIFY(screen.isRunning()); });
    driver.softKey(ScreenBase::F2);
    QCOMPARE(driver.exec(screen), 4);
    store()->storeCurrentTestResult();
    auto *element = dynamic_cast<Zk::VqrTestResultElementUserTest *>(store()->getTestResultPtr(0));
    QVERIFY(element && element != m_nothing);
    QCOMPARE(element->Result, 0.0f);
    QVERIFY(QString(element->TestUnits).isEmpty());
    QCOMPARE(element->getStatus(), 1);
}

// The exit code is how the caller learns whether to take the texts over: 2 for UPDATE, 1 for back.
void tst_ScreenUserTest::editorSavesOnUpdateOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("UPDATE") << int(ScreenBase::F4) << 2;
    QTest::newRow("back") << int(ScreenBase::F1) << 1;
}

void tst_ScreenUserTest::editorSavesOnUpdateOnly()
{
    QFETCH(int, key);
    QFETCH(int, exitCode);
    ScreenUserTestEdit screen(Canvas::instance());
    screen.setTestName(QStringLiteral("Check the cable"));
    screen.setTestUnit(QStringLiteral("V"));
    QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QStringLiteral("UPDATE"));
    auto *name = screen.findChild<PlainTextEdit *>(QStringLiteral("testNameTextEdit"));
    auto *unit = screen.findChild<LineEdit *>(QStringLiteral("unitLineEdit"));
    // What the record holds: 200 characters of name, 25 of unit.
    QCOMPARE(name->getMaxLength(), 200);
    QCOMPARE(unit->maxLength(), 25);
    ScreenDriver driver;
    // Green and red end the run screen but must leave the editor open, so the exit code can only
    // come from the soft key queued next.
    driver.green().red().check([&] { QVERIFY(screen.isRunning()); });
    driver.softKey(ScreenBase::SoftKey(key));
    QCOMPARE(driver.exec(screen), exitCode);
    // Nothing was typed, so both ways out must return the texts exactly as they were set.
    QCOMPARE(screen.getTestName(), QStringLiteral("Check the cable"));
    QCOMPARE(screen.getTestUnit(), QStringLiteral("V"));
}

void tst_ScreenUserTest::readOnlyUserStepOnlyGoesBack()
{
    ScreenViewDataUserTestSettings screen(Canvas::instance());
    screen.setTestName(QStringLiteral("Check the cable"));
    QVERIFY(screen.softKey(ScreenBase::F4)->text().isEmpty());
    QVERIFY(!screen.softKey(ScreenBase::F1)->icon().isNull());
    ScreenDriver driver;
    // F4 has no label here, and pressing it must do nothing, as must green and red. Only F1 ends
    // the screen, with 1.
    driver.softKey(ScreenBase::F4).green().red().check([&] {
        QVERIFY(screen.isRunning());
        QCOMPARE(screen.findChild<PlainTextEdit *>(QStringLiteral("testNameTextEdit"))->focusPolicy(), Qt::NoFocus);
    });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 1);
}

// UPDATE is on F3 here, not on F4 as in the user test editor. The boxes stop at 500, so a limit of
// 650 comes back as 500. The two limits are not held against each other: 100 up with 300 down
// passes through unchanged.
void tst_ScreenUserTest::remLimitEditorKeepsWhatTheBoxesHold_data()
{
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("upShown");
    QTest::addColumn<int>("downShown");
    QTest::newRow("UPDATE") << 400 << 100 << int(ScreenBase::F3) << 2 << 400 << 100;
    QTest::newRow("stored limit above 500") << 650 << 100 << int(ScreenBase::F3) << 2 << 500 << 100;
    QTest::newRow("down above up, unchanged") << 100 << 300 << int(ScreenBase::F3) << 2 << 100 << 300;
    QTest::newRow("back") << 400 << 100 << int(ScreenBase::F1) << 1 << 400 << 100;
}

void tst_ScreenUserTest::remLimitEditorKeepsWhatTheBoxesHold()
{
    QFETCH(int, up);
    QFETCH(int, down);
    QFETCH(int, key);
    QFETCH(int, exitCode);
    QFETCH(int, upShown);
    QFETCH(int, downShown);
    // Cleared before the screen is built, so that a key written by the constructor, the setters or
    // the run would show up in the final check.
    QSettings().clear();
    ScreenAutoRemTestSettings screen(Canvas::instance());
    screen.setUpLimit(up);
    screen.setDownLimit(down);
    QCOMPARE(screen.titleLabel()->text(), screen.tr("REM Test Settings"));
    ScreenDriver driver;
    // Neither the green key nor F2 or F4 ends the editor.
    driver.green().softKey(ScreenBase::F2).softKey(ScreenBase::F4).check([&] { QVERIFY(screen.isRunning()); });
    driver.softKey(ScreenBase::SoftKey(key));
    QCOMPARE(driver.exec(screen), exitCode);
    QCOMPARE(screen.getUpLimit(), upShown);
    QCOMPARE(screen.getDownLimit(), downShown);
    // The editor never touches the settings store.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_ScreenUserTest::readOnlyRemLimitsOnlyGoBack()
{
    ScreenViewDataRemTestSettings screen(Canvas::instance());
    screen.setUpLimit(350);
    screen.setDownLimit(120);
    QVERIFY(screen.softKey(ScreenBase::F3)->text().isEmpty());
    auto *up = screen.findChild<SpinBox *>(QStringLiteral("upLimitSpin"));
    ScreenDriver driver;
    // The turn would move a focused, editable spin box. The limit must stay at 350 because the box
    // is disabled and has no focus.
    driver.softKey(ScreenBase::F3).turn(120).check([&] {
        QVERIFY(screen.isRunning());
        QVERIFY(!up->isEnabled());
        QVERIFY(!up->hasFocus());
        QCOMPARE(screen.getUpLimit(), 350);
    });
    driver.softKey(ScreenBase::F1);
    // Back ends this view with 0, whereas the read-only user step ends with 1.
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(screen.getDownLimit(), 120);
}

void tst_ScreenUserTest::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    for (const QString &language : TextFit::languages()) {
        // The screen names are matched as plain text in the test, whose final else takes whatever
        // is left. A name added here needs its own branch there, or the read-only REM limits would
        // be measured in its place.
        for (const char *screen :
             { "user test run", "user test editor", "user test read-only", "REM limit editor", "REM limits read-only" })
            QTest::newRow(qPrintable(language + QLatin1String(", ") + QLatin1String(screen)))
                << language << QString::fromLatin1(screen);
    }
}

void tst_ScreenUserTest::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, screen);
    // Installed before any screen is built, because tr() looks a text up when it is called and
    // texts set in a constructor would otherwise stay untranslated.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // The longest name and unit the record holds, as a sequence step shows them.
    const QString name = QString(200, QLatin1Char('W'));
    const QString unit = QString(25, QLatin1Char('W'));
    // Each branch keeps a pointer of the concrete type for its setters, then hands the screen to
    // this owner, which deletes it when the test returns, even after a failed check.
    std::unique_ptr<ScreenBase> shown;
    if (screen == QLatin1String("user test run")) {
        auto *run = new ScreenAutoModeRunUserTest(Canvas::instance());
        run->setTestName(name);
        run->showResultsBox(true, true);
        run->setTestUnit(QStringLiteral("mOhm"));
        shown.reset(run);
    } else if (screen == QLatin1String("user test editor")) {
        auto *edit = new ScreenUserTestEdit(Canvas::instance());
        edit->setTestName(name);
        edit->setTestUnit(unit);
        shown.reset(edit);
    } else if (screen == QLatin1String("user test read-only")) {
        auto *view = new ScreenViewDataUserTestSettings(Canvas::instance());
        view->setTestName(name);
        shown.reset(view);
    } else if (screen == QLatin1String("REM limit editor")) {
        auto *limits = new ScreenAutoRemTestSettings(Canvas::instance());
        // 500 is the highest value the boxes accept, so it stands for the widest limits.
        limits->setUpLimit(500);
        limits->setDownLimit(500);
        shown.reset(limits);
    } else {
        auto *limits = new ScreenViewDataRemTestSettings(Canvas::instance());
        limits->setUpLimit(500);
        limits->setDownLimit(500);
        shown.reset(limits);
    }
    Canvas::instance()->addScreen(shown.get());
    const auto misfits = TextFit::misfits(shown.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

QTEST_MAIN(tst_ScreenUserTest)
#include "tst_screenusertest.moc"
