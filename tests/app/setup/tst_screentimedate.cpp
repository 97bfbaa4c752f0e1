// The time and date screen run modally on the canvas, with the clock commands
// going to the simulated instrument's recording stand-ins: what the editors
// and the soft keys show for each stored format, what SAVE hands to the
// clock, that nothing is stored before it, and that the editors' step
// buttons can be read and touched.
#include "ScreenRig.h"

#include "DateTimeSettings.h"
#include "MouseWheelRouter.h"
#include "ScreenDriver.h"
#include "ScreenTimeDate.h"
#include "TextFitCheck.h"
#include "WheelInput.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimeEdit>
#include <QTranslator>

#include <algorithm>

namespace {

const QString timeFormatKey = QStringLiteral("DateTimeSettings/TimeFormat");
const QString dateFormatKey = QStringLiteral("DateTimeSettings/DateFormat");

QTimeEdit *timeEdit(const QWidget *screen)
{
    return screen->findChild<QTimeEdit *>(QStringLiteral("timeEdit"));
}

QDateEdit *dateEdit(const QWidget *screen)
{
    return screen->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
}

QString dateFormatLine(const QWidget *screen)
{
    return screen->findChild<QLabel *>(QStringLiteral("dateFormatLabel"))->text();
}

QString keyText(const ScreenBase &screen, ScreenBase::SoftKey key)
{
    return screen.softKey(key)->text();
}

// The least a step button measures each way to be hit with a fingertip on
// the touch screen (the soft keys are 28 px high).
constexpr int TouchSize = 24;
// The least ink of a step button's arrow: its widest row and its rows.
constexpr int ArrowWidth = 7;
constexpr int ArrowHeight = 4;

// Where the style puts a sub-control of an editor, as the editor asks it
// when it lays out its value field and when it is touched.
QRect subControl(const QAbstractSpinBox *edit, QStyle::SubControl control)
{
    QStyleOptionSpinBox option;
    option.initFrom(edit);
    option.buttonSymbols = edit->buttonSymbols();
    option.frame = edit->hasFrame();
    option.subControls
        = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return edit->style()->subControlRect(QStyle::CC_SpinBox, &option, control, edit);
}

// The dark pixels of each row inside a button (its border left out), from
// the first row with ink to the last.
QVector<int> arrowInk(const QImage &image, const QRect &button)
{
    const QRect inside = button.adjusted(2, 2, -2, -2);
    QVector<int> rows;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int ink = 0;
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                ++ink;
        if (ink > 0 || !rows.isEmpty())
            rows << ink;
    }
    while (!rows.isEmpty() && rows.last() == 0)
        rows.removeLast();
    return rows;
}

QString describeInk(const QVector<int> &rows)
{
    QStringList counts;
    for (int ink : rows)
        counts << QString::number(ink);
    return QLatin1Char('[') + counts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

} // namespace

class tst_ScreenTimeDate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void formatKeysAndEditorsFollowTheEditedFormats_data();
    void formatKeysAndEditorsFollowTheEditedFormats();
    void saveSetsTheClockToTheEditedMomentThenStoresTheFormats();
    void saveWithoutEditsSetsTheClockBackToTheOpeningMoment();
    void otherKeysChangeNothing();
    void mouseWheelAnywhereStepsOnlyTheFocusedField();
    void stepButtonsAreTouchableWithArrowsThatPointTheirWay_data();
    void stepButtonsAreTouchableWithArrowsThatPointTheirWay();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    ScreenRig m_rig;
};

void tst_ScreenTimeDate::initTestCase()
{
    m_rig.start();
}

void tst_ScreenTimeDate::init()
{
    m_rig.prepare();
    m_rig.fs->clearCommandLog();
}

void tst_ScreenTimeDate::cleanupTestCase()
{
    m_rig.finish();
    m_rig.stage.close();
}

