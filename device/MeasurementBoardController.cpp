#include "MeasurementBoardController.h"

#include "AvrTtyHandler.h"
#include "Backend.h"
#include "BluetoothFavourites.h"
#include "DeviceLog.h"
#include "GpioPinController.h"
#include "HFLeakageTestDetails.h"
#include "PowerTestSettings.h"
#include "PowerTestSettingsKeys.h"
#include "SharedDefaults.h"

#include <QSettings>
#include <QTimer>
#include <QtEndian>

#include <climits>

namespace {

// Framing and timing of the link.
const char StartPacket = '[';
const char EndPacket = ']';
const char Ack = 'Y';
const char LowerAck = 'y';
const char Nak = 'N';
const char LowerNak = 'n';
const int StandardPacketSize = 8;
const int RmsPacketSize = 16;
const int PeakPacketSize = 20;
const int LEN_SERIAL_NUMBER = 8;
const int LEN_CT_SERIAL_NUMBER = 5;
const int VersionPacketSizeOstVarne = 23;
const int VersionPacketSize218Plus = -1;
const int NumCommsRetries = 3;
const QString CUT_COAG_ON = QStringLiteral("1");
const QString CUT_COAG_OFF = QStringLiteral("0");

// The variable version answer carries its version text in bytes 2-5 and ends
// with checksum and "]": anything shorter would be read past its end.
const int MinTextVersionPacketSize = 8;
// A version answer that has not ended by this length is not one: refusing it
// keeps the receive buffer bounded while garbage streams in.
const int MaxVersionPacketSize = 64;

// A command packet with only its framing: "[" first, "]" last.
QByteArray emptyCommandBuffer()
{
    QByteArray bytes(StandardPacketSize, '\0');
    bytes[0] = StartPacket;
    bytes[StandardPacketSize - 1] = EndPacket;
    return bytes;
}

bool isAck(char c)
{
    return c == Ack || c == LowerAck;
}
bool isNak(char c)
{
    return c == Nak || c == LowerNak;
}

float floatAt(const QByteArray &bytes, int offset)
{
    Q_ASSERT(offset >= 0 && offset + 4 <= bytes.size());
    return qFromLittleEndian<float>(bytes.constData() + offset);
}

// The bytes [offset, offset + size) of a packet that has them all, up to the
// first NUL: how the board terminates its serial-number texts.
QByteArray textAt(const QByteArray &bytes, int offset, int size)
{
    QByteArray text = bytes.mid(offset, size);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// Seconds from the settings store as milliseconds for a timer: a negative
// value would never fire (leaving a relay on) and a huge one would overflow.
int secondsToMs(int seconds, const char *key)
{
    if (seconds < 0 || seconds > INT_MAX / 1000) {
        qCWarning(lcMeasurement) << "MeasurementBoardController:" << key << seconds
                                 << "seconds is out of range; using 0";
        return 0;
    }
    return seconds * 1000;
}

int nonNegativeMs(int milliseconds, const char *key)
{
    if (milliseconds < 0) {
        qCWarning(lcMeasurement) << "MeasurementBoardController:" << key << milliseconds << "ms is negative; using 0";
        return 0;
    }
    return milliseconds;
}

HFLeakageTestDetails *catalogue()
{
    return Backend::instance()->leakageDetails();
}

} // namespace

MeasurementBoardController::MeasurementBoardController(QObject *parent)
    : QObject(parent)
    , m_commandBuffer(emptyCommandBuffer())
{
    m_answerTimer = new QTimer(this);
    m_answerTimer->setSingleShot(true);
    m_commandTimer = new QTimer(this);
    m_commandTimer->setSingleShot(true);

    m_cutRelay = new GpioPinController(QStringLiteral("142"), this);
    m_coagRelay = new GpioPinController(QStringLiteral("17"), this);
    setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_OFF);

