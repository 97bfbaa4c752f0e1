#include "AvrTtyHandler.h"
#include "MeasurementBoardController.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "SimulatedAvrLine.h"
#include "SimulatedMicrocontroller.h"
#include "TestRoot.h"
#include "WriteTimeline.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The program's shared line keeps its port for good (it has no parent); each
// test here frees its handler's port itself, so that no port is left reading
// a pseudo-terminal that the next test's root has already closed.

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

// The dialer re-emits every chunk it is handed, so its signal shows which
// dialer the line reaches.
void tst_AvrTtyHandler::secondWiringReplacesTheFirstAndPassThroughCutsIt()
{
    AvrTtyHandler avr("/dev/ttyAPP1", TtyHandler::Baud115200);
    const std::unique_ptr<TtyHandler> port(avr.port());
    MeasurementBoardController measurement;
    ReturnElectrodeMonitoringControllerImpl first;
    ReturnElectrodeMonitoringControllerImpl second;
    QSignalSpy toFirst(&first, &ReturnElectrodeMonitoringControllerImpl::ioAvrDataReceived);
    QSignalSpy toSecond(&second, &ReturnElectrodeMonitoringControllerImpl::ioAvrDataReceived);
    QSignalSpy fromIo(&avr, &AvrTtyHandler::ioAvrDataReceived);
    avr.connectControllers(&measurement, &first);
    avr.connectControllers(&measurement, &second);
    SimulatedAvrLine *line = m_root->instrument()->avrLine();
    avr.sendAvrByteArray(AvrTtyHandler::IoAvr, QByteArray());

    line->send("?");
    QTRY_COMPARE(fromIo.count(), 1);
    QCOMPARE(toSecond.count(), 1);
    QCOMPARE(toFirst.count(), 0);

    // The line's own signal still carries the bytes: no dialer hears them.
    avr.passThrough();
    line->send("?");
    QTRY_COMPARE(fromIo.count(), 2);
    QCOMPARE(toSecond.count(), 1);
    QCOMPARE(toFirst.count(), 0);
}

QTEST_GUILESS_MAIN(tst_AvrTtyHandler)
#include "tst_avrttyhandler.moc"
