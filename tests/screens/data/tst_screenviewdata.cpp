// The stored results list and the asset details, run modally on the canvas
// over result files written by the registry's result store: the table's
// cells in every sort state, the selection under the wheel, sorts and
// refills, the asset details' texts, deleting a result, and damaged files.
#include "ScreenRig.h"

#include "DateTimeSettings.h"
#include "ResultFiles.h"
#include "ScopedSeam.h"
#include "ScreenDataMenu.h"
#include "ScreenDataTransfer.h"
#include "ScreenInfo.h"
#include "ScreenViewData.h"
#include "ScreenViewDataAssetDetails.h"
#include "ScreenViewDataPrivate.h"
#include "ScreenViewDataTestResults.h"
#include "StoreFiles.h"
#include "TextFitCheck.h"
#include "ZkVqrHeader.h"

#include <QFile>
#include <QListWidget>
#include <QScopeGuard>
#include <QTranslator>

#include <QTableWidget>

#include <optional>

namespace {

QTableWidget *tableOf(const ScreenViewData *screen)
{
    return screen->content()->ui.dataTable;
}

// Each row as "asset|date|status".
QStringList rows(const ScreenViewData *screen)
{
    // Cells are read by position: column 0 is the asset, 1 the date and 2 the status. An absent
    // item reads as "(none)", so it can be told from a cell with empty text, as in
    // "MIDDLE||Damaged".
    const QTableWidget *table = tableOf(screen);
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("(none)"));
        texts << cells.join(QLatin1Char('|'));
    }
    return texts;
}

// The one row the table shows selected, or -1.
int selectedRow(const ScreenViewData *screen)
{
    // Exactly one range of one row and all three columns counts. A single selected cell, two
    // selected rows or an empty table give -1, so comparing with a row number also proves that the
    // row is selected over its full width.
    const QList<QTableWidgetSelectionRange> ranges = tableOf(screen)->selectedRanges();
    if (ranges.size() != 1 || ranges.first().rowCount() != 1 || ranges.first().columnCount() != 3)
        return -1;
    return ranges.first().topRow();
}

// The lines of the list on top, or -1 when it has none.
int testLines()
{
    // The list is looked up by object name in whatever screen is on top at the moment of the call,
    // so call it only after waiting for the screen that is meant.
    const auto *list = ScreenDriver::topScreen()->findChild<const QListWidget *>(QStringLiteral("listWidget"));
    return list ? list->count() : -1;
}

QString labelText(const QWidget *screen, const char *name)
{
    // A missing label gives a text such as "(no seq_value_label)", so the comparison fails with
    // the name in its message. It also keeps an absent label apart from one that is there but
    // empty.
    const auto *label = screen->findChild<const QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// The ways a stored result's file is damaged on the medium.
enum class Damage { Emptied, CutShort, ByteChanged, LengthChanged, EndMarkerLost };

// A stored result's bytes damaged so.
QByteArray damaged(QByteArray bytes, Damage damage)
{
    // Bytes 1 and 2 hold the length, low byte first: 300 (0x012C) is written as 2C 01.
    const auto setLength = [&bytes](int length) {
        bytes[1] = char(length & 0xFF);
        bytes[2] = char(length >> 8);
    };
    // The casts to quint8 keep a byte of 0x80 or more from turning negative where char is signed:
    // 0xF0 must count as 240, not -16. The record must have at least three bytes here, even for
    // the case that then drops them all.
    const int length = quint8(bytes.at(1)) | (quint8(bytes.at(2)) << 8);
    switch (damage) {
    case Damage::Emptied:
        return QByteArray();
    // The length field stays as it was and now counts more bytes than there are: 101 bytes are cut
    // to 50.
    case Damage::CutShort:
        return bytes.left(bytes.size() / 2);
    // Flipping the lowest bit makes the byte differ whatever it held, 0x31 becoming 0x30. Length
    // and checksum stay as written, so only the sum over the bytes disagrees.
    case Damage::ByteChanged:
        // The last reading's byte before the end marker.
        bytes[bytes.size() - 3] = char(bytes.at(bytes.size() - 3) ^ 0x01);
        return bytes;
    // No byte is removed: the field merely counts one less than before, while the data and the
    // checksum stay as they were.
    case Damage::LengthChanged:
        setLength(length - 1);
        return bytes;
    case Damage::EndMarkerLost: {
        // Length and checksum count what is left: only the marker is missing.
        bytes.chop(2);
        setLength(length - 2);
        // Taken after the chop, so that the lost marker is not in the sum. Byte 7 is passed on its
        // own and the data starts at byte 8. The length and the checksum field itself are not part
        // of what is summed.
        const quint32 sum = Zk::recordChecksum(quint8(bytes.at(7)), bytes.mid(8));
        // The checksum lies in bytes 3 to 6, low byte first: 0x0000ABCD is stored as CD AB 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[3 + i] = char((sum >> (8 * i)) & 0xFF);
        return bytes;
    }
    }
    // Each case above returns, so this is reached only by a value outside the enum, which leaves
    // the bytes as they were.
    return bytes;
}

// The screen on top is the one saying that a result is damaged.
bool resultDamagedShown()
{
    // The type alone is not enough, since the question before a delete and the report of a failed
    // one are ScreenInfo screens too. The cast comes first, so the title is read only from a
    // screen of the right type.
    const ScreenBase *top = ScreenDriver::topScreen();
    return dynamic_cast<const ScreenInfo *>(top) && top->titleLabel()->text() == QStringLiteral("Result Damaged");
}

} // namespace

