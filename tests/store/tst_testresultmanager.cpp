/*
 * Tests the store of test results: how elements handed over by a run become the current result and
 * a file, and how files come back as the current result, a listing, summaries and exports. A
 * golden record worked out byte by byte is the yardstick, and the damaged rows are made by cutting
 * or changing its bytes. Each test starts with a new root, sequence manager and store from init(),
 * often places files past the store, and then compares the store's answers and the files left. The
 * ownership tests use elements that count themselves, which shows that an element lives while it
 * is handed over or listed.
 */
#include "ScopedSeam.h"
#include "StoreTestSupport.h"
#include "TestResultManager.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"
#include "TransferFile.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QtTest>

#include <memory>

using StoreTestSupport::fromHex;

namespace {

// The directory as the store names it. Code that works on the disk through QFile or QDir has to
// map it with root()->path() first, while readFile() and writeFile() of the root take it as it is.
const QString Dir = QStringLiteral("/mnt/data/testResults");

// Asset AB-12, passed, 5 March 2024 09:07:03, re-test 9, full test,
// semi-automatic, empty texts, ten default applied parts; sequence
// "Pump_Test", Class I, one REM step; one REM result (pass, up 300, down 150).
// Block 1 is 74 bytes, block 2 36, payload 123, checksum 0x0C7D.
const char GoldenResult[] = "607c007d0c000002"
                            "4c00"
                            "01"
                            "090703"
                            "0503"
                            "e807"
                            "09"
                            "02"
                            "01"
                            "41422d313200"
                            "00000000000000000000"
                            "00"
                            "000100"
                            "000100"
                            "000100"
                            "000100"
                            "000100"
                            "000100"
                            "000100"
                            "000100"
                            "000100"
                            "000100"
                            "00000000000000000000000000000000"
                            "2600"
                            "50756d705f546573740000000000000000000000000000000000"
                            "01"
                            "07e0ab90016400"
                            "02fe"
                            "07e0012c019600"
                            "02ff";
// Asset ID, then day, month and year, then hour, minute and second, each number without leading
// zeros: 5, 3, 2024 gives 532024 and 09:07:03 gives 973.
const QString GoldenName = QStringLiteral("AB-12_532024_973");

// Makes one point of a graph test that claims the given number of points. The three graph types
// are tried by separate casts, and an element of another type comes back with no count set. The
// result is meant to be handed to the store, which then deletes it.
Zk::VqrTestResultElement *graphPoint(quint8 id, quint8 points)
{
    Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
    if (auto *graph = dynamic_cast<Zk::VqrTestResultElementGraphPowerTest *>(element))
        graph->u8NumResults = points;
    else if (auto *p2p = dynamic_cast<Zk::VqrTestResultElementGraphPowerTestP2P *>(element))
        p2p->u8NumResults = points;
    else if (auto *current = dynamic_cast<Zk::VqrTestResultElementGraphCurrentTestP2P *>(element))
        current->u8NumResults = points;
    return element;
}

// A REM result that counts how many of its kind are alive, so a test sees
// which elements the store deleted; a second delete of one address shows as
// a count below zero even where the sanitizer is off.
class CountedRem : public Zk::VqrTestResultElementESAREMTest
{
public:
    explicit CountedRem(quint16 up)
    {
        // The status and the down result are left alone, and remBytes() expects both as zero. The
        // up result is the value that tells one counted element from another in listBytes().
        id = 224;
        UpResult = up;
        ++alive;
    }
    // The destructor is virtual, so it also runs when the store deletes the element through a
    // pointer to the base class. Without that the count would not fall.
    ~CountedRem() override { --alive; }

    // One counter for the whole run, which init() does not reset. A test has to end with none
    // alive, or the absolute counts in the next test would be off.
    inline static int alive = 0;
};

// One REM result in a list: length, id, status byte, up and down result.
QByteArray remBytes(quint16 up)
{
    // The low byte of the reading comes first: 300 is 0x012C, so the element reads 07 E0 00 2C 01
    // 00 00. The leading 07 counts the whole element, itself included.
    return fromHex("07e000") + char(up & 0xFF) + char(up >> 8) + fromHex("0000");
}

// The bytes of a record with its checksum made to add up to them again, as a
// writer that wrote them would have filled it.
QByteArray withChecksum(QByteArray bytes)
{
    // The identifier in byte 7 goes into the call beside the payload, which starts at byte 8.
    // Changes to the payload must be made before this call; the length in bytes 1 and 2 takes no
    // part in the sum.
    const quint32 sum = Zk::recordChecksum(quint8(bytes.at(7)), bytes.mid(8));
    // Bytes 3 to 6 take the sum with its lowest byte first, so 0x0C7D is stored as 7D 0C 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[3 + i] = char((sum >> (8 * i)) & 0xFF);
    return bytes;
}

// The golden result with the REM test's up result raised by one: 301 ohms
// where 300 were measured.
QByteArray goldenWithOneByteChanged()
{
    QByteArray bytes = fromHex(GoldenResult);
    // The whole element is searched for, because 07 E0 also begins the step in the sequence block.
    // Three bytes on stands the low byte of the up result, which goes from 2C to 2D without a
    // carry. The stored checksum is left at 3197 while the bytes now add up to 3198.
    const int up = bytes.indexOf(fromHex("07e0012c019600")) + 3;
    bytes[up] = char(bytes.at(up) + 1);
    return bytes;
}

// The ways the element list is replaced or emptied.
enum class Drop { Clear, Open, Listing, Export, Destruction };

} // namespace

// Lets a Drop travel in a QVariant, which the data table of Qt Test needs for addColumn and
// QFETCH. The macro has to stand at global scope, after the enum and outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Drop)

class tst_TestResultManager : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test knows init() and cleanup() by name and runs them around each test function, and
    // around each row of a function that has data. They are not tests themselves.
    void init();
    void cleanup();

    // Qt Test runs these slots in the order they are declared. A slot whose name ends in _data
    // fills the table for the slot of the same name without the ending, which then runs once a
    // row.
    void savedResultIsTheHandWorkedFile();
    void fileNameComesFromAssetAndDate_data();
    void fileNameComesFromAssetAndDate();
    void collidingNamesOfDifferentRecordsGetANumber();
    void openRefusesFilesItCannotReadWhole_data();
    void openRefusesFilesItCannotReadWhole();
    void damagedResultIsRefusedListedAndLeftOutOfEveryExport_data();
    void damagedResultIsRefusedListedAndLeftOutOfEveryExport();
    void recordSavedUnderTheNameOfADamagedFileGoesBesideIt();
    void assetIdComesFromTheFileName_data();
    void assetIdComesFromTheFileName();
    void listingMapsNamesToAssetsAndLeavesTheLastCurrent();
    void listingOfAnEmptyDirectoryLeavesTheRecord();
    void damagedListedFileHasTheAssetIdOfItsName();
    void summariesFollowTheListingAndLeaveTheCurrentResult();
    void summaryOfADamagedFileHasOnlyTheAssetIdOfItsName_data();
    void summaryOfADamagedFileHasOnlyTheAssetIdOfItsName();
    void summaryReadsAFirstBlockOfAnyLength();
    void removeDeletesOnlyFilesOfTheDirectory();
    void resultsStoredUnderAControlCharacterStayReachable_data();
    void resultsStoredUnderAControlCharacterStayReachable();
    void skippedStepsAreOneElementWithStatusThree_data();
    void skippedStepsAreOneElementWithStatusThree();
    void countingTakesAGraphTestOnce_data();
    void countingTakesAGraphTestOnce();
    void storingKeepsPointersAndIgnoresNulls();
    void handedOverGraphListMayGoBeforeItIsStored();
    void elementInTheListTwiceIsDeletedOnce_data();
    void elementInTheListTwiceIsDeletedOnce();
    void handedOverElementsOutliveTheListSoStoringAgainAppendsLiveOnes_data();
    void handedOverElementsOutliveTheListSoStoringAgainAppendsLiveOnes();
    void handedOverElementNeverStoredIsDeletedWhenReplaced();
    void completedRecordCarriesTheRunAndItsSequence();
    void resultNamesSkipIdsWithoutDetails();
    void recordTooLongForItsLengthIsRefused();
    void failedSaveLeavesNoTempAndConstructionClearsOldOnes();
    void saveWhoseFolderFlushFailsIsSaved();

