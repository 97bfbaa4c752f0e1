/*
 * Feeds simulated encoder records to the reader and checks the wheel events that come out at the
 * focused widget. A test creates its encoder under the test root first and the reader second,
 * since the reader looks for its device while it is constructed. Records written to the encoder
 * are read when the event loop runs, summed per batch, and sent as one event of 120 units a step
 * to the focus widget that init has set up. Tests therefore wait until no bytes are pending and
 * then compare the list of deltas kept by a catcher widget.
 */
#include "RotaryEncoderReader.h"
#include "SimulatedRotaryEncoder.h"
#include "TestRoot.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Record = SimulatedRotaryEncoder::Record;
// QFETCH and addColumn need the record known to the meta-type system; with it declared,
// QList<Record> is usable as a column type too.
Q_DECLARE_METATYPE(SimulatedRotaryEncoder::Record)

namespace {
// A widget that records the wheel deltas it receives; it accepts them only
// when told to, so that they can travel on to its parent.
class WheelCatcher : public QWidget
{
public:
    explicit WheelCatcher(bool accept, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_accept(accept)
    {
        setFocusPolicy(Qt::StrongFocus);
    }
    // One entry for each event in order of arrival, so a comparison checks how many events came as
    // well as their size.
    QList<int> deltas;
    QList<QPoint> positions;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        // Stored before the event is accepted or refused, so a widget that passes the wheel on
        // still shows that it was asked first.
        deltas << event->angleDelta().y();
        positions << event->position().toPoint();
        // Qt offers a wheel event that is left unaccepted to the parent widget, and stops at the
        // first widget that accepts it.
        event->setAccepted(m_accept);
    }

private:
    bool m_accept;
};

// Tells whether an open descriptor and a path lead to the same file. An inode number is unique
// only within one file system, so the device number has to match too; if either stat call fails
// the answer is false.
bool sameFile(int fd, const QString &path)
{
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::stat(QFile::encodeName(path).constData(), &b) == 0 && a.st_ino == b.st_ino
        && a.st_dev == b.st_dev;
}
} // namespace

class tst_RotaryEncoderReader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void deviceIsFoundByItsPublishedName_data();
    void deviceIsFoundByItsPublishedName();
    void missingInputDirectoryFindsNothing();
    void eachBatchGivesOneWheelEvent_data();
    void eachBatchGivesOneWheelEvent();
    void burstLargerThanABatchIsSplitAt64Records();
    void recordSplitAcrossWritesCountsOnceWhole();
    void withoutAFocusWidgetTheBatchIsDropped();
    void unacceptedWheelTravelsUpToTheParent();
    void deviceThatEndsOrFailsStopsBeingWatched_data();
    void deviceThatEndsOrFailsStopsBeingWatched();
    void descriptorZeroIsAValidDevice();
    void withoutADeviceTheReaderIsInert();

private:
    // The notifier is a child object of the reader; null means that the reader is watching no
    // device.
    QSocketNotifier *notifierOf(RotaryEncoderReader &reader) { return reader.findChild<QSocketNotifier *>(); }

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, so it must not be deleted here and is dangling between
    // cleanup and the next init.
    WheelCatcher *m_focus = nullptr;
};

void tst_RotaryEncoderReader::init()
{
    m_root = std::make_unique<TestRoot>();
    m_window = std::make_unique<QWidget>();
    m_window->resize(100, 100);
    m_focus = new WheelCatcher(true, m_window.get());
    // Set away from the window's corner, so that a position given in window coordinates would
    // differ from the (0, 0) the tests expect.
    m_focus->setGeometry(10, 20, 50, 50);
    m_window->show();
    m_window->activateWindow();
    // QApplication::focusWidget() stays null while no window is active, so the window has to be
    // active before the focus can be checked.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_focus->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_focus);
}

void tst_RotaryEncoderReader::cleanup()
{
    m_window.reset();
    m_root.reset();
}

void tst_RotaryEncoderReader::deviceIsFoundByItsPublishedName_data()
{
    // Devices as "entry=name" (no "=" when no name is published), and the
    // entry expected to be found ("" for none).
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the encoder") << QStringList { "event0=orvanel-rotary" } << "event0";
    QTest::newRow("among other devices") << QStringList { "event0=gpio-keys", "event1=touchscreen",
                                                          "event2=orvanel-rotary" }
                                         << "event2";
    // This row and the next check both directions of a partial match: neither a longer nor a
    // shorter name may be taken for the encoder.
    QTest::newRow("a name that only begins alike") << QStringList { "event0=orvanel-rotary-2" } << "";
    QTest::newRow("a shorter name") << QStringList { "event0=orvanel" } << "";
    QTest::newRow("no name published") << QStringList { "event0" } << "";
    // The published name is right here, but the entry is not called event-something, so the name
    // alone is not enough.
    QTest::newRow("not an event device") << QStringList { "mouse0=orvanel-rotary" } << "";
    // The path is far longer than the 32 bytes a fixed buffer would hold.
    QTest::newRow("long entry name") << QStringList { "event-of-a-long-name-0123456789abcdef=orvanel-rotary" }
                                     << "event-of-a-long-name-0123456789abcdef";
}

