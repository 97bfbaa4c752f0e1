// The calibration pass-through in process: the PC on a real pseudo-terminal
// and the simulated measurement microcontroller in raw mode, every byte value
// both ways, with the measurement controller and the REM dialer cut off.
#include "ServiceRig.h"

#include "AvrTtyHandler.h"
#include "MeasurementBoardController.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "ScreenMeasurementCal.h"
#include "ScreenMeasurementCalPrivate.h"
#include "SimulatedIoMicrocontroller.h"
#include "SpyBytes.h"

#include <QSignalSpy>

namespace {

QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

} // namespace

class tst_ScreenMeasurementCal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyByteValuePassesUnchangedBothWays_data();
    void everyByteValuePassesUnchangedBothWays();
    void controllerAndDialerReceiveNothing();
    void noSingleByteReachesAController();
    void keysChangeNothing();
    void failedBringUpStepShowsItsTextAndRelaysNothing_data();
    void failedBringUpStepShowsItsTextAndRelaysNothing();

private:
    void open();

    ServiceRig m_rig;
    std::unique_ptr<ScreenMeasurementCal> m_screen;
};

void tst_ScreenMeasurementCal::initTestCase()
{
    m_rig.start();
}

void tst_ScreenMeasurementCal::init()
{
    m_rig.prepare();
    m_rig.mcu->setRawMode(true);
    m_rig.mcu->clearReceived();
    m_rig.mcu->clearReplied();
}

void tst_ScreenMeasurementCal::cleanup()
{
    m_screen.reset();
    m_rig.mcu->setRawMode(false);
    // The controller is cut off from the board for good: nothing it sent
    // can be answered, so its link is only reset.
    m_rig.controller->reset();
    // A failed bring-up leaves the USB functions half loaded.
    if (!m_rig.usbPc->isPresent())
        m_rig.resetUsb();
}

void tst_ScreenMeasurementCal::open()
{
    m_screen = std::make_unique<ScreenMeasurementCal>(Canvas::instance());
    Canvas::instance()->addScreen(m_screen.get());
    QVERIFY2(m_rig.usbPc->isPresent(), "the USB serial port did not come up");
}

void tst_ScreenMeasurementCal::everyByteValuePassesUnchangedBothWays_data()
{
    QTest::addColumn<int>("chunkSize");
    QTest::newRow("one write") << 256;
    QTest::newRow("writes of 7 bytes") << 7;
    QTest::newRow("byte by byte") << 1;
}

void tst_ScreenMeasurementCal::everyByteValuePassesUnchangedBothWays()
{
    QFETCH(int, chunkSize);

    open();
    const QByteArray bytes = everyByteValue();
    for (int i = 0; i < bytes.size(); i += chunkSize)
        QVERIFY(m_rig.usbPc->send(bytes.mid(i, chunkSize)));
    QTRY_COMPARE(m_rig.mcu->received(), bytes);
    QCOMPARE(m_rig.fs->gpioValue(138), '1');

    for (int i = 0; i < bytes.size(); i += chunkSize)
        m_rig.mcu->reply(bytes.mid(i, chunkSize));
    QTRY_COMPARE(m_rig.usbPc->received(), bytes);
    QCOMPARE(m_rig.line->unrouted(), QByteArray());
}

void tst_ScreenMeasurementCal::controllerAndDialerReceiveNothing()
{
    open();
    AvrTtyHandler *line = m_rig.backend->avrTty();
    QSignalSpy versions(m_rig.controller, &MeasurementBoardController::versionDataReceived);
    QSignalSpy dialer(static_cast<ReturnElectrodeMonitoringControllerImpl *>(m_rig.backend->remController()),
                      &ReturnElectrodeMonitoringControllerImpl::ioAvrDataReceived);
    QSignalSpy fromIo(line, &AvrTtyHandler::ioAvrDataReceived);

    // The controller's own request reaches the board; its well-formed answer
    // goes to the PC, not to the controller.
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(m_rig.mcu->received(), SimulatedMeasurementMicrocontroller::command('V'));
    const QByteArray answer = "Y" + m_rig.mcu->answerPacket('V');
    m_rig.mcu->reply(answer);
    QTRY_COMPARE(m_rig.usbPc->received(), answer);
    QCOMPARE(versions.count(), 0);

    // Bytes of the IO microcontroller reach no one, the PC included.
    m_rig.usbPc->clearReceived();
    line->sendAvrByteArray(AvrTtyHandler::IoAvr, QByteArray());
    m_rig.instrument()->ioMicrocontroller()->reply("[5]");
    QTRY_COMPARE(carried(fromIo), QByteArray("[5]"));
    QCOMPARE(dialer.count(), 0);
    m_rig.usbPc->send("?");
    QTRY_COMPARE(m_rig.mcu->received().right(1), QByteArray("?"));
    m_rig.mcu->reply("!");
    QTRY_COMPARE(m_rig.usbPc->received(), QByteArray("!"));
}