private:
    // Puts bytes into the result directory past the store, so a test can place files the store
    // itself would not write, such as cut or hidden ones.
    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QVERIFY(m_root->root()->writeFile(Dir + "/" + name, bytes));
    }
    QByteArray fileBytes(const QString &name) const { return m_root->root()->readFile(Dir + "/" + name); }
    // A result saved through the store with only asset, status and date set.
    void saveRecord(const QString &assetId, const QDateTime &date, Zk::Status status);
    // Replaces or empties the element list as the operation does; a stored
    // result "golden" stands in the directory.
    void drop(Drop how);
    // The list's bytes: every element in it read through.
    QByteArray listBytes() const
    {
        // Serialising reads the fields of the listed elements, so a pointer left in the list after
        // its element was deleted would be used here, where a sanitizer can report it.
        QByteArray bytes;
        m_store->copyTestDataIntoByteArray(bytes);
        return bytes;
    }

    // Members are destroyed in reverse order, so even without cleanup() the store goes before the
    // sequence manager it points to, and the root goes last.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<TestSequenceManager> m_sequences;
    std::unique_ptr<TestResultManager> m_store;
};

void tst_TestResultManager::init()
{
    // The root comes first because the two managers work on the directories under it. The store
    // gets a plain pointer to the sequence manager, which therefore has to exist before it.
    m_root = std::make_unique<TestRoot>();
    m_sequences = std::make_unique<TestSequenceManager>();
    m_store = std::make_unique<TestResultManager>(nullptr, m_sequences.get());
}

void tst_TestResultManager::cleanup()
{
    // The reverse of init(): the store must not outlive the sequence manager it was given. A test
    // may already have reset the store itself, and a second reset of an empty pointer does
    // nothing.
    m_store.reset();
    m_sequences.reset();
    m_root.reset();
}

// Builds the record in the store, writes a copy with the wanted date to a file named staging,
// opens that file to make the copy current, and saves it under the name the store derives.
// Afterwards the saved record is also the current one, and the element list is the one read back
// from staging.
void tst_TestResultManager::saveRecord(const QString &assetId, const QDateTime &date, Zk::Status status)
{
    // The date goes in through a stored file: the run itself stamps the current time.
    m_store->setAssetId(assetId);
    m_store->setCurrentOverallStatus(status);
    // Gathers asset, status, sequence and results into the record. It also sets the date to now,
    // so the wanted date can only be put in after this call.
    m_store->setApplianceData();
    QByteArray bytes;
    {
        Zk::VqrMedicalApplianceResult record = m_store->currentApplianceResult();
        record.testDate = date;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // QDataStream writes big-endian unless told otherwise, and the record format has its low
        // bytes first. Without this line the file would not open again.
        out.setByteOrder(QDataStream::LittleEndian);
        out << record;
    }
    writeFile("staging", bytes);
    QVERIFY(m_store->openApplianceResult("staging"));
    // Staging goes before the save, so that a test comparing the files of the directory finds just
    // the saved record.
    QVERIFY(QFile::remove(m_root->root()->path(Dir + "/staging")));
    QVERIFY(m_store->saveCurrentApplianceResult());
}

// Reads the golden file, checks the fields against the values worked out by hand, and writes the
// record again in two ways. Both outputs must equal the input byte for byte, so a mistake made
// alike in reading and writing would still show in the field checks.
void tst_TestResultManager::savedResultIsTheHandWorkedFile()
{
    writeFile("golden", fromHex(GoldenResult));
    QVERIFY(m_store->openApplianceResult("golden"));
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("AB-12"));
    QCOMPARE(m_store->getCurrentAssetDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    QCOMPARE(m_store->getCurrentAssetStatus(), 1);
    QCOMPARE(m_store->getCurrentApplianceResultSequenceName(), QStringLiteral("Pump_Test"));
    QCOMPARE(m_store->currentApplianceResult().testSequenceData, fromHex("07e0ab90016400"));
    QCOMPARE(m_store->currentTestResults().size(), 1);
    // The cast proves that the factory behind the open made a REM element for id 224. The pointer
    // stays the store's property and is good until the list is replaced.
    auto *rem = dynamic_cast<Zk::VqrTestResultElementESAREMTest *>(m_store->getTestResultPtr(0));
    QVERIFY(rem);
    QCOMPARE(rem->UpResult, quint16(300));
    QCOMPARE(rem->DownResult, quint16(150));

    QCOMPARE(m_store->currentApplianceResultFileName(), GoldenName);
    QVERIFY(m_store->saveCurrentApplianceResult());
    QCOMPARE(fileBytes(GoldenName), fromHex(GoldenResult));
    // The file opened as golden stays, because a save goes by the name derived from the record and
    // not by the name it was opened under.
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), (QStringList { GoldenName, "golden" }));

    QTemporaryFile transfer;
    QVERIFY2(transfer.open(), qPrintable(transfer.errorString()));
    QVERIFY(m_store->appendCurrentApplianceResultToFile(transfer));
    // Writing left the position at the end of the file, so without going back readAll() would
    // return nothing. The appended bytes are the bare record, with no start or end of a transfer
    // around it.
    transfer.seek(0);
    QCOMPARE(transfer.readAll(), fromHex(GoldenResult));
}

// The column fileName is what the store answers as the name of the current record, and storedAs is
// the file that must appear on disk. They differ in one row, the one with leading dots.
void tst_TestResultManager::fileNameComesFromAssetAndDate_data()
{
    QTest::addColumn<QString>("assetId");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("storedAs");
    // Midnight on the first of January gives the shortest digits: 1, 1, 2025 and 0, 0, 0 become
    // 112025_000.
    const QDateTime newYear(QDate(2025, 1, 1), QTime(0, 0, 0));
    QTest::newRow("no leading zeros") << "AB-12" << QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)) << GoldenName
                                      << GoldenName;
    QTest::newRow("slash, space and colon removed") << "A/B C:1" << newYear << "ABC1_112025_000"
                                                    << "ABC1_112025_000";
    QTest::newRow("tab and line feed removed") << "A\tB\nC" << newYear << "ABC_112025_000"
                                               << "ABC_112025_000";
    // The literal is split because a hex escape takes in as many hex digits as follow. B and C are
    // hex digits, so "\x01B" would be one character instead of a control character and a letter.
    QTest::newRow("other control characters removed") << "A\x01"
                                                         "B\x1b"
                                                         "C\x7f"
                                                      << newYear << "ABC_112025_000"
                                                      << "ABC_112025_000";
    // A byte of a record from another instrument reads as a C1 control.
    QTest::newRow("C1 controls removed") << QStringLiteral("A") + QChar(0x80) + "B" + QChar(0x85) + "C" + QChar(0x9F)
                                         << newYear << "ABC_112025_000"
                                         << "ABC_112025_000";
    QTest::newRow("replacement character removed") << QString("X") + QChar(0xFFFD) << newYear << "X_112025_000"
                                                   << "X_112025_000";
    // A name that starts with a dot is left out of the listing, so the save drops the dots. The
    // name the store answers keeps them.
    QTest::newRow("leading dots would hide it") << "..x" << newYear << "..x_112025_000"
                                                << "x_112025_000";
    QTest::newRow("Latin-1 letters kept")
        << QString::fromUtf8("Müller") << newYear << QString::fromUtf8("Müller_112025_000")
        << QString::fromUtf8("Müller_112025_000");
    // Stored as ISO 8859-1, other letters come back from the file as '?'.
    QTest::newRow("other letters as stored") << QString::fromUtf8("Wąż") << newYear << "W_112025_000"
                                             << "W_112025_000";
    // These two rows together hold the characters that are taken out, among them the '?' that the
    // row above depends on. The hyphen is not one of them, as AB-12 keeps its own.
    QTest::newRow("special characters, first half") << "a`~!@#$%^&*()+=b" << newYear << "ab_112025_000"
                                                    << "ab_112025_000";
    QTest::newRow("special characters, second half") << "a|:;<>,?/{}'\"[]\\b" << newYear << "ab_112025_000"
                                                     << "ab_112025_000";
}

