// The measurement link on its own, on a virtual clock, against a model of the
// board, of a line that cuts, drops, adds and garbles bytes, and of the serial
// driver between them: bytes wait in the driver from their time on the line
// until the program reads them, in pieces that may end after any byte, and
// for as long as the program is busy. Each case is a random sequence of
// commands from a seed; whatever the line does, the link must never take a
// reply before the board's own bytes carried it intact to the program, and a
// fault must cost at most one resend.
//
// VXD_LINK_SEED=<seed> runs only that seed in each row and prints its
// history. VXD_LINK_SEED_BASE moves every row's seeds by that much, and
// VXD_LINK_SEEDS sets how many seeds each row runs: a long run on seeds the
// suite does not play. Each row starts 2^40 seeds after the one before, so
// rows share no seed however long the run. The test framework stops a test
// function after 5 minutes; QTEST_FUNCTION_TIMEOUT=<ms> lifts that for a
// run of millions of seeds.
#include "LinkHarness.h"
#include "MeasurementPacketIds.h"

#include <QtTest>

#include <cstring>
#include <limits>
#include <utility>

namespace {

using Controller = MeasurementBoardController;
using Cause = LinkHarness::Cause;

// The model's line runs in microseconds, so that a read of the program can
// end after any byte of a burst: one byte at 115200 baud, start and stop bit
// included, takes 87 us.
constexpr qint64 ByteUs = 87;
constexpr qint64 Never = std::numeric_limits<qint64>::max();

// splitmix64: the same numbers from a seed on every platform and library, so
// that a printed seed replays its case anywhere.
class Random
{
public:
    explicit Random(quint64 seed)
        : m_state(seed)
    {
    }
    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    qint64 between64(qint64 low, qint64 high) { return low + qint64(next() % quint64(high - low + 1)); }
    bool chance(int percent) { return below(100) < percent; }
    char anyByte() { return char(below(256)); }

private:
    quint64 m_state;
};

bool isReplyByte(char c)
{
    return c == 'Y' || c == 'y' || c == 'N' || c == 'n';
}

// What a reply byte says: 'Y' or 'N', whatever its case.
char replyKind(char c)
{
    return c == 'Y' || c == 'y' ? 'Y' : 'N';
}

bool isYCommand(char id)
{
    return id == Stop_measurement_Id || id == Ontime_Packet_Id || id == Offtime_Packet_Id || id == Setload_Packet_Id
        || id == External_Setload_Packet_Id;
}

bool isLoad(char id)
{
    return id == Setload_Packet_Id || id == External_Setload_Packet_Id;
}

bool isReading(char id)
{
    return id == Rms_Packet_Id || id == Vpeak_Packet_Id || id == Crest_Factor_Packet_Id;
}

int payloadSize(char id)
{
    switch (id) {
    case Rms_Packet_Id:
        return 12;
    case Vpeak_Packet_Id:
        return 16;
    case Firmware_Version_Packet_Id:
        return MeasurementLink::VersionPacketSizeOstVarne - 4;
    default:
        return 4;
    }
}

char xorOf(const QByteArray &bytes)
{
    char x = 0;
    for (char c : bytes)
        x ^= c;
    return x;
}

// A packet as the board frames it: "[", id, payload, checksum, "]".
QByteArray framed(char id, const QByteArray &payload)
{
    QByteArray packet = "[" + QByteArray(1, id) + payload;
    return packet + QByteArray(1, char(xorOf(packet) ^ ']')) + "]";
}

QString ms(qint64 us)
{
    return QStringLiteral("%1.%2").arg(us / 1000).arg(us % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

// What the line does to the board's replies (or the host's command) in a case.
enum class Fault {
    None,
    DropByte,       // one byte of a reply lost
    AddByte,        // one byte added to a reply
    GarbleByte,     // one byte of a reply changed
    CutShort,       // a packet's tail lost
    LoseBracket,    // a packet's "[" or "]" lost
    LoneBracket,    // a "[" alone, in a burst of its own
    NoiseBurst,     // a burst of noise of its own
    LateAnswer,     // an answer packet near or after the answer time-out
    LostCommand,    // the board never gets one send of the command
    RefusedCommand, // the board refuses one send ("N")
    Any,            // several per command, of any kind above
    LateDamaged,    // answers often late, packets often damaged
    AckAndAnswer,   // one fault in the acknowledgement and one in the answer
    AtTimeOut,      // replies a few ms before or after their time-out
};
Q_DECLARE_METATYPE(Fault)

// One case: the link in the harness, the board, the line, the driver and the
// program modelled around it.
class LinkCase : public LinkHarness
{
public:
    LinkCase(quint64 seed, Fault fault, bool recording)
        : m_random(seed)
        , m_seed(seed)
        , m_fault(fault)
        , m_timeouts(link.timeouts())
        , m_recording(recording)
    {
        afterRetry = [this] {
            // A time-out that runs out while a burst is still arriving acts
            // once the burst has been read, from within endBurst().
            if (!link.lineQuiet())
                m_timeOutDeferred = true;
            step(QStringLiteral("time-out"));
        };
        driverHolds = [this] { readDriver(QStringLiteral("link asks")); };
    }

    // Plays the case; false with failure() and history() set.
    bool run();
    QString failure() const { return m_failure; }
    QString property() const { return m_property; }
    QString history() const;

    // MeasurementLinkOwner, observed
    void sendToBoard(const QByteArray &bytes) override;
    void commandConfirmed(char id) override;
    void loadConfirmed(float load) override;
    void answerReceived(const QByteArray &packet) override;

private:
    // A byte on the line towards the host: one of a reply's own, unaltered,
    // or one the line made up or changed (reply -1). A reply byte the line
    // added beside a lone reply or a whole packet, or a lone reply byte it
    // garbled into another reply byte, reads as the board's own to any
    // protocol: forged says what it reads as, and it is taken as the fault
    // that hit the command.
    struct LineByte
    {
        char byte = 0;
        int reply = -1;
        char forged = 0; // 'Y' or 'N'
        int burst = -1;
        int faultOf = -1; // the command whose fault this burst carries
        qint64 us = 0;    // when it reaches the serial driver
    };
    // What the board wrote for one send: its "Y" or "N", its second "Y", or
    // its answer packet.
    struct Reply
    {
        int send = -1;
        char kind = 'Y'; // 'Y', 'N' or '[' (a packet)
        QByteArray bytes;
        QByteArray onLineBytes; // as the line carried them, faults and all
        bool intact = true;     // every byte on the line, unaltered and together
        int onLine = 0;
        int arrived = 0;
        int firstLine = -1; // where its first byte on the line is in m_line
    };
    // A reply the program has read whole: what may stand behind a reply the
    // link takes, each one behind one only.
    struct Credit
    {
        char kind = 'Y';  // 'Y', 'N' or '[' (a whole packet)
        char id = 0;      // a packet's
        int command = -1; // the command the board wrote it for; -1: the line made it up
        quint64 seq = 0;  // when it was read
        bool used = false;
        QString what;
    };
    struct Command
    {
        char id = 0;
        QByteArray params; // bytes 2-5 of the command
        float load = 0;
        bool faultDue = false; // one fault still to place (single-fault rows)
        bool ackFaultDue = false;
        bool answerFaultDue = false;
        int touching = 0; // faults that reached the link while it was on this command
        int sends = 0;
        int atOnce = 0;     // resends not made on a time-out
        bool ended = false; // confirmed or answered
        quint64 firstSend = 0;
    };
    struct Send
    {
        int command = -1;
        unsigned phase = 0;
        bool acknowledged = false;
        qint64 ms = 0; // on the link's clock
    };
    struct ProgramStep
    {
        qint64 us = 0;
        char id = 0; // 0: a relay switch
    };
    struct Pause
    {
        qint64 from = 0;
        qint64 to = 0;
    };
    // A faulted burst the program has read from, whose burst the link has not
    // read yet: it reaches every command the link is on until then.
    struct PendingFault
    {
        int burst = -1;
        int command = -1;
        int from = 0;
    };

    void plan();
    QByteArray packetFor(char id);
    char payloadByte();
    char faultByte();
    void boardReceives(int send);
    qint64 scheduleReply(qint64 at, int send, char kind, const QByteArray &bytes, int command, bool allowFault,
                         bool acknowledgement, bool late = false);
    qint64 scheduleBurst(qint64 at, const QVector<LineByte> &bytes, int faultOf);
    void scheduleNoise(qint64 from, qint64 to, int command, bool lone);
    void addReadMoment(qint64 us);
    void addPause(qint64 from, qint64 to);
    Fault faultFor(int command, char replyKind);
    void readDriver(const QString &why);
    void syncClock();
    void step(const QString &what);
    void observe();
    void settleFaults();
    void claim(char kind, int command, const QString &what);
    void checkAnswer(const QByteArray &packet);
    bool joinedFromCutAnswers(const QByteArray &packet) const;
    void check(const QString &after);
    void checkLiveness();
    bool boundedToOneResendPerFault() const;
    void fail(const QString &property, const QString &detail);
    // History is kept only while recording: a failing seed is played again
    // with it on, so that passing cases build none of it.
    template<typename Line>
    void record(qint64 us, Line line)
    {
        if (m_recording)
            m_log.append(ms(us) + QStringLiteral(" ms  ") + line());
    }
    int inFlight() const { return m_heads - 1; }
    bool single() const { return m_fault != Fault::Any && m_fault != Fault::LateDamaged; }

    Random m_random;
    quint64 m_seed;
    Fault m_fault;
    Controller::Timeouts m_timeouts;
    bool m_recording = false;

    qint64 m_us = 0;   // the model's clock; the link's is its ms
    quint64 m_seq = 0; // orders reads, sends and what the link took
    QVector<Command> m_commands;
    QVector<ProgramStep> m_program;
    int m_programDone = 0;
    int m_queued = 0;
    int m_completed = 0;
    QVector<Send> m_sends;
    QVector<qint64> m_arrivals; // when each send reaches the board
    int m_arrived = 0;
    QVector<Reply> m_replies;
    QVector<LineByte> m_line; // in the order of their time on the line
    int m_read = 0;           // the bytes the program has read
    int m_bursts = 0;
    QVector<qint64> m_readMoments; // when the program reads, sorted
    QVector<Pause> m_pauses;       // when the program is busy, sorted, apart
    QVector<Credit> m_credits;
    // Reply bytes the line made up that the program read: each may leave the
    // link one reply ahead of the board, taken for a reply or only counted
    // against a send.
    int m_madeUp = 0;
    QVector<PendingFault> m_pendingFaults;
    int m_heads = 0;
    unsigned m_phase = 0;
    qint64 m_lineFreeAt = 0; // the board writes one burst at a time
    bool m_timeOutDeferred = false;

    QStringList m_log;
    QString m_failure;
    QString m_property;
};

// ---- The program: commands at random moments ---------------------------------------

void LinkCase::plan()
{
    static const char ids[] = { Rms_Packet_Id,
                                Vpeak_Packet_Id,
                                Crest_Factor_Packet_Id,
                                Eeprom_Checksum_Packet_Id,
                                Hardware_Checksum_Packet_Id,
                                Firmware_Version_Packet_Id,
                                Stop_measurement_Id,
                                Ontime_Packet_Id,
                                Offtime_Packet_Id,
                                Setload_Packet_Id,
                                External_Setload_Packet_Id };
    const int count = m_random.between(4, 12);
    qint64 at = m_random.between(0, 20);
    qint64 queuedAt = 0;
    for (int i = 0; i < count; ++i) {
        // Queued behind a busy link, or against its waits, or on an idle one.
        switch (m_random.below(5)) {
        case 0:
            break;
        case 1:
            at += m_random.between(1, 60);
            break;
        case 2:
            at += m_timeouts.acknowledgementMs + m_random.between(-5, 5);
            break;
        case 3:
            at += m_timeouts.acknowledgementMs + m_timeouts.answerMs + m_random.between(-5, 5);
            break;
        default:
            at += m_random.between(200, 6000);
            break;
        }
        if (m_random.chance(20))
            m_program.append({ (at + m_random.between(0, 2500)) * 1000 + m_random.below(1000), 0 });
        Command command;
        command.id = ids[m_random.below(int(sizeof ids))];
        if (isLoad(command.id)) {
            command.load = float(m_random.between(5, 5000)) + float(m_random.below(1000)) / 1000.0f;
            command.params.resize(4);
            std::memcpy(command.params.data(), &command.load, 4);
        } else {
            command.params = QByteArray(4, '\0');
        }
        command.faultDue = single() && m_fault != Fault::None && m_random.chance(60);
        command.ackFaultDue = command.answerFaultDue = m_fault == Fault::AckAndAnswer && m_random.chance(60);
        m_commands.append(command);
        // Commands queued in the same ms keep their order.
        queuedAt = qMax(queuedAt, at * 1000 + m_random.below(1000));
        m_program.append({ queuedAt, command.id });
    }
    std::stable_sort(m_program.begin(), m_program.end(),
                     [](const ProgramStep &a, const ProgramStep &b) { return a.us < b.us; });
}

// ---- The board ---------------------------------------------------------------------

// Readings carry any byte; "Y", "N", "[" and "]" in them are where a link
// that reads bytes out of their packet goes wrong, so they come often.
char LinkCase::payloadByte()
{
    static const char framing[] = "YNyn[]";
    return m_random.chance(40) ? framing[m_random.below(6)] : m_random.anyByte();
}

// A byte the line made up or changed: any value, the protocol's own and 0x00
// often.
char LinkCase::faultByte()
{
    static const char framing[] = { '[', ']', 'Y', 'N', 'y', 'n', '\0' };
    return m_random.chance(40) ? framing[m_random.below(int(sizeof framing))] : m_random.anyByte();
}

QByteArray LinkCase::packetFor(char id)
{
    for (;;) {
        QByteArray packet = "[" + QByteArray(1, id);
        for (int i = 0; i < payloadSize(id); ++i)
            packet.append(payloadByte());
        packet.append('\0');
        packet.append(']');
        packet[packet.size() - 2] = xorOf(packet);
        if (id != Firmware_Version_Packet_Id)
            return packet;
        // A version answer is as long as its first "]" that checks: one that
        // would check early is another, shorter answer, not this one.
        bool early = false;
        for (int end = 0; end < packet.size() - 1 && !early; ++end)
            early = packet.at(end) == ']' && xorOf(packet.left(end + 1)) == 0;
        if (!early)
            return packet;
    }
}

// The board takes its sends one at a time and answers each in order: the
// acknowledgement a ms or two after the command, then the second "Y" or the
// answer packet after a measuring delay.
void LinkCase::boardReceives(int send)
{
    const int c = m_sends.at(send).command;
    const Command &command = m_commands.at(c);
    const qint64 arrival = m_arrivals.at(send);
    const Fault fault = faultFor(c, 'C');
    if (fault == Fault::LostCommand) {
        record(arrival, [&] { return QStringLiteral("board: send #%1 lost on the way [fault]").arg(send); });
        m_commands[c].touching++;
        return;
    }
    if (fault == Fault::RefusedCommand) {
        m_commands[c].touching++;
        scheduleReply(arrival + m_random.below(1500), send, 'N', "N", c, false, true);
        return;
    }
    // Near its time-out, the acknowledgement or the second reply reaches
    // the link before or after it: only one after it may cost a resend, and
    // that one counts as a fault.
    const Fault timing = faultFor(c, 'T');
    const bool ackNearTimeOut = timing == Fault::AtTimeOut && m_random.chance(50);
    const bool answerNearTimeOut = timing == Fault::AtTimeOut && !ackNearTimeOut;
    qint64 ackAt = qMax(arrival + m_random.below(1500), m_lineFreeAt);
    const qint64 ackTimeOut = (m_sends.at(send).ms + m_timeouts.acknowledgementMs) * 1000;
    if (ackNearTimeOut)
        ackAt = qMax(ackAt, ackTimeOut + m_random.between(-3000, 3000));
    const qint64 ackEnd
        = scheduleReply(ackAt, send, 'Y', "Y", c, true, true, ackNearTimeOut && ackAt + ByteUs >= ackTimeOut - 1000);
    qint64 delay = 0;
    const bool late = !isYCommand(command.id) && faultFor(c, 'L') == Fault::LateAnswer;
    // The answer wait starts when the link has read the acknowledgement: a
    // quiet time after its last byte.
    const qint64 answerTimeOut = (ackEnd / 1000 + m_timeouts.quietMs + m_timeouts.answerMs) * 1000;
    if (answerNearTimeOut) {
        delay = qMax<qint64>(1000, answerTimeOut + m_random.between(-3000, 3000) - ackEnd);
    } else if (isYCommand(command.id)) {
        // Within the acknowledgement time: a lost "Y" before it is then taken
        // for this one, as no protocol could tell.
        const int kind = m_random.below(10);
        delay = kind < 7 ? m_random.between(1000, 30000)
            : kind < 9
            ? m_random.between(30000, 400000)
            : m_random.between(m_timeouts.acknowledgementMs - 160, m_timeouts.acknowledgementMs - 110) * 1000;
    } else if (late) {
        // Straddling the answer time-out, or after it, but within the
        // silence after which the link gives an owed answer up as lost.
        const int latest = m_timeouts.owedAnswerMs - m_timeouts.answerMs - 100;
        delay = qint64(m_timeouts.answerMs) * 1000
            + (m_random.chance(50) ? m_random.between(-2000, 2000) : m_random.between(3000, latest * 1000));
    } else {
        const int kind = m_random.below(20);
        delay = kind < 12 ? m_random.between(2000, 60000)
            : kind < 17   ? m_random.between(60000, 800000)
                          : m_random.between(m_timeouts.answerMs - 160, m_timeouts.answerMs - 110) * 1000;
    }
    const qint64 secondAt = ackEnd + delay;
    const QByteArray second = isYCommand(command.id) ? QByteArray("Y") : packetFor(command.id);
    const bool secondLate
        = late || (answerNearTimeOut && qMax(secondAt, m_lineFreeAt) + second.size() * ByteUs >= answerTimeOut - 1000);
    // Noise between the acknowledgement and the second reply when there is
    // room for a burst of its own, else right after the second reply, where
    // it reaches the command after (and holds up the board's next write for
    // no longer than a board's own reply would).
    Fault noise = Fault::None;
    if (m_fault != Fault::Any || m_random.chance(30))
        noise = faultFor(c, 'B');
    const bool lone = noise == Fault::LoneBracket;
    const qint64 apart = (2 * m_timeouts.quietMs + 4) * 1000;
    const bool inGap = m_random.chance(50) && secondAt - m_lineFreeAt >= apart;
    if (noise != Fault::None && inGap)
        scheduleNoise(m_lineFreeAt, secondAt, c, lone);
    scheduleReply(secondAt, send, isYCommand(command.id) ? 'Y' : '[', second, c, !late || !single(), false, secondLate);
    if (noise != Fault::None && !inGap)
        scheduleNoise(m_lineFreeAt, m_lineFreeAt + apart + m_random.between(0, 20000), c, lone);
}

// Whether the fault of this row hits here: kind 'C' is the command reaching
// the board, 'a' an acknowledgement, 'Y'/'N' another lone reply byte, '[' a
// packet, 'L' the answer's timing, 'T' the timing of a reply against its
// time-out, 'B' a burst of its own before the second reply.
Fault LinkCase::faultFor(int command, char replyKind)
{
    const bool acknowledgement = replyKind == 'a';
    if (acknowledgement)
        replyKind = 'Y';
    Fault fault = m_fault;
    if (fault == Fault::Any) {
        if (!m_random.chance(12))
            return Fault::None;
        fault = Fault(m_random.between(int(Fault::DropByte), int(Fault::RefusedCommand)));
    } else if (fault == Fault::LateDamaged) {
        // The rest of a packet cut by a resend, or an answer that comes after
        // the link moved on, damaged on the way.
        if (replyKind == 'L')
            return m_random.chance(50) ? Fault::LateAnswer : Fault::None;
        if (replyKind != '[' || !m_random.chance(40))
            return Fault::None;
        fault = Fault(m_random.between(int(Fault::DropByte), int(Fault::LoseBracket)));
    } else if (fault == Fault::AckAndAnswer) {
        Command &c = m_commands[command];
        if (acknowledgement && c.ackFaultDue) {
            c.ackFaultDue = false;
            return Fault(m_random.between(int(Fault::DropByte), int(Fault::GarbleByte)));
        }
        if (!acknowledgement && (replyKind == 'Y' || replyKind == '[') && c.answerFaultDue) {
            c.answerFaultDue = false;
            const Fault last = replyKind == '[' ? Fault::LoseBracket : Fault::GarbleByte;
            return Fault(m_random.between(int(Fault::DropByte), int(last)));
        }
        return Fault::None;
    } else if (fault == Fault::AtTimeOut) {
        if (replyKind != 'T' || !m_commands.at(command).faultDue)
            return Fault::None;
        m_commands[command].faultDue = false;
        return fault;
    } else if (!m_commands.at(command).faultDue || !m_random.chance(50)) {
        return Fault::None;
    }
    bool fits = false;
    switch (fault) {
    case Fault::DropByte:
    case Fault::AddByte:
    case Fault::GarbleByte:
        fits = replyKind == 'Y' || replyKind == 'N' || replyKind == '[';
        break;
    case Fault::CutShort:
    case Fault::LoseBracket:
        fits = replyKind == '[';
        break;
    case Fault::LoneBracket:
    case Fault::NoiseBurst:
        fits = replyKind == 'B';
        break;
    case Fault::LateAnswer:
        fits = replyKind == 'L';
        break;
    case Fault::LostCommand:
    case Fault::RefusedCommand:
        fits = replyKind == 'C';
        break;
    case Fault::None:
    case Fault::Any:
    case Fault::LateDamaged:
    case Fault::AckAndAnswer:
    case Fault::AtTimeOut:
        break;
    }
    if (!fits)
        return Fault::None;
    m_commands[command].faultDue = false;
    return fault;
}

// A reply as the line delivers it, with this row's fault if it hits here; the
// time its last byte reaches the driver.
// A reply that comes late is a fault as one the line damaged is: it reaches
// every command the link is on while it is read.
qint64 LinkCase::scheduleReply(qint64 at, int send, char kind, const QByteArray &bytes, int command, bool allowFault,
                               bool acknowledgement, bool late)
{
    const int index = m_replies.size();
    m_replies.append({ send, kind, bytes, bytes, true, 0, 0, -1 });
    QVector<LineByte> line;
    for (char b : bytes) {
        LineByte own;
        own.byte = b;
        own.reply = index;
        line.append(own);
    }
    const Fault fault = allowFault ? faultFor(command, acknowledgement ? 'a' : kind) : Fault::None;
    const bool packet = kind == '[';
    QString what;
    switch (fault) {
    case Fault::DropByte: {
        const int i = m_random.below(line.size());
        line.removeAt(i);
        what = QStringLiteral("byte %1 lost").arg(i);
        break;
    }
    case Fault::AddByte: {
        // A reply byte beside a lone reply byte, or right before a packet's
        // "[" or after its "]", reads as the board's own to any protocol.
        const int i = m_random.below(line.size() + 1);
        const bool inside = packet && i > 0 && i < line.size();
        LineByte added;
        added.byte = faultByte();
        if (!inside && isReplyByte(added.byte))
            added.forged = replyKind(added.byte);
        line.insert(i, added);
        what = QStringLiteral("byte %1 added before byte %2").arg(QString::number(uchar(added.byte), 16)).arg(i);
        break;
    }
    case Fault::GarbleByte: {
        // A lone reply byte garbled into another reply byte, where that
        // reply is due, reads as the board's own to any protocol.
        const int i = m_random.below(line.size());
        LineByte garbled;
        garbled.byte = faultByte();
        while (garbled.byte == line.at(i).byte)
            garbled.byte = faultByte();
        if (!packet && isReplyByte(garbled.byte))
            garbled.forged = replyKind(garbled.byte);
        line[i] = garbled;
        what = QStringLiteral("byte %1 garbled to %2").arg(i).arg(QString::number(uchar(garbled.byte), 16));
        break;
    }
    case Fault::CutShort: {
        const int keep = m_random.between(1, line.size() - 1);
        line.resize(keep);
        what = QStringLiteral("cut after %1 bytes").arg(keep);
        break;
    }
    case Fault::LoseBracket: {
        const bool start = m_random.chance(50);
        line.removeAt(start ? 0 : line.size() - 1);
        what = start ? QStringLiteral("its \"[\" lost") : QStringLiteral("its \"]\" lost");
        break;
    }
    default:
        break;
    }
    Reply &reply = m_replies[index];
    QByteArray onLine;
    for (const LineByte &b : line) {
        onLine.append(b.byte);
        if (b.reply == index)
            ++reply.onLine;
    }
    reply.onLineBytes = onLine;
    // A byte added next to its own copy leaves the reply as it was: "]"
    // before the closing "]" is the same line as "]" after it.
    if (fault != Fault::None)
        reply.intact = packet ? onLine.contains(bytes) : reply.onLine == bytes.size();
    if (fault != Fault::None || late)
        m_commands[command].touching++;
    if (late)
        what = what.isEmpty() ? QStringLiteral("late") : what + QStringLiteral(", late");
    const qint64 end = scheduleBurst(at, line, fault != Fault::None || late ? command : -1);
    record(end, [&] {
        return QStringLiteral("board writes: %1 for send #%2 (%3)%4")
            .arg(kind == '[' ? QStringLiteral("answer") : QString(QLatin1Char(kind)))
            .arg(send)
            .arg(QString::fromLatin1(bytes.toHex()))
            .arg(what.isEmpty() ? QString() : QStringLiteral(" [fault: %1]").arg(what));
    });
    return end;
}

// A "[" alone or a burst of noise between the board's bursts, with a quiet
// line on either side: never a reply byte, whatever else.
void LinkCase::scheduleNoise(qint64 from, qint64 to, int command, bool lone)
{
    const qint64 quiet = qint64(m_timeouts.quietMs) * 1000;
    if (to - from < 2 * quiet + 4000)
        return;
    QVector<LineByte> noise;
    if (lone) {
        LineByte b;
        b.byte = '[';
        noise.append(b);
    } else {
        const int length = m_random.between(1, 24);
        for (int i = 0; i < length; ++i) {
            LineByte b;
            b.byte = payloadByte();
            while (isReplyByte(b.byte))
                b.byte = m_random.anyByte();
            noise.append(b);
        }
    }
    QByteArray bytes;
    for (const LineByte &b : noise)
        bytes.append(b.byte);
    const qint64 at = m_random.between64(from + quiet + 1000, to - quiet - 3000);
    m_commands[command].touching++;
    const qint64 end = scheduleBurst(at, noise, command);
    record(end, [&] { return QStringLiteral("line: noise %1 [fault]").arg(QString::fromLatin1(bytes.toHex())); });
}

// A burst goes on the line after the one before, byte after byte. The
// program's reads cut it anywhere: whole, byte by byte, or at random bytes,
// each read a little after its last byte reached the driver (now and then as
// late as the driver's next tick). Now and then the program is busy around
// it, for less or more than the quiet time.
qint64 LinkCase::scheduleBurst(qint64 at, const QVector<LineByte> &bytes, int faultOf)
{
    at = qMax(at, m_lineFreeAt);
    if (bytes.isEmpty())
        return at;
    const int burst = m_bursts++;
    const int first = m_line.size();
    qint64 t = at;
    for (const LineByte &b : bytes) {
        t += ByteUs;
        LineByte placed = b;
        placed.us = t;
        placed.burst = burst;
        placed.faultOf = faultOf;
        if (b.reply >= 0 && m_replies.at(b.reply).firstLine < 0)
            m_replies[b.reply].firstLine = m_line.size();
        m_line.append(placed);
    }
    m_lineFreeAt = t;
    // Whole (three in eight), byte by byte (one in eight), or cut after a
    // byte at random, now and then.
    const int cuts = m_random.below(8);
    for (int i = first; i < m_line.size(); ++i) {
        const bool last = i == m_line.size() - 1;
        if (!last && (cuts < 3 || (cuts > 3 && !m_random.chance(cuts == 4 ? 50 : 15))))
            continue;
        const qint64 latency = m_random.chance(90) ? m_random.below(int(ByteUs)) : m_random.between(0, 10000);
        addReadMoment(m_line.at(i).us + latency);
    }
    if (m_random.chance(m_fault == Fault::Any ? 30 : 12)) {
        const qint64 from = m_line.at(first).us + m_random.between(-3000, 25000);
        const int kind = m_random.below(3);
        const qint64 length = kind == 0 ? m_random.between(500, 19000)
            : kind == 1                 ? m_random.between(19000, 21000)
                                        : m_random.between(21000, 400000);
        addPause(from, from + length);
    }
    return t;
}

void LinkCase::addReadMoment(qint64 us)
{
    m_readMoments.insert(std::upper_bound(m_readMoments.begin(), m_readMoments.end(), us), us);
}

// Pauses begin no earlier than now and never overlap: one that would is
// joined to its neighbour.
void LinkCase::addPause(qint64 from, qint64 to)
{
    from = qMax(from, m_us + 1);
    if (to <= from)
        return;
    Pause pause { from, to };
    QVector<Pause> kept;
    for (const Pause &p : qAsConst(m_pauses)) {
        if (p.to < pause.from || p.from > pause.to) {
            kept.append(p);
        } else {
            pause.from = qMin(pause.from, p.from);
            pause.to = qMax(pause.to, p.to);
        }
    }
    kept.insert(std::upper_bound(kept.begin(), kept.end(), pause,
                                 [](const Pause &a, const Pause &b) { return a.from < b.from; }),
                pause);
    m_pauses = kept;
    record(from, [&] { return QStringLiteral("program: busy until %1 ms").arg(ms(to)); });
}

// ---- The host side -----------------------------------------------------------------

void LinkCase::sendToBoard(const QByteArray &bytes)
{
    LinkHarness::sendToBoard(bytes);
    Cause cause = sends.last().cause;
    if (bytes.size() == 1) {
        record(m_us, [&] { return QStringLiteral("host: %1").arg(QString::fromLatin1(bytes)); });
        return;
    }
    observe();
    if (cause == Cause::Head)
        ++m_heads;
    if (cause == Cause::Reply && m_timeOutDeferred)
        cause = Cause::TimeOut;
    const int c = inFlight();
    // The link marks a phase with every set-load send.
    if (isLoad(bytes.at(1)))
        ++m_phase;
    m_sends.append({ c, m_phase, false, now() });
    // Eight bytes at 115200 baud take under a ms.
    m_arrivals.append(m_us + 8 * ByteUs + m_random.below(200));
    Command &command = m_commands[c];
    ++m_seq;
    if (command.sends++ == 0)
        command.firstSend = m_seq;
    static const char *const causes[] = { "head", "on time-out", "at once" };
    record(m_us, [&] {
        return QStringLiteral("host: send #%1 of command %2 '%3' %4 (%5)")
            .arg(m_sends.size() - 1)
            .arg(c)
            .arg(QLatin1Char(bytes.at(1)))
            .arg(QLatin1String(causes[int(cause)]))
            .arg(QString::fromLatin1(bytes.toHex()));
    });
    if (cause == Cause::Reply) {
        command.atOnce++;
        claim('R', c, QStringLiteral("resend at once"));
    }
}

void LinkCase::commandConfirmed(char id)
{
    LinkHarness::commandConfirmed(id);
    observe();
    record(m_us, [&] { return QStringLiteral("link: confirmed '%1'").arg(QLatin1Char(id)); });
    m_commands[inFlight()].ended = true;
    if (id != m_commands.at(inFlight()).id)
        fail(QStringLiteral("confirmed a command not in flight"), QString(QLatin1Char(id)));
    claim('Y', inFlight(), QStringLiteral("confirmation"));
}

void LinkCase::loadConfirmed(float load)
{
    LinkHarness::loadConfirmed(load);
    observe();
    record(m_us, [&] { return QStringLiteral("link: load %1 confirmed").arg(double(load)); });
    m_commands[inFlight()].ended = true;
    if (!isLoad(m_commands.at(inFlight()).id) || load != m_commands.at(inFlight()).load)
        fail(QStringLiteral("confirmed a load not in flight"), QString::number(double(load)));
    claim('Y', inFlight(), QStringLiteral("load confirmation"));
}

void LinkCase::answerReceived(const QByteArray &packet)
{
    LinkHarness::answerReceived(packet);
    observe();
    record(m_us, [&] { return QStringLiteral("link: answer %1").arg(QString::fromLatin1(packet.toHex())); });
    m_commands[inFlight()].ended = true;
    checkAnswer(packet);
}

// What the link took since it was last looked at: an acknowledgement shows as
// the link waiting for the answer, and a command that left the queue with no
// confirmation and no answer was completed by an answer it did not use.
void LinkCase::observe()
{
    if (linkDowns > 0)
        return;
    if (link.state() == Controller::CommsWaitingForAnswer && !m_sends.isEmpty() && !m_sends.last().acknowledged) {
        m_sends.last().acknowledged = true;
        claim('Y', m_sends.last().command, QStringLiteral("acknowledgement"));
    }
    const int completed = m_queued - link.queued().size();
    for (; m_completed < completed; ++m_completed) {
        if (!m_commands.at(m_completed).ended)
            claim('P', m_completed, QStringLiteral("completion by an answer not used"));
    }
}

// The reply a thing the link took stands for must have reached the program
// whole before the link took it, and the board must have written it for that
// command: a "Y" taken as an acknowledgement or a confirmation, one of the
// board's intact "Y" for a send of the command; a resend at once, an intact
// "N" for a send of it, or a whole packet of the command's kind (a refused or
// dropped answer); a command completed unused, a whole packet the board wrote
// for it. A reply byte the line made up where a reply is due stands for any
// command, as no protocol can tell it from the board's own: it is the fault
// that hit the case, and so is what follows from it: read, it may leave the
// link one reply ahead of the board, so that from then on a reply byte it
// takes may be the board's for the command before, one command further back
// for each such byte. No reply stands for two.
// Taken in the order of time, each picks the earliest reply it may, which
// finds a reply for each whenever one can be found.
void LinkCase::claim(char kind, int command, const QString &what)
{
    if (!m_failure.isEmpty())
        return;
    const Command &c = m_commands.at(command);
    for (Credit &credit : m_credits) {
        if (credit.used)
            continue;
        const bool forCommand = credit.command < 0 ? credit.seq > c.firstSend
                                                   : credit.command <= command && credit.command >= command - m_madeUp;
        const bool fits = kind == 'Y' ? credit.kind == 'Y' && forCommand
            : kind == 'R'             ? (credit.kind == 'N' && forCommand) || (credit.kind == '[' && credit.id == c.id)
                                      : credit.kind == '[' && credit.command == command;
        if (fits) {
            credit.used = true;
            record(m_us, [&] { return QStringLiteral("  (%1 stands on %2)").arg(what, credit.what); });
            return;
        }
    }
    fail(kind == 'Y' ? QStringLiteral("took a \"Y\" that no intact \"Y\" the board wrote for the command carried")
                     : QStringLiteral("acted on a refusal or an answer that no intact reply the board wrote for the "
                                      "command carried"),
         QStringLiteral("%1 of command %2 '%3' at %4 ms").arg(what).arg(command).arg(QLatin1Char(c.id)).arg(ms(m_us)));
}

// A used answer must be one the board sent for this command, read whole, or
// one that reads the same now: a status, or a reading of this phase. No 8-bit
// checksum can see a version answer whose damage left a start that checks
// (a shorter cut, or a 0x00 added or lost), nor pieces of cut answers that
// join into one that checks: each stands for the faults that hit its
// command.
void LinkCase::checkAnswer(const QByteArray &packet)
{
    const int c = inFlight();
    const char id = m_commands.at(c).id;
    bool genuine = false;
    for (const Reply &r : qAsConst(m_replies)) {
        if (r.kind != '[' || r.bytes.at(1) != id || r.arrived != r.onLine)
            continue;
        const Send &s = m_sends.at(r.send);
        if (s.command != c && isReading(id) && s.phase != m_phase)
            continue;
        // The board's own bytes, even where one fault made up for another
        // (a "[" added after the acknowledgement, the answer's own lost).
        genuine = genuine || r.bytes == packet
            || (id == Firmware_Version_Packet_Id && !r.intact && r.onLineBytes.startsWith(packet));
    }
    if (!genuine && joinedFromCutAnswers(packet)) {
        record(m_us, [] { return QStringLiteral("  (an answer joined from cut ones whose checksum passes [fault])"); });
        return;
    }
    if (!genuine)
        fail(QStringLiteral("used an answer that the board did not send whole for this command"),
             QStringLiteral("command %1 '%2' got %3 at %4 ms")
                 .arg(c)
                 .arg(QLatin1Char(id))
                 .arg(QString::fromLatin1(packet.toHex()))
                 .arg(ms(m_us)));
}

// What no checksum can see: the pieces of two or more answers cut on the line
// that join, in the order the program read them, into one of the right
// length whose checksum passes.
bool LinkCase::joinedFromCutAnswers(const QByteArray &packet) const
{
    QByteArray read;
    for (int i = 0; i < m_read; ++i)
        read.append(m_line.at(i).byte);
    for (int at = read.indexOf(packet); at >= 0; at = read.indexOf(packet, at + 1)) {
        QVector<int> pieces;
        bool cut = false;
        for (int i = at; i < at + packet.size(); ++i) {
            const int reply = m_line.at(i).reply;
            if (reply < 0 || pieces.contains(reply))
                continue;
            pieces.append(reply);
            cut = cut || (m_replies.at(reply).kind == '[' && !m_replies.at(reply).intact);
        }
        if (pieces.size() >= 2 && cut)
            return true;
    }
    return false;
}

// ---- The driver and the program ----------------------------------------------------

// One read of the program: whatever the driver holds now.
void LinkCase::readDriver(const QString &why)
{
    int end = m_read;
    while (end < m_line.size() && m_line.at(end).us <= m_us)
        ++end;
    if (end == m_read)
        return;
    // An acknowledgement taken before these bytes came must not stand on them.
    observe();
    ++m_seq;
    QByteArray bytes;
    for (int i = m_read; i < end; ++i) {
        const LineByte &b = m_line.at(i);
        bytes.append(b.byte);
        if (b.faultOf >= 0
            && std::none_of(m_pendingFaults.cbegin(), m_pendingFaults.cend(),
                            [&](const PendingFault &f) { return f.burst == b.burst; }))
            m_pendingFaults.append({ b.burst, b.faultOf, qMax(0, inFlight()) });
        if (b.forged != 0) {
            ++m_madeUp;
            m_credits.append({ b.forged, 0, -1, m_seq, false,
                               QStringLiteral("a %1 the line made up, read at %2 ms [fault]")
                                   .arg(QLatin1Char(b.byte))
                                   .arg(ms(m_us)) });
        }
        if (b.reply < 0)
            continue;
        Reply &r = m_replies[b.reply];
        if (++r.arrived != r.onLine)
            continue;
        // A packet is whole also where one fault made up for another: a "["
        // added to the acknowledgement before it, its own "[" lost.
        bool whole = r.intact;
        if (!whole && r.kind == '[') {
            QByteArray around;
            for (int j = qMax(0, r.firstLine - 2); j <= i; ++j)
                around.append(m_line.at(j).byte);
            whole = around.contains(r.bytes);
        }
        if (!whole)
            continue;
        m_credits.append({ r.kind, r.kind == '[' ? r.bytes.at(1) : char(0), m_sends.at(r.send).command, m_seq, false,
                           QStringLiteral("the board's %1 for send #%2, read at %3 ms")
                               .arg(r.kind == '[' ? QStringLiteral("answer") : QString(QLatin1Char(r.kind)))
                               .arg(r.send)
                               .arg(ms(m_us)) });
    }
    m_read = end;
    record(m_us, [&] { return QStringLiteral("program reads (%1): %2").arg(why, QString::fromLatin1(bytes.toHex())); });
    deliver(bytes);
}

// The link's clock follows the model's, and fires what fell due on the way.
void LinkCase::syncClock()
{
    advanceTo(m_us / 1000);
}

bool LinkCase::run()
{
    plan();
    // Long enough for a queue held up by a board that works through a
    // backlog of resends, each acknowledgement wait then covering it.
    const qint64 endAt = m_program.last().us + 120000000;
    while (m_failure.isEmpty() && linkDowns == 0) {
        // The board runs on its own; the program does nothing while it is
        // busy, and then catches up in the order things fell due.
        const qint64 board = m_arrived < m_arrivals.size() ? m_arrivals.at(m_arrived) : Never;
        const qint64 read = m_readMoments.isEmpty() ? Never : m_readMoments.first();
        const qint64 program = m_programDone < m_program.size() ? m_program.at(m_programDone).us : Never;
        qint64 timer = Never;
        if (link.waitEndsAt() >= 0)
            timer = link.waitEndsAt() * 1000;
        if (link.burstEndsAt() >= 0)
            timer = qMin(timer, link.burstEndsAt() * 1000);
        if (link.holdEndsAt() >= 0)
            timer = qMin(timer, link.holdEndsAt() * 1000);
        const qint64 due = qMin(qMin(read, program), timer);
        qint64 at = due == Never ? Never : qMax(due, m_us);
        const bool paused = at != Never && !m_pauses.isEmpty() && m_pauses.first().from <= at;
        if (paused)
            at = qMax(m_pauses.first().to, m_us);
        if (qMin(board, at) == Never || qMin(board, at) > endAt)
            break;
        if (board <= at) {
            m_us = qMax(m_us, board);
            boardReceives(m_arrived++);
            continue;
        }
        m_us = at;
        if (paused) {
            // The program comes back: it reads what the driver holds first,
            // then handles what fell due meanwhile.
            m_pauses.removeFirst();
            busyUntil(m_us / 1000);
            readDriver(QStringLiteral("after a pause"));
            step(QStringLiteral("pause"));
            continue;
        }
        if (timer == due) {
            syncClock();
            step(QStringLiteral("timer"));
        } else if (read == due) {
            m_readMoments.removeFirst();
            syncClock();
            readDriver(QStringLiteral("read"));
            step(QStringLiteral("read"));
        } else {
            syncClock();
            const ProgramStep s = m_program.at(m_programDone++);
            if (s.id == 0) {
                record(m_us, [&] { return QStringLiteral("program: relay switch"); });
                link.markPhase();
                ++m_phase;
            } else {
                const int c = m_queued++;
                const QByteArray &f = m_commands.at(c).params;
                record(m_us,
                       [&] { return QStringLiteral("program: queues command %1 '%2'").arg(c).arg(QLatin1Char(s.id)); });
                link.queue(s.id, f.at(0), f.at(1), f.at(2), f.at(3));
            }
            step(QStringLiteral("program step"));
        }
    }
    observe();
    settleFaults();
    if (m_failure.isEmpty() && single())
        checkLiveness();
    return m_failure.isEmpty();
}

void LinkCase::step(const QString &what)
{
    observe();
    settleFaults();
    check(what);
}

// A faulted burst reaches every command the link was on from its first read
// until the link read its burst.
void LinkCase::settleFaults()
{
    if (!link.lineQuiet())
        return;
    m_timeOutDeferred = false;
    const int to = qMin(qMax(0, inFlight()), m_commands.size() - 1);
    for (const PendingFault &f : qAsConst(m_pendingFaults)) {
        for (int c = f.from; c <= to; ++c) {
            if (c != f.command)
                m_commands[c].touching++;
        }
    }
    m_pendingFaults.clear();
}

// ---- The properties ----------------------------------------------------------------

void LinkCase::check(const QString &after)
{
    if (m_failure.isEmpty() && link.pendingInputBytes() >= 2 * MeasurementLink::MaxBurstSize)
        fail(QStringLiteral("let the receive buffer grow"),
             QStringLiteral("after a %1: %2 bytes pending").arg(after).arg(link.pendingInputBytes()));
}

// With one fault at a time, every command ends within its four sends, and a
// fault costs no more than the one resend it makes necessary: the board
// answers the resend, and whatever the fault left behind must not swallow
// that answer too. A fault counts for the command of the send it hit and for
// every command the link was on while its bytes were read.
void LinkCase::checkLiveness()
{
    if (linkDowns > 0) {
        fail(QStringLiteral("went down"),
             QStringLiteral("command %1 '%2' failed four times")
                 .arg(inFlight())
                 .arg(QLatin1Char(m_commands.at(inFlight()).id)));
        return;
    }
    const int completed = m_commands.size() - link.queued().size();
    for (int c = 0; c < m_commands.size(); ++c) {
        const Command &command = m_commands.at(c);
        if (c >= completed) {
            fail(QStringLiteral("never completed a command"),
                 QStringLiteral("command %1 '%2' after %3 sends")
                     .arg(c)
                     .arg(QLatin1Char(command.id))
                     .arg(command.sends));
            return;
        }
        if (command.sends > 4) {
            fail(QStringLiteral("sent a command more than four times"),
                 QStringLiteral("command %1 '%2': %3 sends").arg(c).arg(QLatin1Char(command.id)).arg(command.sends));
            return;
        }
        if (boundedToOneResendPerFault() && command.sends > 1 + command.touching) {
            fail(QStringLiteral("needed more than one resend per fault"),
                 QStringLiteral("command %1 '%2': %3 sends, %4 faults reached it")
                     .arg(c)
                     .arg(QLatin1Char(command.id))
                     .arg(command.sends)
                     .arg(command.touching));
            return;
        }
    }
}

// Not met where a reply comes right after its time-out or a send never
// reaches the board (100 and 320 of these 4000 seeds), nor, rarely, where
// both replies of a command are hit (2 of these seeds). A send that seems
// never acknowledged stays owed, since the "Y" that followed may have been
// its own, late: a lost send and a late "Y" read the same until the board
// falls silent, and only the late one is followed by one more reply. When
// the send was lost instead, the answers that follow are counted one send
// late until the line falls silent, and one of a later phase is dropped and
// asked for again. Where both replies are hit, an answer that comes while
// the send in flight waits for its "Y" settles an earlier send whose answer
// seemed broken: counted later instead, it could pass a reading of an
// earlier phase for a later one. For them the bound is the four sends.
bool LinkCase::boundedToOneResendPerFault() const
{
    return m_fault != Fault::AtTimeOut && m_fault != Fault::AckAndAnswer && m_fault != Fault::LostCommand;
}

void LinkCase::fail(const QString &property, const QString &detail)
{
    if (!m_failure.isEmpty())
        return;
    m_property = property;
    m_failure = QStringLiteral("seed %1: the link %2 (%3)").arg(m_seed).arg(property, detail);
}

// In the order of time: what the board writes is planned when it gets the
// command, ahead of what the program reads meanwhile.
QString LinkCase::history() const
{
    QStringList lines = m_log;
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char(' '), 0, 0).toDouble() < b.section(QLatin1Char(' '), 0, 0).toDouble();
    });
    return lines.join(QLatin1Char('\n'));
}

