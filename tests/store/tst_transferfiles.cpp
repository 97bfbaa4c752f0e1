/*
 * Drives the exports and imports of both stores through transfer files in a temporary drive
 * directory, while the stores keep their own files under a simulated root. The helpers at the top
 * build the expected bytes, partly from hex worked by hand and partly through the record classes;
 * the tests compare them with what an export wrote or feed them to an import. For each data row
 * init() builds the root, then the stores, then the drive, and cleanup() takes them down in
 * reverse. Many import tests first store items of their own, so that they can show the import left
 * those alone.
 */
#include "ElementListChecks.h"
#include "ExampleRecords.h"
#include "FileSizeLimit.h"
#include "RecordMutator.h"
#include "RecordsLog.h"
#include "ScopedSeam.h"
#include "StoreLog.h"
#include "StoreTestSupport.h"
#include "TestResultManager.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"
#include "TransferExport.h"
#include "TransferFile.h"
#include "TransferRecordBytes.h"
#include "VqrTestElementId.h"
#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceBlock.h"
#include "ZkVqrTestSequenceElements.h"
#include "ZkVqrTestSequenceFactory.h"

#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>

using StoreTestSupport::fromHex;
using TransferRecordBytes::fixChecksum;
using TransferRecordBytes::record;

namespace {

// Paths as the stores know them. SimulatedRoot::path() turns them into real paths under the test's
// root, and writeFile() and readFile() take them as they stand.
const QString ResultDir = QStringLiteral("/mnt/data/testResults");
const QString SequenceDir = QStringLiteral("/mnt/data/testSequences");

// Start of transfer, count 0, no settings stored: "Zelvo Ost-Varne" and
// "XXX-XXXX" in 20 bytes each, "0", an empty date, "0.00", FF. 57 bytes.
const char StartCount0[] = "603200660a000055"
                           "5a656c766f204f73742d5661726e650000000000"
                           "5858582d58585858000000000000000000000000"
                           "3000"
                           "00"
                           "302e303000"
                           "ff";
// The same announcing 3 records with serial number 123-4567 and version 8.04.
const char StartCount3[] = "6032007909000055"
                           "5a656c766f204f73742d5661726e650000000000"
                           "3132332d34353637000000000000000000000000"
                           "3300"
                           "00"
                           "382e303400"
                           "ff";
// The smallest record shows the header that the records here share: 60, a 16-bit little-endian
// length, a 32-bit little-endian checksum and the kind. The length counts from the kind byte on,
// here aa and ff, so it is 2 and the whole record is 7 bytes longer, 9. The checksum adds up the
// same bytes: 0xaa + 0xff = 0x01a9, stored as a9 01 00 00.
const char EndRecord[] = "600200a9010000aaff";
// The sequence "ABC" without steps as a block: its 31-byte file and FF.
const char BlockAbc[] = "602100f402000010"
                        "1f00"
                        "4142430000000000000000000000000000000000000000000000"
                        "00"
                        "02fe"
                        "ff";

// One result record (asset AB-12, 5 March 2024 09:07:03, one REM result).
const char Result[] = "607c007d0c000002"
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
// The asset, then day, month and year, then hour, minute and second, none of them padded with
// zeros: 5 March 2024 gives 532024 and 09:07:03 gives 973.
const QString ResultName = QStringLiteral("AB-12_532024_973");

// The same result for asset CD-34 on 1 Jan 2025 00:00:00.
QByteArray secondResult()
{
    // Works on a copy of the first record and overwrites fields in place, each with as many bytes
    // as it had. The record length, block 1's length and the position of what follows therefore
    // stay valid.
    QByteArray bytes = fromHex(Result);
    // The payload starts at 8, after the header. Two bytes of block length and one of overall
    // result come first, so time, day, month and year fill the 7 bytes from 11. The year is
    // little-endian: e9 07 is 0x07e9, 2025.
    bytes.replace(8 + 2 + 1, 7,
                  fromHex("000000"
                          "0101"
                          "e907"));
    // Ten bytes after the start of the overall result, at 21, comes the asset ID. The new one is
    // again 5 characters long, so the zero byte behind it still ends it.
    bytes.replace(8 + 2 + 11, 5, QByteArray("CD-34"));
    // The record keeps its length: only the checksum changes with the bytes.
    fixChecksum(bytes);
    return bytes;
}

// A REM step and a user test.
const char TwoSteps[] = "07e0ab90016400"
                        "0afd436865636b005600";

// A sequence block named name with steps (an element list).
QByteArray block(const QByteArray &name, quint8 equipmentClass = 1, const QByteArray &steps = fromHex(TwoSteps))
{
    // The payload is the stored sequence file followed by FF. The length in front counts the file
    // alone: 2 bytes for itself, 26 for the name, 1 for the class, the steps, and 2 for the end
    // marker 02 fe. With TwoSteps that is 31 + 17 = 48, which is why the tests below take mid(8,
    // 48) of a block to get its file.
    QByteArray payload;
    const int length = 31 + steps.size();
    payload.append(char(length & 0xFF)).append(char(length >> 8));
    // The first call cuts a long name to 25 bytes and pads a short one; the second adds the 26th
    // byte. So the field always ends in a zero byte, and its size does not depend on the name.
    payload.append(name.leftJustified(25, '\0', true).leftJustified(26, '\0'));
    payload.append(char(equipmentClass));
    payload.append(steps).append(fromHex("02fe"
                                         "ff"));
    // Header, length and checksum come from record(), so they match whatever name or steps were
    // passed. A test that wants an import to refuse the contents therefore gets past the checksum
    // comparison.
    return record(0x10, payload);
}

// A start record whose count field holds count, then the empty date, the
// version "0.00" and the end byte.
QByteArray startRecord(const QByteArray &count)
{
    // With a one-digit count the payload is 20 + 20 + 2 + 1 + 5 + 1 = 49 bytes and the record 57.
    // Each further digit lengthens it by one, as the count ends at its zero byte and has no fixed
    // width. The count is taken as raw bytes, so that rows can put text there that is no number.
    QByteArray payload
        = QByteArray("Zelvo Ost-Varne").leftJustified(20, '\0') + QByteArray("XXX-XXXX").leftJustified(20, '\0');
    payload += count + '\0' + '\0' + QByteArray("0.00") + '\0' + char(0xFF);
    return record(0x55, payload);
}

// Writes the number in decimal, sign included, so a negative count reaches the file as it is.
QByteArray startRecord(int count)
{
    return startRecord(QByteArray::number(count));
}

// A result record of the asset, tested on 1 Jan 2025 at midnight, as the
// record class writes it.
QByteArray resultRecord(const QString &assetId)
{
    // The fields not set here keep the defaults of the class, so the record holds no steps and no
    // results. The date is fixed, which makes the stored name follow from the asset alone: CD-34
    // becomes CD-34_112025_000.
    Zk::VqrMedicalApplianceResult result;
    result.applianceName = Zk::VqrMaxLengthString<26>(assetId);
    result.overallResult = Zk::StatusPass;
    result.testDate = QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, and the records are little-endian. The
    // order has to be set before the record goes out.
    out.setByteOrder(QDataStream::LittleEndian);
    out << result;
    return bytes;
}

// A sequence block without steps, as the record class writes it.
QByteArray sequenceRecord(const QString &name)
{
    // The name is not checked at this point. Tests use this to get names with control characters
    // into a record that is otherwise well formed.
    Zk::VqrTestSequenceBlock sequence;
    sequence.testSequenceName = Zk::VqrFixedLengthString<26>(name);
    sequence.equipmentClass = 1;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << sequence;
    return bytes;
}

// A graph step of id whose two limit tables are full, with settings and
// points worked from seed, as its element list.
QByteArray fullGraphStep(quint8 id, quint32 seed)
{
    // The factory hands over ownership. The unique_ptr keeps the element alive until its bytes are
    // written in the return statement, and graph only looks at it.
    std::unique_ptr<Zk::VqrTestSequenceElement> element(Zk::VqrTestSequenceFactory::createElement(id));
    auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(element.get());
    // The macros of Qt Test return without a value, so they cannot be used in a function that
    // returns bytes. A wrong id is a mistake in the test itself and ends the run.
    if (!graph)
        qFatal("id %d is no graph step", id);
    QRandomGenerator random(seed);
    for (Zk::VqrGraphLimitTable *table : { &graph->upperTable, &graph->lowerTable }) {
        table->pointCount = Zk::VqrGraphLimitTable::Capacity;
        // bounded(65536) gives 0 to 65535, the full range of the 16-bit fields. One seed gives the
        // same tables each time, so a row built from it can be repeated.
        for (int i = 0; i < Zk::VqrGraphLimitTable::Capacity; ++i) {
            table->loads[i] = quint16(random.bounded(65536));
            table->limits[i] = quint16(random.bounded(65536));
        }
    }
    graph->power = 400;
    graph->testPoints = 255;
    return ElementListChecks::write(QList<Zk::VqrTestSequenceElement *> { graph });
}

// Damage produces unknown ids and warnings about lengths; expected here. The
// warnings are kept, so that a test can find the one it looks for.
QStringList &quietWarnings()
{
    // A Qt message handler is a plain function and cannot carry an object along. What it collects
    // is therefore kept in function-level statics, created on first use and shared by all
    // QuietMessages objects.
    static QStringList warnings;
    return warnings;
}

// The debug lines of the stores and the record readers, kept likewise: the
// reasons a refused record gives once it is no longer the file's first.
QStringList &quietDebugLines()
{
    static QStringList lines;
    return lines;
}

// Sorts messages while a QuietMessages lives: warnings are kept whatever their category, debug
// lines only if they come from the store or the record readers, critical and fatal ones go to
// stderr, and the rest is dropped. Nothing is passed on to the test framework, so a warning in
// this time cannot fail a test by itself; the test has to look into the lists.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        quietWarnings() << message;
    // The category may be null, and a QByteArray compares with the category names by content
    // rather than by pointer.
    const QByteArray category(context.category ? context.category : "");
    if (type == QtDebugMsg && (category == lcStore().categoryName() || category == lcRecords().categoryName()))
        quietDebugLines() << message;
    // Qt aborts after a fatal message has been handled, so printing it here is the last chance to
    // see why the run ended.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// While it lives, those messages are dropped; then the handler before it (the
// test framework's, which matches declared messages and fails on the others)
// takes them again.
class QuietMessages
{
public:
    // Both lists start empty for each object, so a test reads only the messages since its latest
    // QuietMessages. Two alive at once would share the lists, and the inner one would empty what
    // the outer had collected.
    QuietMessages()
        : m_previous(qInstallMessageHandler(quietMessages))
    {
        quietWarnings().clear();
        quietDebugLines().clear();
    }
    // Only the handler is put back; the lists keep their contents. Tests rely on this when they
    // read the warnings after the scope of the object has ended.
    ~QuietMessages() { qInstallMessageHandler(m_previous); }
    // A copy would restore the handler a second time, possibly after another one had been
    // installed.
    QuietMessages(const QuietMessages &) = delete;
    QuietMessages &operator=(const QuietMessages &) = delete;

