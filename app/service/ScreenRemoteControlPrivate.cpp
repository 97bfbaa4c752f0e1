/*
 * Runs the PC's command lines against the load bank and the latest readings. Bytes from the port
 * gather in m_lineBuffer until a CR; ProcessCommand() then picks a handler by keyword, and the
 * CONF handlers each take one part off the list and pass the rest down. Queries answer at once
 * from the stored readings, which the controller's signals refresh, and measure nothing
 * themselves. m_statusWord ties the rest together: a load-on sets its load bit, the bank's stop
 * clears it, and its protection bit decides whether a reading over the limit switches the load
 * off.
 */
#include "ScreenRemoteControlPrivate.h"

#include "Backend.h"
#include "HFLeakageTestDetails.h"
#include "LogText.h"
#include "MeasurementBoardController.h"
#include "RemoteLoadBank.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "TtyHandler.h"

#include "ServiceLog.h"

namespace {
const char CR = '\r';
// Set by a load-on: the continuous power test that holds the load.
const int RemoteTestCode = 2;
const int RemoteStartDelayMs = 200;
const int MinimumLoad = 5;
} // namespace

ScreenRemoteControlPrivate::ScreenRemoteControlPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    ui.lblCommand->setText(tr("Last Command:"));
    ui.lblLastCommand->clear();
    ui.lblCurrent->clear();
    ui.lblLimit->clear();

    m_controller = Backend::instance()->measurementController();
    connect(m_controller, &MeasurementBoardController::rmsDataReceived, this,
            &ScreenRemoteControlPrivate::rmsDataReceived);
    connect(m_controller, &MeasurementBoardController::peakDataReceived, this,
            &ScreenRemoteControlPrivate::peakDataReceived);
    // Created without a parent so that it can outlive this widget. The destructor hands it over
    // with release(), and the QPointer turns null should the bank be deleted first.
    m_loadBank = new RemoteLoadBank(m_controller);
    connect(m_loadBank.data(), &RemoteLoadBank::loadStopped, this, &ScreenRemoteControlPrivate::loadStopped);

    // Brought up after the bank and the controller are connected, so the first command finds both
    // ready.
    m_port.reset(UsbSerialBringUp::run(m_bringUp));
    if (m_port)
        connect(m_port.get(), &QIODevice::readyRead, this, &ScreenRemoteControlPrivate::usbDataReceived);
    else
        showBringUpFailure();
}

ScreenRemoteControlPrivate::~ScreenRemoteControlPrivate()
{
    if (m_loadBank)
        m_loadBank->release();
}

void ScreenRemoteControlPrivate::retranslate()
{
    ui.retranslateUi(this);
    ui.lblCommand->setText(tr("Last Command:"));
    // retranslateUi() may have put the form's text into label_2, so the message for the present
    // state is set again. A failed bring-up takes precedence over missing protection.
    if (m_bringUp != UsbSerialBringUp::Succeeded)
        showBringUpFailure();
    else if (!(m_statusWord & ProtectionBit))
        ui.label_2->setText(QStringLiteral("NO LOAD BANK PROTECTION"));
}

void ScreenRemoteControlPrivate::showBringUpFailure()
{
    switch (m_bringUp) {
    case UsbSerialBringUp::Succeeded:
        break;
    case UsbSerialBringUp::InternalDriveFailed:
        ui.label_2->setText(tr("<p style=\"color:red\">Failed to reset internal drive, please restart unit</p>"));
        break;
    case UsbSerialBringUp::DeviceControllerFailed:
        ui.label_2->setText(
            tr("<p style=\"color:red\">Failed to initialise USB Device Controller, please restart unit</p>"));
        break;
    case UsbSerialBringUp::SerialFunctionFailed:
        ui.label_2->setText(tr("<p style=\"color:red\">Failed to initialise USB serial port, please restart unit</p>"));
        break;
    }
}

// ---- Lines ------------------------------------------------------------------------

