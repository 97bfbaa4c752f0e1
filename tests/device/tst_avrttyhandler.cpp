#include "AvrTtyHandler.h"
#include "MeasurementBoardController.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "SimulatedAvrLine.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "SimulatedMicrocontroller.h"
#include "SpyBytes.h"
#include "TestRoot.h"
#include "WriteTimeline.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The program's shared line keeps its port for good (it has no parent); each
// test here frees its handler's port itself, so that no port is left reading
// a pseudo-terminal that the next test's root has already closed.

namespace {

// A measurement controller whose commands go out through the handler under
// test, as the registry's controller's go out through the registry's line.
class ControllerOnLine : public MeasurementBoardController
{
public:
    explicit ControllerOnLine(AvrTtyHandler *line)
        : m_line(line)
    {
        // No resend while the test takes its time to answer.
        Timeouts timeouts;
        timeouts.acknowledgementMs = 60000;
        timeouts.answerMs = 60000;
        setTimeouts(timeouts);
    }

private:
    void sendToBoard(const QByteArray &bytes) override
    {
        m_line->sendAvrByteArray(AvrTtyHandler::MeasurementAvr, bytes);
    }

    AvrTtyHandler *m_line;
};

} // namespace

class tst_AvrTtyHandler : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void constructionSelectsIoThenMeasurementAndSendsStartBytes();
    void lineIsSwitchedBeforeEachSendAndOnlyForKnownIds();
    void inputIsCreditedToTheMicrocontrollerSelectedLast();
    void sendToUnknownIdLeavesLineAndDropsInput();
    void chunksArePassedOnUnframed();
    void missingLineStillBuildsASilentHandler();
    void secondWiringReplacesTheFirstAndPassThroughCutsIt_data();
    void secondWiringReplacesTheFirstAndPassThroughCutsIt();

private:
    std::unique_ptr<TestRoot> m_root;
};

void tst_AvrTtyHandler::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->startPeers());
}

void tst_AvrTtyHandler::cleanup()
{
    m_root.reset();
}

void tst_AvrTtyHandler::constructionSelectsIoThenMeasurementAndSendsStartBytes()
{
    SimulatedAvrLine *line = m_root->instrument()->avrLine();
    AvrTtyHandler avr("/dev/ttyAPP1", TtyHandler::Baud115200);
    const std::unique_ptr<TtyHandler> port(avr.port());
    QCOMPARE(m_root->root()->gpioTrace(138), QByteArray("01"));
    QTRY_COMPARE(line->received(), QByteArray("aa"));
    QCOMPARE(avr.lastSelected(), int(AvrTtyHandler::MeasurementAvr));
    QCOMPARE(bool(avr.port()->portSettings().c_cflag & CRTSCTS), true);
}

void tst_AvrTtyHandler::lineIsSwitchedBeforeEachSendAndOnlyForKnownIds()
{
    // Line 138 and the port joined into one stream show which came first.
    m_root->instrument()->avrLine()->close();
    WriteTimeline timeline(m_root->root(), { "/dev/ttyAPP1", "/sys/class/gpio/gpio138/value" });
    QVERIFY2(timeline.isValid(), "cannot join line 138 and the port into one stream");
    AvrTtyHandler avr("/dev/ttyAPP1", TtyHandler::Baud115200);
    const std::unique_ptr<TtyHandler> port(avr.port());
    QCOMPARE(timeline.take(), QByteArray("0a1a"));
    avr.sendAvrByteArray(AvrTtyHandler::IoAvr, "[1]");
    avr.sendAvrByteArray(AvrTtyHandler::AVR_ID(2), "yz");
    avr.sendAvrByteArray(AvrTtyHandler::MeasurementAvr, "[m]");
    QCOMPARE(timeline.take(), QByteArray("0[1]yz1[m]"));
}

