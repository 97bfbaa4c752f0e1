#include "ZkVqrTestSequenceBlock.h"
#include "RecordsLog.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"
#include "ZkVqrTestSequenceElements.h"
#include "ZkVqrUtils.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>

namespace Zk {

// Every point a sweep runs with is counted in its elements' count byte.
static_assert(VqrTestSequenceElementESAGraphTest::MostRunPoints <= VqrMaxGraphPoints,
              "a sweep's points must fit its elements' count");

namespace {
const QByteArray EndBytes = QByteArray::fromHex("02FEFF");

// The bytes one result element of an id takes as its writer writes it, a
// user test's texts longer than they can be stored; 0 for an id without a
// result class.
int writtenResultSize(quint8 id)
{
    const std::unique_ptr<VqrTestResultElement> element(VqrTestResultFactory::createElement(id));
    if (!element)
        return 0;
    if (auto *user = dynamic_cast<VqrTestResultElementUserTest *>(element.get())) {
        user->TestName = QString(1000, QLatin1Char('n'));
        user->TestUnits = QString(1000, QLatin1Char('u'));
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    element->serialize(out, true);
    return bytes.size();
}

int largestResultOf(std::initializer_list<quint8> ids)
{
    static const std::array<int, 256> sizes = [] {
        std::array<int, 256> written {};
        for (const quint8 id :
             { VqrIdRemTest, VqrIdHfLeakageTest, VqrIdContPowerTest, VqrIdGraphPowerTest, VqrIdExtPowerTest,
               VqrIdContPowerTestP2P, VqrIdGraphPowerTestP2P, VqrIdExtPowerTestP2P, VqrIdContCurrentTestP2P,
               VqrIdGraphCurrentTestP2P, VqrIdExtCurrentTestP2P, VqrIdUserTest })
            written[id] = writtenResultSize(id);
        return written;
    }();
    int largest = 0;
    for (const quint8 id : ids)
        largest = std::max(largest, sizes[id]);
    return largest;
}

// The largest results of one step. A power step's run writes the element of
// the kind its limits are judged in, and a skipped step one of its own id:
// the largest of the group stands for them all. A graph sweep records at most
// the points it is run with, which are not always the step's stored count: a
// run takes the count through the settings page's field, which brings it into
// the run's range (runPoints), so a step stored at 1 point records 3.
int largestResultsOf(const VqrTestSequenceElement &step)
{
    switch (step.id) {
    case VqrIdRemTest:
    case VqrIdHfLeakageTest:
    case VqrIdUserTest:
        return largestResultOf({ step.id });
    case VqrIdContPowerTest:
    case VqrIdExtPowerTest:
    case VqrIdContPowerTestP2P:
    case VqrIdExtPowerTestP2P:
    case VqrIdContCurrentTestP2P:
    case VqrIdExtCurrentTestP2P:
        return largestResultOf({ VqrIdContPowerTest, VqrIdExtPowerTest, VqrIdContPowerTestP2P, VqrIdExtPowerTestP2P,
                                 VqrIdContCurrentTestP2P, VqrIdExtCurrentTestP2P });
    case VqrIdGraphPowerTest:
    case VqrIdGraphPowerTestP2P:
    case VqrIdGraphCurrentTestP2P: {
        const auto *graph = dynamic_cast<const VqrTestSequenceElementESAGraphTest *>(&step);
        const int points = graph ? graph->runPoints() : VqrTestSequenceElementESAGraphTest::MostRunPoints;
        return points * largestResultOf({ VqrIdGraphPowerTest, VqrIdGraphPowerTestP2P, VqrIdGraphCurrentTestP2P });
    }
    default:
        return 0;
    }
}

} // namespace

int VqrTestSequenceBlock::largestRunResults(const QList<VqrTestSequenceElement *> &steps)
{
    int total = 0;
    for (const VqrTestSequenceElement *step : steps) {
        if (step)
            total += largestResultsOf(*step);
    }
    return total;
}

QDataStream &operator<<(QDataStream &out, VqrTestSequenceBlock &record)
{
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setByteOrder(out.byteOrder());
        // A length that wraps can only come with a payload the header cannot
        // count, which the record writer refuses as a whole.
        stream << quint16(record.testSequenceData.size() + VqrTestSequenceBlock::FixedSize) << record.testSequenceName
               << record.equipmentClass;
        VqrUtils::serializeToStream(record.testSequenceData, stream);
        VqrUtils::serializeToStream(EndBytes, stream);
    }
    writeVqrRecord(out, record.header, VqrTestSequenceBlockId, payload);
    return out;
}

QDataStream &operator>>(QDataStream &in, VqrTestSequenceBlock &record)
{
    return readTestSequenceBlock(in, record, QtWarningMsg);
}

QDataStream &readTestSequenceBlock(QDataStream &in, VqrTestSequenceBlock &record, QtMsgType refusals)
{
    quint16 length = 0;
    in >> length >> record.testSequenceName >> record.equipmentClass;
    if (length < VqrTestSequenceBlock::FixedSize && in.status() == QDataStream::Ok) {
        VqrUtils::reportRefusal(
            refusals,
            QStringLiteral("Sequence block length %1 is below its fixed part: no sequence data read").arg(length));
        in.setStatus(QDataStream::ReadCorruptData);
    }
    record.testSequenceData = VqrUtils::readIntoByteArray(in, int(length) - VqrTestSequenceBlock::FixedSize);
    VqrUtils::readIntoByteArray(in, EndBytes.size());
    return in;
}

QDebug operator<<(QDebug debug, const VqrTestSequenceBlock &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Zk::VqrTestSequenceBlock {\n"
                              << "\theader = " << record.header << "\n"
                              << "\tTest Sequence Name = " << record.testSequenceName.text() << "\n"
                              << "\tEquipment Class = " << int(record.equipmentClass) << "\n"
                              << "\tTest Sequence Data = " << record.testSequenceData.toHex(' ') << "\n"
                              << "}";
    return debug;
}

} // namespace Zk