// Needed for Damage to be a column type in addColumn() and QFETCH. It specialises a Qt template
// and therefore has to stand at global scope, outside the unnamed namespace and before the first
// use.
Q_DECLARE_METATYPE(Damage)

class tst_ScreenViewData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Qt Test runs a slot once for each row added by its namesake ending in _data, and calls
    // init() before every one of those rows.
    void tableShowsEverySortState_data();
    void tableShowsEverySortState();
    void wheelWrapsAtBothEnds_data();
    void wheelWrapsAtBothEnds();
    void sortKeepsThePositionAndViewOpensTheAssetShown();
    void assetDetailsShowTheStoredValues_data();
    void assetDetailsShowTheStoredValues();
    void assetDetailsListTheTestsOfTheResultShown();
    void deleteAskedAndRefilled_data();
    void deleteAskedAndRefilled();
    void failedDeleteIsShownThenTheDetailsEnd_data();
    void failedDeleteIsShownThenTheDetailsEnd();
    void damagedFileIsListedAsDamagedAndCanOnlyBeDeleted_data();
    void damagedFileIsListedAsDamagedAndCanOnlyBeDeleted();
    void fileDamagedWhileItsDetailsShowIsNotShown();
    void emptyDirectoryGivesAnEmptyTable();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void columnTitlesKeepClearOfTheirBordersInEveryLanguage_data();
    void columnTitlesKeepClearOfTheirBordersInEveryLanguage();

private:
    // Each call gives a new helper over the same result store, so a test may keep one or ask again
    // for each file it saves.
    ResultFiles files() { return ResultFiles(m_rig.backend->testResultManager()); }

    // One rig serves all the tests: started once, prepared anew before each test row and finished
    // after the last.
    ScreenRig m_rig;
};

void tst_ScreenViewData::initTestCase()
{
    m_rig.start();
}

void tst_ScreenViewData::init()
{
    m_rig.prepare();
    // The files are cleared before a test rather than after it, so a test that stopped halfway
    // leaves none of its results to the next one.
    ResultFiles::clear();
}

void tst_ScreenViewData::cleanupTestCase()
{
    m_rig.finish();
    m_rig.stage.close();
}

void tst_ScreenViewData::tableShowsEverySortState_data()
{
    QTest::addColumn<int>("sortPresses");
    QTest::addColumn<QStringList>("expected");
    const QString pump = QStringLiteral("PUMP-7|15/12/2019|Pass");
    const QString alpha = QStringLiteral("ALPHA|02/01/2020|Fail");
    const QString monitor = QStringLiteral("MONITOR|20/06/2019|Uploaded");
    const QString zeta = QStringLiteral("ZETA|01/01/2021|Unknown");
    // Dates in text order: the day comes first.
    QTest::newRow("after the fill: date ascending") << 0 << QStringList { zeta, alpha, pump, monitor };
    // The dates compare as text, not as time: 20, 15, 02, 01 by their first two digits. So
    // 01/01/2021 comes last here although it is the latest of the four.
    QTest::newRow("date descending") << 1 << QStringList { monitor, pump, alpha, zeta };
    QTest::newRow("asset ascending") << 2 << QStringList { alpha, monitor, pump, zeta };
    QTest::newRow("asset descending") << 3 << QStringList { zeta, pump, monitor, alpha };
    // The fourth press closes the cycle and must give the same order as no press at all.
    QTest::newRow("date ascending again") << 4 << QStringList { zeta, alpha, pump, monitor };
}

