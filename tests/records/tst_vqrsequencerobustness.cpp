#include "ElementListChecks.h"
#include "RecordMutator.h"
#include "VqrTestElementId.h"
#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrTestResultElement.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceBlock.h"
#include "ZkVqrTestSequenceElement.h"
#include "ZkVqrTestSequenceFactory.h"

#include <QtTest>

#include <memory>

// Truncated and randomly damaged copies of valid sequence lists, appliance
// results and sequence blocks fed to their readers, as a sequence or result
// file from a USB stick may be. Run under the sanitizers, a read out of bounds,
// an uninitialised value or a runaway allocation fails the test; the checks
// ask that damage shows in the stream status, that nothing is read past the
// bytes given, and that whatever was read writes back as a record that reads
// again into the same bytes.
class tst_VqrSequenceRobustness : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void truncatedSequenceListsReadOnlyWhatIsThere();
    void mutatedSequenceListsReadSafelyAndRewriteStably();
    void truncatedApplianceResultsAreReported();
    void mutatedApplianceResultsReadSafelyAndRewriteStably();
    void mutatedSequenceBlocksReadSafelyAndRewriteStably();

private:
    QByteArray m_validList;
    QByteArray m_validRecord;
    QList<Zk::VqrTestSequenceElement *> m_owned;
};

namespace {

using ElementListChecks::SequenceIds;

// Fixed seeds: every run feeds the same copies.
constexpr quint32 PayloadSeed = 0x5EED0101;
constexpr quint32 ListSeed = 0x5EED0102;
constexpr quint32 RecordSeed = 0x5EED0103;
constexpr quint32 BlockSeed = 0x5EED0104;
constexpr int Mutations = 3000;

// A record that the header cannot frame is refused whole (an empty result):
// damage can grow a block, for example a sequence length field turned into
// 0xFFxx reads almost 64 KiB of zeros that, with block 1, no longer fit.
template<class Record>
QByteArray writeRecord(Record &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << record;
    if (out.status() != QDataStream::Ok && !bytes.isEmpty())
        qFatal("a refused record left bytes behind");
    return bytes;
}

// Reads a record as the stores do: header, then payload. The stream never
// stands beyond the bytes given.
template<class Record>
Record readRecord(const QByteArray &bytes, QDataStream::Status *status)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    Record record;
    in >> record.header;
    in >> record;
    *status = in.status();
    if (in.device()->pos() > bytes.size())
        qFatal("read beyond the bytes given");
    return record;
}

QtMessageHandler previousHandler = nullptr;

// Damage produces unknown ids, clamped readings and warnings about lengths;
// they are expected here and would only flood the log. Anything graver goes
// on to the test's handler, which fails the test.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        previousHandler(type, context, message);
}

} // namespace