    // Precise: the on and off times are the duty cycle the ESU is tested at.
    m_startDelayTimer = new QTimer(this);
    m_startDelayTimer->setSingleShot(true);
    m_startDelayTimer->setTimerType(Qt::PreciseTimer);
    m_onOffTimer = new QTimer(this);
    m_onOffTimer->setSingleShot(true);
    m_onOffTimer->setTimerType(Qt::PreciseTimer);

    connect(m_commandTimer, &QTimer::timeout, this, &MeasurementBoardController::sendNextCommand);
    connect(this, &MeasurementBoardController::sendNextCommand, this, &MeasurementBoardController::sendCommand);
    connect(m_answerTimer, &QTimer::timeout, this, &MeasurementBoardController::retryCommand);
    connect(this, &MeasurementBoardController::loadSet, this, &MeasurementBoardController::loadIsSet);
    connect(m_startDelayTimer, &QTimer::timeout, this, &MeasurementBoardController::startDelayTimerTimeout);
    EnableOnOffTimer(true);
}

// ---- Requests -----------------------------------------------------------------

void MeasurementBoardController::getFirmwareVersion()
{
    if (m_commsState != CommsFailed)
        sendGetFirmwareVersionCommand();
}

void MeasurementBoardController::getCalStatus()
{
    if (m_commsState != CommsFailed)
        sendGetCalStatusCommand();
}

void MeasurementBoardController::getHardwareStatus()
{
    if (m_commsState != CommsFailed)
        sendGetHardwareStatusCommand();
}

// ---- Commands -------------------------------------------------------------------

void MeasurementBoardController::queueCommand(char id, char b2, char b3, char b4, char b5)
{
    m_commandBuffer[1] = id;
    m_commandBuffer[2] = b2;
    m_commandBuffer[3] = b3;
    m_commandBuffer[4] = b4;
    m_commandBuffer[5] = b5;
    m_commandBuffer[6] = calcTxBufferChecksum();
    m_commandQueue.append(m_commandBuffer);
    if (m_commsState == CommsIdle)
        emit sendNextCommand();
}

void MeasurementBoardController::sendSetLoadCommand(float load)
{
    char le[4];
    qToLittleEndian(load, le);
    const char id = (m_section == ExternalLoadPowerTest) ? External_Setload_Packet_Id : Setload_Packet_Id;
    queueCommand(id, le[0], le[1], le[2], le[3]);
}

void MeasurementBoardController::sendGetRMSCommand()
{
    char mode = 2;
    if (m_section == GraphPowerTest)
        mode = 0;
    else if (m_section == HFLeakageTest)
        mode = 1;
    const char config = char(catalogue()->testCodeToConfigId(HFLeakageTestDetails::TestCode(m_testCode)));
    queueCommand(Rms_Packet_Id, mode, config);
}

void MeasurementBoardController::sendGetVpeakCommand()
{
    queueCommand(Vpeak_Packet_Id);
}

void MeasurementBoardController::sendOnTimeCommand(MeasurementBoardController::SECTION section, char configId,
                                                   char loadStatus)
{
    char mode = 'R';
    if (section == HFLeakageTest)
        mode = 'H';
    else if (section == ExternalLoadPowerTest)
        mode = 'X';
    queueCommand(Ontime_Packet_Id, mode, loadStatus, configId);
}

void MeasurementBoardController::sendOffTimeCommand()
{
    queueCommand(Offtime_Packet_Id);
}

void MeasurementBoardController::sendStopCommand()
{
    queueCommand(Stop_measurement_Id);
}

void MeasurementBoardController::sendGetFirmwareVersionCommand()
{
    queueCommand(Firmware_Version_Packet_Id);
}

void MeasurementBoardController::sendGetCalStatusCommand()
{
    queueCommand(Eeprom_Checksum_Packet_Id);
}

void MeasurementBoardController::sendGetHardwareStatusCommand()
{
    queueCommand(Hardware_Checksum_Packet_Id);
}

