/*
 * Runs the whole program once inside the test process against a simulated instrument and walks its
 * menus the way a user does, by key and wheel. A case first fills a ScreenDriver with steps
 * (presses, turns, waits for a screen on top, checks) and only then runs them: m_program.drive()
 * plays a script that begins at the start-up screen, driver.exec() one that belongs to a menu the
 * case made itself. The program must be up before the first case, and because it is shared, a
 * script that begins at the start-up screen also has to end there. QSettings and the current
 * language are shared too, so cases write the settings whose values they compare and put the
 * language back.
 */
#include "Backend.h"
#include "Canvas.h"
#include "LanguageSettings.h"
#include "ProgramFixture.h"
#include "ReturnElectrodeMonitoringController.h"
#include "ScreenDataMenu.h"
#include "ScreenHFLeakageTestSettingsPage1.h"
#include "ScreenInfo.h"
#include "ScreenMainMenu.h"
#include "ScreenPowerTestMenu.h"
#include "ScreenRemoteControl.h"
#include "ScreenRunRemTest.h"
#include "ScreenSetupMenu.h"
#include "ScreenStartup.h"
#include "SharedDefaults.h"
#include "SimulatedInstrument.h"
#include "SimulatedUsbSerialGadget.h"
#include "TextFitCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

// The main and setup menus of the program brought up in this process, reached
// from its start-up screen through the instrument's keys.
class tst_Menus : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot before the others and skips them if it fails. The rest run in the
    // order declared here, once per table row where a slot of the same name with _data exists.
    void initTestCase();

    void startupKeysOpenTheirScreens();
    void remoteControlRunsWhenTheStartupSlotIsInvoked();
    void mainMenuShowsItsItemsAndKeys();
    void setupMenuShowsItsItemsAndKeys();
    void backArrowAndRedKeyCloseEitherMenu_data();
    void backArrowAndRedKeyCloseEitherMenu();
    void greenKeyAndPushOpenTheHighlightedItem_data();
    void greenKeyAndPushOpenTheHighlightedItem();
    void setupRowsOpenTheirScreenOnce_data();
    void setupRowsOpenTheirScreenOnce();
    void focusMovesOnOnlyAfterTheScreensThatAskForIt_data();
    void focusMovesOnOnlyAfterTheScreensThatAskForIt();
    void aboutShowsTheVersionsAndSerialNumbers_data();
    void aboutShowsTheVersionsAndSerialNumbers();
    void aboutClosesOnlyWithTheBackArrow();
    void languageChangeRetranslatesTheMenus();
    void menusFitInEveryLanguage();

private:
    static QStringList items(const ScreenMenu *menu);
    static QStringList keyLabels(const ScreenBase *screen);
    static QString aboutText();

    // One program serves all the cases, so whatever a case leaves open on its canvas is what the
    // next one finds.
    ProgramFixture m_program;
};

