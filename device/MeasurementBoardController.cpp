/*
 * Joins the serial link to the measurement board with the test cycle, turning each one's reports
 * into calls on the other and into signals for the screens. Downwards, a step of the cycle becomes
 * an 8-byte command in the link's queue and leaves through the registry's serial line. Upwards,
 * received bytes go to the link, and its confirmations and decoded answers reach the cycle or are
 * emitted. Relay changes also pass through here, so that the link can tell readings taken before a
 * switch from later ones. Once the link has failed, tests can be neither started nor stopped
 * through this class.
 */
#include "MeasurementBoardController.h"

#include "AvrTtyHandler.h"
#include "Backend.h"
#include "BluetoothFavourites.h"
#include "DeviceLog.h"
#include "HFLeakageTestDetails.h"
#include "MeasurementLink.h"
#include "MeasurementTestCycle.h"
#include "Settings.h"
#include "SharedDefaults.h"

#include <QTimer>
#include <QtEndian>

namespace {

// Both lengths count characters without the closing NUL, so fields that carry one are read with
// one byte more.
const int LEN_SERIAL_NUMBER = 8;
const int LEN_CT_SERIAL_NUMBER = 5;

// The bytes [offset, offset + size) of a packet that has them all, up to the
// first NUL: how the board terminates its serial-number texts.
QByteArray textAt(const QByteArray &bytes, int offset, int size)
{
    // With offset 6 and size 9, the bytes "AB12" followed by NULs give the four characters "AB12";
    // a field without a NUL is kept in full.
    QByteArray text = bytes.mid(offset, size);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

HFLeakageTestDetails *catalogue()
{
    return Backend::instance()->leakageDetails();
}

} // namespace

// The link is built before the cycle because a relay write reported by the cycle ends in
// relaysWritten(), which uses m_link. The timers are children of the controller, while the link
// only gets pointers to them; their time-outs are wired here.
MeasurementBoardController::MeasurementBoardController(QObject *parent)
    : QObject(parent)
{
    auto *answerTimer = new QTimer(this);
    answerTimer->setSingleShot(true);
    auto *commandTimer = new QTimer(this);
    commandTimer->setSingleShot(true);
    auto *burstTimer = new QTimer(this);
    burstTimer->setSingleShot(true);
    burstTimer->setTimerType(Qt::PreciseTimer);
    MeasurementLinkOwner &linkOwner = *this;
    m_link = std::make_unique<MeasurementLink>(linkOwner, answerTimer, commandTimer, burstTimer);
    // Switches both relay lines off.
    MeasurementTestCycleOwner &cycleOwner = *this;
    m_cycle = std::make_unique<MeasurementTestCycle>(cycleOwner, this);

    connect(commandTimer, &QTimer::timeout, this, &MeasurementBoardController::sendNextCommand);
    // The command timer and nextCommandDue() both send by way of this signal, so there is a single
    // path to sendHead().
    connect(this, &MeasurementBoardController::sendNextCommand, this, &MeasurementBoardController::sendCommand);
    connect(answerTimer, &QTimer::timeout, this, &MeasurementBoardController::retryCommand);
    connect(burstTimer, &QTimer::timeout, this, [this] { m_link->endBurst(); });
    // The controller listens to its own signal. This connection is made in the constructor and
    // therefore comes first, so the cycle has moved on before directly connected outside slots
    // run.
    connect(this, &MeasurementBoardController::loadSet, this, &MeasurementBoardController::loadIsSet);
    connect(m_cycle->startDelayTimer(), &QTimer::timeout, this, &MeasurementBoardController::startDelayTimerTimeout);
    EnableOnOffTimer(true);
}

// Defaulted here, where both private parts are complete types, as unique_ptr needs for deleting
// them. Members go in reverse order of declaration, so the cycle is destroyed while the link still
// exists.
MeasurementBoardController::~MeasurementBoardController() = default;

void MeasurementBoardController::setTimeouts(const Timeouts &timeouts)
{
    m_link->setTimeouts(timeouts);
}

MeasurementBoardController::Timeouts MeasurementBoardController::timeouts() const
{
    return m_link->timeouts();
}

// ---- Requests -----------------------------------------------------------------

void MeasurementBoardController::getFirmwareVersion()
{
    if (m_link->state() != CommsFailed)
        sendGetFirmwareVersionCommand();
}

void MeasurementBoardController::getCalStatus()
{
    if (m_link->state() != CommsFailed)
        sendGetCalStatusCommand();
}

void MeasurementBoardController::getHardwareStatus()
{
    if (m_link->state() != CommsFailed)
        sendGetHardwareStatusCommand();
}

// ---- Commands -------------------------------------------------------------------

void MeasurementBoardController::queueCommand(char id, char b2, char b3, char b4, char b5)
{
    m_link->queue(id, b2, b3, b4, b5);
}

// The load travels as the four bytes of a little-endian float: 100 ohms is 0x42C80000 and is sent
// as 00 00 C8 42. The packet id follows the cycle's current section, not an argument, so the
// section must be set before a load is requested.
void MeasurementBoardController::sendSetLoadCommand(float load)
{
    char le[4];
    qToLittleEndian(load, le);
    const char id = (m_cycle->section() == ExternalLoadPowerTest) ? External_Setload_Packet_Id : Setload_Packet_Id;
    queueCommand(id, le[0], le[1], le[2], le[3]);
}

// The mode byte is 0 for a graph test, 1 for HF leakage and 2 for the continuous and external-load
// tests. The configuration byte is looked up from the cycle's test code at each request; a code
// outside the catalogue yields 0.
void MeasurementBoardController::sendGetRMSCommand()
{
    char mode = 2;
    if (m_cycle->section() == GraphPowerTest)
        mode = 0;
    else if (m_cycle->section() == HFLeakageTest)
        mode = 1;
    const char config = char(catalogue()->testCodeToConfigId(HFLeakageTestDetails::TestCode(m_cycle->testCode())));
    queueCommand(Rms_Packet_Id, mode, config);
}

void MeasurementBoardController::sendGetVpeakCommand()
{
    queueCommand(Vpeak_Packet_Id);
}

void MeasurementBoardController::sendOnTimeCommand(MeasurementBoardController::SECTION section, char configId,
                                                   char loadStatus)
{
    // Graph and continuous tests share 'R'; only HF leakage and the external load have letters of
    // their own.
    char mode = 'R';
    if (section == HFLeakageTest)
        mode = 'H';
    else if (section == ExternalLoadPowerTest)
        mode = 'X';
    // The load flag goes out before the configuration byte, the reverse of the parameter order.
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

// ---- Link -------------------------------------------------------------------------

void MeasurementBoardController::sendToBoard(const QByteArray &bytes)
{
    Backend::instance()->avrTty()->sendAvrByteArray(AvrTtyHandler::MeasurementAvr, bytes);
}

void MeasurementBoardController::readPendingInput()
{
    emit pendingInputWanted();
}

void MeasurementBoardController::nextCommandDue()
{
    emit sendNextCommand();
}

void MeasurementBoardController::sendCommand()
{
    m_link->sendHead();
}

void MeasurementBoardController::retryCommand()
{
    m_link->retry();
}

// Reached both when the link gives up and when the cycle reports that it cannot measure. The order
// matters: stopTest() returns at once on a failed link, so fail() may only come after the slots of
// txFailed() have run.
void MeasurementBoardController::linkDown()
{
    reset();
    m_link->giveUpOwed();
    // Emitted while the link is still idle, so that a slot stopping the
    // test switches the relays off and gets its stop command out once.
    emit txFailed();
    // Whatever the slots queued or started stays unsent, and no timer of
    // the test cycle may switch a relay or queue a request on a link that
    // is down.
    m_link->fail();
    m_cycle->stopTimers();
}

void MeasurementBoardController::reset()
{
    m_link->reset();
    // Switches the relays off.
    m_cycle->linkReset();
}

int MeasurementBoardController::getComandState() const
{
    return m_link->state();
}

void MeasurementBoardController::clearCommandList()
{
    m_link->dropQueuedBehindHead();
}

void MeasurementBoardController::AvrDataReceived(QByteArray data)
{
    m_link->receive(data);
}

QVector<QByteArray> MeasurementBoardController::queuedCommands() const
{
    return m_link->queued();
}

int MeasurementBoardController::pendingInputBytes() const
{
    return m_link->pendingInputBytes();
}

int MeasurementBoardController::owedAnswers() const
{
    return m_link->owedAnswers();
}

bool MeasurementBoardController::lineQuiet() const
{
    return m_link->lineQuiet();
}

// ---- Answers ----------------------------------------------------------------------

void MeasurementBoardController::commandConfirmed(char id)
{
    m_cycle->commandConfirmed(id);
}

void MeasurementBoardController::loadConfirmed(float load)
{
    // Stored before the signal, so a slot that calls appliedLoad() already gets the new value.
    m_cycle->setAppliedLoad(load);
    emit loadApplied(load);
}

void MeasurementBoardController::loadSettled()
{
    emit loadSet();
}

// Byte 1 is the packet id and the payload starts at byte 2, with floats four bytes apart. Lengths
// are not checked here, so the link must hand over whole packets: a peak answer has floats at 2,
// 6, 10 and 14 and so needs at least 18 bytes.
void MeasurementBoardController::answerReceived(const QByteArray &packet)
{
    switch (packet.at(1)) {
    case Rms_Packet_Id:
        m_cycle->rmsAnswer(MeasurementLink::floatAt(packet, 2), MeasurementLink::floatAt(packet, 6),
                           MeasurementLink::floatAt(packet, 10));
        return;
    case Vpeak_Packet_Id: {
        const float vPos = MeasurementLink::floatAt(packet, 2);
        const float vNeg = MeasurementLink::floatAt(packet, 6);
        const float crestFactor = MeasurementLink::floatAt(packet, 10);
        const float impedance = MeasurementLink::floatAt(packet, 14);
        qCDebug(lcMeasurement) << Q_FUNC_INFO << vPos << vNeg << crestFactor << impedance;
        m_cycle->peakAnswer(vPos, vNeg, crestFactor, impedance);
        return;
    }
    case Crest_Factor_Packet_Id:
        emit crestFactorDataReceived(MeasurementLink::floatAt(packet, 2));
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

// The board's answer comes in two layouts, told apart by packet size alone. One holds a binary
// float and two serial numbers; the other holds the version as text and no CT serial number, so
// the default one stands.
void MeasurementBoardController::handleVersionAnswer(const QByteArray &packet)
{
    float version = 0.f;
    QByteArray serial;
    QByteArray ctSerial = Default_Measurement_CT_Serial_Number;
    if (packet.size() == MeasurementLink::VersionPacketSizeOstVarne) {
        version = MeasurementLink::floatAt(packet, 2);
        // Eight characters and a NUL fill bytes 6 to 14, which is why the CT serial number starts
        // at 15.
        serial = textAt(packet, 6, LEN_SERIAL_NUMBER + 1);
        ctSerial = textAt(packet, 15, LEN_CT_SERIAL_NUMBER + 1);
    } else {
        // Version as text in bytes 2-5; the serial number follows in at most
        // nine bytes, never reaching into the checksum and the closing "]".
        const QByteArray text = textAt(packet, 2, 4).trimmed();
        // The text "1.25" becomes 1.25; text that is not a number is reported as version 0.
        bool ok = false;
        version = text.toFloat(&ok);
        if (!ok)
            version = 0.f;
        // A 12-byte packet gives min(15, 10) = 10, so four bytes are read from offset 6; from 17
        // bytes on, the full nine are read.
        const int serialEnd = qMin(6 + LEN_SERIAL_NUMBER + 1, packet.size() - 2);
        serial = textAt(packet, 6, serialEnd - 6);
    }

    Settings settings;
    settings.setValue(Key_Measurement_AVR_Version, version);
    settings.setValue(Key_Measurement_Serial_Number, serial);
    settings.setValue(Key_Measurement_CT_Serial_Number, ctSerial);

    // The name goes to the Bluetooth module as a command line of its own: a
    // control byte or line end from the board would end or inject a command.
    QString printable;
    // Bytes from 0x80 up are dropped whether char is signed or not: they are either negative or
    // above 0x7E. "AB", a carriage return and "12" become "AB12".
    for (char c : serial)
        if (c >= 0x20 && c <= 0x7E)
            printable.append(QLatin1Char(c));
    Backend::instance()->bluetoothFavourties()->setBluetoothName(QStringLiteral("Zelvo Ost-Varne %1").arg(printable));

    emit versionDataReceived(version, QString::fromLatin1(serial), QString::fromLatin1(ctSerial));
}

// ---- Test cycle -------------------------------------------------------------------

bool MeasurementBoardController::startTest(MeasurementBoardController::SECTION section)
{
    if (m_link->state() == CommsFailed)
        return false;
    // The range test relies on the sections being numbered without gaps from 0 to 3; a section
    // added at the end needs a new upper bound.
    if (section < GraphPowerTest || section > ExternalLoadPowerTest) {
        qCWarning(lcMeasurement) << "MeasurementBoardController: no test of section" << int(section);
        return false;
    }
    // Only a fresh start passes through restart(); releasing a hold calls beginTest() directly.
    m_cycle->restart();
    return beginTest(section);
}

bool MeasurementBoardController::beginTest(SECTION section)
{
    if (m_link->state() == CommsFailed)
        return false;
    m_cycle->begin(section);
    return true;
}

bool MeasurementBoardController::reStartGraphTest()
{
    if (m_link->state() == CommsFailed)
        return false;
    m_cycle->restartGraph();
    return true;
}

// The relays go off before anything is sent, so the ESU is released without waiting for the board.
// The stop command is queued after the reset, so that it goes out on a link that starts afresh.
void MeasurementBoardController::stopTest()
{
    if (m_link->state() == CommsFailed)
        return;
    m_cycle->relaysOff();
    reset();
    sendStopCommand();
    m_cycle->stop();
}

void MeasurementBoardController::setHold(bool hold)
{
    if (hold) {
        // Done before stopTest(), which returns early on a failed link: the relays must go off in
        // that case too.
        m_cycle->relaysOff();
        stopTest();
        m_cycle->setHold(true);
        return;
    }
    // Releasing starts the test whether or not it was on hold before. On a failed link the hold is
    // cleared but nothing starts.
    m_cycle->setHold(false);
    if (m_cycle->section() == GraphPowerTest)
        reStartGraphTest();
    else
        // Same test resumed: its over-current counters carry on.
        beginTest(SECTION(m_cycle->section()));
}

void MeasurementBoardController::toggleHold()
{
    setHold(!m_cycle->isOnHold());
}

void MeasurementBoardController::EnableOnOffTimer(bool enable)
{
    // Once however often it is enabled: a second connection would run the
    // cycle's step twice on every time-out.
    if (enable && !m_onOffTimerEnabled)
        connect(m_cycle->onOffTimer(), &QTimer::timeout, this, &MeasurementBoardController::onOffTimerTimeout);
    else if (!enable && m_onOffTimerEnabled)
        disconnect(m_cycle->onOffTimer(), &QTimer::timeout, this, &MeasurementBoardController::onOffTimerTimeout);
    m_onOffTimerEnabled = enable;
    m_cycle->setOnOffCycleEnabled(enable);
}

// The link is first in, first out, so the RMS answer comes before the peak answer. HF leakage
// tests ask for no peak reading.
void MeasurementBoardController::getMeasurement()
{
    sendGetRMSCommand();
    if (m_cycle->section() != HFLeakageTest)
        sendGetVpeakCommand();
}

void MeasurementBoardController::loadIsSet()
{
    m_cycle->loadIsSet();
}

void MeasurementBoardController::startDelayTimerTimeout()
{
    m_cycle->startDelayTimeout();
}

void MeasurementBoardController::onOffTimerTimeout()
{
    m_cycle->onOffTimeout();
}

// ---- What the test cycle asks for -------------------------------------------------

void MeasurementBoardController::requestLoad(float load)
{
    sendSetLoadCommand(load);
}

void MeasurementBoardController::requestOnTime(int section, char configId, char loadStatus)
{
    sendOnTimeCommand(SECTION(section), configId, loadStatus);
}

void MeasurementBoardController::requestReadings()
{
    getMeasurement();
}

void MeasurementBoardController::requestOffTime()
{
    // Readings still waiting would delay the off-time command, so they are dropped first. With an
    // RMS request in flight and a peak request behind it, the queue becomes RMS, off time. In the
    // reverse order the off-time command would be dropped as well.
    clearCommandList();
    sendOffTimeCommand();
}

void MeasurementBoardController::offTimeEnded()
{
    emit offTimerTimeout();
}

bool MeasurementBoardController::rmsReading(float rms, float current, float power)
{
    return m_link->survives([&] { emit rmsDataReceived(rms, current, power); });
}

void MeasurementBoardController::peakReading(float vPos, float vNeg, float crestFactor, float impedance)
{
    emit peakDataReceived(vPos, vNeg, crestFactor, impedance);
}

// Treated like a lost link: the screens get txFailed() and the cycle's timers stop.
void MeasurementBoardController::cannotMeasure()
{
    linkDown();
}

void MeasurementBoardController::relaysWritten(bool cutOn, bool coagOn)
{
    // Cut alone gives 1, coag alone 2, both off 0. Writing the same state again starts no new
    // phase, so the repeated switching off in setHold() and stopTest() does no harm to the
    // matching of readings. The initial -1 makes the first write count.
    const int relays = (cutOn ? 1 : 0) | (coagOn ? 2 : 0);
    if (relays == m_relays)
        return;
    m_relays = relays;
    // The ESU is keyed or released: a reading asked for before measured
    // something else than one asked for from now on.
    m_link->markPhase();
}

int MeasurementBoardController::testPhase() const
{
    return m_cycle->phase();
}

// The cycle keeps the section as a plain int, which this class compares with SECTION and casts
// back to it, so both must use the same numbers.
int MeasurementBoardController::section() const
{
    return m_cycle->section();
}

bool MeasurementBoardController::isOnHold() const
{
    return m_cycle->isOnHold();
}

double MeasurementBoardController::currentLoad() const
{
    return m_cycle->currentLoad();
}

float MeasurementBoardController::appliedLoad() const
{
    return m_cycle->appliedLoad();
}

int MeasurementBoardController::graphPointIndex() const
{
    return m_cycle->pointIndex();
}