void tst_RotaryEncoderReader::deviceIsFoundByItsPublishedName()
{
    QFETCH(QStringList, devices);
    QFETCH(QString, expected);
    std::vector<std::unique_ptr<SimulatedRotaryEncoder>> encoders;
    for (const QString &device : devices) {
        const QStringList parts = device.split('=');
        // An entry without "=" splits into one part: value(1) then gives an empty name instead of
        // failing, and the part count selects NameMissing.
        encoders.push_back(std::make_unique<SimulatedRotaryEncoder>(
            m_root->root(), parts.at(0), parts.value(1).toUtf8(),
            parts.size() > 1 ? SimulatedRotaryEncoder::NoFailure : SimulatedRotaryEncoder::NameMissing));
        QVERIFY(encoders.back()->create());
    }
    const int fd = RotaryEncoderReader::getFdByName("orvanel-rotary");
    if (expected.isEmpty()) {
        QCOMPARE(fd, -1);
        return;
    }
    // Zero is a valid descriptor, so only negative values count as not found. The caller owns the
    // descriptor and has to close it.
    QVERIFY(fd >= 0);
    QVERIFY(sameFile(fd, m_root->root()->path("/dev/input/" + expected)));
    // Without O_NONBLOCK a read with nothing waiting would block the thread that runs the user
    // interface.
    QVERIFY(::fcntl(fd, F_GETFL) & O_NONBLOCK);
    ::close(fd);
}

void tst_RotaryEncoderReader::missingInputDirectoryFindsNothing()
{
    // Removes the whole directory, so the lookup cannot even list entries; it must answer -1 as it
    // does when no name matches.
    QVERIFY(QDir(m_root->root()->path("/dev/input")).removeRecursively());
    QCOMPARE(RotaryEncoderReader::getFdByName("orvanel-rotary"), -1);
}

void tst_RotaryEncoderReader::eachBatchGivesOneWheelEvent_data()
{
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<QList<int>>("deltas");
    const quint16 rel = SimulatedRotaryEncoder::RelativeEvent;
    const quint16 syn = SimulatedRotaryEncoder::SyncEvent;
    const quint16 key = SimulatedRotaryEncoder::KeyEvent;
    // The values of a batch are added and multiplied by 120: 1 gives 120, 1 + 1 gives 240 across a
    // sync record, and -3 gives -360.
    QTest::newRow("one step") << QList<Record> { { rel, 0, 1 }, { syn, 0, 0 } } << QList<int> { 120 };
    QTest::newRow("step, sync, step") << QList<Record> { { rel, 0, 1 }, { syn, 0, 0 }, { rel, 0, 1 } }
                                      << QList<int> { 240 };
    QTest::newRow("three steps back") << QList<Record> { { rel, 0, -3 }, { syn, 0, 0 } } << QList<int> { -360 };
    // The sum is 1 - 1 = 0, and a batch without net movement sends no event at all rather than one
    // with delta 0.
    QTest::newRow("forth and back") << QList<Record> { { rel, 0, 1 }, { rel, 0, -1 } } << QList<int> {};
    QTest::newRow("only sync") << QList<Record> { { syn, 0, 0 } } << QList<int> {};
    QTest::newRow("a key record counts like a step") << QList<Record> { { key, 28, 1 } } << QList<int> { 120 };
    // Values a broken driver might send: the delta is clamped, not wrapped.
    QTest::newRow("huge values") << QList<Record> { { rel, 0, INT_MAX }, { rel, 0, INT_MAX } }
                                 << QList<int> { INT_MAX };
    // The clamp has to hold at the lower end as well: a 32-bit sum of INT_MIN and INT_MIN would
    // wrap to 0 and the turn would vanish.
    QTest::newRow("huge negative values")
        << QList<Record> { { rel, 0, INT_MIN }, { rel, 0, INT_MIN } } << QList<int> { INT_MIN };
}

