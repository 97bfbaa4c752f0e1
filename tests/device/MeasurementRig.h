#pragma once

#include "AvrTtyHandler.h"
#include "Backend.h"
#include "MeasurementBoardController.h"
#include "SimulatedAvrLine.h"
#include "SimulatedBluetoothModule.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "SimulatedUsbDrives.h"
#include "SimulatedUsbSerialGadget.h"
#include "TestRoot.h"

#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The registry built once per test program against the simulated instrument,
// with the measurement controller and the simulated measurement
// microcontroller at hand. prepare() gives each test an idle link, an empty
// settings store, a well-behaved board, empty relay traces and time-outs so
// long that no test runs into one by accident on a loaded machine; a test
// that needs to get past a time-out shortens that one itself. finish() stops
// whatever test is still running and waits until the board has taken the stop
// and read every byte the program wrote.
class MeasurementRig
{
public:
    using Timeouts = MeasurementBoardController::Timeouts;

    static Timeouts timeouts(int acknowledgementMs, int answerMs)
    {
        Timeouts t;
        t.acknowledgementMs = acknowledgementMs;
        t.answerMs = answerMs;
        return t;
    }
    // Never reached while the board answers.
    static constexpr int Long = 30000;
    // Reached at once when the board stays silent.
    static constexpr int Short = 100;

    // Lets the event loop run until a precise timer of the test's own, started
    // now, has run out. Expired timers are handed out in the order they
    // expire, so every timer of the program started before this call with an
    // interval shorter than ms (by more than a coarse timer's 5 %) has run out
    // first, however loaded the machine is. Only for showing that something
    // does not happen once the program is past that point.
    static void runPast(int ms)
    {
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        bool ranOut = false;
        QObject::connect(&timer, &QTimer::timeout, [&ranOut] { ranOut = true; });
        timer.start(ms);
        QTRY_VERIFY_WITH_TIMEOUT(ranOut, ms + 60000);
    }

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
        usbPc = m_root->instrument()->usbSerialGadget();
        usbDrives = m_root->instrument()->usbDrives();
        fs = m_root->root();
        // The start byte of the serial line has reached the board (the line
        // routes by the select line's value when it reads, so the IO
        // microcontroller's may come along), and the controller's
        // construction switched the relays off.
        instrumentTimeouts = controller->timeouts();
        QTRY_VERIFY(mcu->startBytes() >= 1);
        QCOMPARE(fs->gpioTrace(142), QByteArray("0"));
        QCOMPARE(fs->gpioTrace(17), QByteArray("0"));
        // The first test starts as every later one does, after a finish():
        // no timer of the test cycle left from the controller's start-up may
        // queue a request into it.
        finish();
    }

    void prepare()
    {
        controller->EnableOnOffTimer(true);
        controller->setTimeouts(timeouts(Long, Long));
        controller->reset();
        mcu->clearFailures();
        mcu->clearLog();
        mcu->setHardwareStatus('K');
        mcu->setMeasuringTime(0);
        mcu->setMeasuresOverWindow(false);
        QSettings().clear();
        // The controller writes at its own file position, so the traces are
        // marked rather than truncated.
        m_cutMark = fs->gpioTrace(142).size();
        m_coagMark = fs->gpioTrace(17).size();
    }

    // Values written to the cut (142) or coag (17) relay line since prepare().
    QByteArray relayTrace(int pin) const { return fs->gpioTrace(pin).mid(pin == 142 ? m_cutMark : m_coagMark); }

    void finish()
    {
        controller->reset();
        // The board stops measuring for the test: no answer of it may reach
        // the next test, where it would settle that test's first request of
        // its kind.
        mcu->dropRepliesInProgress();
        // The line keeps its order: once the stop is confirmed, the board has
        // every byte sent before it, and the controller every byte the board
        // wrote before its confirmation.
        controller->stopTest();
        QTRY_COMPARE(controller->getComandState(), int(MeasurementBoardController::CommsIdle));
        // What the test's lost or held replies still owe can no longer come:
        // it is given up as soon as the line is silent, so that the next test
        // starts owing nothing.
        Timeouts forget = timeouts(Long, Long);
        forget.owedAnswerMs = 1;
        controller->setTimeouts(forget);
        QTRY_COMPARE(controller->owedAnswers(), 0);
        controller->setTimeouts(timeouts(Long, Long));
        // An answer that came while the stop was awaited was taken with "Y"
        // after the stop went out: the board may not have read that verdict
        // yet, and would log it as the next test's. One more stop asks for no
        // verdict, and now that nothing is owed none can follow it: once it
        // is confirmed, the board has read every byte the program wrote.
        controller->stopTest();
        QTRY_COMPARE(controller->getComandState(), int(MeasurementBoardController::CommsIdle));
    }

    // Writes bytes from the board's side of the line as one burst, once the
    // line is quiet, and returns once the controller has been handed them and
    // has read the burst. Each piece after the first is written as soon as the
    // controller has been handed the ones before, after between(i) has run for
    // it (what the program does while the burst arrives, a send say): the
    // line never falls quiet inside the burst, however loaded the machine is.
    // The waits look every few milliseconds rather than every 50: a test that
    // plays the board's part answers well within a shortened time-out.
    void sendBurst(const QList<QByteArray> &pieces, const std::function<void(int)> &between = {})
    {
        QVERIFY(QTest::qWaitFor([this] { return controller->lineQuiet(); }));
        int total = 0;
        for (const QByteArray &piece : pieces)
            total += piece.size();
        int delivered = 0;
        int written = 0;
        int next = 0;
        bool writing = false;
        auto writeDue = [&] {
            writing = true;
            while (next < pieces.size() && delivered >= written) {
                const int i = next++;
                if (i > 0 && between)
                    between(i);
                line->send(pieces.at(i));
                written += pieces.at(i).size();
            }
            writing = false;
        };
        // Ends the connection before the locals it writes: the sender outlives
        // the call. Connected after the registry's connection to the
        // controller: when it runs, the controller has been handed these
        // bytes. A send in between() first reads what the driver holds, which
        // comes back here.
        QObject scope;
        QObject::connect(backend->avrTty(), &AvrTtyHandler::MeasurementAvrDataReceived, &scope,
                         [&](const QByteArray &bytes) {
                             delivered += bytes.size();
                             if (!writing)
                                 writeDue();
                         });
        writeDue();
        // At least: the board may answer a send of between() in the same burst.
        QVERIFY(QTest::qWaitFor([&] { return delivered >= total && controller->lineQuiet(); }));
    }
    void sendBurst(const QByteArray &bytes) { sendBurst(QList<QByteArray> { bytes }); }

    SimulatedInstrument *instrument() const { return m_root->instrument(); }

    // Hex of every well-formed command the board received, in order.
    QStringList commandsHex() const
    {
        QStringList hex;
        for (const QByteArray &c : mcu->commands())
            hex << QString::fromLatin1(c.toHex());
        return hex;
    }

    // The time-outs the registry built the controller with: the instrument's.
    Timeouts instrumentTimeouts;
    Backend *backend = nullptr;
    MeasurementBoardController *controller = nullptr;
    SimulatedMeasurementMicrocontroller *mcu = nullptr;
    SimulatedAvrLine *line = nullptr;
    SimulatedBluetoothModule *bluetooth = nullptr;
    // The PC on the USB serial port.
    SimulatedUsbSerialGadget *usbPc = nullptr;
    SimulatedUsbDrives *usbDrives = nullptr;
    SimulatedRoot *fs = nullptr;

private:
    std::unique_ptr<TestRoot> m_root;
    int m_cutMark = 0;
    int m_coagMark = 0;
};