    // The warnings that say why a transfer file was not imported whole.
    static QStringList notWhole() { return quietWarnings().filter(QStringLiteral(": not imported whole: ")); }

private:
    QtMessageHandler m_previous;
};

quint32 mutationSeed()
{
    // An unset variable, or one that holds no decimal number in the 32-bit range, leaves ok false,
    // and the clock supplies the seed. The test prints the seed, so a failure can be repeated
    // through the variable.
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("VXD_STORE_MUTATION_SEED").toUInt(&ok);
    return ok ? seed : quint32(QDateTime::currentMSecsSinceEpoch());
}

// Every entry of a directory, hidden ones included, with its bytes (a
// directory's as empty).
QMap<QString, QByteArray> driveContents(const QString &directory)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(directory);
    // Hidden entries matter here, since the temp files of an export begin with a dot. QDir leaves
    // them out unless asked. Subdirectories are listed but not entered.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(dir.filePath(name));
        contents.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return contents;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, but calls a _data function before
// init(). So the _data functions cannot use the stores, the drive or any other member; they build
// their rows from the free helpers alone.
class tst_TransferFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startAndEndRecordsAreTheHandWorkedBytes();
    void startRecordCarriesSerialNumberAndVersion();
    void sequenceBlockIsTheSequenceFileAndFF();
    void exportWithoutResultsIsStartThenEnd();
    void exportCountsOnlyTheItemsItWrote();
    void exportOfNamedResultsKeepsTheirOrderAndLeavesOutWhatCannotBeRead();
    void sequencesExportCountsOnlyTheSequencesItWrote();
    void importSavesEachResultUnderItsOwnNameAndAgainReplaces();
    void importOfSequencesKeepsSpacesAndEndsWithoutSteps();
    void hostileResultsFilesWriteOnlyWholeRecords_data();
    void hostileResultsFilesWriteOnlyWholeRecords();
    void hostileSequencesFilesWriteOnlyWholeBlocks_data();
    void hostileSequencesFilesWriteOnlyWholeBlocks();
    void importTakesOnlyRecordsOfItsOwnKind_data();
    void importTakesOnlyRecordsOfItsOwnKind();
    void importWarningsShowTheFileNameEscaped_data();
    void importWarningsShowTheFileNameEscaped();
    void refusedRecordsOfAFileWriteAFewLines_data();
    void refusedRecordsOfAFileWriteAFewLines();
    void sequenceStoreLinesShowTheNameEscaped_data();
    void sequenceStoreLinesShowTheNameEscaped();
    void seededMutationsStayInsideTheirDirectories();
    void whatTheUnitWritesImportsWhole_data();
    void whatTheUnitWritesImportsWhole();
    void driveExportIsWhatTheStoreWritesUnderItsNameAlone_data();
    void driveExportIsWhatTheStoreWritesUnderItsNameAlone();
    void failedDriveExportLeavesNothingUnderItsName_data();
    void failedDriveExportLeavesNothingUnderItsName();
    void driveExportRemovesTheTempFilesOfEarlierExportsOnly();
    void importOfAFileNotTakenWholeCountsWhatItKept_data();
    void importOfAFileNotTakenWholeCountsWhatItKept();

private:
    // Saves through the result store one result holding an element of each
    // id with random readings, a graph id standing for a run of the most
    // points a graph test stores; or, with skipped, the steps of the ids
    // recorded as skipped.
    void saveResultOf(const QList<int> &ids, bool skipped);
    // Saves through the sequence store one sequence of a step of each id
    // with random settings, graph steps with both limit tables full.
    void saveSequenceOf(const QList<int> &ids);
    QFile *transferFile(const QByteArray &contents,
                        const QString &name = QStringLiteral("Results_12122026_101010.vqr"));
    // What the unit holds already: a sequence and a result it saved itself.
    // Returns the bytes of every file under the root by path.
    QMap<QString, QByteArray> storeKeptItems();
    // Every file stored before an import is still there byte for byte, the
    // only new files are added (paths), and each of them opens as an item of
    // its store.
    void verifyStored(const QMap<QString, QByteArray> &kept, const QStringList &added);
    // A failed QVERIFY returns from this helper only. The test is marked as failed, yet its caller
    // carries on.
    void writeFile(const QString &path, const QByteArray &bytes) const
    {
        QVERIFY(m_root->root()->writeFile(path, bytes));
    }

    // Declared in the order of creation, so that even without cleanup() the members would be
    // destroyed in reverse: the open file before the drive that holds it, and the stores before
    // the root they write to.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<TestSequenceManager> m_sequences;
    std::unique_ptr<TestResultManager> m_results;
    std::unique_ptr<QTemporaryDir> m_drive;
    std::unique_ptr<QFile> m_file;
};

void tst_TransferFiles::init()
{
    // The root comes first because the constructors of the stores already create their directories
    // under it. The sequence store comes before the result store, which is given a pointer to it.
    m_root = std::make_unique<TestRoot>();
    m_sequences = std::make_unique<TestSequenceManager>();
    m_results = std::make_unique<TestResultManager>(nullptr, m_sequences.get());
    // The memory stick: outside the root, as a mounted drive would be.
    m_drive = std::make_unique<QTemporaryDir>();
    QVERIFY(m_drive->isValid());
}

void tst_TransferFiles::cleanup()
{
    // The test object lives through all rows, so its members have to be reset by hand. The result
    // store goes before the sequence store it was given, and the root goes last, when no store is
    // left that could write to it.
    m_file.reset();
    m_drive.reset();
    m_results.reset();
    m_sequences.reset();
    m_root.reset();
}

QFile *tst_TransferFiles::transferFile(const QByteArray &contents, const QString &name)
{
    // Each call replaces m_file and deletes the QFile before it, so a pointer from an earlier call
    // must not be used afterwards. With the same name the new file also overwrites the old one on
    // the drive.
    m_file = std::make_unique<QFile>(m_drive->filePath(name));
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Truncate))
        qFatal("cannot open the transfer file: %s", qPrintable(m_file->errorString()));
    m_file->write(contents);
    // The position goes back to the start, where an import begins to read. With empty contents the
    // same file serves as the target of an export.
    m_file->seek(0);
    return m_file.get();
}

QMap<QString, QByteArray> tst_TransferFiles::storeKeptItems()
{
    QMap<QString, QByteArray> stored;
    // The checks sit in a lambda because QVERIFY and QCOMPARE return without a value, which this
    // function cannot do. If one fails, the lambda ends, the test counts as failed, and the files
    // stored so far are still returned.
    [&] {
        QVERIFY(m_sequences->createNewTestSequence(QStringLiteral("Kept")));
        QVERIFY(m_sequences->openTestSequence(QStringLiteral("Kept")));
        m_sequences->insertTestElement(224, -1);
        QVERIFY(m_sequences->saveCurrentTestSequence());
        // The same asset as in the record Result. An import of that record must add a file of its
        // own beside this one instead of replacing it, because the file name also holds the test's
        // date and time.
        m_results->setAssetId(Zk::VqrMaxLengthString<26>(QStringLiteral("AB-12")));
        m_results->addSkippedTest(224);
        m_results->setApplianceData();
        QVERIFY(m_results->saveCurrentApplianceResult());
        QCOMPARE(StoreTestSupport::filesIn(m_root->root(), SequenceDir).size(), 1);
        QCOMPARE(StoreTestSupport::filesIn(m_root->root(), ResultDir).size(), 1);
    }();
    // Takes in everything under the root, not just the two item directories, so verifyStored()
    // also notices a change to a file elsewhere.
    for (const QString &path : StoreTestSupport::filesUnder(m_root->root()))
        stored.insert(path, m_root->root()->readFile(path));
    return stored;
}

void tst_TransferFiles::verifyStored(const QMap<QString, QByteArray> &kept, const QStringList &added)
{
    // Comparing the complete sorted list finds a missing file as well as one too many, such as a
    // leftover temp file or an item written outside its directory. A result file replaced under
    // its old name would pass here and is caught by the comparison of bytes below.
    QStringList expected = kept.keys() + added;
    expected.sort();
    QCOMPARE(StoreTestSupport::filesUnder(m_root->root()), expected);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        QVERIFY2(m_root->root()->readFile(it.key()) == it.value(), qPrintable(it.key()));
    for (const QString &path : added) {
        const QString name = QFileInfo(path).fileName();
        // Opening makes the item the current one of its store. This is therefore done last, after
        // the files have been compared, and tests that look at the current item do so without this
        // helper.
        const bool opened = path.startsWith(ResultDir + "/") ? m_results->openApplianceResult(name)
                                                             : m_sequences->openTestSequence(name);
        QVERIFY2(opened, qPrintable(path));
    }
}

void tst_TransferFiles::startAndEndRecordsAreTheHandWorkedBytes()
{
    // Both stores append to the same file in turn. The second half must equal the first, which
    // shows that start and end records do not depend on the store that writes them.
    QFile *file = transferFile(QByteArray());
    QVERIFY(m_results->appendStartOfTransferToFile(*file, 0));
    QVERIFY(m_results->appendEndOfTransferToFile(*file));
    QVERIFY(m_sequences->appendStartOfTransferToFile(*file, 0));
    QVERIFY(m_sequences->appendEndOfTransferToFile(*file));
    file->seek(0);
    const QByteArray once = fromHex(StartCount0) + fromHex(EndRecord);
    QCOMPARE(once.size(), 57 + 9);
    QCOMPARE(file->readAll(), once + once);
}

void tst_TransferFiles::startRecordCarriesSerialNumberAndVersion()
{
    // Stored as bytes and as a float, the settings must come out as text: the serial number padded
    // to 20 bytes, the version with two decimals. The count 3 has one digit like the 0 before, so
    // the length stays 0x32 and only the contents and the checksum differ.
    QSettings().setValue("Measurement_Serial_Number", QByteArray("123-4567"));
    QSettings().setValue("Display_Version", 8.04f);
    QFile *file = transferFile(QByteArray());
    QVERIFY(m_sequences->appendStartOfTransferToFile(*file, 3));
    file->seek(0);
    QCOMPARE(file->readAll(), fromHex(StartCount3));
}

void tst_TransferFiles::sequenceBlockIsTheSequenceFileAndFF()
{
    QVERIFY(m_sequences->createNewTestSequence("ABC"));
    QVERIFY(m_sequences->openTestSequence(QStringLiteral("ABC")));
    QFile *file = transferFile(QByteArray());
    QVERIFY(m_sequences->appendCurrentTestSequenceToFile(*file));
    file->seek(0);
    const QByteArray written = file->readAll();
    QCOMPARE(written, fromHex(BlockAbc));
    // Behind the 8 header bytes come the 31 bytes of the file; the one byte left over is the
    // closing FF, 40 in all.
    QCOMPARE(written.mid(8, 31), m_root->root()->readFile(SequenceDir + "/ABC"));

    // A block with steps is its sequence file and FF as well.
    writeFile(SequenceDir + "/Pump_Test", block("Pump_Test").mid(8, 48));
    QVERIFY(m_sequences->openTestSequence(QStringLiteral("Pump_Test")));
    QFile *second = transferFile(QByteArray());
    QVERIFY(m_sequences->appendCurrentTestSequenceToFile(*second));
    second->seek(0);
    QCOMPARE(second->readAll(), block("Pump_Test"));
}

void tst_TransferFiles::exportWithoutResultsIsStartThenEnd()
{
    QFile *file = transferFile(QByteArray());
    // Each export writes where the file stands, so the second one follows the first. Even with
    // nothing to send, a start record with count 0 and an end record are written, and the return
    // value 0 counts items, not records.
    QCOMPARE(m_results->exportApplianceResultsToFile(*file), 0);
    QCOMPARE(m_sequences->exportTestSequencesToFile(*file), 0);
    file->seek(0);
    const QByteArray once = fromHex(StartCount0) + fromHex(EndRecord);
    QCOMPARE(file->readAll(), once + once);
}

