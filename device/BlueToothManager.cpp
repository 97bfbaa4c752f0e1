#include "BlueToothManager.h"

#include "DeviceLog.h"
#include "GpioPinController.h"
#include "LogText.h"
#include "Platform.h"
#include "TtyHandler.h"

#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {
const BT_DEVICE NullBTDevice;
const char StartOfFrame = char(0xBF);
const int ControlChannel = 0xFF;

// Module answers and the names and addresses in commands, as the log shows
// them: peers send UTF-8 names.
QByteArray shown(const QByteArray &bytes)
{
    return LogText::printable(QString::fromUtf8(bytes)).toUtf8();
}
} // namespace

BlueToothManager::BlueToothManager(QString path, bool rtsCts, int interByteDelayUs, QObject *parent)
    : QObject(parent)
{
    m_port = new TtyHandler(path, TtyHandler::Baud115200, rtsCts, interByteDelayUs, this);
    connect(m_port, &QIODevice::readyRead, this, &BlueToothManager::processRxData);

    m_packetTimer = new QTimer(this);
    m_packetTimer->setObjectName(QStringLiteral("packetTimer"));
    m_packetTimer->setInterval(1);
    m_packetTimer->setSingleShot(true);
    connect(m_packetTimer, &QTimer::timeout, this, &BlueToothManager::sendNextFilePacket);

    // Line 22 is the one line the program exports itself. Its direction and
    // value files appear only once the export has been written, so they are
    // opened again after it; "0" releases the module's reset.
    m_resetLine = new GpioPinController(QStringLiteral("22"), this);
    m_resetLine->createDriver();
    m_resetLine->reopenLineFiles();
    m_resetLine->setDirection(QStringLiteral("out"));
    m_resetLine->setValue(QStringLiteral("0"));

    m_resetTimer = new QTimer(this);
    m_resetTimer->setObjectName(QStringLiteral("resetTimer"));
    m_resetTimer->setInterval(m_timeouts.resetPulseMs);
    m_resetTimer->setSingleShot(true);
    connect(m_resetTimer, &QTimer::timeout, this, &BlueToothManager::btModuleResetTimeout);

    m_callTimer = new QTimer(this);
    m_callTimer->setObjectName(QStringLiteral("callTimeoutTimer"));
    m_callTimer->setInterval(m_timeouts.callMs);
    m_callTimer->setSingleShot(true);
    connect(m_callTimer, &QTimer::timeout, this, &BlueToothManager::callTimedOut);
}

void BlueToothManager::setTimeouts(const Timeouts &timeouts)
{
    m_timeouts = timeouts;
    if (!m_callTimer->isActive())
        m_callTimer->setInterval(m_timeouts.callMs);
    if (!m_resetTimer->isActive())
        m_resetTimer->setInterval(m_timeouts.resetPulseMs);
}

QList<int> BlueToothManager::openLinks() const
{
    QList<int> links = m_openLinks.values();
    std::sort(links.begin(), links.end());
    return links;
}

QByteArray BlueToothManager::frame(int link, const QByteArray &payload)
{
    QByteArray bytes;
    bytes.reserve(payload.size() + 5);
    bytes.append(StartOfFrame);
    bytes.append(char(link & 0xFF));
    bytes.append('\0');
    bytes.append(char(payload.size()));
    bytes.append(payload);
    bytes.append(char((link & 0xFF) ^ 0xFF));
    return bytes;
}

void BlueToothManager::sendCommandMessage(QByteArray command)
{
    QByteArray text = command;
    if (text.endsWith('\n'))
        text.chop(1);
    // A line break inside a command would make the module run the rest as a
    // command of its own; names and addresses come from peers and settings.
    if (text.contains('\n') || text.contains('\r')) {
        qCWarning(lcBluetooth, "BlueToothManager: command with a line break refused: \"%s\"", shown(text).constData());
        return;
    }
    if (!m_muxMode) {
        m_port->sendByteArray(command);
        return;
    }
    // A command is one control frame: a longer one would go out with a
    // truncated length byte and the module would take the rest as noise.
    if (text.size() > maxFramePayload) {
        qCWarning(lcBluetooth, "BlueToothManager: command of %d bytes does not fit a frame, refused: \"%s\"",
                  int(text.size()), shown(text.left(32)).constData());
        return;
    }
    m_port->sendByteArray(frame(ControlChannel, text));
}

