#include "TestSequenceManager.h"

#include "DroppedElements.h"
#include "ElementListBytes.h"
#include "LogText.h"
#include "Platform.h"
#include "StoreFiles.h"
#include "StoreLog.h"
#include "TransferFile.h"
#include "TransferRecords.h"
#include "VqrTestElementId.h"
#include "ZkInstrumentType.h"
#include "ZkVqrTestElementDetails.h"
#include "ZkVqrTestSequenceBlock.h"
#include "ZkVqrTestSequenceElements.h"
#include "ZkVqrTestSequenceFactory.h"
#include "ZkVqrTransferRecords.h"
#include "ZkVqrUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <utility>

const QString TestSequenceManager::testSequenceDirectory = QStringLiteral("/mnt/data/testSequences");
const QString TestSequenceManager::refGraphDirectory = QStringLiteral("/mnt/data/refGraphs");

namespace {

constexpr int NameSize = 26;
constexpr int MaxNameLength = NameSize - 1;
// Length field, name and class: what a sequence file holds before its steps.
constexpr int FilePrefixSize = 2 + NameSize + 1;
constexpr quint8 ListEndLength = 0x02;
// A sequence file without steps: the prefix and the end-of-tests marker.
constexpr int EmptyFileSize = FilePrefixSize + 2;
// A copy's name keeps this many characters of the original before "_<n>".
constexpr int CopyBaseLength = 22;
constexpr int FirstCopyNumber = 2;

const QByteArray RefGraphFileStartMarker = QByteArrayLiteral("[REFGRAPH]");
constexpr quint16 DefaultUpperLimitWatts = 500;
constexpr quint16 DefaultUpperLimitMilliamps = 8000;

// A graph value as a table entry: truncated toward zero and held within
// 0..65535, so that a limit of 70000 never wraps to a small one.
quint16 saturatedUnsigned16(double value)
{
    if (!(value > 0))
        return 0; // negatives and NaN
    if (value >= 65535.0)
        return 65535;
    return quint16(value);
}

// A graph load truncated toward zero, held within int so that a copied graph
// with absurd loads cannot overflow the conversion.
qint64 truncatedLoad(double value)
{
    if (std::isnan(value))
        return 0;
    const double held = qBound<double>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max());
    return qint64(held);
}

// One line of a graph file without its line break; CR LF files read alike.
QString withoutCarriageReturn(QString line)
{
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

// A decimal integer field; blanks around it allowed, anything else counts as 0.
double integerField(const QString &field)
{
    return field.trimmed().toInt();
}

// The limit of one curve at a load; limit is left as it was where two points
// share a load.
void interpolatedLimit(const TestSequenceManager::RefGraph &graph, int load, quint16 &limit)
{
    const int n = qMin(graph.loads.size(), graph.limits.size());
    const QVector<double> &x = graph.loads;
    const QVector<double> &y = graph.limits;
    const double at = load;
    if (n == 1 || at <= x.at(0)) {
        limit = saturatedUnsigned16(y.at(0));
        return;
    }
    if (at >= x.at(n - 1)) {
        limit = saturatedUnsigned16(y.at(n - 1));
        return;
    }
    int i = 1;
    while (i < n - 1 && !(x.at(i) > at))
        ++i;
    const qint64 c = truncatedLoad(x.at(i - 1));
    const qint64 d = truncatedLoad(x.at(i));
    if (d - c <= 0)
        return;
    // Single precision: where the truncation falls depends on it, and the
    // judged limits must not shift by one from those of existing sequences.
    const float q = float(qint64(load) - c) / float(d - c);
    const float a = float(y.at(i));
    const float b = float(y.at(i - 1));
    limit = saturatedUnsigned16(double((a - b) * q + b));
}

// An import section's graph name: line 2 of the section up to its first
// comma, blanks at both ends dropped.
QString importSectionName(const QByteArray &section)
{
    const QList<QByteArray> lines = section.split('\n');
    if (lines.size() < 2)
        return QString();
    const QString line = QString::fromUtf8(lines.at(1));
    return line.left(line.indexOf(QLatin1Char(','))).trimmed();
}

// Whether a section's second line reads as a graph's name and point count,
// as a graph file's second line must.
bool importSectionHoldsGraph(const QByteArray &section)
{
    const QList<QByteArray> lines = section.split('\n');
    if (lines.size() < 2)
        return false;
    const QList<QByteArray> fields = lines.at(1).split(',');
    bool isCount = false;
    if (fields.size() >= 2)
        fields.at(1).trimmed().toInt(&isCount);
    return isCount;
}

// Only a plain file directly in the graph directory, and not a hidden one
// (the listing would never show it), may be written by an import.
bool isUsableImportName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char('\\')) && !StoreFiles::holdsControlCharacter(name)
        && !StoreFiles::fileName(name).isEmpty();
}