void ScreenRemoteControlPrivate::usbDataReceived()
{
    QByteArray chunk = m_port->readAll();
    // The line buffer reads the bytes as Latin-1, and so does the log.
    qCDebug(lcService, "usbDataReceived: %s", qUtf8Printable(LogText::printable(QString::fromLatin1(chunk))));
    if (chunk.isEmpty())
        return;
    // A PC that sends a command in one write without its CR still gets it
    // processed: a chunk of several bytes ends a line.
    if (chunk.size() >= 2)
        chunk.append(CR);
    for (const char byte : chunk) {
        if (byte == CR) {
            endOfLine();
        } else if (m_lineBuffer.size() < MaxLineLength) {
            // The cast through uchar keeps a byte above 127 from being sign-extended: 0xE9 becomes
            // U+00E9, which ProcessCommand() then refuses.
            m_lineBuffer.append(QChar(uchar(byte)));
        } else {
            // Reached from the 257th character on. The flag makes ProcessCommand() refuse the
            // line, so the first 256 characters are never run as a shorter command.
            m_lineTooLong = true;
        }
    }
}

void ScreenRemoteControlPrivate::endOfLine()
{
    qCDebug(lcService, "Command received: %s", qUtf8Printable(LogText::printable(m_lineBuffer)));
    if (ProcessCommand()) {
        ui.lblLastCommand->setText(m_lineBuffer.toUpper());
    } else {
        qCDebug(lcService, "Invalid Command received: %s", qUtf8Printable(LogText::printable(m_lineBuffer)));
        if (!m_lastError.isEmpty())
            ui.lblLastCommand->setText(tr("Err: ") + m_lastError);
        else
            ui.lblLastCommand->setText(tr("Invalid Command: ") + m_lineBuffer);
    }
    // Cleared only now, because the label and the log above still show the line; done for refused
    // lines too, so the next one starts empty.
    m_lineBuffer.clear();
    m_lineTooLong = false;
}

bool ScreenRemoteControlPrivate::ProcessCommand()
{
    // An error left from an earlier line would otherwise be shown for this one.
    m_lastError.clear();
    if (m_lineTooLong)
        return false;
    // Commands are ASCII: a NUL or a byte above 127 is never part of one.
    for (const QChar c : qAsConst(m_lineBuffer))
        if (c.unicode() == 0 || c.unicode() > 127)
            return false;
    // "conf:rfm:load:int 50" gives CONF, RFM, LOAD and "INT 50"; the first becomes the key and the
    // other three go to ProcessCONF().
    QStringList parts = m_lineBuffer.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    // Four characters decide: "STATUS?" is compared as "STAT" and "*IRMS?" as "*IRM".
    const QString key = parts.takeFirst().left(4);
    if (key == QLatin1String("*IDN"))
        return ProcessIDN();
    if (key == QLatin1String("*TST"))
        return ProcessTST();
    if (key == QLatin1String("*IPK"))
        return ProcessIPK();
    if (key == QLatin1String("*IRM"))
        return ProcessIRMS();
    if (key == QLatin1String("*CFA"))
        return ProcessCFACT();
    if (key == QLatin1String("*VPK"))
        return ProcessVPK();
    if (key == QLatin1String("*VRM"))
        return ProcessVRMS();
    if (key == QLatin1String("STAT") || key == QLatin1String("*STB"))
        return ProcessSTAT();
    if (key == QLatin1String("*RST"))
        return ProcessRST();
    if (key == QLatin1String("CONF"))
        return ProcessCONF(parts);
    return false;
}

// ---- Queries ----------------------------------------------------------------------

void ScreenRemoteControlPrivate::reply(const QString &text)
{
    if (m_port)
        m_port->sendString(text);
}

bool ScreenRemoteControlPrivate::replyValue(float value)
{
    // 2.5 is sent as "2.5000"; QString::number() writes a decimal point whatever the display
    // language.
    reply(QString::number(double(value), 'f', 4) + QLatin1Char('\n'));
    return true;
}

bool ScreenRemoteControlPrivate::ProcessIDN()
{
    Settings settings;
    const QString serial = QString::fromLatin1(
        settings.value(QLatin1String(Key_Measurement_Serial_Number), Default_Measurement_Serial_Number).toByteArray());
    const float version = settings.value(QLatin1String(Key_Display_Version), Default_Display_Version).toFloat();
    // Both filled in one pass: a serial number holding "%2" is sent as it is.
    reply(tr("ZELVO,OSTVARNE,%1,Ver%2\n").arg(serial, QString::number(double(version), 'f', 2)));
    return true;
}