void tst_RotaryEncoderReader::eachBatchGivesOneWheelEvent()
{
    QFETCH(QList<Record>, records);
    QFETCH(QList<int>, deltas);
    SimulatedRotaryEncoder encoder(m_root->root());
    QVERIFY(encoder.create());
    RotaryEncoderReader reader;
    QVERIFY(notifierOf(reader));

    // All records go out in one write before the event loop runs, so the reader finds them
    // together as one batch.
    QVERIFY(encoder.writeRecords(records));
    // Waits for the bytes to be consumed, not for the deltas: some rows expect no event, and an
    // empty list would match before anything was read.
    QTRY_COMPARE(encoder.pendingBytes(), 0);
    QCOMPARE(m_focus->deltas, deltas);
    for (const QPoint &pos : qAsConst(m_focus->positions))
        QCOMPARE(pos, QPoint(0, 0));

    // The reader goes on with the next turn.
    m_focus->deltas.clear();
    QVERIFY(encoder.turn(2));
    QTRY_COMPARE(m_focus->deltas, QList<int> { 240 });
}

void tst_RotaryEncoderReader::burstLargerThanABatchIsSplitAt64Records()
{
    SimulatedRotaryEncoder encoder(m_root->root());
    QVERIFY(encoder.create());
    RotaryEncoderReader reader;
    QList<int> values;
    for (int i = 0; i < 70; ++i)
        values << 1;
    // Index 65 is the second record of the second batch, which holds 70 - 64 = 6 records: five of
    // +1 and one of -1 make 4 steps, or 480. The first batch gives 64 * 120 = 7680.
    values[65] = -1; // in the second batch
    QVERIFY(encoder.writeValues(values));
    QCOMPARE(encoder.pendingBytes(), 70 * SimulatedRotaryEncoder::recordSize());
    QTRY_COMPARE(encoder.pendingBytes(), 0);
    QCOMPARE(m_focus->deltas, (QList<int> { 64 * 120, 4 * 120 }));
}

void tst_RotaryEncoderReader::recordSplitAcrossWritesCountsOnceWhole()
{
    SimulatedRotaryEncoder encoder(m_root->root());
    QVERIFY(encoder.create());
    RotaryEncoderReader reader;
    const QByteArray step = SimulatedRotaryEncoder::encode({ SimulatedRotaryEncoder::RelativeEvent, 0, 1 });
    // The value differs from that of the whole step, so a record lost, counted twice or put
    // together wrongly changes the delta.
    const QByteArray back = SimulatedRotaryEncoder::encode({ SimulatedRotaryEncoder::RelativeEvent, 0, -2 });
    // One whole record and the first 10 bytes of the next: a short read.
    QVERIFY(encoder.writeBytes(step + back.left(10)));
    QTRY_COMPARE(encoder.pendingBytes(), 0);
    // The ten loose bytes have left the device by now but must not count yet; only the whole
    // record gives its 120.
    QCOMPARE(m_focus->deltas, QList<int> { 120 });
    // The rest arrives: the record counts once, and the stream stays aligned.
    QVERIFY(encoder.writeBytes(back.mid(10) + step));
    QTRY_COMPARE(encoder.pendingBytes(), 0);
    // The completed record and the one behind it form one batch: -2 + 1 = -1 step, hence -120.
    QCOMPARE(m_focus->deltas, (QList<int> { 120, -120 }));
    QVERIFY(encoder.turn(3));
    QTRY_COMPARE(m_focus->deltas, (QList<int> { 120, -120, 360 }));
}

void tst_RotaryEncoderReader::withoutAFocusWidgetTheBatchIsDropped()
{
    SimulatedRotaryEncoder encoder(m_root->root());
    QVERIFY(encoder.create());
    RotaryEncoderReader reader;
    m_focus->clearFocus();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(encoder.turn(5));
    // The records are read all the same.
    QTRY_COMPARE(encoder.pendingBytes(), 0);
    QVERIFY(m_focus->deltas.isEmpty());

    m_focus->setFocus();
    QVERIFY(encoder.turn(1));
    // Exactly one step arrives: had the five earlier steps been saved up, this would be 6 * 120 =
    // 720.
    QTRY_COMPARE(m_focus->deltas, QList<int> { 120 });
}

void tst_RotaryEncoderReader::unacceptedWheelTravelsUpToTheParent()
{
    // A list that leaves the wheel to its frame: the frame gets the event,
    // with the position in its own coordinates.
    auto *frame = new WheelCatcher(true, m_window.get());
    frame->setGeometry(0, 0, 100, 100);
    auto *list = new WheelCatcher(false, frame);
    // The offset inside the frame is what the position check relies on: the list's own (0, 0) is
    // (7, 9) in the frame's coordinates.
    list->setGeometry(7, 9, 30, 30);
    frame->show();
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);

    SimulatedRotaryEncoder encoder(m_root->root());
    QVERIFY(encoder.create());
    RotaryEncoderReader reader;
    QVERIFY(encoder.turn(-1));
    QTRY_COMPARE(frame->deltas, QList<int> { -120 });
    QCOMPARE(list->deltas, QList<int> { -120 });
    QCOMPARE(frame->positions, QList<QPoint> { QPoint(7, 9) });
    // The window above the accepting frame does not see it.
    QVERIFY(m_focus->deltas.isEmpty());

    // The same path for events sent by the program itself.
    QVERIFY(RotaryEncoderReader::sendWheelEvent(list, 240));
    // Compared without waiting, because sendWheelEvent delivers the event before it returns.
    QCOMPARE(frame->deltas, (QList<int> { -120, 240 }));
    // The result is false when no widget on the way up accepts the event. The refusing widget
    // belongs to m_window, which deletes it.
    QVERIFY(!RotaryEncoderReader::sendWheelEvent(new WheelCatcher(false, m_window.get()), 120));
}