// Gives the row texts from top to bottom. A menu without a child named "listWidget" gives an empty
// list, so the caller's compare fails with a readable difference.
QStringList tst_Menus::items(const ScreenMenu *menu)
{
    QStringList texts;
    const auto *list = menu->findChild<QListWidget *>(QStringLiteral("listWidget"));
    // The null check of the list stands in the loop condition, ahead of the call to count().
    for (int row = 0; list && row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Gives four entries in the order F1 to F4. A key with neither icon nor text still gives an empty
// string, so the position in the list tells the key. The buttons are used unchecked: the screen
// must have all four.
QStringList tst_Menus::keyLabels(const ScreenBase *screen)
{
    QStringList labels;
    for (ScreenBase::SoftKey key : { ScreenBase::F1, ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 }) {
        const QPushButton *button = screen->softKey(key);
        // The icon is asked first, so a key that holds an icon counts as "<icon>" even if it has a
        // text as well.
        labels << (button->icon().isNull() ? button->text() : QStringLiteral("<icon>"));
    }
    return labels;
}

// An empty result means that no ScreenInfo is on top or that it has no such label. Callers compare
// with a text that is not empty, so either case fails their check.
QString tst_Menus::aboutText()
{
    const auto *about = ProgramFixture::top<ScreenInfo>();
    if (!about)
        return QString();
    const auto *label = about->findChild<QLabel *>(QStringLiteral("informativeTextLabel"));
    return label ? label->text() : QString();
}

void tst_Menus::initTestCase()
{
    QVERIFY(m_program.bringUp());
    // The cast gives null if the program came up with another first screen, which the next check
    // turns into a failure.
    auto *first = qobject_cast<ScreenStartup *>(m_program.shell()->firstScreen());
    QVERIFY(first);
    // Keeps the event loop running until the start-up screen has stopped listening, so that no
    // case presses a key while it still does.
    QTRY_VERIFY(!first->isListening());
}

// Visits the four keys in one script. F1 closes each opened screen, and the wait for ScreenStartup
// after it keeps the next key from reaching the screen that is still closing.
void tst_Menus::startupKeysOpenTheirScreens()
{
    ReturnElectrodeMonitoringController *rem = Backend::instance()->remController();
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenStartup>()
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenRunRemTest>()
        // The REM test calibrates the dialer on entry; its back key works
        // once the calibration is through.
        .waitFor(QStringLiteral("the REM dialer calibrated"), [rem] { return rem->isCallibrated(); })
        .waitFor(QStringLiteral("the REM test's panel closed"),
                 [] {
                     // Looked up again on each call, and both a missing and a hidden panel count
                     // as closed, so it does not matter whether the panel is deleted or only
                     // hidden.
                     const QWidget *panel
                         = ScreenDriver::topScreen()->findChild<QWidget *>(QStringLiteral("MessageWidget"));
                     return !panel || !panel->isVisible();
                 })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenStartup>()
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenHFLeakageTestSettingsPage1>()
        .check([] {
            // A manual test: the power of the ESU is asked for only while a
            // sequence is edited.
            const auto *page = ProgramFixture::top<ScreenHFLeakageTestSettingsPage1>();
            const auto *power = page->findChild<QWidget *>(QStringLiteral("powerSpin"));
            QVERIFY(power);
            // isHidden() tells the widget's own state. Unlike !isVisible(), it does not become
            // true merely because a parent is not shown.
            QVERIFY(power->isHidden());
        })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenStartup>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenPowerTestMenu>()
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenStartup>();
    m_program.drive(driver);
    // Compares the objects and not just their class: the script must end on the very screen the
    // program began with.
    QCOMPARE(ScreenDriver::topScreen(), m_program.shell()->firstScreen());
}

void tst_Menus::remoteControlRunsWhenTheStartupSlotIsInvoked()
{
    SimulatedUsbSerialGadget *pc = m_program.instrument()->usbSerialGadget();
    QSettings settings;
    // The answer expected below is built from these two values: the serial number is repeated as
    // it is, and 8.04f appears as "Ver8.04". They have to be stored before the request is sent.
    settings.setValue(QLatin1String(Key_Measurement_Serial_Number), QByteArray("RC-4711"));
    settings.setValue(QLatin1String(Key_Display_Version), 8.04f);
    settings.sync();
    // The wait below compares all that the PC has received, so anything left from before would
    // keep it from matching.
    pc->clearReceived();

    // The slot is queued, so the check returns first and the slot runs from the event loop. The
    // driver can then go on to the wait for the new screen, even if the slot stays in that screen
    // until it closes.
    ScreenDriver driver;
    driver
        .check([this] {
            // No key leads there: only the slot, through the meta-object system.
            QVERIFY(QMetaObject::invokeMethod(m_program.shell()->firstScreen(), "LaunchRemoteControl",
                                              Qt::QueuedConnection));
        })
        .waitForTop<ScreenRemoteControl>()
        .check([pc] {
            // The port has to be there before something can be sent through it. The request ends
            // with a carriage return, the answer with a line feed.
            QVERIFY2(pc->isPresent(), "the USB serial port did not come up");
            QVERIFY(pc->send("*IDN?\r"));
        })
        .waitFor(QStringLiteral("the identification at the PC"),
                 [pc] { return pc->received() == "ZELVO,OSTVARNE,RC-4711,Ver8.04\n"; })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenStartup>();
    m_program.drive(driver);
    QCOMPARE(ScreenDriver::topScreen(), m_program.shell()->firstScreen());
}

// Besides the texts, this shows that opening a row by its soft key moves the highlight to that
// row: from 0, F4 leaves it at 2, and F3 then leaves it at 1.
void tst_Menus::mainMenuShowsItsItemsAndKeys()
{
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .check([] {
            auto *menu = ProgramFixture::top<ScreenMainMenu>();
            QCOMPARE(menu->titleLabel()->text(), QStringLiteral("Menu"));
            QCOMPARE(items(menu), QStringList({ "Auto Mode", "Data", "Setup" }));
            // Rows and keys run in parallel after the back arrow: row 0 goes with F2, row 1 with
            // F3, row 2 with F4.
            QCOMPARE(keyLabels(menu), QStringList({ "<icon>", "AUTO", "DATA", "SETUP" }));
            QCOMPARE(menu->currentIndex(), 0);
        })
        // F4 opens the setup menu; once it has closed, "Setup" is highlighted.
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenSetupMenu>()
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .check([] { QCOMPARE(ProgramFixture::top<ScreenMainMenu>()->currentIndex(), 2); })
        // F3 opens the data menu; once it has closed, "Data" is highlighted.
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenDataMenu>()
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .check([] { QCOMPARE(ProgramFixture::top<ScreenMainMenu>()->currentIndex(), 1); })
        .softKey(ScreenBase::F1);
    m_program.drive(driver);
    // The script's last step only presses the key, so this is where the return to the start-up
    // screen is checked.
    QVERIFY(ProgramFixture::top<ScreenStartup>());
}

void tst_Menus::setupMenuShowsItsItemsAndKeys()
{
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenSetupMenu>()
        .check([] {
            auto *menu = ProgramFixture::top<ScreenSetupMenu>();
            QCOMPARE(menu->titleLabel()->text(), QStringLiteral("Setup"));
            QCOMPARE(items(menu),
                     QStringList({ "Test Sequences", "Time / Date", "Language", "Factory Restore", "About" }));
            // Five rows share three keys. F2 and F3 belong to the first two rows and F4 to the
            // last, which leaves "Language" and "Factory Restore" without a key.
            QCOMPARE(keyLabels(menu), QStringList({ "<icon>", "TEST SEQ", "TIME", "ABOUT" }));
            QCOMPARE(menu->currentIndex(), 0);
            // The pointer can be used unchecked: without the list, items() would have been empty
            // and the compare above would already have left this step.
            const auto *list = menu->findChild<QListWidget *>(QStringLiteral("listWidget"));
            QCOMPARE(list->spacing(), 0);
        })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .softKey(ScreenBase::F1);
    m_program.drive(driver);
}

void tst_Menus::backArrowAndRedKeyCloseEitherMenu_data()
{
    QTest::addColumn<bool>("setup");
    // Keys are stored as int, which Qt's meta-type system knows without a declaration, and are
    // cast back to SoftKey in the test.
    QTest::addColumn<int>("key");
    QTest::newRow("main menu, back arrow") << false << int(ScreenBase::F1);
    QTest::newRow("main menu, red key") << false << int(ScreenBase::F7);
    QTest::newRow("setup menu, back arrow") << true << int(ScreenBase::F1);
    QTest::newRow("setup menu, red key") << true << int(ScreenBase::F7);
}

// Opens a menu directly on the canvas instead of through the start-up screen. Both keys must end
// it with the same result, 0.
void tst_Menus::backArrowAndRedKeyCloseEitherMenu()
{
    QFETCH(bool, setup);
    QFETCH(int, key);

    // Held through the base class, so one script serves both menus. The pointer owns the menu
    // although the canvas is passed to its constructor: deleting a child first takes it off its
    // parent.
    std::unique_ptr<ScreenMenu> menu;
    if (setup)
        menu = std::make_unique<ScreenSetupMenu>(Canvas::instance());
    else
        menu = std::make_unique<ScreenMainMenu>(Canvas::instance());
    ScreenDriver driver;
    // Waits for this very object, whereas waitForTop with a type is content with whichever screen
    // of that type is on top.
    driver.waitForTop(menu.get()).softKey(ScreenBase::SoftKey(key));
    QCOMPARE(driver.exec(*menu), 0);
}

void tst_Menus::greenKeyAndPushOpenTheHighlightedItem_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("green key") << int(ScreenBase::F6);
    QTest::newRow("push") << int(ScreenBase::RotKey);
}

// One turn of 120 moves the highlight down one row, -120 moves it up one, and both ends wrap. In
// the main menu two turns lead from 0 to 2. In the setup menu -120 leads from 0 to 4, and +120
// after the About screen from 4 back to 0. The main menu then wraps from 2 to 0 as well.
void tst_Menus::greenKeyAndPushOpenTheHighlightedItem()
{
    QFETCH(int, key);
    // The same key is used in both menus, so a row of the table tests one way of confirming from
    // end to end.
    const auto confirm = ScreenBase::SoftKey(key);

    QSettings().setValue(QLatin1String(Key_Measurement_AVR_Version), 2.5f);
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        // The wheel moves the highlight down to "Setup".
        .turn(120)
        .turn(120)
        .check([] { QCOMPARE(ProgramFixture::top<ScreenMainMenu>()->currentIndex(), 2); })
        .softKey(confirm)
        .waitForTop<ScreenSetupMenu>()
        // Upward past the top wraps round to "About".
        .turn(-120)
        .check([] { QCOMPARE(ProgramFixture::top<ScreenSetupMenu>()->currentIndex(), 4); })
        .softKey(confirm)
        .waitForTop<ScreenInfo>()
        .check([] { QVERIFY(aboutText().startsWith(QLatin1String("Display Version: "))); })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenSetupMenu>()
        // The list has the focus again: the wheel still moves the highlight.
        .turn(120)
        .check([] { QCOMPARE(ProgramFixture::top<ScreenSetupMenu>()->currentIndex(), 0); })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .turn(120)
        .check([] { QCOMPARE(ProgramFixture::top<ScreenMainMenu>()->currentIndex(), 0); })
        .softKey(ScreenBase::F7);
    m_program.drive(driver);
}

void tst_Menus::setupRowsOpenTheirScreenOnce_data()
{
    // "row" is where the wheel puts the highlight before the key is pressed, "rowAfter" where it
    // must be once the opened screen has closed. They differ only for F3, which is pressed from
    // the first row.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("rowAfter");

    // Plain ints, because a value streamed into a test row must have exactly the type of its
    // column.
    const int timeDate = ScreenSetupMenu::TimeDateRow;
    const int language = ScreenSetupMenu::LanguageRow;
    const int restore = ScreenSetupMenu::FactoryRestoreRow;
    // F3 from the first row: the list menu highlights its item afterwards.
    QTest::newRow("Time / Date, F3") << 0 << int(ScreenBase::F3) << "ScreenTimeDate" << timeDate;
    // The green key and the push click the row's soft key.
    QTest::newRow("Time / Date, green key") << timeDate << int(ScreenBase::F6) << "ScreenTimeDate" << timeDate;
    QTest::newRow("Time / Date, push") << timeDate << int(ScreenBase::RotKey) << "ScreenTimeDate" << timeDate;
    // Rows bound to no key: the setup menu opens their screens itself.
    QTest::newRow("Language, green key") << language << int(ScreenBase::F6) << "ScreenLanguage" << language;
    QTest::newRow("Language, push") << language << int(ScreenBase::RotKey) << "ScreenLanguage" << language;
    QTest::newRow("Factory Restore, green key") << restore << int(ScreenBase::F6) << "ScreenMemoryUsage" << restore;
    QTest::newRow("Factory Restore, push") << restore << int(ScreenBase::RotKey) << "ScreenMemoryUsage" << restore;
}

void tst_Menus::setupRowsOpenTheirScreenOnce()
{
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, screen);
    QFETCH(int, rowAfter);

    ScreenSetupMenu menu(Canvas::instance());
    // Raised by a script step that follows the wait for the opened screen, so the compare with 1
    // at the end shows that the script got that far.
    int opened = 0;
    ScreenDriver driver;
    driver.waitForTop(&menu);
    // Adds one step per row to the script and moves nothing yet: a row of 2 adds two turns, none
    // are needed for row 0. The check that follows confirms the position before the key is
    // pressed.
    for (int turn = 0; turn < row; ++turn)
        driver.turn(120);
    // The steps may refer to the locals of this function because exec() below runs them before it
    // returns.
    driver.check([&] { QCOMPARE(menu.currentIndex(), row); })
        .softKey(ScreenBase::SoftKey(key))
        .waitFor(QStringLiteral("a %1 on top").arg(screen),
                 [screen] {
                     // The top screen can be null between two screens, which counts as not there
                     // yet. The class is compared by its meta-object name, so that the table can
                     // give the expected screen as text.
                     const ScreenBase *top = ScreenDriver::topScreen();
                     return top && screen == QLatin1String(top->metaObject()->className());
                 })
        .check([&] { ++opened; })
        .softKey(ScreenBase::F1)
        .waitForTop(&menu)
        .check([&] {
            // Nothing else is on its way: for the rows without a key, the
            // back arrow they fall back to shows only an icon and is never
            // clicked.
            QVERIFY(!menu.softKey(ScreenBase::F1)->isDown());
            // The turn after this expects rowAfter + 1 without any wrapping. That holds since none
            // of the rows tested is the last: even "Factory Restore" is followed by "About".
            QCOMPARE(menu.currentIndex(), rowAfter);
        })
        // The list has the focus again: the wheel moves the highlight.
        .turn(120)
        .check([&] { QCOMPARE(menu.currentIndex(), rowAfter + 1); })
        .softKey(ScreenBase::F1);
    // Opens the menu and plays the script. If a second screen had come up after the first, the
    // menu would not be the one to take the final turn and F1.
    QCOMPARE(driver.exec(menu), 0);
    QCOMPARE(opened, 1);
}

