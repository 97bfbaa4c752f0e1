// The power test menu: its items and keys as the instrument's firmware
// allows the external-load test or not, the settings page each choice opens,
// and the keys that close it.
#include "ScreenRig.h"

#include "ScreenDriver.h"
#include "ScreenPowerTestMenu.h"
#include "ScreenPowerTestSettingsPage1.h"
#include "ScreenPowerTestSettingsPage1Private.h"
#include "SharedDefaults.h"
#include "TextFitCheck.h"

#include <QListWidget>
#include <QTranslator>

namespace {

// In a list of keys: one detent of the encoder forward.
const int Detent = 1000;

// Finds the list by its object name, since the widget itself is not reachable from here. If no
// such child exists the loop ends at once and the result is empty, so the caller's comparison
// fails instead of the test crashing on a null pointer.
QStringList itemsOf(const ScreenMenu &menu)
{
    QStringList items;
    const auto *list = menu.findChild<const QListWidget *>(QStringLiteral("listWidget"));
    for (int row = 0; list && row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// Returns three entries in the order F2, F3, F4. A key without a function adds an empty string, so
// an expected list has to hold "" for it, as the "disabled" row does for F4.
QStringList keyLabels(const ScreenBase &screen)
{
    QStringList labels;
    for (ScreenBase::SoftKey key : { ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 })
        labels << screen.softKey(key)->text();
    return labels;
}

} // namespace

// Each test builds its own menu, lines up the key presses on a ScreenDriver and then lets exec()
// run the menu modally while they are played. The last press therefore has to close the menu, or
// exec() would not return.
class tst_ScreenPowerTestMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemsFollowTheExternalLoadSetting_data();
    void itemsFollowTheExternalLoadSetting();
    void eachChoiceOpensItsSettingsPageInWatts_data();
    void eachChoiceOpensItsSettingsPageInWatts();
    void backAndRedKeyClose_data();
    void backAndRedKeyClose();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    // Shared by all tests: started once in initTestCase(), then prepared before and finished after
    // each test function and each of its data rows.
    ScreenRig m_rig;
};

void tst_ScreenPowerTestMenu::initTestCase()
{
    m_rig.start();
}

void tst_ScreenPowerTestMenu::init()
{
    m_rig.prepare();
}

void tst_ScreenPowerTestMenu::cleanup()
{
    m_rig.finish();
}

// The "not set" row carries an invalid QVariant and expects the same menu as true, which pins down
// the default of a setting that was not written.
void tst_ScreenPowerTestMenu::itemsFollowTheExternalLoadSetting_data()
{
    QTest::addColumn<QVariant>("externalLoad"); // invalid: not set
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("keys");
    const QStringList three { "Continuous", "Graph", "External Load" };
    const QStringList threeKeys { "CONT", "GRAPH", "EXT" };
    QTest::newRow("enabled") << QVariant(true) << three << threeKeys;
    QTest::newRow("not set: enabled") << QVariant() << three << threeKeys;
    QTest::newRow("disabled") << QVariant(false) << QStringList { "Continuous", "Graph" }
                              << QStringList { "CONT", "GRAPH", "" };
}

void tst_ScreenPowerTestMenu::itemsFollowTheExternalLoadSetting()
{
    QFETCH(QVariant, externalLoad);
    QFETCH(QStringList, items);
    QFETCH(QStringList, keys);
    // The setting has to be in place before the menu is constructed. An invalid variant leaves the
    // key unwritten, because storing it would no longer test the missing key.
    if (externalLoad.isValid())
        QSettings().setValue(Key_ExternalLoadEnable, externalLoad);
    ScreenPowerTestMenu menu(Canvas::instance());
    QCOMPARE(menu.titleLabel()->text(), QStringLiteral("Choose Type of Power Test"));
    QCOMPARE(itemsOf(menu), items);
    QCOMPARE(keyLabels(menu), keys);
    QVERIFY(!menu.softKey(ScreenBase::F1)->icon().isNull());
    QCOMPARE(menu.currentIndex(), 0);

    ScreenDriver driver;
    // Two items mean the row with the external load disabled. The index is still 0 from the start,
    // so a highlight moved by F4 would show.
    if (items.size() == 2) {
        // Without the external load, F4 neither opens a page nor moves the highlight.
        driver.softKey(ScreenBase::F4).check([&] {
            QCOMPARE(ScreenDriver::topScreen(), &menu);
            QCOMPARE(menu.currentIndex(), 0);
        });
    }
    // Queued last in every row, so the menu closes with code 0 whether or not the F4 step came
    // before it.
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(menu), 0);
}