void tst_RotaryEncoderReader::deviceThatEndsOrFailsStopsBeingWatched_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QList<int>>("deltas");
    // Three steps were written before the end of the file, so 3 * 120 = 360 still arrives; on a
    // read error nothing could be read and no event is sent.
    QTest::newRow("end of file") << int(SimulatedRotaryEncoder::EndOfFile) << "has ended" << QList<int> { 360 };
    QTest::newRow("read error") << int(SimulatedRotaryEncoder::ReadError) << "cannot read" << QList<int> {};
}

void tst_RotaryEncoderReader::deviceThatEndsOrFailsStopsBeingWatched()
{
    QFETCH(int, failure);
    QFETCH(QString, warning);
    QFETCH(QList<int>, deltas);
    SimulatedRotaryEncoder encoder(m_root->root(), "event0", "orvanel-rotary",
                                   SimulatedRotaryEncoder::Failure(failure));
    QVERIFY(encoder.create());
    encoder.turn(3);
    // Registered before the reader exists, so that the warning cannot come too early. The test
    // also fails if no matching warning is ever printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    RotaryEncoderReader reader;
    QSocketNotifier *notifier = notifierOf(reader);
    QVERIFY(notifier);
    QSignalSpy activations(notifier, SIGNAL(activated(QSocketDescriptor, QSocketNotifier::Type)));
    // Records before the end still count; then the reader stops watching
    // instead of being woken for ever by a device that stays readable.
    QTRY_VERIFY(!notifier->isEnabled());
    QCOMPARE(m_focus->deltas, deltas);
    const int count = activations.count();
    // A descriptor of the test's own that stays readable: once it has woken
    // the loop twice, the device has been polled since, and would have woken
    // the reader had it still been watched.
    int pipeFds[2];
    QVERIFY(::pipe(pipeFds) == 0);
    QVERIFY(::write(pipeFds[1], "x", 1) == 1);
    {
        // The byte in the pipe is never read, so this notifier fires on every pass of the event
        // loop.
        QSocketNotifier probe(pipeFds[0], QSocketNotifier::Read);
        QSignalSpy probed(&probe, SIGNAL(activated(QSocketDescriptor, QSocketNotifier::Type)));
        QTRY_VERIFY(probed.count() >= 2);
    }
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    QCOMPARE(activations.count(), count);
}

void tst_RotaryEncoderReader::descriptorZeroIsAValidDevice()
{
    SimulatedRotaryEncoder encoder(m_root->root());
    QVERIFY(encoder.create());
    // With standard input closed, the device opens as descriptor 0.
    const int savedStdin = ::dup(0);
    // The copy is the only way back to standard input once descriptor 0 has been closed.
    QVERIFY(savedStdin >= 0);
    ::close(0);
    // The system hands out the lowest free descriptor, which is 0 now. The encoder was created
    // earlier so that nothing it opens can take that number.
    auto reader = std::make_unique<RotaryEncoderReader>();
    QSocketNotifier *notifier = notifierOf(*reader);
    // Kept as a flag and checked last, because a failing QVERIFY returns at once and would leave
    // standard input closed.
    const bool zero = notifier && notifier->socket() == 0;
    if (zero) {
        QVERIFY(encoder.turn(1));
        QTRY_COMPARE(m_focus->deltas, QList<int> { 120 });
    }
    // The reader goes before dup2, which would otherwise replace the device under a notifier still
    // watching descriptor 0.
    reader.reset();
    QCOMPARE(::dup2(savedStdin, 0), 0);
    ::close(savedStdin);
    QVERIFY2(zero, "the device on descriptor 0 was not used");
}

void tst_RotaryEncoderReader::withoutADeviceTheReaderIsInert()
{
    SimulatedRotaryEncoder encoder(m_root->root(), "event0", "orvanel-rotary", SimulatedRotaryEncoder::DeviceMissing);
    // Creating the simulation succeeds even for a missing device; the failure shows only when the
    // reader looks for it.
    QVERIFY(encoder.create());
    RotaryEncoderReader reader;
    QCOMPARE(notifierOf(reader), nullptr);
}

QTEST_MAIN(tst_RotaryEncoderReader)
#include "tst_rotaryencoderreader.moc"
