/*
 * Drives a DateEdit and a TimeEdit, stacked above a line edit in a KeyRecorder window, with key
 * clicks and wheel events, then checks the field values, the focus and the recorder's key list. Qt
 * Test runs each test function once per row of its _data function, and init() and cleanup() build
 * and delete the form around every row, so no row sees a value left by another. The key and push
 * tests compare against the start values from init(). The wheel tests set their own start value,
 * focus and section first.
 */
#include "DateEdit.h"
#include "KeyRecorder.h"
#include "TimeEdit.h"
#include "WheelInput.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// Date and time fields on a form: the wheel steps the section under the
// cursor within the field's range, the push moves on, every other key is
// swallowed so that it never reaches the screen.
class tst_DateTimeEdits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysNeverReachTheScreen_data();
    void keysNeverReachTheScreen();
    void pushWalksSectionsThenMovesToNextWidget_data();
    void pushWalksSectionsThenMovesToNextWidget();
    void wheelStepsDateSectionWithinRange_data();
    void wheelStepsDateSectionWithinRange();
    void wheelStepsTimeSectionWithinRange_data();
    void wheelStepsTimeSectionWithinRange();

private:
    // Parent of the three widgets below, so deleting it deletes them too.
    KeyRecorder *m_screen = nullptr;
    DateEdit *m_date = nullptr;
    TimeEdit *m_time = nullptr;
    // Takes the focus when the push leaves the last section of the time field.
    QWidget *m_after = nullptr;
};

void tst_DateTimeEdits::init()
{
    m_screen = new KeyRecorder;
    auto *layout = new QVBoxLayout(m_screen);
    // Qt's default tab order follows the order of creation: date, time, line edit. The push test
    // expects the focus to move in that order.
    m_date = new DateEdit(m_screen);
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_date->setDate(QDate(2024, 3, 15));
    m_time = new TimeEdit(m_screen);
    m_time->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    m_time->setTime(QTime(12, 30, 45));
    m_after = new QLineEdit(m_screen);
    layout->addWidget(m_date);
    layout->addWidget(m_time);
    layout->addWidget(m_after);
    // A widget has the focus only in the active window. If this check fails, Qt Test skips the
    // test function for the row.
    QVERIFY(m_screen->showActive());
}

void tst_DateTimeEdits::cleanup()
{
    delete m_screen;
    m_screen = nullptr;
}

void tst_DateTimeEdits::keysNeverReachTheScreen_data()
{
    // True picks the time field, false the date field.
    QTest::addColumn<bool>("time");
    QTest::addColumn<int>("key");

    QTest::newRow("date, green key") << false << int(Qt::Key_F6);
    QTest::newRow("date, red key") << false << int(Qt::Key_F7);
    // A plain QDateTimeEdit would take a digit as input for the current section and step it on an
    // arrow key, so these rows also guard the value.
    QTest::newRow("date, digit") << false << int(Qt::Key_5);
    QTest::newRow("date, arrow up") << false << int(Qt::Key_Up);
    QTest::newRow("date, return") << false << int(Qt::Key_Return);
    QTest::newRow("time, green key") << true << int(Qt::Key_F6);
    QTest::newRow("time, red key") << true << int(Qt::Key_F7);
    QTest::newRow("time, digit") << true << int(Qt::Key_5);
    QTest::newRow("time, arrow down") << true << int(Qt::Key_Down);
}

void tst_DateTimeEdits::keysNeverReachTheScreen()
{
    QFETCH(bool, time);
    QFETCH(int, key);
    // The two pointers have different types, so one branch is cast to give the conditional a
    // common one.
    QWidget *field = time ? static_cast<QWidget *>(m_time) : m_date;
    field->setFocus();

    QTest::keyClick(field, Qt::Key(key));

    // Qt offers an ignored key event to the parent widget, here m_screen, so an empty list shows
    // that the field kept the key.
    QVERIFY(m_screen->keys.isEmpty());
    QVERIFY(field->hasFocus());
    // Both fields are compared whichever got the key, so a change in the other one fails too.
    QCOMPARE(m_date->date(), QDate(2024, 3, 15));
    QCOMPARE(m_time->time(), QTime(12, 30, 45));
}

void tst_DateTimeEdits::pushWalksSectionsThenMovesToNextWidget_data()
{
    QTest::addColumn<bool>("time");
    // Listed in the order of the display formats set in init(), which is the order the push has to
    // follow.
    QTest::addColumn<QList<int>>("sections");

    QTest::newRow("date") << false
                          << QList<int> { QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection,
                                          QDateTimeEdit::YearSection };
    QTest::newRow("time") << true
                          << QList<int> { QDateTimeEdit::HourSection, QDateTimeEdit::MinuteSection,
                                          QDateTimeEdit::SecondSection };
}

// The wheel steps the section under the cursor and the push is the only other
// input, so the push walks the sections and leaves the field after the last.
void tst_DateTimeEdits::pushWalksSectionsThenMovesToNextWidget()
{
    QFETCH(bool, time);
    QFETCH(QList<int>, sections);
    QDateTimeEdit *field = time ? static_cast<QDateTimeEdit *>(m_time) : m_date;
    QWidget *next = time ? m_after : static_cast<QWidget *>(m_time);
    field->setFocus();
    // Comes after setFocus() because QDateTimeEdit selects a section itself when it gains the
    // focus.
    field->setCurrentSection(QDateTimeEdit::Section(sections.first()));

    // With three sections the loop pushes twice, for the date from day to month and from month to
    // year. The third push, after the loop, has no section left and must move the focus.
    for (int i = 1; i < sections.size(); ++i) {
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(int(field->currentSection()), sections.at(i));
        QVERIFY(field->hasFocus());
    }
    QTest::keyClick(field, Qt::Key_Escape);

    QCOMPARE(QApplication::focusWidget(), next);
    QVERIFY(m_screen->keys.isEmpty());
    QCOMPARE(m_date->date(), QDate(2024, 3, 15));
    QCOMPARE(m_time->time(), QTime(12, 30, 45));
}

