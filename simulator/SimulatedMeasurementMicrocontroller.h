#pragma once

#include "SimulatedEsu.h"
#include "SimulatedMicrocontroller.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVector>

#include <functional>

class QTimer;

// The measurement microcontroller behind the shared line, speaking its
// protocol byte for byte.
//
// A command is 8 bytes: "[", the command id, four data bytes, a checksum that
// makes the XOR of all eight bytes 0, and "]". A well-formed command is
// acknowledged with "Y" and then answered:
//   "8", "x"                 a second "Y" once the load is set (data: the load
//                            as a little-endian float)
//   "N", "F", "5"            a second "Y" (on period, off period, stop)
//   "6", "A", "9", "E", "H", "V"
//                            an answer packet "[", id, payload, checksum, "]"
//                            built from the configured values
//
// The readings ("6" RMS, "A" peaks, "9" crest factor) are those of the
// simulated ESU (esu()) into the load the last "8" or "x" command set, while
// the relay lines key it (setKeyedBy). An RMS request whose first data byte is
// 1 (an HF leakage test) is answered with the leakage current in mA as the
// first float and 0 for the others; any other with the RMS voltage, the
// current in mA and the power in W. The peak answer carries the positive and
// the negative peak, the crest factor and the load. setRms, setPeak and
// setCrestFactor fix their answer to the values given instead, until
// useEsuReadings(); a test that needs readings of 0 sets them so.
// A reading request ("6", "A", "9") is acknowledged at once and answered
// once the measuring time (setMeasuringTime) has passed, with the readings of
// that moment, as a board that measures before it answers; the time is 0
// unless set, so that tests get their answers at once.
// A board that measures over that time instead (setMeasuresOverWindow) gives
// the ESU's readings only when the ESU was keyed and the load unchanged for
// the whole window from the request's arrival to its answer; any change of
// the relay lines (setKeyingEpochBy) or of the load within the window makes
// the reading what an unkeyed ESU gives, 0. A reading of another phase than
// the request's thus shows in its values.
// A command whose framing or checksum is wrong is refused with "N". Single
// bytes outside a command are the host's verdict on an answer ("Y" taken,
// "N" refused) or the start byte "a".
//
// Failure modes, injected for the next commands (see injectFailure):
//   StaySilent      no reply at all: the host's acknowledgement time-out
//   AckOnly         acknowledges, then never answers: the answer time-out
//   Refuse          refuses a well-formed command with "N"
//   AckThenRefuse   acknowledges, then sends "N" where the answer belongs
//   AnswerLate      acknowledgement and answer come lateDelay() ms late
//   WrongChecksum   the answer packet's checksum byte is wrong
//   SplitAnswer     acknowledgement and answer arrive in splitChunks() pieces,
//                   each written a short gap after the one before
//   SplitAfterEnds  as SplitAnswer, but cut after every "]" byte: a version
//                   answer whose fields or checksum hold 0x5D comes in pieces
//                   that each end as if the answer were complete
//   GlueAnswers     acknowledgement and answer written twice in one chunk,
//                   as a microcontroller that repeats itself
//   Garbage         garbage bytes written on their own, then, after a pause
//                   that the program sees as a quiet line, the
//                   acknowledgement and the answer (garbage glued to a reply
//                   makes the reply's framing doubtful, and costs a resend)
//   AckThenLateAnswer
//                   acknowledges at once and answers lateDelay() ms later
//                   (or when releaseLateAnswers() is called, if sooner),
//                   measuring until then like a reading taken over the
//                   measuring time; the commands after it are answered as
//                   usual meanwhile, so its answer may come after theirs
// AckOnly loses the answer of the command it is injected for.
// A board that is not there at all is the line closed (SimulatedAvrLine::close).
//
// Raw mode (setRawMode) speaks no protocol at all: every byte is only
// recorded (received()), and the test sends the bytes it chooses with reply(),
// as a PC talking to the board's calibration firmware would see it.
class SimulatedMeasurementMicrocontroller : public SimulatedMicrocontroller
{
    Q_OBJECT
public:
    enum Failure {
        NoFailure,
        StaySilent,
        AckOnly,
        Refuse,
        AckThenRefuse,
        AnswerLate,
        WrongChecksum,
        SplitAnswer,
        SplitAfterEnds,
        GlueAnswers,
        Garbage,
        AckThenLateAnswer,
    };
    Q_ENUM(Failure)

    explicit SimulatedMeasurementMicrocontroller(QObject *parent = nullptr);

    // The ESU behind the load, whose readings the answers carry.
    SimulatedEsu &esu() { return m_esu; }
    const SimulatedEsu &esu() const { return m_esu; }
    // Tells whether the program's relays key the ESU now; unset, it is always
    // keyed.
    void setKeyedBy(std::function<bool()> keyed) { m_keyed = std::move(keyed); }
    bool isEsuKeyed() const { return !m_keyed || m_keyed(); }
    // A number that changes whenever the program writes a relay line; unset,
    // only the keying at both ends of a measuring window is seen.
    void setKeyingEpochBy(std::function<quint64()> epoch) { m_keyingEpoch = std::move(epoch); }
    // Readings measured over the whole window from request to answer (see the
    // class comment); off by default, a reading is of the moment it is sent.
    void setMeasuresOverWindow(bool overWindow) { m_overWindow = overWindow; }
    bool measuresOverWindow() const { return m_overWindow; }