// ---- The tests ---------------------------------------------------------------------

class tst_MeasurementLinkFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanExchangeCompletesEachCommandWithOneSend();
    void bytesWhosePlaceIsInDoubtAreNoReply_data();
    void bytesWhosePlaceIsInDoubtAreNoReply();
    void replyByteEndingAReadIsNoReplyWhenItsBurstIsBroken_data();
    void replyByteEndingAReadIsNoReplyWhenItsBurstIsBroken();
    void timeOutActsOnlyOnTheWaitItWasStartedFor_data();
    void timeOutActsOnlyOnTheWaitItWasStartedFor();
    void damagedAnswerIsNotUsedAndCostsOneResend_data();
    void damagedAnswerIsNotUsedAndCostsOneResend();
    void answerOfAnEarlierPhaseWhileTheResendAwaitsItsAcknowledgementCostsNoResend_data();
    void answerOfAnEarlierPhaseWhileTheResendAwaitsItsAcknowledgementCostsNoResend();
    void acknowledgementWaitCoversAnEarlierSendTheBoardTookLate();
    void answerWithADamagedIdBehindAWholeAnswerOfAnotherKindCostsOneResend();
    void wholeAnswerInABrokenBurstSettlesItsSendAndCostsOneResend_data();
    void wholeAnswerInABrokenBurstSettlesItsSendAndCostsOneResend();
    void resendAfterARefusalWaitsForTheBoardWhateverTheClockSaw_data();
    void resendAfterARefusalWaitsForTheBoardWhateverTheClockSaw();
    void replyTheDriverHeldWhenACommandWentOutIsNoReplyToIt();
    void answerTakenPastABrokenOneLeavesItsSendsAcknowledgementOwed();
    void lateRefusalOfAnEarlierSendCostsNoResend_data();
    void lateRefusalOfAnEarlierSendCostsNoResend();
    void lateReplyAtATimeOutConfirmsNoLaterCommand_data();
    void lateReplyAtATimeOutConfirmsNoLaterCommand();
    void oneFaultPerCommandFakesNoReplyAndCostsOneResend_data();
    void oneFaultPerCommandFakesNoReplyAndCostsOneResend();
    void severalFaultsPerCommandFakeNoReply_data();
    void severalFaultsPerCommandFakeNoReply();