void tst_TransferFiles::exportCountsOnlyTheItemsItWrote()
{
    writeFile(ResultDir + "/" + ResultName, fromHex(Result));
    // The header of this record claims 0x7c + 7 = 131 bytes, of which the file keeps 60. Its name
    // sorts between the two whole results, so the export has to carry on after the failure.
    writeFile(ResultDir + "/B_cut", fromHex(Result).left(60));
    writeFile(ResultDir + "/CD-34_112025_000", secondResult());
    QFile *file = transferFile(QByteArray());
    // Qt Test fails a test whose announced message does not come, so these lines demand both
    // warnings: the reason from the reader and the line that the result was left out.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Result file B_cut is damaged: it is 60 bytes long"));
    QTest::ignoreMessage(QtWarningMsg, "Result B_cut not exported: it cannot be read");
    QCOMPARE(m_results->exportApplianceResultsToFile(*file), 2);
    file->seek(0);
    // The count stands in front of the records, yet it must say 2 and not 3, the number of files.
    // Otherwise the import of this file would find fewer records than announced and report it as
    // not whole.
    QCOMPARE(file->readAll(), startRecord(2) + fromHex(Result) + secondResult() + fromHex(EndRecord));
    // The last result exported stays the current one of the store.
    QCOMPARE(m_results->getCurrentAssetId(), QStringLiteral("CD-34"));
}

void tst_TransferFiles::exportOfNamedResultsKeepsTheirOrderAndLeavesOutWhatCannotBeRead()
{
    writeFile(ResultDir + "/" + ResultName, fromHex(Result));
    writeFile(ResultDir + "/B_cut", fromHex(Result).left(60));
    writeFile(ResultDir + "/CD-34_112025_000", secondResult());
    QFile *file = transferFile(QByteArray());
    // A cut file, a name that is gone and one outside the directory stand
    // between the two readable results: none of them repeats the record
    // read before it. Each is named in the log, a line break of a name
    // escaped.
    for (const QString &left :
         { QStringLiteral("B_cut"), QStringLiteral("Gone\\x0aline"), "../testResults/" + ResultName })
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Result " + left + " not exported: it cannot be read"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Result file B_cut is damaged: it is 60 bytes long"));
    // The names are given in the opposite of directory order, and the file must follow the list.
    // The name with ../ leads to a file that exists and is readable; it is refused all the same,
    // as a name has to stand for an entry of the directory itself.
    QCOMPARE(m_results->exportApplianceResultsToFile(
                 *file, { "CD-34_112025_000", "B_cut", "Gone\nline", "../testResults/" + ResultName, ResultName }),
             2);
    file->seek(0);
    QCOMPARE(file->readAll(), startRecord(2) + secondResult() + fromHex(Result) + fromHex(EndRecord));
    // Trying to read a missing result must not create a file for it.
    QVERIFY(!QFile::exists(m_root->root()->path(ResultDir + "/Gone\nline")));
}

void tst_TransferFiles::sequencesExportCountsOnlyTheSequencesItWrote()
{
    writeFile(SequenceDir + "/Alpha", block("Alpha").mid(8, 48));
    // 20 bytes are fewer than the 31 of a sequence without steps, so the file is refused by its
    // size. The name sorts between the two good ones, so that an earlier sequence is current when
    // it fails.
    writeFile(SequenceDir + "/Broken", QByteArray(20, '\x01'));
    writeFile(SequenceDir + "/gamma", block("gamma", 2).mid(8, 48));
    QFile *file = transferFile(QByteArray());
    QTest::ignoreMessage(QtWarningMsg,
                         "Sequence \"Broken\" is damaged and not opened: it holds 20 bytes, fewer than a "
                         "sequence without steps");
    QTest::ignoreMessage(QtWarningMsg, "Sequence Broken not exported: it cannot be read");
    QCOMPARE(m_sequences->exportTestSequencesToFile(*file), 2);
    file->seek(0);
    // Not the sequence that happened to be current in place of the broken one.
    QCOMPARE(file->readAll(), startRecord(2) + block("Alpha") + block("gamma", 2) + fromHex(EndRecord));
}

void tst_TransferFiles::importSavesEachResultUnderItsOwnNameAndAgainReplaces()
{
    // Gives the store results of a test under way, so that the rounds below can show that an
    // import leaves them alone.
    m_results->addSkippedTest(224);
    const QList<Zk::VqrTestResultElement *> elements = m_results->currentTestResults();
    const QByteArray transfer = startRecord(2) + fromHex(Result) + secondResult() + fromHex(EndRecord);

    // The second round imports the same file again. Names follow from asset and time, so the
    // records land on the files of the first round, and there must still be two files with the
    // same bytes.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(m_results->readApplianceResultsFromFile(*transferFile(transfer)), 2);
        QCOMPARE(StoreTestSupport::filesIn(m_root->root(), ResultDir),
                 (QStringList { ResultName, "CD-34_112025_000" }));
        QCOMPARE(m_root->root()->readFile(ResultDir + "/" + ResultName), fromHex(Result));
        QCOMPARE(m_root->root()->readFile(ResultDir + "/CD-34_112025_000"), secondResult());
        // The imported record becomes the current appliance result, here the last one in the file.
        QCOMPARE(m_results->getCurrentAssetId(), QStringLiteral("CD-34"));
        // The lists hold pointers, so this compares addresses: the elements must be the very same
        // objects, neither freed nor rebuilt by the import.
        QCOMPARE(m_results->currentTestResults(), elements);
    }
}

void tst_TransferFiles::importOfSequencesKeepsSpacesAndEndsWithoutSteps()
{
    const QByteArray transfer = startRecord(2) + block("Pump Test") + block("Second", 2) + fromHex(EndRecord);
    QCOMPARE(m_sequences->readTestSequencesFromFile(*transferFile(transfer)), 2);
    // The space is part of the stored file name and is not turned into an underscore.
    QCOMPARE(m_sequences->getTestSequenceList(), (QStringList { "Pump Test", "Second" }));
    QCOMPARE(m_root->root()->readFile(SequenceDir + "/Pump Test"), block("Pump Test").mid(8, 48));
    // After the import the last sequence is current by name and class, but without its steps:
    // block("Second", 2) holds two, and the size is 0. Its steps have to be read by opening it.
    QCOMPARE(m_sequences->getCurrentTestSequenceName(), QStringLiteral("Second"));
    QCOMPARE(m_sequences->equipmentClass(), 2);
    QCOMPARE(m_sequences->getCurrentTestSequenceSize(), 0);
}