// One line for all the graphs of an import refused for the same reason: a
// file of hundreds of sections would otherwise write a line for each.
void warnGraphsNotImported(const QFile &file, const QStringList &names, const char *one, const char *many)
{
    if (names.isEmpty())
        return;
    const QByteArray path = LogText::printable(file.fileName()).toUtf8();
    const QByteArray first = LogText::printable(names.first()).toUtf8();
    if (names.size() == 1)
        qCWarning(lcStore, "Reference graph import \"%s\": 1 %s: \"%s\"", path.constData(), one, first.constData());
    else
        qCWarning(lcStore, "Reference graph import \"%s\": %d %s; the first is \"%s\"", path.constData(),
                  int(names.size()), many, first.constData());
}

// Why a stored sequence file is damaged, or empty when it is whole. The file
// carries no checksum, but a cut or a worn block shows in its frame: a
// sequence cut short must not run fewer steps than the operator chose and
// still pass the asset. The length field counts the whole file, the
// end-of-tests marker closes it, and the steps fill the bytes between the
// class and the marker exactly.
QString damageOf(const QByteArray &bytes, qint64 fileSize)
{
    // What was read, should the file have changed while it was read.
    const qint64 held = qMin<qint64>(fileSize, bytes.size());
    if (held < EmptyFileSize)
        return QStringLiteral("it holds %1 bytes, fewer than a sequence without steps").arg(held);
    const int length = quint8(bytes.at(0)) | quint8(bytes.at(1)) << 8;
    if (length != fileSize || bytes.size() != fileSize)
        return QStringLiteral("its length field counts %1 bytes, the file holds %2").arg(length).arg(fileSize);
    if (quint8(bytes.at(bytes.size() - 2)) != ListEndLength
        || quint8(bytes.at(bytes.size() - 1)) != VqrIdEndOfSequenceList)
        return QStringLiteral("it does not end with the end-of-tests marker");
    const QByteArray steps = bytes.mid(FilePrefixSize, bytes.size() - EmptyFileSize);
    if (ElementListBytes::wholeEntries(steps).size() != steps.size())
        return QStringLiteral("its steps do not end at the end-of-tests marker");
    return QString();
}

// The measurement section of a power step's layout: 2 continuous, 0 graph,
// 3 external load; -1 for a step that is no power step.
int powerSection(quint8 id)
{
    switch (id) {
    case VqrIdContPowerTest:
    case VqrIdContPowerTestP2P:
    case VqrIdContCurrentTestP2P:
        return 2;
    case VqrIdGraphPowerTest:
    case VqrIdGraphPowerTestP2P:
    case VqrIdGraphCurrentTestP2P:
        return 0;
    case VqrIdExtPowerTest:
    case VqrIdExtPowerTestP2P:
    case VqrIdExtCurrentTestP2P:
        return 3;
    default:
        return -1;
    }
}