private:
    static void addRows(const QVector<QPair<const char *, Fault>> &rows, int seeds);
    static void runSeeds();
};

void tst_MeasurementLinkFaults::initTestCase()
{
    // The link warns of every answer it refuses and logs every byte it drops:
    // here that is what the line is made to do thousands of times. A replayed
    // seed shows its debug lines among its history.
    QLoggingCategory::setFilterRules(qEnvironmentVariableIsEmpty("VXD_LINK_SEED")
                                         ? QStringLiteral("vxd.device.measurement.warning=false\n"
                                                          "vxd.device.measurement.debug=false")
                                         : QStringLiteral("vxd.device.measurement.warning=false"));
}

// The harness itself: a request, its acknowledgement and answer on a clean
// line, each read once its burst has ended, then a stop whose second "Y"
// never comes and is resent on time.
void tst_MeasurementLinkFaults::cleanExchangeCompletesEachCommandWithOneSend()
{
    LinkHarness h;
    const int quiet = h.link.timeouts().quietMs;
    h.link.queue('H', 0, 0, 0, 0);
    QCOMPARE(h.sends.size(), 1);
    QCOMPARE(h.sends.first().bytes.toHex(), QByteArray("5b48000000004e5d"));
    h.advance(2);
    h.deliver("Y");
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAck);
    h.quiet();
    QCOMPARE(h.now(), 2 + quiet);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    h.advance(300);
    h.deliverBurst(framed('H', QByteArray("\x01\x02\x03\x04", 4)));
    QCOMPARE(h.answers.size(), 1);
    QCOMPARE(h.sends.last().bytes, QByteArray("Y"));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);

    h.link.queue('5', 0, 0, 0, 0);
    h.advance(1);
    h.deliverBurst("Y");
    const qint64 acknowledgedAt = h.now();
    h.advance(1999);
    QCOMPARE(h.commandsSent().size(), 2);
    h.advance(1);
    QCOMPARE(h.commandsSent().size(), 3);
    QCOMPARE(h.commandsSent().last().at, acknowledgedAt + 2000);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::TimeOut);
    h.deliverBurst("YY");
    QCOMPARE(h.confirmed, QVector<char>({ '5' }));
    QCOMPARE(h.linkDowns, 0);
    QCOMPARE(h.link.waitEndsAt(), qint64(-1));
}

