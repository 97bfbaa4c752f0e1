#pragma once

#include "TransferRecords.h"
#include "ZkVqrEnumerations.h"
#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrStrings.h"
#include "ZkVqrTestResultElement.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QFile;
class QTextStream;
class TestSequenceManager;

// The single result store: the appliance result being built by a sequence run
// or opened for viewing and export, its result elements in test order, the
// result files (one per saved run) and the results transfer files.
//
// The elements are made by the result factory (by the test screens, by
// addSkippedTest and by the list reader) and kept by pointer. The store owns
// every element in its list and every element handed to it: it deletes one
// once, however often it stands in the list, when none of its holders (the
// list, the current result, the current graph results) refers to it any
// more. These operations can free elements:
// - openApplianceResult, which replaces the list;
// - getApplianceResultList, which opens results;
// - exportApplianceResultsToFile (both) and exportApplianceResultsToCsv,
//   which open every result exported;
// - deleteAllTestResults, which empties the list;
// - setCurrentTestResult: the result handed over before, unless the list
//   holds it;
// - setCurrentGraphTestResults: the results handed over before, unless the
//   list holds them;
// - the destructor.
// A pointer from getTestResultPtr or currentTestResults, or one a screen
// handed over, is valid until one of the operations above; a screen that
// shows a record across one of them keeps its own copy or reads its file
// again.
class TestResultManager : public QObject
{
    Q_OBJECT
public:
    // The directory as on the instrument; files are reached under the platform root.
    static const QString assetResultsDirectory;

    // Makes the result directory and removes temp files a cut-short save
    // left. setApplianceData() takes the sequence from sequences, or from the
    // registry's sequence store when none is given.
    explicit TestResultManager(QObject *parent = nullptr, TestSequenceManager *sequences = nullptr);
    ~TestResultManager() override;

    void createApplianceResultDirectory();

    // File name to asset ID of every stored result, in name order ignoring
    // case; a damaged file (see ResultSummary) gets the asset ID its name
    // gives. Afterwards the current result is the last file in that order
    // that is whole.
    QMap<QString, Zk::VqrMaxLengthString<26>> getApplianceResultList();

    // What opening a stored result found.
    enum class StoredFile {
        Whole,
        // Its bytes do not add up (storedRecordFault): it is never shown or
        // exported, and never rewritten or removed but by the operator.
        Damaged,
        // No plain file of that name, or reading it failed.
        Unreadable
    };
    // Reads a stored result into the current record and element list, only
    // when its file is whole; what was found goes to *found. A damaged file is
    // named in a warning with its fault. False leaves the record and the list
    // as they were; a missing name creates nothing.
    bool openApplianceResult(const QString &fileName, StoredFile *found = nullptr);
    bool removeApplianceResult(const QString &fileName);

    // Why the bytes of a stored result file (all fileSize of them) cannot be
    // trusted, or an empty text when they are whole: its header's length must
    // count the file to its last byte, its bytes must add up to its checksum
    // as the record writer filled it, and its two blocks must end before the
    // end-of-results marker 02 FF that closes it. Every writer of the unit
    // fills all three, so a file that fails one was damaged on the medium (a
    // worn memory, a power cut while a neighbour in its erase block was
    // written) and its readings cannot be told from genuine ones.
    static QString storedRecordFault(const QByteArray &bytes, qint64 fileSize);
    // The asset ID the name of a result file gives: the name less the date,
    // the time and a collision number that a save appends, or the whole name
    // when it is not of that form. The cleaning of the name stays (no blanks,
    // no characters a file name would trip over).
    static QString assetIdFromFileName(const QString &fileName);

    // What a list of stored results shows of one file.
    struct ResultSummary
    {
        QString fileName;
        // For a damaged file the asset ID its name gives, with a null date
        // and status -1.
        QString assetId;
        QDateTime testDate;
        int status = -1;
        // The file is not whole (storedRecordFault), is shorter than its
        // first block's fields, or could not be read.
        bool damaged = true;
    };
    // The stored results in the order of getApplianceResultList(), each from
    // one read of its file. The current result is not touched.
    QVector<ResultSummary> getApplianceResultSummaries() const;
    // The names of the stored results in that same order, no file read.
    QStringList getApplianceResultFileNames() const;

    QString getCurrentAssetId() const;
    QDateTime getCurrentAssetDateTime() const;
    int getCurrentAssetStatus() const;
    QString getCurrentApplianceResultSequenceName() const;
    // A copy of the whole current record, header and both byte arrays included.
    Zk::VqrMedicalApplianceResult currentApplianceResult() const;
    // The element details name of each element whose id has one.
    void getCurrentTestResultNames(QStringList &names) const;
    // The element at index, or null outside the list. The store's: valid
    // until an operation that frees elements (see the class comment).
    Zk::VqrTestResultElement *getTestResultPtr(int index) const;
    // The tests in the list, the point elements of one graph test counting once.
    int getNumberOfUniqueTests() const;
    // The number of consecutive point elements a graph test's element
    // announces (as stored: 0 and counts past the list's end included), or
    // -1 for an element of no graph test.
    static int graphPointCount(const Zk::VqrTestResultElement *element);
    // The current elements in test order.
    const QList<Zk::VqrTestResultElement *> &currentTestResults() const { return m_testResults; }