// Each file is imported into a store that already holds a sequence and a
// result. A file is taken whole, and the import returns its count, only when
// a real start record comes first, exactly the records it announces follow,
// whole and all saved, and then the end of the file or the end record;
// anything else returns -1 and keeps what was saved before the fault.
void tst_TransferFiles::hostileResultsFilesWriteOnlyWholeRecords_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("imported");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("fault"); // what the warning says was wrong; empty: taken whole
    const QByteArray first = fromHex(Result);
    const QByteArray second = secondResult();
    const QByteArray end = fromHex(EndRecord);
    const QStringList both { ResultName, "CD-34_112025_000" };

    // The import returns 2 because both records were saved. The rows after this one each change
    // one thing in this file.
    QTest::newRow("whole") << startRecord(2) + first + second + end << 2 << both << QString();
    QTest::newRow("empty export") << startRecord(0) + end << 0 << QStringList() << QString();
    // The end record ends the reading. What comes after it, even another whole record, is neither
    // saved nor counted as a fault.
    QTest::newRow("bytes after the end record")
        << startRecord(2) + first + second + end + first + QByteArray("\r\n\xa5") << 2 << both << QString();
    QTest::newRow("cut inside the second record")
        << startRecord(2) + first + second.left(100) << -1 << QStringList { ResultName }
        << "announces 2 records, holds 1 record whole";
    // Five bytes are less than the 8 of a header, so not even the record's length and kind are
    // complete.
    QTest::newRow("cut inside a header") << startRecord(2) + first + second.left(5) << -1 << QStringList { ResultName }
                                         << "announces 2 records, holds 1 record whole";
    // An end record may be missing altogether, as in the row of the asset ID with a path, but a
    // part of one means that the file was cut. Both results are already saved and stay; only the
    // return value and the warning tell of the cut.
    QTest::newRow("cut inside the end record") << startRecord(2) + first + second + end.left(5) << -1 << both
                                               << "what follows the 2 records announced is no whole record";
    QTest::newRow("cut inside the start record")
        << startRecord(2).left(30) << -1 << QStringList() << "no whole start record";
    QTest::newRow("empty") << QByteArray() << -1 << QStringList() << "no whole start record";
    // Its first bytes claim a record of 0x7365 bytes: all of them are there.
    QTest::newRow("text longer than its first bytes claim")
        << QByteArray("Results of the week\r\n").repeated(1500) << -1 << QStringList()
        << "no start record; it begins with a record of kind 0x20";
    QTest::newRow("begins with a result record")
        << first + second + end << -1 << QStringList() << "no start record; it begins with a record of kind 0x02";
    QTest::newRow("count that is no number") << startRecord("two") + first + second + end << -1 << QStringList()
                                             << "the start record's count \"two\" is no number of records";
    QTest::newRow("count too large for a number") << startRecord("99999999999") + end << -1 << QStringList()
                                                  << "the start record's count \"99999999999\" is no number of records";
    // The payload is cut to the two names and the digit 2, 41 bytes, and then FF. The zero byte
    // that ends the count is gone, so a reader looking for it would run on into the next record.
    QTest::newRow("count running past the record") << record(0x55, startRecord(2).mid(8, 41) + char(0xFF)) + first
            + second + end << -1 << QStringList() << "the start record's count runs past the record";
    QTest::newRow("negative count") << startRecord(-5) + first << -1 << QStringList()
                                    << "the start record's count \"-5\" is no number of records";
    QTest::newRow("negative count, then the end record")
        << startRecord(-5) + end << -1 << QStringList() << "the start record's count \"-5\" is no number of records";
    // Two names and FF make 41 bytes: the record adds up to its checksum but ends where the count
    // should begin.
    const QByteArray shortStart
        = record(0x55, QByteArray("Zelvo Ost-Varne").leftJustified(20, '\0') + QByteArray(20, '\0') + char(0xFF));
    QTest::newRow("short start record") << shortStart + first << -1 << QStringList()
                                        << "a short start record, which announces no count";
    // The number fits an int, so it is accepted as a count. The import still has to stop at the
    // end of the file, and must report what it found.
    QTest::newRow("count far beyond the records") << startRecord(2000000000) + first + second << -1 << both
                                                  << "announces 2000000000 records, holds 2 records whole";
    QTest::newRow("count beyond the records, then the end record")
        << startRecord(3) + first + second + end << -1 << both << "announces 3 records, holds 2 records whole";
    // The records announced are the limit: with count 0 the first result is not saved, and in the
    // row below with count 1 only the first is.
    QTest::newRow("count 0 followed by a record")
        << startRecord(0) + first + end << -1 << QStringList() << "holds more records than the 0 records announced";
    QTest::newRow("count 1 followed by two records and the end record") << startRecord(1) + first + second
            + end << -1 << QStringList { ResultName } << "holds more records than the 1 record announced";
    // The end record comes too early. It ends the import even though a whole second result
    // follows, and the total is compared with the count announced.
    QTest::newRow("end record followed by a record") << startRecord(2) + first + end + second
            + end << -1 << QStringList { ResultName } << "announces 2 records, holds 1 record whole";
    // Bytes 1 and 2 hold the record length. With 0 there is not even room for the kind byte, and
    // no way to tell where the next record begins, so the good one behind it is not reached.
    QByteArray zeroLength = first;
    zeroLength[1] = 0;
    zeroLength[2] = 0;
    QTest::newRow("record length 0") << startRecord(2) + zeroLength + second << -1 << QStringList()
                                     << "announces 2 records, holds 0 records whole";
    // Raises the low byte of block 1's length from 0x4c to 0xf0, 240 bytes in a payload of 123.
    // The record length in the header stays right, so the import can refuse this record and still
    // find the next.
    QByteArray blockPastRecord = first;
    blockPastRecord[8] = char(0xF0);
    fixChecksum(blockPastRecord);
    QTest::newRow("block 1 longer than its record, then a good record") << startRecord(2) + blockPastRecord + second
            + end << -1 << QStringList { "CD-34_112025_000" } << "1 record not saved: record 1";
    // Its last four bytes gone, with the checksum of what is left: the
    // result list loses its end marker and its last bytes.
    QTest::newRow("a result cut short, its checksum matching, then a good record")
        << startRecord(2) + record(0x02, first.mid(8, first.size() - 8 - 4)) + second + end << -1
        << QStringList { "CD-34_112025_000" } << "1 record not saved: record 1";
    // Five characters replace five, so the record keeps its layout. The path does not reach the
    // file name: the result is saved as xy_532024_973 in the result directory and counts as
    // imported.
    QByteArray assetEscaping = first;
    assetEscaping.replace(8 + 2 + 11, 5, QByteArray("../xy"));
    fixChecksum(assetEscaping);
    QTest::newRow("asset ID with a path")
        << startRecord(1) + assetEscaping << 1 << QStringList { "xy_532024_973" } << QString();
    // A file with nothing of its own kind returns -1 too, but without a "not imported whole" line,
    // so the fault column stays empty here. The warning about skipped records that it gives
    // instead is checked in importTakesOnlyRecordsOfItsOwnKind.
    QTest::newRow("a sequences file") << startRecord(1) + block("Seq") << -1 << QStringList() << QString();
    QTest::newRow("count holding a line break")
        << startRecord("2\nWARNING: forged") + first + second + end << -1 << QStringList()
        << "the start record's count \"2\\x0aWARNING: forged\" is no number of records";

    // A byte changed on a stick or a PC keeps every length and the structure:
    // only the checksum tells. The first result, failed, with its own checksum:
    QByteArray failed = first;
    // The overall result is the first byte after the block length, at 10. A failed result with a
    // matching checksum is an ordinary record and must be imported like a passed one.
    failed[8 + 2] = char(Zk::StatusFail);
    fixChecksum(failed);
    QTest::newRow("a failed asset and a passed one")
        << startRecord(2) + failed + second + end << 2 << both << QString();
    // Made from the failed record after its checksum was set, and not given a new one. The single
    // changed byte moves the sum, so the record is refused instead of being stored as a pass.
    QByteArray failedNowPassed = failed;
    failedNowPassed[8 + 2] = char(Zk::StatusPass);
    QTest::newRow("the failed asset's verdict changed to pass") << startRecord(2) + failedNowPassed + second
            + end << -1 << QStringList { "CD-34_112025_000" } << "1 record does not add up to its checksum: record 1";
    // The reverse case: the data is untouched and the stored sum is wrong. The import cannot tell
    // which of the two changed and refuses the record either way.
    QByteArray checksumChanged = second;
    checksumChanged[TransferRecordBytes::ChecksumOffset]
        = char(checksumChanged.at(TransferRecordBytes::ChecksumOffset) ^ 0x10);
    QTest::newRow("a record's checksum changed, its data intact") << startRecord(2) + first + checksumChanged
            + end << -1 << QStringList { ResultName } << "1 record does not add up to its checksum: record 2";
    // A start record that does not add up stops the import before the first result, because its
    // count cannot be relied on. Both results behind it are whole, and still neither is saved.
    QByteArray startChanged = startRecord(2);
    startChanged[TransferRecordBytes::ChecksumOffset + 1]
        = char(startChanged.at(TransferRecordBytes::ChecksumOffset + 1) ^ 0x01);
    QTest::newRow("the start record's checksum changed") << startChanged + first + second + end << -1 << QStringList()
                                                         << "the start record's bytes do not add up to its checksum";
    QByteArray startTextChanged = startRecord(2);
    startTextChanged[8] = 'X';
    QTest::newRow("a byte of the start record changed") << startTextChanged + first + second
            + end << -1 << QStringList() << "the start record's bytes do not add up to its checksum";
    // The sum of aa and ff has the low byte a9; here it says a8. The results before it are saved
    // by then, so they stay although the import returns -1.
    QByteArray endChanged = end;
    endChanged[TransferRecordBytes::ChecksumOffset] = char(0xA8);
    QTest::newRow("the end record's checksum changed") << startRecord(2) + first + second + endChanged << -1 << both
                                                       << "the end record's bytes do not add up to its checksum";
    QByteArray endByteChanged = end;
    endByteChanged[8] = char(0xFE);
    QTest::newRow("the end record's byte changed") << startRecord(2) + first + second + endByteChanged << -1 << both
                                                   << "the end record's bytes do not add up to its checksum";
    // Turns the S of the name into a T without a new checksum. Even a record that this import
    // would skip has to add up, and it takes a number of its own: it is record 2 and the result
    // after it record 3.
    QByteArray otherKindChanged = block("Seq");
    otherKindChanged[8 + 2] = 'T';
    QTest::newRow("a sequence block among them that does not add up") << startRecord(3) + first + otherKindChanged
            + second + end << -1 << both << "1 record does not add up to its checksum: record 2";
    // The block counts towards the 3 records announced, but not in the return value, which counts
    // the results saved. Skipping it does not make the file incomplete.
    QTest::newRow("a sequence block among them, whole")
        << startRecord(3) + first + block("Seq") + second + end << 2 << both << QString();
    // However many records do not add up, the file writes one line naming
    // their count and the first of them.
    QTest::newRow("200 records that do not add up") << startRecord(200) + failedNowPassed.repeated(200)
            + end << -1 << QStringList() << "200 records do not add up to their checksums; the first is record 1";
    // One refused record does not stop the import. Records 1 and 3 are saved, and the one warning
    // names the number refused and the first of them.
    QTest::newRow("records 2 and 4 do not add up")
        << startRecord(4) + first + checksumChanged + second + failedNowPassed + end << -1 << both
        << "2 records do not add up to their checksums; the first is record 2";
    QTest::newRow("a sequence block and a result that do not add up")
        << startRecord(3) + otherKindChanged + second + failedNowPassed + end << -1
        << QStringList { "CD-34_112025_000" } << "2 records do not add up to their checksums; the first is record 1";
    QTest::newRow("the worked example records")
        << ExampleRecords::startOfTransfer() + ExampleRecords::applianceResult() + second
            + ExampleRecords::endOfTransfer()
        << 2 << QStringList { "A1_532026_1479", "CD-34_112025_000" } << QString();
}

void tst_TransferFiles::hostileResultsFilesWriteOnlyWholeRecords()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, imported);
    QFETCH(QStringList, files);
    QFETCH(QString, fault);
    // Runs before the import, so the kept files are the state that the import must leave
    // untouched.
    const QMap<QString, QByteArray> kept = storeKeptItems();
    int count = 0;
    {
        const QuietMessages quiet;
        count = m_results->readApplianceResultsFromFile(*transferFile(contents));
    }
    QCOMPARE(count, imported);
    // Compares the whole list, so a second "not imported whole" line for one file fails as well.
    // Other warnings, such as the reasons of the record readers, are not looked at here.
    QCOMPARE(QuietMessages::notWhole(),
             fault.isEmpty() ? QStringList() : QStringList { m_file->fileName() + ": not imported whole: " + fault });
    QStringList added;
    for (const QString &file : files)
        added << ResultDir + "/" + file;
    verifyStored(kept, added);
}

void tst_TransferFiles::hostileSequencesFilesWriteOnlyWholeBlocks_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("imported");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("fault"); // what the warning says was wrong; empty: taken whole
    const QByteArray one = block("One");
    const QByteArray two = block("Two");
    const QByteArray end = fromHex(EndRecord);

    QTest::newRow("whole") << startRecord(2) + one + two + end << 2 << QStringList { "One", "Two" } << QString();
    QTest::newRow("cut inside the second block") << startRecord(2) + one + two.left(40) << -1 << QStringList { "One" }
                                                 << "announces 2 records, holds 1 record whole";
    QTest::newRow("count far beyond the blocks") << startRecord(1000000) + one << -1 << QStringList { "One" }
                                                 << "announces 1000000 records, holds 1 record whole";
    QTest::newRow("announcing three: a block, the end record, then a block") << startRecord(3) + one + end
            + two << -1 << QStringList { "One" } << "announces 3 records, holds 1 record whole";
    QTest::newRow("short start record") << record(0x55, QByteArray(40, '\0') + char(0xFF)) + one << -1 << QStringList()
                                        << "a short start record, which announces no count";
    // Claims 240 bytes for a block of 48. The checksum is made to match again, so that the length
    // itself has to be found wrong.
    QByteArray lengthPastRecord = one;
    lengthPastRecord[8] = char(0xF0);
    fixChecksum(lengthPastRecord);
    QTest::newRow("sequence length past its record, then a good block")
        << startRecord(2) + lengthPastRecord + two << -1 << QStringList { "Two" } << "1 record not saved: record 1";
    // The opposite: three zero bytes follow the FF. record() counts them into the record length,
    // so the block ends before its record does and is refused.
    QTest::newRow("block shorter than its record, then a good block")
        << startRecord(2) + record(0x10, one.mid(8) + QByteArray(3, '\0')) + two + end << -1 << QStringList { "Two" }
        << "1 record not saved: record 1";
    QTest::newRow("refused name, then a good block")
        << startRecord(2) + block("..") + two + end << -1 << QStringList { "Two" } << "1 record not saved: record 1";
    QTest::newRow("name ..") << startRecord(1) + block("..") << -1 << QStringList() << "1 record not saved: record 1";
    // A sequence name with a path is refused as a whole. This differs from results, where an asset
    // ID with a path is stored under a shortened name.
    QTest::newRow("name with a slash") << startRecord(1) + block("../../etc/x") << -1 << QStringList()
                                       << "1 record not saved: record 1";
    QTest::newRow("name with a backslash")
        << startRecord(1) + block("a\\b") << -1 << QStringList() << "1 record not saved: record 1";
    QTest::newRow("empty name") << startRecord(1) + block("") << -1 << QStringList() << "1 record not saved: record 1";
    // One leading dot is dropped, which keeps the file from being hidden, and the block counts as
    // imported under the changed name.
    QTest::newRow("leading dots stripped")
        << startRecord(1) + block(".hidden") << 1 << QStringList { "hidden" } << QString();
    QTest::newRow("tab in the name") << startRecord(1) + block("a\tb") << -1 << QStringList()
                                     << "1 record not saved: record 1";
    // The literal is split because f is a hex digit: written in one piece, the escape would take
    // it in as well. The record holds the letter as one byte, and the file name must show it as ü.
    QTest::newRow("Latin-1 letter") << startRecord(1)
            + block("Pr\xfc"
                    "fung") << 1 << QStringList { QString::fromUtf8("Prüfung") }
                                    << QString();
    QTest::newRow("a results file") << startRecord(1) + fromHex(Result) << -1 << QStringList() << QString();

    // A long sequence: a REM step, graph steps with full tables, a user test.
    const QByteArray steps = fromHex("07e0ab90016400") + fullGraphStep(VqrIdGraphPowerTest, 1)
        + fullGraphStep(VqrIdGraphPowerTestP2P, 2) + fullGraphStep(VqrIdGraphCurrentTestP2P, 3)
        + fromHex("0afd436865636b005600");
    const QByteArray longBlock = block("Long", 1, steps);
    QTest::newRow("a long sequence") << startRecord(2) + longBlock + two + end << 2 << QStringList { "Long", "Two" }
                                     << QString();
    // A limit of the second graph step's upper curve: after the header, the
    // block's length, name and class, the REM step and the first graph step.
    QByteArray stepChanged = longBlock;
    // 8 bytes of header, 29 of length, name and class, 7 of REM step and one whole graph step lead
    // to the second graph step, and 20 more into its tables. A limit may have any 16-bit value, so
    // nothing but the checksum can show the change.
    const int point = 8 + 29 + 7 + Zk::VqrTestSequenceElementESAGraphTest::Length + 20;
    stepChanged[point] = char(stepChanged.at(point) + 1);
    QTest::newRow("a byte inside a step of a long sequence changed") << startRecord(2) + stepChanged + two
            + end << -1 << QStringList { "Two" } << "1 record does not add up to its checksum: record 1";
    // A results record in a sequences file would be skipped if it were whole. As it does not add
    // up, it makes the import return -1, and both blocks around it are still saved.
    QByteArray resultChanged = fromHex(Result);
    resultChanged[8 + 2] = char(Zk::StatusFail);
    QTest::newRow("a result among them that does not add up") << startRecord(3) + one + resultChanged + two
            + end << -1 << QStringList { "One", "Two" } << "1 record does not add up to its checksum: record 2";
}

