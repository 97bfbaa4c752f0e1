#pragma once

#include "RemoteLoadBank.h"
#include "UsbSerialBringUp.h"
#include "ui_ScreenRemoteControl.h"

#include <QByteArray>
#include <QFrame>
#include <QPointer>
#include <QStringList>

#include <memory>

class MeasurementBoardController;
class TtyHandler;

// The remote command interpreter behind the remote-control screen.
//
// Protocol on "/dev/ttyGS0": ASCII lines ended by CR, compared in upper case,
// cut into parts at ":" (empty parts dropped); keywords are compared by their
// first characters only, so a query may carry a "?" and the long spellings
// (*IRMS, STATUS ...) are taken. Replies are ASCII lines ended by LF, each in
// one write; a rejected line gets no reply.
//
//   *IDN  identification     *TST  "0"               STAT, *STB  status word
//   *IPK  peak V / load      *IRM  RMS current       *CFA  peak V / RMS V
//   *VPK  peak voltage       *VRM  RMS voltage       *RST  load off, bit cleared at once
//   CONF:RFM:LOAD:INT <ohms> load on (5 to 5115)     CONF:RFM:LOAD:OFF  load off
//   CONF:RFM:PROT:ON / OFF   over-current protection
//
// A line is at most MaxLineLength characters; a longer one, and one holding a
// NUL or a byte above 127, is rejected as a whole at its CR.
class ScreenRemoteControlPrivate : public QFrame
{
    Q_OBJECT
public:
    enum StatusBit { LoadActiveBit = 2, ProtectionBit = 8, OverLimitBit = 32 };
    static constexpr int MaxLineLength = 256;

    explicit ScreenRemoteControlPrivate(QWidget *parent);
    ~ScreenRemoteControlPrivate() override;

    void retranslate();

    // The load-off sequence: the test moves to the largest load and stops a
    // second later; the readings are emptied.
    bool ProcessOFF();

    int statusWord() const { return m_statusWord; }
    int load() const { return m_load; }
    // The port to the PC; null when the bring-up failed.
    TtyHandler *port() const { return m_port.get(); }
    RemoteLoadBank *loadBank() const { return m_loadBank; }

    Ui_ScreenRemoteControl ui;

public slots:
    // Writes bytes to the PC unchanged.
    void AvrDataReceived(QByteArray ba);

private slots:
    void usbDataReceived();
    void rmsDataReceived(float rms, float current, float);
    void peakDataReceived(float v_pos, float v_neg, float, float);
    void loadStopped();

private:
    void endOfLine();
    bool ProcessCommand();
    bool ProcessIDN();
    bool ProcessTST();
    bool ProcessIPK();
    bool ProcessIRMS();
    bool ProcessCFACT();
    bool ProcessVPK();
    bool ProcessVRMS();
    bool ProcessSTAT();
    bool ProcessRST();
    bool ProcessCONF(QStringList parts);
    bool ProcessRFM(QStringList parts);
    bool ProcessLOAD(QStringList parts);
    bool ProcessPROT(QStringList parts);
    bool ProcessInt(QString part);
    bool replyValue(float value);
    void reply(const QString &text);
    void showBringUpFailure();

    std::unique_ptr<TtyHandler> m_port;
    UsbSerialBringUp::Step m_bringUp = UsbSerialBringUp::Succeeded;
    MeasurementBoardController *m_controller = nullptr;
    QPointer<RemoteLoadBank> m_loadBank;
    QString m_lineBuffer;
    bool m_lineTooLong = false;
    QString m_lastError;
    int m_statusWord = ProtectionBit;
    int m_load = 0;
    float m_rmsVoltage = 0.f;
    float m_rmsCurrent = 0.f;
    float m_peakVoltage = 0.f;
};
