/*
 * Plays the module's side of the serial conversation: handleBytes() collects input, processInput()
 * cuts it into lines or frames, and runCommand() turns commands into answers or changes of state.
 * Output goes through queue(), which writes at once or lets a single-shot timer release delayed
 * pieces in order. The m_muxMode flag decides both how input is cut and how answer() wraps its
 * text. Beside this path, checkResetLine() follows the reset line and can discard pending output
 * and restart the module in line mode. open() sets up that watcher as well as the port.
 */
#include "SimulatedBluetoothModule.h"

#include "SimulatedRoot.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {
const char StartOfFrame = char(0xBF);
const int ControlChannel = 0xFF;
const int MaxLinks = 7;
} // namespace

SimulatedBluetoothModule::SimulatedBluetoothModule(SimulatedRoot *root, QObject *parent)
    : PseudoTerminalPeer(parent)
    , m_root(root)
{
    m_queueTimer = new QTimer(this);
    m_queueTimer->setSingleShot(true);
    connect(m_queueTimer, &QTimer::timeout, this, &SimulatedBluetoothModule::sendNext);
}

bool SimulatedBluetoothModule::open()
{
    // See the header: the files the kernel creates on export are there up front.
    const QString value = QStringLiteral("/sys/class/gpio/gpio%1/value").arg(resetLine);
    if (!QFileInfo::exists(m_root->path(value)))
        m_root->addGpioLine(resetLine);
    // Values traced before open() count as seen, so an old pulse does not reset the module now.
    m_resetTraceSeen = m_root->gpioTrace(resetLine).size();
    delete m_resetWatcher;
    m_resetWatcher = new QFileSystemWatcher(QStringList() << m_root->path(value), this);
    connect(m_resetWatcher, &QFileSystemWatcher::fileChanged, this, &SimulatedBluetoothModule::checkResetLine);
    return PseudoTerminalPeer::open(m_root->path(QStringLiteral("/dev/ttyAPP3")));
}

// The payload "AB" on link 0 becomes BF 00 00 02 41 42 FF. The length byte comes from the caller
// rather than from the payload, which lets sendFrameWithLength() announce a size that does not
// match.
QByteArray SimulatedBluetoothModule::frame(int link, const QByteArray &payload, int lengthByte)
{
    QByteArray bytes;
    bytes.append(StartOfFrame);
    bytes.append(char(link & 0xFF));
    bytes.append('\0');
    bytes.append(char(lengthByte & 0xFF));
    bytes.append(payload);
    bytes.append(char((link & 0xFF) ^ 0xFF));
    return bytes;
}

void SimulatedBluetoothModule::queue(const QByteArray &bytes, int delayMs)
{
    if (m_heldInReset)
        return;
    // Writing directly is allowed only with nothing pending; otherwise an undelayed piece would
    // overtake the delayed ones ahead of it.
    if (m_queue.isEmpty() && delayMs <= 0) {
        send(bytes);
        return;
    }
    m_queue.append({ bytes, delayMs });
    // Only the first entry starts the timer; sendNext() restarts it for each later one. A delay
    // therefore counts from the release of the piece before it, not from the call to queue().
    if (!m_queueTimer->isActive() && m_queue.size() == 1)
        m_queueTimer->start(qMax(0, delayMs));
}

void SimulatedBluetoothModule::sendNext()
{
    if (m_queue.isEmpty())
        return;
    send(m_queue.takeFirst().bytes);
    if (!m_queue.isEmpty())
        m_queueTimer->start(qMax(0, m_queue.first().delayMs));
}

void SimulatedBluetoothModule::answer(const QByteArray &text, int delayMs)
{
    if (m_fault == SilentModule)
        return;
    QByteArray line = text;
    // The cut is at the first space: "CONNECT 0 RFCOMM 1" becomes "CONNECT", while "READY." has no
    // space and stays whole.
    if (m_fault == TruncatedAnswers)
        line = line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' '));
    // Line mode leaves here, so the noise and split faults below touch frames only.
    if (!m_muxMode) {
        queue(line + "\r\n", delayMs);
        return;
    }
    QByteArray bytes = frame(ControlChannel, line, line.size());
    if (m_fault == NoiseBetweenFrames)
        bytes.prepend(QByteArray("\x00\x13~", 3));
    if (m_fault == SplitFrames) {
        // The answer "CALL 0" makes an 11-byte frame, sent as 5 bytes and then 6. The first part
        // ends inside the payload or header, so the reader has to keep it until the rest arrives.
        const int half = bytes.size() / 2;
        queue(bytes.left(half), delayMs);
        queue(bytes.mid(half), 20);
        return;
    }
    queue(bytes, delayMs);
}