// "highlighted" is the row index in the menu's list. For "wheel to External Load, green" the
// highlight starts at 0, two detents take it to 2 and F6 opens that row; the direct keys F2, F3
// and F4 end on 0, 1 and 2.
void tst_ScreenPowerTestMenu::eachChoiceOpensItsSettingsPageInWatts_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("highlighted"); // once the page has closed
    QTest::newRow("F2") << QList<int> { ScreenBase::F2 } << int(MeasurementBoardController::ContinuousPowerTest)
                        << "CONTINUOUS MODE POWER TEST SETTINGS" << 0;
    QTest::newRow("F3") << QList<int> { ScreenBase::F3 } << int(MeasurementBoardController::GraphPowerTest)
                        << "GRAPH MODE POWER TEST SETTINGS" << 1;
    QTest::newRow("F4") << QList<int> { ScreenBase::F4 } << int(MeasurementBoardController::ExternalLoadPowerTest)
                        << "EXT. LOAD MODE POWER TEST SETTINGS" << 2;
    QTest::newRow("wheel to External Load, green")
        << QList<int> { Detent, Detent, ScreenBase::F6 } << int(MeasurementBoardController::ExternalLoadPowerTest)
        << "EXT. LOAD MODE POWER TEST SETTINGS" << 2;
    QTest::newRow("wheel to Graph, push")
        << QList<int> { Detent, ScreenBase::RotKey } << int(MeasurementBoardController::GraphPowerTest)
        << "GRAPH MODE POWER TEST SETTINGS" << 1;
}

void tst_ScreenPowerTestMenu::eachChoiceOpensItsSettingsPageInWatts()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, section);
    QFETCH(QString, title);
    QFETCH(int, highlighted);
    ScreenPowerTestMenu menu(Canvas::instance());
    ScreenDriver driver;
    // Detent is only a marker in the list and must stay distinct from every SoftKey value: it
    // becomes one turn of 120, while any other number is cast back to a soft key, the encoder's
    // push included.
    for (int key : keys) {
        if (key == Detent)
            driver.turn(120);
        else
            driver.softKey(ScreenBase::SoftKey(key));
    }
    // The cast is used without a null check because waitForTop() has already waited for a screen
    // of this type. The section shows that the right page opened, the unit and the suffix that it
    // was opened in watts, and the auto mode flag that it is not in editing mode.
    driver.waitForTop<ScreenPowerTestSettingsPage1>().check([&] {
        auto *page = dynamic_cast<ScreenPowerTestSettingsPage1 *>(ScreenDriver::topScreen());
        QCOMPARE(page->titleLabel()->text(), title);
        QCOMPARE(page->testSection(), section);
        QCOMPARE(page->testLimitsUnit(), int(TestSequenceManager::LIMITS_WATTS));
        QVERIFY(!page->isAutoModeEnabled());
        QCOMPARE(page->findChild<ScreenPowerTestSettingsPage1Private *>()->ui.upperLimitSpin->suffix(),
                 QStringLiteral(" W"));
    });
    // F1 closes the page first. Only with the menu on top again is the index read: F3, for
    // example, has moved it from 0 to 1 although the wheel was not turned.
    driver.softKey(ScreenBase::F1).waitForTop(&menu).check([&] { QCOMPARE(menu.currentIndex(), highlighted); });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(menu), 0);
    // Opening a page starts and saves nothing.
    QCOMPARE(m_rig.mcu->commandIds().count(Hardware_Checksum_Packet_Id), 0);
}

void tst_ScreenPowerTestMenu::backAndRedKeyClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("back") << int(ScreenBase::F1);
    QTest::newRow("red") << int(ScreenBase::F7);
}

// Both keys have to end the menu with the same code 0, so a caller cannot tell them apart.
void tst_ScreenPowerTestMenu::backAndRedKeyClose()
{
    QFETCH(int, key);
    ScreenPowerTestMenu menu(Canvas::instance());
    ScreenDriver driver;
    driver.softKey(ScreenBase::SoftKey(key));
    QCOMPARE(driver.exec(menu), 0);
}

void tst_ScreenPowerTestMenu::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenPowerTestMenu::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // Installed before the menu is built, so that texts set during construction are already looked
    // up in this language. The variable is held until the end of the test, past the measuring.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    ScreenPowerTestMenu menu(Canvas::instance());
    // The menu is put on the canvas directly instead of being run with exec(), because no key is
    // needed: the texts are only measured.
    m_rig.stage.canvas->addScreen(&menu);
    const auto misfits = TextFit::misfits(&menu);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

QTEST_MAIN(tst_ScreenPowerTestMenu)
#include "tst_screenpowertestmenu.moc"