void tst_TestResultManager::fileNameComesFromAssetAndDate()
{
    QFETCH(QString, assetId);
    QFETCH(QDateTime, date);
    QFETCH(QString, fileName);
    QFETCH(QString, storedAs);
    // The files of the whole root are compared before and after, not just those of the result
    // directory, so a name that led the save to another directory would show up as well.
    const QStringList before = StoreTestSupport::filesUnder(m_root->root());
    saveRecord(assetId, date, Zk::StatusPass);
    QCOMPARE(m_store->currentApplianceResultFileName(), fileName);
    QStringList expected = before;
    expected << Dir + "/" + storedAs;
    expected.sort();
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), expected);

    QString cleaned = assetId;
    // Changes the string in place. It is a static method and can be checked without a saved
    // record; whatever else it removes, no white space may be left.
    TestResultManager::makeValidFileName(cleaned);
    QVERIFY(!cleaned.contains(QRegularExpression("\\s")));
}

// The names lose their separators, so different dates can give the same digits: 11 January and 1
// November 2025 both become 1112025. The store has to compare the records behind equal names and
// may replace a file only with the same record.
void tst_TestResultManager::collidingNamesOfDifferentRecordsGetANumber()
{
    const QDateTime january(QDate(2025, 1, 11), QTime(10, 0, 0));
    const QDateTime november(QDate(2025, 11, 1), QTime(10, 0, 0));
    saveRecord("AB", january, Zk::StatusPass);
    saveRecord("AB", november, Zk::StatusPass);
    // The space is taken out of the name, so "A B" competes for the same name as "AB" with the
    // same date. The asset IDs differ, which makes it a third record.
    saveRecord("A B", november, Zk::StatusPass);
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir),
             (QStringList { "AB_1112025_1000", "AB_1112025_1000_2", "AB_1112025_1000_3" }));

    // The same record saved again replaces its own file, wherever it went.
    saveRecord("AB", november, Zk::StatusFail);
    // Asset ID and date decide whether two records are the same, and the status does not: both
    // saves change pass to fail and still find their own files. They run in the opposite order to
    // the first two, so the numbers cannot come from the order of saving.
    saveRecord("AB", january, Zk::StatusFail);
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir).size(), 3);
    QVERIFY(m_store->openApplianceResult("AB_1112025_1000"));
    QCOMPARE(m_store->getCurrentAssetDateTime(), january);
    QCOMPARE(m_store->getCurrentAssetStatus(), 2);
    QVERIFY(m_store->openApplianceResult("AB_1112025_1000_2"));
    QCOMPARE(m_store->getCurrentAssetDateTime(), november);
    QCOMPARE(m_store->getCurrentAssetStatus(), 2);
    QVERIFY(m_store->openApplianceResult("AB_1112025_1000_3"));
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("A B"));
}

void tst_TestResultManager::openRefusesFilesItCannotReadWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<bool>("damaged");     // false: unreadable
    // Rows with a null byte array get no file, while QByteArray("") is empty but not null and
    // gives a file of no bytes. That separates unreadable, where nothing can be read, from
    // damaged, where the bytes are there but are no whole record.
    const QByteArray golden = fromHex(GoldenResult);
    QTest::newRow("missing") << "missing" << QByteArray() << false;
    QTest::newRow("empty") << "empty" << QByteArray("") << true;
    QTest::newRow("shorter than a header") << "header" << golden.left(7) << true;
    QTest::newRow("one byte short") << "short" << golden.left(golden.size() - 1) << true;
    QByteArray announcesMore = golden;
    // The low byte of the length goes from 7C to FF, so the header announces 7 + 255 = 262 bytes
    // where the file has 131.
    announcesMore[1] = char(0xFF);
    QTest::newRow("header announces more") << "more" << announcesMore << true;
    QTest::newRow("a directory") << "directory" << QByteArray() << false;
    QTest::newRow("path outside") << "../testSequences/x" << QByteArray() << false;
}

// A refused open must leave no trace: the record and the element list of the result opened before
// it stay current, and no file appears or goes. The golden result is opened first so that there is
// something to lose.
void tst_TestResultManager::openRefusesFilesItCannotReadWhole()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    writeFile("golden", fromHex(GoldenResult));
    QVERIFY(m_store->openApplianceResult("golden"));
    Zk::VqrTestResultElement *element = m_store->getTestResultPtr(0);
    if (!bytes.isNull())
        writeFile(name, bytes);
    // Made for each row, though one row alone asks for it, and before the files are noted down. It
    // is a real entry of the result directory that cannot be read as a file.
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/directory")));
    const QStringList before = StoreTestSupport::filesUnder(m_root->root());

    // An expected message that does not come fails the test, so it is announced for the damaged
    // rows alone. Their names are plain letters and can go into the pattern without escaping.
    if (damaged)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Result file " + name + " is damaged: it is \\d+ bytes"));
    // Starts as Whole, a value no row expects, so the comparison below holds only if the call has
    // set it.
    TestResultManager::StoredFile found = TestResultManager::StoredFile::Whole;
    QVERIFY(!m_store->openApplianceResult(name, &found));
    QCOMPARE(found, damaged ? TestResultManager::StoredFile::Damaged : TestResultManager::StoredFile::Unreadable);
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("AB-12"));
    // Compares the pointer and not just the contents: the list must still hold the element that
    // was there before the refused open.
    QCOMPARE(m_store->currentTestResults(), QList<Zk::VqrTestResultElement *> { element });
    // Read-only: a name without a file never creates one.
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), before);
}

void tst_TestResultManager::damagedResultIsRefusedListedAndLeftOutOfEveryExport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");
    const QByteArray golden = fromHex(GoldenResult);
    // Only the checksum tells: the reading stays a plausible value.
    QTest::newRow("one byte changed") << goldenWithOneByteChanged()
                                      << "its bytes add up to 3198 where its checksum says 3197";
    // The checksum does not cover the header: only the length tells.
    QByteArray lengthChanged = golden;
    // The length goes from 124 to 123. The header announces 7 more than that number, the seven
    // bytes up to and including the checksum, hence 130 against the 131 in the file.
    lengthChanged[1] = char(golden.at(1) - 1);
    QTest::newRow("length field changed") << lengthChanged << "it is 131 bytes long where its header announces 130";
    QTest::newRow("cut short") << golden.left(100) << "it is 100 bytes long where its header announces 131";
    QTest::newRow("cut to nothing") << QByteArray("") << "it is 0 bytes long, shorter than a record header";
    // Length and checksum written for what is left: only the marker tells.
    QByteArray unended = golden.left(golden.size() - 2);
    // Two bytes fewer in the file and in the length field: 122 + 7 = 129, the size that is left.
    // The checksum is made to fit as well, so the checks of length and sum both pass.
    unended[1] = char(golden.at(1) - 2);
    QTest::newRow("without its end marker")
        << withChecksum(unended) << "its results do not end with the end marker 02 FF after its two blocks";
    // Block 1 announces one byte more than the file holds; the header's
    // length, the checksum and the marker are in place: reading on from
    // where it claims to end would run past the bytes read.
    QByteArray longFirstBlock = golden;
    // The length of block 1 counts from byte 8 and includes its own two bytes. With 131 - 8 + 1 =
    // 124 the block would end at 132, one byte past the file.
    const int pastTheEnd = golden.size() - 8 + 1;
    longFirstBlock[8] = char(pastTheEnd & 0xFF);
    longFirstBlock[9] = char(pastTheEnd >> 8);
    QTest::newRow("block 1 longer than the file")
        << withChecksum(longFirstBlock) << "its results do not end with the end marker 02 FF after its two blocks";
}