bool ScreenRemoteControlPrivate::ProcessTST()
{
    reply(QStringLiteral("0\n"));
    return true;
}

bool ScreenRemoteControlPrivate::ProcessIPK()
{
    // The peak current is calculated, not measured: a peak of 100 at a load of 50 is sent as
    // 2.0000. m_load is 0 until a load-on is accepted, hence the check.
    return replyValue(m_load == 0 ? 0.f : m_peakVoltage / float(m_load));
}

bool ScreenRemoteControlPrivate::ProcessIRMS()
{
    return replyValue(m_rmsCurrent);
}

bool ScreenRemoteControlPrivate::ProcessCFACT()
{
    // A load-off sets the RMS voltage to 0, so until the next reading the answer is 0.0000 and not
    // a division by zero.
    return replyValue(m_rmsVoltage == 0.f ? 0.f : m_peakVoltage / m_rmsVoltage);
}

bool ScreenRemoteControlPrivate::ProcessVPK()
{
    return replyValue(m_peakVoltage);
}

bool ScreenRemoteControlPrivate::ProcessVRMS()
{
    return replyValue(m_rmsVoltage);
}

bool ScreenRemoteControlPrivate::ProcessSTAT()
{
    // The bits add up to a decimal number: 8 at the start with protection on, 10 with the load on,
    // 42 once protection has tripped, 40 after the stop. The next accepted load-on takes the 32
    // away again.
    reply(QString::number(m_statusWord) + QLatin1Char('\n'));
    return true;
}

// ---- Load and protection ----------------------------------------------------------

bool ScreenRemoteControlPrivate::ProcessRST()
{
    ProcessOFF();
    ui.lblCurrent->clear();
    ui.lblLimit->clear();
    // ProcessOFF() alone would leave the bit set until the stop. A new load-on is still refused
    // until then, because ProcessInt() also asks the bank for a pending stop.
    m_statusWord &= ~LoadActiveBit;
    return true;
}

bool ScreenRemoteControlPrivate::ProcessCONF(QStringList parts)
{
    qCDebug(lcService, "ProcessCONF: %s", qUtf8Printable(LogText::printable(parts.join(QLatin1Char(':')))));
    if (parts.isEmpty() || parts.first().left(3) != QLatin1String("RFM"))
        return false;
    parts.removeFirst();
    return ProcessRFM(parts);
}

bool ScreenRemoteControlPrivate::ProcessRFM(QStringList parts)
{
    if (parts.isEmpty())
        return false;
    const QString key = parts.takeFirst().left(4);
    if (key == QLatin1String("LOAD"))
        return ProcessLOAD(parts);
    if (key == QLatin1String("PROT"))
        return ProcessPROT(parts);
    return false;
}

bool ScreenRemoteControlPrivate::ProcessLOAD(QStringList parts)
{
    if (parts.isEmpty())
        return false;
    // The whole part is passed on, since the ohms follow INT after a space and not after a colon.
    if (parts.first().startsWith(QLatin1String("INT")))
        return ProcessInt(parts.first());
    if (parts.first().startsWith(QLatin1String("OFF")))
        return ProcessOFF();
    return false;
}

bool ScreenRemoteControlPrivate::ProcessPROT(QStringList parts)
{
    if (parts.isEmpty())
        return false;
    if (parts.first().startsWith(QLatin1String("ON"))) {
        // Only the bit changes here; rmsDataReceived() tests it with each reading, so the change
        // also applies to a load already on.
        m_statusWord |= ProtectionBit;
        ui.label_2->setText(QStringLiteral("Load Bank Protection is ON"));
        return true;
    }
    if (parts.first().startsWith(QLatin1String("OFF"))) {
        m_statusWord &= ~ProtectionBit;
        ui.label_2->setText(QStringLiteral("NO LOAD BANK PROTECTION"));
        return true;
    }
    return false;
}