void MeasurementBoardController::sendGetCrestFactorCommand()
{
    queueCommand(Crest_Factor_Packet_Id);
}

char MeasurementBoardController::calcTxBufferChecksum() const
{
    // Byte 6 is the checksum itself: the XOR of the other seven (of all eight,
    // with byte 6 taken out again), so that the XOR of all eight becomes 0.
    return char(calcByteArrayChecksum(m_commandBuffer) ^ m_commandBuffer.at(6));
}

char MeasurementBoardController::calcByteArrayChecksum(const QByteArray &bytes)
{
    char x = 0;
    for (char c : bytes)
        x ^= c;
    return x;
}

// ---- Link -------------------------------------------------------------------------

void MeasurementBoardController::sendToBoard(const QByteArray &bytes)
{
    Backend::instance()->avrTty()->sendAvrByteArray(AvrTtyHandler::MeasurementAvr, bytes);
}

void MeasurementBoardController::sendCommand()
{
    if (m_commsState == CommsFailed || m_commandQueue.isEmpty())
        return;
    const QByteArray command = m_commandQueue.first();
    m_commandIdInFlight = command.at(1);
    m_retryCount = 0;
    m_commsState = CommsWaitingForAck;
    m_rxBuffer.clear();
    sendToBoard(command);
    m_answerTimer->start(m_timeouts.acknowledgementMs);
}

void MeasurementBoardController::retryCommand()
{
    if (m_commsState == CommsFailed)
        return;
    if (m_retryCount++ >= NumCommsRetries) {
        qCWarning(lcMeasurement) << "MeasurementBoardController: command" << QByteArray(1, m_commandIdInFlight)
                                 << "failed four times; the measurement link is down";
        reset();
        // Emitted while the link is still idle, so that a slot stopping the
        // test switches the relays off and gets its stop command out once.
        emit txFailed();
        // Whatever the slots queued or started stays unsent, and no timer of
        // the test cycle may switch a relay or queue a request on a link that
        // is down.
        m_commandQueue.clear();
        m_rxBuffer.clear();
        m_answerTimer->stop();
        m_commandTimer->stop();
        stopTimers();
        m_commsState = CommsFailed;
        return;
    }
    qCDebug(lcMeasurement) << "MeasurementBoardController: resending command" << QByteArray(1, m_commandIdInFlight)
                           << "attempt" << m_retryCount + 1;
    m_rxBuffer.clear();
    m_commsState = CommsWaitingForAck;
    if (!m_commandQueue.isEmpty())
        sendToBoard(m_commandQueue.first());
    m_answerTimer->start(m_timeouts.acknowledgementMs);
}

void MeasurementBoardController::commandComplete()
{
    m_answerTimer->stop();
    if (!m_commandQueue.isEmpty())
        m_commandQueue.removeFirst();
    m_retryCount = 0;
    // Whatever followed the answer belongs to no command.
    m_rxBuffer.clear();
    if (m_commandQueue.isEmpty())
        m_commsState = CommsIdle;
    else
        emit sendNextCommand();
}

void MeasurementBoardController::reset()
{
    ++m_linkGeneration;
    m_commandQueue.clear();
    m_rxBuffer.clear();
    m_commandBuffer = emptyCommandBuffer();
    m_commsState = CommsIdle;
    m_commandIdInFlight = 0;
    m_retryCount = 0;
    m_answerTimer->stop();
    m_commandTimer->stop();
    setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_OFF);
}

int MeasurementBoardController::getComandState() const
{
    return m_commsState;
}

void MeasurementBoardController::clearCommandList()
{
    if (m_commandQueue.size() > 1)
        m_commandQueue.resize(1);
}

void MeasurementBoardController::AvrDataReceived(QByteArray data)
{
    m_rxBuffer.append(data);
    processRxBuffer();
}

