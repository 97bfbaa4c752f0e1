// The measurement link on its own, on a virtual clock, against a model of the
// board and of a line that cuts, drops, adds and garbles bytes. Each case is
// a random sequence of commands from a seed; whatever the line does, the link
// must never take a reply the board's own bytes did not carry intact, and a
// command hit by one fault must still end with one resend.
//
// VXD_LINK_SEED=<seed> runs only that seed in each row and prints its history.
#include "LinkHarness.h"
#include "MeasurementPacketIds.h"

#include <QtTest>

#include <cstring>

namespace {

using Controller = MeasurementBoardController;
using Cause = LinkHarness::Cause;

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
    bool chance(int percent) { return below(100) < percent; }
    char anyByte() { return char(below(256)); }

private:
    quint64 m_state;
};

bool isReplyByte(char c)
{
    return c == 'Y' || c == 'y' || c == 'N' || c == 'n';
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
};
Q_DECLARE_METATYPE(Fault)

// One case: the link in the harness, the board and the line modelled around it.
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
        afterRetry = [this] { step(QStringLiteral("retry")); };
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
    // or one the line made up or changed (reply -1).
    struct LineByte
    {
        char byte = 0;
        int reply = -1;
    };
    // What the board wrote for one send: its "Y" or "N", its second "Y", or
    // its answer packet.
    struct Reply
    {
        int send = -1;
        char kind = 'Y'; // 'Y', 'N' or '[' (a packet)
        QByteArray bytes;
        bool intact = true; // every byte on the line, unaltered and together
        int onLine = 0;
        int arrived = 0;
    };
    struct Chunk
    {
        qint64 at = 0;
        QVector<LineByte> bytes;
        bool mergeable = true; // of a burst the line left alone
        int faultOf = -1;      // the command whose fault this burst carries
    };
    struct Command
    {
        char id = 0;
        QByteArray params; // bytes 2-5 of the command
        float load = 0;
        bool faultDue = false; // one fault still to place (single-fault rows)
        int touching = 0;      // faults that reached the link while it was on this command
        int sends = 0;
        int atOnce = 0; // resends not made on a time-out
        int confirmations = 0;
        int creditY = 0;
        int creditN = 0;
        int creditPackets = 0;
    };
    struct Send
    {
        int command = -1;
        unsigned phase = 0;
        bool acknowledged = false;
    };
    struct Answer
    {
        int command = -1;
        QByteArray packet;
        unsigned phase = 0;
    };
    struct ProgramStep
    {
        qint64 at = 0;
        char id = 0; // 0: a relay switch
    };

    void plan();
    QByteArray packetFor(char id);
    char payloadByte();
    void boardReceives(int send);
    qint64 scheduleReply(qint64 at, int send, char kind, const QByteArray &bytes, int command, bool allowFault);
    qint64 scheduleBurst(qint64 at, QVector<LineByte> bytes, bool faulted, int faultOf);
    void scheduleNoise(qint64 from, qint64 to, int command, bool lone);
    Fault faultFor(int command, char replyKind);
    void deliverDue(qint64 t);
    void step(const QString &what);
    void observe();
    void check(const QString &after);
    void checkLiveness();
    void fail(const QString &property, const QString &detail);
    // History is kept only while recording: a failing seed is played again
    // with it on, so that passing cases build none of it.
    template<typename Line>
    void record(Line line)
    {
        if (m_recording)
            m_log.append(line());
    }
    int inFlight() const { return m_heads - 1; }
    bool single() const { return m_fault != Fault::Any && m_fault != Fault::LateDamaged; }
    // A packet cut short can, with the replies to the resend, fill a window
    // whose checksum holds by chance: it is then taken as an answer, and the
    // real one behind it costs a second resend. For it the bound is the four
    // sends.
    bool boundedToOneResendPerFault() const { return m_fault != Fault::CutShort; }

    Random m_random;
    quint64 m_seed;
    Fault m_fault;
    Controller::Timeouts m_timeouts;
    bool m_recording = false;

    QVector<Command> m_commands;
    QVector<ProgramStep> m_program;
    int m_programDone = 0;
    int m_queued = 0;
    QVector<Send> m_sends;
    QVector<qint64> m_arrivals; // when each send reaches the board
    int m_arrived = 0;
    QVector<Reply> m_replies;
    QVector<Chunk> m_line;
    int m_delivered = 0;
    QVector<Answer> m_answers;
    int m_answersChecked = 0;
    int m_heads = 0;
    unsigned m_phase = 0;
    qint64 m_lineFreeAt = 0; // the board writes one burst at a time
    bool m_lastFaulted = false;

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
            m_program.append({ at + m_random.between(0, 2500), 0 });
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
        m_commands.append(command);
        m_program.append({ at, command.id });
    }
    std::stable_sort(m_program.begin(), m_program.end(),
                     [](const ProgramStep &a, const ProgramStep &b) { return a.at < b.at; });
}

