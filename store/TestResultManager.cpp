#include "TestResultManager.h"

#include "ApplianceCsvExport.h"
#include "Backend.h"
#include "DroppedElements.h"
#include "LogText.h"
#include "Platform.h"
#include "StoreFiles.h"
#include "StoreLog.h"
#include "TestSequenceManager.h"
#include "TransferFile.h"
#include "TransferRecords.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestElementDetails.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTransferRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <utility>

const QString TestResultManager::assetResultsDirectory = QStringLiteral("/mnt/data/testResults");

namespace {

constexpr int HeaderSize = 8;
// Header, block 1 length, the result, date and time, re-test period, type and
// mode: where the asset ID starts in a result file.
constexpr int AssetIdOffset = HeaderSize + 2 + 11;
constexpr int AssetIdSize = 26;
// Beyond this many "_<n>" names for one base name a save gives up.
constexpr int MaxCollisionNumber = 9999;

constexpr quint8 SkippedStatus = 3;
// The fields of block 1 before the asset ID: result, date and time, re-test
// period, type and mode.
constexpr int Block1FixedSize = AssetIdOffset - HeaderSize - 2;
// The two bytes that close a result record: an element-list entry of length
// 2 and id 0xFF.
constexpr char EndOfResults[] = { 0x02, char(0xFF) };

// The asset ID and the stored test date and time of a result file's first
// bytes, read as the record reader reads them: the asset ID only from within
// block 1 as its length field gives it. False when the bytes cannot be a record.
bool readIdentity(const QByteArray &bytes, QString &assetId, QByteArray &dateTime)
{
    if (bytes.size() < HeaderSize + 2)
        return false;
    const int block1Length = quint8(bytes.at(HeaderSize)) | (quint8(bytes.at(HeaderSize + 1)) << 8);
    const QByteArray block1 = bytes.mid(HeaderSize + 2, qMax(0, block1Length - 2));
    dateTime = block1.mid(1, 7);
    QDataStream in(block1.mid(AssetIdOffset - HeaderSize - 2));
    Zk::VqrMaxLengthString<AssetIdSize> name;
    in >> name;
    assetId = name.text();
    return true;
}

quint16 littleEndian16(const QByteArray &bytes, int offset)
{
    return quint16(quint8(bytes.at(offset)) | (quint8(bytes.at(offset + 1)) << 8));
}

template<class Element>
bool setPointCount(Zk::VqrTestResultElement *element, quint8 count)
{
    auto *concrete = dynamic_cast<Element *>(element);
    if (concrete)
        concrete->u8NumResults = count;
    return concrete;
}

template<class Element>
int pointCountOf(const Zk::VqrTestResultElement *element)
{
    auto *concrete = dynamic_cast<const Element *>(element);
    return concrete ? concrete->u8NumResults : -1;
}

// A graph test's element that records the step as skipped stands for the
// whole test: its point count is 1.
void setSinglePoint(Zk::VqrTestResultElement *element)
{
    setPointCount<Zk::VqrTestResultElementGraphPowerTest>(element, 1)
        || setPointCount<Zk::VqrTestResultElementGraphPowerTestP2P>(element, 1)
        || setPointCount<Zk::VqrTestResultElementGraphCurrentTestP2P>(element, 1);
}

} // namespace

TestResultManager::TestResultManager(QObject *parent, TestSequenceManager *sequences)
    : QObject(parent)
    , m_sequences(sequences)
{
    // A directory that cannot be made is not reported: later saves fail instead.
    createApplianceResultDirectory();
    StoreFiles::removeStaleTemps(Platform::path(assetResultsDirectory));
}

TestResultManager::~TestResultManager()
{
    DroppedElements::free(heldElements());
}

void TestResultManager::createApplianceResultDirectory()
{
    QDir().mkpath(Platform::path(assetResultsDirectory));
}

QMap<QString, Zk::VqrMaxLengthString<26>> TestResultManager::getApplianceResultList()
{
    const QString directory = Platform::path(assetResultsDirectory) + QLatin1Char('/');
    const QStringList files
        = QDir(directory).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QMap<QString, Zk::VqrMaxLengthString<26>> list;
    QVector<bool> damaged;
    damaged.reserve(files.size());
    for (const QString &name : files) {
        const ResultSummary summary = summaryOf(directory, name);
        list.insert(name, Zk::VqrMaxLengthString<26>(summary.assetId));
        damaged.append(summary.damaged);
    }
    // The last file in name order that is whole becomes the current result.
    for (int i = files.size() - 1; i >= 0; --i) {
        if (!damaged.at(i) && openApplianceResult(files.at(i)))
            break;
    }
    return list;
}