void tst_TransferFiles::hostileSequencesFilesWriteOnlyWholeBlocks()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, imported);
    QFETCH(QStringList, files);
    QFETCH(QString, fault);
    const QMap<QString, QByteArray> kept = storeKeptItems();
    int count = 0;
    {
        const QuietMessages quiet;
        count = m_sequences->readTestSequencesFromFile(*transferFile(contents));
    }
    QCOMPARE(count, imported);
    QCOMPARE(QuietMessages::notWhole(),
             fault.isEmpty() ? QStringList() : QStringList { m_file->fileName() + ": not imported whole: " + fault });
    QStringList added;
    for (const QString &file : files)
        added << SequenceDir + "/" + file;
    verifyStored(kept, added);
}

void tst_TransferFiles::importTakesOnlyRecordsOfItsOwnKind_data()
{
    QTest::addColumn<bool>("asResults");
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<int>("imported");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("warnings");
    const QByteArray result = resultRecord("CD-34");
    const QByteArray sequence = sequenceRecord("Pump Test");
    // A template for the warnings below: %1 is filled with the number and kind of the records
    // skipped, %2 with the kind the import takes. Only the file name is given, as the drive's path
    // is not known when the rows are built.
    const QString skipped = "Results_12122026_101010.vqr: skipped %1; this import takes %2";
    const QString skippedResult = skipped.arg("1 record of kind 0x02", "0x10");
    const QString skippedSequence = skipped.arg("1 record of kind 0x10", "0x02");
    const QString controlName = "not saved: its name holds a control character";
    const QString notSaved = "Results_12122026_101010.vqr: not imported whole: 1 record not saved: record 1";

    QTest::newRow("results file read as sequences")
        << false << QByteArrayList { result } << -1 << QStringList() << QStringList { skippedResult };
    QTest::newRow("sequences file read as results")
        << true << QByteArrayList { sequence } << -1 << QStringList() << QStringList { skippedSequence };
    // Skipped records do no harm as long as one record of the wanted kind is saved: 3 are
    // announced, 1 is imported, and the only warning is the one about the 2 results.
    QTest::newRow("both kinds read as sequences")
        << false << QByteArrayList { result, sequence, resultRecord("EF-56") } << 1
        << QStringList { SequenceDir + "/Pump Test" } << QStringList { skipped.arg("2 records of kind 0x02", "0x10") };
    QTest::newRow("both kinds read as results") << true << QByteArrayList { sequence, result, sequenceRecord("Second") }
                                                << 1 << QStringList { ResultDir + "/CD-34_112025_000" }
                                                << QStringList { skipped.arg("2 records of kind 0x10", "0x02") };
    // One line for a file however many records it skips: a large file of the
    // other kind would otherwise flood the log.
    QTest::newRow("200 results read as sequences")
        << false << QVector<QByteArray>(200, result).toList() << -1 << QStringList()
        << QStringList { skipped.arg("200 records of kind 0x02", "0x10") };
    // The line names the kinds in ascending order, not in the order of the file, where 0x33 comes
    // first. Records of an unknown kind are skipped like those of the other store.
    QTest::newRow("records of two other kinds read as results")
        << true << QByteArrayList { record(0x33, "x"), sequence, record(0x33, "y"), result } << 1
        << QStringList { ResultDir + "/CD-34_112025_000" }
        << QStringList { skipped.arg("1 record of kind 0x10 and 2 records of kind 0x33", "0x02") };
    QTest::newRow("sequence named with a control character")
        << false << QByteArrayList { sequenceRecord("Pump\x01Test") } << -1 << QStringList()
        << QStringList { controlName, notSaved };
    QTest::newRow("sequence named with DEL") << false << QByteArrayList { sequenceRecord("Pump\x7f") } << -1
                                             << QStringList() << QStringList { controlName, notSaved };
    // The character is added as a QChar because a narrow literal is read as UTF-8, in which a lone
    // byte 0x85 is not valid.
    QTest::newRow("sequence named with a C1 control")
        << false << QByteArrayList { sequenceRecord(QStringLiteral("Pump") + QChar(0x85)) } << -1 << QStringList()
        << QStringList { controlName, notSaved };
}

void tst_TransferFiles::importTakesOnlyRecordsOfItsOwnKind()
{
    QFETCH(bool, asResults);
    QFETCH(QByteArrayList, records);
    QFETCH(int, imported);
    QFETCH(QStringList, added);
    QFETCH(QStringList, warnings);

    const QMap<QString, QByteArray> stored = storeKeptItems();
    const QByteArray contents
        = TransferFile::startOfTransfer(records.size()) + records.join() + TransferFile::endOfTransfer();
    // The warnings are matched as part of the line, since the drive's path stands before the file
    // name. Escaping keeps the dots and brackets of the text from acting as a pattern.
    for (const QString &warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QFile *file = transferFile(contents);
    const int count
        = asResults ? m_results->readApplianceResultsFromFile(*file) : m_sequences->readTestSequencesFromFile(*file);
    QCOMPARE(count, imported);
    verifyStored(stored, added);
}

// A file name comes from the stick or a PC: every warning shows it escaped,
// so that no name can end the line and write one that reads as another
// message.
void tst_TransferFiles::importWarningsShowTheFileNameEscaped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Results_1.vqr"
                           << "Results_1.vqr";
    QTest::newRow("line break") << "Results\nWARNING: forged.vqr"
                                << "Results\\x0aWARNING: forged.vqr";
    // This name really contains the characters \x0a. The backslash itself is escaped as \x5c, so
    // the line cannot be mistaken for that of a name with a real line break.
    QTest::newRow("backslash") << "Results\\x0a.vqr"
                               << "Results\\x5cx0a.vqr";
    QTest::newRow("line separator") << QStringLiteral("Results") + QChar(0x2028) + "forged.vqr"
                                    << "Results\\u2028forged.vqr";
    QTest::newRow("paragraph separator") << QStringLiteral("Results") + QChar(0x2029) + "forged.vqr"
                                         << "Results\\u2029forged.vqr";
    QTest::newRow("next line") << QStringLiteral("Results") + QChar(0x85) + "forged.vqr"
                               << "Results\\x85forged.vqr";
    QTest::newRow("right-to-left override") << QStringLiteral("Results") + QChar(0x202E) + "rqv.degrof"
                                            << "Results\\u202erqv.degrof";
}

void tst_TransferFiles::importWarningsShowTheFileNameEscaped()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // One result that does not add up and one block to skip: the import gives both kinds of
    // warning that name the file, and both have to show it escaped.
    QByteArray changed = fromHex(Result);
    changed[8 + 2] = char(Zk::StatusFail);
    const QByteArray contents = startRecord(2) + changed + block("Seq") + fromHex(EndRecord);
    int count = 0;
    {
        const QuietMessages quiet;
        count = m_results->readApplianceResultsFromFile(*transferFile(contents, name));
    }
    QCOMPARE(count, -1);
    const QString path = m_drive->path() + "/" + shown;
    // The path of the drive is joined with the escaped name by hand, because fileName() would give
    // the name as it is. The comparison also fixes the order: first the fault, then the records
    // skipped.
    QCOMPARE(quietWarnings(),
             (QStringList { path + ": not imported whole: 1 record does not add up to its checksum: record 1",
                            path + ": skipped 1 record of kind 0x10; this import takes 0x02" }));
}

