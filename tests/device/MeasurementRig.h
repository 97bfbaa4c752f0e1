#pragma once

#include "Backend.h"
#include "MeasurementBoardController.h"
#include "SimulatedAvrLine.h"
#include "SimulatedBluetoothModule.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "TestRoot.h"

#include <QSettings>
#include <QtTest>

#include <memory>

// The registry built once per test program against the simulated instrument,
// with the measurement controller and the simulated measurement
// microcontroller at hand. prepare() gives each test an idle link, an empty
// settings store, a well-behaved board and empty relay traces; finish() stops
// whatever test is still running and waits until the board has taken the stop.
class MeasurementRig
{
public:
    void start()
    {
        m_root = std::make_unique<TestRoot>();
        QVERIFY2(m_root->startPeers(), "cannot start the simulated instrument");
        backend = Backend::instance();
        QVERIFY(backend);
        controller = backend->measurementController();
        QVERIFY(controller);
        mcu = m_root->instrument()->measurementMicrocontroller();
        line = m_root->instrument()->avrLine();
        bluetooth = m_root->instrument()->bluetoothModule();
        fs = m_root->root();
        // The start byte of the serial line has reached the board (the line
        // routes by the select line's value when it reads, so the IO
        // microcontroller's may come along), and the controller's
        // construction switched the relays off.
        QTRY_VERIFY(mcu->startBytes() >= 1);
        QCOMPARE(fs->gpioTrace(142), QByteArray("0"));
        QCOMPARE(fs->gpioTrace(17), QByteArray("0"));
    }

    void prepare()
    {
        controller->EnableOnOffTimer(true);
        controller->reset();
        mcu->clearFailures();
        mcu->clearLog();
        mcu->setHardwareStatus('K');
        QSettings().clear();
        // The controller writes at its own file position, so the traces are
        // marked rather than truncated.
        m_cutMark = fs->gpioTrace(142).size();
        m_coagMark = fs->gpioTrace(17).size();
    }

    // Values written to the cut (142) or coag (17) relay line since prepare().
    QByteArray relayTrace(int pin) const
    {
        return fs->gpioTrace(pin).mid(pin == 142 ? m_cutMark : m_coagMark);
    }

    void finish()
    {
        controller->reset();
        mcu->clearFailures();
        controller->stopTest();
        QTRY_COMPARE(controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    }

    // Hex of every well-formed command the board received, in order.
    QStringList commandsHex() const
    {
        QStringList hex;
        for (const QByteArray &c : mcu->commands())
            hex << QString::fromLatin1(c.toHex());
        return hex;
    }

    Backend *backend = nullptr;
    MeasurementBoardController *controller = nullptr;
    SimulatedMeasurementMicrocontroller *mcu = nullptr;
    SimulatedAvrLine *line = nullptr;
    SimulatedBluetoothModule *bluetooth = nullptr;
    SimulatedRoot *fs = nullptr;

private:
    std::unique_ptr<TestRoot> m_root;
    int m_cutMark = 0;
    int m_coagMark = 0;
};