QStringList TestResultManager::getApplianceResultFileNames() const
{
    QStringList names
        = QDir(Platform::path(assetResultsDirectory)).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    // The order of the listing's map: plain, case-sensitive text order.
    std::sort(names.begin(), names.end());
    return names;
}

QVector<TestResultManager::ResultSummary> TestResultManager::getApplianceResultSummaries() const
{
    const QString directory = Platform::path(assetResultsDirectory) + QLatin1Char('/');
    const QStringList names = getApplianceResultFileNames();
    QVector<ResultSummary> summaries;
    summaries.reserve(names.size());
    for (const QString &name : names)
        summaries.append(summaryOf(directory, name));
    return summaries;
}

TestResultManager::ResultSummary TestResultManager::summaryOf(const QString &directory, const QString &name)
{
    ResultSummary summary;
    summary.fileName = name;
    // Whole files: their checksums cover every byte. A result is a few
    // hundred bytes, so the read costs little more than its first block.
    QByteArray bytes;
    qint64 size = 0;
    if (!StoreFiles::readBounded(directory + name, StoreFiles::MaxRecordFileSize, bytes, size)
        || !storedRecordFault(bytes, size).isEmpty()) {
        summary.assetId = assetIdFromFileName(name);
        return summary;
    }
    // A whole file's blocks end inside it (storedRecordFault).
    const int block1End = HeaderSize + littleEndian16(bytes, HeaderSize);
    // Read in place, field by field as the record reader reads them: a
    // listing of thousands of files makes no stream per file.
    const int fields = HeaderSize + 2;
    const int assetStart = fields + Block1FixedSize;
    const int assetEnd = std::min(block1End, assetStart + AssetIdSize);
    const char *nul = assetStart < assetEnd
        ? static_cast<const char *>(memchr(bytes.constData() + assetStart, 0, size_t(assetEnd - assetStart)))
        : nullptr;
    // The asset ID ends at its NUL or after its 26 bytes, inside the block.
    if (!nul && assetEnd - assetStart < AssetIdSize) {
        summary.assetId = assetIdFromFileName(name);
        return summary;
    }
    const int assetLength = nul ? int(nul - bytes.constData()) - assetStart : AssetIdSize;
    const auto byteAt = [&bytes, fields](int field) { return quint8(bytes.at(fields + field)); };
    summary.testDate.setDate(QDate(littleEndian16(bytes, fields + 6), byteAt(5), byteAt(4)));
    summary.testDate.setTime(QTime(byteAt(1), byteAt(2), byteAt(3)));
    summary.assetId = Zk::VqrTextCodec::decode(QByteArray::fromRawData(bytes.constData() + assetStart, assetLength));
    summary.status = byteAt(0);
    summary.damaged = false;
    return summary;
}

QString TestResultManager::storedRecordFault(const QByteArray &bytes, qint64 fileSize)
{
    if (fileSize < HeaderSize || bytes.size() < HeaderSize)
        return QStringLiteral("it is %1 bytes long, shorter than a record header").arg(fileSize);
    // The header read in place: a listing checks thousands of files.
    const qint64 announced = HeaderSize - 1 + qint64(littleEndian16(bytes, 1));
    if (announced != fileSize || bytes.size() != fileSize)
        return QStringLiteral("it is %1 bytes long where its header announces %2").arg(fileSize).arg(announced);

    const quint32 checksum = quint32(littleEndian16(bytes, 3)) | (quint32(littleEndian16(bytes, 5)) << 16);
    const quint8 identifier = quint8(bytes.at(HeaderSize - 1));
    const quint32 sum = Zk::recordChecksum(
        identifier, QByteArray::fromRawData(bytes.constData() + HeaderSize, bytes.size() - HeaderSize));
    if (sum != checksum)
        return QStringLiteral("its bytes add up to %1 where its checksum says %2").arg(sum).arg(checksum);

    // The results run from the end of block 2 to the marker; each block's
    // length counts its own two bytes.
    const int marker = bytes.size() - 2;
    bool ended
        = marker >= HeaderSize + 2 && bytes.at(marker) == EndOfResults[0] && bytes.at(marker + 1) == EndOfResults[1];
    if (ended) {
        const int block1Length = littleEndian16(bytes, HeaderSize);
        const int block2At = HeaderSize + block1Length;
        ended = block1Length >= 2 && block2At + 2 <= marker;
        if (ended) {
            const int block2Length = littleEndian16(bytes, block2At);
            ended = block2Length >= 2 && block2At + block2Length <= marker;
        }
    }
    if (!ended)
        return QStringLiteral("its results do not end with the end marker 02 FF after its two blocks");
    return QString();
}