// However many records of a file add up to their checksums and are still
// refused, the import writes a few lines: one counting them, and the store's
// reason for the first of them. The later ones still say why, as debug lines
// for whoever turns them on. Every row's file is refused whole (-1). In
// the warnings, <file> stands for the transfer file's path.
void tst_TransferFiles::refusedRecordsOfAFileWriteAFewLines_data()
{
    QTest::addColumn<bool>("asResults");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("imports"); // of the same file, one after the other
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("warnings"); // of one import
    // The reasons of the later refused records, as debug lines of one import.
    QTest::addColumn<QStringList>("laterReasons");
    // Repeats one reason, for the rows in which each refused record after the first gives the same
    // debug line. With 200 records that is 199 lines, as the first reason is a warning.
    const auto times = [](int count, const QString &reason) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << reason;
        return lines;
    };
    const QByteArray first = fromHex(Result);
    const QByteArray second = secondResult();
    const QByteArray end = fromHex(EndRecord);
    // Its last four bytes gone, with the length and checksum of what is left.
    const QByteArray cut = record(0x02, first.mid(8, first.size() - 8 - 4));
    // The verdict byte is changed without a new checksum. The rows below need a record refused for
    // its checksum, whatever the verdict then says.
    QByteArray failedNowPassed = first;
    failedNowPassed[8 + 2] = char(Zk::StatusFail);
    const QString notWhole = QStringLiteral("<file>: not imported whole: ");
    const QString controlName = QStringLiteral("Sequence \"%1\" not saved: its name holds a control character");

    QTest::newRow("200 results cut short")
        << true << startRecord(200) + cut.repeated(200) + end << 1 << QStringList()
        << QStringList { notWhole + "200 records not saved; the first is record 1" } << QStringList();
    // The record reader's reason too is a warning for the first record only.
    QByteArray shortBlock = first;
    // Block 1 now claims 5 bytes, too few for its fields, in a record whose length and checksum
    // are right. So the reason has to come from the record reader.
    shortBlock[8] = char(5);
    fixChecksum(shortBlock);
    QTest::newRow("200 results whose first block is too short for its fields")
        << true << startRecord(200) + shortBlock.repeated(200) + end << 1 << QStringList()
        << QStringList { "Appliance result: block 1 of 5 bytes is too short for its fields",
                         notWhole + "200 records not saved; the first is record 1" }
        << times(199, "Appliance result: block 1 of 5 bytes is too short for its fields");
    QTest::newRow("results 2 and 4 cut short among whole ones")
        << true << startRecord(4) + first + cut + second + cut + end << 1
        << QStringList { ResultName, "CD-34_112025_000" }
        << QStringList { notWhole + "2 records not saved; the first is record 2" } << QStringList();
    // The two ways of refusing a record are counted apart, each in a line with its own first
    // record: record 1 for the checksum, record 2 for those that could not be saved.
    QTest::newRow("a result that does not add up, then results cut short")
        << true << startRecord(3) + failedNowPassed + cut + cut + end << 1 << QStringList()
        << QStringList { notWhole + "1 record does not add up to its checksum: record 1",
                         notWhole + "2 records not saved; the first is record 2" }
        << QStringList();
    QTest::newRow("200 sequence blocks named with a line break")
        << false << startRecord(200) + block("Pump\nTest").repeated(200) + end << 1 << QStringList()
        << QStringList { controlName.arg("Pump\\x0aTest"), notWhole + "200 records not saved; the first is record 1" }
        << times(199, controlName.arg("Pump\\x0aTest"));
    QByteArray shortLength = block("Seq");
    shortLength[8] = char(5);
    fixChecksum(shortLength);
    QTest::newRow("200 sequence blocks whose length is below their fixed part")
        << false << startRecord(200) + shortLength.repeated(200) + end << 1 << QStringList()
        << QStringList { "Sequence block length 5 is below its fixed part: no sequence data read",
                         notWhole + "200 records not saved; the first is record 1" }
        << times(199, "Sequence block length 5 is below its fixed part: no sequence data read");
    // The two blocks are refused at different places, one by the record reader and one by the
    // store. They still share one first reason: the second block's is a debug line although it is
    // the first from the store.
    QTest::newRow("a block whose length is below its fixed part, then one named with a line break")
        << false << startRecord(2) + shortLength + block("Pump\nTest") + end << 1 << QStringList()
        << QStringList { "Sequence block length 5 is below its fixed part: no sequence data read",
                         notWhole + "2 records not saved; the first is record 1" }
        << QStringList { controlName.arg("Pump\\x0aTest") };
    // The reason is the first refused block's, not the last one's.
    QTest::newRow("blocks named with a line break and a tab around a good one")
        << false << startRecord(3) + block("One\nA") + block("Two") + block("Three\tB") + end << 1
        << QStringList { "Two" }
        << QStringList { controlName.arg("One\\x0aA"), notWhole + "2 records not saved; the first is record 1" }
        << QStringList { controlName.arg("Three\\x09B") };
    // Twenty-six graph steps at 255 points, each run with 100: the block fits
    // its record, but the results of a run of it would not fit one.
    QList<Zk::VqrTestSequenceElement *> graphSteps;
    // The cast needs no check, as this id gives a graph test. The elements are owned by the list
    // until qDeleteAll below, which has to wait until their bytes are written and the size of a
    // run's results is worked out.
    for (int i = 0; i < 26; ++i) {
        auto *graph = static_cast<Zk::VqrTestSequenceElementESAGraphTest *>(
            Zk::VqrTestSequenceFactory::createElement(VqrIdGraphPowerTest));
        graph->testPoints = 255;
        graphSteps << graph;
    }
    QByteArray graphBytes;
    {
        QDataStream out(&graphBytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << graphSteps;
    }
    const int runResults = Zk::VqrTestSequenceBlock::largestRunResults(graphSteps);
    qDeleteAll(graphSteps);
    const QString tooLong = QStringLiteral("Sequence \"Long\" of %1 bytes is too long to store: with the %2 bytes of "
                                           "results a run of it can make it exceeds one result record")
                                .arg(31 + graphBytes.size())
                                .arg(runResults);
    QTest::newRow("three sequence blocks whose run could not be stored")
        << false << startRecord(3) + block("Long", 1, graphBytes).repeated(3) + end << 1 << QStringList()
        << QStringList { tooLong, notWhole + "3 records not saved; the first is record 1" } << times(2, tooLong);
    // Each import names its own first refusal.
    QTest::newRow("the same file imported twice")
        << false << startRecord(2) + block("One\nA") + block("Two\nB") + end << 2 << QStringList()
        << QStringList { controlName.arg("One\\x0aA"), notWhole + "2 records not saved; the first is record 1" }
        << QStringList { controlName.arg("Two\\x0aB") };
}

void tst_TransferFiles::refusedRecordsOfAFileWriteAFewLines()
{
    QFETCH(bool, asResults);
    QFETCH(QByteArray, contents);
    QFETCH(int, imports);
    QFETCH(QStringList, files);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, laterReasons);
    const QMap<QString, QByteArray> kept = storeKeptItems();

    QStringList written;
    for (int i = 0; i < imports; ++i) {
        // A new object for each import empties the lists, so the debug lines are compared for one
        // import at a time. The warnings are collected in written, outside the loop, since the
        // lists do not outlast the next round.
        const QuietMessages quiet;
        QFile *file = transferFile(contents);
        QCOMPARE(asResults ? m_results->readApplianceResultsFromFile(*file)
                           : m_sequences->readTestSequencesFromFile(*file),
                 -1);
        written += quietWarnings();
        // Every later refused record still says why, at the debug level.
        QCOMPARE(quietDebugLines(), laterReasons);
    }
    QStringList expected;
    for (int i = 0; i < imports; ++i) {
        for (const QString &warning : qAsConst(warnings))
            expected << QString(warning).replace("<file>", m_file->fileName());
    }
    QCOMPARE(written, expected);
    QStringList added;
    for (const QString &file : files)
        added << (asResults ? ResultDir : SequenceDir) + "/" + file;
    verifyStored(kept, added);
    // Outside an import the store's reason is a warning again.
    QTest::ignoreMessage(QtWarningMsg, "Sequence \"Ne\\x09w\" not saved: its name holds a control character");
    QVERIFY(!m_sequences->renameTestSequence(QStringLiteral("Kept"), QStringLiteral("Ne\tw")));
}

// A sequence name comes from a transfer file or the keyboard: the store's
// lines show it escaped, the marks that end a line or turn its reading
// included.
void tst_TransferFiles::sequenceStoreLinesShowTheNameEscaped_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    const QList<QPair<QChar, QString>> marks = { { QChar(0x2028), "\\u2028" },
                                                 { QChar(0x2029), "\\u2029" },
                                                 { QChar(0x85), "\\x85" },
                                                 { QChar(0x202E), "\\u202e" } };
    // U+0085 gets two rows and each of the other three marks gets three, 11 in all. The name has
    // text after the mark that would read as a message of its own if the mark broke the line.
    for (const auto &[mark, escaped] : marks) {
        const QString name = QStringLiteral("Pump") + mark + "WARNING forged";
        const QString shown = "Pump" + escaped + "WARNING forged";
        const ushort code = mark.unicode();
        // A tab has the name refused whatever the mark.
        QTest::addRow("rename refused, U+%04X", code) << "rename refused" << name + "\t" << shown + "\\x09";
        // A record's text is ISO 8859-1: of these marks only the control
        // U+0085 reaches the store from a transfer file, and it has the name
        // refused wherever it comes from.
        if (code == 0x85) {
            QTest::addRow("import refused, U+%04X", code) << "import" << name << shown;
            // The control character has every rename refused, so rows for a taken or a new name
            // would never get as far as the lines they are meant to check.
            continue;
        }
        QTest::addRow("rename to a taken name, U+%04X", code) << "rename taken" << name << shown;
        QTest::addRow("rename done, U+%04X", code) << "rename done" << name << shown;
    }
}

void tst_TransferFiles::sequenceStoreLinesShowTheNameEscaped()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString refused = QStringLiteral("Sequence \"%1\" not saved: its name holds a control character").arg(shown);
    // This case needs no stored sequence: the name arrives in a record, and both the reason and
    // the line for the whole file are expected.
    if (line == "import") {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refused));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(": not imported whole: 1 record not saved: record 1$"));
        QCOMPARE(m_sequences->readTestSequencesFromFile(
                     *transferFile(startRecord(1) + sequenceRecord(name) + fromHex(EndRecord))),
                 -1);
        return;
    }
    QVERIFY(m_sequences->createNewTestSequence(QStringLiteral("Old")));
    if (line == "rename refused") {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refused));
        QVERIFY(!m_sequences->renameTestSequence(QStringLiteral("Old"), name));
    } else if (line == "rename taken") {
        // The target name is stored first, marks and all, so that the rename finds it taken. Then
        // the debug line, not a warning, tells why nothing was renamed.
        QVERIFY(m_sequences->createNewTestSequence(name));
        QTest::ignoreMessage(QtDebugMsg, qPrintable("renameTestSequence: \"" + shown + "\" exists already"));
        QVERIFY(!m_sequences->renameTestSequence(QStringLiteral("Old"), name));
    } else {
        // The line shows the old name, the new one and the outcome. An announced message has to
        // arrive for the test to pass, even at the debug level.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("renameTestSequence: \"Old\" \"" + shown + "\" true"));
        QVERIFY(m_sequences->renameTestSequence(QStringLiteral("Old"), name));
    }
}

void tst_TransferFiles::seededMutationsStayInsideTheirDirectories()
{
    const quint32 seed = mutationSeed();
    qInfo("mutation seed %u (set VXD_STORE_MUTATION_SEED to repeat)", seed);
    RecordMutator mutator(seed);
    const QByteArray results = startRecord(2) + fromHex(Result) + secondResult() + fromHex(EndRecord);
    const QByteArray sequences = startRecord(2) + block("One") + block("Two") + fromHex(EndRecord);
    // Taken before the first import, while neither store has saved an item, so it lists only what
    // the set-up itself put under the root.
    const QStringList outside = StoreTestSupport::filesUnder(m_root->root());

    const QuietMessages quiet;
    for (int round = 0; round < 150; ++round) {
        // Even rounds damage a results file, odd ones a sequences file, 75 each.
        const bool resultsKind = round % 2 == 0;
        QByteArray damaged = mutator.mutate(resultsKind ? results : sequences, 6);
        // A PC can write checksums that match its damage: so the damage
        // reaches the record readers and the stores instead of stopping at
        // the comparison.
        TransferRecordBytes::fixChecksums(damaged);
        const QString edits = QStringLiteral("seed %1 round %2: %3").arg(seed).arg(round).arg(mutator.lastEdits());
        const QString dir = resultsKind ? ResultDir : SequenceDir;
        // Both directories are emptied, not just the one of this round, so that a file written by
        // the wrong store shows up. They are made again by hand because the stores stay the same
        // through all rounds.
        for (const QString &emptied : { ResultDir, SequenceDir }) {
            QVERIFY(QDir(m_root->root()->path(emptied)).removeRecursively());
            QVERIFY(QDir().mkpath(m_root->root()->path(emptied)));
        }

        const int imported = resultsKind ? m_results->readApplianceResultsFromFile(*transferFile(damaged))
                                         : m_sequences->readTestSequencesFromFile(*transferFile(damaged));
        // -1: the damaged file was not taken whole, and what it held before
        // the damage may have been saved.
        QVERIFY2(imported >= -1 && imported <= 2, qPrintable(edits));
        const QStringList written = StoreTestSupport::filesIn(m_root->root(), dir);
        // There may be fewer files than records imported, since the damage can give two records
        // the same name. After -1 the number saved is not known, and 2 is the limit.
        QVERIFY2(written.size() <= (imported < 0 ? 2 : imported), qPrintable(edits));
        QStringList everything = StoreTestSupport::filesUnder(m_root->root());
        // Takes the files of this round out of the full list. What is left must be the list from
        // before the first round; any other path means that a damaged name led out of its
        // directory.
        for (const QString &file : written)
            everything.removeOne(dir + "/" + file);
        QVERIFY2(everything == outside, qPrintable(edits));
        // Whatever was stored reads back whole.
        for (const QString &file : written) {
            const bool opened
                = resultsKind ? m_results->openApplianceResult(file) : m_sequences->openTestSequence(file);
            QVERIFY2(opened, qPrintable(edits + " " + file));
        }
        // And damaged stored files themselves never take a reader past their bytes.
        if (!written.isEmpty()) {
            // Only the first file is damaged again, this time as it lies in the store and without
            // a matching checksum. The results of the calls below are not checked: opening may
            // succeed or fail, but it has to return.
            writeFile(dir + "/" + written.first(),
                      mutator.mutate(m_root->root()->readFile(dir + "/" + written.first())));
            if (resultsKind) {
                m_results->openApplianceResult(written.first());
                m_results->getApplianceResultList();
            } else {
                m_sequences->openTestSequence(written.first());
                // The list has been compared by now and only serves to receive the names.
                m_sequences->getCurrentTestNames(everything);
            }
        }
    }
}