// Takes one damaged file through open, summaries, listing, transfer export and CSV export, with a
// whole result beside it. The danger in the exports is that the current result stays after a
// refused open, so code that missed the refusal would write the earlier result in place of the
// damaged one.
void tst_TestResultManager::damagedResultIsRefusedListedAndLeftOutOfEveryExport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    const QString damagedWarning = "Result file " + GoldenName + " is damaged: " + fault;
    const QString leftOut = "Result " + GoldenName + " not exported: it cannot be read";
    // A whole result before the damaged one in name order.
    saveRecord("AA-1", QDateTime(QDate(2025, 6, 1), QTime(12, 0, 0)), Zk::StatusFail);
    // 1 June 2025 at 12:00:00 gives 162025_1200, and AA-1 sorts before AB-12, so the whole result
    // is summary 0 and the damaged one summary 1.
    const QString whole = QStringLiteral("AA-1_162025_1200");
    writeFile(GoldenName, bytes);

    // Refused on open: the current result stays, and the fault is named.
    QVERIFY(m_store->openApplianceResult(whole));
    // An announced message covers one occurrence and has to be announced before the call that
    // gives it. The exports below therefore announce both of their warnings again in each round.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(damagedWarning));
    TestResultManager::StoredFile found = TestResultManager::StoredFile::Whole;
    QVERIFY(!m_store->openApplianceResult(GoldenName, &found));
    QCOMPARE(found, TestResultManager::StoredFile::Damaged);
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("AA-1"));
    QCOMPARE(m_store->currentTestResults().size(), 0);

    // Listed as damaged under the asset ID of its name, with nothing of its
    // bytes; the whole result stays current, without opening the damaged one.
    const QVector<TestResultManager::ResultSummary> summaries = m_store->getApplianceResultSummaries();
    QCOMPARE(summaries.size(), 2);
    QCOMPARE(summaries.at(0).fileName, whole);
    QVERIFY(!summaries.at(0).damaged);
    QCOMPARE(summaries.at(1).fileName, GoldenName);
    QVERIFY(summaries.at(1).damaged);
    QCOMPARE(summaries.at(1).assetId, QStringLiteral("AB-12"));
    QVERIFY(summaries.at(1).testDate.isNull());
    // No status byte has this value, since a status read from a file lies between 0 and 255. It
    // marks a summary with no reading behind it.
    QCOMPARE(summaries.at(1).status, -1);
    const QMap<QString, Zk::VqrMaxLengthString<26>> list = m_store->getApplianceResultList();
    QCOMPARE(list.keys(), (QStringList { whole, GoldenName }));
    QCOMPARE(list.value(GoldenName).text(), QStringLiteral("AB-12"));
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("AA-1"));

    // Left out of each export and not counted in it, never written as the
    // result read before it.
    const QByteArray wholeRecord = fileBytes(whole);
    // The start of the transfer is made for one record, so an export that counted the damaged file
    // would differ in its first bytes even if it left out the record.
    const QByteArray transferOfWhole = TransferFile::startOfTransfer(1) + wholeRecord + TransferFile::endOfTransfer();
    // The first round names both files, and the empty list stands for the call without names,
    // which takes what is in the directory.
    for (const QStringList &names : { QStringList { whole, GoldenName }, QStringList() }) {
        QTemporaryFile transfer;
        QVERIFY2(transfer.open(), qPrintable(transfer.errorString()));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(damagedWarning));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(leftOut));
        const int written = names.isEmpty() ? m_store->exportApplianceResultsToFile(transfer)
                                            : m_store->exportApplianceResultsToFile(transfer, names);
        QCOMPARE(written, 1);
        transfer.seek(0);
        QCOMPARE(transfer.readAll(), transferOfWhole);
    }
    for (const bool full : { true, false }) {
        QString expected;
        {
            QTextStream stream(&expected);
            // The expected text comes from the whole result sent alone. This open also leaves the
            // whole result current when the export below starts with the damaged name, so writing
            // after a refused open would put the whole result out twice.
            QVERIFY(m_store->openApplianceResult(whole));
            QVERIFY(m_store->sendCurrentApplianceCSVToStream(stream, full));
        }
        QString csv;
        QTextStream stream(&csv);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(damagedWarning));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(leftOut));
        QCOMPARE(m_store->exportApplianceResultsToCsv(stream, { GoldenName, whole }, full), 1);
        QCOMPARE(csv, expected);
    }

    // Its bytes stay as they were, for the operator to delete.
    QCOMPARE(fileBytes(GoldenName), bytes);
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), (QStringList { whole, GoldenName }));
}

// A damaged file cannot be compared with the record to be saved, so it counts as a different one.
// The save takes the next free name with "_2" and leaves the damaged bytes alone, even though the
// record is the one that file once held.
void tst_TestResultManager::recordSavedUnderTheNameOfADamagedFileGoesBesideIt()
{
    // The same record arrives again (an import), and its file was damaged.
    writeFile(GoldenName, goldenWithOneByteChanged());
    writeFile("staging", fromHex(GoldenResult));
    QVERIFY(m_store->openApplianceResult("staging"));
    QVERIFY(QFile::remove(m_root->root()->path(Dir + "/staging")));
    QVERIFY(m_store->saveCurrentApplianceResult());
    QCOMPARE(fileBytes(GoldenName), goldenWithOneByteChanged());
    QCOMPARE(fileBytes(GoldenName + "_2"), fromHex(GoldenResult));
}

void tst_TestResultManager::assetIdComesFromTheFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("assetId");
    QTest::newRow("as saved") << GoldenName << "AB-12";
    // The shortest form, six digits and three, and the next row has the widest, eight and six. The
    // digits have to be taken as groups between underscores and not by a fixed length.
    QTest::newRow("at midnight on the first of January") << "X_112025_000"
                                                         << "X";
    QTest::newRow("widest date and time") << "X_31122025_235959"
                                          << "X";
    QTest::newRow("a second record of the same name") << "AB_1112025_1000_2"
                                                      << "AB";
    // Only the last two groups are the date and the time. What stands before them is the asset ID,
    // with its own underscore and digits.
    QTest::newRow("underscores and digits in the asset ID") << "AB_12_1112025_1000"
                                                            << "AB_12";
    QTest::newRow("a name of another form") << "ESU-00001_run"
                                            << "ESU-00001_run";
    // Taking off date and time would leave nothing, so the name is returned whole, like a name of
    // another form. The answer is then never an empty ID.
    QTest::newRow("no asset ID before the date") << "_1112025_1000"
                                                 << "_1112025_1000";
}

void tst_TestResultManager::assetIdComesFromTheFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, assetId);
    QCOMPARE(TestResultManager::assetIdFromFileName(fileName), assetId);
}