void tst_ScreenTimeDate::formatKeysAndEditorsFollowTheEditedFormats_data()
{
    QTest::addColumn<int>("stored"); // both formats
    QTest::addColumn<QString>("timeKey");
    QTest::addColumn<QString>("dateKey");
    QTest::addColumn<QString>("timeDisplay"); // empty: no format of its own
    QTest::addColumn<QString>("dateLine");
    QTest::addColumn<QString>("toggledTimeKey");
    QTest::addColumn<QString>("toggledDateKey");
    QTest::addColumn<QString>("toggledTimeDisplay");
    QTest::addColumn<QString>("toggledDateLine");

    QTest::newRow("12 hours, day first") << 0 << "24H"
                                         << "MM/DD"
                                         << "h:mm:ss ap"
                                         << "dd/MM/yyyy"
                                         << "12H"
                                         << "DD/MM"
                                         << "hh:mm:ss"
                                         << "MM/dd/yyyy";
    QTest::newRow("24 hours, month first") << 1 << "12H"
                                           << "DD/MM"
                                           << "hh:mm:ss"
                                           << "MM/dd/yyyy"
                                           << "24H"
                                           << "MM/DD"
                                           << "h:mm:ss ap"
                                           << "dd/MM/yyyy";
    // An unknown stored value has no format, and the keys cannot change it.
    QTest::newRow("unknown value") << 2 << "12H"
                                   << "DD/MM"
                                   << ""
                                   << ""
                                   << "12H"
                                   << "DD/MM"
                                   << ""
                                   << "";
}