QString TestResultManager::assetIdFromFileName(const QString &fileName)
{
    // As currentApplianceResultFileName() and a save build it: the day, month
    // and year without leading zeros (6 to 8 digits), the hour, minute and
    // second likewise (3 to 6), then "_<n>" for a record that shares them.
    static const QRegularExpression Saved(QStringLiteral("^(.+)_\\d{6,8}_\\d{3,6}(?:_\\d{1,4})?$"));
    const QRegularExpressionMatch match = Saved.match(fileName);
    return match.hasMatch() ? match.captured(1) : fileName;
}

bool TestResultManager::openApplianceResult(const QString &fileName, StoredFile *found)
{
    const auto report = [found](StoredFile state) {
        if (found)
            *found = state;
        return state == StoredFile::Whole;
    };
    const QString path = StoreFiles::filePath(assetResultsDirectory, fileName);
    QByteArray bytes;
    qint64 size = 0;
    if (path.isEmpty() || !StoreFiles::readBounded(path, StoreFiles::MaxRecordFileSize, bytes, size))
        return report(StoredFile::Unreadable);

    QString fault = storedRecordFault(bytes, size);
    Zk::VqrMedicalApplianceResult record;
    if (fault.isEmpty()) {
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        in >> record.header >> record;
        if (in.status() != QDataStream::Ok)
            fault = QStringLiteral("its blocks are too short for their fields");
    }
    if (!fault.isEmpty()) {
        // Shown as it stands, a changed byte reads as a measured value.
        qCWarning(lcStore, "Result file %s is damaged: %s", qUtf8Printable(LogText::printable(fileName)),
                  qUtf8Printable(fault));
        return report(StoredFile::Damaged);
    }

    QList<Zk::VqrTestResultElement *> elements;
    QDataStream list(record.testResultsData);
    list.setByteOrder(QDataStream::LittleEndian);
    list >> elements;

    m_applianceResult = record;
    releaseDropped(std::exchange(m_testResults, elements));
    return report(StoredFile::Whole);
}

bool TestResultManager::removeApplianceResult(const QString &fileName)
{
    const QString path = StoreFiles::filePath(assetResultsDirectory, fileName);
    return !path.isEmpty() && StoreFiles::removeFile(path);
}

QString TestResultManager::getCurrentAssetId() const
{
    return m_applianceResult.applianceName.text();
}

QDateTime TestResultManager::getCurrentAssetDateTime() const
{
    return m_applianceResult.testDate;
}

int TestResultManager::getCurrentAssetStatus() const
{
    return m_applianceResult.overallResult;
}

QString TestResultManager::getCurrentApplianceResultSequenceName() const
{
    return m_applianceResult.testSequenceName.text();
}

Zk::VqrMedicalApplianceResult TestResultManager::currentApplianceResult() const
{
    return m_applianceResult;
}

void TestResultManager::getCurrentTestResultNames(QStringList &names) const
{
    names.clear();
    const Zk::VqrTestElementDetails *table = Zk::VqrTestElementDetails::getInstance();
    for (const Zk::VqrTestResultElement *element : m_testResults) {
        const Zk::VqrTestElementDetails::Details *details = element ? table->getDetails(element->id) : nullptr;
        if (!details)
            continue;
        names << details->name;
        qCDebug(lcStore) << details->name;
    }
}

Zk::VqrTestResultElement *TestResultManager::getTestResultPtr(int index) const
{
    return index >= 0 && index < m_testResults.size() ? m_testResults.at(index) : nullptr;
}

int TestResultManager::getNumberOfUniqueTests() const
{
    int tests = 0;
    int index = 0;
    while (index < m_testResults.size()) {
        const Zk::VqrTestResultElement *element = m_testResults.at(index);
        ++index;
        if (!element)
            continue;
        ++tests;
        // A point count of 0 (from a file made elsewhere) still counts as one
        // element, and a count past the list's end stops there.
        const int points = graphPointCount(element);
        if (points > 1)
            index = qMin(m_testResults.size(), index + points - 1);
    }
    return tests;
}

int TestResultManager::graphPointCount(const Zk::VqrTestResultElement *element)
{
    if (!element)
        return -1;
    switch (element->id) {
    case VqrIdGraphPowerTest:
        return pointCountOf<Zk::VqrTestResultElementGraphPowerTest>(element);
    case VqrIdGraphPowerTestP2P:
        return pointCountOf<Zk::VqrTestResultElementGraphPowerTestP2P>(element);
    case VqrIdGraphCurrentTestP2P:
        return pointCountOf<Zk::VqrTestResultElementGraphCurrentTestP2P>(element);
    default:
        return -1;
    }
}