// The cut/coag and mono/bipolar flags of any power layout.
bool powerFlags(const Zk::VqrTestSequenceElement *element, quint8 &cutCoag, quint8 &monoBipolar)
{
    if (auto *cont = dynamic_cast<const Zk::VqrTestSequenceElementESAContTest *>(element)) {
        cutCoag = cont->cutCoag;
        monoBipolar = cont->monoBipolar;
    } else if (auto *ext = dynamic_cast<const Zk::VqrTestSequenceElementESAExtTest *>(element)) {
        cutCoag = ext->cutCoag;
        monoBipolar = ext->monoBipolar;
    } else if (auto *graph = dynamic_cast<const Zk::VqrTestSequenceElementESAGraphTest *>(element)) {
        cutCoag = graph->cutCoag;
        monoBipolar = graph->monoBipolar;
    } else {
        return false;
    }
    return true;
}

} // namespace

TestSequenceManager::TestSequenceManager(QObject *parent)
    : QObject(parent)
{
    // A directory that cannot be made is not reported: later saves fail instead.
    createTestSequenceDirectory();
    createRefGraphDirectory();
    StoreFiles::removeStaleTemps(Platform::path(testSequenceDirectory));
    StoreFiles::removeStaleTemps(Platform::path(refGraphDirectory));
}

TestSequenceManager::~TestSequenceManager()
{
    DroppedElements::free(m_sequenceElements);
}

void TestSequenceManager::createTestSequenceDirectory()
{
    QDir().mkpath(Platform::path(testSequenceDirectory));
}

void TestSequenceManager::createRefGraphDirectory()
{
    QDir().mkpath(Platform::path(refGraphDirectory));
}

bool TestSequenceManager::isInstrumentTest(quint8 id)
{
    switch (id) {
    case VqrIdRemTest:
    case VqrIdHfLeakageTest:
    case VqrIdContPowerTest:
    case VqrIdGraphPowerTest:
    case VqrIdExtPowerTest:
    case VqrIdContPowerTestP2P:
    case VqrIdGraphPowerTestP2P:
    case VqrIdExtPowerTestP2P:
    case VqrIdContCurrentTestP2P:
    case VqrIdGraphCurrentTestP2P:
    case VqrIdExtCurrentTestP2P:
    case VqrIdUserTest:
        return true;
    default:
        return false;
    }
}

void TestSequenceManager::makeValidName(QString &name)
{
    static const QString Removed = QStringLiteral("`~!@#$%^&*()+=|:;<>,?/{}'\"[]\\");
    name.truncate(MaxNameLength);
    for (const QChar c : Removed)
        name.remove(c);
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
}

bool TestSequenceManager::testSequenceExists(const QString &name) const
{
    const QString path = StoreFiles::filePath(testSequenceDirectory, name);
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool TestSequenceManager::createNewTestSequence(const QString &name)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << Zk::VqrFixedLengthString<NameSize>(name) << quint8(0) << ListEndLength << quint8(VqrIdEndOfSequenceList);

    QByteArray file;
    QDataStream fileOut(&file, QIODevice::WriteOnly);
    fileOut.setByteOrder(QDataStream::LittleEndian);
    fileOut << quint16(body.size() + 2);
    file.append(body);
    return writeSequenceFile(name, file, QtWarningMsg);
}

bool TestSequenceManager::removeTestSequence(const QString &name)
{
    const QString path = StoreFiles::filePath(testSequenceDirectory, name);
    return !path.isEmpty() && StoreFiles::removeFile(path);
}

bool TestSequenceManager::copyTestSequence(QString &name, bool *tooLong)
{
    if (tooLong)
        *tooLong = false;
    const QString base = name.left(CopyBaseLength) + QStringLiteral("_%1");
    int number = FirstCopyNumber;
    QString candidate = base.arg(number);
    bool found = true;
    while (testSequenceExists(candidate)) {
        candidate = base.arg(++number);
        if (candidate.size() > MaxNameLength) {
            found = false;
            break;
        }
    }
    const QString original = name;
    name = candidate;
    // Saving after a failed open would store whatever sequence was current
    // under the copy's name.
    if (!found || !openTestSequence(original))
        return false;
    if (tooLong)
        *tooLong = isCurrentTestSequenceTooLong();
    m_sequenceName = candidate;
    return saveCurrentTestSequence();
}

