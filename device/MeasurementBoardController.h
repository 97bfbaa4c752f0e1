#pragma once

#include "MeasurementLinkOwner.h"
#include "MeasurementPacketIds.h"
#include "MeasurementTestCycleOwner.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class MeasurementLink;
class MeasurementTestCycle;

// Drives the measurement microcontroller, which sets the instrument's load
// resistance and measures the ESU's output, and runs a test's on/off cycle.
//
// Link: fixed 8-byte commands in a FIFO with one command in flight; the board
// acknowledges each ("Y", or "N" to refuse) within the acknowledgement
// time-out and then answers within the answer time-out (Timeouts), either
// with a second "Y" or with an answer packet that the host takes ("Y") or
// refuses ("N"). A command is sent at most four times; the fourth failure
// resets the link and reports txFailed() once.
//
// Test cycle: the settings of the test are read when it starts; the load is
// set, the relay of the test code switched on, and after a start delay the
// readings are requested for the rest of the on time; then the relays go off
// for the off time, the load is set again (in a graph test the next point of
// the sweep) and the cycle repeats until a screen stops it.
//
// The link and the test cycle are the private parts MeasurementLink and
// MeasurementTestCycle. Neither knows the other: each tells the controller
// through its owner interface, and the controller turns that into the other
// part's calls and into its own signals. A change of the relay lines is such
// a call: a reading answers only a request of the same phase, sent after the
// last relay switch and set load (see MeasurementLink). Every byte goes out through the
// registry's shared serial line to the measurement microcontroller; the
// registry connects the line's MeasurementAvrDataReceived(QByteArray) to
// AvrDataReceived(QByteArray).
class MeasurementBoardController : public QObject, private MeasurementLinkOwner, private MeasurementTestCycleOwner
{
    Q_OBJECT
public:
    // The kind of test.
    enum SECTION { GraphPowerTest = 0, HFLeakageTest = 1, ContinuousPowerTest = 2, ExternalLoadPowerTest = 3 };
    enum CommsState { CommsIdle = 0, CommsWaitingForAck = 1, CommsWaitingForAnswer = 2, CommsFailed = 3 };
    enum TestPhase { PhaseSettingLoad = 0, PhaseStartDelay = 1, PhaseMeasuring = 2, PhaseOff = 3, PhaseStopped = 4 };

    explicit MeasurementBoardController(QObject *parent = nullptr);
    ~MeasurementBoardController() override;

    // How long the link waits for the board. The instrument runs with the
    // defaults; a test shortens one to get past a time-out quickly, or
    // lengthens one so that a loaded machine cannot run into it by accident.
    // A change applies from the next start of the wait.
    struct Timeouts
    {
        int acknowledgementMs = 1000; // from sending a command to its "Y"
        int answerMs = 2000;          // from the "Y" to the answer
        // How long the board must stay silent after a send before the reply
        // or answer it may still bring is given up (see MeasurementLink).
        // Longer than the silence of a slow board that still acknowledges
        // each resend (the answer time-out), shorter than a graph step's off
        // time, so that a lost answer is forgotten within one off period.
        int owedAnswerMs = 2500;
        // The board writes each reply as one burst (a 20-byte packet takes
        // 1.7 ms at 115200 baud): a burst has ended once the line has been
        // quiet this long, and only then is it read (see MeasurementLink).
        // Every burst of replies is read this much later than it came.
        int quietMs = 20;
    };
    void setTimeouts(const Timeouts &timeouts);
    Timeouts timeouts() const;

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

    int testPhase() const;
    int section() const;
    bool isOnHold() const;
    // The load of the running test: the start load, in a graph test the load
    // of the point being measured (or, after its peak reading, the next one).
    double currentLoad() const;
    // The load the board last confirmed, exactly as it was sent. A graph
    // screen stores this with each point's readings: it is the load they
    // were measured at, whatever the screen's own bookkeeping says.
    float appliedLoad() const;
    // Points of the graph sweep measured since the test started.
    int graphPointIndex() const;
    // Commands waiting; the head is the one in flight.
    QVector<QByteArray> queuedCommands() const;
    // Received bytes of a burst still being collected, not yet read (at most
    // MeasurementLink::MaxBurstSize, whatever the line delivers).
    int pendingInputBytes() const;
    // The sends whose replies or answers the board may still bring (until
    // they have come or the line has been silent long enough,
    // Timeouts::owedAnswerMs).
    int owedAnswers() const;
    // Every byte received has been read: the line has been quiet for
    // Timeouts::quietMs since the last one.
    bool lineQuiet() const;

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
    // The link wants what the serial driver already holds for it, through
    // AvrDataReceived(), before it decides that a burst has ended or sends
    // a command: the line it is wired to reads it at once.
    void pendingInputWanted();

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
    bool beginTest(SECTION section);
    void handleVersionAnswer(const QByteArray &packet);

    // What the link reports.
    void sendToBoard(const QByteArray &bytes) override;
    void readPendingInput() override;
    void nextCommandDue() override;
    void commandConfirmed(char id) override;
    void loadConfirmed(float load) override;
    void loadSettled() override;
    void answerReceived(const QByteArray &packet) override;
    void linkDown() override;

    // What the test cycle asks for.
    void requestLoad(float load) override;
    void requestOnTime(int section, char configId, char loadStatus) override;
    void requestReadings() override;
    void requestOffTime() override;
    void offTimeEnded() override;
    bool rmsReading(float rms, float current, float power) override;
    void peakReading(float vPos, float vNeg, float crestFactor, float impedance) override;
    void cannotMeasure() override;
    void relaysWritten(bool cutOn, bool coagOn) override;

    std::unique_ptr<MeasurementLink> m_link;
    std::unique_ptr<MeasurementTestCycle> m_cycle;
    bool m_onOffTimerEnabled = false;
    // The relay lines as last written: bit 0 cut, bit 1 coag; -1 before the
    // first write.
    int m_relays = -1;
};