void tst_Menus::focusMovesOnOnlyAfterTheScreensThatAskForIt_data()
{
    QTest::addColumn<bool>("setup");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("screen");
    // False for just two rows, "Auto Mode" and "Test Sequences": after their screens the focus
    // must still be on the list. The other six must hand it on to the next input.
    QTest::addColumn<bool>("moves");

    QTest::newRow("main: Auto Mode, F2") << false << 0 << int(ScreenBase::F2) << "ScreenAutoModeAssetId" << false;
    QTest::newRow("main: Data, F3") << false << 0 << int(ScreenBase::F3) << "ScreenDataMenu" << true;
    QTest::newRow("main: Setup, F4") << false << 0 << int(ScreenBase::F4) << "ScreenSetupMenu" << true;
    QTest::newRow("setup: Test Sequences, F2") << true << 0 << int(ScreenBase::F2) << "ScreenTestSequences" << false;
    QTest::newRow("setup: Time / Date, F3") << true << 0 << int(ScreenBase::F3) << "ScreenTimeDate" << true;
    QTest::newRow("setup: About, F4") << true << 0 << int(ScreenBase::F4) << "ScreenInfo" << true;
    QTest::newRow("setup: Language, green key")
        << true << int(ScreenSetupMenu::LanguageRow) << int(ScreenBase::F6) << "ScreenLanguage" << true;
    QTest::newRow("setup: Factory Restore, green key")
        << true << int(ScreenSetupMenu::FactoryRestoreRow) << int(ScreenBase::F6) << "ScreenMemoryUsage" << true;
}