bool TestSequenceManager::renameTestSequence(const QString &oldName, const QString &newName, bool *tooLong)
{
    if (tooLong)
        *tooLong = false;
    const QString oldPath = StoreFiles::filePath(testSequenceDirectory, oldName);
    const QString newPath = StoreFiles::filePath(testSequenceDirectory, newName);
    if (oldPath.isEmpty() || newPath.isEmpty() || refusedAsNewSequenceName(newName, QtWarningMsg))
        return false;
    // The atomic write replaces whatever stands at its target, so the rename
    // itself must refuse a taken name: a file, a directory, or a link that
    // leads nowhere.
    const QFileInfo target(newPath);
    if (target.exists() || target.isSymLink()) {
        qCDebug(lcStore, "renameTestSequence: \"%s\" exists already", qUtf8Printable(LogText::printable(newName)));
        return false;
    }
    // Unreadable: writing now would store another sequence under the new name.
    if (!openTestSequence(oldName))
        return false;
    if (tooLong)
        *tooLong = isCurrentTestSequenceTooLong();
    const Zk::VqrFixedLengthString<NameSize> openedName = m_sequenceName;
    m_sequenceName = newName;
    const QByteArray bytes = currentSequenceFile(QtWarningMsg);
    bool renamed = !bytes.isEmpty() && StoreFiles::writeAtomically(newPath, bytes);
    // Only with the new file complete may the old one go; if it cannot, the
    // new one goes instead, so that the sequence is listed once.
    if (renamed && !StoreFiles::removeFile(oldPath)) {
        renamed = false;
        if (!StoreFiles::removeFile(newPath))
            qCWarning(lcStore,
                      "Renaming a sequence left both \"%s\" and \"%s\" with the same steps: neither could be removed",
                      qUtf8Printable(LogText::printable(oldPath)), qUtf8Printable(LogText::printable(newPath)));
    }
    if (!renamed)
        m_sequenceName = openedName;
    qCDebug(lcStore, "renameTestSequence: \"%s\" \"%s\" %s", qUtf8Printable(LogText::printable(oldName)),
            qUtf8Printable(LogText::printable(newName)), renamed ? "true" : "false");
    return renamed;
}