int MeasurementBoardController::getPacketSize(char id)
{
    switch (id) {
    case Rms_Packet_Id:
        return RmsPacketSize;
    case Vpeak_Packet_Id:
        return PeakPacketSize;
    case Firmware_Version_Packet_Id:
        return VersionPacketSize218Plus;
    default:
        return StandardPacketSize;
    }
}

bool MeasurementBoardController::checkPacket(const QByteArray &packet, int expectedLength, char id)
{
    if (expectedLength != -1 && expectedLength != packet.size())
        return false;
    return packet.size() >= 2 && calcByteArrayChecksum(packet) == 0 && packet.at(1) == id;
}

QByteArray MeasurementBoardController::getPacketFromRxBuffer(char id)
{
    const int start = m_rxBuffer.indexOf(StartPacket);
    if (start < 0) {
        // No packet can start in these bytes: drop them now rather than let
        // garbage pile up until the time-out.
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << m_rxBuffer.size()
                               << "bytes outside a packet";
        m_rxBuffer.clear();
        return QByteArray();
    }
    if (start > 0) {
        qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << start << "bytes before a packet";
        m_rxBuffer.remove(0, start);
    }

    const int size = getPacketSize(id);
    int end = -1;
    if (size == VersionPacketSize218Plus) {
        end = versionPacketEnd(id);
        if (end == -1)
            return QByteArray();
    } else {
        if (m_rxBuffer.size() < size)
            return QByteArray();
        end = size - 1;
        if (m_rxBuffer.at(end) != EndPacket) {
            // A window of the right length that does not end in "]" never
            // completes; the time-out resends the command. Nothing that comes
            // after it can change that, so it is not kept.
            if (m_rxBuffer.size() > size)
                m_rxBuffer.truncate(size);
            return QByteArray();
        }
    }
    const QByteArray packet = m_rxBuffer.left(end + 1);
    m_rxBuffer.remove(0, end + 1);
    return packet;
}

// Where the version answer at the start of the receive buffer ends: -1 while
// it cannot be decided yet. The answer ends at its first "]", except that its
// float, its serial numbers and its checksum may themselves hold the byte "]"
// (0x5D): when the packet cut at the first "]" does not check, each later "]"
// up to the length of the fixed 23-byte form is tried in turn and the first
// packet that checks is taken. That needs every byte up to that length (or the
// answer time-out), whatever pieces the line delivers them in; when none
// checks, the packet cut at the first "]" is the one refused.
int MeasurementBoardController::versionPacketEnd(char id) const
{
    const int first = m_rxBuffer.indexOf(EndPacket);
    if (first < 0) {
        if (m_rxBuffer.size() < MaxVersionPacketSize)
            return -1;
        // Over-long: handed on whole so that it is refused.
        return MaxVersionPacketSize - 1;
    }
    if (checkPacket(m_rxBuffer.left(first + 1), VersionPacketSize218Plus, id))
        return first;
    // A packet for another command stays one however far it is extended.
    if (m_rxBuffer.size() < 2 || m_rxBuffer.at(1) != id)
        return first;
    for (int end = m_rxBuffer.indexOf(EndPacket, first + 1); end >= 0 && end < VersionPacketSizeOstVarne;
         end = m_rxBuffer.indexOf(EndPacket, end + 1)) {
        if (checkPacket(m_rxBuffer.left(end + 1), VersionPacketSize218Plus, id))
            return end;
    }
    if (first < VersionPacketSizeOstVarne - 1 && m_rxBuffer.size() < VersionPacketSizeOstVarne)
        return -1;
    return first;
}