void TestResultManager::deleteAllTestResults()
{
    releaseDropped(std::exchange(m_testResults, {}));
}

void TestResultManager::setAssetId(const Zk::VqrMaxLengthString<26> &assetId)
{
    m_applianceResult.applianceName = assetId;
}

void TestResultManager::setCurrentOverallStatus(Zk::Status status)
{
    m_applianceResult.overallResult = status;
}

void TestResultManager::setCurrentTestResult(Zk::VqrTestResultElement *element)
{
    // What was handed over and never stored (a failed step that is run
    // again, a sequence aborted) goes now.
    Zk::VqrTestResultElement *replaced = std::exchange(m_currentTestResult, element);
    if (replaced != element)
        releaseDropped({ replaced });
}

void TestResultManager::setCurrentGraphTestResults(const QList<Zk::VqrTestResultElement *> *elements)
{
    releaseDropped(
        std::exchange(m_currentGraphTestResults, elements ? *elements : QList<Zk::VqrTestResultElement *>()));
}

void TestResultManager::storeCurrentTestResult()
{
    if (m_currentTestResult)
        m_testResults.append(m_currentTestResult);
}

void TestResultManager::storeCurrentGraphTestResults()
{
    for (Zk::VqrTestResultElement *element : qAsConst(m_currentGraphTestResults)) {
        if (element)
            m_testResults.append(element);
    }
}

void TestResultManager::addSkippedTest(quint8 id)
{
    if (!TestSequenceManager::isInstrumentTest(id))
        return;
    Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
    if (!element)
        return;
    if (!element->setStatusByte(SkippedStatus)) {
        delete element;
        return;
    }
    setSinglePoint(element);
    m_testResults.append(element);
}

void TestResultManager::setApplianceData()
{
    Zk::VqrMedicalApplianceResult &record = m_applianceResult;
    copyTestDataIntoByteArray(record.testResultsData);

    const QString empty;
    record.applianceDescription = empty;
    record.clientName = empty;
    record.comments = empty;
    record.locationName = empty;
    record.make = empty;
    record.model = empty;
    record.serialNumber = empty;
    record.serviceCode = empty;
    record.siteName = empty;
    record.testCode = empty;
    record.userName = empty;

    record.equipmentClass = Zk::EquipmentClassNone;
    record.retestPeriod = 9;
    record.testType = Zk::TestTypeFullTest;
    record.testMode = Zk::TestModeSemiAutomatic;
    record.testDate = QDateTime::currentDateTime();
    for (Zk::VqrAppliedPartModule &part : record.appliedParts.modules) {
        part.numConnections = 0;
        part.appliedPartClass = 1;
        part.name = empty;
    }

    TestSequenceManager *sequences = sequenceStore();
    record.testSequenceName = Zk::VqrFixedLengthString<26>(sequences->getCurrentTestSequenceName());
    sequences->copyTestDataIntoByteArray(record.testSequenceData);
}

bool TestResultManager::saveCurrentApplianceResult()
{
    const QByteArray bytes = currentRecordBytes();
    const QString base = currentApplianceResultFileName();
    if (bytes.isEmpty() || StoreFiles::fileName(base).isEmpty())
        return false;

    QString ownAssetId;
    QByteArray ownDateTime;
    readIdentity(bytes, ownAssetId, ownDateTime);
    // The name leaves out zeros and separators, so two records can share it
    // (11 Jan and 1 Nov): only the same record replaces its own file.
    for (int number = 1; number <= MaxCollisionNumber; ++number) {
        const QString name = number == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(number);
        const QString path = StoreFiles::filePath(assetResultsDirectory, name);
        if (path.isEmpty())
            return false;
        QByteArray stored;
        qint64 storedSize = 0;
        QString storedAssetId;
        QByteArray storedDateTime;
        const bool free = !QFileInfo::exists(path);
        // A damaged file is the operator's to delete: the record goes beside it.
        const bool sameRecord = !free
            && StoreFiles::readBounded(path, StoreFiles::MaxRecordFileSize, stored, storedSize)
            && storedRecordFault(stored, storedSize).isEmpty() && readIdentity(stored, storedAssetId, storedDateTime)
            && storedAssetId == ownAssetId && storedDateTime == ownDateTime;
        if (free || sameRecord)
            return StoreFiles::writeAtomically(path, bytes);
    }
    return false;
}