// One byte is enough to tell: an acknowledgement would move the waiting
// controller on, and the dialer passes on every chunk it is given.
void tst_ScreenMeasurementCal::noSingleByteReachesAController()
{
    open();
    AvrTtyHandler *line = m_rig.backend->avrTty();
    QVERIFY(line->isPassingThrough());
    QSignalSpy dialer(static_cast<ReturnElectrodeMonitoringControllerImpl *>(m_rig.backend->remController()),
                      &ReturnElectrodeMonitoringControllerImpl::ioAvrDataReceived);
    QSignalSpy fromIo(line, &AvrTtyHandler::ioAvrDataReceived);

    m_rig.controller->getHardwareStatus();
    QTRY_COMPARE(m_rig.mcu->received(), SimulatedMeasurementMicrocontroller::command('H'));
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAck));
    m_rig.mcu->reply("Y");
    QTRY_COMPARE(m_rig.usbPc->received(), QByteArray("Y"));
    QCOMPARE(m_rig.controller->getComandState(), int(MeasurementBoardController::CommsWaitingForAck));
    QCOMPARE(m_rig.controller->pendingInputBytes(), 0);

    line->sendAvrByteArray(AvrTtyHandler::IoAvr, QByteArray());
    m_rig.instrument()->ioMicrocontroller()->reply("?");
    QTRY_COMPARE(carried(fromIo), QByteArray("?"));
    QCOMPARE(dialer.count(), 0);
}

void tst_ScreenMeasurementCal::keysChangeNothing()
{
    open();
    const QString text = m_screen->findChild<QLabel *>("label_2")->text();
    for (Qt::Key key : { Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F6, Qt::Key_F7, Qt::Key_Escape })
        ScreenTest::pressKey(key);
    // Whatever the keys did has happened by the time these bytes are through.
    m_rig.usbPc->send("k");
    QTRY_COMPARE(m_rig.mcu->received(), QByteArray("k"));
    QCOMPARE(Canvas::instance()->screens().last(), m_screen.get());
    QVERIFY(m_screen->isVisible());
    QCOMPARE(m_screen->findChild<QLabel *>("label_2")->text(), text);
}

void tst_ScreenMeasurementCal::failedBringUpStepShowsItsTextAndRelaysNothing_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("text");

    QTest::newRow("internal drive") << "rmmod g_mass_storage"
                                    << "<p style=\"color:red\">Failed to reset internal drive, please restart unit</p>";
    QTest::newRow("device controller")
        << "modprobe fsl_usb2_udc"
        << "<p style=\"color:red\">Failed to initialise USB Device Controller, please restart unit</p>";
    QTest::newRow("serial function")
        << "modprobe g_serial"
        << "<p style=\"color:red\">Failed to initialise USB serial port, please restart unit</p>";
}

void tst_ScreenMeasurementCal::failedBringUpStepShowsItsTextAndRelaysNothing()
{
    QFETCH(QString, failing);
    QFETCH(QString, text);

    m_rig.resetUsb();
    m_rig.usbDrives->failCommand(failing);
    m_screen = std::make_unique<ScreenMeasurementCal>(Canvas::instance());
    QCOMPARE(m_screen->findChild<QLabel *>("label_2")->text(), text);
    QCOMPARE(m_rig.fs->commandLog().last(), failing);
    QVERIFY(!m_rig.usbPc->isPresent());

    // The cut-off is in force all the same: the board's bytes are dropped.
    QSignalSpy versions(m_rig.controller, &MeasurementBoardController::versionDataReceived);
    QSignalSpy fromBoard(m_rig.backend->avrTty(), &AvrTtyHandler::MeasurementAvrDataReceived);
    m_rig.controller->getFirmwareVersion();
    QTRY_COMPARE(m_rig.mcu->received(), SimulatedMeasurementMicrocontroller::command('V'));
    const QByteArray answer = "Y" + m_rig.mcu->answerPacket('V');
    m_rig.mcu->reply(answer);
    QTRY_COMPARE(carried(fromBoard), answer);
    QCOMPARE(versions.count(), 0);
}

QTEST_MAIN(tst_ScreenMeasurementCal)
#include "tst_screenmeasurementcal.moc"