void MeasurementBoardController::processRxBuffer()
{
    const unsigned generation = m_linkGeneration;
    while (!m_rxBuffer.isEmpty() && generation == m_linkGeneration) {
        switch (m_commsState) {
        case CommsIdle:
        case CommsFailed:
            // Nothing in flight: unsolicited bytes.
            m_rxBuffer.clear();
            return;

        case CommsWaitingForAck: {
            // Stray bytes before the acknowledgement are dropped in one go.
            int skip = 0;
            while (skip < m_rxBuffer.size() && !isAck(m_rxBuffer.at(skip)) && !isNak(m_rxBuffer.at(skip)))
                ++skip;
            if (skip > 0)
                qCDebug(lcMeasurement) << "MeasurementBoardController: dropping" << skip
                                       << "bytes before an acknowledgement";
            m_rxBuffer.remove(0, skip);
            if (m_rxBuffer.isEmpty())
                return;
            const char c = m_rxBuffer.at(0);
            m_rxBuffer.remove(0, 1);
            if (isAck(c)) {
                m_commsState = CommsWaitingForAnswer;
                m_answerTimer->start(m_timeouts.answerMs);
            } else if (isNak(c)) {
                retryCommand();
            }
            break;
        }

        case CommsWaitingForAnswer:
            switch (m_commandIdInFlight) {
            case Stop_measurement_Id:
            case Offtime_Packet_Id:
            case Ontime_Packet_Id: {
                const char c = m_rxBuffer.at(0);
                m_rxBuffer.remove(0, 1);
                if (isAck(c)) {
                    responseAckReceived(m_commandIdInFlight);
                    if (generation != m_linkGeneration)
                        return;
                    commandComplete();
                }
                break;
            }
            case Setload_Packet_Id:
            case External_Setload_Packet_Id: {
                const char c = m_rxBuffer.at(0);
                m_rxBuffer.remove(0, 1);
                if (isAck(c)) {
                    m_appliedLoad = floatAt(m_commandQueue.first(), 2);
                    emit loadApplied(m_appliedLoad);
                    if (generation != m_linkGeneration)
                        return;
                    emit loadSet();
                    if (generation != m_linkGeneration)
                        return;
                    commandComplete();
                } else if (isNak(c)) {
                    retryCommand();
                }
                break;
            }
            case Rms_Packet_Id:
            case Crest_Factor_Packet_Id:
            case Vpeak_Packet_Id:
            case Eeprom_Checksum_Packet_Id:
            case Hardware_Checksum_Packet_Id:
            case Firmware_Version_Packet_Id: {
                const QByteArray packet = getPacketFromRxBuffer(m_commandIdInFlight);
                if (packet.isEmpty())
                    return; // wait for more bytes
                bool valid = false;
                if (m_commandIdInFlight == Firmware_Version_Packet_Id) {
                    valid = checkPacket(packet, VersionPacketSizeOstVarne, m_commandIdInFlight)
                        || checkPacket(packet, VersionPacketSize218Plus, m_commandIdInFlight);
                    if (valid && packet.size() < MinTextVersionPacketSize) {
                        qCWarning(lcMeasurement) << "MeasurementBoardController: version answer of" << packet.size()
                                                 << "bytes is shorter than its fields; refused";
                        valid = false;
                    }
                } else {
                    valid = checkPacket(packet, getPacketSize(m_commandIdInFlight), m_commandIdInFlight);
                }
                // Every cut packet ends in "]" except an over-long version answer.
                valid = valid && packet.endsWith(EndPacket);
                if (!valid) {
                    qCWarning(lcMeasurement) << "MeasurementBoardController: refusing answer" << packet.toHex()
                                             << "to command" << QByteArray(1, m_commandIdInFlight);
                    sendToBoard(QByteArray(1, Nak));
                    break;
                }
                sendToBoard(QByteArray(1, Ack));
                handleAnswer(packet);
                if (generation != m_linkGeneration)
                    return;
                commandComplete();
                break;
            }
            default:
                m_rxBuffer.clear();
                return;
            }
            break;
        }
    }
}

// ---- Answers ----------------------------------------------------------------------