void tst_ScreenViewData::tableShowsEverySortState()
{
    QFETCH(int, sortPresses);
    QFETCH(QStringList, expected);
    ResultFiles f = files();
    // The last argument is the stored status: 1 is shown as Pass, 2 as Fail and 255 as Uploaded,
    // while 9 stands for a value with no word of its own and is shown as Unknown.
    const QString pumpFile = f.save("PUMP-7", QDateTime(QDate(2019, 12, 15), QTime(10, 0, 0)), 1);
    f.save("ALPHA", QDateTime(QDate(2020, 1, 2), QTime(11, 0, 0)), 2);
    f.save("MONITOR", QDateTime(QDate(2019, 6, 20), QTime(12, 0, 0)), 255);
    f.save("ZETA", QDateTime(QDate(2021, 1, 1), QTime(13, 0, 0)), 9);
    // Four separate files must exist before the screen is judged. Two results saved under one name
    // would otherwise look like a row missing from the table.
    QCOMPARE(ResultFiles::names().size(), 4);

    ScreenViewData screen(Canvas::instance());
    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("View Data"));
    QCOMPARE(screen.softKey(ScreenBase::F2)->text(), QStringLiteral("VIEW"));
    QCOMPARE(screen.softKey(ScreenBase::F3)->text(), QStringLiteral("TRANSFER"));
    QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QStringLiteral("SORT"));
    ScreenDriver driver;
    // The driver's calls only queue steps, which run in this order once exec() shows the screen.
    // Whatever the lambdas capture by reference must therefore live until exec() has returned.
    driver.waitForTop(&screen);
    for (int i = 0; i < sortPresses; ++i)
        driver.softKey(ScreenBase::F4);
    driver
        .check([&] {
            // A failing QCOMPARE returns from the lambda alone: it marks the test as failed and
            // skips the rest of this check, including the lookups below that rely on the order
            // being right.
            QCOMPARE(rows(&screen), expected);
            // The file name travels with its row.
            const QTableWidget *table = tableOf(&screen);
            // The comparison above has shown that table and expected list agree, so an index in
            // the list is a row of the table: 2 after the fill, 1 after one press.
            const int pumpRow = expected.indexOf(QStringLiteral("PUMP-7|15/12/2019|Pass"));
            QCOMPARE(table->item(pumpRow, 0)->data(Qt::UserRole).toString(), pumpFile);
            // The position stays at the top through every sort, whichever asset has moved there.
            QCOMPARE(selectedRow(&screen), 0);
        })
        // The red key does not leave; only F1 does.
        .red()
        .check([&] { QVERIFY(screen.isRunning()); })
        .softKey(ScreenBase::F1);
    // Blocks until F1 ends the screen, which gives 0.
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenViewData::wheelWrapsAtBothEnds_data()
{
    QTest::addColumn<int>("results");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QList<int>>("selected");
    // 120 is one wheel notch in Qt's units and moves one row down. From row 0 the three notches
    // give 1, 2 and then 0 again.
    QTest::newRow("three rows forward") << 3 << QList<int> { 120, 120, 120 } << QList<int> { 1, 2, 0 };
    // The first notch back from row 0 must land on the last row, 2.
    QTest::newRow("three rows backward") << 3 << QList<int> { -120, -120 } << QList<int> { 2, 1 };
    // With one row both directions wrap onto the same row, which has to stay selected.
    QTest::newRow("one row") << 1 << QList<int> { 120, -120 } << QList<int> { 0, 0 };
}