void BlueToothManager::sendDataMessage(QByteArray data, BT_DEVICE device)
{
    if (device.linkId == -1)
        return;
    if (device.linkId < 0 || device.linkId > maxLinkId) {
        qCWarning(lcBluetooth) << "BlueToothManager: no such link" << device.linkId << "- data not sent";
        return;
    }
    if (!m_muxMode) {
        m_port->sendByteArray(data);
        return;
    }
    // Link data is a byte stream: a payload longer than one frame carries
    // goes out in consecutive frames on the same link.
    QByteArray bytes;
    int offset = 0;
    do {
        bytes.append(frame(device.linkId, data.mid(offset, maxFramePayload)));
        offset += maxFramePayload;
    } while (offset < data.size());
    m_port->sendByteArray(bytes);
}

void BlueToothManager::setMuxModeActive(bool active)
{
    if (m_muxMode == active)
        return;
    // Sent in the old mode: switching on goes out as a plain line, switching
    // off as a control frame.
    sendCommandMessage(active ? QByteArray("SET CONTROL MUX 1\n") : QByteArray("SET CONTROL MUX 0\n"));
    m_muxMode = active;
}

void BlueToothManager::setEchoOff()
{
    sendCommandMessage(QByteArray("SET CONTROL ECHO 5\n"));
}

void BlueToothManager::setName(QString name)
{
    sendCommandMessage(QStringLiteral("SET BT NAME %1\n").arg(name).toLocal8Bit());
}

void BlueToothManager::sendBTInquiry(int inquiryLength)
{
    const QByteArray command = QStringLiteral("INQUIRY %1 NAME\n").arg(inquiryLength).toLocal8Bit();
    m_devices.clear();
    sendCommandMessage(command);
}

void BlueToothManager::callBTDevice(BT_DEVICE device, BT_CONNECTION_TYPE type)
{
    if (m_connecting) {
        qCDebug(lcBluetooth) << "Error: attempting BT connection while connection already in progress";
        return;
    }
    const char *target = nullptr;
    switch (type) {
    case RFCOMM:
        target = " 1101 RFCOMM\n";
        break;
    case FTP:
        target = " 1106 FTP\n";
        break;
    case OPP:
        target = " 1105 OPP\n";
        break;
    }
    if (!target) {
        // Nothing is sent, so no answer can come to clear the flag: leave it clear.
        qCDebug(lcBluetooth) << "Error: unknown connection type";
        return;
    }
    setConnecting(true);
    m_currentDevice = device;
    sendCommandMessage(QByteArray("CALL ") + device.address + target);
}

void BlueToothManager::closeBTLink(BT_DEVICE device)
{
    sendCommandMessage(QStringLiteral("CLOSE %1\n").arg(device.linkId).toLocal8Bit());
}

void BlueToothManager::closeAllBTLinks()
{
    for (BT_DEVICE &device : m_devices) {
        closeBTLink(device);
        device.linkId = -1;
    }
}

void BlueToothManager::pairBTDevice(BT_DEVICE device)
{
    sendCommandMessage(QByteArray("PAIR ") + device.address + '\n');
}

void BlueToothManager::checkDeviceSupportsOPP(BT_DEVICE device)
{
    sendCommandMessage(QByteArray("SDP ") + device.address + " 1105\n");
    m_currentDevice = device;
}

int BlueToothManager::StartFileTransfer(QString path, BT_DEVICE device)
{
    auto *file = new QFile(Platform::path(path), this);
    if (!file->open(QIODevice::ReadOnly)) {
        qCDebug(lcBluetooth) << "Error opening OPP file";
        delete file;
        return -1;
    }
    delete m_transferFile;
    m_transferFile = file;
    m_transferSize = int(file->size());
    m_currentDevice = device;
    const QString fileName = path.split(QLatin1Char('/')).last();
    sendCommandMessage(QStringLiteral("PUT %1 text/plain %2\n").arg(m_transferSize).arg(fileName).toLocal8Bit());
    return 0;
}

int BlueToothManager::sendNextFilePacket()
{
    if (!m_transferFile || !m_transferFile->isOpen())
        return -1;
    if (m_transferFile->atEnd()) {
        // The whole file is out: nothing more will be read from it.
        m_transferFile->close();
        return -1;
    }
    sendDataMessage(m_transferFile->read(filePacketSize), m_currentDevice);
    m_packetTimer->start();
    return 0;
}