    // Empties the element list, deleting the elements nothing handed over
    // still holds; the record stays.
    void deleteAllTestResults();
    void setAssetId(const Zk::VqrMaxLengthString<26> &assetId);
    void setCurrentOverallStatus(Zk::Status status);
    // What a sequence-run screen hands over; appended only by the store calls
    // below. The store owns the element from now on; the one it replaces is
    // deleted unless the list holds it.
    void setCurrentTestResult(Zk::VqrTestResultElement *element);
    // Keeps a copy of the list (the screen that made it closes before the
    // runner stores it) and owns its elements, as above; null hands over nothing.
    void setCurrentGraphTestResults(const QList<Zk::VqrTestResultElement *> *elements);
    // Append what was handed over; nothing for a null element or list. It
    // stays handed over: storing again appends it again.
    void storeCurrentTestResult();
    void storeCurrentGraphTestResults();
    // Appends an element recording a step of this instrument as skipped.
    void addSkippedTest(quint8 id);
    // Completes the current record for saving at the end of a sequence run.
    void setApplianceData();
    // Writes the current record as a result file, replacing the file of the
    // same record; a different record whose name comes out the same gets
    // "_2", "_3", ... False when the record cannot be stored whole.
    bool saveCurrentApplianceResult();

    // Cleans a file name in place: no characters a file name or a shell would
    // trip over, no whitespace or control characters of any kind.
    static void makeValidFileName(QString &name);
    // The element-list bytes of the current elements.
    void copyTestDataIntoByteArray(QByteArray &data) const;
    // The cleaned file name of the current record, before any "_<n>".
    QString currentApplianceResultFileName() const;

    // Transfer files. Each writes at the file's position and returns false
    // when a record could not be written whole.
    bool appendStartOfTransferToFile(QFile &file, int count);
    bool appendCurrentApplianceResultToFile(QFile &file);
    bool appendEndOfTransferToFile(QFile &file);
    // Writes every stored result that can be opened, announcing exactly the
    // number written, which it returns (-1 when the file could not be written).
    int exportApplianceResultsToFile(QFile &file);
    // The same for the named result files, in the order given; a name that
    // cannot be opened is left out rather than written as another record, and
    // named in a warning. The caller compares the count with the names it
    // gave.
    int exportApplianceResultsToFile(QFile &file, const QStringList &fileNames);
    // Writes the named results as blocks of comma-separated lines
    // (sendCurrentApplianceCSVToStream), in the order given. A name that
    // cannot be opened (missing, unreadable or damaged) is left out, named in
    // a warning, never written as the result read before. Returns how many
    // blocks it wrote, for the caller to compare with the names it gave, or -1
    // when the stream did not take every line.
    int exportApplianceResultsToCsv(QTextStream &stream, const QStringList &fileNames, bool full);
    // Writes the current result as one block of comma-separated lines
    // (ApplianceCsvExport), in full (a row per element) or as a summary, after
    // making its stored sequence the sequence store's current one. A field holding a comma, a
    // quote or a line break is quoted. False when the stream did not take
    // every line (a full or pulled USB stick).
    bool sendCurrentApplianceCSVToStream(QTextStream &stream, bool full);

    // Saves every whole appliance result of a results file, passing over
    // records of another kind. Returns how many when it took the whole file
    // (TransferRecords::importFrom), and -1 when it did not or the file holds
    // records but no appliance result; what was saved stays. A record whose
    // blocks run past it or that does not end with the end marker 02 FF is
    // not saved, and the file is then not taken whole. The current record is
    // the last one read; the element list is untouched.
    // count, when given, tells how many were announced and saved, also of a
    // file not taken whole.
    int readApplianceResultsFromFile(QFile &file, TransferRecords::ImportCount *count = nullptr);

private:
    // The summary of the stored result file name in directory.
    static ResultSummary summaryOf(const QString &directory, const QString &name);
    // The record as stored, or empty when it is too long for its 16-bit length.
    QByteArray currentRecordBytes();
    // Deletes the elements of dropped that no holder still refers to.
    void releaseDropped(const QList<Zk::VqrTestResultElement *> &dropped);
    // What every holder of elements refers to: the list, the current result
    // and the current graph results. The destructor frees exactly these and
    // a release keeps them, so a new holder is named here and nowhere else.
    QList<Zk::VqrTestResultElement *> heldElements() const;
    TestSequenceManager *sequenceStore() const;

    Zk::VqrMedicalApplianceResult m_applianceResult;
    QList<Zk::VqrTestResultElement *> m_testResults;
    Zk::VqrTestResultElement *m_currentTestResult = nullptr;
    QList<Zk::VqrTestResultElement *> m_currentGraphTestResults;
    TestSequenceManager *m_sequences = nullptr;
};