// Opens one screen from the menu, closes it with F1 and looks at which of two inputs then has the
// menu's focus.
void tst_Menus::focusMovesOnOnlyAfterTheScreensThatAskForIt()
{
    QFETCH(bool, setup);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, screen);
    QFETCH(bool, moves);

    std::unique_ptr<ScreenMenu> menu;
    if (setup)
        menu = std::make_unique<ScreenSetupMenu>(Canvas::instance());
    else
        menu = std::make_unique<ScreenMainMenu>(Canvas::instance());
    // The list is a menu's only input, so a move of the focus from it would
    // come back to it unseen: a second input after it shows where it went.
    QWidget *next = new QLineEdit(menu.get());
    // Held as a plain QWidget, like the line edit, so that the choice between the two and the
    // compare with focusWidget() work on one pointer type.
    QWidget *list = menu->findChild<QListWidget *>(QStringLiteral("listWidget"));
    ScreenDriver driver;
    // The starting point has to be certain: only if the list has the focus now does finding it on
    // the line edit later mean that it moved. focusWidget() asks for the menu's own focus child,
    // which it remembers while another screen is in front.
    driver.waitForTop(menu.get()).check([&] { QCOMPARE(menu->focusWidget(), list); });
    for (int turn = 0; turn < row; ++turn)
        driver.turn(120);
    driver.softKey(ScreenBase::SoftKey(key))
        .waitFor(QStringLiteral("a %1 on top").arg(screen),
                 [screen] {
                     const ScreenBase *top = ScreenDriver::topScreen();
                     return top && screen == QLatin1String(top->metaObject()->className());
                 })
        .softKey(ScreenBase::F1)
        .waitForTop(menu.get())
        .check([&] { QCOMPARE(menu->focusWidget(), moves ? next : list); })
        .softKey(ScreenBase::F7);
    QCOMPARE(driver.exec(*menu), 0);
}