QStringList TestSequenceManager::getTestSequenceList() const
{
    // Hidden entries (a save's temp file among them) are not listed.
    return QDir(Platform::path(testSequenceDirectory))
        .entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

bool TestSequenceManager::openTestSequence(const QString &name)
{
    const QString path = StoreFiles::filePath(testSequenceDirectory, name);
    QByteArray bytes;
    qint64 fileSize = 0;
    // The length field cannot count more than 65535 bytes, so nothing after
    // them is read: a larger file is damaged whatever it holds.
    if (path.isEmpty() || !StoreFiles::readBounded(path, 0xFFFF, bytes, fileSize))
        return false;
    const QString damage = damageOf(bytes, fileSize);
    if (!damage.isEmpty()) {
        qCWarning(lcStore, "Sequence \"%s\" is damaged and not opened: %s", qUtf8Printable(LogText::printable(name)),
                  qUtf8Printable(damage));
        return false;
    }

    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 length = 0;
    Zk::VqrFixedLengthString<NameSize> storedName;
    quint8 equipmentClass = 0;
    in >> length >> storedName >> equipmentClass;
    m_sequenceName = storedName;
    m_equipmentClass = equipmentClass;
    setElementsFrom(bytes.mid(FilePrefixSize, bytes.size() - EmptyFileSize));
    return true;
}

bool TestSequenceManager::openTestSequence(const Zk::VqrMedicalApplianceResult &result)
{
    m_sequenceName = result.testSequenceName;
    m_equipmentClass = quint8(result.equipmentClass);
    setElementsFrom(result.testSequenceData);
    return true;
}

bool TestSequenceManager::isValidCurrentTestSequence() const
{
    const Zk::VqrTestElementDetails *table = Zk::VqrTestElementDetails::getInstance();
    for (const Zk::VqrTestSequenceElement *element : m_sequenceElements) {
        if (!element)
            continue;
        const Zk::VqrTestElementDetails::Details *details = table->getDetails(element->id);
        if (!details || !(details->supportedInstruments & Zk::InstrumentVxd218))
            return false;
    }
    return true;
}

bool TestSequenceManager::isCurrentTestSequenceTooLong() const
{
    QByteArray elementList;
    copyTestDataIntoByteArray(elementList);
    return elementList.size() + Zk::VqrTestSequenceBlock::largestRunResults(m_sequenceElements)
        > Zk::VqrTestSequenceBlock::MaxWithRunResults;
}

int TestSequenceManager::getCurrentTestSequenceSize() const
{
    return m_sequenceElements.size();
}

QString TestSequenceManager::getCurrentTestSequenceName() const
{
    return m_sequenceName.text();
}

void TestSequenceManager::getCurrentTestNames(QStringList &lines) const
{
    lines.clear();
    const Zk::VqrTestElementDetails *table = Zk::VqrTestElementDetails::getInstance();
    for (int i = 0; i < m_sequenceElements.size(); ++i) {
        const Zk::VqrTestSequenceElement *element = m_sequenceElements.at(i);
        const Zk::VqrTestElementDetails::Details *details = element ? table->getDetails(element->id) : nullptr;
        if (!details)
            continue;
        QString code;
        quint8 cutCoag = 0;
        quint8 monoBipolar = 0;
        if (auto *hf = dynamic_cast<const Zk::VqrTestSequenceElementESAHfTest *>(element)) {
            const int testCode = hf->testCodeIndex + Zk::VqrTestSequenceElementESAHfTest::TestCodeIndexOffset;
            code = QStringLiteral(" - %1").arg(m_codeTexts.testCodeToString(HFLeakageTestDetails::TestCode(testCode)));
        } else if (powerSection(element->id) >= 0 && powerFlags(element, cutCoag, monoBipolar)) {
            const HFLeakageTestDetails::TestCode testCode
                = m_codeTexts.getPowerTestCodeFromSettings(monoBipolar != 1, cutCoag != 1, powerSection(element->id));
            code = QStringLiteral(" - %1").arg(m_codeTexts.testCodeToString(testCode));
        }
        lines << QStringLiteral("%1: %2 %3").arg(i + 1).arg(details->name, code);
    }
}

void TestSequenceManager::insertTestElement(quint8 id, int index)
{
    if (!isInstrumentTest(id))
        return;
    Zk::VqrTestSequenceElement *element = Zk::VqrTestSequenceFactory::createElement(id);
    if (!element)
        return;
    const int position = index < 0 ? 0 : (index >= m_sequenceElements.size() ? m_sequenceElements.size() : index + 1);
    m_sequenceElements.insert(position, element);
}

void TestSequenceManager::deleteTestElement(int index)
{
    if (index < 0 || index >= m_sequenceElements.size())
        return;
    Zk::VqrTestSequenceElement *removed = m_sequenceElements.takeAt(index);
    DroppedElements::free({ removed }, DroppedElements::held(m_sequenceElements));
}

void TestSequenceManager::copyTestElement(int index)
{
    const Zk::VqrTestSequenceElement *source = getTestElementPtr(index);
    if (!source || !isInstrumentTest(source->id))
        return;
    // Every setting, a user test's name and units included.
    Zk::VqrTestSequenceElement *copy = Zk::VqrTestSequenceFactory::copyElement(source);
    if (copy)
        m_sequenceElements.insert(index + 1, copy);
}

Zk::VqrTestSequenceElement *TestSequenceManager::getTestElementPtr(int index) const
{
    return index >= 0 && index < m_sequenceElements.size() ? m_sequenceElements.at(index) : nullptr;
}

void TestSequenceManager::copyTestDataIntoByteArray(QByteArray &data) const
{
    data.clear();
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << m_sequenceElements;
}

bool TestSequenceManager::saveCurrentTestSequence()
{
    return saveSequence(QtWarningMsg);
}

bool TestSequenceManager::appendStartOfTransferToFile(QFile &file, int count)
{
    return TransferFile::write(file, TransferFile::startOfTransfer(count));
}

bool TestSequenceManager::appendCurrentTestSequenceToFile(QFile &file)
{
    const QByteArray block = currentSequenceBlock();
    return !block.isEmpty() && TransferFile::write(file, block);
}

bool TestSequenceManager::appendEndOfTransferToFile(QFile &file)
{
    return TransferFile::write(file, TransferFile::endOfTransfer());
}

int TestSequenceManager::exportTestSequencesToFile(QFile &file)
{
    return exportTestSequencesToFile(file, getTestSequenceList());
}

int TestSequenceManager::exportTestSequencesToFile(QFile &file, const QStringList &names)
{
    return TransferRecords::exportTo(
        file, names, "Sequence", [this](const QString &name) { return openTestSequence(name); },
        [this] { return currentSequenceBlock(); });
}

int TestSequenceManager::readTestSequencesFromFile(QFile &file, TransferRecords::ImportCount *count)
{
    const auto take = [this](const Zk::VqrHeader &header, QDataStream &in, QtMsgType refusalLevel) {
        Zk::VqrTestSequenceBlock block;
        block.header = header;
        Zk::readTestSequenceBlock(in, block, refusalLevel);
        // A block whose bytes run past its record is not stored, nor one
        // that ends before its record does: its lengths disagree, and which
        // of them is right nothing tells.
        if (in.status() != QDataStream::Ok || !in.atEnd())
            return false;
        m_sequenceName = block.testSequenceName;
        m_equipmentClass = block.equipmentClass;
        setElementsFrom(block.testSequenceData);
        const bool saved = saveSequence(refusalLevel);
        replaceElements({});
        return saved;
    };
    return TransferRecords::importFrom(file, Zk::VqrTestSequenceBlockId, take, count);
}

QStringList TestSequenceManager::getRefGraphList() const
{
    // Hidden entries (an import's temp file among them) are not listed.
    return QDir(Platform::path(refGraphDirectory))
        .entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

void TestSequenceManager::setRefGraph(REF_GRAPH_ID id, const QString &name)
{
    if (id != UPPER_LIMIT_GRAPH && id != LOWER_LIMIT_GRAPH)
        return;
    const QString path = StoreFiles::filePath(refGraphDirectory, name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcStore) << "TestSequenceManager::setRefGraph - failed to open ref graph file";
        qCDebug(lcStore) << file.error();
        qCDebug(lcStore) << file.errorString();
        return;
    }
    const QStringList lines = QString::fromUtf8(file.read(MaxRefGraphFileSize)).split(QLatin1Char('\n'));

    RefGraph graph;
    const QStringList header
        = lines.size() > 1 ? withoutCarriageReturn(lines.at(1)).split(QLatin1Char(',')) : QStringList();
    if (header.size() >= 2) {
        const int count = header.at(1).trimmed().toInt();
        // Lines past the end of the file would add nothing, so the count never
        // drives the loop beyond the lines there are.
        const int last = int(qMin<qint64>(qint64(lines.size()), 2 + qint64(qMax(0, count))));
        for (int i = 2; i < last; ++i) {
            const QStringList fields = withoutCarriageReturn(lines.at(i)).split(QLatin1Char(','));
            if (fields.size() < 2)
                continue;
            graph.loads.append(integerField(fields.at(0)));
            graph.limits.append(integerField(fields.at(1)));
        }
    }
    setRefGraph(id, graph);
}

void TestSequenceManager::setRefGraph(REF_GRAPH_ID id, RefGraph graph)
{
    if (id == UPPER_LIMIT_GRAPH)
        m_upperRefGraph = graph;
    else if (id == LOWER_LIMIT_GRAPH)
        m_lowerRefGraph = graph;
}

void TestSequenceManager::setEmptyRefGraph(REF_GRAPH_ID id)
{
    setRefGraph(id, RefGraph());
}

void TestSequenceManager::getCurrentRefGraphs(RefGraph &upper, RefGraph &lower) const
{
    upper = m_upperRefGraph;
    lower = m_lowerRefGraph;
}

void TestSequenceManager::setCurrentRefGraphs(const Zk::VqrTestSequenceElementESAGraphTest *element)
{
    if (!element)
        return;
    const auto load = [](const Zk::VqrGraphLimitTable &table, RefGraph &graph) {
        graph = RefGraph();
        for (int k = 0; k < table.usedPointCount(); ++k) {
            graph.loads.append(table.loads[k]);
            graph.limits.append(table.limits[k]);
        }
    };
    load(element->lowerTable, m_lowerRefGraph);
    load(element->upperTable, m_upperRefGraph);
}

void TestSequenceManager::getCurrentRefGraphs(Zk::VqrTestSequenceElementESAGraphTest *element) const
{
    if (!element)
        return;
    const auto store = [](const RefGraph &graph, Zk::VqrGraphLimitTable &table) {
        const int count = qMin(qMin(graph.loads.size(), graph.limits.size()), Zk::VqrGraphLimitTable::Capacity);
        table.pointCount = quint8(count);
        for (int k = 0; k < count; ++k) {
            table.loads[k] = saturatedUnsigned16(graph.loads.at(k));
            table.limits[k] = saturatedUnsigned16(graph.limits.at(k));
        }
    };
    store(m_lowerRefGraph, element->lowerTable);
    store(m_upperRefGraph, element->upperTable);
}

void TestSequenceManager::getGraphLimits(int load, quint16 &upperLimit, quint16 &lowerLimit, bool limitsInWatts) const
{
    if (qMin(m_upperRefGraph.loads.size(), m_upperRefGraph.limits.size()) == 0)
        upperLimit = limitsInWatts ? DefaultUpperLimitWatts : DefaultUpperLimitMilliamps;
    else
        interpolatedLimit(m_upperRefGraph, load, upperLimit);
    if (qMin(m_lowerRefGraph.loads.size(), m_lowerRefGraph.limits.size()) == 0)
        lowerLimit = 0;
    else
        interpolatedLimit(m_lowerRefGraph, load, lowerLimit);
}

bool TestSequenceManager::readRefGraphsFromFile(QFile &file)
{
    const QByteArray text = file.read(MaxRefGraphFileSize + 1);
    if (text.size() > MaxRefGraphFileSize) {
        qCWarning(lcStore, "Reference graph import \"%s\" is larger than %lld bytes; nothing imported",
                  qUtf8Printable(LogText::printable(file.fileName())), MaxRefGraphFileSize);
        return false;
    }
    // Text before the first marker is a section only when it holds a graph:
    // a PC tool's comment line, a blank line or a byte-order mark in front of
    // the first marker is no failed graph.
    QList<QByteArray> sections;
    int from = 0;
    while (from <= text.size()) {
        int at = text.indexOf(RefGraphFileStartMarker, from);
        if (at < 0)
            at = text.size();
        const QByteArray section = text.mid(from, at - from);
        if (!section.isEmpty() && (from > 0 || importSectionHoldsGraph(section)))
            sections.append(section);
        else if (from == 0 && !section.isEmpty())
            qCDebug(lcStore) << "Reference graph import: no graph before the first marker";
        from = at + RefGraphFileStartMarker.size();
    }
    if (sections.size() > MaxImportSections) {
        qCWarning(lcStore, "Reference graph import \"%s\" has more than %d graphs; nothing imported",
                  qUtf8Printable(LogText::printable(file.fileName())), MaxImportSections);
        return false;
    }

    QStringList refused;
    QStringList notWritten;
    for (const QByteArray &section : qAsConst(sections)) {
        const QString name = importSectionName(section);
        if (!isUsableImportName(name)) {
            refused << name;
            continue;
        }
        const QString path = StoreFiles::filePath(refGraphDirectory, name);
        if (!StoreFiles::writeAtomically(path, RefGraphFileStartMarker + section))
            notWritten << name;
    }
    warnGraphsNotImported(file, refused, "graph name refused", "graph names refused");
    warnGraphsNotImported(file, notWritten, "graph could not be written", "graphs could not be written");
    return refused.isEmpty() && notWritten.isEmpty();
}

bool TestSequenceManager::saveSequence(QtMsgType refusalLevel)
{
    const QByteArray file = currentSequenceFile(refusalLevel);
    return !file.isEmpty() && writeSequenceFile(m_sequenceName.text(), file, refusalLevel);
}

QByteArray TestSequenceManager::currentSequenceFile(QtMsgType refusalLevel) const
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << m_sequenceName << m_equipmentClass << m_sequenceElements << ListEndLength << quint8(VqrIdEndOfSequenceList);
    // A sequence whose run could not be stored would fail only after the
    // operator has run every step. The rule also keeps the file within its
    // transfer record.
    if (refusedAsTooLong(body.size() + 2, refusalLevel))
        return QByteArray();
    QByteArray file;
    QDataStream fileOut(&file, QIODevice::WriteOnly);
    fileOut.setByteOrder(QDataStream::LittleEndian);
    fileOut << quint16(body.size() + 2);
    return file + body;
}

