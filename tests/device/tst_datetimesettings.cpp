/*
 * Checks how the date and time formats are stored and turned into format strings, and which
 * commands setting the clock runs. main() sets the locale before the application object exists,
 * and initTestCase() ends the run if that had no effect. Around each test, init() and cleanup()
 * make and destroy a TestRoot, whose command log the clock tests compare with the exact text
 * expected. The _data functions supply rows to the test of the same name.
 */
#include "DateTimeSettings.h"
#include "TestRoot.h"

#include <QSettings>
#include <QtTest>

class tst_DateTimeSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formatStringsForEveryStoredValue_data();
    void formatStringsForEveryStoredValue();
    void freshStoreGivesFirstFormatsAndWritesAreSeenByLaterReads();
    void setDateTimeRunsDateThenHwclock_data();
    void setDateTimeRunsDateThenHwclock();
    void refusedDateIsLoggedAndHardwareClockStillWritten();
    void invalidDateRunsNoCommand();

private:
    // Replaced for each data row too, since the exact command log comparisons need a log that
    // starts empty.
    std::unique_ptr<TestRoot> m_root;
};

void tst_DateTimeSettings::initTestCase()
{
    // main() runs this program under a system locale whose digits are not
    // 0-9, so every clock command below also proves that its text does not
    // follow the locale of the machine.
    QVERIFY2(QLocale::system().zeroDigit() != QLatin1Char('0'), "the system locale writes the digits 0-9");
}

void tst_DateTimeSettings::init()
{
    m_root = std::make_unique<TestRoot>();
}

void tst_DateTimeSettings::cleanup()
{
    // Without this, the assignment in init() would build the new TestRoot while the old one still
    // exists.
    m_root.reset();
}

void tst_DateTimeSettings::formatStringsForEveryStoredValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("0") << 0 << "dd/MM/yyyy"
                       << "h:mm:ss ap";
    QTest::newRow("1") << 1 << "MM/dd/yyyy"
                       << "hh:mm:ss";
    // A value outside the two formats must give an empty string from both functions.
    QTest::newRow("2 is out of range") << 2 << ""
                                       << "";
    QTest::newRow("-1 is out of range") << -1 << ""
                                        << "";
}

void tst_DateTimeSettings::formatStringsForEveryStoredValue()
{
    QFETCH(int, value);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(DateTimeSettings::dateFormatString(DateTimeSettings::DateFormat(value)), date);
    QCOMPARE(DateTimeSettings::timeFormatString(DateTimeSettings::TimeFormat(value)), time);
}

void tst_DateTimeSettings::freshStoreGivesFirstFormatsAndWritesAreSeenByLaterReads()
{
    DateTimeSettings settings;
    QCOMPARE(settings.dateFormat(), DateTimeSettings::DayMonthYear);
    QCOMPARE(settings.timeFormat(), DateTimeSettings::Hours12);

    settings.setDateFormat(DateTimeSettings::MonthDayYear);
    settings.setTimeFormat(DateTimeSettings::Hours24);
    // Reading through a second object shows that the values were not merely kept in the first
    // one's fields.
    DateTimeSettings other;
    QCOMPARE(other.dateFormat(), DateTimeSettings::MonthDayYear);
    QCOMPARE(other.timeFormat(), DateTimeSettings::Hours24);
    // Stored as ints under the keys the time and date screen and the stores share.
    QSettings store;
    // toInt() gives 0 for a missing key, so expecting 1 also proves that the key was written.
    QCOMPARE(store.value("DateTimeSettings/DateFormat").toInt(), 1);
    QCOMPARE(store.value("DateTimeSettings/TimeFormat").toInt(), 1);
}

void tst_DateTimeSettings::setDateTimeRunsDateThenHwclock_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("command");
    QTest::newRow("evening") << QDateTime(QDate(2026, 12, 8), QTime(18, 30, 5)) << "date -s 2026.12.08-18:30:05";
    // Every field below ten must be padded: 3:04:05 on 2 January becomes 01.02-03:04:05.
    QTest::newRow("single digits, morning")
        << QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)) << "date -s 2027.01.02-03:04:05";
    QTest::newRow("midnight") << QDateTime(QDate(2030, 6, 30), QTime(0, 0, 0)) << "date -s 2030.06.30-00:00:00";
}

void tst_DateTimeSettings::setDateTimeRunsDateThenHwclock()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, command);
    DateTimeSettings settings;
    settings.setDateTime(dateTime);
    // Comparing the whole list checks the order and rules out extra commands.
    QCOMPARE(m_root->root()->commandLog(), QStringList({ command, "hwclock -w" }));
}

void tst_DateTimeSettings::refusedDateIsLoggedAndHardwareClockStillWritten()
{
    m_root->root()->setCommandStatus("date", 1);
    DateTimeSettings settings;
    // Must come before the call; the test also fails if no such warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("date -s 2026.12.08-18:30:05.*failed with status 1"));
    settings.setDateTime(QDateTime(QDate(2026, 12, 8), QTime(18, 30, 5)));
    QCOMPARE(m_root->root()->commandLog(), QStringList({ "date -s 2026.12.08-18:30:05", "hwclock -w" }));
}

void tst_DateTimeSettings::invalidDateRunsNoCommand()
{
    DateTimeSettings settings;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid date"));
    // February has no 30th, so QDate, and with it the QDateTime, is invalid although the time is
    // valid.
    settings.setDateTime(QDateTime(QDate(2026, 2, 30), QTime(12, 0)));
    QVERIFY(m_root->root()->commandLog().isEmpty());
}

// Written out instead of using a QTEST macro so that LC_ALL, which overrides the other locale
// variables, can be set first.
int main(int argc, char *argv[])
{
    // Read once, when the application first asks for the system locale.
    qputenv("LC_ALL", "ar_EG.UTF-8");
    QCoreApplication app(argc, argv);
    tst_DateTimeSettings test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_datetimesettings.moc"