void tst_MeasurementLinkFaults::addRows(const QVector<QPair<const char *, Fault>> &rows, int seeds)
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<quint64>("firstSeed");
    QTest::addColumn<int>("seeds");
    const quint64 base = qEnvironmentVariable("VXD_LINK_SEED_BASE").toULongLong();
    const int wanted = qEnvironmentVariableIntValue("VXD_LINK_SEEDS");
    for (const auto &row : rows)
        QTest::newRow(row.first) << row.second << base + (quint64(int(row.second) + 1) << 40)
                                 << (wanted > 0 ? wanted : seeds);
}

void tst_MeasurementLinkFaults::runSeeds()
{
    QFETCH(Fault, fault);
    QFETCH(quint64, firstSeed);
    QFETCH(int, seeds);
    const QString replay = QStringLiteral("VXD_LINK_SEED=%1 ") + QCoreApplication::applicationFilePath()
        + QStringLiteral(" '%1:%2'")
              .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()));
    const QByteArray only = qgetenv("VXD_LINK_SEED");
    if (!only.isEmpty()) {
        LinkCase c(only.toULongLong(), fault, true);
        const bool ok = c.run();
        qInfo().noquote() << c.history();
        QVERIFY2(ok, qPrintable(c.failure()));
        return;
    }
    // Every seed runs, so that a failure says how common it is; the first
    // seed of each broken property is printed with its history and the
    // command that replays it.
    QMap<QString, QVector<quint64>> broken;
    for (quint64 seed = firstSeed; seed < firstSeed + quint64(seeds); ++seed) {
        LinkCase c(seed, fault, false);
        if (c.run())
            continue;
        QVector<quint64> &seedsOf = broken[c.property()];
        if (seedsOf.isEmpty()) {
            LinkCase replayed(seed, fault, true);
            replayed.run();
            const QStringList lines = replayed.history().split(QLatin1Char('\n'));
            qInfo().noquote() << lines.mid(qMax(0, lines.size() - 80)).join(QLatin1Char('\n'));
            qInfo().noquote() << c.failure();
            qInfo().noquote() << "replay:" << replay.arg(seed);
        }
        seedsOf.append(seed);
    }
    if (broken.isEmpty())
        return;
    QStringList summary;
    for (auto it = broken.cbegin(); it != broken.cend(); ++it) {
        QStringList some;
        for (int i = 0; i < qMin(8, it.value().size()); ++i)
            some << QString::number(it.value().at(i));
        summary << QStringLiteral("the link %1: %2 of %3 seeds (%4)\n  replay: %5")
                       .arg(it.key())
                       .arg(it.value().size())
                       .arg(seeds)
                       .arg(some.join(QStringLiteral(", ")), replay.arg(it.value().first()));
    }
    QFAIL(qPrintable(summary.join(QLatin1Char('\n'))));
}