void tst_AvrTtyHandler::inputIsCreditedToTheMicrocontrollerSelectedLast()
{
    AvrTtyHandler avr("/dev/ttyAPP1", TtyHandler::Baud115200);
    const std::unique_ptr<TtyHandler> port(avr.port());
    QSignalSpy io(&avr, SIGNAL(ioAvrDataReceived(QByteArray)));
    QSignalSpy meas(&avr, SIGNAL(MeasurementAvrDataReceived(QByteArray)));
    SimulatedAvrLine *line = m_root->instrument()->avrLine();

    avr.sendAvrByteArray(AvrTtyHandler::MeasurementAvr, "[m]");
    QTRY_COMPARE(m_root->instrument()->measurementMicrocontroller()->received().right(3), QByteArray("[m]"));
    line->send("M1");
    QTRY_COMPARE(meas.count(), 1);
    QCOMPARE(meas.at(0).at(0).toByteArray(), QByteArray("M1"));

    // The measurement microcontroller answers late, after the IO one was
    // selected; the IO microcontroller itself stays silent.
    m_root->instrument()->ioMicrocontroller()->setFailure(SimulatedIoMicrocontroller::StaySilent);
    avr.sendAvrByteArray(AvrTtyHandler::IoAvr, "[1]");
    QTRY_COMPARE(m_root->instrument()->ioMicrocontroller()->received().right(3), QByteArray("[1]"));
    line->send("late");
    QTRY_COMPARE(io.count(), 1);
    QCOMPARE(io.at(0).at(0).toByteArray(), QByteArray("late"));
    QCOMPARE(meas.count(), 1);
    QCOMPARE(m_root->root()->gpioTrace(138), QByteArray("0110"));
}

void tst_AvrTtyHandler::sendToUnknownIdLeavesLineAndDropsInput()
{
    AvrTtyHandler avr("/dev/ttyAPP1", TtyHandler::Baud115200);
    const std::unique_ptr<TtyHandler> port(avr.port());
    QSignalSpy io(&avr, SIGNAL(ioAvrDataReceived(QByteArray)));
    QSignalSpy meas(&avr, SIGNAL(MeasurementAvrDataReceived(QByteArray)));
    avr.sendAvrByteArray(AvrTtyHandler::AVR_ID(2), "xy");
    QCOMPARE(m_root->root()->gpioTrace(138), QByteArray("01"));
    QTRY_COMPARE(m_root->instrument()->avrLine()->received(), QByteArray("aaxy"));

    // The handler reads the port before this spy hears of it.
    QSignalSpy read(avr.port(), SIGNAL(readyRead()));
    QTest::ignoreMessage(QtDebugMsg, "unknown: 4142");
    m_root->instrument()->avrLine()->send("AB");
    QTRY_VERIFY(read.count() >= 1);
    QCOMPARE(io.count() + meas.count(), 0);
}

void tst_AvrTtyHandler::chunksArePassedOnUnframed()
{
    AvrTtyHandler avr("/dev/ttyAPP1", TtyHandler::Baud115200);
    const std::unique_ptr<TtyHandler> port(avr.port());
    QSignalSpy meas(&avr, SIGNAL(MeasurementAvrDataReceived(QByteArray)));
    m_root->instrument()->avrLine()->send("[abc");
    QTRY_COMPARE(meas.count(), 1);
    m_root->instrument()->avrLine()->send("d][e");
    QTRY_COMPARE(meas.count(), 2);
    QCOMPARE(meas.at(0).at(0).toByteArray() + meas.at(1).at(0).toByteArray(), QByteArray("[abcd][e"));
}

void tst_AvrTtyHandler::missingLineStillBuildsASilentHandler()
{
    m_root->instrument()->avrLine()->close();
    AvrTtyHandler avr("/dev/ttyAPP1", TtyHandler::Baud115200);
    const std::unique_ptr<TtyHandler> port(avr.port());
    QVERIFY(!avr.port()->isPortOpen());
    // The select line is still switched as usual.
    QCOMPARE(m_root->root()->gpioTrace(138), QByteArray("01"));
    avr.sendAvrByteArray(AvrTtyHandler::IoAvr, "[1]");
    QCOMPARE(avr.lastSelected(), int(AvrTtyHandler::IoAvr));
}

// Each measurement controller waits for the acknowledgement of a request of
// its own, so that a chunk reaching it shows (an idle controller drops bytes
// it did not ask for); the dialer re-emits every chunk it is handed.
void tst_AvrTtyHandler::secondWiringReplacesTheFirstAndPassThroughCutsIt_data()
{
    QTest::addColumn<bool>("samePair");
    QTest::newRow("another pair") << false;
    QTest::newRow("the same pair again") << true;
}