void tst_ScreenTimeDate::formatKeysAndEditorsFollowTheEditedFormats()
{
    QFETCH(int, stored);
    QFETCH(QString, timeKey);
    QFETCH(QString, dateKey);
    QFETCH(QString, timeDisplay);
    QFETCH(QString, dateLine);
    QFETCH(QString, toggledTimeKey);
    QFETCH(QString, toggledDateKey);
    QFETCH(QString, toggledTimeDisplay);
    QFETCH(QString, toggledDateLine);
    QSettings().setValue(timeFormatKey, stored);
    QSettings().setValue(dateFormatKey, stored);

    ScreenTimeDate screen(Canvas::instance());
    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("Screen"));
    QVERIFY(keyText(screen, ScreenBase::F1).isEmpty());
    QVERIFY(!screen.softKey(ScreenBase::F1)->icon().isNull());
    QCOMPARE(keyText(screen, ScreenBase::F4), QStringLiteral("SAVE"));

    ScreenDriver driver;
    driver.waitForTop(&screen)
        .check([&] {
            QCOMPARE(keyText(screen, ScreenBase::F2), timeKey);
            QCOMPARE(keyText(screen, ScreenBase::F3), dateKey);
            if (!timeDisplay.isEmpty())
                QCOMPARE(timeEdit(&screen)->displayFormat(), timeDisplay);
            if (!dateLine.isEmpty())
                QCOMPARE(dateEdit(&screen)->displayFormat(), dateLine);
            QCOMPARE(dateFormatLine(&screen), dateLine);
        })
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F3)
        .check([&] {
            QCOMPARE(keyText(screen, ScreenBase::F2), toggledTimeKey);
            QCOMPARE(keyText(screen, ScreenBase::F3), toggledDateKey);
            if (!toggledTimeDisplay.isEmpty())
                QCOMPARE(timeEdit(&screen)->displayFormat(), toggledTimeDisplay);
            if (!toggledDateLine.isEmpty())
                QCOMPARE(dateEdit(&screen)->displayFormat(), toggledDateLine);
            QCOMPARE(dateFormatLine(&screen), toggledDateLine);
            // Shown at once, stored only by SAVE.
            QCOMPARE(QSettings().value(timeFormatKey).toInt(), stored);
            QCOMPARE(QSettings().value(dateFormatKey).toInt(), stored);
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(QSettings().value(timeFormatKey).toInt(), stored);
    QCOMPARE(QSettings().value(dateFormatKey).toInt(), stored);
    QVERIFY(m_rig.fs->commandLog().isEmpty());
}

void tst_ScreenTimeDate::saveSetsTheClockToTheEditedMomentThenStoresTheFormats()
{
    ScreenTimeDate screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&screen)
        .check([&] {
            // The time edit has the focus, on its first section, the hours.
            QCOMPARE(QApplication::focusWidget(), timeEdit(&screen));
            timeEdit(&screen)->setTime(QTime(17, 5, 9));
            dateEdit(&screen)->setDate(QDate(2027, 3, 4));
        })
        // One detent on the hours; the push walks on to the minutes (one
        // detent), the seconds, am/pm and then to the date, where a detent
        // steps the day.
        .turn(120)
        .push()
        .turn(120)
        .push()
        .push()
        .check([&] { QCOMPARE(QApplication::focusWidget(), timeEdit(&screen)); })
        .push()
        .check([&] { QCOMPARE(QApplication::focusWidget(), dateEdit(&screen)); })
        .turn(120)
        .check([&] {
            QCOMPARE(timeEdit(&screen)->time(), QTime(18, 6, 9));
            QCOMPARE(dateEdit(&screen)->date(), QDate(2027, 3, 5));
        })
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F3)
        .check([&] {
            QVERIFY(m_rig.fs->commandLog().isEmpty());
            QVERIFY(!QSettings().contains(timeFormatKey));
            QVERIFY(!QSettings().contains(dateFormatKey));
        })
        .softKey(ScreenBase::F4)
        .check([&] {
            // The system clock as "date -s" reads it, then the hardware clock.
            QCOMPARE(m_rig.fs->commandLog(), QStringList({ "date -s 2027.03.05-18:06:09", "hwclock -w" }));
            QCOMPARE(QSettings().value(timeFormatKey).toInt(), 1);
            QCOMPARE(QSettings().value(dateFormatKey).toInt(), 1);
            // SAVE leaves the screen open; a second SAVE sets the clock again.
            QCOMPARE(ScreenDriver::topScreen(), &screen);
        })
        .softKey(ScreenBase::F4)
        .check([&] {
            QCOMPARE(m_rig.fs->commandLog(),
                     QStringList(
                         { "date -s 2027.03.05-18:06:09", "hwclock -w", "date -s 2027.03.05-18:06:09", "hwclock -w" }));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    const DateTimeSettings *settings = m_rig.backend->dateTimeSettings();
    QCOMPARE(settings->timeFormat(), DateTimeSettings::Hours24);
    QCOMPARE(settings->dateFormat(), DateTimeSettings::MonthDayYear);
}

void tst_ScreenTimeDate::saveWithoutEditsSetsTheClockBackToTheOpeningMoment()
{
    const QDateTime before = QDateTime::currentDateTime();
    ScreenTimeDate screen(Canvas::instance());
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime shown(dateEdit(&screen)->date(), timeEdit(&screen)->time());
    QVERIFY2(shown >= before.addMSecs(-before.time().msec()) && shown <= after,
             qPrintable(shown.toString(Qt::ISODateWithMs)));
    const QString opened = shown.toString(QStringLiteral("yyyy.MM.dd-hh:mm:ss"));

    ScreenDriver driver;
    driver.waitForTop(&screen)
        .waitFor("the clock has gone past the second the screen opened in",
                 [&] { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd-hh:mm:ss")) != opened; })
        .check([&] { QCOMPARE(QDateTime(dateEdit(&screen)->date(), timeEdit(&screen)->time()), shown); })
        .softKey(ScreenBase::F4)
        .check([&] {
            QCOMPARE(m_rig.fs->commandLog(), QStringList({ "date -s " + opened, "hwclock -w" }));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    // The formats in force were stored as they were.
    QCOMPARE(QSettings().value(timeFormatKey).toInt(), 0);
    QCOMPARE(QSettings().value(dateFormatKey).toInt(), 0);
}

void tst_ScreenTimeDate::otherKeysChangeNothing()
{
    ScreenTimeDate screen(Canvas::instance());
    const QTime time = timeEdit(&screen)->time();
    ScreenDriver driver;
    driver
        .waitForTop(&screen)
        // Moved off the editors, the keys reach the screen itself.
        .check([&] { screen.setFocus(); })
        .green()
        .red()
        .push()
        .check([&] {
            QCOMPARE(ScreenDriver::topScreen(), &screen);
            QCOMPARE(timeEdit(&screen)->time(), time);
            QVERIFY(m_rig.fs->commandLog().isEmpty());
            QVERIFY(!QSettings().contains(timeFormatKey));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    QVERIFY(m_rig.fs->commandLog().isEmpty());
}

void tst_ScreenTimeDate::mouseWheelAnywhereStepsOnlyTheFocusedField()
{
    // On a desktop the mouse wheel turns the encoder, whatever the hidden
    // pointer is over: over the date, the title or a soft key a notch steps
    // the hours, where the focus is, and never the date.
    MouseWheelRouter router;
    ScreenTimeDate screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&screen)
        .check([&] {
            QCOMPARE(QApplication::focusWidget(), timeEdit(&screen));
            timeEdit(&screen)->setTime(QTime(17, 5, 9));
            dateEdit(&screen)->setDate(QDate(2027, 3, 4));
            mouseWheelOver(dateEdit(&screen), -120);
            mouseWheelOver(screen.titleLabel(), -120);
            mouseWheelOver(screen.softKey(ScreenBase::F3), -120);
            mouseWheelOver(dateEdit(&screen), 120);
            QCOMPARE(timeEdit(&screen)->time(), QTime(19, 5, 9));
            QCOMPARE(dateEdit(&screen)->date(), QDate(2027, 3, 4));
            QCOMPARE(QApplication::focusWidget(), timeEdit(&screen));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    QVERIFY(m_rig.fs->commandLog().isEmpty());
}

void tst_ScreenTimeDate::stepButtonsAreTouchableWithArrowsThatPointTheirWay_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QDateTime>("stepped"); // from 4 March 2027, 17:05:09

    const QDate day(2027, 3, 4);
    const QTime time(17, 5, 9);
    // A touch steps the section under the cursor: the hours, the day.
    QTest::newRow("time, up") << "timeEdit" << true << QDateTime(day, QTime(18, 5, 9));
    QTest::newRow("time, down") << "timeEdit" << false << QDateTime(day, QTime(16, 5, 9));
    QTest::newRow("date, up") << "dateEdit" << true << QDateTime(day.addDays(1), time);
    QTest::newRow("date, down") << "dateEdit" << false << QDateTime(day.addDays(-1), time);
}

void tst_ScreenTimeDate::stepButtonsAreTouchableWithArrowsThatPointTheirWay()
{
    QFETCH(QString, editor);
    QFETCH(bool, up);
    QFETCH(QDateTime, stepped);
    ScreenTimeDate screen(Canvas::instance());
    auto *edit = screen.findChild<QDateTimeEdit *>(editor);
    QVERIFY(edit);
    const QStyle::SubControl control = up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    const QStyle::SubControl other = up ? QStyle::SC_SpinBoxDown : QStyle::SC_SpinBoxUp;

    ScreenDriver driver;
    driver.waitForTop(&screen)
        .check([&] {
            timeEdit(&screen)->setTime(QTime(17, 5, 9));
            dateEdit(&screen)->setDate(QDate(2027, 3, 4));
            const QRect button = subControl(edit, control);
            const QString where = QStringLiteral("button %1,%2 %3 x %4 in the editor's %5 x %6")
                                      .arg(button.x())
                                      .arg(button.y())
                                      .arg(button.width())
                                      .arg(button.height())
                                      .arg(edit->width())
                                      .arg(edit->height());
            QVERIFY2(button.width() >= TouchSize && button.height() >= TouchSize, qPrintable(where));
            QVERIFY2(edit->rect().contains(button), qPrintable(where));
            QVERIFY2(!button.intersects(subControl(edit, other)), qPrintable(where));
            // The value is never drawn under a button.
            QVERIFY2(!button.intersects(edit->findChild<QLineEdit *>()->geometry()), qPrintable(where));

            // A solid arrow, widening away from the way it points.
            const QVector<int> ink = arrowInk(edit->grab().toImage(), button);
            const QString seen = where + QStringLiteral(", ink per row ") + describeInk(ink);
            QVERIFY2(ink.size() >= ArrowHeight, qPrintable(seen));
            QVERIFY2(*std::max_element(ink.cbegin(), ink.cend()) >= ArrowWidth, qPrintable(seen));
            QVERIFY2(!ink.contains(0), qPrintable(seen));
            if (up)
                QVERIFY2(ink.first() < ink.last(), qPrintable(seen));
            else
                QVERIFY2(ink.first() > ink.last(), qPrintable(seen));

            QTest::mouseClick(edit, Qt::LeftButton, {}, button.center());
            QCOMPARE(QDateTime(dateEdit(&screen)->date(), timeEdit(&screen)->time()), stepped);
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenTimeDate::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("formats");
    for (const QString &language : TextFit::languages()) {
        QTest::newRow(qPrintable(language + " 12 hours")) << language << 0;
        QTest::newRow(qPrintable(language + " 24 hours")) << language << 1;
    }
}

void tst_ScreenTimeDate::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, formats);
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    QSettings().setValue(timeFormatKey, formats);
    QSettings().setValue(dateFormatKey, formats);
    ScreenTimeDate screen(Canvas::instance());
    m_rig.stage.canvas->addScreen(&screen);
    const auto misfits = TextFit::misfits(&screen);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

QTEST_MAIN(tst_ScreenTimeDate)
#include "tst_screentimedate.moc"