void tst_MeasurementLinkFaults::oneFaultPerCommandFakesNoReplyAndCostsOneResend_data()
{
    addRows({ { "clean line", Fault::None },
              { "byte lost", Fault::DropByte },
              { "byte added", Fault::AddByte },
              { "byte garbled", Fault::GarbleByte },
              { "packet cut short", Fault::CutShort },
              { "bracket lost", Fault::LoseBracket },
              { "lone bracket", Fault::LoneBracket },
              { "noise burst", Fault::NoiseBurst },
              { "late answer", Fault::LateAnswer },
              { "command lost", Fault::LostCommand },
              { "command refused", Fault::RefusedCommand },
              { "acknowledgement and answer both hit", Fault::AckAndAnswer },
              { "replies at their time-outs", Fault::AtTimeOut } },
            4000);
}

void tst_MeasurementLinkFaults::oneFaultPerCommandFakesNoReplyAndCostsOneResend()
{
    runSeeds();
}

void tst_MeasurementLinkFaults::severalFaultsPerCommandFakeNoReply_data()
{
    addRows({ { "any faults, busy program", Fault::Any }, { "late answers, damaged", Fault::LateDamaged } }, 4000);
}

void tst_MeasurementLinkFaults::severalFaultsPerCommandFakeNoReply()
{
    runSeeds();
}