// The listing opens the files one after another in name order, so the last one read stays current.
// Code that needs its current result afterwards has to use the summaries instead.
void tst_TestResultManager::listingMapsNamesToAssetsAndLeavesTheLastCurrent()
{
    saveRecord("beta", QDateTime(QDate(2025, 2, 2), QTime(2, 2, 2)), Zk::StatusPass);
    saveRecord("Alpha", QDateTime(QDate(2025, 1, 1), QTime(1, 1, 1)), Zk::StatusPass);
    saveRecord("gamma", QDateTime(QDate(2025, 3, 3), QTime(3, 3, 3)), Zk::StatusFail);
    writeFile(".hidden", fromHex(GoldenResult));
    // Gives the current record an ID that no file has and empties its list, so the checks at the
    // end can only hold if the listing has replaced it.
    m_store->setAssetId(QStringLiteral("current"));
    m_store->deleteAllTestResults();

    const QMap<QString, Zk::VqrMaxLengthString<26>> list = m_store->getApplianceResultList();
    QCOMPARE(list.keys(), (QStringList { "Alpha_112025_111", "beta_222025_222", "gamma_332025_333" }));
    QCOMPARE(list.value("Alpha_112025_111").text(), QStringLiteral("Alpha"));
    QCOMPARE(list.value("beta_222025_222").text(), QStringLiteral("beta"));
    QCOMPARE(list.value("gamma_332025_333").text(), QStringLiteral("gamma"));
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("gamma"));
    QCOMPARE(m_store->getCurrentAssetStatus(), 2);
}

// With no file to read nothing is replaced: the asset ID and the skipped step set here are still
// there after the listing.
void tst_TestResultManager::listingOfAnEmptyDirectoryLeavesTheRecord()
{
    m_store->setAssetId(QStringLiteral("kept"));
    m_store->addSkippedTest(224);
    QVERIFY(m_store->getApplianceResultList().isEmpty());
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("kept"));
    QCOMPARE(m_store->currentTestResults().size(), 1);
}

// Two of the three files cannot be read whole and stay in the listing under the asset ID of their
// names. They also sort after the good one, so the test shows that a damaged last file does not
// become current.
void tst_TestResultManager::damagedListedFileHasTheAssetIdOfItsName()
{
    writeFile("a_golden", fromHex(GoldenResult));
    writeFile("b_cut_1112025_1000", fromHex(GoldenResult).left(40));
    writeFile("c_empty", QByteArray());
    const QMap<QString, Zk::VqrMaxLengthString<26>> list = m_store->getApplianceResultList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.value("a_golden").text(), QStringLiteral("AB-12"));
    QCOMPARE(list.value("b_cut_1112025_1000").text(), QStringLiteral("b_cut"));
    QCOMPARE(list.value("c_empty").text(), QStringLiteral("c_empty"));
    // The last file that reads whole is current.
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("AB-12"));
    QCOMPARE(m_store->currentTestResults().size(), 1);
}

// Summaries give the same files in the same order as the listing but must not touch the current
// result. Names, dates and status values are compared one by one with what was saved.
void tst_TestResultManager::summariesFollowTheListingAndLeaveTheCurrentResult()
{
    saveRecord("beta", QDateTime(QDate(2025, 2, 2), QTime(2, 2, 2)), Zk::StatusPass);
    saveRecord("Alpha", QDateTime(QDate(2025, 1, 1), QTime(1, 1, 1)), Zk::StatusUploaded);
    saveRecord("gamma", QDateTime(QDate(2025, 3, 3), QTime(3, 3, 3)), Zk::StatusFail);
    writeFile("Zulu", fromHex(GoldenResult));
    QByteArray odd = fromHex(GoldenResult);
    odd[10] = char(7); // the overall result byte: no status of the table
    // The checksum is made to fit, so the file reads whole. A status outside the known ones does
    // not make it damaged and comes back as the number 7.
    writeFile("a_odd", withChecksum(odd));
    writeFile(".hidden", fromHex(GoldenResult));
    // A current record unlike those in the files, with one element in its list, so that a summary
    // that opened a file would be noticed below.
    m_store->setAssetId(QStringLiteral("current"));
    m_store->addSkippedTest(224);

    // Plain text order: capitals before small letters.
    const QStringList names { "Alpha_112025_111", "Zulu", "a_odd", "beta_222025_222", "gamma_332025_333" };
    QCOMPARE(m_store->getApplianceResultFileNames(), names);
    const QVector<TestResultManager::ResultSummary> summaries = m_store->getApplianceResultSummaries();
    QCOMPARE(summaries.size(), names.size());
    struct Expected
    {
        QString assetId;
        QDateTime date;
        int status;
    };
    const QVector<Expected> expected {
        { "Alpha", QDateTime(QDate(2025, 1, 1), QTime(1, 1, 1)), 255 },
        { "AB-12", QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), 1 },
        { "AB-12", QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), 7 },
        { "beta", QDateTime(QDate(2025, 2, 2), QTime(2, 2, 2)), 1 },
        { "gamma", QDateTime(QDate(2025, 3, 3), QTime(3, 3, 3)), 2 },
    };
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(summaries.at(i).fileName, names.at(i));
        QVERIFY(!summaries.at(i).damaged);
        QCOMPARE(summaries.at(i).assetId, expected.at(i).assetId);
        QCOMPARE(summaries.at(i).testDate, expected.at(i).date);
        QCOMPARE(summaries.at(i).status, expected.at(i).status);
    }
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("current"));
    QCOMPARE(m_store->currentTestResults().size(), 1);
    // The same files and order as the map of the full listing.
    QCOMPARE(m_store->getApplianceResultList().keys(), names);
}

void tst_TestResultManager::summaryOfADamagedFileHasOnlyTheAssetIdOfItsName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray golden = fromHex(GoldenResult);
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("shorter than a header") << golden.left(7);
    QTest::newRow("cut inside block 1") << golden.left(40);
    QTest::newRow("one byte short") << golden.left(golden.size() - 1);
    QByteArray announcesMore = golden;
    announcesMore[1] = char(0xFF);
    QTest::newRow("header announces more") << announcesMore;
    QTest::newRow("one byte changed") << goldenWithOneByteChanged();
    // Block 1 ends before the asset ID; the rest is in place, and the
    // length and the checksum count it.
    QByteArray shortBlock = golden.left(8 + 6) + golden.mid(8 + 0x4c);
    shortBlock[1] = char(shortBlock.size() - 7);
    shortBlock[8] = char(6);
    QTest::newRow("block 1 too short for its fields") << withChecksum(shortBlock);
}

// The bad file stands between two good ones in name order. That shows that reading goes on after a
// damaged file and that nothing of the file before it slips into its summary.
void tst_TestResultManager::summaryOfADamagedFileHasOnlyTheAssetIdOfItsName()
{
    QFETCH(QByteArray, bytes);
    writeFile("a_golden", fromHex(GoldenResult));
    writeFile("b_bad_532024_973", bytes);
    writeFile("c_golden", fromHex(GoldenResult));
    const QVector<TestResultManager::ResultSummary> summaries = m_store->getApplianceResultSummaries();
    QCOMPARE(summaries.size(), 3);
    const TestResultManager::ResultSummary &bad = summaries.at(1);
    QCOMPARE(bad.fileName, QStringLiteral("b_bad_532024_973"));
    QVERIFY(bad.damaged);
    QCOMPARE(bad.assetId, QStringLiteral("b_bad"));
    QVERIFY(bad.testDate.isNull());
    QCOMPARE(bad.status, -1);
    // Its neighbours are read as ever.
    QCOMPARE(summaries.at(0).assetId, QStringLiteral("AB-12"));
    QCOMPARE(summaries.at(2).assetId, QStringLiteral("AB-12"));
    QCOMPARE(summaries.at(2).status, 1);
}

