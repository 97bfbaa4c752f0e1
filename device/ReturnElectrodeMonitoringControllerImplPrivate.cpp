#include "ReturnElectrodeMonitoringControllerImplPrivate.h"

#include "AvrTtyHandler.h"
#include "Backend.h"
#include "DeviceLog.h"
#include "Settings.h"

#include <QtEndian>

#include <cmath>

const QByteArray ReturnElectrodeMonitoringControllerImplPrivate::calibrateIoAvrCommand("[1]");
const QByteArray ReturnElectrodeMonitoringControllerImplPrivate::zeroResistanceCommand("[5]");
const QByteArray ReturnElectrodeMonitoringControllerImplPrivate::maxResistanceCommand("[;]");
const QByteArray ReturnElectrodeMonitoringControllerImplPrivate::incResistanceCommand("[3]");
const QByteArray ReturnElectrodeMonitoringControllerImplPrivate::decResistanceCommand("[6]");
const QByteArray ReturnElectrodeMonitoringControllerImplPrivate::getMaxResistanceCommand("[C]");
const QByteArray ReturnElectrodeMonitoringControllerImplPrivate::getFirmwareVersionCommand("[:]");

bool ReturnElectrodeMonitoringControllerImplPrivate::ms_isCalibrated = false;

namespace {
// A potentiometer maximum must be whole ohms that the REM limits (stored as
// 16-bit ohms) can reach; a version is a small positive number.
constexpr float kLargestMaximumResistance = 65535.0f;
constexpr float kLargestVersion = 65535.0f;
// Requests beyond this are not resistances and would not fit an int.
constexpr float kLargestRequest = 1.0e9f;
} // namespace

ReturnElectrodeMonitoringControllerImplPrivate::ReturnElectrodeMonitoringControllerImplPrivate(QObject *parent)
    : QThread(parent)
{
    m_timer.setParent(this);
    m_timer.setObjectName(QStringLiteral("replyTimer"));
    m_timer.setSingleShot(true);
    // A coarse timer may run 5 % over: the calibration must end within its time.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReturnElectrodeMonitoringControllerImplPrivate::timeout);
}

ReturnElectrodeMonitoringControllerImplPrivate::~ReturnElectrodeMonitoringControllerImplPrivate() = default;

void ReturnElectrodeMonitoringControllerImplPrivate::send(const QByteArray &command)
{
    // Whatever is left of an earlier reply belongs to no command from here on.
    m_reply.clear();
    // Selects the IO microcontroller on the shared line before writing.
    Backend::instance()->avrTty()->sendAvrByteArray(AvrTtyHandler::IoAvr, command);
}

void ReturnElectrodeMonitoringControllerImplPrivate::arm(int milliseconds)
{
    m_timer.start(milliseconds);
}

void ReturnElectrodeMonitoringControllerImplPrivate::calibratePot()
{
    // The potentiometer is calibrated once per power-on, and one calibration
    // at a time: each calibrationStarted() has its one calibrationFinished().
    if (ms_isCalibrated || isCalibrating())
        return;
    m_dialMode = Calibrating;
    send(calibrateIoAvrCommand);
    emit calibrationStarted();
    arm(m_timeouts.calibrationMs);
}

void ReturnElectrodeMonitoringControllerImplPrivate::cancelCalibratePot()
{
    // A started calibration always ends with calibrationFinished(): a
    // cancelled one ends now, not calibrated. A late reply then finds the
    // dialer idle.
    if (!isCalibrating())
        return;
    m_timer.stop();
    failCalibration();
}

void ReturnElectrodeMonitoringControllerImplPrivate::dialResistance(float resistance)
{
    if (!std::isfinite(resistance) || std::fabs(resistance) > kLargestRequest) {
        qCWarning(lcRem) << "REM: refusing to dial" << resistance << "ohms";
        return;
    }
    if (isCalibrating()) {
        // A move would replace the calibration's wait for its reply, and the
        // calibration would never finish.
        qCDebug(lcRem) << "REM: calibrating, not dialing" << resistance << "ohms";
        return;
    }
    const int target = int(resistance); // truncated toward zero
    const qint64 difference = qint64(m_currentResistance) - target;

    // An end stop is run to only for a move of two ohms or more; a single
    // step is taken as reaching its target, so callers move in small steps.
    if (resistance == 0.0f && difference >= 2) {
        send(zeroResistanceCommand);
        m_dialMode = RunningToEndStop;
        emit dialingStarted();
        m_currentResistance = 0;
        arm(m_timeouts.endStopMs);
    } else if (resistance >= float(m_maximumResistance) && difference <= -2) {
        send(maxResistanceCommand);
        m_dialMode = RunningToEndStop;
        emit dialingStarted();
        m_currentResistance = m_maximumResistance;
        arm(m_timeouts.endStopMs);
    } else if (difference > 0) {
        m_dialMode = SteppingDown;
        send(decResistanceCommand);
        m_currentResistance = target;
        arm(m_timeouts.stepMs);
    } else if (difference < 0) {
        m_dialMode = SteppingUp;
        send(incResistanceCommand);
        m_currentResistance = target;
        arm(m_timeouts.stepMs);
    } else {
        qCDebug(lcRem) << "m_currentResistance - resistance = 0";
    }
}

