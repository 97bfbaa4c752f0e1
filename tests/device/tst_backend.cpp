/*
 * Checks what building the process-wide Backend leaves behind: the services that exist, the values
 * written to GPIO files, the shell commands run and the directories created. initTestCase makes
 * the simulated root, starts the peers where devices are compiled in and only then asks for the
 * registry, which the test slots share. The traces and the command log grow over the whole run, so
 * a slot that writes to a GPIO line or runs a command changes what later slots read. The last two
 * slots send traffic over the simulated serial line and are skipped when VXD_NO_DEVICES is
 * defined.
 */
#include "AvrTtyHandler.h"
#include "Backend.h"
#include "BlueToothManager.h"
#include "BluetoothFavourites.h"
#include "DateTimeSettings.h"
#include "LanguageSettings.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "SimulatedAvrLine.h"
#include "SimulatedBluetoothModule.h"
#include "SimulatedMicrocontroller.h"
#include "TestResultManager.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"
#include "UsbDriveController.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// The registry is a process-wide singleton: one test program builds it once,
// either against the simulated instrument or with no devices at all.
class tst_Backend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void createsEveryServiceOnceAndHandsOutTheSameRegistry();
    void startBytesAndSelectLineFollowTheCreationOrder();
    void bluetoothFavouritesComeFirstAndSetTheModuleUp();
    void storesCreateTheirDataDirectoriesUnderTheRoot();
    void lineInputReachesTheServiceOfTheSelectedMicrocontroller();
    void ioMicrocontrollerAnswersReachTheRemController();

private:
    std::unique_ptr<TestRoot> m_root;
    // Borrowed from Backend::instance(); the test never deletes it.
    Backend *m_backend = nullptr;
};

void tst_Backend::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
#ifndef VXD_NO_DEVICES
    // The peers must be up before the registry is built, because the services open their serial
    // ports and write to them while they are created.
    QVERIFY(m_root->startPeers());
#endif
    m_backend = Backend::instance();
    QVERIFY(m_backend);
}

void tst_Backend::createsEveryServiceOnceAndHandsOutTheSameRegistry()
{
    QCOMPARE(Backend::instance(), m_backend);
    QVERIFY(m_backend->avrTty());
    QVERIFY(m_backend->dateTimeSettings());
    QVERIFY(m_backend->leakageDetails());
    QVERIFY(m_backend->measurementController());
    QVERIFY(m_backend->bluetoothFavourties());
    QCOMPARE(Backend::instance()->bluetoothFavourties(), m_backend->bluetoothFavourties());
    QVERIFY(m_backend->remController());
    QVERIFY(m_backend->languageSettings());
    QCOMPARE(m_backend->languageSettings()->currentLanguage(), QString("/home/Translations/Vxd218_en"));
    // Created last, the USB drive controller has offered the transfer drive to a PC.
    QVERIFY(m_backend->usbDriveController());
    QCOMPARE(m_backend->usbDriveController()->getMode(), int(UsbDriveController::UsbExport));
    // Comparing the last three entries leaves room for commands of services created earlier. With
    // ten entries, mid(7) gives entries 7, 8 and 9.
    const QStringList log = m_root->root()->commandLog();
    QCOMPARE(log.mid(log.size() - 3),
             QStringList({ "sync", "modprobe fsl_usb2_udc", "modprobe g_mass_storage file=/mnt/ubiData/backfile" }));
    QVERIFY(m_backend->testSequenceManager());
    QVERIFY(m_backend->testResultManager());
    QCOMPARE(Backend::instance()->avrTty(), m_backend->avrTty());
}

void tst_Backend::startBytesAndSelectLineFollowTheCreationOrder()
{
    // The trace lists the written values in order: 0, then 1. Taking the first two keeps the check
    // valid after a later selection adds more.
    QCOMPARE(m_root->root()->gpioTrace(138).left(2), QByteArray("01"));
    // The measurement controller switched both relays off: coag, then cut.
    QCOMPARE(m_root->root()->gpioTrace(142), QByteArray("0"));
    QCOMPARE(m_root->root()->gpioTrace(17), QByteArray("0"));
#ifndef VXD_NO_DEVICES
    SimulatedInstrument *sim = m_root->instrument();
    QTRY_COMPARE(sim->avrLine()->received().left(2), QByteArray("aa"));
    QVERIFY(m_backend->avrTty()->port()->isPortOpen());
#else
    QVERIFY(!m_backend->avrTty()->port()->isPortOpen());
#endif
}