void tst_DateTimeEdits::wheelStepsDateSectionWithinRange_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("section");
    // One detent is 120, so 240 is two steps and a negative delta steps back.
    QTest::addColumn<int>("delta");
    QTest::addColumn<QDate>("expected");

    const int day = QDateTimeEdit::DaySection;
    const int month = QDateTimeEdit::MonthSection;
    const int year = QDateTimeEdit::YearSection;
    QTest::newRow("day forward") << QDate(2024, 3, 15) << day << 120 << QDate(2024, 3, 16);
    QTest::newRow("day, two detents in one event") << QDate(2024, 3, 15) << day << 240 << QDate(2024, 3, 17);
    // A step never carries into the next section: the 31st neither wraps to the 1st nor rolls over
    // into February.
    QTest::newRow("day past the month's end stays") << QDate(2025, 1, 31) << day << 120 << QDate(2025, 1, 31);
    QTest::newRow("day before the first stays") << QDate(2025, 1, 1) << day << -120 << QDate(2025, 1, 1);
    // A month or year step keeps the day if the target month has it and otherwise takes that
    // month's last day, so 29 February 2024 becomes 28 February 2025.
    QTest::newRow("leap day, next year") << QDate(2024, 2, 29) << year << 120 << QDate(2025, 2, 28);
    QTest::newRow("31 January, next month") << QDate(2024, 1, 31) << month << 120 << QDate(2024, 2, 29);
    QTest::newRow("31 January, next month, no leap year") << QDate(2025, 1, 31) << month << 120 << QDate(2025, 2, 28);
    QTest::newRow("leap day, leap day, day forward") << QDate(2024, 2, 29) << day << 120 << QDate(2024, 2, 29);
    QTest::newRow("28 February, no leap year, day forward") << QDate(2025, 2, 28) << day << 120 << QDate(2025, 2, 28);
    QTest::newRow("December, next month stays") << QDate(2025, 12, 10) << month << 120 << QDate(2025, 12, 10);
    // The delta asks for 100000 years, far past the maximum. The year stops at 9999 while day and
    // month stay.
    QTest::newRow("large burst clamped to the maximum date")
        << QDate(2024, 3, 15) << year << 120 * 100000 << QDate(9999, 3, 15);
}

void tst_DateTimeEdits::wheelStepsDateSectionWithinRange()
{
    QFETCH(QDate, start);
    QFETCH(int, section);
    QFETCH(int, delta);
    QFETCH(QDate, expected);
    m_date->setDate(start);
    m_date->setFocus();
    m_date->setCurrentSection(QDateTimeEdit::Section(section));

    // Must return true in the rows where the date cannot move as well.
    QVERIFY(sendWheel(m_date, delta));

    QCOMPARE(m_date->date(), expected);
    QVERIFY(m_date->date() <= m_date->maximumDate());
    QVERIFY(m_date->hasFocus());
    QVERIFY(m_screen->keys.isEmpty());
}

void tst_DateTimeEdits::wheelStepsTimeSectionWithinRange_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QTime>("expected");

    const int hour = QDateTimeEdit::HourSection;
    const int minute = QDateTimeEdit::MinuteSection;
    const int second = QDateTimeEdit::SecondSection;
    QTest::newRow("minute forward") << QTime(12, 30, 45) << minute << 120 << QTime(12, 31, 45);
    QTest::newRow("hour backward, delta 0") << QTime(12, 30, 45) << hour << 0 << QTime(12, 30, 45);
    QTest::newRow("second at the end of the day stays") << QTime(23, 59, 59) << second << 120 << QTime(23, 59, 59);
    QTest::newRow("hour at midnight, backward stays") << QTime(0, 0, 0) << hour << -120 << QTime(0, 0, 0);
    // Minute 59 does not carry into the hour, so the time stays 10:59:00 and does not become
    // 11:00:00.
    QTest::newRow("59 minutes forward stays") << QTime(10, 59, 0) << minute << 120 << QTime(10, 59, 0);
    // 1200 is ten detents, and 20 + 10 would be hour 30, so the hour stops at 23.
    QTest::newRow("burst of ten hours clamped") << QTime(20, 0, 0) << hour << 1200 << QTime(23, 0, 0);
}

void tst_DateTimeEdits::wheelStepsTimeSectionWithinRange()
{
    QFETCH(QTime, start);
    QFETCH(int, section);
    QFETCH(int, delta);
    QFETCH(QTime, expected);
    m_time->setTime(start);
    m_time->setFocus();
    // Set after the focus, as in the date test, so that the focus change cannot replace the row's
    // section.
    m_time->setCurrentSection(QDateTimeEdit::Section(section));

    sendWheel(m_time, delta);

    QCOMPARE(m_time->time(), expected);
    QVERIFY(m_time->hasFocus());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(tst_DateTimeEdits)
#include "tst_datetimeedits.moc"