void ReturnElectrodeMonitoringControllerImplPrivate::sendGetVersionCommand()
{
    if (isCalibrating()) {
        // As for a move: the calibration's reply must not be taken for the version.
        qCDebug(lcRem) << "REM: calibrating, version not requested";
        return;
    }
    m_dialMode = WaitingForVersion;
    send(getFirmwareVersionCommand);
    arm(m_timeouts.versionMs);
}

void ReturnElectrodeMonitoringControllerImplPrivate::failCalibration()
{
    m_dialMode = Idle;
    ms_isCalibrated = false;
    emit calibrationFinished(0);
}

bool ReturnElectrodeMonitoringControllerImplPrivate::assembleReply(const QByteArray &chunk, int size)
{
    m_reply.append(chunk);
    const int start = m_reply.indexOf('[');
    if (start < 0) {
        if (!m_reply.isEmpty())
            qCDebug(lcRem) << "REM: no reply start in" << m_reply.toHex() << "- dropped";
        m_reply.clear();
        return false;
    }
    if (start > 0) {
        qCDebug(lcRem) << "REM: dropped" << m_reply.left(start).toHex() << "before the reply";
        m_reply.remove(0, start);
    }
    if (m_reply.size() < size)
        return false;
    m_reply.truncate(size);
    return true;
}

bool ReturnElectrodeMonitoringControllerImplPrivate::readFloat(const QByteArray &ba, float minimum, float maximum,
                                                               float &value)
{
    const float number = qFromLittleEndian<float>(ba.constData() + 1);
    if (!std::isfinite(number) || number < minimum || number > maximum) {
        qCWarning(lcRem) << "REM: IO microcontroller sent" << number << "in" << ba.toHex() << "- refused";
        return false;
    }
    value = number;
    return true;
}

void ReturnElectrodeMonitoringControllerImplPrivate::ioAvrDataReceived(QByteArray ba)
{
    switch (m_dialMode) {
    case Calibrating:
        // Until the whole status has come, the calibration's time-out keeps
        // running: a lost rest of the reply cannot leave it open for ever.
        if (!assembleReply(ba, statusReplySize))
            return;
        if (quint8(m_reply.at(1)) == 1) {
            ms_isCalibrated = true;
            m_currentResistance = 0;
            send(getMaxResistanceCommand);
            m_dialMode = WaitingForMaximum;
            // A silent IO microcontroller must not leave the calibration
            // unfinished: the wait for the maximum gets its own short
            // time-out, within what is left of the calibration's.
            const int left = m_timer.remainingTime();
            arm(left < 0 ? m_timeouts.maximumMs : qMin(left, m_timeouts.maximumMs));
            return;
        }
        m_timer.stop();
        failCalibration();
        return;
    case WaitingForMaximum: {
        if (!assembleReply(ba, numberReplySize))
            return;
        m_timer.stop();
        m_dialMode = Idle;
        float maximum = 0.0f;
        if (readFloat(m_reply, 1.0f, kLargestMaximumResistance, maximum)) {
            m_maximumResistance = int(maximum);
            emit calibrationFinished(m_maximumResistance);
        } else {
            failCalibration();
        }
        return;
    }
    case WaitingForVersion: {
        if (!assembleReply(ba, numberReplySize))
            return;
        m_timer.stop();
        m_dialMode = Idle;
        float version = 0.0f;
        if (!readFloat(m_reply, 0.0f, kLargestVersion, version))
            version = 0.0f;
        Settings().setValue(QStringLiteral("IO_AVR_Version"), version);
        return;
    }
    default:
        break;
    }

    // The timer stops before any signal goes out: a listener may start the
    // next command, and its time-out must not be stopped behind its back.
    m_timer.stop();
    switch (m_dialMode) {
    case RunningToEndStop:
        m_dialMode = Idle;
        emit dialingFinished();
        break;
    case SteppingUp:
    case SteppingDown:
        m_dialMode = Idle;
        break;
    default:
        // A stray chunk.
        break;
    }
}

void ReturnElectrodeMonitoringControllerImplPrivate::timeout()
{
    switch (m_dialMode) {
    case Calibrating:
        failCalibration();
        break;
    case WaitingForMaximum:
        qCDebug(lcRem) << "get maximum resistance timeout";
        failCalibration();
        break;
    case RunningToEndStop:
        m_dialMode = Idle;
        qCDebug(lcRem) << "dialing resistance timeout";
        emit dialingFinished();
        break;
    case SteppingUp:
    case SteppingDown:
        m_dialMode = Idle;
        qCDebug(lcRem) << "set resistance timeout";
        break;
    case WaitingForVersion:
        m_dialMode = Idle;
        if (m_reply.isEmpty()) {
            // No answer at all: the version stored before stays.
            qCDebug(lcRem) << "get version timeout";
        } else {
            // An answer that stopped short holds no number.
            qCDebug(lcRem) << "REM: version reply too short for a number:" << m_reply.toHex();
            Settings().setValue(QStringLiteral("IO_AVR_Version"), 0.0f);
        }
        break;
    default:
        break;
    }
}