void tst_Backend::bluetoothFavouritesComeFirstAndSetTheModuleUp()
{
    BluetoothFavourites *favourites = m_backend->bluetoothFavourties();
    // Owned by the registry's private part, the only service with a Qt parent.
    QVERIFY(favourites->parent());
    QCOMPARE(m_root->root()->exportTrace(), QByteArray("22"));
    auto *manager = favourites->findChild<BlueToothManager *>();
    QVERIFY(manager);
    QVERIFY(manager->isMuxModeActive());
#ifndef VXD_NO_DEVICES
    QCOMPARE(m_root->root()->gpioTrace(22), QByteArray("0"));
    QTRY_VERIFY(m_root->instrument()->bluetoothModule()->isMuxMode());
    // The two commands are multiplexing on and echo off.
    QTRY_COMPARE(m_root->instrument()->bluetoothModule()->commands().size(), 2);
    QCOMPARE(m_root->instrument()->bluetoothModule()->echoMode(), 5);
#else
    // The mux flag checked above is the driver's own view: it is set even though no port is open.
    QVERIFY(!manager->port()->isPortOpen());
#endif
}

void tst_Backend::storesCreateTheirDataDirectoriesUnderTheRoot()
{
    for (const char *dir : { "/mnt/data/testSequences", "/mnt/data/refGraphs", "/mnt/data/testResults" })
        QVERIFY2(QDir(m_root->root()->path(dir)).exists(), dir);
    QCOMPARE(m_backend->testSequenceManager()->sequenceName(), QString());
    QCOMPARE(m_backend->testSequenceManager()->equipmentClass(), 0);
}

void tst_Backend::lineInputReachesTheServiceOfTheSelectedMicrocontroller()
{
#ifdef VXD_NO_DEVICES
    QSKIP("no serial line in this configuration");
#else
    AvrTtyHandler *avr = m_backend->avrTty();
    QSignalSpy meas(avr, SIGNAL(MeasurementAvrDataReceived(QByteArray)));
    QSignalSpy io(avr, SIGNAL(ioAvrDataReceived(QByteArray)));
    // A silent peer leaves the X below as the one byte that can reach a spy; an answer to "[5]"
    // would be counted too.
    m_root->instrument()->ioMicrocontroller()->setFailure(SimulatedIoMicrocontroller::StaySilent);
    avr->sendAvrByteArray(AvrTtyHandler::IoAvr, "[5]");
    // Once the command has arrived, the line is known to be switched to the IO microcontroller, so
    // the X that follows belongs to it.
    QTRY_VERIFY(m_root->instrument()->ioMicrocontroller()->received().endsWith("[5]"));
    m_root->instrument()->avrLine()->send("X");
    QTRY_COMPARE(io.count(), 1);
    QCOMPARE(meas.count(), 0);
#endif
}

void tst_Backend::ioMicrocontrollerAnswersReachTheRemController()
{
#ifdef VXD_NO_DEVICES
    QSKIP("no serial line in this configuration");
#else
    SimulatedIoMicrocontroller *io = m_root->instrument()->ioMicrocontroller();
    // The previous slot left the shared peer silent.
    io->setFailure(SimulatedIoMicrocontroller::NoFailure);
    io->setFirmwareVersion(3.5f);
    // The answer may come late on a loaded machine; it must not miss the 500 ms.
    auto *rem = qobject_cast<ReturnElectrodeMonitoringControllerImpl *>(m_backend->remController());
    QVERIFY(rem);
    ReturnElectrodeMonitoringControllerImpl::Timeouts timeouts;
    timeouts.versionMs = 120000;
    rem->setTimeouts(timeouts);
    m_backend->remController()->sendGetVersionCommand();
    QTRY_COMPARE(QSettings().value("IO_AVR_Version").toFloat(), 3.5f);
    // Bytes from earlier slots are still in the record, so only its end is compared.
    QVERIFY(io->received().endsWith("[:]"));
#endif
}

QTEST_GUILESS_MAIN(tst_Backend)
#include "tst_backend.moc"