void SimulatedBluetoothModule::sendAnswer(const QByteArray &text)
{
    answer(text);
}

void SimulatedBluetoothModule::sendData(int link, const QByteArray &payload)
{
    queue(frame(link, payload, payload.size()), 0);
}

void SimulatedBluetoothModule::sendFrameWithLength(int link, const QByteArray &payload, int lengthByte)
{
    queue(frame(link, payload, lengthByte), 0);
}

void SimulatedBluetoothModule::sendNoise(const QByteArray &bytes)
{
    queue(bytes, 0);
}

void SimulatedBluetoothModule::sendControlFrame(const QByteArray &payload)
{
    queue(frame(ControlChannel, payload, payload.size()), 0);
}

int SimulatedBluetoothModule::callIn(const QByteArray &address)
{
    const int link = freeLink();
    if (link < 0)
        return -1;
    m_links.insert(link, address);
    answer("RING " + QByteArray::number(link) + ' ' + address + " 1 RFCOMM");
    return link;
}

void SimulatedBluetoothModule::dropLink(int link)
{
    // remove() returns 0 for a link that is not open, so dropping it again reports nothing.
    if (m_links.remove(link))
        answer(QByteArray("NO CARRIER ") + QByteArray::number(link) + " ERROR 0 CLOSED");
}

void SimulatedBluetoothModule::sendBarCode(int link, const QByteArray &code, int chunkSize, int gapMs)
{
    // A step of 0 would keep the loop at the same offset for ever, hence the minimum of 1. A
    // 10-byte code with chunkSize 4 goes out as pieces of 4, 4 and 2 bytes.
    const int step = qMax(1, chunkSize);
    for (int offset = 0; offset < code.size(); offset += step) {
        const QByteArray piece = code.mid(offset, step);
        queue(frame(link, piece, piece.size()), offset == 0 ? 0 : gapMs);
    }
}

void SimulatedBluetoothModule::handleBytes(const QByteArray &bytes)
{
    if (m_heldInReset)
        return;
    m_input.append(bytes);
    processInput();
}