bool ScreenRemoteControlPrivate::ProcessInt(QString part)
{
    const QStringList pieces = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A load-on within a load-off's second would be undone by its stop.
    if ((m_statusWord & LoadActiveBit) || (m_loadBank && m_loadBank->isStopPending())) {
        // Makes endOfLine() show "Err:" with this text in place of "Invalid Command:".
        m_lastError = tr("Load Bank is already active.");
        return false;
    }
    // "INT 50" gives two pieces and is taken; "INT50" gives one, "INT 50 OHM" three, and both are
    // refused.
    if (pieces.size() != 2)
        return false;
    qCDebug(lcService, "INT value is %s", qUtf8Printable(LogText::printable(pieces.at(1))));
    bool ok = false;
    // Text that is not a decimal number ends up as 0 and fails the range check below: 4 is
    // refused, 5 is the smallest load taken.
    int load = pieces.at(1).toInt(&ok, 10);
    if (!ok)
        load = 0;
    // A refused number never becomes the load the queries and the limit use.
    if (load < MinimumLoad || load > int(maxOstVarneLoad))
        return false;
    m_load = load;
    m_statusWord &= ~OverLimitBit;
    // The load stays applied until the PC switches it off.
    m_controller->EnableOnOffTimer(false);

    // The 'K' answer starts the test with the settings present at that moment, so all of them are
    // written before the status is requested.
    Settings settings;
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_TestCode), RemoteTestCode);
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_StartLoad), m_load);
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_StartDelay), RemoteStartDelayMs);
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_EndLoad), 0);
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_TestPoints), 0);
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_OnTime), 10);
    settings.setValue(QLatin1String(Key_CurrentContPowerTest_OffTime), 30);

    // The line is refused before the load bit is set, so the PC can send the load-on again after
    // the reset.
    if (m_controller->getComandState() == MeasurementBoardController::CommsFailed) {
        m_controller->reset();
        return false;
    }
    if (m_loadBank)
        m_loadBank->requestLoadOn();
    // Set as soon as the status is asked for, without waiting for the 'K', so that a second
    // load-on is refused from here on.
    m_statusWord |= LoadActiveBit;
    qCDebug(lcService) << "ProcessInt() m_statusWord: " << m_statusWord;
    return true;
}

bool ScreenRemoteControlPrivate::ProcessOFF()
{
    // Written before startLoadOff(), because a 'K' to its status request restarts the test with
    // this value. m_load keeps the load last accepted.
    Settings().setValue(QLatin1String(Key_CurrentContPowerTest_StartLoad), int(maxOstVarneLoad));
    if (m_loadBank)
        m_loadBank->startLoadOff();
    // Queries answer 0 from now on, until the controller delivers new readings.
    m_rmsVoltage = 0.f;
    m_rmsCurrent = 0.f;
    m_peakVoltage = 0.f;
    return true;
}

void ScreenRemoteControlPrivate::loadStopped()
{
    // Only now does the status word show the load as off; after CONF:RFM:LOAD:OFF the bit stays
    // set for the whole stop delay.
    m_statusWord &= ~LoadActiveBit;
}

// ---- Readings ---------------------------------------------------------------------

void ScreenRemoteControlPrivate::rmsDataReceived(float rms, float current, float)
{
    ui.lblCommand->setText(tr("Last Command:"));
    int limit = 0;
    const bool over = Backend::instance()->leakageDetails()->isOverHighDutyCycleCurrentLimit(
        m_load, current, HFLeakageTestDetails::TestCode(RemoteTestCode), limit);
    ui.lblCurrent->setText(tr("Current: %1mA").arg(QString::number(double(current), 'f', 0)));
    ui.lblLimit->setText(tr("Limit: %1mA").arg(limit));
    // Stored before the limit is acted on: ProcessOFF() below empties the readings, and storing
    // them afterwards would bring the old values back.
    m_rmsVoltage = rms;
    m_rmsCurrent = current;
    if (!over)
        return;
    ui.lblCurrent->setText(ui.lblCurrent->text() + tr(" ** OVER LIMIT **"));
    qCDebug(lcService) << "m_statusWord: " << m_statusWord;
    // Without protection a reading over the limit is only marked on the display, and the load
    // stays on.
    if (m_statusWord & ProtectionBit) {
        m_statusWord |= OverLimitBit;
        ProcessOFF();
    }
}

void ScreenRemoteControlPrivate::peakDataReceived(float v_pos, float, float, float)
{
    // Only the first of the four values is kept; the peak, peak current and crest factor queries
    // all work from it.
    m_peakVoltage = v_pos;
}

void ScreenRemoteControlPrivate::AvrDataReceived(QByteArray ba)
{
    if (m_port)
        m_port->sendByteArray(ba);
}