namespace {

enum Awaited { Acknowledgement, SecondReply };

// 200 ohm, as bytes 2-5 of a set-load command.
const char Load200[] = { '\0', '\0', '\x48', '\x43' };

// The board's answer to a hardware status request: hardware in order.
QByteArray statusAnswer()
{
    return framed(Hardware_Checksum_Packet_Id, QByteArray("K\0\0\0", 4));
}

} // namespace

void tst_MeasurementLinkFaults::bytesWhosePlaceIsInDoubtAreNoReply_data()
{
    QTest::addColumn<char>("command");
    QTest::addColumn<int>("awaited");
    // Arrives 1 ms before the wait runs out, and "bytes" follow 2 ms later in
    // the same burst: the time-out waits until the burst has been read.
    QTest::addColumn<QByteArray>("beforeTimeOut");
    QTest::addColumn<QByteArray>("bytes");

    // An RMS answer whose floats hold "YY" (and one that holds "N"s).
    const QByteArray rms = framed('6', "ABYYCDEFGHIJ");
    const QByteArray refusing = framed('6', "YNYBNYYCNDE?");
    QByteArray oneTooMany = rms.mid(3);
    oneTooMany.insert(6, 'X');
    QTest::newRow("over a time-out, one byte too many") << '8' << int(SecondReply) << rms.left(3) << oneTooMany;
    QTest::newRow("over a time-out, one byte lost, then the board's Y")
        << '8' << int(SecondReply) << rms.left(3) << rms.mid(4) + "Y";
    QTest::newRow("over a time-out, one byte lost, refusal in its floats")
        << '8' << int(SecondReply) << refusing.left(6) << refusing.mid(7) + "Y";
    const QByteArray damagedId("[QABCDE]YYNYYCF]");
    QTest::newRow("damaged id, load confirmation awaited") << '8' << int(SecondReply) << QByteArray() << damagedId;
    QTest::newRow("damaged id, stop's second Y awaited") << '5' << int(SecondReply) << QByteArray() << damagedId;
    const QByteArray noStart = rms.mid(1);
    const QByteArray noEnd = rms.left(rms.size() - 1);
    QTest::newRow("lost [, acknowledgement awaited") << 'H' << int(Acknowledgement) << QByteArray() << noStart;
    QTest::newRow("lost [, stop's second Y awaited") << '5' << int(SecondReply) << QByteArray() << noStart;
    QTest::newRow("lost [, load confirmation awaited") << '8' << int(SecondReply) << QByteArray() << noStart;
    // With its "]" lost, the next reply's "Y" closes the window instead.
    QTest::newRow("lost ], acknowledgement awaited") << 'H' << int(Acknowledgement) << QByteArray() << noEnd + "Y";
    QTest::newRow("lost ], stop's second Y awaited") << '5' << int(SecondReply) << QByteArray() << noEnd + "Y";
    QTest::newRow("lost ], load confirmation awaited") << '8' << int(SecondReply) << QByteArray() << noEnd + "YY";
    QTest::newRow("noise before a real acknowledgement")
        << 'H' << int(Acknowledgement) << QByteArray() << QByteArray("\x07\xff\x13Y");
    QTest::newRow("noise before a real load confirmation")
        << '8' << int(SecondReply) << QByteArray() << QByteArray("\xa5Y");
    QTest::newRow("[ garbled to y before an answer")
        << 'H' << int(Acknowledgement) << QByteArray() << "y" + statusAnswer().mid(1);
}

// Whatever the framing of a burst cannot place is neither an acknowledgement,
// a refusal nor a confirmation, and nothing else of its burst is either; once
// the line has been quiet, the board's real replies are taken.
void tst_MeasurementLinkFaults::bytesWhosePlaceIsInDoubtAreNoReply()
{
    QFETCH(char, command);
    QFETCH(int, awaited);
    QFETCH(QByteArray, beforeTimeOut);
    QFETCH(QByteArray, bytes);

    LinkHarness h;
    h.link.queue(command, Load200[0], Load200[1], Load200[2], Load200[3]);
    h.advance(2);
    if (awaited == SecondReply) {
        h.deliverBurst("Y");
        QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    }
    const MeasurementBoardController::CommsState state = h.link.state();
    int sends = 1;
    if (beforeTimeOut.isEmpty()) {
        h.deliverBurst(bytes);
        QCOMPARE(h.link.state(), state);
    } else {
        h.advanceTo(h.link.waitEndsAt() - 1);
        h.deliver(beforeTimeOut);
        h.advance(2);
        QCOMPARE(h.commandsSent().size(), 1);
        h.deliver(bytes);
        h.quiet();
        // Nothing in the burst answered: the time-out acts once it is read.
        sends = 2;
        QCOMPARE(h.commandsSent().size(), sends);
        QCOMPARE(h.commandsSent().last().at, h.now());
        QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAck);
    }
    QCOMPARE(h.commandsSent().size(), sends);
    QVERIFY(h.confirmed.isEmpty());
    QVERIFY(h.loads.isEmpty());
    QVERIFY(h.answers.isEmpty());

    // The board's replies after a quiet line are read for what they are.
    h.advance(h.link.timeouts().quietMs);
    if (h.link.state() == MeasurementBoardController::CommsWaitingForAck)
        h.deliverBurst("Y");
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    h.deliverBurst(command == Hardware_Checksum_Packet_Id ? statusAnswer() : QByteArray("Y"));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    QCOMPARE(h.confirmed.size() + h.loads.size() + h.answers.size(), 1);
    if (command == '8')
        QCOMPARE(h.loads.first(), 200.0f);
    QCOMPARE(h.commandsSent().size(), sends);
    QCOMPARE(h.linkDowns, 0);
}

void tst_MeasurementLinkFaults::replyByteEndingAReadIsNoReplyWhenItsBurstIsBroken_data()
{
    QTest::addColumn<char>("command");
    QTest::addColumn<int>("awaited");
    QTest::newRow("load confirmation awaited") << '8' << int(SecondReply);
    QTest::newRow("load acknowledgement awaited") << '8' << int(Acknowledgement);
    QTest::newRow("stop's second Y awaited") << '5' << int(SecondReply);
}

// A late RMS answer whose "[" the line garbled into "Y" (one bit) reaches the
// program in two reads: the "Y" alone, its rest 1 ms later. A serial driver
// hands bytes on in pieces of any size, so the "Y" is read with the rest of
// its burst, which does not frame: it confirms nothing, and the command queued
// behind waits for the board's own replies.
void tst_MeasurementLinkFaults::replyByteEndingAReadIsNoReplyWhenItsBurstIsBroken()
{
    QFETCH(char, command);
    QFETCH(int, awaited);

    LinkHarness h;
    if (command == Setload_Packet_Id)
        h.link.queue(command, Load200[0], Load200[1], Load200[2], Load200[3]);
    else
        h.link.queue(command, 0, 0, 0, 0);
    h.link.queue(Ontime_Packet_Id, 0, 0, 0, 0);
    h.advanceTo(2);
    if (awaited == SecondReply)
        h.deliverBurst("Y");
    const MeasurementBoardController::CommsState state = h.link.state();

    QByteArray late = framed(Rms_Packet_Id, QByteArray("\x12\x34\x56\x78\x9a\xbc\xde\xf0\x11\x22\x33\x44", 12));
    late[0] = 'Y';
    h.advanceTo(102);
    h.deliver(late.left(1));
    h.advance(1);
    h.deliver(late.mid(1));
    h.quiet();
    QCOMPARE(h.commandsSent().size(), 1);
    QVERIFY(h.confirmed.isEmpty());
    QVERIFY(h.loads.isEmpty());
    QCOMPARE(h.link.state(), state);

    // The board's own replies, each a burst after a quiet line.
    h.advance(50);
    if (awaited == Acknowledgement) {
        h.deliverBurst("Y");
        h.advance(5);
    }
    const qint64 confirmationAt = h.now();
    h.deliverBurst("Y");
    if (command == Setload_Packet_Id)
        QCOMPARE(h.loads, QVector<float>({ 200.0f }));
    else
        QCOMPARE(h.confirmed, QVector<char>({ command }));
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.commandsSent().last().bytes.at(1), Ontime_Packet_Id);
    QVERIFY(h.commandsSent().last().at > confirmationAt);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAck);
    QCOMPARE(h.linkDowns, 0);
}

void tst_MeasurementLinkFaults::timeOutActsOnlyOnTheWaitItWasStartedFor_data()
{
    QTest::addColumn<QByteArray>("start");
    // When the board's "Y" and "Y" to the off command reach the link, 5 ms
    // apart; its acknowledgement wait runs out at 1000 ms.
    QTest::addColumn<int>("repliesAt");
    const QByteArray reading("[6\x41\x42");
    const QByteArray noise("[\x13\xa7\x02\xee");
    QTest::newRow("a reading's start, the replies long before the time-out") << reading << 70;
    QTest::newRow("noise after [, the replies long before the time-out") << noise << 70;
    QTest::newRow("a reading's start, the time-out between the replies") << reading << 996;
    QTest::newRow("noise after [, the time-out between the replies") << noise << 996;
}

