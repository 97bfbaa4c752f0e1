// Writes and reads a large result element list in memory and prints how many
// elements per second each direction handles, and how decoding compares with
// a plain copy of the same bytes measured in the same run.

#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstring>

namespace {

// The writers report every list size and the readers every unknown id on the
// debug channel; that output would dominate the timing.
void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// A mix like a busy result store: mostly this instrument's tests, a few user
// tests with names, and results of other testers.
QList<Zk::VqrTestResultElement *> buildList(int count)
{
    static const quint8 Ids[] = { 238, 239, 239, 239, 241, 225, 224, 253, 226, 240, 48, 17, 113, 146, 145, 1 };
    QList<Zk::VqrTestResultElement *> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const quint8 id = Ids[i % int(sizeof Ids)];
        Zk::VqrTestResultElement *element = Zk::VqrTestResultFactory::createElement(id);
        if (auto *p2p = dynamic_cast<Zk::VqrTestResultElementGraphPowerTestP2P *>(element)) {
            p2p->status = 1;
            p2p->EsuPowerSetting = 100;
            p2p->LoadResistance = quint16(100 + i % 900);
            p2p->WattResult = quint16(i % 400);
            p2p->PeakVoltsResult = (i % 2 ? 1.0f : -1.0f) * float(i % 2000) / 3.0f;
            p2p->Peak2PeakVoltsResult = float(i % 4000) / 3.0f;
            p2p->CFResult = 1.79f;
            p2p->u8NumResults = 10;
        } else if (auto *user = dynamic_cast<Zk::VqrTestResultElementUserTest *>(element)) {
            user->TestName = QStringLiteral("Footswitch cable insulation, visual");
            user->TestUnits = QStringLiteral("MOhm");
            user->Result = float(i % 1000) / 7.0f;
            user->status = 1;
        }
        list.append(element);
    }
    return list;
}

template<class Work>
qint64 bestOf(int rounds, Work work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return std::max<qint64>(best, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(dropDebug);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 200000;
    const int rounds = 5;

    const QList<Zk::VqrTestResultElement *> list = buildList(count);

    QByteArray bytes;
    const qint64 writeNs = bestOf(rounds, [&] {
        bytes.clear();
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << list;
    });

    int readCount = 0;
    const qint64 readNs = bestOf(rounds, [&] {
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        QList<Zk::VqrTestResultElement *> back;
        back.reserve(count);
        in >> back;
        readCount = back.size();
        qDeleteAll(back);
    });

    QByteArray copy(bytes.size(), Qt::Uninitialized);
    const qint64 copyNs
        = bestOf(rounds * 4, [&] { std::memcpy(copy.data(), bytes.constData(), size_t(bytes.size())); });

    const double megabytes = bytes.size() / 1.0e6;
    QTextStream report(stdout);
    report << "elements            " << count << " (" << readCount << " read back)\n"
           << "list bytes          " << bytes.size() << "\n"
           << "write               " << qRound64(count / (writeNs / 1e9)) << " elements/s\n"
           << "read                " << qRound64(count / (readNs / 1e9)) << " elements/s, "
           << QString::number(megabytes / (readNs / 1e9), 'f', 1) << " MB/s\n"
           << "plain copy          " << QString::number(megabytes / (copyNs / 1e9), 'f', 1) << " MB/s\n"
           << "read / copy time    " << QString::number(double(readNs) / double(copyNs), 'f', 1) << "\n";
    qDeleteAll(list);
    return readCount == count ? 0 : 1;
}