void MeasurementBoardController::handleAnswer(const QByteArray &packet)
{
    const unsigned generation = m_linkGeneration;
    switch (packet.at(1)) {
    case Rms_Packet_Id: {
        const float first = floatAt(packet, 2);
        const float second = floatAt(packet, 6);
        const float third = floatAt(packet, 10);
        if (m_testPhase != PhaseMeasuring)
            return;
        if (m_section == HFLeakageTest)
            emit rmsDataReceived(0.f, first, 0.f);
        else
            emit rmsDataReceived(first, second, third);
        // A slot that stopped or held the test has sent its stop command: no
        // request may follow it.
        if (generation != m_linkGeneration || m_testPhase != PhaseMeasuring)
            return;
        if (m_section != GraphPowerTest)
            getMeasurement();
        return;
    }
    case Vpeak_Packet_Id: {
        const float vPos = floatAt(packet, 2);
        const float vNeg = floatAt(packet, 6);
        const float crestFactor = floatAt(packet, 10);
        const float impedance = floatAt(packet, 14);
        qCDebug(lcMeasurement) << Q_FUNC_INFO << vPos << vNeg << crestFactor << impedance;
        if (m_hold || m_testPhase != PhaseMeasuring)
            return;
        emit peakDataReceived(vPos, vNeg, crestFactor, impedance);
        // The point is measured: the sweep moves on, also when a slot stopped
        // or held the test meanwhile (a release goes on with the next point),
        // but not when a slot started a test afresh, which set its own load.
        if (m_section == GraphPowerTest && m_testPhase != PhaseSettingLoad)
            m_currentLoad = m_sweep.next(m_currentLoad, loadIncrement());
        return;
    }
    case Crest_Factor_Packet_Id:
        emit crestFactorDataReceived(floatAt(packet, 2));
        return;
    case Eeprom_Checksum_Packet_Id:
        emit eepromStatusDataReceived(packet.at(2));
        return;
    case Hardware_Checksum_Packet_Id:
        emit hardwareStatusDataReceived(packet.at(2));
        return;
    case Firmware_Version_Packet_Id:
        handleVersionAnswer(packet);
        return;
    default:
        return;
    }
}

void MeasurementBoardController::handleVersionAnswer(const QByteArray &packet)
{
    float version = 0.f;
    QByteArray serial;
    QByteArray ctSerial = Default_Measurement_CT_Serial_Number;
    if (packet.size() == VersionPacketSizeOstVarne) {
        version = floatAt(packet, 2);
        serial = textAt(packet, 6, LEN_SERIAL_NUMBER + 1);
        ctSerial = textAt(packet, 15, LEN_CT_SERIAL_NUMBER + 1);
    } else {
        // Version as text in bytes 2-5; the serial number follows in at most
        // nine bytes, never reaching into the checksum and the closing "]".
        const QByteArray text = textAt(packet, 2, 4).trimmed();
        bool ok = false;
        version = text.toFloat(&ok);
        if (!ok)
            version = 0.f;
        const int serialEnd = qMin(6 + LEN_SERIAL_NUMBER + 1, packet.size() - 2);
        serial = textAt(packet, 6, serialEnd - 6);
    }

    QSettings settings;
    settings.setValue(Key_Measurement_AVR_Version, version);
    settings.setValue(Key_Measurement_Serial_Number, serial);
    settings.setValue(Key_Measurement_CT_Serial_Number, ctSerial);

    // The name goes to the Bluetooth module as a command line of its own: a
    // control byte or line end from the board would end or inject a command.
    QString printable;
    for (char c : serial)
        if (c >= 0x20 && c <= 0x7E)
            printable.append(QLatin1Char(c));
    Backend::instance()->bluetoothFavourties()->setBluetoothName(QStringLiteral("Zelvo Ost-Varne %1").arg(printable));

    emit versionDataReceived(version, QString::fromLatin1(serial), QString::fromLatin1(ctSerial));
}

// ---- Test cycle -------------------------------------------------------------------