void BlueToothManager::toggleDataMode()
{
    // The module takes the escape only after a second of silence on either side.
    QThread::sleep(1);
    for (int i = 0; i < 3; ++i)
        sendCommandMessage(QByteArray("+"));
    QThread::sleep(1);
}

const BT_DEVICE &BlueToothManager::getDeviceFromList(int index) const
{
    if (index < 0 || index >= m_devices.size())
        return NullBTDevice;
    return m_devices.at(index);
}

void BlueToothManager::BTModuleReset()
{
    m_resetLine->setValue(QStringLiteral("1"));
    m_resetTimer->start(m_timeouts.resetPulseMs);
    setConnecting(false);
    // A module coming out of reset has no links.
    m_openLinks.clear();
}

void BlueToothManager::btModuleResetTimeout()
{
    m_resetLine->setValue(QStringLiteral("0"));
    emit btModuleHasReset();
}

void BlueToothManager::setConnecting(bool connecting)
{
    m_connecting = connecting;
    if (connecting)
        m_callTimer->start(m_timeouts.callMs);
    else
        m_callTimer->stop();
}

void BlueToothManager::callTimedOut()
{
    if (!m_connecting)
        return;
    qCWarning(lcBluetooth,
              "BlueToothManager: no answer to the call of \"%s\" within %d ms; new calls are accepted again",
              shown(m_currentDevice.address).constData(), m_callTimer->interval());
    m_connecting = false;
}

void BlueToothManager::report(BtEventCode code, const QByteArray &rest)
{
    emit packetReceived(char(code) + rest);
}

void BlueToothManager::processRxData()
{
    const QByteArray bytes = m_port->readAll();
    if (bytes.isEmpty())
        return;
    m_rxBuffer.append(bytes);
    // Everything is cut before anything is reported: a listener may open a
    // nested event loop, in which this slot runs again on a consistent buffer.
    QList<RxItem> items;
    if (m_muxMode)
        cutFrames(items);
    else
        cutLines(items);
    for (const RxItem &item : qAsConst(items))
        parseItem(item.bytes, item.link);
}

void BlueToothManager::cutFrames(QList<RxItem> &items)
{
    bool first = true;
    for (;;) {
        const int start = m_rxBuffer.indexOf(StartOfFrame);
        if (start < 0) {
            // Bytes after the last whole frame wait for the next read; a read
            // with no start byte at all is noise.
            if (first && !m_rxBuffer.isEmpty()) {
                qCDebug(lcBluetooth) << "Error no SOF" << m_rxBuffer.toHex();
                m_rxBuffer.clear();
            }
            return;
        }
        first = false;
        if (start > 0) {
            // Noise between frames can never become part of a frame: dropping
            // it keeps the buffer within one frame.
            qCWarning(lcBluetooth) << "BlueToothManager: dropped" << start
                                   << "bytes between frames:" << m_rxBuffer.left(start).toHex();
            m_rxBuffer.remove(0, start);
        }
        if (m_rxBuffer.size() < 4)
            return;
        const int length = quint8(m_rxBuffer.at(3));
        if (m_rxBuffer.size() < length + 5)
            return;
        items.append({ m_rxBuffer.mid(4, length), int(quint8(m_rxBuffer.at(1))) });
        m_rxBuffer.remove(0, length + 5);
    }
}

void BlueToothManager::cutLines(QList<RxItem> &items)
{
    QList<QByteArray> pieces = m_rxBuffer.split('\n');
    if (m_rxBuffer.endsWith('\n'))
        m_rxBuffer.clear();
    else
        m_rxBuffer = pieces.takeLast();
    for (const QByteArray &piece : qAsConst(pieces))
        items.append({ piece, ControlChannel });
    if (m_rxBuffer.size() > maxLineLength) {
        qCWarning(lcBluetooth) << "BlueToothManager: no line end within" << maxLineLength << "bytes, dropped"
                               << m_rxBuffer.size() << "bytes";
        m_rxBuffer.clear();
    }
}

bool BlueToothManager::readLinkId(const QByteArray &word, int *linkId)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < 0 || value > maxLinkId)
        return false;
    *linkId = value;
    return true;
}