// ---- The board ---------------------------------------------------------------------

// Readings carry any byte; "Y", "N", "[" and "]" in them are where a link
// that reads bytes out of their packet goes wrong, so they come often.
char LinkCase::payloadByte()
{
    static const char framing[] = "YNyn[]";
    return m_random.chance(40) ? framing[m_random.below(6)] : m_random.anyByte();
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
        record([&] { return QStringLiteral("%1 ms  board: send #%2 lost on the way [fault]").arg(arrival).arg(send); });
        m_commands[c].touching++;
        return;
    }
    if (fault == Fault::RefusedCommand) {
        m_commands[c].touching++;
        scheduleReply(arrival + m_random.between(0, 1), send, 'N', "N", c, false);
        return;
    }
    const qint64 ackAt = scheduleReply(arrival + m_random.between(0, 1), send, 'Y', "Y", c, true);
    qint64 delay = 0;
    const bool late = !isYCommand(command.id) && faultFor(c, 'L') == Fault::LateAnswer;
    if (isYCommand(command.id)) {
        // Within the acknowledgement time: a lost "Y" before it is then taken
        // for this one, as no protocol could tell.
        const int kind = m_random.below(10);
        delay = kind < 7 ? m_random.between(1, 30)
            : kind < 9   ? m_random.between(30, 400)
                         : m_random.between(m_timeouts.acknowledgementMs - 160, m_timeouts.acknowledgementMs - 110);
    } else if (late) {
        // Straddling the answer time-out, or after it, but within the
        // silence after which the link gives an owed answer up as lost.
        m_commands[c].touching++;
        const int latest = m_timeouts.owedAnswerMs - m_timeouts.answerMs - 100;
        delay = m_timeouts.answerMs + (m_random.chance(50) ? m_random.between(-2, 2) : m_random.between(3, latest));
    } else {
        const int kind = m_random.below(20);
        delay = kind < 12 ? m_random.between(2, 60)
            : kind < 17   ? m_random.between(60, 800)
                          : m_random.between(m_timeouts.answerMs - 160, m_timeouts.answerMs - 110);
    }
    const qint64 secondAt = ackAt + delay;
    // Noise between the acknowledgement and the second reply when there is
    // room for a burst of its own, else after the second reply, where it
    // reaches the command after.
    Fault noise = Fault::None;
    if (m_fault != Fault::Any || m_random.chance(30))
        noise = faultFor(c, 'B');
    const bool lone = noise == Fault::LoneBracket;
    const bool inGap = m_random.chance(50) && secondAt - m_lineFreeAt >= 2 * m_timeouts.quietMs + 4;
    if (noise != Fault::None && inGap)
        scheduleNoise(m_lineFreeAt, secondAt, c, lone);
    if (isYCommand(command.id))
        scheduleReply(secondAt, send, 'Y', "Y", c, true);
    else
        scheduleReply(secondAt, send, '[', packetFor(command.id), c, !late || !single());
    if (noise != Fault::None && !inGap)
        scheduleNoise(m_lineFreeAt, m_lineFreeAt + 2 * m_timeouts.quietMs + m_random.between(4, 400), c, lone);
}

// Whether the fault of this row hits here: kind 'C' is the command reaching
// the board, 'Y'/'N' a lone reply byte, '[' a packet, 'L' the answer's
// timing, 'B' a burst of its own before the second reply.
Fault LinkCase::faultFor(int command, char replyKind)
{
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
        break;
    }
    if (!fits)
        return Fault::None;
    m_commands[command].faultDue = false;
    return fault;
}