QByteArray TestSequenceManager::currentSequenceBlock() const
{
    Zk::VqrTestSequenceBlock block;
    block.testSequenceName = m_sequenceName;
    block.equipmentClass = m_equipmentClass;
    copyTestDataIntoByteArray(block.testSequenceData);
    // The unit's own import refuses what the store would not save: a file
    // stored before the size rule travels no further.
    if (refusedAsTooLong(Zk::VqrTestSequenceBlock::FixedSize + block.testSequenceData.size(), QtWarningMsg))
        return QByteArray();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << block;
    // The record writer refuses a block its lengths cannot count.
    return out.status() == QDataStream::Ok ? bytes : QByteArray();
}

void TestSequenceManager::setElementsFrom(const QByteArray &elementList)
{
    QList<Zk::VqrTestSequenceElement *> elements;
    QDataStream in(ElementListBytes::wholeEntries(elementList));
    in.setByteOrder(QDataStream::LittleEndian);
    in >> elements;
    replaceElements(elements);
}

void TestSequenceManager::replaceElements(const QList<Zk::VqrTestSequenceElement *> &elements)
{
    const QList<Zk::VqrTestSequenceElement *> dropped = std::exchange(m_sequenceElements, elements);
    DroppedElements::free(dropped, DroppedElements::held(m_sequenceElements));
}