    // Fixed values for the reading answers, in place of the ESU's.
    void setRms(float rms, float current, float power);
    void setPeak(float vPos, float vNeg, float crestFactor, float impedance);
    void setCrestFactor(float crestFactor);
    // The reading answers follow the ESU again.
    void useEsuReadings();
    void setEepromStatus(char status);
    void setHardwareStatus(char status);
    // The fixed 23-byte version answer: float version, a serial number of up
    // to 8 characters (9 bytes) and a CT serial number of up to 5 (6 bytes).
    void setVersion(float version, const QByteArray &serial, const QByteArray &ctSerial);
    // The other version answer: four ASCII bytes of version text followed by
    // the serial number bytes as given (any length).
    void setTextVersion(const QByteArray &versionText, const QByteArray &serialBytes);
    // Answers command id with exactly this payload (between the id and the
    // checksum), whatever the configured values say; an empty override is
    // removed with clearAnswerPayload.
    void setAnswerPayload(char commandId, const QByteArray &payload);
    void clearAnswerPayload(char commandId);

    // The answer packet the microcontroller sends for a command id now;
    // dataByte is the command's first data byte (for "6": 1 asks for the HF
    // leakage current, anything else for the power readings).
    QByteArray answerPacket(char commandId, char dataByte = 0) const;
    // A complete command with its checksum, as the host must send it.
    static QByteArray command(char commandId, const QByteArray &data = QByteArray(4, '\0'));
    static char xorOf(const QByteArray &bytes);

    // The failure applies to the next `times` well-formed commands (every one
    // while times is negative) whose id is commandId (any id while 0).
    void injectFailure(Failure failure, int times = 1, char commandId = 0);
    void setRawMode(bool raw) { m_raw = raw; }
    void clearFailures();
    // As a board that was reset: clearFailures(), and every reply still being
    // measured or delayed is never sent (a reply already written stays on
    // the line).
    void dropRepliesInProgress();
    void setLateDelay(int milliseconds) { m_lateDelayMs = milliseconds; }
    int lateDelay() const { return m_lateDelayMs; }
    // Sends every answer that AckThenLateAnswer holds back now, oldest first.
    void releaseLateAnswers();
    int lateAnswersPending() const { return m_lateAnswers.size(); }
    void setMeasuringTime(int milliseconds) { m_measuringTimeMs = qMax(0, milliseconds); }
    int measuringTime() const { return m_measuringTimeMs; }
    void setSplitChunks(int chunks) { m_splitChunks = qMax(2, chunks); }
    int splitChunks() const { return m_splitChunks; }

    // What the host sent: every well-formed command in order, the host's
    // verdicts on answers ("Y"/"N") in order, and the refused commands.
    QVector<QByteArray> commands() const { return m_commands; }
    QByteArray commandIds() const;
    // Per command of commands(), "1" when the relay lines keyed the ESU as it
    // arrived, "0" when not: a load set under power shows as an "8" with "1".
    QByteArray keyedAtCommands() const { return m_keyedAtCommands; }
    QByteArray hostVerdicts() const { return m_hostVerdicts; }
    int malformedCommands() const { return m_malformed; }
    int startBytes() const { return m_startBytes; }
    void clearLog();

    // The load set by the last "8" or "x" command, and whether it was "x".
    float load() const { return m_load; }
    bool externalLoad() const { return m_externalLoad; }

signals:
    void commandReceived(const QByteArray &command);
    void hostVerdictReceived(char verdict);

protected:
    void receive(const QByteArray &bytes) override;

private:
    // What a reading is measured over: the keying and the load when the
    // request arrived.
    struct Window
    {
        bool keyed = false;
        quint64 keying = 0;
        quint64 load = 0;
    };
    struct LateAnswer
    {
        QTimer *timer = nullptr;
        char id = 0;
        char dataByte = 0;
        Window window;
    };

    void handleCommand(const QByteArray &command);
    Window openWindow() const;
    QByteArray answerAfter(char commandId, char dataByte, const Window &window) const;
    QByteArray buildAnswer(char commandId, char dataByte, bool keyed) const;
    void answerLate(char commandId, char dataByte, const Window &window);
    void sendLateAnswer(QTimer *timer);
    Failure takeFailure(char commandId);
    QByteArray packet(char commandId, const QByteArray &payload) const;
    void sendLater(const QByteArray &bytes, int delayMs);
    void sendSplit(const QByteArray &bytes);
    void sendPieces(QList<QByteArray> pieces);

    struct Injection
    {
        Failure failure;
        int times;
        char commandId;
    };

    QByteArray m_input;
    QVector<QByteArray> m_commands;
    QByteArray m_keyedAtCommands;
    QByteArray m_hostVerdicts;
    int m_malformed = 0;
    int m_startBytes = 0;

    float m_rms[3] = { 0.f, 0.f, 0.f };
    float m_peak[4] = { 0.f, 0.f, 0.f, 0.f };
    float m_crestFactor = 0.f;
    bool m_fixedRms = false;
    bool m_fixedPeak = false;
    bool m_fixedCrestFactor = false;
    SimulatedEsu m_esu;
    std::function<bool()> m_keyed;
    std::function<quint64()> m_keyingEpoch;
    bool m_overWindow = false;
    quint64 m_loadEpoch = 0;
    QList<LateAnswer> m_lateAnswers;
    // The context of every reply sent later than its command's arrival.
    QObject *m_replies = nullptr;
    char m_eepromStatus = 0;
    char m_hardwareStatus = 'K';
    QByteArray m_versionPayload;
    QHash<char, QByteArray> m_payloadOverride;

    QVector<Injection> m_injections;
    int m_lateDelayMs = 300;
    int m_measuringTimeMs = 0;
    int m_splitChunks = 3;

    float m_load = 0.f;
    bool m_externalLoad = false;
    bool m_raw = false;
};