// A reply as the line delivers it, with this row's fault if it hits here; the
// time its last byte reaches the host.
qint64 LinkCase::scheduleReply(qint64 at, int send, char kind, const QByteArray &bytes, int command, bool allowFault)
{
    const int index = m_replies.size();
    m_replies.append({ send, kind, bytes, true, 0, 0 });
    QVector<LineByte> line;
    for (char b : bytes)
        line.append({ b, index });
    const Fault fault = allowFault ? faultFor(command, kind) : Fault::None;
    const bool packet = kind == '[';
    QString what;
    Reply &reply = m_replies[index];
    switch (fault) {
    case Fault::DropByte: {
        const int i = m_random.below(line.size());
        line.removeAt(i);
        what = QStringLiteral("byte %1 lost").arg(i);
        break;
    }
    case Fault::AddByte: {
        // Inside a packet any byte. Before or after a packet, or next to a
        // lone reply byte, none that is itself a reply: a "Y" right before a
        // packet's "[" or after its "]" reads as the board's own reply to
        // any protocol.
        const int i = m_random.below(line.size() + 1);
        const bool inside = packet && i > 0 && i < line.size();
        char added = packet ? payloadByte() : m_random.anyByte();
        while (!inside && isReplyByte(added))
            added = m_random.anyByte();
        line.insert(i, { added, -1 });
        what = QStringLiteral("byte %1 added before byte %2").arg(QString::number(uchar(added), 16)).arg(i);
        break;
    }
    case Fault::GarbleByte: {
        const int i = m_random.below(line.size());
        char garbled = packet ? payloadByte() : m_random.anyByte();
        while (garbled == line.at(i).byte || (!packet && isReplyByte(garbled)))
            garbled = m_random.anyByte();
        line[i] = { garbled, -1 };
        what = QStringLiteral("byte %1 garbled to %2").arg(i).arg(QString::number(uchar(garbled), 16));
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
    QByteArray onLine;
    for (const LineByte &b : line) {
        onLine.append(b.byte);
        if (b.reply == index)
            ++reply.onLine;
    }
    // A byte added next to its own copy leaves the reply as it was: "]"
    // before the closing "]" is the same line as "]" after it.
    if (fault != Fault::None)
        reply.intact = packet ? onLine.contains(bytes) : reply.onLine == bytes.size();
    if (fault != Fault::None)
        m_commands[command].touching++;
    const qint64 end = scheduleBurst(at, line, fault != Fault::None, fault != Fault::None ? command : -1);
    record([&] {
        return QStringLiteral("%1 ms  board writes: %2 for send #%3 (%4)%5")
            .arg(end)
            .arg(kind == '[' ? QStringLiteral("answer") : QString(QLatin1Char(kind)))
            .arg(send)
            .arg(QString::fromLatin1(bytes.toHex()))
            .arg(what.isEmpty() ? QString() : QStringLiteral(" [fault: %1]").arg(what));
    });
    return end;
}

// A "[" alone or a burst of noise between the board's bursts, in a burst of
// its own: never a reply byte, whatever else.
void LinkCase::scheduleNoise(qint64 from, qint64 to, int command, bool lone)
{
    const int quiet = m_timeouts.quietMs;
    if (to - from < 2 * quiet + 4)
        return;
    QVector<LineByte> noise;
    if (lone) {
        noise.append({ '[', -1 });
    } else {
        const int length = m_random.between(1, 24);
        for (int i = 0; i < length; ++i) {
            char b = payloadByte();
            while (isReplyByte(b))
                b = m_random.anyByte();
            noise.append({ b, -1 });
        }
    }
    QByteArray bytes;
    for (const LineByte &b : noise)
        bytes.append(b.byte);
    const qint64 at = m_random.between(int(from + quiet + 1), int(to - quiet - 3));
    m_commands[command].touching++;
    const qint64 end = scheduleBurst(at, noise, true, command);
    record([&] {
        return QStringLiteral("%1 ms  line: noise %2 [fault]").arg(end).arg(QString::fromLatin1(bytes.toHex()));
    });
}

// A burst goes out after the one before; one the line damaged (or made up)
// is set apart from its neighbours by a quiet line, as the board's own
// replies are, and never read together with them. Its chunks follow each
// other within a ms, except, with several faults per command, when the
// program is busy.
qint64 LinkCase::scheduleBurst(qint64 at, QVector<LineByte> bytes, bool faulted, int faultOf)
{
    const int quiet = m_timeouts.quietMs;
    at = qMax(at, (faulted || m_lastFaulted) ? m_lineFreeAt + quiet + 1 : m_lineFreeAt);
    if (bytes.isEmpty()) {
        m_lineFreeAt = at;
        return at;
    }
    const int pieces = qMin(bytes.size(), m_random.chance(70) ? 1 : m_random.between(2, 3));
    qint64 t = at;
    int taken = 0;
    for (int p = 0; p < pieces; ++p) {
        const int left = bytes.size() - taken;
        const int size = p == pieces - 1 ? left : m_random.between(1, left - (pieces - 1 - p));
        Chunk chunk;
        chunk.at = t;
        chunk.bytes = bytes.mid(taken, size);
        chunk.mergeable = !faulted;
        chunk.faultOf = faultOf;
        m_line.append(chunk);
        taken += size;
        t += m_random.below(2);
        if (m_fault == Fault::Any && m_random.chance(5))
            t += m_random.between(5, 40);
    }
    m_lineFreeAt = m_line.last().at + 1;
    m_lastFaulted = faulted;
    return m_line.last().at;
}

// ---- The host side -----------------------------------------------------------------

void LinkCase::sendToBoard(const QByteArray &bytes)
{
    LinkHarness::sendToBoard(bytes);
    const Cause cause = sends.last().cause;
    if (bytes.size() == 1) {
        record([&] { return QStringLiteral("%1 ms  host: %2").arg(now()).arg(QString::fromLatin1(bytes)); });
        observe();
        return;
    }
    if (cause == Cause::Head)
        ++m_heads;
    const int c = inFlight();
    // The link marks a phase with every set-load send.
    if (isLoad(bytes.at(1)))
        ++m_phase;
    m_sends.append({ c, m_phase, false });
    // Eight bytes at 115200 baud take under a ms.
    m_arrivals.append(now() + 1);
    m_commands[c].sends++;
    if (cause == Cause::Reply)
        m_commands[c].atOnce++;
    static const char *const causes[] = { "head", "on time-out", "at once" };
    record([&] {
        return QStringLiteral("%1 ms  host: send #%2 of command %3 '%4' %5 (%6)")
            .arg(now())
            .arg(m_sends.size() - 1)
            .arg(c)
            .arg(QLatin1Char(bytes.at(1)))
            .arg(QLatin1String(causes[int(cause)]))
            .arg(QString::fromLatin1(bytes.toHex()));
    });
}

void LinkCase::commandConfirmed(char id)
{
    LinkHarness::commandConfirmed(id);
    observe();
    record([&] { return QStringLiteral("%1 ms  link: confirmed '%2'").arg(now()).arg(QLatin1Char(id)); });
    m_commands[inFlight()].confirmations++;
    if (id != m_commands.at(inFlight()).id)
        fail(QStringLiteral("confirmed a command not in flight"), QString(QLatin1Char(id)));
}

void LinkCase::loadConfirmed(float load)
{
    LinkHarness::loadConfirmed(load);
    observe();
    record([&] { return QStringLiteral("%1 ms  link: load %2 confirmed").arg(now()).arg(double(load)); });
    m_commands[inFlight()].confirmations++;
    if (!isLoad(m_commands.at(inFlight()).id) || load != m_commands.at(inFlight()).load)
        fail(QStringLiteral("confirmed a load not in flight"), QString::number(double(load)));
}

void LinkCase::answerReceived(const QByteArray &packet)
{
    LinkHarness::answerReceived(packet);
    observe();
    record(
        [&] { return QStringLiteral("%1 ms  link: answer %2").arg(now()).arg(QString::fromLatin1(packet.toHex())); });
    m_answers.append({ inFlight(), packet, m_phase });
}

// An acknowledgement taken shows as the link waiting for the answer.
void LinkCase::observe()
{
    if (link.state() == Controller::CommsWaitingForAnswer && !m_sends.isEmpty())
        m_sends.last().acknowledged = true;
}

// ---- Running -----------------------------------------------------------------------

bool LinkCase::run()
{
    plan();
    const qint64 endAt = m_program.last().at + 30000;
    while (m_failure.isEmpty()) {
        qint64 t = -1;
        auto earliest = [&t](qint64 at) {
            if (at >= 0 && (t < 0 || at < t))
                t = at;
        };
        if (m_delivered < m_line.size())
            earliest(m_line.at(m_delivered).at);
        if (m_arrived < m_arrivals.size())
            earliest(m_arrivals.at(m_arrived));
        if (m_programDone < m_program.size())
            earliest(m_program.at(m_programDone).at);
        earliest(link.waitEndsAt());
        if (t < 0 || t > endAt || linkDowns > 0)
            break;
        // The timer fires before the bytes of the same ms are read.
        advanceTo(t);
        while (m_failure.isEmpty() && m_arrived < m_arrivals.size() && m_arrivals.at(m_arrived) <= t)
            boardReceives(m_arrived++);
        while (m_failure.isEmpty() && m_programDone < m_program.size() && m_program.at(m_programDone).at <= t) {
            const ProgramStep s = m_program.at(m_programDone++);
            if (s.id == 0) {
                record([&] { return QStringLiteral("%1 ms  program: relay switch").arg(now()); });
                link.markPhase();
                ++m_phase;
            } else {
                const int c = m_queued++;
                const QByteArray &f = m_commands.at(c).params;
                record([&] {
                    return QStringLiteral("%1 ms  program: queues command %2 '%3'")
                        .arg(now())
                        .arg(c)
                        .arg(QLatin1Char(s.id));
                });
                link.queue(s.id, f.at(0), f.at(1), f.at(2), f.at(3));
                step(QStringLiteral("queue"));
            }
        }
        deliverDue(t);
    }
    if (m_failure.isEmpty() && single())
        checkLiveness();
    return m_failure.isEmpty();
}

void LinkCase::deliverDue(qint64 t)
{
    while (m_failure.isEmpty() && m_delivered < m_line.size() && m_line.at(m_delivered).at <= t) {
        Chunk chunk = m_line.at(m_delivered++);
        // The program busy: this read comes together with the next.
        if (chunk.mergeable && m_delivered < m_line.size() && m_line.at(m_delivered).mergeable
            && m_line.at(m_delivered).at - chunk.at <= 30 && m_random.chance(5)) {
            m_line[m_delivered].bytes = chunk.bytes + m_line.at(m_delivered).bytes;
            continue;
        }
        QByteArray bytes;
        for (const LineByte &b : chunk.bytes)
            bytes.append(b.byte);
        const int before = qMax(0, inFlight());
        const bool idleBefore = link.state() == Controller::CommsIdle;
        record([&] { return QStringLiteral("%1 ms  line: %2").arg(now()).arg(QString::fromLatin1(bytes.toHex())); });
        deliver(bytes);
        const int after = qMax(0, inFlight());
        // A fault reaches whichever command the link is on when it arrives.
        if (chunk.faultOf >= 0) {
            for (int c = before; c <= qMin(after + (idleBefore ? 1 : 0), m_commands.size() - 1); ++c) {
                if (c != chunk.faultOf)
                    m_commands[c].touching++;
            }
            m_line[m_delivered - 1].faultOf = -1;
            for (int i = m_delivered; i < m_line.size() && m_line.at(i).faultOf == chunk.faultOf; ++i)
                m_line[i].faultOf = -1;
        }
        // What the board's replies carried intact, now that they are in. A
        // lone "Y" of an earlier command's send that comes after the link is
        // done with that command cannot be told from one of this command's:
        // it counts for the command it reaches.
        for (const LineByte &b : chunk.bytes) {
            if (b.reply < 0)
                continue;
            Reply &r = m_replies[b.reply];
            if (++r.arrived != r.onLine || !r.intact)
                continue;
            const int d = m_sends.at(r.send).command;
            if (r.kind == 'Y') {
                m_commands[d].creditY++;
                for (int c = qMax(d + 1, before); c <= after; ++c)
                    m_commands[c].creditY++;
            } else if (r.kind == 'N') {
                m_commands[d].creditN++;
            } else {
                for (int c = before; c <= after; ++c) {
                    if (m_commands.at(c).id == r.bytes.at(1))
                        m_commands[c].creditPackets++;
                }
            }
        }
        step(QStringLiteral("delivery"));
    }
}

void LinkCase::step(const QString &what)
{
    observe();
    check(what);
}

// ---- The properties ----------------------------------------------------------------

void LinkCase::check(const QString &after)
{
    if (!m_failure.isEmpty())
        return;
    for (int c = 0; c < m_heads; ++c) {
        const Command &command = m_commands.at(c);
        int acknowledged = 0;
        for (const Send &s : m_sends) {
            if (s.command == c && s.acknowledged)
                ++acknowledged;
        }
        if (acknowledged + command.confirmations > command.creditY) {
            fail(QStringLiteral("took an acknowledgement or confirmation that no intact \"Y\" of the board carried"),
                 QStringLiteral("after a %1: command %2 '%3': %4 acknowledged sends and %5 confirmations, %6 intact "
                                "\"Y\" of the board")
                     .arg(after)
                     .arg(c)
                     .arg(QLatin1Char(command.id))
                     .arg(acknowledged)
                     .arg(command.confirmations)
                     .arg(command.creditY));
            return;
        }
        if (command.atOnce > command.creditN + command.creditPackets) {
            fail(QStringLiteral("resent at once on a refusal that no intact \"N\" of the board carried"),
                 QStringLiteral("after a %1: command %2 '%3': %4 resends at once, %5 intact \"N\", %6 whole answers "
                                "of its kind")
                     .arg(after)
                     .arg(c)
                     .arg(QLatin1Char(command.id))
                     .arg(command.atOnce)
                     .arg(command.creditN)
                     .arg(command.creditPackets));
            return;
        }
    }
    for (; m_answersChecked < m_answers.size(); ++m_answersChecked) {
        const Answer &a = m_answers.at(m_answersChecked);
        const char id = m_commands.at(a.command).id;
        bool genuine = false;
        for (const Reply &r : m_replies) {
            if (r.kind != '[' || !r.intact || r.arrived != r.onLine || r.bytes != a.packet || r.bytes.at(1) != id)
                continue;
            const Send &s = m_sends.at(r.send);
            // Of a send of this command, or one of the same kind that reads
            // the same now: a status, or a reading of this phase.
            genuine = genuine || s.command == a.command || !isReading(id) || s.phase == a.phase;
        }
        // A version answer ends at the first "]" where its checksum holds: a
        // damaged one whose shorter cut holds by chance (one in 256) reads
        // as whole to any link.
        char x = 0;
        for (char c : a.packet)
            x ^= c;
        if (!genuine && id == 'V' && x == 0 && a.packet.size() < 23)
            genuine = true;
        if (!genuine) {
            fail(QStringLiteral("used an answer that the board did not send whole for this command"),
                 QStringLiteral("after a %1: command %2 '%3' got %4")
                     .arg(after)
                     .arg(a.command)
                     .arg(QLatin1Char(id))
                     .arg(QString::fromLatin1(a.packet.toHex())));
            return;
        }
    }
    if (link.pendingInputBytes() >= 2 * 64)
        fail(QStringLiteral("let the receive buffer grow"),
             QStringLiteral("after a %1: %2 bytes pending").arg(after).arg(link.pendingInputBytes()));
}

// With one fault at a time, every command ends within its four sends, and a
// fault costs no more than the one resend it makes necessary: the board
// answers the resend, and whatever the fault left behind must not swallow
// that answer too. A fault counts for the command of the send it hit and for
// every command the link was on when its bytes arrived.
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

void LinkCase::fail(const QString &property, const QString &detail)
{
    if (!m_failure.isEmpty())
        return;
    m_property = property;
    m_failure = QStringLiteral("seed %1: the link %2 (%3)").arg(m_seed).arg(property, detail);
}

// In the order of time: what the board writes is planned when it gets the
// command, ahead of what the line delivers meanwhile.
QString LinkCase::history() const
{
    QStringList lines = m_log;
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char(' '), 0, 0).toLongLong() < b.section(QLatin1Char(' '), 0, 0).toLongLong();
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
// line, then a stop whose second "Y" never comes and is resent on time.
void tst_MeasurementLinkFaults::cleanExchangeCompletesEachCommandWithOneSend()
{
    LinkHarness h;
    h.link.queue('H', 0, 0, 0, 0);
    QCOMPARE(h.sends.size(), 1);
    QCOMPARE(h.sends.first().bytes.toHex(), QByteArray("5b48000000004e5d"));
    h.advance(2);
    h.deliver("Y");
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    h.advance(300);
    h.deliver(QByteArray("[H\x01\x02\x03\x04", 6) + char('[' ^ 'H' ^ 1 ^ 2 ^ 3 ^ 4 ^ ']') + "]");
    QCOMPARE(h.answers.size(), 1);
    QCOMPARE(h.sends.last().bytes, QByteArray("Y"));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);

    h.link.queue('5', 0, 0, 0, 0);
    const qint64 sentAt = h.now();
    h.advance(1);
    h.deliver("Y");
    h.advance(1999);
    QCOMPARE(h.commandsSent().size(), 2);
    h.advance(1);
    QCOMPARE(h.commandsSent().size(), 3);
    QCOMPARE(h.commandsSent().last().at, sentAt + 2000 + 1);
    QCOMPARE(h.commandsSent().last().cause, LinkHarness::Cause::TimeOut);
    h.deliver("YY");
    QCOMPARE(h.confirmed, QVector<char>({ '5' }));
    QCOMPARE(h.linkDowns, 0);
    QCOMPARE(h.link.waitEndsAt(), qint64(-1));
}

void tst_MeasurementLinkFaults::addRows(const QVector<QPair<const char *, Fault>> &rows, int seeds)
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<quint64>("firstSeed");
    QTest::addColumn<int>("seeds");
    for (const auto &row : rows)
        QTest::newRow(row.first) << row.second << quint64(int(row.second) + 1) * 100000 << seeds;
}