void tst_TestResultManager::summaryReadsAFirstBlockOfAnyLength()
{
    // Every text at its full length: block 1 runs far past the usual first read.
    Zk::VqrMedicalApplianceResult record;
    // One letter less than the 26 of the string type, since the stored texts end with a zero byte,
    // as in the golden record after AB-12.
    const QString full26 = QString(25, QLatin1Char('x'));
    record.applianceName = QStringLiteral("LONG-ASSET");
    record.siteName = record.userName = record.serviceCode = record.locationName = full26;
    record.make = record.model = record.applianceDescription = record.serialNumber = record.clientName = full26;
    record.comments = QString(127, QLatin1Char('c'));
    for (Zk::VqrAppliedPartModule &part : record.appliedParts.modules)
        part.name = full26;
    record.overallResult = Zk::StatusFail;
    record.testDate = QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << record;
    }
    // The two bytes are turned into unsigned values first, because a plain char may be signed and
    // a byte from 0x80 on would spoil the sum.
    const int block1Length = quint8(bytes.at(8)) | (quint8(bytes.at(9)) << 8);
    // Guards what the test is about. The letters alone are nine texts and ten part names of 25 and
    // a comment of 127, 225 + 250 + 127 = 602 bytes; with a shorter block the test would pass
    // without trying a long one.
    QVERIFY2(block1Length > 600, qPrintable(QString::number(block1Length)));
    writeFile("long", bytes);

    const QVector<TestResultManager::ResultSummary> summaries = m_store->getApplianceResultSummaries();
    QCOMPARE(summaries.size(), 1);
    QVERIFY(!summaries.at(0).damaged);
    QCOMPARE(summaries.at(0).assetId, QStringLiteral("LONG-ASSET"));
    QCOMPARE(summaries.at(0).testDate, QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
    QCOMPARE(summaries.at(0).status, 2);
}

// A file of the same name stands in the sequence directory, so a path that climbs out would find
// something to delete. The refused calls come first, while both files are still there.
void tst_TestResultManager::removeDeletesOnlyFilesOfTheDirectory()
{
    writeFile("golden", fromHex(GoldenResult));
    QVERIFY(m_root->root()->writeFile("/mnt/data/testSequences/golden", "sequence"));
    QVERIFY(m_store->openApplianceResult("golden"));
    QVERIFY(!m_store->removeApplianceResult("../testSequences/golden"));
    QVERIFY(!m_store->removeApplianceResult(".."));
    QVERIFY(!m_store->removeApplianceResult("missing"));
    QVERIFY(m_store->removeApplianceResult("golden"));
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), QStringList());
    QCOMPARE(m_root->root()->readFile("/mnt/data/testSequences/golden"), QByteArray("sequence"));
    // Deleting the file does not touch the record in memory, which was read from it and stays
    // current.
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("AB-12"));
}

void tst_TestResultManager::resultsStoredUnderAControlCharacterStayReachable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tab") << "AB\t12_532024_973";
    QTest::newRow("DEL") << "AB-12\x7f_532024_973";
    QTest::newRow("C1 control NEL") << QStringLiteral("AB-12") + QChar(0x85) + QStringLiteral("_532024_973");
}

void tst_TestResultManager::resultsStoredUnderAControlCharacterStayReachable()
{
    QFETCH(QString, name);
    // As an earlier build, or a PC writing to the drive, may have stored it.
    writeFile(name, fromHex(GoldenResult));
    // Cleaned as for a save, the names with DEL and NEL would become this very name. Opening or
    // removing must therefore take the name as listed, or the wrong file would be hit.
    writeFile(GoldenName, fromHex(GoldenResult));
    QStringList listed = m_store->getApplianceResultFileNames();
    listed.sort();
    QStringList both { name, GoldenName };
    both.sort();
    QCOMPARE(listed, both);
    QCOMPARE(m_store->getApplianceResultList().value(name).text(), QStringLiteral("AB-12"));

    // Both files hold AB-12, so the ID is changed first; otherwise the check after the open would
    // hold even if nothing had been read.
    m_store->setAssetId(Zk::VqrMaxLengthString<26>(QStringLiteral("XY")));
    QVERIFY(m_store->openApplianceResult(name));
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("AB-12"));
    QVERIFY(m_store->removeApplianceResult(name));
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), QStringList { GoldenName });
}

// The stored bytes begin with the length of the element and its id. The status 3 is the third byte
// of the REM and graph elements but the last one of the user test.
void tst_TestResultManager::skippedStepsAreOneElementWithStatusThree_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("appended");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("REM") << 224 << true
                         << fromHex("07e0030000"
                                    "0000");
    QTest::newRow("graph power P2P") << 239 << true
                                     << fromHex("18ef03"
                                                "00000000000000000000"
                                                "00c000c000c0"
                                                "0000"
                                                "0000"
                                                "01");
    // A zero reading is stored as a Patval with three decimals: 00 C0.
    QTest::newRow("user test") << 253 << true
                               << fromHex("07fd"
                                          "00"
                                          "00"
                                          "00c0"
                                          "03");
    // For these ids nothing may be appended: the list stays empty, and the test returns before it
    // looks at an element.
    QTest::newRow("another instrument's test") << 1 << false << QByteArray();
    QTest::newRow("no such test") << 0 << false << QByteArray();
}

void tst_TestResultManager::skippedStepsAreOneElementWithStatusThree()
{
    QFETCH(int, id);
    QFETCH(bool, appended);
    QFETCH(QByteArray, stored);
    m_store->addSkippedTest(quint8(id));
    QCOMPARE(m_store->currentTestResults().size(), appended ? 1 : 0);
    if (!appended)
        return;
    // Asks through the base class, so the answer is 3 wherever the element type keeps its status
    // byte.
    QCOMPARE(m_store->getTestResultPtr(0)->getStatus(), 3);
    QCOMPARE(m_store->getNumberOfUniqueTests(), 1);
    QByteArray data;
    m_store->copyTestDataIntoByteArray(data);
    QCOMPARE(data, stored);
}

// A graph test is stored as one element a point, and each point carries the point count. Counting
// goes through the list, takes a graph element as one test and skips as many elements as it
// claims.
void tst_TestResultManager::countingTakesAGraphTestOnce_data()
{
    QTest::addColumn<QList<int>>("elements"); // id, point count pairs (point count -1: no graph)
    QTest::addColumn<int>("tests");
    // One REM, ten points that each claim ten, and one skipped graph with a single point: twelve
    // elements that count as three tests.
    QList<int> rem_graph10_skipped { 224, -1 };
    for (int i = 0; i < 10; ++i)
        rem_graph10_skipped << 239 << 10;
    rem_graph10_skipped << 242 << 1;
    QTest::newRow("REM, 10 points, skipped graph") << rem_graph10_skipped << 3;
    QTest::newRow("empty") << QList<int>() << 0;
    // A count of 0 must still move on by one element, or counting would stay at the same place.
    // The two graph elements and the REM make three.
    QTest::newRow("point count 0 counts as 1") << QList<int> { 227, 0, 227, 0, 224, -1 } << 3;
    // The first graph element claims 200 points with two elements left, so counting has to stop at
    // the end of the list: the REM and one graph make two.
    QTest::newRow("point count past the end") << QList<int> { 224, -1, 227, 200, 227, 200 } << 2;
    QTest::newRow("old graph power id") << QList<int> { 227, 2, 227, 2, 253, -1 } << 2;
}

void tst_TestResultManager::countingTakesAGraphTestOnce()
{
    QFETCH(QList<int>, elements);
    QFETCH(int, tests);
    // The list holds pairs of id and point count, so the step is two. The store takes over each
    // element made here, which is why nothing is deleted in the test.
    for (int i = 0; i + 1 < elements.size(); i += 2) {
        const quint8 id = quint8(elements.at(i));
        m_store->setCurrentTestResult(elements.at(i + 1) < 0 ? Zk::VqrTestResultFactory::createElement(id)
                                                             : graphPoint(id, quint8(elements.at(i + 1))));
        m_store->storeCurrentTestResult();
    }
    QCOMPARE(m_store->getNumberOfUniqueTests(), tests);
}