void tst_TransferFiles::saveResultOf(const QList<int> &ids, bool skipped)
{
    m_results->setAssetId(Zk::VqrMaxLengthString<26>(QStringLiteral("ESU-0042")));
    m_results->setCurrentOverallStatus(Zk::StatusFail);
    // Handed over to the store, which frees them.
    QList<Zk::VqrTestResultElement *> handedOver;
    for (const int id : ids) {
        if (skipped) {
            m_results->addSkippedTest(quint8(id));
            continue;
        }
        // A graph test is stored as a run of one element per point, the other tests as a single
        // element. The three graph ids therefore get VqrMaxGraphPoints copies of their id below.
        const bool graph = id == VqrIdGraphPowerTest || id == VqrIdGraphPowerTestP2P || id == VqrIdGraphCurrentTestP2P;
        // The seed depends on the id alone, so a row fails or passes the same way in each run, and
        // the tests differ in their readings.
        QList<Zk::VqrTestResultElement *> elements = ElementListChecks::withRandomSettings(
            QVector<int>(graph ? Zk::VqrMaxGraphPoints : 1, id).toList(), 0x5EED0200 + quint32(id),
            &Zk::VqrTestResultFactory::createElement, handedOver);
        QCOMPARE(elements.size(), graph ? Zk::VqrMaxGraphPoints : 1);
        if (graph) {
            for (Zk::VqrTestResultElement *point : elements) {
                // The random settings also filled the field with the number of points, which has
                // to agree with the length of the run. The power graph and the P2P graphs keep it
                // in different classes, hence two casts.
                if (auto *power = dynamic_cast<Zk::VqrTestResultElementGraphPowerTest *>(point))
                    power->u8NumResults = Zk::VqrMaxGraphPoints;
                else if (auto *p2p = dynamic_cast<Zk::VqrTestResultElementESAGraphP2P *>(point))
                    p2p->u8NumResults = Zk::VqrMaxGraphPoints;
            }
            m_results->setCurrentGraphTestResults(&elements);
            m_results->storeCurrentGraphTestResults();
        } else {
            m_results->setCurrentTestResult(elements.first());
            m_results->storeCurrentTestResult();
        }
    }
    // Called after the last element has been stored and before saving, the same order as in
    // storeKeptItems().
    m_results->setApplianceData();
    QVERIFY(m_results->saveCurrentApplianceResult());
}

void tst_TransferFiles::saveSequenceOf(const QList<int> &ids)
{
    QList<Zk::VqrTestSequenceElement *> owned;
    const QList<Zk::VqrTestSequenceElement *> steps
        = ElementListChecks::withRandomSettings(ids, 0x5EED0300, &Zk::VqrTestSequenceFactory::createElement, owned);
    for (Zk::VqrTestSequenceElement *step : steps) {
        if (auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(step)) {
            // The random settings may have left any number here. Setting it to the capacity makes
            // the tables full, the longest a graph step can be.
            graph->upperTable.pointCount = Zk::VqrGraphLimitTable::Capacity;
            graph->lowerTable.pointCount = Zk::VqrGraphLimitTable::Capacity;
        }
    }
    Zk::VqrTestSequenceBlock sequence;
    sequence.testSequenceName = Zk::VqrFixedLengthString<26>(QStringLiteral("Every Step"));
    sequence.equipmentClass = 2;
    sequence.testSequenceData = ElementListChecks::write(steps);
    // The steps are in the byte array by now, so they can go. Unlike in saveResultOf(), no store
    // takes them over.
    ElementListChecks::release(owned);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << sequence;
    // The file is the block without its header and its closing FF; the store
    // then writes it again as it writes every sequence.
    writeFile(SequenceDir + "/Every Step", bytes.mid(8, bytes.size() - 9));
    QVERIFY(m_sequences->openTestSequence(QStringLiteral("Every Step")));
    QCOMPARE(m_sequences->getCurrentTestSequenceSize(), ids.size());
    QVERIFY(m_sequences->saveCurrentTestSequence());
}

// Whatever the unit writes, exported and imported again, is taken whole and
// stored byte for byte as it was: no record of its own may be refused for its
// checksum. Any warning fails the row.
void tst_TransferFiles::whatTheUnitWritesImportsWhole_data()
{
    QTest::addColumn<bool>("asResults");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("skipped");
    QTest::addColumn<quint32>("leastChecksum"); // of the exported record
    const QList<int> resultIds = { VqrIdRemTest,
                                   VqrIdHfLeakageTest,
                                   VqrIdContPowerTest,
                                   VqrIdGraphPowerTest,
                                   VqrIdExtPowerTest,
                                   VqrIdContPowerTestP2P,
                                   VqrIdGraphPowerTestP2P,
                                   VqrIdExtPowerTestP2P,
                                   VqrIdContCurrentTestP2P,
                                   VqrIdGraphCurrentTestP2P,
                                   VqrIdExtCurrentTestP2P,
                                   VqrIdUserTest };
    // One row for each test, so that a failure names the kind whose record does not come back. The
    // rows after it put all kinds into one record.
    for (const int id : resultIds)
        QTest::addRow("result of test %d", id) << true << QList<int> { id } << false << 0u;
    QTest::newRow("result of every test") << true << resultIds << false << 0u;
    QTest::newRow("result of skipped steps") << true << resultIds << true << 0u;
    QTest::newRow("sequence of every step kind") << false << ElementListChecks::SequenceIds << false << 0u;
    // A sum of 16 bits would wrap here and refuse the unit's own export. The four graph steps have
    // full tables of random values, and the test checks that their sum really reaches 0x10000.
    QTest::newRow("sequence whose checksum runs past 16 bits")
        << false
        << QList<int> { VqrIdGraphPowerTest, VqrIdGraphPowerTestP2P, VqrIdGraphCurrentTestP2P, VqrIdGraphPowerTest }
        << false << 0x10000u;
    QTest::newRow("empty results export") << true << QList<int>() << false << 0u;
    QTest::newRow("empty sequences export") << false << QList<int>() << false << 0u;
}

void tst_TransferFiles::whatTheUnitWritesImportsWhole()
{
    QFETCH(bool, asResults);
    QFETCH(QList<int>, ids);
    QFETCH(bool, skipped);
    QFETCH(quint32, leastChecksum);
    const QString dir = asResults ? ResultDir : SequenceDir;
    if (asResults && !ids.isEmpty())
        saveResultOf(ids, skipped);
    else if (!ids.isEmpty())
        saveSequenceOf(ids);
    // A failed check in the helpers returns only from the helper. Without this test the row would
    // go on with nothing stored and report misleading errors.
    if (QTest::currentTestFailed())
        return;
    const QStringList names = StoreTestSupport::filesIn(m_root->root(), dir);
    QCOMPARE(names.size(), ids.isEmpty() ? 0 : 1);
    QMap<QString, QByteArray> stored;
    for (const QString &name : names)
        stored.insert(name, m_root->root()->readFile(dir + "/" + name));

    QFile *file = transferFile(QByteArray());
    QCOMPARE(asResults ? m_results->exportApplianceResultsToFile(*file) : m_sequences->exportTestSequencesToFile(*file),
             names.size());
    file->seek(0);
    const QByteArray exported = file->readAll();
    // With one item the start record is 57 bytes long, so the record of the item begins at 57, and
    // its checksum is read from there.
    if (!names.isEmpty())
        QVERIFY2(TransferRecordBytes::storedChecksum(exported, 57) >= leastChecksum,
                 qPrintable(QString::number(TransferRecordBytes::storedChecksum(exported, 57), 16)));
    // The directory is emptied, so whatever is found afterwards came from the import. The stored
    // bytes were copied before and are compared below.
    QVERIFY(QDir(m_root->root()->path(dir)).removeRecursively());
    QVERIFY(QDir().mkpath(m_root->root()->path(dir)));

    file->seek(0);
    QCOMPARE(asResults ? m_results->readApplianceResultsFromFile(*file) : m_sequences->readTestSequencesFromFile(*file),
             names.size());
    // The import works out the name from the record, so the same list means that it arrives at the
    // name the store had chosen when saving.
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), dir), names);
    for (const QString &name : names)
        QCOMPARE(m_root->root()->readFile(dir + "/" + name), stored.value(name));
}

// Each kind of export into a drive directory holds what the store's writer
// writes, under its name and nothing beside it.
void tst_TransferFiles::driveExportIsWhatTheStoreWritesUnderItsNameAlone_data()
{
    // The kind goes through the table as an int and is cast back in the test, so the enum need not
    // be registered with Qt's type system.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folderFlushFails");
    QTest::newRow("results") << int(TransferExport::Results) << "Results_12122026_101010.vqr" << false;
    QTest::newRow("CSV full") << int(TransferExport::CsvFull) << "CSV_Export_12122026_101010.csv" << false;
    QTest::newRow("CSV summary") << int(TransferExport::CsvSummary) << "CSV_Export_12122026_101010.csv" << false;
    QTest::newRow("sequences") << int(TransferExport::Sequences) << "Sequences_12122026_101010.vqr" << false;
    // Once renamed, the whole export stands under its name: a flush of the
    // drive's folder that then fails is warned of, and the export counts.
    QTest::newRow("results, the folder flush fails")
        << int(TransferExport::Results) << "Results_12122026_101010.vqr" << true;
    QTest::newRow("CSV full, the folder flush fails")
        << int(TransferExport::CsvFull) << "CSV_Export_12122026_101010.csv" << true;
    QTest::newRow("sequences, the folder flush fails")
        << int(TransferExport::Sequences) << "Sequences_12122026_101010.vqr" << true;
}