void tst_MeasurementLinkFaults::runSeeds()
{
    QFETCH(Fault, fault);
    QFETCH(quint64, firstSeed);
    QFETCH(int, seeds);
    const QByteArray replay = qgetenv("VXD_LINK_SEED");
    if (!replay.isEmpty()) {
        LinkCase c(replay.toULongLong(), fault, true);
        const bool ok = c.run();
        qInfo().noquote() << c.history();
        QVERIFY2(ok, qPrintable(c.failure()));
        return;
    }
    // Every seed runs, so that a failure says how common it is; the first
    // seed of each broken property is printed with its history.
    QMap<QString, QVector<quint64>> broken;
    QString first;
    for (quint64 seed = firstSeed; seed < firstSeed + quint64(seeds); ++seed) {
        LinkCase c(seed, fault, false);
        if (c.run())
            continue;
        QVector<quint64> &seedsOf = broken[c.property()];
        if (seedsOf.isEmpty()) {
            LinkCase replayed(seed, fault, true);
            replayed.run();
            const QStringList lines = replayed.history().split(QLatin1Char('\n'));
            qInfo().noquote() << lines.mid(qMax(0, lines.size() - 60)).join(QLatin1Char('\n'));
            qInfo().noquote() << c.failure();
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
        summary << QStringLiteral("the link %1: %2 of %3 seeds (%4)")
                       .arg(it.key())
                       .arg(it.value().size())
                       .arg(seeds)
                       .arg(some.join(QStringLiteral(", ")));
    }
    QFAIL(qPrintable(QStringLiteral("%1\nreplay one: VXD_LINK_SEED=<seed> tst_measurementlinkfaults '%2:%3'")
                         .arg(summary.join(QLatin1Char('\n')))
                         .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()))));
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
              { "command refused", Fault::RefusedCommand } },
            400);
}