void tst_AvrTtyHandler::secondWiringReplacesTheFirstAndPassThroughCutsIt()
{
    QFETCH(bool, samePair);
    using Controller = MeasurementBoardController;
    using Dialer = ReturnElectrodeMonitoringControllerImpl;

    AvrTtyHandler avr("/dev/ttyAPP1", TtyHandler::Baud115200);
    const std::unique_ptr<TtyHandler> port(avr.port());
    SimulatedAvrLine *line = m_root->instrument()->avrLine();
    // The test answers for the board.
    SimulatedMeasurementMicrocontroller *board = m_root->instrument()->measurementMicrocontroller();
    board->setRawMode(true);
    ControllerOnLine firstMeasurement(&avr);
    ControllerOnLine otherMeasurement(&avr);
    Dialer firstRem;
    Dialer otherRem;
    ControllerOnLine &secondMeasurement = samePair ? firstMeasurement : otherMeasurement;
    Dialer &secondRem = samePair ? firstRem : otherRem;
    QSignalSpy toFirstRem(&firstRem, &Dialer::ioAvrDataReceived);
    QSignalSpy toSecondRem(&secondRem, &Dialer::ioAvrDataReceived);
    QSignalSpy fromMeasurement(&avr, &AvrTtyHandler::MeasurementAvrDataReceived);
    QSignalSpy fromIo(&avr, &AvrTtyHandler::ioAvrDataReceived);

    avr.connectControllers(&firstMeasurement, &firstRem);
    firstMeasurement.getHardwareStatus();
    avr.connectControllers(&secondMeasurement, &secondRem);
    if (!samePair)
        secondMeasurement.getHardwareStatus();
    const QByteArray request = SimulatedMeasurementMicrocontroller::command('H');
    QTRY_VERIFY(board->received().endsWith(samePair ? request : request + request));
    QCOMPARE(firstMeasurement.getComandState(), int(Controller::CommsWaitingForAck));
    QCOMPARE(secondMeasurement.getComandState(), int(Controller::CommsWaitingForAck));

    // The acknowledgement reaches the second controller once; the first,
    // waiting for its acknowledgement, never hears of it.
    line->send("Y");
    QTRY_COMPARE(carried(fromMeasurement), QByteArray("Y"));
    QTRY_VERIFY(secondMeasurement.lineQuiet());
    const int firstState = samePair ? Controller::CommsWaitingForAnswer : Controller::CommsWaitingForAck;
    QCOMPARE(secondMeasurement.getComandState(), int(Controller::CommsWaitingForAnswer));
    QCOMPARE(firstMeasurement.getComandState(), firstState);
    // So does the start of an answer whose rest never comes: the second reads
    // it once its burst has ended, and takes nothing of it.
    line->send("[H");
    QTRY_COMPARE(carried(fromMeasurement), QByteArray("Y[H"));
    QTRY_VERIFY(secondMeasurement.lineQuiet());
    QCOMPARE(secondMeasurement.getComandState(), int(Controller::CommsWaitingForAnswer));
    QCOMPARE(secondMeasurement.pendingInputBytes(), 0);
    QCOMPARE(firstMeasurement.getComandState(), firstState);
    QCOMPARE(firstMeasurement.pendingInputBytes(), 0);

    avr.sendAvrByteArray(AvrTtyHandler::IoAvr, QByteArray());
    line->send("?");
    QTRY_COMPARE(fromIo.count(), 1);
    QCOMPARE(toSecondRem.count(), 1);
    QCOMPARE(toFirstRem.count(), samePair ? 1 : 0);

    // The line's own signals still carry the bytes: no controller hears them.
    avr.passThrough();
    line->send("?");
    QTRY_COMPARE(fromIo.count(), 2);
    avr.sendAvrByteArray(AvrTtyHandler::MeasurementAvr, QByteArray());
    line->send("??");
    QTRY_COMPARE(carried(fromMeasurement), QByteArray("Y[H??"));
    QCOMPARE(secondMeasurement.getComandState(), int(Controller::CommsWaitingForAnswer));
    QCOMPARE(secondMeasurement.pendingInputBytes(), 0);
    QCOMPARE(firstMeasurement.getComandState(), firstState);
    QCOMPARE(firstMeasurement.pendingInputBytes(), 0);
    QCOMPARE(toSecondRem.count(), 1);
    QCOMPARE(toFirstRem.count(), samePair ? 1 : 0);
}

QTEST_GUILESS_MAIN(tst_AvrTtyHandler)
#include "tst_avrttyhandler.moc"