void tst_TransferFiles::driveExportIsWhatTheStoreWritesUnderItsNameAlone()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(bool, folderFlushFails);
    writeFile(ResultDir + "/" + ResultName, fromHex(Result));
    writeFile(ResultDir + "/CD-34_112025_000", secondResult());
    writeFile(SequenceDir + "/Alpha", block("Alpha").mid(8, 48));
    writeFile(SequenceDir + "/gamma", block("gamma", 2).mid(8, 48));
    // The opposite of directory order, to show that the export keeps the order chosen. The
    // sequences export takes no notice of this list and writes the stored sequences by name.
    const QStringList chosen { "CD-34_112025_000", ResultName };
    QCOMPARE(TransferExport::fileName(TransferExport::Kind(kind), QStringLiteral("12122026_101010")), name);

    QByteArray expected;
    if (kind == TransferExport::Results) {
        expected = startRecord(2) + secondResult() + fromHex(Result) + fromHex(EndRecord);
    } else if (kind == TransferExport::Sequences) {
        expected = startRecord(2) + block("Alpha") + block("gamma", 2) + fromHex(EndRecord);
    } else {
        // The store's CSV writer supplies the expected text itself, so this test says nothing
        // about the format, only that the export to the drive adds or loses nothing.
        QBuffer buffer(&expected);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QTextStream stream(&buffer);
        QCOMPARE(m_results->exportApplianceResultsToCsv(stream, chosen, kind == TransferExport::CsvFull), 2);
        // Guards against two empty files that would compare as equal.
        QVERIFY(expected.contains("CD-34"));
    }
    // The failing flush lasts from emplace() to the end of the test. It starts only now, when the
    // test's own files have been written, and in the other rows it is never created.
    std::optional<FailingDirectorySync> failingFlush;
    if (folderFlushFails) {
        failingFlush.emplace();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(m_drive->filePath(name))
                                                + " is written whole, but its directory could not be flushed to the "
                                                  "medium \\(syncing the directory: Input/output error\\): "));
    }
    TransferExport::Count count;
    QVERIFY(TransferExport::write(TransferExport::Kind(kind), m_drive->path(), name, chosen, *m_results, *m_sequences,
                                  count));
    QCOMPARE(count.asked, 2);
    QCOMPARE(count.written, 2);
    // The map holds one entry, and hidden files are listed too, so a temp file left behind fails
    // the row.
    QCOMPARE(driveContents(m_drive->path()), (QMap<QString, QByteArray> { { name, expected } }));
}

// A write that fails leaves under the export's name what stood there before
// (an export of the same second, or nothing), and no temp file: the PC or
// the next import never finds a cut export.
void tst_TransferFiles::failedDriveExportLeavesNothingUnderItsName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("results");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("earlier");
    // 200 results overflow the file's buffer, so that a write fails while
    // the store writes; a few fail when the file is flushed.
    QTest::newRow("results, drive full while writing") << int(TransferExport::Results) << 200 << "full" << false;
    QTest::newRow("results, drive full at the flush") << int(TransferExport::Results) << 2 << "full" << false;
    QTest::newRow("results, drive full, an earlier export of the same name")
        << int(TransferExport::Results) << 200 << "full" << true;
    QTest::newRow("CSV full, drive full while writing") << int(TransferExport::CsvFull) << 200 << "full" << false;
    QTest::newRow("CSV summary, drive full at the flush") << int(TransferExport::CsvSummary) << 2 << "full" << true;
    QTest::newRow("sequences, drive full") << int(TransferExport::Sequences) << 200 << "full" << false;
    QTest::newRow("results, a directory under the name") << int(TransferExport::Results) << 2 << "directory" << false;
    QTest::newRow("results, directory gone") << int(TransferExport::Results) << 2 << "gone" << false;
}

void tst_TransferFiles::failedDriveExportLeavesNothingUnderItsName()
{
    QFETCH(int, kind);
    QFETCH(int, results);
    QFETCH(QString, failure);
    QFETCH(bool, earlier);
    QStringList chosen;
    // Fills both stores whatever the kind, with as many sequences as results. The names are padded
    // to three digits, so name order and number order agree.
    for (int i = 0; i < results; ++i) {
        const QString asset = QStringLiteral("AS-%1").arg(i, 3, 10, QLatin1Char('0'));
        writeFile(ResultDir + "/" + asset, resultRecord(asset));
        writeFile(SequenceDir + "/" + asset, block(asset.toLatin1()).mid(8, 48));
        chosen << asset;
    }
    const QString name = TransferExport::fileName(TransferExport::Kind(kind), QStringLiteral("12122026_101010"));
    QString directory = m_drive->path();
    if (earlier) {
        QFile f(m_drive->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 300 letters E could not come from an export, so a file that was only partly replaced
        // would be noticed.
        QCOMPARE(f.write(QByteArray(300, 'E')), qint64(300));
    }
    if (failure == "directory")
        QVERIFY(QDir(m_drive->path()).mkdir(name));
    // The directory is never made, as if the drive had been pulled out. The export then fails at
    // its first step, when it creates the temp file.
    if (failure == "gone")
        directory = m_drive->filePath(QStringLiteral("pulled"));
    // Taken after the earlier export or the directory has been put there, so they belong to what
    // has to be found unchanged.
    const QMap<QString, QByteArray> before = driveContents(m_drive->path());

    // The warning names the file system's reason also for a write the drive
    // cut short, which sets no error of the file's own, and for a CSV
    // export's text stream.
    const QString reason = failure == "full" ? QStringLiteral(".*File too large$") : QString();
    // The patterns show how an export goes: it writes to a hidden .tmp file in the target
    // directory and renames it at the end. Without a directory the temp file cannot be created;
    // otherwise the failure names the file under its final name.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(failure == "gone" ? QStringLiteral("^Cannot create .*/pulled/\\..*\\.tmp: ")
                                                              : "^Writing .*/" + QRegularExpression::escape(name)
                                                    + " failed: " + reason));
    TransferExport::Count count;
    // Starts as true, so that only the answer of write() can make the check below pass.
    bool written = true;
    {
        // A limit on the size of files plays the full drive. Its scope covers the export alone, so
        // that nothing the test writes afterwards is cut off.
        FileSizeLimit limit(failure == "full" ? 100 : RLIM_INFINITY);
        written = TransferExport::write(TransferExport::Kind(kind), directory, name, chosen, *m_results, *m_sequences,
                                        count);
    }
    QVERIFY(!written);
    QCOMPARE(driveContents(m_drive->path()), before);
}

// A temp file that an export cut short left is removed by the next export
// to the drive, whatever its kind; a drive's other hidden files stay.
void tst_TransferFiles::driveExportRemovesTheTempFilesOfEarlierExportsOnly()
{
    // The first two are hidden .tmp files like the leftovers, but lack the prefix of an export or
    // the underscore behind it. They show that the ending alone does not get a file removed.
    const QMap<QString, QByteArray> others { { ".notes.tmp", "notes" },
                                             { ".Results.vqr.tmp", "not an export's" },
                                             { "Results_1.vqr", "an export" },
                                             { "mine.txt", "text" } };
    // One leftover of each kind, and one in other letter case with nothing between its
    // underscores, which is removed too. The match is thus loose about the date and strict about
    // prefix and ending.
    const QStringList leftovers { ".Results_01012026_080000.vqr.tmp", ".Sequences_01012026_080000.vqr.tmp",
                                  ".CSV_Export_01012026_080000.csv.tmp", ".results__080000.VQR.tmp" };
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        QFile f(m_drive->filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
    for (const QString &leftover : leftovers) {
        QFile f(m_drive->filePath(leftover));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(startRecord(2) + fromHex(Result).left(50));
    }

    TransferExport::Count count;
    const QString name = QStringLiteral("Sequences_12122026_101010.vqr");
    // A sequences export with nothing stored: it still clears the leftovers of results and CSV
    // exports and writes an empty transfer, a start record with count 0 and the end record.
    QVERIFY(
        TransferExport::write(TransferExport::Sequences, m_drive->path(), name, {}, *m_results, *m_sequences, count));
    QMap<QString, QByteArray> expected = others;
    expected.insert(name, startRecord(0) + fromHex(EndRecord));
    QCOMPARE(driveContents(m_drive->path()), expected);
}

// An import that does not take its file whole still tells how many records
// the file announced and how many of them it saved, so that the operator
// learns what of a cut file came in.
void tst_TransferFiles::importOfAFileNotTakenWholeCountsWhatItKept_data()
{
    QTest::addColumn<bool>("asResults");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("kept");
    const QByteArray end = fromHex(EndRecord);
    QByteArray results;
    QByteArray sequences;
    for (int i = 0; i < 301; ++i) {
        results += resultRecord(QStringLiteral("AS-%1").arg(i, 3, 10, QLatin1Char('0')));
        sequences += block(QByteArray("Seq ") + QByteArray::number(i));
    }
    // The records of one kind have the same size, as the asset IDs are equally long and a block
    // pads its name to 26 bytes. So a cut can be placed by multiplying.
    const int resultSize = resultRecord(QStringLiteral("AS-000")).size();
    const int blockSize = block("Seq 0").size();
    // 150 whole records and half of the next: the import saves the 150, returns -1, and reports
    // 301 announced and 150 kept.
    QTest::newRow("results cut in the middle")
        << true << startRecord(301) + results.left(150 * resultSize + resultSize / 2) << -1 << 301 << 150;
    QTest::newRow("results whole") << true << startRecord(301) + results + end << 301 << 301 << 301;
    QTest::newRow("results cut inside the end record")
        << true << startRecord(301) + results + end.left(4) << -1 << 301 << 301;
    QTest::newRow("results announcing more than they hold")
        << true << startRecord(400) + results + end << -1 << 400 << 301;
    // A start record that does not add up gives no usable count, so 0 is reported as announced,
    // not the 301 in its text, and nothing is kept.
    QTest::newRow("results with a damaged start record")
        << true << QByteArray(startRecord(301)).replace(8, 1, "X") + results + end << -1 << 0 << 0;
    QTest::newRow("sequences cut in the middle")
        << false << startRecord(7) + sequences.left(3 * blockSize + 20) << -1 << 7 << 3;
    // The third byte of the sixth block's header is the last in the file, so five blocks are
    // whole.
    QTest::newRow("sequences cut inside a header")
        << false << startRecord(7) + sequences.left(5 * blockSize + 3) << -1 << 7 << 5;
}

void tst_TransferFiles::importOfAFileNotTakenWholeCountsWhatItKept()
{
    QFETCH(bool, asResults);
    QFETCH(QByteArray, contents);
    QFETCH(int, imported);
    QFETCH(int, announced);
    QFETCH(int, kept);
    QuietMessages quiet;
    QFile *file = transferFile(contents);
    TransferRecords::ImportCount count;
    // No import can give -7, so a field that the call left unset would show up, also when the file
    // is refused at its start record.
    count.announced = -7;
    count.kept = -7;
    QCOMPARE(asResults ? m_results->readApplianceResultsFromFile(*file, &count)
                       : m_sequences->readTestSequencesFromFile(*file, &count),
             imported);
    QCOMPARE(count.announced, announced);
    QCOMPARE(count.kept, kept);
    // The store was empty before, so the number of files has to be the number reported as kept.
    // The names are all different, and none replaces another.
    QCOMPARE(StoreTestSupport::filesIn(m_root->root(), asResults ? ResultDir : SequenceDir).size(), kept);
}

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in this source file, which is why its moc file is included after it.
QTEST_GUILESS_MAIN(tst_TransferFiles)
#include "tst_transferfiles.moc"