bool MeasurementBoardController::startTest(MeasurementBoardController::SECTION section)
{
    if (m_commsState == CommsFailed)
        return false;
    if (section < GraphPowerTest || section > ExternalLoadPowerTest) {
        qCWarning(lcMeasurement) << "MeasurementBoardController: no test of section" << int(section);
        return false;
    }
    // A new test judges its readings afresh: one over-limit reading at the
    // end of the last test must not make this test's first one trip.
    catalogue()->resetOverCurrentCounters();
    // Whatever test ran last, this one counts its own points: the graph
    // screen reads the point index of the test it started.
    m_sweep.restart();
    return beginTest(section);
}

bool MeasurementBoardController::beginTest(SECTION section)
{
    if (m_commsState == CommsFailed)
        return false;
    m_section = section;
    getTestSettings();
    m_testPhase = PhaseSettingLoad;
    m_hold = false;
    sendSetLoadCommand(float(m_currentLoad));
    return true;
}

bool MeasurementBoardController::reStartGraphTest()
{
    if (m_commsState == CommsFailed)
        return false;
    m_testPhase = PhaseSettingLoad;
    sendSetLoadCommand(float(m_currentLoad));
    return true;
}

void MeasurementBoardController::stopTest()
{
    if (m_commsState == CommsFailed)
        return;
    setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_OFF);
    reset();
    sendStopCommand();
    stopTimers();
    m_testPhase = PhaseStopped;
    m_sweep.clearCarry();
}

void MeasurementBoardController::setHold(bool hold)
{
    if (hold) {
        setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_OFF);
        stopTest();
        m_hold = true;
        return;
    }
    m_hold = false;
    if (m_section == GraphPowerTest)
        reStartGraphTest();
    else
        // Same test resumed: its over-current counters carry on.
        beginTest(SECTION(m_section));
}

void MeasurementBoardController::toggleHold()
{
    setHold(!m_hold);
}

void MeasurementBoardController::EnableOnOffTimer(bool enable)
{
    // Once however often it is enabled: a second connection would run the
    // cycle's step twice on every time-out.
    if (enable && !m_onOffTimerEnabled)
        connect(m_onOffTimer, &QTimer::timeout, this, &MeasurementBoardController::onOffTimerTimeout);
    else if (!enable && m_onOffTimerEnabled)
        disconnect(m_onOffTimer, &QTimer::timeout, this, &MeasurementBoardController::onOffTimerTimeout);
    m_onOffTimerEnabled = enable;
}

void MeasurementBoardController::getMeasurement()
{
    sendGetRMSCommand();
    if (m_section != HFLeakageTest)
        sendGetVpeakCommand();
}

int MeasurementBoardController::loadIncrement() const
{
    return PowerTestSettings::loadIncrement();
}

void MeasurementBoardController::getTestSettings()
{
    QSettings s;
    switch (m_section) {
    case GraphPowerTest:
    case ContinuousPowerTest:
    case ExternalLoadPowerTest: {
        const PowerTestSettingsKeys keys = PowerTestSettingsKeys::ofSection(m_section);
        const PowerTestSettings test = PowerTestSettings::ofSection(m_section);
        m_testCode = test.testCode;
        m_currentLoad = test.startLoad;
        m_onTime = secondsToMs(test.onTimeSeconds, keys.onTime);
        m_offTime = secondsToMs(test.offTimeSeconds, keys.offTime);
        m_startDelay = nonNegativeMs(test.startDelayMs, keys.startDelay);
        m_endLoad = test.endLoad;
        m_testPoints = test.testPoints;
        if (m_section == GraphPowerTest)
            setLoadStepValue(float(m_currentLoad), float(m_endLoad), m_testPoints);
        break;
    }
    case HFLeakageTest:
        m_testCode = s.value(Key_CurrentHFTest_TestCode, Default_CurrentHFTest_TestCode).toInt();
        m_currentLoad = s.value(Key_CurrentHFTest_TestLoad, Default_CurrentHFTest_TestLoad).toDouble();
        m_testLimit = s.value(Key_CurrentHFTest_TestLimit, Default_CurrentHFTest_TestLimit).toInt();
        m_onTime = secondsToMs(s.value(Key_CurrentHFTest_OnTime, Default_CurrentHFTest_OnTime).toInt(),
                               Key_CurrentHFTest_OnTime);
        m_offTime = secondsToMs(s.value(Key_CurrentHFTest_OffTime, Default_CurrentHFTest_OffTime).toInt(),
                                Key_CurrentHFTest_OffTime);
        m_startDelay = nonNegativeMs(s.value(Key_CurrentHFTest_StartDelay, Default_CurrentHFTest_StartDelay).toInt(),
                                     Key_CurrentHFTest_StartDelay);
        break;
    default:
        qCWarning(lcMeasurement) << "MeasurementBoardController: unknown test section" << m_section;
        break;
    }
}