void TestResultManager::makeValidFileName(QString &name)
{
    static const QRegularExpression Removed(QStringLiteral("[`~!@#$%^&*()+=|:;<>,?/{}'\"\\[\\]\\\\\\x{FFFD}]"));
    name.remove(Removed);
    // Control characters too: a record from a transfer file may hold them.
    name.truncate(int(std::remove_if(name.begin(), name.end(), StoreFiles::isControlCharacter) - name.begin()));
    name = name.simplified();
    name.remove(QLatin1Char(' '));
}

void TestResultManager::copyTestDataIntoByteArray(QByteArray &data) const
{
    data.clear();
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << m_testResults;
}

QString TestResultManager::currentApplianceResultFileName() const
{
    const QDate date = m_applianceResult.testDate.date();
    const QTime time = m_applianceResult.testDate.time();
    QString name = QStringLiteral("%1_%2%3%4_%5%6%7")
                       .arg(m_applianceResult.applianceName.text())
                       .arg(date.day())
                       .arg(date.month())
                       .arg(date.year())
                       .arg(time.hour())
                       .arg(time.minute())
                       .arg(time.second());
    makeValidFileName(name);
    return name;
}

bool TestResultManager::appendStartOfTransferToFile(QFile &file, int count)
{
    return TransferFile::write(file, TransferFile::startOfTransfer(count));
}

bool TestResultManager::appendCurrentApplianceResultToFile(QFile &file)
{
    const QByteArray bytes = currentRecordBytes();
    return !bytes.isEmpty() && TransferFile::write(file, bytes);
}

bool TestResultManager::appendEndOfTransferToFile(QFile &file)
{
    return TransferFile::write(file, TransferFile::endOfTransfer());
}

int TestResultManager::exportApplianceResultsToFile(QFile &file)
{
    return exportApplianceResultsToFile(
        file,
        QDir(Platform::path(assetResultsDirectory))
            .entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

int TestResultManager::exportApplianceResultsToFile(QFile &file, const QStringList &fileNames)
{
    return TransferRecords::exportTo(
        file, fileNames, "Result", [this](const QString &name) { return openApplianceResult(name); },
        [this] { return currentRecordBytes(); });
}

int TestResultManager::readApplianceResultsFromFile(QFile &file, TransferRecords::ImportCount *count)
{
    const auto take = [this](const Zk::VqrHeader &header, QDataStream &in, QtMsgType refusalLevel) {
        Zk::VqrMedicalApplianceResult record;
        record.header = header;
        Zk::readApplianceResult(in, record, refusalLevel);
        quint8 endLength = 0;
        quint8 endId = 0;
        in >> endLength >> endId;
        // A record whose blocks run past its own length is not stored, nor
        // one that does not end with the result list's end marker: a length
        // cut short, with a checksum written for what is left, would store
        // the result with its last tests missing.
        if (in.status() != QDataStream::Ok || endLength != 0x02 || endId != 0xFF)
            return false;
        m_applianceResult = record;
        return saveCurrentApplianceResult();
    };
    return TransferRecords::importFrom(file, Zk::VqrMedicalApplianceResultId, take, count);
}

QByteArray TestResultManager::currentRecordBytes()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << m_applianceResult;
    // The record writer refuses a record its 16-bit length cannot count.
    return out.status() == QDataStream::Ok ? bytes : QByteArray();
}

void TestResultManager::releaseDropped(const QList<Zk::VqrTestResultElement *> &dropped)
{
    if (dropped.isEmpty())
        return;
    DroppedElements::free(dropped, DroppedElements::held(heldElements()));
}

QList<Zk::VqrTestResultElement *> TestResultManager::heldElements() const
{
    QList<Zk::VqrTestResultElement *> held = m_testResults + m_currentGraphTestResults;
    held.append(m_currentTestResult);
    return held;
}

TestSequenceManager *TestResultManager::sequenceStore() const
{
    return m_sequences ? m_sequences : Backend::instance()->testSequenceManager();
}

int TestResultManager::exportApplianceResultsToCsv(QTextStream &stream, const QStringList &fileNames, bool full)
{
    int count = 0;
    for (const QString &name : fileNames) {
        if (!openApplianceResult(name)) {
            TransferRecords::warnLeftOut("Result", name, "it cannot be read");
            continue;
        }
        if (!sendCurrentApplianceCSVToStream(stream, full))
            return -1;
        ++count;
    }
    stream.flush();
    return stream.status() == QTextStream::Ok ? count : -1;
}

bool TestResultManager::sendCurrentApplianceCSVToStream(QTextStream &stream, bool full)
{
    return ApplianceCsvExport(*this, *sequenceStore()).writeBlock(stream, full);
}