// Storing appends the handed-over pointer and does not take it back, so a second store call lists
// the same element twice. Null pointers, alone or inside a graph list, are left out without a gap.
void tst_TestResultManager::storingKeepsPointersAndIgnoresNulls()
{
    // Nothing handed over since start-up.
    m_store->storeCurrentTestResult();
    m_store->storeCurrentGraphTestResults();
    QVERIFY(m_store->currentTestResults().isEmpty());

    Zk::VqrTestResultElement *rem = Zk::VqrTestResultFactory::createElement(224);
    m_store->setCurrentTestResult(rem);
    m_store->storeCurrentTestResult();
    m_store->storeCurrentTestResult();
    QList<Zk::VqrTestResultElement *> points { graphPoint(239, 2), nullptr, graphPoint(239, 2) };
    m_store->setCurrentGraphTestResults(&points);
    m_store->storeCurrentGraphTestResults();
    QCOMPARE(m_store->currentTestResults(), (QList<Zk::VqrTestResultElement *> { rem, rem, points[0], points[2] }));
    // The REM listed twice counts as two tests, and the two points that claim two form the third.
    QCOMPARE(m_store->getNumberOfUniqueTests(), 3);
    // The list has the indexes 0 to 3. An index outside it on either side gives a null pointer,
    // which callers have to expect.
    QCOMPARE(m_store->getTestResultPtr(4), nullptr);
    QCOMPARE(m_store->getTestResultPtr(-1), nullptr);

    m_store->setCurrentTestResult(nullptr);
    m_store->storeCurrentTestResult();
    m_store->setCurrentGraphTestResults(nullptr);
    m_store->storeCurrentGraphTestResults();
    QCOMPARE(m_store->currentTestResults().size(), 4);
}

void tst_TestResultManager::handedOverGraphListMayGoBeforeItIsStored()
{
    // The sequence-run graph screen hands over its list and is destroyed
    // before the runner stores the step.
    auto *points = new QList<Zk::VqrTestResultElement *> { graphPoint(242, 2), graphPoint(242, 2) };
    // Keeps the pointers for the comparison, since the handed-over list itself is deleted below.
    // Only the list goes; its elements belong to the store, which must have copied the pointers
    // when they were handed over.
    const QList<Zk::VqrTestResultElement *> handedOver = *points;
    m_store->setCurrentGraphTestResults(points);
    delete points;
    m_store->storeCurrentGraphTestResults();
    QCOMPARE(m_store->currentTestResults(), handedOver);
}

// Each case goes a different way to the same end, the removal of the old list. Opening, listing
// and exporting read the golden file, so its element is in the list afterwards, while clearing
// leaves it empty.
void tst_TestResultManager::drop(Drop how)
{
    switch (how) {
    case Drop::Clear:
        m_store->deleteAllTestResults();
        break;
    case Drop::Open:
        QVERIFY(m_store->openApplianceResult("golden"));
        break;
    case Drop::Listing:
        QCOMPARE(m_store->getApplianceResultList().size(), 1);
        break;
    // An export opens the stored results one after another to write them, and so replaces the
    // current list as an open does. The directory for the file has to be made first.
    case Drop::Export: {
        QFile file(m_root->root()->path("/media/usb/Results.vqr"));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(m_store->exportApplianceResultsToFile(file), 1);
        break;
    }
    case Drop::Destruction:
        // After this the store pointer is null, so a test that uses this case may not call the
        // store again.
        m_store.reset();
        break;
    }
}

void tst_TestResultManager::elementInTheListTwiceIsDeletedOnce_data()
{
    QTest::addColumn<Drop>("how");
    QTest::newRow("cleared") << Drop::Clear;
    QTest::newRow("another result opened") << Drop::Open;
    QTest::newRow("listing") << Drop::Listing;
    QTest::newRow("export") << Drop::Export;
    QTest::newRow("store destroyed") << Drop::Destruction;
}

// The store has to delete each address once and not once an entry. The hand-over is ended first,
// because a handed-over element would outlive the list and the count would stay at one.
void tst_TestResultManager::elementInTheListTwiceIsDeletedOnce()
{
    QFETCH(Drop, how);
    writeFile("golden", fromHex(GoldenResult));
    auto *twice = new CountedRem(300);
    m_store->setCurrentTestResult(twice);
    m_store->storeCurrentTestResult();
    m_store->storeCurrentTestResult();
    // No longer handed over, but still in the list twice.
    m_store->setCurrentTestResult(nullptr);
    QCOMPARE(CountedRem::alive, 1);
    QCOMPARE(listBytes(), remBytes(300) + remBytes(300));

    drop(how);
    // The golden REM that some of the cases leave in the list is a plain element and not a counted
    // one, so zero is right for them all.
    QCOMPARE(CountedRem::alive, 0);
}

void tst_TestResultManager::handedOverElementsOutliveTheListSoStoringAgainAppendsLiveOnes_data()
{
    QTest::addColumn<Drop>("how");
    // There is no row for the destroyed store, since the test stores the elements again through it
    // and they go when it does.
    QTest::newRow("cleared") << Drop::Clear;
    QTest::newRow("another result opened") << Drop::Open;
    QTest::newRow("listing") << Drop::Listing;
    QTest::newRow("export") << Drop::Export;
}

// An element has two holds on life, the hand-over and the list, and goes when it has lost both.
// First the list is dropped while the hand-over stays, then the hand-over ends while the list
// stays, and at last both are gone.
void tst_TestResultManager::handedOverElementsOutliveTheListSoStoringAgainAppendsLiveOnes()
{
    QFETCH(Drop, how);
    writeFile("golden", fromHex(GoldenResult));
    auto *single = new CountedRem(100);
    const QList<Zk::VqrTestResultElement *> points { new CountedRem(200), new CountedRem(201) };
    m_store->setCurrentTestResult(single);
    m_store->setCurrentGraphTestResults(&points);
    m_store->storeCurrentTestResult();
    m_store->storeCurrentGraphTestResults();

    drop(how);
    QCOMPARE(CountedRem::alive, 3);
    // As a restarted sequence would store them again: the elements must be
    // the live ones handed over, read through below.
    m_store->deleteAllTestResults();
    m_store->storeCurrentTestResult();
    m_store->storeCurrentGraphTestResults();
    QCOMPARE(m_store->currentTestResults(), QList<Zk::VqrTestResultElement *>({ single }) + points);
    QCOMPARE(listBytes(), remBytes(100) + remBytes(200) + remBytes(201));

    // Once neither handed over nor listed they go.
    m_store->setCurrentTestResult(nullptr);
    m_store->setCurrentGraphTestResults(nullptr);
    QCOMPARE(CountedRem::alive, 3);
    // The three elements are now held by the list alone, so clearing it is what deletes them.
    m_store->deleteAllTestResults();
    QCOMPARE(CountedRem::alive, 0);
}

// Follows elements that lose their hand-over without being in the list. Handing over the same
// pointer again must not delete it, and neither may a new list delete what it holds itself.
void tst_TestResultManager::handedOverElementNeverStoredIsDeletedWhenReplaced()
{
    // A step that failed and is run again hands over a second element.
    auto *failed = new CountedRem(1);
    m_store->setCurrentTestResult(failed);
    m_store->setCurrentTestResult(failed);
    QCOMPARE(CountedRem::alive, 1);
    auto *rerun = new CountedRem(2);
    m_store->setCurrentTestResult(rerun);
    QCOMPARE(CountedRem::alive, 1);
    m_store->storeCurrentTestResult();
    // The runner clears the handed-over element before each step: a stored
    // one stays in the list.
    m_store->setCurrentTestResult(nullptr);
    QCOMPARE(listBytes(), remBytes(2));

    // A graph step handed over twice, then aborted: its points go, except
    // one the new list hands over again.
    auto *kept = new CountedRem(3);
    const QList<Zk::VqrTestResultElement *> first { new CountedRem(4), kept };
    m_store->setCurrentGraphTestResults(&first);
    m_store->setCurrentGraphTestResults(&first);
    // The stored rerun and the two points. Handing over the same list a second time has changed
    // nothing.
    QCOMPARE(CountedRem::alive, 3);
    const QList<Zk::VqrTestResultElement *> second { kept, kept };
    m_store->setCurrentGraphTestResults(&second);
    // The element made with 4 is gone, as the new list does not hold it. The kept one stands in
    // that list twice and counts once.
    QCOMPARE(CountedRem::alive, 2);
    m_store->setCurrentGraphTestResults(nullptr);
    // Ending the hand-over deletes the kept element once, despite its two entries. The rerun is
    // left, held by the list.
    QCOMPARE(CountedRem::alive, 1);

    // An element handed over and never stored goes with the store.
    m_store->setCurrentTestResult(new CountedRem(5));
    // Two elements go here: the one just handed over and the rerun still in the list.
    m_store.reset();
    QCOMPARE(CountedRem::alive, 0);
}