void tst_Menus::aboutShowsTheVersionsAndSerialNumbers_data()
{
    // A QVariant, so that a row can also hold no value at all. The test then removes the key
    // instead of storing a zero.
    QTest::addColumn<QVariant>("measurementVersion");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("expected");

    // Common to all rows. The texts before it end with one line break and this begins with two,
    // which makes two empty lines in between.
    const QString tail = QStringLiteral(
        "\n\nThis Software is based in part on the work of the Qwt project (https://qwt.sourceforge.io)");
    // This row and the next stand on either side of the limit: 5.0 shows the line with the CT
    // serial number, 4.99 does not. Versions are written with two decimals, so 5.0f reads "5.00".
    QTest::newRow("5.0: CT serial line")
        << QVariant(5.0f) << QByteArray("AB-12345")
        << QStringLiteral("Display Version: 8.04\nREM Controller Version: 1.05\nMeasurement Controller Version: "
                          "5.00\n\nSerial number: AB-12345\nCT Serial number: CT777\n")
            + tail;
    QTest::newRow("4.99: none")
        << QVariant(4.99f) << QByteArray("AB-12345")
        << QStringLiteral("Display Version: 8.04\nREM Controller Version: 1.05\nMeasurement Controller Version: "
                          "4.99\n\nSerial number: AB-12345\n")
            + tail;
    QTest::newRow("12.5: two digits before the point")
        << QVariant(12.5f) << QByteArray("AB-12345")
        << QStringLiteral("Display Version: 8.04\nREM Controller Version: 1.05\nMeasurement Controller Version: "
                          "12.50\n\nSerial number: AB-12345\nCT Serial number: CT777\n")
            + tail;
    // Filled in one pass: the serial number's own placeholders stay.
    QTest::newRow("serial holding %2 and %4")
        << QVariant(4.5f) << QByteArray("%2-%4")
        << QStringLiteral("Display Version: 8.04\nREM Controller Version: 1.05\nMeasurement Controller Version: "
                          "4.50\n\nSerial number: %2-%4\n")
            + tail;
    // With neither key stored the text falls back to version 0.00 and the serial number XXX-XXXX.
    // As 0.00 is below 5.0, there is no CT line either.
    QTest::newRow("nothing reported")
        << QVariant() << QByteArray()
        << QStringLiteral("Display Version: 8.04\nREM Controller Version: 1.05\nMeasurement Controller Version: "
                          "0.00\n\nSerial number: XXX-XXXX\n")
            + tail;
}