void tst_MeasurementLinkFaults::oneFaultPerCommandFakesNoReplyAndCostsOneResend()
{
    runSeeds();
}

void tst_MeasurementLinkFaults::severalFaultsPerCommandFakeNoReply_data()
{
    addRows({ { "any faults, busy program", Fault::Any }, { "late answers, damaged", Fault::LateDamaged } }, 1500);
}

void tst_MeasurementLinkFaults::severalFaultsPerCommandFakeNoReply()
{
    runSeeds();
}

namespace {

// A packet as the board frames it: "[", id, payload, checksum, "]".
QByteArray framed(char id, const QByteArray &payload)
{
    QByteArray packet = "[" + QByteArray(1, id) + payload;
    char x = 0;
    for (char c : packet)
        x ^= c;
    x ^= ']';
    return packet + QByteArray(1, x) + "]";
}

enum Awaited { Acknowledgement, SecondReply };

} // namespace

void tst_MeasurementLinkFaults::bytesWhosePlaceIsInDoubtAreNoReply_data()
{
    QTest::addColumn<char>("command");
    QTest::addColumn<int>("awaited");
    // Arrives 1 ms before the wait runs out; the resend goes out then, and
    // "rest" follows 1 ms after it, in the same burst on the line.
    QTest::addColumn<QByteArray>("beforeResend");
    QTest::addColumn<QByteArray>("bytes");

    // An RMS answer whose floats hold "YY" (and one that holds "N"s).
    const QByteArray rms = framed('6', "ABYYCDEFGHIJ");
    const QByteArray refusing = framed('6', "YNYBNYYCNDE?");
    QByteArray oneTooMany = rms.mid(3);
    oneTooMany.insert(6, 'X');
    QTest::newRow("cut by a resend, one byte too many") << '8' << int(SecondReply) << rms.left(3) << oneTooMany;
    QTest::newRow("cut by a resend, one byte lost, then the board's Y")
        << '8' << int(SecondReply) << rms.left(3) << rms.mid(4) + "Y";
    QTest::newRow("cut by a resend, one byte lost, refusal in its floats")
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
        << 'H' << int(Acknowledgement) << QByteArray() << "y" + framed('H', QByteArray("K\0\0\0", 4)).mid(1);
}