void SimulatedBluetoothModule::processInput()
{
    // One read may hold several commands or only part of one, so the loop runs until what is left
    // is incomplete and stays in m_input. The mode is tested on each pass because a command can
    // switch it: bytes behind a "SET CONTROL MUX 1" line in the same read are already cut as
    // frames.
    for (;;) {
        if (!m_muxMode) {
            const int end = m_input.indexOf('\n');
            if (end < 0)
                return;
            QByteArray line = m_input.left(end);
            m_input.remove(0, end + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            runCommand(line);
            continue;
        }
        const int start = m_input.indexOf(StartOfFrame);
        if (start < 0) {
            m_garbage.append(m_input);
            m_input.clear();
            return;
        }
        m_garbage.append(m_input.left(start));
        m_input.remove(0, start);
        // Byte 3 holds the length, so four bytes must be there before it can be read. The whole
        // frame takes length + 5 bytes: four of header, the payload and the trailer. A length of 3
        // thus waits for 8 bytes.
        if (m_input.size() < 4)
            return;
        const int length = quint8(m_input.at(3));
        if (m_input.size() < length + 5)
            return;
        const int link = quint8(m_input.at(1));
        const QByteArray payload = m_input.mid(4, length);
        // Link 2 needs the trailer 0xFD and the control channel 0xFF needs 0x00. On a mismatch the
        // whole announced frame is moved to m_garbage, and the search resumes behind it.
        const bool trailerOk = quint8(m_input.at(length + 4)) == (link ^ 0xFF);
        if (!trailerOk)
            m_garbage.append(m_input.left(length + 5));
        m_input.remove(0, length + 5);
        if (!trailerOk)
            continue;
        if (link == ControlChannel)
            runCommand(payload);
        else
            m_linkData[link].append(payload);
    }
}

// The result points into m_devices, so it must not be kept across a setDevices() call.
const SimulatedBluetoothModule::Device *SimulatedBluetoothModule::findDevice(const QByteArray &address) const
{
    for (const Device &device : m_devices)
        if (device.address == address)
            return &device;
    return nullptr;
}

int SimulatedBluetoothModule::freeLink() const
{
    for (int link = 0; link < MaxLinks; ++link)
        if (!m_links.contains(link))
            return link;
    return -1;
}

void SimulatedBluetoothModule::runCommand(const QByteArray &command)
{
    // Commands are recorded and signalled before they are interpreted, so those that get no answer
    // or a syntax error show up too.
    m_commands.append(command);
    emit commandReceived(command);
    const QList<QByteArray> words = command.split(' ');
    const QByteArray verb = words.first();

    if (command.startsWith("SET CONTROL MUX ") && words.size() == 4) {
        m_muxMode = words.at(3) == "1";
    } else if (command.startsWith("SET CONTROL ECHO ") && words.size() == 4) {
        m_echoMode = words.at(3).toInt();
    } else if (command.startsWith("SET BT NAME ")) {
        // The name is cut from the raw command instead of the split words, so spaces inside it
        // survive.
        m_name = command.mid(int(qstrlen("SET BT NAME ")));
    } else if (verb == "INQUIRY" && words.size() >= 2) {
        // Each report has the same delay and the queue adds them up: with an interval of 100 ms
        // and nothing else pending, three devices report after about 100, 200 and 300 ms.
        for (const Device &device : qAsConst(m_devices)) {
            if (device.nameResolves)
                answer("NAME " + device.address + " \"" + device.name + '"', m_inquiryInterval);
            else
                answer("NAME ERROR 0x1 " + device.address, m_inquiryInterval);
        }
    } else if (verb == "CALL") {
        call(words);
    } else if (verb == "CLOSE" && words.size() == 2) {
        bool ok = false;
        const int link = words.at(1).toInt(&ok);
        if (!ok || link < 0)
            answer("SYNTAX ERROR");
        else
            dropLink(link);
    } else if (verb == "SDP" && words.size() >= 3) {
        const Device *device = findDevice(words.at(1));
        if (device && device->offersObjectPush)
            answer("SDP " + device->address + " < I SERVICENAME S \"OBEX Object Push\" >");
        answer("SDP");
    } else if (verb == "PAIR" && words.size() == 2) {
        answer("PAIR " + words.at(1) + " OK");
    } else if (verb == "PUT" && words.size() >= 4) {
        if (m_links.isEmpty())
            answer("SYNTAX ERROR");
        else
            answer("OBEX " + QByteArray::number(m_links.lastKey()) + " SEND");
    } else if (command == "+" || command.isEmpty()) {
        // The data-mode escape and empty lines are taken silently.
    } else {
        answer("SYNTAX ERROR");
    }
}

void SimulatedBluetoothModule::call(const QList<QByteArray> &words)
{
    if (words.size() != 4) {
        answer("SYNTAX ERROR");
        return;
    }
    // This leaves before a link is chosen, so a lost call takes no link number.
    if (m_fault == LostCallAnswer)
        return;
    const int link = freeLink();
    if (link < 0) {
        answer("SYNTAX ERROR");
        return;
    }
    // The link is named before the outcome is known. It enters m_links only on success, so a
    // refused call leaves its number free for the next one.
    answer("CALL " + QByteArray::number(link));
    const Device *device = findDevice(words.at(1));
    if (device && device->acceptsCalls) {
        m_links.insert(link, device->address);
        answer("CONNECT " + QByteArray::number(link) + ' ' + words.at(3) + ' ' + words.at(2));
    } else {
        answer("NO CARRIER " + QByteArray::number(link) + " ERROR 406 CONNECTION_FAILED");
    }
}

// Works from the trace of written values, not the current one, so a short pulse whose "1" and "0"
// both arrive before the watcher reports still resets the module.
void SimulatedBluetoothModule::checkResetLine()
{
    const QByteArray trace = m_root->gpioTrace(resetLine);
    // A trace shorter than last time was started anew, so it is read from its beginning.
    if (trace.size() < m_resetTraceSeen)
        m_resetTraceSeen = 0;
    const QByteArray fresh = trace.mid(m_resetTraceSeen);
    m_resetTraceSeen = trace.size();
    for (char value : fresh) {
        if (value == '1') {
            m_heldInReset = true;
            // Output still waiting is dropped along with its timer, and queue() refuses more until
            // boot() ends the hold.
            m_queue.clear();
            m_queueTimer->stop();
        } else if (value == '0' && m_heldInReset) {
            boot();
        }
    }
    // An editor-style rewrite replaces the file: watch the new one.
    if (m_resetWatcher && m_resetWatcher->files().isEmpty())
        m_resetWatcher->addPath(m_root->path(QStringLiteral("/sys/class/gpio/gpio%1/value").arg(resetLine)));
}

void SimulatedBluetoothModule::boot()
{
    // The hold must end and line mode return before answer() is called; otherwise queue() would
    // discard "READY." or it would go out as a frame. The name, echo mode and recorded commands
    // survive a reset.
    m_heldInReset = false;
    ++m_resetCount;
    m_muxMode = false;
    m_links.clear();
    m_input.clear();
    answer("READY.");
    emit booted();
}
