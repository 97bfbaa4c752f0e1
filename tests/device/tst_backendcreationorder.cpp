#include "Backend.h"
#include "SimulatedRoot.h"
#include "TestRoot.h"
#include "WriteTimeline.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

// The registry's start-up as one stream: every GPIO file and serial port that
// the services write while they are created is joined into one FIFO, and the
// first shell command of the last service ("sync") marks its place in the
// stream together with the data directories that exist by then.
class tst_BackendCreationOrder : public QObject
{
    Q_OBJECT
private slots:
    void servicesStartInTheirFixedOrder();

private:
    std::unique_ptr<TestRoot> m_root;
};

void tst_BackendCreationOrder::servicesStartInTheirFixedOrder()
{
    m_root = std::make_unique<TestRoot>();
    SimulatedRoot *fs = m_root->root();
    const QStringList dataDirs = { "testSequences", "refGraphs", "testResults" };
    for (const QString &dir : dataDirs)
        QVERIFY2(!QDir(fs->path("/mnt/data/" + dir)).exists(), qPrintable(dir));

    WriteTimeline timeline(fs,
                           { "/sys/class/gpio/export", "/sys/class/gpio/gpio22/direction",
                             "/sys/class/gpio/gpio22/value", "/dev/ttyAPP3", "/dev/ttyAPP1",
                             "/sys/class/gpio/gpio138/value", "/sys/class/gpio/gpio142/value",
                             "/sys/class/gpio/gpio17/value" });
    QVERIFY2(timeline.isValid(), "cannot join the device files into one stream");
    fs->setCommandBehaviour("sync",
                            QStringLiteral("{ printf '[sync'; for d in %1; do"
                                           " [ -d \"$VXD_SIM_ROOT/mnt/data/$d\" ] && printf ' %s' \"$d\"; done;"
                                           " printf ']'; } >> '%2'")
                                .arg(dataDirs.join(' '), timeline.fifoPath()));

    Backend::instance();
    // Taken before the event loop runs: the ports opened on the FIFO would read it.
    const QByteArray stream = timeline.take();

    // Bluetooth first: line 22 exported, set to output and its reset released,
    // then the module switched to multiplexing on its port. Then the shared
    // line: "0" to line 138, "a", "1" to line 138, "a". Then the measurement
    // controller's relays off. The stores' directories exist when the USB drive
    // controller, created last, runs its first command.
    const QRegularExpression expected(
        QStringLiteral("^22out0SET CONTROL MUX 1.+0a1a00\\[sync testSequences refGraphs testResults\\]$"),
        QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(expected.match(QString::fromLatin1(stream.constData(), stream.size())).hasMatch(),
             stream.toPercentEncoding(" []").constData());
}

QTEST_GUILESS_MAIN(tst_BackendCreationOrder)
#include "tst_backendcreationorder.moc"
