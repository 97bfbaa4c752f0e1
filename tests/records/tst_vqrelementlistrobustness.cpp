#include "ElementListChecks.h"
#include "RecordMutator.h"
#include "VqrElementList.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTransferRecords.h"

#include <QtTest>

// Truncated and randomly damaged copies of valid record bytes fed to the
// readers. Run under the sanitizers, a read out of bounds, an uninitialised
// byte or an endless loop fails the test; the checks below ask that damage
// shows in the stream status and that whatever was read writes back as a list
// that reads again unchanged.
class tst_VqrElementListRobustness : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void truncatedListsReadOnlyWhatIsThere();
    void mutatedListsReadSafelyAndRewriteCleanly();
    void damagedStartOfTransferReadsSafely();

private:
    QByteArray m_validList;
    QList<Zk::VqrTestResultElement *> m_owned;
};

namespace {

const QList<int> ResultIds = { 1,   17,  18,  21,  32,  33,  34,  35,  46,  47,  48,  49,  50,  51,  64,  66,  67,  69,
                               70,  71,  72,  80,  81,  82,  83,  84,  85,  96,  98,  99,  100, 112, 113, 114, 115, 144,
                               145, 146, 147, 148, 149, 224, 225, 226, 227, 228, 238, 239, 240, 241, 242, 243, 253 };

// Fixed seeds: every run feeds the same copies.
constexpr quint32 PayloadSeed = 0x5EED0001;
constexpr quint32 MutationSeed = 0x5EED0002;
constexpr int Mutations = 4000;

QtMessageHandler previousHandler = nullptr;

// Damaged bytes produce unknown ids and clamped readings; their debug lines
// are expected here and would only flood the log. Anything graver goes on to
// the test's handler, which fails the test.
void quietDebug(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg)
        previousHandler(type, context, message);
}

} // namespace

void tst_VqrElementListRobustness::initTestCase()
{
    previousHandler = qInstallMessageHandler(quietDebug);

    // One element of every result id with random readings, read once and
    // written again so that the list is in the form the writers produce.
    QRandomGenerator random(PayloadSeed);
    QByteArray raw;
    for (int id : ResultIds) {
        std::unique_ptr<Zk::VqrTestResultElement> element(Zk::VqrTestResultFactory::createElement(quint8(id)));
        QVERIFY(element);
        if (id == 253) {
            const QByteArray payload = QByteArray("Insulation check\0kOhm\0", 22) + QByteArray::fromHex("10 27 09");
            raw.append(char(2 + payload.size()));
            raw.append(char(id));
            raw.append(payload);
        } else {
            raw.append(char(element->length));
            raw.append(char(id));
            for (int i = 2; i < element->length; ++i)
                raw.append(char(random.bounded(256)));
        }
    }
    QDataStream::Status status;
    const QList<Zk::VqrTestResultElement *> elements = ElementListChecks::read(raw, m_owned, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(elements.size(), ResultIds.size());
    m_validList = ElementListChecks::write(elements);
    const QList<Zk::VqrTestResultElement *> reread = ElementListChecks::read(m_validList, m_owned, &status);
    QCOMPARE(reread.size(), ResultIds.size());
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(ElementListChecks::idsOf(reread), ElementListChecks::idsOf(elements));
    cleanup();
}

void tst_VqrElementListRobustness::cleanup()
{
    ElementListChecks::release(m_owned);
}

void tst_VqrElementListRobustness::truncatedListsReadOnlyWhatIsThere()
{
    ElementListChecks::checkTruncations(m_validList, m_owned);
}

// Result elements rewrite their own layout: what was read writes back as a
// clean list.
void tst_VqrElementListRobustness::mutatedListsReadSafelyAndRewriteCleanly()
{
    ElementListChecks::checkMutations(m_validList, MutationSeed, Mutations, ResultIds,
                                      ElementListChecks::Rewrite::Clean, m_owned);
}

void tst_VqrElementListRobustness::damagedStartOfTransferReadsSafely()
{
    Zk::VqrStartOfTransfer record;
    record.testerType = "VXD-218";
    record.testerSerialNumber = "1234567";
    record.numberOfRecords = 12;
    record.calibrationDate = QDate(2026, 3, 5);
    record.firmwareVersion = QStringLiteral("8.04");
    QByteArray valid;
    {
        QDataStream out(&valid, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << record;
    }

    auto readRecord = [](const QByteArray &bytes, QDataStream::Status *status) {
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        Zk::VqrStartOfTransfer back;
        in >> back.header >> back;
        *status = in.status();
        QVERIFY(in.device()->pos() <= bytes.size());
    };

    for (const QByteArray &prefix : RecordMutator::truncations(valid)) {
        QDataStream::Status status;
        readRecord(prefix, &status);
        QCOMPARE(status, QDataStream::ReadPastEnd);
    }
    RecordMutator mutator(MutationSeed + 1);
    for (int i = 0; i < 1000; ++i) {
        QDataStream::Status status;
        readRecord(mutator.mutate(valid), &status);
    }
}

QTEST_GUILESS_MAIN(tst_VqrElementListRobustness)
#include "tst_vqrelementlistrobustness.moc"