void MeasurementBoardController::setLoadStepValue(float startLoad, float endLoad, int testPoints)
{
    m_sweep.begin(startLoad, endLoad, testPoints, loadIncrement());
}

void MeasurementBoardController::loadIsSet()
{
    if (m_testPhase != PhaseSettingLoad)
        return;
    sendOnTimeCommandOfTest();
}

void MeasurementBoardController::sendOnTimeCommandOfTest()
{
    const auto code = HFLeakageTestDetails::TestCode(m_testCode);
    sendOnTimeCommand(SECTION(m_section), char(catalogue()->testCodeToConfigId(code)),
                      char(catalogue()->testCodeToLoadStatus(code)));
}

void MeasurementBoardController::responseAckReceived(char id)
{
    switch (id) {
    case Ontime_Packet_Id:
        switch (catalogue()->testCodeCutCoagStatus(HFLeakageTestDetails::TestCode(m_testCode))) {
        case 0:
            setCutCoagRelays(CUT_COAG_ON, CUT_COAG_OFF);
            break;
        case 1:
            setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_ON);
            break;
        default:
            setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_OFF);
            break;
        }
        m_testPhase = PhaseStartDelay;
        m_startDelayTimer->start(m_startDelay);
        m_onOffTimer->start(m_onTime);
        break;
    case Offtime_Packet_Id:
        sendSetLoadCommand(float(m_currentLoad));
        break;
    default:
        break;
    }
}

void MeasurementBoardController::startDelayTimerTimeout()
{
    getMeasurement();
    m_testPhase = PhaseMeasuring;
}

void MeasurementBoardController::onOffTimerTimeout()
{
    switch (m_testPhase) {
    case PhaseStartDelay:
        // The start delay is as long as the on time or longer: the on period
        // ends all the same, without a reading, so no relay stays on.
        qCWarning(lcMeasurement) << "MeasurementBoardController: start delay" << m_startDelay
                                 << "ms not shorter than on time" << m_onTime
                                 << "ms; on period ended without a reading";
        endOnPeriod();
        break;
    case PhaseMeasuring:
        endOnPeriod();
        break;
    case PhaseOff:
        emit offTimerTimeout();
        // A slot may have stopped or held the test meanwhile; an on-time
        // command now would switch a relay on after the stop.
        if (m_testPhase == PhaseOff)
            sendOnTimeCommandOfTest();
        break;
    default:
        break;
    }
}

void MeasurementBoardController::endOnPeriod()
{
    setCutCoagRelays(CUT_COAG_OFF, CUT_COAG_OFF);
    m_startDelayTimer->stop();
    m_testPhase = PhaseOff;
    m_onOffTimer->start(m_offTime);
    clearCommandList();
    sendOffTimeCommand();
}

void MeasurementBoardController::setCutCoagRelays(const QString &cut, const QString &coag)
{
    m_coagRelay->setValue(coag);
    m_cutRelay->setValue(cut);
}

void MeasurementBoardController::stopTimers()
{
    m_startDelayTimer->stop();
    m_onOffTimer->stop();
}
