#include "ReturnElectrodeMonitoringControllerImplPrivate.h"

#include "AvrTtyHandler.h"
#include "Backend.h"

#include <QDebug>
#include <QSettings>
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
    m_timer.setSingleShot(true);
    connect(&m_timer, SIGNAL(timeout()), this, SLOT(timeout()));
}

ReturnElectrodeMonitoringControllerImplPrivate::~ReturnElectrodeMonitoringControllerImplPrivate() = default;

void ReturnElectrodeMonitoringControllerImplPrivate::send(const QByteArray &command)
{
    // Selects the IO microcontroller on the shared line before writing.
    Backend::instance()->avrTty()->sendAvrByteArray(AvrTtyHandler::IoAvr, command);
}

void ReturnElectrodeMonitoringControllerImplPrivate::arm(int milliseconds)
{
    m_timer.start(milliseconds);
}

void ReturnElectrodeMonitoringControllerImplPrivate::calibratePot()
{
    // The potentiometer is calibrated once per power-on.
    if (ms_isCalibrated)
        return;
    m_dialMode = Calibrating;
    send(calibrateIoAvrCommand);
    emit calibrationStarted();
    arm(calibrationTimeoutMs);
}

void ReturnElectrodeMonitoringControllerImplPrivate::cancelCalibratePot()
{
    if (m_dialMode == Calibrating)
        m_timer.stop();
}

void ReturnElectrodeMonitoringControllerImplPrivate::dialResistance(float resistance)
{
    if (!std::isfinite(resistance) || std::fabs(resistance) > kLargestRequest) {
        qWarning() << "REM: refusing to dial" << resistance << "ohms";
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
        arm(endStopTimeoutMs);
    } else if (resistance >= float(m_maximumResistance) && difference <= -2) {
        send(maxResistanceCommand);
        m_dialMode = RunningToEndStop;
        emit dialingStarted();
        m_currentResistance = m_maximumResistance;
        arm(endStopTimeoutMs);
    } else if (difference > 0) {
        m_dialMode = SteppingDown;
        send(decResistanceCommand);
        m_currentResistance = target;
        arm(stepTimeoutMs);
    } else if (difference < 0) {
        m_dialMode = SteppingUp;
        send(incResistanceCommand);
        m_currentResistance = target;
        arm(stepTimeoutMs);
    } else {
        qDebug() << "m_currentResistance - resistance = 0";
    }
}

void ReturnElectrodeMonitoringControllerImplPrivate::sendGetVersionCommand()
{
    m_dialMode = WaitingForVersion;
    send(getFirmwareVersionCommand);
    arm(versionTimeoutMs);
}

void ReturnElectrodeMonitoringControllerImplPrivate::failCalibration()
{
    m_dialMode = Idle;
    ms_isCalibrated = false;
    emit calibrationFinished(0);
}

bool ReturnElectrodeMonitoringControllerImplPrivate::readFloat(const QByteArray &ba, float minimum, float maximum,
                                                               float &value)
{
    if (ba.size() < 5) {
        qDebug() << "REM: reply too short for a number:" << ba.toHex();
        return false;
    }
    const float number = qFromLittleEndian<float>(ba.constData() + 1);
    if (!std::isfinite(number) || number < minimum || number > maximum) {
        qWarning() << "REM: IO microcontroller sent" << number << "in" << ba.toHex() << "- refused";
        return false;
    }
    value = number;
    return true;
}

void ReturnElectrodeMonitoringControllerImplPrivate::ioAvrDataReceived(QByteArray ba)
{
    if (m_dialMode == Calibrating) {
        // A chunk too short to hold the status ends nothing: the calibration's
        // time-out keeps running, so a lost rest of the reply cannot leave the
        // calibration open for ever.
        if (ba.size() <= 1)
            return;
        if (quint8(ba.at(1)) == 1) {
            ms_isCalibrated = true;
            m_currentResistance = 0;
            send(getMaxResistanceCommand);
            m_dialMode = WaitingForMaximum;
            // A silent IO microcontroller must not leave the calibration
            // unfinished: the wait for the maximum gets its own short
            // time-out, within what is left of the calibration's.
            const int left = m_timer.remainingTime();
            arm(left < 0 ? maximumTimeoutMs : qMin(left, maximumTimeoutMs));
            return;
        }
        m_timer.stop();
        failCalibration();
        return;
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
    case WaitingForMaximum: {
        m_dialMode = Idle;
        float maximum = 0.0f;
        if (readFloat(ba, 1.0f, kLargestMaximumResistance, maximum)) {
            m_maximumResistance = int(maximum);
            emit calibrationFinished(m_maximumResistance);
        } else {
            failCalibration();
        }
        break;
    }
    case WaitingForVersion: {
        m_dialMode = Idle;
        float version = 0.0f;
        if (!readFloat(ba, 0.0f, kLargestVersion, version))
            version = 0.0f;
        QSettings().setValue(QStringLiteral("IO_AVR_Version"), version);
        break;
    }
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
        qDebug() << "get maximum resistance timeout";
        failCalibration();
        break;
    case RunningToEndStop:
        m_dialMode = Idle;
        qDebug() << "dialing resistance timeout";
        emit dialingFinished();
        break;
    case SteppingUp:
    case SteppingDown:
        m_dialMode = Idle;
        qDebug() << "set resistance timeout";
        break;
    case WaitingForVersion:
        m_dialMode = Idle;
        qDebug() << "get version timeout";
        break;
    default:
        break;
    }
}