bool TestSequenceManager::refusedAsTooLong(int fileSize, QtMsgType refusalLevel) const
{
    if (!isCurrentTestSequenceTooLong())
        return false;
    Zk::VqrUtils::reportRefusal(lcStore(), refusalLevel,
                                QStringLiteral("Sequence \"%1\" of %2 bytes is too long to store: with the %3 bytes of "
                                               "results a run of it can make it exceeds one result record")
                                    .arg(LogText::printable(m_sequenceName.text()))
                                    .arg(fileSize)
                                    .arg(Zk::VqrTestSequenceBlock::largestRunResults(m_sequenceElements)));
    return true;
}

bool TestSequenceManager::refusedAsNewSequenceName(const QString &name, QtMsgType refusalLevel) const
{
    if (!StoreFiles::holdsControlCharacter(name))
        return false;
    Zk::VqrUtils::reportRefusal(
        lcStore(), refusalLevel,
        QStringLiteral("Sequence \"%1\" not saved: its name holds a control character").arg(LogText::printable(name)));
    return true;
}

bool TestSequenceManager::writeSequenceFile(const QString &name, const QByteArray &bytes, QtMsgType refusalLevel)
{
    const QString path = StoreFiles::filePath(testSequenceDirectory, name);
    return !path.isEmpty() && !refusedAsNewSequenceName(name, refusalLevel) && StoreFiles::writeAtomically(path, bytes);
}