// Queued: off, 200 ohm, on. A packet start whose rest never comes arrives at
// 10 ms, in a burst of its own; the board's replies to the off command follow
// in a later burst. The off command completes on them and the load goes out
// once: the off command's time-out, even one that ran out while the replies
// were arriving, does not resend the command after it. The board's "YY" to
// the load then confirms the load, and the on command only goes out.
void tst_MeasurementLinkFaults::timeOutActsOnlyOnTheWaitItWasStartedFor()
{
    QFETCH(QByteArray, start);
    QFETCH(int, repliesAt);

    LinkHarness h;
    h.link.queue(Offtime_Packet_Id, 0, 0, 0, 0);
    h.link.queue(Setload_Packet_Id, Load200[0], Load200[1], Load200[2], Load200[3]);
    h.link.queue(Ontime_Packet_Id, 0, 0, 0, 0);
    h.advanceTo(10);
    h.deliver(start);
    h.advanceTo(repliesAt);
    h.deliver("Y");
    h.advanceTo(repliesAt + 5);
    h.deliver("Y");
    h.quiet();
    QCOMPARE(h.confirmed, QVector<char>({ Offtime_Packet_Id }));
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.commandsSent().last().bytes.at(1), Setload_Packet_Id);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::Head);

    // Nothing more until just before the load's own acknowledgement wait
    // runs out: it went out once.
    h.advanceTo(h.commandsSent().last().at + h.link.timeouts().acknowledgementMs - 10);
    QCOMPARE(h.commandsSent().size(), 2);
    h.deliver("Y");
    h.advance(3);
    h.deliver("Y");
    h.quiet();
    QCOMPARE(h.loads, QVector<float>({ 200.0f }));
    QCOMPARE(h.confirmed, QVector<char>({ Offtime_Packet_Id }));
    QCOMPARE(h.commandsSent().size(), 3);
    QCOMPARE(h.commandsSent().last().bytes.at(1), Ontime_Packet_Id);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAck);
    QCOMPARE(h.linkDowns, 0);
}

void tst_MeasurementLinkFaults::damagedAnswerIsNotUsedAndCostsOneResend_data()
{
    QTest::addColumn<char>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("onLine");
    // Where the program's first read ends; the rest comes 1 ms later.
    QTest::addColumn<int>("firstRead");
    QTest::addColumn<bool>("relaySwitch");
    // The board's "Y" is read in one burst with the answer (the program was
    // busy), so it does not count either.
    QTest::addColumn<bool>("acknowledgementInItsBurst");

    // A peak answer whose checksum byte is "]": with one "]" added inside,
    // the answer's length ends on its checksum byte, and the XOR holds there.
    const QByteArray peak = QByteArray::fromHex("5b4186eb54439a1954430000c03f000048435d5d");
    QByteArray closesEarly = peak;
    closesEarly.insert(6, ']');
    QTest::newRow("] added inside an answer whose checksum is ], one read")
        << Vpeak_Packet_Id << peak << closesEarly << closesEarly.size() << false << false;
    QTest::newRow("] added inside an answer whose checksum is ], read up to where it checks")
        << Vpeak_Packet_Id << peak << closesEarly << peak.size() << false << false;
    const QByteArray rms = framed(Rms_Packet_Id, QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80\x90\xa0\xb0\xc0", 12));
    QTest::newRow("byte added before its [, after a relay switch, one read")
        << Rms_Packet_Id << rms << "\x07" + rms << rms.size() + 1 << true << false;
    QTest::newRow("byte added before its [, after a relay switch, read apart")
        << Rms_Packet_Id << rms << "\x07" + rms << 1 << true << false;
    // One byte added after its "[", and its payload holds what looks like
    // the start of a peak answer, which nothing owes.
    const QByteArray looksLikePeak
        = framed(Rms_Packet_Id, QByteArray("\x10[A\x40\x50\x60\x70\x80\x90\xa0\xb0\xc0", 12));
    QTest::newRow("byte added after its [, [A in its payload, after a relay switch")
        << Rms_Packet_Id << looksLikePeak << "[\x12" + looksLikePeak.mid(1) << looksLikePeak.size() + 1 << true
        << false;
    // Behind the "Y", the "[" garbled into a reply byte or into another byte.
    for (const char garbled : { 'N', '\xcd' }) {
        QByteArray startGarbled = "Y" + rms;
        startGarbled[1] = garbled;
        QTest::addRow("[ garbled to %02x behind its Y, after a relay switch", uchar(garbled))
            << Rms_Packet_Id << rms << startGarbled << startGarbled.size() << true << true;
    }
    // The "[" garbled into the id of an answer that nothing owes: the burst
    // reads as a peak answer whose "[" was lost, but only the RMS answer is
    // owed.
    QByteArray startAsPeakId = rms;
    startAsPeakId[0] = Vpeak_Packet_Id;
    QTest::newRow("[ garbled to the peak answer's id, after a relay switch")
        << Rms_Packet_Id << rms << startAsPeakId << startAsPeakId.size() << true << false;
}

// A burst that holds a damaged answer is not used, is not taken with "Y",
// and marks the send it answered, wherever the answer starts in the burst: the
// resend on the time-out is answered and used, and nothing is sent again.
void tst_MeasurementLinkFaults::damagedAnswerIsNotUsedAndCostsOneResend()
{
    QFETCH(char, command);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, onLine);
    QFETCH(int, firstRead);
    QFETCH(bool, relaySwitch);
    QFETCH(bool, acknowledgementInItsBurst);

    LinkHarness h;
    h.link.queue(command, 0, 0, 0, 0);
    h.advance(2);
    if (!acknowledgementInItsBurst)
        h.deliverBurst("Y");
    if (relaySwitch) {
        h.advance(30);
        h.link.markPhase();
    }
    h.advanceTo(100);
    const int before = h.sends.size();
    h.deliver(onLine.left(firstRead));
    if (firstRead < onLine.size()) {
        h.advance(1);
        h.deliver(onLine.mid(firstRead));
    }
    h.quiet();
    QVERIFY(h.answers.isEmpty());
    for (int i = before; i < h.sends.size(); ++i)
        QVERIFY(h.sends.at(i).bytes != "Y");
    QCOMPARE(h.commandsSent().size(), 1);

    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::TimeOut);
    h.advance(1);
    h.deliverBurst("Y");
    h.advance(50);
    h.deliverBurst(answer);
    QCOMPARE(h.answers, QVector<QByteArray>({ answer }));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    h.advance(5000);
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.linkDowns, 0);
}

void tst_MeasurementLinkFaults::answerOfAnEarlierPhaseWhileTheResendAwaitsItsAcknowledgementCostsNoResend_data()
{
    QTest::addColumn<bool>("firstAcknowledged");

    // The first send's "Y" is lost, or its answer comes after the answer
    // time-out; either way the resend goes out in the next phase.
    QTest::newRow("first acknowledgement lost") << false;
    QTest::newRow("first answer late") << true;
}

// The first send's answer arrives, measured before a relay switch, while the
// resend waits for its acknowledgement: it is dropped, and the link waits for
// the board to acknowledge and answer the resend, which it uses. The board
// answers a send only after acknowledging it, so the dropped answer was not
// the resend's, and a second resend would only have queued behind it.
void tst_MeasurementLinkFaults::answerOfAnEarlierPhaseWhileTheResendAwaitsItsAcknowledgementCostsNoResend()
{
    QFETCH(bool, firstAcknowledged);

    LinkHarness h;
    h.link.queue(Vpeak_Packet_Id, 0, 0, 0, 0);
    h.advance(2);
    if (firstAcknowledged)
        h.deliverBurst("Y");
    h.advance(100);
    h.link.markPhase();
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAck);

    const QByteArray earlier = framed(Vpeak_Packet_Id, QByteArray(16, '\x11'));
    const QByteArray own = framed(Vpeak_Packet_Id, QByteArray(16, '\x22'));
    h.advance(5);
    h.deliverBurst(earlier);
    QVERIFY(h.answers.isEmpty());
    QCOMPARE(h.sends.last().bytes, QByteArray("Y"));
    h.advance(2);
    h.deliverBurst("Y");
    h.advance(50);
    h.deliverBurst(own);
    QCOMPARE(h.answers, QVector<QByteArray>({ own }));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.linkDowns, 0);
}

// The board takes one send at a time, so a send it took late, behind an
// earlier one, is answered late too. Here a status request's first "Y" is
// lost, and the board answers it together with the "Y" of the resend. The
// reading request after it goes out while the board still works on the
// resend: the board answers that and only then acknowledges the reading
// request, whose "Y" is lost. Resent on its time-out, it waits for the board
// to finish it: its answer comes before the resend is acknowledged and is
// used, and the request goes out twice, not three times.
void tst_MeasurementLinkFaults::acknowledgementWaitCoversAnEarlierSendTheBoardTookLate()
{
    LinkHarness h;
    h.link.queue(Hardware_Checksum_Packet_Id, 0, 0, 0, 0);
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 2);
    const int measuring = 1900;
    const QByteArray status = statusAnswer();
    h.advanceTo(measuring);
    h.deliverBurst(status + "Y");
    QCOMPARE(h.answers.size(), 1);

    h.link.queue(Rms_Packet_Id, 0, 0, 0, 0);
    QCOMPARE(h.commandsSent().size(), 3);
    // The board answers the status request's resend, and its "Y" for the
    // reading request is lost.
    h.advanceTo(2 * measuring);
    h.deliverBurst(status);
    QCOMPARE(h.answers.size(), 1);
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 4);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::TimeOut);

    const QByteArray reading = framed(Rms_Packet_Id, QByteArray(12, '\x33'));
    h.advanceTo(3 * measuring);
    h.deliverBurst(reading + "Y");
    QCOMPARE(h.answers.size(), 2);
    QCOMPARE(h.answers.last(), reading);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    QCOMPARE(h.commandsSent().size(), 4);
    QCOMPARE(h.linkDowns, 0);
}

// A status request is resent on its time-out, and the first answer settles
// the first send: the resend still owes one. A reading request follows. Its
// answer, the id garbled, comes in one burst behind the status resend's
// whole answer, and a relay switch follows. The broken burst marks both
// sends answered, so the reading's resend is answered and used, and goes out
// once.
void tst_MeasurementLinkFaults::answerWithADamagedIdBehindAWholeAnswerOfAnotherKindCostsOneResend()
{
    LinkHarness h;
    const QByteArray status = statusAnswer();
    h.link.queue(Hardware_Checksum_Packet_Id, 0, 0, 0, 0);
    h.advanceTo(h.link.waitEndsAt());
    h.advance(5);
    h.deliverBurst("Y");
    h.advance(50);
    h.deliverBurst(status);
    QCOMPARE(h.answers.size(), 1);

    h.link.queue(Rms_Packet_Id, 0, 0, 0, 0);
    h.advance(2);
    h.deliverBurst("Y");
    h.advance(50);
    const QByteArray reading = framed(Rms_Packet_Id, QByteArray(12, '\x44'));
    QByteArray idGarbled = reading;
    idGarbled[1] = '\x9c';
    h.deliverBurst(status + idGarbled);
    h.advance(30);
    h.link.markPhase();
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 4);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::TimeOut);

    h.advance(2);
    h.deliverBurst("Y");
    h.advance(50);
    h.deliverBurst(reading);
    QCOMPARE(h.answers.size(), 2);
    QCOMPARE(h.answers.last(), reading);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    QCOMPARE(h.commandsSent().size(), 4);
    QCOMPARE(h.linkDowns, 0);
}