void tst_TestResultManager::completedRecordCarriesTheRunAndItsSequence()
{
    // A sequence file is its own length, 0x26 = 38, then the name in 26 bytes, one byte, the steps
    // and the end marker: 2 + 26 + 1 + 7 + 2 = 38.
    QVERIFY(m_root->root()->writeFile("/mnt/data/testSequences/Run",
                                      fromHex("2600"
                                              "52756e0000000000000000000000000000000000000000000000"
                                              "02"
                                              "07e0ab90016400"
                                              "02fe")));
    QVERIFY(m_sequences->openTestSequence(QStringLiteral("Run")));
    writeFile("golden", fromHex(GoldenResult));
    QVERIFY(m_store->openApplianceResult("golden"));
    // Takes out the REM that came with the golden file but keeps the record, whose re-test period
    // and test type are expected again below.
    m_store->deleteAllTestResults();
    auto *hf = dynamic_cast<Zk::VqrTestResultElementHfTest *>(Zk::VqrTestResultFactory::createElement(225));
    QVERIFY(hf);
    hf->status = 2;
    hf->Result = 1234;
    m_store->setCurrentTestResult(hf);
    m_store->storeCurrentTestResult();
    m_store->addSkippedTest(253);
    m_store->setAssetId(QStringLiteral("ESU 7"));
    m_store->setCurrentOverallStatus(Zk::StatusFail);

    // One second early, so that a date cut to whole seconds still lies in the range.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // Has to come after the elements, the asset and the status are set, since it gathers them into
    // the record. Before this call the record still holds the sequence and results of the golden
    // file.
    m_store->setApplianceData();
    const Zk::VqrMedicalApplianceResult record = m_store->currentApplianceResult();
    QVERIFY(record.testDate >= before && record.testDate <= QDateTime::currentDateTime());
    QCOMPARE(record.retestPeriod, quint8(9));
    QCOMPARE(record.testType, Zk::TestTypeFullTest);
    QCOMPARE(record.testMode, Zk::TestModeSemiAutomatic);
    QCOMPARE(record.equipmentClass, Zk::EquipmentClassNone);
    QCOMPARE(record.testSequenceName.text(), QStringLiteral("Run"));
    QCOMPARE(record.testSequenceData, fromHex("07e0ab90016400"));
    // The two elements in the order they were stored: the HF result with status 2 and 1234 =
    // 0x04D2 as D2 04, then the skipped user test with its 3 at the end.
    QCOMPARE(record.testResultsData,
             fromHex("0be102"
                     "0000"
                     "0000"
                     "d204"
                     "0000"
                     "07fd0000"
                     "00c0"
                     "03"));
    QCOMPARE(record.appliedParts[0].appliedPartClass, 1);

    QVERIFY(m_store->saveCurrentApplianceResult());
    QVERIFY(m_store->openApplianceResult(m_store->currentApplianceResultFileName()));
    // The space is missing from the file name but not from the ID, which is read from the record
    // and not from the name.
    QCOMPARE(m_store->getCurrentAssetId(), QStringLiteral("ESU 7"));
    QCOMPARE(m_store->getCurrentAssetStatus(), 2);
    QCOMPARE(m_store->currentTestResults().size(), 2);
    QCOMPARE(m_store->getTestResultPtr(0)->getStatus(), 2);
    QCOMPARE(m_store->getTestResultPtr(1)->getStatus(), 3);
}

void tst_TestResultManager::resultNamesSkipIdsWithoutDetails()
{
    for (quint8 id : { 224, 82, 239, 253 }) {
        m_store->setCurrentTestResult(Zk::VqrTestResultFactory::createElement(id));
        m_store->storeCurrentTestResult();
    }
    // The old entry shows that the list is emptied before it is filled. Four elements are stored
    // and three names come back: 82 has none and leaves no empty entry.
    QStringList names { "stale" };
    m_store->getCurrentTestResultNames(names);
    QCOMPARE(names, (QStringList { "REM Test", "Graph Power Test", "User Test" }));
}

void tst_TestResultManager::recordTooLongForItsLengthIsRefused()
{
    writeFile("golden", fromHex(GoldenResult));
    QVERIFY(m_store->openApplianceResult("golden"));
    // The length field of a record has two bytes and ends at 65535. The texts alone make 300 x 225
    // = 67500 bytes, while one element with 232 stays within its own length byte.
    for (int i = 0; i < 300; ++i) {
        auto *user = dynamic_cast<Zk::VqrTestResultElementUserTest *>(Zk::VqrTestResultFactory::createElement(253));
        user->TestName = QString(200, 'n');
        user->TestUnits = QString(25, 'u');
        m_store->setCurrentTestResult(user);
        m_store->storeCurrentTestResult();
    }
    m_store->setApplianceData();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Record 0x2 refused"));
    QVERIFY(!m_store->saveCurrentApplianceResult());
    // A refused save leaves neither a cut file nor a temporary one; the file opened at the start
    // is the one that remains.
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), QStringList { "golden" });
}

void tst_TestResultManager::failedSaveLeavesNoTempAndConstructionClearsOldOnes()
{
    writeFile("golden", fromHex(GoldenResult));
    QVERIFY(m_store->openApplianceResult("golden"));
    // A directory under the very name the save wants. It can be neither read as a record nor
    // replaced by a file.
    QVERIFY(QDir().mkpath(m_root->root()->path(Dir + "/" + GoldenName)));
    // A directory in the way is a different record: the save goes to "_2".
    QVERIFY(m_store->saveCurrentApplianceResult());
    QCOMPARE(fileBytes(GoldenName + "_2"), fromHex(GoldenResult));

    // The name of a temporary file is that of the result with a dot before it and .tmp after it.
    // The other hidden file does not have that form and must survive, so the clearing has to go by
    // the name and not by the dot.
    writeFile("." + GoldenName + ".tmp", fromHex(GoldenResult).left(50));
    writeFile(".other", "kept");
    // Constructing a store does the clearing, as at a restart. The directory made above does not
    // appear in the list below, which names files alone.
    TestResultManager restarted(nullptr, m_sequences.get());
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), (QStringList { ".other", GoldenName + "_2", "golden" }));
}

// The result of a run stands whole under its name once renamed there: a
// flush of the folder that then fails is warned of, and the result counts as
// saved, so that the operator is not told to run the asset again.
void tst_TestResultManager::saveWhoseFolderFlushFailsIsSaved()
{
    writeFile("golden", fromHex(GoldenResult));
    QVERIFY(m_store->openApplianceResult("golden"));
    // Has to stand before the save and lives to the end of the test, so the failing flush is in
    // force while the store writes.
    const FailingDirectorySync failingFlush;
    // The path is escaped because the place of the root may hold characters with a meaning in a
    // pattern. The message has to say that the file is whole, which the two checks after the save
    // confirm.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^"
                                            + QRegularExpression::escape(m_root->root()->path(Dir + "/" + GoldenName))
                                            + " is written whole, but its directory could not be flushed to the "
                                              "medium \\(syncing the directory: Input/output error\\): "));
    QVERIFY(m_store->saveCurrentApplianceResult());
    QCOMPARE(fileBytes(GoldenName), fromHex(GoldenResult));
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), Dir), (QStringList { GoldenName, "golden" }));
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_TestResultManager)
#include "tst_testresultmanager.moc"