// Whatever the bytes' framing cannot place is neither an acknowledgement, a
// refusal nor a confirmation; once the line has been quiet, the board's real
// replies are taken.
void tst_MeasurementLinkFaults::bytesWhosePlaceIsInDoubtAreNoReply()
{
    QFETCH(char, command);
    QFETCH(int, awaited);
    QFETCH(QByteArray, beforeResend);
    QFETCH(QByteArray, bytes);

    LinkHarness h;
    h.link.queue(command, '\0', '\0', '\x48', '\x43');
    h.advance(2);
    if (awaited == SecondReply) {
        h.deliver("Y");
        QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    }
    if (!beforeResend.isEmpty()) {
        h.advanceTo(h.link.waitEndsAt() - 1);
        h.deliver(beforeResend);
        h.advance(1);
        QCOMPARE(h.commandsSent().size(), 2);
        h.advance(1);
    }
    const MeasurementBoardController::CommsState state = h.link.state();
    const int sends = h.commandsSent().size();
    h.deliver(bytes);
    QCOMPARE(h.link.state(), state);
    QCOMPARE(h.commandsSent().size(), sends);
    QVERIFY(h.confirmed.isEmpty());
    QVERIFY(h.loads.isEmpty());
    QVERIFY(h.answers.isEmpty());

    // The board's replies after a quiet line are read for what they are.
    h.advance(h.link.timeouts().quietMs);
    if (state == MeasurementBoardController::CommsWaitingForAck)
        h.deliver("Y");
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    h.deliver(command == 'H' ? framed('H', QByteArray("K\0\0\0", 4)) : QByteArray("Y"));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);
    QCOMPARE(h.confirmed.size() + h.loads.size() + h.answers.size(), 1);
    if (command == '8')
        QCOMPARE(h.loads.first(), 200.0f);
    QCOMPARE(h.linkDowns, 0);
}

QTEST_GUILESS_MAIN(tst_MeasurementLinkFaults)
#include "tst_measurementlinkfaults.moc"