void tst_Menus::aboutShowsTheVersionsAndSerialNumbers()
{
    QFETCH(QVariant, measurementVersion);
    QFETCH(QByteArray, serial);
    QFETCH(QString, expected);

    QSettings settings;
    settings.setValue(QLatin1String(Key_Display_Version), 8.04f);
    settings.setValue(QLatin1String(Key_IO_AVR_Version), 1.05f);
    // Stored for every row, so a missing CT line can come only from the version and not from a
    // missing number.
    settings.setValue(QLatin1String(Key_Measurement_CT_Serial_Number), QByteArray("CT777"));
    // Settings outlast a row, so a value that is to be absent must be removed, or the one from the
    // row before would be shown.
    if (measurementVersion.isValid())
        settings.setValue(QLatin1String(Key_Measurement_AVR_Version), measurementVersion);
    else
        settings.remove(QLatin1String(Key_Measurement_AVR_Version));
    // An empty serial number in the table stands for a key that is not there.
    if (serial.isEmpty())
        settings.remove(QLatin1String(Key_Measurement_Serial_Number));
    else
        settings.setValue(QLatin1String(Key_Measurement_Serial_Number), serial);
    // Done before the About screen opens, as its text is compared with the values just stored.
    settings.sync();

    ScreenSetupMenu menu(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&menu)
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([&] {
            auto *about = ProgramFixture::top<ScreenInfo>();
            QCOMPARE(about->titleLabel()->text(), QStringLiteral("About"));
            QCOMPARE(aboutText(), expected);
            // Only the back arrow is labelled; F2 to F4 carry neither icon nor text.
            QCOMPARE(keyLabels(about), QStringList({ "<icon>", "", "", "" }));
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&menu)
        .check([&] { QCOMPARE(menu.currentIndex(), int(ScreenSetupMenu::AboutRow)); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(menu), 0);
}

// Presses the green and red keys, the push and F2 to F4 in turn, and expects the About screen to
// stay until F1 closes it.
void tst_Menus::aboutClosesOnlyWithTheBackArrow()
{
    ScreenSetupMenu menu(Canvas::instance());
    // Filled in by the script once the screen is up, and read by a later step, hence captured by
    // reference.
    ScreenInfo *about = nullptr;
    ScreenDriver driver;
    driver.waitForTop(&menu)
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([&] { about = ProgramFixture::top<ScreenInfo>(); })
        .green()
        .red()
        .push()
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F3)
        .softKey(ScreenBase::F4)
        .check([&] {
            // The same object must still be on top. A check of the type alone would also pass if
            // the screen had closed and another of its kind had opened.
            QCOMPARE(ScreenDriver::topScreen(), about);
            QVERIFY(about->isRunning());
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&menu)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(menu), 0);
}

// Switches to German with the setup menu in front and the main menu beneath it, checks both, and
// switches back. Each switch is followed by a wait for a changed title, so the texts are not read
// before the re-translation has reached the menu.
void tst_Menus::languageChangeRetranslatesTheMenus()
{
    LanguageSettings *language = Backend::instance()->languageSettings();
    // Kept so that the script can restore it: the program and its language are shared with the
    // other cases.
    const QString english = language->currentLanguage();
    ScreenDriver driver;
    driver.softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenSetupMenu>()
        .turn(120)
        .check([] { QCOMPARE(ProgramFixture::top<ScreenSetupMenu>()->currentIndex(), 1); })
        .check([&] { language->setCurrentLanguage(QStringLiteral("/home/Translations/Vxd218_de")); })
        .waitFor(QStringLiteral("the menus re-translated"),
                 [] { return ProgramFixture::top<ScreenSetupMenu>()->titleLabel()->text() != QLatin1String("Setup"); })
        .check([] {
            auto *setup = ProgramFixture::top<ScreenSetupMenu>();
            QCOMPARE(setup->titleLabel()->text(), QStringLiteral("Einstellungen"));
            QCOMPARE(items(setup),
                     QStringList({ "Prüfsequenzen", "Uhrzeit / Datum", "Sprache", "Werkseinstellungen", "Info" }));
            QCOMPARE(keyLabels(setup), QStringList({ "<icon>", "PRÜFSEQ.", "ZEIT", "INFO" }));
            // The highlight stood at 1 before the change, so 0 here shows that the re-translation
            // puts it back on the first row.
            QCOMPARE(setup->currentIndex(), 0);
        })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenMainMenu>()
        .check([] {
            // Covered while the language changed, and re-translated as well.
            auto *menu = ProgramFixture::top<ScreenMainMenu>();
            // No wait is needed for this menu's German title: it was re-translated under the setup
            // menu and must be right as soon as it is on top again.
            QCOMPARE(menu->titleLabel()->text(), QStringLiteral("Menü"));
            QCOMPARE(items(menu), QStringList({ "Automatikbetrieb", "Daten", "Einstellungen" }));
            QCOMPARE(keyLabels(menu), QStringList({ "<icon>", "AUTO", "DATEN", "EINST." }));
        })
        .check([&] { language->setCurrentLanguage(english); })
        .waitFor(QStringLiteral("the main menu back in English"),
                 [] { return ProgramFixture::top<ScreenMainMenu>()->titleLabel()->text() == QLatin1String("Menu"); })
        .softKey(ScreenBase::F1);
    m_program.drive(driver);
}

// The main menu's key borders are where every other screen's stand.
void tst_Menus::menusFitInEveryLanguage()
{
    // Needs no script: the menus are put on the canvas and measured without being run. The first
    // menu with a text that does not fit ends the test, and the message names the language.
    for (const QString &language : TextFit::languages()) {
        // Installed before the menus are made, so that their texts are built in this language from
        // the start. The result stays in scope until both have been measured.
        const auto translator = TextFit::installLanguage(language);
        QVERIFY2(translator, qPrintable("no compiled translation for " + language));
        // Made anew for each language, so nothing measured depends on a menu being re-translated.
        const std::unique_ptr<ScreenBase> menus[] = { std::make_unique<ScreenMainMenu>(Canvas::instance()),
                                                      std::make_unique<ScreenSetupMenu>(Canvas::instance()) };
        for (const auto &menu : menus) {
            Canvas::instance()->addScreen(menu.get());
            const QString misfits = TextFit::describe(TextFit::misfits(menu.get()));
            // Taken off before the check, because a failing QVERIFY2 returns from the function at
            // once and would leave the menu on the shared canvas.
            Canvas::instance()->removeScreen(menu.get());
            QVERIFY2(misfits.isEmpty(), qPrintable(language + ": " + misfits));
        }
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