void tst_ScreenViewData::wheelWrapsAtBothEnds()
{
    QFETCH(int, results);
    QFETCH(QList<int>, turns);
    QFETCH(QList<int>, selected);
    ResultFiles f = files();
    for (int i = 0; i < results; ++i)
        f.save(QStringLiteral("ASSET-%1").arg(i), QDateTime(QDate(2024, 1, 10 + i), QTime(9, 0, 0)), 1);

    ScreenViewData screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&screen);
    for (int i = 0; i < turns.size(); ++i) {
        // Copied into the lambda by value: the check runs inside exec(), when this loop and its
        // variables are gone.
        const int expected = selected.at(i);
        driver.turn(turns.at(i)).check([&screen, expected] { QCOMPARE(selectedRow(&screen), expected); });
    }
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenViewData::sortKeepsThePositionAndViewOpensTheAssetShown()
{
    ResultFiles f = files();
    // By date the order is CCC, AAA, BBB and by asset AAA, BBB, CCC. Row 1 is thus AAA in the
    // first and BBB in the second, which tells keeping the position from following the asset.
    f.save("CCC", QDateTime(QDate(2024, 1, 11), QTime(9, 0, 0)), 1, {}, "Seq_C");
    f.save("AAA", QDateTime(QDate(2024, 1, 12), QTime(9, 0, 0)), 1, {}, "Seq_A");
    f.save("BBB", QDateTime(QDate(2024, 1, 13), QTime(9, 0, 0)), 1, {}, "Seq_B");

    ScreenViewData screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&screen)
        .turn(120)
        .check([&] {
            QCOMPARE(selectedRow(&screen), 1);
            QCOMPARE(rows(&screen).at(1), QStringLiteral("AAA|12/01/2024|Pass"));
        })
        // Date descending, then asset ascending: the second row stays
        // selected and shows another asset each time.
        .softKey(ScreenBase::F4)
        .softKey(ScreenBase::F4)
        .check([&] {
            // Two presses lead to asset ascending, where the kept row 1 holds BBB.
            QCOMPARE(selectedRow(&screen), 1);
            QCOMPARE(rows(&screen).at(1), QStringLiteral("BBB|13/01/2024|Pass"));
        })
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenViewDataAssetDetails>()
        .check([] {
            ScreenBase *details = ScreenDriver::topScreen();
            QCOMPARE(labelText(details, "asset_value_label"), QStringLiteral("BBB"));
            // The table has no column for the sequence name, so this text shows that the stored
            // result of the selected row was read, not just its asset ID carried over.
            QCOMPARE(labelText(details, "seq_value_label"), QStringLiteral("Seq_B"));
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        // The refill sorts by date ascending again and keeps the position.
        .check([&] {
            // The screen had been left sorted by asset. Row 1 now holds AAA again, and the green
            // key after this check must open AAA and not BBB, the result opened before.
            QCOMPARE(rows(&screen),
                     (QStringList { "CCC|11/01/2024|Pass", "AAA|12/01/2024|Pass", "BBB|13/01/2024|Pass" }));
            QCOMPARE(selectedRow(&screen), 1);
        })
        .green()
        .waitForTop<ScreenViewDataAssetDetails>()
        .check([] { QCOMPARE(labelText(ScreenDriver::topScreen(), "asset_value_label"), QStringLiteral("AAA")); })
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        .push()
        .waitForTop<ScreenViewDataAssetDetails>()
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        // TRANSFER opens the transfer screen; the list is as before after it.
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenDataTransfer>()
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        .check([&] { QCOMPARE(selectedRow(&screen), 1); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenViewData::assetDetailsShowTheStoredValues_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<QString>("dateText");
    // The time is on the 24-hour clock even with the 12-hour setting.
    QTest::newRow("day first") << int(DateTimeSettings::DayMonthYear) << QStringLiteral("05/03/2024\n14:07:03");
    // The fifth of March is valid read either way, so a mix-up of day and month shows as a wrong
    // text and not as an invalid date.
    QTest::newRow("month first") << int(DateTimeSettings::MonthDayYear) << QStringLiteral("03/05/2024\n14:07:03");
}

void tst_ScreenViewData::assetDetailsShowTheStoredValues()
{
    QFETCH(int, dateFormat);
    QFETCH(QString, dateText);
    DateTimeSettings *settings = m_rig.backend->dateTimeSettings();
    // Set before the screen is built, so that the table and the details are both written under
    // this format.
    settings->setDateFormat(DateTimeSettings::DateFormat(dateFormat));
    settings->setTimeFormat(DateTimeSettings::Hours12);
    files().save("DEFIB-0042", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 3)), 1, {}, "Monthly_Check");

    ScreenViewData screen(Canvas::instance());
    ScreenDriver driver;
    // The row's second field is compared with the part of the expected text before its line break:
    // the table shows 05/03/2024 without the time.
    driver.waitForTop(&screen)
        .check([&] { QCOMPARE(rows(&screen).at(0).section('|', 1, 1), dateText.section('\n', 0, 0)); })
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenViewDataAssetDetails>()
        .check([dateText] {
            ScreenBase *details = ScreenDriver::topScreen();
            QCOMPARE(details->titleLabel()->text(), QStringLiteral("Asset Details"));
            QCOMPARE(labelText(details, "asset_value_label"), QStringLiteral("DEFIB-0042"));
            QCOMPARE(labelText(details, "testDate_value_label"), dateText);
            QCOMPARE(labelText(details, "seq_value_label"), QStringLiteral("Monthly_Check"));
            QCOMPARE(details->softKey(ScreenBase::F2)->text(), QStringLiteral("Results"));
            QCOMPARE(details->softKey(ScreenBase::F3)->text(), QStringLiteral("Test\nSeq"));
            QCOMPARE(details->softKey(ScreenBase::F4)->text(), QStringLiteral("Delete"));
        })
        // F2 lists the tests of this result, under its sequence name.
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenViewDataTestResults>()
        .check([] {
            // The wait before this check has found a screen of this type on top, so the cast does
            // not give null.
            auto *tests = dynamic_cast<ScreenViewDataTestResults *>(ScreenDriver::topScreen());
            QCOMPARE(tests->getName(), QStringLiteral("Monthly_Check"));
        })
        .softKey(ScreenBase::F1)
        .waitForTop<ScreenViewDataAssetDetails>()
        // Neither the green and red keys nor the push leave the details.
        .green()
        .red()
        .push()
        .check([] { QVERIFY(dynamic_cast<ScreenViewDataAssetDetails *>(ScreenDriver::topScreen())); })
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenViewData::assetDetailsListTheTestsOfTheResultShown()
{
    ResultFiles f = files();
    // Three tests here against one in the other result, so that the number of lines tells which of
    // the two was listed.
    const QString shown = f.save("ESU-7", QDateTime(QDate(2024, 5, 6), QTime(9, 30, 0)), 1,
                                 { ResultFiles::element(VqrIdRemTest, 1), ResultFiles::element(VqrIdHfLeakageTest, 2),
                                   ResultFiles::element(VqrIdUserTest, 1) },
                                 "Monthly_Check");
    const QString other = f.save("ESU-8", QDateTime(QDate(2024, 5, 7), QTime(9, 30, 0)), 1,
                                 { ResultFiles::element(VqrIdRemTest, 1) }, "Other");
    TestResultManager *results = m_rig.backend->testResultManager();
    // The store holds one current result at a time, and the getters below read from that one, so
    // it has to be opened first.
    QVERIFY(results->openApplianceResult(shown));

    ScreenViewDataAssetDetails details(Canvas::instance());
    // The details are filled by hand here, without a list behind them. The file name is what F2
    // needs to find the result again.
    details.setAssetId(results->getCurrentAssetId());
    details.setTestSequence(results->getCurrentApplianceResultSequenceName());
    details.setFilename(shown);
    // Something read another result while the details were up.
    QVERIFY(results->openApplianceResult(other));

    ScreenDriver driver;
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenViewDataTestResults>()
        .check([&] {
            // Three lines and the ID ESU-7 show that F2 opened the result again by its file name.
            // The result the store held when the key was pressed would have given one line and
            // ESU-8.
            QCOMPARE(testLines(), 3);
            QCOMPARE(results->getCurrentAssetId(), QStringLiteral("ESU-7"));
        })
        .softKey(ScreenBase::F1)
        .waitForTop(&details)
        .check([&] {
            // The file is gone: the tests of whatever result the store holds
            // are never listed in its place.
            QVERIFY(QFile::remove(ResultFiles::directory() + QLatin1Char('/') + shown));
            // Makes ESU-8 the current result, so that a wrong fallback would have something to
            // list.
            QVERIFY(results->openApplianceResult(other));
            // Qt Test also fails a test whose announced message never comes, so this demands the
            // warning as well as keeping it out of the log. It has to be announced before the key
            // press that causes it.
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("ScreenViewDataAssetDetails: cannot read the result \"%1\"").arg(shown)));
        })
        .softKey(ScreenBase::F2)
        .check([&] {
            // Neither a test list nor a message screen has opened, and the failed read has left
            // the store's current result as it was.
            QCOMPARE(ScreenDriver::topScreen(), &details);
            QCOMPARE(results->getCurrentAssetId(), QStringLiteral("ESU-8"));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(details), 0);
}

void tst_ScreenViewData::deleteAskedAndRefilled_data()
{
    QTest::addColumn<int>("results");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<int>("selectedAfter");
    const QStringList three { "A1|01/02/2024|Pass", "A2|02/02/2024|Pass", "A3|03/02/2024|Pass" };
    QTest::newRow("NO keeps the result") << 3 << 1 << false << three << 1;
    // Position 1 stays selected and now holds A3, which has moved up from row 2.
    QTest::newRow("YES on a middle row") << 3 << 1 << true << QStringList { three.at(0), three.at(2) } << 1;
    // The position past the new last row comes back to it.
    QTest::newRow("YES on the last row") << 3 << 2 << true << QStringList(three.mid(0, 2)) << 1;
    // With no rows left there is no selection either, which selectedRow() reports as -1.
    QTest::newRow("YES on the only result") << 1 << 0 << true << QStringList() << -1;
}

void tst_ScreenViewData::deleteAskedAndRefilled()
{
    QFETCH(int, results);
    QFETCH(int, row);
    QFETCH(bool, yes);
    QFETCH(QStringList, rowsAfter);
    QFETCH(int, selectedAfter);
    ResultFiles f = files();
    // The day equals the number in the asset ID, so the order by date is A1, A2, A3 and row n
    // holds the asset n + 1.
    for (int i = 1; i <= results; ++i)
        f.save(QStringLiteral("A%1").arg(i), QDateTime(QDate(2024, 2, i), QTime(8, 0, 0)), 1);

    ScreenViewData screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&screen);
    // One notch for each row down from row 0, where the selection starts.
    for (int i = 0; i < row; ++i)
        driver.turn(120);
    driver.softKey(ScreenBase::F2)
        .waitForTop<ScreenViewDataAssetDetails>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([] {
            ScreenBase *question = ScreenDriver::topScreen();
            QCOMPARE(question->titleLabel()->text(), QStringLiteral("Delete Test Result?"));
            QCOMPARE(labelText(question, "textLabel"), QStringLiteral("Are you sure?"));
            QCOMPARE(labelText(question, "informativeTextLabel"),
                     QStringLiteral("This will delete the current test result"));
        })
        .softKey(yes ? ScreenBase::F4 : ScreenBase::F2)
        // Either answer closes the details too.
        .waitForTop(&screen)
        .check([&] {
            QCOMPARE(rows(&screen), rowsAfter);
            QCOMPARE(selectedRow(&screen), selectedAfter);
            // The medium is checked besides the table: NO must leave the file in place, and YES
            // must remove exactly one.
            QCOMPARE(ResultFiles::names().size(), rowsAfter.size());
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenViewData::failedDeleteIsShownThenTheDetailsEnd_data()
{
    QTest::addColumn<bool>("directoryIsAFile"); // false: the removal of the file fails
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<int>("selectedAfter");
    const QStringList three { "A1|01/02/2024|Pass", "A2|02/02/2024|Pass", "A3|03/02/2024|Pass" };
    QTest::newRow("the file cannot be removed: the result stays listed and selected") << false << three << 1;
    // Fails for root as well: nothing lies under a plain file. The list then
    // has nothing left to read.
    QTest::newRow("the results directory replaced by a plain file") << true << QStringList() << -1;
}

void tst_ScreenViewData::failedDeleteIsShownThenTheDetailsEnd()
{
    QFETCH(bool, directoryIsAFile);
    QFETCH(QStringList, rowsAfter);
    QFETCH(int, selectedAfter);
    ResultFiles f = files();
    QStringList names;
    for (int i = 1; i <= 3; ++i)
        names << f.save(QStringLiteral("A%1").arg(i), QDateTime(QDate(2024, 2, i), QTime(8, 0, 0)), 1);
    // The second file saved is A2, dated 02/02/2024, which is row 1 of the table and is reached by
    // the single turn below.
    const QString name = names.at(1);
    const QString directory = ResultFiles::directory();
    // Runs on every way out, including the early return of a failed check, so that later tests
    // find a directory again. The plain file has to go first, because mkpath() cannot create a
    // directory where a file of that name stands.
    const auto restore = qScopeGuard([directory] {
        if (QFileInfo(directory).isFile())
            QFile::remove(directory);
        QDir().mkpath(directory);
    });
    // Only one of the two rows needs the refusal, yet it has to last until exec() is done. The
    // optional lets it be set up inside the if and still live as long as the function.
    std::optional<ScopedSeam<StoreFiles::FileRemoval>> removalRefused;
    if (!directoryIsAFile)
        removalRefused.emplace(StoreFiles::setFileRemoval, [](const QString &) { return false; });
    ScreenViewData screen(Canvas::instance());

    // Both ways of failing must give this same warning, naming the file of the selected row.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("ScreenViewDataAssetDetails: cannot delete the result \"" + name + "\""));
    ScreenDriver driver;
    driver.waitForTop(&screen)
        .turn(120)
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenViewDataAssetDetails>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([&] {
            // Done while the question is up: the list and the details have already been read from
            // a proper directory, so the delete is the first to meet the plain file.
            if (directoryIsAFile) {
                // The directory has to be gone before a file can take its name. If the removal
                // fails, QVERIFY leaves the lambda and nothing is written.
                QVERIFY(QDir(directory).removeRecursively());
                QVERIFY(m_rig.fs->writeFile(TestResultManager::assetResultsDirectory, "not a directory"));
            }
        })
        .softKey(ScreenBase::F4)
        .waitFor(QStringLiteral("the failure reported"),
                 [] {
                     // Waiting for the type alone would be met at once by the question still on
                     // top, which is a ScreenInfo too. Only the title tells them apart: the
                     // question's ends in a question mark.
                     const ScreenBase *top = ScreenDriver::topScreen();
                     return dynamic_cast<const ScreenInfo *>(top)
                         && top->titleLabel()->text() == QStringLiteral("Delete Test Result");
                 })
        .check([] {
            ScreenBase *failure = ScreenDriver::topScreen();
            QCOMPARE(labelText(failure, "textLabel"), QStringLiteral("Failed to delete test result"));
            // Unlike the question, the report has no second text: the label exists but must be
            // hidden.
            QCOMPARE(failure->findChild<QLabel *>(QStringLiteral("informativeTextLabel"))->isVisible(), false);
            QCOMPARE(failure->softKey(ScreenBase::F3)->text(), QStringLiteral("OK"));
        })
        // After OK the details end as after any answer, and the list is
        // read again.
        .softKey(ScreenBase::F3)
        .waitForTop(&screen)
        .check([&] {
            QCOMPARE(rows(&screen), rowsAfter);
            QCOMPARE(selectedRow(&screen), selectedAfter);
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    // Checked while the guard has not yet run. The failed delete must have left the plain file
    // where it was, and in the other row all three results.
    if (directoryIsAFile)
        QVERIFY(QFileInfo(directory).isFile());
    else
        QCOMPARE(ResultFiles::names(), names);
}

void tst_ScreenViewData::damagedFileIsListedAsDamagedAndCanOnlyBeDeleted_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("emptied") << Damage::Emptied;
    QTest::newRow("cut short") << Damage::CutShort;
    QTest::newRow("one byte changed") << Damage::ByteChanged;
    QTest::newRow("length field changed") << Damage::LengthChanged;
    QTest::newRow("end marker lost") << Damage::EndMarkerLost;
}

void tst_ScreenViewData::damagedFileIsListedAsDamagedAndCanOnlyBeDeleted()
{
    QFETCH(Damage, damage);
    ResultFiles f = files();
    const QString before = f.save("BEFORE", QDateTime(QDate(2024, 4, 1), QTime(8, 0, 0)), 1,
                                  { ResultFiles::element(VqrIdRemTest, 1) }, "Seq_Before");
    const QString after = f.save("AFTER", QDateTime(QDate(2024, 4, 2), QTime(8, 0, 0)), 2,
                                 { ResultFiles::element(VqrIdUserTest, 2) }, "Seq_After");
    // A real record damaged, between the two whole files in name order.
    const QString name = QStringLiteral("MIDDLE_1542024_930");
    // The bytes come from the AFTER record, so in most cases they still carry much of that
    // result's content. MIDDLE in the table can then only come from the file's name.
    const QByteArray bytes = damaged(ResultFiles::readRaw(after), damage);
    ResultFiles::writeRaw(name, bytes);

    ScreenViewData screen(Canvas::instance());
    // Matched up to the colon only, because the reason that follows depends on the kind of damage.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Result file " + name + " is damaged: "));
    ScreenDriver driver;
    driver.waitForTop(&screen)
        .check([&] {
            // The asset ID its name gives, never the values of a neighbour.
            QCOMPARE(rows(&screen),
                     (QStringList { "MIDDLE||Damaged", "BEFORE|01/04/2024|Pass", "AFTER|02/04/2024|Fail" }));
            // The full file name is kept although the row shows only a part of it. It ties the row
            // to its file, which can still be deleted.
            QCOMPARE(tableOf(&screen)->item(0, 0)->data(Qt::UserRole).toString(), name);
        })
        .softKey(ScreenBase::F2)
        .waitFor(QStringLiteral("Result Damaged"), resultDamagedShown)
        .check([] {
            ScreenBase *info = ScreenDriver::topScreen();
            QCOMPARE(labelText(info, "textLabel"),
                     QStringLiteral("The file of this result is damaged. Its readings cannot be shown."));
            QCOMPARE(info->softKey(ScreenBase::F3)->text(), QStringLiteral("OK"));
        })
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenViewDataAssetDetails>()
        .check([] {
            ScreenBase *details = ScreenDriver::topScreen();
            QCOMPARE(labelText(details, "asset_value_label"), QStringLiteral("MIDDLE"));
            // The label must be there and be empty: a missing one would read as "(no
            // testDate_value_label)".
            QCOMPARE(labelText(details, "testDate_value_label"), QString());
            QCOMPARE(labelText(details, "seq_value_label"), QString());
        })
        // Neither its tests nor its sequence: the same screen says why.
        .softKey(ScreenBase::F2)
        .waitFor(QStringLiteral("Result Damaged for F2"), resultDamagedShown)
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenViewDataAssetDetails>()
        .softKey(ScreenBase::F3)
        .waitFor(QStringLiteral("Result Damaged for F3"), resultDamagedShown)
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenViewDataAssetDetails>()
        .check([&] { QCOMPARE(ResultFiles::readRaw(name), bytes); })
        // The operator deletes it.
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F4)
        .waitForTop(&screen)
        .check([&] {
            QCOMPARE(rows(&screen), (QStringList { "BEFORE|01/04/2024|Pass", "AFTER|02/04/2024|Fail" }));
            // The names come in name order, AFTER ahead of BEFORE, while the table above is
            // ordered by date.
            QCOMPARE(ResultFiles::names(), (QStringList { after, before }));
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenViewData::fileDamagedWhileItsDetailsShowIsNotShown()
{
    ResultFiles f = files();
    const QString name = f.save("ONLY", QDateTime(QDate(2024, 4, 1), QTime(8, 0, 0)), 1,
                                { ResultFiles::element(VqrIdRemTest, 1) }, "Seq_Only");
    // Prepared now but written only once the details are open, so that the list and the details
    // first read a whole file.
    const QByteArray bytes = damaged(ResultFiles::readRaw(name), Damage::ByteChanged);

    ScreenViewData screen(Canvas::instance());
    // One changed byte leaves the length right, so the reason given has to be the sum over the
    // bytes. The number itself is left open.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Result file " + name + " is damaged: its bytes add up to \\d+ where"));
    ScreenDriver driver;
    driver.waitForTop(&screen)
        .softKey(ScreenBase::F2)
        .waitForTop<ScreenViewDataAssetDetails>()
        .check([&] { ResultFiles::writeRaw(name, bytes); })
        // F2 reads the file again: no test list of it, the screen says why.
        .softKey(ScreenBase::F2)
        .waitFor(QStringLiteral("Result Damaged"), resultDamagedShown)
        .softKey(ScreenBase::F3)
        .waitForTop<ScreenViewDataAssetDetails>()
        .softKey(ScreenBase::F1)
        .waitForTop(&screen)
        .check([&] { QCOMPARE(rows(&screen), QStringList { "ONLY||Damaged" }); })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
    // Opening, refusing and listing the damaged file must not have changed or removed it.
    QCOMPARE(ResultFiles::readRaw(name), bytes);
}

void tst_ScreenViewData::emptyDirectoryGivesAnEmptyTable()
{
    ScreenViewData screen(Canvas::instance());
    ScreenDriver driver;
    // Nothing is saved first: init() has cleared the results, so the table has no rows to fill.
    driver.waitForTop(&screen)
        .check([&] { QCOMPARE(tableOf(&screen)->rowCount(), 0); })
        // Nothing to open, transfer, sort or move.
        .softKey(ScreenBase::F2)
        .green()
        .push()
        .softKey(ScreenBase::F3)
        .softKey(ScreenBase::F4)
        .turn(120)
        .turn(-120)
        .check([&] {
            // The details, the transfer screen or a message opened by one of the keys would be on
            // top now.
            QCOMPARE(ScreenDriver::topScreen(), &screen);
            QCOMPARE(tableOf(&screen)->rowCount(), 0);
            QCOMPARE(selectedRow(&screen), -1);
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenViewData::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The language is also the row's name, so a failure report tells which translation is too
    // long.
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenViewData::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // Kept in a variable until the end of the function, so that the screens built below take their
    // texts from this language.
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    TestResultManager *store = m_rig.backend->testResultManager();
    // The translated texts around a typical asset ID and sequence name, every
    // status and outcome word.
    // More tests than the list shows at once, the longest names among them
    // failed, and more results than the table shows, so that both scroll.
    const QString name
        = files().save("ESU-2024-000123", QDateTime(QDate(2024, 12, 28), QTime(23, 58, 59)), 255,
                       { ResultFiles::element(VqrIdContCurrentTestP2P, 3), ResultFiles::element(VqrIdHfLeakageTest, 2),
                         ResultFiles::element(VqrIdUserTest, 1), ResultFiles::element(VqrIdContPowerTest, 1),
                         ResultFiles::element(VqrIdExtPowerTest, 2), ResultFiles::element(VqrIdExtCurrentTestP2P, 2),
                         ResultFiles::element(VqrIdExtPowerTestP2P, 2), ResultFiles::element(VqrIdRemTest, 1),
                         ResultFiles::element(VqrIdContPowerTestP2P, 1) },
                       "Annual_ESU_Check");
    // A status without a word of its own, for the table's text in that case.
    files().save("UNKNOWN", QDateTime(QDate(2024, 12, 29), QTime(8, 0, 0)), 7);
    // An empty file under a valid name is enough to have a damaged row in the table.
    ResultFiles::writeRaw(QStringLiteral("ESU-2024-000124_28122024_235859"), QByteArray());
    for (int i = 1; i <= 12; ++i)
        files().save(QStringLiteral("ESU-%1").arg(i), QDateTime(QDate(2025, 1, i), QTime(9, 0, 0)), 1);
    // Opened after all the saves, because the getters further down read the store's current result
    // and must give the long texts of this one.
    QVERIFY(store->openApplianceResult(name));

    // Shows one screen without running it modally, measures it and takes it off again. A misfit
    // returns from the lambda only, so the screens after it are still measured in the same run.
    const auto check = [](ScreenBase *screen) {
        Canvas::instance()->addScreen(screen);
        const QList<TextFit::Misfit> misfits = TextFit::misfits(screen);
        // Before the verdict, since a failing QVERIFY2 returns at once and would leave the screen
        // on the canvas.
        Canvas::instance()->removeScreen(screen);
        QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
    };
    ScreenDataMenu menu(Canvas::instance());
    check(&menu);
    ScreenViewData list(Canvas::instance());
    check(&list);
    // Measured a second time scrolled down, for the rows that were out of view the first time.
    tableOf(&list)->scrollToBottom();
    check(&list);
    ScreenViewDataAssetDetails details(Canvas::instance());
    details.setAssetId(store->getCurrentAssetId());
    details.setDateTime(store->getCurrentAssetDateTime());
    details.setTestSequence(store->getCurrentApplianceResultSequenceName());
    check(&details);
    ScreenViewDataTestResults tests(Canvas::instance());
    tests.setName(store->getCurrentApplianceResultSequenceName());
    tests.updateResultList();
    check(&tests);

    // What VIEW shows for a damaged result.
    ScreenDriver damagedDriver;
    // The steps are queued before the call that shows the screen, because that call does not
    // return until the last step has closed it.
    damagedDriver.waitForTop<ScreenInfo>()
        .check([] {
            const QList<TextFit::Misfit> misfits = TextFit::misfits(ScreenDriver::topScreen());
            QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
        })
        .softKey(ScreenBase::F3);
    // run() takes a function instead of a screen, as the message is opened by a static function
    // and there is no screen object here to hand over.
    damagedDriver.run([] { ScreenViewDataAssetDetails::showResultDamaged(); });

    // The report of a delete that failed.
    const ScopedSeam removalRefused(StoreFiles::setFileRemoval, [](const QString &) { return false; });
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("ScreenViewDataAssetDetails: cannot delete the result \"" + name + "\""));
    // The delete acts on this name, and the expected warning repeats it.
    details.setFilename(name);
    ScreenDriver driver;
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .softKey(ScreenBase::F4)
        .waitForTop<ScreenInfo>()
        .check([] {
            const QList<TextFit::Misfit> misfits = TextFit::misfits(ScreenDriver::topScreen());
            QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
        })
        .softKey(ScreenBase::F3);
    // The details are not closed by a key of their own: they end once the OK on the report has
    // been pressed.
    QCOMPARE(driver.exec(details), 0);
}

void tst_ScreenViewData::columnTitlesKeepClearOfTheirBordersInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Short asset IDs leave the first column as wide as its title, drawn in bold
// while a row is selected.
void tst_ScreenViewData::columnTitlesKeepClearOfTheirBordersInEveryLanguage()
{
    QFETCH(QString, language);
    auto translator = TextFit::installLanguage(language);
    QVERIFY2(translator, qPrintable("no compiled translation for " + language));
    // IDs such as ESU-1 are short on purpose, so that the title and not the cells sets the width
    // of the first column.
    for (int i = 1; i <= 3; ++i)
        files().save(QStringLiteral("ESU-%1").arg(i), QDateTime(QDate(2026, 3, i), QTime(9, 0, 0)), 1);
    ScreenViewData list(Canvas::instance());
    Canvas::instance()->addScreen(&list);
    // A precondition of the measurement: without a selected row the titles would not be drawn in
    // bold, and the narrow case would go unmeasured.
    QCOMPARE(selectedRow(&list), 0);
    const QList<TextFit::Misfit> misfits = TextFit::misfits(&list);
    // Taken off before the verdict, because a failing QVERIFY2 leaves the function and destroys
    // the list.
    Canvas::instance()->removeScreen(&list);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

// Supplies main() with the application object the widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(tst_ScreenViewData)
#include "tst_screenviewdata.moc"