void tst_VqrSequenceRobustness::initTestCase()
{
    previousHandler = qInstallMessageHandler(quietMessages);

    // One element of every sequence id with random settings, read once and
    // written again so that the list is in the form the writers produce.
    QDataStream::Status status;
    const QList<Zk::VqrTestSequenceElement *> elements = ElementListChecks::withRandomSettings(
        SequenceIds, PayloadSeed, &Zk::VqrTestSequenceFactory::createElement, m_owned, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(elements.size(), SequenceIds.size());
    m_validList = ElementListChecks::write(elements);
    const QList<Zk::VqrTestSequenceElement *> reread = ElementListChecks::read(m_validList, m_owned, &status);
    QCOMPARE(ElementListChecks::write(reread), m_validList);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(ElementListChecks::idsOf(reread), ElementListChecks::idsOf(elements));

    // An appliance result carrying that sequence and a few results.
    QList<Zk::VqrTestResultElement *> results;
    for (quint8 id : { VqrIdRemTest, VqrIdContPowerTestP2P, VqrIdUserTest, VqrIdHfLeakageTest })
        results.append(Zk::VqrTestResultFactory::createElement(id));
    Zk::VqrMedicalApplianceResult record;
    record.overallResult = Zk::StatusFail;
    record.testDate = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    record.retestPeriod = 12;
    record.testType = Zk::TestTypeFullTest;
    record.testMode = Zk::TestModeAutomatic;
    record.applianceName = "ESU-0042";
    record.siteName = "Theatre 3";
    record.comments = "Coag output low at 500 ohms";
    record.appliedParts[0].name = "Neutral";
    record.testSequenceName = "Full ESU check";
    record.equipmentClass = Zk::EquipmentClassI;
    record.testSequenceData = m_validList;
    {
        QDataStream out(&record.testResultsData, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << results;
    }
    qDeleteAll(results);
    m_validRecord = writeRecord(record);
    cleanup();
}

void tst_VqrSequenceRobustness::cleanup()
{
    ElementListChecks::release(m_owned);
}

void tst_VqrSequenceRobustness::truncatedSequenceListsReadOnlyWhatIsThere()
{
    ElementListChecks::checkTruncations(m_validList, m_owned);
}

// An element of another instrument keeps the bytes it was given, a payload
// too short for its settings included, so a rewritten list reports only what
// the damaged one reported.
void tst_VqrSequenceRobustness::mutatedSequenceListsReadSafelyAndRewriteStably()
{
    ElementListChecks::checkMutations(m_validList, ListSeed, Mutations, SequenceIds,
                                      ElementListChecks::Rewrite::KeepsItsDamage, m_owned);
}

void tst_VqrSequenceRobustness::truncatedApplianceResultsAreReported()
{
    // The reader leaves the two end bytes to its caller: every shorter prefix
    // lacks something it reads.
    for (const QByteArray &prefix : RecordMutator::truncations(m_validRecord)) {
        QDataStream::Status status;
        const Zk::VqrMedicalApplianceResult record = readRecord<Zk::VqrMedicalApplianceResult>(prefix, &status);
        if (prefix.size() < m_validRecord.size() - 2)
            QVERIFY2(status == QDataStream::ReadPastEnd, qPrintable(QString::number(prefix.size())));
        QVERIFY(record.testSequenceData.size() <= m_validList.size());
    }
}

void tst_VqrSequenceRobustness::mutatedApplianceResultsReadSafelyAndRewriteStably()
{
    RecordMutator mutator(RecordSeed);
    // Favour the header's length and the two block lengths, which frame the rest.
    const int block2 = 8 + quint8(m_validRecord.at(8)) + 256 * quint8(m_validRecord.at(9));
    mutator.setHotSpots({ 1, 2, 8, 9, block2, block2 + 1 });

    int damagedReported = 0;
    for (int i = 0; i < Mutations; ++i) {
        const QByteArray damaged = mutator.mutate(m_validRecord);
        const QString what
            = QStringLiteral("copy %1 (seed %2): %3").arg(i).arg(mutator.seed()).arg(mutator.lastEdits());

        QDataStream::Status status;
        Zk::VqrMedicalApplianceResult record = readRecord<Zk::VqrMedicalApplianceResult>(damaged, &status);
        if (status != QDataStream::Ok)
            ++damagedReported;

        // The lists it carries read safely too.
        QDataStream sequence(record.testSequenceData);
        sequence.setByteOrder(QDataStream::LittleEndian);
        QList<Zk::VqrTestSequenceElement *> steps;
        sequence >> steps;
        m_owned += steps;
        QDataStream resultStream(record.testResultsData);
        resultStream.setByteOrder(QDataStream::LittleEndian);
        QList<Zk::VqrTestResultElement *> results;
        resultStream >> results;
        qDeleteAll(results);

        // Whatever was read writes a well-formed record, which reads back
        // cleanly and writes the same bytes again.
        const QByteArray rewritten = writeRecord(record);
        if (rewritten.isEmpty()) {
            QVERIFY2(status != QDataStream::Ok, qPrintable(what));
            cleanup();
            continue;
        }
        QDataStream::Status again;
        Zk::VqrMedicalApplianceResult reread = readRecord<Zk::VqrMedicalApplianceResult>(rewritten, &again);
        QVERIFY2(again == QDataStream::Ok, qPrintable(what));
        QVERIFY2(reread.testSequenceData == record.testSequenceData, qPrintable(what));
        QVERIFY2(reread.testResultsData == record.testResultsData, qPrintable(what));
        QVERIFY2(writeRecord(reread) == rewritten, qPrintable(what));
        cleanup();
    }
    QVERIFY2(damagedReported > Mutations / 4, qPrintable(QString::number(damagedReported)));
}

void tst_VqrSequenceRobustness::mutatedSequenceBlocksReadSafelyAndRewriteStably()
{
    Zk::VqrTestSequenceBlock block;
    block.testSequenceName = "Full ESU check";
    block.equipmentClass = 2;
    block.testSequenceData = m_validList;
    const QByteArray valid = writeRecord(block);

    for (const QByteArray &prefix : RecordMutator::truncations(valid)) {
        QDataStream::Status status;
        readRecord<Zk::VqrTestSequenceBlock>(prefix, &status);
        QCOMPARE(status, QDataStream::ReadPastEnd);
    }

    RecordMutator mutator(BlockSeed);
    mutator.setHotSpots({ 1, 2, 8, 9 });
    for (int i = 0; i < Mutations; ++i) {
        const QByteArray damaged = mutator.mutate(valid);
        const QString what
            = QStringLiteral("copy %1 (seed %2): %3").arg(i).arg(mutator.seed()).arg(mutator.lastEdits());
        QDataStream::Status status;
        Zk::VqrTestSequenceBlock back = readRecord<Zk::VqrTestSequenceBlock>(damaged, &status);
        const QByteArray rewritten = writeRecord(back);
        if (rewritten.isEmpty())
            continue;
        QDataStream::Status again;
        Zk::VqrTestSequenceBlock reread = readRecord<Zk::VqrTestSequenceBlock>(rewritten, &again);
        QVERIFY2(again == QDataStream::Ok, qPrintable(what));
        QVERIFY2(writeRecord(reread) == rewritten, qPrintable(what));
    }
}

QTEST_GUILESS_MAIN(tst_VqrSequenceRobustness)
#include "tst_vqrsequencerobustness.moc"