void BlueToothManager::parseItem(const QByteArray &item, int link)
{
    const QByteArray text = item.trimmed();
    if (link != ControlChannel) {
        if (m_openLinks.contains(link))
            report(BtData, text);
        else
            qCWarning(lcBluetooth) << "BlueToothManager: data on link" << link
                                   << "which is not open, dropped:" << item.toHex();
        return;
    }
    // Answers are recognised by a keyword contained in their first word.
    const QList<QByteArray> words = text.split(' ');
    const QByteArray &first = words.first();
    if (first.contains("CONNECT")) {
        parseConnect(words);
    } else if (first.contains("CALL")) {
        report(BtCall);
    } else if (first.contains("NO")) {
        parseNoCarrier(words);
    } else if (first.contains("NAME")) {
        parseName(words);
    } else if (first.contains("SDP")) {
        parseSdp(text);
    } else if (first.contains("OBEX")) {
        if (words.size() >= 3 && words.at(2).contains("SEND")) {
            sendNextFilePacket();
            report(BtObexSend);
        }
    } else if (first.contains("SYNTAX")) {
        if (words.size() >= 2 && words.at(1).contains("ERROR")) {
            report(BtSyntaxError);
            setConnecting(false);
        }
    } else if (m_muxMode && first.contains("RING")) {
        parseRing(words);
    } else if (m_muxMode) {
        // An answer on the control channel is never a peripheral's data.
        qCDebug(lcBluetooth) << "BlueToothManager: module answer ignored:" << text.toHex();
    } else {
        report(BtData, text);
    }
}

void BlueToothManager::parseRing(const QList<QByteArray> &words)
{
    // A remote device has called in: what it sends arrives on this link.
    int link = -1;
    if (words.size() >= 2 && readLinkId(words.at(1), &link))
        m_openLinks.insert(link);
    else
        qCWarning(lcBluetooth, "BlueToothManager: RING without a valid link number: \"%s\"",
                  shown(QByteArrayList(words).join(' ')).constData());
}

void BlueToothManager::parseConnect(const QList<QByteArray> &words)
{
    if (words.size() < 2)
        return;
    int link = -1;
    if (readLinkId(words.at(1), &link)) {
        // The link is open whether or not the called device was listed by an
        // inquiry: a favourite is called from the settings.
        m_openLinks.insert(link);
        for (BT_DEVICE &device : m_devices) {
            if (device.address == m_currentDevice.address) {
                device.linkId = link;
                report(BtConnected);
            }
        }
    } else {
        qCWarning(lcBluetooth, "BlueToothManager: CONNECT without a valid link number: \"%s\"",
                  shown(words.at(1)).constData());
    }
    // The call has been answered either way.
    setConnecting(false);
}

void BlueToothManager::parseNoCarrier(const QList<QByteArray> &words)
{
    if (words.size() < 3 || !words.at(1).contains("CARRIER"))
        return;
    int link = -1;
    if (readLinkId(words.at(2), &link)) {
        m_openLinks.remove(link);
        for (BT_DEVICE &device : m_devices) {
            if (device.linkId == link) {
                device.linkId = -1;
                report(BtNoCarrier);
            }
        }
    } else {
        // "-1" or garbage must not match every device that has no link.
        qCWarning(lcBluetooth, "BlueToothManager: NO CARRIER without a valid link number: \"%s\"",
                  shown(words.at(2)).constData());
    }
    setConnecting(false);
}

void BlueToothManager::parseName(const QList<QByteArray> &words)
{
    if (words.size() < 3 || words.at(1).contains("ERROR"))
        return;
    if (m_devices.size() >= maxListedDevices) {
        qCWarning(lcBluetooth, "BlueToothManager: device list full, \"%s\" not listed", shown(words.at(1)).constData());
        return;
    }
    BT_DEVICE device;
    device.address = words.at(1);
    device.name = QByteArrayList(words.mid(2)).join(' ');
    device.name.replace('"', QByteArray());
    m_devices.append(device);
    report(BtDeviceFound, device.name);
}

void BlueToothManager::parseSdp(const QByteArray &text)
{
    if (!text.contains(m_currentDevice.address) || text.contains("ERROR"))
        return;
    for (BT_DEVICE &device : m_devices) {
        if (device.address == m_currentDevice.address) {
            device.supportsOpp = true;
            report(BtSdpOpp);
        }
    }
}