void tst_MeasurementLinkFaults::wholeAnswerInABrokenBurstSettlesItsSendAndCostsOneResend_data()
{
    // The bytes around the owed answer in its burst.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("the next Y garbled behind it") << QByteArray() << QByteArray("\x88");
    QTest::newRow("a lone [ and a Y before it, the next Y behind it") << QByteArray("[Y") << QByteArray("Y");
}

// A reading request's "Y" is garbled into a refusal, so the request goes out
// again at once; the first send's answer completes it, and the resend still
// owes one. The next reading request is sent, a relay switches, and that
// owed answer comes whole in a burst that does not frame. The whole answer
// settles the resend it answered, wherever it stands in the burst: the next
// answer is the new request's own (dropped, as it came before any "Y"), and
// the request, resent once on its time-out, is answered and used.
void tst_MeasurementLinkFaults::wholeAnswerInABrokenBurstSettlesItsSendAndCostsOneResend()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    LinkHarness h;
    auto reading = [](char fill) { return framed(Rms_Packet_Id, QByteArray(12, fill)); };
    h.link.queue(Rms_Packet_Id, 0, 0, 0, 0);
    h.advance(2);
    h.deliverBurst("n");
    QCOMPARE(h.commandsSent().size(), 2);
    h.advance(50);
    h.deliverBurst(reading('\x11') + "Y");
    QCOMPARE(h.answers.size(), 1);

    h.link.queue(Rms_Packet_Id, 0, 0, 0, 0);
    QCOMPARE(h.commandsSent().size(), 3);
    h.advance(20);
    h.link.markPhase();
    h.advance(30);
    h.deliverBurst(before + reading('\x22') + after);
    h.advance(30);
    h.deliverBurst(reading('\x33'));
    QCOMPARE(h.answers.size(), 1);
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 4);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::TimeOut);

    h.advance(2);
    h.deliverBurst("Y");
    h.advance(50);
    h.deliverBurst(reading('\x44'));
    QCOMPARE(h.answers.size(), 2);
    QCOMPARE(h.answers.last(), reading('\x44'));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    QCOMPARE(h.commandsSent().size(), 4);
    QCOMPARE(h.linkDowns, 0);
}

// A status request's "Y" comes garbled into a refusal, read in the very
// millisecond of the send, or a little later: the request goes out again at
// once, and the board, slow to measure, answers the first send 1.8 s later
// and acknowledges the resend after it. The board was heard from after the
// first send either way, so the resend's acknowledgement wait covers that
// work, and the answer completes the request with no further send.
void tst_MeasurementLinkFaults::resendAfterARefusalWaitsForTheBoardWhateverTheClockSaw_data()
{
    QTest::addColumn<int>("refusalAfterMs");
    QTest::newRow("in the millisecond of the send") << 0;
    QTest::newRow("a millisecond later") << 1;
}

void tst_MeasurementLinkFaults::resendAfterARefusalWaitsForTheBoardWhateverTheClockSaw()
{
    QFETCH(int, refusalAfterMs);
    LinkHarness h;
    h.link.queue(Hardware_Checksum_Packet_Id, 0, 0, 0, 0);
    h.advance(refusalAfterMs);
    h.deliverBurst("N");
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::Reply);
    h.advanceTo(1800);
    QCOMPARE(h.commandsSent().size(), 2);
    const QByteArray status = statusAnswer();
    h.deliverBurst(status + "Y");
    QCOMPARE(h.answers.size(), 1);
    QCOMPARE(h.answers.last(), status);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.linkDowns, 0);
}

// A "Y" that nothing owes (one the line made up while the link was idle)
// waits in the serial driver when the next command goes out. It came before
// the send, so it is no acknowledgement of it, even though the program reads
// it only afterwards: the command is sent again on its time-out, and the
// board's own replies to that send confirm it.
void tst_MeasurementLinkFaults::replyTheDriverHeldWhenACommandWentOutIsNoReplyToIt()
{
    LinkHarness h;
    QByteArray held("Y");
    h.driverHolds = [&] { h.deliver(std::exchange(held, QByteArray())); };
    h.link.queue(Setload_Packet_Id, Load200[0], Load200[1], Load200[2], Load200[3]);
    QCOMPARE(h.commandsSent().size(), 1);
    h.quiet();
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAck);
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::TimeOut);
    h.advance(2);
    h.deliverBurst("Y");
    h.advance(100);
    h.deliverBurst("Y");
    QCOMPARE(h.loads, QVector<float>({ 200.0f }));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
}

// A status request's first "Y" is lost, so it is sent again, and a lone "["
// on the line reads as its broken answer; it is sent a third time. Then the
// first send's answer comes late, with the board's "Y" for the second send:
// the answer is taken for the second send's, past the one that seemed
// broken, and may well be the first one's. So the "Y" may be the second
// send's, and the third send may still bring its own: the next command waits
// until the board is done with it, and is confirmed by its own replies only.
void tst_MeasurementLinkFaults::answerTakenPastABrokenOneLeavesItsSendsAcknowledgementOwed()
{
    LinkHarness h;
    auto status = [](char c) { return framed(Eeprom_Checksum_Packet_Id, QByteArray(1, c) + QByteArray(3, '\0')); };
    h.link.queue(Eeprom_Checksum_Packet_Id, 0, 0, 0, 0);
    h.advanceTo(h.link.waitEndsAt());
    h.advance(300);
    h.deliverBurst("[");
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 3);

    h.advance(5);
    h.deliverBurst(status('\x01') + "Y");
    QCOMPARE(h.answers.size(), 1);
    h.link.queue(Offtime_Packet_Id, 0, 0, 0, 0);
    QCOMPARE(h.commandsSent().size(), 3);
    // The second send's answer and the third send's "Y".
    h.advance(100);
    h.deliverBurst(status('\x02') + "Y");
    QCOMPARE(h.commandsSent().size(), 4);
    QCOMPARE(h.commandsSent().last().bytes.at(1), Offtime_Packet_Id);
    h.advance(100);
    h.deliverBurst(status('\x03'));
    h.advance(2);
    h.deliverBurst("Y");
    QVERIFY(h.confirmed.isEmpty());
    h.advance(30);
    h.deliverBurst("Y");
    QCOMPARE(h.confirmed, QVector<char>({ Offtime_Packet_Id }));
    QCOMPARE(h.answers.size(), 1);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
}

void tst_MeasurementLinkFaults::lateRefusalOfAnEarlierSendCostsNoResend_data()
{
    QTest::addColumn<bool>("firstAcknowledged");
    QTest::newRow("the first send refused after its acknowledgement's time-out") << false;
    QTest::newRow("the first send's load refused after its answer's time-out") << true;
}

// A set-load is resent on a time-out, and the board's refusal of the first
// send comes only then, followed by its acknowledgement and confirmation of
// the resend. The "N" belongs to the first send, the oldest that owed a
// reply: the resend still stands, so nothing is sent again, and the load is
// confirmed by the resend's own second reply, not by its acknowledgement.
void tst_MeasurementLinkFaults::lateRefusalOfAnEarlierSendCostsNoResend()
{
    QFETCH(bool, firstAcknowledged);
    LinkHarness h;
    h.link.queue(Setload_Packet_Id, Load200[0], Load200[1], Load200[2], Load200[3]);
    if (firstAcknowledged) {
        h.advance(2);
        h.deliverBurst("Y");
    }
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 2);
    h.advance(1);
    h.deliverBurst("N");
    h.advance(2);
    h.deliverBurst("Y");
    QCOMPARE(h.commandsSent().size(), 2);
    QVERIFY(h.loads.isEmpty());
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    h.advance(100);
    h.deliverBurst("Y");
    QCOMPARE(h.loads, QVector<float>({ 200.0f }));
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
}

void tst_MeasurementLinkFaults::lateReplyAtATimeOutConfirmsNoLaterCommand_data()
{
    QTest::addColumn<char>("first");
    QTest::addColumn<char>("next");
    QTest::addColumn<bool>("atAnswerTimeOut");
    QTest::newRow("stop, then a load; at the answer's time-out") << Stop_measurement_Id << Setload_Packet_Id << true;
    QTest::newRow("stop, then a load; at the acknowledgement's time-out")
        << Stop_measurement_Id << Setload_Packet_Id << false;
    QTest::newRow("load, then a stop; at the answer's time-out") << Setload_Packet_Id << Stop_measurement_Id << true;
    QTest::newRow("load, then a stop; at the acknowledgement's time-out")
        << Setload_Packet_Id << Stop_measurement_Id << false;
}

// A command the board confirms with a second "Y" is resent when its reply
// comes a ms after the time-out. The board works through both sends, so its
// late reply and its acknowledgement of the resend come first, and the
// resend's own confirmation after them. The next command waits for that "Y":
// sent before it, it would take it, and then the board's acknowledgement of
// the next command, for its own acknowledgement and confirmation.
void tst_MeasurementLinkFaults::lateReplyAtATimeOutConfirmsNoLaterCommand()
{
    QFETCH(char, first);
    QFETCH(char, next);
    QFETCH(bool, atAnswerTimeOut);
    LinkHarness h;
    h.link.queue(first, Load200[0], Load200[1], Load200[2], Load200[3]);
    h.link.queue(next, Load200[0], Load200[1], Load200[2], Load200[3]);
    if (atAnswerTimeOut) {
        h.advance(2);
        h.deliverBurst("Y");
    }
    h.advanceTo(h.link.waitEndsAt());
    QCOMPARE(h.commandsSent().size(), 2);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::TimeOut);
    // The first send's late reply, then, when the first send was not
    // acknowledged yet, its confirmation; and the resend's acknowledgement.
    h.advance(1);
    if (atAnswerTimeOut) {
        h.deliverBurst("YY");
    } else {
        h.deliverBurst("Y");
        h.advance(80);
        h.deliverBurst("YY");
    }
    QCOMPARE(h.confirmed.size() + h.loads.size(), 1);
    QCOMPARE(h.commandsSent().size(), 2);

    // The resend's confirmation; then the next command goes out.
    h.advance(80);
    h.deliverBurst("Y");
    QCOMPARE(h.commandsSent().size(), 3);
    QCOMPARE(h.commandsSent().last().bytes.at(1), next);
    QCOMPARE(h.commandsSent().last().at, h.now());
    h.advance(2);
    h.deliverBurst("Y");
    QCOMPARE(h.confirmed.size() + h.loads.size(), 1);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    h.advance(50);
    if (next == Setload_Packet_Id) {
        // Refused: the load is sent again at once, and confirmed only when
        // the board confirms that send.
        h.deliverBurst("N");
        QCOMPARE(h.commandsSent().size(), 4);
        QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::Reply);
        h.advance(2);
        h.deliverBurst("Y");
        h.advance(100);
    }
    QCOMPARE(h.confirmed.size() + h.loads.size(), 1);
    h.deliverBurst("Y");
    QCOMPARE(h.confirmed.size() + h.loads.size(), 2);
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    QCOMPARE(h.linkDowns, 0);
}

QTEST_GUILESS_MAIN(tst_MeasurementLinkFaults)
#include "tst_measurementlinkfaults.moc"
