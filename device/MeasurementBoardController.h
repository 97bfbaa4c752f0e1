#pragma once

#include "GraphLoadSweep.h"
#include "MeasurementPacketIds.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

class GpioPinController;
class QTimer;

// Drives the measurement microcontroller, which sets the instrument's load
// resistance and measures the ESU's output, and runs a test's on/off cycle.
//
// Link: fixed 8-byte commands in a FIFO with one command in flight; the board
// acknowledges each ("Y", or "N" to refuse) within 1000 ms and then answers
// within 2000 ms, either with a second "Y" or with an answer packet that the
// host takes ("Y") or refuses ("N"). A command is sent at most four times; the
// fourth failure resets the link and reports txFailed() once.
//
// Test cycle: the settings of the test are read when it starts; the load is
// set, the relay of the test code switched on, and after a start delay the
// readings are requested for the rest of the on time; then the relays go off
// for the off time, the load is set again (in a graph test the next point of
// the sweep) and the cycle repeats until a screen stops it.
//
// Every byte goes out through the registry's shared serial line to the
// measurement microcontroller; the registry connects the line's
// MeasurementAvrDataReceived(QByteArray) to AvrDataReceived(QByteArray).
class MeasurementBoardController : public QObject
{
    Q_OBJECT
public:
    // The kind of test.
    enum SECTION { GraphPowerTest = 0, HFLeakageTest = 1, ContinuousPowerTest = 2, ExternalLoadPowerTest = 3 };
    enum CommsState { CommsIdle = 0, CommsWaitingForAck = 1, CommsWaitingForAnswer = 2, CommsFailed = 3 };
    enum TestPhase { PhaseSettingLoad = 0, PhaseStartDelay = 1, PhaseMeasuring = 2, PhaseOff = 3, PhaseStopped = 4 };

    explicit MeasurementBoardController(QObject *parent = nullptr);

    // How long the link waits for the board. The instrument runs with the
    // defaults; a test shortens one to get past a time-out quickly, or
    // lengthens one so that a loaded machine cannot run into it by accident.
    // A change applies from the next start of the wait.
    struct Timeouts
    {
        int acknowledgementMs = 1000; // from sending a command to its "Y"
        int answerMs = 2000;          // from the "Y" to the answer
    };
    void setTimeouts(const Timeouts &timeouts) { m_timeouts = timeouts; }
    Timeouts timeouts() const { return m_timeouts; }

    // Requests; each does nothing while the link has failed.
    void getFirmwareVersion();
    void getCalStatus();
    void getHardwareStatus();

    // Test cycle.
    bool startTest(MeasurementBoardController::SECTION section);
    bool reStartGraphTest();
    void stopTest();
    void setHold(bool hold);
    void toggleHold();
    void EnableOnOffTimer(bool enable);
    void getMeasurement();

    // Link control.
    void reset();
    int getComandState() const;
    void clearCommandList();

    // Commands; each is queued even while the link has failed (never sent then).
    void sendSetLoadCommand(float load);
    void sendGetRMSCommand();
    void sendGetVpeakCommand();
    void sendOnTimeCommand(MeasurementBoardController::SECTION section, char configId, char loadStatus);
    void sendOffTimeCommand();
    void sendStopCommand();
    void sendGetFirmwareVersionCommand();
    void sendGetCalStatusCommand();
    void sendGetHardwareStatusCommand();
    void sendGetCrestFactorCommand();

    int testPhase() const { return m_testPhase; }
    int section() const { return m_section; }
    bool isOnHold() const { return m_hold; }
    // The load of the running test: the start load, in a graph test the load
    // of the point being measured (or, after its peak reading, the next one).
    double currentLoad() const { return m_currentLoad; }
    // The load the board last confirmed, exactly as it was sent. A graph
    // screen stores this with each point's readings: it is the load they
    // were measured at, whatever the screen's own bookkeeping says.
    float appliedLoad() const { return m_appliedLoad; }
    // Points of the graph sweep measured since the test started.
    int graphPointIndex() const { return m_sweep.pointIndex(); }
    // Commands waiting; the head is the one in flight.
    QVector<QByteArray> queuedCommands() const { return m_commandQueue; }
    // Received bytes kept for an answer not yet complete (at most one answer's
    // worth once a chunk has been parsed, whatever the line delivers).
    int pendingInputBytes() const { return m_rxBuffer.size(); }

signals:
    void txFailed();
    void rmsDataReceived(float rms, float current, float power);
    void peakDataReceived(float v_pos, float v_neg, float crest_factor, float impedance);
    void versionDataReceived(float version, QString serialNumber, QString ctSerialNumber);
    void eepromStatusDataReceived(char status);
    void hardwareStatusDataReceived(char status);
    void crestFactorDataReceived(float crestFactor);
    void loadSet();
    // The board confirmed a set-load command with this load.
    void loadApplied(float load);
    void offTimerTimeout();
    void sendNextCommand();

public slots:
    void AvrDataReceived(QByteArray data);

private slots:
    void sendCommand();
    void retryCommand();
    void loadIsSet();
    void startDelayTimerTimeout();
    void onOffTimerTimeout();

private:
    void queueCommand(char id, char b2 = 0, char b3 = 0, char b4 = 0, char b5 = 0);
    void commandComplete();
    void processRxBuffer();
    QByteArray getPacketFromRxBuffer(char id);
    int versionPacketEnd(char id) const;
    static int getPacketSize(char id);
    static bool checkPacket(const QByteArray &packet, int expectedLength, char id);
    static char calcByteArrayChecksum(const QByteArray &bytes);
    char calcTxBufferChecksum() const;
    void handleAnswer(const QByteArray &packet);
    void handleVersionAnswer(const QByteArray &packet);
    void responseAckReceived(char id);
    bool beginTest(SECTION section);
    void getTestSettings();
    void setLoadStepValue(float startLoad, float endLoad, int testPoints);
    int loadIncrement() const;
    // The on-time command of the running test: its section, and the relay
    // configuration and load flag of its test code.
    void sendOnTimeCommandOfTest();
    void endOnPeriod();
    void setCutCoagRelays(const QString &cut, const QString &coag);
    void stopTimers();
    void sendToBoard(const QByteArray &bytes);

    QByteArray m_commandBuffer;
    QByteArray m_rxBuffer;
    char m_commandIdInFlight = 0;
    int m_commsState = CommsIdle;
    QTimer *m_answerTimer = nullptr;
    Timeouts m_timeouts;
    int m_retryCount = 0;
    QVector<QByteArray> m_commandQueue;
    GpioPinController *m_cutRelay = nullptr;
    GpioPinController *m_coagRelay = nullptr;
    QTimer *m_commandTimer = nullptr;
    // Counts resets of the link: a slot that stops the test (or resets the
    // link) while the parser emits an answer has replaced the command in
    // flight, and the parser must not complete or follow up the old one.
    unsigned m_linkGeneration = 0;

    int m_testCode = 0;
    double m_currentLoad = 0.0;
    int m_endLoad = 0;
    int m_testPoints = 0;
    int m_testLimit = 0;
    int m_onTime = 0;
    int m_offTime = 0;
    int m_startDelay = 0;
    QTimer *m_startDelayTimer = nullptr;
    QTimer *m_onOffTimer = nullptr;
    bool m_onOffTimerEnabled = false;
    int m_testPhase = PhaseSettingLoad;
    bool m_hold = false;
    int m_section = HFLeakageTest;
    GraphLoadSweep m_sweep;
    float m_appliedLoad = 0.f;
};
